// The order tab's lookup by name as each outlet's own form takes it: the
// main restaurant's code and price come from the first entry the typed name
// lists; the bakery's, the bar's, fine dining's and the pool bar's from the
// entry the waiter last picked, and stay as they were while none is picked.
// The rows are the outlets.

#include "orderfixture.h"

#include "outlets/outletkeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace hotel;
using namespace hotel::outlets;

namespace {

struct MenuLookupRow {
    const char* outlet;
    bool firstListed;  // the typed name's first entry gives the code and price
};

}  // namespace

class MenuLookup : public OrderTest {};

TEST_F(MenuLookup, ATypedNameTakesTheCodeAndPriceOfTheEntryEachOutletsFormNames)
{
    const MenuLookupRow rows[] = {
        {"restaurant", true}, {"bakery", false}, {"bar", false}, {"finedining", false}, {"poolbar", false},
    };
    int n = 0;
    for (const MenuLookupRow& row : rows) {
        SCOPED_TRACE(row.outlet);
        const Outlet& o = test::outletOf(QString::fromLatin1(row.outlet));
        // Two items of the outlet's own menu, named for it alone.
        ++n;
        const QString yam = QStringLiteral("Y%1").arg(n * 1000 + 1), zucchini = QStringLiteral("Z%1").arg(n * 1000 + 1);
        const QString key = QString::fromLatin1(row.outlet);
        addItem(yam, "Yam " + key, 210, "Thai", "FOOD", required(o.catalogue).outlet);
        addItem(zucchini, "Zucchini " + key, 340, "Thai", "FOOD", required(o.catalogue).outlet);

        windows::open(o.orders.window);
        auto* w = dynamic_cast<OrderWindow*>(forms::findInstance(orderWindowType(o)));
        ASSERT_NE(w, nullptr);
        w->txtTableNo->setText("5");
        // The name typed, and the box's change handled.
        auto typeName = [w](const QString& name) {
            w->txtOrderItemName->setText(name);
            w->txtOrderItemName_Change();
        };

        // Nothing picked yet.
        typeName("Zucchini " + key);
        ASSERT_GE(w->ListMenuRestaurant->count(), 1);
        EXPECT_EQ(codeOfMenuText(w->ListMenuRestaurant->item(0)->text()), zucchini);
        EXPECT_EQ(w->txtItemCode->text(), row.firstListed ? zucchini : QString());
        EXPECT_EQ(w->txtOrderRate->text(), row.firstListed ? QStringLiteral("340") : QString());

        // The yam picked from the list, then the zucchini's name typed.
        typeName("Yam " + key);
        w->ListMenuRestaurant->setCurrentRow(0);
        w->ListMenuRestaurant_DblClick();
        EXPECT_EQ(w->txtItemCode->text(), yam);
        EXPECT_EQ(w->txtOrderRate->text(), "210");
        typeName("Zucchini " + key);
        EXPECT_EQ(w->txtItemCode->text(), row.firstListed ? zucchini : yam);
        EXPECT_EQ(w->txtOrderRate->text(), row.firstListed ? QStringLiteral("340") : QStringLiteral("210"));
        w->close();
    }
}

// An item whose own name holds a "_" near its start, picked from the menu
// list with Enter: every outlet's form cuts the name three characters in
// front of the first "_" ("Gin_Tonic Tall" keeps nothing), and takes the
// item's code and price from the line.
TEST_F(MenuLookup, AMenuPickCutsTheNameInFrontOfItsFirstUnderscoreAtEveryOutlet)
{
    int n = 0;
    for (const char* outlet : {"restaurant", "bakery", "bar", "finedining", "poolbar"}) {
        SCOPED_TRACE(outlet);
        const Outlet& o = test::outletOf(QString::fromLatin1(outlet));
        const QString code = QStringLiteral("G%1").arg(++n * 1000 + 2);
        addItem(code, "Gin_Tonic Tall", 250, "Thai", "BEVERAGE", required(o.catalogue).outlet);

        windows::open(o.orders.window);
        auto* w = dynamic_cast<OrderWindow*>(forms::findInstance(orderWindowType(o)));
        ASSERT_NE(w, nullptr);
        w->txtTableNo->setText("5");
        w->txtItemCode->setText(code);
        w->txtItemCode_LostFocus();
        ASSERT_EQ(w->ListMenuRestaurant->count(), 1);
        w->ListMenuRestaurant->setEnabled(true);
        w->ListMenuRestaurant->setCurrentRow(0);
        w->ListMenuRestaurant->setFocus();
        QApplication::processEvents();
        QTest::keyClick(w->ListMenuRestaurant, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(w->txtOrderItemName->text(), "");
        EXPECT_EQ(w->txtItemCode->text(), code);
        EXPECT_EQ(w->txtOrderRate->text(), "250");
        w->close();
    }
}
