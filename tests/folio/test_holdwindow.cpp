// The hold-bill receive window: a held bill picked from the grid, received
// in part by cash and then in full by card, and printed; "Discount" by the
// older adjustment picker.

#include "formfixture.h"
#include "folio/checkout.h"
#include "folio/foliobalance.h"
#include "folio/windows/frmadjustment.h"
#include "folio/windows/frmholdbillreceive.h"
#include "support/captions.h"
#include "support/ledger.h"
#include "support/storedrows.h"
#include "support/windowtest.h"
#include "core/helpers.h"
#include "desktop/reportlaunch.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QTableWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <cstdlib>
#include <functional>

using namespace hotel;
using namespace hotel::folio;

class HoldWindow : public FolioTest {
protected:
    void prepare() override
    {
        FolioTest::prepare();
        addGuestRoom(102);
        test::addRoom(database(), 2000, QStringLiteral("HOUSE"));
        ASSERT_EQ(postToFolio(database(), clerk(), charge(102, "SR002", "TRANS", "1500")).kind, PostingResult::Saved);
        ASSERT_EQ(holdRoomBill(database(), clerk(), 102).kind, CheckOutResult::Held);
        addAccount("HA0133", "CITY MASTER CARD");
    }
    frmHoldBillReceive& window()
    {
        windows::open(QStringLiteral("frmHoldBillReceive"));
        return form<frmHoldBillReceive>();
    }
    void receive(frmHoldBillReceive& w, const char* amount, const QString& mode, const QString& to = {})
    {
        w.DataGrid1_Click(0);
        w.txtAmount->setText(QString::fromLatin1(amount));
        w.txtAmount_LostFocus();
        w.cboPay->setEditText(mode);
        w.cboPay_KeyPress(Qt::Key_Return);
        if (!to.isEmpty())
            w.cbocharge->setEditText(to);
        w.cmdSave_Click();
    }
};

TEST_F(HoldWindow, TheWindowCarriesItsCaptions)
{
    frmHoldBillReceive& w = window();
    test::expectCaptions(&w, {
        {"", "Hold Bill Receive........"}, {"", "Bill Receive (Hold)  "},
        {"", "BillNo"}, {"", "Arrival"}, {"", "Departure"}, {"", "GuestName"}, {"", "Room"},
        {"", "TotalAmount"}, {"", "HoldAmount"}, {"", "HoldBy"}, {"", "CheckInDate"},
        {"", "Reg No."}, {"", "Total Amount"}, {"", "Net. Amount "}, {"", "Payable Amount"}, {"", "Balance "},
        {"", "Discount % "}, {"", "Dis. Amount "}, {"", "Pay Mode "}, {"", "Charge To"},
        {"", "&Preview"}, {"", "&Save"}, {"", "&Refresh"}, {"", "Hall Charge"},
    });
}

TEST_F(HoldWindow, AHeldBillIsReceivedInPartByCashThenInFullByCardAndLeavesTheList)
{
    frmHoldBillReceive* w = &window();
    ASSERT_EQ(w->DataGrid1->rowCount(), 1);
    EXPECT_EQ(w->DataGrid1->item(0, 6)->text(), "1500.00");

    prompts.answer(ui::Answer::Yes);  // "Amount Is not Full." -> receive the part
    receive(*w, "500", "Cash");
    EXPECT_EQ(prompts.lastText(), "Bill received complete...");
    // The window opened anew.
    w = &form<frmHoldBillReceive>();
    ASSERT_EQ(w->DataGrid1->rowCount(), 1);
    EXPECT_EQ(w->DataGrid1->item(0, 6)->text(), "1000.00");
    EXPECT_FALSE(w->cmdSave->isEnabled());

    receive(*w, "1000", "Credit Card", "CITY MASTER CARD");
    EXPECT_EQ(prompts.lastText(), "Bill received complete...");
    w = &form<frmHoldBillReceive>();
    EXPECT_EQ(w->DataGrid1->rowCount(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 3);
    EXPECT_EQ(roomBalance(database(), 2000).balance(), Money());
    // The three charges of a card on the card-account table, as the receipt
    // names their columns: no revenue type, the card name on the scheme and
    // bank rows, an empty credit type on the bank row alone.
    EXPECT_EQ(test::storedRows(database(), "SELECT AC_NO, DR, CR, LedgerType, TYPE, Card, CR_Type, S1Id FROM city ORDER BY ItemId"),
              QStringList({"ac_no=HA0002 | dr=1000 | cr=0 | ledgertype=Credit Card | type=NULL | card=CITY MASTER CARD | cr_type=NULL | s1id="
                               + QString::number(count("SELECT MAX(itemid) - 1 FROM s1")),
                           "ac_no=HA0138 | dr=1000 | cr=0 | ledgertype=Credit Card | type=NULL | card=CITY MASTER CARD | cr_type= | s1id="
                               + QString::number(count("SELECT MAX(itemid) - 1 FROM s1")),
                           "ac_no=HA0133 | dr=1000 | cr=0 | ledgertype=Credit Card | type=NULL | card=NULL | cr_type=NULL | s1id="
                               + QString::number(count("SELECT MAX(itemid) - 1 FROM s1"))}));
    // The receipts' lines (held folio and house account, twice) leave the
    // columns they do not name as the table leaves them.
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT DollarRate, TRno, CheckoRate, sel, st, Balance, print, paid_out, regno FROM s1 "
                               "WHERE payment IN ('Cash', 'Credit Card') ORDER BY itemid"),
              QStringList(4, "dollarrate=NULL | trno=NULL | checkorate=NULL | sel=NULL | st=NULL | balance=NULL | "
                             "print=NULL | paid_out=NULL | regno=NULL"));

    w->txtHollRegNo->setText(rcardOf(102));
    w->txtHollRegNo_KeyPress(Qt::Key_Return);
    w->cmdpreview_Click();
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QStringLiteral("forTotalBill")), "1500.00");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QStringLiteral("forBalanceAmount")), "0.00");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Hold Bill Preview/Print'"), 1);
}

// The day is closed at another desk while the window stays open, and the
// main window's beat has read the new date: the window's date box still
// shows the day it opened on, but the receipt's ledger rows and the audit
// rows of the receipt and of the print are dated the day held under the
// lock.
TEST_F(HoldWindow, AReceiptAndAPrintAfterTheBeatMovedTheDayAreDatedTheHeldDay)
{
    const QDate opened = G().BusinessDate, next = opened.addDays(1);
    seed("DELETE FROM tblAudit");
    frmHoldBillReceive* w = &window();
    ASSERT_EQ(w->Text10->text(), ShortDate(opened));
    setBusinessDate(next);  // the stored date and the beat's reading of it
    ASSERT_EQ(w->Text10->text(), ShortDate(opened));
    receive(*w, "1500", "Credit Card", "CITY MASTER CARD");
    EXPECT_EQ(prompts.lastText(), "Bill received complete...");
    w = &form<frmHoldBillReceive>();
    w->txtHollRegNo->setText(rcardOf(102));
    w->txtHollRegNo_KeyPress(Qt::Key_Return);
    w->cmdpreview_Click();
    report::closePreviews();
    ASSERT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Hold Bill Preview/Print'"), 1);
    const QString day = variantText(QVariant(next));
    for (const char* read : {"SELECT DISTINCT fldDate FROM tblAudit", "SELECT DISTINCT DATE FROM city"}) {
        SCOPED_TRACE(read);
        const QStringList rows = test::storedRows(database(), QString::fromLatin1(read));
        ASSERT_EQ(rows.size(), 1) << rows.join(" / ").toStdString();
        EXPECT_TRUE(rows.first().endsWith(QLatin1Char('=') + day)) << rows.first().toStdString();
    }
}

TEST_F(HoldWindow, AnAmountAboveWhatIsHeldOrNotAboveZeroIsRefused)
{
    frmHoldBillReceive& w = window();
    w.DataGrid1_Click(0);
    for (const char* a : {"1500.01", "0", "-5"}) {
        SCOPED_TRACE(a);
        w.txtAmount->setText(QString::fromLatin1(a));
        w.txtAmount_LostFocus();
        EXPECT_TRUE(w.txtAmount->text().isEmpty());
        EXPECT_FALSE(w.cboPay->isEnabled());
    }
    EXPECT_EQ(prompts.lastText(), "Please put an amount above 0");
}

// A transfer to a room with no food routing row is told, and the bill stays
// held as it was, with no line written.
TEST_F(HoldWindow, ATransferToARoomWithoutFoodRoutingIsToldAndNothingIsReceived)
{
    addGuestRoom(205);
    database().exec("DELETE FROM Cto1 WHERE ROOMNO = 205 AND SERNAME = 'FOOD'");
    const int lines = count("SELECT COUNT(*) FROM s1");
    frmHoldBillReceive& w = window();
    prompts.answer(ui::Answer::Yes);  // "Amount Is not Full." -> receive the part
    receive(w, "500", "Room Transfer", "205");
    EXPECT_EQ(shownMessagesOf(prompts),
              QStringList({"AMOUNT: Amount Is not Full.\nDo You Receive the partial Amount...?",
                           "Save: This room has no routing for its food charges; nothing was received."}));
    EXPECT_EQ(prompts.shown().last().icon, ui::Icon::Information);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), lines);
    EXPECT_EQ(money("SELECT HoldAmount FROM Hold WHERE billno = ?", {rcardOf(102)}), Money::fromTaka(1500));
}

// Held and received in whole poisa: 1499.995 of a 1500 bill would leave half
// a poisa held for good. The box refuses it naming itself and keeps it for
// the clerk to mend; the save refuses it too.
TEST_F(HoldWindow, AnAmountPastThePoisaIsRefusedNamingTheBox)
{
    frmHoldBillReceive& w = window();
    w.DataGrid1_Click(0);
    const QString said = "Amount must be a number from -999999999999.99 to 999999999999.99, with at most 2 decimals ...!!!";
    w.txtAmount->setText(QStringLiteral("1499.995"));
    w.txtAmount_LostFocus();
    EXPECT_EQ(prompts.lastText(), said);
    EXPECT_FALSE(w.cboPay->isEnabled());
    EXPECT_EQ(w.focusWidget(), w.txtAmount);
    w.cboPay->setEditText(QStringLiteral("Cash"));
    prompts.clear();
    w.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), said);
    EXPECT_EQ(money("SELECT HoldAmount FROM Hold"), M("1500"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE credit <> 0"), 0);
}

// A pay mode typed that the list does not hold is refused as such, naming
// the box; only an empty one is an empty pay type. Nothing is received.
TEST_F(HoldWindow, AnUnlistedPayModeIsToldAsNotOfTheListAndAnEmptyOneAsEmpty)
{
    frmHoldBillReceive& w = window();
    struct Case {
        const char* mode;
        const char* said;
    };
    // "Discount" with no adjustment picked is told to pick one, not that
    // the list lacks it.
    for (const Case& c : {Case{"Cre", "Pay Mode \"Cre\" is not one of the list ...!!!"}, Case{"", "Pay Type Is Empty"},
                          Case{"Discount", "Please select an adjustment ...!!!"}}) {
        SCOPED_TRACE(c.mode);
        w.DataGrid1_Click(0);
        w.txtAmount->setText(QStringLiteral("1500"));
        w.txtAmount_LostFocus();
        w.cboPay->setEditText(QString::fromLatin1(c.mode));
        prompts.clear();
        w.cmdSave_Click();
        EXPECT_EQ(prompts.texts(), QStringList{QString::fromLatin1(c.said)});
        EXPECT_EQ(money("SELECT HoldAmount FROM Hold"), M("1500"));
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE credit <> 0"), 0);
    }
}

// The held bill counts every night of its folio, a night charged at nothing
// among them, though such a line does not print.
TEST_F(HoldWindow, ThePrintCountsANightChargedAtNothing)
{
    for (int rent : {5000, 0}) {
        test::Line l;
        l.room = 102;
        l.billno = rcardOf(102);
        l.scode = QStringLiteral("SR001");
        l.sname = QStringLiteral("Room Rent");
        l.ammount = rent;
        test::addLine(database(), l);
    }
    frmHoldBillReceive& w = window();
    w.DataGrid1_Click(0);
    w.cmdpreview_Click();
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QStringLiteral("forNoOfNight")), "2");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestBill WHERE Sname = 'Room Rent'"), 1);
}

// Each printed line keeps its own date on the held bill, a no-show charge
// among them (the night it charges is not the day it is printed with here).
TEST_F(HoldWindow, ThePrintDatesEachLineWithItsOwnDateANoShowChargeToo)
{
    const struct {
        const char* scode;
        const char* sname;
        QDate date;
    } lines[] = {
        {"SN001", "No Show Charge---102", QDate(2024, 3, 6)},
        {"SR001", "Room Rent", QDate(2024, 3, 7)},
    };
    for (const auto& c : lines) {
        test::Line l;
        l.room = 102;
        l.billno = rcardOf(102);
        l.scode = QString::fromLatin1(c.scode);
        l.sname = QString::fromLatin1(c.sname);
        l.ammount = 5000;
        l.date = c.date;
        test::addLine(database(), l);
    }
    frmHoldBillReceive& w = window();
    w.DataGrid1_Click(0);
    w.cmdpreview_Click();
    for (const auto& c : lines) {
        SCOPED_TRACE(c.scode);
        EXPECT_EQ(hotel::variantDate(database().scalar("SELECT date FROM tblGuestBill WHERE Sname = ?",
                                                       {QString::fromLatin1(c.sname)})),
                  c.date);
    }
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QStringLiteral("forNoOfNight")), "2");
}

class AdjustmentPickerTest : public HoldWindow {
protected:
    void prepare() override
    {
        HoldWindow::prepare();
        database().exec("DELETE FROM tblservice_Code");
        database().exec("INSERT INTO tblservice_Code(Scode, Sname, Flug) VALUES('STAFF DISCOUNT', 'D0002', 2), "
                        "('MANAGER DISCOUNT FOR LONG STAYING GUESTS', 'D0001', 1), ('LAUNDRY', 'SL003', 0)");
    }
    // The held bill picked, received whole, "Discount" left in the pay box.
    frmHoldBillReceive& discount()
    {
        frmHoldBillReceive& w = window();
        w.DataGrid1_Click(0);
        w.txtAmount->setText(QStringLiteral("1500"));
        w.txtAmount_LostFocus();
        w.cboPay->setEditText(QStringLiteral("Discount"));
        w.cboPay_LostFocus();
        return w;
    }
    // The picker open now (a closed one is gone once its deletion has run).
    static frmAdjustment* picker()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return static_cast<frmAdjustment*>(forms::findInstance(typeid(frmAdjustment)));
    }
};

TEST_F(AdjustmentPickerTest, DiscountOpensThePickerWhoseCloseLeavesOnlyRefresh)
{
    frmHoldBillReceive& w = discount();
    frmAdjustment* p = picker();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), "Adjustment Hold Bill...");
    EXPECT_EQ(p->objectName(), "frmAdjustment");
    EXPECT_EQ(p->placement(), Placement::TopCentre);  // the top of the main window, centred across it
    // Adjustment codes only, by their display order.
    ASSERT_EQ(p->ListService->count(), 2);
    EXPECT_EQ(p->ListService->item(0)->text(), "D0001   MANAGER DISCOUNT FOR LONG STAYING GUESTS");
    EXPECT_EQ(p->ListService->currentRow(), 0);
    w.cmdSave->setEnabled(true);
    w.cmdRef->setEnabled(false);
    p->cmdClose_Click();
    EXPECT_EQ(picker(), nullptr);
    EXPECT_TRUE(w.cmdRef->isEnabled());
    EXPECT_FALSE(w.cmdSave->isEnabled());
    EXPECT_TRUE(w.strAdjustCode.isEmpty());
}

TEST_F(AdjustmentPickerTest, APickIsCutByPositionAndTheDiscountLineCarriesIt)
{
    frmHoldBillReceive& w = discount();
    ASSERT_NE(picker(), nullptr);
    picker()->cmdOk_Click();
    EXPECT_EQ(picker(), nullptr);
    EXPECT_EQ(w.strAdjustCode, "D0001");
    EXPECT_EQ(w.strAdjustName, "MANAGER DISCOUNT FOR LONG STAY");
    w.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Bill received complete...");
    // The held folio's line and the house account's.
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode = 'D0001' AND Sname = 'MANAGER DISCOUNT FOR LONG STAY' "
                    "AND credit = 1500 AND roomno IN (102, 2000)"),
              2);
}

// The hand-back is cut from the list line by position: a code of other than
// five characters moves the name, and a code is cut to its first six.
TEST_F(AdjustmentPickerTest, TheHandBackIsCutByPositionWhateverTheCodesLength)
{
    const struct {
        const char* code;
        const char* handedCode;
        const char* handedName;
    } cases[] = {
        {"D001", "D001", "TAFF DISCOUNT"},      // "D001   STAFF ...": the name from its second letter
        {"D00001", "D00001", "STAFF DISCOUNT"},  // "D00001   STAFF ...": both whole
        {"D000001", "D00000", "STAFF DISCOUNT"}, // cut to six; the name one place further on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        database().exec("DELETE FROM tblservice_Code");
        database().exec("INSERT INTO tblservice_Code(Scode, Sname, Flug) VALUES('STAFF DISCOUNT', ?, 1)", {c.code});
        frmHoldBillReceive& w = discount();
        ASSERT_NE(picker(), nullptr);
        QTest::keyClick(picker()->ListService, Qt::Key_Return);
        EXPECT_EQ(picker(), nullptr);
        EXPECT_EQ(w.strAdjustCode, c.handedCode);
        EXPECT_EQ(w.strAdjustName, c.handedName);
    }
}

// With no adjustment code the picker says so and its list stays empty; a
// pick from it hands back two empty texts.
TEST_F(AdjustmentPickerTest, NoAdjustmentCodeIsSaidAndAPickHandsBackNothing)
{
    database().exec("DELETE FROM tblservice_Code WHERE Sname LIKE 'D%'");
    frmHoldBillReceive& w = discount();
    EXPECT_EQ(prompts.lastText(), "Sorry No Record...");
    EXPECT_EQ(prompts.lastTitle(), "Message");
    ASSERT_NE(picker(), nullptr);
    EXPECT_EQ(picker()->ListService->count(), 0);
    w.strAdjustCode = QStringLiteral("D0009");
    w.strAdjustName = QStringLiteral("EARLIER PICK");
    picker()->cmdOk_Click();
    EXPECT_EQ(picker(), nullptr);
    EXPECT_TRUE(w.strAdjustCode.isEmpty());
    EXPECT_TRUE(w.strAdjustName.isEmpty());
}

namespace {
// A key as the cashier presses it on the box with the focus; a button's
// letter clicks it animated.
void holdKey(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    test::keyAsTyped(QApplication::focusWidget(), k, m);
    if (m & Qt::AltModifier)
        QTest::qWait(200);
    test::settle();
}
// The grid's row clicked with the mouse.
void clickHeldBill(frmHoldBillReceive& w, int row)
{
    QTableWidgetItem* it = w.DataGrid1->item(row, 1);
    QTest::mouseClick(w.DataGrid1->viewport(), Qt::LeftButton, {}, w.DataGrid1->visualItemRect(it).center());
    test::settle();
}
}  // namespace

// The window on the clerk's screen: at the top, centred, no pay mode named;
// a held bill clicked, the amount typed and left by Enter asks its question
// once; Cancel leaves Save as it was, and Save then receives nothing (the
// balance went with the boxes); Refresh opens the window anew, forgetting
// an adjustment picked before and what a failed look-up disabled; Enter on
// an empty pay mode says so once and keeps the box.
TEST_F(HoldWindow, TheWindowByKeysAndClicks)
{
    QMainWindow main;
    QMdiArea* area = test::showWorkingArea(main);
    auto* w = &test::openForm<frmHoldBillReceive>();
    test::settle();
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(w->placement(), Placement::TopCentre);
    EXPECT_EQ(sub->y(), 0);
    EXPECT_LE(std::abs(sub->x() - (area->width() - sub->width()) / 2), 1);
    EXPECT_EQ(w->cboPay->currentText(), "");
    EXPECT_FALSE(w->cmdSave->isEnabled());

    clickHeldBill(*w, 0);
    EXPECT_EQ(w->txtAmount->text(), "1500.00");
    EXPECT_EQ(QApplication::focusWidget(), w->cmdpreview);
    EXPECT_FALSE(w->DataGrid1->isEnabled());
    w->txtAmount->setFocus();
    QTest::keyClick(w->txtAmount, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->txtAmount, QStringLiteral("500.5"));
    prompts.answer(ui::Answer::Yes);
    holdKey(Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{"Amount Is not Full.\nDo You Receive the partial Amount...?"});
    EXPECT_EQ(w->txtBalance->text(), "999.5");
    EXPECT_EQ(QApplication::focusWidget(), w->cboPay);
    EXPECT_TRUE(w->cmdSave->isEnabled());

    // Cancel is no way out of an empty pay mode: one is named first.
    QTest::keyClicks(w->cboPay, QStringLiteral("Cash"));
    holdKey(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(w->txtnet->text(), "");
    EXPECT_TRUE(w->DataGrid1->isEnabled());
    EXPECT_TRUE(w->cmdSave->isEnabled());
    prompts.clear();
    holdKey(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(prompts.texts(), QStringList());
    EXPECT_EQ(money("SELECT HoldAmount FROM Hold"), M("1500"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE credit <> 0"), 0);

    w->txtHollRegNo->setFocus();
    QTest::keyClicks(w->txtHollRegNo, QStringLiteral("123"));
    holdKey(Qt::Key_Return);
    EXPECT_EQ(prompts.lastText(), "Sorry Record Not Found");
    EXPECT_FALSE(w->cmdpreview->isEnabled());
    w->strAdjustCode = QStringLiteral("D0001");
    w->strAdjustName = QStringLiteral("MANAGER DISCOUNT");
    holdKey(Qt::Key_R, Qt::AltModifier);
    w = &form<frmHoldBillReceive>();
    EXPECT_TRUE(w->cmdpreview->isEnabled());
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_TRUE(w->strAdjustCode.isEmpty());
    EXPECT_TRUE(w->strAdjustName.isEmpty());
    EXPECT_EQ(w->cboPay->currentText(), "");

    // Received whole by keys: Enter leaves the amount for the pay mode,
    // Enter there for Save, Enter on Save.
    clickHeldBill(*w, 0);
    w->txtAmount->setFocus();
    prompts.clear();
    holdKey(Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList());
    ASSERT_EQ(QApplication::focusWidget(), w->cboPay);
    // Enter on no pay mode offers Save and says so once, keeping the box.
    holdKey(Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{"Pay Type Is Empty"});
    EXPECT_EQ(QApplication::focusWidget(), w->cboPay);
    EXPECT_TRUE(w->cmdSave->isEnabled());
    QTest::keyClicks(w->cboPay, QStringLiteral("Cash"));
    holdKey(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), w->cmdSave);
    holdKey(Qt::Key_Return);
    EXPECT_EQ(prompts.lastText(), "Bill received complete...");
    EXPECT_EQ(money("SELECT HoldAmount FROM Hold"), Money());
    EXPECT_EQ(form<frmHoldBillReceive>().DataGrid1->rowCount(), 0);
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// An emptied amount left by Shift+Tab asks whether an amount is to be put:
// Enter takes the default Yes and the focus comes back to the amount; No
// puts "0" in the box, works out no balance, leaves the pay mode disabled
// and the focus on Cancel.
TEST_F(HoldWindow, AnEmptiedAmountAsksForOneEnterTakesYesAndNoLeavesNought)
{
    QMainWindow main;
    test::showWorkingArea(main);
    auto* w = &test::openForm<frmHoldBillReceive>();
    test::settle();
    clickHeldBill(*w, 0);
    w->txtAmount->setFocus();
    QTest::keyClick(w->txtAmount, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w->txtAmount, Qt::Key_Delete);
    const QString question = QStringLiteral("Amount is Empty\nDo You Want To Put Amount?");
    {
        test::EnterOnRealBoxes enter(prompts);
        holdKey(Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(enter.answered, QStringList{question});
    }
    // The box gone, the window is the clerk's again.
    QApplication::setActiveWindow(&main);
    test::settle();
    EXPECT_EQ(QApplication::focusWidget(), w->txtAmount);
    EXPECT_EQ(w->txtAmount->text(), "");
    EXPECT_EQ(w->txtBalance->text(), "");
    prompts.clear();
    prompts.answer(ui::Answer::No);
    holdKey(Qt::Key_Tab);
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Amount: " + question});
    EXPECT_EQ(prompts.shown().first().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(prompts.shown().first().defaultButton, ui::Answer::Yes);
    EXPECT_EQ(prompts.shown().first().icon, ui::Icon::Information);
    EXPECT_EQ(w->txtAmount->text(), "0");
    EXPECT_EQ(w->txtBalance->text(), "");
    EXPECT_FALSE(w->cboPay->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->cmdCancel);
    EXPECT_EQ(prompts.shown().size(), 1);
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// An empty pay mode is refused however the box is left, and the box keeps
// the focus; the click that left it does nothing (a Save receives nothing,
// a Cancel empties nothing).
// A click on Close is no leaving: the window goes with nothing said.
TEST_F(HoldWindow, AnEmptyPayModeIsRefusedHoweverItIsLeftAndTheFocusStaysInIt)
{
    struct Case {
        const char* what;
        std::function<void(frmHoldBillReceive&)> leave;
    };
    auto click = [](QWidget* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); };
    const Case cases[] = {
        {"Enter", [](frmHoldBillReceive&) { holdKey(Qt::Key_Return); }},
        {"Tab", [](frmHoldBillReceive&) { holdKey(Qt::Key_Tab); }},
        {"Shift+Tab", [](frmHoldBillReceive&) { holdKey(Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"a click on the registration box", [&](frmHoldBillReceive& w) { click(w.txtHollRegNo); }},
        {"a click on Save", [&](frmHoldBillReceive& w) { click(w.cmdSave); }},
        {"Cancel by its letter", [](frmHoldBillReceive&) { holdKey(Qt::Key_C, Qt::AltModifier); }},
    };
    QMainWindow main;
    test::showWorkingArea(main);
    auto atAnEmptyPayMode = [&]() -> frmHoldBillReceive& {
        frmHoldBillReceive& w = test::openForm<frmHoldBillReceive>();
        test::settle();
        clickHeldBill(w, 0);
        w.txtAmount->setFocus();
        QTest::keyClick(w.txtAmount, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w.txtAmount, QStringLiteral("500"));
        prompts.answer(ui::Answer::Yes);
        holdKey(Qt::Key_Return);
        return w;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmHoldBillReceive& w = atAnEmptyPayMode();
        ASSERT_EQ(QApplication::focusWidget(), w.cboPay);
        ASSERT_TRUE(w.cmdSave->isEnabled());
        prompts.clear();
        c.leave(w);
        test::settle();
        EXPECT_EQ(prompts.texts(), QStringList{"Pay Type Is Empty"});
        EXPECT_EQ(QApplication::focusWidget(), w.cboPay);
        EXPECT_EQ(w.txtnet->text(), "1500.00");
        EXPECT_EQ(money("SELECT HoldAmount FROM Hold"), M("1500"));
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE credit <> 0"), 0);
        forms::unloadAll();
    }
    {
        frmHoldBillReceive& w = atAnEmptyPayMode();
        ASSERT_EQ(QApplication::focusWidget(), w.cboPay);
        prompts.clear();
        click(w.cmdClose);
        test::settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
        EXPECT_FALSE(forms::findInstance(typeid(frmHoldBillReceive)));
    }
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// The held bill's print by its letter: every printable line in the work
// table read whole with its running balance (a zero night and a zero note
// line not printed, a zero line of another code printed as a credit, a void
// left out), the figures of the bill, the company credit that takes the
// balance's place or, once voided, the balance to the whole Taka; the audit
// row quotes the registration box.
TEST_F(HoldWindow, ThePreviewByItsLetterPrintsTheHeldFolioWholeWithItsFigures)
{
    const QString rcard = rcardOf(102);  // its Transport of 1500 is line 1
    struct HoldLine {
        const char* scode;
        const char* sname;
        test::Taka ammount, service, tax, credit;
        const char* bfast;
        const char* payment;
    };
    const HoldLine lines[] = {
        {"SR001", "Room Rent", 1000, 100, 165, 0, "N", "N"},
        {"SR001", "Room Rent", 0, 0, 0, 0, "N", "N"},          // a night at nothing: counted, not printed
        {"n", "Room Change", 0, 0, 0, 0, "N", "N"},            // not printed
        {"SX001", "Room Change", 0, 0, 0, 0, "N", "N"},        // printed as a credit of nothing
        {"D0001", "Discount", 0, 10, 16.5_tk, 100, "N", "N"},  // an adjustment
        {"SR003", "Refund", 200, 0, 0, 0, "N", "N"},
        {"SR002", "Transport", 999, 0, 0, 0, "Y", "N"},         // void
        {"SP001", "Cash", 0, 0, 0, 1000, "N", "Cash"},
        {"SP007", "Company", 0, 0, 0, 1500, "N", "Company"},
        {"SP007", "Company", 0, 0, 0, 300, "N", "Cheque"},     // no company credit
    };
    QVector<qint64> ids;
    for (const HoldLine& h : lines) {
        test::Line l;
        l.room = 102;
        l.billno = rcard;
        l.scode = QString::fromLatin1(h.scode);
        l.sname = QString::fromLatin1(h.sname);
        l.ammount = h.ammount;
        l.service = h.service;
        l.tax = h.tax;
        l.credit = h.credit;
        l.bfast = QString::fromLatin1(h.bfast);
        l.close = 1;
        ids << test::addLine(database(), l);
        seed("UPDATE s1 SET payment = ? WHERE itemid = ?", {QString::fromLatin1(h.payment), ids.last()});
    }
    frmHoldBillReceive& w = window();
    w.DataGrid1_Click(0);
    QApplication::setActiveWindow(w.window());
    w.txtHollRegNo->setFocus();
    test::settle();
    auto preview = [&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        QTest::qWait(200);  // a button's letter clicks it animated
        test::settle();
        report::closePreviews();  // the bill's preview
        QApplication::setActiveWindow(w.window());
        w.txtHollRegNo->setFocus();
        test::settle();
    };
    preview();
    // The builder's lines carry no trbillno: NULL as stored.
    auto row = [&](qint64 id, const char* sname, const char* amount, const char* service, const char* tax,
                   const char* credit, const char* balance) {
        return QStringLiteral("itemid=%1 | date=%2 | trbillno=NULL | sname=%3 | ammount=%4 | service=%5 | tax=%6 | "
                              "credit=%7 | balance=%8 | roomno=102")
            .arg(id)
            .arg(variantText(QVariant(QDate(2024, 3, 30))), QString::fromLatin1(sname), QString::fromLatin1(amount),
                 QString::fromLatin1(service), QString::fromLatin1(tax), QString::fromLatin1(credit),
                 QString::fromLatin1(balance));
    };
    const QString read = "SELECT itemid, date, trbillno, Sname, ammount, service, tax, credit, balance, roomno "
                         "FROM tblGuestBill ORDER BY itemid";
    const QStringList printed = test::storedRows(database(), read);
    ASSERT_EQ(printed.size(), 8);
    EXPECT_EQ(printed.mid(1), (QStringList{
                                  row(ids[0], "Room Rent", "1000", "100", "165", "0", "2765"),
                                  row(ids[3], "Room Change", "0", "0", "0", "0", "2765"),
                                  row(ids[4], "Discount", "-100", "-10", "-16.5", "100", "2638.5"),
                                  row(ids[5], "Refund", "200", "0", "0", "0", "2838.5"),
                                  row(ids[7], "Cash", "-1000", "0", "0", "1000", "1838.5"),
                                  row(ids[8], "Company", "-1500", "0", "0", "1500", "338.5"),
                                  row(ids[9], "Company", "-300", "0", "0", "300", "38.5"),
                              }));
    auto formula = [](const char* name) {
        return report::formulaValue(report::lastRequest().formulas, QString::fromLatin1(name));
    };
    EXPECT_EQ(report::lastRequest().templateName, "rptGuestBillDuplicate.rpt");
    const struct {
        const char* name;
        const char* value;
    } figures[] = {
        {"forTotalAmount", "2765.00"},
        {"forAdjDis", "126.50"},
        {"forTotalBill", "2638.50"},
        {"forGuestRefund", "200.00"},
        {"forBalanceAmount", "Company Credit: 1500 /="},
        {"forCredit", "1300.00"},
        {"forTakaInWord", "Two Thousand Six Hundred Thirty Eight Taka And Fifty Poisa Only"},
        {"forNoOfNight", "2"},
        {"forCheckout", "Checked Out"},
        {"forRoomNo", "102"},
    };
    for (const auto& f : figures)
        EXPECT_EQ(formula(f.name), QString::fromLatin1(f.value)) << f.name;
    EXPECT_EQ(database().scalar("SELECT fldWhat FROM tblAudit WHERE fldAction = 'Hold Bill Preview/Print'").toString(),
              "Bill Preview Room No. : " + rcard);

    // The company's credit voided: the balance to the whole Taka, away from
    // the half, and the credit the payments less the adjustment.
    seed("UPDATE s1 SET Bfast = 'Y' WHERE itemid = ?", {ids[8]});
    preview();
    EXPECT_EQ(formula("forBalanceAmount"), "1539.00");
    EXPECT_EQ(formula("forCredit"), "1300.00");
    EXPECT_EQ(test::storedRows(database(), read).size(), 7);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Hold Bill Preview/Print'"), 2);
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}

// Preview with the registration box empty: the box with its title, icon and
// buttons, the focus back in the box, nothing printed or audited.
TEST_F(HoldWindow, ThePreviewWithNoRegistrationAsksForItAndPrintsNothing)
{
    frmHoldBillReceive& w = window();
    w.txtHollRegNo->clear();
    database().exec("INSERT INTO tblGuestBill(itemid, Sname, fldWorkstation) VALUES(7, 'KEPT', ?)",
                    {database().workstation()});
    report::closePreviews();
    auto previews = [] {
        int n = 0;
        for (QWidget* t : QApplication::topLevelWidgets())
            n += t->isVisible() && QString::fromLatin1(t->metaObject()->className()).contains(QLatin1String("Preview"));
        return n;
    };
    QApplication::setActiveWindow(w.window());
    w.cboPay->setFocus();
    test::settle();
    QTest::mouseClick(w.cmdpreview, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "Please enter the registration #...");
    EXPECT_EQ(prompts.shown()[0].title, "Message");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
    EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(prompts.shown()[0].defaultButton, ui::Answer::Ok);
    EXPECT_TRUE(w.txtHollRegNo->hasFocus());
    EXPECT_EQ(previews(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblGuestBill WHERE Sname = 'KEPT'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Hold Bill Preview/Print'"), 0);
}

// The stay's figures on the held bill, each worked from the stay's row: the
// upgrade after the room, the rack rate to the even dollar, the discount
// with its sign, the times on a 12-hour clock with two-digit hours, the
// rent with its service charge and VAT, the outer blanks trimmed, and a
// guest without a title named by no one.
TEST_F(HoldWindow, ThePreviewPrintsTheStaysFiguresFromItsRow)
{
    const QString rcard = rcardOf(102);
    seed("UPDATE Master SET upgrade = 1, rate = 62.5, discount = 12.5, toar = '9:05:00 AM', nat = ' BRITISH ', "
         "person = 2, room = ' DELUXE ', TravelAgency = 1, taka = 4000, service = 10, tax = 15 WHERE rcard = ?",
         {rcard});
    test::addGuest(database(), 102, rcard, "MRS.", "JANE", "SMITH", "P7654321", "2026121501022");
    seed("UPDATE MasterSub SET gname2 = NULL WHERE fname = 'JANE'");
    frmHoldBillReceive& w = window();
    w.DataGrid1_Click(0);
    w.cmdpreview_Click();
    const struct {
        const char* name;
        const char* value;
    } figures[] = {
        {"forRoomNo", "102  Upgrade"},
        {"forGname", "MR.  JOHN  SMITH"},
        {"forGname2", ""},
        {"forGname3", ""},
        {"forNationality", "BRITISH"},
        {"forRegistrationNo", "202612150102"},
        {"forArrival", "15-Dec-2026   09:05:00 AM"},
        {"forRakRate", "62 ++"},
        {"forDiscount", "Discount :"},
        {"forDisPercent", "12.5 %"},
        {"forAfterDis", "Room Rent BDT: "},
        {"forAfterDisRate", "5060.00"},  // 4000, 400 service, 660 VAT
        {"forNumberOfPerson", "2"},
        {"forRoomType", "DELUXE"},
        {"forTravelAgency", "1"},
        {"forExchRate", "TK.  110"},
        {"forCashier", "CLERK Name (Clerk)"},
    };
    for (const auto& f : figures)
        EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QString::fromLatin1(f.name)),
                  QString::fromLatin1(f.value))
            << f.name;
    EXPECT_TRUE(report::formulaValue(report::lastRequest().formulas, "forDeperture").startsWith("17-Dec-2026   "));
}

// A print of a held bill found by its registration number, typed by keys,
// is recorded as one audit row read back whole: on an empty trail it is row
// 1 (its series never drawn), dated the business date, with the time and
// the user. Refresh opens the
// window anew and records nothing: a bill held meanwhile is listed, and the
// business date and the dollar rate are those stored now.
TEST_F(HoldWindow, APrintsAuditRowIsStoredWholeAndRefreshReadsTheWindowAnew)
{
    seed("DELETE FROM tblAudit");
    seed("DELETE FROM tblNumber WHERE fldKey = 'tblAudit.fldId'");
    QMainWindow main;
    test::showWorkingArea(main);
    auto* w = &test::openForm<frmHoldBillReceive>();
    test::settle();
    QApplication::setActiveWindow(w->window());
    w->txtHollRegNo->setFocus();
    QTest::keyClicks(w->txtHollRegNo, rcardOf(102));
    holdKey(Qt::Key_Return);
    ASSERT_TRUE(w->cmdpreview->isEnabled());
    holdKey(Qt::Key_P, Qt::AltModifier);
    report::closePreviews();
    const QString read = "SELECT fldId, fldDetails, fldAction, fldDate, fldTime, fldUser, fldWhat FROM tblAudit";
    EXPECT_EQ(test::storedRows(database(), read, {}, {"fldTime"}),
              QStringList{QStringLiteral("fldid=1 | flddetails=Hold Bill Receive Form | fldaction=Hold Bill Preview/Print"
                                         " | flddate=%1 | fldtime=? | flduser=CLERK | fldwhat=Bill Preview Room No. : %2")
                              .arg(variantText(QVariant(QDate(2026, 12, 17))), rcardOf(102))});
    EXPECT_FALSE(database().query(read).text("fldTime").trimmed().isEmpty());

    addGuestRoom(103);
    ASSERT_EQ(postToFolio(database(), clerk(), charge(103, "SR002", "TRANS", "700")).kind, PostingResult::Saved);
    ASSERT_EQ(holdRoomBill(database(), clerk(), 103).kind, CheckOutResult::Held);
    seed("DELETE FROM tblAudit WHERE fldId > 1");  // the hold's own
    setBusinessDate(QDate(2026, 12, 18));
    seed("UPDATE srt2 SET rate = 118");
    QApplication::setActiveWindow(w->window());
    w->txtHollRegNo->setFocus();
    test::settle();
    holdKey(Qt::Key_R, Qt::AltModifier);
    w = &form<frmHoldBillReceive>();
    EXPECT_EQ(w->DataGrid1->rowCount(), 2);
    EXPECT_TRUE(w->DataGrid1->isEnabled());
    EXPECT_EQ(w->Text10->text(), ShortDate(QDate(2026, 12, 18)));
    EXPECT_EQ(w->DollarRate, Money::fromTaka(118));
    EXPECT_EQ(w->txtHollRegNo->text(), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 1);
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}
