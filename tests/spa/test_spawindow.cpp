// The SPA order form driven as a cashier drives it: a 1.5-hour treatment at
// 10:30 and a juice on SPA room 101, 10 % on the SPA group, Process, a card
// with a tip; another bill to room 305's folio; the refusals on the way.

#include "spafixture.h"

#include "desktop/formkit.h"
#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "spa/windows/frmspaorder.h"
#include "support/captions.h"
#include "support/cityrows.h"
#include "support/listlocks.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <functional>

using namespace hotel;

class SpaWindow : public SpaTest {
protected:
    frmSPAOrder& opened()
    {
        frmSPAOrder& f = form<frmSPAOrder>();
        f.Form_Load();
        return f;
    }

    // New Entry on the room, then each item by its code with its quantity.
    void take(frmSPAOrder& f, const QString& room, const std::vector<std::pair<QString, QString>>& items)
    {
        f.cmdNewtable_Click();
        f.txtTableNo->setText(room);
        f.txtTableNo_KeyPress();
        ASSERT_TRUE(f.txtWaiterNo->isEnabled());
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
    }

    // The bill tab: the room's bill recalled, the SPA discount and tip, Ok, Process.
    void price(frmSPAOrder& f, const QString& room, const QString& spaPct, const QString& tips = "0")
    {
        f.Pesk->setCurrentIndex(1);
        f.txtPrTableNo->setText(room);
        f.txtPrTableNo_KeyPress();
        f.txtRoomDis->setText(spaPct);
        f.txtTips->setText(tips);
        f.cmdOk_Click();
        ASSERT_TRUE(f.cmdBillPrint->isEnabled());
        f.cmdBillPrint_Click();
    }
};

TEST_F(SpaWindow, ATreatmentAndAJuiceReceivedByCardWithATip)
{
    frmSPAOrder& f = opened();
    EXPECT_EQ(f.windowTitle(), "SPA Service");
    EXPECT_EQ(formkit::cell(f.DataGrid1, 0, 0), "0");  // the row of zeros
    EXPECT_EQ(f.msgBillPending->rowCount(), 21);
    take(f, "101", {{"s01", "1.5"}, {"B01", "1"}});
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesSPA"), 2);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT kotno) FROM salesSPA"), 1);
    EXPECT_EQ(f.txtOrderBillNo->text(), "1");
    EXPECT_TRUE(f.txtWaiterNo->isReadOnly());
    EXPECT_EQ(formkit::cell(f.msgBillPending, 0, 0), "101");
    EXPECT_EQ(formkit::cell(f.msgBillPending, 0, 1), "1,090.00");
    EXPECT_EQ(formkit::cell(f.msgBillPending, 0, 2), "10:30");
    EXPECT_EQ(f.DataGrid1->rowCount(), 2);

    price(f, "101", "10", "100");
    EXPECT_EQ(database().scalar("SELECT itemname FROM SalesSubSPA WHERE sin = 1").toString(),
              "SPA Charge (C/In 10:30 - C/Out 12:00)");
    EXPECT_EQ(f.txtTotalPrice->text(), "1000");
    EXPECT_EQ(f.txtnet->text(), "1265");
    EXPECT_EQ(f.txtAmount->text(), "1265");
    EXPECT_EQ(report::lastRequest().templateName, "rptSPA_Pesk.rpt");
    // The bill's twelve values, and no other: the payable amount is the
    // Amount box's, not the print's.
    QStringList printed;
    for (const report::Formula& v : report::lastRequest().formulas)
        printed << v.name;
    EXPECT_EQ(printed, (QStringList{"forRestaurentName", "forGuestName", "forTotal", "forDiscount", "forServiceCharge",
                                    "forVat", "forKotMain", "forRoomService", "forTotalServiceCharge", "forGovtTax",
                                    "forChallanNo", "forPromotion"}));
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTotal"), "1,000.00");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTotalServiceCharge"), "100.00");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forGovtTax"), "165.00");

    // The Amount is the payable Process wrote, and takes no typing.
    f.txtAmount->setFocus();
    QTest::keyClicks(f.txtAmount, "1000");
    EXPECT_EQ(f.txtAmount->text(), "1265");
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('\n').toStdString();
    f.txtAmount_LostFocus();
    EXPECT_TRUE(f.cboPay->isEnabled());
    f.cboPay->setCurrentText("Credit Card");
    f.cboPay_KeyPress();
    EXPECT_TRUE(f.cmdSave->isEnabled());
    EXPECT_EQ(f.cbocharge->findText("ACME LTD"), -1);  // no company among the cards
    f.cbocharge->setCurrentIndex(f.cbocharge->findText("VISA CITY SPA"));
    f.cmdSave_Click();
    // A visa card through the city bank, the bill's time with the SPA's word
    // on the card's three rows, no commission, the tip on the account last.
    EXPECT_EQ(test::cityRowsOf(database(), 1),
              (QStringList{test::cityRow("HA0003", "VISA CREDIT CARD", "10:30_SPA", "1265.00", "0.00", "CREDIT CARD"),
                           test::cityRow("HA0138", "CITY BANK LIMITED (CARD)", "10:30_SPA", "1265.00", "0.00", "CREDIT CARD"),
                           test::cityRow("HA0136", "VISA CITY SPA", "10:30_SPA", "1265.00", "0.00", "CREDIT CARD"),
                           test::cityRow("HA0136", "VISA CITY SPA", "TIPS_SPA", "100.00", "0.00", "Credit Card")}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE COALESCE(Outlet, '') <> 'SPA'"), 0);
    EXPECT_EQ(report::lastRequest().templateName, "rptPayment.rpt");
    EXPECT_EQ(report::lastRequest().params.value(0).toString(), "SD202403300001");
    // The receipt prints through the form's report control, under its caption.
    EXPECT_EQ(report::lastRequest().windowTitle, "Restaurant Report");
    // The form starts afresh.
    EXPECT_TRUE(f.txtPrBillno->text().isEmpty());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(formkit::cell(f.msgBillPending, 0, 0).isEmpty());
}

// Don't Add, then "12.5 %" typed into the service box, Enter, Ser.: the
// bill's service charge is 12.5 % and its VAT 0; a text read only by its
// leading digits ("1,087 %" past 100) is refused naming the box.
TEST_F(SpaWindow, AServicePercentTypedWithItsSignIsTakenAsItsNumber)
{
    frmSPAOrder& f = opened();
    take(f, "101", {{"s01", "1.5"}, {"B01", "1"}});
    f.Pesk->setCurrentIndex(1);
    f.txtPrTableNo->setText("101");
    f.txtPrTableNo_KeyPress();
    f.txtRoomDis->setText("10");
    f.cmdOk_Click();
    f.cmdDontAdd_Click();
    const auto typeInto = [](QLineEdit* box, const QString& text) {
        box->setFocus();
        box->clear();
        for (const QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &key);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
    };
    typeInto(f.txtService, "1,087 %");
    prompts.clear();
    f.cmdService_Click();
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith("Service must be a number from 0 to 100")) << qPrintable(prompts.texts()[0]);
    EXPECT_TRUE(f.txtService->isEnabled());
    typeInto(f.txtService, "12.5 %");
    EXPECT_EQ(f.txtService->text(), "12.5 %");
    prompts.clear();
    f.cmdService_Click();
    EXPECT_EQ(prompts.texts(), QStringList());
    EXPECT_FALSE(f.txtService->isEnabled());
    f.cmdBillPrint_Click();
    EXPECT_EQ(f.txtTotalPrice->text(), "1000");
    EXPECT_EQ(f.txtnet->text(), "1125");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTotalServiceCharge"), "125.00");
    EXPECT_EQ(database().scalarMoney("SELECT service FROM tblDiscountSPA"), Money::fromTaka(125));
    EXPECT_EQ(database().scalarMoney("SELECT tax FROM tblDiscountSPA"), Money());
}

TEST_F(SpaWindow, AnotherBillGoesToRoom305sFolio)
{
    frmSPAOrder& f = opened();
    take(f, "102", {{"M01", "1"}});
    price(f, "102", "0");
    f.txtAmount_LostFocus();
    f.cboPay->setCurrentText("Room Transfer");
    f.cboPay_KeyPress();
    f.cbocharge->setCurrentIndex(f.cbocharge->findText("305"));
    f.cbocharge_Click();
    EXPECT_EQ(f.lblgName->text(), "MR. JOHN SMITH");
    f.cbocharge_LostFocus();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "The bill is posted in room no : 305");
    // The folio line: the SPA's title, code and outlet, the bill's number, nothing credited.
    const RecordSet line = database().query("SELECT Sname, scode, paid_out, credit, trbillno, sel FROM s1 WHERE roomno = 305");
    ASSERT_EQ(line.rowCount(), 1);
    EXPECT_EQ(line.text("Sname"), "SPA");
    EXPECT_EQ(line.text("scode"), "JSS04");
    EXPECT_EQ(variantNumber(line.value("paid_out")), 9);
    EXPECT_EQ(line.money("credit"), Money());
    EXPECT_EQ(line.text("trbillno"), "1");
    EXPECT_EQ(variantNumber(line.value("sel")), 1);
    EXPECT_TRUE(prompts.takeShownDuringTransaction().isEmpty());
}

TEST_F(SpaWindow, TheOrderTabRefusesWhatItCannotWrite)
{
    frmSPAOrder& f = opened();
    f.cmdNewtable_Click();
    f.txtTableNo->setText("107");
    f.txtTableNo_KeyPress();
    EXPECT_EQ(prompts.lastText(), "Room # 107 is not valid room...!!! valid room is(101,102,103,104,105,106)");
    EXPECT_TRUE(f.txtTableNo->text().isEmpty());
    EXPECT_FALSE(f.txtWaiterNo->isEnabled());

    f.txtTableNo->setText("101");
    f.txtTableNo_KeyPress();
    f.txtWaiterNo->setText("99");
    f.txtWaiterNo_LostFocus();
    EXPECT_EQ(prompts.lastText(), "The waiter id # '99' is not valid...!!!");
    f.txtWaiterNo->setText("7");
    f.txtPAX->setText("1");
    // A code that only begins others: listed, but no line is written for it.
    f.txtOrderItemName->setText("Deep Tissue");
    f.txtItemCode->setText("S");
    f.txtOredrQty->setText("1");
    f.txtOrderRate->setText("600");
    f.txtOrderTotalPrice->setText("600");
    f.txtOrderKotNo_LostFocus();
    EXPECT_EQ(prompts.lastText(), "The service code 'S' is not in the SPA menu...!!!");
    f.txtItemCode->setText("S01");
    f.txtOrderKotNo->setText("5a");
    f.txtOrderKotNo_LostFocus();
    EXPECT_EQ(prompts.lastText(), "Please Insert Numeric Value....");
    f.txtOrderKotNo->setText("5");
    f.txtOrderRate->setText("12abc");
    f.txtOrderKotNo_LostFocus();
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesSPA"), 0);
    // The PAX is read whole: "12abc" is refused naming the box, never taken as 12.
    f.txtOrderRate->setText("600");
    const NumberRange paxRange = NumberRange::from(Money(), Money::fromTaka(32767), 0);
    for (const char* typed : {"12abc", "7.5", "99999"}) {
        SCOPED_TRACE(typed);
        f.txtPAX->setText(typed);
        prompts.clear();
        f.txtOrderKotNo_LostFocus();
        EXPECT_EQ(prompts.texts(), QStringList{numberRefusal("PAX", paxRange)});
        EXPECT_EQ(count("SELECT COUNT(*) FROM salesSPA"), 0);
    }
}

TEST_F(SpaWindow, ItemCancelRightAfterTheGridLoadsRemovesNothing)
{
    frmSPAOrder& f = opened();
    take(f, "101", {{"S01", "1"}, {"B01", "1"}});
    f.cmdSavetable_Click();  // Close Order: New Entry again
    f.txtTableNo->setText("101");
    f.txtTableNo_KeyPress();
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
    f.txtOrderBillNo->setText("1");
    f.cmdItemcancel_Click();  // nothing picked
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesSPA"), 2);
    prompts.answer(ui::Answer::Yes);  // "Do you want to continue this table...???"
    f.cmdUpdate_Click();
    f.DataGrid1_Click(1);
    EXPECT_EQ(f.txtItemCode->text(), "B01");
    f.cmdItemcancel_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesSPA WHERE itemcode = 'B01'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesSPA WHERE itemcode = 'S01'"), 1);
}

TEST_F(SpaWindow, OrderCancelIsCarriedButNeverOffered)
{
    frmSPAOrder& f = opened();
    EXPECT_FALSE(f.cmdCanceltable->isEnabled());
    take(f, "101", {{"S01", "1"}, {"B01", "1"}});
    EXPECT_FALSE(f.cmdCanceltable->isEnabled());
    f.cmdSavetable_Click();
    f.txtTableNo->setText("101");
    f.txtTableNo_KeyPress();
    prompts.answer(ui::Answer::Yes);  // "Do you want to continue this table...???"
    f.cmdUpdate_Click();
    f.DataGrid1_Click(1);
    EXPECT_FALSE(f.cmdCanceltable->isEnabled());

    // Its action, reached only by the program: asked first, then the whole bill.
    prompts.answer(ui::Answer::No);
    f.cmdCanceltable_Click();
    EXPECT_EQ(prompts.lastText(), "Do you want to cancel this table...???");
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesSPA"), 2);
    prompts.answer(ui::Answer::Yes);
    f.cmdCanceltable_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesSPA"), 0);
    EXPECT_TRUE(formkit::cell(f.msgBillPending, 0, 0).isEmpty());
    EXPECT_FALSE(f.cmdCanceltable->isEnabled());
}

TEST_F(SpaWindow, ProcessBeforeOkIsRefused)
{
    frmSPAOrder& f = opened();
    take(f, "101", {{"F01", "1"}});
    f.Pesk->setCurrentIndex(1);
    f.txtPrTableNo->setText("101");
    f.txtPrTableNo_KeyPress();
    f.cmdService_Click();  // enables Process before any Ok
    f.cmdBillPrint_Click();
    EXPECT_EQ(prompts.lastText(), "Press Ok to build this bill first...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDiscountSPA"), 0);
}

TEST_F(SpaWindow, WithoutItsRateRowTheFormSaysSoAndBillsAtNoCharge)
{
    database().exec("DELETE FROM srt2");
    frmSPAOrder& f = opened();
    EXPECT_EQ(prompts.lastText(), "The service charge and VAT rates are not set: the bills take 0 %.");
    EXPECT_TRUE(f.ServicePercent.isZero());
    EXPECT_TRUE(f.VatPercent.isZero());
}

// An edit of a line goes through whether or not the bill was printed; once
// it was, the cashier is told at the edit that the bill must be priced and
// processed again, and Bill Receive still refuses the stale figures.
TEST_F(SpaWindow, AnEditOfAPrintedLineSaysAtOnceThatTheBillIsProcessedAgain)
{
    const QString again = "The bill has changed since it was printed: press Ok and Process again...!!!";
    frmSPAOrder& f = opened();
    take(f, "101", {{"S01", "1"}, {"B01", "1"}});
    struct Case {
        const char* what;
        bool printed;
        const char* qty;
        bool told;
    };
    const Case cases[] = {{"before Process", false, "2", false}, {"after Process", true, "3", true}};
    QString pendingBefore = formkit::cell(f.msgBillPending, 0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.printed)
            price(f, "101", "0");
        f.Pesk->setCurrentIndex(0);
        f.cmdSavetable_Click();
        f.txtTableNo->setText("101");
        f.txtTableNo_KeyPress();
        prompts.answer(ui::Answer::Yes);  // "Do you want to continue this table...???"
        f.cmdUpdate_Click();
        f.DataGrid1_Click(1);
        ASSERT_EQ(f.txtItemCode->text(), "B01");
        f.txtOredrQty->setText(c.qty);
        f.txtOredrQty_LostFocus();
        prompts.clear();
        prompts.answer(ui::Answer::Yes);  // "Do you want to edit this item...???"
        f.cmdItemEdit_Click();
        EXPECT_EQ(database().scalarMoney("SELECT quentity FROM salesSPA WHERE itemcode = 'B01'"), *Money::parse(c.qty));
        EXPECT_EQ(prompts.texts().contains(again), c.told) << prompts.texts().join(" | ").toStdString();
        // The Bill Pending grid shows the bill's new amount at once, as a
        // fresh read of the pending bills gives it.
        const QString shown = formkit::cell(f.msgBillPending, 0, 1);
        EXPECT_NE(shown, pendingBefore);
        f.FillPendingBills();
        EXPECT_EQ(shown, formkit::cell(f.msgBillPending, 0, 1));
        pendingBefore = shown;
        if (c.told) {
            EXPECT_EQ(prompts.lastTitle(), "Message");
        }
        EXPECT_FALSE(f.cmdItemEdit->isEnabled());
    }
    // The figures the bill page still shows are not received.
    f.Pesk->setCurrentIndex(1);
    f.txtAmount_LostFocus();
    f.cboPay->setCurrentText("Cash");
    f.cboPay_KeyPress();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "The bill has changed: press Ok and Process again...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesSPA WHERE paid = 'Y'"), 0);
    EXPECT_TRUE(prompts.takeShownDuringTransaction().isEmpty());
}

// The bill tab's four discount boxes carry their captions, the massage one
// "Dis % Mass...", each label wide enough to show its text uncut.
TEST_F(SpaWindow, TheDiscountBoxesShowTheirCaptionsUncut)
{
    frmSPAOrder& f = opened();
    f.Pesk->setCurrentIndex(1);
    QStringList captions;
    for (const QLabel* l : f.findChildren<QLabel*>())
        if (l->text().startsWith("Dis % ")) {
            captions << l->text();
            if (l->isVisible()) {
                EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << qPrintable(l->text());
            }
        }
    captions.sort();
    EXPECT_EQ(captions, QStringList({"Dis % Bevg", "Dis % Food", "Dis % Mass...", "Dis % SPA"}));
}

// The form's captions: its title and tabs, the two tabs' fields, buttons and
// frames, and the headings of the open-line and pending-bill grids.
TEST_F(SpaWindow, TheFormCarriesItsCaptions)
{
    frmSPAOrder& f = opened();
    hotel::test::expectCaptions(&f, {{"", "SPA Service"},
                                     {"txtTableNo", "Guest  Order Entry"},
                                     {"txtPrTableNo", "Guest Bill Receive"},
                                     {"txtWaiterNo", "Room / Order No."},
                                     {"txtWaiterNo", "Staff ID"},
                                     {"txtPAX", "PAX"},
                                     {"txtItemCode", "Service Code"},
                                     {"txtOrderItemName", "Item/ Service"},
                                     {"txtOredrQty", "Quantity/ Hours"},
                                     {"txtOrderRate", "Rate"},
                                     {"txtOrderTotalPrice", "Total Price"},
                                     {"txtOrderTime", "Time "},
                                     {"txtOrderBillNo", "Bill No."},
                                     {"txtOrderKotNo", "Order No."},
                                     {"cmdNewtable", "&New Entry"},
                                     {"cmdUpdate", "&Continue Order"},
                                     {"cmdSavetable", "&Close Order"},
                                     {"cmdItemEdit", "&Item Edit"},
                                     {"cmdItemcancel", "Item &Cancel"},
                                     {"cmdCanceltable", "&Order Cancel"},
                                     {"cmdRef2", "&Refresh"},
                                     {"cmdExit", "C&lose"},
                                     {"txtGuestName", "Guest Name "},
                                     {"txtFoodDis", "Dis % Food"},
                                     {"txtBeverageDis", "Dis % Bevg"},
                                     {"txtRoomDis", "Dis % SPA"},
                                     {"txtOtherDis", "Dis % Mass..."},
                                     {"txtTips", "Tips (BDT)"},
                                     {"txtTotalPrice", "Total Price "},
                                     {"txtnet", "Net. Amount "},
                                     {"txtAmount", "Amount "},
                                     {"cboPay", "Pay Mode "},
                                     {"Label3", "Charge To"},
                                     {"cmdOk", "&Ok"},
                                     {"cmdRef", "&Refresh"},
                                     {"cmdClose", "Close"},
                                     {"cmdMembershipID", "&Membership"},
                                     {"FrameMemberId", "Member ID :"},
                                     {"txtMembershipID", "Membership ID :"},
                                     {"cmdService", "Ser."},
                                     {"cmdVAT", "VAT"},
                                     {"cmdDontAdd", "Don't Add"},
                                     {"cmdBillPrint", "Process"},
                                     {"cmdSave", "Bill &Receive"},
                                     {"fremMultiPayment", "Multi Payment"},
                                     {"CheckCash", "Cash"},
                                     {"CheckCompany", "Company Credit"},
                                     {"CheckCard", "Credit Card"},
                                     {"CheckBankCheque", "Bank Cheque"},
                                     {"CheckComplementary", "Complementary"},
                                     {"CheckVoid", "Void"},
                                     {"msgBillPending", "Bill Pending"},
                                     {"DataGrid1", "Table"},
                                     {"DataGrid1", "Bill No"},
                                     {"DataGrid1", "Order No"},
                                     {"DataGrid1", "Code"},
                                     {"DataGrid1", "Item Name"},
                                     {"DataGrid1", "Qty."},
                                     {"DataGrid1", "Unit Price"},
                                     {"DataGrid1", "Staff ID"},
                                     {"DataGrid1", "PAX"},
                                     {"msgBillPending", " Room"},
                                     {"msgBillPending", "  Amount  "},
                                     {"msgBillPending", "C/In Time"}});
}

// The bill tab's Ok and Process on a line of 100.01 of food at 15 %: the
// stored line's figures exact to the millionth, half to even (the VAT of
// 93.50935 x 0.15 = 14.0264025 is stored 14.026402), on both databases.
TEST_F(SpaWindow, ProcessStoresTheLinesFiguresExactToTheMillionth)
{
    addItem("F09", "Fruit Platter", 100.01_tk, "SPA", "FOOD");
    frmSPAOrder& f = opened();
    take(f, "101", {{"F09", "1"}});
    ASSERT_EQ(count("SELECT COUNT(*) FROM salesSPA WHERE itemcode = 'F09'"), 1);
    f.Pesk->setCurrentIndex(1);
    f.txtPrTableNo->setText("101");
    f.txtPrTableNo_KeyPress();
    f.txtFoodDis->setText("15");
    f.cmdOk_Click();
    ASSERT_TRUE(f.cmdBillPrint->isEnabled());
    f.cmdBillPrint_Click();
    const RecordSet line = database().query(
        "SELECT discount, disAmt, NetTotal, Service, VAT, GrossTotal, billprint, totalprice FROM salesSPA "
        "WHERE itemcode = 'F09'");
    ASSERT_EQ(line.rowCount(), 1);
    EXPECT_EQ(line.money("totalprice"), money("100.01"));
    EXPECT_EQ(line.money("discount"), money("15"));
    EXPECT_EQ(line.money("disAmt"), money("15.0015"));
    EXPECT_EQ(line.money("NetTotal"), money("85.0085"));
    EXPECT_EQ(line.money("Service"), money("8.50085"));
    EXPECT_EQ(line.money("VAT"), money("14.026402"));
    EXPECT_EQ(line.money("GrossTotal"), money("107.535752"));
    EXPECT_EQ(line.text("billprint"), "Y");
}

TEST_F(SpaWindow, NewEntryShowsTheNextNumberAndEnterTakesOnlyASpaRoom)
{
    frmSPAOrder& f = opened();
    f.cmdNewtable_Click();
    EXPECT_EQ(f.txtOrderBillNo->text(), "1");
    EXPECT_EQ(f.txtOrderKotNo->text(), "1");
    EXPECT_EQ(f.txtOrderTime->count(), 1);
    for (const char* typed : {"", "0"}) {
        SCOPED_TRACE(typed);
        prompts.clear();
        f.txtTableNo->setText(typed);
        QTest::keyClick(f.txtTableNo, Qt::Key_Return);
        EXPECT_TRUE(prompts.texts().isEmpty());
        EXPECT_EQ(f.txtTableNo->text(), typed);
        EXPECT_FALSE(f.txtWaiterNo->isEnabled());
    }
    for (const char* typed : {"107", "10", "101 "}) {
        SCOPED_TRACE(typed);
        prompts.clear();
        f.txtTableNo->setText(typed);
        QTest::keyClick(f.txtTableNo, Qt::Key_Return);
        EXPECT_EQ(prompts.texts().size(), 1);
        EXPECT_TRUE(f.txtTableNo->text().isEmpty());
        EXPECT_FALSE(f.txtWaiterNo->isEnabled());
    }
    f.txtTableNo->setText("101");
    QTest::keyClick(f.txtTableNo, Qt::Key_Return);
    EXPECT_TRUE(f.txtWaiterNo->isEnabled());
    database().exec("INSERT INTO salesSPA(LineId, kotno, tableno) VALUES(1, 41, '101')");
    f.cmdNewtable_Click();
    EXPECT_EQ(f.txtOrderBillNo->text(), "42");
    EXPECT_EQ(f.txtOrderKotNo->text(), "42");
}

TEST_F(SpaWindow, ARecallWithoutADiscountRowZeroesTheRatesAndKeepsTheTip)
{
    frmSPAOrder& f = opened();
    take(f, "101", {{"S01", "1"}});
    f.Pesk->setCurrentIndex(1);
    f.txtTips->setText("5");
    f.txtRoomDis->setText("9");
    f.txtDiscount->setText("3");
    f.txtPrTableNo->setText("101");
    QTest::keyClick(f.txtPrTableNo, Qt::Key_Return);
    EXPECT_EQ(f.txtRoomDis->text(), "0");
    EXPECT_EQ(f.txtFoodDis->text(), "0");
    EXPECT_EQ(f.txtTips->text(), "5");
    EXPECT_EQ(f.txtDiscount->text(), "0");
    EXPECT_EQ(f.txtDisamount->text(), "0");
    EXPECT_EQ(f.txtBalance->text(), "0");
    EXPECT_EQ(f.txtOtherDis->text(), "0");
    EXPECT_EQ(f.txtBeverageDis->text(), "0");
}

// Enter on an SPA room with open bills: the grid lists their lines, the
// order boxes stay shut and "&Continue Order" takes the focus. Its question
// answered by Enter (No) changes nothing and leads to New Entry; answered Yes
// with the second bill's line reached by the arrow keys, it takes that
// bill's number, order number, time, PAX and staff, the time added to the
// list, and locks all but the order number.
TEST_F(SpaWindow, ContinueOrderTakesTheBillOfTheGridsCurrentLine)
{
    frmSPAOrder& f = opened();
    QApplication::setActiveWindow(&f);
    take(f, "101", {{"S01", "1"}});
    const QString first = f.txtOrderBillNo->text();
    f.cmdNewtable_Click();
    f.txtTableNo->setText("102");
    f.txtTableNo_KeyPress();
    f.txtWaiterNo->setText("7");
    f.txtPAX->setText("3");
    f.txtOrderTime->setCurrentText("11:15");
    f.txtItemCode->setText("F01");
    f.txtItemCode_LostFocus();
    f.txtOredrQty->setText("1");
    f.txtOredrQty_LostFocus();
    f.txtOrderKotNo->setText("77");
    f.txtOrderKotNo_LostFocus();
    const QString second = f.txtOrderBillNo->text();
    ASSERT_NE(first, second);
    database().exec("UPDATE salesSPA SET tableno = '101'");

    f.cmdNewtable_Click();
    QTest::keyClicks(f.txtTableNo, "101");
    QTest::keyClick(f.txtTableNo, Qt::Key_Return);
    ASSERT_EQ(f.DataGrid1->rowCount(), 2);
    EXPECT_EQ(QApplication::focusWidget(), f.cmdUpdate);
    EXPECT_FALSE(f.txtWaiterNo->isEnabled());
    prompts.clear();
    QTest::keyClick(f.cmdUpdate, Qt::Key_Space);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastText(), "Do you want to continue this table...???");
    EXPECT_EQ(prompts.shown().back().defaultButton, ui::Answer::No);
    EXPECT_EQ(QApplication::focusWidget(), f.cmdNewtable);
    EXPECT_TRUE(f.cmdUpdate->isEnabled());

    f.DataGrid1->setFocus();
    f.DataGrid1->setCurrentCell(0, 4);
    QTest::keyClick(f.DataGrid1, Qt::Key_Down);
    ASSERT_EQ(f.DataGrid1->currentRow(), 1);
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(f.txtOrderBillNo->text(), second);
    EXPECT_EQ(f.txtOrderKotNo->text(), "77");
    EXPECT_EQ(f.txtPAX->text(), "3");
    EXPECT_EQ(f.txtWaiterNo->text(), "7");
    EXPECT_EQ(f.txtOrderTime->currentText(), "11:15");
    EXPECT_EQ(f.txtOrderTime->count(), 2);
    for (QLineEdit* e : {f.txtTableNo, f.txtOrderBillNo, f.txtPAX, f.txtWaiterNo})
        EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
    EXPECT_TRUE(f.txtOrderTime->lineEdit()->isReadOnly());
    EXPECT_FALSE(f.txtOrderKotNo->isReadOnly());
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f.txtOrderItemName);
}

// The order time is left for the rate: by Enter, Tab or Shift+Tab the rate
// box takes the focus; a click on another box keeps the box clicked.
TEST_F(SpaWindow, TheOrderTimeIsLeftForTheRate)
{
    // Opened as the menu opens it, with the program's key handling in place.
    ASSERT_TRUE(windows::open("frmSPAOrder"));
    frmSPAOrder& f = form<frmSPAOrder>();
    QApplication::setActiveWindow(&f);
    f.cmdNewtable_Click();
    QTest::keyClicks(f.txtTableNo, "101");
    QTest::keyClick(f.txtTableNo, Qt::Key_Return);
    ASSERT_TRUE(f.txtOrderTime->isEnabled());
    for (const auto& [key, modifiers] : std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
             {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}}) {
        SCOPED_TRACE(int(key));
        f.txtOrderTime->setFocus();
        ASSERT_TRUE(f.txtOrderTime->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        EXPECT_EQ(QApplication::focusWidget(), f.txtOrderRate);
    }
    f.txtOrderTime->setFocus();
    QTest::mouseClick(f.txtItemCode, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), f.txtItemCode) << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join('\n'));
}

// One line typed by the keys alone, Enter after Enter: New Entry by its
// letter, room 101, staff 7, PAX 2, the code typed in lower case (shown
// upper-cased, its name and rate filled), 1.5 hours, the order time, the
// rate, the order number; leaving it writes the line, whose thirty columns
// are read back, and locks the bill's boxes for the next line.
TEST_F(SpaWindow, ALineTypedByTheKeysIsStoredWhole)
{
    ASSERT_TRUE(windows::open("frmSPAOrder"));
    frmSPAOrder& f = form<frmSPAOrder>();
    hotel::test::activateWindowOf(f.cmdNewtable);
    hotel::test::pressAccessLetter(f, Qt::Key_N);
    ASSERT_EQ(QApplication::focusWidget(), f.txtTableNo);
    hotel::test::typeOverThenEnter("101");
    ASSERT_EQ(QApplication::focusWidget(), f.txtWaiterNo);
    hotel::test::typeOverThenEnter("7");
    ASSERT_EQ(QApplication::focusWidget(), f.txtPAX);
    hotel::test::typeOverThenEnter("2");
    ASSERT_EQ(QApplication::focusWidget(), f.txtItemCode);
    hotel::test::typeOverThenEnter("s01");
    EXPECT_EQ(f.txtItemCode->text(), "S01");
    EXPECT_EQ(f.txtOrderItemName->text(), "Deep Tissue");
    EXPECT_EQ(f.txtOrderRate->text(), "600");
    ASSERT_EQ(QApplication::focusWidget(), f.txtOrderItemName);
    QTest::keyClick(f.txtOrderItemName, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), f.txtOredrQty);
    hotel::test::typeOverThenEnter("1.5");
    EXPECT_EQ(f.txtOrderTotalPrice->text(), "900");
    QWidget* time = QApplication::focusWidget();
    ASSERT_TRUE(time == f.txtOrderTime || time == f.txtOrderTime->lineEdit());
    f.txtOrderTime->lineEdit()->selectAll();
    hotel::test::typeOverThenEnter("10:30");
    ASSERT_EQ(QApplication::focusWidget(), f.txtOrderRate);
    QTest::keyClick(f.txtOrderRate, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), f.txtOrderKotNo);
    hotel::test::typeOverThenEnter("1");
    EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join('\n'));
    const QStringList stored = hotel::test::storedRows(
        database(),
        "SELECT itemcode, kotno, itemname, quentity, unitprice, totalprice, date, tableno, roomno, waiterno, time, "
        "closer, paid, cancel, staffno, billprint, itementryuser, printuser, KotMain, person, foodtype, paymode, "
        "kitchen, discount, disAmt, Service, VAT, GrossTotal, NetTotal FROM salesSPA");
    EXPECT_EQ(stored, QStringList{"itemcode=S01 | kotno=1 | itemname=Deep Tissue | quentity=1.5 | unitprice=600 | "
                                  "totalprice=900 | date=03/30/2024 | tableno=101 | roomno=0 | waiterno=7 | "
                                  "time=10:30 | closer=N | paid=N | cancel=N | staffno=5 | billprint=N | "
                                  "itementryuser=SPADESK | printuser=Nil | kotmain=1 | person=2 | foodtype=SPA | "
                                  "paymode= | kitchen=SPA | discount=0 | disamt=0 | service=0 | vat=0 | "
                                  "grosstotal=0 | nettotal=0"});
    EXPECT_FALSE(database().scalar("SELECT entrytime FROM salesSPA").toString().isEmpty());
    for (QLineEdit* e : {f.txtOrderBillNo, f.txtWaiterNo, f.txtPAX})
        EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
    EXPECT_FALSE(f.txtOrderKotNo->isReadOnly());
    EXPECT_EQ(f.txtOrderKotNo->text(), "1");
    EXPECT_TRUE(f.cmdSavetable->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f.txtOrderItemName);
    for (QLineEdit* e : {f.txtItemCode, f.txtOrderItemName, f.txtOredrQty, f.txtOrderRate, f.txtOrderTotalPrice})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
}

// The item found by its code, typed and left by Enter: a code no item
// begins with asks whether to go on (Yes, the default, goes to PAX, No stays;
// both empty the code); a code that only begins others lists them and fills
// nothing; a GYM item's code puts its name, which the name search, of SPA
// items only, does not find: No keeps the name and the rate and goes to
// Close Order.
TEST_F(SpaWindow, TheItemCodeTypedIsLookedUpAsTheClerkAnswers)
{
    ASSERT_TRUE(windows::open("frmSPAOrder"));
    frmSPAOrder& f = form<frmSPAOrder>();
    hotel::test::activateWindowOf(f.cmdNewtable);
    f.cmdNewtable_Click();
    QTest::keyClicks(f.txtTableNo, "101");
    QTest::keyClick(f.txtTableNo, Qt::Key_Return);
    ASSERT_TRUE(f.txtItemCode->isEnabled());
    const QString question = QStringLiteral("Sorry item not foud,do you want to continue ?");
    const struct {
        const char* code;
        std::optional<ui::Answer> answer;  // none: no question
        QWidget* focus;
        const char *codeAfter, *name, *rate;
    } cases[] = {
        {"zz", ui::Answer::Yes, f.txtPAX, "", "", ""},
        {"zz", ui::Answer::No, f.txtItemCode, "", "", ""},
        {"s", std::nullopt, f.txtOrderItemName, "S", "", ""},
        {"g01", ui::Answer::No, f.cmdSavetable, "G01", "Gym Day", "250"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        for (QLineEdit* e : {f.txtItemCode, f.txtOrderItemName, f.txtOrderRate})
            e->clear();
        f.txtItemCode->setFocus();
        prompts.clear();
        if (c.answer)
            prompts.answer(*c.answer);
        QTest::keyClicks(f.txtItemCode, QString::fromLatin1(c.code));
        QTest::keyClick(f.txtItemCode, Qt::Key_Return);
        hotel::test::settle();
        if (c.answer) {
            ASSERT_EQ(prompts.shown().size(), 1);
            const auto& asked = prompts.shown().first();
            EXPECT_EQ(asked.text, question);
            EXPECT_EQ(asked.title, "Message");
            EXPECT_EQ(asked.icon, ui::Icon::Information);
            EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
            EXPECT_EQ(asked.defaultButton, ui::Answer::Yes);
        } else {
            EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.texts().join('\n'));
        }
        EXPECT_EQ(QApplication::focusWidget(), c.focus)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        EXPECT_EQ(f.txtItemCode->text(), c.codeAfter);
        EXPECT_EQ(f.txtOrderItemName->text(), c.name);
        EXPECT_EQ(f.txtOrderRate->text(), c.rate);
    }
    EXPECT_TRUE(f.cmdSavetable->isEnabled());
}

// New Entry after a line was picked leaves Item Edit and Item Cancel as the
// pick left them; Item Edit then finds no line picked and says so, the
// cursor on New Entry, and writes nothing; a line typed for the new bill is
// stored as a new line.
TEST_F(SpaWindow, NewEntryAfterAPickLeavesTheLineButtonsAsTheyStand)
{
    frmSPAOrder& f = test::openForm<frmSPAOrder>();
    test::activateWindowOf(&f);
    take(f, "101", {{"S01", "1"}, {"B01", "2"}});
    f.cmdSavetable_Click();
    f.txtTableNo->setText("101");
    f.txtTableNo_KeyPress();
    prompts.answer(ui::Answer::Yes);  // "Do you want to continue this table...???"
    QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);
    QTest::mouseClick(f.DataGrid1->viewport(), Qt::LeftButton, {},
                      f.DataGrid1->visualItemRect(f.DataGrid1->item(1, 1)).center());
    test::settle();
    ASSERT_EQ(f.txtItemCode->text(), "B01");
    const QStringList before = test::storedRows(database(), "SELECT * FROM salesSPA ORDER BY LineId", {}, {"entrytime"});

    QTest::mouseClick(f.cmdNewtable, Qt::LeftButton);
    test::settle();
    EXPECT_TRUE(f.cmdItemEdit->isEnabled());
    EXPECT_TRUE(f.cmdItemcancel->isEnabled());
    prompts.clear();
    QTest::mouseClick(f.cmdItemEdit, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "Select a record to edit...!!!");
    EXPECT_EQ(prompts.shown()[0].title, "Warning");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
    EXPECT_TRUE(f.cmdNewtable->hasFocus());
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM salesSPA ORDER BY LineId", {}, {"entrytime"}), before);

    take(f, "102", {{"M01", "1"}});
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesSPA WHERE tableno = '102' AND itemcode = 'M01'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesSPA"), 3);
}

// Continue Order and a line picked lock the order time to the bill: the list
// keeps its place and refuses every change (its entries too, not only its
// text). Refresh loads the window as it opens: the time Continue Order added
// goes and the list is open again.
TEST_F(SpaWindow, TheOrderTimeLockedToTheBillRefusesEveryChangeAndRefreshGivesItsListBack)
{
    windows::open(QStringLiteral("frmSPAOrder"));
    auto* shownWindow = static_cast<frmSPAOrder*>(forms::findInstance(typeid(frmSPAOrder)));
    ASSERT_NE(shownWindow, nullptr);
    frmSPAOrder& f = *shownWindow;
    test::activateWindowOf(&f);
    test::settle();
    QStringList opening;
    for (int i = 0; i < f.txtOrderTime->count(); ++i)
        opening << f.txtOrderTime->itemText(i);
    ASSERT_EQ(opening, (QStringList{"SPA", "GYM", "SALON"}));
    take(f, "101", {{"S01", "1"}});
    struct SpaLockWay {
        const char* name;
        std::function<void()> lock;
    };
    const SpaLockWay ways[] = {
        {"Continue Order", [&] {
             f.cmdNewtable_Click();
             QTest::keyClicks(f.txtTableNo, "101");
             QTest::keyClick(f.txtTableNo, Qt::Key_Return);
             prompts.answer(ui::Answer::Yes);  // "Do you want to continue this table...???"
             QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);
         }},
        {"a line picked", [&] { f.DataGrid1_Click(0); }},
    };
    for (const SpaLockWay& way : ways) {
        SCOPED_TRACE(way.name);
        way.lock();
        test::settle();
        test::expectListLockedInPlace(f.txtOrderTime);
    }
    ASSERT_GT(f.txtOrderTime->count(), 0);
    QTest::mouseClick(f.cmdRef2, Qt::LeftButton);
    test::settle();
    QStringList shown;
    for (int i = 0; i < f.txtOrderTime->count(); ++i)
        shown << f.txtOrderTime->itemText(i);
    EXPECT_EQ(shown, opening);
    EXPECT_FALSE(formkit::listLocked(f.txtOrderTime));
    EXPECT_TRUE(prompts.texts().isEmpty() || prompts.texts() == QStringList{"Do you want to continue this table...???"})
        << prompts.texts().join('|').toStdString();
}

// The order tab and the recall as the cashier meets them by the keys: a room
// that is no SPA room refused in the form's words, titled "Warning", the box
// emptied with the cursor kept in it; an SPA room without open lines opens
// the order boxes at "Staff ID"; the room box left upper-cases its text. On
// the bill receive tab a guest-room entry names the in-house guest and,
// with no bill there, is refused without changing a bill box; a room's bill
// recalled puts the cursor on "&Ok". The pending-bill grid keeps its 21
// rows, the bill's amount grouped with two decimals.
TEST_F(SpaWindow, TheRoomAndTheRecallByTheKeysAsTheCashierMeetsThem)
{
    frmSPAOrder& f = opened();
    take(f, "102", {{"S01", "2"}, {"B01", "1"}});  // 1390 pending on 102
    test::activateWindowOf(&f);
    QTest::mouseClick(f.cmdNewtable, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.txtTableNo);
    prompts.clear();
    QTest::keyClicks(f.txtTableNo, "107");
    QTest::keyClick(f.txtTableNo, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "Room # 107 is not valid room...!!! valid room is(101,102,103,104,105,106)");
    EXPECT_EQ(prompts.shown()[0].title, "Warning");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
    EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::Ok);
    EXPECT_TRUE(f.txtTableNo->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f.txtTableNo);
    prompts.clear();
    QTest::keyClicks(f.txtTableNo, "101");
    QTest::keyClick(f.txtTableNo, Qt::Key_Return);
    test::settle();
    EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.texts().join(" | "));
    EXPECT_EQ(QApplication::focusWidget(), f.txtWaiterNo);
    EXPECT_TRUE(f.txtOrderItemName->isEnabled());
    f.txtTableNo->setFocus();
    f.txtTableNo->selectAll();
    QTest::keyClicks(f.txtTableNo, "r305");
    QTest::keyClick(f.txtTableNo, Qt::Key_Tab);
    test::settle();
    EXPECT_EQ(f.txtTableNo->text(), "R305");

    EXPECT_EQ(f.msgBillPending->rowCount(), 21);
    EXPECT_EQ(formkit::cell(f.msgBillPending, 0, 0), "102");
    EXPECT_EQ(formkit::cell(f.msgBillPending, 0, 1), "1,390.00");
    EXPECT_EQ(formkit::cell(f.msgBillPending, 1, 0), "");

    QTest::mouseClick(f.Pesk->tabBar(), Qt::LeftButton, {}, f.Pesk->tabBar()->tabRect(1).center());
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.txtPrTableNo);
    prompts.clear();
    QTest::keyClicks(f.txtPrTableNo, "R305");
    QTest::keyClick(f.txtPrTableNo, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, "Your table no is wrong, select another table...!!!");
    EXPECT_EQ(prompts.shown()[0].title, "Warning");
    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
    EXPECT_EQ(f.txtGuestName->text(), "JOHN SMITH");
    EXPECT_TRUE(f.txtPrBillno->text().isEmpty());
    EXPECT_EQ(f.txtPrTableNo->text(), "R305");
    f.txtPrTableNo->setFocus();
    f.txtPrTableNo->selectAll();
    prompts.clear();
    QTest::keyClicks(f.txtPrTableNo, "102");
    QTest::keyClick(f.txtPrTableNo, Qt::Key_Return);
    test::settle();
    EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.texts().join(" | "));
    EXPECT_EQ(f.txtPrBillno->text(), "1");
    EXPECT_EQ(f.txtPrWaiter->text(), "7");
    EXPECT_EQ(f.txtPrPAX->text(), "2");
    EXPECT_EQ(f.txtTime->text(), "10:30");
    EXPECT_EQ(f.txtdate->text(), "03/30/2024");
    EXPECT_EQ(f.txtRoomNo->text(), "0");
    EXPECT_EQ(QApplication::focusWidget(), f.cmdOk);
    QTest::mouseClick(f.Pesk->tabBar(), Qt::LeftButton, {}, f.Pesk->tabBar()->tabRect(0).center());
    test::settle();
    EXPECT_EQ(QApplication::focusWidget(), f.cmdNewtable);
}
