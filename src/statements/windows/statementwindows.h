#pragma once
// Registers the revenue report windows by name.

namespace hotel::reports {
void registerStatementWindows();
}
