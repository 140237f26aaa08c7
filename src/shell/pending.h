#pragma once
// The windows that menus, toolbar buttons and links open but that are not
// installed yet. Each subsystem that builds one of them registers it and takes
// it off this list; a test keeps the two in step.

#include <QStringList>

namespace hotel::shell {
QStringList pendingWindows();
}
