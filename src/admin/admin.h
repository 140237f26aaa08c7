#pragma once
// Registers the administration's tables (the logic half of the folder; the
// windows register themselves through registerAdminWindows).

namespace hotel::admin {
void registerAdmin();
}
