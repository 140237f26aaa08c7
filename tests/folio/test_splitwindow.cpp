// The split folio window driven as a cashier does: load room 305, tick lines,
// Service Split, open the split bill, give a line back, void a line from the
// double click; and the hand-offs to the service entry form.

#include "desktop/entry.h"
#include "desktop/statusnote.h"
#include "formfixture.h"
#include "folio/checkout.h"
#include "folio/foliolines.h"
#include "folio/windows/frmadjustmentsplit.h"
#include "folio/windows/frmservicesplit.h"
#include "folio/windows/frmvoid.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include "reportengine/reportlayout.h"
#include "support/listclicks.h"
#include "support/storedrows.h"

#include <QComboBox>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QTableWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <functional>

using namespace hotel;
using namespace hotel::folio;

namespace {

class SplitWindowTest : public ServiceFormTest {
protected:
    void prepare() override
    {
        ServiceFormTest::prepare();
        addGuestRoom(305);
        for (const char* amount : {"1000", "500", "250"})
            ASSERT_EQ(postToFolio(database(), clerk(), charge(305, "SR002", "TRANS", amount)).kind, PostingResult::Saved);
    }
    frmServiceSplit& load()
    {
        frmServiceSplit& w = form<frmServiceSplit>();
        w.txtRoom->setText(QStringLiteral("305"));
        w.txtRoom_KeyPress();
        return w;
    }
    static void tick(frmServiceSplit& w, int row, bool on = true)
    {
        w.lstVwService->topLevelItem(row)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
    static QString grid(frmServiceSplit& w, int r, int c) { return w.msgBillPending->item(r, c)->text(); }
    // The window in front, room 305 typed and Enter pressed as the cashier does.
    frmServiceSplit& activeOnRoom305()
    {
        frmServiceSplit& w = hotel::test::openForm<frmServiceSplit>();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
        QTest::keyClicks(w.txtRoom, "305");
        QTest::keyClick(w.txtRoom, Qt::Key_Return);
        return w;
    }
    // ... and 100 typed into Amount and Enter pressed: the focus is on the pay mode.
    frmServiceSplit& atThePayModeFor100()
    {
        frmServiceSplit& w = activeOnRoom305();
        w.txtAmount->setFocus();
        QTest::keyClicks(w.txtAmount, "100");
        QTest::keyClick(w.txtAmount, Qt::Key_Return);
        return w;
    }
};

}  // namespace

TEST_F(SplitWindowTest, ARoomIsSplitOpenedAndALineGivenBack)
{
    frmServiceSplit& w = load();
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 3);
    EXPECT_EQ(w.txtSearchBillno->text(), rcardOf(305));
    EXPECT_TRUE(w.FramePayment->isVisibleTo(&w));
    EXPECT_EQ(w.cboService->itemText(0), "All Service");

    tick(w, 0);
    tick(w, 1);
    w.cmdSeperate_Click();
    EXPECT_EQ(w.lstVwService->topLevelItemCount(), 1);
    EXPECT_EQ(grid(w, 1, 0), "1");
    EXPECT_EQ(w.lblBillNew->text(), "");

    w.msgBillPending_Click(1);
    EXPECT_EQ(w.lblBillNew->text(), "1");
    // The split bill's balance is offered in Amount: typing replaces it.
    EXPECT_FALSE(w.txtAmount->text().isEmpty());
    EXPECT_TRUE(entry::holdsPlaceholder(w.txtAmount));
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 2);
    tick(w, 1, false);
    w.cmdUpdate_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM S1SplitRecord"), 1);
    EXPECT_EQ(w.lstVwService->topLevelItemCount(), 2);  // the room's unsplit lines again

    // Nothing ticked: no split bill, no audit row.
    w.lblAllDeSelect_Click();
    w.cmdSeperate_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction LIKE 'Split-Create%'"), 1);
}

// A listed line shows its date as every date is shown, month first
// ("MM/dd/yyyy"), not day first.
TEST_F(SplitWindowTest, ALineShowsItsDateMonthFirst)
{
    frmServiceSplit& w = load();
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.lstVwService->topLevelItem(i)->text(2), "12/17/2026");
}

TEST_F(SplitWindowTest, TheDoubleClickOpensTheVoidDialogForItsLineOnceTheChecksPass)
{
    frmServiceSplit& w = load();
    w.txtSearchBillno->clear();
    w.lstVwService->setCurrentItem(w.lstVwService->topLevelItem(0));
    w.lstVwService_DblClick();
    EXPECT_EQ(shownMessages().value(0), "Message: Please select a service then double click ...!!!");

    w.txtSearchBillno->setText(rcardOf(305));
    w.lstVwService_DblClick();
    frmVoid& v = form<frmVoid>();
    const qint64 item = w.lstVwService->topLevelItem(0)->data(0, Qt::UserRole).toLongLong();
    EXPECT_EQ(v.lblItemid->text().toLongLong(), item);
    v.txtManagementRemarks->setText(QStringLiteral("posted twice"));
    v.cmdVoid_Click();
    EXPECT_EQ(row("s1", "itemid = ?", {item}).text("Bfast"), "Y");
    // The reload shows the voided line in red.
    EXPECT_EQ(w.lstVwService->topLevelItem(0)->foreground(1).color(), QColor(255, 0, 0));
}

TEST_F(SplitWindowTest, ABackDatedLineNeedsTheRight)
{
    seed("UPDATE s1 SET date = ? WHERE roomno = 305", {QDate(2026, 12, 16)});
    G().BackDateRight = 0;
    frmServiceSplit& w = load();
    w.lstVwService->setCurrentItem(w.lstVwService->topLevelItem(0));
    w.lstVwService_DblClick();
    EXPECT_EQ(shownMessages().value(0), "Message: You are not permited to void back date service ...!!!");
}

TEST_F(SplitWindowTest, CheckoutHandsTheRoomOverAndLeavesTheAccessWordToTheCashier)
{
    frmServiceSplit& w = load();
    w.cmdCheckOut_Click();
    frmservice& f = service();
    EXPECT_EQ(f.SSTab1->currentIndex(), 2);
    EXPECT_EQ(f.txtrrr->text(), "305");
    EXPECT_EQ(f.Text29->text(), "");
    w.cmdServiceEntry_Click();
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(f.Text2->text(), "305");
    // No room in the box: the check-out tab, its room box left as it was.
    w.txtRoom->clear();
    f.txtrrr->setText("401");
    w.cmdCheckOut_Click();
    EXPECT_EQ(f.SSTab1->currentIndex(), 2);
    EXPECT_EQ(f.txtrrr->text(), "401");
}

// The room handed over by Checkout is checked out on the service entry
// form, which says so in the status line before the final bill.
TEST_F(SplitWindowTest, TheCheckOutFromCheckoutSaysItIsDone)
{
    postToFolio(database(), clerk(), pay(305, "Cash", "SP004", "1750"));
    frmServiceSplit& w = load();
    w.cmdCheckOut_Click();
    frmservice& f = service();
    ASSERT_EQ(f.txtrrr->text(), "305");
    f.Text29->setText("checkout");
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.Text29, &k);
    ui::clearStatusNote();
    f.txtrrr->setText("305");
    f.cmdCheckOut->click();
    ASSERT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno = 305"), 0);
    EXPECT_EQ(ui::lastStatusNote(), "Checked out: room 305");
}

// At the walk's 1366 x 768 the grid shows every column of a line whole,
// Service among them, within its own width.
TEST_F(SplitWindowTest, TheGridShowsItsColumnsWithinItsWidth)
{
    test::openForm<frmServiceSplit>();
    frmServiceSplit& w = load();
    QWidget* shown = w.window();
    shown->resize(1366, 768);
    shown->show();
    QApplication::processEvents();
    QHeaderView* h = w.lstVwService->header();
    const int inside = w.lstVwService->viewport()->width();
    for (int c = 0; c < w.lstVwService->columnCount(); ++c) {
        SCOPED_TRACE(w.lstVwService->headerItem()->text(c).toStdString());
        EXPECT_LE(h->sectionViewportPosition(c) + h->sectionSize(c), inside) << h->sectionSize(c) << " at " << h->sectionViewportPosition(c);
        EXPECT_GE(h->sectionSize(c), QFontMetrics(h->font()).horizontalAdvance(w.lstVwService->headerItem()->text(c)));
    }
}

TEST_F(SplitWindowTest, TheBillButtonsPreviewTheCompanyAndTheGuestBillOfTheRoom)
{
    frmServiceSplit& empty = form<frmServiceSplit>();
    empty.cmdCompanyBill_Click();  // no room: nothing at all
    empty.cmdOk_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction LIKE '% Bill Preview'"), 0);

    seed("UPDATE s1 SET cto = 1 WHERE roomno = 305 AND ammount = 500");
    frmServiceSplit& w = load();
    w.cmdCompanyBill_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptGuestBillBalance.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTotalAmount"), "500");
    EXPECT_TRUE(report::lastDocument().text().contains(QStringLiteral("500.00")));
    // The report control is blank again for the next print.
    EXPECT_TRUE(w.CrPesk.selection().isEmpty());
    EXPECT_TRUE(w.CrPesk.formula(0).isEmpty());

    w.cmdGuestBill_Click();
    EXPECT_TRUE(w.lstGuestPesk->isVisibleTo(&w));
    ASSERT_EQ(w.lstGuestPesk->count(), 1);
    tick(w, 0);
    tick(w, 2);
    w.cmdOk_Click();
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTotalAmount"), "1,250");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forGname"), "MR. JOHN SMITH");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestBill WHERE fldWorkstation = ?", {database().workstation()}), 2);
    EXPECT_TRUE(w.cmdOk->isVisibleTo(&w));
    w.cmdCancal_Click();
    EXPECT_FALSE(w.lstGuestPesk->isVisibleTo(&w));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction IN ('Company Bill Preview', 'Guest Bill Preview') "
                    "AND fldWhat = 'Bill Preview Room No. : 305'"),
              2);
}

TEST_F(SplitWindowTest, PreviewPrintsTheOpenedSplitBill)
{
    frmServiceSplit& w = load();
    w.cmdpreview_Click();
    EXPECT_EQ(shownMessages().value(0), "Message: Please select a split bill then preview ...!!!");

    tick(w, 0);
    tick(w, 1);
    w.cmdSeperate_Click();
    w.msgBillPending_Click(1);
    w.cmdpreview_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptGuestBillDuplicate.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forRegistrationNo"), rcardOf(305) + "  Split # (1)");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forBalanceAmount"), "1500.00");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestBill WHERE fldWorkstation = ?", {database().workstation()}), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Split Bill Preview'"), 1);

    // A registration with no stay behind it says so and prints nothing.
    database().exec("UPDATE Master SET rcard = 'GONE' WHERE roomno = 305");
    w.cmdpreview_Click();
    EXPECT_EQ(prompts.lastText(), "Sorry Record Not Found");
}

TEST_F(SplitWindowTest, TheServiceEntryFormsSplitBillButtonShowsTheSplitFolio)
{
    frmservice& f = service();
    ASSERT_TRUE(f.cmdSplitBill->isEnabled());
    f.cmdSplitBill_Click();
    QWidget* split = forms::findInstance(typeid(frmServiceSplit));
    ASSERT_NE(split, nullptr);
    EXPECT_TRUE(static_cast<frmServiceSplit*>(split)->txtRoom->text().isEmpty());
}

// The room box is read whole: "305abc" is no room 305. It is refused naming
// the box, and nothing is listed or written to the split work rows.
TEST_F(SplitWindowTest, ARoomBoxThatHoldsNoRoomNumberIsRefusedNamingIt)
{
    frmServiceSplit& w = form<frmServiceSplit>();
    const int workRows = count("SELECT COUNT(*) FROM S1SplitRecord");
    for (const char* typed : {"305abc", "1e18", "abc", "NaN", "inf", "-5", "3,0,5", "40000", "305.5"}) {
        SCOPED_TRACE(typed);
        w.txtRoom->setText(QString::fromLatin1(typed));
        prompts.clear();
        w.txtRoom_KeyPress();
        EXPECT_EQ(prompts.texts(), QStringList{"Room # must be a number from 1 to 32767, without decimals ...!!!"});
        EXPECT_EQ(w.lstVwService->topLevelItemCount(), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM S1SplitRecord"), workRows);
    }
    w.txtRoom->setText(QStringLiteral(" 305 "));
    w.txtRoom_KeyPress();
    EXPECT_EQ(w.lstVwService->topLevelItemCount(), 3);
}

// Room 305 paid and checked out: the split folio opened by the card lists
// its four closed lines; the double click on the 1000 line and Void are
// refused naming the line, and the bill the guest was given stays settled.
TEST_F(SplitWindowTest, AVoidFromTheCardsClosedLinesIsRefusedNamingTheLine)
{
    ASSERT_EQ(postToFolio(database(), clerk(), pay(305, "Cash", "SP004", "1750")).kind, PostingResult::Saved);
    ASSERT_EQ(checkOutRoom(database(), clerk(), 305).kind, CheckOutResult::CheckedOut);
    frmServiceSplit& w = form<frmServiceSplit>();
    w.txtBillNo->setText(rcardOf(305));
    w.txtBillNo_KeyPress();
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 4);
    const qint64 item = database().scalar("SELECT itemid FROM s1 WHERE roomno = 305 AND ammount = 1000").toLongLong();
    int at = -1;
    for (int k = 0; k < w.lstVwService->topLevelItemCount(); ++k)
        if (w.lstVwService->topLevelItem(k)->data(0, Qt::UserRole).toLongLong() == item)
            at = k;
    ASSERT_GE(at, 0);
    w.lstVwService->setCurrentItem(w.lstVwService->topLevelItem(at));
    w.lstVwService_DblClick();
    frmVoid& v = form<frmVoid>();
    ASSERT_EQ(v.lblItemid->text().toLongLong(), item);
    prompts.clear();
    v.cmdVoid_Click();
    // Refused naming the line; the reload then finds no open line of the room.
    EXPECT_EQ(shownMessages().value(0), QStringLiteral("Warning: ") + linesNotOpenMessage({item}));
    EXPECT_EQ(row("s1", "itemid = ?", {item}).text("Bfast"), "N");
    EXPECT_EQ(database().scalarMoney("SELECT SUM(ammount + service + tax - credit) FROM s1 WHERE billno = ? AND "
                                     "Bfast <> 'Y'",
                                     {rcardOf(305)}),
              Money());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Void a Service'"), 0);
}

// A refresh lists the folio as it now stands; the lines the cashier ticked
// stay ticked on their own lines though a line dated before them now comes
// first and every row below it moves down one.
TEST_F(SplitWindowTest, ARefreshKeepsEachTickOnItsOwnLine)
{
    frmServiceSplit& w = hotel::test::openForm<frmServiceSplit>();
    QTest::keyClicks(w.txtRoom, "305");
    QTest::keyClick(w.txtRoom, Qt::Key_Return);
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 3);
    hotel::test::tickRows(w.lstVwService, {"500", "250"}, 4);
    ASSERT_EQ(hotel::test::tickedTexts(w.lstVwService, 4), (QStringList{"500", "250"}));
    ASSERT_EQ(postToFolio(database(), clerk(), charge(305, "SR002", "TRANS", "75")).kind, PostingResult::Saved);
    // Dated before the others, as a back-dated line is: it is listed first.
    seed("UPDATE s1 SET date = ? WHERE roomno = 305 AND ammount = 75", {QDate(2026, 12, 1)});
    QTest::mouseClick(w.cmdRefresh, Qt::LeftButton);
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 4);
    EXPECT_EQ(w.lstVwService->topLevelItem(0)->text(4), "75");
    EXPECT_EQ(hotel::test::tickedTexts(w.lstVwService, 4), (QStringList{"500", "250"}));
}

// The cashier's way through the payment frame by keys: Enter in Amount goes
// on to the pay mode only for an amount above 0, Enter on the pay mode to
// Receive; after a part payment Amount offers what the split bill still
// owes, not the part just received.
TEST_F(SplitWindowTest, APartPaymentLeavesTheSplitBillsDueOfferedAndEnterLeadsToReceive)
{
    frmServiceSplit& w = activeOnRoom305();
    hotel::test::tickRows(w.lstVwService, {"1000", "500"}, 4);
    QTest::mouseClick(w.cmdSeperate, Qt::LeftButton);
    ASSERT_EQ(grid(w, 1, 0), "1");
    QTest::mouseClick(w.msgBillPending->viewport(), Qt::LeftButton, {},
                      w.msgBillPending->visualItemRect(w.msgBillPending->item(1, 0)).center());
    ASSERT_EQ(w.lblBillNew->text(), "1");
    EXPECT_EQ(w.txtAmount->text(), "1500");

    // Enter on an amount of 0 stays in Amount; on 600 it goes to the pay mode.
    w.txtAmount->setFocus();
    w.txtAmount->selectAll();
    QTest::keyClicks(w.txtAmount, "0");
    QTest::keyClick(w.txtAmount, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.txtAmount);
    EXPECT_TRUE(w.cboPay->isHidden());
    w.txtAmount->selectAll();
    QTest::keyClicks(w.txtAmount, "600");
    QTest::keyClick(w.txtAmount, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.cboPay);
    EXPECT_FALSE(w.cboPay->isHidden());
    QTest::keyClick(w.cboPay, Qt::Key_Down);
    ASSERT_EQ(w.cboPay->currentText(), "Cash");
    QTest::keyClick(w.cboPay, Qt::Key_Return);
    EXPECT_FALSE(w.cmdPaymentReceive->isHidden());
    EXPECT_EQ(w.focusWidget(), w.cmdPaymentReceive);
    EXPECT_TRUE(w.cbocharge->isHidden());

    prompts.clear();
    QTest::mouseClick(w.cmdPaymentReceive, Qt::LeftButton);
    EXPECT_EQ(shownMessages(), QStringList{"Save: Payment received complete..."});
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 305 AND scode = 'SP004' AND credit = 600 "
                    "AND Sname = 'Cash Payment' AND payment = 'Cash'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM S1SplitRecord WHERE roomno = 305 AND scode = 'SP004' AND credit = 600 "
                    "AND fldNewBill = 1"),
              1);
    EXPECT_EQ(grid(w, 1, 1), "900");
    EXPECT_EQ(w.txtAmount->text(), "900");
    EXPECT_TRUE(w.cmdPaymentReceive->isHidden());
    EXPECT_EQ(w.cboPay->currentIndex(), -1);
}

// Enter in the charge-to box goes on to Receive once the box names someone;
// an empty box keeps the focus.
TEST_F(SplitWindowTest, EnterInTheChargeToBoxGoesOnOnlyWithAName)
{
    addGuestRoom(306);
    frmServiceSplit& w = atThePayModeFor100();
    ASSERT_EQ(w.focusWidget(), w.cboPay);
    w.cboPay->setCurrentIndex(w.cboPay->findText("Room Transfer"));
    QTest::keyClick(w.cboPay, Qt::Key_Return);
    ASSERT_FALSE(w.cbocharge->isHidden());
    const struct {
        const char* typed;
        bool goesOn;
    } cases[] = {{"", false}, {"306", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w.cbocharge->setFocus();
        w.cbocharge->setEditText(QString());
        QTest::keyClicks(w.cbocharge, c.typed);
        QTest::keyClick(w.cbocharge, Qt::Key_Return);
        QWidget* at = w.focusWidget();
        const bool inChargeTo = at == w.cbocharge || at == w.cbocharge->lineEdit();
        EXPECT_EQ(inChargeTo, !c.goesOn);
        EXPECT_EQ(at == w.cmdPaymentReceive, c.goesOn);
    }
}

// A room without an open line says so and hides the payment frame, its
// balance set to nothing; a registration typed as 101 is looked up as
// 000000000101; a click on an empty row of the split-bill list opens none.
TEST_F(SplitWindowTest, ARoomWithoutLinesARegistrationByItsNumberAndAnEmptySplitBillRow)
{
    frmServiceSplit& w = form<frmServiceSplit>();
    QApplication::setActiveWindow(w.window());
    EXPECT_FALSE(w.FramePayment->isVisibleTo(&w));
    w.txtRoom->setFocus();
    QTest::keyClicks(w.txtRoom, "306");
    QTest::keyClick(w.txtRoom, Qt::Key_Return);
    EXPECT_EQ(prompts.lastText(), "No service ...!!!");
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    EXPECT_FALSE(w.FramePayment->isVisibleTo(&w));
    EXPECT_EQ(w.lblBillTotal->text(), "Total Balance: 0.00");
    EXPECT_EQ(w.lstVwService->topLevelItemCount(), 0);

    w.txtBillNo->setFocus();
    QTest::keyClicks(w.txtBillNo, "101");
    prompts.clear();
    QTest::keyClick(w.txtBillNo, Qt::Key_Return);
    EXPECT_EQ(w.txtBillNo->text(), "000000000101");
    EXPECT_EQ(prompts.texts(), QStringList{"No service ...!!!"});
    EXPECT_EQ(w.txtRoom->text(), "");

    load();
    tick(w, 0);
    w.cmdSeperate_Click();
    ASSERT_EQ(grid(w, 1, 0), "1");
    const QString workBalance = w.lblBillTotal->text();
    w.msgBillPending_Click(1);
    const QString splitBalance = w.lblBillTotal->text();
    ASSERT_NE(splitBalance, workBalance);
    load();
    EXPECT_NE(w.lblBillTotal->text(), splitBalance);
    // The empty row: no split bill, no line, and the split balance shown.
    w.msgBillPending_Click(2);
    EXPECT_EQ(w.lblBillTotal->text(), splitBalance);
    EXPECT_EQ(w.lblBillNew->text(), "");
    EXPECT_EQ(w.txtAmount->text(), "");
    EXPECT_EQ(w.lstVwService->topLevelItemCount(), 0);
}

// The service filter, filled afresh at each load, split and give back,
// stands on no service until the clerk picks one; picked by the keys,
// "All Service" lists the registration's unsplit lines, ticked.
TEST_F(SplitWindowTest, TheServiceFilterStandsOnNoServiceUntilTheClerkPicksOne)
{
    frmServiceSplit& w = activeOnRoom305();
    hotel::test::settle();
    ASSERT_EQ(w.cboService->itemText(0), "All Service");
    EXPECT_EQ(w.cboService->currentText(), "");
    tick(w, 0);
    QTest::mouseClick(w.cmdSeperate, Qt::LeftButton);
    hotel::test::settle();
    EXPECT_EQ(w.cboService->currentText(), "");
    w.cboService->setFocus();
    QTest::keyClick(w.cboService, Qt::Key_Down);
    hotel::test::settle();
    EXPECT_EQ(w.cboService->currentText(), "All Service");
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(w.lstVwService->topLevelItem(i)->checkState(0), Qt::Checked);
}

// The window opens with its payment frame, its split-bill label and its
// guest list hidden; New reloads it and the close box closes it, both
// leaving the work table as it was; Close empties it.
TEST_F(SplitWindowTest, TheWindowOpensEmptyAndOnlyCloseEmptiesTheWorkTable)
{
    ASSERT_TRUE(windows::open("frmServiceSplit"));
    frmServiceSplit& w = form<frmServiceSplit>();
    for (QWidget* hidden : std::initializer_list<QWidget*>{w.FramePayment, w.lblBillNew, w.lstGuestPesk, w.cmdOk,
                                                           w.cmdCancal, w.lblPay, w.cboPay, w.Label3, w.cbocharge})
        EXPECT_FALSE(hidden->isVisibleTo(&w)) << hidden->objectName().toStdString();
    EXPECT_EQ(w.lstVwService->topLevelItemCount(), 0);
    load();
    const int work = count("SELECT COUNT(*) FROM S1Split");
    ASSERT_EQ(work, 3);
    QPointer<frmServiceSplit> old = &w;
    w.cmdNew_Click();
    hotel::test::settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(count("SELECT COUNT(*) FROM S1Split"), work);
    // A fresh window on show: the one New closed is not shown again.
    auto* shown = static_cast<frmServiceSplit*>(forms::findInstance(typeid(frmServiceSplit)));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    frmServiceSplit& again = form<frmServiceSplit>();
    EXPECT_EQ(again.lstVwService->topLevelItemCount(), 0);
    again.close();
    hotel::test::settle();
    EXPECT_EQ(count("SELECT COUNT(*) FROM S1Split"), work);
    form<frmServiceSplit>().cmdClose_Click();
    hotel::test::settle();
    EXPECT_EQ(count("SELECT COUNT(*) FROM S1Split"), 0);
}

// "Discount" opens the picker each time the pay-mode box is left: a pick
// hands over its code and name and puts the focus in Amount; a Close keeps
// the earlier pick and brings Receive back, enabled, with the focus.
TEST_F(SplitWindowTest, TheAdjustmentPickerHandsItsPickBackAndCloseKeepsIt)
{
    database().exec("DELETE FROM tblservice_Code");
    database().exec("INSERT INTO tblservice_Code(Scode, Sname, Flug) VALUES('STAFF DISCOUNT', 'D0002', 2), "
                    "('DISCOUNT ON ROOM RENT FOR LONG STAYING GUESTS', 'D0001', 1), ('LAUNDRY', 'SL003', 0)");
    frmServiceSplit& w = atThePayModeFor100();
    ASSERT_EQ(w.focusWidget(), w.cboPay);
    auto picker = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return static_cast<frmAdjustmentSplit*>(forms::findInstance(typeid(frmAdjustmentSplit)));
    };
    w.cboPay->setCurrentIndex(w.cboPay->findText("Discount"));
    // Left as the clerk leaves it: the focus has gone on when the picker opens.
    QTest::keyClick(w.cboPay, Qt::Key_Tab);
    frmAdjustmentSplit* p = picker();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->ListService->count(), 2);
    EXPECT_EQ(p->ListService->currentRow(), 0);
    QTest::keyClick(p->ListService, Qt::Key_Return);
    EXPECT_EQ(picker(), nullptr);
    EXPECT_EQ(w.strAdjustCode, "D0001");
    EXPECT_EQ(w.strAdjustName, "DISCOUNT ON ROOM RENT FOR LONG");
    EXPECT_EQ(w.focusWidget(), w.txtAmount);

    w.cboPay_LostFocus();
    p = picker();
    ASSERT_NE(p, nullptr);
    w.cmdPaymentReceive->hide();
    p->cmdClose_Click();
    EXPECT_EQ(picker(), nullptr);
    EXPECT_EQ(w.strAdjustCode, "D0001");
    EXPECT_FALSE(w.cmdPaymentReceive->isHidden());
    EXPECT_TRUE(w.cmdPaymentReceive->isEnabled());
    EXPECT_EQ(w.focusWidget(), w.cmdPaymentReceive);
}

// The picker lists every code beginning with a "D" whatever its letter case,
// on both databases: a code stored as "d0003" is an adjustment code as much
// as "D0001" is, listed in its place by Flug.
TEST_F(SplitWindowTest, TheAdjustmentPickerListsACodeBeginningWithASmallD)
{
    database().exec("DELETE FROM tblservice_Code");
    database().exec("INSERT INTO tblservice_Code(Scode, Sname, Flug) VALUES('STAFF DISCOUNT', 'D0002', 3), "
                    "('MANAGER DISCOUNT', 'd0003', 1), ('ROOM DISCOUNT', 'D0001', 2), ('LAUNDRY', 'SL003', 0), "
                    "('DRY CLEANING', 'sd004', 4)");
    frmServiceSplit& w = atThePayModeFor100();
    w.cboPay->setCurrentIndex(w.cboPay->findText("Discount"));
    QTest::keyClick(w.cboPay, Qt::Key_Tab);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* p = static_cast<frmAdjustmentSplit*>(forms::findInstance(typeid(frmAdjustmentSplit)));
    ASSERT_NE(p, nullptr);
    QStringList listed;
    for (int r = 0; r < p->ListService->count(); ++r)
        listed << p->ListService->item(r)->text();
    EXPECT_EQ(listed, QStringList({"d0003   MANAGER DISCOUNT", "D0001   ROOM DISCOUNT", "D0002   STAFF DISCOUNT"}));
    QTest::keyClick(p->ListService, Qt::Key_Return);
    EXPECT_EQ(w.strAdjustCode, "d0003");
    EXPECT_EQ(w.strAdjustName, "MANAGER DISCOUNT");
}

// A discount received keeps its adjustment: the next "Discount", its picker
// closed without a pick, is received under the same code and name.
TEST_F(SplitWindowTest, ADiscountReceivedKeepsItsAdjustmentForTheNextOne)
{
    database().exec("DELETE FROM tblservice_Code");
    database().exec("INSERT INTO tblservice_Code(Scode, Sname, Flug) VALUES('STAFF DISCOUNT', 'D0002', 2)");
    frmServiceSplit& w = atThePayModeFor100();
    ASSERT_EQ(w.focusWidget(), w.cboPay);
    auto picker = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return static_cast<frmAdjustmentSplit*>(forms::findInstance(typeid(frmAdjustmentSplit)));
    };
    w.cboPay->setCurrentIndex(w.cboPay->findText("Discount"));
    // Left as the clerk leaves it: the focus has gone on when the picker opens.
    QTest::keyClick(w.cboPay, Qt::Key_Tab);
    ASSERT_NE(picker(), nullptr);
    QTest::keyClick(picker()->ListService, Qt::Key_Return);
    ASSERT_EQ(picker(), nullptr);
    ASSERT_EQ(w.strAdjustCode, "D0002");
    for (int receive = 1; receive <= 2; ++receive) {
        SCOPED_TRACE(receive);
        if (receive == 2) {
            w.txtAmount->setFocus();
            w.txtAmount->selectAll();
            QTest::keyClicks(w.txtAmount, "100");
            w.cboPay->setCurrentIndex(w.cboPay->findText("Discount"));
            w.cboPay_LostFocus();
            ASSERT_NE(picker(), nullptr);
            picker()->cmdClose_Click();
            ASSERT_EQ(picker(), nullptr);
        }
        prompts.clear();
        QTest::mouseClick(w.cmdPaymentReceive, Qt::LeftButton);
        EXPECT_EQ(shownMessages(), QStringList{"Save: Payment received complete..."});
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 305 AND scode = 'D0002' AND Sname = 'STAFF DISCOUNT' "
                        "AND credit = 100 AND payment = 'Discount'"),
                  receive);
    }
}

// Each button of the void dialog clicked as the cashier clicks it: the line
// marked, the remarks stored, the dialog gone, the split window's list read
// again, and the dialog's own audit row read back whole.
TEST_F(SplitWindowTest, EachButtonOfTheVoidDialogWritesItsAuditRowAndClosesTheDialog)
{
    struct Case {
        QPushButton* frmVoid::*button;
        const char* action;
        const char* bfast;
        const char* remark;  // the management remark stored
    };
    const Case cases[] = {{&frmVoid::cmdVoid, "Void a Service", "Y", "posted twice"},
                          {&frmVoid::cmdUndoVoid, "Undo Void a Service", "N", "posted twice"},
                          {&frmVoid::cmdRemarks, "Write a message into a Service", "N", "noted"}};
    frmServiceSplit& w = load();
    const qint64 item = w.lstVwService->topLevelItem(0)->data(0, Qt::UserRole).toLongLong();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        seed("DELETE FROM tblAudit");
        w.lstVwService->setCurrentItem(w.lstVwService->topLevelItem(0));
        w.lstVwService_DblClick();
        QPointer<frmVoid> v = &form<frmVoid>();
        v->txtManagementRemarks->setText(QString::fromLatin1(c.remark));
        v->txtGuestRemarks->setText(QStringLiteral("O'Brien"));
        QPushButton* b = (*v).*c.button;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(v.isNull());
        EXPECT_TRUE(shownMessages().isEmpty()) << shownMessages().join("; ").toStdString();
        const RecordSet l = row("s1", "itemid = ?", {item});
        EXPECT_EQ(l.text("Bfast"), c.bfast);
        EXPECT_EQ(l.text("MgRemarks"), c.remark);
        EXPECT_EQ(l.text("GstRemarks"), "O'Brien");
        EXPECT_EQ(w.lstVwService->topLevelItem(0)->foreground(1).color() == QColor(255, 0, 0),
                  QString::fromLatin1(c.bfast) == "Y");
        const RecordSet a = database().query("SELECT fldDetails, fldAction, fldWhat, fldUser, fldDate FROM tblAudit");
        ASSERT_EQ(a.rowCount(), 1);
        EXPECT_EQ(a.text("fldDetails"), "Void/UndoVoid/Remarks");
        EXPECT_EQ(a.text("fldAction"), c.action);
        EXPECT_EQ(a.text("fldWhat"), QStringLiteral("RegNo.: %1, itemid %2").arg(rcardOf(305)).arg(item));
        EXPECT_EQ(a.text("fldUser"), clerk().userId);
        EXPECT_EQ(a.date("fldDate"), clerk().businessDate);
    }
}

// The texts the split folio hands on go without the blanks at their ends: the
// payment's audit detail ends in the amount typed with a blank after it, and
// the company bill names a guest without a title from the first letter of
// the name.
TEST_F(SplitWindowTest, ThePaymentsAuditAndTheCompanyBillsNamesGoWithoutTheBlanksAtTheirEnds)
{
    const struct {
        const char* what;
        std::function<QString(frmServiceSplit&)> byTheKeys;
        QString expected;
    } cases[] = {
        {"the payment's audit detail",
         [this](frmServiceSplit& w) {
             w.txtAmount->setFocus();
             w.txtAmount->selectAll();
             QTest::keyClicks(w.txtAmount, "600 ");
             QTest::keyClick(w.txtAmount, Qt::Key_Return);
             QTest::keyClick(w.cboPay, Qt::Key_Down);
             EXPECT_EQ(w.cboPay->currentText(), "Cash");
             QTest::keyClick(w.cboPay, Qt::Key_Return);
             prompts.clear();
             QTest::mouseClick(w.cmdPaymentReceive, Qt::LeftButton);
             EXPECT_EQ(shownMessages(), QStringList{"Save: Payment received complete..."});
             return database()
                 .scalar("SELECT fldWhat FROM tblAudit WHERE fldAction LIKE 'Receive a Split Bill%'")
                 .toString();
         },
         "Pay Mode: Cash, Receive Taka: 600"},
        {"the company bill's guest without a title",
         [this](frmServiceSplit& w) {
             seed("UPDATE MasterSub SET gname2 = '' WHERE roomno = 305");
             QTest::mouseClick(w.cmdCompanyBill, Qt::LeftButton);
             return report::formulaValue(report::lastRequest().formulas, "forGname");
         },
         "JOHN  SMITH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forms::unloadAll();
        frmServiceSplit& w = activeOnRoom305();
        EXPECT_EQ(c.byTheKeys(w), c.expected);
    }
}

// The three bills as the cashier prints them from the window: the company
// bill by its button, the guest bill by the ticks, a guest taken off the
// list's selection and the confirm button, the split bill by "SP Pre&view"'s letter.
// Each fills this workstation's bill rows, column by column, and writes its
// audit row on the business date by the clerk.
TEST_F(SplitWindowTest, TheWindowsThreeBillsFillTheirRowsAndAuditRowsByClicksAndKeys)
{
    seed("UPDATE s1 SET cto = 1 WHERE roomno = 305 AND ammount = 500");
    frmServiceSplit& w = activeOnRoom305();
    const auto billRows = [&] {
        return hotel::test::storedRows(database(),
                                       "SELECT date, trbillno, Sname, ammount, service, tax, credit, balance, roomno "
                                       "FROM tblGuestBill WHERE fldWorkstation = ? ORDER BY itemid",
                                       {database().workstation()});
    };
    const auto lastAudit = [&] {
        return hotel::test::storedRows(database(),
                                       "SELECT fldDetails, fldAction, fldDate, fldUser, fldWhat FROM tblAudit "
                                       "WHERE fldId = (SELECT MAX(fldId) FROM tblAudit)")
            .value(0);
    };
    const auto shown = [](const char* name) {
        return report::formulaValue(report::lastRequest().formulas, QString::fromLatin1(name));
    };
    QTest::mouseClick(w.cmdCompanyBill, Qt::LeftButton);
    hotel::test::settle();
    EXPECT_EQ(billRows(), QStringList{"date=12/17/2026 | trbillno=77 | sname=Transport | ammount=500 | service=0 | "
                                      "tax=0 | credit=0 | balance=500 | roomno=305"});
    EXPECT_EQ(lastAudit(), "flddetails=Guest Bill Split | fldaction=Company Bill Preview | flddate=12/17/2026 | "
                           "flduser=" + clerk().userId + " | fldwhat=Bill Preview Room No. : 305");
    EXPECT_EQ(shown("forBalanceAmount"), "500.00");
    report::closePreviews();

    hotel::test::activateWindowOf(w.cmdGuestBill);
    QTest::mouseClick(w.cmdGuestBill, Qt::LeftButton);
    ASSERT_TRUE(w.lstGuestPesk->isVisibleTo(&w));
    ASSERT_EQ(w.lstGuestPesk->count(), 1);
    // Every guest of the room stands selected; the click takes this one off.
    ASSERT_TRUE(w.lstGuestPesk->item(0)->isSelected());
    hotel::test::clickRow(w.lstGuestPesk, w.lstGuestPesk->item(0));
    hotel::test::tickRows(w.lstVwService, {"1000", "250"}, 4);
    QTest::mouseClick(w.cmdOk, Qt::LeftButton);
    hotel::test::settle();
    EXPECT_EQ(billRows(), (QStringList{"date=12/17/2026 | trbillno=77 | sname=Transport | ammount=1000 | service=0 | "
                                       "tax=0 | credit=0 | balance=1000 | roomno=305",
                                       "date=12/17/2026 | trbillno=77 | sname=Transport | ammount=250 | service=0 | "
                                       "tax=0 | credit=0 | balance=1250 | roomno=305"}));
    EXPECT_EQ(shown("forBalanceAmount"), "1250.00");
    EXPECT_EQ(shown("forGname"), "");
    EXPECT_EQ(lastAudit(), "flddetails=Guest Bill Split | fldaction=Guest Bill Preview | flddate=12/17/2026 | "
                           "flduser=" + clerk().userId + " | fldwhat=Bill Preview Room No. : 305");
    EXPECT_TRUE(w.cmdOk->isVisibleTo(&w));  // the list stays for another choice
    report::closePreviews();

    hotel::test::activateWindowOf(w.cmdSeperate);
    QTest::mouseClick(w.cmdSeperate, Qt::LeftButton);
    ASSERT_EQ(grid(w, 1, 0), "1");
    QTest::mouseClick(w.msgBillPending->viewport(), Qt::LeftButton, {},
                      w.msgBillPending->visualItemRect(w.msgBillPending->item(1, 0)).center());
    ASSERT_EQ(w.lblBillNew->text(), "1");
    hotel::test::pressAccessLetter(w, Qt::Key_V);
    EXPECT_EQ(report::lastRequest().templateName, "rptGuestBillDuplicate.rpt");
    EXPECT_EQ(shown("forTotalBill"), "1,250");
    EXPECT_EQ(shown("forBalanceAmount"), "1250.00");
    EXPECT_EQ(billRows().size(), 2);
    EXPECT_EQ(lastAudit(), "flddetails=Guest Bill Split | fldaction=Split Bill Preview | flddate=12/17/2026 | "
                           "flduser=" + clerk().userId + " | fldwhat=Split Bill RegNo. : " + w.txtSearchBillno->text()
                               + "(1)");
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}
