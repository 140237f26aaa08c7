#pragma once
// Registers the front office's tables (the logic half of the folder; the
// windows register themselves through registerFrontOfficeWindows).

namespace hotel {
void registerFrontOffice();
}
