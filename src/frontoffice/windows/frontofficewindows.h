#pragma once
// Registers the front office's windows by the names menus and links use.

namespace hotel {
void registerFrontOfficeWindows();
}
