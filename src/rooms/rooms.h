#pragma once
// Registers the tables and windows of this folder's subsystems.

namespace hotel {
void registerRooms();
}
