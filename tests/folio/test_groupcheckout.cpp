// The group check-out window: a group looked up through its master room, its
// rooms' balances and the group balance, rooms joining and leaving, the group
// balance handed to the service entry form, and the check-outs.

#include "formfixture.h"
#include "folio/checkout.h"
#include "folio/foliobalance.h"
#include "folio/groupcheckout.h"
#include "desktop/reportlaunch.h"
#include "reportengine/reportlayout.h"
#include "folio/windows/frmgroupcheckout.h"
#include "folio/windows/frmservice.h"
#include "core/globals.h"
#include "support/captions.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QStyle>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QImage>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <functional>

using namespace hotel;
using namespace hotel::folio;

class GroupWindow : public FolioTest {
protected:
    void prepare() override
    {
        FolioTest::prepare();
        for (int room : {201, 202, 203}) {
            test::StayRow s;
            s.group = 77;
            addGuestRoom(room, s);
        }
        addGuestRoom(101);  // in house, in no group
    }
    frmGroupCheckout& window()
    {
        windows::open(QStringLiteral("frmGroupCheckout"));
        return form<frmGroupCheckout>();
    }
    // The window shown in front, room 201 typed and entered by the keys.
    frmGroupCheckout& shownOnRoom201ByKeys()
    {
        frmGroupCheckout& w = window();
        w.show();
        QApplication::setActiveWindow(w.window());
        test::settle();
        QTest::keyClicks(w.txtRoomNo, "201");
        QTest::keyClick(w.txtRoomNo, Qt::Key_Return);
        test::settle();
        return w;
    }
    frmGroupCheckout& lookUp(const QString& typed)
    {
        frmGroupCheckout& w = window();
        w.txtRoomNo->setText(typed);
        w.txtRoomNo_KeyPress(Qt::Key_Return);
        return w;
    }
    void post(int room, const char* amount)
    {
        ASSERT_EQ(postToFolio(database(), clerk(), charge(room, "SR002", "TRANS", amount)).kind, PostingResult::Saved);
    }
    void payCash(int room, const char* amount)
    {
        ASSERT_EQ(postToFolio(database(), clerk(), pay(room, "Cash", "SP004", amount)).kind, PostingResult::Saved);
    }
    static QString cell(frmGroupCheckout& w, int row, int col)
    {
        const QTableWidgetItem* it = w.msfgGroupSubDue->item(row, col);
        return it ? it->text() : QString();
    }
};

TEST_F(GroupWindow, TheWindowCarriesItsCaptions)
{
    frmGroupCheckout& w = window();
    test::expectCaptions(&w, {
        {"", "Group Function"}, {"", "Group Payment Distribution  And Checkout"}, {"", "Room No."},
        {"", "Group No."}, {"", "Group Room"}, {"", "Sub Room Details"}, {"", "Balance"},
        {"", "Add New Room"}, {"", "Add To Group"}, {"", "&Remove From Group"}, {"", "Group Payment"},
        {"", "Payment Distribution"}, {"", "Group Check-Out"}, {"", "&Single Room Checkout"},
        {"", "Group Bill Old"}, {"", "Group Bill New"}, {"", "C&lose"},
    });
}

TEST_F(GroupWindow, TheLookupShowsTheOtherRoomsAndTheWholeGroupsBalance)
{
    post(201, "1000");
    post(202, "300");
    payCash(203, "50");
    // A departed stay of the group: its closed lines still count in the group
    // balance, but it is neither in the grid nor checked out again.
    test::StayRow gone;
    gone.group = 77;
    addGuestRoom(204, gone);
    post(204, "400");
    seed("UPDATE s1 SET close = 1 WHERE roomno = 204");
    database().exec("UPDATE Master SET gust = 0 WHERE roomno = 204");

    frmGroupCheckout& w = lookUp(QStringLiteral("0201"));
    EXPECT_EQ(w.txtRoom->text(), "201");
    EXPECT_EQ(w.txtGroupNo->text(), "77");
    EXPECT_EQ(w.GroupRcard, rcardOf(201));
    EXPECT_EQ(cell(w, 0, 0), "1");
    EXPECT_EQ(cell(w, 0, 1), "202");
    EXPECT_EQ(*Money::parse(cell(w, 0, 2)), M("300"));
    EXPECT_EQ(cell(w, 1, 1), "203");
    EXPECT_EQ(*Money::parse(cell(w, 1, 2)), M("-50"));
    EXPECT_EQ(cell(w, 2, 1), QString());
    EXPECT_EQ(w.lblRoomBalance->text(), "Group Balance: 1650");
    EXPECT_EQ(frmGroupCheckout::GroupBalance, Money::fromTaka(1650));
    EXPECT_TRUE(w.cmdGroupCheckOut->isEnabled());
    EXPECT_TRUE(w.cmdNewRoom->isEnabled());
    EXPECT_FALSE(w.cmdSingleRMChkOut->isEnabled());
    EXPECT_FALSE(w.cmdRemove->isEnabled());
}

TEST_F(GroupWindow, TheSingleCheckoutIsOfferedWhenTheWholeTakaBalanceIsZero)
{
    // 40 poisa owed back rounds to 0 as 40 owed does, with no sign: the
    // label shows the whole Taka, the balance handed on keeps the poisa.
    struct Case {
        const char* owed;
        const char* paid;  // nullptr: nothing paid
        const char* shown;
        Money kept;
        bool single;
    } cases[] = {{"0.40", nullptr, "Group Balance: 0", Money::fromPoisa(40), true},
                 {"1.00", nullptr, "Group Balance: 1", Money::fromTaka(1), false},
                 {"1.00", "1.40", "Group Balance: 0", Money::fromPoisa(-40), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.owed) + " less " + (c.paid ? c.paid : "0"));
        seed("DELETE FROM s1");
        post(201, c.owed);
        if (c.paid)
            payCash(201, c.paid);
        frmGroupCheckout& w = lookUp(QStringLiteral("201"));
        EXPECT_EQ(w.lblRoomBalance->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(frmGroupCheckout::GroupBalance, c.kept);
        EXPECT_EQ(w.cmdSingleRMChkOut->isEnabled(), c.single);
        w.Unload();
    }
}

TEST_F(GroupWindow, ARoomOutsideEveryGroupClearsTheDisplayAndTurnsTheButtonsOff)
{
    frmGroupCheckout& w = lookUp(QStringLiteral("201"));
    ASSERT_TRUE(w.cmdGroupPayment->isEnabled());
    const std::pair<const char*, const char*> cases[] = {
        {"101", "This room is not a group room..."},
        {"abc", "Room No must be a number from 1 to 32767, without decimals ...!!!"}};
    for (const auto& [typed, message] : cases) {
        SCOPED_TRACE(typed);
        w.txtRoomNo->setText(QString::fromLatin1(typed));
        w.txtRoomNo_KeyPress(Qt::Key_Return);
        EXPECT_EQ(prompts.lastText(), message);
        EXPECT_EQ(w.txtGroupNo->text(), QString());
        EXPECT_EQ(cell(w, 0, 1), QString());
        EXPECT_FALSE(w.cmdGroupPayment->isEnabled());
        EXPECT_FALSE(w.cmdGroupCheckOut->isEnabled());
        EXPECT_FALSE(w.cmdNewRoom->isEnabled());
        EXPECT_EQ(frmGroupCheckout::GroupBalance, Money());
    }
    prompts.clear();
    w.txtRoomNo->setText(QStringLiteral("0"));
    w.txtRoomNo_KeyPress(Qt::Key_Return);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(GroupWindow, RoomsJoinAndLeaveTheGroup)
{
    frmGroupCheckout& w = lookUp(QStringLiteral("201"));
    w.cmdNewRoom_Click();
    ASSERT_EQ(w.lstNewRoom->count(), 1);
    EXPECT_EQ(w.lstNewRoom->item(0)->text(), "101");
    EXPECT_TRUE(w.cmdAddToGroup->isEnabled());
    w.lstNewRoom->item(0)->setSelected(true);
    w.cmdAddToGroup_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE roomno = 101 AND DD = 77"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE roomno = 101 AND DD = 77"), 1);
    EXPECT_EQ(cell(w, 0, 1), "101");
    // No candidate left: the list keeps what it showed, the button goes off.
    EXPECT_FALSE(w.cmdAddToGroup->isEnabled());
    EXPECT_EQ(w.lstNewRoom->count(), 1);

    w.msfgGroupSubDue_Click(1);  // 202
    EXPECT_EQ(w.txtRoom->text(), "202");
    EXPECT_TRUE(w.cmdRemove->isEnabled());
    w.cmdRemove_Click();
    EXPECT_EQ(prompts.lastText(), "This roomn is removed from group list...");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE roomno = 202 AND DD = 0 AND gtype = 'RESERVATION'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE roomno = 202 AND DD = 0 AND gtype = 'RESERVATION'"), 1);
    EXPECT_EQ(cell(w, 1, 1), "203");

    // A grid click on an empty row takes nothing and offers the single check-out.
    w.msfgGroupSubDue_Click(10);
    EXPECT_EQ(w.txtRoom->text(), QString());
    EXPECT_FALSE(w.cmdRemove->isEnabled());
    EXPECT_TRUE(w.cmdSingleRMChkOut->isEnabled());

    w.txtRoom->setText(QStringLiteral("202"));
    w.txtRoom_KeyPress(Qt::Key_Return);
    EXPECT_EQ(prompts.lastText(), "Room No.: 202 is not a group room...");
    EXPECT_FALSE(w.cmdRemove->isEnabled());
}

// The Sub Room Details grid shows its captions and the balances whole once
// a group fills it ("Balance", not "Ba").
TEST_F(GroupWindow, TheSubRoomGridShowsItsCaptionsAndBalancesWhole)
{
    post(202, "1234567.50");
    frmGroupCheckout& w = lookUp(QStringLiteral("201"));
    w.show();
    QCoreApplication::processEvents();
    QTableWidget* grid = w.msfgGroupSubDue;
    QHeaderView* h = grid->horizontalHeader();
    const QFontMetrics fm(h->font());
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QString caption = grid->horizontalHeaderItem(c) ? grid->horizontalHeaderItem(c)->text() : QString();
        SCOPED_TRACE(caption.toStdString());
        EXPECT_LE(fm.horizontalAdvance(caption) + 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h),
                  h->sectionSize(c));
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (const QTableWidgetItem* it = grid->item(r, c)) {
                EXPECT_LE(grid->fontMetrics().horizontalAdvance(it->text()), h->sectionSize(c)) << it->text().toStdString();
            }
        }
    }
    EXPECT_LE(h->sectionViewportPosition(2) + h->sectionSize(2), grid->viewport()->width() + 1);
}

TEST_F(GroupWindow, GroupPaymentHandsTheBalanceToThePostingTab)
{
    post(202, "1250.50");
    // Service Entry already open, its last posting under bill "T1".
    test::openForm<frmservice>().txtbill->setText("T1");
    frmGroupCheckout& w = lookUp(QStringLiteral("201"));
    w.cmdGroupPayment_Click();
    frmservice& s = form<frmservice>();
    EXPECT_EQ(s.Text2->text(), "201");
    EXPECT_EQ(s.Text11->text(), "1250.5");
    EXPECT_EQ(s.txtbill->text(), "");  // the payment is no posting of that bill
}

// Payment Receive straight after the hand-over (no Enter in the room box)
// pays the master room the handed balance: the hand-over looked the room
// up, so the option finds its guest and empties nothing.
// A group in credit hands its negative balance over, a square one the text
// 0, each as the button pressed by the clerk.
TEST_F(GroupWindow, GroupPaymentHandsOverACreditOrANoughtAsItStands)
{
    const struct {
        const char* paid;  // on room 202, nothing charged
        const char* handed;
    } cases[] = {{"300", "-300"}, {nullptr, "0"}, {"0.40", "-0.4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handed);
        seed("DELETE FROM s1");
        if (c.paid)
            payCash(202, c.paid);
        frmGroupCheckout& w = lookUp(QStringLiteral("201"));
        QTest::mouseClick(w.cmdGroupPayment, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmservice& s = form<frmservice>();
        EXPECT_EQ(s.SSTab1->currentIndex(), 0);
        EXPECT_EQ(s.Text2->text(), "201");
        EXPECT_EQ(s.Text11->text(), QString::fromLatin1(c.handed));
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
        forms::unloadAll();
    }
}

TEST_F(GroupWindow, PaymentReceiveAfterTheHandOverKeepsTheRoomAndTheAmount)
{
    post(202, "1250.50");
    frmGroupCheckout& w = lookUp(QStringLiteral("201"));
    w.cmdGroupPayment_Click();
    frmservice& s = form<frmservice>();
    bool paymentAsked = false;
    prompts.onDialog([&](QDialog&) {
        paymentAsked = true;
        return int(QDialog::Rejected);
    });
    s.Option8->click();
    EXPECT_TRUE(paymentAsked);
    EXPECT_EQ(s.Text2->text(), "201");
    EXPECT_EQ(s.Text11->text(), "1250.5");
    EXPECT_FALSE(s.Text3->toPlainText().isEmpty());
    EXPECT_EQ(s.Text9->text(), "Payment ");
}

TEST_F(GroupWindow, TheGroupChecksOutFromTheWindowOnlyWhenItsBalanceIsZero)
{
    post(202, "500");
    frmGroupCheckout& w = lookUp(QStringLiteral("201"));
    w.cmdGroupCheckOut_Click();
    EXPECT_EQ(prompts.lastText(), "Please make the group balance zero then check-out...");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND DD = 77"), 3);

    payCash(202, "500");
    w.cmdGroupCheckOut_Click();
    EXPECT_EQ(prompts.lastText(), "Checked-out successfully...");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND DD = 77"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 0 AND DD = 77"), 3);
    EXPECT_TRUE(prompts.takeShownDuringTransaction().isEmpty());
    // A fresh, empty window replaces the one used.
    frmGroupCheckout& again = form<frmGroupCheckout>();
    EXPECT_EQ(again.txtRoomNo->text(), QString());
    EXPECT_FALSE(again.cmdGroupCheckOut->isEnabled());
}

// The service entry's check-out tab, left showing the group's master room
// and the list of its rooms still in house, forgets them once the group
// window has checked the group out: no list of rooms gone, no lit Check Out.
TEST_F(GroupWindow, TheCheckOutTabForgetsTheRoomsTheGroupCheckOutLetGo)
{
    frmservice& f = form<frmservice>();
    f.SSTab1->setCurrentIndex(2);
    f.txtrrr->setText("201");
    ASSERT_TRUE(f.groupDuesSettled(201));
    f.cmdCheckOut->setEnabled(true);
    ASSERT_EQ(f.lstSubroom->count(), 2);
    EXPECT_EQ(f.lstSubroom->item(0)->text(), "202");
    EXPECT_EQ(f.lstSubroom->item(1)->text(), "203");
    EXPECT_FALSE(f.lstSubroom->isHidden());

    frmGroupCheckout& w = lookUp(QStringLiteral("201"));
    w.cmdGroupCheckOut_Click();
    ASSERT_EQ(prompts.lastText(), "Checked-out successfully...");
    EXPECT_EQ(f.lstSubroom->count(), 0);
    EXPECT_TRUE(f.lstSubroom->isHidden());
    EXPECT_TRUE(f.txtrrr->text().isEmpty());
    EXPECT_FALSE(f.cmdCheckOut->isEnabled());
}

TEST_F(GroupWindow, ASingleRoomLeavesTheGroupAfterTheQuestion)
{
    post(202, "500");
    payCash(202, "500");
    frmGroupCheckout& w = lookUp(QStringLiteral("201"));
    w.msfgGroupSubDue_Click(0);  // 202, balance 0
    ASSERT_TRUE(w.cmdSingleRMChkOut->isEnabled());
    prompts.answer(ui::Answer::No);
    w.cmdSingleRMChkOut_Click();
    EXPECT_FALSE(w.cmdSingleRMChkOut->isEnabled());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = 202"), 1);

    prompts.answer(ui::Answer::Yes);
    w.cmdSingleRMChkOut_Click();
    EXPECT_EQ(prompts.lastText(), "This roomn is checked out from group list...");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 0 AND roomno = 202 AND DD = 77"), 1);
    const RecordSet audit = database().query("SELECT fldDetails, fldWhat FROM tblAudit WHERE fldAction = 'Room Checkout'");
    ASSERT_EQ(audit.rowCount(), 1);
    EXPECT_EQ(audit.text("fldDetails"), "Service Entry Form");
    EXPECT_EQ(audit.text("fldWhat"), "Room No. : 202 Card No.: " + rcardOf(202));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Check Out'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM user2"), 0);
    EXPECT_EQ(cell(w, 0, 1), "203");
    EXPECT_TRUE(prompts.takeShownDuringTransaction().isEmpty());

    // A room without any open line is refused before the question.
    w.msfgGroupSubDue_Click(0);  // 203
    prompts.clear();
    w.cmdSingleRMChkOut_Click();
    EXPECT_EQ(prompts.lastText(), "Room can not check out without any service ... !!!");
    EXPECT_EQ(prompts.unusedAnswers(), 0);
}

TEST_F(GroupWindow, TheLookupReadsTheSameNumberOfStatementsWhateverTheGroupsSize)
{
    test::expectSameStatementCount(
        database(),
        [&](int size) { growGroup(size, 77); },
        [&] { lookUpGroup(database(), 201); });
}

TEST_F(GroupWindow, PaymentDistributionLeavesTheOtherRoomsAtZeroAndTheBillsPrint)
{
    post(201, "1000");
    post(202, "300");
    payCash(203, "50");
    frmGroupCheckout& w = lookUp(QStringLiteral("201"));
    ASSERT_TRUE(w.cmdPaymentDistribution->isEnabled());
    ASSERT_TRUE(w.cmdGroupBill->isEnabled());
    w.cmdPaymentDistribution_Click();
    EXPECT_EQ(prompts.lastText(), "Payment distribution completed...");
    EXPECT_EQ(*Money::parse(cell(w, 0, 2)), Money());
    EXPECT_EQ(*Money::parse(cell(w, 1, 2)), Money());
    EXPECT_EQ(w.lblRoomBalance->text(), "Group Balance: 1250");
    EXPECT_EQ(roomBalance(database(), 201).balance(), M("1250"));
    EXPECT_TRUE(prompts.takeShownDuringTransaction().isEmpty());

    w.cmdGroupBill_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptGuestBillSpecial.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QStringLiteral("forTotalAmount")), "1300.00");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Group Bill Preview/Print' "
                    "AND fldWhat = 'Bill Preview Room No. : 201'"),
              1);
    // The summary's card number is the looked-up room's own, whichever folio
    // the service entry form handled last.
    G().FolioRcard = rcardOf(203);
    w.cmdGroupBillNew_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptPeskRoomBill.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QStringLiteral("forRegistrationNo")), rcardOf(201));
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QStringLiteral("forGrandTotal")), "1,250");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QStringLiteral("forSubRoom")),
              "Group Rooms: 201,202,203");
    // The summary writes no audit row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Group Bill Preview/Print'"), 1);

    // An empty room box does nothing.
    w.txtRoomNo->setText(QString());
    prompts.clear();
    w.cmdPaymentDistribution_Click();
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The group's road: look it up, distribute, pay the group balance on the
// master room, print both bills, check the group out.
TEST_F(GroupWindow, AGroupIsDistributedPaidOnTheMasterBilledAndCheckedOut)
{
    post(201, "1000");
    post(202, "600.50");
    post(203, "400");
    frmGroupCheckout& w = lookUp(QStringLiteral("201"));
    w.cmdPaymentDistribution_Click();
    w.cmdGroupPayment_Click();
    frmservice& s = form<frmservice>();
    EXPECT_EQ(s.Text2->text(), "201");
    EXPECT_EQ(s.Text11->text(), "2000.5");
    payCash(201, "2000.50");
    // The unloaded window goes when the event loop next runs, as between two clicks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    frmGroupCheckout& again = lookUp(QStringLiteral("201"));
    again.cmdGroupBill_Click();
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QStringLiteral("forBalanceAmount")), "0.00");
    again.cmdGroupBillNew_Click();
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QStringLiteral("forTitle")), "Zero/Minus figure...");
    again.cmdGroupCheckOut_Click();
    EXPECT_EQ(prompts.lastText(), "Checked-out successfully...");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 0 AND DD = 77"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE close = 0 AND roomno IN (201, 202, 203)"), 0);
    // The group window's check-outs keep no check-out log.
    EXPECT_EQ(count("SELECT COUNT(*) FROM user2"), 0);
}

// The check-out tab's list of the group's rooms shows what is true now: a
// room checked out singly at this tab leaves it at once, one checked out at
// another desk leaves it when the tab is shown again.
TEST_F(GroupWindow, TheCheckOutTabsGroupListDropsRoomsCheckedOutSinglySince)
{
    for (int room : {201, 202, 203}) {
        post(room, "500");
        payCash(room, "500");
    }
    frmservice& f = test::openForm<frmservice>();
    f.SSTab1->setCurrentIndex(2);
    const auto typeIn = [](QLineEdit* box, const QString& text) {
        box->clear();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    };
    const auto listed = [&f] {
        QStringList rooms;
        for (int i = 0; i < f.lstSubroom->count(); ++i)
            rooms << f.lstSubroom->item(i)->text();
        return rooms;
    };
    typeIn(f.Text29, "groupout");
    typeIn(f.txtrrr, "201");
    QTest::mouseClick(f.cmdCheckOut, Qt::LeftButton);
    ASSERT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = 201"), 0);
    EXPECT_EQ(listed(), (QStringList{"202", "203"}));
    EXPECT_FALSE(f.lstSubroom->isHidden());

    typeIn(f.Text29, "checkout");
    typeIn(f.txtrrr, "202");
    QTest::mouseClick(f.cmdCheckOut, Qt::LeftButton);
    ASSERT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = 202"), 0);
    EXPECT_EQ(listed(), QStringList{"203"});
    EXPECT_FALSE(f.lstSubroom->isHidden());

    // Room 203 leaves at another desk; the tab, shown again, lists no room.
    ASSERT_EQ(checkOutRoom(database(), clerk(), 203).kind, CheckOutResult::CheckedOut);
    f.SSTab1->setCurrentIndex(0);
    f.SSTab1->setCurrentIndex(2);
    EXPECT_EQ(listed(), QStringList());
    EXPECT_TRUE(f.lstSubroom->isHidden());
}

// A group's master room without folio lines is refused in the refusal's own
// words, and a second line says how the group goes on; a room of no group
// hears the refusal alone.
TEST_F(GroupWindow, TheMasterRoomWithoutLinesIsToldHowTheGroupGoesOn)
{
    frmservice& f = test::openForm<frmservice>();
    f.SSTab1->setCurrentIndex(2);
    const auto typeIn = [](QLineEdit* box, const QString& text) {
        box->clear();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    };
    const struct {
        const char* word;
        const char* room;
        QString shown;
    } cases[] = {
        {"groupout", "201",
         "Room can not check out without any service ... !!!\nRoom 201 is the master room of its group: rooms 202, 203 "
         "and the master room have no folio line yet and check out once the day close has posted their rent."},
        {"checkout", "101", "Room can not check out without any service ... !!!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        typeIn(f.Text29, c.word);
        typeIn(f.txtrrr, c.room);
        prompts.clear();
        QTest::mouseClick(f.cmdCheckOut, Qt::LeftButton);
        EXPECT_EQ(shownMessagesOf(prompts).value(shownMessagesOf(prompts).size() - 1), "Warning: " + c.shown);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = ?", {QString::fromLatin1(c.room).toInt()}), 1);
    }
    // Room 202 charged and paid: the note names it as leaving singly, and
    // room 203, which has no line, as waiting with the master.
    post(202, "500");
    payCash(202, "500");
    typeIn(f.Text29, "groupout");
    typeIn(f.txtrrr, "201");
    prompts.clear();
    QTest::mouseClick(f.cmdCheckOut, Qt::LeftButton);
    EXPECT_EQ(shownMessagesOf(prompts).value(shownMessagesOf(prompts).size() - 1),
              "Warning: Room can not check out without any service ... !!!\nRoom 201 is the master room of its group: "
              "room 202 can check out singly now; room 203 and the master room have no folio line yet and check out "
              "once the day close has posted their rent.");
    // Each room is as the note says: 202 leaves, 203 is refused.
    for (const auto& [room, leaves] : {std::pair{"202", true}, std::pair{"203", false}}) {
        SCOPED_TRACE(room);
        typeIn(f.Text29, "checkout");
        typeIn(f.txtrrr, room);
        prompts.clear();
        QTest::mouseClick(f.cmdCheckOut, Qt::LeftButton);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = ?", {QString::fromLatin1(room).toInt()}),
                  leaves ? 0 : 1);
        if (!leaves) {
            EXPECT_EQ(shownMessagesOf(prompts).value(0), "Warning: Room can not check out without any service ... !!!");
        }
    }
}

// The grid shows each room's balance as the view gives it: no places added
// to a whole balance, those it has kept.
TEST_F(GroupWindow, TheGridShowsEachBalanceAsTheViewGivesIt)
{
    const struct {
        const char* charge;
        const char* paid;
        const char* shown;
    } cases[] = {
        {"375", "0", "375"},
        {"375", "375", "0"},
        {"1265.5", "0", "1265.5"},
        {"100", "150", "-50"},
        {"1000.25", "0", "1000.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        seed("DELETE FROM s1");
        post(202, c.charge);
        if (QString::fromLatin1(c.paid) != "0")
            payCash(202, c.paid);
        frmGroupCheckout& w = lookUp(QStringLiteral("201"));
        ASSERT_EQ(cell(w, 0, 1), "202");
        EXPECT_EQ(cell(w, 0, 2), c.shown);
        forms::unloadAll();
    }
}

// On the clerk's screen the window opens centred across the screen, every
// button but Close off.
TEST_F(GroupWindow, TheWindowOpensCentredAcrossTheScreen)
{
    QMainWindow main;
    test::showWorkingArea(main);
    frmGroupCheckout& w = hotel::test::openForm<frmGroupCheckout>();
    test::settle();
    // A window of its own, centred across the screen.
    EXPECT_TRUE(w.isWindow());
    EXPECT_EQ(w.placement(), Placement::TopCentre);
    const QRect screen = w.screen()->availableGeometry();
    // (within the frame the window manager draws)
    const QRect frame = w.frameGeometry();
    EXPECT_LE(std::abs(frame.x() - (screen.x() + (screen.width() - frame.width()) / 2)), 4);
    for (QPushButton* b : w.findChildren<QPushButton*>()) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(b->isEnabled(), b == w.cmdClose);
    }
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// The group's balance is taken to the whole Taka, a half away from nought:
// -0.50 owes as 1.00 does, 0.40 leaves.
TEST_F(GroupWindow, TheGroupBalanceIsTestedToTheWholeTaka)
{
    struct Case {
        const char* paid;  // against a charge of 500 on room 202
        bool leaves;
    } cases[] = {{"499.60", true}, {"500.50", false}, {"499", false}, {"499.50", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paid);
        seed("DELETE FROM s1");
        seed("UPDATE Master SET gust = 1 WHERE DD = 77");
        post(202, "500");
        payCash(202, c.paid);
        frmGroupCheckout& w = lookUp(QStringLiteral("201"));
        prompts.clear();
        w.cmdGroupCheckOut_Click();
        EXPECT_EQ(prompts.lastText(), c.leaves ? "Checked-out successfully..." : "Please make the group balance zero then check-out...");
        EXPECT_EQ(prompts.lastTitle(), "Message");
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND DD = 77"), c.leaves ? 0 : 3);
    }
}

// Each room's rows after the group check-out, read back whole: the stay and
// its guest departed on the business date by the clerk, the room vacant and
// dirty, every open line closed under the stay's card, whatever bill it had,
// and one audit row a room, in room order.
TEST_F(GroupWindow, TheGroupCheckOutsRowsReadBackWhole)
{
    post(202, "500");
    payCash(202, "500");
    seed("UPDATE s1 SET billno = 'OTHER' WHERE roomno = 202 AND credit > 0");
    database().exec("INSERT INTO tblRoomControlTARN(CardNo, date) VALUES(?, ?)", {rcardOf(203), QDate(2026, 12, 18)});
    frmGroupCheckout& w = lookUp(QStringLiteral("201"));
    prompts.clear();
    w.cmdGroupCheckOut_Click();
    ASSERT_EQ(prompts.lastText(), "Checked-out successfully...");
    for (int room : {201, 202, 203}) {
        SCOPED_TRACE(room);
        const RecordSet m = row("Master", "roomno = ?", {room});
        EXPECT_EQ(m.integer("gust"), 0);
        EXPECT_EQ(m.date("dod"), QDate(2026, 12, 17));
        EXPECT_FALSE(m.text("tod").isEmpty());
        EXPECT_EQ(m.text("CheckOutBy"), "CLERK");
        EXPECT_EQ(m.integer("DD"), 77);
        EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE rcard = ? AND gust = 0 AND dod = ? AND CheckOutBy = 'CLERK'",
                        {rcardOf(room), QDate(2026, 12, 17)}),
                  count("SELECT COUNT(*) FROM MasterSub WHERE rcard = ?", {rcardOf(room)}));
        const RecordSet r = row("rlist", "Room_No = ?", {room});
        EXPECT_EQ(r.integer("gust"), 0);
        EXPECT_EQ(r.text("status"), "Vacant Dust");
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = ? AND (close <> 1 OR billno <> ?)", {room, rcardOf(room)}), 0);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 202"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM user2"), 0);
    const RecordSet audit = database().query("SELECT fldDetails, fldAction, fldWhat, fldDate, fldUser FROM tblAudit "
                                             "WHERE fldAction = 'Group Room Checkout' ORDER BY fldId");
    ASSERT_EQ(audit.rowCount(), 3);
    int i = 0;
    for (int room : {201, 202, 203}) {
        SCOPED_TRACE(room);
        EXPECT_EQ(variantText(audit.at(i, 0)), "Service Entry Form");
        EXPECT_EQ(variantText(audit.at(i, 2)), QStringLiteral("RegNo.: %1 Room No. : %2").arg(rcardOf(room)).arg(room));
        EXPECT_EQ(variantDate(audit.at(i, 3)), QDate(2026, 12, 17));
        EXPECT_EQ(variantText(audit.at(i, 4)), "CLERK");
        ++i;
    }
}

// The single check-out takes a room whose balance is nought to the whole
// Taka, as the grid lights its button (a rest of 0.40 leaves with the
// room); a room owing half a Taka or more either way, reached with the
// button lit by a group that is square as a whole, is refused naming it,
// where checking it out would close a folio with money owed on it.
TEST_F(GroupWindow, TheSingleCheckOutTakesARoomSquareToTheWholeTaka)
{
    struct Case {
        const char* paid;  // against a charge of 500 on room 202
        int row;           // the grid's line clicked, -1 for the room the lookup left in the box
        const char* said;
        int left;          // rooms departed
    } cases[] = {
        {"499.60", 0, "This roomn is checked out from group list...", 1},
        {"500.40", 0, "This roomn is checked out from group list...", 1},
        {"499", 0, nullptr, 0},  // a Taka owed: the grid leaves the button off
        {"1500", -1, "Guest have a refund to room no: 202", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paid);
        seed("DELETE FROM s1");
        seed("UPDATE Master SET gust = 1 WHERE DD = 77");
        post(202, "500");
        payCash(202, c.paid);
        if (c.row < 0) {
            // The group square as a whole: 201 owes what 202 was paid too much.
            post(201, "1000");
        }
        frmGroupCheckout& w = lookUp(c.row < 0 ? QStringLiteral("202") : QStringLiteral("201"));
        if (c.row >= 0)
            w.msfgGroupSubDue_Click(c.row);
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        if (!c.said) {
            EXPECT_FALSE(w.cmdSingleRMChkOut->isEnabled());
        } else {
            ASSERT_TRUE(w.cmdSingleRMChkOut->isEnabled());
            w.cmdSingleRMChkOut_Click();
            EXPECT_EQ(prompts.lastText(), QString::fromLatin1(c.said));
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 0 AND DD = 77"), c.left);
        w.Unload();
    }
}

// Enter at the single check-out's question is Yes.
TEST_F(GroupWindow, EnterAtTheSingleCheckOutsQuestionChecksTheRoomOut)
{
    post(202, "500");
    payCash(202, "500");
    frmGroupCheckout& w = lookUp(QStringLiteral("201"));
    w.msfgGroupSubDue_Click(0);  // 202, balance 0
    prompts.clear();
    ui::ScriptedPrompter::takeQuestions();
    w.cmdSingleRMChkOut_Click();  // no answer scripted: the question's default, as Enter gives
    const auto questions = ui::ScriptedPrompter::takeQuestions();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0].text, "Are you sure to Single-Checkout from this group ...???");
    EXPECT_EQ(questions[0].title, "Message");
    EXPECT_EQ(questions[0].icon, ui::Icon::Critical);
    EXPECT_EQ(questions[0].defaultButton, ui::Answer::Yes);
    EXPECT_EQ(prompts.lastText(), "This roomn is checked out from group list...");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 0 AND roomno = 202"), 1);
    EXPECT_FALSE(w.cmdSingleRMChkOut->isEnabled());
}

// The distribution as the clerk runs it: the master room typed by keys and
// looked up by Enter, the button clicked; the one message's words, title,
// icon and button; a room that owes nothing gets no line; a second click
// writes nothing more but says the same.
TEST_F(GroupWindow, ADistributionByKeysAndClickSaysItOnceAndMovesOnlyWhatIsOwed)
{
    post(202, "1250.50");
    payCash(203, "300");
    addGuestRoom(204);
    database().exec("UPDATE Master SET DD = 77 WHERE roomno = 204");  // owes nothing
    frmGroupCheckout& w = window();
    QApplication::setActiveWindow(w.window());
    w.txtRoomNo->setFocus();
    test::settle();
    QTest::keyClicks(w.txtRoomNo, "201");
    QTest::keyClick(w.txtRoomNo, Qt::Key_Return);
    test::settle();
    ASSERT_TRUE(w.cmdPaymentDistribution->isEnabled());
    prompts.clear();
    QTest::mouseClick(w.cmdPaymentDistribution, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    const ui::ScriptedPrompter::Shown said = prompts.shown().first();
    EXPECT_EQ(said.text, "Payment distribution completed...");
    EXPECT_EQ(said.title, "Message");
    EXPECT_EQ(said.icon, ui::Icon::Information);
    EXPECT_EQ(said.buttons, ui::Buttons::Ok);
    // Each line read whole: its own room's stay, the clerk, the marks.
    const auto lineOf = [&](int room, const char* sname, const char* ammount, const char* credit, const char* scode) {
        return QStringLiteral("itemid=? | date=%1 | billno=%2 | roomno=%3 | name=MR. JOHN SMITH | passno=P1234567 | "
                              "sname=%4 | ammount=%5 | credit=%6 | dollarrate=0 | trno=N | checkorate=0 | bfast=N | "
                              "nat=BRITISH | fldadd=RT | cto=0 | payment=N | close=0 | sel=0 | st=0 | nameco=N/A | "
                              "balance=0 | print=0 | service=0 | tax=0 | scode=%7 | trbillno=%3 | paid_out=0 | "
                              "gtype=WALK-IN | userid=CLERK | time=? | regno=0 | fldshiftid=2 | mgremarks=N/A | "
                              "gstremarks=N/A")
            .arg(variantText(QVariant(QDate(2026, 12, 17))), rcardOf(room), QString::number(room),
                 QString::fromLatin1(sname), QString::fromLatin1(ammount), QString::fromLatin1(credit),
                 QString::fromLatin1(scode));
    };
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM s1 WHERE scode IN ('n', 'SPT05') ORDER BY itemid", {},
                               {"itemid", "time"}),
              QStringList({lineOf(201, "Service From: 202", "1250.5", "0", "n"),
                           lineOf(202, "Payment From: 201", "0", "1250.5", "SPT05"),
                           lineOf(201, "Payment From: 203", "0", "300", "SPT05"),
                           lineOf(203, "Service From: 201", "300", "0", "n")}));
    for (int row : {0, 1, 2})
        EXPECT_EQ(*Money::parse(cell(w, row, 2)), Money()) << row;

    prompts.clear();
    QTest::mouseClick(w.cmdPaymentDistribution, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(prompts.lastText(), "Payment distribution completed...");
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode IN ('n', 'SPT05')"), 4);
}

// Each way the window looks its group up again rebuilds this workstation's
// in-house guest names first: a stale row is gone and the rooms in house
// are listed, each with its guests' names.
TEST_F(GroupWindow, EachLookupRebuildsTheInHouseGuestNames)
{
    post(202, "500");
    payCash(202, "500");
    frmGroupCheckout& w = lookUp(QStringLiteral("201"));
    struct Step {
        const char* what;
        std::function<void()> run;
        QStringList rooms;  // in house afterwards
    };
    const Step steps[] = {
        {"Enter in the Room No. box",
         [&] {
             w.txtRoomNo->setFocus();
             QTest::keyClick(w.txtRoomNo, Qt::Key_Return);
         },
         {"101", "201", "202", "203"}},
        {"Add To Group",
         [&] {
             w.cmdNewRoom_Click();
             w.lstNewRoom->item(0)->setSelected(true);
             QTest::mouseClick(w.cmdAddToGroup, Qt::LeftButton);
         },
         {"101", "201", "202", "203"}},
        {"Remove From Group",
         [&] {
             w.txtRoom->setText(QStringLiteral("101"));
             w.txtRoom->setFocus();
             QTest::keyClick(w.txtRoom, Qt::Key_Return);
             QTest::mouseClick(w.cmdRemove, Qt::LeftButton);
         },
         {"101", "201", "202", "203"}},
        {"Single Room Checkout",
         [&] {
             w.msfgGroupSubDue_Click(0);  // 202, balance 0
             prompts.answer(ui::Answer::Yes);
             QTest::mouseClick(w.cmdSingleRMChkOut, Qt::LeftButton);
         },
         {"101", "201", "203"}},
    };
    w.show();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        database().exec("INSERT INTO tblGuestName(roomno, GuestNames, fldWorkstation) VALUES(999, 'OLD', ?)",
                        {database().workstation()});
        s.run();
        test::settle();
        QStringList rooms;
        const RecordSet rs = database().query(
            "SELECT roomno, GuestNames FROM tblGuestName WHERE fldWorkstation = ? ORDER BY roomno",
            {database().workstation()});
        for (const RecordRow& r : rs.each()) {
            rooms << r.text("roomno");
            EXPECT_TRUE(r.text("GuestNames").contains("SMITH")) << r.text("roomno").toStdString();
        }
        EXPECT_EQ(rooms, s.rooms);
    }
}

// The window's messages as the clerk meets them by the keys: each one's
// words, title, icon and single button.
TEST_F(GroupWindow, EachMessageOfTheWindowByTheKeysCarriesItsTitleAndIcon)
{
    frmGroupCheckout& w = window();
    w.show();
    QApplication::setActiveWindow(w.window());
    test::settle();
    const auto typeIn = [](QLineEdit* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
        QTest::keyClick(box, Qt::Key_Return);
        test::settle();
    };
    const struct {
        const char* what;
        std::function<void()> run;
        const char* said;
        bool removeOn;
    } steps[] = {
        {"a room of no group", [&] { typeIn(w.txtRoomNo, "101"); }, "This room is not a group room...", false},
        {"the group looked up", [&] { typeIn(w.txtRoomNo, "0201"); }, nullptr, false},
        {"a Group Room of no group", [&] { typeIn(w.txtRoom, "101"); }, "Room No.: 101 is not a group room...", false},
        {"a Group Room of the group", [&] { typeIn(w.txtRoom, "203"); }, nullptr, true},
        {"the room removed", [&] { test::pressAccessLetter(w, Qt::Key_R); },
         "This roomn is removed from group list...", false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        prompts.clear();
        s.run();
        if (!s.said) {
            EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
        } else {
            ASSERT_EQ(prompts.shown().size(), 1);
            const ui::ScriptedPrompter::Shown said = prompts.shown().first();
            EXPECT_EQ(said.text, QString::fromLatin1(s.said));
            EXPECT_EQ(said.title, "Message");
            EXPECT_EQ(said.icon, ui::Icon::Information);
            EXPECT_EQ(said.buttons, ui::Buttons::Ok);
        }
        EXPECT_EQ(w.cmdRemove->isEnabled(), s.removeOn);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE roomno = 203 AND DD = 0 AND gtype = 'RESERVATION'"), 1);
    EXPECT_EQ(cell(w, 0, 1), "202");
    EXPECT_EQ(cell(w, 1, 1), QString());
}

// "Group Bill Old" pressed on a group whose folios hold a line of every
// kind, worked by hand: each printed row read back whole (a credit line
// shown negated beside its stored credit, the running balance, the
// no-show a day earlier, no transfer and no voided line), then the totals:
// the refund out of the charges, the adjustment out of the bill, the
// company credit beside the whole balance (a cheque is none), the nights of
// the open room-rent and no-show lines but a day use, the rate to the even
// dollar and the rent's one tax mark.
TEST_F(GroupWindow, TheGroupBillOfALineOfEveryKindIsWorkedByHand)
{
    const struct {
        int id, room;
        const char *sname, *amount, *credit, *code, *payWord;
        int closed;
        const char *service, *vat, *voided;
    } lines[] = {
        {9001, 201, "Room Rent", "5000", "0", "SR001", "", 0, "500", "825", "N"},
        {9002, 201, "No Show", "1000", "0", "SN001", "", 0, "0", "0", "N"},
        {9003, 202, "Day Use", "2000", "0", "SR001", "", 0, "0", "0", "N"},
        {9004, 202, "Cash", "0", "3000", "SP004", "Cash", 0, "0", "0", "N"},
        {9005, 203, "Discount", "0", "100", "D0001", "", 0, "10", "16.5", "N"},
        {9006, 203, "Refund", "200", "0", "SR003", "", 0, "0", "0", "N"},
        {9007, 203, "Company", "0", "1500", "SP007", "Com", 0, "0", "0", "N"},
        {9008, 203, "Company", "0", "400", "SP007", "Cheque", 0, "0", "0", "N"},
        {9009, 201, "Service From: 202", "700", "0", "n", "N", 0, "0", "0", "N"},
        {9010, 202, "Payment From: 201", "0", "700", "SPT05", "N", 0, "0", "0", "N"},
        {9011, 201, "Voided", "999", "0", "SR002", "", 0, "0", "0", "Y"},
        {9012, 201, "Room Rent", "5000", "0", "SR001", "", 1, "0", "0", "N"},
    };
    for (const auto& l : lines)
        seed("INSERT INTO s1(itemid, date, billno, roomno, Sname, ammount, credit, scode, payment, close, service, tax, "
             "Bfast, trbillno) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'T1')",
             {l.id, QDate(2026, 12, 17), rcardOf(l.room), l.room, l.sname, l.amount, l.credit, l.code, l.payWord,
              l.closed, l.service, l.vat, l.voided});
    // A departure time kept on the 24-hour clock prints on the bill's 12-hour one.
    seed("UPDATE Master SET rate = 44.5, service = 10, tax = 0, taka = 5000, toar = '9:05:00 AM', dod = ?, "
         "tod = '14:05:09' WHERE roomno = 201",
         {QDate(2026, 12, 18)});
    frmGroupCheckout& w = shownOnRoom201ByKeys();
    ASSERT_TRUE(w.cmdGroupBill->isEnabled());
    QTest::mouseClick(w.cmdGroupBill, Qt::LeftButton);
    test::settle();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    const auto row = [](int id, const char* date, const char* sname, const char* amount, const char* service,
                        const char* vat, const char* credit, const char* balance, int room) {
        return QStringLiteral("itemid=%1 | date=%2 | trbillno=T1 | sname=%3 | ammount=%4 | service=%5 | tax=%6 | "
                              "credit=%7 | balance=%8 | roomno=%9")
            .arg(id)
            .arg(QString::fromLatin1(date), QString::fromLatin1(sname), QString::fromLatin1(amount),
                 QString::fromLatin1(service), QString::fromLatin1(vat), QString::fromLatin1(credit),
                 QString::fromLatin1(balance))
            .arg(room);
    };
    const QString d17 = variantText(QVariant(QDate(2026, 12, 17))), d16 = variantText(QVariant(QDate(2026, 12, 16)));
    EXPECT_EQ(test::storedRows(database(), "SELECT itemid, date, trbillno, Sname, ammount, service, tax, credit, balance, "
                                           "roomno FROM tblGuestBill ORDER BY itemid"),
              QStringList({row(9001, qPrintable(d17), "Room Rent", "5000", "500", "825", "0", "6325", 201),
                           row(9002, qPrintable(d16), "No Show", "1000", "0", "0", "0", "7325", 201),
                           row(9003, qPrintable(d17), "Day Use", "2000", "0", "0", "0", "9325", 202),
                           row(9004, qPrintable(d17), "Cash", "-3000", "0", "0", "3000", "6325", 202),
                           row(9005, qPrintable(d17), "Discount", "-100", "-10", "-16.5", "100", "6198.5", 203),
                           row(9006, qPrintable(d17), "Refund", "200", "0", "0", "0", "6398.5", 203),
                           row(9007, qPrintable(d17), "Company", "-1500", "0", "0", "1500", "4898.5", 203),
                           row(9008, qPrintable(d17), "Company", "-400", "0", "0", "400", "4498.5", 203),
                           row(9012, qPrintable(d17), "Room Rent", "5000", "0", "0", "0", "9498.5", 201)}));
    const struct {
        const char *name, *value;
    } figures[] = {
        {"forTotalAmount", "14325.00"},  // 14525 charged, less the refund of 200
        {"forGuestRefund", "200.00"},
        {"forAdjDis", "126.50"},
        {"forTotalBill", "14198.50"},
        {"forCredit", "3400.00"},  // 5026.50 credited, less the adjustment and the company's 1500
        {"forBalanceAmount", "9499.00, Company Credit: 1500 /="},
        {"forTakaInWord", "Forteen Thousand One Hundred Ninety Eight Taka And Fifty Poisa Only"},
        {"forNoOfNight", "2"},
        {"forRakRate", "44 ++"},
        {"forAfterDisRate", "5000.00 +"},
        {"forArrival", "15-Dec-2026   09:05:00 AM"},
        {"forDeperture", "18-Dec-2026   02:05:09 PM"},
        {"forRoomNo", "201"},
        {"forCheckout", ""},
        {"forPassportNo", ""},
        {"forAfterDis", "Room Rent (BDT) :"},
        {"forCashier", "CLERK Name (Clerk)"},
    };
    for (const auto& f : figures)
        EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QString::fromLatin1(f.name)),
                  QString::fromLatin1(f.value))
            << f.name;
    EXPECT_EQ(report::lastRequest().windowTitle, "Guest Billl");
    // The laid-out page shows the rows and the figures as worked.
    QStringList page;
    for (const QString& line : report::lastDocument().text().split(QLatin1Char('\n')))
        page << line.simplified();
    for (const char* line : {"16-Dec-2026 201 T1 No Show 1000.00 0.00 0.00 0.00 7325.00",
                             "17-Dec-2026 202 T1 Cash -3000.00 0.00 0.00 3000.00 6325.00",
                             "17-Dec-2026 203 T1 Discount -100.00 -10.00 -16.50 100.00 6198.50",
                             "Total Bill: 14198.50 Paid: 3400.00", "Balance: 9499.00, Company Credit: 1500 /="})
        EXPECT_TRUE(page.contains(QString::fromLatin1(line))) << line;
    EXPECT_EQ(test::storedRows(database(), "SELECT fldId, fldDetails, fldAction, fldDate, fldUser, fldWhat FROM tblAudit"),
              QStringList{QStringLiteral("fldid=1 | flddetails=Service Entry Form | fldaction=Group Bill Preview/Print | "
                                         "flddate=%1 | flduser=CLERK | fldwhat=Bill Preview Room No. : 201")
                              .arg(d17)});
}

// "Group Bill New" pressed on a group whose folios hold a line of every kind,
// worked by hand: the rent of two rooms on one line of two nights, the other
// charges with their service charge and VAT, each total to the whole Taka (a
// VAT of 1699.50 prints 1,700), the advance and the payment each in its total
// and its dated list, the refund printed beside the net due but outside it,
// and no transfer or voided line anywhere; on the figures and on the page.
TEST_F(GroupWindow, TheGroupSummaryOfALineOfEveryKindIsWorkedByHand)
{
    const struct {
        int id, room;
        const char *sname, *amount, *credit, *code, *payWord, *service, *vat, *voided;
    } lines[] = {
        {9001, 201, "Room Rent", "5000", "0", "SR001", "", "500", "825", "N"},
        {9002, 201, "No Show", "1000", "0", "SN001", "", "0", "0", "N"},
        {9003, 202, "Room Rent", "5000", "0", "SR001", "", "500", "825", "N"},
        {9004, 202, "Cash", "0", "3000", "SP004", "Cash", "0", "0", "N"},
        {9005, 203, "Discount", "0", "100", "D0001", "", "10", "16.5", "N"},
        {9006, 203, "Refund", "200", "0", "SR003", "", "0", "0", "N"},
        {9007, 203, "Laundry", "300", "0", "SR004", "", "30", "49.5", "N"},
        {9008, 203, "Advance", "0", "400", "CA001", "Card", "0", "0", "N"},
        {9009, 201, "Service From: 202", "700", "0", "n", "N", "0", "0", "N"},
        {9010, 202, "Payment From: 201", "0", "700", "SPT05", "N", "0", "0", "N"},
        {9011, 201, "Voided", "999", "0", "SR002", "", "0", "0", "Y"},
    };
    for (const auto& l : lines)
        seed("INSERT INTO s1(itemid, date, billno, roomno, Sname, ammount, credit, scode, payment, close, service, tax, "
             "Bfast, trbillno) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, 'T1')",
             {l.id, QDate(2026, 12, 17), rcardOf(l.room), l.room, l.sname, l.amount, l.credit, l.code, l.payWord,
              l.service, l.vat, l.voided});
    frmGroupCheckout& w = shownOnRoom201ByKeys();
    // 14029.50 charged, less the advance, the payment and the adjustment.
    EXPECT_EQ(w.lblRoomBalance->text(), "Group Balance: 10503");
    QTest::mouseClick(w.cmdGroupBillNew, Qt::LeftButton);
    test::settle();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    const struct {
        const char *name, *value;
    } figures[] = {
        {"forTotAmount", "11,300"}, {"forService", "1,030"},   {"forSerTotal", "12,330"},
        {"forVAT", "1,700"},        {"forVatTotal", "14,030"}, {"forCredit", "3,000"},
        {"forCreditRes", "400"},    {"forAdjDis", "126.5"},    {"forRefund", "200"},
        {"forGrandTotal", "10,503"}, {"forTitle", "Ten Thousand Five Hundred Three Taka Only."},
        {"forBillNo", "17-Dec-2026: 3000(Cash)"}, {"forBillNoRes", "17-Dec-2026: 400(Card)"},
        {"forSubRoom", "Group Rooms: 201,202,203"}, {"forCashier", "CLERK"},
    };
    for (const auto& f : figures)
        EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QString::fromLatin1(f.name)),
                  QString::fromLatin1(f.value))
            << f.name;
    QStringList page;
    for (const QString& line : report::lastDocument().text().split(QLatin1Char('\n')))
        page << line.simplified();
    for (const char* line : {"17-Dec-2026 2 5000.00 10000.00 1000.00 1650.00", "17-Dec-2026 No Show 1000.00 0.00 0.00",
                             "17-Dec-2026 Laundry 300.00 30.00 49.50", "Advance: 400 17-Dec-2026: 400(Card)",
                             "Payment: 3,000 17-Dec-2026: 3000(Cash)", "Net Due: 10,503"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(line))) << line;
}

// The Group No. box is locked and looks it: the keys type nothing into it,
// and it is painted on the button face, where the boxes the clerk types in
// are white.
TEST_F(GroupWindow, TheGroupNumberBoxIsLockedOnTheButtonFace)
{
    frmGroupCheckout& w = lookUp(QStringLiteral("201"));
    w.show();
    QApplication::setActiveWindow(w.window());
    test::settle();
    w.txtGroupNo->setFocus();
    QTest::keyClicks(w.txtGroupNo, "9");
    QTest::keyClick(w.txtGroupNo, Qt::Key_Backspace);
    EXPECT_EQ(w.txtGroupNo->text(), "77");
    const QImage shown = w.grab().toImage();
    const auto ground = [&](QLineEdit* box) {
        return QColor(shown.pixel(box->mapTo(&w, QPoint(box->width() - 6, box->height() / 2))));
    };
    EXPECT_EQ(ground(w.txtGroupNo), w.palette().color(QPalette::Button));
    for (QLineEdit* typed : {w.txtRoomNo, w.txtRoom})
        EXPECT_NE(ground(typed), w.palette().color(QPalette::Button)) << typed->objectName().toStdString();
}

// The looked-up room taken out of its group at another desk after the
// lookup: both bills print its header and nothing of the group, each with
// its own empty figures.
TEST_F(GroupWindow, BothBillsOfARoomTakenOutOfItsGroupSinceTheLookupPrintEmpty)
{
    post(201, "1000");
    post(202, "500");
    frmGroupCheckout& w = lookUp(QStringLiteral("201"));
    database().exec("UPDATE Master SET DD = 0 WHERE roomno = 201");
    const struct {
        QPushButton* button;
        std::vector<std::pair<const char*, const char*>> figures;
    } bills[] = {
        {w.cmdGroupBill,
         {{"forGname", "MR.  JOHN  SMITH"}, {"forRegistrationNo", "202612150201"}, {"forTotalAmount", ""},
          {"forTotalBill", ""}, {"forAdjDis", ""}, {"forCredit", ""}, {"forGuestRefund", ""},
          {"forBalanceAmount", ".00"}, {"forTakaInWord", "Zero Value"}, {"forNoOfNight", "0"}}},
        {w.cmdGroupBillNew,
         {{"forGname", "JOHN  SMITH"}, {"forRegistrationNo", "202612150201"}, {"forTotAmount", "0"},
          {"forGrandTotal", "0"}, {"forCredit", "0"}, {"forAdjDis", "0"}, {"forInvoiceNo", "1"}, {"forBillNo", ""},
          {"forBillNoRes", ""}, {"forSubRoom", ""}, {"forTitle", "Zero/Minus figure..."}}},
    };
    for (const auto& b : bills) {
        SCOPED_TRACE(b.button->text().toStdString());
        QTest::mouseClick(b.button, Qt::LeftButton);
        for (const auto& [name, value] : b.figures)
            EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QString::fromLatin1(name)),
                      QString::fromLatin1(value))
                << name;
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblRcard"), 0);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestBill"), 0);
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}
