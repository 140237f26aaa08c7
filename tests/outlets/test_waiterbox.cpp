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

namespace {

struct WaiterLockRow {
    const char* outlet;
    const char* afterWaiter;  // where a waiter found sends the cursor
};

}  // namespace

// Once the bill has a line the waiter box is locked, not disabled: Tab and
// Shift+Tab stop in it, it takes no typing and offers no other entry, and
// shows the bill's waiter as ever. Leaving it looks the waiter up as a
// leave always does: found, the cursor goes where the outlet sends it; a
// waiter gone from the list meanwhile is kept without a word, as no key
// could put another in.
TEST_F(WaiterBox, EachOutletsWaiterBoxIsLockedOnceTheBillHasALineAndKeepsItsPlaceInTheTabOrder)
{
    // An outlet that lists only its own items has one, so the emptied item
    // boxes list something after the line is saved.
    int own = 0;
    for (const Outlet& o : outletDescriptions())
        if (required(o.catalogue).listsOwnOnly)
            addItem(QStringLiteral("OW%1").arg(++own, 3, 10, QLatin1Char('0')), QStringLiteral("Own Dish"), 100, "Thai",
                    "FOOD", required(o.catalogue).outlet);
    const WaiterLockRow rows[] = {
        {"restaurant", "txtPAX"}, {"bar", "txtItemCode"}, {"bakery", "txtPAX"},
        {"finedining", "txtPAX"}, {"poolbar", "txtPAX"},
    };
    for (const WaiterLockRow& row : rows) {
        SCOPED_TRACE(row.outlet);
        seed("DELETE FROM tblWaiter WHERE waiterno = 1");
        seed("INSERT INTO tblWaiter(waiterno, Name) VALUES(1, 'RAHIM')");
        const Outlet& o = test::outletOf(QString::fromLatin1(row.outlet));
        windows::open(o.orders.window);
        auto* w = dynamic_cast<OrderWindow*>(forms::findInstance(orderWindowType(o)));
        ASSERT_NE(w, nullptr);
        QApplication::setActiveWindow(w->window());
        settle();
        const QString waiter = required(o.tables).waiterByName ? QStringLiteral("RAHIM") : QStringLiteral("1");
        w->cmdNewtable_Click();
        w->txtTableNo->setText(QStringLiteral("7"));
        w->txtTableNo_KeyPress();
        w->txtOrderTime->addItem(orderTypeText(w->txtOrderTime->currentText(), QStringLiteral("LUNCH")));
        w->txtOrderTime->setCurrentIndex(w->txtOrderTime->count() - 1);
        w->setWaiterText(waiter);
        w->txtPAX->setText(QStringLiteral("2"));
        w->txtItemCode->setText(QStringLiteral("F0001"));
        w->txtOrderItemName->setText(QStringLiteral("Chicken Curry"));
        w->txtOrderRate->setText(QStringLiteral("600"));
        w->txtOredrQty->setText(QStringLiteral("2"));
        w->txtOrderKotNo->setText(QStringLiteral("12"));
        w->txtOrderKotNo_LostFocus();
        ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(o.orders.linesTable)), 1);
        ASSERT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();

        QWidget* box = w->txtWaiterNo;
        QWidget* after = w->findChild<QWidget*>(QString::fromLatin1(row.afterWaiter));
        auto inBox = [box] {
            QWidget* f = QApplication::focusWidget();
            return f && (f == box || box->isAncestorOf(f));
        };
        EXPECT_TRUE(box->isEnabled()) << "locked, not greyed";
        EXPECT_TRUE(w->waiterLocked());

        // Shift+Tab from the covers stops in the waiter box. (The cursor
        // the table's opening left in the waiter box goes on from it first.)
        for (int i = 0; i < 2; ++i) {
            w->txtPAX->setFocus(Qt::TabFocusReason);
            settle();
        }
        ASSERT_EQ(QApplication::focusWidget(), w->txtPAX);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        settle();
        EXPECT_TRUE(inBox()) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        // Typing, the arrows and the list's key change nothing.
        for (const int k : {int(Qt::Key_9), int(Qt::Key_Backspace), int(Qt::Key_Delete), int(Qt::Key_Down),
                            int(Qt::Key_Up), int(Qt::Key_F4)}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(k));
            settle();
        }
        if (auto* list = qobject_cast<QComboBox*>(box)) {
            EXPECT_FALSE(list->view()->isVisible());
        }
        EXPECT_EQ(w->waiterText(), waiter);
        // Tab on: the waiter is found, the cursor goes where the outlet sends it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), after);
        // Shift+Tab out of the waiter box: the leave's lookup sends it there too.
        box->setFocus(Qt::TabFocusReason);
        settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), after);
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();

        // The bill's waiter gone from the list meanwhile: kept, nothing said.
        seed("DELETE FROM tblWaiter WHERE waiterno = 1");
        box->setFocus(Qt::TabFocusReason);
        settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        EXPECT_EQ(w->waiterText(), waiter);
        EXPECT_FALSE(inBox());
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
        forms::unloadAll();
        settle();
        prompts.clear();
        seed(QStringLiteral("DELETE FROM %1").arg(o.orders.linesTable));
    }
}
