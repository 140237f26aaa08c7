#pragma once
// Registers the room chart's windows by name (its tables: roomchartschema.h).

namespace hotel {
void registerRoomChart();
}
