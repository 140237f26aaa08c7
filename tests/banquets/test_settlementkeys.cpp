// The bill receive window settled by a cashier's keys and clicks: the rows a
// save writes read back whole, and a day closed meanwhile met at the save.

#include "billwindowfixture.h"

#include "banquets/windows/frmfunbillreceive.h"
#include "banquets/windows/frmfundel.h"
#include "desktop/forms.h"
#include "desktop/windowinstance.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace hotel;
using namespace hotel::banquets;

namespace {

class SettlementKeysTest : public BillWindowFixture {
protected:
    // Clicks the grid's line of the function.
    static void settlementKeysPick(QTableWidget* grid, qint64 fn)
    {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 0)->text() == QString::number(fn)) {
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                  grid->visualItemRect(grid->item(r, 0)).center());
                test::settle();
                return;
            }
        ADD_FAILURE() << "function " << fn << " is not listed";
    }
    // Walks the pay mode list from its top down to the mode and confirms it
    // with Enter.
    static void settlementKeysMode(frmFunBillReceive& w, const char* mode)
    {
        w.cboPayMode->setFocus();
        QTest::keyClick(w.cboPayMode, Qt::Key_Home);
        for (int k = 0; k < w.cboPayMode->count() && w.cboPayMode->currentText() != QLatin1String(mode); ++k)
            QTest::keyClick(w.cboPayMode, Qt::Key_Down);
        ASSERT_EQ(w.cboPayMode->currentText(), QLatin1String(mode));
        QTest::keyClick(w.cboPayMode, Qt::Key_Return);
        test::settle();
    }
    // Opens the window (the receive or the rebill) in front and picks the
    // function's bill by a click on its line.
    template <class Form = frmFunBillReceive>
    static Form& settlementKeysOpenPicked(qint64 fn)
    {
        Form& w = test::openForm<Form>();
        QApplication::setActiveWindow(w.window());
        test::settle();
        settlementKeysPick(w.DG1, fn);
        return w;
    }
    // Takes the picked bill's whole amount by Enter.
    static void settlementKeysTakeWhole(frmFunBillReceive& w)
    {
        QTest::keyClick(w.Text1[2], Qt::Key_Return);
        test::settle();
    }
    // Opens the window, picks the function's bill by a click on its line
    // and takes its whole amount by Enter.
    template <class Form = frmFunBillReceive>
    static Form& settlementKeysOpenOn(qint64 fn)
    {
        Form& w = settlementKeysOpenPicked<Form>(fn);
        settlementKeysTakeWhole(w);
        return w;
    }
    // The charge-to typed over what the box holds, then Enter.
    static void settlementKeysChargeTo(frmFunBillReceive& w, const char* typed)
    {
        w.cboChargeTo->lineEdit()->selectAll();
        QTest::keyClicks(w.cboChargeTo, typed);
        QTest::keyClick(w.cboChargeTo, Qt::Key_Return);
        test::settle();
    }
    // Save clicked, with only what it shows in the prompts.
    void settlementKeysSave(frmFunBillReceive& w)
    {
        prompts.clear();
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        test::settle();
    }
};

TEST_F(SettlementKeysTest, ADayClosedBeforeTheSaveShowsTheWindowAfreshOnTheNewDay)
{
    addFunction(50, {{"FOOD", "LUNCH", 1000}});
    addBill(50, 1000, 0, 0, 1000);
    QPointer<frmFunBillReceive> w = &settlementKeysOpenPicked(50);
    ASSERT_EQ(w->Text1[2]->text(), "1000");
    settlementKeysTakeWhole(*w);
    settlementKeysMode(*w, "CASH");
    ASSERT_TRUE(w->cmdSave->isEnabled());
    day(ctx.businessDate.addDays(1));
    settlementKeysSave(*w);
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Day Closed: Date already closed.Check the date"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive"), 0);
    auto* fresh = qobject_cast<frmFunBillReceive*>(windows::instanceOf("frmFunBillReceive"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->lblDate->text(), ctx.businessDate.toString("MM/dd/yyyy"));
    EXPECT_TRUE(fresh->DG1->isEnabled()) << "the bills are picked again from the list";
    EXPECT_EQ(fresh->DG1->rowCount(), 1);
    for (QLineEdit* e : fresh->Text1)
        EXPECT_TRUE(e->text().isEmpty()) << qPrintable(e->objectName());
    EXPECT_EQ(fresh->cboPayMode->currentIndex(), -1);
    EXPECT_FALSE(fresh->cmdSave->isEnabled());
}

// A card on a routed account settled by the keys: the scheme's row, the
// bank's charge and commission rows and the account's own, then the
// settlement row, each read back whole. Only the commission row carries a
// credit type; the charge rows leave it unwritten.
TEST_F(SettlementKeysTest, ACardSettledByTheKeysWritesItsFourCityRowsAndItsSettlementRowWhole)
{
    addFunction(51, {{"FOOD", "DINNER", 10000}});
    addBill(51, 10000, 0, 0, 10000);
    frmFunBillReceive& w = settlementKeysOpenOn(51);
    settlementKeysMode(w, "CREDIT CARD");
    ASSERT_TRUE(w.cboChargeTo->isVisible());
    ASSERT_TRUE(w.cboChargeTo->hasFocus());
    settlementKeysChargeTo(w, "AMEX CREDIT CARD (CBL)");
    ASSERT_TRUE(w.cmdSave->isEnabled());
    settlementKeysSave(w);
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Saved: Records saved successfully"});
    // The window is neither cleared nor reloaded; Refresh has the focus.
    EXPECT_EQ(w.focusWidget(), w.cmdCancel);
    EXPECT_EQ(w.Text1[2]->text(), "10000");
    EXPECT_EQ(w.DG1->rowCount(), 1);
    const QString day = ctx.businessDate.toString("MM/dd/yyyy");
    const auto cityRow = [&](const char* no, const char* name, const char* ref, const char* dr, const char* cr,
                             const char* text, const char* crType) {
        return QStringLiteral("ac_no=%1 | ac_name=%2 | ref=%3 | bill_no=51 | by=CHARGE | dr=%4 | cr=%5 | date=%6 | "
                              "card=AMEX CREDIT CARD (CBL) | perticular=%7 | type=FOOD | cr_type=%8 | "
                              "ledgertype=Credit Card")
            .arg(no, name, ref, dr, cr, day, text, crType);
    };
    const QStringList expected = {
        cityRow("HA0001", "AMEX CREDIT CARD", "0", "10000", "0", "From Banquet AMEX CREDIT CARD (CBL)", "NULL"),
        cityRow("HA0138", "CITY BANK LIMITED (CARD)", "0", "10000", "0", "From Banquet AMEX CREDIT CARD (CBL)", "NULL"),
        cityRow("HA0138", "CITY BANK LIMITED (CARD)", "0", "0", "350",
                "AMEX CREDIT CARD (CBL) (Bank Commission 3.50%)", "ADJUSTMENT"),
        cityRow("HA0131", "AMEX CREDIT CARD (CBL)", "0", "10000", "0", "From Banquet AMEX CREDIT CARD (CBL)", "NULL"),
    };
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT AC_NO, AC_NAME, REF, BILL_NO, BY, DR, CR, DATE, Card, PERTICULAR, TYPE, CR_Type, "
                               "LedgerType FROM city WHERE BILL_NO = '51' ORDER BY ItemId"),
              expected);
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT date, functionno, billtotal, billnet, amount, billdisrate, billdisamount, paymode, "
                               "chargeto, posted, rcvtime, scode, rcvuser FROM tblfunreceive WHERE functionno = 51",
                               {}, {"rcvtime"}),
              QStringList{QStringLiteral("date=%1 | functionno=51 | billtotal=10000 | billnet=10000 | amount=10000 | "
                                         "billdisrate=0 | billdisamount=0 | paymode=CREDIT CARD | "
                                         "chargeto=AMEX CREDIT CARD (CBL) | posted=1 | rcvtime=? | scode=SF005 | "
                                         "rcvuser=CLERK")
                              .arg(day)});
}

// The save's refusals of the charge-to as the cashier meets them: the
// message with its title and icon, nothing written, the pay mode list and
// Save left off, and for an emptied charge-to the box shown and focused.
TEST_F(SettlementKeysTest, TheSavesChargeToRefusalsSayTheirMessageAndWriteNothing)
{
    struct Case {
        const char* mode;
        const char* typed;  // the charge-to as the cashier leaves it before Save
        const char* shown;  // "title: text"
        ui::Icon icon;
        bool focusesChargeTo;
    };
    const Case cases[] = {
        {"CREDIT", "", ": Select chgarge to ...!!!", ui::Icon::None, true},
        {"CREDIT CARD", "", ": Select chgarge to ...!!!", ui::Icon::None, true},
        {"CREDIT", "NOBODY LTD", "Warning: Please Selest the company name properly ...!!!", ui::Icon::Information,
         false},
        {"CREDIT CARD", "NO SUCH CARD", "Warning: Please Selest the company name properly ...!!!",
         ui::Icon::Information, false},
    };
    addFunction(52, {{"FOOD", "LUNCH", 1000}});
    addBill(52, 1000, 0, 0, 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " / " + c.typed);
        forms::unloadAll();
        frmFunBillReceive& w = settlementKeysOpenOn(52);
        settlementKeysMode(w, c.mode);
        ASSERT_TRUE(w.cboChargeTo->hasFocus());
        QTest::keyClick(w.cboChargeTo, Qt::Key_Return);
        test::settle();
        ASSERT_TRUE(w.cmdSave->isEnabled());
        // The cashier goes back and changes the charge-to after its Enter.
        w.cboChargeTo->setFocus();
        w.cboChargeTo->lineEdit()->selectAll();
        QTest::keyClick(w.cboChargeTo, Qt::Key_Delete);
        QTest::keyClicks(w.cboChargeTo, QString::fromLatin1(c.typed));
        settlementKeysSave(w);
        EXPECT_EQ(shownMessagesOf(prompts), QStringList{QString::fromLatin1(c.shown)});
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown().front().icon, c.icon);
        EXPECT_FALSE(w.cmdSave->isEnabled());
        EXPECT_FALSE(w.cboPayMode->isEnabled());
        if (c.focusesChargeTo) {
            EXPECT_TRUE(w.cboChargeTo->isVisible());
            EXPECT_TRUE(w.cboChargeTo->hasFocus());
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    }
}

// The settlement delete by the keys: an empty box and a function without
// receipts say so (the Delete button off after the second, the box focused);
// Backspace and Enter do nothing in the box; a Yes removes every receipt of a
// part-paid bill and opens the function and its rows again, the bill printed
// and unsettled with the pay mode and charge-to it had, the box emptied and
// Delete off.
TEST_F(SettlementKeysTest, TheSettlementDeleteByTheKeys)
{
    addFunction(53, {{"FOOD", "LUNCH", 1000}, {"BEVERAGE", "LUNCH", 500}});
    addBill(53, 1500, 0, 0, 1500);
    for (const char* part : {"300", "200", "400"})
        ASSERT_EQ(settle(53, part, "CASH").kind, SettlementResult::Saved);
    database().exec("UPDATE tblfunbill SET PayMode = 'CREDIT', chargeTo = 'ACME TRADING' WHERE functionno = 53");
    database().exec("UPDATE tblfun_dtl_dtl SET credittype = 'CREDIT', creditto = 'ACME TRADING' WHERE functionno = 53");
    frmFunDel& d = test::openForm<frmFunDel>();
    QApplication::setActiveWindow(d.window());
    test::settle();
    EXPECT_FALSE(d.Command1->isEnabled());
    d.Text1->setFocus();

    // Delete with nothing typed (the button is on once the box changed).
    QTest::keyClicks(d.Text1, "5");
    d.Text1->selectAll();
    QTest::keyClick(d.Text1, Qt::Key_Delete);
    ASSERT_TRUE(d.Text1->text().isEmpty());
    ASSERT_TRUE(d.Command1->isEnabled());
    prompts.clear();
    QTest::mouseClick(d.Command1, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Function No: Enter Function No first."});

    QTest::keyClicks(d.Text1, "54");
    prompts.clear();
    QTest::mouseClick(d.Command1, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Not Found: This Function No not found"});
    EXPECT_FALSE(d.Command1->isEnabled());
    EXPECT_TRUE(d.Text1->hasFocus());

    QTest::keyClick(d.Text1, Qt::Key_Backspace);
    QTest::keyClick(d.Text1, Qt::Key_Return);
    EXPECT_EQ(d.Text1->text(), "54") << "Backspace and Enter are dropped";
    EXPECT_FALSE(d.Command1->isEnabled());
    d.Text1->selectAll();
    QTest::keyClicks(d.Text1, "53");
    EXPECT_TRUE(d.Command1->isEnabled());
    const QString bill = "SELECT paid, close, PayMode, chargeTo, grandtotal FROM tblfunbill WHERE functionno = 53";
    const QStringList billBefore = test::storedRows(database(), bill);
    prompts.answer(ui::Answer::Yes);
    prompts.clear();
    QTest::mouseClick(d.Command1, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(shownMessagesOf(prompts), (QStringList{"Confirmation: Are you sure to delete the bill sattlement?",
                                                     "DELETE: Bill sattlement has been deleted."}));
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.shown().last().icon, ui::Icon::Information);
    EXPECT_TRUE(d.Text1->text().isEmpty());
    EXPECT_FALSE(d.Command1->isEnabled());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive WHERE functionno = 53"), 0);
    EXPECT_EQ(test::storedRows(database(), bill), billBefore);
    EXPECT_EQ(test::storedRows(database(), "SELECT paid, close FROM tblfun_mst_mst WHERE functionno = 53"),
              QStringList{"paid=0 | close=0"});
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT paid, close, credittype, creditto FROM tblfun_dtl_dtl WHERE functionno = 53 "
                               "ORDER BY itemid"),
              (QStringList{"paid=0 | close=0 | credittype=CREDIT | creditto=ACME TRADING",
                           "paid=0 | close=0 | credittype=CREDIT | creditto=ACME TRADING"}));
}

// A conference bill transferred whole to an in-house room by the keys: the
// room picked from the list of rooms in house, Conference ticked, Save
// clicked. The folio line carries the bill's amount, service charge and VAT
// under the conference code, read back whole, and the settlement row names
// the room.
TEST_F(SettlementKeysTest, ARoomCreditByTheKeysPostsTheBillsFolioLineWhole)
{
    test::addRoom(database(), {.no = 101, .gust = 1});
    test::addStay(database(), {.room = 101, .rcard = QStringLiteral("202601050101"), .last = QStringLiteral("O'NEIL"),
                               .first = QStringLiteral("JOHN")});
    addFunction(54, {{"FOOD", "DINNER", 8000}}, {}, QStringLiteral("CON"));
    addBill(54, 8000, 800, 1320, 10120);
    frmFunBillReceive& w = settlementKeysOpenOn(54);
    settlementKeysMode(w, "ROOM CREDIT");
    ASSERT_TRUE(w.cboChargeTo->hasFocus());
    EXPECT_EQ(w.cboChargeTo->currentText(), "101");
    QTest::mouseClick(w.OptConference, Qt::LeftButton);
    w.cboChargeTo->setFocus();
    QTest::keyClick(w.cboChargeTo, Qt::Key_Return);
    test::settle();
    ASSERT_TRUE(w.cmdSave->isEnabled());
    settlementKeysSave(w);
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Saved: Records saved successfully"});
    const QString day = ctx.businessDate.toString("MM/dd/yyyy");
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT date, billno, roomno, name, passno, Sname, ammount, credit, DollarRate, TRno, "
                               "CheckoRate, Bfast, nat, fldAdd, cto, payment, close, sel, st, nameco, Balance, print, "
                               "service, tax, scode, trbillno, paid_out, gtype, userid, time, regno, fldShiftId, "
                               "MgRemarks, GstRemarks FROM s1 WHERE paid_out = 54",
                               {}, {"time", "passno"}),
              QStringList{QStringLiteral(
                              "date=%1 | billno=202601050101 | roomno=101 | name=O'NEIL  JOHN | passno=? | "
                              "sname=Transfer from function no: 54 | ammount=8000 | credit=0 | dollarrate=0 | trno=N | "
                              "checkorate=0 | bfast=N | nat=BRITISH | fldadd=N | cto=0 | payment=N | close=0 | sel=0 | "
                              "st=0 | nameco=N/A | balance=0 | print=0 | service=800 | tax=1320 | scode=BCN01 | "
                              "trbillno=--- | paid_out=54 | gtype=WALK-IN | userid=CLERK | time=? | regno=0 | "
                              "fldshiftid=2 | mgremarks=N/A | gstremarks=N/A")
                              .arg(day)});
    EXPECT_EQ(test::storedRows(database(), "SELECT paymode, chargeto, scode, amount FROM tblfunreceive "
                                           "WHERE functionno = 54"),
              QStringList{"paymode=ROOM CREDIT | chargeto=Payment Transfer to Room: 101 | scode=SF006 | amount=10120"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
}

// A rebill the save refuses (a company name no account bears) leaves its
// pay mode list and Save as they were, so the cashier picks another pay
// mode at once; the receive's refusals hold both off.
TEST_F(SettlementKeysTest, ARebillRefusedKeepsItsPayModeListAndSaveOn)
{
    addFunction(55, {{"FOOD", "LUNCH", 1000}});
    addBill(55, 1000, 0, 0, 1000);
    ASSERT_TRUE(settle(55, "1000", "CASH").closed);
    frmFunReBill& w = settlementKeysOpenOn<frmFunReBill>(55);
    settlementKeysMode(w, "CREDIT");
    settlementKeysChargeTo(w, "NOBODY LTD");
    ASSERT_TRUE(w.cmdSave->isEnabled());
    settlementKeysSave(w);
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Warning: Please Selest the company name properly ...!!!"});
    EXPECT_TRUE(w.cboPayMode->isEnabled());
    EXPECT_TRUE(w.cmdSave->isEnabled());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblfunreceive WHERE functionno = 55 AND paymode = 'CASH'"), 1);
    settlementKeysMode(w, "CASH");
    ASSERT_TRUE(w.cmdSave->isEnabled());
    settlementKeysSave(w);
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Rebill: One bill is updated successfully"});
}

}  // namespace
