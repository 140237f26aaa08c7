/*
 * Registers the shift close window and acts on the main window, found by object name among the
 * top-level widgets; without one, the window steps do nothing.
 */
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

namespace {

QWidget* mainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmMDIHotel"))
            return w;
    return nullptr;
}

}  // namespace

void showBusinessDateOnMainWindow()
{
    // Called by name through Qt's meta-object, so the method must stay a slot or invokable under
    // exactly this name.
    if (QWidget* w = mainWindow())
        QMetaObject::invokeMethod(w, "Timer1_Timer");
}

void MainWindowDuringClose::minimise()
{
    // Only a window on the screen: a main window not shown stays unshown.
    if (QWidget* w = mainWindow(); w && w->isVisible())
        w->showMinimized();
    // Qt stacks override cursors: a second minimise() must not push another, since
    // restorePointer() pops just one.
    if (!m_busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    m_busy = true;
}

void MainWindowDuringClose::restorePointer()
{
    if (m_busy)
        QApplication::restoreOverrideCursor();
    m_busy = false;
}

void MainWindowDuringClose::maximise()
{
    restorePointer();
    // Qt still counts a minimised window as visible, so this holds after minimise().
    if (QWidget* w = mainWindow(); w && w->isVisible()) {
        w->showMaximized();
        w->raise();
        w->activateWindow();
    }
}

MainWindowDuringClose::~MainWindowDuringClose() { maximise(); }

}  // namespace hotel::nightaudit
