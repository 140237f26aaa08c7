#pragma once
// The room tables: rlist (rooms), Cto1 (company or guest routing per room and
// service group), tblRoomGroup (sub rooms), type (room types and rates) and the
// front-office rate settings srt2.

namespace hotel {
void registerRoomSchema();
}
