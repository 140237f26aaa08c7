// The rules a function bill keeps once it is printed and once part of it is
// received: a rebill takes the whole bill or nothing is changed, a bill whose
// items or advances changed since its print is not settled until it is
// printed again, a reprint never falls below what was received, the
// registration's advances reach the bill, the room a bill goes to is read
// whole, and a settlement deleted after its day was closed leaves that day's
// ledger and cash sheet as they were.

#include "billfixture.h"

#include "banquets/advances.h"
#include "banquets/funreports.h"
#include "banquets/items.h"
#include "banquets/registration.h"
#include "support/builders.h"

#include <functional>

using namespace hotel;
using namespace hotel::banquets;

class BillGuardTest : public BillTest {
protected:
    void prepare() override
    {
        BillTest::prepare();
        addFunction(20, {{"FOOD", "LUNCH", 10000}});
        addBill(20, 10000, 0, 0, 10000);
    }

    // A registered function with the marriage's dinner for 100 (120000) and
    // the hall (50000), saved as the item window saves them: 170000.
    qint64 registeredMarriage()
    {
        const RegistrationResult r = registerFunction(database(), registrationOf(0), ctx);
        EXPECT_EQ(r.kind, RegistrationResult::Saved);
        EXPECT_EQ(saveItem(database(), registrationItems(),
                           item(r.functionNo, "DINNER", "FOOD", "DINNER BUFFET", "1200", "100"), ctx)
                      .kind,
                  ItemResult::Added);
        EXPECT_EQ(saveItem(database(), registrationItems(),
                           item(r.functionNo, "DINNER", "BANQUET HALL", "HALL RENT BANQUET", "50000", "1"), ctx)
                      .kind,
                  ItemResult::Added);
        return r.functionNo;
    }
    Money net(qint64 fn) { return money("SELECT grandtotal FROM tblfunbill WHERE functionno = ?", {fn}); }
    int openRows(qint64 fn)
    {
        return count("SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE functionno = ? AND close = 0 AND paid = 0", {fn});
    }
    int rows(qint64 fn) { return count("SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE functionno = ?", {fn}); }
};

// A rebill removes every row the earlier settlement wrote and writes the
// amount given: of 0 the bill stood settled with nothing received, of a part
// the rest was gone with no row saying where. Both are refused with nothing
// changed; the whole bill is rebilled.
TEST_F(BillGuardTest, ARebillOfNothingOrOfAPartIsRefusedAndTheEarlierSettlementStays)
{
    ASSERT_EQ(settle(20, "4000", "CASH").kind, SettlementResult::Saved);
    ASSERT_TRUE(settle(20, "6000", "CREDIT", "ACME TRADING").closed);
    const struct {
        const char *amount, *mode, *chargeTo;
        SettlementResult::Kind kind;
    } cases[] = {
        {"0", "CASH", "", SettlementResult::BadAmount},
        {"0", "CREDIT", "ACME TRADING", SettlementResult::BadAmount},
        {"-10000", "CASH", "", SettlementResult::BadAmount},
        {"4000", "CASH", "", SettlementResult::RebillNotWhole},
        {"6000", "CREDIT", "ACME TRADING", SettlementResult::RebillNotWhole},
        {"9999.99", "CREDIT CARD", "AMEX CREDIT CARD (CBL)", SettlementResult::RebillNotWhole},
        {"10000.005", "CASH", "", SettlementResult::BadAmount},
        {"10000.01", "CASH", "", SettlementResult::AboveDue},
        {"12abc", "CASH", "", SettlementResult::BadAmount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " " + c.mode);
        const SettlementResult r = rebill(20, QString::fromLatin1(c.amount), QString::fromLatin1(c.mode),
                                          QString::fromLatin1(c.chargeTo));
        EXPECT_EQ(r.kind, c.kind);
        if (c.kind == SettlementResult::RebillNotWhole) {
            EXPECT_EQ(r.due, amount("10000"));
        }
        EXPECT_EQ(receivedOn(database(), 20), amount("10000"));
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive WHERE functionno = 20"), 2);
        EXPECT_EQ(cityRows(20), QStringList{"HA0300 6000 0 20 CHARGE Company Credit"});
        EXPECT_EQ(variantText(database().scalar("SELECT PayMode FROM tblfunbill WHERE functionno = 20")), "CREDIT");
    }
    // The whole bill moves to the new mode.
    ASSERT_EQ(rebill(20, "10000", "CASH").kind, SettlementResult::Saved);
    EXPECT_EQ(receivedOn(database(), 20), amount("10000"));
    EXPECT_TRUE(cityRows(20).isEmpty());
    EXPECT_EQ(variantText(database().scalar("SELECT PayMode FROM tblfunbill WHERE functionno = 20")), "CASH");
    // A receive of 0 stays a valid part of a settlement.
    addFunction(21, {{"FOOD", "LUNCH", 500}});
    addBill(21, 500, 0, 0, 500);
    const SettlementResult nothing = settle(21, "0", "CASH");
    EXPECT_EQ(nothing.kind, SettlementResult::Saved);
    EXPECT_FALSE(nothing.closed);
}

// The settlement closes every row of the function: one added or changed
// since the print (or an advance taken since) would be paid and billed
// nowhere. It is refused with nothing written until the bill is printed
// again, and the reprinted bill then settles and closes every row.
TEST_F(BillGuardTest, ARowChangedSinceThePrintIsNeverClosedUnbilled)
{
    const struct {
        const char* change;
        bool partFirst;
        Money reprinted;  // the net printed again
        std::function<void(qint64)> apply;
    } cases[] = {
        {"100 soft drinks added", false, amount("178000"),
         [this](qint64 fn) {
             EXPECT_EQ(saveItem(database(), registrationItems(),
                                item(fn, "DINNER", "BEVERAGE", "SOFT DRINKS", "80", "100"), ctx)
                           .kind,
                       ItemResult::Added);
         }},
        {"the dinner saved again with 50 persons", true, amount("230000"),
         [this](qint64 fn) {
             EXPECT_EQ(saveItem(database(), registrationItems(),
                                item(fn, "DINNER", "FOOD", "DINNER BUFFET", "1200", "50"), ctx)
                           .kind,
                       ItemResult::Merged);
         }},
        {"the dinner changed to 50 persons", true, amount("110000"),
         [this](qint64 fn) {
             ItemChange c;
             c.entry = item(fn, "DINNER", "FOOD", "DINNER BUFFET", "1200", "50");
             c.id = qint64(variantNumber(database().scalar(
                 "SELECT itemid FROM tblfun_dtl_dtl WHERE functionno = ? AND itemcode = 'FN00002'", {fn})));
             c.loadedCode = "FN00002";
             c.loadedServiceTime = "19:00";
             EXPECT_EQ(updateItem(database(), registrationItems(), c, ctx).kind, ItemResult::Updated);
         }},
        {"an advance taken on the registration", true, amount("150000"),
         [this](qint64 fn) {
             EXPECT_EQ(saveBanquetAdvance(database(), registrationAdvance(),
                                          advance(fn, "20000", BanquetPayMode::Cash), ctx)
                           .kind,
                       BanquetAdvanceResult::Saved);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        const qint64 fn = registeredMarriage();
        ASSERT_EQ(printBill(fn, "0", "0", "0").kind, FunctionBillResult::Printed);
        ASSERT_EQ(net(fn), amount("170000"));
        EXPECT_FALSE(billChangedSincePrint(database(), fn));
        const Money part = c.partFirst ? amount("64000") : Money();
        if (c.partFirst) {
            ASSERT_EQ(settle(fn, "64000", "CASH").kind, SettlementResult::Saved);
        }
        c.apply(fn);
        EXPECT_TRUE(billChangedSincePrint(database(), fn));
        for (const Money amount : {amount("170000") - part, c.reprinted - part}) {
            EXPECT_EQ(settle(fn, amount.toString(), "CASH").kind, SettlementResult::BillChanged);
            EXPECT_EQ(receivedOn(database(), fn), part);
            EXPECT_EQ(openRows(fn), rows(fn));
        }
        // Printed again, the bill carries the change and closes every row.
        const FunctionBillResult again = printBill(fn, "0", "0", "0");
        ASSERT_EQ(again.kind, FunctionBillResult::Printed);
        EXPECT_EQ(net(fn), c.reprinted);
        EXPECT_FALSE(billChangedSincePrint(database(), fn));
        const SettlementResult rest = settle(fn, (c.reprinted - part).toString(), "CASH");
        ASSERT_EQ(rest.kind, SettlementResult::Saved);
        EXPECT_TRUE(rest.closed);
        EXPECT_EQ(openRows(fn), 0);
        // The settled bill's total is the one its net was printed for.
        const report::ReportRequest settled = settledBillRequest(database(), fn);
        EXPECT_EQ(formula(settled, "forNetPayable"), FormatWholeGrouped(c.reprinted) + ".00");
        EXPECT_EQ(formula(settled, "forTotalAmt"),
                  FormatWholeGrouped(storedBill(database(), fn).figures.total) + ".00");
        EXPECT_EQ(storedBill(database(), fn).figures.total - storedBill(database(), fn).figures.advances,
                  c.reprinted);
    }
}

// A reprint after part of the bill was received may not take the net below
// what was received: the bill could never be received again and would stay
// in the receive list for good. A reprint to what was received or above is
// taken, and it clears a bill an earlier print left below its receipts.
TEST_F(BillGuardTest, AReprintBelowWhatWasReceivedIsRefusedAndOneAboveIsTaken)
{
    addFunction(50, {{"FOOD", "DINNER", 10000}});
    ASSERT_EQ(printBill(50, "0", "0", "0").kind, FunctionBillResult::Printed);
    ASSERT_EQ(settle(50, "6000", "CASH").kind, SettlementResult::Saved);
    const struct {
        const char* discount;
        FunctionBillResult::Kind kind;
        const char* net;  // the stored net after the print
    } cases[] = {
        {"60", FunctionBillResult::BelowReceived, "10000"},
        {"40.01", FunctionBillResult::BelowReceived, "10000"},
        {"100", FunctionBillResult::BelowReceived, "10000"},
        {"30", FunctionBillResult::Printed, "7000"},
        {"40", FunctionBillResult::Printed, "6000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discount);
        const FunctionBillResult r = printBill(50, c.discount, "0", "0");
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(net(50), amount(c.net));
        if (c.kind == FunctionBillResult::BelowReceived) {
            EXPECT_EQ(r.received, amount("6000"));
            EXPECT_EQ(money("SELECT Amount FROM tblfun_dtl_dtl WHERE functionno = 50"), amount("10000"));
        }
    }
    // At what was received, the bill is closed by a receive of 0.
    EXPECT_EQ(receivableBills(database(), SettleMode::Receive, ctx.businessDate).size(), 2u);
    const SettlementResult last = settle(50, "0", "CASH");
    ASSERT_EQ(last.kind, SettlementResult::Saved);
    EXPECT_TRUE(last.closed);

    // A bill an earlier print left below its receipts takes no amount at
    // all; printed again above them it is received and closed.
    addFunction(51, {{"FOOD", "DINNER", 10000}});
    ASSERT_EQ(printBill(51, "0", "0", "0").kind, FunctionBillResult::Printed);
    ASSERT_EQ(settle(51, "6000", "CASH").kind, SettlementResult::Saved);
    database().exec("UPDATE tblfunbill SET discountrate = 60, discountamount = 6000, afterdiscount = 4000, "
                    "totalprice = 4000, grandtotal = 4000 WHERE functionno = 51");
    EXPECT_EQ(settle(51, "0", "CASH").kind, SettlementResult::AboveDue);
    ASSERT_EQ(printBill(51, "0", "0", "0").kind, FunctionBillResult::Printed);
    const SettlementResult cleared = settle(51, "4000", "CASH");
    ASSERT_EQ(cleared.kind, SettlementResult::Saved);
    EXPECT_TRUE(cleared.closed);
}

// Fault: an item edited down after part of the bill was received was taken,
// and the bill could then be neither printed again nor settled until the
// item was put back. The item's save refuses it, with nothing written; an
// edit that keeps the bill at what was received or above is taken.
TEST_F(BillGuardTest, AnItemEditedBelowWhatWasReceivedIsRefusedAtItsSave)
{
    const qint64 fn = registeredMarriage();
    ASSERT_EQ(printBill(fn, "0", "0", "0").kind, FunctionBillResult::Printed);
    ASSERT_EQ(settle(fn, "64000", "CASH").kind, SettlementResult::Saved);
    const qint64 dinner = qint64(variantNumber(
        database().scalar("SELECT itemid FROM tblfun_dtl_dtl WHERE functionno = ? AND itemcode = 'FN00002'", {fn})));
    auto edit = [&](const char* persons) {
        ItemChange c;
        c.entry = item(fn, "DINNER", "FOOD", "DINNER BUFFET", "1200", persons);
        c.id = dinner;
        c.loadedCode = "FN00002";
        c.loadedServiceTime = "19:00";
        return updateItem(database(), registrationItems(), c, ctx).kind;
    };
    // 10 persons: 12000 and the hall's 50000 are 62000, below the 64000 received.
    EXPECT_EQ(edit("10"), ItemResult::BelowReceived);
    EXPECT_EQ(money("SELECT totalamount FROM tblfun_dtl_dtl WHERE itemid = ?", {dinner}), amount("120000"));
    // 12 persons: 64400, at or above what was received.
    EXPECT_EQ(edit("12"), ItemResult::Updated);
    EXPECT_EQ(money("SELECT totalamount FROM tblfun_dtl_dtl WHERE itemid = ?", {dinner}), amount("14400"));
    ASSERT_EQ(printBill(fn, "0", "0", "0").kind, FunctionBillResult::Printed);
    EXPECT_EQ(net(fn), amount("64400"));
    const SettlementResult rest = settle(fn, "400", "CASH");
    ASSERT_EQ(rest.kind, SettlementResult::Saved);
    EXPECT_TRUE(rest.closed);
}

// An advance taken on a registered function reaches its rows at the
// registration's Update; the print carries any the Update has not, so the
// bill never leaves one off (the guest would pay it twice). Every order
// gives the same bill, the advance carried once.
TEST_F(BillGuardTest, AnAdvanceOnTheRegistrationReachesTheBillWhicheverComesFirst)
{
    // T 170000, D 17000, after 153000, S 15300, V 25245: 193545 less 20000.
    const Money withAdvance = amount("173545");
    const struct {
        const char* order;
        bool updateFirst, printFirst;
    } cases[] = {{"advance, then the print", false, false},
                 {"advance, the Update, then the print", true, false},
                 {"the print, the advance, then the print again", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        const qint64 fn = registeredMarriage();
        if (c.printFirst) {
            ASSERT_EQ(printBill(fn, "10", "10", "15").kind, FunctionBillResult::Printed);
            EXPECT_EQ(net(fn), amount("193545"));
        }
        ASSERT_EQ(saveBanquetAdvance(database(), registrationAdvance(), advance(fn, "20000", BanquetPayMode::Cash), ctx)
                      .kind,
                  BanquetAdvanceResult::Saved);
        if (c.printFirst) {
            EXPECT_EQ(settle(fn, "193545", "CASH").kind, SettlementResult::BillChanged);
        }
        if (c.updateFirst) {
            Registration r = registrationOf(0);
            ASSERT_EQ(updateRegistration(database(), fn, r, ctx).paymentRows, 1);
        }
        const FunctionBillResult p = printBill(fn, "10", "10", "15");
        ASSERT_EQ(p.kind, FunctionBillResult::Printed);
        EXPECT_EQ(p.advancesCarried, c.updateFirst ? 0 : 1);
        EXPECT_EQ(p.figures.advances, amount("20000"));
        EXPECT_EQ(net(fn), withAdvance);
        EXPECT_EQ(formula(p.request, "forAdvance"), "20,000.00");
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblfun_dtl_dtl WHERE functionno = ? AND itemtype = 'PAYMENT'", {fn}), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunadvance WHERE bookingno = ? AND transfer = 0", {fn}), 0);
        // The Update after the print carries nothing more.
        EXPECT_EQ(updateRegistration(database(), fn, registrationOf(0), ctx).paymentRows, 0);
        EXPECT_EQ(settle(fn, "193545", "CASH").kind, SettlementResult::AboveDue);
        const SettlementResult paid = settle(fn, withAdvance.toString(), "CASH");
        ASSERT_EQ(paid.kind, SettlementResult::Saved);
        EXPECT_TRUE(paid.closed);
    }
}

// The charge-to box of a room credit is editable: its text is read whole as
// a room of the in-house list, never by its leading digits.
TEST_F(BillGuardTest, ARoomCreditsChargeToIsReadWholeAsARoom)
{
    test::addRoom(database(), {.no = 101, .gust = 1});
    test::addStay(database(), {.room = 101});
    for (const char* typed : {"101abc", "101.5", "1e2", "101-102", "abc", "0", "-101", "101 102"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(settle(20, "10000", "ROOM CREDIT", QString::fromLatin1(typed)).kind,
                  SettlementResult::RoomNotInHouse);
        EXPECT_EQ(chargeToRoom(QString::fromLatin1(typed)), 0);
        EXPECT_EQ(masterRoomText(database(), QString::fromLatin1(typed)), QString());
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive"), 0);
    EXPECT_EQ(chargeToRoom(" 101 "), 101);
    ASSERT_EQ(settle(20, "10000", "ROOM CREDIT", "101").kind, SettlementResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 101 AND paid_out = 20"), 1);
}

// A settlement deleted after its day was closed leaves that day's city rows
// as the close took them and posts the removal on the business date; rows of
// a receipt of the business date itself are removed. The removal's rows are
// never taken by a later delete.
TEST_F(BillGuardTest, ASettlementDeletedAfterItsDayIsClosedPostsTheRemovalOnTheBusinessDate)
{
    const QDate first = ctx.businessDate;
    ASSERT_EQ(settle(20, "4000", "CREDIT", "ACME TRADING").kind, SettlementResult::Saved);
    day(first.addDays(1));  // the day is closed: the business date moves on
    ASSERT_EQ(settle(20, "6000", "CREDIT CARD", "AMEX CREDIT CARD (CBL)").kind, SettlementResult::Saved);
    ASSERT_EQ(deleteSettlement(database(), "20", ctx).kind, SettlementDeleteResult::Deleted);

    auto ledger = [&](const QDate& d) {
        const RecordSet rs = database().query(
            "SELECT AC_NO, DR, CR, SourceKind, UserId FROM city WHERE BILL_NO = '20' AND DATE = ? ORDER BY ItemId", {d});
        QStringList out;
        for (int k = 0; k < rs.rowCount(); ++k)
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(variantText(rs.at(k, "AC_NO")), rs.moneyAt(k, "DR").toString(), rs.moneyAt(k, "CR").toString(),
                            variantText(rs.at(k, "SourceKind")), variantText(rs.at(k, "UserId")));
        return out;
    };
    // The closed day keeps its row; the removal stands against it today; the
    // card rows of today's receipt are gone.
    EXPECT_EQ(ledger(first), QStringList{"HA0300 4000 0 BANQUET SETTLEMENT CLERK"});
    EXPECT_EQ(ledger(first.addDays(1)), QStringList{"HA0300 0 4000 BANQUET SETTLEMENT REMOVED CLERK"});
    EXPECT_EQ(money("SELECT SUM(DR) - SUM(CR) FROM city WHERE AC_NO = 'HA0300'"), Money());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive"), 0);
    EXPECT_EQ(receivableBills(database(), SettleMode::Receive, ctx.businessDate).size(), 1u);

    // Settled and deleted again today: the removal's row stays.
    ASSERT_EQ(settle(20, "10000", "CREDIT", "ACME TRADING").kind, SettlementResult::Saved);
    ASSERT_EQ(deleteSettlement(database(), "20", ctx).kind, SettlementDeleteResult::Deleted);
    EXPECT_EQ(ledger(first.addDays(1)), QStringList{"HA0300 0 4000 BANQUET SETTLEMENT REMOVED CLERK"});
    EXPECT_EQ(ledger(first), QStringList{"HA0300 4000 0 BANQUET SETTLEMENT CLERK"});
}

// A cash settlement of 5 January deleted on 6 January: the cash sheet of the
// 5th still shows what that day's close counted, the 6th shows the removal,
// and the function is unsettled for every other reader, so that it is
// settled again. A receipt of the day of the delete simply goes.
TEST_F(BillGuardTest, ACashSettlementDeletedAfterItsDayIsClosedStaysOnThatDaysCashSheet)
{
    const QDate fifth(2026, 1, 5), sixth(2026, 1, 6);
    ASSERT_EQ(ctx.businessDate, fifth);
    ASSERT_EQ(settle(20, "4000", "CASH").kind, SettlementResult::Saved);
    day(sixth);
    ASSERT_EQ(settle(20, "1000", "CASH").kind, SettlementResult::Saved);
    auto sheet = [&](const QDate& from, const QDate& to) {
        banquetReport(database(), 2, from, to, ctx.businessDate);
        const RecordSet rs = database().query("SELECT date, functionno, cash FROM tblfun_cash WHERE fldWorkstation = ? "
                                              "ORDER BY date, cash",
                                              {database().workstation()});
        QStringList out;
        for (int k = 0; k < rs.rowCount(); ++k)
            out << QStringLiteral("%1 %2 %3")
                       .arg(variantDate(rs.at(k, "date")).toString(Qt::ISODate), variantText(rs.at(k, "functionno")),
                            rs.moneyAt(k, "cash").toString());
        return out;
    };
    const QStringList closedDay = sheet(fifth, fifth);
    ASSERT_EQ(closedDay, QStringList{"2026-01-05 20 4000"});

    ASSERT_EQ(deleteSettlement(database(), "20", ctx).kind, SettlementDeleteResult::Deleted);
    EXPECT_EQ(sheet(fifth, fifth), closedDay);
    EXPECT_EQ(sheet(sixth, sixth), QStringList{"2026-01-06 20 -4000"});
    EXPECT_EQ(sheet(fifth, sixth), (QStringList{"2026-01-05 20 4000", "2026-01-06 20 -4000"}));

    // Unsettled everywhere else: nothing found to delete again, the bill
    // listed for receiving, and settled again in full.
    EXPECT_FALSE(hasSettlement(database(), "20"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive"), 0);
    EXPECT_EQ(deleteSettlement(database(), "20", ctx).kind, SettlementDeleteResult::NotFound);
    ASSERT_EQ(receivableBills(database(), SettleMode::Receive, ctx.businessDate).size(), 1u);
    const SettlementResult again = settle(20, "10000", "CASH");
    ASSERT_EQ(again.kind, SettlementResult::Saved);
    EXPECT_TRUE(again.closed);
    EXPECT_EQ(sheet(sixth, sixth), (QStringList{"2026-01-06 20 -4000", "2026-01-06 20 10000"}));
    EXPECT_EQ(sheet(fifth, fifth), closedDay);
}

// The banquet beside the desks: each refusal a function's bill holds goes
// through every item path that writes its rows (an item added, the same item
// saved again, an item changed, an item deleted), and a refused change
// writes nothing. A settled function takes no item; a printed bill keeps
// its items; one received in part is not taken below what it received.
TEST_F(BillGuardTest, EveryItemPathOfAFunctionRefusesWhatItsBillRefusesWithNothingWritten)
{
    enum class State { Printed, ReceivedInPart, Settled };
    enum class Path { Add, Merge, Update, Delete };
    const struct {
        State state;
        Path path;
        ItemResult::Kind kind;
    } cases[] = {
        {State::Settled, Path::Add, ItemResult::NoOwner},
        {State::Settled, Path::Merge, ItemResult::NoOwner},
        {State::Settled, Path::Update, ItemResult::NoOwner},
        {State::Settled, Path::Delete, ItemResult::BillPrinted},
        {State::ReceivedInPart, Path::Update, ItemResult::BelowReceived},
        {State::ReceivedInPart, Path::Delete, ItemResult::BillPrinted},
        {State::Printed, Path::Delete, ItemResult::BillPrinted},
    };
    const char* states[] = {"printed", "received in part", "settled"};
    const char* paths[] = {"add", "merge", "update", "delete"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(states[int(c.state)]) + ", " + paths[int(c.path)]);
        const qint64 fn = registeredMarriage();
        ASSERT_EQ(printBill(fn, "0", "0", "0").kind, FunctionBillResult::Printed);
        if (c.state == State::ReceivedInPart) {
            ASSERT_EQ(settle(fn, "64000", "CASH").kind, SettlementResult::Saved);
        }
        if (c.state == State::Settled) {
            ASSERT_TRUE(settle(fn, "170000", "CASH").closed);
        }
        const qint64 dinner = qint64(variantNumber(
            database().scalar("SELECT itemid FROM tblfun_dtl_dtl WHERE functionno = ? AND itemcode = 'FN00002'", {fn})));
        auto written = [&] {
            QString text;
            const RecordSet rs = database().query(
                "SELECT itemid, itemcode, person, totalamount, close, paid FROM tblfun_dtl_dtl WHERE functionno = ? "
                "ORDER BY itemid",
                {fn});
            for (int i = 0; i < rs.rowCount(); ++i)
                for (int col = 0; col < rs.columnCount(); ++col)
                    text += variantText(rs.at(i, col)).trimmed() + QLatin1Char('|');
            return text + QStringLiteral(" bill:") + net(fn).toString();
        };
        const QString before = written();
        ItemResult::Kind kind = ItemResult::Added;
        switch (c.path) {
        case Path::Add:
            kind = saveItem(database(), registrationItems(), item(fn, "DINNER", "BEVERAGE", "SOFT DRINKS", "80", "100"), ctx)
                       .kind;
            break;
        case Path::Merge:
            kind = saveItem(database(), registrationItems(), item(fn, "DINNER", "FOOD", "DINNER BUFFET", "1200", "50"), ctx)
                       .kind;
            break;
        case Path::Update: {
            ItemChange change;
            change.entry = item(fn, "DINNER", "FOOD", "DINNER BUFFET", "1200", "10");
            change.id = dinner;
            change.loadedCode = "FN00002";
            change.loadedServiceTime = "19:00";
            kind = updateItem(database(), registrationItems(), change, ctx).kind;
            break;
        }
        case Path::Delete:
            kind = deleteItem(database(), registrationItems(), dinner).kind;
            break;
        }
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(written(), before);
    }
}
