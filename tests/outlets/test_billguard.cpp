// The one guard of a bill at the five outlets, every outlet a column (the
// list read from the outlets' descriptions): a bill settled at another
// workstation takes no change from a window that still shows it (Process,
// the preview and the print, a line's save, edit and cancel, the table
// change, a transfer onto it or from it, the kitchen ticket's mark and
// Course Edit), and nothing is written; a table
// is never transferred onto a bill settled meanwhile; two workstations each
// cancelling one of a bill's last two lines leave one; and a line's numbers
// are held to whole poisa and a quantity of three places.

#include "orderfixture.h"

#include "core/businessdate.h"
#include "outlets/billsplit.h"
#include "pos/billguard.h"
#include "pos/settlement.h"
#include "outlets/outletkeys.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using namespace hotel;
using namespace hotel::outlets;

namespace {

using hotel::test::outletOf;
using hotel::test::outletKeys;

}  // namespace

class OutletGuard : public OrderTest, public ::testing::WithParamInterface<QString> {
protected:
    const Outlet& outlet() const { return outletOf(GetParam()); }
    const QString& lines() const { return outlet().orders.linesTable; }

    qint64 order(const QString& table, const QString& code, const QString& price, qint64 bill = 0)
    {
        const OrderLineResult r = saveOrderLine(
            database(), outlet(), line(table, code, "1", price, bill, outlet().orderTypes.value(0)), clerk());
        EXPECT_EQ(r.kind, OrderLineResult::Saved);
        return r.bill;
    }

    qint64 firstLine(qint64 bill)
    {
        return qRound64(variantNumber(
            database().scalar(QStringLiteral("SELECT MIN(LineId) FROM %1 WHERE kotno = ? AND cancel = 'N'").arg(lines()), {bill})));
    }

    // The bill of a table printed at 10 % and 15 %, and its cash settlement.
    Settlement printed(const QString& table, BillRecord* record = nullptr)
    {
        const LoadedBill b = loadBill(database(), outlet(), parseTableRef(table), clerk());
        EXPECT_EQ(b.kind, LoadedBill::Loaded);
        BillRecord rec;
        rec.head = b.head;
        rec.discounts = b.discounts;
        rec.percentages.SerPercent = Money::fromTaka(10);
        rec.percentages.VatPercent = Money::fromTaka(15);
        rec.print = true;
        const RecordedBill out = recordBill(database(), outlet(), rec, clerk());
        EXPECT_EQ(out.kind, RecordedBill::Done);
        if (record)
            *record = rec;
        Settlement s;
        s.bill = b.head.bill;
        s.table = b.head.table;
        s.room = b.head.room;
        s.date = b.head.date;
        s.waiter = b.head.waiter;
        s.kotNo = b.head.kotNo;
        s.orderType = b.head.orderType;
        s.payMode = "Cash";
        s.amount = out.state.BillGrandTotal;
        s.discountPct = out.state.DiscountRate;
        s.discountAmount = out.discountAmount;
        s.kotList = out.kotList;
        s.state = out.state;
        return s;
    }

    // Everything a change of the bill could write: its lines, header,
    // discount row, printable lines and settled row.
    QString written(qint64 bill)
    {
        Database& db = database();
        const Outlet& o = outlet();
        QString text;
        const RecordSet l = db.query(QStringLiteral("SELECT LineId, kotno, tableno, roomno, quentity, unitprice, totalprice, "
                                                    "paid, closer, cancel, billprint, Flug, Course FROM %1 ORDER BY LineId")
                                         .arg(o.orders.linesTable));
        for (int i = 0; i < l.rowCount(); ++i)
            for (int c = 0; c < l.columnCount(); ++c)
                text += variantText(l.at(i, c)).trimmed() + QLatin1Char('|');
        const RecordSet h = db.query(
            QStringLiteral("SELECT ttotal, gtotal, damount, drate, tableno FROM %1 WHERE kotno = ?").arg(o.bills.headerTable),
            {bill});
        for (int c = 0; c < h.columnCount(); ++c)
            text += QStringLiteral(" h:") + variantText(h.at(0, c)).trimmed();
        const RecordSet d = db.query(
            QStringLiteral("SELECT Food, Beverage, Tips FROM %1 WHERE kotno = ?").arg(o.bills.discountTable), {bill});
        for (int c = 0; c < d.columnCount(); ++c)
            text += QStringLiteral(" d:") + variantText(d.at(0, c)).trimmed();
        text += QStringLiteral(" p:%1").arg(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ?").arg(o.bills.linesTable), {bill}));
        text += QStringLiteral(" s:") + db.scalarMoney(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM %1 WHERE kotno = ?")
                                                           .arg(o.bills.settledTable),
                                                       {bill})
                                             .toString();
        return text;
    }
};

// The print after its load writes the discount row only when what it was
// given differs from what the load stored with the printable lines it
// keeps: the same discounts and tips leave the load's row as it is (no
// second write of it), and changed tips or a changed discount are stored.
TEST_P(OutletGuard, ThePrintWritesTheDiscountRowOnlyWhenItsDiscountsOrTipsChanged)
{
    struct Case {
        const char* name;
        const char* table;
        Money food, tips;
        bool writes;
    };
    const Case cases[] = {
        {"as loaded", "11", Money(), Money(), false},
        {"tips given", "12", Money(), Money::fromTaka(50), true},
        {"a food discount", "13", Money::fromTaka(10), Money(), true},
    };
    const QString discounts = outlet().bills.discountTable;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 bill = order(c.table, "F0001", "600");
        const LoadedBill b = loadBill(database(), outlet(), parseTableRef(c.table), clerk());
        ASSERT_EQ(b.kind, LoadedBill::Loaded);
        ASSERT_TRUE(b.discounts.food.isZero() && b.discounts.tips.isZero());
        BillRecord rec;
        rec.head = b.head;
        rec.discounts = b.discounts;
        rec.discounts.food = c.food;
        rec.discounts.tips = c.tips;
        rec.percentages.SerPercent = Money::fromTaka(10);
        rec.percentages.VatPercent = Money::fromTaka(15);
        rec.built = b.built;
        rec.print = true;
        int writes = 0;
        database().setStatementObserver([&](const QString& sql, const Params&) {
            if (sql.startsWith(QLatin1String("INSERT INTO ") + discounts + QLatin1Char(' '), Qt::CaseInsensitive))
                ++writes;
        });
        EXPECT_EQ(recordBill(database(), outlet(), rec, clerk()).kind, RecordedBill::Done);
        database().setStatementObserver({});
        EXPECT_EQ(writes > 0, c.writes);
        const RecordSet row =
            database().query(QStringLiteral("SELECT Food, Beverage, Tips FROM %1 WHERE kotno = ?").arg(discounts), {bill});
        ASSERT_EQ(row.rowCount(), 1);
        EXPECT_EQ(row.money("Food"), c.food);
        EXPECT_EQ(row.money("Beverage"), b.discounts.beverage);
        EXPECT_EQ(row.money("Tips"), c.tips);
    }
}

// Fault: a second workstation that still shows a bill settled meanwhile
// priced it again (Process, the preview and the print rewrote its header,
// discount row and printed lines), and moved a table onto it. Every path
// that writes the bill's lines or header now finds it settled.
TEST_P(OutletGuard, ABillSettledAtAnotherWorkstationTakesNoChangeFromAWindowThatStillShowsIt)
{
    const qint64 bill = order("5", "F0001", "600");
    order("5", "F0002", "400", bill);
    const qint64 other = order("7", "B0001", "150");
    BillRecord rec;
    const Settlement s = printed("5", &rec);
    {
        auto second = Database::open(settings());
        ASSERT_EQ(settleBill(*second, outlet(), s, clerk()).kind, SettlementResult::Settled);
    }
    const QString before = written(bill);

    BillDiscounts lower = rec.discounts;
    lower.food = Money::fromTaka(10);
    EXPECT_EQ(processBill(database(), outlet(), rec.head, lower, rec.percentages, clerk()).kind, ProcessResult::Settled);
    EXPECT_EQ(written(bill), before) << "Process";
    for (const bool print : {false, true}) {
        BillRecord again = rec;
        again.discounts = lower;
        again.print = print;
        EXPECT_EQ(recordBill(database(), outlet(), again, clerk()).kind, RecordedBill::Settled);
        EXPECT_EQ(written(bill), before) << (print ? "print" : "preview");
    }
    EXPECT_EQ(saveOrderLine(database(), outlet(), line("5", "D0001", "1", "40", bill, outlet().orderTypes.value(0)), clerk()).kind,
              OrderLineResult::BillSettled);
    const qint64 id = qRound64(variantNumber(
        database().scalar(QStringLiteral("SELECT MIN(LineId) FROM %1 WHERE kotno = ?").arg(lines()), {bill})));
    LineChange c{id, bill, "5", "F0001", "Chicken Curry", "3", "600", "1800", "12", "", ""};
    EXPECT_EQ(editLine(database(), outlet(), c, clerk()).kind, LineChangeResult::Settled);
    EXPECT_EQ(cancelLine(database(), outlet(), c, clerk()).kind, LineChangeResult::Settled);
    // The kitchen's marks: the ticket's sent state and Course Edit's course.
    const KitchenTickets k = kitchenTickets(database(), outlet(), bill, "1", "5", clerk());
    ASSERT_FALSE(k.lineIds.isEmpty());
    EXPECT_EQ(markSent(database(), outlet(), bill, k.lineIds), LinesMarked::Settled);
    EXPECT_EQ(setCourse(database(), outlet(), {id}, "2nd Course", clerk()), LinesMarked::Settled);
    EXPECT_EQ(written(bill), before) << "kitchen marks";
    TableChange change{bill, "5", "9", "2", "2", {}};
    EXPECT_EQ(changeTable(database(), outlet(), change, clerk()).kind, TableChangeResult::Settled);
    // Table 7 onto the settled bill, and the settled bill onto table 7.
    TableTransfer onto{bill, "5", 0, "7", other, {}};
    EXPECT_EQ(transferTable(database(), outlet(), onto, clerk()).kind, TableChangeResult::Settled);
    TableTransfer from{other, "7", 0, "5", bill, {}};
    EXPECT_EQ(transferTable(database(), outlet(), from, clerk()).kind, TableChangeResult::Settled);
    EXPECT_EQ(written(bill), before);
    // Table 7's bill keeps its open line, to be received on its own.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND paid = 'N' AND tableno = '7'").arg(lines()),
                    {other}),
              1);
}

// Fault: the transfer neither held nor tested the receiving bill; the moved
// line stayed open under the settled bill's number and held the day close.
// Here the settlement holds the bill while the transfer starts.
TEST_P(OutletGuard, ATableTransferredWhileTheReceivingBillIsSettledMovesNothing)
{
    const qint64 bill = order("5", "F0001", "600");
    const qint64 other = order("7", "F0002", "400");
    const Settlement s = printed("5");
    std::atomic<bool> held{false};
    pos::afterSettlementHeldHook() = [&] {
        if (!held.exchange(true))
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    SettlementResult settled;
    std::thread t([&] {
        try {
            auto second = Database::open(settings());
            settled = settleBill(*second, outlet(), s, clerk());
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    while (!held.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    TableTransfer x{bill, "5", 0, "7", other, {}};
    const TableChangeResult moved = transferTable(database(), outlet(), x, clerk());
    t.join();
    pos::afterSettlementHeldHook() = nullptr;
    EXPECT_EQ(settled.kind, SettlementResult::Settled);
    EXPECT_EQ(moved.kind, TableChangeResult::Settled);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND paid = 'N'").arg(lines()), {bill}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND paid = 'N' AND tableno = '7'").arg(lines()),
                    {other}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserReport"), 0);
}

// Fault: the cancel held only its own line before it counted the bill's:
// two workstations each cancelling one of the last two lines left none.
TEST_P(OutletGuard, TwoWorkstationsCancellingTheLastTwoLinesAtOnceLeaveOne)
{
    const qint64 bill = order("5", "F0001", "600");
    order("5", "F0002", "400", bill);
    const RecordSet ids =
        database().query(QStringLiteral("SELECT LineId FROM %1 WHERE kotno = ? ORDER BY LineId").arg(lines()), {bill});
    ASSERT_EQ(ids.rowCount(), 2);
    const qint64 a = qRound64(variantNumber(ids.at(0, 0))), b = qRound64(variantNumber(ids.at(1, 0)));
    std::atomic<bool> held{false};
    pos::billGuardHeardHook() = [&](const pos::Desk&, qint64) {
        if (!held.exchange(true))
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    LineChangeResult theirs;
    std::thread t([&] {
        while (!held.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        try {
            auto second = Database::open(settings());
            theirs = cancelLine(*second, outlet(), LineChange{b, bill, "5", "F0002", "Fried Rice", "1", "400", "400", "12", "", ""},
                                clerk());
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    const LineChangeResult mine =
        cancelLine(database(), outlet(), LineChange{a, bill, "5", "F0001", "Chicken Curry", "1", "600", "600", "12", "", ""},
                   clerk());
    t.join();
    pos::billGuardHeardHook() = nullptr;
    std::vector<LineChangeResult::Kind> kinds{mine.kind, theirs.kind};
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<LineChangeResult::Kind>{LineChangeResult::Changed, LineChangeResult::SingleLine}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND cancel = 'N'").arg(lines()), {bill}), 1);
    // The cancelled line keeps its row, in state 3, for the reports.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND cancel = 'Y' AND Flug = 3").arg(lines()), {bill}),
              1);
}

// Fault: price, total and quantity were read to six places, so a bill took
// lines of 10.005 or of 0.000001 and could then never be received.
TEST_P(OutletGuard, ALineIsInWholePoisaWithAQuantityOfThreePlaces)
{
    struct Case {
        const char *qty, *price, *total, *kot;
        OrderLineResult::Kind kind;
    };
    const std::vector<Case> cases{
        {"1", "10.005", "10.005", "12", OrderLineResult::BadPrice},
        {"1", "0.005", "0.005", "12", OrderLineResult::BadPrice},
        {"1", "600.005", "600.005", "12", OrderLineResult::BadPrice},
        {"1.5", "12.33", "18.495", "12", OrderLineResult::BadTotal},
        {"0.0001", "600", "0.06", "12", OrderLineResult::BadQuantity},
        {"0.000001", "600", "0", "12", OrderLineResult::BadQuantity},
        {"100001", "1", "100001", "12", OrderLineResult::BadQuantity},
        {"1", "600", "600", "-1", OrderLineResult::KotNotNumber},
        {"1", "600", "600", "99999999999999", OrderLineResult::KotNotNumber},
        {"1.5", "12.33", "18.50", "12", OrderLineResult::Saved},
        {"0.125", "600", "75", "12", OrderLineResult::Saved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.qty) + " x " + c.price + " = " + c.total + " kot " + c.kot);
        OrderLine l = line("5", "OP001", c.qty, c.price, 0, outlet().orderTypes.value(0));
        l.total = c.total;
        l.kotNo = c.kot;
        const int before = count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(lines()));
        const OrderLineResult r = saveOrderLine(database(), outlet(), l, clerk());
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(lines())), before + (c.kind == OrderLineResult::Saved));
    }
    // The line total the window works out rounds halves up to the poisa.
    EXPECT_EQ(pos::lineTotal(*Money::parse("1.5"), *Money::parse("12.33")), *Money::parse("18.50"));
    // An edit is held to the same numbers.
    const qint64 bill = order("9", "F0001", "600");
    LineChange e{firstLine(bill), bill, "9", "F0001", "Chicken Curry", "1", "10.005", "10.005", "12", "", ""};
    EXPECT_EQ(editLine(database(), outlet(), e, clerk()).kind, LineChangeResult::BadPrice);
    e = LineChange{firstLine(bill), bill, "9", "F0001", "Chicken Curry", "0.0001", "600", "0.06", "12", "", ""};
    EXPECT_EQ(editLine(database(), outlet(), e, clerk()).kind, LineChangeResult::BadQuantity);
    e = LineChange{firstLine(bill), bill, "9", "F0001", "Chicken Curry", "1", "600", "600", "-1", "", ""};
    EXPECT_EQ(editLine(database(), outlet(), e, clerk()).kind, LineChangeResult::BadPrice);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND quentity = 1 AND totalprice = 600").arg(lines()),
                    {bill}),
              1);
}

// The bill split moves its lines through the same move: a bill settled at
// another workstation after its split was gathered keeps its lines.
TEST_P(OutletGuard, ASplitOfABillSettledMeanwhileMovesNothing)
{
    if (!outlet().tables || outlet().tables->splitTable.isEmpty())
        GTEST_SKIP() << "no bill split";
    const qint64 bill = order("5", "F0001", "600");
    order("5", "F0002", "400", bill);
    ASSERT_TRUE(loadSplitCopy(database(), outlet(), bill));
    const SplitResult split = splitItems(database(), outlet(), bill, {"F0002"});
    ASSERT_EQ(split.kind, SplitResult::Split);
    const Settlement s = printed("5");
    {
        auto second = Database::open(settings());
        ASSERT_EQ(settleBill(*second, outlet(), s, clerk()).kind, SettlementResult::Settled);
    }
    const QString before = written(bill);
    EXPECT_EQ(transferSubTable(database(), outlet(), bill, split.subTable).kind, TransferResult::BillChanged);
    EXPECT_EQ(written(bill), before);
}

// A line added to a bill already open by a workstation that still shows a
// day another workstation has closed meanwhile: the guard holds the business
// date first, so the line is refused for the closed day and nothing of it is
// written; on the new day the same line is dated by it.
TEST_P(OutletGuard, ALineAddedToAnOpenBillOnADayClosedMeanwhileIsRefusedAndOnTheNewDayIsDatedByIt)
{
    const qint64 bill = order("5", "F0001", "600");
    const QDate day = clerk().businessDate, next = day.addDays(1);
    const auto linesOn = [&](const QDate& d) {
        return count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND date = ?").arg(lines()), {bill, d});
    };
    ASSERT_EQ(linesOn(day), 1);
    connectAgain()->exec("UPDATE tblDate SET SDATE = ?", {next});
    const OrderLine more = line("5", "F0002", "1", "400", bill, outlet().orderTypes.value(0));
    try {
        saveOrderLine(database(), outlet(), more, clerk());
        ADD_FAILURE() << "a line of the closed day was taken";
    } catch (const DayClosedError& e) {
        EXPECT_EQ(e.message(), dayClosedMessage(day, next));
        EXPECT_EQ(e.businessDate(), next);
    }
    EXPECT_EQ(linesOn(day), 1);
    EXPECT_EQ(linesOn(next), 0);

    ClerkContext onTheNewDay = clerk();
    onTheNewDay.businessDate = next;
    const OrderLineResult added = saveOrderLine(database(), outlet(), more, onTheNewDay);
    EXPECT_EQ(added.kind, OrderLineResult::Saved);
    EXPECT_EQ(added.bill, bill);
    EXPECT_EQ(linesOn(next), 1);
}

INSTANTIATE_TEST_SUITE_P(Outlets, OutletGuard, ::testing::ValuesIn(outletKeys()),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

// Every path that writes a bill's lines or header, at every outlet, passes
// the guard of that bill before its first write: the fixture's watch
// (support/billwatch.h) fails the test on a write to one of the bill's
// tables that names no bill by its number (a write by line id alone) or a
// bill its guard does not hold, so a path that bypasses the guard, or holds
// another bill than the one it writes, is caught where it runs. Each path
// holds its own bills: the watch forgets what the path before it held. Only
// a new bill's first line has no bill to hold yet.
TEST_P(OutletGuard, EveryPathWritesTheBillOnlyAfterItsGuard)
{
    const Outlet& o = outlet();
    const qint64 bill = order("5", "F0001", "600");
    const qint64 other = order("7", "B0001", "150");
    inHouse(101);
    auto run = [&](const QString& name, const std::function<void()>& f) {
        billWrites.path(name);
        f();
        EXPECT_TRUE(billWrites.heard()) << name.toStdString();
    };
    const OrderLine more = line("5", "F0002", "1", "400", bill, o.orderTypes.value(0));
    run("line save", [&] { EXPECT_EQ(saveOrderLine(database(), o, more, clerk()).kind, OrderLineResult::Saved); });
    const qint64 id = firstLine(bill);
    run("line edit", [&] {
        LineChange c{id, bill, "5", "F0001", "Chicken Curry", "2", "600", "1200", "12", "", ""};
        EXPECT_EQ(editLine(database(), o, c, clerk()).kind, LineChangeResult::Changed);
    });
    run("kitchen ticket mark", [&] {
        const KitchenTickets k = kitchenTickets(database(), o, bill, "1", "5", clerk());
        ASSERT_FALSE(k.lineIds.isEmpty());
        EXPECT_EQ(markSent(database(), o, bill, k.lineIds), LinesMarked::Marked);
    });
    if (o.courseTools)
        run("course edit", [&] { EXPECT_EQ(setCourse(database(), o, {id}, "1st Course", clerk()), LinesMarked::Marked); });
    LoadedBill loaded;
    run("load", [&] { loaded = loadBill(database(), o, parseTableRef("5"), clerk()); });
    run("Process", [&] {
        EXPECT_EQ(processBill(database(), o, loaded.head, loaded.discounts, loaded.state, clerk()).kind, ProcessResult::Done);
    });
    for (const bool print : {false, true})
        run(print ? "print" : "preview", [&] {
            BillRecord rec;
            rec.head = loaded.head;
            rec.discounts = loaded.discounts;
            rec.print = print;
            EXPECT_EQ(recordBill(database(), o, rec, clerk()).kind, RecordedBill::Done);
        });
    run("table change", [&] {
        TableChange c{bill, "5", "9", "2", "2", {}};
        EXPECT_EQ(changeTable(database(), o, c, clerk()).kind, TableChangeResult::Changed);
    });
    run("table transfer", [&] {
        TableTransfer x{bill, "9", 0, "7", other, {}};
        EXPECT_EQ(transferTable(database(), o, x, clerk()).kind, TableChangeResult::Changed);
    });
    database().exec(QStringLiteral("UPDATE %1 SET billprint = 'N'").arg(lines()));
    run("line cancel", [&] {
        LineChange c{id, bill, "9", "F0001", "Chicken Curry", "2", "600", "1200", "12", "", ""};
        EXPECT_EQ(cancelLine(database(), o, c, clerk()).kind, LineChangeResult::Changed);
    });
    if (o.tables && !o.tables->splitTable.isEmpty()) {
        ASSERT_TRUE(loadSplitCopy(database(), o, bill));
        const SplitResult split = splitItems(database(), o, bill, {"B0001"});
        ASSERT_EQ(split.kind, SplitResult::Split);
        const SplitResult second = splitItems(database(), o, bill, {"F0002"});
        ASSERT_EQ(second.kind, SplitResult::Split);
        run("bill split", [&] {
            EXPECT_EQ(transferSubTable(database(), o, bill, second.subTable).kind, TransferResult::Transferred);
        });
    }
    // Last: the bill leaves its table for a room bill.
    run("table change to a room", [&] {
        TableChange c{bill, "9", "R101", "2", "2", {}};
        EXPECT_EQ(changeTable(database(), o, c, clerk()).kind, TableChangeResult::Changed);
    });
    EXPECT_EQ(billWrites.faults().join(QLatin1Char('\n')).toStdString(), "");
}
