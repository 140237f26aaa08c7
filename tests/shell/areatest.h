#pragma once
// The fixture of the window tests that open windows as a menu does, inside
// a main window's area of a 1366 x 768 screen: an Administrator logged in,
// a room with a guest in house, the area active.

#include "core/globals.h"
#include "desktop/forms.h"
#include "desktop/reportpreview.h"
#include "support/builders.h"
#include "support/reference.h"
#include "support/testdb.h"

#include <QApplication>
#include <QMdiArea>
#include <QStackedWidget>
#include <QTabWidget>

namespace hotel::test {

// Brings the tab (or page) that holds `w` to the front.
inline void bringForward(QWidget* w)
{
    for (QWidget* c = w; c && c->parentWidget(); c = c->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(c->parentWidget())) {
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(c);
            else
                stack->setCurrentWidget(c);
        }
    settle();
}

class AreaTest : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setBusinessDate(QDate(2026, 3, 2));
        addUser("admin", "pw", "Administrator", {});
        G().UserId = QStringLiteral("ADMIN");
        G().UserPassword = QStringLiteral("pw");
        addRoom(database(), {.no = 101});
        addStay(database(), {.room = 101});
        area.resize(1366, 668);
        area.show();
        forms::setMdiArea(&area);
        QApplication::setActiveWindow(&area);
        // A window walked by its keys may print: its templates are the
        // tree's own, whatever test ran before in the same program.
        report::setReportsFolder(sourceReportsFolder());
    }
    void TearDown() override
    {
        report::closePreviews();
        forms::unloadAll();
        forms::setMdiArea(nullptr);
        report::setReportsFolder(QString());
        DbTest::TearDown();
    }
    QMdiArea area;
};

}  // namespace hotel::test
