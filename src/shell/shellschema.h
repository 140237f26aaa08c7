#pragma once

namespace hotel {
// The main window's own work table of the daily guest list.
void registerShellSchema();
}
