// The check-out and the hold check-out of a stay, the itemised bill they
// hand over, the bill words, and the check-out tab of the service entry form.

#include "formfixture.h"
#include "core/numconversion.h"
#include "folio/checkout.h"
#include "folio/foliobalance.h"
#include "folio/guestbill.h"
#include "folio/holdsettlement.h"
#include "folio/windows/frmfuplicate.h"
#include "folio/windows/frmgroupcheckout.h"
#include "folio/windows/frmgroupsubdue.h"
#include "folio/windows/frmnewmasterroom.h"
#include "core/sitesettings.h"

#include "folio/outletbills.h"
#include "support/storedrows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>

using namespace hotel;
using namespace hotel::folio;

// ---------------------------------------------------------------- words

TEST(BillWords, SpellsTheTotalAsTheBillsHaveAlwaysPrintedIt)
{
    struct Case {
        const char* total;
        const char* words;
    } cases[] = {
        {"1234.50", "One Thousand Two Hundred Thirty Four Taka And Fifty Poisa Only"},
        {"2014.00", "Two Thousand Forteen Taka Only"},
        {"0.50", "Taka And Fifty Poisa Only"},
        {"1265", "One Thousand Two Hundred Sixty Five Taka Only"},
        {"12345678.14", "One Crore Twenty Three Lakh Forty Five Thousand Six Hundred Seventy Eight Taka And Forteen "
                        "Poisa Only"},
        {"100000", "One Lakh Taka Only"},
        {"0", "Zero Value"},
        {"0.004", "Zero Value"},
        {"-0.01", "Minus Value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(amountInWords(*Money::parse(QString::fromLatin1(c.total))), QString::fromLatin1(c.words));
    }
    EXPECT_EQ(NumConversion().NumToText(0), QString());
}

// ---------------------------------------------------------------- check-out

class CheckOut : public FolioTest {
protected:
    void prepare() override
    {
        FolioTest::prepare();
        addGuestRoom(101);
        test::addRoom(database(), 2000, QStringLiteral("HOUSE"));
    }
    void TearDown() override
    {
        afterCheckOutReadHook() = nullptr;
        FolioTest::TearDown();
    }
    void chargeAndPay(const char* amount)
    {
        ASSERT_EQ(post(charge(101, "SR002", "TRANS", "1000", "100", "165")).kind, PostingResult::Saved);
        ASSERT_EQ(post(pay(101, "Cash", "SP004", amount)).kind, PostingResult::Saved);
    }
    PostingResult post(const PostingData& d) { return postToFolio(database(), clerk(), d); }
};

TEST_F(CheckOut, ASettledFolioIsCheckedOutWithEveryRowItReleases)
{
    chargeAndPay("1265");
    database().exec("INSERT INTO GroupDetails(MasterNo, DRoomNo, DGuest, RegNo) VALUES(7, 101, 1, ?)", {rcardOf(101)});
    database().exec("INSERT INTO tblFolio(Roomno, Regno, Rcard, Booked) VALUES(101, 'R1', ?, 1)", {rcardOf(101)});
    database().exec("INSERT INTO tblRoomControlTARN(CardNo, date) VALUES(?, ?)", {rcardOf(101), QDate(2026, 12, 18)});

    const CheckOutResult r = checkOutRoom(database(), clerk(), 101);
    ASSERT_EQ(r.kind, CheckOutResult::CheckedOut);
    EXPECT_EQ(r.rcard, rcardOf(101));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE gust = 1"), 0);
    EXPECT_EQ(row("Master", "rcard = ?", {rcardOf(101)}).value("CheckOutBy").toString(), "CLERK");
    EXPECT_EQ(row("Master", "rcard = ?", {rcardOf(101)}).value("dod").toDate(), QDate(2026, 12, 17));
    EXPECT_EQ(row("rlist", "Room_No = 101").value("status").toString(), "Vacant Dust");
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE close = 0"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE TRno = ? AND billno = ?", {rcardOf(101), rcardOf(101)}), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM user2 WHERE reg = ? AND UserId = 'CLERK'", {rcardOf(101)}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails WHERE DGuest = 0 AND MasterNo = 100"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblFolio WHERE Booked = 0 AND Rcard = '0'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Check Out' AND fldWhat = 'Check Out Room No. : 101'"), 1);
}

TEST_F(CheckOut, AFolioThatDoesNotBalanceExactlyIsRefusedWithTheDirectionToSettle)
{
    struct Case {
        const char* paid;
        const char* balance;
        const char* direction;
        const char* message;
    } cases[] = {
        {"1000", "265", "PeskDebit", "Your payment not recived to room no: 101"},
        {"1264.60", "0.40", "PeskDebit", "Your payment not recived to room no: 101"},
        {"1300", "-35", "PeskCredit", "Guest have a refund to room no: 101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paid);
        seed("DELETE FROM s1");
        chargeAndPay(c.paid);
        const CheckOutResult r = checkOutRoom(database(), clerk(), 101);
        ASSERT_EQ(r.kind, CheckOutResult::Owing);
        EXPECT_EQ(r.balance, M(c.balance));
        const SettleDirection s = settleDirection(r.balance, 101);
        EXPECT_EQ(s.direction, c.direction);
        EXPECT_EQ(s.message, c.message);
        EXPECT_EQ(s.amount, M(c.balance).abs());
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE close = 1"), 0);
    }
    seed("DELETE FROM s1");
    EXPECT_EQ(checkOutRoom(database(), clerk(), 101).kind, CheckOutResult::NoLines);
}

// Money is paid in whole poisa, while the service charge and VAT keep their
// millionths: 333.33 at 10 / 15 owes 421.66245. A payment to the poisa
// settles it (what is left is under half a poisa either way), and a hold
// carries the balance to the poisa, so that receiving it in full finishes it.
TEST_F(CheckOut, AFolioLeftWithLessThanHalfAPoisaIsSettledAndHeldToThePoisa)
{
    const struct {
        int room;
        const char* paid;
        CheckOutResult::Kind kind;
        const char* direction;   // Owing: the side and the amount the posting tab gets
        const char* handedOver;
    } cases[] = {
        {111, "421.66", CheckOutResult::CheckedOut, "", ""},  // 0.00245 left
        {112, "421.65", CheckOutResult::Owing, "PeskDebit", "0.01"},
        {113, "421.67", CheckOutResult::Owing, "PeskCredit", "0.01"},  // 0.00755 over
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paid);
        addGuestRoom(c.room);
        ASSERT_EQ(post(charge(c.room, "SR002", "TRANS", "333.33", "33.333", "54.99945")).kind, PostingResult::Saved);
        ASSERT_EQ(post(pay(c.room, "Cash", "SP004", c.paid)).kind, PostingResult::Saved);
        const CheckOutResult r = checkOutRoom(database(), clerk(), c.room);
        EXPECT_EQ(r.kind, c.kind);
        if (c.kind != CheckOutResult::Owing)
            continue;
        const SettleDirection s = settleDirection(r.balance, c.room);
        EXPECT_EQ(s.direction, QString::fromLatin1(c.direction));
        EXPECT_EQ(s.amount.toString(2), QString::fromLatin1(c.handedOver));
    }

    ASSERT_EQ(post(charge(101, "SR002", "TRANS", "333.33", "33.333", "54.99945")).kind, PostingResult::Saved);
    const CheckOutResult held = holdRoomBill(database(), clerk(), 101);
    ASSERT_EQ(held.kind, CheckOutResult::Held);
    EXPECT_EQ(held.held, M("421.66"));
    EXPECT_EQ(money("SELECT HoldAmount FROM Hold WHERE billno = ?", {rcardOf(101)}), M("421.66"));
    EXPECT_EQ(roomBalance(database(), 2000).balance(), M("421.66"));
}

TEST_F(CheckOut, APostingMadeAfterTheFormLookedIsCountedInsideTheCheckOut)
{
    chargeAndPay("1265");
    ASSERT_TRUE(roomBalance(database(), 101).balance().isZero());  // what the form saw
    // A restaurant bill reaches the folio between the look and the save.
    ASSERT_EQ(post(charge(101, "SR002", "TRANS", "500")).kind, PostingResult::Saved);
    const CheckOutResult r = checkOutRoom(database(), clerk(), 101);
    EXPECT_EQ(r.kind, CheckOutResult::Owing);
    EXPECT_EQ(r.balance, M("500"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1"), 1);
}

TEST_F(CheckOut, AnUnsettledOutletBillKeepsTheGuestInHouse)
{
    chargeAndPay("1265");
    registerPendingBillCheck("test", {"Restaurant", [](Database&, int room, const QDate&) { return room == 101; }});
    const CheckOutResult r = checkOutRoom(database(), clerk(), 101);
    unregisterPendingBillCheck("test");
    EXPECT_EQ(r.kind, CheckOutResult::PendingOutlet);
    EXPECT_EQ(r.outlet, "Restaurant");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1"), 1);
}

TEST_F(CheckOut, AFailurePartWayLeavesTheStayInHouseAndTheFolioOpen)
{
    chargeAndPay("1265");
    afterCheckOutReadHook() = [] { throw DbError(QStringLiteral("lost")); };
    EXPECT_THROW(checkOutRoom(database(), clerk(), 101), DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE close = 0"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM user2"), 0);
}

TEST_F(CheckOut, AHeldBillCarriesItsBalanceToTheHouseAccountAndStillAddsUp)
{
    chargeAndPay("265");
    const CheckOutResult r = holdRoomBill(database(), clerk(), 101);
    ASSERT_EQ(r.kind, CheckOutResult::Held);
    EXPECT_EQ(r.held, M("1000"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 101 AND close = 0"), 0);
    // The house account's one open line.
    const RecordSet house = row("s1", "roomno = 2000");
    ASSERT_EQ(house.rowCount(), 1);
    EXPECT_EQ(house.value("scode").toString(), "SPT05");
    EXPECT_EQ(house.value("payment").toString(), "RT");
    EXPECT_EQ(house.value("billno").toString(), "000000000001");
    EXPECT_EQ(house.value("Sname").toString(), "Transfer From Room No 101");
    EXPECT_EQ(house.value("name").toString(), "HOUSE ACCOUNT");
    EXPECT_EQ(house.value("close").toInt(), 0);
    EXPECT_EQ(Money::fromSql(house.value("ammount")), M("1000"));
    EXPECT_EQ(roomBalance(database(), 2000).balance(), M("1000"));
    // The Hold row names the bill.
    const RecordSet hold = row("Hold", "billno = ?", {rcardOf(101)});
    ASSERT_EQ(hold.rowCount(), 1);
    EXPECT_EQ(Money::fromSql(hold.value("TotalAmount")), M("1265"));
    EXPECT_EQ(Money::fromSql(hold.value("HoldAmount")), M("1000"));
    EXPECT_EQ(hold.value("close").toInt(), 0);
    EXPECT_EQ(hold.value("HoldBy").toString(), "CLERK");
    EXPECT_EQ(hold.value("Roomno").toInt(), 101);
    // The held folio still adds up to what is due.
    EXPECT_EQ(fillGuestBill(database(), {rcardOf(101)}).finalBalance, M("1000"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Hold a guest bill'"), 1);
}

// A held bill is cleared by receiving what it owes, and a receipt takes only
// an amount above 0: a folio that owes nothing, or is owed money, would stay
// held for good. The hold refuses it, writes nothing, and says where to go.
TEST_F(CheckOut, ASettledOrOverpaidFolioIsNotHeld)
{
    struct Case {
        const char* paid;
        const char* message;
    } cases[] = {
        {"1265", "The bill of room no: 101 is settled: there is nothing to hold. Check the guest out instead ...!!!"},
        {"1765", "Room no: 101 is owed 500.00 by the hotel: a bill in credit cannot be held. Refund the guest on the "
                 "posting tab, then check out ...!!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paid);
        seed("DELETE FROM s1");
        chargeAndPay(c.paid);
        const CheckOutResult r = holdRoomBill(database(), clerk(), 101);
        EXPECT_EQ(r.kind, CheckOutResult::NothingToHold);
        EXPECT_EQ(nothingToHoldMessage(r.balance, 101), c.message);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Hold"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = 101"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 101 AND close = 0"), 2);
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 2000"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Hold a guest bill'"), 0);
    }
    // A poisa still owed is held, and can be received.
    seed("DELETE FROM s1");
    chargeAndPay("1264.99");
    const CheckOutResult held = holdRoomBill(database(), clerk(), 101);
    ASSERT_EQ(held.kind, CheckOutResult::Held);
    EXPECT_EQ(held.held, M("0.01"));
}

// ---------------------------------------------------------------- the itemised bill

TEST_F(CheckOut, TheBillListsEachLineWithItsRunningBalanceAndTotals)
{
    chargeAndPay("1265");
    const ItemisedBill b = fillGuestBill(database(), {rcardOf(101)});
    EXPECT_EQ(b.lines, 2);
    const RecordSet rs = database().query(guestBillSelection(), {database().workstation()});
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(Money::fromSql(rs.at(0, 8)), M("1265"));
    EXPECT_EQ(Money::fromSql(rs.at(1, 4)), M("-1265"));
    EXPECT_EQ(Money::fromSql(rs.at(1, 7)), M("1265"));
    EXPECT_EQ(Money::fromSql(rs.at(1, 8)), M("0"));
    EXPECT_EQ(b.charges, M("1265"));
    EXPECT_EQ(b.billTotal, M("1265"));
    EXPECT_EQ(b.balanceText, "0.00");
    EXPECT_EQ(b.creditText, "1265.00");
    EXPECT_EQ(b.words, "One Thousand Two Hundred Sixty Five Taka Only");
}

TEST_F(CheckOut, TheBalanceTextRoundsToTheWholeTakaAndNamesCompanyCredit)
{
    ASSERT_EQ(post(charge(101, "SR002", "TRANS", "1234.56")).kind, PostingResult::Saved);
    EXPECT_EQ(fillGuestBill(database(), {rcardOf(101)}).balanceText, "1235.00");
    seed("UPDATE s1 SET ammount = 0, credit = 20.4");
    EXPECT_EQ(fillGuestBill(database(), {rcardOf(101)}).balanceText, "-20.00");
    seed("UPDATE s1 SET scode = 'SP007', payment = 'Com', credit = 1500");
    const ItemisedBill b = fillGuestBill(database(), {rcardOf(101)});
    EXPECT_EQ(b.balanceText, "Company Credit: 1500 /=");
    seed("DELETE FROM s1");
    const ItemisedBill none = fillGuestBill(database(), {rcardOf(101)});
    EXPECT_EQ(none.balanceText, ".00");
    EXPECT_EQ(none.words, "Zero Value");
}

// A folio whose lines sum to half a Taka (5440.50) shows that total on the
// bill beside the balance in whole Taka (5441.00, as the bills print it); the
// guest who pays the total shown owes nothing: the bill's balance is 0.00
// and the room checks out.
TEST_F(CheckOut, AGuestWhoPaysTheTotalBillOfAFolioWithPoisaOwesNothing)
{
    ASSERT_EQ(post(charge(101, "SR002", "TRANS", "4500", "450", "490.50")).kind, PostingResult::Saved);
    const ItemisedBill owing = fillGuestBill(database(), {rcardOf(101)});
    EXPECT_EQ(owing.billTotal, M("5440.50"));
    EXPECT_EQ(owing.balanceText, "5441.00");
    ASSERT_EQ(post(pay(101, "Cash", "SP004", "5440.50")).kind, PostingResult::Saved);
    const ItemisedBill paid = fillGuestBill(database(), {rcardOf(101)});
    EXPECT_EQ(paid.billTotal, M("5440.50"));
    EXPECT_EQ(paid.finalBalance, M("0"));
    EXPECT_EQ(paid.balanceText, "0.00");
    EXPECT_EQ(checkOutRoom(database(), clerk(), 101).kind, CheckOutResult::CheckedOut);
}

TEST_F(CheckOut, TwoWorkstationsPrintingBillsAtOnceKeepTheirOwnLines)
{
    chargeAndPay("1265");
    addGuestRoom(102);
    ASSERT_EQ(post(charge(102, "SR002", "TRANS", "700")).kind, PostingResult::Saved);
    std::unique_ptr<Database> other = connectAgain();
    other->setWorkstation(QStringLiteral("DESK-2"));
    fillGuestBill(database(), {rcardOf(101)});
    fillGuestBill(*other, {rcardOf(102)});
    EXPECT_EQ(database().query(guestBillSelection(), {database().workstation()}).rowCount(), 2);
    EXPECT_EQ(other->query(guestBillSelection(), {other->workstation()}).rowCount(), 1);
}

TEST_F(CheckOut, TheBillFillsItsLinesInAFixedNumberOfStatements)
{
    test::expectSameStatementCount(
        database(),
        [&](int n) {
            seed("DELETE FROM s1");
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(post(charge(101, "SR002", "TRANS", "10")).kind, PostingResult::Saved);
        },
        [&] { fillGuestBill(database(), {rcardOf(101)}); });
}

// Up to three guests are named, in their order; a stay of four names its
// first three.
TEST_F(CheckOut, AStayOfUpToThreeGuestsIsNamedAndOneOfFourNamesItsFirstThree)
{
    test::addGuest(database(), 101, rcardOf(101), "MRS.", "JANE", "SMITH", "P2", rcardOf(101) + "2");
    EXPECT_EQ(billGuestNames(database(), rcardOf(101)), (QStringList{"MR.  JOHN  SMITH", "MRS.  JANE  SMITH", ""}));
    test::addGuest(database(), 101, rcardOf(101), "MR.", "TOM", "SMITH", "P3", rcardOf(101) + "3");
    EXPECT_EQ(billGuestNames(database(), rcardOf(101)),
              (QStringList{"MR.  JOHN  SMITH", "MRS.  JANE  SMITH", "MR.  TOM  SMITH"}));
    test::addGuest(database(), 101, rcardOf(101), "MS.", "AMY", "SMITH", "P4", rcardOf(101) + "4");
    EXPECT_EQ(billGuestNames(database(), rcardOf(101)),
              (QStringList{"MR.  JOHN  SMITH", "MRS.  JANE  SMITH", "MR.  TOM  SMITH"}));
}

// ---------------------------------------------------------------- the form

class CheckOutTab : public ServiceFormTest {
protected:
    void enter(QLineEdit* box, const QString& text)
    {
        box->setText(text);
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &k);
    }
};

TEST_F(CheckOutTab, AnOwingGuestIsHandedToThePostingTabAndASettledOneCheckedOutWithItsBill)
{
    frmservice& f = service();
    f.SSTab1->setCurrentIndex(2);
    prompts.answer(ui::Answer::Ok);
    enter(f.Text29, "wrong");
    EXPECT_EQ(prompts.lastText(), " sorry wrong password try again\n\n" + whereSiteSettingsAreSet());
    EXPECT_FALSE(f.cmdCheckOut->isEnabled());
    enter(f.Text29, "checkout");
    EXPECT_TRUE(f.cmdCheckOut->isEnabled());
    enter(f.txtrrr, "101");
    postToFolio(database(), clerk(), charge(101, "SR002", "TRANS", "1000", "100", "165"));

    prompts.answer(ui::Answer::Yes);
    f.cmdCheckOut->click();
    EXPECT_EQ(prompts.lastText(), "Your payment not recived to room no: 101");
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(f.Text2->text(), "101");
    EXPECT_EQ(f.Text11->text(), "1265.00");
    EXPECT_EQ(G().SettleSide, "Debit");

    postToFolio(database(), clerk(), pay(101, "Cash", "SP004", "1265"));
    f.SSTab1->setCurrentIndex(2);
    enter(f.txtrrr, "101");
    f.cmdCheckOut->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = 101"), 0);
    // The final bill: the duplicate bill window has the card, Go finds it and
    // Guest Bill prints it.
    frmfuplicate& bills = form<frmfuplicate>();
    EXPECT_EQ(bills.Text1->text(), rcardOf(101));
    bills.cmdBillMake_Click();
    bills.cmdguest_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptGuestBillDuplicate.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QStringLiteral("forTakaInWord")),
              "One Thousand Two Hundred Sixty Five Taka Only");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QStringLiteral("forCheckout")), "Checked Out");
}

// In group check-out mode the master room waits while a sub room owes a Taka
// or more: the dues are listed for settling.
TEST_F(CheckOutTab, AGroupMastersCheckOutListsTheSubRoomsDuesFirst)
{
    addGuestRoom(102);
    addGuestRoom(103);
    database().exec("INSERT INTO GroupMaster(MasterNo, RoomNo, Guest) VALUES(5, 101, 1)");
    database().exec("INSERT INTO GroupDetails(MasterNo, DRoomNo, DGuest) VALUES(5, 102, 1), (5, 103, 1)");
    postToFolio(database(), clerk(), charge(101, "SR002", "TRANS", "100"));
    postToFolio(database(), clerk(), pay(101, "Cash", "SP004", "100"));
    postToFolio(database(), clerk(), charge(102, "SR002", "TRANS", "500"));
    postToFolio(database(), clerk(), charge(103, "SR002", "TRANS", "0.50"));
    frmservice& f = service();
    f.SSTab1->setCurrentIndex(2);
    enter(f.Text29, "groupout");
    enter(f.txtrrr, "101");
    QStringList listed;
    prompts.onDialog([&](QDialog& d) {
        auto* grid = d.findChild<QTableWidget*>();
        for (int r = 0; grid && r < grid->rowCount() && grid->item(r, 1); ++r)
            listed << grid->item(r, 1)->text() + QLatin1Char(':') + grid->item(r, 2)->text();
        return int(QDialog::Rejected);
    });
    f.cmdCheckOut_Click();
    EXPECT_EQ(listed, QStringList{"102:500.00"});  // 0.50 is below a Taka
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = 101"), 1);

    // Once the sub rooms are settled the master checks out and the group closes.
    postToFolio(database(), clerk(), pay(102, "Cash", "SP004", "500"));
    f.cmdCheckOut_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = 101"), 0);
    EXPECT_EQ(f.lstSubroom->count(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupMaster WHERE Guest = 1"), 0);
    // The sub rooms stay in house as stays of their own, shown in the list.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno IN (102, 103)"), 2);
    EXPECT_FALSE(f.lstSubroom->isHidden());
    EXPECT_EQ(f.lstSubroom->item(0)->text(), "102");
    EXPECT_EQ(f.lstSubroom->item(1)->text(), "103");
}

// The rooms a group check-out of a master room leaves in house are the ones
// the tab's list shows, and each leaves by the way its stay allows: a room
// whose stay carries the check-in's group number is found by the group
// window; a room of a room group alone is refused there once the group is
// closed, and leaves at this tab under the check-out access word. Each case
// takes the rooms from the list as a clerk does and reads the stays.
TEST_F(CheckOutTab, TheRoomsAGroupMasterLeavesInHouseAreListedAndEachChecksOutAsItsStayAllows)
{
    const struct Case {
        const char* what;
        bool roomGroup;          // a GroupMaster row heads the group
        qint64 subGroupNo[2];    // Master.DD of the two other rooms
    } cases[] = {
        {"a room group of stays with no group number", true, {0, 0}},
        {"a room group whose stays came in as one reservation", true, {1, 1}},
        {"a room group, one room with the group number", true, {1, 0}},
        {"the check-in's group alone", false, {1, 1}},
    };
    int master = 401;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qint64 groupNo = master;
        const int subs[2] = {master + 1, master + 2};
        test::StayRow head;
        head.group = c.roomGroup && c.subGroupNo[0] == 0 ? 0 : groupNo;
        addGuestRoom(master, head);
        for (int i = 0; i < 2; ++i) {
            test::StayRow s;
            s.group = c.subGroupNo[i] ? groupNo : 0;
            addGuestRoom(subs[i], s);
        }
        if (c.roomGroup) {
            database().exec("INSERT INTO GroupMaster(MasterNo, RoomNo, Guest) VALUES(?, ?, 1)", {groupNo, master});
            database().exec("INSERT INTO GroupDetails(MasterNo, DRoomNo, DGuest) VALUES(?, ?, 1), (?, ?, 1)",
                            {groupNo, subs[0], groupNo, subs[1]});
        }
        for (int room : {master, subs[0], subs[1]}) {
            postToFolio(database(), clerk(), charge(room, "SR002", "TRANS", "100"));
            postToFolio(database(), clerk(), pay(room, "Cash", "SP004", "100"));
        }
        frmservice& f = service();
        f.SSTab1->setCurrentIndex(2);
        enter(f.Text29, "groupout");
        enter(f.txtrrr, QString::number(master));
        f.cmdCheckOut->click();
        ASSERT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = ?", {master}), 0);
        EXPECT_FALSE(f.lstSubroom->isHidden());
        QStringList listed;
        for (int i = 0; i < f.lstSubroom->count(); ++i)
            listed << f.lstSubroom->item(i)->text();
        ASSERT_EQ(listed, (QStringList{QString::number(subs[0]), QString::number(subs[1])}));
        forms::unloadAll();

        for (int i = 0; i < 2; ++i) {
            const int room = listed[i].toInt();
            SCOPED_TRACE(room);
            prompts.clear();
            if (c.subGroupNo[i]) {
                // The group window finds the room's group and checks it out.
                frmGroupCheckout& w = form<frmGroupCheckout>();
                w.txtRoomNo->setText(QString::number(room));
                QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(w.txtRoomNo, &k);
                EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
                EXPECT_EQ(w.txtGroupNo->text(), QString::number(groupNo));
                ASSERT_TRUE(w.cmdSingleRMChkOut->isEnabled());
                prompts.answer(ui::Answer::Yes);
                w.cmdSingleRMChkOut->click();
                forms::unloadAll();
            } else {
                // Refused by the group window, it leaves at this tab under
                // the check-out access word.
                frmGroupCheckout& w = form<frmGroupCheckout>();
                w.txtRoomNo->setText(QString::number(room));
                QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(w.txtRoomNo, &k);
                EXPECT_EQ(prompts.lastText(), "This room is not a group room...");
                w.Unload();
                frmservice& again = service();
                again.SSTab1->setCurrentIndex(2);
                enter(again.Text29, "checkout");
                enter(again.txtrrr, QString::number(room));
                again.cmdCheckOut->click();
                forms::unloadAll();
            }
            EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = ?", {room}), 0);
        }
        forms::unloadAll();
        master += 100;
    }
}

// The group check-out of a master room whose first sub room has no folio
// line: the scan goes past it, so the due of the room after it is listed and
// the master waits, with a line of its own or without. Once nothing is due,
// a master without a line is refused in the group window's words. The list
// of the group's rooms shows whenever the dues scan finds nothing due.
TEST_F(CheckOutTab, ASubRoomWithoutLinesHidesNoDueOfTheRoomsAfterIt)
{
    const QString dues = QStringLiteral("Group Sub Room  Due: frmGroupSubDue");
    struct Case {
        const char* what;
        int master;          // its sub rooms are the next two
        bool masterLine;     // the master has a settled line of its own
        bool subSettled;     // the second sub room has paid its 1,265
        QStringList listed;  // the dues list, room:due
        QStringList shown;   // every window and message shown, title: text
        bool masterLeaves;
    } cases[] = {
        {"master without a line, a due behind a room without lines", 201, false, false, {"203:1265.00"}, {dues}, false},
        {"master with a line, the same due", 301, true, false, {"303:1265.00"}, {dues}, false},
        {"nothing due, master without a line", 401, false, true, {},
         {"Warning: Room can not check out without any service ... !!!\nRoom 401 is the master room of its group: "
          "room 403 can check out singly now; room 402 and the master room have no folio line yet and check out "
          "once the day close has posted their rent."},
         false},
        {"nothing due, master settled", 501, true, true, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int m = c.master;
        for (int room : {m, m + 1, m + 2})
            addGuestRoom(room);
        database().exec("INSERT INTO GroupMaster(MasterNo, RoomNo, Guest) VALUES(?, ?, 1)", {m, m});
        database().exec("INSERT INTO GroupDetails(MasterNo, DRoomNo, DGuest) VALUES(?, ?, 1), (?, ?, 1)",
                        {m, m + 1, m, m + 2});
        if (c.masterLine) {
            postToFolio(database(), clerk(), charge(m, "SR002", "TRANS", "100"));
            postToFolio(database(), clerk(), pay(m, "Cash", "SP004", "100"));
        }
        postToFolio(database(), clerk(), charge(m + 2, "SR002", "TRANS", "1000", "100", "165"));
        if (c.subSettled)
            postToFolio(database(), clerk(), pay(m + 2, "Cash", "SP004", "1265"));
        frmservice& f = service();
        f.SSTab1->setCurrentIndex(2);
        enter(f.Text29, "groupout");
        enter(f.txtrrr, QString::number(m));
        QStringList listed;
        prompts.clear();
        prompts.onDialog([&](QDialog& d) {
            auto* grid = d.findChild<QTableWidget*>();
            for (int r = 0; grid && r < grid->rowCount() && grid->item(r, 1); ++r)
                listed << grid->item(r, 1)->text() + QLatin1Char(':') + grid->item(r, 2)->text();
            return int(QDialog::Rejected);
        });
        f.cmdCheckOut->click();
        EXPECT_EQ(listed, c.listed);
        QStringList shown;
        for (const auto& p : prompts.shown())
            shown << p.title + QStringLiteral(": ") + p.text;
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = ?", {m}), c.masterLeaves ? 0 : 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM GroupMaster WHERE Guest = 1 AND RoomNo = ?", {m}), c.masterLeaves ? 0 : 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno IN (?, ?)", {m + 1, m + 2}), 2);
        // Dues listed for settling hold the list back; with nothing due it
        // shows the group's other rooms, all still in house.
        EXPECT_EQ(f.lstSubroom->isVisibleTo(&f), c.listed.isEmpty());
        if (c.listed.isEmpty()) {
            ASSERT_EQ(f.lstSubroom->count(), 2);
            EXPECT_EQ(f.lstSubroom->item(0)->text(), QString::number(m + 1));
            EXPECT_EQ(f.lstSubroom->item(1)->text(), QString::number(m + 2));
        }
        forms::unloadAll();
    }
}

// A three-room group checked out from the check-out tab as a clerk does it:
// a room taken from the dues list (Enter or a double
// click) comes to the posting tab looked up with its due, "Payment Receive"
// keeps both, the save posts the due, and once the sub rooms owe nothing the
// master pays its own and checks out. No amount is typed.
TEST_F(CheckOutTab, AThreeRoomGroupIsCheckedOutThroughTheDuesList)
{
    addGuestRoom(102);
    addGuestRoom(103);
    database().exec("INSERT INTO GroupMaster(MasterNo, RoomNo, Guest) VALUES(5, 101, 1)");
    database().exec("INSERT INTO GroupDetails(MasterNo, DRoomNo, DGuest) VALUES(5, 102, 1), (5, 103, 1)");
    postToFolio(database(), clerk(), charge(101, "SR002", "TRANS", "100"));
    postToFolio(database(), clerk(), charge(102, "SR002", "TRANS", "8602.50"));
    postToFolio(database(), clerk(), charge(103, "SR002", "TRANS", "300"));
    frmservice& f = service();

    // Check Out on the check-out tab: the dues list, its first room chosen.
    // `take` takes a room as the clerk does, by Enter or by a double click.
    auto checkOut = [&](const std::function<void(frmGroupSubDue&)>& take) {
        f.SSTab1->setCurrentIndex(2);
        enter(f.Text29, "groupout");
        enter(f.txtrrr, "101");
        QStringList listed;
        prompts.onDialog([&](QDialog& d) {
            auto& dues = dynamic_cast<frmGroupSubDue&>(d);
            for (int r = 0; r < dues.msfgGroupSubDue->rowCount() && dues.msfgGroupSubDue->item(r, 1); ++r)
                listed << dues.msfgGroupSubDue->item(r, 1)->text() + QLatin1Char(':')
                        + dues.msfgGroupSubDue->item(r, 2)->text();
            EXPECT_EQ(dues.msfgGroupSubDue->currentRow(), 0);
            take(dues);
            return dues.result();
        });
        f.cmdCheckOut->click();
        return listed;
    };
    auto pressEnter = [](frmGroupSubDue& dues) {
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(dues.msfgGroupSubDue, &k);
    };
    auto doubleClick = [](frmGroupSubDue& dues) {
        dues.show();
        QTableWidget* grid = dues.msfgGroupSubDue;
        QWidget* port = grid->viewport();
        const QPointF at = grid->visualItemRect(grid->item(0, 1)).center();
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, at, port->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(port, &e);
        }
    };
    // The posting tab as the room came to it (the focus where it waits), then
    // "Payment Receive" clicked, the payment dialog confirmed and the entry
    // saved.
    auto pay = [&](const QString& room, const QString& due, QWidget* focus) {
        EXPECT_EQ(f.SSTab1->currentIndex(), 0);
        EXPECT_EQ(f.Text2->text(), room);
        EXPECT_EQ(f.Text11->text(), due);
        EXPECT_FALSE(f.Text3->toPlainText().trimmed().isEmpty());
        // No charge chosen: the caption-less "none" choice is checked.
        EXPECT_TRUE(f.Option25->isChecked());
        EXPECT_FALSE(f.Option25->isHidden());
        EXPECT_EQ(f.focusTarget(), focus);
        answerPayment([](frmpament&) {});
        f.Option8->click();
        EXPECT_TRUE(f.Option8->isChecked());
        EXPECT_EQ(f.Text2->text(), room);
        EXPECT_EQ(f.Text11->text(), due);
        prompts.clear();
        f.cmdSave->click();
        EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
        EXPECT_TRUE(roomBalance(database(), room.toInt()).balance().isZero()) << qPrintable(room);
    };

    EXPECT_EQ(checkOut(pressEnter), (QStringList{"102:8602.50", "103:300.00"}));
    EXPECT_FALSE(f.cmdCheckOut->isEnabled());  // until the password is entered again
    pay("102", "8602.50", f.Text2);
    EXPECT_EQ(checkOut(doubleClick), QStringList{"103:300.00"});
    pay("103", "300.00", f.Text2);

    // The sub rooms owe nothing: the master's own balance is handed over.
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    f.SSTab1->setCurrentIndex(2);
    enter(f.Text29, "groupout");
    enter(f.txtrrr, "101");
    f.cmdCheckOut->click();
    EXPECT_TRUE(prompts.texts().contains("Your payment not recived to room no: 101")) << qPrintable(prompts.texts().join('|'));
    // The master's own balance comes with the focus on "Payment Receive".
    pay("101", "100.00", f.Option8);
    f.SSTab1->setCurrentIndex(2);
    enter(f.Text29, "groupout");
    enter(f.txtrrr, "101");
    f.cmdCheckOut->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = 101"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupMaster WHERE Guest = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode = 'SP004'"), 3);
}

// A group made at check-in (the rooms of one reservation carry its number)
// has no room-group record: the check-out tab's group check-out finds it
// through the stays' group number, lists its other in-house rooms and holds
// the master while one of them owes; a stay of another group or of none is
// not a sub room.
TEST_F(CheckOutTab, AGroupMadeAtCheckInIsFoundByTheGroupCheckOut)
{
    database().exec("UPDATE Master SET DD = 9 WHERE roomno = 101");
    for (int room : {102, 103}) {
        test::StayRow s;
        s.group = 9;
        addGuestRoom(room, s);
    }
    test::StayRow other;
    other.group = 4;
    addGuestRoom(104, other);
    addGuestRoom(105);
    postToFolio(database(), clerk(), charge(101, "SR002", "TRANS", "100"));
    postToFolio(database(), clerk(), pay(101, "Cash", "SP004", "100"));
    for (int room : {102, 103, 104, 105})
        postToFolio(database(), clerk(), charge(room, "SR002", "TRANS", "500"));
    postToFolio(database(), clerk(), pay(103, "Cash", "SP004", "500"));
    frmservice& f = service();
    f.SSTab1->setCurrentIndex(2);
    enter(f.Text29, "groupout");
    enter(f.txtrrr, "101");
    QStringList listed;
    prompts.onDialog([&](QDialog& d) {
        auto* grid = d.findChild<QTableWidget*>();
        for (int r = 0; grid && r < grid->rowCount() && grid->item(r, 1); ++r)
            listed << grid->item(r, 1)->text() + QLatin1Char(':') + grid->item(r, 2)->text();
        return int(QDialog::Rejected);
    });
    f.cmdCheckOut_Click();
    EXPECT_NE(prompts.lastText(), "No Group Record Found");
    EXPECT_EQ(listed, QStringList{"102:500.00"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = 101"), 1);

    postToFolio(database(), clerk(), pay(102, "Cash", "SP004", "500"));
    f.cmdCheckOut_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = 101"), 0);
    QStringList subs;
    for (int i = 0; i < f.lstSubroom->count(); ++i)
        subs << f.lstSubroom->item(i)->text();
    EXPECT_EQ(subs, (QStringList{"102", "103"}));
    EXPECT_FALSE(f.lstSubroom->isHidden());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno IN (102, 103, 104, 105)"), 4);
}

TEST_F(CheckOutTab, AGroupCheckOutOfARoomWithoutAGroupSaysSo)
{
    frmservice& f = service();
    enter(f.Text29, "groupout");
    enter(f.txtrrr, "101");
    f.cmdCheckOut_Click();
    EXPECT_EQ(prompts.lastText(), "No Group Record Found");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = 101"), 1);
}

// A master room leaving while its sub rooms stay hands the group to the sub
// room the picker chose, with a new rent for the others.
TEST_F(CheckOutTab, AMasterRoomLeavesAndItsGroupMovesToTheNewMasterRoom)
{
    addGuestRoom(102);
    addGuestRoom(103);
    database().exec("INSERT INTO GroupMaster(MasterNo, RoomNo, Guest) VALUES(5, 101, 1)");
    database().exec("INSERT INTO GroupDetails(MasterNo, DRoomNo, DGuest, DAmount) VALUES(5, 102, 1, 4000), "
                    "(5, 103, 1, 4000)");
    postToFolio(database(), clerk(), charge(101, "SR002", "TRANS", "100"));
    postToFolio(database(), clerk(), pay(101, "Cash", "SP004", "100"));
    frmservice& f = service();
    f.SSTab1->setCurrentIndex(2);
    enter(f.Text29, "checkout");
    enter(f.txtrrr, "101");
    prompts.answer(ui::Answer::No);  // either answer shows the picker
    f.cmdCheckOut_Click();
    EXPECT_EQ(prompts.lastText(), "Do you want to select New Master Room");
    frmNewMasterRoom& m = form<frmNewMasterRoom>();
    ASSERT_EQ(m.lstNewSubroom->count(), 2);
    EXPECT_FALSE(f.cmdCheckOut->isEnabled());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = 101"), 1);

    m.lstNewSubroom->item(0)->setCheckState(Qt::Checked);
    m.lstNewSubroom_Click();
    m.chkNewMTransfer->setChecked(true);
    m.chkNewSetRRent->setChecked(true);
    m.txtNewRRentSet->setText(QStringLiteral("3500"));
    m.cmdNewMOk_Click();
    f.cmdCheckoutMaster_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = 101"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupMaster WHERE MasterNo = 5 AND RoomNo = 102 AND Guest = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails WHERE DRoomNo = 102 AND DGuest = 0 AND MasterNo = 100"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupDetails WHERE DRoomNo = 103 AND DGuest = 1 AND MasterNo = 5"), 1);
    EXPECT_EQ(money("SELECT DAmount FROM GroupDetails WHERE DRoomNo = 103"), M("3500"));
    EXPECT_EQ(money("SELECT taka FROM Master WHERE roomno = 103"), M("3500"));
    EXPECT_EQ(money("SELECT taka FROM Master WHERE roomno = 102"), M("5000"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Group Out' "
                    "AND fldWhat = 'Groupmaster Room No. : 101'"),
              1);
    EXPECT_TRUE(f.cmdCheckoutMaster->isHidden());
    EXPECT_FALSE(f.cmdCheckOut->isHidden());
    EXPECT_EQ(forms::findInstance(typeid(frmNewMasterRoom)), nullptr);
    EXPECT_EQ(form<frmfuplicate>().Text1->text(), rcardOf(101));
}

TEST_F(CheckOutTab, TheHoldOfASettledFolioSendsTheCashierToTheCheckOut)
{
    postToFolio(database(), clerk(), charge(101, "SR002", "TRANS", "1000", "100", "165"));
    postToFolio(database(), clerk(), pay(101, "Cash", "SP004", "1265"));
    frmservice& f = service();
    f.SSTab1->setCurrentIndex(2);
    enter(f.Text29, "checkout");
    enter(f.txtrrr, "101");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    f.cmdHold_Click();
    EXPECT_EQ(prompts.texts(),
              QStringList({"Do you want to hold the bill of room no: 101",
                           "The bill of room no: 101 is settled: there is nothing to hold. Check the guest out "
                           "instead ...!!!"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Hold"), 0);
    EXPECT_EQ(forms::findInstance(typeid(frmfuplicate)), nullptr);
}

// Each check-out of the tab names its mode in its audit row, by the mode's own
// words and never by the access word that opened it: the action is the mode
// (the hold its own words), the detail the mode and the room.
TEST_F(CheckOutTab, EachCheckOutsAuditRowNamesTheModeItRanIn)
{
    // 102 is a group's master room, its sub room 103 owing nothing; 104 owes.
    for (int room : {102, 103, 104})
        addGuestRoom(room);
    database().exec("INSERT INTO GroupMaster(MasterNo, RoomNo, Guest) VALUES(5, 102, 1)");
    database().exec("INSERT INTO GroupDetails(MasterNo, DRoomNo, DGuest) VALUES(5, 103, 1)");
    for (int room : {101, 102, 104})
        postToFolio(database(), clerk(), charge(room, "SR002", "TRANS", "1000", "100", "165"));
    for (int room : {101, 102})
        postToFolio(database(), clerk(), pay(room, "Cash", "SP004", "1265"));
    struct {
        const char* word;
        const char* room;
        bool hold;
        const char* action;
        const char* what;
    } cases[] = {
        {"checkout", "101", false, "Check Out", "Check Out Room No. : 101"},
        {"groupout", "102", false, "Group Check Out", "Group Check Out Room No. : 102"},
        {"checkout", "104", true, "Hold a guest bill", "Check Out Room No. : 104"},
    };
    frmservice& f = service();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " " + c.room);
        seed("DELETE FROM tblAudit");
        f.SSTab1->setCurrentIndex(2);
        enter(f.Text29, QString::fromLatin1(c.word));
        enter(f.txtrrr, QString::fromLatin1(c.room));
        prompts.clear();
        if (c.hold)
            prompts.answer(ui::Answer::Yes);  // "Do you want to hold the bill of room no: ..."
        (c.hold ? f.cmdHold : f.cmdCheckOut)->click();
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = ?", {QString::fromLatin1(c.room).toInt()}), 0);
        EXPECT_EQ(test::storedRows(database(), "SELECT fldDetails, fldAction, fldDate, fldUser, fldWhat FROM tblAudit"),
                  QStringList{QStringLiteral("flddetails=Service Entry Form | fldaction=%1 | flddate=%2"
                                             " | flduser=CLERK | fldwhat=%3")
                                  .arg(QString::fromLatin1(c.action), variantText(QVariant(clerk().businessDate)),
                                       QString::fromLatin1(c.what))});
    }
}

// ---------------------------------------------------------------- receiving a held bill

class HoldReceive : public CheckOut {
protected:
    void prepare() override
    {
        CheckOut::prepare();
        seed("UPDATE s1 SET close = 1");
        ASSERT_EQ(postToFolio(database(), clerk(), charge(101, "SR002", "TRANS", "1500")).kind, PostingResult::Saved);
        ASSERT_EQ(holdRoomBill(database(), clerk(), 101).kind, CheckOutResult::Held);
    }
    HoldReceipt receipt(const char* amount, const QString& mode, const QString& to = {})
    {
        HoldReceipt r;
        r.rcard = rcardOf(101);
        r.heldRoom = 101;
        r.amount = M(amount);
        r.amountText = QString::fromLatin1(amount);
        r.payMode = mode;
        r.chargeTo = to;
        r.auditRegNo = rcardOf(101);
        return r;
    }
    Money held() { return money("SELECT HoldAmount FROM Hold WHERE billno = ?", {rcardOf(101)}); }
};

TEST_F(HoldReceive, CashInPartThenByCardOnAMappedAccountFinishesTheBill)
{
    HoldReceiptResult r = receiveHeldBill(database(), clerk(), receipt("500", "Cash"));
    ASSERT_EQ(r.kind, HoldReceiptResult::Received);
    EXPECT_EQ(held(), M("1000"));
    EXPECT_EQ(count("SELECT close FROM Hold WHERE billno = ?", {rcardOf(101)}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE Sname = 'Hold Bill Payment By: Cash' AND scode = 'SP004' AND "
                    "payment = 'Cash' AND credit = 500 AND ((roomno = 101 AND close = 1) OR (roomno = 2000 AND close = 0))"),
              2);
    EXPECT_EQ(roomBalance(database(), 2000).balance(), M("1000"));

    addAccount("HA0133", "CITY MASTER CARD");
    r = receiveHeldBill(database(), clerk(), receipt("1000", "Credit Card", "CITY MASTER CARD"));
    ASSERT_EQ(r.kind, HoldReceiptResult::Received);
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(held(), M("0"));
    EXPECT_EQ(count("SELECT close FROM Hold WHERE billno = ?", {rcardOf(101)}), 1);
    EXPECT_EQ(roomBalance(database(), 2000).balance(), M("0"));
    const RecordSet city = database().query("SELECT AC_NO, DR, LedgerType, S1Id FROM city ORDER BY AC_NO");
    ASSERT_EQ(city.rowCount(), 3);  // scheme, bank, account; no commission row
    EXPECT_EQ(city.at(0, 0).toString(), "HA0002");
    EXPECT_EQ(city.at(1, 0).toString(), "HA0133");
    EXPECT_EQ(city.at(2, 0).toString(), "HA0138");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Money::fromSql(city.at(i, 1)), M("1000"));
        EXPECT_EQ(city.at(i, 2).toString(), "Credit Card");
        EXPECT_EQ(city.at(i, 3).toLongLong(), r.heldLineNo);
    }
    // The scheme and bank rows name the card; only the bank row carries an
    // (empty) adjustment type, the account's own row neither.
    const RecordSet rows = database().query("SELECT AC_NO, AC_NAME, BY, CR, PERTICULAR, REF, BILL_NO, Card, CR_Type "
                                            "FROM city ORDER BY AC_NO");
    struct Want {
        const char *no, *name;
        QVariant card, crType;
    } want[] = {{"HA0002", "MASTER CREDIT CARD", QStringLiteral("CITY MASTER CARD"), QVariant()},
                {"HA0133", "CITY MASTER CARD", QVariant(), QVariant()},
                {"HA0138", "CITY BANK LIMITED (CARD)", QStringLiteral("CITY MASTER CARD"), QStringLiteral("")}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(want[i].no);
        EXPECT_EQ(variantText(rows.at(i, "AC_NO")), want[i].no);
        EXPECT_EQ(variantText(rows.at(i, "AC_NAME")), want[i].name);
        EXPECT_EQ(variantText(rows.at(i, "BY")), "CHARGE");
        EXPECT_EQ(Money::fromSql(rows.at(i, "CR")), Money());
        EXPECT_EQ(variantText(rows.at(i, "PERTICULAR")), "CITY MASTER CARD");
        EXPECT_EQ(variantText(rows.at(i, "REF")), "101");
        EXPECT_EQ(variantText(rows.at(i, "BILL_NO")), rcardOf(101));
        EXPECT_EQ(rows.at(i, "Card").isNull(), want[i].card.isNull());
        EXPECT_EQ(variantText(rows.at(i, "Card")), want[i].card.toString());
        EXPECT_EQ(rows.at(i, "CR_Type").isNull(), want[i].crType.isNull());
        EXPECT_EQ(variantText(rows.at(i, "CR_Type")), want[i].crType.toString());
    }
    // Both folio lines of the card receipt name the account.
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE Sname = 'Hold Bill Payment Credit To CITY MASTER CARD' AND "
                    "scode = 'SP006' AND payment = 'Credit Card' AND credit = 1000"),
              2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Hold Bill Receive Form'"), 2);
}

// A held bill's card receipt routes by the held bills' own card-account
// table: a table card writes its scheme, its bank and its own charge (the
// PREMIER BANK MASTER and VISA types on that bank), a card outside the
// table and a company one charge on the chosen account. Every stored row
// is read whole, in the order written.
TEST_F(HoldReceive, ACardReceiptRoutesByTheHeldBillsOwnCardTable)
{
    addAccount("HA0118", "MASTER CARD (BANK ASIA)");
    addAccount("HA0129", "MASTER CREDIT CARD (PREMIER)");
    addAccount("HA0130", "VISA CREDIT CARD (PREMIER)");
    addAccount("HA0300", "ACME TRADING", QVariant(), "COMPANY");
    const QString bill = rcardOf(101);
    // AC_NO | AC_NAME | REF | BILL_NO | BY | DR | CR | DATE | PERTICULAR | CR_Type | Card | LedgerType | shift | S1Id
    auto row = [&bill](const QString& no, const QString& name, const QString& to, const QString& crType,
                       const QString& card, const QString& ledger) {
        return QStringList{no, name, "101", bill, "CHARGE", "100.00", "0.00", "2026-12-17", to, crType, card, ledger, "2", "N"}
            .join(" | ");
    };
    struct Case {
        const char* mode;
        QString to;
        std::vector<QString> rows;
    };
    const QString master = "MASTER CREDIT CARD (PREMIER)", visa = "VISA CREDIT CARD (PREMIER)";
    const QString general = "MASTER CARD (BANK ASIA)", company = "ACME TRADING";
    const Case cases[] = {
        {"Credit Card", general, {row("HA0118", general, general, "-", "-", "Credit Card")}},
        {"Credit Card", master,
         {row("HA0002", "MASTER CREDIT CARD", master, "-", master, "Credit Card"),
          row("HA0140", "PREMIER BANK LTD. (CARD)", master, "", master, "Credit Card"),
          row("HA0129", master, master, "-", "-", "Credit Card")}},
        {"Credit Card", visa,
         {row("HA0003", "VISA CREDIT CARD", visa, "-", visa, "Credit Card"),
          row("HA0140", "PREMIER BANK LTD. (CARD)", visa, "", visa, "Credit Card"),
          row("HA0130", visa, visa, "-", "-", "Credit Card")}},
        {"Credit", company, {row("HA0300", company, company, "-", "-", "Company Credit")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.toStdString());
        const HoldReceiptResult r = receiveHeldBill(database(), clerk(), receipt("100", c.mode, c.to));
        ASSERT_EQ(r.kind, HoldReceiptResult::Received);
        const RecordSet rs = database().query(
            "SELECT AC_NO, AC_NAME, REF, BILL_NO, BY, DR, CR, DATE, PERTICULAR, CR_Type, Card, LedgerType, fldShiftId, "
            "S1Id FROM city WHERE S1Id = ? ORDER BY ItemId",
            {r.heldLineNo});
        std::vector<QString> stored;
        for (int i = 0; i < rs.rowCount(); ++i) {
            QStringList cells;
            for (const char* col : {"AC_NO", "AC_NAME", "REF", "BILL_NO", "BY"})
                cells << variantText(rs.at(i, col));
            cells << FormatMoney(rs.moneyAt(i, "DR")) << FormatMoney(rs.moneyAt(i, "CR"))
                  << variantDate(rs.at(i, "DATE")).toString(Qt::ISODate) << variantText(rs.at(i, "PERTICULAR"));
            for (const char* col : {"CR_Type", "Card"})
                cells << (rs.at(i, col).isNull() ? QStringLiteral("-") : variantText(rs.at(i, col)));
            cells << variantText(rs.at(i, "LedgerType")) << variantText(rs.at(i, "fldShiftId"))
                  << (variantNumber(rs.at(i, "S1Id")) == r.heldLineNo ? QStringLiteral("N") : variantText(rs.at(i, "S1Id")));
            stored.push_back(cells.join(" | "));
        }
        EXPECT_EQ(stored, c.rows);
    }
    // Nothing else reached the ledger: no commission row, no row of another line.
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 8);
}

// A bill held with millionths before holds were kept to the poisa is
// received to the poisa, as the window shows it, and finishes.
TEST_F(HoldReceive, ABillHeldWithMillionthsIsFinishedByItsAmountToThePoisa)
{
    database().exec("UPDATE Hold SET HoldAmount = ? WHERE billno = ?", {M("1500.00245").toSql(), rcardOf(101)});
    EXPECT_EQ(receiveHeldBill(database(), clerk(), receipt("1500.01", "Cash")).kind, HoldReceiptResult::MoreThanHeld);
    const HoldReceiptResult r = receiveHeldBill(database(), clerk(), receipt("1500", "Cash"));
    ASSERT_EQ(r.kind, HoldReceiptResult::Received);
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(held(), M("0"));
    EXPECT_EQ(count("SELECT close FROM Hold WHERE billno = ?", {rcardOf(101)}), 1);
}

TEST_F(HoldReceive, WhatTheWindowShowedIsCheckedAgainAtSave)
{
    addGuestRoom(205);
    test::StayRow noPost;
    noPost.noPost = 1;
    addGuestRoom(206, noPost);
    addGuestRoom(207);
    database().exec("DELETE FROM Cto1 WHERE ROOMNO = 207 AND SERNAME = 'FOOD'");
    struct Case {
        const char* amount;
        QString mode, to;
        HoldReceiptResult::Kind kind;
    } cases[] = {
        {"0", "Cash", {}, HoldReceiptResult::NotPositive},
        {"-5", "Cash", {}, HoldReceiptResult::NotPositive},
        {"1500.01", "Cash", {}, HoldReceiptResult::MoreThanHeld},
        {"1499.995", "Cash", {}, HoldReceiptResult::NotPoisa},
        {"0.001", "Credit Card", "CITY MASTER CARD", HoldReceiptResult::NotPoisa},
        {"100", "Cheque", {}, HoldReceiptResult::NoPayMode},
        {"100", "Discount", {}, HoldReceiptResult::NoAdjustment},
        {"100", "Credit", "NO SUCH COMPANY", HoldReceiptResult::NoAccount},
        {"100", "Room Transfer", "999", HoldReceiptResult::NoReceivingStay},
        {"100", "Room Transfer", "207", HoldReceiptResult::NoRouting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((QString::fromLatin1(c.amount) + " " + c.mode).toStdString());
        EXPECT_EQ(receiveHeldBill(database(), clerk(), receipt(c.amount, c.mode, c.to)).kind, c.kind);
        EXPECT_EQ(held(), M("1500"));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode <> 'SR002' AND roomno <> 2000"), 0);

    ASSERT_EQ(receiveHeldBill(database(), clerk(), receipt("500", "Room Transfer", "205")).kind, HoldReceiptResult::Received);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 205 AND ammount = 500 AND scode = 'SPT05' AND Sname = ?",
                    {QStringLiteral("Transfer From Hold Bill: ") + rcardOf(101)}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE Sname = 'Hold Bill Payment Credit To 205'"), 2);
    // The receipt's three lines name no reservation number: regno is left
    // NULL, not written '0'.
    const RecordSet lines = database().query(
        "SELECT regno FROM s1 WHERE Sname = 'Hold Bill Payment Credit To 205' OR Sname LIKE 'Transfer From Hold Bill:%'");
    ASSERT_EQ(lines.rowCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(lines.at(i, "regno").isNull()) << variantText(lines.at(i, "regno")).toStdString();
    // The receiving stay's no-posting mark is not asked; its line goes to the
    // bill its room routes food to.
    database().exec("UPDATE Cto1 SET cto = 1 WHERE ROOMNO = 206 AND SERNAME = 'FOOD'");
    ASSERT_EQ(receiveHeldBill(database(), clerk(), receipt("100", "Room Transfer", "206")).kind, HoldReceiptResult::Received);
    EXPECT_EQ(test::storedRows(database(), "SELECT roomno, ammount, credit, cto, close, payment FROM s1 WHERE Sname = ? ORDER BY roomno",
                               {QStringLiteral("Transfer From Hold Bill: ") + rcardOf(101)}),
              (QStringList{"roomno=205 | ammount=500 | credit=0 | cto=0 | close=0 | payment=Room Transfer",
                           "roomno=206 | ammount=100 | credit=0 | cto=1 | close=0 | payment=Room Transfer"}));
    // Discount uses no charge-to text: no transfer from what an earlier mode left.
    HoldReceipt d = receipt("100", "Discount", "205");
    d.adjustCode = "DR001";
    d.adjustName = "Discount Room";
    ASSERT_EQ(receiveHeldBill(database(), clerk(), d).kind, HoldReceiptResult::Received);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 205 AND ammount > 0"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode = 'DR001' AND Sname = 'Discount Room'"), 2);
}

// A room transfer of part of a held bill writes three lines, each read back
// whole: the receiving folio's charge, the held folio's closed credit and the
// house account's open credit, numbered in that order.
TEST_F(HoldReceive, ATransfersThreeLinesAreStoredWhole)
{
    test::StayRow other;
    other.fname = "ANNA";
    other.lname = "KARIM";
    other.passport = "BD998877";
    other.nat = "BANGLADESHI";
    other.company = "ACME TRADING";
    other.guestType = "RESERVATION";
    addGuestRoom(205, other);
    database().exec("UPDATE Master SET haddr = 'DHAKA' WHERE roomno = 205");
    database().exec("UPDATE Master SET haddr = 'LONDON' WHERE roomno = 101");
    database().exec("UPDATE Cto1 SET cto = 1 WHERE ROOMNO = 205 AND SERNAME = 'FOOD'");
    setSiteSetting(database(), QString::fromLatin1(kHouseAccountGuestName), QStringLiteral("MR. HOUSE"));
    const qint64 before = database().scalar("SELECT MAX(itemid) FROM s1").toLongLong();
    const HoldReceiptResult r = receiveHeldBill(database(), clerk(), receipt("500", "Room Transfer", "205"));
    ASSERT_EQ(r.kind, HoldReceiptResult::Received);
    EXPECT_EQ(r.heldLineNo, before + 2);
    const QString held = rcardOf(101);
    const QString common = QStringLiteral("service=0 | tax=0 | scode=SPT05 | trbillno=101 | userid=%1 | time=? | "
                                          "fldshiftid=%2 | mgremarks=N/A | gstremarks=N/A | bfast=N | regno=NULL")
                               .arg(variantText(clerk().userId), QString::number(clerk().shiftId));
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT itemid, date, billno, roomno, name, passno, Sname, ammount, credit, nat, fldAdd, "
                               "cto, payment, close, nameco, gtype, service, tax, scode, trbillno, userid, time, "
                               "fldShiftId, MgRemarks, GstRemarks, Bfast, regno FROM s1 WHERE itemid > ? ORDER BY itemid",
                               {before}, {"time"}),
              (QStringList{
                  QStringLiteral("itemid=%1 | date=12/17/2026 | billno=%2 | roomno=205 | name=ANNA KARIM | "
                                 "passno=BD998877 | sname=Transfer From Hold Bill: %3 | ammount=500 | credit=0 | "
                                 "nat=BANGLADESHI | fldadd=DHAKA | cto=1 | payment=Room Transfer | close=0 | "
                                 "nameco=ACME TRADING | gtype=RESERVATION | ")
                          .arg(before + 1).arg(rcardOf(205), held) + common,
                  QStringLiteral("itemid=%1 | date=12/17/2026 | billno=%2 | roomno=101 | name=JOHN SMITH | "
                                 "passno=P1234567 | sname=Hold Bill Payment Credit To 205 | ammount=0 | credit=500 | "
                                 "nat=BRITISH | fldadd=LONDON | cto=0 | payment=Room Transfer | close=1 | "
                                 "nameco=N/A | gtype=WALK-IN | ")
                          .arg(before + 2).arg(held) + common,
                  QStringLiteral("itemid=%1 | date=12/17/2026 | billno=000000000001 | roomno=2000 | name=MR. HOUSE | "
                                 "passno=P1234567 | sname=Hold Bill Payment Credit To 205 | ammount=0 | credit=500 | "
                                 "nat=BRITISH | fldadd=LONDON | cto=0 | payment=Room Transfer | close=0 | "
                                 "nameco=N/A | gtype=WALK-IN | ")
                          .arg(before + 3) + common}));
    EXPECT_EQ(test::storedRows(database(), "SELECT HoldAmount, close FROM Hold WHERE billno = ?", {held}),
              QStringList{"holdamount=1000 | close=0"});
}

// ---------------------------------------------------------------- group check-out

class GroupCheckOut : public FolioTest {
protected:
    void prepare() override
    {
        FolioTest::prepare();
        for (int room : {201, 202, 203}) {
            test::StayRow s;
            s.group = 77;
            addGuestRoom(room, s);
        }
    }
    void TearDown() override
    {
        afterCheckOutReadHook() = nullptr;
        FolioTest::TearDown();
    }
};

TEST_F(GroupCheckOut, TheGroupLeavesTogetherOnlyWhenItsWholeTakaBalanceIsZero)
{
    struct Case {
        const char* paid;
        GroupCheckOutResult::Kind kind;
    } cases[] = {{"999", GroupCheckOutResult::Owing}, {"999.60", GroupCheckOutResult::CheckedOut}};
    ASSERT_EQ(postToFolio(database(), clerk(), charge(201, "SR002", "TRANS", "1000")).kind, PostingResult::Saved);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paid);
        seed("DELETE FROM s1 WHERE scode = 'SP004'");
        ASSERT_EQ(postToFolio(database(), clerk(), pay(202, "Cash", "SP004", c.paid)).kind, PostingResult::Saved);
        EXPECT_EQ(checkOutGroup(database(), clerk(), 77).kind, c.kind);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE DD = 77"), 3);
    // No check-out log: the group window's check-outs keep none.
    EXPECT_EQ(count("SELECT COUNT(*) FROM user2"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Group Room Checkout'"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE close = 0"), 0);
}

TEST_F(GroupCheckOut, AFailureAfterTheBalanceTestChecksNoRoomOut)
{
    afterCheckOutReadHook() = [] { throw DbError(QStringLiteral("lost")); };
    EXPECT_THROW(checkOutGroup(database(), clerk(), 77), DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1"), 3);
    EXPECT_EQ(checkOutGroup(database(), clerk(), 0).kind, GroupCheckOutResult::NoRooms);
}

// The room boxes of the service entry form are read whole: a text that is no
// room number is refused naming its box, and nothing is checked out, held or
// looked up (room 101 is in house and settled, so "101abc" read by its
// leading digits would check it out).
TEST_F(CheckOutTab, ARoomBoxThatHoldsNoRoomNumberIsRefusedNamingItAndNothingIsWritten)
{
    postToFolio(database(), clerk(), charge(101, "SR002", "TRANS", "100"));
    postToFolio(database(), clerk(), pay(101, "Cash", "SP004", "100"));
    const QString refusal = "Room No must be a number from 1 to 32767, without decimals ...!!!";
    const int linesBefore = count("SELECT COUNT(*) FROM s1");
    frmservice& f = service();
    f.SSTab1->setCurrentIndex(2);
    enter(f.Text29, "checkout");
    for (const char* typed : {"101abc", "1e18", "abc", "NaN", "inf", "-5", "1,0,1", "40000", "101.5"}) {
        SCOPED_TRACE(typed);
        // The check-out box, by Enter and by each button.
        for (const std::function<void()>& press : std::initializer_list<std::function<void()>>{
                 [&] { enter(f.txtrrr, typed); },
                 [&] { f.txtrrr->setText(typed); f.cmdCheckOut_Click(); },
                 [&] { f.txtrrr->setText(typed); f.cmdHold_Click(); }}) {
            prompts.clear();
            press();
            EXPECT_EQ(prompts.texts(), QStringList{refusal});
            EXPECT_EQ(f.focusTarget(), f.txtrrr);
        }
        // The bill preview's box, and the posting tab's.
        prompts.clear();
        f.Text17->setText(typed);
        f.Command2_Click();
        EXPECT_EQ(prompts.texts(), QStringList{"Room No. must be a number from 1 to 32767, without decimals ...!!!"});
        prompts.clear();
        f.Text2->setText(typed);
        f.Text2_LostFocus();  // Enter empties a text that is no number at all
        EXPECT_EQ(prompts.texts(), QStringList{"Room No. must be a number from 1 to 32767, without decimals ...!!!"});
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = 101"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Hold"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), linesBefore);
    }
    // The whole number checks the room out.
    enter(f.txtrrr, " 101 ");
    f.cmdCheckOut_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = 101"), 0);
}
