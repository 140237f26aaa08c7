// Each outlet's "Waiter Id" as the waiter meets it: an editable list of the
// waiters' names at the main restaurant and the bar; a text box at the
// bakery, fine dining and the pool bar, where the id is typed and nothing is
// offered, opened or completed.

#include "orderfixture.h"

#include "outlets/outletkeys.h"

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
        QComboBox* box = w->txtWaiterNo;
        QStringList entries;
        for (int i = 0; i < box->count(); ++i)
            entries << box->itemText(i);
        EXPECT_EQ(entries, row.offered);
        EXPECT_EQ(box->completer() != nullptr, !row.offered.isEmpty());

        // The id typed key by key, and the list's key pressed.
        box->setEnabled(true);
        box->setFocus(Qt::TabFocusReason);
        settle();
        ASSERT_TRUE(box->hasFocus());
        const QString typed = row.offered.isEmpty() ? QStringLiteral("12") : QStringLiteral("KARIM");
        for (QChar c : typed) {
            QTest::keyClick(box, c.toLatin1());
            settle();
        }
        EXPECT_EQ(box->currentText(), typed);
        QTest::keyClick(box, Qt::Key_F4);
        settle();
        EXPECT_EQ(box->view()->isVisible(), !row.offered.isEmpty());
        box->hidePopup();
        forms::unloadAll();
        settle();
        prompts.clear();
    }
}
