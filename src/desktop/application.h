#pragma once
// The program's application object: every event the program's windows get
// is dispatched through it, and no exception leaves an event handler. A
// handler that throws (a click, a key, a box's change handler connected
// without its own guard) is stopped where the event is dispatched: the
// failure is logged and told to the clerk (ui::guarded), the event counts
// as not handled and the window stays as it was. Its style draws a "*" for
// each character of every password box. It is the one gate of a disabled
// control's input, in the program and in every test program that opens a
// window: a disabled control's click, double click, key or wheel reaches
// no handler of its window and goes on, untaken, to the first enabled
// control above it; a press on it gives the focus to no one in the window
// the clerk is working in.

#include <QApplication>

namespace hotel::ui {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
    // How many events a failure stopped since the start.
    static int stoppedFailures();

private:
    bool deliver(QObject* receiver, QEvent* event);
};

}  // namespace hotel::ui
