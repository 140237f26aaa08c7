// The SPA desk's logic: order lines on the SPA rooms, the printable lines of
// the four groups, Process, and the settlement by every pay mode on the
// point-of-sale core; the faults a desk shared by workstations must not have.

#include "spafixture.h"

#include "folio/outletbills.h"
#include "nightaudit/dayclose.h"
#include "pos/orderdesk.h"
#include "pos/paymodes.h"
#include "support/storedrows.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include <stdexcept>

using namespace hotel;
using namespace hotel::spa;

namespace {

// The same day as the fixture's clerk() works on. Heads built by hand, seeded receipts and the day
// close use it, so the two dates must change together.
const QDate kDay(2024, 3, 30);

}  // namespace

// ---- the description

TEST_F(SpaTest, DescriptionOffersTheEightPayModesAndPostsAsTheSpa)
{
    // Lists are compared in order, so a mode that moves within the list fails here as well as one
    // that is missing.
    EXPECT_EQ(pos::listedPayModes(spaDesk()),
              (QStringList{"Cash", "Room Transfer", "Credit", "Credit Card", "Complimentary", "House Use", "Void",
                           "Multi Payment"}));
    // These values come back in stored rows further down: 5 as staffno on an order line, 9 as
    // paid_out on a folio line, SD at the head of a receipt number.
    EXPECT_EQ(spaDesk().orders.staffNo, 5);
    EXPECT_EQ(spaDesk().postings.paidOut, 9);
    EXPECT_EQ(spaDesk().postings.receiptPrefix, "SD");
    EXPECT_EQ(spaRooms(database()), (QStringList{"101", "102", "103", "104", "105", "106"}));
}

// ---- order lines

TEST_F(SpaTest, OnlyTheSpaRoomsTakeABill)
{
    // The room must match as a whole text: 10 is the beginning of valid rooms, and "101 " differs
    // from a valid one by a trailing blank. addLine is asked as well as isSpaRoom, because the
    // save has to refuse by itself and not lean on an earlier check.
    for (const char* room : {"107", "10", "101 ", "R305"}) {
        EXPECT_FALSE(isSpaRoom(database(), QString::fromLatin1(room))) << room;
        EXPECT_EQ(addLine(database(), line("S01", "1", "600", 0, QString::fromLatin1(room)), clerk()).kind,
                  LineResult::NotSpaRoom)
            << room;
    }
    EXPECT_EQ(notSpaRoomMessage(database(), "107"),
              "Room # 107 is not valid room...!!! valid room is(101,102,103,104,105,106)");
    EXPECT_EQ(test::rowCount(database(), "salesSPA"), 0);
}

// Follows one line from the typed input to its stored row, and shows that the number offered for
// the next bill moves from 1 to 2 once a line is saved.
TEST_F(SpaTest, ALineKeepsTheTypedValuesAndTheItemsGroup)
{
    EXPECT_EQ(provisionalBillNo(database()), 1);
    OrderLine l = line("S01", "1.5", "333.33");
    // 1.5 x 333.33 is 499.995, midway between 499.99 and 500.00; the even neighbour is 500.00.
    EXPECT_EQ(l.total, money("500.00"));  // q x r to the poisa, a half to the even poisa
    const LineResult r = addLine(database(), l, clerk());
    ASSERT_EQ(r.kind, LineResult::Added);
    // The SPA room is stored in tableno, and roomno stays 0 until a settlement moves the bill to a
    // guest room. The group is not part of the input: kitchen comes from the item's catalogue row.
    const RecordSet rs = database().query("SELECT * FROM salesSPA WHERE LineId = ?", {r.lineId});
    EXPECT_EQ(rs.integer("kotno"), 1);
    EXPECT_EQ(rs.text("tableno"), "101");
    EXPECT_EQ(rs.integer("roomno"), 0);
    EXPECT_EQ(rs.money("totalprice"), money("500.00"));
    EXPECT_EQ(rs.text("waiterno"), "7");
    EXPECT_EQ(rs.text("kitchen"), "SPA");
    EXPECT_EQ(rs.text("foodtype"), "SPA");
    EXPECT_EQ(rs.text("printuser"), "Nil");
    EXPECT_EQ(rs.integer("staffno"), 5);
    // A fresh line carries N in all four marks. Process sets billprint, settlement sets closer and
    // paid, so a different starting value would hide the line from the later steps or block them.
    for (const char* flag : {"closer", "paid", "cancel", "billprint"})
        EXPECT_EQ(rs.text(QString::fromLatin1(flag)), "N") << flag;
    EXPECT_EQ(provisionalBillNo(database()), 2);

    // A name taken from the list keeps its separating blanks in the box: the
    // line stores the name without them, as the item-wise reports look it up.
    l.itemName = "Deep Tissue   ";
    // The input still carries bill 0, so this line opens a second bill; it is therefore read back
    // by its own LineId.
    const LineResult picked = addLine(database(), l, clerk());
    ASSERT_EQ(picked.kind, LineResult::Added);
    EXPECT_EQ(database().query("SELECT itemname FROM salesSPA WHERE LineId = ?", {picked.lineId}).text("itemname"),
              "Deep Tissue");
}

// Each refusal is checked for its own kind, and the table is counted once after all of them: a
// single refused line that was stored would make that count differ from 0.
TEST_F(SpaTest, RefusedLinesWriteNothing)
{
    struct Case {
        const char* what;
        OrderLine l;
        LineResult::Kind kind;
    };
    // The values are spoiled one at a time so that the cause of the refusal is clear. The negative
    // rate is set after line() has worked out the total, which stays at 600, and the huge total
    // stands beside an ordinary quantity and rate.
    OrderLine zero = line("S01", "0", "600");
    OrderLine millionth = line("S01", "0.000001", "600");
    OrderLine negative = line("S01", "1", "600");
    negative.rate = money("-1");
    OrderLine huge = line("S01", "1", "600");
    huge.total = Money::fromTaka(1'000'000'000'000);
    // The code S begins S01 but is no item itself, so the lookup must compare whole codes. Bill
    // number 99 was not opened in this test, and the answer is the same BillClosed that a settled
    // bill gets.
    const Case cases[] = {
        {"a code without a catalogue row", line("S9", "1", "600"), LineResult::UnknownItem},
        {"a code that only begins others", line("S", "1", "600"), LineResult::UnknownItem},
        {"quantity 0", zero, LineResult::BadNumber},
        {"a quantity past the book's places", millionth, LineResult::BadNumber},
        {"a negative rate", negative, LineResult::BadNumber},
        {"a total past the bound", huge, LineResult::BadNumber},
        {"a bill that does not exist", line("S01", "1", "600", 99), LineResult::BillClosed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addLine(database(), c.l, clerk()).kind, c.kind) << c.what;
    EXPECT_EQ(test::rowCount(database(), "salesSPA"), 0);
}

// The number shown before saving is a forecast, not a reservation. The bill's real number is given
// when its first line is saved, and callers must go on with the one in the result.
TEST_F(SpaTest, TwoFirstLinesOnTheSameShownNumberOpenTwoBills)
{
    // Both desks show bill 1 at New Entry; the number shown is not the bill's.
    auto other = connectAgain();
    EXPECT_EQ(provisionalBillNo(database()), 1);
    EXPECT_EQ(provisionalBillNo(*other), 1);
    // Both lines ask for a new bill, on two connections and for two rooms. If the second save used
    // the number shown, its line would join the first desk's bill.
    const LineResult a = addLine(database(), line("S01", "1", "600"), clerk());
    const LineResult b = addLine(*other, line("M01", "1", "500", 0, "102"), clerk());
    ASSERT_EQ(a.kind, LineResult::Added);
    ASSERT_EQ(b.kind, LineResult::Added);
    EXPECT_NE(a.bill, b.bill);
    // One distinct table under the first bill's number proves that room 102 did not slip into it.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT tableno) FROM salesSPA WHERE kotno = ?", {a.bill}), 1);
}

// A line may join a bill only while the bill is pending and only from the bill's own room; both
// refusals give BillClosed.
TEST_F(SpaTest, ASettledBillTakesNoMoreLines)
{
    const qint64 b = bill();
    const Priced p = price(b);
    ASSERT_EQ(settleBill(database(), settle(p, "Cash"), clerk()).kind, pos::SettlementResult::Settled);
    // The line names the right room and an existing bill, so the settlement is the one thing left
    // to refuse it.
    EXPECT_EQ(addLine(database(), line("B01", "1", "190", b), clerk()).kind, LineResult::BillClosed);
    // Nor does another room continue it.
    const qint64 open = bill({{"F01", "1", "300"}}, "103");
    EXPECT_EQ(addLine(database(), line("B01", "1", "190", open, "104"), clerk()).kind, LineResult::BillClosed);
}

// The same item stands twice on one bill and again on another. A change that looked for the item
// code or the bill number would hit more than the line picked.
TEST_F(SpaTest, EditAndCancelActOnTheOneLinePicked)
{
    const qint64 b = bill({{"B01", "1", "190"}, {"B01", "2", "190"}, {"F01", "1", "300"}});
    const qint64 other = bill({{"B01", "1", "190"}, {"F01", "1", "300"}}, "102");
    // LineId order is the order in which the lines were added, so rows 0 and 1 are the two orange
    // juice lines with quantities 1 and 2.
    const RecordSet lines = database().query("SELECT LineId FROM salesSPA WHERE kotno = ? ORDER BY LineId", {b});
    const qint64 first = qRound64(variantNumber(lines.at(0, 0)));
    const qint64 second = qRound64(variantNumber(lines.at(1, 0)));
    // The first line becomes 3 x 200 = 600. The second must still hold its quantity of 2, which an
    // update by item code would have overwritten.
    EXPECT_EQ(editLine(database(), first, money("3"), money("200"), money("600"), "7", 4), ChangeResult::Done);
    EXPECT_EQ(database().query("SELECT quentity FROM salesSPA WHERE LineId = ?", {second}).money(0), money("2"));
    EXPECT_EQ(database().query("SELECT totalprice FROM salesSPA WHERE LineId = ?", {first}).money(0), money("600"));
    EXPECT_EQ(cancelLine(database(), second), ChangeResult::Done);
    // Three lines less one leave two, and the bill on room 102 keeps both of its own.
    EXPECT_EQ(test::rowCount(database(), "salesSPA", "kotno = ?", {b}), 2);
    EXPECT_EQ(test::rowCount(database(), "salesSPA", "kotno = ?", {other}), 2);
    // Cancelling a line that is already gone is answered with NoLine and is no error, so a click
    // repeated at a stale grid does no harm to other lines.
    EXPECT_EQ(cancelLine(database(), second), ChangeResult::NoLine);
    EXPECT_EQ(cancelLine(database(), 0), ChangeResult::NoLine);  // the grid's row of zeros
    // An edit is held to the same bounds as a new line: quantity 0 is refused even though the line
    // exists.
    EXPECT_EQ(editLine(database(), first, money("0"), money("1"), money("1"), "7", 1),
              ChangeResult::BadNumber);
}

// Cancel refuses in two cases, the last line of a bill and a line already printed, while an edit
// of a printed line is saved and reported as such.
TEST_F(SpaTest, ALineIsKeptWhenItIsTheLastOrTheBillIsPrinted)
{
    // One line is all this bill has, and it has not been printed, so LastLine can come from the
    // count of lines alone.
    const qint64 single = bill({{"F01", "1", "300"}}, "102");
    const qint64 only = qRound64(variantNumber(database().scalar("SELECT LineId FROM salesSPA WHERE kotno = ?", {single})));
    EXPECT_EQ(cancelLine(database(), only), ChangeResult::LastLine);
    const qint64 b = bill();
    // Process is what marks the lines as printed. This bill has two lines, so the refusal below
    // cannot be the one for a last line.
    price(b);
    // The smallest LineId is the Deep Tissue line, stored at 900; the edit below brings it to 1 x
    // 600 = 600, and the stored total is read back to prove it.
    const qint64 printed = qRound64(variantNumber(database().scalar("SELECT MIN(LineId) FROM salesSPA WHERE kotno = ?", {b})));
    EXPECT_EQ(cancelLine(database(), printed), ChangeResult::Printed);
    // An edit of a printed line goes through, and says the bill was printed.
    EXPECT_EQ(editLine(database(), printed, money("1"), money("600"), money("600"), "7", 2), ChangeResult::DonePrinted);
    EXPECT_EQ(database().scalarMoney("SELECT totalprice FROM salesSPA WHERE LineId = ?", {printed}), money("600"));
}

// The four tables' columns in their stored order, which inserts without a
// column list and readers by position depend on. The open marks (12 to 14)
// and the six line amounts (25 to 30) may stand in any order within their
// group; the lines' own key may follow the thirty.
TEST_F(SpaTest, TheOutletsTablesKeepTheirColumnsInTheirStoredOrder)
{
    // With positions counted from 0, the pair 11 and 13 covers closer, paid and cancel, and 24 to
    // 29 the amounts from discount to NetTotal. An empty list of pairs holds the table to one
    // exact order.
    const struct {
        const char* table;
        QStringList columns;
        std::vector<std::pair<int, int>> freeGroups;  // [first, last] positions counted from 0
    } tables[] = {
        {"salesSPA",
         {"itemcode", "kotno", "itemname", "quentity", "unitprice", "totalprice", "date", "tableno", "roomno",
          "waiterno", "time", "closer", "paid", "cancel", "staffno", "billprint", "entrytime", "itementryuser",
          "printuser", "KotMain", "person", "foodtype", "paymode", "kitchen", "discount", "disAmt", "Service", "VAT",
          "GrossTotal", "NetTotal"},
         {{11, 13}, {24, 29}}},
        {"AllSPADiscount", {"kotno", "Food", "Beverage", "SPA", "Massage", "Tips"}, {}},
        {"tblDiscountSPA",
         {"date", "tableno", "kotno", "drate", "damount", "totalcost", "gtotal", "service", "tax", "stotal", "ttotal",
          "serp", "taxp", "waiterno", "time", "roomno", "userid", "KotMain"},
         {}},
        {"billSPA",
         {"tableno", "Roomno", "chargeto", "date", "kotno", "waiterno", "totalprice", "amount", "paymode", "discount",
          "paid", "disamount", "time", "scode", "userid", "kotmain", "fldCash", "fldCredit", "fldCard", "fldVoid",
          "fldComp", "fldString"},
         {}},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.table);
        QSqlQuery q(database().raw());
        // The condition is false for every row, so the query brings back the column names in
        // stored order whatever the table holds.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(QString::fromLatin1(t.table))));
        const QSqlRecord rec = q.record();
        QStringList stored;
        // Names are compared in lower case on both sides, so a difference in case alone does not
        // count as a moved column.
        for (int i = 0; i < rec.count(); ++i)
            stored << rec.fieldName(i).toLower();
        QStringList expected;
        for (const QString& c : t.columns)
            expected << c.toLower();
        // This must stop the test when columns are missing: the steps below index both lists up to
        // the expected length.
        ASSERT_GE(stored.size(), expected.size());
        if (stored.size() > expected.size()) {
            // Only the lines' own key follows the thirty.
            EXPECT_EQ(stored.mid(expected.size()), QStringList{"lineid"});
            stored = stored.mid(0, expected.size());
        }
        // The same span is sorted in both lists, which makes the order inside it irrelevant. A
        // column that left its span still shows, because the sorted contents then differ.
        for (const auto& [first, last] : t.freeGroups)
            for (QStringList* l : {&stored, &expected}) {
                QStringList group = l->mid(first, last - first + 1);
                group.sort();
                for (int i = first; i <= last; ++i)
                    (*l)[i] = group.at(i - first);
            }
        EXPECT_EQ(stored, expected);
    }
}

// The bill is first brought as far as Process, so that the tables beside salesSPA hold rows to
// remove. A second bill stays open through the first cancel and is settled for the refusal at the
// end.
TEST_F(SpaTest, OrderCancelRemovesTheBillFromEveryTableAndKeepsAReceivedOne)
{
    const qint64 b = bill();
    price(b);  // header, discount row and printable lines
    const qint64 other = bill({{"F01", "1", "300"}}, "102");
    // The two rows share the bill number and differ in the outlet. Bill numbers are not unique
    // across outlets in this table, so a delete by number alone would take the laundry's row too.
    for (const char* outlet : {"SPA", "LAUNDRY"})
        database().exec("INSERT INTO ChallanNo(kotno, Cancelar, Outlet) VALUES(?, NULL, ?)", {b, outlet});
    // Counted after price(), since Process writes an audit row of its own; the difference measured
    // is the cancel's alone.
    const qint64 audits = count("SELECT COUNT(*) FROM tblAudit");
    EXPECT_EQ(pos::cancelOrder(database(), spaDesk(), b, {}, clerk()), pos::OrderCancel::Done);
    for (const char* t : {"salesSPA", "tblDiscountSPA", "AllSPADiscount", "SalesSubSPA", "billSPA"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ?").arg(t), {b}), 0) << t;
    EXPECT_EQ(count("SELECT COUNT(*) FROM ChallanNo WHERE Outlet = 'LAUNDRY'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ChallanNo WHERE Outlet = 'SPA'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesSPA WHERE kotno = ?", {other}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), audits);  // the SPA's cancel writes no audit row
    // The bill has no lines left, so a repeated cancel reports NoBill.
    EXPECT_EQ(pos::cancelOrder(database(), spaDesk(), b, {}, clerk()), pos::OrderCancel::NoBill);

    // Once the bill is received, the cancel must leave both the order line and the settled row as
    // they are; otherwise money taken would have no bill behind it.
    const Priced p = price(other, {}, "102");
    ASSERT_EQ(settleBill(database(), settle(p, "Cash"), clerk()).kind, pos::SettlementResult::Settled);
    EXPECT_EQ(pos::cancelOrder(database(), spaDesk(), other, {}, clerk()), pos::OrderCancel::Settled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesSPA WHERE kotno = ?", {other}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billSPA WHERE kotno = ?", {other}), 1);
}

// A bill counts as pending from its first line on, before Ok or Process. Here two rooms each have
// one, and the first in the list is the bill on room 101 with 900 + 190 = 1090.
TEST_F(SpaTest, PendingBillsAndOpenLinesOfTheRoom)
{
    EXPECT_TRUE(pendingBills(database()).empty());
    const qint64 b = bill();
    bill({{"F01", "1", "300"}}, "103");
    const std::vector<PendingBill> pending = pendingBills(database());
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].room, "101");
    EXPECT_EQ(pending[0].bill, b);
    EXPECT_EQ(pending[0].amount, money("1090"));
    EXPECT_EQ(pending[0].time, "10:30");
    // The grid reads its columns by position, so the headings at 1 and 9 and the count of 15 are
    // held here. Two rows come back, because the bill on room 103 is not part of room 101.
    const RecordSet rs = pos::openLines(database(), spaDesk(), gridColumns(), "101");
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.columnName(1), "Bill No");
    EXPECT_EQ(rs.columnName(9), "PAX");
    EXPECT_EQ(rs.columnCount(), 15);
}

// A bill whose lines were taken at two times or by two staff ids (both boxes
// stay open while a new bill's lines are added) is still one pending bill,
// with its whole amount.
TEST_F(SpaTest, ABillOfLinesAtTwoTimesIsOnePendingBill)
{
    const qint64 b = bill({{"S01", "1", "600"}});
    hotel::spa::OrderLine later = line("B01", "1", "190", b);
    later.time = "11:15";
    later.waiter = "8";
    ASSERT_EQ(hotel::spa::addLine(database(), later, clerk()).kind, hotel::spa::LineResult::Added);
    // 600 + 190 = 790 under one entry. Grouping by time or staff id would give two entries of 600
    // and 190; the time shown is that of the line added first.
    const std::vector<PendingBill> pending = pendingBills(database());
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].bill, b);
    EXPECT_EQ(pending[0].amount, money("790"));
    EXPECT_EQ(pending[0].time, "10:30");
}

// ---- recall, Ok and the printable lines

// The check-in is the bill's time as "HH:mm", however the clerk typed it in
// the order-time box; a text that names no time stays as typed and counts
// from hour 0.
TEST_F(SpaTest, SpaChargeTextsGiveCheckOutByTheHours)
{
    // The check-out adds the hours to the check-in and is put together from plain numbers: 9:00
    // plus 2 hours reads 11:0, 0.33 hours are 19.8 minutes and stay so, and 23:30 plus 1 hour runs
    // on to 24:30 without turning to the next day.
    const struct {
        const char *time, *hours, *in, *out;
    } cases[] = {
        {"10:30", "1.5", "10:30", "12:00"},   {"10:15", "1.5", "10:15", "11:45"}, {"10:45", "0.75", "10:45", "11:30"},
        {"23:30", "1", "23:30", "24:30"},     {"09:00", "12.5", "09:00", "21:30"}, {"09:00", "2", "09:00", "11:0"},
        {"10:00", "0.33", "10:00", "10:19.8"}, {"9:30", "1.5", "09:30", "11:00"},  {"10:30:00", "1", "10:30", "11:30"},
        {"10:30 AM", "1.5", "10:30", "12:00"}, {"2:05 pm", "1", "14:05", "15:5"},  {" 08:40 ", "0.5", "08:40", "9:10"},
        {"SPA", "1", "SPA", "1:0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spaChargeText(QString::fromLatin1(c.time), money(c.hours)),
                  QStringLiteral("SPA Charge (C/In %1 - C/Out %2)").arg(QString::fromLatin1(c.in), QString::fromLatin1(c.out)))
            << c.time << " + " << c.hours;
}

// Recall is followed through its stages: no bill, a bill without a discount row, and a bill whose
// discounts Ok has stored.
TEST_F(SpaTest, RecallShowsTheBillAndItsDiscountRow)
{
    EXPECT_FALSE(recallBill(database(), "101").found);
    EXPECT_FALSE(recallBill(database(), "x").found);  // no room number in it
    const qint64 b = bill();
    Recall r = recallBill(database(), "101");
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.head.bill, b);
    EXPECT_EQ(r.head.orderType, "10:30");
    EXPECT_EQ(r.head.waiter, "7");
    EXPECT_EQ(r.head.pax, 2);
    // The flag tells a bill that has not been through Ok from one confirmed at 0 %, which the
    // percentages alone could not do.
    EXPECT_FALSE(r.hasDiscountRow);
    Discounts d;
    d.spa = money("10");
    d.tips = money("150");
    // Ok is pressed twice on purpose: the second press must replace the discount row and not add
    // another, so the count below stays at 1.
    confirmDiscounts(database(), r.head, d, clerk());
    confirmDiscounts(database(), r.head, d, clerk());
    EXPECT_EQ(test::rowCount(database(), "AllSPADiscount", "kotno = ?", {b}), 1);
    r = recallBill(database(), "101");
    EXPECT_TRUE(r.hasDiscountRow);
    EXPECT_EQ(r.discounts.spa, money("10"));
    EXPECT_EQ(r.discounts.tips, money("150"));
    // A guest-room entry names the in-house guest, and finds no SPA bill there.
    r = recallBill(database(), "R305");
    EXPECT_TRUE(r.guestsFound);
    EXPECT_EQ(r.guests, "JOHN SMITH");
    EXPECT_FALSE(r.found);
}

// With all four groups filled and all four discounted, no number of the print order is skipped, so
// the full layout of 28 rows can be checked by position.
TEST_F(SpaTest, OkLaysTheGroupsOutInPrintOrder)
{
    const qint64 b = bill({{"S01", "1.5", "600"},
                           {"S01", "1", "600"},
                           {"M01", "1", "500"},
                           {"F01", "1", "300"},
                           {"F01", "2", "300"},
                           {"B01", "1", "190"}});
    // The groups come to 1500, 500, 900 and 190. At 10, 12.5, 5 and 50 % that takes off 150, 62.5,
    // 45 and 95, together 352.5, and leaves 2737.5 of 3090.
    Discounts d;
    d.spa = money("10");
    d.massage = money("12.5");
    d.food = money("5");
    d.beverage = money("50");
    BillHead h = head(b);
    // The blanks around the number belong to the test: the last check looks for '9' on all six
    // order lines, which carried 5 when they were added.
    h.kotNo = " 9 ";
    const Pricing p = confirmDiscounts(database(), h, d, clerk());
    EXPECT_EQ(p.gross, money("3090"));
    EXPECT_EQ(p.discountTotal, money("150") + money("62.5") + money("45") + money("95"));
    EXPECT_EQ(p.net, p.gross - p.discountTotal);
    const RecordSet rs = database().query("SELECT itemcode, itemname, totalprice, sin FROM SalesSubSPA WHERE kotno = ? "
                                          "ORDER BY sin",
                                          {b});
    ASSERT_EQ(rs.rowCount(), 28);
    struct Expect {
        int sin;
        const char* code;
        const char* name;  // nullptr: none
    };
    // Selected positions, not the full list. The heading code is part of the layout and does not
    // follow the group: the massage summary carries FD9999, the totals of food and beverage
    // BG9999.
    const Expect expect[] = {{1, "S01", "SPA Charge (C/In 10:30 - C/Out 12:00)"},
                             {3, "BG9999", nullptr},
                             {4, "BG9999", "Summary of SPA ..."},
                             {5, "BG9999", "SPA discount  ... % 10"},
                             {6, "BG9999", "Total of SPA ..."},
                             {7, "BG9999", nullptr},
                             {9, "M01", "Foot Massage"},
                             {11, "FD9999", "Summary of Massage ..."},
                             {12, "FD9999", "Massage discount  ... % 12.5"},
                             {13, "FD9999", "Total of Massage  ..."},
                             {16, "F01", "Club Sandwich"},
                             {21, "BG9999", "Total of Food ..."},
                             {24, "B01", "Orange Juice"},
                             {27, "BG9999", "Beverage discount  ... % 50"},
                             {28, "BG9999", "Total of Beverage ..."}};
    for (const Expect& e : expect) {
        // The row is looked up by its print number and not by its index. -1 means that the number
        // is absent, and the assertion then stops the test before the row is read.
        int row = -1;
        for (int i = 0; i < rs.rowCount(); ++i)
            if (qRound64(variantNumber(rs.at(i, 3))) == e.sin)
                row = i;
        ASSERT_GE(row, 0) << e.sin;
        EXPECT_EQ(variantText(rs.at(row, 0)), QString::fromLatin1(e.code)) << e.sin;
        // A separator stores NULL as its name, which is not the same as an empty text, so the two
        // cases are checked differently.
        if (e.name)
            EXPECT_EQ(variantText(rs.at(row, 1)), QString::fromLatin1(e.name)) << e.sin;
        else
            EXPECT_TRUE(rs.at(row, 1).isNull()) << e.sin;
    }
    // The discount is stored as a negative amount, 10 % of the SPA group's 1500.
    EXPECT_EQ(database().scalarMoney("SELECT totalprice FROM SalesSubSPA WHERE kotno = ? AND sin = 5", {b}),
              money("-150"));
    // The order number typed goes onto every line of the bill, without its blanks.
    EXPECT_EQ(test::rowCount(database(), "salesSPA", "kotno = ? AND KotMain = '9'", {b}), 6);
}

// Every column of the printable lines, read whole: an item line copies its
// order line (its own order number, the time as typed), a generated line
// takes the bill tab's fields (the order number typed there) and no text,
// quantity or price; a cancelled line and an item of no group neither print
// nor count; a group at 0 % ends at its summary, and the counter skips.
TEST_F(SpaTest, ThePrintableLinesAreStoredWholeItemAndGeneratedAlike)
{
    // The kitchen value OTHER is none of the four groups, so this item must stay out of both the
    // printed rows and the gross.
    addItem("X01", "Towel", 50, "SPA", "OTHER");
    hotel::spa::OrderLine first = line("S01", "1.5", "600");
    first.time = "9:30";
    const qint64 b = addLine(database(), first, clerk()).bill;
    hotel::spa::OrderLine more = line("F01", "1", "300", b);
    more.time = "9:30";
    addLine(database(), more, clerk());
    // This line would add 600 to the food group if Ok did not pass over cancelled lines.
    const qint64 cancelled = addLine(database(), line("F01", "2", "300", b), clerk()).lineId;
    ASSERT_EQ(cancelLine(database(), cancelled), ChangeResult::Done);
    addLine(database(), line("X01", "1", "50", b), clerk());
    BillHead h = head(b);
    h.kotNo = "9";
    Discounts d;
    d.spa = money("10");
    const Pricing p = confirmDiscounts(database(), h, d, clerk());
    // 900 of SPA and 300 of food make 1200; the cancelled 600 and the towel's 50 are left out. The
    // discount is 10 % of 900, so the net is 1110.
    EXPECT_EQ(p.gross, money("1200"));
    EXPECT_EQ(p.discountTotal, money("90"));
    EXPECT_EQ(p.net, money("1110"));
    const QString bill = QString::number(b);
    // Item rows show the order number 5 and the print user Nil of their order line, even though
    // the head confirmed here carries 9.
    const auto item = [&](const char* code, const char* name, const char* q, const char* price, const char* total,
                          int sin) {
        return QStringLiteral("itemcode=%1 | kotno=%2 | itemname=%3 | quentity=%4 | unitprice=%5 | totalprice=%6 | "
                              "date=03/30/2024 | tableno=101 | roomno=0 | waiterno=7 | time=9:30 | entrytime=? | "
                              "itementryuser=SPADESK | printuser=Nil | kotmain=5 | person=2 | sin=%7")
            .arg(QString::fromLatin1(code), bill, QString::fromLatin1(name), QString::fromLatin1(q),
                 QString::fromLatin1(price), QString::fromLatin1(total))
            .arg(sin);
    };
    // Generated rows take the number 9 and the clerk as print user. A null name or total is
    // written out as NULL, so that a missing value cannot pass for an empty one.
    const auto made = [&](const char* code, const char* name, const char* total, int sin) {
        return QStringLiteral("itemcode=%1 | kotno=%2 | itemname=%3 | quentity=NULL | unitprice=NULL | totalprice=%4 | "
                              "date=03/30/2024 | tableno=%5 | roomno=%6 | waiterno=%7 | time=%8 | entrytime=? | "
                              "itementryuser=SPADESK | printuser=SPADESK | kotmain=9 | person=%9 | sin=%10")
            .arg(QString::fromLatin1(code), bill, name ? QString::fromLatin1(name) : QStringLiteral("NULL"),
                 total ? QString::fromLatin1(total) : QStringLiteral("NULL"), h.table, QString::number(h.room),
                 h.waiter, h.orderType, QString::number(h.pax))
            .arg(sin);
    };
    // The column named at the end is shown as a question mark, so its value is not compared. The
    // print numbers 8 and 14 are absent from the expected rows: the counter moves on there without
    // a row being written.
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT itemcode, kotno, itemname, quentity, unitprice, totalprice, date, tableno, roomno, "
                               "waiterno, time, entrytime, itementryuser, printuser, KotMain, person, sin FROM SalesSubSPA "
                               "WHERE kotno = ? ORDER BY sin",
                               {b}, {"entrytime"}),
              QStringList({item("S01", "SPA Charge (C/In 09:30 - C/Out 11:00)", "1.5", "600", "900", 1),
                           made("BG9999", nullptr, nullptr, 2), made("BG9999", "Summary of SPA ...", "900", 3),
                           made("BG9999", "SPA discount  ... % 10", "-90", 4), made("BG9999", "Total of SPA ...", "810", 5),
                           made("BG9999", nullptr, nullptr, 6), made("BG9999", nullptr, nullptr, 7),
                           made("BG9999", nullptr, nullptr, 9), made("BG9999", nullptr, nullptr, 10),
                           item("F01", "Club Sandwich", "1", "300", "300", 11), made("BG9999", nullptr, nullptr, 12),
                           made("BG9999", "Summary of Food ...", "300", 13), made("BG9999", nullptr, nullptr, 15),
                           made("BG9999", nullptr, nullptr, 16)}));
}

// Three of the four groups are empty here. Their blank rows are still written, so the printed
// layout keeps its places, while food at 0 % shows a summary and neither a discount nor a total.
TEST_F(SpaTest, EmptyGroupsKeepTheirSeparatorsAndAZeroRateWritesNoDiscountLine)
{
    const qint64 b = bill({{"F01", "1", "300"}});
    confirmDiscounts(database(), head(b), {}, clerk());
    const RecordSet rs = database().query("SELECT itemcode, itemname FROM SalesSubSPA WHERE kotno = ? ORDER BY sin", {b});
    QStringList shown;
    // A dash stands for a row whose name is NULL, which makes the separators visible in the list
    // compared below.
    for (int i = 0; i < rs.rowCount(); ++i)
        shown << (rs.at(i, 1).isNull() ? QStringLiteral("-") : variantText(rs.at(i, 1)));
    EXPECT_EQ(shown, (QStringList{"-", "-", "-", "-", "Club Sandwich", "-", "Summary of Food ...", "-", "-"}));
}

// Ok must work on the bill as a set. A statement sent for each line would make the count grow with
// n and fail the comparison.
TEST_F(SpaTest, TheRebuildSendsAsManyStatementsForAnyNumberOfLines)
{
    qint64 b = 0;
    const qint64 sent = test::expectSameStatementCount(
        database(),
        [&](int n) {
            // Each round starts from an empty table, and b goes back to 0 so that its first line
            // opens a new bill rather than asking for one that was deleted.
            database().exec("DELETE FROM salesSPA");
            b = 0;
            for (int i = 0; i < n; ++i) {
                // The codes take turns, so from four lines on all four groups are present in the
                // bill.
                const char* code = i % 4 == 0 ? "S01" : i % 4 == 1 ? "M01" : i % 4 == 2 ? "F01" : "B01";
                b = addLine(database(), line(code, "1", "100", b), clerk()).bill;
            }
        },
        [&] {
            Discounts d;
            d.food = money("10");
            // The head is filled by hand because reading it back here would add its own statements
            // to those being counted.
            BillHead h;
            h.bill = b;
            h.table = "101";
            h.date = kDay;
            confirmDiscounts(database(), h, d, clerk());
        });
    // Equal counts would also be met by a call that sent nothing, so at least one statement is
    // asked for.
    EXPECT_GT(sent, 0);
}

// The percentage is found in two steps, from the member's number to the profile and from its
// membership type to the rates, and each step can fail with an answer of its own.
TEST_F(SpaTest, MembershipGivesTheSpaPercentToTheFourBoxes)
{
    // The six rates all differ, so the 15 expected below can have come from Dis6 alone.
    database().exec("INSERT INTO tblMembershipInfo(MemID, MemType, Dis1, Dis2, Dis3, Dis4, Dis5, Dis6) "
                    "VALUES(1, 'GOLD', 1, 2, 3, 4, 5, 15)");
    database().exec("INSERT INTO tblProfilePersonalInfo(fldID, fldMemIDMain, fldMeberShip) VALUES(70000, 'M-1', 'GOLD')");
    // This profile names a type that exists, but its number is 0; the lookup must answer NoType
    // and give no rate.
    database().exec("INSERT INTO tblProfilePersonalInfo(fldID, fldMemIDMain, fldMeberShip) VALUES(0, 'M-0', 'GOLD')");
    // The blanks around the number are dropped before the search.
    const Membership m = memberDiscount(database(), " M-1 ");
    EXPECT_EQ(m.kind, Membership::Found);  // a profile number past 16 bits
    EXPECT_EQ(m.percent, money("15"));
    EXPECT_EQ(memberDiscount(database(), "M-0").kind, Membership::NoType);
    EXPECT_EQ(memberDiscount(database(), "nobody").kind, Membership::WrongId);
}

// ---- Process

TEST_F(SpaTest, ProcessChargesServiceOnTheNetAndVatOnNetAndService)
{
    // The bill of 1090 loses 10 % of its 900 of SPA, which leaves 1000. Service adds 100, VAT is
    // 15 % of 1100 = 165, and the total is 1265.
    const qint64 b = bill();
    Discounts d;
    d.spa = money("10");
    const Priced p = price(b, d);
    const pos::BillState& s = p.processed.state;
    EXPECT_EQ(s.BillNet, money("1000"));
    EXPECT_EQ(s.BillServiceAmt, money("100"));
    EXPECT_EQ(s.BillVatAmt, money("165"));
    EXPECT_EQ(s.BillGrandTotal, money("1265"));
    // 90 / 1090 is 8.2568 %, kept as 8.26: one rate for the whole bill, although the discount was
    // given to a single group.
    EXPECT_EQ(s.DiscountRate, money("8.26"));  // 90 of the gross 1090
    const RecordSet h = database().query("SELECT * FROM tblDiscountSPA WHERE kotno = ?", {b});
    EXPECT_EQ(h.money("ttotal"), money("1265"));
    EXPECT_EQ(h.money("totalcost"), money("1000"));
    EXPECT_EQ(h.money("damount"), money("90"));
    EXPECT_EQ(h.text("KotMain"), "5");
    EXPECT_EQ(h.text("serp"), "10");
    // Each line's amounts by its own group.
    const RecordSet spaLine = database().query("SELECT * FROM salesSPA WHERE kotno = ? AND itemcode = 'S01'", {b});
    EXPECT_EQ(spaLine.money("discount"), money("10"));
    EXPECT_EQ(spaLine.money("disAmt").roundToPoisa(), money("90"));
    EXPECT_EQ(spaLine.money("GrossTotal").roundToPoisa(), money("1024.65"));
    // These two marks are what later makes cancelLine answer Printed for the line.
    EXPECT_EQ(spaLine.text("billprint"), "Y");
    EXPECT_EQ(spaLine.text("printuser"), "SPADESK");
    EXPECT_EQ(p.processed.report.templateName, "rptSPA_Pesk.rpt");
    // The report receives amounts as finished text with separators, so these are comparisons of
    // text and not of numbers.
    EXPECT_EQ(report::formulaValue(p.processed.report.formulas, "forTotal"), "1,000.00");
    EXPECT_EQ(report::formulaValue(p.processed.report.formulas, "forGovtTax"), "165.00");
    EXPECT_EQ(test::rowCount(database(), "tblAudit", "fldDetails = 'Bill Receive Form'"), 1);
}

// The guest's bill as laid out says what to pay: the net, its service charge
// and its VAT as printed, summed, in the bill's lakh grouping (each figure is
// handed to the bill as grouped text).
TEST_F(SpaTest, TheLaidOutBillSaysTheAmountPayable)
{
    struct Case {
        const char* what;
        std::vector<std::tuple<QString, const char*, const char*>> lines;
        const char* spaDiscount;
        const char* net;
        const char* payable;
    };
    // Without a discount, 1090 + 109 + 179.85 = 1378.85. For the large bill, 1,00,000 + 10,000 +
    // 16,500 = 1,26,500, where the first comma follows the lakh and not the third digit.
    const Case cases[] = {
        {"a net of 1000 after a discount", {{"S01", "1.5", "600"}, {"B01", "1", "190"}}, "10", "1,000.00", "1,265.00"},
        {"no discount", {{"S01", "1.5", "600"}, {"B01", "1", "190"}}, "0", "1,090.00", "1,378.85"},
        {"past a lakh", {{"S01", "100", "1000"}}, "0", "1,00,000.00", "1,26,500.00"},
    };
    for (const Case& c : cases) {
        const qint64 b = bill(c.lines);
        Discounts d;
        d.spa = money(c.spaDiscount);
        const Priced p = price(b, d);
        ASSERT_EQ(p.processed.kind, Processed::Done) << c.what;
        ASSERT_EQ(report::formulaValue(p.processed.report.formulas, "forTotal"), c.net) << c.what;
        const QString page = report::render(p.processed.report).pageText(0);
        // The lines that consist of the word Total and one amount are gathered from the first page
        // and compared as a list, so a second such line fails the test just as a missing one does.
        QStringList totals;
        for (const QString& l : page.split(QLatin1Char('\n')))
            if (QRegularExpression(QStringLiteral("^Total [0-9,.]+$")).match(l.simplified()).hasMatch())
                totals << l.simplified();
        EXPECT_EQ(totals, QStringList{QStringLiteral("Total ") + QLatin1String(c.payable)}) << c.what << "\n"
                                                                                              << page.toStdString();
        // Settled, so that the next case opens a bill of its own.
        ASSERT_EQ(settleBill(database(), settle(p, "Cash"), clerk()).kind, pos::SettlementResult::Settled) << c.what;
    }
}

// Each line's figures exact, none rounded but to the millionth an amount
// holds, half to even: 100.01 of food at 15 % is a discount of 15.0015, a
// net of 85.0085, service at 10 % of 8.50085, VAT at 15 % of 93.50935 x
// 0.15 = 14.0264025, a half: 14.026402, and a gross of 107.535752. Every
// other column of the stored line is as Ok left it.
TEST_F(SpaTest, ProcessStoresEachLinesFiguresExactToTheMillionth)
{
    const qint64 b = bill({{"F01", "1", "100.01"}, {"B01", "1", "190"}});
    const QString food = QStringLiteral("SELECT * FROM salesSPA WHERE kotno = ? AND itemcode = 'F01'");
    Discounts d;
    d.food = money("15");
    // Read before price(), so the comparison below covers what Ok and Process do to the line
    // together.
    const RecordSet before = database().query(food, {b});
    ASSERT_EQ(before.rowCount(), 1);
    const Priced p = price(b, d);
    ASSERT_EQ(p.processed.kind, Processed::Done);
    const RecordSet after = database().query(food, {b});
    ASSERT_EQ(after.rowCount(), 1);
    // The keys are in lower case because the column names are lowered before they are looked up.
    const QMap<QString, QString> written = {
        {"discount", "15"},       {"disamt", "15.0015"},    {"nettotal", "85.0085"},
        {"service", "8.50085"},   {"vat", "14.026402"},     {"grosstotal", "107.535752"},
    };
    // Walks over whatever columns the table has, so a column added later falls under the last rule
    // and must come through unchanged.
    for (int c = 0; c < after.columnCount(); ++c) {
        const QString name = after.columnName(c).toLower();
        SCOPED_TRACE(name.toStdString());
        if (written.contains(name))
            EXPECT_EQ(after.moneyAt(0, c), money(written.value(name).toLatin1().constData()));
        else if (name == QLatin1String("billprint"))
            EXPECT_EQ(variantText(after.at(0, c)), "Y");
        else if (name == QLatin1String("printuser"))
            EXPECT_EQ(variantText(after.at(0, c)), "SPADESK");
        else
            EXPECT_EQ(variantText(after.at(0, c)), variantText(before.at(0, c)));
    }
    // The other group's line at no discount.
    const RecordSet juice = database().query("SELECT * FROM salesSPA WHERE kotno = ? AND itemcode = 'B01'", {b});
    // The food discount must not reach the beverage line: 190, service 19, VAT 15 % of 209 =
    // 31.35, together 240.35.
    EXPECT_EQ(juice.money("disAmt"), Money());
    EXPECT_EQ(juice.money("NetTotal"), money("190"));
    EXPECT_EQ(juice.money("Service"), money("19"));
    EXPECT_EQ(juice.money("VAT"), money("31.35"));
    EXPECT_EQ(juice.money("GrossTotal"), money("240.35"));
}

// An amount of this size with two decimals shows whether the calculation is decimal throughout;
// one poisa of drift would fail the test.
TEST_F(SpaTest, VatIsExactToThePoisa)
{
    // A VAT of 123456.78 on a net of 748222.91 is kept to the poisa.
    const qint64 b = bill({{"F01", "1", "748222.91"}});
    const Priced p = price(b);
    // Service is rounded to 74822.29 before VAT is taken: 15 % of 823045.20 is exactly 123456.78.
    EXPECT_EQ(p.processed.state.BillVatAmt, percent(money("748222.91") + money("74822.29"), money("15")).roundToPoisa());
    EXPECT_EQ(p.processed.state.BillVatAmt, money("123456.78"));
}

// Process relies on the printable lines that Ok built, so it must refuse when they were not built
// or when the bill has changed since.
TEST_F(SpaTest, ProcessRefusesABillOkHasNotRebuilt)
{
    const qint64 b = bill();
    ProcessInput in;
    in.head = head(b);
    // The pricing is still the empty default, as on a bill tab where Ok was not pressed.
    EXPECT_EQ(processBill(database(), in, clerk()).kind, Processed::NotRebuilt);
    in.pricing = confirmDiscounts(database(), in.head, {}, clerk());
    // Another workstation adds a line after Ok.
    ASSERT_EQ(addLine(database(), line("F01", "1", "300", b), clerk()).kind, LineResult::Added);
    // The pricing was right when Ok returned it, but the bill has gained 300 since. Going on would
    // print and store a total without the new line.
    EXPECT_EQ(processBill(database(), in, clerk()).kind, Processed::BillChanged);
    // Both refusals come before any write: there is no header row, and no line is marked as
    // printed.
    EXPECT_EQ(test::rowCount(database(), "tblDiscountSPA"), 0);
    EXPECT_EQ(test::rowCount(database(), "salesSPA", "billprint = 'Y'"), 0);
}

// The bill's rate is the discount divided by the gross, and here the gross is 0. The result has to
// be a zero rate, not a division by zero.
TEST_F(SpaTest, DiscountsOnAGrossOfZeroGiveNoRate)
{
    const qint64 b = bill({{"F01", "1", "0"}});
    Discounts d;
    d.food = money("10");
    const Priced p = price(b, d);
    EXPECT_EQ(p.processed.state.DiscountRate, Money());
    EXPECT_EQ(p.processed.state.BillGrandTotal, Money());
}

// The same rule as for Ok: storing each line's amounts may not cost a statement for each line.
TEST_F(SpaTest, ProcessSendsAsManyStatementsForAnyNumberOfLines)
{
    qint64 b = 0;
    Pricing pr;
    test::expectSameStatementCount(
        database(),
        [&](int n) {
            // Lines and header are cleared together, so that a header left by the round before
            // cannot change what Process has to do.
            database().exec("DELETE FROM salesSPA");
            database().exec("DELETE FROM tblDiscountSPA");
            b = 0;
            for (int i = 0; i < n; ++i)
                b = addLine(database(), line(i % 2 ? "F01" : "B01", "1", "100", b), clerk()).bill;
            BillHead h;
            h.bill = b;
            h.table = "101";
            h.date = kDay;
            // Ok belongs to the preparation, outside the counted part; its pricing is kept for
            // Process.
            pr = confirmDiscounts(database(), h, {}, clerk());
        },
        [&] {
            ProcessInput in;
            in.head.bill = b;
            in.head.table = "101";
            in.head.date = kDay;
            in.pricing = pr;
            in.servicePct = money("10");
            in.vatPct = money("15");
            // The kind is checked inside the counted call, because a refusal would also send the
            // same number of statements each time and so pass unnoticed.
            EXPECT_EQ(processBill(database(), in, clerk()).kind, Processed::Done);
        });
}

// ---- the settlement

TEST_F(SpaTest, CardWithATipWritesFourCityRowsAndTheReceipt)
{
    // The total is 1265 as in the Process test, and the tip of 100 comes on top as a row of its
    // own.
    const qint64 b = bill();
    Discounts d;
    d.spa = money("10");
    d.tips = money("100");
    const Priced p = price(b, d);
    const pos::SettlementResult r = settleBill(database(), settle(p, "Credit Card", "VISA CITY SPA"), clerk());
    ASSERT_EQ(r.kind, pos::SettlementResult::Settled);
    // The prefix SD, the business date 20240330 and a counter of four digits that starts at 0001.
    EXPECT_EQ(r.receiptNo, "SD202403300001");
    const RecordSet city = database().query(
        "SELECT AC_NO, AC_NAME, DR, PERTICULAR, REF, LedgerType, Card, Outlet, BILL_NO FROM city ORDER BY ItemId");
    ASSERT_EQ(city.rowCount(), 4);
    // In the order written: the scheme, the acquiring bank, the chosen account, and the chosen
    // account again for the tip. The bill's amount stands in full on the first three and is not
    // divided among them.
    const char* accounts[] = {"HA0003", "HA0138", "HA0136", "HA0136"};
    const char* amounts[] = {"1265", "1265", "1265", "100"};
    const char* particulars[] = {"10:30_SPA", "10:30_SPA", "10:30_SPA", "TIPS_SPA"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(variantText(city.at(i, 0)), QString::fromLatin1(accounts[i])) << i;
        EXPECT_EQ(city.moneyAt(i, 2), money(amounts[i])) << i;
        EXPECT_EQ(variantText(city.at(i, 3)), QString::fromLatin1(particulars[i])) << i;
        // The order number typed with the lines is the reference here; the credit row of a company
        // shows 0 in its place.
        EXPECT_EQ(variantText(city.at(i, 4)), "5") << i;
        EXPECT_EQ(variantText(city.at(i, 6)), "VISA CITY SPA") << i;
        EXPECT_EQ(variantText(city.at(i, 7)), "SPA") << i;
    }
    EXPECT_EQ(variantText(city.at(0, 1)), "VISA CREDIT CARD");
    EXPECT_EQ(variantText(city.at(1, 1)), "CITY BANK LIMITED (CARD)");
    EXPECT_EQ(variantText(city.at(2, 5)), "CREDIT CARD");  // the account's own ledger type
    EXPECT_EQ(variantText(city.at(3, 5)), "Credit Card");
    const RecordSet bill = database().query("SELECT * FROM billSPA WHERE kotno = ?", {b});
    // The tip is not part of the amount received for the bill: neither this column nor the
    // receipt's Taka below includes it.
    EXPECT_EQ(bill.money("fldCard"), money("1265"));
    EXPECT_EQ(bill.text("fldString"), "VISA CITY SPA");
    EXPECT_EQ(bill.text("chargeto"), "VISA CITY SPA");
    EXPECT_EQ(bill.text("scode"), "JSS04");
    EXPECT_EQ(bill.money("fldVoid"), Money());
    EXPECT_EQ(bill.money("fldComp"), Money());
    const RecordSet receipt = database().query("SELECT * FROM tblMoneyReceipt WHERE fldReceiptNo = ?", {r.receiptNo});
    EXPECT_EQ(receipt.money("Taka"), money("1265"));
    EXPECT_EQ(receipt.text("fldCompany"), "VISA CITY SPA");
    EXPECT_EQ(receipt.text("PayMode"), "Credit Card");
    // Both lines of the bill must carry the marks and the pay mode; one left at N would keep the
    // bill pending.
    EXPECT_EQ(test::rowCount(database(), "salesSPA", "kotno = ? AND paid = 'Y' AND closer = 'Y' AND paymode = 'Credit Card'",
                             {b}),
              2);
}

// Some card accounts have no scheme or bank row to go with them in this pay mode. The bills carry
// no tip, so a count of 1 means the account's own row and nothing else.
TEST_F(SpaTest, CardsTheRoutingLeavesAloneGetTheirOwnRowOnly)
{
    for (const char* card : {"MASTER HA0118", "DINERS SPA"}) {
        // The count below runs over the whole table, so the rows of the card before have to go
        // first.
        database().exec("DELETE FROM city");
        const qint64 b = bill();
        const Priced p = price(b);
        ASSERT_EQ(settleBill(database(), settle(p, "Credit Card", QString::fromLatin1(card)), clerk()).kind,
                  pos::SettlementResult::Settled)
            << card;
        EXPECT_EQ(test::rowCount(database(), "city"), 1) << card;
    }
}

// The card received alone, on each account of the card posting table as
// delivered: the scheme's row, then the acquiring bank's, then the chosen
// account's, each with the whole amount; DINERS and DISCOVER, which the
// single card mode leaves out of the table, and the accounts it lacks get
// their own row only.
TEST_F(SpaTest, ACardReceivedAloneIsChargedOnTheSchemeAndBankTheCardPostingTableNames)
{
    struct Case {
        const char* no;
        QStringList rows;  // AC_NO | AC_NAME before the chosen account's own row
    };
    // An empty list stands for an account that gets no scheme or bank row; its own row is added to
    // the list in the comparison.
    const Case cases[] = {
        {"HA0131", {"HA0001 | AMEX CREDIT CARD", "HA0138 | CITY BANK LIMITED (CARD)"}},
        {"HA0019", {"HA0006 | JCB CREDIT CARD", "HA0023 | PRIME BANK LTD. (CARD)"}},
        {"HA0124", {"HA0007 | NEXUS CREDIT CARD", "HA0024 | DUTCH BANGLA BANK LTD. (CARD)"}},
        {"HA0125", {"HA0002 | MASTER CREDIT CARD", "HA0025 | EASTERN BANK LTD. (CARD)"}},
        {"HA0127", {"HA0002 | MASTER CREDIT CARD", "HA0024 | DUTCH BANGLA BANK LTD. (CARD)"}},
        {"HA0129", {"HA0002 | MASTER CREDIT CARD", "HA0023 | PRIME BANK LTD. (CARD)"}},
        {"HA0132", {"HA0002 | MASTER CREDIT CARD", "HA0139 | BRAC BANK LTD. (CARD)"}},
        {"HA0133", {"HA0002 | MASTER CREDIT CARD", "HA0138 | CITY BANK LIMITED (CARD)"}},
        {"HA0134", {"HA0002 | MASTER CREDIT CARD", "HA0140 | PREMIER BANK LTD. (CARD)"}},
        {"HA0126", {"HA0003 | VISA CREDIT CARD", "HA0025 | EASTERN BANK LTD. (CARD)"}},
        {"HA0128", {"HA0003 | VISA CREDIT CARD", "HA0024 | DUTCH BANGLA BANK LTD. (CARD)"}},
        {"HA0130", {"HA0003 | VISA CREDIT CARD", "HA0023 | PRIME BANK LTD. (CARD)"}},
        {"HA0135", {"HA0003 | VISA CREDIT CARD", "HA0139 | BRAC BANK LTD. (CARD)"}},
        {"HA0136", {"HA0003 | VISA CREDIT CARD", "HA0138 | CITY BANK LIMITED (CARD)"}},
        {"HA0137", {"HA0003 | VISA CREDIT CARD", "HA0140 | PREMIER BANK LTD. (CARD)"}},
        {"HA0122", {}},
        {"HA0123", {}},
        {"HA0118", {}},
        {"HA0119", {}},
        {"HA0120", {}},
        {"HA0121", {}},
    };
    for (const Case& c : cases) {
        const QString no = QString::fromLatin1(c.no);
        SCOPED_TRACE(c.no);
        // The name contains the account number but no scheme, so the routing can be right only if
        // it goes by the number.
        const QString name = QStringLiteral("CARD ") + no;
        // Some of these numbers exist already from prepare() under another name. They are removed
        // first, so that each number has one account with the name used here.
        database().exec("DELETE FROM ca_list WHERE CA_NO = ?", {no});
        database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES(?, ?, 'CREDIT CARD', NULL)",
                        {no, name});
        database().exec("DELETE FROM city");
        const qint64 b = bill();
        const Priced p = price(b);
        SettleInput s = settle(p, "Credit Card", name);
        s.tips = Money();
        ASSERT_EQ(settleBill(database(), s, clerk()).kind, pos::SettlementResult::Settled);
        const RecordSet city = database().query("SELECT AC_NO, AC_NAME, DR, Card FROM city ORDER BY ItemId");
        QStringList rows;
        for (int i = 0; i < city.rowCount(); ++i) {
            rows << variantText(city.at(i, "AC_NO")) + " | " + variantText(city.at(i, "AC_NAME"));
            EXPECT_EQ(city.moneyAt(i, "DR"), p.processed.state.BillGrandTotal) << i;
            EXPECT_EQ(variantText(city.at(i, "Card")), name) << i;
        }
        // The comparison covers order as well as content: the chosen account's row has to be the
        // last one.
        EXPECT_EQ(rows, c.rows + QStringList{no + " | " + name});
    }
}

// Follows the five modes that need no card and no guest room through the settled row, the company
// ledger and the challan.
TEST_F(SpaTest, EachSinglePayModeWritesItsSettledRow)
{
    struct Case {
        const char* mode;
        const char* chargeTo;
        const char* detail;
        const char* column;  // the amount's column; nullptr: none
        int cityRows;
        bool challan;
    };
    // Complimentary, Void and House Use have no amount column here, and the loop below expects 0
    // in all five, fldVoid and fldComp included. The company's name holds an apostrophe, which
    // must reach the tables unharmed.
    const Case cases[] = {{"Cash", "", "Cash Sales", "fldCash", 0, false},
                          {"Complimentary", "", "Complimentary Sales", nullptr, 0, true},
                          {"Void", "", "Void Sales", nullptr, 0, true},
                          {"House Use", "", "House Use Sales", nullptr, 0, true},
                          {"Credit", "O'BRIEN & CO", "O'BRIEN & CO", "fldCredit", 1, false}};
    for (const Case& c : cases) {
        database().exec("DELETE FROM city");
        const qint64 b = bill();
        // Each bill gets an open challan row, so that the modes which mark it can be told from
        // those which leave it alone.
        database().exec("INSERT INTO ChallanNo(kotno, Outlet) VALUES(?, 'SPA')", {b});
        Discounts d;
        // The tip is there to show that it is not posted: Credit still writes one row in city, the
        // other modes none.
        d.tips = money("50");
        const Priced p = price(b, d);
        const pos::SettlementResult r =
            settleBill(database(), settle(p, QString::fromLatin1(c.mode), QString::fromLatin1(c.chargeTo)), clerk());
        ASSERT_EQ(r.kind, pos::SettlementResult::Settled) << c.mode;
        EXPECT_TRUE(r.receiptNo.isEmpty()) << c.mode;
        const RecordSet row = database().query("SELECT * FROM billSPA WHERE kotno = ?", {b});
        EXPECT_EQ(row.text("fldString"), QString::fromLatin1(c.detail)) << c.mode;
        EXPECT_EQ(row.text("scode"), "JSS04") << c.mode;
        for (const char* col : {"fldCash", "fldCredit", "fldCard", "fldVoid", "fldComp"})
            EXPECT_EQ(row.money(QString::fromLatin1(col)),
                      c.column && QString::fromLatin1(col) == QString::fromLatin1(c.column)
                          ? p.processed.state.BillGrandTotal
                          : Money())
                << c.mode << " " << col;
        EXPECT_EQ(test::rowCount(database(), "city"), c.cityRows) << c.mode;  // no tip row off the card
        // The three modes that bring in no money write their own name into Cancelar; after Cash
        // and Credit it stays empty.
        EXPECT_EQ(database().scalar("SELECT Cancelar FROM ChallanNo WHERE kotno = ?", {b}).toString(),
                  c.challan ? QString::fromLatin1(c.mode) : QString())
            << c.mode;
        if (c.cityRows) {
            const RecordSet city = database().query("SELECT * FROM city");
            EXPECT_EQ(city.text("AC_NO"), "HA0201");
            EXPECT_EQ(city.text("REF"), "0");
        }
    }
}

// Room 410 is marked with NoPost and must still accept the transfer, so both rooms go through the
// same checks.
TEST_F(SpaTest, RoomTransferPostsTheBillOnceToTheFolioEvenWithNoPosting)
{
    for (int room : {305, 410}) {
        const qint64 b = bill();
        const Priced p = price(b);
        const pos::SettlementResult r =
            settleBill(database(), settle(p, "Room Transfer", QString::number(room)), clerk());
        ASSERT_EQ(r.kind, pos::SettlementResult::Settled) << room;
        EXPECT_EQ(r.postedRoom, room);
        // The folio line is found by guest room and bill number, and there must be exactly one:
        // two would charge the guest twice.
        const RecordSet s1 = database().query("SELECT * FROM s1 WHERE roomno = ? AND trbillno = ?",
                                              {room, QString::number(b)});
        ASSERT_EQ(s1.rowCount(), 1) << room;
        EXPECT_EQ(s1.text("Sname"), "SPA");
        EXPECT_EQ(s1.text("scode"), "JSS04");
        EXPECT_EQ(s1.integer("paid_out"), 9);
        EXPECT_EQ(s1.integer("sel"), b);
        // The folio keeps the net of 1090 and its service of 109 in separate columns, not the
        // grand total.
        EXPECT_EQ(s1.money("ammount"), money("1090"));
        EXPECT_EQ(s1.money("service"), money("109"));
        // The line's columns name no shift: the clerk's is not written.
        EXPECT_TRUE(s1.isNull("fldShiftId"));
        const RecordSet row = database().query("SELECT * FROM billSPA WHERE kotno = ?", {b});
        // The settled bill leaves the SPA room: tableno turns to 0 and the guest room takes its
        // place in Roomno.
        EXPECT_EQ(row.text("tableno"), "0");
        EXPECT_EQ(row.integer("Roomno"), room);
        EXPECT_EQ(row.text("fldString"), QStringLiteral("Charge to %1").arg(room));
        // Received: a second transfer finds no pending line.
        EXPECT_EQ(settleBill(database(), settle(p, "Room Transfer", QString::number(room)), clerk()).kind,
                  pos::SettlementResult::NoLines);
        EXPECT_EQ(test::rowCount(database(), "s1", "trbillno = ? AND paid_out = 9", {QString::number(b)}), 1);
    }
}

// The target must fit the pay mode: a company for Credit, a card for Credit Card, a room with a
// guest for Room Transfer.
TEST_F(SpaTest, ChargeToMustBeAListedAccountOrARoomInHouse)
{
    const qint64 b = bill();
    const Priced p = price(b);
    struct Case {
        const char* mode;
        const char* chargeTo;
        pos::SettlementResult::Kind kind;
    };
    const Case cases[] = {
        {"Credit", "305", pos::SettlementResult::UnknownAccount},        // a number names no company
        {"Credit", "VISA CITY SPA", pos::SettlementResult::UnknownAccount},  // a card is no company
        {"Credit", "NOBODY", pos::SettlementResult::UnknownAccount},
        {"Credit", "", pos::SettlementResult::NoChargeTo},
        {"Credit Card", "ACME LTD", pos::SettlementResult::UnknownAccount},
        {"Credit Card", "", pos::SettlementResult::NoChargeTo},
        {"Room Transfer", "999", pos::SettlementResult::RoomNotInHouse},
        {"Room Transfer", "", pos::SettlementResult::NoRoom},
        {"", "", pos::SettlementResult::NoPayMode},
    };
    // All cases use the same pending bill. Had one of them settled it, the next would answer
    // NoLines instead of its own kind.
    for (const Case& c : cases)
        EXPECT_EQ(settleBill(database(), settle(p, QString::fromLatin1(c.mode), QString::fromLatin1(c.chargeTo)),
                             clerk())
                      .kind,
                  c.kind)
            << c.mode << " " << c.chargeTo;
    EXPECT_EQ(test::rowCount(database(), "billSPA"), 0);
    EXPECT_EQ(test::rowCount(database(), "city"), 0);
}

// The ticked parts must add up to the total exactly; a part that is not ticked counts as 0,
// whatever amount and account its boxes hold.
TEST_F(SpaTest, MultiPaymentCountsTheTickedPartsToThePoisa)
{
    const qint64 b = bill({{"F01", "1", "218.40"}});  // 218.40 + 21.84 + 36.036 -> 276.28
    const Priced p = price(b);
    ASSERT_EQ(p.processed.state.BillGrandTotal, money("276.28"));
    SettleInput s = settle(p, "Multi Payment");
    s.cash = money("100.10");
    s.cardPart = money("176.18");
    s.companyPart = money("0.01");  // not ticked: counts for nothing
    s.cardAccount = "VISA CITY SPA";
    s.companyAccount = "ACME LTD";
    // With the card not ticked only the cash of 100.10 counts against 276.28, although the amounts
    // typed would cover it.
    EXPECT_EQ(settleBill(database(), s, clerk()).kind, pos::SettlementResult::AmountsDiffer);
    s.cardTicked = true;
    // 100.10 + 176.17 = 276.27, one poisa short, and that is enough for a refusal.
    s.cardPart = money("176.17");
    EXPECT_EQ(settleBill(database(), s, clerk()).kind, pos::SettlementResult::AmountsDiffer);
    s.cardPart = money("176.18");
    ASSERT_EQ(settleBill(database(), s, clerk()).kind, pos::SettlementResult::Settled);
    const RecordSet city = database().query("SELECT AC_NO, DR, PERTICULAR FROM city ORDER BY ItemId");
    // Scheme, bank and chosen card each get the card part. The company is not ticked and gets no
    // row, although its account is named.
    ASSERT_EQ(city.rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(city.moneyAt(i, 1), money("176.18"));
        EXPECT_EQ(variantText(city.at(i, 2)), "10:30 _ SPA");
    }
    const RecordSet row = database().query("SELECT * FROM billSPA WHERE kotno = ?", {b});
    EXPECT_EQ(row.money("fldCash"), money("100.1"));
    EXPECT_EQ(row.money("fldCredit"), Money());
    EXPECT_EQ(row.money("fldCard"), money("176.18"));
    // The text names each part, the company at 0 included, and writes amounts without closing
    // zeros: 100.10 reads 100.1.
    EXPECT_EQ(row.text("fldString"), "Cash: 100.1, Company: ACME LTD : 0, Credit Card: VISA CITY SPA : 176.18");
    EXPECT_EQ(test::rowCount(database(), "tblMoneyReceipt"), 0);
}

// A sum that fits is not enough: each ticked part also needs an account of its own kind.
TEST_F(SpaTest, MultiPaymentRefusesATickedPartWithoutItsAccount)
{
    const qint64 b = bill();
    const Priced p = price(b);
    SettleInput s = settle(p, "Multi Payment");
    s.companyTicked = s.cardTicked = true;
    // 378.85 for the company and 1000 for the card make up the full 1378.85, so the refusals below
    // come from the accounts and not from the amounts.
    s.companyPart = p.processed.state.BillGrandTotal - money("1000");
    s.cardPart = money("1000");
    s.companyAccount = "ACME LTD";
    EXPECT_EQ(settleBill(database(), s, clerk()).kind, pos::SettlementResult::NoCard);
    s.cardAccount = "ACME LTD";  // a company is no card
    EXPECT_EQ(settleBill(database(), s, clerk()).kind, pos::SettlementResult::UnknownAccount);
    EXPECT_EQ(test::rowCount(database(), "city"), 0);
    EXPECT_EQ(test::rowCount(database(), "billSPA"), 0);
}

// A bill may be received in several parts. What is still due is worked out at each settlement, so
// neither too large a part nor a repeated one gets through.
TEST_F(SpaTest, APartLeavesTheBillPendingAndNothingIsTakenTwice)
{
    const qint64 b = bill();
    const Priced p = price(b);
    const Money total = p.processed.state.BillGrandTotal;
    SettleInput s = settle(p, "Cash");
    // 1378.85 less 90 is 1288.85. The settlement succeeds, yet the lines keep paid at N, because
    // 90 are still open.
    s.amount = total - money("90");
    ASSERT_EQ(settleBill(database(), s, clerk()).kind, pos::SettlementResult::Settled);
    EXPECT_EQ(test::rowCount(database(), "salesSPA", "kotno = ? AND paid = 'N' AND paymode = 'Cash'", {b}), 2);
    s.amount = money("91");
    const pos::SettlementResult above = settleBill(database(), s, clerk());
    // 91 against an open 90 is refused, and the result carries the amount still due, so that the
    // desk can show it.
    EXPECT_EQ(above.kind, pos::SettlementResult::AboveDue);
    EXPECT_EQ(above.due, money("90"));
    // Two desks take the rest at once: one of them finds it taken.
    s.amount = money("90");
    auto other = connectAgain();
    ASSERT_EQ(settleBill(database(), s, clerk()).kind, pos::SettlementResult::Settled);
    // The input is the one that has just succeeded. On the second connection the lines are found
    // paid, so no further row is written and the sum stays at the bill's total.
    const pos::SettlementResult second = settleBill(*other, s, clerk());
    EXPECT_EQ(second.kind, pos::SettlementResult::NoLines);
    EXPECT_EQ(database().scalarMoney("SELECT SUM(amount) FROM billSPA WHERE kotno = ?", {b}), total);
}

// The receipt, the city rows and the settled bill are saved together or not at all.
TEST_F(SpaTest, AFailureAfterTheReceiptKeepsNothing)
{
    const qint64 b = bill();
    const Priced p = price(b);
    // The hook runs when the settlement's writes are done but not yet committed, so the exception
    // has to undo all of them.
    pos::beforeSettlementCommitHook() = [] { throw std::runtime_error("the disk is full"); };
    EXPECT_THROW(settleBill(database(), settle(p, "Credit Card", "VISA CITY SPA"), clerk()), std::runtime_error);
    pos::beforeSettlementCommitHook() = nullptr;
    for (const char* table : {"billSPA", "city", "tblMoneyReceipt"})
        EXPECT_EQ(test::rowCount(database(), QString::fromLatin1(table)), 0) << table;
    // The bill is pending again with both lines, and the desk can settle it once more.
    EXPECT_EQ(test::rowCount(database(), "salesSPA", "paid = 'N'"), 2);
}

// The counter has four digits and starts afresh with each business day and prefix; when it is used
// up the settlement must fail rather than repeat a number.
TEST_F(SpaTest, TheDaysLastReceiptNumberIsTheLast)
{
    // Neither seeded receipt may influence the first number: one belongs to the day before, the
    // other has a different prefix.
    seed("INSERT INTO tblMoneyReceipt(date, fldReceiptNo, Taka) VALUES(?, 'SD202403299999', 1)", {kDay.addDays(-1)});
    seed("INSERT INTO tblMoneyReceipt(date, fldReceiptNo, Taka) VALUES(?, 'R202403300007', 1)", {kDay});
    const qint64 b = bill();
    Priced p = price(b);
    EXPECT_EQ(settleBill(database(), settle(p, "Credit Card", "VISA CITY SPA"), clerk()).receiptNo, "SD202403300001");
    // 9999 is now taken on the day itself, so there is no number left for the next card payment.
    seed("INSERT INTO tblMoneyReceipt(date, fldReceiptNo, Taka) VALUES(?, 'SD202403309999', 1)", {kDay});
    const qint64 next = bill({{"F01", "1", "300"}}, "102");
    p = price(next, {}, "102");
    EXPECT_THROW(settleBill(database(), settle(p, "Credit Card", "VISA CITY SPA"), clerk()), std::runtime_error);
    // The failed numbering also takes back the settled row, so no bill is received without its
    // receipt.
    EXPECT_EQ(test::rowCount(database(), "billSPA", "kotno = ?", {next}), 0);
}

// A pending bill of the SPA holds back the close of the whole day, from its first line on and
// without Ok or Process.
TEST_F(SpaTest, TheDayCloseWaitsForAPendingSpaBill)
{
    // The comparison is with an optional that holds false, so an empty one, which gives no answer
    // at all, would fail here.
    EXPECT_EQ(folio::outletBillPendingOnDay(database(), "spa", kDay), std::optional<bool>(false));
    bill();
    EXPECT_EQ(folio::outletBillPendingOnDay(database(), "spa", kDay), std::optional<bool>(true));
    const nightaudit::DayCloseRefusal r = nightaudit::checkDayClose(database(), kDay, nightaudit::CloseRunner::ServiceEntry);
    // The message is compared whole, its leading blank included.
    EXPECT_EQ(r.message, " SPA Bill is pending...");
}

// A multi payment's card part on each kind of chosen account, the scheme and
// bank of each taken from the card posting table as delivered: a routed
// account is charged three times with the full part, one the table lacks
// once; DINERS and JCB are routed here, where the single card mode leaves
// DINERS alone.
TEST_F(SpaTest, AMultiPaymentsCardPartIsChargedAsTheCardPostingTableSays)
{
    // The fixture's accounts include no JCB card, so this one is added for the test.
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0019', 'JCB SPA', "
                    "'CREDIT CARD', NULL)");
    struct Case {
        const char* card;
        QStringList rows;  // AC_NO | AC_NAME, in the order written
    };
    // The last card has no row in front of its own; the other four are written as scheme, bank and
    // chosen account.
    const Case cases[] = {
        {"VISA CITY SPA", {"HA0003 | VISA CREDIT CARD", "HA0138 | CITY BANK LIMITED (CARD)", "HA0136 | VISA CITY SPA"}},
        {"MASTER CITY SPA",
         {"HA0002 | MASTER CREDIT CARD", "HA0138 | CITY BANK LIMITED (CARD)", "HA0133 | MASTER CITY SPA"}},
        {"DINERS SPA",
         {"HA0005 | DINERS CLUB CREDIT CARD", "HA0025 | EASTERN BANK LTD. (CARD)", "HA0122 | DINERS SPA"}},
        {"JCB SPA", {"HA0006 | JCB CREDIT CARD", "HA0023 | PRIME BANK LTD. (CARD)", "HA0019 | JCB SPA"}},
        {"MASTER HA0118", {"HA0118 | MASTER HA0118"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        database().exec("DELETE FROM city");
        const qint64 b = bill();
        const Priced p = price(b);
        SettleInput s = settle(p, "Multi Payment");
        s.cash = p.processed.state.BillGrandTotal - money("2000");
        s.cardTicked = true;
        s.cardPart = money("2000");
        s.cardAccount = QString::fromLatin1(c.card);
        // The company is named but not ticked, so it must not turn up among the rows.
        s.companyAccount = "ACME LTD";
        ASSERT_EQ(settleBill(database(), s, clerk()).kind, pos::SettlementResult::Settled);
        QStringList rows;
        const RecordSet city = database().query("SELECT AC_NO, AC_NAME, DR, Card FROM city ORDER BY ItemId");
        for (int i = 0; i < city.rowCount(); ++i) {
            rows << variantText(city.at(i, "AC_NO")) + " | " + variantText(city.at(i, "AC_NAME"));
            // Each row carries the whole card part of 2000, not a third of it and not the bill's
            // total of 1378.85.
            EXPECT_EQ(city.moneyAt(i, "DR"), money("2000")) << i;
            EXPECT_EQ(variantText(city.at(i, "Card")), QString::fromLatin1(c.card)) << i;
        }
        EXPECT_EQ(rows, c.rows);
    }
}
