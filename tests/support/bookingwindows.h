#pragma once
// The table booking window of a desk as it stands: one still closing under
// the same name (deleted later) is passed over.

#include "desktop/forms.h"
#include "outlets/windows/frmrestadvance.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace hotel::test {

inline TableBookingWindow* bookingWindowNamed(const QString& name)
{
    for (QWidget* x : QApplication::allWidgets())
        if (x->objectName() == name && !forms::closing(x))
            return dynamic_cast<TableBookingWindow*>(x);
    return nullptr;
}

// The window opened through the checked opener; null, with the failure
// said, where it did not open.
inline TableBookingWindow* openBookingWindow(const QString& name)
{
    if (!windows::open(name)) {
        ADD_FAILURE() << "the booking window " << qPrintable(name) << " did not open";
        return nullptr;
    }
    return bookingWindowNamed(name);
}

}  // namespace hotel::test
