#pragma once
// Registers the room chart's tables and its windows by name.

namespace hotel {
void registerRoomChart();
}
