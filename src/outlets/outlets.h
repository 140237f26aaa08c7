#pragma once
// Registers the restaurant outlets' tables (the logic half of the folder; the
// windows register themselves through registerOutletWindows).

namespace hotel::outlets {
void registerOutlets();
}
