#pragma once
// The night audit's windows, registered by name, and what the windows that
// close a day share.

namespace hotel::nightaudit {

void registerNightAuditWindows();

// The main window shows the business date on its toolbar: after a day
// close it reads the date again at once instead of at its next tick.
void showBusinessDateOnMainWindow();

}  // namespace hotel::nightaudit
