// A new order line's texts as each outlet's own form stores them: the item
// code always as the menu names it (upper case, no blanks, so the line
// stays its menu item's); the item name and the remark as typed at the
// bakery, without outer blanks elsewhere. The rows are the outlets.

#include "orderfixture.h"

#include "outlets/outletkeys.h"

using namespace hotel;
using namespace hotel::outlets;

namespace {

struct LineTextsRow {
    const char* outlet;
    const char* name;    // the stored itemname
    const char* remark;  // the stored Remarks
};

}  // namespace

class LineTexts : public OrderTest {};

TEST_F(LineTexts, EachOutletStoresANewLinesTextsAsItsOwnFormDoes)
{
    const LineTextsRow rows[] = {
        {"restaurant", "Chicken Curry", "Well Done"},  {"bakery", " Chicken Curry ", " Well Done "},
        {"bar", "Chicken Curry", "Well Done"},         {"finedining", "Chicken Curry", "Well Done"},
        {"poolbar", "Chicken Curry", "Well Done"},
    };
    for (const LineTextsRow& row : rows) {
        SCOPED_TRACE(row.outlet);
        const Outlet& o = test::outletOf(QString::fromLatin1(row.outlet));
        OrderLine l = line("5", " f0001 ", "1", "600", 0, o.orderTypes.value(0) + QStringLiteral("(LUNCH)"));
        l.itemName = QStringLiteral(" Chicken Curry ");
        l.remark = QStringLiteral(" Well Done ");
        const OrderLineResult r = saveOrderLine(database(), o, l, clerk());
        ASSERT_EQ(r.kind, OrderLineResult::Saved);
        const RecordSet rs = database().query(
            QStringLiteral("SELECT itemcode, itemname, Remarks FROM %1 WHERE kotno = ?").arg(o.orders.linesTable), {r.bill});
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.text("itemcode"), "F0001");
        EXPECT_EQ(rs.text("itemname"), row.name);
        EXPECT_EQ(rs.text("Remarks"), row.remark);
    }
}
