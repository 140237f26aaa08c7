#include "nightauditwindows.h"

#include "frmshiftclose.h"

#include "desktop/forms.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>

namespace hotel::nightaudit {

void registerNightAuditWindows()
{
    windows::registerWindow(QStringLiteral("frmShiftClose"), [] { showForm<frmShiftClose>(); });
}

void showBusinessDateOnMainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmMDIHotel"))
            QMetaObject::invokeMethod(w, "Timer1_Timer");
}

}  // namespace hotel::nightaudit
