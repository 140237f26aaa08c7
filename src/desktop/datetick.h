#pragma once
// The main window re-reads the business date on its timer. A window that
// shows what a day close or a posting at another desk changes follows that
// beat: it is told each time the date was read, and reads again what it shows.

#include <QObject>

#include <functional>

namespace hotel::ui {

// `f` runs after each reading while `context` lives.
void onBusinessDateRead(QObject* context, std::function<void()> f);
// The main window's timer calls it after reading the date (tests too).
void businessDateRead();

}  // namespace hotel::ui
