// The order window as a waiter and a cashier use it: table 5 opened, two
// dishes and a drink ordered, the kitchen tickets printed, the bill recalled
// with a food discount and its reason, previewed and settled by card; a room
// order settled to the room, and a no-posting stay refused.

#include "orderfixture.h"

#include "outlets/windows/frmrestaurantmodule.h"
#include "outlets/windows/frmrestppaymode.h"
#include "support/billtabruns.h"
#include "outlets/outletkeys.h"
#include "support/captions.h"
#include "desktop/entry.h"
#include "desktop/reportlaunch.h"
#include "core/sitesettings.h"
#include "support/cityrows.h"
#include "support/listclicks.h"
#include "support/textshown.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include <tuple>

using namespace hotel;
using namespace hotel::outlets;

class OrderWindowTest : public OrderTest {
protected:
    void prepare() override
    {
        OrderTest::prepare();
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

    // The waiter's path: New, the table, the order type and its meal, waiter, covers.
    void openTable(frmRestOrder& w, const QString& table, const QString& orderType = "RESTAURANT", int meal = 2)
    {
        w.cmdNewtable_Click();
        w.txtTableNo->setText(table);
        w.txtTableNo_KeyPress();
        w.txtOrderTime->setEditText(orderType);
        prompts.onDialog([meal](QDialog& d) {
            auto& chooser = dynamic_cast<frmRestaurantModule&>(d);
            QRadioButton* options[] = {chooser.Option1, chooser.Option2, chooser.Option3, chooser.Option4};
            options[meal - 1]->click();
            chooser.cmdClose_Click();
            return int(QDialog::Accepted);
        });
        w.txtOrderTime_LostFocus();
        w.setWaiterText("RAHIM");
        w.txtWaiterNo_LostFocus();
        w.txtPAX->setText("2");
    }

    void order(frmRestOrder& w, const QString& code, const QString& qty, const QString& rate = {})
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

    // The cashier's path up to the pay mode: recall, discount, process, preview.
    void recallAndPreview(frmRestOrder& w, const QString& table, const QString& food, const QString& ser,
                          const QString& vat)
    {
        w.Pesk->setCurrentIndex(1);
        w.txtPrTableNo->setText(table);
        w.txtPrTableNo_KeyPress();
        w.txtFoodDis->setText(food);
        w.txtRestCancel->setText("regular guest");
        if (w.cboRoomNo->currentText().isEmpty())
            prompts.answer(ui::Answer::No);  // no room to select
        w.cmdOk_Click();
        w.cmdBillPrintDont_Click();
        w.txtService->setText(ser);
        w.cmdService_Click();
        w.txtVAT->setText(vat);
        w.cmdVAT_Click();
        test::answerPayModeDialog(prompts);
        w.cmdpreview_Click();
    }

    // The order window opened under its registered name, as it then stands;
    // null, with the failure said, where it did not open.
    static OrderWindow* orderWindowOpenedAs(const char* name)
    {
        if (!windows::open(QLatin1String(name))) {
            ADD_FAILURE() << name << " did not open";
            return nullptr;
        }
        QApplication::processEvents();
        OrderWindow* w = nullptr;
        for (QWidget* x : QApplication::allWidgets())
            if (x->objectName() == QLatin1String(name))
                if (auto* found = qobject_cast<OrderWindow*>(x))
                    w = found;
        return w;
    }

    QStringList printed;
};

TEST_F(OrderWindowTest, TableFiveIsOrderedTicketedPreviewedAndSettledByCard)
{
    auto& w = form<frmRestOrder>();
    openTable(w, "5");
    EXPECT_EQ(w.txtOrderTime->currentText(), "RESTAURANT(LUNCH)");
    EXPECT_EQ(w.orderServiceCode(), "SLA01");
    order(w, "F0001", "1");
    order(w, "F0002", "1");
    order(w, "B0001", "1", "100");
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE tableno = '5'"), 3);
    EXPECT_EQ(w.lstVwService->topLevelItemCount(), 3);
    EXPECT_EQ(test::filledGridRows(w.msgBillPending), QStringList{"5 | 1100.00"});

    w.cmdSavetable_Click();
    EXPECT_EQ(printed, (QStringList{"rptRest_KOT_1.rpt", "rptRest_KOT_11.rpt"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE Flug = 1"), 3);

    recallAndPreview(w, "5", "10", "10", "15");
    EXPECT_EQ(w.bill().BillNet, Money::fromTaka(1000));
    EXPECT_EQ(FormatMoney(w.bill().BillServiceAmt), "100.00");
    EXPECT_EQ(FormatMoney(w.bill().BillVatAmt), "165.00");
    EXPECT_EQ(w.txtAmount->text(), "1265.00");
    EXPECT_EQ(report::lastRequest().templateName, "rptRestsurent_Pesk.rpt");

    w.cboPay->setEditText("Credit Card");
    w.cboPay_KeyPress();
    w.cbocharge->setEditText("EBL MASTER");
    w.cbocharge_LostFocus();
    EXPECT_TRUE(w.cmdSave->isEnabled());
    printed.clear();
    w.cmdSave_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1 WHERE fldCard = 1265"), 1);
    // A master card through the eastern bank: the commission 3.5 % of 1265,
    // the account's own row under the commission's text, as the
    // restaurant's settlement writes it.
    const qint64 bill = variantNumber(database().scalar("SELECT kotno FROM bill1 WHERE fldCard = 1265"));
    const QString debit = QStringLiteral("RESTAURANT(LUNCH)_Restaurant"),
                  commission = QStringLiteral("RESTAURANT(LUNCH)(Bank Commission 3.50%)_Restaurant");
    EXPECT_EQ(test::cityRowsOf(database(), bill),
              (QStringList{test::cityRow("HA0002", "MASTER CREDIT CARD", debit, "1265.00", "0.00", "CREDIT CARD"),
                           test::cityRow("HA0025", "EASTERN BANK LTD. (CARD)", debit, "1265.00", "0.00", "CREDIT CARD"),
                           test::cityRow("HA0025", "EASTERN BANK LTD. (CARD)", commission, "0.00", "44.28", "CREDIT CARD"),
                           test::cityRow("HA0125", "EBL MASTER", commission, "1265.00", "0.00", "CREDIT CARD")}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE COALESCE(Outlet, '') <> 'RESTAURANT'"), 0);
    // The receipt is previewed, the settled copy printed, both after the commit.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt WHERE Taka = 1265"), 1);
    EXPECT_EQ(printed, (QStringList{"rptRestsurent_Pesk.rpt"}));
    EXPECT_TRUE(test::filledGridRows(w.msgBillPending).isEmpty());
}

// The restaurant's multi payment with every part ticked: 1265 taken as 100
// cash, 300 on a company, 700 by card and 165 by M-banking. Each city row
// read back with its reference, side, date, type and texts: the company and
// M-banking rows on the bill's room number, the card's four rows (scheme,
// bank, the bank's commission, the option account) on the KOT list and the
// card's name; the settled row's parts and breakdown; no money receipt.
TEST_F(OrderWindowTest, AMultiPaymentWithEveryPartTickedWritesEachPartsCityRowsWhole)
{
    auto& w = form<frmRestOrder>();
    openTable(w, "5");
    order(w, "F0001", "1");
    order(w, "F0002", "1");
    order(w, "B0001", "1", "100");
    w.cmdSavetable_Click();
    recallAndPreview(w, "5", "10", "10", "15");
    ASSERT_EQ(w.txtAmount->text(), "1265.00");
    test::choosePayMode(w, "Multi Payment");
    w.txtCash->setText("100");
    w.CheckCompany->setChecked(true);
    w.cboComCredit->setEditText("ACME LTD");
    w.txtCompany->setText("300");
    w.CheckCard->setChecked(true);
    w.cboCreditCard->setEditText(" EBL MASTER ");
    w.txtCard->setText("700");
    w.CheckBankCheque->setChecked(true);
    w.cboBankCheque->setEditText("BKASH");
    w.txtCheque->setText("165");
    w.txtComplementary->setText("50");
    prompts.clear();
    w.cmdSave_Click();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();
    const RecordSet b = database().query("SELECT * FROM bill1 WHERE paymode = 'Multi Payment'");
    ASSERT_EQ(b.rowCount(), 1);
    const qint64 bill = b.integer("kotno");
    QStringList parts;
    for (const char* col : {"amount", "fldCash", "fldCredit", "fldCard", "fldVoid", "fldComp"})
        parts << b.money(col).toString();
    EXPECT_EQ(parts.join(' '), "1265 100 300 700 165 50");
    EXPECT_EQ(b.text("fldString"),
              "Cash:  100, Company: ACME LTD : 300, Credit Card:  EBL MASTER  : 700, M-Banking: BKASH : 165");
    EXPECT_EQ(b.text("chargeto"), "0");
    EXPECT_EQ(b.text("paid"), "1");
    EXPECT_EQ(b.text("kotmain"), "12");

    const QString debit = QStringLiteral("RESTAURANT(LUNCH)_Restaurant"),
                  commission = QStringLiteral("RESTAURANT(LUNCH)(Bank Commission 3.50%)_Restaurant");
    const RecordSet c = database().query(
        "SELECT * FROM city WHERE BILL_NO = ? ORDER BY ItemId",
        {QString::number(bill)});
    QStringList rows;
    for (const RecordRow& r : c.each())
        rows << QStringList{r.text("AC_NO"), r.text("AC_NAME"), r.text("REF"), r.text("BY"),
                            r.money("DR").toString(), r.money("CR").toString(),
                            r.date("DATE").toString(Qt::ISODate), r.text("TYPE"), r.text("PERTICULAR"),
                            r.text("LedgerType"), r.text("CR_TYPE"), r.text("Card")}
                    .join(" | ");
    const QString on = QStringLiteral("2024-03-30");
    EXPECT_EQ(rows, (QStringList{
        "HA0200 | ACME LTD | 0 | CHARGE | 300 | 0 | " + on + " | FOOD | RESTAURANT(LUNCH) | COMPANY |  | ",
        "HA0002 | MASTER CREDIT CARD | 12 | CHARGE | 700 | 0 | " + on + " | FOOD | " + debit + " | CREDIT CARD |  | EBL MASTER",
        "HA0025 | EASTERN BANK LTD. (CARD) | 12 | CHARGE | 700 | 0 | " + on + " | FOOD | " + debit + " | CREDIT CARD |  | EBL MASTER",
        "HA0025 | EASTERN BANK LTD. (CARD) | 12 | PAYMENT | 0 | 24.5 | " + on + " | FOOD | " + commission
            + " | CREDIT CARD | ADJUSTMENT | EBL MASTER",
        "HA0125 | EBL MASTER | 12 | CHARGE | 700 | 0 | " + on + " | FOOD | " + commission + " | CREDIT CARD |  | EBL MASTER",
        "HA0116 | BKASH | 0 | CHARGE | 165 | 0 | " + on + " | FOOD | " + debit + " | M-BANKING |  | "}))
        << rows.join('\n').toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
}

// A bill settled at another workstation while this window still shows it:
// Course Edit and the K.O.T write nothing on its lines and say so.
TEST_F(OrderWindowTest, TheKitchenMarksOfABillSettledMeanwhileAreRefused)
{
    auto& w = form<frmRestOrder>();
    openTable(w, "5");
    order(w, "F0001", "1");
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 1);
    w.lstVwService->topLevelItem(0)->setCheckState(0, Qt::Checked);
    database().exec("UPDATE sales SET paid = 'Y', closer = 'Y'");
    w.cmdCourseUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "This bill already receive ...!!");
    w.cmdSavetable_Click();
    EXPECT_EQ(prompts.lastText(), "This bill already receive ...!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE Flug = 0 AND (Course IS NULL OR Course = '')"), 1);
}

// The Terminal box shows each order type with its meal whole
// ("RESTAURANT(LUNCH)", "ROOM SERVICE(BREAKFAST)", not "TAURANT(LUNCH)"), and
// the order list shows a long item name whole in its column.
TEST_F(OrderWindowTest, TheTerminalBoxAndTheOrderListShowTheirTextsWhole)
{
    addItem("F0009", "Chicken Biryani Special With Raita", 650);
    ASSERT_TRUE(windows::open(restaurant().orders.window));
    auto& w = form<frmRestOrder>();
    w.resize(1000, 600);
    QStringList cut;
    for (const QString& type : restaurant().orderTypes)
        for (int meal = 1; meal <= 4; ++meal) {
            openTable(w, "5", type, meal);
            QApplication::processEvents();
            ASSERT_TRUE(w.txtOrderTime->currentText().startsWith(type + QLatin1Char('(')))
                << w.txtOrderTime->currentText().toStdString();
            cut << test::cutComboTexts(w.txtOrderTime);
        }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();

    openTable(w, "5");
    order(w, "F0009", "1");
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 1);
    QApplication::processEvents();
    const QFontMetrics fm(w.lstVwService->font());
    EXPECT_GE(w.lstVwService->columnWidth(1), fm.horizontalAdvance("Chicken Biryani Special With Raita"));
}

// A preview after the bill was recalled shows the bill as it is then: the
// discount typed since in the window, a price changed on another workstation.
TEST_F(OrderWindowTest, APreviewShowsWhatChangedSinceTheBillWasRecalled)
{
    auto& w = form<frmRestOrder>();
    openTable(w, "5");
    order(w, "F0001", "1");
    order(w, "F0002", "1");
    w.cmdSavetable_Click();
    const auto shows = [&](const char* text) {
        return count("SELECT COUNT(*) FROM SalesSub WHERE itemname = ?", {QString::fromLatin1(text)}) == 1;
    };
    const auto preview = [&] {
        test::answerPayModeDialog(prompts);
        w.cmdpreview_Click();
    };
    recallAndPreview(w, "5", "10", "0", "0");
    EXPECT_TRUE(shows("Food Discount 10 %"));
    EXPECT_EQ(w.bill().BillNet, Money::fromTaka(900));

    w.txtFoodDis->setText("20");
    preview();
    EXPECT_TRUE(shows("Food Discount 20 %"));
    EXPECT_FALSE(shows("Food Discount 10 %"));
    EXPECT_EQ(w.bill().BillNet, Money::fromTaka(800));

    auto other = connectAgain();
    other->exec("UPDATE sales SET unitprice = 500, totalprice = 500 WHERE tableno = '5' AND itemcode = 'F0002'");
    preview();
    EXPECT_EQ(count("SELECT COUNT(*) FROM SalesSub WHERE itemname = 'Summary of Food ...' AND totalprice = 1100"), 1);
    EXPECT_EQ(w.bill().BillNet, Money::fromTaka(880));
}

// The preview hands its template the VAT as the bill's figure ("99",
// "61.5", "0"), the service charge to two places; the print gives both to
// two places, the VAT with its digit groups. Each row a bill of its own,
// worked by hand: 600 at 10 % service and 15 % VAT is 60 and 99; 400 at
// 2.5 % is 10, and 15 % of 410 is 61.5; 1000 with no charges.
TEST_F(OrderWindowTest, ThePreviewPassesTheVatAsItsFigureAndThePrintToTwoPlaces)
{
    const struct {
        const char* table;
        const char* item;
        const char* service;
        const char* vat;
        const char* previewService;
        const char* previewVat;
        const char* printedVat;
    } rows[] = {
        {"5", "F0001", "10", "15", "60.00", "99", "99.00"},
        {"6", "F0002", "2.5", "15", "10.00", "61.5", "61.50"},
        {"7", "D0001", "0", "0", "0.00", "0", "0.00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.table);
        auto& w = form<frmRestOrder>();
        openTable(w, row.table);
        order(w, row.item, row.item == QLatin1String("D0001") ? "25" : "1");
        recallAndPreview(w, row.table, "0", row.service, row.vat);
        const report::ReportRequest previewed = report::lastRequest();
        ASSERT_EQ(previewed.destination, report::Destination::Preview);
        EXPECT_EQ(report::formulaValue(previewed.formulas, "forTotalServiceCharge"), QString::fromLatin1(row.previewService));
        EXPECT_EQ(report::formulaValue(previewed.formulas, "forGovtTax"), QString::fromLatin1(row.previewVat));
        w.txtService->setEnabled(true);
        w.cmdBillPrint->setEnabled(true);
        test::answerPayModeDialog(prompts);
        w.cmdBillPrint_Click();
        const report::ReportRequest printedBill = report::lastRequest();
        ASSERT_EQ(printedBill.destination, report::Destination::Printer);
        EXPECT_EQ(report::formulaValue(printedBill.formulas, "forTotalServiceCharge"), QString::fromLatin1(row.previewService));
        EXPECT_EQ(report::formulaValue(printedBill.formulas, "forGovtTax"), QString::fromLatin1(row.printedVat));
        forms::unloadAll();
        prompts.clear();
    }
}

TEST_F(OrderWindowTest, ARoomOrderGoesOnTheRoomsFolioAndANoPostingStayIsRefused)
{
    inHouse(205);
    inHouse(301, true);
    auto& w = form<frmRestOrder>();
    openTable(w, "R205", "ROOM SERVICE");
    order(w, "F0001", "1");
    recallAndPreview(w, "R205", "0", "0", "0");
    w.cboPay->setEditText("Room Transfer");
    w.cboPay_KeyPress();
    w.cbocharge->setEditText("205");
    w.cbocharge_KeyPress();
    w.cbocharge_LostFocus();
    ASSERT_TRUE(w.cmdSave->isEnabled());
    w.cmdSave_Click();
    EXPECT_EQ(prompts.texts().filter("The bill is posted in room no : 205").size(), 1);
    // The folio line: the bill's title, the restaurant's code and outlet, the
    // bill's amounts with nothing credited.
    const RecordSet line = database().query("SELECT Sname, scode, paid_out, ammount, credit, service, tax FROM s1 "
                                            "WHERE roomno = 205");
    ASSERT_EQ(line.rowCount(), 1);
    EXPECT_EQ(line.text("Sname"), "Restaurant Bill");
    EXPECT_EQ(line.text("scode"), "SBA01");
    EXPECT_EQ(variantNumber(line.value("paid_out")), 1);
    EXPECT_EQ(line.money("ammount"), Money::fromTaka(600));
    EXPECT_EQ(line.money("credit"), Money());
    EXPECT_EQ(line.money("service"), Money());
    EXPECT_EQ(line.money("tax"), Money());

    prompts.clear();
    openTable(w, "R301", "ROOM SERVICE");
    EXPECT_EQ(prompts.texts().filter("Room charge not allow ...!!!").size(), 1);
    order(w, "F0002", "1");
    recallAndPreview(w, "R301", "0", "0", "0");
    w.cboPay->setEditText("Room Transfer");
    w.cboPay_KeyPress();
    w.cbocharge->setEditText("301");
    w.cbocharge_KeyPress();
    w.cbocharge_LostFocus();
    prompts.clear();
    w.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Room charge not allow ...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 301"), 0);
}

// A room order to a room in house without the routing of its food charges:
// the cashier is told, in the room's box, that the bill is not posted, and
// nothing is written; the bill stays open on the tab.
TEST_F(OrderWindowTest, ARoomWithoutItsFoodRoutingIsRefusedAtBillReceive)
{
    inHouse(206);
    database().exec("DELETE FROM Cto1 WHERE ROOMNO = 206 AND SERNAME = 'FOOD'");
    auto& w = form<frmRestOrder>();
    openTable(w, "R206", "ROOM SERVICE");
    order(w, "F0001", "1");
    recallAndPreview(w, "R206", "0", "0", "0");
    w.cboPay->setEditText("Room Transfer");
    w.cboPay_KeyPress();
    w.cbocharge->setEditText("206");
    w.cbocharge_KeyPress();
    w.cbocharge_LostFocus();
    ASSERT_TRUE(w.cmdSave->isEnabled());
    prompts.clear();
    w.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"The room has no bill routing for its food charges: the bill is not posted...!!!"});
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 206"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1"), 0);
    EXPECT_FALSE(w.txtPrBillno->text().isEmpty());
}

// A table's bill charged to a room with a food discount and a tip: the
// room's bill row, the folio's sale line at the discounted food with the
// bill's service and VAT and the discount in taka, then the tip's own line.
TEST_F(OrderWindowTest, ATablesBillChargedToARoomPostsItsSaleAndItsTipAsTwoFolioLines)
{
    inHouse(205);
    auto& w = form<frmRestOrder>();
    openTable(w, "5");
    order(w, "F0001", "1");
    const qint64 bill = w.txtOrderBillNo->text().toLongLong();
    w.Pesk->setCurrentIndex(1);
    w.txtPrTableNo->setText("5");
    w.txtPrTableNo_KeyPress();
    w.txtFoodDis->setText("10");
    w.txtRestCancel->setText("regular guest");
    w.txtTips->setText("25.50");
    if (w.cboRoomNo->currentText().isEmpty())
        prompts.answer(ui::Answer::No);
    w.cmdOk_Click();
    test::answerPayModeDialog(prompts);
    w.cmdpreview_Click();
    w.cboPay->setEditText("Room Transfer");
    w.cboPay_KeyPress();
    w.cbocharge->setEditText("205");
    w.cbocharge_KeyPress();
    w.cbocharge_LostFocus();
    ASSERT_TRUE(w.cmdSave->isEnabled());
    prompts.clear();
    w.cmdSave_Click();
    EXPECT_EQ(prompts.texts().filter("The bill is posted in room no : 205").size(), 1);
    const RecordSet row = database().query("SELECT tableno, Roomno, chargeto, fldString, paid FROM bill1 WHERE kotno = ?",
                                           {bill});
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.text("tableno"), "0");
    EXPECT_EQ(variantNumber(row.value("Roomno")), 205);
    EXPECT_EQ(row.text("chargeto"), "205");
    EXPECT_EQ(row.text("fldString"), "Credit to Room 205");
    const RecordSet header = database().query("SELECT totalcost, Service, tax FROM tbldiscount WHERE kotno = ?", {bill});
    ASSERT_EQ(header.rowCount(), 1);
    EXPECT_EQ(header.money("totalcost"), Money::fromTaka(540));  // 600 less 10 %
    RecordSet lines = database().query(
        "SELECT itemid, Sname, ammount, credit, service, tax, st, trbillno, sel FROM s1 WHERE roomno = 205 ORDER BY itemid");
    ASSERT_EQ(lines.rowCount(), 2);
    EXPECT_EQ(lines.text("Sname"), "Restaurant Bill");
    EXPECT_EQ(lines.money("ammount"), Money::fromTaka(540));
    EXPECT_EQ(lines.money("credit"), Money());
    EXPECT_EQ(lines.money("service"), header.money("Service"));
    EXPECT_EQ(lines.money("tax"), header.money("tax"));
    EXPECT_EQ(lines.text("st").trimmed(), "60");
    EXPECT_EQ(lines.text("trbillno").trimmed(), QString::number(bill));
    EXPECT_EQ(lines.text("sel").trimmed(), QString::number(bill));
    const auto first = variantNumber(lines.value("itemid"));
    lines.moveNext();
    EXPECT_EQ(variantNumber(lines.value("itemid")), first + 1);
    EXPECT_EQ(lines.text("Sname"), "TIPS");
    EXPECT_EQ(lines.money("ammount"), Money::fromPoisa(2550));
    EXPECT_EQ(lines.money("service"), Money());
    EXPECT_EQ(lines.money("tax"), Money());
}

// Room Transfer offers the in-house rooms in room order with the first
// selected and its guests shown, a room's bill as a table's: the cashier
// picks the room it goes to, and it is posted there.
TEST_F(OrderWindowTest, RoomTransferStartsAtTheFirstInHouseRoomAndPostsToThePickedOne)
{
    inHouse(101);
    inHouse(201);
    auto& w = form<frmRestOrder>();
    openTable(w, "R201", "ROOM SERVICE");
    order(w, "F0001", "1");
    recallAndPreview(w, "R201", "0", "0", "0");
    w.cboPay->setEditText("Room Transfer");
    w.cboPay_KeyPress();
    ASSERT_EQ(w.cbocharge->count(), 2);
    EXPECT_EQ(w.cbocharge->itemText(0), "101");
    EXPECT_EQ(w.cbocharge->itemText(1), "201");
    EXPECT_EQ(w.cbocharge->currentText(), "101");
    EXPECT_FALSE(w.lblgName->text().isEmpty());
    w.cbocharge->setCurrentIndex(1);
    w.cbocharge_Click();
    w.cbocharge_KeyPress();
    w.cbocharge_LostFocus();
    ASSERT_TRUE(w.cmdSave->isEnabled());
    w.cmdSave_Click();
    EXPECT_EQ(prompts.texts().filter("The bill is posted in room no : 201").size(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 101"), 0);

    openTable(w, "5");
    order(w, "F0002", "1");
    recallAndPreview(w, "5", "0", "0", "0");
    w.cboPay->setEditText("Room Transfer");
    w.cboPay_KeyPress();
    EXPECT_EQ(w.cbocharge->currentText(), "101");
}

TEST_F(OrderWindowTest, ABuffetOrderedUnderTheBuffetTypeBecomesItsComponents)
{
    auto& w = form<frmRestOrder>();
    openTable(w, "7", "BUFFET MENU");
    EXPECT_EQ(w.txtOrderTime->currentText(), "BUFFET MENU(LUNCH)");
    order(w, "ZA001", "2");
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE tableno = '7'"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblBuffetLink WHERE fldQty = 2 AND fldTot = 300"), 1);
    // A dish under the buffet type is refused with a message, not dropped silently.
    order(w, "F0001", "1");
    EXPECT_EQ(prompts.lastText(), "Item # F0001 is not a buffet menu...!!!");
}

// What a clerk may type into a number box that is no number of its range: each
// is refused naming the box, and nothing is worked out or written.
namespace {
const char* const kTypedTexts[] = {"12abc", "1e18", "abc", "NaN", "inf", "-5", "1,5,0", "9999999999999"};

// A money box's refusal: an amount from 0 in whole poisa.
QString amountRefusalOf(const QString&, const QString& box)
{
    return numberRefusal(box, NumberRange::from(Money(), kMostEntered, 2));
}

// A percentage box's: from 0 to 100, to two places.
const NumberRange kPercent = NumberRange::from(Money(), Money::fromTaka(100), 2);
}  // namespace

TEST_F(OrderWindowTest, TheBillsTypedBoxesRefuseWhatIsNoNumberNamingTheBox)
{
    auto& w = form<frmRestOrder>();
    openTable(w, "5");
    order(w, "F0001", "1");
    w.cmdSavetable_Click();
    w.Pesk->setCurrentIndex(1);
    w.txtPrTableNo->setText("5");
    w.txtPrTableNo_KeyPress();
    const Money grossBefore = w.bill().FoodGross;

    // Process (OK): the room, the covers, the discounts and the tips.
    struct Box {
        QLineEdit* box;
        QString name;
        bool whole;
        qint64 high;
        bool percent = false;  // a discount "%": a percentage from 0 to 100
    };
    for (const Box& b : {Box{w.txtRoomNo, "Room No", true, entry::kLargestRoomNo}, Box{w.txtPrPAX, "PAX", true, 9999},
                         Box{w.txtFoodDis, "Food Discount", false, 0, true},
                         Box{w.txtBeverageDis, "Beverage Discount", false, 0, true}, Box{w.txtTips, "Tips", false, 0}}) {
        const QString kept = b.box->text();
        for (const char* typed : kTypedTexts) {
            SCOPED_TRACE(b.name.toStdString() + " " + typed);
            prompts.clear();
            b.box->setText(typed);
            w.cmdOk->setEnabled(true);
            w.cmdOk_Click();
            const QString expected = b.whole     ? numberRefusal(b.name, NumberRange::from(Money(), Money::fromTaka(b.high), 0))
                                     : b.percent ? numberRefusal(b.name, kPercent)
                                                 : amountRefusalOf(typed, b.name);
            EXPECT_EQ(prompts.texts(), QStringList{expected});
            EXPECT_TRUE(w.cmdOk->isEnabled());
            EXPECT_EQ(w.bill().FoodGross, grossBefore);  // the bill was not worked out
        }
        b.box->setText(kept);
    }

    // Service and VAT are percentages from 0 to 100.
    prompts.answer(ui::Answer::No);  // no room to select
    w.cmdOk_Click();
    w.cmdBillPrintDont_Click();
    for (const char* typed : {"12abc", "1e18", "abc", "NaN", "inf", "-5", "1,5,0", "101"}) {
        for (auto [box, button, name] : {std::tuple{w.txtService, &frmRestOrder::cmdService_Click, "Service"},
                                         std::tuple{w.txtVAT, &frmRestOrder::cmdVAT_Click, "VAT"}}) {
            SCOPED_TRACE(std::string(name) + " " + typed);
            prompts.clear();
            box->setText(typed);
            (w.*button)();
            EXPECT_EQ(prompts.texts(),
                      QStringList{numberRefusal(name, kPercent)});
            EXPECT_TRUE(box->isEnabled());
            EXPECT_EQ(w.bill().SerPercent, Money());
            EXPECT_EQ(w.bill().VatPercent, Money());
        }
    }
    w.txtService->setText("10");
    w.cmdService_Click();
    w.txtVAT->setText("15");
    w.cmdVAT_Click();
    test::answerPayModeDialog(prompts);
    w.cmdpreview_Click();
    w.cboPay->setEditText("Credit Card");
    w.cboPay_KeyPress();
    w.cbocharge->setEditText("EBL MASTER");
    w.cbocharge_LostFocus();
    ASSERT_TRUE(w.cmdSave->isEnabled());

    // The settlement's amounts.
    for (const auto& [box, name] :
         {std::pair{w.txtAmount, "Amount"}, std::pair{w.txtCash, "Cash"},
          std::pair{w.txtCompany, "Company"}, std::pair{w.txtCard, "Card"}, std::pair{w.txtCheque, "Cheque"},
          std::pair{w.txtComplementary, "Complimentary"}}) {
        const QString kept = box->text();
        for (const char* typed : kTypedTexts) {
            SCOPED_TRACE(std::string(name) + " " + typed);
            prompts.clear();
            box->setText(typed);
            w.cmdSave_Click();
            EXPECT_EQ(prompts.texts(), QStringList{amountRefusalOf(typed, name)});
            EXPECT_EQ(count("SELECT COUNT(*) FROM bill1"), 0);
            EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
        }
        box->setText(kept);
    }
    printed.clear();
    w.cmdSave_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1"), 1);
}

// The order type left for another window (Service Entry opened from the
// menu, a click into it) brings no meal chooser up over that window, where
// the modal chooser held every click until Escape; the chooser comes when the
// waiter is back and leaves the box within the order window.
TEST_F(OrderWindowTest, TheOrderTypeLeftForAnotherWindowBringsTheMealChooserOnlyBackInTheOrderWindow)
{
    QMainWindow main;
    QMdiArea* area = test::showWorkingArea(main);
    auto& w = hotel::test::openForm<frmRestOrder>();
    QApplication::processEvents();
    auto* orderSub = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    ASSERT_NE(orderSub, nullptr);
    w.cmdNewtable_Click();
    w.txtTableNo->setText("5");
    w.txtTableNo_KeyPress();
    w.txtOrderTime->setEditText("RESTAURANT");
    w.txtOrderTime->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(w.txtOrderTime->hasFocus());
    int choosers = 0;
    auto chooseLunch = [&choosers](QDialog& d) {
        ++choosers;
        auto& chooser = dynamic_cast<frmRestaurantModule&>(d);
        chooser.Option2->click();
        chooser.cmdClose_Click();
        return int(QDialog::Accepted);
    };
    prompts.onDialog(chooseLunch);

    auto* elsewhere = new QLineEdit;
    QMdiSubWindow* other = area->addSubWindow(elsewhere);
    other->show();  // opened from the menu: the area activates it
    QApplication::processEvents();
    ASSERT_TRUE(elsewhere->hasFocus());
    EXPECT_EQ(choosers, 0) << "a chooser came up over the window opened";
    for (Qt::FocusReason how : {Qt::OtherFocusReason, Qt::MouseFocusReason}) {
        area->setActiveSubWindow(orderSub);
        w.txtOrderTime->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(w.txtOrderTime->hasFocus());
        area->setActiveSubWindow(other);
        elsewhere->setFocus(how);
        QApplication::processEvents();
        ASSERT_TRUE(elsewhere->hasFocus());
        EXPECT_EQ(choosers, 0) << "a chooser came up over the other window";
        EXPECT_TRUE(w.txtOrderTime->isEnabled());
        EXPECT_EQ(w.txtOrderTime->currentText(), "RESTAURANT");
    }

    area->setActiveSubWindow(orderSub);
    w.txtOrderTime->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(w.txtOrderTime->hasFocus());
    w.ListMenuRestaurant->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(choosers, 1);
    EXPECT_EQ(w.txtOrderTime->currentText(), "RESTAURANT(LUNCH)");
    EXPECT_TRUE(w.txtWaiterNo->hasFocus());
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// A line is saved however the clerk leaves it for the next: Enter through
// the remark and the KOT number as before, Tab along the same path, or a
// click from the quantity or the remark on to the next item (the item name,
// the menu list, the order list), which would otherwise take the line's
// boxes over and drop it.
// The bill side's percentage, tips and reason boxes by Enter (either Enter
// key): each goes where its button or the charge-to list allows; a typed
// text, keys other than Enter among it, stays as typed.
TEST_F(OrderWindowTest, TheServiceVatTipsAndReasonBoxesGoOnByEnterAsTheirButtonsAllow)
{
    QMainWindow main;
    test::showWorkingArea(main);
    auto& w = hotel::test::openForm<frmRestOrder>();
    QApplication::processEvents();
    openTable(w, "5");
    order(w, "F0001", "1");
    w.Pesk->setCurrentIndex(1);
    w.txtPrTableNo->setText("5");
    w.txtPrTableNo_KeyPress();
    QApplication::processEvents();
    const struct {
        const char* what;
        QLineEdit* box;
        std::function<void()> state;
        const char* typed;
        QWidget* focus;
        QPushButton* enabledAfter;  // nullptr: nothing to check
    } cases[] = {
        {"service, its button offered", w.txtService, [&] { w.cmdService->setEnabled(true); }, "12.5", w.cmdService,
         nullptr},
        {"service, its button taken", w.txtService,
         [&] { w.cmdService->setEnabled(false); w.cmdOk->setEnabled(true); }, "10", w.cmdOk, nullptr},
        {"VAT, its button offered", w.txtVAT, [&] { w.cmdVAT->setEnabled(true); }, "15", w.cmdVAT, nullptr},
        {"VAT, its button taken", w.txtVAT, [&] { w.cmdVAT->setEnabled(false); w.cmdOk->setEnabled(true); }, "7.5",
         w.cmdOk, nullptr},
        {"tips, Ok not offered", w.txtTips, [&] { w.cmdOk->setEnabled(false); }, "50", w.cmdOk, w.cmdOk},
        {"reason, the charge-to list shown", w.txtRestCancel,
         [&] { w.txtRestCancel->show(); w.cbocharge->show(); w.cmdSave->setEnabled(false); }, "owner's guest",
         w.cbocharge, nullptr},
        {"reason, no charge-to list", w.txtRestCancel,
         [&] { w.txtRestCancel->show(); w.cbocharge->hide(); w.cmdSave->setEnabled(false); }, "spilt", w.cmdSave,
         w.cmdSave},
    };
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (enter == Qt::Key_Enter ? " (keypad)" : ""));
            c.state();
            c.box->setEnabled(true);
            c.box->clear();
            c.box->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            QTest::keyClicks(c.box, QString::fromLatin1(c.typed));
            QTest::keyClick(c.box, enter);
            QApplication::processEvents();
            EXPECT_EQ(c.box->text(), QString::fromLatin1(c.typed));
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QWidget* at = QApplication::focusWidget();
            EXPECT_TRUE(at == c.focus || at->parentWidget() == c.focus) << qPrintable(at->objectName());
            if (c.enabledAfter) {
                EXPECT_TRUE(c.enabledAfter->isEnabled());
            }
        }
    }
    forms::setMdiArea(nullptr);
}

TEST_F(OrderWindowTest, ALineIsSavedByEnterByTabOrByGoingOnToTheNextItem)
{
    QMainWindow main;
    test::showWorkingArea(main);
    auto& w = hotel::test::openForm<frmRestOrder>();
    QApplication::processEvents();
    openTable(w, "5");
    auto key = [](int k) {
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(at, &press);
        QApplication::processEvents();
    };
    auto clickInto = [](QWidget* box) {
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    };
    const struct {
        const char* name;
        const char* item;
        std::function<void()> leave;
    } cases[] = {
        {"Enter in the quantity, the remark and the KOT number", "F0001",
         [&] { key(Qt::Key_Return); key(Qt::Key_Return); key(Qt::Key_Return); }},
        {"Tab along the same boxes", "F0002",
         [&] {
             key(Qt::Key_Tab);
             EXPECT_TRUE(w.cboRemarks->hasFocus()) << "Tab goes from the quantity to the remark";
             key(Qt::Key_Tab);
             EXPECT_TRUE(w.txtOrderKotNo->hasFocus()) << "and on to the KOT number";
             key(Qt::Key_Tab);
         }},
        {"a click from the remark into the item name", "D0001",
         [&] { key(Qt::Key_Return); clickInto(w.txtOrderItemName); }},
        {"a click from the quantity on the menu list", "R0001", [&] { clickInto(w.ListMenuRestaurant); }},
        {"a click from the quantity on the order list", "S0001", [&] { clickInto(w.lstVwService); }},
    };
    int lines = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        w.txtItemCode->setText(c.item);
        w.txtItemCode_LostFocus();
        ASSERT_FALSE(w.txtOrderItemName->text().isEmpty());
        clickInto(w.txtOredrQty);
        ASSERT_TRUE(w.txtOredrQty->hasFocus());
        w.txtOredrQty->setText("2");
        c.leave();
        EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE tableno = '5' AND itemcode = ? AND quentity = 2", {c.item}), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE tableno = '5'"), ++lines);
        EXPECT_TRUE(w.txtItemCode->text().isEmpty()) << "the boxes are free for the next item";
        // The emptied name lists the menu from its first item again, as an
        // empty name's search does, not the saved item's matches.
        EXPECT_EQ(w.ListMenuRestaurant->count(), 7);
        EXPECT_EQ(w.ListMenuRestaurant->currentRow(), 0);
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    }
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// "&Continue" on a table with open lines: Enter at its question takes No,
// which only hands the cursor to "&New"; Yes takes up the bill, its header
// boxes fixed, and leaves the cursor in the item code for the next line.
TEST_F(OrderWindowTest, ContinueTakesUpTheTablesBillWithTheCursorInTheItemCode)
{
    QMainWindow main;
    test::showWorkingArea(main);
    auto& w = hotel::test::openForm<frmRestOrder>();
    QApplication::processEvents();
    EXPECT_TRUE(w.cmdSavetable->isEnabled()) << "the main restaurant's K.O.T is usable from the start";
    openTable(w, "5");
    order(w, "F0001", "1");
    const QString bill = w.txtOrderBillNo->text();
    ASSERT_FALSE(bill.isEmpty());
    w.cmdNewtable_Click();
    w.txtTableNo->setText("5");
    w.txtTableNo_KeyPress();
    QApplication::processEvents();
    ASSERT_TRUE(w.cmdUpdate->isEnabled());
    ASSERT_TRUE(w.cmdUpdate->hasFocus());
    prompts.clear();
    QTest::keyClick(w.cmdUpdate, Qt::Key_Space);  // the button pressed; Enter at the question
    QApplication::processEvents();
    EXPECT_EQ(prompts.lastText(), "Do you want to continue this table...???");
    EXPECT_TRUE(w.cmdNewtable->hasFocus());
    EXPECT_TRUE(w.txtOrderBillNo->text().isEmpty());
    EXPECT_TRUE(w.cmdUpdate->isEnabled());
    prompts.answer(ui::Answer::Yes);
    w.cmdUpdate->click();
    QApplication::processEvents();
    EXPECT_EQ(w.txtOrderBillNo->text(), bill);
    EXPECT_EQ(w.txtOrderKotNo->text(), "12");
    EXPECT_EQ(w.txtPAX->text(), "2");
    EXPECT_EQ(w.txtOrderTime->currentText(), "RESTAURANT(LUNCH)");
    EXPECT_TRUE(w.txtTableNo->isReadOnly());
    EXPECT_TRUE(w.txtOrderBillNo->isReadOnly());
    EXPECT_FALSE(w.txtOrderTime->isEnabled());
    EXPECT_FALSE(w.cmdUpdate->isEnabled());
    EXPECT_TRUE(w.txtItemCode->hasFocus());
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// A click on either tab takes back "&Bill Receive" and the pay mode
// whatever they were; the bill tab gives the cursor to its table box, and
// the order tab starts a new table, a half-entered line dropped.
TEST_F(OrderWindowTest, EachTabTakesBackTheReceiveAndTheOrderTabStartsANewTable)
{
    QMainWindow main;
    test::showWorkingArea(main);
    auto& w = hotel::test::openForm<frmRestOrder>();
    QApplication::processEvents();
    openTable(w, "5");
    w.txtItemCode->setText("F0001");
    w.txtItemCode_LostFocus();
    w.txtOredrQty->setText("2");
    auto clickTab = [&](int i) {
        QTabBar* bar = w.Pesk->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        QApplication::processEvents();
        ASSERT_EQ(w.Pesk->currentIndex(), i);
    };
    for (int tab : {1, 0}) {
        SCOPED_TRACE(tab);
        w.cmdSave->setEnabled(true);
        w.cboPay->setEnabled(true);
        clickTab(tab);
        EXPECT_FALSE(w.cmdSave->isEnabled());
        EXPECT_FALSE(w.cboPay->isEnabled());
    }
    EXPECT_TRUE(w.txtTableNo->text().isEmpty());
    EXPECT_FALSE(w.txtTableNo->isReadOnly());
    EXPECT_TRUE(w.txtTableNo->hasFocus());
    for (QLineEdit* b : {w.txtItemCode, w.txtOrderItemName, w.txtOredrQty, w.txtOrderBillNo})
        EXPECT_TRUE(b->text().isEmpty()) << qPrintable(b->objectName());
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales"), 0);
    clickTab(1);
    EXPECT_TRUE(w.txtPrTableNo->hasFocus());

    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// Every outlet's pay-mode dialog carries its own outlet's title, the same
// five kinds of bill and its two buttons, and stands on the guest bill as it
// opens.
TEST_F(OrderWindowTest, EveryOutletsPayModeDialogCarriesItsCaptions)
{
    struct Row {
        const char* outlet;
        const char* title;
    };
    for (const Row& r : {Row{"restaurant", "Message _|_ Restaurant..."}, Row{"bakery", "Message _|_ (Bakery)"},
                         Row{"bar", "Message _|_Tolvex  Bar ..."}, Row{"finedining", "Message _|_ Velmor"},
                         Row{"poolbar", "Message _|_ Qird"}}) {
        SCOPED_TRACE(r.outlet);
        frmRestpPaymode dialog(test::outletOf(QString::fromLatin1(r.outlet)), QStringLiteral("?"), [] {});
        test::expectCaptions(&dialog, {{"", r.title},
                                       {"Option1", "Complementary"},
                                       {"Option2", "House Use"},
                                       {"Option3", "Entertainment"},
                                       {"Option4", "Guest Bill"},
                                       {"Option5", "Staff Sales"},
                                       {"cmdOk", "&Ok"},
                                       {"cmdClose", "&Close"}});
        EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(r.title));
        EXPECT_TRUE(dialog.Option4->isChecked());
    }
}

// Every outlet's order window opens with "Item &Cancel" usable, and "&Item
// Edit" usable only at the main restaurant; with no bill taken up the cancel
// asks nothing and writes nothing, it only sends the cursor to "&New", and
// "&New" leaves it usable.
TEST_F(OrderWindowTest, ItemCancelIsUsableAtOpeningAndWithNoBillOnlyGoesToNew)
{
    QMainWindow main;
    test::showWorkingArea(main);
    struct Row {
        const char* name;
        bool itemEditAtOpening;
    };
    for (const Row& r : {Row{"frmRestOrder", true}, Row{"frmRestOrderB", false}, Row{"frmRestOrderK", false},
                         Row{"frmRestOrderR", false}, Row{"frmRestOrderS", false}}) {
        const char* name = r.name;
        SCOPED_TRACE(name);
        OrderWindow* w = orderWindowOpenedAs(name);
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->cmdItemcancel->isEnabled());
        EXPECT_EQ(w->cmdItemEdit->isEnabled(), r.itemEditAtOpening);
        const auto pressCancel = [&] {
            w->txtTableNo->setFocus();
            QTest::mouseClick(w->cmdItemcancel, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_TRUE(w->cmdNewtable->hasFocus());
        };
        pressCancel();
        QTest::mouseClick(w->cmdNewtable, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(w->cmdItemcancel->isEnabled());
        EXPECT_FALSE(w->cmdItemEdit->isEnabled());
        pressCancel();
        forms::unloadAll();
    }
    forms::setMdiArea(nullptr);
}

// The main restaurant's window opens with "&Item Edit" usable: pressed
// with no line picked it only asks for one and sends the cursor to "&New",
// writing nothing; "&New" then takes it away. "&Continue" waits at every
// desk for a table with open lines, as with no line listed its Yes would
// have no bill to take up.
TEST_F(OrderWindowTest, ItemEditAtOpeningOnlyAsksForALineAndContinueWaitsForATable)
{
    QMainWindow main;
    test::showWorkingArea(main);
    for (const char* name : {"frmRestOrder", "frmRestOrderB", "frmRestOrderK", "frmRestOrderR", "frmRestOrderS"}) {
        SCOPED_TRACE(name);
        OrderWindow* w = orderWindowOpenedAs(name);
        ASSERT_TRUE(w);
        EXPECT_FALSE(w->cmdUpdate->isEnabled());
        forms::unloadAll();
    }

    auto& w = hotel::test::openForm<frmRestOrder>();
    QApplication::processEvents();
    ASSERT_TRUE(w.cmdItemEdit->isEnabled());
    prompts.clear();
    w.txtTableNo->setFocus();
    QTest::mouseClick(w.cmdItemEdit, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Warning: Select a record to edit...!!!"});
    EXPECT_TRUE(w.cmdNewtable->hasFocus());
    EXPECT_TRUE(w.cmdItemEdit->isEnabled());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales"), 0);
    QTest::mouseClick(w.cmdNewtable, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(w.cmdItemEdit->isEnabled());
    EXPECT_FALSE(w.cmdUpdate->isEnabled());

    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// A waiter the hotel has not entered is refused in the window's own words.
TEST_F(OrderWindowTest, AWaiterNotEnteredIsRefusedInTheWindowsOwnWords)
{
    auto& w = form<frmRestOrder>();
    w.cmdNewtable_Click();
    w.txtTableNo->setText("5");
    w.txtTableNo_KeyPress();
    w.txtOrderTime->setEditText("RESTAURANT");
    prompts.onDialog([](QDialog& d) {
        auto& chooser = dynamic_cast<frmRestaurantModule&>(d);
        chooser.Option2->click();
        chooser.cmdClose_Click();
        return int(QDialog::Accepted);
    });
    w.txtOrderTime_LostFocus();
    prompts.clear();
    w.setWaiterText("NOBODY");
    w.txtWaiterNo_LostFocus();
    EXPECT_EQ(prompts.texts(), QStringList{"The waiter id # NOBODY is not valid...!!!"});
    EXPECT_TRUE(w.waiterText().isEmpty());
}

// The food and beverage discounts are percentages (marked "%"): a money-
// sized number is refused naming its box at Bill Print and at the receive,
// as at Process, and nothing is printed or received ("4,500" printed a bill
// with a net of -44,000.00; "1,000.5" received 8,649 of 10,150). A tip typed
// after Process is refused naming its box: only Process and the print store
// the tips, so it would be received and stored nowhere.
TEST_F(OrderWindowTest, TheDiscountPercentagesAreBoundAtThePrintAndTheReceiveAndALateTipIsRefused)
{
    auto& w = form<frmRestOrder>();
    openTable(w, "5");
    order(w, "F0001", "1");
    order(w, "B0001", "1", "150");
    recallAndPreview(w, "5", "0", "0", "0");
    const qint64 bill = qRound64(variantNumber(database().scalar("SELECT MIN(kotno) FROM sales")));
    const Money total = money("SELECT ttotal FROM tbldiscount WHERE kotno = ?", {bill});
    w.cboPay->setEditText("Cash");
    w.cboPay_KeyPress();
    const NumberRange percent = kPercent;
    for (const auto& [box, name, typed] : {std::tuple{w.txtFoodDis, QStringLiteral("Food Discount"), "4,500"},
                                           std::tuple{w.txtBeverageDis, QStringLiteral("Beverage Discount"), "1,000.5"}}) {
        SCOPED_TRACE(name.toStdString());
        box->setText(QString::fromLatin1(typed));
        prompts.clear();
        w.cmdBillPrint_Click();
        EXPECT_EQ(prompts.texts(), QStringList{numberRefusal(name, percent)});
        prompts.clear();
        w.cmdSave_Click();
        EXPECT_EQ(prompts.texts(), QStringList{numberRefusal(name, percent)});
        EXPECT_EQ(money("SELECT ttotal FROM tbldiscount WHERE kotno = ?", {bill}), total);
        EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE billprint = 'Y'"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM bill1"), 0);
        box->setText(QStringLiteral("0"));
    }
    w.txtTips->setText("50");
    prompts.clear();
    w.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Tips was changed after the bill was processed: press Process again ...!!!"});
    EXPECT_TRUE(entry::isMarkedRefused(w.txtTips));
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1"), 0);
    // Processed again, the tip is stored with the bill and received with it.
    w.cmdOk->setEnabled(true);
    prompts.answer(ui::Answer::No);
    w.cmdOk_Click();
    EXPECT_EQ(money("SELECT Tips FROM AllResDiscount WHERE kotno = ?", {bill}), Money::fromTaka(50));
}

// The order's price and quantity are typed boxes. A quantity that is no
// number is answered with the form's words and the box emptied; one past the
// box's places or sign is refused naming the box and its bound, marked with
// its text left as typed; no line is written. A quantity to three places is
// read whole ("1,000" is 1000, never 1).
TEST_F(OrderWindowTest, AQuantityOrPriceTheBoxCannotReadIsRefusedAndMarked)
{
    auto& w = form<frmRestOrder>();
    openTable(w, "5");
    const QString bound = entry::typedRefusal(*entry::typedBox(w.txtOredrQty), QStringLiteral("-1"));
    ASSERT_TRUE(bound.startsWith("Quantity must be a number from 0 to ")) << qPrintable(bound);
    for (const auto& [typed, pastBound] : {std::pair{"1e3", false}, std::pair{"12abc", false}, std::pair{"\u09E8", false},
                                           std::pair{"0.0005", true}, std::pair{"-1", true},
                                           std::pair{"99999999999999", true}}) {
        SCOPED_TRACE(typed);
        w.txtItemCode->setText("F0001");
        w.txtItemCode_LostFocus();
        w.txtOredrQty->setText(QString::fromUtf8(typed));
        prompts.clear();
        w.txtOredrQty_LostFocus();
        EXPECT_EQ(prompts.texts(), QStringList{pastBound ? bound : QStringLiteral("Please Enter Number")});
        EXPECT_EQ(w.txtOredrQty->text(), pastBound ? QString::fromUtf8(typed) : QString());
        EXPECT_EQ(entry::isMarkedRefused(w.txtOredrQty), pastBound);
        EXPECT_EQ(count("SELECT COUNT(*) FROM sales"), 0);
    }
    w.txtOredrQty->setText("1,000");
    prompts.clear();
    w.txtOredrQty_LostFocus();
    EXPECT_EQ(prompts.texts(), QStringList());
    EXPECT_EQ(w.txtOrderTotalPrice->text(), (entry::typedPeek(w.txtOrderRate).value_or(Money()) * 1000).toString());
    // The open item's price and quantity, read the same way.
    w.txtItemCode2->setText("X1");
    w.txtOpenItemName->setText("OPEN FOOD");
    for (const auto& [price, qty, refused] : {std::tuple{"12abc", "1", "txtUnitPrice2"}, std::tuple{"100", "1e3", "txtQuantity2"},
                                              std::tuple{"100.005", "1", "txtUnitPrice2"}}) {
        SCOPED_TRACE(std::string(price) + " " + qty);
        w.txtUnitPrice2->setText(price);
        w.txtQuantity2->setText(qty);
        prompts.clear();
        w.cmdOK2_Click();
        EXPECT_EQ(prompts.texts(), QStringList{"Please Enter Number"});
        QLineEdit* box = QString::fromLatin1(refused) == "txtUnitPrice2" ? w.txtUnitPrice2 : w.txtQuantity2;
        EXPECT_TRUE(entry::isMarkedRefused(box));
        EXPECT_EQ(box->text(), QString::fromLatin1(QString::fromLatin1(refused) == "txtUnitPrice2" ? price : qty));
    }
}

// An open item typed through its frame with the keys: Enter goes name,
// price, quantity, Ok; leaving the quantity shows the total; the line is
// saved under "OP001" with the frame's name, quantity, price and total. A
// name left empty becomes "N/A", a quantity of 0 keeps the cursor there, a
// price that is no number is answered, and the frame opens only once the
// covers are in.
TEST_F(OrderWindowTest, AnOpenItemIsTypedThroughItsFrameAndSavedAsItsOwnLine)
{
    QMainWindow main;
    test::showWorkingArea(main);
    auto& w = hotel::test::openForm<frmRestOrder>();
    QApplication::processEvents();
    openTable(w, "5");
    auto press = [](int k) {
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(at, &e);
        QApplication::processEvents();
    };
    w.cmdOpenCode->click();
    QApplication::processEvents();
    ASSERT_FALSE(w.FrameOpenCode->isHidden());
    EXPECT_EQ(w.txtItemCode2->text(), "OP001");
    ASSERT_TRUE(w.txtOpenItemName->hasFocus());
    press(Qt::Key_Return);
    EXPECT_TRUE(w.txtOpenItemName->hasFocus()) << "Enter in an empty name goes nowhere";
    w.txtOpenItemName->setText("Birthday cake");
    press(Qt::Key_Return);
    ASSERT_TRUE(w.txtUnitPrice2->hasFocus());
    w.txtUnitPrice2->setText("500");
    press(Qt::Key_Return);
    ASSERT_TRUE(w.txtQuantity2->hasFocus());
    w.txtQuantity2->setText("0");
    press(Qt::Key_Return);
    EXPECT_TRUE(w.txtQuantity2->hasFocus()) << "a quantity of 0 keeps the cursor in the box";
    w.txtQuantity2->setText("2");
    press(Qt::Key_Return);
    EXPECT_TRUE(w.cmdOK2->hasFocus());
    EXPECT_EQ(w.txtTotalPrice2->text(), "1000");
    w.cmdOK2->click();
    QApplication::processEvents();
    EXPECT_TRUE(w.FrameOpenCode->isHidden());
    EXPECT_TRUE(w.txtOrderKotNo->hasFocus());
    EXPECT_EQ(w.txtItemCode->text(), "OP001");
    EXPECT_EQ(w.txtOrderItemName->text(), "Birthday cake");
    w.txtOrderKotNo->setText("12");
    press(Qt::Key_Tab);
    const RecordSet line = database().query("SELECT itemcode, itemname, quentity, unitprice, totalprice FROM sales");
    ASSERT_EQ(line.rowCount(), 1);
    EXPECT_EQ(variantText(line.at(0, "itemcode")), "OP001");
    EXPECT_EQ(variantText(line.at(0, "itemname")).trimmed(), "Birthday cake");
    EXPECT_EQ(Money::fromSql(line.at(0, "quentity")), Money::fromTaka(2));
    EXPECT_EQ(Money::fromSql(line.at(0, "unitprice")), Money::fromTaka(500));
    EXPECT_EQ(Money::fromSql(line.at(0, "totalprice")), Money::fromTaka(1000));

    // A name left empty, a price that is no number.
    w.cmdOpenCode->click();
    QApplication::processEvents();
    ASSERT_TRUE(w.txtOpenItemName->hasFocus());
    w.txtUnitPrice2->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(w.txtOpenItemName->text(), "N/A");
    w.txtUnitPrice2->setText("abc");
    prompts.clear();
    w.txtQuantity2->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(prompts.texts(), QStringList{"Please Enter Number"});
    EXPECT_TRUE(w.txtUnitPrice2->hasFocus());
    EXPECT_EQ(w.txtUnitPrice2->text(), "abc");
    w.cmdOpenCode->click();
    QApplication::processEvents();
    EXPECT_TRUE(w.FrameOpenCode->isHidden());

    // No covers: the frame stays hidden.
    w.txtPAX->clear();
    w.cmdOpenCode->click();
    EXPECT_TRUE(w.FrameOpenCode->isHidden());
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// An order type that already carries its meal, left while its box is
// open (a continued table's), is kept as it is: no chooser adds a second
// meal to it.
TEST_F(OrderWindowTest, AnOrderTypeThatCarriesItsMealOpensNoChooserWhenLeft)
{
    auto& w = form<frmRestOrder>();
    openTable(w, "5");
    ASSERT_EQ(w.txtOrderTime->currentText(), "RESTAURANT(LUNCH)");
    w.txtOrderTime->setEnabled(true);
    int choosers = 0;
    prompts.onDialog([&choosers](QDialog&) {
        ++choosers;
        return int(QDialog::Rejected);
    });
    w.txtOrderTime_LostFocus();
    EXPECT_EQ(choosers, 0);
    EXPECT_EQ(w.txtOrderTime->currentText(), "RESTAURANT(LUNCH)");
}

// The order window's captions: the window and its tabs, the labels of both
// tabs, the lists' headings, the remarks offered, the frames and every
// button (the course buttons and the open code's Ok among them).
TEST_F(OrderWindowTest, TheWindowShowsItsCaptions)
{
    auto& w = form<frmRestOrder>();
    EXPECT_EQ(w.windowTitle(), "Restaurant Order Entry _|_ Restaurant...");
    EXPECT_EQ(w.Pesk->tabText(0), "Guest  Order Entry");
    EXPECT_EQ(w.Pesk->tabText(1), "Guest Bill Receive");
    const struct {
        int tab;
        std::vector<const char*> labels;
    } tabs[] = {
        {0, {"Restaurant", "Table/Room", "Terminal", "Waiter Id", "PAX", "Bill No.", "KOT No.", "Item Code", "Item Name",
             "Quantity", "Unit Price", "Total Price", "Remarks"}},
        {1, {"Restaurant", "Table No.", "PAX", "Waiter", "Bill No.", "KOT No.", "Guest Name ", "Discount Amount",
             "Net Amount", "Food Dis. %", "Bevg. Dis. %", "Restaurant Tips (BDT)", "Pay Mode ", "Charge To "}},
    };
    for (const auto& t : tabs) {
        QStringList labels;
        for (const QLabel* l : w.Pesk->widget(t.tab)->findChildren<QLabel*>())
            labels << l->text();
        for (const char* text : t.labels)
            EXPECT_TRUE(labels.contains(QString::fromLatin1(text))) << t.tab << ": " << text;
    }
    QStringList outside;
    for (const QLabel* l : w.findChildren<QLabel*>())
        if (!w.Pesk->isAncestorOf(l))
            outside << l->text();
    EXPECT_TRUE(outside.contains("Bill Pending")) << outside.join(" | ").toStdString();
    EXPECT_EQ(w.msgBillPending->horizontalHeaderItem(0)->text(), "Table #");
    EXPECT_EQ(w.msgBillPending->horizontalHeaderItem(1)->text(), "Amount");

    auto headings = [](const QTreeWidget* list) {
        QStringList out;
        for (int i = 0; i < list->columnCount(); ++i)
            out << list->headerItem()->text(i);
        return out;
    };
    EXPECT_EQ(headings(w.lstVwService), (QStringList{"Code", "Item Name", "Qty.", "U. Price", "T. Price", "Table #", "PAX",
                                                     "KOT #", "Date", "Time", "Waiter", "Terminal", "User Id", "...",
                                                     "...", "..."}));
    EXPECT_EQ(headings(w.lstVwItem), (QStringList{"Code", "Item Name", "Quantity", "U. Price", "T. Price", "Table #",
                                                  "PAX", "KOT #", "Date", "Time", "Waiter", "Terminal", "User Id"}));
    QStringList remarks;
    for (int i = 0; i < w.cboRemarks->count(); ++i)
        remarks << w.cboRemarks->itemText(i);
    EXPECT_EQ(remarks, (QStringList{"Well Done", "Medium To Well", "Medium", "Rare", "Medium Rare", "Blue",
                                    "Very Well Done", "No Spicy", "More Spicy", "Less Spicy", "No Garlic"}));
    EXPECT_TRUE(w.cboRemarks->isEditable());
    QStringList modes;
    for (int i = 0; i < w.cboPay->count(); ++i)
        modes << w.cboPay->itemText(i);
    EXPECT_EQ(modes, (QStringList{"Cash", "Room Transfer", "Credit", "Credit Card", "M-Banking", "Bank Cheque",
                                  "Complimentary", "Staff Sales", "House Use", "Void", "Multi Payment"}));
    EXPECT_EQ(w.FrameOpenCode->title(), "Open Code");
    EXPECT_EQ(w.fremMultiPayment->title(), "Multi Payment");
    EXPECT_EQ(w.FrameMemberId->title(), "Member ID :");

    QStringList order;
    for (const QPushButton* b : {w.cmdNewtable, w.cmdSavetable, w.cmdCourseFire, w.cmdCourseUpdate, w.cmdUpdate,
                                 w.cmdItemEdit, w.cmdItemcancel, w.cmdCanceltable, w.cmdOpenCode, w.cmdRef2, w.cmdExit,
                                 w.cmdOK2})
        order << b->text();
    EXPECT_EQ(order, (QStringList{"&New", "&K.O.T", "Course Fire", "Course Edit", "&Continue", "&Item Edit",
                                  "Item &Cancel", "&Change", "Open Code", "&Refresh", "C&lose", "&Ok"}));
    QStringList bill;
    for (const QPushButton* b : {w.cmdOk, w.cmdService, w.cmdVAT, w.cmdBillPrintDont, w.cmdpreview, w.cmdBillPrint,
                                 w.cmdSave, w.cmdAdvance, w.cmdBillSeperator, w.cmdMembershipID, w.cmdRef, w.cmdClose})
        bill << b->text();
    EXPECT_EQ(bill, (QStringList{"&Process", "&Ser.", "&VAT", "Don't Add", "&Bill Preview", "Bill &Print",
                                 "&Bill Receive", "&Advance", "&Bill Split", "&Membership", "&Refresh", "Cl&ose"}));
}

// The preview's challan: "Challan # " and the count of bill numbers this
// window has taken, the blank kept when it has taken none (a bill entered
// elsewhere and recalled here).
TEST_F(OrderWindowTest, ThePreviewsChallanCountsTheBillNumbersTheWindowTook)
{
    ASSERT_EQ(save(line("7", "F0001", "1", "500", 0)).kind, OrderLineResult::Saved);
    auto& w = form<frmRestOrder>();
    recallAndPreview(w, "7", "0", "0", "0");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forChallanNo"), "Challan # ");

    w.Pesk->setCurrentIndex(0);
    openTable(w, "5");
    order(w, "F0002", "1");
    recallAndPreview(w, "5", "0", "0", "0");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forChallanNo"), "Challan # 1");
}

// Course Edit sets the course on the lines ticked in the order list and on
// no other: two open items of one bill both carry the code "OP001", and the
// one left unticked keeps no course.
TEST_F(OrderWindowTest, CourseEditSetsTheCourseOfTheTickedLinesOnly)
{
    auto& w = form<frmRestOrder>();
    openTable(w, "5");
    order(w, "F0001", "1");
    for (const char* name : {"Birthday cake", "Fruit platter"}) {
        w.cmdOpenCode_Click();
        ASSERT_EQ(w.txtItemCode2->text(), "OP001");
        w.txtOpenItemName->setText(QString::fromLatin1(name));
        w.txtUnitPrice2->setText("500");
        w.txtQuantity2->setText("1");
        w.txtQuantity2_LostFocus();
        w.cmdOK2_Click();
        w.txtOrderKotNo->setText("12");
        w.txtOrderKotNo_LostFocus();
    }
    ASSERT_EQ(count("SELECT COUNT(*) FROM sales WHERE itemcode = 'OP001'"), 2);
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 3);
    const qint64 cake = database().scalar("SELECT LineId FROM sales WHERE itemname = 'Birthday cake'").toLongLong();
    for (int i = 0; i < w.lstVwService->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = w.lstVwService->topLevelItem(i);
        item->setCheckState(0, item->data(0, Qt::UserRole).toLongLong() == cake ? Qt::Checked : Qt::Unchecked);
    }
    w.cboCourse1->setCurrentIndex(w.cboCourse1->findText("2nd Course"));
    w.cmdCourseUpdate_Click();
    const RecordSet lines = database().query("SELECT itemname, Course FROM sales ORDER BY LineId");
    QStringList courses;
    for (int i = 0; i < lines.rowCount(); ++i)
        courses << variantText(lines.at(i, "itemname")).trimmed() + QStringLiteral(": ") + variantText(lines.at(i, "Course"));
    EXPECT_EQ(courses.size(), 3);
    EXPECT_TRUE(courses.contains("Birthday cake: 2nd Course")) << courses.join(" | ").toStdString();
    EXPECT_TRUE(courses.contains("Fruit platter: ")) << courses.join(" | ").toStdString();
}

// A course typed into the course box (not picked from its list) on the way to
// Course Edit keeps the ticks: the course is written on the ticked line, where
// leaving the box once ran the filter, emptied the list and reported success
// with nothing written.
TEST_F(OrderWindowTest, ACourseTypedOnTheWayToCourseEditKeepsTheTickedLines)
{
    QMainWindow main;
    test::showWorkingArea(main);
    auto& w = hotel::test::openForm<frmRestOrder>();
    QApplication::processEvents();
    openTable(w, "5");
    order(w, "F0001", "1");
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 1);
    w.lstVwService->topLevelItem(0)->setCheckState(0, Qt::Checked);
    ASSERT_TRUE(w.cboCourse1->isEditable());
    w.cboCourse1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    w.cboCourse1->lineEdit()->selectAll();
    QTest::keyClicks(w.cboCourse1->lineEdit(), "2nd Course");
    w.cmdCourseUpdate->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 1);
    EXPECT_EQ(w.lstVwService->topLevelItem(0)->checkState(0), Qt::Checked);
    QTest::keyClick(w.cmdCourseUpdate, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(prompts.lastText(), "Course is updated successfully ...");
    EXPECT_EQ(variantText(database().scalar("SELECT Course FROM sales WHERE itemcode = 'F0001'")), "2nd Course");
}

// The waiter corrects a table's lines from the keyboard: "&Item Edit" with
// no line chosen is not offered; a line clicked, its quantity lowered (the
// bill unprinted) and Alt+I confirmed stores it edited and hands the table
// box the keys; the same item typed again adds to its line through the edit;
// "Item &Cancel", reached by Alt+C, cancels one of two live lines and
// refuses the last.
TEST_F(OrderWindowTest, ALinesEditAndCancelAreTakenFromTheKeyboard)
{
    QMainWindow main;
    test::showWorkingArea(main);
    auto& w = hotel::test::openForm<frmRestOrder>();
    QApplication::processEvents();
    openTable(w, "5");
    order(w, "F0001", "2");
    order(w, "F0002", "1");
    ASSERT_EQ(w.lstVwService->topLevelItemCount(), 2);
    const QString bill = w.txtOrderBillNo->text();
    auto alt = [&](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
        QTest::qWait(200);  // a mnemonic clicks its button animated
    };
    // Alt+C is shared by "Item &Cancel" and "&Change": it moves between
    // them, and Space presses the one reached.
    auto cancelKey = [&] {
        for (int i = 0; i < 2 && !w.cmdItemcancel->hasFocus(); ++i)
            alt(Qt::Key_C);
        ASSERT_TRUE(w.cmdItemcancel->hasFocus());
        QTest::keyClick(w.cmdItemcancel, Qt::Key_Space);
        QApplication::processEvents();
    };
    auto pick = [&](const QString& code) {
        QTreeWidgetItem* row = hotel::test::listedRow(w.lstVwService, code);
        ASSERT_NE(row, nullptr) << code.toStdString();
        hotel::test::clickRow(w.lstVwService, row);
        QApplication::processEvents();
    };
    auto line = [&](const char* code, const char* where) {
        return count(QStringLiteral("SELECT COUNT(*) FROM sales WHERE kotno = ? AND itemcode = ? AND %1").arg(where),
                     {bill.toLongLong(), code});
    };

    // Nothing chosen, the edit is not offered; a line chosen, its quantity
    // lowered on a bill not printed.
    EXPECT_FALSE(w.cmdItemEdit->isEnabled());
    pick("F0001");
    EXPECT_TRUE(w.txtOredrQty->hasFocus());
    EXPECT_EQ(w.txtOredrQty->text(), "2");
    EXPECT_TRUE(w.cmdItemEdit->isEnabled());
    w.txtOredrQty->selectAll();
    QTest::keyClicks(w.txtOredrQty, "1");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    alt(Qt::Key_I);
    EXPECT_EQ(prompts.texts(), QStringList{"Do you want to edit this item...???"});
    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_EQ(prompts.shown().front().defaultButton, ui::Answer::No);
    EXPECT_EQ(line("F0001", "quentity = 1 AND Flug = 2"), 1);
    EXPECT_TRUE(w.txtTableNo->hasFocus());
    EXPECT_TRUE(w.txtItemCode->text().isEmpty());
    EXPECT_TRUE(w.txtOredrQty->text().isEmpty());
    EXPECT_FALSE(w.cmdItemEdit->isEnabled());
    EXPECT_FALSE(w.cmdItemcancel->isEnabled());
    EXPECT_TRUE(w.cmdSavetable->isEnabled());
    EXPECT_FALSE(w.txtOrderTime->isEnabled());

    // The same item again: its line grows through the edit's question.
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    order(w, "F0002", "1");
    EXPECT_EQ(prompts.texts(), QStringList{"Do you want to edit this item...???"});
    EXPECT_EQ(line("F0002", "quentity = 2 AND Flug = 2"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = ?", {bill.toLongLong()}), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Rest. Item Edit'"), 2);

    // One of two live lines is cancelled; the last one stays.
    pick("F0001");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    cancelKey();
    EXPECT_EQ(prompts.texts(), QStringList{"Do you want to Cancel this item...???"});
    EXPECT_EQ(line("F0001", "cancel = 'Y' AND Flug = 3"), 1);
    EXPECT_EQ(w.lstVwService->topLevelItemCount(), 1);
    pick("F0002");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    cancelKey();
    EXPECT_EQ(prompts.texts(), (QStringList{"Do you want to Cancel this item...???", "Single item can not be deleted...!!!"}));
    EXPECT_EQ(line("F0002", "cancel = 'N'"), 1);
    EXPECT_TRUE(w.cmdNewtable->hasFocus());
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}

// The bill print of a bill of food 400 at 0.5 % and drinks 1200, at 0.75 %
// service charge and 15 % VAT, worked by hand: discount 2, net 1598; the
// rate 2 x 100 / 1600 = 0.125 goes to the even 0.12; the service charge
// 11.985 goes away from zero, 11.99; the VAT 15 % of 1609.99 = 241.4985 is
// 241.50; the payable 1851.49. The header row is read whole, each line takes
// its own share, the focus waits in the pay mode, and the bill received
// straight after the print records the rate the print worked out (the box
// still showed the load's "0", which the audit row of the print quotes).
TEST_F(OrderWindowTest, TheBillPrintRecordsTheHeaderAndTheLinesAtTheirHalvesAndWaitsForThePayMode)
{
    auto& w = form<frmRestOrder>();
    openTable(w, "5");
    w.txtPAX->setText("3");
    order(w, "F0001", "1", "400");
    order(w, "B0001", "8", "150");
    w.Pesk->setCurrentIndex(1);
    w.txtPrTableNo->setText("5");
    w.txtPrTableNo_KeyPress();
    w.txtFoodDis->setText("0.5");
    w.txtBeverageDis->setText("0");
    w.txtRestCancel->setText("regular guest");
    prompts.answer(ui::Answer::No);  // no room to select
    w.cmdOk_Click();
    w.cmdBillPrintDont_Click();
    w.txtService->setText("0.75");
    w.cmdService_Click();
    w.txtVAT->setText("15");
    w.cmdVAT_Click();
    QString question;
    prompts.onDialog([&](QDialog& d) {
        auto& p = dynamic_cast<frmRestpPaymode&>(d);
        question = p.msgBox->text();
        p.Option4->click();
        return int(QDialog::Accepted);
    });
    w.cmdBillPrint_Click();
    EXPECT_EQ(question, "Do you like to print the bill  ?");
    // The printed bill's figures, worked by hand: service 0.75 % of 1598 =
    // 11.985, 11.99; VAT 15 % of 1609.99 = 241.4985, 241.50; the challan of
    // the one bill number the window took, its values without outer blanks.
    const report::ReportRequest& printedBill = report::lastRequest();
    EXPECT_EQ(printedBill.templateName, "rptRestsurent_Pesk.rpt");
    EXPECT_EQ(printedBill.destination, report::Destination::Printer);
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"forRestaurentName", "Restaurant Guest Bill"}, {"forTotal", "1598"}, {"forDiscount", "2"},
             {"forServiceCharge", "0.75"}, {"forVat", "15"}, {"forKotMain", "12"}, {"forRoomService", "0"},
             {"forTotalServiceCharge", "11.99"}, {"forGovtTax", "241.50"}, {"forChallanNo", "Challan # 1"},
             {"forPromotion", "0"}, {"forPayMode", ""}, {"forRoomNo", ""}, {"forCompany", ""}, {"forBuffetMenu", ""}})
        EXPECT_EQ(report::formulaValue(printedBill.formulas, QString::fromLatin1(name)), value) << name;
    EXPECT_EQ(w.focusWidget(), w.cboPay);
    EXPECT_FALSE(w.cmdBillPrint->isEnabled());
    EXPECT_TRUE(w.cmdAdvance->isEnabled());
    EXPECT_EQ(w.txtnet->text(), "1851.49");
    EXPECT_EQ(w.txtAmount->text(), "1851.49");
    EXPECT_EQ(w.txtDisamount->text(), "2");

    const RecordSet h = database().query("SELECT * FROM tbldiscount");
    ASSERT_EQ(h.rowCount(), 1);
    EXPECT_EQ(h.columns().size(), 26);
    EXPECT_EQ(h.date("date"), clerk().businessDate);
    EXPECT_EQ(h.text("tableno"), "5");
    EXPECT_EQ(h.integer("kotno"), 1);
    EXPECT_EQ(h.money("drate"), *Money::parse("0.12"));
    EXPECT_EQ(h.money("damount"), Money::fromTaka(2));
    EXPECT_EQ(h.money("totalcost"), Money::fromTaka(1598));
    EXPECT_EQ(h.money("gtotal"), Money::fromTaka(1600));
    EXPECT_EQ(h.money("service"), *Money::parse("11.99"));
    EXPECT_EQ(h.money("tax"), *Money::parse("241.50"));
    EXPECT_EQ(h.money("stotal"), *Money::parse("1609.99"));
    EXPECT_EQ(h.money("ttotal"), *Money::parse("1851.49"));
    EXPECT_EQ(h.text("serp"), "0.75");
    EXPECT_EQ(h.text("taxp"), "15");
    EXPECT_EQ(h.text("waiterno"), "RAHIM");
    EXPECT_EQ(h.text("time"), "RESTAURANT(LUNCH)");
    EXPECT_EQ(h.integer("roomno"), 0);
    EXPECT_EQ(h.text("userid"), "CASHIER");
    EXPECT_EQ(h.text("kotmain"), "12");
    EXPECT_FALSE(h.isNull("gName"));
    EXPECT_EQ(h.text("gName"), "");
    EXPECT_EQ(h.integer("Promotion"), 0);
    EXPECT_EQ(h.integer("NewRoom"), 0);
    EXPECT_FALSE(h.isNull("Company"));
    EXPECT_EQ(h.text("Company"), "");
    EXPECT_EQ(h.integer("fldAdvanceId"), 0);
    EXPECT_EQ(h.money("fldAdvPayment"), Money());
    EXPECT_EQ(h.integer("fldPrint"), 1);
    EXPECT_EQ(h.integer("PAX"), 3);

    for (const auto& [code, pct, amount] : {std::tuple{"F0001", "0.5", "2"}, std::tuple{"B0001", "0", "0"}}) {
        SCOPED_TRACE(code);
        const RecordSet l = database().query(
            "SELECT discount, disAmt, billprint, printuser FROM sales WHERE itemcode = ?", {QString::fromLatin1(code)});
        EXPECT_EQ(l.money("discount"), *Money::parse(QString::fromLatin1(pct)));
        EXPECT_EQ(l.money("disAmt"), *Money::parse(QString::fromLatin1(amount)));
        EXPECT_EQ(l.text("billprint"), "Y");
        EXPECT_EQ(l.text("printuser"), "CASHIER");
    }
    const RecordSet a = database().query("SELECT fldAction, fldWhat FROM tblAudit WHERE fldDetails = 'Rest. Bill Preview'");
    ASSERT_EQ(a.rowCount(), 1);
    EXPECT_EQ(a.text("fldAction"), "T/R No.: 5, Room: 0, Person: 3, Dis.: 0 % , Add Govt. VAT");
    EXPECT_EQ(a.text("fldWhat"), "RESTAURANT(LUNCH), Bill No.: 1, Net Amount: 400 Tk.");

    prompts.clear();
    w.cboPay->setEditText("Cash");
    w.cboPay_KeyPress();
    w.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList());
    EXPECT_EQ(money("SELECT discount FROM bill1 WHERE kotno = 1"), *Money::parse("0.12"));
    EXPECT_EQ(money("SELECT amount FROM bill1 WHERE kotno = 1"), *Money::parse("1851.49"));
}

// At opening no table is entered: Enter or a double click on a menu entry
// takes nothing into the line's boxes and leaves the focus in the menu list.
TEST_F(OrderWindowTest, AMenuPickBeforeATableIsEnteredChangesNothing)
{
    QMainWindow main;
    test::showWorkingArea(main);
    auto& w = hotel::test::openForm<frmRestOrder>();
    QApplication::processEvents();
    ASSERT_GT(w.ListMenuRestaurant->count(), 0);
    ASSERT_TRUE(w.ListMenuRestaurant->isEnabled());
    ASSERT_TRUE(w.txtTableNo->text().isEmpty());
    QApplication::setActiveWindow(w.window());
    w.ListMenuRestaurant->setFocus();
    w.ListMenuRestaurant->setCurrentRow(0);
    QApplication::processEvents();
    QTest::keyClick(w.ListMenuRestaurant, Qt::Key_Return);
    QListWidgetItem* first = w.ListMenuRestaurant->item(0);
    QTest::mouseDClick(w.ListMenuRestaurant->viewport(), Qt::LeftButton, {},
                       w.ListMenuRestaurant->visualItemRect(first).center());
    QApplication::processEvents();
    EXPECT_TRUE(w.ListMenuRestaurant->hasFocus());
    for (QLineEdit* b : {w.txtItemCode, w.txtOrderItemName, w.txtOredrQty, w.txtOrderRate})
        EXPECT_TRUE(b->text().isEmpty()) << qPrintable(b->objectName());
    EXPECT_TRUE(w.menuPickText().isEmpty());
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    forms::unloadAll();
    forms::setMdiArea(nullptr);
}
