#pragma once
// How one window reaches another whose class its library does not know:
// through the window registry, by the other's registered name.

#include <QString>

class QWidget;

namespace hotel::windows {

// The one instance (form<T>()'s) of the window the registered name names,
// while it is loaded; else null.
QWidget* instanceOf(const QString& name);

}  // namespace hotel::windows
