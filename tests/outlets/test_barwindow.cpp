// The bar as a new user meets it: Tolvex Bar > Order Entry opens the order
// window on the bar's tables; table 4 gets two drinks and a dish without a
// meal to choose, the K.O.T prints the bar's ticket and the kitchen's, the
// bill is recalled with a food discount, printed and settled by card; the
// tools the bar goes without are not shown; the report form keeps the
// administrator's date lock over Refresh.

#include "orderfixture.h"
#include "support/storedrows.h"
#include "support/auditrows.h"
#include "support/windowtest.h"

#include "outlets/windows/frmrestaurantmodule.h"
#include "outlets/windows/frmrestppaymode.h"
#include "outlets/tablebooking.h"
#include "outlets/windows/frmrestadvance.h"
#include "outlets/windows/frmtablechange.h"
#include "outlets/windows/frmrestadvancelist.h"
#include "support/captions.h"
#include "support/cityrows.h"
#include "support/billtabruns.h"
#include "support/listclicks.h"
#include "desktop/reportlaunch.h"
#include "desktop/reportpreview.h"
#include "outlets/outletkeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace hotel;
using namespace hotel::outlets;
using hotel::test::bar;

namespace {

template <class W>
W* openedWindow(const QString& name)
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == name)
            if (auto* typed = dynamic_cast<W*>(w))
                return typed;
    return nullptr;
}

// The window opened through the checked opener, as it then stands.
template <class W>
W* barOpenWindow(const QString& name)
{
    windows::open(name);
    return openedWindow<W>(name);
}

}  // namespace

class BarWindowTest : public OrderTest {
protected:
    // Table T-4's booking 12 of the day, with an open advance of 500.
    void addTableFourAdvanceOf500()
    {
        database().exec(QStringLiteral("INSERT INTO %1(fldAdvanceId, fldDate, fldBookingDate, fldTableNo, fldGuestName, "
                                       "fldAdvPayment, fldRefund, fldCancel, fldClose) VALUES(12, ?, ?, 'T-4', 'Guest', "
                                       "500, 'N', 'N', 'N')")
                            .arg(bar().bookings->advanceTable),
                        {QDate(2024, 3, 30), QDate(2024, 3, 30)});
    }

    void prepare() override
    {
        OrderTest::prepare();
        addItem("K0001", "Whisky Sour", 350, "Hard Drink", "BEVERAGE", "BAR", "BAR");
        addItem("K0002", "Mojito", 250, "Cocktail", "BEVERAGE", "BAR", "BAR");
        addItem("K0003", "Chicken Fry", 400, "Restaurant", "FOOD", "BAR", "BAR");
        database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) "
                        "VALUES('HA0136', 'CITY VISA', 'CREDIT CARD', 3.5)");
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

    OrderWindow& orderWindow()
    {
        windows::open(bar().orders.window);
        auto* w = dynamic_cast<OrderWindow*>(forms::findInstance(orderWindowType(bar())));
        if (!w)
            throw std::logic_error("the bar's order window did not open");
        return *w;
    }

    // The order window on a new bill of table 4, waiter RAHIM, two guests.
    OrderWindow& orderWindowOnTableFour()
    {
        OrderWindow& w = orderWindow();
        w.cmdNewtable_Click();
        w.txtTableNo->setText("4");
        w.txtTableNo_KeyPress();
        w.setWaiterText("RAHIM");
        w.txtWaiterNo_LostFocus();
        w.txtPAX->setText("2");
        return w;
    }

    void order(OrderWindow& w, const QString& code, const QString& qty)
    {
        w.txtItemCode->setText(code);
        w.txtItemCode_LostFocus();
        w.txtOredrQty->setText(qty);
        w.txtOredrQty_LostFocus();
        w.txtOrderKotNo->setText("12");
        w.txtOrderKotNo_LostFocus();
    }

    // A new table, number 4.
    static void barNewTableFour(OrderWindow& w)
    {
        w.cmdNewtable_Click();
        w.txtTableNo->setText("4");
        w.txtTableNo_KeyPress();
    }
    // The order window on table 4, its order type left, its waiter and
    // guests, and one Whisky Sour ordered.
    OrderWindow& barTableFourWithAWhiskySour()
    {
        OrderWindow& w = orderWindow();
        barNewTableFour(w);
        w.txtOrderTime_LostFocus();
        barServeTable(w);
        order(w, "K0001", "1");
        return w;
    }
    // The table's waiter RAHIM and two guests.
    static void barServeTable(OrderWindow& w)
    {
        w.setWaiterText("RAHIM");
        w.txtWaiterNo_LostFocus();
        w.txtPAX->setText("2");
    }
    // The rebill's one bill picked (its question answered Ok), the amount
    // received, the pay mode and its account, each left as the window
    // hears it.
    void barRebillLine(RebillWindow& w, const QString& amount, const QString& mode, const QString& chargeTo)
    {
        prompts.answer(ui::Answer::Ok);
        w.DataGrid1_Click(0);
        w.txtAmount->setText(amount);
        w.txtAmount_LostFocus();
        w.cboPay->setCurrentText(mode);
        w.cboPay_LostFocus();
        w.cbocharge->setCurrentText(chargeTo);
        w.cbocharge_KeyPress();
    }

    // Bill 7's one line, a soda of 1000 at table 4, settled in cash.
    void barSodaLineOfBillSeven()
    {
        addItem("K0009", "Soda", 1000, "Soft Drink", "BEVERAGE", "BAR", "BAR");
        database().exec("INSERT INTO salesK(itemcode, kotno, itemname, quentity, unitprice, totalprice, date, tableno, "
                        "roomno, waiterno, time, closer, paid, cancel, staffno, billprint, KotMain, Flug, LineId, "
                        "paymode) VALUES('K0009', 7, 'Soda', 1, 1000, 1000, ?, '4', 0, 'RAHIM', 'BAR', 'Y', 'Y', 'N', "
                        "3, 'Y', '12', 9, 1, 'Cash')",
                        {QDate(2024, 3, 30)});
    }

    QStringList printed;
};

// The bar's meal chooser, which nothing of the bar opens, keeps its captions;
// the bar's own order type sets no code, and New still writes the meal.
TEST_F(BarWindowTest, TheMealChooserNobodyOpensKeepsItsCaptions)
{
    frmRestaurantModule chooser(bar(), QStringLiteral("BAR"));
    test::expectCaptions(&chooser, {{"", "Options"},
                                    {"Option1", "BREAKFAST"},
                                    {"Option2", "LUNCH"},
                                    {"Option3", "DINNER"},
                                    {"Option4", "SNACKS"},
                                    {"cmdClose", "&New"}});
    EXPECT_TRUE(chooser.Option1->isChecked());
    chooser.Option2->click();
    chooser.cmdClose->click();
    EXPECT_EQ(chooser.orderTypeText(), "BAR(LUNCH)");
    EXPECT_TRUE(chooser.serviceCode().isEmpty());
}

TEST_F(BarWindowTest, TableFourIsOrderedTicketedPrintedAndSettledByCard)
{
    OrderWindow& w = orderWindow();
    EXPECT_EQ(w.windowTitle(), "Bar Order");
    EXPECT_FALSE(w.cmdSavetable->isEnabled()) << "K.O.T waits for a line stored";
    barNewTableFour(w);
    EXPECT_EQ(w.txtOrderTime->currentText(), "BAR");
    w.txtOrderTime_LostFocus();  // no meal chooser: no dialog is shown
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(w.txtOrderTime->currentText(), "BAR");
    barServeTable(w);
    order(w, "K0001", "1");
    order(w, "K0002", "1");
    order(w, "K0003", "1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesK WHERE tableno = '4' AND time = 'BAR'"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales"), 0);
    EXPECT_TRUE(w.cmdSavetable->isEnabled());

    w.cmdSavetable_Click();
    EXPECT_EQ(printed, (QStringList{"rptRest_KOT_3.rpt", "rptRest_KOT_1.rpt"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesK WHERE Flug = 9"), 3);

    // Recall, 10 % on the food with its reason, service 10 and VAT 15, print.
    // No room to ask about at the bar's Process.
    ASSERT_FALSE(bar().billTab.processOffersRoom);
    printed.clear();
    test::recallAndPrint(prompts, bar(), w, {.table = "4", .service = "10", .vat = "15", .food = "10"});
    EXPECT_EQ(w.bill().BillNet, Money::fromTaka(960));
    EXPECT_EQ(FormatMoney(w.bill().BillServiceAmt), "96.00");
    EXPECT_EQ(FormatMoney(w.bill().BillVatAmt), "158.40");
    EXPECT_EQ(w.txtAmount->text(), "1214.40");
    EXPECT_EQ(w.txtTotalPrice->text(), "400");  // the food total, plain
    EXPECT_EQ(printed, (QStringList{"rptRestsurent_Pesk_K.rpt"}));
    // The print hands over to the settlement: the pay mode is open, the
    // print itself shut.
    EXPECT_FALSE(w.cmdBillPrint->isEnabled());
    EXPECT_TRUE(w.cboPay->isEnabled());
    EXPECT_TRUE(w.cmdAdvance->isEnabled());

    EXPECT_EQ(w.cboPay->count(), 7);
    EXPECT_EQ(w.cboPay->findText("Room Transfer"), -1);
    w.cboPay->setCurrentText("Credit Card");
    w.cboPay_KeyPress();
    w.cbocharge->setCurrentText("CITY VISA");  // picked from the list
    w.cbocharge_LostFocus();
    ASSERT_TRUE(w.cmdSave->isEnabled());
    printed.clear();
    w.cmdSave_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM billK WHERE scode = 'SBA01' AND fldCard = 1214.40"), 1);
    // After the commit the settled bill goes once more to the printer, marked
    // "Auto Print", with the card as its pay mode and the header's figures whole.
    EXPECT_EQ(printed, QStringList{"rptRestsurent_Pesk_K.rpt"});
    for (const auto& [formula, value] : std::vector<std::pair<const char*, const char*>>{
             {"forDuplicate", "Auto Print"}, {"forPayMode", "Credit Card"}, {"forTotal", "960"},
             {"forTotalServiceCharge", "96"}, {"forGovtTax", "158"}, {"forRoomNo", "0"}})
        EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, QString::fromLatin1(formula)), value) << formula;
    // A visa card through the city bank: the debits' text "_Bar", the
    // commission 3.5 % of 1214.40 with "_Tolvex Bar", every row of the
    // account's own ledger type and the bar's.
    const qint64 bill = variantNumber(database().scalar("SELECT kotno FROM billK WHERE scode = 'SBA01'"));
    EXPECT_EQ(test::cityRowsOf(database(), bill),
              (QStringList{test::cityRow("HA0003", "VISA CREDIT CARD", "BAR_Bar", "1214.40", "0.00", "CREDIT CARD"),
                           test::cityRow("HA0138", "CITY BANK LIMITED (CARD)", "BAR_Bar", "1214.40", "0.00", "CREDIT CARD"),
                           test::cityRow("HA0138", "CITY BANK LIMITED (CARD)", "BAR(Bank Commission 3.50%)_Tolvex Bar", "0.00",
                                         "42.50", "CREDIT CARD"),
                           test::cityRow("HA0136", "CITY VISA", "BAR_Bar", "1214.40", "0.00", "CREDIT CARD")}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE COALESCE(Outlet, '') <> 'BAR'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt WHERE Taka = 1214.40"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), 0);
}

// A K.O.T whose ticket does not print leaves the lines it showed unsent, so
// the next K.O.T sends them: the bar's ticket failing stops the round and
// marks nothing; the kitchen's failing after the bar's printed marks the
// bar's drinks alone. Alt+K each time, as the cashier presses it.
TEST_F(BarWindowTest, AKotTicketThatDoesNotPrintLeavesItsLinesForTheNextKot)
{
    const struct {
        const char* failing;  // the template whose print fails; "" for none
        QStringList tried;    // the tickets sent to the printer, in order
        int barSent, kitchenSent;
    } cases[] = {
        {"", {"rptRest_KOT_3.rpt", "rptRest_KOT_1.rpt"}, 2, 1},
        {"rptRest_KOT_3.rpt", {"rptRest_KOT_3.rpt"}, 0, 0},
        {"rptRest_KOT_1.rpt", {"rptRest_KOT_3.rpt", "rptRest_KOT_1.rpt"}, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        forms::unloadAll();
        database().exec("DELETE FROM salesK");
        OrderWindow& w = barTableFourWithAWhiskySour();
        order(w, "K0002", "1");
        order(w, "K0003", "1");  // the Restaurant kitchen's dish
        ASSERT_EQ(count("SELECT COUNT(*) FROM salesK WHERE Flug = 0"), 3);
        QStringList tried;
        const QString failing = QString::fromLatin1(c.failing);
        report::setPrintHandler([&](const report::ReportDocument& d) {
            tried << d.templateName;
            return d.templateName != failing;
        });
        w.show();
        test::pressAccessLetter(w, Qt::Key_K);
        EXPECT_EQ(tried, c.tried);
        EXPECT_EQ(count("SELECT COUNT(*) FROM salesK WHERE Flug = 9 AND kitchen <> 'Restaurant'"), c.barSent);
        EXPECT_EQ(count("SELECT COUNT(*) FROM salesK WHERE Flug = 9 AND kitchen = 'Restaurant'"), c.kitchenSent);
        // The printer back: the next K.O.T sends what is left and marks it.
        tried.clear();
        report::setPrintHandler([&](const report::ReportDocument& d) {
            tried << d.templateName;
            return true;
        });
        test::pressAccessLetter(w, Qt::Key_K);
        EXPECT_EQ(count("SELECT COUNT(*) FROM salesK WHERE Flug <> 9"), 0);
        EXPECT_EQ(tried.contains("rptRest_KOT_1.rpt"), c.kitchenSent == 0);
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join('|').toStdString();
    }
}

// The pay mode as the clerk keys it once table 4's bill (a Whisky Sour,
// 350) is printed. The list takes no typed text: "r", which no bar mode
// begins with, picks nothing, and Enter on no mode leaves Bill Receive shut,
// so nothing is settled; Down picks the list's first mode, "Cash", Enter
// sets it up, and the receipt books the bill as cash.
TEST_F(BarWindowTest, KeysInThePayModeListPickOnlyItsModesAndSettleNothingUntilOneIsPicked)
{
    OrderWindow& w = barTableFourWithAWhiskySour();
    w.cmdSavetable_Click();
    w.Pesk->setCurrentIndex(1);
    w.txtPrTableNo->setText("4");
    w.txtPrTableNo_KeyPress();
    w.cmdOk_Click();
    w.cmdBillPrintDont_Click();
    test::answerPayModeDialog(prompts);
    w.cmdBillPrint_Click();
    ASSERT_TRUE(w.cboPay->isEnabled());
    ASSERT_EQ(w.cboPay->itemText(0), "Cash");
    ASSERT_FALSE(w.cboPay->isEditable());
    test::settle();
    prompts.clear();
    const auto press = [&w](Qt::Key key) {
        test::keyAsTyped(w.cboPay, key);
        test::settle();
    };
    const QString settled = QStringLiteral("SELECT COUNT(*) FROM billK WHERE tableno = '4' AND fldCash <> 0");

    w.cboPay->setFocus(Qt::TabFocusReason);
    test::settle();
    ASSERT_TRUE(w.cboPay->hasFocus());
    ASSERT_EQ(w.cboPay->currentIndex(), -1);
    test::keyAsTyped(w.cboPay, 'r');
    test::settle();
    EXPECT_EQ(w.cboPay->currentIndex(), -1);
    EXPECT_EQ(w.cboPay->currentText(), "");
    press(Qt::Key_Return);
    EXPECT_FALSE(w.cmdSave->isEnabled());
    QTest::mouseClick(w.cmdSave, Qt::LeftButton, {}, w.cmdSave->rect().center());
    test::settle();
    EXPECT_EQ(count(settled), 0);

    w.cboPay->setFocus(Qt::TabFocusReason);
    test::settle();
    press(Qt::Key_Down);
    EXPECT_EQ(w.cboPay->currentText(), "Cash");
    press(Qt::Key_Return);  // the pick confirmed sets the mode up
    ASSERT_TRUE(w.cmdSave->isEnabled());
    QTest::mouseClick(w.cmdSave, Qt::LeftButton, {}, w.cmdSave->rect().center());
    test::settle();
    EXPECT_EQ(count("SELECT COUNT(*) FROM billK WHERE tableno = '4' AND fldCash = 350"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billK"), 1);
}

// The charge-to lists of the bar's pay modes, each against the account
// numbers the bar's settlement offers: the cheque account with nothing
// chosen, the three mobile-banking accounts and the 21 card accounts with
// the first chosen, and for Complimentary every account but the 51 numbers
// that never count as companies. Every number from HA0001 to HA0140 has an
// account here, and two companies besides.
TEST_F(BarWindowTest, EachPayModeOffersItsOwnAccountsByName)
{
    auto ha = [](int n) { return QStringLiteral("HA%1").arg(n, 4, 10, QLatin1Char('0')); };
    auto numbers = [&](std::initializer_list<std::pair<int, int>> ranges) {
        QStringList l;
        for (const auto& [from, to] : ranges)
            for (int n = from; n <= to; ++n)
                l << ha(n);
        return l;
    };
    QStringList present;
    const RecordSet listed = database().query("SELECT CA_NO FROM ca_list");
    for (int i = 0; i < listed.rowCount(); ++i)
        present << variantText(listed.at(i, "CA_NO"));
    for (int n = 1; n <= 140; ++n)
        if (!present.contains(ha(n)))
            database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER) VALUES(?, ?, 'OTHER')",
                            {ha(n), QStringLiteral("ACCOUNT %1").arg(ha(n))});
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER) VALUES('HA0201', 'ZENITH TRADERS', 'COMPANY')");
    // The names of the accounts, in name order, as the bar's own query of each list reads them.
    auto names = [&](const QStringList& accounts, bool excluded) {
        Params p;
        QStringList marks;
        for (const QString& a : accounts) {
            p << a;
            marks << "?";
        }
        const RecordSet rs = database().query(
            QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO %1 IN (%2) ORDER BY CA_NAME")
                .arg(excluded ? "NOT" : "", marks.join(", ")),
            p);
        QStringList l;
        for (int i = 0; i < rs.rowCount(); ++i)
            l << variantText(rs.at(i, "CA_NAME"));
        return l;
    };
    struct Case {
        const char* mode;
        QStringList accounts;
        bool excluded;     // every account but these
        int count;
        bool firstChosen;
    };
    const Case cases[] = {
        {"Bank Cheque", {"HA0117"}, false, 1, false},
        {"M-Banking", {"HA0114", "HA0115", "HA0116"}, false, 3, true},
        {"Credit Card", QStringList{"HA0019"} + numbers({{118, 137}}), false, 21, true},
        {"Complimentary", numbers({{1, 8}, {11, 20}, {23, 28}, {114, 140}}), true, 140 - 51 + 2, true},
    };
    OrderWindow& w = orderWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(c.accounts.size(), c.excluded ? 51 : c.count);
        const QStringList expected = names(c.accounts, c.excluded);
        ASSERT_EQ(expected.size(), c.count);
        w.cmdSave->setEnabled(false);  // choosing a mode disables Bill Receive first
        w.cboPay->setCurrentIndex(w.cboPay->findText(c.mode));
        ASSERT_EQ(w.cboPay->currentText(), c.mode);
        w.cboPay_KeyPress();
        EXPECT_FALSE(w.cbocharge->isHidden());
        QStringList offered;
        for (int i = 0; i < w.cbocharge->count(); ++i)
            offered << w.cbocharge->itemText(i);
        EXPECT_EQ(offered, expected);
        EXPECT_EQ(w.cbocharge->currentIndex(), c.firstChosen ? 0 : -1);
        EXPECT_FALSE(w.cmdSave->isEnabled());
    }
    // Complimentary asks its reason and prints nothing until the account is confirmed.
    EXPECT_FALSE(w.txtRestCancel->isHidden());
    EXPECT_FALSE(w.cmdBillPrint->isEnabled());
    EXPECT_FALSE(w.cmdBillPrintDont->isEnabled());
    EXPECT_EQ(w.cbocharge->findText("CITY BANK LIMITED (CARD)"), -1);  // HA0138
    EXPECT_NE(w.cbocharge->findText("ZENITH TRADERS"), -1);
}

// The bar's bill tab carries its own captions.
TEST_F(BarWindowTest, TheBarsBillTabCarriesItsCaptions)
{
    OrderWindow& w = orderWindow();
    test::expectCaptions(&w, {{"", "Guest Bill Receive"},
                              {"txtPrTableNo", "Table No."},
                              {"txtPrPAX", "PAX"},
                              {"txtPrWaiter", "Waiter"},
                              {"txtPrBillno", "Bill No."},
                              {"txtPrKotNo", "KOT No."},
                              {"txtGuestName", "Guest Name "},
                              {"txtTips", "Restaurant Tips (BDT)"},
                              {"txtTotalPrice", "Total Price "},
                              {"txtAmount", "Payable "},
                              {"cboPay", "Pay Mode "},
                              {"Label3", "Charge To "},
                              {"txtPeskDis", "Discount Amount"},
                              {"txtFoodDis", "Food Dis. %"},
                              {"txtBeverageDis", "Bevg. Dis. %"}});
}

TEST_F(BarWindowTest, TheToolsTheBarGoesWithoutAreNotShown)
{
    OrderWindow& w = orderWindow();
    for (QWidget* tool : std::initializer_list<QWidget*>{w.cmdOpenCode, w.cboCourse1, w.cboCourse2, w.cmdCourseUpdate,
                                                         w.cmdCourseFire, w.cmdMembershipID, w.cmdBillSeperator})
        EXPECT_TRUE(tool->isHidden()) << tool->objectName().toStdString();
    // The diner's room list is the cashier's, shown with its caption.
    EXPECT_FALSE(w.cboRoomNo->isHidden());
    int captions = 0;
    for (QLabel* caption : w.findChildren<QLabel*>()) {
        if (caption->buddy() == w.cboRoomNo) {
            ++captions;
            EXPECT_FALSE(caption->isHidden()) << caption->text().toStdString();
        }
    }
    EXPECT_EQ(captions, 1);
    // The main restaurant keeps them.
    auto& main = form<frmRestOrder>();
    EXPECT_FALSE(main.cmdOpenCode->isHidden());
    EXPECT_FALSE(main.cmdBillSeperator->isHidden());
}

TEST_F(BarWindowTest, TheReportFormKeepsTheAdministratorsDateLockOverRefresh)
{
    windows::open(bar().reports->window,
                  QVariantMap{{"dates", QVariantMap{{"txtFdate", QDate(2024, 3, 30)}, {"txtLdate", QDate(2024, 3, 30)}}},
                              {"enabled", QVariantMap{{"txtFdate", false}, {"txtLdate", false}}}});
    auto* w = openedWindow<RestReportWindow>(bar().reports->window);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->txtFdate->isEnabled());
    w->cmdRefresh_Click();
    EXPECT_FALSE(w->txtFdate->isEnabled());
    EXPECT_FALSE(w->txtLdate->isEnabled());
}

// The bar's report form: its own title and the options' captions, the
// hidden ones too.
TEST_F(BarWindowTest, TheBarsReportFormKeepsItsCaptions)
{
    auto* w = barOpenWindow<RestReportWindow>(bar().reports->window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(test::wrongCaptions(*w, {{"", "Restaurant Reports _|_Tolvex  Bar ..."},
                                       {"Option1", "DATE TO DATE All SALES REPORT "},
                                       {"Option12", "DATE TO DATE REVENUE REPORT"},
                                       {"Option3", "Date To Date Cash Payment Report"},
                                       {"Option9", "Date To Date Room Credit Report"},
                                       {"Option11", "Individual Item Wise Sales Report"},
                                       {"Option15", "Restaurant Collection Report"},
                                       {"Option16", "Service Wise Report"},
                                       {"Option17", "Date To Date Multi Payment Report"},
                                       {"Option18", "Old Report"},
                                       {"Option8", "Total Item Wise Sales Report"},
                                       {"OptionMenuReport", "MENU PRINT"},
                                       {"OptionRestAll", "Today All Revenue Report"},
                                       {"OptionRestControl", "Restaurant Control Chart"},
                                       {"OptItemWiseInventory", "Item Wise Sales And Inventory Report"},
                                       {"OptionResRevenue", "RESTAURANT ALL  REVENUE  REPORT"},
                                       {"OptionRestSales", "RESTAURANT SALES SUMMARY"}}),
              QStringList{});
}

TEST_F(BarWindowTest, TheBarsWindowsLeftThePendingList)
{
    for (const QString& name : {bar().orders.window, bar().catalogue->window, bar().reports->window,
                                bar().rebill->window, bar().bookings->window, bar().bookings->pickerWindow,
                                bar().tables->changeWindow})
        EXPECT_TRUE(windows::isInstalled(name)) << name.toStdString();
}

TEST_F(BarWindowTest, TheAdvanceReportOfOutletThreeIsTheBars)
{
    windows::open("frmRestAdvanceReport", QVariantMap{{"outlet", 3}});
    auto& w = form<frmRestAdvanceReport>();
    w.OptRefundAdvance->setChecked(true);
    w.cmdview_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptRestCollection_KAdv.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forOutletName"),
              "Bar Refund Advance (Tolvex Bar)");
}

TEST_F(BarWindowTest, TheReportFormPrintsTheBarsBillsUnderTheBarsNames)
{
    // Two settled bar bills of the day, one of them the conference charge's code.
    for (const auto& [bill, code] : std::initializer_list<std::pair<int, const char*>>{{1, "SBA01"}, {2, "JSC01"}})
        database().exec("INSERT INTO billK(tableno, Roomno, chargeto, date, kotno, waiterno, totalprice, amount, "
                        "paymode, paid, time, scode) VALUES('4', 0, '0', ?, ?, 'RAHIM', 1000, 1000, 'Cash', '1', "
                        "'BAR', ?)",
                        {QDate(2024, 3, 30), bill, QString::fromLatin1(code)});
    auto* w = barOpenWindow<RestReportWindow>(bar().reports->window);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->cmdGuestList->isHidden());  // no breakfast list at the bar
    EXPECT_TRUE(w->cmdReBill->isHidden());
    w->Option_DblClick("OptionRestControl");
    const report::ReportRequest chart = report::lastRequest();
    EXPECT_EQ(chart.templateName, "rptRestControl_K.rpt");
    EXPECT_EQ(report::formulaValue(chart.formulas, "forReportName"), "Date To Date Control Chart (Tolvex Bar)");
    const RecordSet rows = database().query(chart.selection, chart.params);
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.integer("itemid"), 1);
    w->Option_DblClick("Option3");
    EXPECT_EQ(report::lastRequest().templateName, "rptDtoDRestSalesCharge_K.rpt");
    // The preview and its workbook's sheet are the bar's, not the shared
    // template's "Restaurant Sales".
    EXPECT_EQ(report::lastRequest().windowTitle, "Tolvex Bar Report");
    EXPECT_EQ(database().query(report::lastRequest().selection, report::lastRequest().params).rowCount(), 2);
    // The restaurant's chart never sees the bar's bills.
    auto& main = form<frmRestReport>();
    main.Option_DblClick("OptionRestControl");
    EXPECT_EQ(database().query(report::lastRequest().selection, report::lastRequest().params).rowCount(), 0);
}

TEST_F(BarWindowTest, TheBarsMenuWindowOffersOutletBarAndTheInventoryButtons)
{
    auto* w = barOpenWindow<OutletMenuWindow>(bar().catalogue->window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Menu Entry _|_Tolvex  Bar ...");
    ASSERT_EQ(w->cboOutlet->count(), 1);
    EXPECT_EQ(w->cboOutlet->itemText(0), "BAR");
    QStringList shown;
    for (QPushButton* b : w->inventoryButtons)
        if (!b->isHidden())
            shown << b->text();
    EXPECT_EQ(shown, (QStringList{"&Opening Stock", "&Material Receive", "&Report"}));
}

TEST_F(BarWindowTest, TheRebillFromTheHubTakesADayBillToMBankingOnTheBusinessDateOnly)
{
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0114', 'NAGAD', 'M-BANKING', NULL)");
    database().exec("INSERT INTO billK(tableno, Roomno, chargeto, date, kotno, waiterno, totalprice, amount, paymode, "
                    "paid, time, scode, kotmain) VALUES('4', 0, '0', ?, 7, 'RAHIM', 1000, 1000, 'Cash', '1', 'BAR', "
                    "'SBA01', '12')",
                    {QDate(2024, 3, 30)});
    database().exec("INSERT INTO tblDiscountK(date, tableno, kotno, drate, damount, totalcost, gtotal, service, tax, "
                    "stotal, ttotal, fldPrint) VALUES(?, '4', 7, 0, 0, 1000, 1000, 0, 0, 1000, 1000, 1)",
                    {QDate(2024, 3, 30)});
    barSodaLineOfBillSeven();
    G().BackDateRight = 1;
    G().PasswordGrant = 2;  // the hub's rebill password
    auto* w = barOpenWindow<RebillWindow>(bar().rebill->window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Bill Update _|_Tolvex  Bar ...");
    // A back date is not the bar's, whatever the user's right.
    EXPECT_FALSE(w->OptBackDate->isEnabled());
    EXPECT_FALSE(w->DTPdate->isEnabled());
    QStringList modes;
    for (int i = 0; i < w->cboPay->count(); ++i)
        modes << w->cboPay->itemText(i);
    EXPECT_EQ(modes, (QStringList{"Cash", "Credit Card", "M-Banking", "Bank Cheque", "Complimentary", "House Use", "Void"}));
    ASSERT_EQ(w->DataGrid1->rowCount(), 1);
    barRebillLine(*w, "1000", "M-Banking", "NAGAD");
    ASSERT_TRUE(w->cmdSave->isEnabled());
    w->cmdSave_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM billK WHERE kotno = 7 AND paymode = 'M-Banking' AND fldCredit = 1000"), 1);
    EXPECT_EQ(test::cityRowsOf(database(), 7),
              QStringList{test::cityRow("HA0114", "NAGAD", "Rebill Posting_Bar", "1000.00", "0.00", "Company Credit")});
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE COALESCE(Outlet, '') <> 'BAR'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesK WHERE kotno = 7 AND paymode = 'M-Banking'"), 1);
    // Both lists take only their entries.
    EXPECT_FALSE(w->cboPay->isEditable());
    EXPECT_FALSE(w->cbocharge->isEditable());
    // A card mode takes its first account and waits for it; the earlier pay
    // mode stays shown. "House Use" then leaves Charge To and Save as they
    // were, and Enter in the pay mode readies Save: it posts nothing.
    prompts.answer(ui::Answer::Ok);
    w->DataGrid1_Click(0);
    EXPECT_EQ(w->lblPayStyle->text(), "M-Banking");
    w->txtAmount->setText("1000");
    w->txtAmount_LostFocus();
    w->cboPay->setCurrentText("M-Banking");
    w->cboPay_LostFocus();
    EXPECT_EQ(w->cbocharge->currentText(), "BKASH");  // the first by name
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_EQ(w->lblPayStyle->text(), "M-Banking");
    w->cboPay->setCurrentText("House Use");
    w->cboPay_LostFocus();
    EXPECT_FALSE(w->cbocharge->isHidden());
    EXPECT_FALSE(w->cmdSave->isEnabled());
    w->cboPay_KeyPress();
    ASSERT_TRUE(w->cmdSave->isEnabled());
    w->cmdSave_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM billK WHERE kotno = 7 AND paymode = 'House Use' AND chargeto = '0' "
                    "AND fldComp = 1000 AND fldVoid = 0 AND fldString = 'House Use Sales'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE BILL_NO = '7'"), 0);
}

// The bar's booking window: its own title and heading on the booking form
// every outlet shares, which keeps the restaurant's list label.
TEST_F(BarWindowTest, TheBarsBookingWindowKeepsItsCaptions)
{
    auto* w = barOpenWindow<QWidget>(bar().bookings->window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(test::wrongCaptions(*w, {{"", "Advance _|_ Tolvex Bar ..."},
                                       {"=", "BAR Advance Payment Form"},
                                       {"=", "Reservation Status"},
                                       {"=", "List of Restaurant Table Booking"},
                                       {"OptTentative", "Tentative"},
                                       {"OptConfirm", "Confirm"},
                                       {"cmdAdvanceRefund", "Advance &Refund"}}),
              QStringList{});
}

// The bar's booking date is taken as picked, an earlier one too; its advance
// is worded alone at the save as at the update; what it was never given is the
// empty text.
TEST_F(BarWindowTest, TheBarsBookingTakesAnEarlierDateWordsItsAdvanceAloneAndStoresEmptyTexts)
{
    auto* w = barOpenWindow<TableBookingWindow>(bar().bookings->window);
    ASSERT_NE(w, nullptr);
    w->cmdNew_Click();
    w->dtpBookingDate->setDate(QDate(2024, 3, 29));
    w->dtpBookingDate_LostFocus();
    EXPECT_EQ(w->dtpBookingDate->date(), QDate(2024, 3, 29));
    EXPECT_TRUE(prompts.shown().isEmpty());

    Booking b;
    b.bookingDate = QDate(2024, 3, 29);
    b.today = QDate(2024, 3, 30);
    b.table = "4";
    b.time = "8 PM";
    b.guestName = "Mr. Karim";
    b.company = "ACME LTD";
    b.advanceText = "1500.5";
    b.status = "Tentative";
    b.remarks = "Birthday";
    b.payMode = "Cash";
    const BookingResult r = saveBooking(database(), bar(), b, clerk());
    ASSERT_EQ(r.kind, BookingResult::Saved);
    const QString menu = "SELECT fldMenu FROM tblRestaurantAdvanceK WHERE fldAdvanceId = ?";
    EXPECT_EQ(database().scalar(menu, {r.id}).toString(), "One Thousand Five Hundred");
    EXPECT_EQ(database().scalar("SELECT fldBookingDate FROM tblRestaurantAdvanceK WHERE fldAdvanceId = ?", {r.id}).toDate(),
              QDate(2024, 3, 29));
    // Cash leaves the charge-to list as it stood, empty here, and no one has
    // cancelled, refunded or closed it: empty texts, not NULL.
    const RecordSet row = database().query("SELECT * FROM tblRestaurantAdvanceK WHERE fldAdvanceId = ?", {r.id});
    ASSERT_EQ(row.rowCount(), 1);
    for (const char* c : {"fldChargeTo", "fldCancelBy", "fldRefundBy", "fldCloseBy"}) {
        EXPECT_FALSE(row.isNull(c)) << c;
        EXPECT_EQ(row.text(c), "") << c;
    }
    EXPECT_EQ(row.text("fldPayMode"), "Cash");
    b.advanceText = "1501.5";
    ASSERT_EQ(updateBooking(database(), bar(), r.id, b).kind, BookingResult::Done);
    EXPECT_EQ(database().scalar(menu, {r.id}).toString(), "One Thousand Five Hundred Two");
}

// The bar's line entry: Enter in the order type goes on to the waiter (no
// meal chooser comes between), Enter in a filled quantity straight to the
// ticket number, the box typed into shown light blue; Yes to a name no bar item begins with empties the name and
// lists the bar's items again, No keeps it and offers the K.O.T.
TEST_F(BarWindowTest, TheBarsLineEntryMovesOnItsOwnWayAndEmptiesAnUnknownName)
{
    QMainWindow main;
    test::showWorkingArea(main);
    OrderWindow& w = orderWindow();
    QApplication::processEvents();
    barNewTableFour(w);
    const auto enterIn = [](QWidget* box) {
        box->setFocus();
        QApplication::processEvents();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        QApplication::processEvents();
    };
    enterIn(w.txtOrderTime);
    EXPECT_TRUE(w.txtWaiterNo->hasFocus() || w.txtWaiterNo->isAncestorOf(QApplication::focusWidget()));
    barServeTable(w);
    w.txtItemCode->setText("K0002");
    w.txtItemCode_LostFocus();
    w.txtOredrQty->setText("2");
    enterIn(w.txtOredrQty);
    EXPECT_TRUE(w.txtOrderKotNo->hasFocus());
    // The box being typed into is light blue, the one left white again.
    EXPECT_EQ(w.txtOrderKotNo->palette().color(QPalette::Base), QColor(192, 192, 255));
    EXPECT_EQ(w.txtOredrQty->palette().color(QPalette::Base), QColor(Qt::white));
    // Enter in the ticket number stores the line and goes back to the name.
    enterIn(w.txtOrderKotNo);
    EXPECT_TRUE(w.txtOrderItemName->hasFocus());
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesK WHERE tableno = '4' AND itemcode = 'K0002' AND quentity = 2"), 1);

    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    w.txtOrderItemName->setText("Zz");
    w.txtOrderItemName_Change();
    EXPECT_EQ(prompts.texts(), QStringList{"Sorry item not foud,do you want to continue ?"});
    EXPECT_TRUE(w.txtOrderItemName->text().isEmpty());
    EXPECT_EQ(w.ListMenuRestaurant->count(), 3);

    prompts.clear();
    prompts.answer(ui::Answer::No);
    w.txtOrderItemName->setText("Zz");
    w.txtOrderItemName_Change();
    EXPECT_EQ(w.txtOrderItemName->text(), "Zz");
    EXPECT_TRUE(w.cmdSavetable->isEnabled());
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// The bar's chooser, which nothing of the bar opens, run from its keys: Down
// walks the meals (each arrow chooses the option it reaches) and Space on
// "&New" confirms. A type of the code table takes its row's code for the
// meal last chosen; "BAR" and a type in mixed case take none; the text is
// always the type and the meal in parentheses.
TEST_F(BarWindowTest, TheBarsChooserSetsTheCodeOfTheTypeAndTheMealLastChosen)
{
    struct Case {
        const char* type;
        int downs;
        const char* text;
        const char* code;
    };
    const Case cases[] = {
        {"RESTAURANT", 0, "RESTAURANT(BREAKFAST)", "SBA01"}, {"Bakery", 1, "Bakery(LUNCH)", "SLA03"},
        {"TAKEAWAY", 3, "TAKEAWAY(SNACKS)", "SSA04"},        {"BANQUET", 2, "BANQUET(DINNER)", "SDA05"},
        {"CONFERENCE", 1, "CONFERENCE(LUNCH)", "SLA06"},     {"ROOM SERVICE", 2, "ROOM SERVICE(DINNER)", "SDA02"},
        {"BAR", 2, "BAR(DINNER)", ""},                       {"Restaurant", 1, "Restaurant(LUNCH)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        frmRestaurantModule chooser(bar(), QString::fromLatin1(c.type));
        chooser.show();
        QApplication::setActiveWindow(&chooser);
        QApplication::processEvents();
        EXPECT_EQ(chooser.lblName->text(), c.type);
        ASSERT_TRUE(chooser.Option1->isChecked());
        QRadioButton* const options[] = {chooser.Option1, chooser.Option2, chooser.Option3, chooser.Option4};
        chooser.Option1->setFocus();
        for (int i = 0; i < c.downs; ++i)
            for (QRadioButton* o : options)
                if (o->isChecked()) {
                    QTest::keyClick(o, Qt::Key_Down);
                    break;
                }
        EXPECT_TRUE(options[c.downs]->isChecked());
        chooser.cmdClose->setFocus();
        QTest::keyClick(chooser.cmdClose, Qt::Key_Space);
        QApplication::processEvents();
        EXPECT_EQ(chooser.result(), int(QDialog::Accepted));
        EXPECT_EQ(chooser.orderTypeText(), c.text);
        EXPECT_EQ(chooser.serviceCode(), c.code);
    }
}

// The bar's menu list by keys: with the table box empty or "0", Enter on a
// listed item changes nothing and the list keeps the focus; at table 4 it
// puts the item's code, name and price into the line and the focus on the
// quantity. A click on a stored line loads it for an edit: its fields, the
// focus on the quantity, "&Continue" off, "&Item Edit" and "Item &Cancel" on.
TEST_F(BarWindowTest, TheMenuListPicksOnlyAtATableAndAStoredLineIsLoadedByAClick)
{
    QMainWindow main;
    test::showWorkingArea(main);
    OrderWindow& w = orderWindow();
    QApplication::processEvents();
    barNewTableFour(w);
    ASSERT_TRUE(w.ListMenuRestaurant->isEnabled());
    ASSERT_GE(w.ListMenuRestaurant->count(), 3);
    auto pickMojito = [&] {
        for (int i = 0; i < w.ListMenuRestaurant->count(); ++i)
            if (codeOfMenuText(w.ListMenuRestaurant->item(i)->text()) == "K0002")
                w.ListMenuRestaurant->setCurrentRow(i);
        w.ListMenuRestaurant->setFocus();
        QApplication::processEvents();
        QTest::keyClick(w.ListMenuRestaurant, Qt::Key_Return);
        QApplication::processEvents();
    };
    for (const char* table : {"", "0"}) {
        SCOPED_TRACE(table);
        w.txtTableNo->setText(QString::fromLatin1(table));
        w.txtItemCode->clear();
        w.txtOrderItemName->clear();
        pickMojito();
        EXPECT_EQ(w.txtItemCode->text(), "");
        EXPECT_EQ(w.txtOrderItemName->text(), "");
        EXPECT_TRUE(w.ListMenuRestaurant->hasFocus());
    }
    w.txtTableNo->setText("4");
    pickMojito();
    EXPECT_EQ(w.txtItemCode->text(), "K0002");
    EXPECT_EQ(w.txtOrderItemName->text(), "Mojito");
    EXPECT_EQ(Money::parse(w.txtOrderRate->text()), Money::fromTaka(250));
    EXPECT_TRUE(w.txtOredrQty->hasFocus());

    barServeTable(w);
    order(w, "K0002", "2");
    order(w, "K0001", "1");
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 2);
    QTreeWidgetItem* row = hotel::test::listedRow(w.lstVwService, "K0001");
    ASSERT_NE(row, nullptr);
    hotel::test::clickRow(w.lstVwService, row);
    QApplication::processEvents();
    EXPECT_EQ(w.txtItemCode->text(), "K0001");
    EXPECT_EQ(w.txtOrderItemName->text(), "Whisky Sour");
    EXPECT_EQ(Money::parse(w.txtOredrQty->text()), Money::fromTaka(1));
    EXPECT_EQ(Money::parse(w.txtOrderRate->text()), Money::fromTaka(350));
    EXPECT_EQ(Money::parse(w.txtOrderTotalPrice->text()), Money::fromTaka(350));
    EXPECT_EQ(w.txtOrderKotNo->text(), "12");
    EXPECT_EQ(w.txtPAX->text(), "2");
    EXPECT_TRUE(w.txtOredrQty->hasFocus());
    EXPECT_FALSE(w.cmdUpdate->isEnabled());
    EXPECT_TRUE(w.cmdItemEdit->isEnabled());
    EXPECT_TRUE(w.cmdItemcancel->isEnabled());
    EXPECT_TRUE(w.txtTableNo->isReadOnly());
    EXPECT_FALSE(w.txtOrderTime->isEnabled());
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// A table opened by keys: the window opens with the table box shut until
// "&New"; a room not in house is refused and the box emptied; "R" and five
// digits is the room of the first four, a no-posting room warned of and
// taken. An unknown waiter is refused and emptied; a known one, however the
// box is left (Enter, Tab, Shift+Tab), sends the cursor to the item code, the
// PAX keeping the one cover New gave it.
TEST_F(BarWindowTest, ATableIsOpenedByKeysAndAKnownWaiterGoesOnToTheItemCode)
{
    QMainWindow main;
    test::showWorkingArea(main);
    inHouse(1405, true);
    OrderWindow& w = orderWindow();
    QApplication::processEvents();
    EXPECT_FALSE(w.txtTableNo->isEnabled());
    EXPECT_FALSE(w.cmdUpdate->isEnabled());
    const auto waiterHasFocus = [&] {
        return w.txtWaiterNo->hasFocus() || w.txtWaiterNo->isAncestorOf(QApplication::focusWidget());
    };
    const auto typeInto = [](QWidget* box, const QString& text, Qt::Key key) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
        QTest::keyClicks(target, text);
        QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::processEvents();
    };

    QTest::mouseClick(w.cmdNewtable, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(w.txtTableNo->hasFocus());
    EXPECT_EQ(w.txtPAX->text(), "1");
    EXPECT_EQ(w.txtOrderKotNo->text(), "1");
    EXPECT_EQ(w.txtOrderTime->currentText(), "BAR");
    typeInto(w.txtTableNo, "r12", Qt::Key_Return);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastText(), "Room # 12 is not occupied room...!!!");
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    EXPECT_TRUE(w.txtTableNo->text().isEmpty());
    EXPECT_TRUE(w.txtTableNo->hasFocus());

    prompts.clear();
    typeInto(w.txtTableNo, "r14059", Qt::Key_Return);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastText(), "Room charge not allow ...!!!");
    EXPECT_EQ(prompts.lastTitle(), "No Posting");
    EXPECT_TRUE(waiterHasFocus());
    EXPECT_EQ(w.txtTableNo->text(), "R14059");

    prompts.clear();
    typeInto(w.txtWaiterNo, "NOBODY", Qt::Key_Return);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastText(), "The waiter id # NOBODY is not valid...!!!");
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    EXPECT_TRUE(w.waiterText().isEmpty());
    EXPECT_TRUE(waiterHasFocus());

    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backtab}) {
        SCOPED_TRACE(int(key));
        prompts.clear();
        w.setWaiterText(QString());
        w.txtWaiterNo->setFocus();
        QApplication::processEvents();
        typeInto(w.txtWaiterNo, "RAHIM", key);
        EXPECT_TRUE(prompts.shown().isEmpty());
        EXPECT_TRUE(w.txtItemCode->hasFocus());
        EXPECT_EQ(w.txtPAX->text(), "1");
    }
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// The pay-mode dialog the bar's preview and print ask: its caption with the
// two blanks before "Bar", its five choices, "Guest Bill" chosen on opening.
// The bar's duplicate bill from the report window's keys: the number typed
// with blanks around it, Enter to "&Duplicate Bill" and Space. A bill with a
// line still open is refused as running; once its lines are closed the
// duplicate prints the bar's bill template, marked "Duplicate Bill".
TEST_F(BarWindowTest, TheBarsDuplicateBillRefusesARunningBillAndPrintsASettledOne)
{
    QMainWindow main;
    test::showWorkingArea(main);
    database().exec("INSERT INTO salesK(itemcode, kotno, itemname, quentity, unitprice, totalprice, date, tableno, "
                    "roomno, waiterno, time, closer, paid, cancel, staffno, billprint, KotMain, Flug, LineId, foodtype) "
                    "VALUES('K0001', 7, 'Whisky Sour', 1, 350, 350, ?, '4', 0, 'RAHIM', 'BAR', 'N', 'N', 'N', 3, 'Y', "
                    "'12', 9, 1, 'BEVERAGE')",
                    {QDate(2024, 3, 30)});
    auto* w = barOpenWindow<RestReportWindow>(bar().reports->window);
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    const auto duplicate = [&] {
        w->txtDuplicate->clear();
        w->txtDuplicate->setFocus();
        QTest::keyClicks(w->txtDuplicate, " 7 ");
        QTest::keyClick(w->txtDuplicate, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(w->cmdShow->hasFocus());
        QTest::keyClick(w->cmdShow, Qt::Key_Space);
        QApplication::processEvents();
    };
    const QString before = report::lastRequest().selection;
    duplicate();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastText(), "Running bill can not be duplicate...!!");
    EXPECT_EQ(prompts.lastTitle(), "Message");
    EXPECT_EQ(report::lastRequest().selection, before) << "nothing printed";

    prompts.clear();
    database().exec("UPDATE salesK SET closer = 'Y', paid = 'Y' WHERE kotno = 7");
    duplicate();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(report::lastRequest().templateName, "rptRestsurent_Pesk_K.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forDuplicate"), "Duplicate Bill");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forRestaurentName"), "Bar Bill");
    report::closePreviews();
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// The bar's entry strip by its keys: a quantity of 0 goes back to the name
// without a word; letters for a quantity are refused ("Number") and emptied;
// a ticket number "12a" is refused ("NUMBER") and emptied, nothing stored; an
// emptied total is asked for at the quantity. Then the same drink ordered
// again on the bill: Enter at the question (No) stores nothing, Yes adds the
// quantities onto the one line, re-stamped with the ticket typed, marked
// edited, and its audit row written.
TEST_F(BarWindowTest, TheBarsEntryStripRefusesByItsKeysAndAddsAnItemOrderedAgain)
{
    QMainWindow main;
    test::showWorkingArea(main);
    OrderWindow& w = orderWindow();
    QApplication::processEvents();
    barNewTableFour(w);
    barServeTable(w);
    const auto barTypeInto = [](QLineEdit* b, const QString& t) {
        b->setFocus();
        QApplication::processEvents();
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, t);
    };
    const auto barKey = [](QWidget* at, Qt::Key key) {
        QTest::keyClick(at, key);
        QApplication::processEvents();
    };
    const auto focusName = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : ""; };
    barTypeInto(w.txtItemCode, "K0001");
    barKey(w.txtItemCode, Qt::Key_Return);
    struct Case {
        const char* qty;
        Qt::Key leave;
        QString said, title, focus, qtyAfter;
    } const cases[] = {
        {"0", Qt::Key_Tab, "", "", "txtOrderItemName", "0"},
        {"ab", Qt::Key_Tab, "Please Enter Number", "Number", "txtOredrQty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qty);
        prompts.clear();
        barTypeInto(w.txtOredrQty, c.qty);
        barKey(w.txtOredrQty, c.leave);
        EXPECT_EQ(prompts.texts(), c.said.isEmpty() ? QStringList() : QStringList{c.said});
        EXPECT_EQ(prompts.lastTitle(), c.title);
        EXPECT_EQ(focusName(), c.focus);
        EXPECT_EQ(w.txtOredrQty->text(), c.qtyAfter);
    }
    barTypeInto(w.txtOredrQty, "2");
    barKey(w.txtOredrQty, Qt::Key_Return);
    ASSERT_EQ(focusName(), "txtOrderKotNo");
    prompts.clear();
    w.txtOrderKotNo->selectAll();
    QTest::keyClicks(w.txtOrderKotNo, "12a");
    barKey(w.txtOrderKotNo, Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{"Please Insert Numeric Value...."});
    EXPECT_EQ(prompts.lastTitle(), "NUMBER");
    EXPECT_EQ(focusName(), "txtOrderKotNo");
    EXPECT_EQ(w.txtOrderKotNo->text(), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesK"), 0);
    w.txtOrderTotalPrice->clear();
    QTest::keyClicks(w.txtOrderKotNo, "12");
    prompts.clear();
    barKey(w.txtOrderKotNo, Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{"Insert the (Total Price)...!!!"});
    EXPECT_EQ(focusName(), "txtOredrQty");
    barTypeInto(w.txtOredrQty, "2");
    barKey(w.txtOredrQty, Qt::Key_Return);
    barKey(w.txtOrderKotNo, Qt::Key_Return);
    const QString line = "SELECT itemcode, kotno, quentity, unitprice, totalprice, KotMain, Flug FROM salesK";
    ASSERT_EQ(test::storedRows(database(), line),
              QStringList{"itemcode=K0001 | kotno=1 | quentity=2 | unitprice=350 | totalprice=700 | kotmain=12 | flug=0"});

    for (const ui::Answer a : {ui::Answer::No, ui::Answer::Yes}) {
        SCOPED_TRACE(a == ui::Answer::Yes ? "Yes" : "Enter");
        barTypeInto(w.txtItemCode, "K0001");
        barKey(w.txtItemCode, Qt::Key_Return);
        barTypeInto(w.txtOredrQty, "3");
        barKey(w.txtOredrQty, Qt::Key_Return);
        barTypeInto(w.txtOrderKotNo, "14");
        prompts.clear();
        if (a == ui::Answer::Yes)
            prompts.answer(ui::Answer::Yes);
        barKey(w.txtOrderKotNo, Qt::Key_Return);
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown()[0].text, "Do you want to edit this item...???");
        EXPECT_EQ(prompts.shown()[0].title, "Message");
        EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Question);
        EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::YesNo);
        EXPECT_EQ(prompts.shown()[0].defaultButton, ui::Answer::No);
    }
    EXPECT_EQ(test::storedRows(database(), line),
              QStringList{"itemcode=K0001 | kotno=1 | quentity=5 | unitprice=350 | totalprice=1750 | kotmain=14 | flug=2"});
    EXPECT_EQ(test::storedRows(database(), "SELECT fldDetails, fldAction, fldWhat, fldUser FROM tblAudit"),
              QStringList{"flddetails=Rest. Item Edit | fldaction=T/R : 4, Code: K0001, Qty: 5, Rate: 350, Total: 1750 | "
                          "fldwhat=Item: Whisky Sour, Bill: 1, KOT: 14 | flduser=CASHIER"});
    EXPECT_EQ(focusName(), "txtTableNo");
}

// The bar's bill received under each of its pay modes, the bill of a Whisky
// Sour and a Chicken Fry (750) at 10 % off the food (40, with its reason),
// service 10 % and VAT 15 %: 898.15, with a tip of 25. A food discount with its reason emptied
// is refused first ("Message"), the reason box shown and in hand. The
// settled row read back (the charge-to, the five parts, the detail text, the
// reason, the service code SBA01); the lines closed under the mode; the
// challan mark of Void and Complimentary alone, and only the bar's own; a
// money receipt for cash and for a card alone; the city rows read whole (the
// tip posted after a card's or an account's rows, none for a complimentary
// bill).
TEST_F(BarWindowTest, EachPayModeOfTheBarWritesItsSettledRowLinesAndMarks)
{
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0117', 'CITY CHEQUE', 'BANK', NULL)");
    struct Case {
        const char* mode;
        const char* chargeTo;
        const char* billed;  // chargeto | fldCash fldCredit fldCard fldVoid fldComp | fldString | CancelReason
        const char* challan;
        int receipts;
        QStringList city;  // the bill's city rows, in the order written
    };
    // A city row of the bill, dated by it, with the columns no posting names
    // left empty.
    const auto barCityRow = [](const char* account, const char* by, const char* dr, const char* cr, const char* text,
                               const char* ledger, const char* crType, const char* card) {
        return QStringLiteral("%1 | ref=12 | by=%2 | dr=%3 | cr=%4 | date=03/30/2024 | type=FOOD | perticular=%5 | "
                              "ledgertype=%6 | cr_type=%7 | card=%8 | fldshiftid=NULL | s1id=NULL")
            .arg(account, by, dr, cr, text, ledger, crType, card);
    };
    const char* visa = "ac_no=HA0136 | ac_name=CITY VISA";
    const char* cityBank = "ac_no=HA0138 | ac_name=CITY BANK LIMITED (CARD)";
    // 898.15 at 3.5 %: 31.43525, 31.44.
    const Case cases[] = {
        {"Cash", "", "0 | 898.15 0 0 0 0 | Cash | Regular", "x", 1, {}},
        {"Complimentary", "ACME LTD", "ACME LTD | 0 0 0 0 898.15 | Complimentary | Regular", "Complimentary", 0,
         {barCityRow("ac_no=HA0200 | ac_name=ACME LTD", "CHARGE", "898.15", "0", "", "Complimentary", "NULL", "NULL")}},
        {"Void", "", "0 | 0 0 0 0 0 | Void | Regular", "Void", 0, {}},
        {"Credit Card", "CITY VISA", "CITY VISA | 0 0 898.15 0 0 | CITY VISA | Regular", "x", 1,
         {barCityRow("ac_no=HA0003 | ac_name=VISA CREDIT CARD", "CHARGE", "898.15", "0", "BAR_Bar", "CREDIT CARD", "NULL",
                     "CITY VISA"),
          barCityRow(cityBank, "CHARGE", "898.15", "0", "BAR_Bar", "CREDIT CARD", "NULL", "CITY VISA"),
          barCityRow(cityBank, "PAYMENT", "0", "31.44", "BAR(Bank Commission 3.50%)_Tolvex Bar", "CREDIT CARD",
                     "ADJUSTMENT", "CITY VISA"),
          barCityRow(visa, "CHARGE", "898.15", "0", "BAR_Bar", "CREDIT CARD", "NULL", "CITY VISA"),
          barCityRow(visa, "CHARGE", "25", "0", "TIPS", "Credit Card", "NULL", "CITY VISA")}},
        {"M-Banking", "BKASH", "BKASH | 0 0 0 898.15 0 | BKASH | Regular", "x", 0,
         {barCityRow("ac_no=HA0116 | ac_name=BKASH", "CHARGE", "898.15", "0", "", "Others", "NULL", "NULL"),
          barCityRow("ac_no=HA0116 | ac_name=BKASH", "CHARGE", "25", "0", "TIPS", "Others", "NULL", "NULL")}},
        {"Bank Cheque", "CITY CHEQUE", "CITY CHEQUE | 0 0 0 898.15 0 | CITY CHEQUE | Regular", "x", 0,
         {barCityRow("ac_no=HA0117 | ac_name=CITY CHEQUE", "CHARGE", "898.15", "0", "", "Others", "NULL", "NULL"),
          barCityRow("ac_no=HA0117 | ac_name=CITY CHEQUE", "CHARGE", "25", "0", "TIPS", "Others", "NULL", "NULL")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        forms::unloadAll();
        OrderWindow& w = orderWindow();
        barNewTableFour(w);
        barServeTable(w);
        order(w, "K0001", "1");
        order(w, "K0003", "1");
        const qint64 bill = w.txtOrderBillNo->text().toLongLong();
        ASSERT_GT(bill, 0);
        w.cmdSavetable_Click();
        for (const char* outlet : {"BAR", "RESTAURANT"})
            database().exec("INSERT INTO ChallanNo(kotno, Cancelar, Outlet) VALUES(?, 'x', ?)", {bill, outlet});
        test::recallAndPrint(prompts, bar(), w, {.table = "4", .service = "10", .vat = "15", .food = "10", .tips = "25"});
        ASSERT_EQ(w.txtAmount->text(), "898.15");
        w.txtRestCancel->clear();
        // The list takes no typed text: each mode and account is picked.
        w.cboPay->setCurrentIndex(w.cboPay->findText(c.mode));
        w.cboPay_KeyPress();
        if (*c.chargeTo) {
            const int at = w.cbocharge->findText(c.chargeTo);
            ASSERT_GE(at, 0) << c.chargeTo;
            w.cbocharge->setCurrentIndex(at);
            w.cbocharge_KeyPress();
            w.cbocharge_LostFocus();
        }
        ASSERT_TRUE(w.cmdSave->isEnabled());
        prompts.clear();
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(prompts.texts(), QStringList{"Please write the discount details...!!"});
        EXPECT_EQ(prompts.lastTitle(), "Message");
        EXPECT_TRUE(w.txtRestCancel->isVisible());
        EXPECT_TRUE(w.txtRestCancel->hasFocus());
        EXPECT_EQ(count("SELECT COUNT(*) FROM billK WHERE kotno = ?", {bill}), 0);
        QTest::keyClicks(w.txtRestCancel, "Regular");
        const qint64 receipts = count("SELECT COUNT(*) FROM tblMoneyReceipt");
        prompts.clear();
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        QApplication::processEvents();
        const RecordSet b = database().query("SELECT * FROM billK WHERE kotno = ?", {bill});
        ASSERT_EQ(b.rowCount(), 1);
        QStringList parts;
        for (const char* col : {"fldCash", "fldCredit", "fldCard", "fldVoid", "fldComp"})
            parts << b.money(col).toString();
        EXPECT_EQ(QStringList({b.text("chargeto"), parts.join(' '), b.text("fldString"), b.text("CancelReason")}).join(" | "),
                  c.billed);
        EXPECT_EQ(b.text("paymode"), c.mode);
        EXPECT_EQ(b.text("scode"), "SBA01");
        EXPECT_EQ(b.money("amount"), *Money::parse("898.15"));
        EXPECT_EQ(b.money("totalprice"), Money::fromTaka(710));
        EXPECT_EQ(test::storedRows(database(), "SELECT paid, closer, paymode FROM salesK WHERE kotno = ?", {bill}),
                  QStringList(2, QStringLiteral("paid=Y | closer=Y | paymode=%1").arg(c.mode)));
        EXPECT_EQ(test::storedRows(database(), "SELECT Outlet, Cancelar FROM ChallanNo WHERE kotno = ? ORDER BY Outlet",
                                   {bill}),
                  (QStringList{QStringLiteral("outlet=BAR | cancelar=%1").arg(c.challan),
                               "outlet=RESTAURANT | cancelar=x"}));
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt") - receipts, c.receipts);
        EXPECT_EQ(w.lblAdvId->text(), "");
        EXPECT_EQ(test::storedRows(database(),
                                   "SELECT AC_NO, AC_NAME, REF, BY, DR, CR, DATE, TYPE, PERTICULAR, LedgerType, CR_Type, "
                                   "Card, fldShiftId, S1Id FROM city WHERE BILL_NO = ? ORDER BY ItemId",
                                   {QString::number(bill)}),
                  c.city);
    }
}

// The settlement side set up for each bar pay mode in turn, once the bill is
// printed, each picked in the list and taken with Enter: what shows, what
// "&Bill Receive" allows and where the keys go next. The cheque account is
// offered but not chosen, M-Banking's and the card's first account chosen;
// Cash after a card hides the charge-to again; Void asks its reason and
// allows the receive at once; Complimentary asks its reason, shuts the
// receive and the print until an account is confirmed; Multi Payment opens
// its frame on the cash part, ticked.
TEST_F(BarWindowTest, EachPayModeSetsUpTheSettlementSideAsTheCashierMeetsIt)
{
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER) VALUES('HA0117', 'CHEQUE CLEARING', 'BANK')");
    QMainWindow main;
    test::showWorkingArea(main);
    OrderWindow& w = orderWindow();
    barNewTableFour(w);
    barServeTable(w);
    order(w, "K0001", "1");
    w.cmdSavetable_Click();
    test::recallAndPrint(prompts, bar(), w, {.table = "4"});
    prompts.clear();
    QWidget* top = w.window();
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    struct Case {
        const char* mode;
        bool charge, reason, frame, save;
        QWidget* focus;
        const char* chosen;  // the charge-to entry chosen, where the box is shown
        bool printing;       // "Bill &Print" and "Don't Add" still enabled
    };
    // Each mode after the one above it: the reason box, once shown, stays
    // shown for the modes that do not hide it.
    const Case cases[] = {
        {"Bank Cheque", true, false, false, false, w.cbocharge, "", true},
        {"M-Banking", true, false, false, false, w.cbocharge, "BKASH", true},
        {"Credit Card", true, false, false, false, w.cbocharge, "CITY VISA", true},
        {"Cash", false, false, false, true, w.cmdSave, nullptr, true},
        {"Void", false, true, false, true, w.txtRestCancel, nullptr, true},
        {"Complimentary", true, true, false, false, w.txtRestCancel, "ACME LTD", false},
        {"Multi Payment", true, true, true, true, w.txtCash, "ACME LTD", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        w.cmdBillPrint->setEnabled(true);
        w.cmdBillPrintDont->setEnabled(true);
        w.cboPay->setFocus();
        test::settle();
        w.cboPay->setCurrentIndex(w.cboPay->findText(c.mode));
        test::keyAsTyped(w.cboPay, Qt::Key_Return);
        test::settle();
        EXPECT_EQ(!w.cbocharge->isHidden(), c.charge);
        EXPECT_EQ(!w.Label3->isHidden(), c.charge);
        EXPECT_EQ(!w.txtRestCancel->isHidden(), c.reason);
        EXPECT_EQ(!w.fremMultiPayment->isHidden(), c.frame);
        EXPECT_EQ(w.cmdSave->isEnabled(), c.save);
        EXPECT_EQ(w.cmdBillPrint->isEnabled(), c.printing);
        EXPECT_EQ(w.cmdBillPrintDont->isEnabled(), c.printing);
        EXPECT_TRUE(w.lblgName->text().isEmpty());
        if (c.chosen) {
            EXPECT_EQ(w.cbocharge->currentText(), c.chosen);
        }
        EXPECT_EQ(QApplication::focusWidget(), c.focus)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    }
    EXPECT_TRUE(w.CheckCash->isChecked());
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The bar's report window's buttons as the staff press them: Alt+L sets the
// three pickers to the day before the business date and "&Refresh" (Alt+R)
// brings them back; "&Advance Report" opens the advance report on the
// bar's bookings (outlet 3), "Advance" the bar's booking window and
// "&Money Receipt" the receipt search; the duplicate of a settled bill shows
// its amounts whole (1234.56 as 1235) and its stored percentages, advance
// and pay mode.
TEST_F(BarWindowTest, TheBarsReportButtonsOpenTheirWindowsAndTheDuplicateShowsWholeAmounts)
{
    QMainWindow main;
    test::showWorkingArea(main);
    auto* w = barOpenWindow<RestReportWindow>(bar().reports->window);
    ASSERT_NE(w, nullptr);
    test::settle();
    const QDate day(2024, 3, 30);
    for (QDateEdit* d : {w->txtFdate, w->txtLdate, w->dat1})
        EXPECT_EQ(d->date(), day) << d->objectName().toStdString();
    test::pressAccessLetter(*w, Qt::Key_L);
    for (QDateEdit* d : {w->txtFdate, w->txtLdate, w->dat1})
        EXPECT_EQ(d->date(), day.addDays(-1)) << d->objectName().toStdString();
    test::pressAccessLetter(*w, Qt::Key_R);
    w = openedWindow<RestReportWindow>(bar().reports->window);
    ASSERT_NE(w, nullptr);
    for (QDateEdit* d : {w->txtFdate, w->txtLdate, w->dat1})
        EXPECT_EQ(d->date(), day) << d->objectName().toStdString();

    QTest::mouseClick(w->cmdAdvanceReport, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(form<frmRestAdvanceReport>().AdvanceReportOutlet, 3);
    QTest::mouseClick(w->cmdRestAdvance, Qt::LeftButton);
    test::settle();
    EXPECT_NE(openedWindow<QWidget>(bar().bookings->window), nullptr);
    QTest::mouseClick(w->cmdMoneyReceipt, Qt::LeftButton);
    test::settle();
    EXPECT_NE(openedWindow<QWidget>("frmMoneyReceipt"), nullptr);

    database().exec("INSERT INTO tblDiscountK(date, tableno, kotno, drate, damount, totalcost, gtotal, service, tax, "
                    "stotal, ttotal, serp, taxp, waiterno, time, roomno, userid, kotmain, gName, Promotion, NewRoom, "
                    "Company, fldAdvanceId, fldAdvPayment, fldPrint, PAX) VALUES(?, '4', 9, 5, 64.5, 1234.56, 1299.06, "
                    "123.46, 203.70, 1358.02, 1561.72, '10', '15', 'RAHIM', 'BAR', 0, 'CASHIER', '12,14', ' MR. KARIM ', "
                    "0, 0, ' ACME LTD ', 3, 500, 1, 2)",
                    {day});
    database().exec("INSERT INTO billK(tableno, Roomno, chargeto, date, kotno, waiterno, totalprice, amount, paymode, "
                    "paid, time, scode) VALUES('4', 0, 'CITY VISA', ?, 9, 'RAHIM', 1234.56, 1561.72, 'Credit Card', '1', "
                    "'BAR', 'SBA01')",
                    {day});
    w->activateWindow();
    w->txtDuplicate->setFocus();
    QTest::keyClicks(w->txtDuplicate, "9");
    QTest::keyClick(w->txtDuplicate, Qt::Key_Return);
    test::settle();
    test::pressAccessLetter(*w, Qt::Key_D);
    const report::Formulas& f = report::lastRequest().formulas;
    const std::pair<const char*, const char*> wanted[] = {
        {"forRestaurentName", "Bar Bill"}, {"forGuestName", "MR. KARIM"},   {"forTotal", "1235"},
        {"forDiscount", "65"},             {"forServiceCharge", "10"},      {"forVat", "15"},
        {"forKotMain", "12,14"},           {"forRoomService", "0"},         {"forTotalServiceCharge", "123"},
        {"forGovtTax", "204"},             {"forPromotion", "500"},         {"forRoomNo", "0"},
        {"forCompany", "ACME LTD"},        {"forDuplicate", "Duplicate Bill"}, {"forPayMode", "Credit Card"},
    };
    for (const auto& [name, value] : wanted)
        EXPECT_EQ(report::formulaValue(f, name), value) << name;
    EXPECT_EQ(report::lastRequest().templateName, "rptRestsurent_Pesk_K.rpt");
    EXPECT_TRUE(prompts.shown().isEmpty());
    report::closePreviews();
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// A bar bill received in cash from the window: the receipt row is stored
// whole from the tab's boxes (the guest's name as typed, apostrophe and all,
// and the company box), with the business date, the cashier and no bank
// although a card account was picked in the charge-to before the cashier
// switched to cash; the receipt opens in its own preview, selecting its row.
TEST_F(BarWindowTest, ACashBillsMoneyReceiptIsStoredWholeFromTheTabAndPreviewed)
{
    OrderWindow& w = barTableFourWithAWhiskySour();
    w.cmdSavetable_Click();
    test::recallAndPrint(prompts, bar(), w, {.table = "4", .service = "0", .vat = "0"});
    ASSERT_EQ(w.txtAmount->text(), "350.00");
    w.txtGuestName->setText("Mr. O'Hara");
    w.cboCompany->setEditText("O'BRIEN & CO");
    w.cboPay->setCurrentText("Credit Card");
    w.cboPay_KeyPress();
    w.cbocharge->setCurrentText("CITY VISA");
    w.cboPay->setCurrentText("Cash");
    w.cboPay_KeyPress();
    ASSERT_TRUE(w.cmdSave->isEnabled());
    report::closePreviews();
    prompts.clear();
    w.cmdSave_Click();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    ASSERT_EQ(count("SELECT COUNT(*) FROM billK WHERE tableno = '4' AND fldCash = 350"), 1);
    const RecordSet m = database().query("SELECT * FROM tblMoneyReceipt");
    ASSERT_EQ(m.rowCount(), 1);
    const QString number = m.text("fldReceiptNo");
    EXPECT_EQ(number, "R202403300001");
    EXPECT_EQ(m.date("date"), QDate(2024, 3, 30));
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT fldGuestName, fldCompany, Roomno, Rcard, Taka, TakaInWord, OnAccountOf, PayMode, "
                               "BankName, UserId FROM tblMoneyReceipt"),
              QStringList{"fldguestname= | fldcompany=O'BRIEN & CO | roomno= | rcard= | taka=350 | "
                          "takainword=Three Hundred Fifty Taka Only. | onaccountof=Mr. O'Hara | paymode=Cash | "
                          "bankname= | userid=CASHIER"});
    EXPECT_EQ(m.date("CheckDate"), QDate(1900, 1, 1));
    QStringList receipts;
    for (report::frmReportPreview* p : report::openPreviews())
        if (p->templateName() == QLatin1String("rptPayment.rpt"))
            receipts << p->windowTitle();
    EXPECT_EQ(receipts, QStringList{"Money Receipt"});
    report::closePreviews();
}

// Item Cancel at the bar as the waiter meets it on table 4's two drinks: Enter
// at the question takes its No and writes nothing; Yes cancels the line
// picked alone (send state 3, cancelled) with its audit row, empties the line
// boxes and shuts Item Edit and Item Cancel; the last live line, and once
// the bill is printed any line (one added after the print too), is refused
// with the bar's own warning and the focus on New; the next ticket takes the
// cancelled line and marks it sent.
TEST_F(BarWindowTest, ItemCancelTakesThePickedLineAndRefusesTheLastAndAPrintedOne)
{
    OrderWindow& w = barTableFourWithAWhiskySour();
    order(w, "K0002", "1");
    const qint64 bill = w.txtOrderBillNo->text().toLongLong();
    auto lines = [&] {
        QStringList out;
        const RecordSet rs =
            database().query("SELECT itemcode, Flug, cancel FROM salesK WHERE kotno = ? ORDER BY LineId", {bill});
        for (const RecordRow& r : rs.each())
            out << r.text("itemcode").trimmed() + ':' + r.text("Flug") + r.text("cancel");
        return out.join(' ');
    };
    auto pick = [&](const char* code) {
        for (int i = 0; i < w.lstVwService->topLevelItemCount(); ++i)
            if (w.lstVwService->topLevelItem(i)->text(0) == QLatin1String(code))
                hotel::test::clickRow(w.lstVwService, w.lstVwService->topLevelItem(i));
        QApplication::processEvents();
        ASSERT_EQ(w.txtItemCode->text(), code);
    };
    ASSERT_EQ(lines(), "K0001:0N K0002:0N");
    pick("K0001");
    {
        test::EnterOnRealBoxes enter(prompts);
        QTest::mouseClick(w.cmdItemcancel, Qt::LeftButton);
        EXPECT_EQ(enter.answered, QStringList{"Do you want to Cancel this item...???"});
    }
    EXPECT_EQ(lines(), "K0001:0N K0002:0N");
    EXPECT_EQ(test::auditRowsOf(database(), "Item Cancel").size(), 0);
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(w.cmdItemcancel, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{"Do you want to Cancel this item...???"});
    EXPECT_EQ(lines(), "K0001:3Y K0002:0N");
    EXPECT_EQ(test::auditRowsOf(database(), "Item Cancel"),
              QStringList{QStringLiteral("Item Cancel | T/R : 4, Cancel Code: K0001, Qty: 1 | Item: Whisky Sour, Bill: %1, KOT: 12")
                              .arg(bill)});
    for (QLineEdit* b : {w.txtItemCode, w.txtOrderItemName, w.txtOredrQty, w.txtOrderRate, w.txtOrderTotalPrice})
        EXPECT_TRUE(b->text().isEmpty()) << qPrintable(b->objectName());
    EXPECT_FALSE(w.cmdItemcancel->isEnabled());
    EXPECT_FALSE(w.cmdItemEdit->isEnabled());

    const struct {
        const char* what;
        bool printed;
        const char* message;
    } refusals[] = {{"the last live line", false, "Single item can not be deleted...!!!"},
                    {"a printed bill", true, "Printed bill can not be canceled...!!!"}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.what);
        if (r.printed) {
            // The bill printed, then a line another workstation added after
            // the print (not marked printed); the table continued shows it.
            database().exec("UPDATE salesK SET billprint = 'Y' WHERE kotno = ?", {bill});
            ASSERT_EQ(saveOrderLine(database(), bar(), line("4", "K0003", "1", "400", bill, "BAR"), clerk()).kind,
                      OrderLineResult::Saved);
            barNewTableFour(w);
            prompts.clear();
            prompts.answer(ui::Answer::Yes);  // "Do you want to continue this table...???"
            w.cmdUpdate->click();
            ASSERT_EQ(w.txtOrderBillNo->text(), QString::number(bill));
            ASSERT_EQ(variantText(database().scalar("SELECT COALESCE(billprint, 'N') FROM salesK WHERE itemcode = 'K0003'")),
                      "N");
        }
        pick(r.printed ? "K0003" : "K0002");
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        QTest::mouseClick(w.cmdItemcancel, Qt::LeftButton);
        ASSERT_EQ(prompts.shown().size(), 2);
        EXPECT_EQ(prompts.shown()[1].text, r.message);
        EXPECT_EQ(prompts.shown()[1].title, "Warning");
        EXPECT_EQ(prompts.shown()[1].icon, ui::Icon::Information);
        EXPECT_EQ(w.focusWidget(), w.cmdNewtable);
        EXPECT_EQ(test::auditRowsOf(database(), "Item Cancel").size(), 1);
    }
    EXPECT_EQ(lines(), "K0001:3Y K0002:0N K0003:0N");
    // The cancelled line, never sent, goes on the next ticket and is marked
    // sent with the others, still cancelled.
    printed.clear();
    w.cmdSavetable_Click();
    EXPECT_FALSE(printed.isEmpty());
    EXPECT_EQ(lines(), "K0001:9Y K0002:9N K0003:9N");
}

// Item Cancel with no line picked on the bill taken up (the lines stored,
// none clicked): after its question the bill's own refusals still speak, a
// printed bill's and a one-line bill's, with the focus on New; on a bill
// that has neither nothing more is said, and nothing is cancelled or
// recorded in any case.
TEST_F(BarWindowTest, ItemCancelWithNoLinePickedStillSaysWhyTheBillKeepsItsLines)
{
    const struct {
        const char* what;
        bool secondLine, printed;
        const char* refusal;  // null: none
    } cases[] = {
        {"two live lines", true, false, nullptr},
        {"one live line", false, false, "Single item can not be deleted...!!!"},
        {"a printed bill", true, true, "Printed bill can not be canceled...!!!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forms::unloadAll();
        database().exec("DELETE FROM salesK");
        OrderWindow& w = barTableFourWithAWhiskySour();
        if (c.secondLine)
            order(w, "K0002", "1");
        if (c.printed)
            database().exec("UPDATE salesK SET billprint = 'Y'");
        ASSERT_FALSE(w.txtOrderBillNo->text().isEmpty());
        ASSERT_TRUE(w.txtItemCode->text().isEmpty());
        ASSERT_TRUE(w.cmdItemcancel->isEnabled());
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        QTest::mouseClick(w.cmdItemcancel, Qt::LeftButton);
        QStringList expected{"Do you want to Cancel this item...???"};
        if (c.refusal)
            expected << c.refusal;
        EXPECT_EQ(prompts.texts(), expected);
        if (c.refusal) {
            EXPECT_EQ(prompts.shown().last().title, "Warning");
            EXPECT_EQ(prompts.shown().last().icon, ui::Icon::Information);
            EXPECT_EQ(w.focusWidget(), w.cmdNewtable);
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM salesK WHERE cancel <> 'N' OR Flug = 3"), 0);
        EXPECT_EQ(test::auditRowsOf(database(), "Item Cancel").size(), 0);
    }
}

// "&Change" at the bar: with no table it says so and goes to New; on table
// 4, before its first line is stored (no bill yet) and after, it hands the
// table, the bill and the PAX to the bar's Change Form and closes itself.
TEST_F(BarWindowTest, ChangeHandsTheTableBillAndPaxToTheChangeFormAndCloses)
{
    OrderWindow& first = orderWindow();
    first.cmdNewtable_Click();
    prompts.clear();
    QTest::mouseClick(first.cmdCanceltable, Qt::LeftButton);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "Select the table no...!!!");
    EXPECT_EQ(prompts.shown()[0].title, "Warning");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
    EXPECT_EQ(first.focusWidget(), first.cmdNewtable);
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        QPointer<OrderWindow> w = &orderWindow();
        barNewTableFour(*w);
        w->txtOrderTime_LostFocus();
        barServeTable(*w);
        if (stored) {
            order(*w, "K0001", "1");
            ASSERT_FALSE(w->txtOrderBillNo->text().isEmpty());
        }
        const QString bill = w->txtOrderBillNo->text();
        QTest::mouseClick(w->cmdCanceltable, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(w.isNull() || !w->isVisible());
        auto* change = openedWindow<TableChangeWindow>("frmTableChangeK");
        ASSERT_NE(change, nullptr);
        EXPECT_EQ(change->lblKOT->text(), bill);
        EXPECT_EQ(change->txtOld->text(), "4");
        EXPECT_EQ(change->txtNewTabe->text(), "4");
        EXPECT_EQ(change->txtPAXOld->text(), "2");
        EXPECT_EQ(change->txtPAXNew->text(), "2");
        change->close();
        QApplication::processEvents();
    }
}

// The bar's printed menu opens, by a click on "&Menu Print" (its letter is
// "&Material Receive"'s too), in a preview titled as its form's report
// control is, "Restaurant Report", over the bar's items of the kitchen the
// filter holds.
TEST_F(BarWindowTest, TheBarsMenuPrintOpensInItsReportControlsTitledPreview)
{
    addItem("KM001", "Pina Colada", 350, "Cocktail", "BEVERAGE", "BAR", "BAR");
    addItem("KM002", "Club Soda", 90, "Soft Drink", "BEVERAGE", "BAR", "BAR");
    auto* w = barOpenWindow<OutletMenuWindow>(bar().catalogue->window);
    ASSERT_NE(w, nullptr);
    w->show();
    QApplication::setActiveWindow(w->window());
    QApplication::processEvents();
    w->cboKType->setEditText("Cocktail");
    QTest::mouseClick(w->cmdprint, Qt::LeftButton);
    EXPECT_EQ(report::lastRequest().templateName, "rptRestMenu.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forRestName"), "Tolvex Bar Menu");
    const QList<report::frmReportPreview*> shown = report::openPreviews();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first()->windowTitle(), "Restaurant Report");
    EXPECT_TRUE(report::lastDocument().text().contains("Pina Colada"));
    EXPECT_FALSE(report::lastDocument().text().contains("Club Soda"));
    report::closePreviews();
}

// The bar's advance list offers the business date's bookings that are
// neither refunded, cancelled nor closed, by number, the first chosen as it
// opens: Enter hands booking 12 and its advance to the bar's order window
// and closes the list; Escape closes it handing nothing; with no booking of
// the day its one line says so, and Enter on it hands nothing.
TEST_F(BarWindowTest, TheBarsAdvanceListHandsTheDaysFirstOpenBookingByEnterAndNothingByEscape)
{
    const QDate day(2024, 3, 30);
    const struct {
        int id;
        QDate date;
        const char *table, *refund, *cancel, *close;
    } bookings[] = {{13, day, "T-5", "N", "N", "N"},          {12, day, "T-4", "N", "N", "N"},
                    {14, day, "T-6", "Y", "N", "N"},          {15, day, "T-7", "N", "Y", "N"},
                    {16, day, "T-8", "N", "N", "Y"},          {17, day.addDays(1), "T-9", "N", "N", "N"}};
    const QString table = bar().bookings->advanceTable;
    for (const auto& b : bookings)
        database().exec(QStringLiteral("INSERT INTO %1(fldAdvanceId, fldDate, fldBookingDate, fldTableNo, fldGuestName, "
                                       "fldAdvPayment, fldRefund, fldCancel, fldClose) VALUES(?, ?, ?, ?, 'Guest', ?, ?, "
                                       "?, ?)")
                            .arg(table),
                        {b.id, day, b.date, QString::fromLatin1(b.table), b.id == 12 ? 1500 : 700,
                         QString::fromLatin1(b.refund), QString::fromLatin1(b.cancel), QString::fromLatin1(b.close)});
    auto* order = barOpenWindow<OrderWindow>(bar().orders.window);
    ASSERT_NE(order, nullptr);
    auto openList = [&]() -> AdvancePickerWindow* {
        auto* p = barOpenWindow<AdvancePickerWindow>(bar().bookings->pickerWindow);
        if (!p)
            return nullptr;
        p->show();
        QApplication::setActiveWindow(p->window());
        p->lstBooking->setFocus();
        QApplication::processEvents();
        return p;
    };
    auto lines = [](const QListWidget* l) {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    };

    QPointer<AdvancePickerWindow> picker = openList();
    ASSERT_TRUE(picker);
    EXPECT_EQ(lines(picker->lstBooking), (QStringList{"000012  30-Mar-2024  T-4", "000013  30-Mar-2024  T-5"}));
    EXPECT_EQ(picker->lstBooking->currentRow(), 0);
    QTest::keyClick(picker->lstBooking, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(!picker || !picker->isVisible());
    EXPECT_EQ(order->lblAdvId->text(), "12");
    EXPECT_EQ(order->lblAdvance->text(), "1500");

    order->lblAdvId->clear();
    order->lblAdvance->clear();
    picker = openList();
    ASSERT_TRUE(picker);
    QTest::keyClick(picker->lstBooking, Qt::Key_Down);
    QTest::keyClick(picker->lstBooking, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(!picker || !picker->isVisible());
    EXPECT_EQ(order->lblAdvId->text(), "");
    EXPECT_EQ(order->lblAdvance->text(), "");

    database().exec(QStringLiteral("UPDATE %1 SET fldClose = 'Y'").arg(table));
    picker = openList();
    ASSERT_TRUE(picker);
    EXPECT_EQ(lines(picker->lstBooking), QStringList{"000000List is empty"});
    EXPECT_TRUE(picker->lstBooking->selectedItems().isEmpty());
    QTest::keyClick(picker->lstBooking, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(!picker || !picker->isVisible());
    EXPECT_EQ(order->lblAdvId->text(), "");
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join('|').toStdString();
}


// An open bar bill taken up by the keys: "0" and Enter do nothing; table 4,
// whose bill carries two lines, lists them and hands the cursor to
// "&Continue", whose question Enter answers with its No (the cursor to
// "&New", nothing taken up); Yes takes up the bill of the first line listed:
// its number, KOT number, PAX, waiter and order type, the header locked, the
// menu list's first item chosen and the cursor in the item name. A waiter no
// one holds is refused however the box is left, emptied and the cursor kept.
TEST_F(BarWindowTest, AnOpenBillIsContinuedByItsKeysAndAnUnknownWaiterIsRefusedEveryWayTheBoxIsLeft)
{
    QMainWindow main;
    test::showWorkingArea(main);
    database().exec("INSERT INTO tblWaiter(Name, waiterno) VALUES('KARIM', 7)");
    OrderLine first = line("4", "K0001", "1", "350", 0, "BAR");
    first.kotNo = "21";
    first.pax = "3";
    const OrderLineResult opened = saveOrderLine(database(), bar(), first, clerk());
    ASSERT_EQ(opened.kind, OrderLineResult::Saved);
    OrderLine second = line("4", "K0002", "1", "250", opened.bill, "BAR");
    second.waiter = "KARIM";
    ASSERT_EQ(saveOrderLine(database(), bar(), second, clerk()).kind, OrderLineResult::Saved);
    OrderWindow& w = orderWindow();
    QApplication::processEvents();
    const auto focused = [] {
        const QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QStringLiteral("none");
    };
    const auto enterTable = [&](const char* table) {
        QTest::mouseClick(w.cmdNewtable, Qt::LeftButton);
        QApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(table));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    };

    enterTable("0");
    EXPECT_EQ(focused(), "txtTableNo");
    EXPECT_EQ(w.txtTableNo->text(), "0");
    EXPECT_FALSE(w.cmdUpdate->isEnabled());
    EXPECT_TRUE(prompts.shown().isEmpty());

    enterTable("4");
    EXPECT_EQ(w.lstVwService->topLevelItemCount(), 2);
    ASSERT_EQ(focused(), "cmdUpdate");
    QTest::keyClick(w.cmdUpdate, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(prompts.shown().size(), 1);
    const auto& q = prompts.shown().front();
    EXPECT_EQ(q.text, "Do you want to continue this table...???");
    EXPECT_EQ(q.title, "Message");
    EXPECT_EQ(q.icon, ui::Icon::Question);
    EXPECT_EQ(q.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(q.defaultButton, ui::Answer::No);
    EXPECT_EQ(focused(), "cmdNewtable");
    EXPECT_TRUE(w.txtOrderBillNo->text().isEmpty());
    EXPECT_EQ(w.txtOrderKotNo->text(), QString::number(opened.bill + 1));
    EXPECT_FALSE(w.txtItemCode->isEnabled());

    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    w.cmdUpdate->setFocus();
    QTest::keyClick(w.cmdUpdate, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(w.txtOrderBillNo->text(), QString::number(opened.bill));
    EXPECT_EQ(w.txtOrderKotNo->text(), "21");
    EXPECT_EQ(w.txtPAX->text(), "3");
    EXPECT_EQ(w.waiterText(), "RAHIM");
    EXPECT_EQ(w.txtOrderTime->currentText(), "BAR");
    for (QLineEdit* locked : {w.txtTableNo, w.txtOrderBillNo, w.txtPAX})
        EXPECT_TRUE(locked->isReadOnly()) << locked->objectName().toStdString();
    EXPECT_FALSE(w.txtOrderTime->isEnabled());
    EXPECT_FALSE(w.cmdUpdate->isEnabled());
    EXPECT_EQ(w.ListMenuRestaurant->currentRow(), 0);
    EXPECT_TRUE(w.lstVwService->isEnabled());
    EXPECT_EQ(focused(), "txtOrderItemName");

    const struct {
        const char* how;
        std::function<void()> leave;
    } ways[] = {
        {"enter", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
        {"tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }},
        {"backtab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"click", [&] { QTest::mouseClick(w.txtOredrQty, Qt::LeftButton); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        enterTable("9");
        ASSERT_TRUE(w.txtWaiterNo->isAncestorOf(QApplication::focusWidget()) || w.txtWaiterNo->hasFocus());
        prompts.clear();
        QTest::keyClicks(QApplication::focusWidget(), "NOBODY");
        way.leave();
        QApplication::processEvents();
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.lastText(), "The waiter id # NOBODY is not valid...!!!");
        EXPECT_EQ(prompts.lastTitle(), "Warning");
        EXPECT_EQ(prompts.shown().front().icon, ui::Icon::Information);
        EXPECT_TRUE(w.waiterText().isEmpty());
        EXPECT_TRUE(w.txtWaiterNo->isAncestorOf(QApplication::focusWidget()) || w.txtWaiterNo->hasFocus());
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesK"), 2);
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}


// The bar's card rebill from its window, read back whole: a bill of 1000 at
// 5 % off, received 1150 in cash, rebilled 1150 to CBL AMEX (HA0131, 2.5 %
// recorded): one settled row with the bill's own code and KOT list, the
// rebilling user and the card's column; the scheme row naming the bank, the
// bank's charge and its commission at the fixed 3.5 % (40.25) with the
// recorded rate in its text, the card's own row; the audit row's texts; Save
// shut again.
TEST_F(BarWindowTest, ACardRebillFromTheWindowStoresItsSettledRowLedgerRowsAndAuditRowWhole)
{
    database().exec("INSERT INTO billK(tableno, Roomno, chargeto, date, kotno, waiterno, totalprice, amount, paymode, "
                    "paid, time, scode, kotmain, discount, disamount) VALUES('4', 0, '0', ?, 7, 'RAHIM', 1000, 1150, "
                    "'Cash', '1', 'BAR', 'SBA01', '12,14', 5, 50)",
                    {QDate(2024, 3, 30)});
    database().exec("INSERT INTO tblDiscountK(date, tableno, kotno, drate, damount, totalcost, gtotal, service, tax, "
                    "stotal, ttotal, fldPrint) VALUES(?, '4', 7, 5, 50, 950, 1000, 95, 105, 1045, 1150, 1)",
                    {QDate(2024, 3, 30)});
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0131', 'CBL AMEX', 'CREDIT CARD', 2.5)");
    barSodaLineOfBillSeven();
    G().PasswordGrant = 2;  // the hub's rebill password
    auto* w = barOpenWindow<RebillWindow>(bar().rebill->window);
    ASSERT_NE(w, nullptr);
    barRebillLine(*w, "1150", "Credit Card", "CBL AMEX");
    ASSERT_TRUE(w->cmdSave->isEnabled());
    w->cmdSave_Click();
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM billK"),
              QStringList{"tableno=4 | roomno=0 | chargeto=CBL AMEX | date=03/30/2024 | kotno=7 | waiterno=RAHIM | "
                          "totalprice=1000 | amount=1150 | paymode=Credit Card | discount=5 | paid=1 | disamount=50 | "
                          "time=BAR | scode=SBA01 | userid=CASHIER | kotmain=12,14 | cancelreason=Charge to: CBL AMEX | "
                          "fldcash=0 | fldcredit=0 | fldcard=1150 | fldvoid=0 | fldcomp=0 | "
                          "fldstring=Charge to: CBL AMEX"});
    const QString common = " | ref=12,14 | bill_no=7 | ";
    EXPECT_EQ(test::storedRows(database(), "SELECT AC_NO, AC_NAME, REF, BILL_NO, BY, DR, CR, DATE, TYPE, PERTICULAR, "
                                           "Card, LedgerType, CR_Type FROM city ORDER BY ItemId"),
              (QStringList{"ac_no=HA0001 | ac_name=AMEX CREDIT CARD" + common +
                               "by=CHARGE | dr=1150 | cr=0 | date=03/30/2024 | type=FOOD | "
                               "perticular=CITY BANK LIMITED (CARD) | card=CBL AMEX | ledgertype=Credit Card | cr_type=NULL",
                           "ac_no=HA0138 | ac_name=CITY BANK LIMITED (CARD)" + common +
                               "by=CHARGE | dr=1150 | cr=0 | date=03/30/2024 | type=FOOD | perticular=BAR | "
                               "card=CBL AMEX | ledgertype=Credit Card | cr_type=NULL",
                           "ac_no=HA0138 | ac_name=CITY BANK LIMITED (CARD)" + common +
                               "by=PAYMENT | dr=0 | cr=40.25 | date=03/30/2024 | type=FOOD | "
                               "perticular=BAR(Bank Commission 2.50%)_Bar | card=CBL AMEX | ledgertype=Credit Card | "
                               "cr_type=ADJUSTMENT",
                           "ac_no=HA0131 | ac_name=CBL AMEX" + common +
                               "by=CHARGE | dr=1150 | cr=0 | date=03/30/2024 | type=FOOD | perticular=CBL AMEX_Bar | "
                               "card=CBL AMEX | ledgertype=Credit Card | cr_type=NULL"}));
    EXPECT_EQ(test::auditRowsOf(database(), "Restaurant Bill Edit"),
              QStringList{"Restaurant Bill Edit | Price: 1000, Amount: 1150, Payable: 1150, Pay Mode: Credit Card | "
                          "Discount %: 5, Charge To: CBL AMEX"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesK WHERE kotno = 7 AND paymode = 'Credit Card'"), 1);
    EXPECT_FALSE(w->cmdSave->isEnabled());
}

// A bar bill of 150.75 received by card: its receipt takes the next number
// of the restaurants' "R" series of the business date (another outlet's
// R...0007 stands; the front office's "F" and another day's numbers count
// not), names the card account as its bank and the guest as typed, and
// spells the amount to the whole Taka.
TEST_F(BarWindowTest, ACardBillsReceiptTakesTheDaysNextRestaurantNumberAndNamesTheCard)
{
    for (const auto& [number, day] : std::vector<std::pair<const char*, QDate>>{
             {"R202403300007", QDate(2024, 3, 30)}, {"F202403300009", QDate(2024, 3, 30)},
             {"R202403310012", QDate(2024, 3, 31)}})
        database().exec("INSERT INTO tblMoneyReceipt(date, fldReceiptNo, Taka) VALUES(?, ?, 1)", {day, number});
    addItem("K0009", "Shot", 150.75_tk, "Hard Drink", "BEVERAGE", "BAR", "BAR");
    OrderWindow& w = orderWindow();
    w.cmdNewtable_Click();
    w.txtTableNo->setText("4");
    w.txtTableNo_KeyPress();
    w.txtOrderTime_LostFocus();
    w.setWaiterText("RAHIM");
    w.txtWaiterNo_LostFocus();
    w.txtPAX->setText("2");
    order(w, "K0009", "1");
    w.cmdSavetable_Click();
    test::recallAndPrint(prompts, bar(), w, {.table = "4", .service = "0", .vat = "0"});
    ASSERT_EQ(w.txtAmount->text(), "150.75");
    w.txtGuestName->setText("Mr. O'Hara");
    w.cboPay->setCurrentText("Credit Card");
    w.cboPay_KeyPress();
    w.cbocharge->setCurrentText("CITY VISA");
    w.cbocharge_LostFocus();
    prompts.clear();
    w.cmdSave_Click();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT date, fldReceiptNo, fldGuestName, fldCompany, Roomno, Rcard, Taka, TakaInWord, "
                               "OnAccountOf, PayMode, BankName, CheckDate, UserId FROM tblMoneyReceipt "
                               "WHERE UserId IS NOT NULL"),
              QStringList{"date=03/30/2024 | fldreceiptno=R202403300008 | fldguestname= | fldcompany= | roomno= | "
                          "rcard= | taka=150.75 | takainword=One Hundred Fifty One Taka Only. | onaccountof=Mr. O'Hara | "
                          "paymode=Credit Card | bankname=CITY VISA | checkdate=01/01/1900 | userid=CASHIER"});
    report::closePreviews();
}

// The bar's report form offers what lies within its edges: the options below
// its lower edge (the whole sales list, the two executive-meals reports) and
// the kitchen list are out of the staff's reach, as are the hidden ones;
// every option offered prints on a double click.
TEST_F(BarWindowTest, TheBarsReportFormOffersOnlyTheOptionsWithinItsEdges)
{
    QMainWindow main;
    test::showWorkingArea(main);
    windows::open(bar().reports->window);
    auto* w = openedWindow<RestReportWindow>(bar().reports->window);
    ASSERT_NE(w, nullptr);
    test::settle();
    QStringList offered, out;
    for (auto it = w->reportOptions.begin(); it != w->reportOptions.end(); ++it)
        (it.value()->isVisibleTo(w) && it.value()->isEnabled() ? offered : out) << it.key();
    offered.sort();
    out.sort();
    EXPECT_EQ(offered, (QStringList{"OptItemWiseInventory", "Option10", "Option11", "Option15", "Option16", "Option17",
                                    "Option2", "Option3", "Option4", "Option5", "Option6", "Option7", "Option8",
                                    "Option9", "OptionMenuReport", "OptionRestAll", "OptionRestControl"}));
    EXPECT_EQ(out, (QStringList{"Option1", "Option12", "Option13", "Option14", "Option18", "OptionResRevenue",
                                "OptionRestSales"}));
    EXPECT_FALSE(w->cboKType->isVisibleTo(w));
    for (const QString& name : offered) {
        SCOPED_TRACE(name.toStdString());
        QRadioButton* b = w->reportOptions.value(name);
        report::closePreviews();
        QTest::mouseDClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        test::settle();
        EXPECT_EQ(report::openPreviews().size(), 1);
        report::closePreviews();
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// A bar multi payment with a table-booking advance of 500 on a bill of 1000:
// the advance counts towards what is received, the complimentary part does
// not, and both sides are whole Taka. Cash 499.40 (999.40 in all) is refused
// at the cash box, and nothing stays, not even the advance's closing; cash
// 499.60 (999.60, 1000 in whole Taka) with 300 complimentary settles it and
// closes the advance onto the bill's header.
TEST_F(BarWindowTest, AMultiPaymentCountsItsAdvanceNotItsComplimentaryPartInWholeTaka)
{
    const QString advances = bar().bookings->advanceTable;
    addTableFourAdvanceOf500();
    OrderWindow& w = orderWindowOnTableFour();
    order(w, "K0001", "1");
    order(w, "K0002", "1");
    order(w, "K0003", "1");
    const qint64 bill = w.txtOrderBillNo->text().toLongLong();
    ASSERT_GT(bill, 0);
    w.cmdSavetable_Click();
    test::recallAndPrint(prompts, bar(), w, {.table = "4", .service = "0", .vat = "0"});
    ASSERT_EQ(w.txtAmount->text(), "1000.00");
    // What the bar's advance list hands over.
    w.lblAdvId->setText("12");
    w.lblAdvance->setText("500");
    w.cboPay->setCurrentIndex(w.cboPay->findText("Multi Payment"));
    w.cboPay_KeyPress();
    QApplication::processEvents();
    ASSERT_FALSE(w.fremMultiPayment->isHidden());
    const struct {
        const char* cash;
        bool settles;
    } cases[] = {{"499.40", false}, {"499.60", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cash);
        for (QLineEdit* b : {w.txtCash, w.txtComplementary})
            b->clear();
        QTest::keyClicks(w.txtCash, c.cash);
        QTest::keyClicks(w.txtComplementary, "300");
        w.cmdSave->setEnabled(true);
        prompts.clear();
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(count("SELECT COUNT(*) FROM billK WHERE kotno = ?", {bill}), c.settles ? 1 : 0);
        EXPECT_EQ(test::storedRows(database(),
                                   QStringLiteral("SELECT fldClose FROM %1 WHERE fldAdvanceId = 12").arg(advances)),
                  QStringList{c.settles ? "fldclose=Y" : "fldclose=N"});
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblDiscountK WHERE kotno = ? AND fldAdvanceId = 12", {bill}),
                  c.settles ? 1 : 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM salesK WHERE kotno = ? AND paid = 'Y'", {bill}), c.settles ? 3 : 0);
        if (!c.settles) {
            EXPECT_EQ(prompts.texts(), QStringList{"Payable amount and receive amount are not same ...!!!"});
            EXPECT_EQ(prompts.lastTitle(), "Message");
            EXPECT_TRUE(w.txtCash->hasFocus());
            continue;
        }
        EXPECT_EQ(test::storedRows(database(),
                                   "SELECT paymode, chargeto, fldCash, fldCredit, fldCard, fldVoid, fldComp, fldString, "
                                   "CancelReason, scode FROM billK WHERE kotno = ?",
                                   {bill}),
                  QStringList{"paymode=Multi Payment | chargeto=0 | fldcash=499.6 | fldcredit=0 | fldcard=0 | fldvoid=0 | "
                              "fldcomp=300 | fldstring=Cash: 499.6, Company:  :0, Credit Card:  :0, M-Banking:  :0 | "
                              "cancelreason=NULL | scode=SBA01"});
    }
}

// An advance is closed only when both its number and its amount are on the
// tab: with one of them alone a cash bill is settled, the booking stays
// open and the bill's header names no advance.
TEST_F(BarWindowTest, ABillWithOnlyOneOfTheAdvancesCaptionsClosesNoAdvance)
{
    const QString advances = bar().bookings->advanceTable;
    addTableFourAdvanceOf500();
    const struct {
        const char* id;
        const char* amount;
    } cases[] = {{"12", ""}, {"", "500"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("id '%1' amount '%2'").arg(c.id, c.amount).toStdString());
        forms::unloadAll();
        OrderWindow& w = orderWindowOnTableFour();
        order(w, "K0001", "1");
        const qint64 bill = w.txtOrderBillNo->text().toLongLong();
        ASSERT_GT(bill, 0);
        w.cmdSavetable_Click();
        test::recallAndPrint(prompts, bar(), w, {.table = "4", .service = "0", .vat = "0"});
        w.lblAdvId->setText(c.id);
        w.lblAdvance->setText(c.amount);
        w.cboPay->setCurrentIndex(w.cboPay->findText("Cash"));
        w.cboPay_KeyPress();
        ASSERT_TRUE(w.cmdSave->isEnabled());
        prompts.clear();
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(test::storedRows(database(), "SELECT amount, fldCash FROM billK WHERE kotno = ?", {bill}),
                  QStringList{"amount=350 | fldcash=350"});
        EXPECT_EQ(test::storedRows(database(),
                                   QStringLiteral("SELECT fldClose FROM %1 WHERE fldAdvanceId = 12").arg(advances)),
                  QStringList{"fldclose=N"});
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblDiscountK WHERE kotno = ? AND COALESCE(fldAdvanceId, 0) <> 0", {bill}),
                  0);
    }
}
