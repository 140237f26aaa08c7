// "Bill &Receive": a laundry bill charged to the guest's folio (one SL002
// line, paid_out 6, once per bill), to a company's city-ledger account, or
// given as complimentary, house use or void; the refusals write nothing.

#include "laundryfixture.h"

#include "accounts/cityposting.h"
#include "laundry/laundrydesk.h"
#include "support/dayclosing.h"

#include <atomic>
#include <thread>

using namespace hotel;
using namespace hotel::laundry;

// Settles laundry bills through settleBill and checks the rows it leaves in billHK, s1, city,
// salesHK, tblAudit and ChallanNo. Most tests take the same path: an order makes the bill,
// processed() prices it, settlement() joins that Pricing to a pay mode and a charge-to, and
// settleBill returns a kind that is either Settled or the reason for refusal. The pricing has to
// come after the last order line, because a settlement is checked against the bill as it was
// priced. Refusal and failure tests compare counts taken before and after the call. Two tests set
// process-wide hooks, to hold a settlement or make it fail, and clear them again before they end.
class Receiving : public LaundryTest {
protected:
    // Everything a settlement may write, counted.
    QString written()
    {
        // The counts are joined into one string so that a single comparison covers five tables,
        // and a failure prints which count moved. Rows are counted, not read: a value changed in
        // place, such as Express or Cancelar, needs a check of its own in the test.
        return QStringLiteral("billHK %1, s1 %2, city %3, audit %4, paid %5")
            .arg(count("SELECT COUNT(*) FROM billHK"))
            .arg(count("SELECT COUNT(*) FROM s1 WHERE paid_out = 6"))
            .arg(count("SELECT COUNT(*) FROM city"))
            .arg(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Lad./Min Bill Receive'"))
            .arg(count("SELECT COUNT(*) FROM salesHK WHERE paid = 'Y'"));
    }
};

TEST_F(Receiving, ARoomTransferPostsOneFolioLine)
{
    // The bill has two order lines worth 400 together; the check on salesHK further down expects
    // both to be closed.
    const qint64 b = bill();
    const Pricing p = processed(b, "12.5", "10", "15", true);  // gross 400, net 350 + 175 express
    const SettlementResult r = settleBill(database(), settlement(b, p, "Room Transfer", "101"), clerk());
    ASSERT_EQ(r.kind, SettlementResult::Settled);
    EXPECT_EQ(r.postedRoom, 101);
    EXPECT_EQ(r.serviceCode, "RT001");

    const RecordSet bh = database().query("SELECT tableno, Roomno, chargeto, scode, paid, amount, totalprice, kotmain, "
                                          "CancelReason, date FROM billHK WHERE kotno = ?",
                                          {b});
    ASSERT_EQ(bh.rowCount(), 1);
    // A room transfer leaves tableno at 0 and carries the room in Roomno and chargeto. Given-away
    // bills differ: there tableno holds the charge-to.
    EXPECT_EQ(bh.text(0), "0");
    EXPECT_EQ(bh.number(1), 101);
    EXPECT_EQ(bh.text(2), "101");
    EXPECT_EQ(bh.text(3), "RT001");
    EXPECT_EQ(bh.text(4), "1");
    EXPECT_EQ(bh.money(5), p.state.BillGrandTotal);
    EXPECT_EQ(bh.money(6), Money::fromTaka(525));
    EXPECT_EQ(bh.text(7), "7");
    EXPECT_TRUE(bh.isNull(8));

    const RecordSet line = database().query(
        "SELECT scode, paid_out, sel, trbillno, billno, credit, close, Bfast, ammount, service, tax, st, Balance, "
        "Sname, name, fldShiftId, MgRemarks FROM s1 WHERE paid_out = 6");
    ASSERT_EQ(line.rowCount(), 1);
    EXPECT_EQ(line.text(0), "SL002");
    EXPECT_EQ(line.number(1), 6);
    // The bill number stands twice, in sel as a number and in trbillno as text, while billno ties
    // the line to the stay through the Rcard of the room's Master row.
    EXPECT_EQ(line.number(2), b);
    EXPECT_EQ(line.text(3), QString::number(b));
    EXPECT_EQ(line.text(4), database().scalar("SELECT Rcard FROM Master WHERE roomno = 101").toString());
    EXPECT_EQ(line.money(5), Money());
    EXPECT_EQ(line.number(6), 0);
    EXPECT_EQ(line.text(7), "N");
    // ammount is the net charge with the express surcharge in it but without service and VAT: 400
    // less 12.5 % is 350, plus half of that, 175, gives 525. Service is then 10 % of 525, or
    // 52.50, and VAT is reckoned on 577.50.
    EXPECT_EQ(line.money(8), Money::fromTaka(525));
    EXPECT_EQ(line.money(9), *Money::parse("52.5"));
    EXPECT_EQ(line.money(10), p.state.BillVatAmt);
    EXPECT_EQ(line.money(11), Money::fromTaka(50));
    // Balance holds the express surcharge, which is already inside ammount; adding the two would
    // count 175 twice.
    EXPECT_EQ(line.money(12), Money::fromTaka(175));
    EXPECT_EQ(line.text(13), "Laundry");
    EXPECT_EQ(line.text(14), "JOHN SMITH");
    EXPECT_EQ(line.number(15), 2);
    EXPECT_EQ(line.text(16), "N/A");
    // The surcharge reaches the bill's tblDiscountHK row through the settlement; a settlement that
    // is rolled back leaves Express at zero.
    EXPECT_EQ(database().scalarMoney("SELECT Express FROM tblDiscountHK WHERE kotno = ?", {b}), Money::fromTaka(175));
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesHK WHERE kotno = ? AND paid = 'Y' AND closer = 'Y'", {b}), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    EXPECT_TRUE(openBills(database()).empty());
}

TEST_F(Receiving, TheWholeTakaDiscountOnTheFolioLineRoundsHalfToEven)
{
    addItem("LX001", "Coat", 100, "GENTS", "LAUNDRY");
    // On a price of 100 the percentages give discounts of 12.50 and 13.50. Half to even makes them
    // 12 and 14. The first case would fail if halves were rounded up (13), the second if they were
    // cut off (13).
    for (const auto& [pct, st] : std::vector<std::pair<const char*, int>>{{"12.5", 12}, {"13.5", 14}}) {
        // Each pass must find one folio line, since the scalar query below has no bill number to
        // choose by.
        seed("DELETE FROM s1");
        const qint64 b = addLine(database(), order("101", "LX001", "1"), clerk()).bill;
        const Pricing p = processed(b, pct);
        ASSERT_EQ(settleBill(database(), settlement(b, p, "Room Transfer", "101"), clerk()).kind,
                  SettlementResult::Settled);
        EXPECT_EQ(database().scalarMoney("SELECT st FROM s1 WHERE paid_out = 6"), Money::fromTaka(st)) << pct;
    }
}

TEST_F(Receiving, ANoPostingStayRefusesAndNothingIsWritten)
{
    // The second argument marks the stay as taking no postings. The guest is in house, so the
    // refusal has to come from that mark and not from a missing stay.
    inHouse(102, true);
    const qint64 b = bill();
    const Pricing p = processed(b);
    const QString before = written();
    EXPECT_EQ(settleBill(database(), settlement(b, p, "Room Transfer", "102"), clerk()).kind, SettlementResult::NoPosting);
    EXPECT_EQ(written(), before);
    // Room 103 is added without a stay, which gives a different refusal from the no-posting one.
    // The bill is still open and its pricing still valid, because the first refusal wrote nothing.
    hotel::test::addRoom(database(), {.no = 103});
    EXPECT_EQ(settleBill(database(), settlement(b, p, "Room Transfer", "103"), clerk()).kind,
              SettlementResult::RoomNotInHouse);
    EXPECT_EQ(written(), before);
}

TEST_F(Receiving, AnUnknownCompanyRefusesAndAnEmptyPayModeAsks)
{
    const qint64 b = bill();
    const Pricing p = processed(b);
    const QString before = written();
    // One bill serves all three refusals, since none of them closes it. Each call has a single
    // thing wrong: an account that does not exist, no pay mode beside a valid company, and a room
    // transfer without a room.
    EXPECT_EQ(settleBill(database(), settlement(b, p, "Credit", "NO SUCH LTD"), clerk()).kind,
              SettlementResult::UnknownAccount);
    EXPECT_EQ(settleBill(database(), settlement(b, p, "", "ACME LTD"), clerk()).kind, SettlementResult::NoPayMode);
    EXPECT_EQ(settleBill(database(), settlement(b, p, "Room Transfer", ""), clerk()).kind,
              SettlementResult::NoRoom);
    EXPECT_EQ(written(), before);
}

TEST_F(Receiving, CompanyCreditDebitsTheAccountWithTheOrdersDate)
{
    const qint64 b = bill();
    const Pricing p = processed(b, "10");
    // Ordered the day before, kept open past that day's close.
    seed(QStringLiteral("UPDATE %1 SET date = ? WHERE kotno = ?").arg(hotel::laundry::laundryDesk().orders.linesTable),
         {QDate(2024, 3, 29), b});
    // The blanks around the name are deliberate: the account must still be found, and AC_NAME
    // below is expected without them.
    Settlement s = settlement(b, p, "Credit", " ACME LTD ");
    // The settlement carries the order's date, a day behind the clerk's business date of 30 March,
    // and both the ledger row and the billHK row must keep the earlier day.
    s.date = QDate(2024, 3, 29);
    ASSERT_EQ(settleBill(database(), s, clerk()).kind, SettlementResult::Settled);
    const RecordSet c = database().query("SELECT AC_NO, AC_NAME, BILL_NO, BY, DR, DATE, TYPE, PERTICULAR, LedgerType, "
                                         "Outlet, SourceKind FROM city");
    ASSERT_EQ(c.rowCount(), 1);
    EXPECT_EQ(c.text(0), "HA0200");
    EXPECT_EQ(c.text(1), "ACME LTD");
    EXPECT_EQ(c.text(2), QString::number(b));
    EXPECT_EQ(c.text(3), "CHARGE");
    // The debit is the whole bill with service and VAT: 400 less 10 % is 360, plus 36 service and
    // 59.40 VAT makes 455.40.
    EXPECT_EQ(c.money(4), p.state.BillGrandTotal);
    EXPECT_EQ(c.at(0, 5).toDate(), QDate(2024, 3, 29));
    EXPECT_EQ(c.text(6), "FOOD");
    EXPECT_EQ(c.text(7), "From Laundry Module");
    EXPECT_EQ(c.text(8), "Company Credit");
    // TYPE reads FOOD for a laundry bill too, so Outlet is the column that tells the laundry's
    // ledger rows from another outlet's.
    EXPECT_EQ(c.text(9), "LAUNDRY");
    // The order lines' room field, 0 on every laundry line.
    EXPECT_EQ(variantText(database().scalar("SELECT REF FROM city")), "0");
    EXPECT_EQ(database().scalar("SELECT scode FROM billHK").toString(), "RM001");
    EXPECT_EQ(database().scalar("SELECT date FROM billHK").toDate(), QDate(2024, 3, 29));
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE paid_out = 6"), 0);
}

TEST_F(Receiving, TheLaundrysLedgerRowsAreItsOwn)
{
    // Laundry bill 57 beside a table booking "57" of the restaurant: removing
    // the laundry bill's rows leaves the booking's.
    accounts::CityEntry advance;
    advance.acNo = "HA0200";
    advance.acName = "ACME LTD";
    advance.billNo = "57";
    advance.by = "PAYMENT";
    advance.cr = Money::fromTaka(1000);
    advance.date = QDate(2024, 3, 30);
    // The advance shares account, bill number and date with the laundry's row to come. Only its
    // source kind and outlet keep it apart when rows are removed by source.
    advance.sourceKind = accounts::source::tableAdvance();
    advance.outlet = QStringLiteral("RESTAURANT");
    accounts::post(database(), {advance});
    // The order line is inserted directly because the test needs the bill number to be exactly 57,
    // the number the advance already uses.
    database().exec("INSERT INTO salesHK(kotno, LineId, itemcode, quentity, unitprice, totalprice, paid, cancel, closer, "
                    "staffno, tableno, waiterno, date, KotMain, foodtype) VALUES(57, 1, 'LG001', 1, 100, 100, 'N', 'N', 'N', 2, "
                    "'101', 'LAUNDRY', ?, '7', 'LAUNDRY')",
                    {QDate(2024, 3, 30)});
    const Pricing p = processed(57);
    ASSERT_EQ(settleBill(database(), settlement(57, p, "Credit", "ACME LTD"), clerk()).kind, SettlementResult::Settled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE BILL_NO = '57'"), 2);
    // The return value is the number of rows removed. It must be 1 although two rows carry BILL_NO
    // 57, and the next check confirms that the one left is the advance.
    EXPECT_EQ(accounts::removeSource(database(), ledgerOutlet(), accounts::source::bill(), "57", QDate(2024, 3, 30)), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE BILL_NO = '57' AND SourceKind = 'TABLE ADVANCE'"), 1);
}

TEST_F(Receiving, GivenAwayBillsMarkTheLaundrysChallan)
{
    struct Case {
        const char* mode;
        const char* code;
    };
    // Each mode has a service code of its own. Every pass makes a new bill, as the settled one has
    // no open lines left.
    for (const Case& c : {Case{"Complimentary", "RC003"}, Case{"House Use", "RH001"}, Case{"Void", "RV001"}}) {
        const qint64 b = bill();
        const Pricing p = processed(b);
        database().exec("INSERT INTO ChallanNo(kotno, Cancelar, Outlet) VALUES(?, NULL, 'LAUNDRY')", {b});
        // A second row with the same bill number but another outlet shows that the update is
        // limited by Outlet; matching on kotno alone would mark the restaurant's row as well.
        database().exec("INSERT INTO ChallanNo(kotno, Cancelar, Outlet) VALUES(?, NULL, 'RESTAURANT')", {b});
        // The charge-to is a room number here, yet these modes keep their own codes and post
        // nothing to the folio. With Credit the same number turns the settlement into a room
        // transfer.
        Settlement s = settlement(b, p, c.mode, "101");
        s.reason = "Guest complaint";
        ASSERT_EQ(settleBill(database(), s, clerk()).kind, SettlementResult::Settled) << c.mode;
        const RecordSet bh = database().query("SELECT scode, CancelReason, tableno FROM billHK WHERE kotno = ?", {b});
        EXPECT_EQ(bh.text(0), c.code);
        EXPECT_EQ(bh.text(1), "Guest complaint");
        EXPECT_EQ(bh.text(2), "101");
        // Cancelar receives the pay mode's name, not the reason; the reason goes to CancelReason
        // in billHK.
        EXPECT_EQ(database().scalar("SELECT Cancelar FROM ChallanNo WHERE kotno = ? AND Outlet = 'LAUNDRY'", {b}).toString(),
                  c.mode);
        EXPECT_TRUE(database().scalar("SELECT Cancelar FROM ChallanNo WHERE kotno = ? AND Outlet = 'RESTAURANT'", {b}).isNull());
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE paid_out = 6"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
}

TEST_F(Receiving, APartReceivedLeavesTheBillOpenUntilTheRestIsReceived)
{
    const qint64 b = bill();
    const Pricing p = processed(b);  // 400 + 40 + 66 = 506
    ASSERT_EQ(p.state.BillGrandTotal, Money::fromTaka(506));
    Settlement first = settlement(b, p, "Credit", "ACME LTD");
    first.amount = Money::fromTaka(300);
    const SettlementResult r1 = settleBill(database(), first, clerk());
    ASSERT_EQ(r1.kind, SettlementResult::Settled);
    // Settled says that this receipt was taken, closed says whether the bill is finished. With 206
    // still due the order lines keep paid and closer at N, which keeps the bill in the open list.
    EXPECT_FALSE(r1.closed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesHK WHERE kotno = ? AND paid = 'N' AND closer = 'N'", {b}), 2);
    EXPECT_EQ(openBills(database()).size(), 1u);

    Settlement rest = settlement(b, p, "Credit", "ACME LTD");
    // 506 less the 300 already received. Taking exactly the balance is what closes the bill and
    // marks both order lines.
    rest.amount = Money::fromTaka(206);
    const SettlementResult r2 = settleBill(database(), rest, clerk());
    ASSERT_EQ(r2.kind, SettlementResult::Settled);
    EXPECT_TRUE(r2.closed);
    // Each receipt adds its own billHK row, so the bill's total is the sum of its rows: 300 + 206
    // = 506.
    EXPECT_EQ(count("SELECT COUNT(*) FROM billHK WHERE kotno = ?", {b}), 2);
    EXPECT_EQ(database().scalarMoney("SELECT SUM(amount) FROM billHK WHERE kotno = ?", {b}), Money::fromTaka(506));
    EXPECT_EQ(database().scalarMoney("SELECT SUM(DR) FROM city WHERE BILL_NO = ?", {QString::number(b)}),
              Money::fromTaka(506));
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesHK WHERE kotno = ? AND paid = 'Y' AND closer = 'Y'", {b}), 2);
    // A received bill has no open line left to settle again.
    EXPECT_EQ(settleBill(database(), rest, clerk()).kind, SettlementResult::NoLines);
}

// 300 of a 506 bill to a company, then the 506 the window still shows: the
// company was charged 806. A receipt of nothing or less was settled too.
TEST_F(Receiving, NoPartTakesMoreThanIsStillDueNorLessThanAPoisa)
{
    const qint64 b = bill();
    const Pricing p = processed(b);
    Settlement s = settlement(b, p, "Credit", "ACME LTD");
    // Zero is refused as well as a negative amount.
    for (const char* amount : {"-500", "0"}) {
        SCOPED_TRACE(amount);
        s.amount = *Money::parse(amount);
        EXPECT_EQ(settleBill(database(), s, clerk()).kind, SettlementResult::BadAmount);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM billHK"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);

    s.amount = Money::fromTaka(300);
    ASSERT_EQ(settleBill(database(), s, clerk()).kind, SettlementResult::Settled);
    // The same Settlement is sent again with the full total, as from a window that has not been
    // refreshed. The limit is what is still due, not the total in the pricing.
    s.amount = Money::fromTaka(506);
    const SettlementResult again = settleBill(database(), s, clerk());
    EXPECT_EQ(again.kind, SettlementResult::AboveDue);
    // The refusal also returns the balance, 506 - 300 = 206.
    EXPECT_EQ(again.due, Money::fromTaka(206));
    EXPECT_EQ(database().scalarMoney("SELECT SUM(DR) FROM city"), Money::fromTaka(300));
    EXPECT_EQ(count("SELECT COUNT(*) FROM billHK"), 1);
}

// 300 to the guest's room posted the whole 506 to the folio, and 206 more to a
// company charged 712. A room transfer takes the whole balance: a part of it
// is refused, and after a part received elsewhere the folio takes the rest.
TEST_F(Receiving, ARoomTransferTakesTheWholeBalance)
{
    const qint64 b = bill();
    const Pricing p = processed(b);
    Settlement room = settlement(b, p, "Room Transfer", "101");
    room.amount = Money::fromTaka(300);
    const SettlementResult part = settleBill(database(), room, clerk());
    EXPECT_EQ(part.kind, SettlementResult::PartToRoom);
    // Nothing has been received yet, so the balance reported with the refusal is the whole bill.
    EXPECT_EQ(part.due, Money::fromTaka(506));
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE paid_out = 6"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billHK"), 0);

    Settlement company = settlement(b, p, "Credit", "ACME LTD");
    company.amount = Money::fromTaka(300);
    ASSERT_EQ(settleBill(database(), company, clerk()).kind, SettlementResult::Settled);
    // Exactly the balance after the company's 300, so the transfer is now allowed although it is
    // less than the bill's total.
    room.amount = Money::fromTaka(206);
    const SettlementResult rest = settleBill(database(), room, clerk());
    ASSERT_EQ(rest.kind, SettlementResult::Settled);
    EXPECT_TRUE(rest.closed);
    const RecordSet line = database().query("SELECT ammount, service, tax FROM s1 WHERE paid_out = 6 AND sel = ?", {b});
    ASSERT_EQ(line.rowCount(), 1);
    // The folio line is scaled to the share being transferred, and its three parts must still add
    // up to the poisa: 162.85 + 16.28 + 26.87 = 206.00.
    EXPECT_EQ(line.money(0) + line.money(1) + line.money(2), Money::fromTaka(206));
    EXPECT_EQ(line.money(1), *Money::parse("16.28"));  // 40 x 206 / 506
    EXPECT_EQ(line.money(2), *Money::parse("26.87"));  // 66 x 206 / 506
    EXPECT_EQ(database().scalarMoney("SELECT SUM(amount) FROM billHK WHERE kotno = ?", {b}), Money::fromTaka(506));
    EXPECT_EQ(database().scalarMoney("SELECT SUM(DR) FROM city"), Money::fromTaka(300));
}

// Two workstations on one open bill, each receiving the 300 the cashier was
// told: the second waits for the first and finds only 206 still due.
TEST_F(Receiving, TwoWorkstationsReceivingPartsOfOneBillTakeNoMoreThanTheBill)
{
    const qint64 b = bill();
    const Pricing p = processed(b);
    Settlement s = settlement(b, p, "Credit", "ACME LTD");
    s.amount = Money::fromTaka(300);
    std::atomic<bool> held{false};
    // The hook is shared by both threads and captures a local by reference, so it is set before
    // the second thread starts and must be cleared before the test returns.
    pos::afterSettlementHeldHook() = [&] {
        // exchange returns the old value, so the first settlement to arrive sets the flag and
        // sleeps, while a later one sees true and passes straight through.
        if (!held.exchange(true))
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    SettlementResult mine, theirs;
    std::thread t([&] {
        // The second workstation starts only once the first is inside its settlement, which fixes
        // who wins; the 300 ms pause leaves time for the two to overlap.
        while (!held.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // An exception that left the thread's function would end the whole test program, so it is
        // turned into an ordinary test failure here.
        try {
            // The second workstation needs a connection of its own; on a shared one the two
            // settlements would not be separate sessions that can wait for each other.
            auto other = Database::open(settings());
            theirs = settleBill(*other, s, clerk());
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    mine = settleBill(database(), s, clerk());
    // Joining comes first: theirs is written by the thread, and the hook may still be in use until
    // the thread has ended.
    t.join();
    pos::afterSettlementHeldHook() = nullptr;
    EXPECT_EQ(mine.kind, SettlementResult::Settled);
    EXPECT_EQ(theirs.kind, SettlementResult::AboveDue);
    EXPECT_EQ(theirs.due, Money::fromTaka(206));
    EXPECT_EQ(database().scalarMoney("SELECT SUM(DR) FROM city"), Money::fromTaka(300));
    EXPECT_EQ(count("SELECT COUNT(*) FROM billHK"), 1);
}

// A line ordered after "Process" would be marked received and never charged.
TEST_F(Receiving, ALineAddedAfterTheBillWasProcessedRefusesTheSettlement)
{
    const qint64 b = bill();
    const Pricing p = processed(b);
    addItem("LX002", "Coat", 150, "GENTS", "LAUNDRY");
    // Passing b puts the new line on the bill that is already priced. The bill is now worth 550
    // gross while p still says 400.
    ASSERT_EQ(addLine(database(), order("101", "LX002", "1", b), clerk()).kind, LineResult::Added);
    const QString before = written();
    EXPECT_EQ(settleBill(database(), settlement(b, p, "Credit", "ACME LTD"), clerk()).kind,
              SettlementResult::BillChanged);
    EXPECT_EQ(written(), before);
}

TEST_F(Receiving, ANumericChargeToIsARoomTransferWhateverTheMode)
{
    const qint64 b = bill();
    const Pricing p = processed(b);
    const SettlementResult r = settleBill(database(), settlement(b, p, "Credit", "101"), clerk());
    // The mode was Credit, which otherwise gives RM001. The numeric charge-to decides instead: the
    // bill gets the room transfer's code and a folio line.
    EXPECT_EQ(r.serviceCode, "RT001");
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE paid_out = 6"), 1);
}

TEST_F(Receiving, ASettlementThatFailsKeepsNothing)
{
    const qint64 b = bill();
    // Express is priced in (half of 400, so 200) to give the settlement a tblDiscountHK value to
    // write, which the check after the loop then expects to be undone.
    const Pricing p = processed(b, "0", "10", "15", true);
    database().exec("INSERT INTO ChallanNo(kotno, Cancelar, Outlet) VALUES(?, NULL, 'LAUNDRY')", {b});
    const QString before = written();
    beforeLaundryCommitHook() = [] { throw std::runtime_error("the server went away"); };
    // The three modes write to different places: the folio, the city ledger and ChallanNo. One
    // bill is enough for all of them, because each failed settlement must leave it open for the
    // next.
    for (const char* mode : {"Room Transfer", "Credit", "Complimentary"}) {
        const QString to = QString::fromLatin1(mode) == "Credit" ? "ACME LTD" : "101";
        EXPECT_THROW(settleBill(database(), settlement(b, p, mode, to), clerk()), std::runtime_error) << mode;
        EXPECT_EQ(written(), before) << mode;
    }
    // The hook outlives the test, so a later settlement would throw too if it stayed set. The loop
    // uses EXPECT, not ASSERT, so that a failed check still reaches this line.
    beforeLaundryCommitHook() = nullptr;
    EXPECT_EQ(database().scalarMoney("SELECT Express FROM tblDiscountHK WHERE kotno = ?", {b}), Money());
    EXPECT_TRUE(database().scalar("SELECT Cancelar FROM ChallanNo WHERE kotno = ?", {b}).isNull());
}

// A bill received while another workstation closes the day waits for the
// close, is refused for the closed day and writes nothing; received again
// on the new day, its folio line is dated then.
TEST_F(Receiving, ASettlementDuringTheDayCloseWaitsAndIsRefusedForTheClosedDay)
{
    const qint64 b = bill();
    // The bill is priced before the close begins, so the settlement that waits is one prepared on
    // the old day.
    const Settlement s = settlement(b, processed(b), "Room Transfer", "101");
    // This context keeps 30 March as its business date, as a workstation would that has not yet
    // learned of the close.
    const ClerkContext kept = clerk();
    // The lambda drops settleBill's result, so the refusal for a closed day is read from what the
    // helper reports and not from a SettlementResult kind.
    const test::SaveDuringClose r = test::saveWhileTheDayCloses(database(), settings(), QDate(2024, 3, 30),
                                                               [&](Database& db) { settleBill(db, s, kept); });
    EXPECT_TRUE(r.failure.empty()) << r.failure;
    EXPECT_TRUE(r.waited);
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.message, "The day 30-Mar-2024 is closed; the business date is 31-Mar-2024.");
    // Literal zeros can stand here in place of an earlier snapshot, because this test has settled
    // nothing before the close.
    EXPECT_EQ(written(), "billHK 0, s1 0, city 0, audit 0, paid 0");

    ClerkContext moved = kept;
    // Two dates have to move to the new day: the clerk's business date here and the settlement's
    // own date below. The pricing is reused unchanged.
    moved.businessDate = QDate(2024, 3, 31);
    Settlement later = s;
    later.date = moved.businessDate;
    ASSERT_EQ(settleBill(database(), later, moved).kind, SettlementResult::Settled);
    EXPECT_EQ(database().scalar("SELECT date FROM s1 WHERE paid_out = 6").toDate(), QDate(2024, 3, 31));
}
