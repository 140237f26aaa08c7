// Rules of a bill every outlet holds, each outlet a column: a table-booking
// advance taken off the bill with the bill's service charge and VAT still
// charged, to a room, in cash and by card, the folio, the ledger rows, the
// receipt and the settled row agreeing; and a table change that compares
// table numbers, so "05" is table 5.

#include "orderfixture.h"

#include "pos/paymodes.h"
#include "outlets/outletkeys.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using namespace hotel;
using namespace hotel::outlets;

namespace {

using hotel::test::outletOf;

QString keyOf(const ::testing::TestParamInfo<QString>& i) { return i.param; }

}  // namespace

class EveryOutletBill : public OrderTest, public ::testing::WithParamInterface<QString> {
protected:
    const Outlet& outlet() const { return outletOf(GetParam()); }

    qint64 order(const QString& table, const QString& code, const QString& price, qint64 bill = 0)
    {
        const OrderLineResult r = saveOrderLine(
            database(), outlet(), line(table, code, "1", price, bill, outlet().orderTypes.value(0)), clerk());
        EXPECT_EQ(r.kind, OrderLineResult::Saved);
        return r.bill;
    }

    // The bill of a table loaded and printed at the percentages, with the
    // advance linked; the settlement as the bill tab hands it over.
    Settlement printed(const QString& table, const char* ser, const char* vat, qint64 advanceId, Money advance)
    {
        const LoadedBill b = loadBill(database(), outlet(), parseTableRef(table), clerk());
        EXPECT_EQ(b.kind, LoadedBill::Loaded);
        BillRecord rec;
        rec.head = b.head;
        rec.discounts = b.discounts;
        rec.percentages.SerPercent = *Money::parse(ser);
        rec.percentages.VatPercent = *Money::parse(vat);
        rec.advanceId = advanceId;
        rec.advance = advance;
        rec.print = true;
        const RecordedBill out = recordBill(database(), outlet(), rec, clerk());
        Settlement s;
        s.bill = b.head.bill;
        s.table = b.head.table;
        s.room = b.head.room;
        s.date = b.head.date;
        s.waiter = b.head.waiter;
        s.kotNo = b.head.kotNo;
        s.orderType = b.head.orderType;
        s.amount = out.state.BillGrandTotal;
        s.discountPct = out.state.DiscountRate;
        s.discountAmount = out.discountAmount;
        s.kotList = out.kotList;
        s.state = out.state;
        s.advanceId = advanceId;
        s.advance = advance;
        s.hasAdvance = advanceId > 0;
        return s;
    }

    void booked(qint64 id, int advance)
    {
        database().exec(QStringLiteral("INSERT INTO %1(fldAdvanceId, fldDate, fldBookingDate, fldTableNo, fldAdvPayment, "
                                       "fldClose, fldCancel, fldRefund) VALUES(?, ?, ?, '5', ?, 'N', 'N', 'N')")
                            .arg(outlet().bookings->advanceTable),
                        {id, clerk().businessDate, clerk().businessDate, advance});
    }

    QString settled() const { return outlet().bills.settledTable; }
};

// ---- the table-booking advance

using AdvanceOnTheBill = EveryOutletBill;

// 1000 at 10 % and 15 % is 1265; a 300 advance leaves 965 to take. The
// advance is money received before the bill had its service charge and
// VAT, so it comes off the net: the folio takes 700 with the whole 100 and
// 165, and every mode takes 965.
TEST_P(AdvanceOnTheBill, TheBillLessTheAdvanceIsTakenWithItsServiceAndVat)
{
    inHouse(205);
    struct Case {
        const char* mode;
        const char* chargeTo;
        const char* table;
        qint64 advanceId;
    };
    const std::vector<Case> cases{{"Room Transfer", "205", "5", 11}, {"Cash", "", "6", 12}, {"Credit Card", "EBL MASTER", "7", 13}};
    int tried = 0;
    for (const Case& c : cases) {
        const pos::PayModeRule* rule = pos::payModeRule(outlet(), c.mode);
        if (!rule || rule->mode != QLatin1String(c.mode))
            continue;  // not a mode of this outlet
        if (rule->folioLine && !outlet().postings.postsToFolio)
            continue;
        SCOPED_TRACE(c.mode);
        ++tried;
        booked(c.advanceId, 300);
        const qint64 bill = order(c.table, "F0001", "600");
        order(c.table, "F0002", "400", bill);
        Settlement s = printed(c.table, "10", "15", c.advanceId, Money::fromTaka(300));
        ASSERT_EQ(s.amount, Money::fromTaka(1265));
        s.payMode = c.mode;
        s.chargeTo = c.chargeTo;
        ASSERT_EQ(settleBill(database(), outlet(), s, clerk()).kind, SettlementResult::Settled);

        const RecordSet row = database().query(
            QStringLiteral("SELECT amount, fldCash, fldCard FROM %1 WHERE kotno = ?").arg(settled()), {bill});
        ASSERT_EQ(row.rowCount(), 1);
        EXPECT_EQ(row.money("amount"), Money::fromTaka(965));
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE fldAdvanceId = ? AND fldClose = 'Y' "
                                       "AND COALESCE(fldRefund, 'N') <> 'Y'")
                            .arg(outlet().bookings->advanceTable),
                        {c.advanceId}),
                  1);
        if (rule->folioLine) {
            const RecordSet s1 =
                database().query("SELECT ammount, service, tax FROM s1 WHERE roomno = 205 AND sel = ?", {QString::number(bill)});
            ASSERT_EQ(s1.rowCount(), 1);
            EXPECT_EQ(s1.money("ammount"), Money::fromTaka(700));
            EXPECT_EQ(s1.money("service"), Money::fromTaka(100));
            EXPECT_EQ(s1.money("tax"), Money::fromTaka(165));
        } else if (rule->ledger == pos::Ledger::Card) {
            EXPECT_EQ(row.money("fldCard"), Money::fromTaka(965));
            EXPECT_EQ(money("SELECT DR FROM city WHERE AC_NO = 'HA0125' AND BILL_NO = ?", {QString::number(bill)}),
                      Money::fromTaka(965));
            EXPECT_EQ(money("SELECT Taka FROM tblMoneyReceipt WHERE PayMode = 'Credit Card'"), Money::fromTaka(965));
        } else {
            EXPECT_EQ(row.money("fldCash"), Money::fromTaka(965));
            EXPECT_EQ(money("SELECT Taka FROM tblMoneyReceipt WHERE PayMode = 'Cash'"), Money::fromTaka(965));
        }
    }
    EXPECT_GE(tried, 2);
}

// The parts of a multi payment and the advance add up to the bill: the
// settled row holds what the parts took.
TEST_P(AdvanceOnTheBill, AMultiPaymentTakesTheRestInItsParts)
{
    booked(21, 300);
    const qint64 bill = order("5", "F0001", "600");
    order("5", "F0002", "400", bill);
    Settlement s = printed("5", "10", "15", 21, Money::fromTaka(300));
    s.payMode = "Multi Payment";
    s.cash = Money::fromTaka(965);
    ASSERT_EQ(settleBill(database(), outlet(), s, clerk()).kind, SettlementResult::Settled);
    const RecordSet row =
        database().query(QStringLiteral("SELECT amount, fldCash FROM %1 WHERE kotno = ?").arg(settled()), {bill});
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.money("amount"), Money::fromTaka(965));
    EXPECT_EQ(row.money("fldCash"), Money::fromTaka(965));
}

// An advance above the whole bill leaves nothing to take: the rest is
// refunded on the booking and the settled row takes nothing.
TEST_P(AdvanceOnTheBill, AnAdvanceAboveTheBillIsRefundedWhateverTheMode)
{
    booked(31, 1500);
    const qint64 bill = order("5", "F0001", "600");
    order("5", "F0002", "400", bill);
    Settlement s = printed("5", "10", "15", 31, Money::fromTaka(1500));
    s.payMode = "Cash";
    ASSERT_EQ(settleBill(database(), outlet(), s, clerk()).kind, SettlementResult::Settled);
    EXPECT_EQ(money(QStringLiteral("SELECT amount FROM %1 WHERE kotno = ?").arg(settled()), {bill}), Money());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE fldAdvanceId = 31 AND fldClose = 'Y' "
                                   "AND fldRefund = 'Y' AND fldRefundAmt = -235")
                        .arg(outlet().bookings->advanceTable)),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
}

// Two workstations settle two bills handed the same advance at once: one
// takes it and the rest of its bill, the other is refused and writes nothing,
// so the advance is counted once.
TEST_P(AdvanceOnTheBill, TwoWorkstationsCountOneAdvanceOnce)
{
    booked(41, 300);
    const qint64 first = order("5", "F0001", "600");
    order("5", "F0002", "400", first);
    const qint64 second = order("6", "F0001", "600");
    order("6", "F0002", "400", second);
    Settlement a = printed("5", "10", "15", 41, Money::fromTaka(300));
    Settlement b = printed("6", "10", "15", 41, Money::fromTaka(300));
    a.payMode = b.payMode = "Cash";
    std::atomic<bool> held{false};
    afterSettlementHeldHook() = [&] {
        if (!held.exchange(true))
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    SettlementResult theirs;
    std::thread t([&] {
        while (!held.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        try {
            auto other = Database::open(settings());
            theirs = settleBill(*other, outlet(), b, clerk());
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    const SettlementResult mine = settleBill(database(), outlet(), a, clerk());
    t.join();
    afterSettlementHeldHook() = nullptr;
    std::vector<SettlementResult::Kind> kinds{mine.kind, theirs.kind};
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<SettlementResult::Kind>{SettlementResult::Settled, SettlementResult::AdvanceTaken}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(settled())), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE amount = 965 AND fldCash = 965").arg(settled())), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt WHERE Taka = 965"), 1);
    // The refused bill stays open, to be received without the advance.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE paid = 'N'").arg(outlet().orders.linesTable)), 2);
}

// A printed bill recalled comes back with the discount and the advance it
// was printed with: 10 % off 1000 is a rate of 10 and an amount of 100, and
// booking 21's 300 stays on it, so that its settlement records the discount
// and takes the advance (and closes the booking) as the print showed them.
TEST_P(AdvanceOnTheBill, APrintedBillIsRecalledWithTheDiscountAndTheAdvanceItWasPrintedWith)
{
    booked(21, 300);
    order("5", "F0001", "1000");
    const LoadedBill first = loadBill(database(), outlet(), parseTableRef("5"), clerk());
    ASSERT_EQ(first.kind, LoadedBill::Loaded);
    ASSERT_FALSE(first.hasHeader);
    BillRecord rec;
    rec.head = first.head;
    rec.discounts = {Money::fromTaka(10), Money(), Money()};
    rec.advanceId = 21;
    rec.advance = Money::fromTaka(300);
    rec.print = true;
    ASSERT_EQ(recordBill(database(), outlet(), rec, clerk()).kind, RecordedBill::Done);
    const LoadedBill again = loadBill(database(), outlet(), parseTableRef("5"), clerk());
    ASSERT_EQ(again.kind, LoadedBill::Loaded);
    EXPECT_TRUE(again.hasHeader);
    EXPECT_EQ(again.discounts.food, Money::fromTaka(10));
    EXPECT_EQ(again.discountRate, Money::fromTaka(10));
    EXPECT_EQ(again.discountAmount, Money::fromTaka(100));
    EXPECT_EQ(again.advanceId, 21);
    EXPECT_EQ(again.advance, Money::fromTaka(300));
}

INSTANTIATE_TEST_SUITE_P(Outlets, AdvanceOnTheBill,
                         ::testing::Values(QStringLiteral("restaurant"), QStringLiteral("bakery"), QStringLiteral("bar"),
                                           QStringLiteral("finedining"), QStringLiteral("poolbar")),
                         [](const ::testing::TestParamInfo<QString>& i) { return keyOf(i).toStdString(); });

// ---- the table change

using TableNumbers = EveryOutletBill;

// The bill's own table text changes only its covers; any other text is
// tested at the number it begins with ("05", "005" and "12 " at 5 and 12),
// the bill's own lines counting, and is stored without its outer blanks; a
// table standing as "05" is no table "5"; a table of noughts is no table.
TEST_P(TableNumbers, ATableChangeTestsTheNumberATextOtherThanItsOwnBeginsWith)
{
    struct Case {
        const char* name;
        const char* standing;  // the other open bill's table
        const char* from;      // the moved bill's table
        const char* to;
        TableChangeResult::Kind kind;
        const char* stored;    // the moved bill's table after
    };
    const std::vector<Case> cases{
        {"05 onto 5", "5", "9", "05", TableChangeResult::Occupied, "9"},
        {"005 onto 5", "5", "9", "005", TableChangeResult::Occupied, "9"},
        {"5 beside 05", "05", "9", "5", TableChangeResult::Changed, "5"},
        {"its own table as 05", "7", "5", "05", TableChangeResult::Occupied, "5"},
        {"its own table with a blank after", "7", "12", "12 ", TableChangeResult::Occupied, "12"},
        {"its own table with a blank before", "7", "12", " 12", TableChangeResult::Occupied, "12"},
        {"its own table with letters after", "7", "12", "12A", TableChangeResult::Occupied, "12"},
        {"its own table as it stands", "7", "12", "12", TableChangeResult::Changed, "12"},
        {"a free table with a blank after", "7", "12", "13 ", TableChangeResult::Changed, "13"},
        {"15 is not 5", "5", "9", "15", TableChangeResult::Changed, "15"},
        {"50 is not 5", "5", "9", "50", TableChangeResult::Changed, "50"},
        {"P05 is not P5", "P5", "9", "P05", TableChangeResult::Changed, "P05"},
        {"00 is no table", "5", "9", "00", TableChangeResult::NoNewTable, "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database().exec(QStringLiteral("DELETE FROM %1").arg(outlet().orders.linesTable));
        order(c.standing, "F0001", "600");
        const qint64 moved = order(c.from, "F0002", "400");
        TableChange t{moved, c.from, c.to, "2", "4", {}};
        EXPECT_EQ(changeTable(database(), outlet(), t, clerk()).kind, c.kind);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND tableno = ? AND person = ?")
                            .arg(outlet().orders.linesTable),
                        {moved, QString::fromLatin1(c.stored), c.kind == TableChangeResult::Changed ? 4 : 2}),
                  1);
    }
}

INSTANTIATE_TEST_SUITE_P(Outlets, TableNumbers,
                         ::testing::Values(QStringLiteral("restaurant"), QStringLiteral("bakery"), QStringLiteral("bar"),
                                           QStringLiteral("finedining"), QStringLiteral("poolbar")),
                         [](const ::testing::TestParamInfo<QString>& i) { return keyOf(i).toStdString(); });
