#include "application.h"

#include "accessletters.h"
#include "entry.h"
#include "ui.h"

#include <atomic>

namespace hotel::ui {

namespace {
std::atomic<int> g_stopped{0};
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // From the first box on (a log-in's lists shown before any working
    // window): a list's completions are listed below it, never written into it.
    entry::listCompletions();
    entry::enterPressesButtons();
    // A button's letter is a click on it, from the first window on.
    lettersActAsClicks(this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    if (!guarded([&] { handled = QApplication::notify(receiver, event); })) {
        ++g_stopped;
        return false;
    }
    return handled;
}

int Application::stoppedFailures() { return g_stopped.load(); }

}  // namespace hotel::ui
