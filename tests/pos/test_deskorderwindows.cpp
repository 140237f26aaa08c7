// Where the order windows of the laundry, the SPA and the gift shop differ:
// one table, each row a desk, each expected value the desk's own. Each
// desk's window is opened as a menu opens it and looked at as a clerk sees
// it: the colour of a box with the focus as it is drawn, the pending list, the quantity's
// caption, what a pick from the menu list puts into the quantity.

#include "desktop/entry.h"
#include "desktop/forms.h"
#include "giftshop/giftshop.h"
#include "laundry/laundrydesk.h"
#include "pos/windows/deskorderwindow.h"
#include "spa/spadesk.h"
#include "support/drawn.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace hotel;
using hotel::test::settle;

namespace {

struct DeskRow {
    const char* name;
    std::function<const pos::Desk&()> desk;
    std::function<const pos::OrderForm&()> form;
    QColor focused;                 // an order box's background while it has the focus
    QStringList tinted;             // the boxes that take it
    QStringList keptTinted;         // of those, the ones that keep it when left empty, until their id is found
    QStringList pending;            // the pending list's headings
    int pendingRows;                // and its rows for bills
    QString quantity;               // the quantity box's caption
    int listCodeWidth;              // the menu list's entries end with the item code in this many characters
    bool pickTakesOne;              // a pick from the menu list puts "1" into the quantity
    bool percentSign;               // its percentage boxes read "12.5%" and "12.5 %" as 12.5
};

const std::vector<DeskRow>& desks()
{
    static const std::vector<DeskRow> rows = {
        // "In the order forms the entry box that has the focus turns light
        // blue (&HFFC0C0)"; the open-bill list "Room", "Amount", rows 1 to 99;
        // the pick takes "the trimmed last five characters".
        {"laundry",
         []() -> const pos::Desk& { return laundry::laundryDesk(); },
         []() -> const pos::OrderForm& { return laundry::laundryOrderForm(); },
         QColor(192, 192, 255),
         {"txtTableNo", "txtItemCode", "txtOrderItemName", "txtOredrQty", "txtOrderKotNo", "txtPAX", "txtPrTableNo",
          "cboSerType"},
         {},
         {"Room", "Amount"},
         99,
         "Quantity",
         5,
         false,
         false},
        // "light blue (red 192, green 192, blue 255)" for the order boxes and
        // the room boxes of both tabs; "^ Room|  Amount  |^C/In Time", rows 1
        // to 21; "the last three characters", "the quantity box shows "1"".
        {"SPA",
         []() -> const pos::Desk& { return spa::spaDesk(); },
         []() -> const pos::OrderForm& { return spa::spaOrderForm(); },
         QColor(192, 192, 255),
         {"txtTableNo", "txtWaiterNo", "txtPAX", "txtItemCode", "txtOrderItemName", "txtOredrQty", "txtOrderRate",
          "txtOrderTotalPrice", "txtOrderBillNo", "txtOrderKotNo", "txtPrTableNo"},
         // "the staff-id box returns to it only when its id was found".
         {"txtWaiterNo"},
         {" Room", "  Amount  ", "C/In Time"},
         21,
         "Quantity/ Hours",
         3,
         true,
         // "A percent box whose text is 12.5% stores 12.5"; its service
         // box takes "12.5 %".
         true},
        // "light blue, RGB (192, 192, 255)" for the twelve boxes; "Room" and
        // "Amount", rows 1 to 99.
        {"gift shop",
         []() -> const pos::Desk& { return giftshop::giftShopDesk(); },
         []() -> const pos::OrderForm& { return giftshop::giftShopOrderForm(); },
         QColor(192, 192, 255),
         {"txtTableNo", "txtWaiterNo", "txtPAX", "txtItemCode", "txtOrderItemName", "txtOredrQty", "txtOrderRate",
          "txtOrderTotalPrice", "txtOrderTime", "txtOrderBillNo", "txtOrderKotNo", "txtPrTableNo"},
         // "The Staff Id box keeps the light blue when it is left empty or
         // when its id is refused."
         {"txtPAX"},
         {"Room", "Amount"},
         99,
         "Quantity",
         5,
         false,
         false},
    };
    return rows;
}

// The desk's order window as its menu opens it.
DeskOrderWindow* opened(const pos::Desk& d)
{
    EXPECT_TRUE(windows::open(d.orders.window)) << d.orders.window.toStdString();
    settle();
    for (QWidget* w : QApplication::allWidgets())
        if (auto* o = qobject_cast<DeskOrderWindow*>(w); o && &o->desk == &d)
            return o;
    return nullptr;
}

void bringForward(DeskOrderWindow* w, QWidget* box)
{
    for (QWidget* p = box->parentWidget(); p; p = p->parentWidget())
        if (const int i = w->Pesk->indexOf(p); i >= 0)
            w->Pesk->setCurrentIndex(i);
    settle();
}

// The text of the label left of a box in its page's grid.
QString captionOf(QWidget* box)
{
    auto* g = qobject_cast<QGridLayout*>(box->parentWidget()->layout());
    if (!g)
        return {};
    int row = 0, column = 0, rows = 0, columns = 0;
    g->getItemPosition(g->indexOf(box), &row, &column, &rows, &columns);
    QLayoutItem* left = column > 0 ? g->itemAtPosition(row, column - 1) : nullptr;
    auto* l = left ? qobject_cast<QLabel*>(left->widget()) : nullptr;
    return l ? l->text() : QString();
}

}  // namespace

class DeskOrderWindows : public test::DbTest {};

TEST_F(DeskOrderWindows, EachDesksOrderBoxesTakeItsOwnColourWhileFocused)
{
    seed(QStringLiteral("INSERT INTO tblWaiter(waiterno, Name) VALUES(7, 'RINA')"));
    for (const DeskRow& row : desks()) {
        SCOPED_TRACE(row.name);
        const pos::Desk& d = row.desk();
        const pos::OrderForm::Colour c = row.form().focusColour;
        EXPECT_EQ(QColor(c.red, c.green, c.blue), row.focused);
        for (const QString& b : row.tinted)
            EXPECT_TRUE(row.form().focusTinted.contains(b)) << b.toStdString();
        DeskOrderWindow* w = opened(d);
        ASSERT_NE(w, nullptr);
        w->activateWindow();
        QApplication::setActiveWindow(w->window());
        for (const QString& name : row.tinted) {
            SCOPED_TRACE(name.toStdString());
            auto* box = w->findChild<QWidget*>(name);  // a text box or a list
            ASSERT_NE(box, nullptr);
            bringForward(w, box);
            box->setEnabled(true);
            box->setFocus(Qt::TabFocusReason);
            settle();
            ASSERT_TRUE(box->hasFocus());
            // Read as drawn: a list to pick from (the laundry's and the gift
            // shop's Service Type) draws a face of its own, which its ground
            // does not colour.
            EXPECT_EQ(test::drawnFace(box), row.focused) << test::drawnFace(box).name().toStdString();
            w->cmdExit->setEnabled(true);
            bringForward(w, w->cmdExit);
            w->cmdExit->setFocus(Qt::TabFocusReason);
            settle();
            if (row.keptTinted.contains(name)) {
                // Left empty, it stays marked; left with an id that is
                // found, it turns white as the others do.
                EXPECT_EQ(test::drawnFace(box), row.focused);
                auto* staff = qobject_cast<QLineEdit*>(box);
                ASSERT_NE(staff, nullptr);
                bringForward(w, staff);
                staff->setFocus(Qt::TabFocusReason);
                settle();
                QTest::keyClicks(staff, QStringLiteral("7"));
                w->cmdExit->setFocus(Qt::TabFocusReason);
                settle();
            }
            EXPECT_NE(test::drawnFace(box), row.focused);
            if (!qobject_cast<QComboBox*>(box) || qobject_cast<QComboBox*>(box)->isEditable()) {
                EXPECT_EQ(test::drawnFace(box), QColor(Qt::white));
            }
        }
        EXPECT_EQ(row.form().tintKeptUntilAccepted, row.keptTinted);
        forms::unloadAll();
        settle();
    }
}

TEST_F(DeskOrderWindows, EachDesksPendingListQuantityAndPickAreItsOwn)
{
    for (const DeskRow& row : desks()) {
        SCOPED_TRACE(row.name);
        const pos::Desk& d = row.desk();
        const pos::OrderForm& f = row.form();
        EXPECT_EQ(f.listCodeWidth, row.listCodeWidth);
        EXPECT_EQ(f.pickTakesOne, row.pickTakesOne);
        DeskOrderWindow* w = opened(d);
        ASSERT_NE(w, nullptr);
        QStringList headings;
        for (int i = 0; i < w->msgBillPending->columnCount(); ++i)
            headings << w->msgBillPending->horizontalHeaderItem(i)->text();
        EXPECT_EQ(headings, row.pending);
        EXPECT_EQ(w->msgBillPending->rowCount(), row.pendingRows);
        EXPECT_EQ(captionOf(w->txtOredrQty), row.quantity);
        forms::unloadAll();
        settle();
    }
}

// A percentage typed with its sign after it, in every percentage box of the
// bill page (the service charge, the VAT and the discounts): the desk whose
// form reads the number a percentage begins with takes it, the others refuse
// it naming the box.
TEST_F(DeskOrderWindows, EachDesksPercentageBoxesTakeTheSignAsItsFormReadsThem)
{
    for (const DeskRow& row : desks()) {
        SCOPED_TRACE(row.name);
        DeskOrderWindow* w = opened(row.desk());
        ASSERT_NE(w, nullptr);
        // A desk without service charge and VAT boxes (the gift shop) has its discounts alone.
        QList<QLineEdit*> boxes;
        for (QLineEdit* rate : {w->txtService, w->txtVAT})
            if (rate)
                boxes << rate;
        for (const pos::OrderForm::Typed& t : row.form().percentBoxes)
            boxes << w->findChild<QLineEdit*>(QString::fromLatin1(t.control));
        for (QLineEdit* box : boxes) {
            ASSERT_NE(box, nullptr);
            SCOPED_TRACE(box->objectName().toStdString());
            for (const char* typed : {"12.5%", "12.5 %"}) {
                SCOPED_TRACE(typed);
                const auto kind = entry::typedBox(box);
                ASSERT_TRUE(kind);
                const std::optional<Money> read = entry::typedRead(*kind, QString::fromLatin1(typed));
                if (row.percentSign) {
                    ASSERT_TRUE(read);
                    EXPECT_EQ(*read, *Money::parse("12.5"));
                } else {
                    EXPECT_FALSE(read);
                }
            }
        }
        forms::unloadAll();
        settle();
    }
}
