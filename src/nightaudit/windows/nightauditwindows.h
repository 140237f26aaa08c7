#pragma once
// The night audit's windows, registered by name, and what the windows that
// close a day share.

namespace hotel::nightaudit {

void registerNightAuditWindows();

// The main window shows the business date on its toolbar: after a day
// close it reads the date again at once instead of at its next tick.
void showBusinessDateOnMainWindow();

// The main window while a day closes: minimised from the Yes on (with the
// hourglass), and maximised again once the close is over, whatever its
// answer or outcome, when the object goes. The pointer is the default again
// at restorePointer() or then.
class MainWindowDuringClose {
public:
    MainWindowDuringClose() = default;
    ~MainWindowDuringClose();
    MainWindowDuringClose(const MainWindowDuringClose&) = delete;
    MainWindowDuringClose& operator=(const MainWindowDuringClose&) = delete;
    void minimise();
    void restorePointer();
    void maximise();

private:
    bool m_busy = false;
};

}  // namespace hotel::nightaudit
