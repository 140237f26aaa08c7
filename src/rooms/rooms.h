#pragma once
// Registers the room records' tables (the logic half of the folder; the
// windows register themselves through registerRoomsWindows).

namespace hotel {
void registerRooms();
}
