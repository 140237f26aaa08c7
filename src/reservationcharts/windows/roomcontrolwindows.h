#pragma once
// Registers the month-by-day reservation chart's window by the name the
// front-office menu uses.

namespace hotel::roomcontrol {
void registerRoomControlWindows();
}
