// A line of a printed bill, edited to a lower quantity, as each outlet's own
// order form takes it: the main restaurant refuses ("Printed item quentity
// can not be reduced...!!!") and keeps the line; the bakery, the bar, fine
// dining and the pool bar store the lower quantity. Every outlet takes a
// higher one and refuses the printed line's cancel. The rows are the outlets.

#include "orderfixture.h"

#include "outlets/outletkeys.h"

using namespace hotel;
using namespace hotel::outlets;

namespace {

struct PrintedLineRow {
    const char* outlet;
    LineChangeResult::Kind lowered;  // the edit from 2 to 1 after the print
    const char* storedAfter;         // the line's quentity after it
};

}  // namespace

class PrintedBillLines : public OrderTest {
protected:
    // Table 5's bill at the outlet: F0001 twice at 600 and F0002 at 400, of
    // the outlet's first order type at lunch.
    qint64 twoLineBill(const Outlet& o)
    {
        const QString orderType = o.orderTypes.value(0) + QStringLiteral("(LUNCH)");
        const qint64 bill = saveOrderLine(database(), o, line("5", "F0001", "2", "600", 0, orderType), clerk()).bill;
        EXPECT_GT(bill, 0);
        EXPECT_EQ(saveOrderLine(database(), o, line("5", "F0002", "1", "400", bill, orderType), clerk()).kind,
                  OrderLineResult::Saved);
        return bill;
    }
};

TEST_F(PrintedBillLines, EachOutletLowersAPrintedBillsLineAsItsOwnOrderFormDoes)
{
    const PrintedLineRow rows[] = {
        {"restaurant", LineChangeResult::QuantityReduced, "2"},
        {"bakery", LineChangeResult::Changed, "1"},
        {"bar", LineChangeResult::Changed, "1"},
        {"finedining", LineChangeResult::Changed, "1"},
        {"poolbar", LineChangeResult::Changed, "1"},
    };
    for (const PrintedLineRow& row : rows) {
        SCOPED_TRACE(row.outlet);
        const Outlet& o = test::outletOf(QString::fromLatin1(row.outlet));
        const QString lines = o.orders.linesTable;
        const qint64 bill = twoLineBill(o);
        ASSERT_GT(bill, 0);
        database().exec(QStringLiteral("UPDATE %1 SET billprint = 'Y' WHERE kotno = ?").arg(lines), {bill});
        const qint64 id = variantNumber(database().scalar(
            QStringLiteral("SELECT LineId FROM %1 WHERE kotno = ? AND itemcode = 'F0001'").arg(lines), {bill}));
        auto stored = [&] {
            return Money::fromSql(database().scalar(QStringLiteral("SELECT quentity FROM %1 WHERE LineId = ?").arg(lines), {id}))
                .toString();
        };

        LineChange c{id, bill, "5", "F0001", "Chicken Curry", "1", "600", "600", "12", "", ""};
        EXPECT_EQ(editLine(database(), o, c, clerk()).kind, row.lowered);
        EXPECT_EQ(stored(), row.storedAfter);
        c.quantity = "3";
        c.total = "1800";
        EXPECT_EQ(editLine(database(), o, c, clerk()).kind, LineChangeResult::Changed);
        EXPECT_EQ(stored(), "3");
        // Lowered or not, a printed line stays on the bill and 0 is no quantity.
        EXPECT_EQ(cancelLine(database(), o, c, clerk()).kind, LineChangeResult::Printed);
        c.quantity = "0";
        c.total = "0";
        EXPECT_EQ(editLine(database(), o, c, clerk()).kind, LineChangeResult::BadQuantity);
        EXPECT_EQ(stored(), "3");
    }
}

namespace {

struct CancelRecordRow {
    const char* outlet;
    int itemLogRows;  // the item-log rows the cancel writes
};

}  // namespace

// A line's cancel, recorded: every outlet's audit row names the cancelled
// line in its own words (never the texts an earlier operation left), and
// that row is its only record: no outlet's form writes an item-log row for
// it (the table change writes the item log, from values it fills itself).
TEST_F(PrintedBillLines, EachOutletRecordsALinesCancelAsItsOwnFormDoes)
{
    const CancelRecordRow rows[] = {
        {"restaurant", 0}, {"bakery", 0}, {"bar", 0}, {"finedining", 0}, {"poolbar", 0},
    };
    for (const CancelRecordRow& row : rows) {
        SCOPED_TRACE(row.outlet);
        const Outlet& o = test::outletOf(QString::fromLatin1(row.outlet));
        const QString lines = o.orders.linesTable;
        const qint64 bill = twoLineBill(o);
        ASSERT_GT(bill, 0);
        const qint64 id = variantNumber(database().scalar(
            QStringLiteral("SELECT LineId FROM %1 WHERE kotno = ? AND itemcode = 'F0002'").arg(lines), {bill}));
        // An edit first, whose audit texts the cancel must not repeat.
        const qint64 first = variantNumber(database().scalar(
            QStringLiteral("SELECT LineId FROM %1 WHERE kotno = ? AND itemcode = 'F0001'").arg(lines), {bill}));
        LineChange edit{first, bill, "5", "F0001", "Chicken Curry", "3", "600", "1800", "12", "", ""};
        ASSERT_EQ(editLine(database(), o, edit, clerk()).kind, LineChangeResult::Changed);
        database().exec("DELETE FROM tblUserReport");
        database().exec("DELETE FROM tblAudit");
        const QString orderType = o.orderTypes.value(0) + QStringLiteral("(LUNCH)");
        LineChange c{id, bill, "5", "F0002", "Fried Rice", "1", "400", "400", "12", "", orderType};
        ASSERT_EQ(cancelLine(database(), o, c, clerk()).kind, LineChangeResult::Changed);
        const RecordSet audit = database().query("SELECT fldDetails, fldAction, fldWhat FROM tblAudit");
        ASSERT_EQ(audit.rowCount(), 1);
        EXPECT_EQ(audit.text("fldDetails"), o.orders.auditItemCancel);
        EXPECT_EQ(audit.text("fldAction"), "T/R : 5, Cancel Code: F0002, Qty: 1");
        EXPECT_EQ(audit.text("fldWhat"), QStringLiteral("Item: Fried Rice, Bill: %1, KOT: 12").arg(bill));
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserReport"), row.itemLogRows);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserReport WHERE fldItemCode = 'F0002' AND fldQuentity = '1'"),
                  row.itemLogRows);
    }
}
