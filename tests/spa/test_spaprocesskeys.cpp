// An SPA bill processed and received by card as the cashier does it on the
// bill receive tab: the bill recalled by Enter, Ok, "Process" pressed, Enter
// in the Amount, the pay mode and the card account picked by the keys, Enter,
// and "Bill &Receive". The bill's header, its lines, the audit row and the
// money receipt are read whole as stored (an empty text told from NULL), the
// bill and the receipt on their printed pages, each figure with a half of a
// poisa or of a Taka worked by hand. Also the discount row and the member's
// lookup typed by the keys, and a bill charged to a room's folio read whole.

#include "spafixture.h"

#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "reportengine/reportlayout.h"
#include "spa/windows/frmspaorder.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace hotel;

namespace {

class SpaProcessKeys : public SpaTest {
protected:
    void TearDown() override
    {
        forms::unloadAll();
        SpaTest::TearDown();
    }

    // The order of room 101: each item by its code with its quantity.
    frmSPAOrder& ordered(const std::vector<std::pair<QString, QString>>& items)
    {
        frmSPAOrder& f = test::openForm<frmSPAOrder>();
        f.activateWindow();
        QApplication::setActiveWindow(f.window());
        test::settle();
        f.cmdNewtable_Click();
        f.txtTableNo->setText("101");
        f.txtTableNo_KeyPress();
        f.txtWaiterNo->setText("7");
        f.txtWaiterNo_LostFocus();
        f.txtPAX->setText("2");
        f.txtOrderTime->setCurrentText("10:30");
        for (const auto& [code, qty] : items) {
            f.txtItemCode->setText(code);
            f.txtItemCode_LostFocus();
            f.txtOredrQty->setText(qty);
            f.txtOredrQty_LostFocus();
            f.txtOrderKotNo_LostFocus();
        }
        return f;
    }

    static void typeInto(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        test::settle();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    // The bill tab: room 101 typed and Enter, the SPA discount typed and
    // Enter, Ok.
    void recalled(frmSPAOrder& f, const QString& spaPct)
    {
        f.Pesk->setCurrentIndex(1);
        test::settle();
        typeInto(f.txtPrTableNo, "101");
        QTest::keyClick(f.txtPrTableNo, Qt::Key_Return);
        test::settle();
        typeInto(f.txtRoomDis, spaPct);
        QTest::keyClick(f.txtRoomDis, Qt::Key_Return);
        test::settle();
        ASSERT_TRUE(f.cmdOk->hasFocus());
        QTest::keyClick(f.cmdOk, Qt::Key_Space);
        test::settle();
    }

    static void press(QPushButton* b)
    {
        ASSERT_TRUE(b->isEnabled()) << qPrintable(b->text());
        QTest::mouseClick(b, Qt::LeftButton);
        test::settle();
    }

    // After Process and its preview: Enter in the Amount, the pay mode and
    // the charge-to picked by the keys, Enter, Bill Receive by Space.
    static void receivedBy(frmSPAOrder& f, const QString& mode, const QString& account)
    {
        report::closePreviews();
        f.activateWindow();
        QApplication::setActiveWindow(f.window());
        test::settle();
        f.txtAmount->setFocus();
        test::settle();
        QTest::keyClick(f.txtAmount, Qt::Key_Return);
        test::settle();
        ASSERT_TRUE(f.cboPay->hasFocus());
        QTest::keyClick(f.cboPay, Qt::Key_F4);
        test::settle();
        QAbstractItemView* list = f.cboPay->view();
        list->setCurrentIndex(list->model()->index(f.cboPay->findText(mode), 0));
        QTest::keyClick(list, Qt::Key_Return);
        test::settle();
        QTest::keyClick(f.cboPay, Qt::Key_Return);
        test::settle();
        // Leaving the list for the charge-to, as the Tab key leaves it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        test::settle();
        ASSERT_TRUE(f.cbocharge->isVisible());
        f.cbocharge->setFocus();
        test::settle();
        f.cbocharge->lineEdit()->selectAll();
        QTest::keyClicks(f.cbocharge->lineEdit(), account);
        QTest::keyClick(f.cbocharge, Qt::Key_Return);
        test::settle();
        ASSERT_TRUE(f.cmdSave->isEnabled());
        f.cmdSave->setFocus();
        QTest::keyClick(f.cmdSave, Qt::Key_Space);
        test::settle();
    }
};

}  // namespace

TEST_F(SpaProcessKeys, AHalfPoisaOfServiceIsChargedAsTheBillShowsItAndTheCardReceiptIsStoredWhole)
{
    addItem("S09", "Hot Stone", 600.05_tk, "SPA", "SPA");
    frmSPAOrder& f = ordered({{"S09", "1"}});
    recalled(f, "0");
    press(f.cmdBillPrint);
    // A net of 600.05 at 10 %: 60.005 of service, 60.01 as the money
    // pattern gives it; 15 % VAT on 660.06 is 99.009, 99.01; 759.07 payable.
    EXPECT_EQ(f.txtTotalPrice->text(), "600.05");
    EXPECT_EQ(f.txtnet->text(), "759.07");
    EXPECT_EQ(f.txtAmount->text(), "759.07");
    EXPECT_EQ(f.txtDisamount->text(), "0");
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM tblDiscountSPA"),
              QStringList{"date=03/30/2024 | tableno=101 | kotno=1 | drate=0 | damount=0 | totalcost=600.05 | "
                          "gtotal=600.05 | service=60.01 | tax=99.01 | stotal=660.06 | ttotal=759.07 | serp=10 | "
                          "taxp=15 | waiterno=7 | time=10:30 | roomno=0 | userid=SPADESK | kotmain=1"});
    // The line's own figures, none rounded.
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM salesSPA", {}, {"entrytime"}),
              QStringList{"itemcode=S09 | kotno=1 | itemname=Hot Stone | quentity=1 | unitprice=600.05 | "
                          "totalprice=600.05 | date=03/30/2024 | tableno=101 | roomno=0 | waiterno=7 | time=10:30 | "
                          "closer=N | paid=N | cancel=N | staffno=5 | billprint=Y | entrytime=? | "
                          "itementryuser=SPADESK | printuser=SPADESK | kotmain=1 | person=2 | foodtype=SPA | "
                          "paymode= | kitchen=SPA | discount=0 | disamt=0 | service=60.005 | vat=99.00825 | "
                          "grosstotal=759.06325 | nettotal=600.05 | lineid=1"});
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM tblAudit", {}, {"fldid", "fldtime"}),
              QStringList{"fldid=? | flddetails=Bill Receive Form | fldaction=Table No.: 101, Room No.: 0, Person : 2, "
                          "Discount : 0 % | flddate=03/30/2024 | fldtime=? | flduser=SPADESK | "
                          "fldwhat=Time: 10:30, Bill No.: 1, Total Amount: 600.05 Tk."});
    const QString bill = report::lastDocument().text();
    for (const char* line : {"Net                               600.05", "Service Charge 10 %                60.01",
                             "VAT 15 %                           99.01"})
        EXPECT_TRUE(bill.contains(QLatin1String(line))) << line << "\n" << qPrintable(bill);

    receivedBy(f, "Credit Card", "VISA CITY SPA");
    EXPECT_EQ(prompts.texts(), QStringList());
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM tblMoneyReceipt"),
              QStringList{"date=03/30/2024 | fldreceiptno=SD202403300001 | fldguestname= | fldcompany=VISA CITY SPA | "
                          "roomno= | rcard= | taka=759.07 | takainword=Seven Hundred Fifty Nine Taka Only. | "
                          "onaccountof= | paymode=Credit Card | bankname=VISA CITY SPA | checkdate=01/01/1900 | "
                          "userid=SPADESK"});
    const QString receipt = report::lastDocument().text();
    for (const char* line : {"Receipt No       : SD202403300001", "Amount (Taka)                   : 759.07",
                             "In words                        : Seven Hundred Fifty Nine Taka Only."})
        EXPECT_TRUE(receipt.contains(QLatin1String(line))) << line << "\n" << qPrintable(receipt);
}

// Don't Add, then Process: neither service charge nor VAT, on the header
// and on the line; the card receipt of 1501.50 has the words of 1502, the
// half to the even Taka, and the amount in its shortest form.
TEST_F(SpaProcessKeys, DontAddChargesNothingAndAHalfTakaReceiptIsWordedToTheEvenTaka)
{
    addItem("S10", "Aroma Ritual", 1501.50_tk, "SPA", "SPA");
    frmSPAOrder& f = ordered({{"S10", "1"}});
    recalled(f, "0");
    press(f.cmdDontAdd);
    EXPECT_TRUE(f.cmdOk->hasFocus());
    EXPECT_EQ(f.txtService->text(), "0");
    EXPECT_EQ(f.txtVAT->text(), "0");
    // Process waits for a choice after Ok, or Ser. or VAT: Ser. at the 0 the box shows.
    press(f.cmdService);
    EXPECT_TRUE(f.cmdBillPrint->hasFocus());
    QTest::keyClick(f.cmdBillPrint, Qt::Key_Space);
    test::settle();
    EXPECT_EQ(f.txtnet->text(), "1501.5");
    EXPECT_EQ(test::storedRows(database(), "SELECT service, tax, stotal, ttotal, serp, taxp FROM tblDiscountSPA"),
              QStringList{"service=0 | tax=0 | stotal=1501.5 | ttotal=1501.5 | serp=0 | taxp=0"});
    EXPECT_EQ(test::storedRows(database(), "SELECT service, vat, grosstotal, nettotal FROM salesSPA"),
              QStringList{"service=0 | vat=0 | grosstotal=1501.5 | nettotal=1501.5"});
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTotalServiceCharge"), "0.00");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forGovtTax"), "0.00");

    receivedBy(f, "Credit Card", "MASTER CITY SPA");
    EXPECT_EQ(prompts.texts(), QStringList());
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM tblMoneyReceipt"),
              QStringList{"date=03/30/2024 | fldreceiptno=SD202403300001 | fldguestname= | fldcompany=MASTER CITY SPA | "
                          "roomno= | rcard= | taka=1501.5 | takainword=One Thousand Five Hundred Two Taka Only. | "
                          "onaccountof= | paymode=Credit Card | bankname=MASTER CITY SPA | checkdate=01/01/1900 | "
                          "userid=SPADESK"});
}

// The bill tab's discount row typed by the keys: a percent with its sign
// and an emptied box (left by Tab and by Shift+Tab), a tip of 150 in taka,
// Enter to Ok; the member's lookup by its id, a wrong id told and a right
// one (blanks around it) putting the type's SPA percent in the four boxes,
// the tip kept; the second Ok updates the one row.
TEST_F(SpaProcessKeys, OkStoresTheTypedDiscountRowAndAMembersPercentReplacesItOnTheNextOk)
{
    database().exec("INSERT INTO tblMembershipInfo(MemID, MemType, Dis1, Dis2, Dis3, Dis4, Dis5, Dis6) "
                    "VALUES(1, 'GOLD', 1, 2, 3, 4, 5, 15)");
    database().exec("INSERT INTO tblProfilePersonalInfo(fldID, fldMemIDMain, fldMeberShip) VALUES(70, 'M-1', 'GOLD')");
    frmSPAOrder& f = ordered({{"S01", "1"}, {"F01", "2"}});
    f.Pesk->setCurrentIndex(1);
    test::settle();
    typeInto(f.txtPrTableNo, "101");
    QTest::keyClick(f.txtPrTableNo, Qt::Key_Return);
    test::settle();
    typeInto(f.txtFoodDis, "12.5%");
    QTest::keyClick(f.txtFoodDis, Qt::Key_Tab);
    test::settle();
    typeInto(f.txtBeverageDis, "");
    QTest::keyClick(f.txtBeverageDis, Qt::Key_Backtab);
    test::settle();
    typeInto(f.txtTips, "150");
    QTest::keyClick(f.txtTips, Qt::Key_Return);
    test::settle();
    ASSERT_TRUE(f.cmdOk->hasFocus());
    QTest::keyClick(f.cmdOk, Qt::Key_Space);
    test::settle();
    EXPECT_EQ(prompts.texts(), QStringList());
    EXPECT_TRUE(f.cmdBillPrint->hasFocus());
    EXPECT_EQ(f.txtService->text(), "10");
    EXPECT_EQ(f.txtVAT->text(), "15");
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM AllSPADiscount"),
              QStringList{"kotno=1 | food=12.5 | beverage=0 | spa=0 | massage=0 | tips=150"});

    press(f.cmdMembershipID);
    EXPECT_TRUE(f.FrameMemberId->isVisible());
    ASSERT_TRUE(f.txtMembershipID->hasFocus());
    QTest::keyClicks(f.txtMembershipID, "M-9");
    QTest::keyClick(f.txtMembershipID, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].title, "Warning");
    EXPECT_EQ(prompts.shown()[0].text, "Wrong membership id...!!!");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
    EXPECT_EQ(f.txtFoodDis->text(), "12.5%");
    prompts.clear();
    f.txtMembershipID->setFocus();
    f.txtMembershipID->selectAll();
    QTest::keyClicks(f.txtMembershipID, " M-1 ");
    QTest::keyClick(f.txtMembershipID, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(prompts.texts(), QStringList());
    for (QLineEdit* e : {f.txtFoodDis, f.txtBeverageDis, f.txtRoomDis, f.txtOtherDis})
        EXPECT_EQ(e->text(), "15") << qPrintable(e->objectName());
    EXPECT_EQ(f.txtTips->text(), "150");
    // Nothing is stored before Ok.
    EXPECT_EQ(test::storedRows(database(), "SELECT food FROM AllSPADiscount"), QStringList{"food=12.5"});
    press(f.cmdOk);
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM AllSPADiscount"),
              QStringList{"kotno=1 | food=15 | beverage=15 | spa=15 | massage=15 | tips=150"});
}

// A bill with a tip and a discount charged to room 305: the settled row and
// the folio line read whole, the guest's columns from the stay, the net of
// the group discounts as the amount, the tip posted nowhere.
TEST_F(SpaProcessKeys, ARoomTransferStoresTheSettledRowAndTheFolioLineWhole)
{
    frmSPAOrder& f = ordered({{"S01", "1"}, {"F01", "2"}});
    recalled(f, "30");
    typeInto(f.txtTips, "150");
    QTest::keyClick(f.txtTips, Qt::Key_Return);
    test::settle();
    QTest::keyClick(f.cmdOk, Qt::Key_Space);
    test::settle();
    press(f.cmdBillPrint);
    receivedBy(f, "Room Transfer", "305");
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].title, "Message");
    EXPECT_EQ(prompts.shown()[0].text, "The bill is posted in room no : 305");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
    // 600 less 30 % and 600: 1020 net, 102 of service, 168.30 of VAT.
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM billSPA"),
              QStringList{"tableno=0 | roomno=305 | chargeto=305 | date=03/30/2024 | kotno=1 | waiterno=7 | "
                          "totalprice=1020 | amount=1290.3 | paymode=Room Transfer | discount=0 | paid=1 | "
                          "disamount=180 | time=10:30 | scode=JSS04 | userid=SPADESK | kotmain=1 | fldcash=0 | "
                          "fldcredit=0 | fldcard=0 | fldvoid=0 | fldcomp=0 | fldstring=Charge to 305"});
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM s1", {}, {"time"}),
              QStringList{"itemid=1 | date=03/30/2024 | billno=202403300305 | roomno=305 | name=JOHN SMITH | passno= | "
                          "sname=SPA | ammount=1020 | credit=0 | dollarrate=NULL | trno=NULL | checkorate=NULL | bfast=N | "
                          "nat=BRITISH | fldadd=London | cto=0 | payment=NULL | close=0 | sel=1 | st=NULL | nameco=N/A | "
                          "balance=NULL | print=NULL | service=102 | tax=168.3 | scode=JSS04 | trbillno=1 | paid_out=9 | "
                          "gtype=WALK-IN | userid=SPADESK | time=? | regno=spa | fldshiftid=NULL | mgremarks=NULL | "
                          "gstremarks=NULL"});
}
