// Each outlet's Change Form as the waiter leaves it: opened by the order
// window's "&Change", which closes as it hands the bill over, and closed
// again, it brings back that outlet's own order window in front, and no
// other outlet's, also where the main restaurant's order window lies open
// behind.

#include "orderfixture.h"

#include "outlets/outletkeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace hotel;
using namespace hotel::outlets;
using hotel::test::settle;

class TableChangeWindows : public OrderTest {
protected:
    void prepare() override
    {
        OrderTest::prepare();
        area.resize(1366, 668);
        area.show();
        forms::setMdiArea(&area);
        QApplication::setActiveWindow(&area);
    }
    void TearDown() override
    {
        forms::unloadAll();
        forms::setMdiArea(nullptr);
        OrderTest::TearDown();
    }
    QMdiArea area;
};

TEST_F(TableChangeWindows, ClosingEachOutletsChangeFormBringsBackItsOwnOrderWindow)
{
    for (const QString& key : test::outletKeys()) {
        SCOPED_TRACE(key.toStdString());
        const Outlet& o = test::outletOf(key);
        if (!o.tables || required(o.tables).changeWindow.isEmpty())
            continue;
        OrderLine l = line("5", "F0001", "1", "600", 0, o.orderTypes.value(0));
        ASSERT_EQ(saveOrderLine(database(), o, l, clerk()).kind, OrderLineResult::Saved);
        const QString behind = restaurant().orders.window;
        windows::open(behind);
        settle(6);
        windows::open(o.orders.window);
        settle(6);
        auto* w = dynamic_cast<OrderWindow*>(forms::findInstance(orderWindowType(o)));
        ASSERT_NE(w, nullptr);
        w->txtTableNo->setText("5");
        w->cmdCanceltable_Click();
        settle(6);
        QWidget* change = nullptr;
        for (QMdiSubWindow* s : area.subWindowList())
            if (s->widget() && s->widget()->objectName() == required(o.tables).changeWindow)
                change = s->widget();
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->objectName() == required(o.tables).changeWindow)
                change = t;
        ASSERT_NE(change, nullptr);
        change->close();
        settle(6);
        QStringList orderWindows;
        for (QMdiSubWindow* s : area.subWindowList())
            if (s->isVisible() && qobject_cast<OrderWindow*>(s->widget()))
                orderWindows << s->widget()->objectName();
        orderWindows.removeAll(behind);
        EXPECT_EQ(orderWindows, o.orders.window == behind ? QStringList() : QStringList{o.orders.window});
        QMdiSubWindow* front = area.activeSubWindow();
        ASSERT_NE(front, nullptr);
        EXPECT_EQ(front->widget()->objectName(), o.orders.window);
        forms::unloadAll();
        settle(6);
        prompts.clear();
    }
}
