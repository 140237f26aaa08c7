// An SPA bill processed and received by card as the cashier does it on the
// bill receive tab: the bill recalled by Enter, Ok, "Process" pressed, Enter
// in the Amount, the pay mode and the card account picked by the keys, Enter,
// and "Bill &Receive". The bill's header, its lines, the audit row and the
// money receipt are read whole as stored (an empty text told from NULL), the
// bill and the receipt on their printed pages, each figure with a half of a
// poisa or of a Taka worked by hand.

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
    addItem("S09", "Hot Stone", 600.05, "SPA", "SPA");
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
    addItem("S10", "Aroma Ritual", 1501.50, "SPA", "SPA");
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
