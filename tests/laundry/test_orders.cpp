// The order lines of a laundry bill: the first line draws the bill number,
// the next join it, an item entered twice is one line; the refusals; a line
// edited or cancelled by its own id; the bill cancel.

#include "laundryfixture.h"

#include "folio/outletbills.h"
#include "nightaudit/dayclose.h"

#include <atomic>
#include <thread>

using namespace hotel;
using namespace hotel::laundry;

using OrderLines = LaundryTest;

// A line ordered without a bill number draws a new one, and a line given first.bill joins that
// bill. The seeded minibar row has number 57, so the first laundry line must get 58.
TEST_F(OrderLines, FirstLineDrawsTheBillAndTheNextJoinIt)
{
    database().exec("INSERT INTO salesHK(kotno, LineId, itemcode, paid, cancel, closer, staffno, tableno, waiterno) "
                    "VALUES(57, 1, 'MB001', 'Y', 'N', 'Y', 2, '102', 'MINI BAR')");
    const LineResult first = addLine(database(), order("101", "LG001", "3"), clerk());
    ASSERT_EQ(first.kind, LineResult::Added);
    EXPECT_EQ(first.bill, 58);  // one series with the minibar's bills
    const LineResult second = addLine(database(), order("101", "LL001", "1", first.bill), clerk());
    ASSERT_EQ(second.kind, LineResult::Added);
    EXPECT_EQ(second.bill, first.bill);

    // Read by LineId, since the bill now has two rows and the bill number would not single out the
    // first.
    const RecordSet rs = database().query(
        "SELECT tableno, roomno, waiterno, staffno, paid, closer, cancel, quentity, unitprice, totalprice, foodtype, "
        "kitchen, KotMain, person, date FROM salesHK WHERE LineId = ?",
        {first.lineId});
    EXPECT_EQ(rs.text(0), "101");
    // The room of an open line stands as text in tableno, while roomno stays 0.
    EXPECT_EQ(rs.number(1), 0);
    EXPECT_EQ(rs.text(2), "LAUNDRY");
    EXPECT_EQ(rs.number(3), 2);
    // paid, closer and cancel joined into one string, so a wrong flag shows by its place in the
    // failure message.
    EXPECT_EQ(rs.text(4) + rs.text(5) + rs.text(6), "NNN");
    EXPECT_EQ(rs.money(7), Money::fromTaka(3));
    EXPECT_EQ(rs.money(8), Money::fromTaka(100));  // the catalogue's price
    EXPECT_EQ(rs.money(9), Money::fromTaka(300));
    EXPECT_EQ(rs.text(10), "LAUNDRY");
    EXPECT_EQ(rs.text(11), "GENTS");
    EXPECT_EQ(rs.text(12), "7");
    EXPECT_EQ(rs.number(13), 12);
    EXPECT_EQ(rs.at(0, 14).toDate(), QDate(2024, 3, 30));

    // The open-bill list shows the laundry bill, not the paid minibar bill.
    const std::vector<OpenBill> open = openBills(database());
    // An assertion that stops the test here, because open[0] is read next and an empty list has no
    // such element.
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].room, "101");
    // Three shirts at 100 make 300 and one LL001 at 200 brings the bill to 500, so the amount is
    // summed over the bill's lines.
    EXPECT_EQ(open[0].amount, Money::fromTaka(500));
}

// Ordering an item again neither adds a row nor raises the quantity: 2 and then 1 leaves 2, not 3.
// The result carries the id and the quantity of the line already stored.
TEST_F(OrderLines, AnItemOnTheBillAlreadyGivesItsLine)
{
    const LineResult first = addLine(database(), order("101", "LG001", "2"), clerk());
    const LineResult again = addLine(database(), order("101", "LG001", "1", first.bill), clerk());
    EXPECT_EQ(again.kind, LineResult::AlreadyOnBill);
    EXPECT_EQ(again.lineId, first.lineId);
    EXPECT_EQ(again.quantity, Money::fromTaka(2));
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesHK"), 1);
}

TEST_F(OrderLines, ALineNeedsAnInHouseRoomALaundryItemAndAQuantity)
{
    // The room is added but no guest is put in it, which makes 102 exist and still be refused.
    hotel::test::addRoom(database(), {.no = 102});
    struct Case {
        const char* room;
        const char* item;
        const char* qty;
        LineResult::Kind kind;
    };
    // Each row breaks one condition and keeps the other two good, so the kind returned can be put
    // down to that one fault.
    const Case cases[] = {
        {"102", "LG001", "1", LineResult::RoomNotInHouse},   // vacant
        {"", "LG001", "1", LineResult::RoomNotInHouse},
        {"101", "XX999", "1", LineResult::UnknownItem},
        {"101", "MB001", "1", LineResult::UnknownItem},      // a minibar item
        {"101", "LG001", "0", LineResult::BadQuantity},
        {"101", "LG001", "-2", LineResult::BadQuantity},
        {"101", "LG001", "10000", LineResult::BadQuantity},
        {"101", "LG001", "0.000001", LineResult::BadQuantity},  // more places than the book takes
        {"101", "LG001", "2.0005", LineResult::BadQuantity},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addLine(database(), order(c.room, c.item, c.qty), clerk()).kind, c.kind) << c.room << c.item << c.qty;
    // The cases share one database, so a row left behind by any refusal would show here.
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesHK"), 0);
}

// Two connections order a first line at overlapping times, and the bill numbers must still differ.
// The hook holds the first caller just after its number is drawn, which gives the second time to
// draw while the first is unfinished.
TEST_F(OrderLines, TwoFirstLinesAtOnceGetTwoBills)
{
    inHouse(102);
    std::atomic<bool> drawn{false};
    afterBillDrawnHook() = [&] {
        // exchange returns the old value, so the first caller through the hook sleeps and later
        // ones pass straight on. The same flag releases the waiting thread.
        if (!drawn.exchange(true))
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    LineResult mine, theirs;
    std::thread t([&] {
        while (!drawn.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // An exception leaving a thread's function would end the whole test program, so it is
        // turned into a test failure here.
        try {
            auto other = Database::open(settings());
            theirs = addLine(*other, order("102", "LG001", "1"), clerk());
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    mine = addLine(database(), order("101", "LG001", "1"), clerk());
    // The join comes before theirs is read and before the hook is replaced, as the other thread
    // uses both until it ends.
    t.join();
    // The hook's lambda holds a reference to the local drawn, so it must not outlive this test.
    afterBillDrawnHook() = nullptr;
    ASSERT_EQ(mine.kind, LineResult::Added);
    ASSERT_EQ(theirs.kind, LineResult::Added);
    EXPECT_NE(mine.bill, theirs.bill);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT kotno) FROM salesHK"), 2);
}

TEST_F(OrderLines, EditAndCancelAddressOneLine)
{
    const qint64 b = bill();
    // A second line of the same item code (as older data holds them).
    database().exec("INSERT INTO salesHK(kotno, LineId, itemcode, quentity, unitprice, totalprice, paid, cancel, closer, "
                    "staffno, tableno, waiterno) VALUES(?, 900, 'LG001', 1, 100, 100, 'N', 'N', 'N', 2, '101', 'LAUNDRY')",
                    {b});
    // The lower LineId is the line made by bill(), the higher one the row seeded as 900.
    const qint64 shirts = qRound64(variantNumber(
        database().scalar("SELECT MIN(LineId) FROM salesHK WHERE kotno = ? AND itemcode = 'LG001'", {b})));
    EXPECT_EQ(editLine(database(), shirts, Money::fromTaka(5), 14, {"Room: 101", "Item: Shirt"}, clerk()),
              ChangeResult::Done);
    EXPECT_EQ(database().scalarMoney("SELECT totalprice FROM salesHK WHERE LineId = ?", {shirts}), Money::fromTaka(500));
    EXPECT_EQ(database().scalarMoney("SELECT totalprice FROM salesHK WHERE LineId = 900"), Money::fromTaka(100));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Laundry Item Edit' AND fldAction = 'Room: 101'"), 1);

    EXPECT_EQ(cancelLine(database(), 900), ChangeResult::Done);
    // bill() gives two lines and the seeded one makes three, so the cancel leaves two.
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesHK WHERE kotno = ?", {b}), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesHK WHERE LineId = ?", {shirts}), 1);
    // Item cancel writes no audit row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 1);
}

// Three refusals, each with its own result: the last line of a bill, an id that does not exist,
// and an edit to an empty quantity. The line is still there after all three.
TEST_F(OrderLines, ABillsLastLineGoesOnlyWithTheBill)
{
    const LineResult one = addLine(database(), order("101", "LG001", "1"), clerk());
    EXPECT_EQ(cancelLine(database(), one.lineId), ChangeResult::LastLine);
    EXPECT_EQ(cancelLine(database(), 4242), ChangeResult::NoLine);
    EXPECT_EQ(editLine(database(), one.lineId, Money(), 1, {}, clerk()), ChangeResult::BadNumber);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesHK"), 1);
}

// Both challans carry the same bill number and differ in Outlet, so a delete by number alone would
// take the restaurant's as well.
TEST_F(OrderLines, OrderCancelRemovesTheBillAndOnlyTheLaundrysChallan)
{
    const qint64 b = bill();
    processed(b, "10");
    database().exec("INSERT INTO ChallanNo(kotno, Cancelar, Outlet) VALUES(?, NULL, 'LAUNDRY')", {b});
    database().exec("INSERT INTO ChallanNo(kotno, Cancelar, Outlet) VALUES(?, NULL, 'RESTAURANT')", {b});
    EXPECT_EQ(pos::cancelOrder(database(), laundryDesk(), b, {"Room : 101", "Type : LAUNDRY"}, clerk()),
              pos::OrderCancel::Done);
    // A table name cannot be bound as a parameter, so it is put into the text, while the bill
    // number is bound.
    for (const char* t : {"salesHK", "tblDiscountHK", "AllHKDiscount", "SalesSubHK"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ?").arg(t), {b}), 0) << t;
    EXPECT_EQ(count("SELECT COUNT(*) FROM ChallanNo WHERE Outlet = 'RESTAURANT'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ChallanNo WHERE Outlet = 'LAUNDRY'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Lad./Min. Order Cancel'"), 1);
}

// Once settled, a bill keeps its two order lines and its settlement row, and the refused cancel
// writes no audit row.
TEST_F(OrderLines, OrderCancelRefusesASettledBill)
{
    const qint64 b = bill();
    const Pricing p = processed(b);
    ASSERT_EQ(settleBill(database(), settlement(b, p, "Room Transfer", "101"), clerk()).kind, SettlementResult::Settled);
    EXPECT_EQ(pos::cancelOrder(database(), laundryDesk(), b, {}, clerk()), pos::OrderCancel::Settled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesHK WHERE kotno = ?", {b}), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billHK WHERE kotno = ?", {b}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Lad./Min. Order Cancel'"), 0);
}

// The room's pending outlet goes from empty to "housekeeping" when the bill is opened and back to
// empty when it is settled. Room 102 stays free of it throughout, since the bill belongs to 101.
TEST_F(OrderLines, AnOpenBillIsPendingForTheRoomAndTheDay)
{
    EXPECT_EQ(folio::pendingOutletBill(database(), 101, QDate(2024, 3, 30)), QString());
    const qint64 b = bill();
    EXPECT_EQ(folio::pendingOutletBill(database(), 101, QDate(2024, 3, 30)), "housekeeping");
    EXPECT_FALSE(roomHasPendingBill(database(), 102, QDate(2024, 3, 30)));
    const Pricing p = processed(b);
    settleBill(database(), settlement(b, p, "Room Transfer", "101"), clerk());
    EXPECT_EQ(folio::pendingOutletBill(database(), 101, QDate(2024, 3, 30)), QString());
}

TEST_F(OrderLines, AnOpenLaundryBillHoldsTheDayClose)
{
    const QDate day(2024, 3, 30);
    // Checked before the bill exists, so that the hold below can come from nothing but the bill.
    EXPECT_FALSE(nightaudit::checkDayClose(database(), day, nightaudit::CloseRunner::NightAudit));
    bill();
    EXPECT_EQ(nightaudit::checkDayClose(database(), day, nightaudit::CloseRunner::NightAudit).message,
              " Housekeeping Bill is pending...");
}

// The number of database statements must not grow with the lines of a bill, which a query per line
// would cause. It is checked for a bill settled at once and for one settled in two parts.
TEST_F(OrderLines, PricingProcessAndReceiptCostTheSameStatementsForAnyNumberOfLines)
{
    qint64 b = 0;
    // Replaces the stored bill with one of n lines. The number and line ids follow n: 3 lines give
    // bill 903 with ids 3000 to 3002. Codes alternate and KotMain runs 0, 1, 2, so larger bills
    // repeat both.
    auto build = [&](int n) {
        database().exec("DELETE FROM salesHK");
        database().exec("DELETE FROM billHK");
        seed("DELETE FROM s1");
        b = 900 + n;
        for (int k = 0; k < n; ++k)
            database().exec("INSERT INTO salesHK(kotno, LineId, itemcode, itemname, quentity, unitprice, totalprice, paid, "
                            "cancel, closer, staffno, tableno, waiterno, date, KotMain, foodtype) VALUES(?, ?, ?, 'Shirt', "
                            "1, 100, 100, 'N', 'N', 'N', 2, '101', 'LAUNDRY', ?, ?, 'LAUNDRY')",
                            {b, 1000 * n + k, k % 2 ? "LG001" : "LL001", QDate(2024, 3, 30), QString::number(k % 3)});
    };
    // The lambda captures b by reference and so works on the bill that build made last.
    hotel::test::expectSameStatementCount(database(), build, [&] {
        Pricing p = processed(b, "10");
        EXPECT_EQ(settleBill(database(), settlement(b, p, "Room Transfer", "101"), clerk()).kind,
                  SettlementResult::Settled);
    });
    // A part to a company, then the rest to the room in its share.
    hotel::test::expectSameStatementCount(database(), build, [&] {
        Pricing p = processed(b, "10");
        Settlement part = settlement(b, p, "Credit", "ACME LTD");
        part.amount = Money::fromTaka(50);
        EXPECT_EQ(settleBill(database(), part, clerk()).kind, SettlementResult::Settled);
        Settlement rest = settlement(b, p, "Room Transfer", "101");
        // The rest is taken from the grand total, so the two parts add up to it exactly: a total
        // of 253 would leave 203 after the 50.
        rest.amount = p.state.BillGrandTotal - part.amount;
        EXPECT_EQ(settleBill(database(), rest, clerk()).kind, SettlementResult::Settled);
    });
}
