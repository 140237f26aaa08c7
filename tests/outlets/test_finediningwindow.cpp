// The fine-dining order window as a new waiter and cashier use it: the
// window opened by its name, table 5 opened at LUNCH, three dishes ordered
// and the kitchen tickets printed; the bill recalled, printed in whole Taka
// and received in cash with its receipt and its "Auto Print" copy; a room
// bill settled to the room as outlet 4.

#include "orderfixture.h"

#include "outlets/windows/frmrestaurantmodule.h"
#include "outlets/windows/frmrestppaymode.h"
#include "common/reportlaunch.h"
#include "outlets/windows/frmrestadvancelist.h"
#include "outlets/windows/frmrestreport.h"

#include <QApplication>
#include <typeindex>
#include <QDateEdit>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

using namespace hotel;
using namespace hotel::outlets;

class FineDiningWindow : public OrderTest {
protected:
    void SetUp() override
    {
        OrderTest::SetUp();
        report::setPrintHandler([this](const report::ReportDocument& d) {
            printed << d.templateName;
            return true;
        });
    }
    void TearDown() override
    {
        report::setPrintHandler(nullptr);
        OrderTest::TearDown();
    }

    const Outlet& fd() const
    {
        for (const Outlet& o : outletDescriptions())
            if (o.id.key == QLatin1String("finedining"))
                return o;
        throw std::logic_error("fine dining is not installed");
    }

    OrderWindow& window()
    {
        windows::open(QStringLiteral("frmRestOrderR"));
        auto* w = dynamic_cast<OrderWindow*>(forms::findInstance(orderWindowType(fd())));
        if (!w)
            throw std::logic_error("the fine-dining order window did not open");
        return *w;
    }

    void openTable(OrderWindow& w, const QString& table)
    {
        w.cmdNewtable_Click();
        EXPECT_EQ(w.txtOrderTime->currentText(), "FINE DINE");
        w.txtTableNo->setText(table);
        w.txtTableNo_KeyPress();
        prompts.onDialog([](QDialog& d) {
            dynamic_cast<frmRestaurantModule&>(d).Option2->click();  // LUNCH
            dynamic_cast<frmRestaurantModule&>(d).cmdClose_Click();
            return int(QDialog::Accepted);
        });
        w.txtOrderTime_LostFocus();
        w.txtWaiterNo->setEditText("1");  // the waiter's number
        w.txtWaiterNo_LostFocus();
        w.txtPAX->setText("2");
    }

    void order(OrderWindow& w, const QString& code, const QString& qty, const QString& rate = {})
    {
        w.txtItemCode->setText(code);
        w.txtItemCode_LostFocus();
        if (!rate.isEmpty())
            w.txtOrderRate->setText(rate);
        w.txtOredrQty->setText(qty);
        w.txtOredrQty_LostFocus();
        w.txtOrderKotNo->setText("12");
        w.txtOrderKotNo_LostFocus();
    }

    void recallAndPrint(OrderWindow& w, const QString& table, const QString& ser, const QString& vat)
    {
        w.Pesk->setCurrentIndex(1);
        w.txtPrTableNo->setText(table);
        w.txtPrTableNo_KeyPress();
        if (w.cboRoomNo->currentText().isEmpty())
            prompts.answer(ui::Answer::No);
        w.cmdOk_Click();
        w.cmdBillPrintDont_Click();
        w.txtService->setText(ser);
        w.cmdService_Click();
        w.txtVAT->setText(vat);
        w.cmdVAT_Click();
        prompts.onDialog([](QDialog& d) {
            dynamic_cast<frmRestpPaymode&>(d).Option4->click();
            return int(QDialog::Accepted);
        });
        w.cmdBillPrint_Click();
    }

    QStringList printed;
};

TEST_F(FineDiningWindow, TableFiveIsOrderedTicketedPrintedAndReceivedInCash)
{
    OrderWindow& w = window();
    EXPECT_EQ(w.windowTitle(), "Restaurant Order _|_ Velmor");
    openTable(w, "5");
    EXPECT_EQ(w.txtOrderTime->currentText(), "FINE DINE(LUNCH)");
    order(w, "F0001", "1");
    order(w, "F0002", "1", "300");
    order(w, "D0001", "1", "100");
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE tableno = '5' AND time = 'FINE DINE(LUNCH)' AND waiterno = '1'"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales"), 0);
    EXPECT_EQ(w.msgBillPending->rowCount(), 1);

    w.cmdSavetable_Click();
    EXPECT_EQ(printed, (QStringList{"rptRest_KOT_4.rpt", "rptRest_KOT_44.rpt"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesR WHERE Flug = 9"), 3);

    printed.clear();
    recallAndPrint(w, "5", "10", "15");
    EXPECT_EQ(w.bill().BillNet, Money::fromTaka(1000));
    EXPECT_EQ(w.bill().BillServiceAmt, Money::fromTaka(100));
    EXPECT_EQ(w.bill().BillVatAmt, Money::fromTaka(165));
    EXPECT_EQ(w.txtAmount->text(), "1265");
    EXPECT_EQ(printed, (QStringList{"rptRestsurent_Pesk_R.rpt"}));

    w.cboPay->setEditText("Cash");
    w.cboPay_KeyPress();
    ASSERT_TRUE(w.cmdSave->isEnabled());
    printed.clear();
    w.cmdSave_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM billR WHERE scode = 'SLA01' AND fldCash = 1265"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt WHERE Taka = 1265 AND PayMode = 'Cash'"), 1);
    EXPECT_TRUE(printed.contains("rptRestsurent_Pesk_R.rpt")) << printed.join(',').toStdString();
    EXPECT_EQ(w.msgBillPending->rowCount(), 0);
}

TEST_F(FineDiningWindow, ARoomBillGoesToTheRoomAsAVelmorBill)
{
    inHouse(205);
    OrderWindow& w = window();
    openTable(w, "R205");
    order(w, "F0001", "1");
    recallAndPrint(w, "R205", "0", "0");
    w.cboPay->setEditText("Room Transfer");
    w.cboPay_KeyPress();
    w.cbocharge->setEditText("205");
    w.cbocharge_LostFocus();
    ASSERT_TRUE(w.cmdSave->isEnabled());
    w.cmdSave_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 205 AND paid_out = 4 AND Sname = 'Velmor Bill' "
                    "AND scode = 'SLA01' AND ammount = 600"),
              1);
}

TEST_F(FineDiningWindow, TheReportFormKeepsTheHubsLockAndItsAdvanceReportPrintsTheSharedBookings)
{
    // Opened by the night-audit centre at level 1: the dates are the business date, locked.
    windows::open(QStringLiteral("frmRestReportR"),
                  QVariantMap{{"dates", QVariantMap{{"txtFdate", QDate(2024, 3, 30)}}},
                              {"enabled", QVariantMap{{"txtFdate", false}, {"txtLdate", false}}}});
    RestReportWindow* w = nullptr;
    for (QWidget* x : QApplication::allWidgets())
        if (x->objectName() == QLatin1String("frmRestReportR"))
            w = dynamic_cast<RestReportWindow*>(x);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Restaurant Reports _|_ Velmor");
    w->cmdRefresh_Click();
    EXPECT_FALSE(w->txtFdate->isEnabled());
    EXPECT_FALSE(w->txtLdate->isEnabled());
    EXPECT_TRUE(w->cmdGuestList->isHidden());
    w->cmdRestAdvance_Click();
    EXPECT_TRUE(forms::findInstance(std::type_index(typeid(frmRestAdvance))));

    database().exec("INSERT INTO tblRestaurantAdvance(fldAdvanceId, fldDate, fldToday, fldBookingDate, fldTableNo, "
                    "fldAdvPayment, fldClose, fldCancel, fldRefund) VALUES(12, ?, ?, ?, '5', 300, 'N', 'N', 'N')",
                    {QDate(2024, 3, 30), QDate(2024, 3, 30), QDate(2024, 3, 30)});
    w->cmdAdvanceReport_Click();
    auto& report = form<frmRestAdvanceReport>();
    EXPECT_EQ(report.AdvanceReportOutlet, 4);
    prompts.clear();
    report.cmdview_Click();
    EXPECT_TRUE(prompts.texts().filter("no advance report").isEmpty());
    EXPECT_EQ(count(report::lastRequest().selection.isEmpty() ? QStringLiteral("SELECT 0")
                                                               : QStringLiteral("SELECT COUNT(*) FROM (%1) r")
                                                                     .arg(report::lastRequest().selection),
                    report::lastRequest().params),
              1);
}

TEST_F(FineDiningWindow, StaffSalesHalvesTheFoodOnlyWhenChosenAtOk)
{
    OrderWindow& w = window();
    openTable(w, "5");
    order(w, "F0001", "1");
    w.Pesk->setCurrentIndex(1);
    w.txtPrTableNo->setText("5");
    w.txtPrTableNo_KeyPress();
    prompts.answer(ui::Answer::No);
    w.cmdOk_Click();
    // Staff Sales picked, then the dialog closed: no discount.
    prompts.onDialog([](QDialog& d) {
        auto& p = dynamic_cast<frmRestpPaymode&>(d);
        p.Option5->click();
        p.cmdClose->click();
        return int(QDialog::Rejected);
    });
    w.cmdBillPrint_Click();
    EXPECT_NE(w.txtFoodDis->text(), "50");
    prompts.onDialog([](QDialog& d) {
        auto& p = dynamic_cast<frmRestpPaymode&>(d);
        p.Option5->click();
        p.cmdOk->click();
        return int(QDialog::Accepted);
    });
    w.cmdBillPrint_Click();
    EXPECT_EQ(w.txtFoodDis->text(), "50");
    EXPECT_EQ(w.bill().FoodDiscount, Money::fromTaka(300));
}
