#pragma once
// Registers the administration's windows by the names menus and links use.

namespace hotel::admin {
void registerAdminWindows();
}
