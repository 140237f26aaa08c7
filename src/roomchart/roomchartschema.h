#pragma once
// The tables and views of the room control chart and the in-house moves: the
// message board, the room change log, who released a registration, the two
// work tables of the room status report, the views the group edit and the
// status report read, and the access code of make vacant dirty.

namespace hotel::roomchart {

// Registers the "roomchart" module; it reads the registration and room tables,
// so it comes after the front office's module.
void registerRoomChartSchema();

// The setting that holds the hash of the make-vacant-dirty access code.
inline constexpr const char* kVacantDirtyCode = "VacantDirtyCode";

}  // namespace hotel::roomchart
