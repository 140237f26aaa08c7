// The one folio balance: which lines count, how, and the set-based form.

#include "folio/foliobalance.h"
#include "folio/outletbills.h"
#include "support/ledger.h"
#include "support/testdb.h"

#include <vector>

using namespace hotel;
using hotel::test::Line;

namespace {

// Checks how the lines of a room add up to its balance, and which outlet is reported as still
// holding an unsettled bill. The balance cases build lines in memory with charge and credit, store
// them with add in table s1, and read them back as charges, adjustments and payments, the balance
// being charges less the other two. The single-room form, the many-room form and the SQL
// expression for one line must give the same figure. The outlet cases register named checks in a
// registry shared between tests, so their fixture removes the names after each test.
class FolioBalanceTest : public test::DbTest {
protected:
    void add(const Line& l) { test::addLine(database(), l); }
};

Money taka(double v) { return Money::fromDouble(v); }

// The code is left at the default of Line, which the balance counts as a charge. Service and tax
// are part of the charge, so charge(800, 80, 120) raises it by 1000.
Line charge(test::Taka amount, test::Taka service = 0, test::Taka tax = 0, int room = 101)
{
    Line l;
    l.room = room;
    l.ammount = amount;
    l.service = service;
    l.tax = tax;
    return l;
}

// The code alone decides where the credit goes: 100 under D0002 is an adjustment, 600 under SP004
// is a payment, and 70 under SR002 is not counted at all.
Line credit(const QString& code, test::Taka amount, int room = 101)
{
    Line l;
    l.room = room;
    l.scode = code;
    l.credit = amount;
    return l;
}

}  // namespace

// Each case starts from one charge of 800 + 80 service + 120 VAT (1000 in all)
// on room 101 and adds the lines named, then reads the three sums.
TEST_F(FolioBalanceTest, EachKindOfLineCountsWhereItBelongs)
{
    struct Case {
        const char* what;
        std::vector<Line> lines;
        double charges, adjustments, payments, balance;
    };
    // Both this line and the closed one are ordinary 600 payments with one flag changed, so only
    // that flag can explain why the balance stays at 1000 instead of falling to 400.
    Line voided = credit("SP004", 600);
    voided.bfast = QStringLiteral("Y");
    Line closed = credit("SP004", 600);
    closed.close = 1;
    // Service and tax on an adjustment are taken off together with its credit: 100 + 10 + 16.5 =
    // 126.5, which leaves 1000 - 126.5 = 873.5.
    Line adjustment;
    adjustment.scode = QStringLiteral("D0001");
    adjustment.credit = 100;
    adjustment.service = 10;
    adjustment.tax = 16.5_tk;
    Line transferIn;
    transferIn.scode = QStringLiteral("n");
    transferIn.ammount = 250;
    Line refund;
    refund.scode = QStringLiteral("SR003");
    refund.ammount = 50;
    // Only an upper-case "D" makes an adjustment, on both databases: the code
    // column ignores case in comparisons, the first letter is compared exactly.
    Line lowerD;
    // Both amounts are set so that the result shows which one was read. As a charge the line adds
    // its 40 and its credit of 100 is ignored, giving 1040 with no adjustment.
    lowerD.scode = QStringLiteral("dX001");
    lowerD.ammount = 40;
    lowerD.credit = 100;
    // The four figures are charges, adjustments, payments and balance, with the opening 1000
    // included. Nine payments of 100 therefore read 1000, 0, 900, 100. An overpaid folio goes
    // below zero, 1000 - 1200 = -200, and is not held at zero.
    const std::vector<Case> cases = {
        {"a cash payment", {credit("SP004", 600)}, 1000, 0, 600, 400},
        {"a cash payment and an adjustment", {credit("SP004", 600), credit("D0002", 100)}, 1000, 100, 600, 300},
        {"a voided payment counts nowhere", {voided}, 1000, 0, 0, 1000},
        {"a closed payment counts nowhere", {closed}, 1000, 0, 0, 1000},
        {"a cheque advance is paid", {credit("CC003", 500)}, 1000, 0, 500, 500},
        {"an M-banking advance is paid", {credit("CC004", 300)}, 1000, 0, 300, 700},
        {"every other payment code", {credit("SPT05", 100), credit("SP006", 100), credit("SP007", 100),
                                      credit("SP008", 100), credit("n", 100), credit("CA001", 100),
                                      credit("CC001", 100), credit("CC002", 100), credit("CR001", 100)},
         1000, 0, 900, 100},
        {"an adjustment's service and VAT lower the balance", {adjustment}, 1000, 126.5, 0, 873.5},
        {"a transfer in and a refund are charges", {transferIn, refund}, 1300, 0, 0, 1300},
        {"a credit under a charge code counts nowhere", {credit("SR002", 70)}, 1000, 0, 0, 1000},
        {"another room's payment counts nowhere", {credit("SP004", 600, 102)}, 1000, 0, 0, 1000},
        {"an overpaid folio", {credit("SP004", 1200)}, 1000, 0, 1200, -200},
        {"a code beginning with a lower-case d is a charge", {lowerD}, 1040, 0, 0, 1040},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one database within the test, so lines left by the case before would be
        // added to the next sums.
        seed("DELETE FROM s1");
        add(charge(800, 80, 120));
        for (const Line& l : c.lines)
            add(l);
        const folio::FolioBalance b = folio::roomBalance(database(), 101);
        EXPECT_EQ(b.charges, taka(c.charges));
        EXPECT_EQ(b.adjustments, taka(c.adjustments));
        EXPECT_EQ(b.payments, taka(c.payments));
        // What was paid includes adjustments as well as payments: 100 + 600 = 700 in the second
        // case.
        EXPECT_EQ(b.paid(), taka(c.adjustments + c.payments));
        EXPECT_EQ(b.balance(), taka(c.balance));
        // Every reader of the rule agrees: the set-based form, the stay's
        // and the line's share.
        EXPECT_EQ(folio::roomBalances(database(), {101}).value(101).balance(), taka(c.balance));
        // The expression gives only a line's signed share, so the query itself picks the room and
        // leaves out closed and voided lines. A NULL Bfast needs its own test because NULL <> 'Y'
        // is not true in SQL, and COALESCE turns the NULL sum of no rows into 0.
        EXPECT_EQ(Money::fromSql(database().scalar(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM s1 WHERE roomno = 101 "
                                                                  "AND close = 0 AND (Bfast IS NULL OR Bfast <> 'Y')")
                                                       .arg(folio::lineBalanceSql(QStringLiteral("s1"))))),
                  taka(c.balance));
    }
}

TEST_F(FolioBalanceTest, ARoomWithoutOpenLinesOwesNothing)
{
    // A closed charge is stored rather than nothing, so the zeros also show that closing a line
    // removes its 500 from the charges.
    Line closed = charge(500);
    closed.close = 1;
    add(closed);
    const folio::FolioBalance b = folio::roomBalance(database(), 101);
    EXPECT_TRUE(b.charges.isZero());
    EXPECT_TRUE(b.paid().isZero());
    EXPECT_TRUE(b.balance().isZero());
}

// The sums are exact; each caller rounds in its own way. The check-in cancel
// rounds charges and what was paid to the whole Taka before it compares.
TEST_F(FolioBalanceTest, AmountsComeBackExactForTheCallersOwnRounding)
{
    // The exact balance is 1000.40 - 1000 = 0.40, yet with each side rounded first it is 1000 -
    // 1000 = 0, so rounding inside the sums would lose the 0.40.
    add(charge(1000.40_tk));
    add(credit("SP004", 1000));
    const folio::FolioBalance b = folio::roomBalance(database(), 101);
    EXPECT_EQ(b.balance(), taka(0.40));
    EXPECT_TRUE((b.charges.roundToTaka() - b.paid().roundToTaka()).isZero());
}

// The check-in cancel's test of the balance: charges and what was paid each
// to the whole Taka, halves to even, then the balance to the whole Taka.
TEST_F(FolioBalanceTest, TheCheckInCancelsWorkedCases)
{
    struct Case {
        const char* what;
        std::vector<Line> lines;
        qint64 balance;  // whole Taka
    };
    const std::vector<Case> cases = {
        {"no open line", {}, 0},
        {"1000.40_tk against 1000.00_tk", {charge(1000.40_tk), credit("SP004", 1000)}, 0},
        {"charges 1500, credits 1000", {charge(1500), credit("SP004", 1000)}, 500},
        {"charges 1000, credits 1250", {charge(1000), credit("SP004", 1250)}, -250},
        {"an advance moved at check-in equal to the charges", {charge(3000), credit("CA001", 3000)}, 0},
        {"a cheque advance counts as paid", {charge(3000), credit("CC003", 3000)}, 0},
        {"an M-banking advance counts as paid", {charge(3000), credit("CC004", 3000)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seed("DELETE FROM s1");
        for (const Line& l : c.lines)
            add(l);
        const folio::FolioBalance b = folio::roomBalance(database(), 101);
        // Each side is rounded before the subtraction, and the order matters: 10.60 against 0.40
        // gives 11 - 0 = 11, while rounding the difference of 10.20 would give 10.
        const Money balance = (b.charges.roundToTaka() - b.paid().roundToTaka()).roundToTaka();
        EXPECT_EQ(balance, Money::fromTaka(c.balance));
    }
}

TEST_F(FolioBalanceTest, ManyRoomsInOneStatementAgreeWithEachRoomAlone)
{
    // The three rooms end on different balances, so a mix-up between rooms would show: 1000 - 600
    // = 400 for 101, 300 - 500 = -200 for 102, and 100 - 40 = 60 for 103.
    add(charge(800, 80, 120, 101));
    add(credit("SP004", 600, 101));
    add(charge(300, 0, 0, 102));
    add(credit("CC003", 500, 102));
    add(charge(100, 0, 0, 103));
    add(credit("D0001", 40, 103));

    // The counter is reset just before the call so that storing the lines is not counted. One
    // statement must do for all rooms, however many there are.
    database().resetStatementCount();
    const QHash<int, folio::FolioBalance> all = folio::roomBalances(database());
    EXPECT_EQ(database().statementCount(), 1);
    database().resetStatementCount();
    const QHash<int, folio::FolioBalance> two = folio::roomBalances(database(), {101, 103, 999});
    EXPECT_EQ(database().statementCount(), 1);

    ASSERT_EQ(all.size(), 3);
    for (int room : {101, 102, 103}) {
        SCOPED_TRACE(room);
        // The single-room reads come after both counts have been checked, so they cannot disturb
        // them.
        const folio::FolioBalance one = folio::roomBalance(database(), room);
        EXPECT_EQ(all.value(room).balance(), one.balance());
        EXPECT_EQ(all.value(room).paid(), one.paid());
    }
    EXPECT_EQ(all.value(102).balance(), taka(-200));
    // Room 102 was not asked for and room 999 has no lines, so neither gets an entry.
    EXPECT_EQ(two.size(), 2);
    // QHash::value returns a default-constructed balance for an absent key, so a caller reads zero
    // for a room without lines and need not test for it first.
    EXPECT_TRUE(two.value(999).balance().isZero());
}

// ---------------------------------------------------------------- pending outlet bills

class PendingBills : public test::DbTest {
protected:
    void TearDown() override
    {
        // All three names are removed whichever of them the test registered. A check may hold a
        // reference to a local of its test, as the one filling asked does, and must not be called
        // after that test has ended.
        folio::unregisterPendingBillCheck("first");
        folio::unregisterPendingBillCheck("second");
        folio::unregisterPendingBillCheck("third");
        DbTest::TearDown();
    }
};

TEST_F(PendingBills, TheFirstOutletWithAnUnsettledBillIsNamed)
{
    EXPECT_EQ(folio::pendingOutletBill(database(), 101, QDate(2024, 3, 30)), QString());
    // Collects the room each time the first check runs, which shows whether a lookup reached it.
    QVector<int> asked;
    folio::registerPendingBillCheck("first", {"Restaurant", [&](Database&, int room, const QDate& day) {
                                                  asked << room;
                                                  return room == 101 && day == QDate(2024, 3, 30);
                                              }});
    // This check answers yes for room 101 as well, so on 30 March both find a bill and the order
    // of registration decides. On 29 March the first says no and the lookup moves on to this one.
    folio::registerPendingBillCheck("second", {"housekeeping", [](Database&, int room, const QDate&) { return room != 103; }});
    EXPECT_EQ(folio::pendingOutletBill(database(), 101, QDate(2024, 3, 30)), "Restaurant");
    EXPECT_EQ(folio::pendingOutletBill(database(), 101, QDate(2024, 3, 29)), "housekeeping");
    EXPECT_EQ(folio::pendingOutletBill(database(), 103, QDate(2024, 3, 30)), QString());
    // One entry for each of the three lookups made since registration: the first check is asked
    // once per lookup, even when it finds nothing.
    EXPECT_EQ(asked, (QVector<int>{101, 101, 103}));

    // A check registered again keeps its place and takes the new test.
    folio::registerPendingBillCheck("first", {"Restaurant", [](Database&, int, const QDate&) { return false; }});
    EXPECT_EQ(folio::pendingOutletBill(database(), 101, QDate(2024, 3, 30)), "housekeeping");
    folio::unregisterPendingBillCheck("second");
    EXPECT_EQ(folio::pendingOutletBill(database(), 101, QDate(2024, 3, 30)), QString());
}

// The tests given as selections (the installed outlets' among them) are
// asked together in one statement, still in their order, around a test
// given as code.
TEST_F(PendingBills, SelectionsAreAskedTogetherInTheirOrder)
{
    const auto selection = [](int found) {
        // The code test always says no, so a bill can be found only through the selection.
        folio::PendingBillCheck c{"selection", [](Database&, int, const QDate&) { return false; }};
        // The room asked about and the room wanted fill the two placeholders, so a row comes back
        // only when they are equal: selection(101) finds one for room 101 and none for 102. The
        // wanted room is captured by value because the check outlives this call.
        c.pendingQuery = [found](int room, const QDate&) -> std::pair<QString, Params> {
            return {QStringLiteral("SELECT 1 WHERE ? = ?"), {room, found}};
        };
        return c;
    };
    folio::PendingBillCheck first = selection(101);
    first.outlet = "Restaurant";
    folio::PendingBillCheck third = selection(102);
    third.outlet = "SPA";
    folio::registerPendingBillCheck("first", first);
    // Room 102 also matches the third check, so naming housekeeping there proves that a code test
    // keeps its place between two selections. Room 104 matches this check alone.
    folio::registerPendingBillCheck("second", {"housekeeping", [](Database&, int room, const QDate&) {
                                                   return room == 102 || room == 104;
                                               }});
    folio::registerPendingBillCheck("third", third);
    const QDate day(2024, 3, 30);
    // Room 101 is settled by the first selection, 102 and 104 by the code test, and 105 passes
    // through every check without a bill.
    struct Case {
        int room;
        const char* outlet;
    } cases[] = {{101, "Restaurant"}, {102, "housekeeping"}, {104, "housekeeping"}, {105, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        database().resetStatementCount();
        EXPECT_EQ(folio::pendingOutletBill(database(), c.room, day), QString::fromLatin1(c.outlet));
        // The installed outlets and the first in one statement; the third in
        // another, unless the code before it found the bill.
        EXPECT_EQ(database().statementCount(), c.room == 105 ? 2 : 1);
    }
}
