// Each outlet's "Waiter Id" as the waiter meets it: an editable list of the
// waiters' names at the main restaurant and the bar; a text box at the
// bakery, fine dining and the pool bar, where the id is typed and nothing is
// offered, opened or completed.

#include "orderfixture.h"

#include "outlets/outletkeys.h"
#include "support/drawn.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>

using namespace hotel;
using namespace hotel::outlets;
using hotel::test::settle;

namespace {

struct WaiterBoxRow {
    const char* outlet;
    QStringList offered;  // the entries the box offers; none: a text box
};

}  // namespace

class WaiterBox : public OrderTest {};

TEST_F(WaiterBox, EachOutletsWaiterIdIsAListOrATextBoxAsItsOrderFormGivesIt)
{
    database().exec("INSERT INTO tblWaiter(waiterno, Name) VALUES(12, 'KARIM')");
    const WaiterBoxRow rows[] = {
        {"restaurant", {"KARIM", "RAHIM"}},
        {"bar", {"KARIM", "RAHIM"}},
        {"bakery", {}},
        {"finedining", {}},
        {"poolbar", {}},
    };
    for (const WaiterBoxRow& row : rows) {
        SCOPED_TRACE(row.outlet);
        const Outlet& o = test::outletOf(QString::fromLatin1(row.outlet));
        EXPECT_EQ(required(o.tables).waiterListed, !row.offered.isEmpty());
        windows::open(o.orders.window);
        auto* w = dynamic_cast<OrderWindow*>(forms::findInstance(orderWindowType(o)));
        ASSERT_NE(w, nullptr);
        QApplication::setActiveWindow(w->window());
        QWidget* box = w->txtWaiterNo;
        ASSERT_NE(box, nullptr);
        // A list where the outlet offers its waiters, a text box where it
        // offers none: nothing to open, no compartment drawn for a list.
        auto* list = qobject_cast<QComboBox*>(box);
        EXPECT_EQ(list != nullptr, !row.offered.isEmpty());
        EXPECT_EQ(qobject_cast<QLineEdit*>(box) != nullptr, row.offered.isEmpty());
        QStringList entries;
        for (int i = 0; list && i < list->count(); ++i)
            entries << list->itemText(i);
        EXPECT_EQ(entries, row.offered);
        if (list) {
            EXPECT_NE(list->completer(), nullptr);
        }

        // The id typed key by key, and the list's key pressed.
        box->setEnabled(true);
        box->setFocus(Qt::TabFocusReason);
        settle();
        ASSERT_TRUE(box->hasFocus());
        const QString typed = row.offered.isEmpty() ? QStringLiteral("12") : QStringLiteral("KARIM");
        for (QChar c : typed) {
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            settle();
        }
        EXPECT_EQ(w->waiterText(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        settle();
        if (list) {
            EXPECT_TRUE(list->view()->isVisible());
            list->hidePopup();
            settle();
        } else {
            // As a text box is drawn with the focus: light blue across, no white
            // compartment at its end.
            EXPECT_EQ(test::drawnFace(box), QColor(192, 192, 255));
            EXPECT_EQ(test::drawnPixels(box, Qt::white), 0);
        }
        forms::unloadAll();
        settle();
        prompts.clear();
    }
}
