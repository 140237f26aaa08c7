// The desk's windows driven as an operator drives them: a laundry order for
// room 101 with 10 %, "Process", "&Express", received to the room; another
// to a company; the catalogue window reached from the administrator's entry.

#include "laundryfixture.h"
#include "support/listlocks.h"
#include "support/auditrows.h"
#include "support/captions.h"
#include "support/cityrows.h"
#include "support/textshown.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QApplication>

#include "desktop/formkit.h"
#include "laundry/catalogue.h"
#include "laundry/laundrydesk.h"
#include "pos/orderbook.h"
#include "pos/settlement.h"
#include "desktop/entry.h"
#include "desktop/reportlaunch.h"
#include "desktop/reportpreview.h"
#include "reportengine/reportlayout.h"

#include "admin/hub.h"
#include "laundry/windows/frmhkmenu.h"
#include "laundry/windows/frmhkordertake.h"
#include "laundry/windows/frmhldorder.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <functional>

#include <stdexcept>
#include <tuple>

using namespace hotel;
using namespace hotel::laundry;

class Desk : public LaundryTest {
protected:
    frmHLDOrder& opened()
    {
        form<frmHKOrderTake>().cmdLaundry_Click();
        frmHLDOrder* f = static_cast<frmHLDOrder*>(forms::findInstance(typeid(frmHLDOrder)));
        EXPECT_NE(f, nullptr);
        return *f;
    }

    // One order of the room: each item picked from the list with its quantity.
    void take(frmHLDOrder& f, const QString& room, const std::vector<std::pair<QString, QString>>& items)
    {
        f.cmdNewtable_Click();
        f.txtTableNo->setText(room);
        f.txtTableNo_LostFocus();
        f.txtPAX->setText("12");
        for (const auto& [code, qty] : items) {
            const auto found = f.ListMenuTarvi->findItems(code, Qt::MatchEndsWith);
            ASSERT_EQ(found.size(), 1) << qPrintable(code);
            f.ListMenuTarvi->setCurrentItem(found[0]);
            f.ListMenuTarvi_DblClick();
            EXPECT_EQ(f.txtItemCode->text(), code);
            f.txtOredrQty->setText(qty);
            f.txtOredrQty_LostFocus();
            f.txtOrderKotNo_LostFocus();
        }
    }

    // The bill tab: the room's bill loaded, the discount, "Process".
    void price(frmHLDOrder& f, const QString& room, const QString& pct)
    {
        f.Pesk->setCurrentIndex(1);
        f.txtPrTableNo->setText(room);
        f.txtPrTableNo_KeyPress();
        f.txtFoodDis->setText(pct);
        f.txtFoodDis_KeyPress();
        f.cmdBillPrint_Click();
    }
};

// "&New Entry" suggests one more than the highest bill number of the laundry
// and minibar lines as the order number, leaves the bill number to the first
// line and writes nothing; without a laundry item it says so and changes
// nothing.
TEST_F(Desk, NewEntrySuggestsTheNextOrderNumberAndNeedsALaundryItem)
{
    frmHLDOrder& f = opened();
    const struct {
        const char* name;
        int highest;  // the highest kotno stored, none when 0
        const char* suggested;
    } cases[] = {
        {"no line stored", 0, "1"},
        {"bill 57 the highest", 57, "58"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database().exec("DELETE FROM salesHK");
        if (c.highest)
            database().exec("INSERT INTO salesHK(LineId, kotno, tableno, itemcode, quentity, unitprice, totalprice, "
                            "closer, paid, cancel, staffno) VALUES(1, ?, '101', 'LG001', 1, 100, 100, 'Y', 'Y', 'N', 2)",
                            {c.highest});
        f.txtOrderBillNo->setText("12");
        f.cmdNewtable_Click();
        EXPECT_EQ(f.txtOrderKotNo->text(), c.suggested);
        EXPECT_TRUE(f.txtOrderBillNo->text().isEmpty());
        EXPECT_TRUE(f.txtTableNo->text().isEmpty());
        EXPECT_EQ(f.txtWaiterNo->currentText(), "LAUNDRY");
        EXPECT_EQ(count("SELECT COUNT(*) FROM salesHK"), c.highest ? 1 : 0);
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
    database().exec("UPDATE Menu_HK SET foodtype = 'MINI BAR'");
    f.txtOrderKotNo->setText("7");
    f.cmdNewtable_Click();
    EXPECT_EQ(prompts.lastText(), "There is not any menu to order...");
    EXPECT_EQ(prompts.lastTitle(), "Message");
    EXPECT_EQ(f.txtOrderKotNo->text(), "7");
}

TEST_F(Desk, ALaundryOrderProcessedExpressedAndReceivedToTheRoom)
{
    frmHLDOrder& f = opened();
    EXPECT_EQ(f.ListMenuTarvi->count(), 3);                             // laundry items only
    EXPECT_EQ(f.ListMenuTarvi->item(0)->text(), "Saree   LL001");
    EXPECT_EQ(formkit::cell(f.DataGrid1, 0, 0), "0");                     // the row of zeros
    EXPECT_EQ(f.txtnet->text(), "0");

    take(f, "101", {{"LG001", "2"}, {"LL001", "1"}});
    ASSERT_EQ(count("SELECT COUNT(*) FROM salesHK"), 2);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT kotno) FROM salesHK"), 1);
    EXPECT_EQ(formkit::cell(f.msgBillPending, 0, 0), "101");
    EXPECT_EQ(formkit::cell(f.msgBillPending, 0, 1), "400.00");

    price(f, "101", "10");
    EXPECT_EQ(f.txtTotalPrice->text(), "360.00");
    EXPECT_EQ(f.txtnet->text(), "455.40");     // 360 + 36 service + 59.40 VAT
    EXPECT_TRUE(f.cmdExpress->isEnabled());
    EXPECT_TRUE(f.lastPrintLaunched);
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forGrandTotal"), "455.40");

    f.lastPrintLaunched = false;
    f.cmdExpress_Click();
    EXPECT_EQ(prompts.lastText(), "50% Amount is added ...!!!");
    EXPECT_EQ(f.txtTotalPrice->text(), "540.00");
    EXPECT_EQ(f.txtnet->text(), "683.10");
    EXPECT_FALSE(f.cmdExpress->isEnabled());
    // The bill the guest signs is printed again, with the surcharge on it.
    EXPECT_TRUE(f.lastPrintLaunched);
    const report::ReportRequest& printed = report::lastRequest();
    EXPECT_EQ(printed.templateName, "rptHouseKeeping_Pesk.rpt");
    EXPECT_EQ(report::formulaValue(printed.formulas, "forExpress"), "180.00");
    EXPECT_EQ(report::formulaValue(printed.formulas, "forTotal"), "540.00");
    EXPECT_EQ(report::formulaValue(printed.formulas, "forGrandTotal"), "683.10");
    const QString text = report::lastDocument().text();
    EXPECT_TRUE(text.contains("Express") && text.contains("683.10")) << qPrintable(text);

    f.txtAmount_LostFocus();
    EXPECT_EQ(f.cboPay->currentText(), "Room Transfer");
    EXPECT_EQ(f.cbocharge->currentText(), "101");
    EXPECT_EQ(f.lblgName->text(), "MR.  JOHN  SMITH");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "The bill is posted in room no : 101");

    const RecordSet line = database().query("SELECT ammount, Balance, scode FROM s1 WHERE paid_out = 6");
    ASSERT_EQ(line.rowCount(), 1);
    EXPECT_EQ(line.money(0), Money::fromTaka(540));
    EXPECT_EQ(line.money(1), Money::fromTaka(180));
    EXPECT_EQ(line.text(2), "SL002");
    EXPECT_EQ(database().scalarMoney("SELECT amount FROM billHK"), *Money::parse("683.1"));
    // The form starts afresh.
    EXPECT_TRUE(f.txtPrBillno->text().isEmpty());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(formkit::cell(f.msgBillPending, 0, 0).isEmpty());
}

// After Express and its reprint the amount offers the order's room: Pay
// Mode "Room Transfer", Charge To the room. Enter in Pay Mode opens Bill
// Receive, and leaving Pay Mode lists the rooms again with none picked, the
// focus in Charge To: Enter there stays while nothing is picked, and Bill
// Receive with no room says a room must be chosen (it said the guest in
// house had left). The room picked from the new list is the room the bill
// goes to. Credit lists the companies, none picked.
TEST_F(Desk, TheRoomChargeToShowsIsTheRoomTheBillGoesTo)
{
    frmHLDOrder& f = opened();
    QApplication::setActiveWindow(f.window());
    take(f, "101", {{"LG001", "2"}});
    price(f, "101", "0");
    f.cmdExpress_Click();
    // The reprint's preview closed, the order window is in front again.
    report::closePreviews();
    test::settle();
    QApplication::setActiveWindow(f.window());
    // The amount left by Tab: the room offered.
    f.txtAmount->setFocus();
    QApplication::processEvents();
    QTest::keyClick(f.txtAmount, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(f.cboPay->currentText(), "Room Transfer");
    ASSERT_EQ(f.cbocharge->currentText(), "101");
    // Enter in Pay Mode, as the cashier presses it.
    f.cboPay->setFocus();
    QApplication::processEvents();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.cboPay, &enter);
    QApplication::processEvents();
    ASSERT_TRUE(f.cmdSave->isEnabled());
    EXPECT_EQ(f.cbocharge->findText("101"), 0);
    EXPECT_EQ(f.cbocharge->currentIndex(), -1);
    EXPECT_TRUE(f.cbocharge->currentText().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f.cbocharge);
    QTest::keyClick(f.cbocharge, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(QApplication::focusWidget(), f.cbocharge);
    prompts.clear();
    f.cmdSave->click();
    EXPECT_EQ(prompts.texts(), QStringList{"Please select the room the bill goes to...!!!"});
    EXPECT_EQ(f.focusWidget(), f.cbocharge);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE paid_out = 6"), 0);

    // Credit lists the companies: the room is not among them, nor shown.
    f.cboPay->setCurrentText("Credit");
    f.cboPay_LostFocus();
    EXPECT_TRUE(f.cbocharge->currentText().isEmpty());
    EXPECT_GE(f.cbocharge->findText("ACME LTD"), 0);
    // A company picked, then Room Transfer again: the rooms, none picked.
    f.cbocharge->setCurrentIndex(f.cbocharge->findText("ACME LTD"));
    f.cboPay->setCurrentText("Room Transfer");
    f.cboPay_LostFocus();
    EXPECT_EQ(f.cbocharge->currentIndex(), -1);

    f.cbocharge->setCurrentIndex(f.cbocharge->findText("101"));
    prompts.clear();
    f.cmdSave->click();
    EXPECT_EQ(prompts.lastText(), "The bill is posted in room no : 101");
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE paid_out = 6"), 1);
}

TEST_F(Desk, AnotherOrderReceivedToACompany)
{
    frmHLDOrder& f = opened();
    take(f, "101", {{"LG002", "1"}});
    price(f, "101", "0");
    f.txtAmount_LostFocus();
    f.cboPay->setCurrentText("Credit");
    f.cboPay_LostFocus();
    EXPECT_EQ(f.cbocharge->findText("BKASH"), -1);  // not a company
    f.cbocharge->setCurrentIndex(f.cbocharge->findText("ACME LTD"));
    f.cbocharge_Click();
    f.cbocharge_LostFocus();
    EXPECT_TRUE(f.lblgName->text().isEmpty());
    f.cbocharge_KeyPress();
    EXPECT_TRUE(f.cmdSave->isEnabled());
    f.cmdSave_Click();
    // The one city row the laundry writes for a company: every row of the ledger.
    EXPECT_EQ(test::cityRowsWhere(database(), "1 = 1", {}),
              QStringList{test::cityRow("HA0200", "ACME LTD", "From Laundry Module", "151.80", "0.00", "Company Credit")});
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE Outlet = 'LAUNDRY'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE paid_out = 6"), 0);
}

TEST_F(Desk, AnItemTypedAgainJoinsItsLineAndAnotherBillStopsTheExpress)
{
    frmHLDOrder& f = opened();
    prompts.answer(ui::Answer::Yes);  // "Do you want to edit this item...???"
    take(f, "101", {{"LG001", "2"}, {"LG001", "1"}});
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesHK"), 1);
    EXPECT_EQ(database().scalarMoney("SELECT quentity FROM salesHK"), Money::fromTaka(3));
    inHouse(102);
    take(f, "102", {{"LL001", "1"}});
    price(f, "101", "0");
    EXPECT_TRUE(f.cmdExpress->isEnabled());
    f.txtPrTableNo->setText("102");
    f.txtPrTableNo_KeyPress();
    EXPECT_FALSE(f.cmdExpress->isEnabled());
}

TEST_F(Desk, TheOpenBillListHasRoomForEveryBill)
{
    for (int n = 1; n <= 120; ++n)
        database().exec("INSERT INTO salesHK(kotno, LineId, itemcode, totalprice, paid, cancel, closer, staffno, tableno, "
                        "waiterno) VALUES(?, ?, 'LG001', 100, 'N', 'N', 'N', 2, '101', 'LAUNDRY')",
                        {n, n});
    frmHLDOrder& f = opened();
    EXPECT_EQ(f.msgBillPending->rowCount(), 120);
    EXPECT_EQ(formkit::cell(f.msgBillPending, 119, 0), "101");
}

// The form's captions: its title and tabs, the two tabs' fields, buttons and
// frames, and the headings of the open-line and pending-bill grids.
TEST_F(Desk, TheFormCarriesItsCaptions)
{
    frmHLDOrder& f = opened();
    hotel::test::expectCaptions(&f, {{"", "Laundry Order"},
                                     {"txtTableNo", "Guest  Order Entry"},
                                     {"txtPrTableNo", "Guest Bill Receive"},
                                     {"txtTableNo", "Room No."},
                                     {"txtItemCode", "Service Code"},
                                     {"txtOrderItemName", "Service Name"},
                                     {"txtOredrQty", "Quantity"},
                                     {"txtOrderRate", "Rate"},
                                     {"txtOrderTotalPrice", "Total Price"},
                                     {"txtOrderBillNo", "Bill No."},
                                     {"txtOrderKotNo", "Order No."},
                                     {"txtWaiterNo", "Service"},
                                     {"txtPAX", "Staff Id"},
                                     {"txtOrderTime", "Type"},
                                     {"fraSerType", "Service Type"},
                                     {"OptionHK", "Laundry Menu"},
                                     {"OptionMN", "Mini Bar Menu"},
                                     {"cmdNewtable", "&New Entry"},
                                     {"cmdSavetable", "&Close Order"},
                                     {"cmdUpdate", "&Continue Order"},
                                     {"cmdItemEdit", "&Item Edit"},
                                     {"cmdItemcancel", "Item &Cancel"},
                                     {"cmdCanceltable", "&Order Cancel"},
                                     {"cmdRef2", "&Refresh"},
                                     {"cmdExit", "C&lose"},
                                     {"Cmddel", "Delete"},
                                     {"txtGuestName", "Guest Name "},
                                     {"txtTotalprice", "Total Price "},
                                     {"txtnet", "Net. Amount "},
                                     {"txtAmount", "Amount "},
                                     {"cboPay", "Pay Mode "},
                                     {"Label3", "Charge To "},
                                     {"cmdOk", "&Ok"},
                                     {"cmdBillPrintDont", "Don't Add"},
                                     {"cmdService", "&Ser."},
                                     {"cmdVAT", "&VAT"},
                                     {"cmdBillPrint", "Process"},
                                     {"cmdExpress", "&Express"},
                                     {"cmdSave", "Bill &Receive"},
                                     {"cmdRef", "&Refresh"},
                                     {"cmdClose", "Close"},
                                     {"msgBillPending", "Bill Pending"},
                                     {"msgBillPending", "Room"},
                                     {"msgBillPending", "Amount"},
                                     {"DataGrid1", "Room"},
                                     {"DataGrid1", "Bill No"},
                                     {"DataGrid1", "Order No"},
                                     {"DataGrid1", "Code"},
                                     {"DataGrid1", "Item Name"},
                                     {"DataGrid1", "Qty."},
                                     {"DataGrid1", "Unit Price"},
                                     {"DataGrid1", "Total Price"},
                                     {"DataGrid1", "Staff Id"}});
}

TEST_F(Desk, TheTotalPriceBoxKeepsTheLaundrysControlName)
{
    frmHLDOrder& f = opened();
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("txtTotalprice")), f.txtTotalPrice);
}

TEST_F(Desk, WithoutRatesTheBillsTakeNothingAndTheOperatorIsWarned)
{
    database().exec("DELETE FROM srt2");
    frmHLDOrder& f = opened();
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    EXPECT_EQ(f.txtService->text(), "0");
    EXPECT_TRUE(f.pricing.state.SerPercent.isZero());
}

TEST_F(Desk, ServiceAndVatChoices)
{
    frmHLDOrder& f = opened();
    f.cmdBillPrintDont_Click();
    EXPECT_EQ(f.ServiceVatNote, "Dont Add Service + VAT");
    f.txtVAT->setText("15");
    f.cmdVAT_Click();
    EXPECT_TRUE(f.pricing.state.SerPercent.isZero());
    EXPECT_EQ(f.pricing.state.VatPercent, Money::fromTaka(15));
    EXPECT_EQ(f.ServiceVatNote, "Add Govt. VAT");
    f.txtService->setText("10");
    f.cmdService_Click();
    EXPECT_EQ(f.pricing.state.SerPercent, Money::fromTaka(10));
}

TEST_F(Desk, TheBillTabRefusesARoomWithoutAnOpenBill)
{
    frmHLDOrder& f = opened();
    f.txtPrTableNo->setText("101");
    f.txtPrTableNo_KeyPress();
    EXPECT_EQ(prompts.lastText(), "Your table no is wrong, select another table...!!!");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Pay Type Is Empty");
}

using Catalogue = LaundryTest;

TEST_F(Catalogue, TheAdministratorsEntryOpensIt)
{
    const admin::hub::Entry* e = admin::hub::findEntry("lblHouseKeepingMenuEntryEditandUpdate");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(admin::hub::launchEntry(*e).window, "frmHKMenu");
    EXPECT_TRUE(windows::open("frmHKMenu"));
    EXPECT_NE(forms::findInstance(typeid(frmHKMenu)), nullptr);
    EXPECT_TRUE(windows::isInstalled("frmHKOrderTake"));
    EXPECT_TRUE(windows::isInstalled("frmHLDOrder"));
}

// Each service's lists show every entry whole once picked (".AUNDRY" was
// "LAUNDRY" in a box sized while it was empty).
TEST_F(Catalogue, EachServicesListsShowTheirEntriesWhole)
{
    ASSERT_TRUE(windows::open(QStringLiteral("frmHKMenu")));
    frmHKMenu& f = form<frmHKMenu>();
    QStringList cut;
    for (int s = 0; s < f.cboType->count(); ++s) {
        f.cboType->setCurrentIndex(s);
        f.cboType_LostFocus();
        for (QComboBox* list : {f.txtKitchenType, f.cboSerType})
            for (int i = 0; i < list->count(); ++i) {
                list->setCurrentIndex(i);
                QApplication::processEvents();
                cut << test::cutComboTexts(list);
            }
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

TEST_F(Catalogue, NewSaveUpdateDeleteAndPrint)
{
    frmHKMenu& f = form<frmHKMenu>();
    EXPECT_EQ(f.DataGrid1->rowCount(), 4);
    f.cmdNewEntry_Click();
    f.txtItemName->setText("O'Brien Tie");
    f.txtUnitPrice->setText("30");
    f.txtItemId->setText(" lt001");
    f.txtItemId_LostFocus();
    EXPECT_EQ(f.txtItemId->text(), "LT001");
    f.cmdEditEntry_Click();  // no service
    EXPECT_EQ(prompts.lastText(), "Insert the (Item Type) Food or Beverage...!!!");
    EXPECT_EQ(f.cboType->currentText(), "LAUNDRY");
    f.cboType_LostFocus();
    f.txtKitchenType->setCurrentText("");
    f.cboSerType->setCurrentText("");
    f.cmdEditEntry_Click();
    const RecordSet row = database().query("SELECT repname, price, kitchen, foodtype, serType FROM Menu_HK WHERE repid = 'LT001'");
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.text(0), "O'Brien Tie");
    EXPECT_EQ(row.money(1), Money::fromTaka(30));
    EXPECT_EQ(row.text(2), "NILL");
    EXPECT_EQ(row.text(3), "LAUNDRY");
    EXPECT_EQ(row.text(4), "Others");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);  // an addition leaves none

    f.cmdNewEntry_Click();
    f.txtItemId->setText("LG001");
    f.txtItemId_LostFocus();
    EXPECT_EQ(prompts.lastText(), "Your Item Id is duplicate...!!!");

    // Pick the new item, change it, then delete it.
    int r = 0;
    while (r < f.DataGrid1->rowCount() && formkit::cell(f.DataGrid1, r, 5) != "LT001")
        ++r;
    f.DataGrid1_Click(r);
    EXPECT_TRUE(f.cboType->isEnabled());  // locked, not disabled
    EXPECT_TRUE(formkit::listLocked(f.cboType));
    // Leaving the locked service list keeps the picked item's group, which
    // a refill of the group list would empty and an Update store empty.
    const QString pickedGroup = f.txtKitchenType->currentText();
    ASSERT_FALSE(pickedGroup.isEmpty());
    f.cboType_LostFocus();
    EXPECT_EQ(f.txtKitchenType->currentText(), pickedGroup);
    EXPECT_TRUE(f.txtItemId->isReadOnly());  // Update and Delete act on the picked item
    f.txtUnitPrice->setText("35 Tk");  // no amount: refused, nothing changed, nothing audited
    prompts.answer(ui::Answer::Yes);
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "Insert the (Unit Price) In Taka...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
    f.txtUnitPrice->setText("35");
    prompts.answer(ui::Answer::Yes);
    f.cmdUpdate_Click();
    EXPECT_EQ(database().scalarMoney("SELECT price FROM Menu_HK WHERE repid = 'LT001'"), Money::fromTaka(35));
    EXPECT_EQ(database().scalar("SELECT fldWhat FROM tblAudit WHERE fldAction = 'Update a Item'").toString(),
              "Item Name : O'Brien Tie, Price : 35");
    f.DataGrid1_Click(r);
    prompts.answer(ui::Answer::Yes);
    f.Cmddelete_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Menu_HK WHERE repid = 'LT001'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Housekeeping Menu'"), 2);

    f.cboKType->setCurrentText("MINI BAR");
    f.cboKType_Click();
    EXPECT_EQ(f.DataGrid1->rowCount(), 1);
    const report::ReportRequest print = pos::menuPrint(laundryCatalogue(), "MINI BAR");
    EXPECT_EQ(report::formulaValue(print.formulas, "forRestName"), "MINI BAR MENU");
    EXPECT_EQ(database().query(print.selection, print.params).rowCount(), 1);
    EXPECT_EQ(report::formulaValue(pos::menuPrint(laundryCatalogue(), "ALL").formulas, "forRestName"), "HOUSE KEEPING MENU");
    f.cmdprint_Click();
}

// An item entered by the keys alone: New by its letter, the service picked
// by the arrow key, Enter along the row to the id (typed in lower case with
// a blank after it), Enter to Save and Space on it; the row read back whole
// and no audit row. Then the item picked: Enter at "Do you want to edit this
// item...???" is its No and changes nothing; Yes changes the row and writes
// the audit row, read back whole.
TEST_F(Catalogue, AnItemEnteredAndChangedByTheKeysIsStoredWholeWithItsAuditRow)
{
    ASSERT_TRUE(windows::open(QStringLiteral("frmHKMenu")));
    frmHKMenu& f = form<frmHKMenu>();
    test::activateWindowOf(f.cmdNewEntry);
    test::pressAccessLetter(f, Qt::Key_N);
    ASSERT_EQ(QApplication::focusWidget(), f.cboType);
    QTest::keyClick(f.cboType, Qt::Key_Down);
    ASSERT_EQ(f.cboType->currentText(), "LAUNDRY");
    QTest::keyClick(f.cboType, Qt::Key_Return);
    test::settle();
    test::typeOverThenEnter("Silk Saree");
    test::typeOverThenEnter("250.50");
    test::typeOverThenEnter("LADIES");
    test::typeOverThenEnter("DRY CLEANING");
    ASSERT_EQ(QApplication::focusWidget(), f.txtItemId);
    test::typeOverThenEnter("ls009 ");
    ASSERT_EQ(QApplication::focusWidget(), f.cmdEditEntry);
    QTest::keyClick(f.cmdEditEntry, Qt::Key_Space);
    test::settle();
    EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join('\n'));
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM Menu_HK WHERE repid = 'LS009'"),
              QStringList{"repid=LS009 | repname=Silk Saree | price=250.5 | itemcost=0 | kitchen=LADIES | "
                          "foodtype=LAUNDRY | sertype=DRY CLEANING"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);

    int r = 0;
    while (r < f.DataGrid1->rowCount() && formkit::cell(f.DataGrid1, r, 5) != "LS009")
        ++r;
    ASSERT_LT(r, f.DataGrid1->rowCount());
    f.DataGrid1->setEnabled(true);
    QTest::mouseClick(f.DataGrid1->viewport(), Qt::LeftButton, {},
                      f.DataGrid1->visualItemRect(f.DataGrid1->item(r, 1)).center());
    test::settle();
    ASSERT_EQ(f.txtItemId->text(), "LS009");
    f.txtUnitPrice->setFocus();
    f.txtUnitPrice->selectAll();
    QTest::keyClicks(f.txtUnitPrice, "275");
    prompts.clear();  // Enter at the question: its default, No
    test::pressAccessLetter(f, Qt::Key_U);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().first().text, "Do you want to edit this item...???");
    EXPECT_EQ(prompts.shown().first().title, "Message");
    EXPECT_EQ(prompts.shown().first().icon, ui::Icon::Question);
    EXPECT_EQ(prompts.shown().first().defaultButton, ui::Answer::No);
    EXPECT_EQ(database().scalarMoney("SELECT price FROM Menu_HK WHERE repid = 'LS009'"), Money::fromMillionths(250'500'000));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    test::pressAccessLetter(f, Qt::Key_U);
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM Menu_HK WHERE repid = 'LS009'"),
              QStringList{"repid=LS009 | repname=Silk Saree | price=275 | itemcost=0 | kitchen=LADIES | "
                          "foodtype=LAUNDRY | sertype=DRY CLEANING"});
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM tblAudit", {}, {"fldid", "fldtime"}),
              QStringList{"fldid=? | flddetails=Housekeeping Menu | fldaction=Update a Item | flddate=03/30/2024 | "
                          "fldtime=? | flduser=HKEEPER | fldwhat=Item Name : Silk Saree, Price : 275"});
}

TEST_F(Catalogue, SaveRefusals)
{
    struct Case {
        const char* id, *name, *price, *service;
        ItemSave result;
    };
    const Case cases[] = {
        {"", "Tie", "30", "LAUNDRY", ItemSave::NoId},
        {"LT001", "", "30", "LAUNDRY", ItemSave::NoName},
        {"LT001", "Tie", "", "LAUNDRY", ItemSave::NoPrice},
        {"LT001", "Tie", "thirty", "LAUNDRY", ItemSave::BadPrice},
        {"LG001", "Tie", "30", "LAUNDRY", ItemSave::DuplicateId},
        {"LT0012", "Tie", "30", "MINI BAR", ItemSave::Done},  // six characters are accepted
    };
    for (const Case& c : cases) {
        CatalogueItem item{c.service, c.name, c.price, "", c.id, ""};
        EXPECT_EQ(pos::addItem(database(), laundryCatalogue(), item, clerk()), c.result) << c.id << c.name << c.price;
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Menu_HK"), 5);
}

TEST_F(Desk, AComplimentaryBillIsProcessedAgainWithoutServiceAndVat)
{
    frmHLDOrder& f = opened();
    take(f, "101", {{"LG001", "2"}, {"LL001", "1"}});
    price(f, "101", "0");
    EXPECT_EQ(f.txtnet->text(), "506.00");
    f.txtAmount_LostFocus();
    f.cboPay->setCurrentText("Complimentary");
    f.cboPay_LostFocus();
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cmdBillPrint->isEnabled());
    EXPECT_GT(f.cbocharge->findText("ACME LTD"), f.cbocharge->findText("101"));  // rooms, then companies
    f.txtRestCancel->setText("Owner's guest");
    f.cmdBillPrint_Click();
    EXPECT_EQ(f.txtnet->text(), "400.00");
    f.cbocharge->setCurrentIndex(f.cbocharge->findText("101"));
    f.cbocharge_KeyPress();
    ASSERT_TRUE(f.cmdSave->isEnabled());
    f.cmdSave_Click();
    const RecordSet bh = database().query("SELECT scode, CancelReason, amount FROM billHK");
    ASSERT_EQ(bh.rowCount(), 1);
    EXPECT_EQ(bh.text(0), "RC003");
    EXPECT_EQ(bh.text(1), "Owner's guest");
    EXPECT_EQ(bh.money(2), Money::fromTaka(400));
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE paid_out = 6"), 0);
    EXPECT_EQ(database().scalarMoney("SELECT ttotal FROM tblDiscountHK"), Money::fromTaka(400));
}

TEST_F(Desk, OrderCancelFromTheOrderTab)
{
    frmHLDOrder& f = opened();
    take(f, "101", {{"LG001", "2"}, {"LL001", "1"}});
    EXPECT_TRUE(f.cmdCanceltable->isEnabled());
    prompts.answer(ui::Answer::Yes);  // "Do you want to cancel this table...???"
    f.cmdCanceltable_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesHK"), 0);
    EXPECT_TRUE(f.txtOrderBillNo->text().isEmpty());
    EXPECT_EQ(database().scalar("SELECT fldAction FROM tblAudit").toString(), "Room : 101, Waiter ID: 12, Service : LAUNDRY");
}

// Texts typed into the desk's number boxes that are no number of the box's
// range: each is refused naming the box, and nothing is written.
TEST_F(Desk, TypedBoxesRefuseWhatIsNoNumberNamingTheBox)
{
    const char* const typedTexts[] = {"12abc", "1e18", "abc", "NaN", "inf", "-5", "1,5,0", "99999"};
    frmHLDOrder& f = opened();

    // The order tab: the quantity and the staff id of a line.
    for (const auto& [name, high] : {std::pair{QString("Quantity"), 9999}, std::pair{QString("Staff ID"), 32767}}) {
        for (const char* typed : typedTexts) {
            SCOPED_TRACE(name.toStdString() + " " + typed);
            f.cmdNewtable_Click();
            f.txtTableNo->setText("101");
            f.txtTableNo_LostFocus();
            const auto found = f.ListMenuTarvi->findItems("LG001", Qt::MatchEndsWith);
            ASSERT_EQ(found.size(), 1);
            f.ListMenuTarvi->setCurrentItem(found[0]);
            f.ListMenuTarvi_DblClick();
            const bool quantity = name == "Quantity";
            f.txtPAX->setText(quantity ? "12" : typed);
            f.txtOredrQty->setText(quantity ? typed : "2");
            QString t = typed;
            if (!quantity && t == "99999")
                t = "999999";  // past the staff ids
            if (!quantity)
                f.txtPAX->setText(t);
            prompts.clear();
            f.txtOrderKotNo_LostFocus();
            // A quantity to the desk's places and bound (its order book's);
            // a staff id names a staff, from 1.
            const NumberRange range = quantity ? pos::quantityRange(laundryDesk())
                                               : NumberRange::from(Money::fromTaka(1), Money::fromTaka(high), 0);
            EXPECT_EQ(prompts.texts(), QStringList{numberRefusal(name, range)});
            EXPECT_EQ(count("SELECT COUNT(*) FROM salesHK"), 0);
        }
    }

    // The room of the order: "101abc" is no room, not room 101.
    for (const char* typed : {"101abc", "1e18", "1,0,1", "-101"}) {
        SCOPED_TRACE(typed);
        f.cmdNewtable_Click();
        f.txtTableNo->setText(typed);
        prompts.clear();
        f.txtTableNo_LostFocus();
        EXPECT_EQ(prompts.texts(), QStringList{"This Room no. is not Exsist or Checked Out."});
        EXPECT_TRUE(f.txtTableNo->text().isEmpty());
    }

    // Service and VAT are percentages from 0 to 100.
    f.cmdBillPrintDont_Click();
    for (const char* typed : {"12abc", "1e18", "abc", "NaN", "inf", "-5", "1,5,0", "101"}) {
        SCOPED_TRACE(typed);
        prompts.clear();
        f.txtService->setText(typed);
        f.cmdService_Click();
        f.txtVAT->setText(typed);
        f.cmdVAT_Click();
        const NumberRange range = NumberRange::from(Money(), Money::fromTaka(100), 2);
        EXPECT_EQ(prompts.texts(), (QStringList{numberRefusal("Service", range), numberRefusal("VAT", range)}));
        EXPECT_EQ(f.txtService->text(), QString::fromLatin1(typed)) << "the text is left for the clerk to correct";
        EXPECT_TRUE(f.pricing.state.SerPercent.isZero());
        EXPECT_TRUE(f.pricing.state.VatPercent.isZero());
        EXPECT_EQ(f.ServiceVatNote, "Dont Add Service + VAT");
    }

    // The received amount of the settlement.
    take(f, "101", {{"LG001", "2"}});
    price(f, "101", "10");
    f.txtAmount_LostFocus();
    ASSERT_EQ(f.cboPay->currentText(), "Room Transfer");
    const int ledger = count("SELECT COUNT(*) FROM s1");
    for (const char* typed : {"12abc", "1e18", "abc", "NaN", "inf", "-5", "1,5,0", "9999999999999"}) {
        SCOPED_TRACE(typed);
        prompts.clear();
        f.txtAmount->setText(typed);
        f.cmdSave_Click();
        // A Taka amount in whole poisa, from 0 to the most a box takes.
        EXPECT_EQ(prompts.texts(), QStringList{numberRefusal("Amount", NumberRange::from(Money(), kMostEntered, 2))});
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), ledger);
    }
    // The discount boxes can be typed into: read whole, refused naming the
    // box, never taken by their leading digits.
    f.txtAmount->setText(f.txtnet->text());
    for (const auto& [box, name, typed] : {std::tuple{f.txtDiscount, QString("Discount %"), "1O"},
                                          std::tuple{f.txtDiscount, QString("Discount %"), "5abc"},
                                          std::tuple{f.txtDisamount, QString("Dis. Amount"), "5O"},
                                          std::tuple{f.txtDisamount, QString("Dis. Amount"), "1,0,0"},
                                          std::tuple{f.txtDisamount, QString("Dis. Amount"), "12.345"}}) {
        SCOPED_TRACE(name.toStdString() + " " + typed);
        const QString discount = f.txtDiscount->text(), amount = f.txtDisamount->text();
        box->setText(typed);
        prompts.clear();
        f.cmdSave_Click();
        const NumberRange range = box == f.txtDiscount ? NumberRange::from(Money(), Money::fromTaka(100), 2)
                                                       : NumberRange::from(Money(), kMostEntered, 2);
        EXPECT_EQ(prompts.texts(), QStringList{numberRefusal(name, range)});
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), ledger);
        f.txtDiscount->setText(discount);
        f.txtDisamount->setText(amount);
    }
    // The bill and room boxes are the program's, read by their leading digits
    // only while a clerk cannot type into them: made typable, the read is a
    // logic error naming the box, never a bill or room taken from typing.
    // (The window is held to its typed boxes by the window tests' hook; the
    // boxes made typable here on purpose are not told to it.)
    entry::setUntypedReadHook(nullptr);
    f.txtPrBillno->setReadOnly(false);
    EXPECT_THROW(f.cmdSave_Click(), std::logic_error);
    f.txtPrBillno->setReadOnly(true);
    f.txtRoomNo->setReadOnly(false);
    EXPECT_THROW(f.cmdSave_Click(), std::logic_error);
    f.txtRoomNo->setReadOnly(true);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), ledger);
}

// The bill received as a clerk receives it, the focus moved by Enter: after
// "Process" and its preview, a click into Amount and Enter move on to the
// charge-to, which offers the bill's room (the pay mode Enter tabs past
// never had the focus, so its turn does not run and empty the charge-to);
// Enter there opens Bill Receive, which posts the bill to the room.
TEST_F(Desk, EnterInTheAmountAndTheChargeToLeadsToBillReceive)
{
    frmHLDOrder& f = opened();
    take(f, "101", {{"LG001", "2"}});
    auto enterIn = [](QWidget* w) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
        QApplication::processEvents();
    };
    f.Pesk->setCurrentIndex(1);
    f.txtPrTableNo->setText("101");
    enterIn(f.txtPrTableNo);
    ASSERT_EQ(f.txtPrBillno->text(), "1");
    f.txtFoodDis->setText("0");
    enterIn(f.txtFoodDis);
    f.cmdOk->click();
    f.cmdBillPrint->click();
    ASSERT_EQ(f.txtnet->text(), "253.00");
    hotel::report::closePreviews();
    QApplication::processEvents();
    f.activateWindow();
    QApplication::setActiveWindow(f.window());
    QApplication::processEvents();

    f.txtAmount->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(f.txtAmount->hasFocus());
    prompts.clear();
    enterIn(f.txtAmount);
    EXPECT_TRUE(f.cbocharge->hasFocus());
    EXPECT_EQ(f.cboPay->currentText(), "Room Transfer");
    EXPECT_EQ(f.cbocharge->currentText(), "101");
    EXPECT_EQ(f.lblgName->text(), "MR.  JOHN  SMITH");
    EXPECT_FALSE(f.cmdSave->isEnabled());  // a whole amount opens it from the charge-to

    enterIn(f.cbocharge);
    EXPECT_TRUE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cmdSave->hasFocus());
    EXPECT_EQ(f.cbocharge->currentText(), "101");
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    f.cmdSave->click();
    EXPECT_EQ(prompts.lastText(), "The bill is posted in room no : 101");
    EXPECT_EQ(database().scalarMoney("SELECT ammount FROM s1 WHERE paid_out = 6"), Money::fromTaka(200));
}

// An item picked from the list shows its rate at once, and its total as soon
// as the quantity is in, before the line is added; the next item picked
// shows its own rate, not the last line's.
TEST_F(Desk, APickedItemShowsItsRateAndTotalBeforeTheLineIsAdded)
{
    addItem("LG009", "Tie", 100.01_tk, "GENTS", "LAUNDRY");
    frmHLDOrder& f = opened();
    f.cmdNewtable_Click();
    f.txtTableNo->setText("101");
    f.txtTableNo_LostFocus();
    f.txtPAX->setText("12");
    struct Case {
        const char* code;
        const char* qty;
        const char* rate;
        const char* total;
    };
    // 2.5 x 100.01 is 250.025: the line's total to the even digit, as the line
    // is stored, not the half away from zero of the box's money format.
    for (const Case& c : {Case{"LG001", "2", "100.00", "200.00"}, Case{"LL001", "3", "200.00", "600.00"},
                          Case{"LG009", "2.5", "100.01", "250.02"}}) {
        SCOPED_TRACE(c.code);
        const auto found = f.ListMenuTarvi->findItems(c.code, Qt::MatchEndsWith);
        ASSERT_EQ(found.size(), 1);
        f.ListMenuTarvi->setCurrentItem(found[0]);
        f.ListMenuTarvi_DblClick();
        EXPECT_EQ(f.txtOrderRate->text(), c.rate);
        f.txtOredrQty->setText(c.qty);
        f.txtOredrQty_LostFocus();
        EXPECT_EQ(*Money::parse(f.txtOrderTotalPrice->text()), *Money::parse(c.total));
        f.txtOrderKotNo_LostFocus();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesHK"), 3);
}

// New Entry's row of zeros and the room's lines after an item edit or
// cancel show under headings of their own; the edit stores the new
// quantity at the line's rate, also on a printed line.
TEST_F(Desk, TheGridsHeadingsFollowNewEntryTheItemEditAndTheItemCancel)
{
    frmHLDOrder& f = opened();
    const auto headings = [&] {
        QStringList h;
        for (int c = 0; c < 10; ++c)
            h << f.DataGrid1->horizontalHeaderItem(c)->text();
        return h.join("|");
    };
    f.cmdNewtable_Click();
    EXPECT_EQ(headings(), "Table|Sl No|Bill No|Code|Service Name|Qty.|Unit Price|Total Price|Service|Staff");
    take(f, "101", {{"LG001", "3"}, {"LL001", "1"}});
    database().exec("UPDATE salesHK SET billprint = 'Y'");
    const auto pick = [&](const QString& code) {
        for (int r = 0; r < f.DataGrid1->rowCount(); ++r)
            if (f.DataGrid1->item(r, 3) && f.DataGrid1->item(r, 3)->text() == code) {
                f.DataGrid1_Click(r);
                return;
            }
        ADD_FAILURE() << "no line of " << code.toStdString();
    };
    pick("LG001");
    f.txtOredrQty->setText("2");
    prompts.answer(ui::Answer::Yes);  // "Do you want to edit this item...???"
    f.cmdItemEdit_Click();
    EXPECT_EQ(headings(), "Table|Sl No|Bill No|Code|Item Name|Qty.|Unit Price|Total Price|Waiter|PAX");
    const RecordSet line = database().query("SELECT quentity, unitprice, totalprice FROM salesHK WHERE itemcode = 'LG001'");
    EXPECT_EQ(line.money("quentity"), Money::fromTaka(2));
    EXPECT_EQ(line.money("unitprice"), Money::fromTaka(100));
    EXPECT_EQ(line.money("totalprice"), Money::fromTaka(200));
    // The audit row's words are the boxes as they read at the click: the
    // total box still shows the picked line's 3 x 100, the quantity typed
    // but not left.
    EXPECT_EQ(test::auditRowsOf(database(), "Laundry Item Edit"),
              QStringList{"Laundry Item Edit | Room: 101, Code: LG001, Qty: 2, Rate: 100, Total: 300 | "
                          "Item: Shirt, Bill: 1, Order: 1"});
    pick("LL001");
    f.cmdItemcancel_Click();
    EXPECT_EQ(headings(), "Table|SL No|Bill No|Code|Item Name|Qty.|Unit Price|Total Price|Waiter|PAX");
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesHK"), 1);
}

// A bill previewed by "Process" gives the order window back with the focus
// where the window had put it (Process goes on to the amount received) once
// the preview is closed by its Close button: the amount box, shown, has it,
// and Enter there goes on to the charge-to as it does before any preview.
TEST_F(Desk, ThePreviewOfProcessGivesTheWindowItsFocusBack)
{
    frmHLDOrder& f = opened();
    take(f, "101", {{"LG001", "2"}});
    auto enterIn = [](QWidget* w) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
        QApplication::processEvents();
    };
    f.Pesk->setCurrentIndex(1);
    f.txtPrTableNo->setFocus(Qt::MouseFocusReason);
    f.txtPrTableNo->setText("101");
    enterIn(f.txtPrTableNo);
    ASSERT_EQ(f.txtPrBillno->text(), "1");
    f.txtFoodDis->setText("0");
    enterIn(f.txtFoodDis);
    f.cmdOk->click();
    f.cmdBillPrint->click();
    QApplication::processEvents();
    ASSERT_EQ(f.txtnet->text(), "253.00");
    const QList<hotel::report::frmReportPreview*> shown = hotel::report::openPreviews();
    ASSERT_EQ(shown.size(), 1);
    shown[0]->cmdClose->click();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QWidget* now = QApplication::focusWidget();
    ASSERT_EQ(now, f.txtAmount) << (now ? now->objectName().toStdString() : std::string("no control"));
    EXPECT_TRUE(f.txtAmount->isVisible());
    prompts.clear();
    enterIn(QApplication::focusWidget());
    EXPECT_TRUE(f.cbocharge->hasFocus());
    EXPECT_EQ(f.cbocharge->currentText(), "101");
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}

// The order tab as the operator works it by keys: Enter on an item of the
// list takes it only while a room is entered; "&Continue Order" asked and
// answered by Enter (No) changes nothing and goes to "&New Entry", answered
// Yes takes the room's bill; a click on a line picks it; the tabs put the
// focus on their first control.
TEST_F(Desk, TheOrderTabByItsKeysAndClicks)
{
    frmHLDOrder& f = opened();
    QApplication::setActiveWindow(&f);
    take(f, "101", {{"LG001", "2"}});
    const QString bill = f.txtOrderBillNo->text();
    ASSERT_FALSE(bill.isEmpty());

    for (const char* room : {"", "0"}) {
        SCOPED_TRACE(room);
        f.cmdNewtable_Click();
        f.ListMenuTarvi->setFocus();
        f.txtTableNo->setText(room);
        f.ListMenuTarvi->setCurrentRow(0);
        QTest::keyClick(f.ListMenuTarvi, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f.ListMenuTarvi);
        EXPECT_EQ(f.txtItemCode->text(), "");
        EXPECT_EQ(f.txtOrderItemName->text(), "");
    }

    f.cmdNewtable_Click();
    ASSERT_EQ(QApplication::focusWidget(), f.txtTableNo);
    QTest::keyClicks(f.txtTableNo, "101");
    QTest::keyClick(f.txtTableNo, Qt::Key_Tab);
    ASSERT_TRUE(f.cmdUpdate->isEnabled());
    prompts.clear();
    QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastText(), "Do you want to continue this table...???");
    EXPECT_EQ(prompts.lastTitle(), "Message");
    EXPECT_EQ(prompts.shown().back().defaultButton, ui::Answer::No);
    EXPECT_EQ(QApplication::focusWidget(), f.cmdNewtable);
    EXPECT_EQ(f.txtOrderBillNo->text(), "");
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(f.txtOrderBillNo->text(), bill);
    EXPECT_EQ(f.txtPAX->text(), "12");
    EXPECT_EQ(f.txtWaiterNo->currentText(), "LAUNDRY");
    EXPECT_TRUE(f.txtTableNo->isReadOnly());
    EXPECT_TRUE(f.txtOrderTime->isEnabled());
    EXPECT_TRUE(formkit::listLocked(f.txtOrderTime));
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f.txtOrderItemName);

    ASSERT_GE(f.DataGrid1->rowCount(), 1);
    const QRect cell = f.DataGrid1->visualItemRect(f.DataGrid1->item(0, 4));
    QTest::mouseClick(f.DataGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(f.txtItemCode->text(), "LG001");
    EXPECT_EQ(f.txtOrderItemName->text(), "Shirt");
    EXPECT_EQ(LeadingNumber(f.txtOredrQty->text()), 2);
    EXPECT_TRUE(f.cmdItemEdit->isEnabled());
    EXPECT_TRUE(f.cmdItemcancel->isEnabled());
    EXPECT_FALSE(f.DataGrid1->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f.txtOrderItemName);

    f.Pesk->setCurrentIndex(1);
    EXPECT_EQ(QApplication::focusWidget(), f.txtPrTableNo);
    f.Pesk->setCurrentIndex(0);
    EXPECT_EQ(QApplication::focusWidget(), f.cmdNewtable);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesHK"), 1);
}

// The audit rows of a bill processed and received to a company, read whole:
// the print's with the service and VAT choice at the end of its action, the
// receipt's with the boxes' texts as shown, the user and the business date.
TEST_F(Desk, TheProcessAndReceiveAuditRowsReadWhole)
{
    frmHLDOrder& f = opened();
    take(f, "101", {{"LG002", "1"}});
    f.Pesk->setCurrentIndex(1);
    f.txtPrTableNo->setText("101");
    f.txtPrTableNo_KeyPress();
    f.txtFoodDis->setText("0");
    f.txtFoodDis_KeyPress();
    f.cmdBillPrintDont_Click();
    f.txtService->setText("10");
    f.cmdService_Click();
    f.cmdBillPrint_Click();
    f.txtAmount_LostFocus();
    f.cboPay->setCurrentText("Credit");
    f.cboPay_LostFocus();
    f.cbocharge->setCurrentIndex(f.cbocharge->findText("ACME LTD"));
    f.cbocharge_KeyPress();
    const QString bill = QString::number(database().scalar("SELECT MAX(kotno) FROM salesHK").toLongLong());
    f.cmdSave_Click();
    EXPECT_EQ(test::auditRowsOf(database(), "Lad./Min. Bill Preview"),
              QStringList{"Lad./Min. Bill Preview | Room: 101, Order No.: 1, Waiter ID: 12, Dis.: 0 % , Add Service | "
                          "Type : LAUNDRY, Bill No.: " + bill + ", Net Amount: 120.00 Tk."});
    EXPECT_EQ(test::auditRowsOf(database(), "Lad./Min Bill Receive"),
              QStringList{"Lad./Min Bill Receive | Bill No.: " + bill +
                          ", Price: 120.00, Amount: 132.00, Payable: 132.00, Discount %: 0 | "
                          "Pay Mode: Credit, Charge To: ACME LTD"});
    const RecordSet rs = database().query("SELECT fldUser, fldDate FROM tblAudit WHERE fldDetails = 'Lad./Min Bill Receive'");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text("fldUser"), "HKEEPER");
    EXPECT_EQ(variantDate(rs.value("fldDate")), QDate(2024, 3, 30));
}

// A room charge to a stay marked for no postings, or to a room without the
// routing of its food charges: refused in the desk's words, nothing stored,
// and the form left as it was, Bill Receive enabled.
TEST_F(Desk, ANoPostingRoomIsRefusedAndTheFormStaysAsItWas)
{
    struct Case {
        const char* room;
        bool noPost, unrouted;
        QString text;
        const char* title;
    };
    const Case cases[] = {
        {"102", true, false, QStringLiteral("Room charge not allow ...!!!"), "No Posting"},
        {"103", false, true, pos::noRoutingText(), "Warning"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        const QString room = QString::fromLatin1(c.room);
        inHouse(room.toInt(), c.noPost);
        if (c.unrouted)
            database().exec("DELETE FROM Cto1 WHERE ROOMNO = ? AND SERNAME = 'FOOD'", {room.toInt()});
        frmHLDOrder& f = opened();
        take(f, room, {{"LG001", "1"}});
        price(f, room, "0");
        f.txtAmount_LostFocus();
        ASSERT_EQ(f.cbocharge->currentText(), room);
        f.cbocharge_KeyPress();
        ASSERT_TRUE(f.cmdSave->isEnabled());
        prompts.clear();
        f.cmdSave_Click();
        EXPECT_EQ(prompts.texts(), QStringList{c.text});
        EXPECT_EQ(prompts.lastTitle(), c.title);
        EXPECT_TRUE(f.cmdSave->isEnabled());
        EXPECT_FALSE(f.txtPrBillno->text().isEmpty());
        EXPECT_EQ(f.cbocharge->currentText(), room);
        EXPECT_EQ(count("SELECT COUNT(*) FROM billHK"), 0);
        forms::unloadAll();
        prompts.clear();
    }
}

// Opening the form: the open-bill list holds one row per unpaid laundry bill
// of the housekeeping desk, a room with two bills twice, and nothing of a
// paid, cancelled, minibar or other desk's bill; its other rows are empty,
// the grids hold one row of zeros and the bill boxes show "0".
TEST_F(Desk, OpeningListsEachUnpaidLaundryBillAndShowsZeros)
{
    struct Line {
        int bill;
        const char* room;
        const char* paid;
        const char* cancel;
        int staffno;
        const char* word;
        Money total;
    };
    const Line lines[] = {
        {71, "101", "N", "N", 2, "LAUNDRY", 100.25_tk}, {71, "101", "N", "N", 2, "LAUNDRY", 50_tk},
        {72, "101", "N", "N", 2, "LAUNDRY", 1500.5_tk}, {73, "102", "Y", "N", 2, "LAUNDRY", 10_tk},
        {74, "103", "N", "Y", 2, "LAUNDRY", 10_tk},     {75, "104", "N", "N", 2, "MINI BAR", 10_tk},
        {76, "105", "N", "N", 1, "LAUNDRY", 10_tk},
    };
    int lineId = 0;
    for (const Line& l : lines)
        database().exec("INSERT INTO salesHK(kotno, LineId, itemcode, totalprice, paid, cancel, closer, staffno, "
                        "tableno, waiterno) VALUES(?, ?, 'LG001', ?, ?, ?, 'N', ?, ?, ?)",
                        {l.bill, ++lineId, l.total.toSql(), l.paid, l.cancel,
                         l.staffno, l.room, l.word});
    frmHLDOrder& f = opened();
    EXPECT_EQ(formkit::cell(f.msgBillPending, 0, 0), "101");
    EXPECT_EQ(formkit::cell(f.msgBillPending, 0, 1), "150.25");
    EXPECT_EQ(formkit::cell(f.msgBillPending, 1, 0), "101");
    EXPECT_EQ(formkit::cell(f.msgBillPending, 1, 1), "1500.50");
    ASSERT_GE(f.msgBillPending->rowCount(), 99);
    for (int r = 2; r < f.msgBillPending->rowCount(); ++r) {
        EXPECT_EQ(formkit::cell(f.msgBillPending, r, 0), "") << r;
        EXPECT_EQ(formkit::cell(f.msgBillPending, r, 1), "") << r;
    }
    ASSERT_EQ(f.DataGrid1->rowCount(), 1);
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(formkit::cell(f.DataGrid1, 0, c), "0") << c;
    for (QLineEdit* box : {f.txtTotalPrice, f.txtnet, f.txtAmount})
        EXPECT_EQ(box->text(), "0") << box->objectName().toStdString();
    EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join('\n'));
}

// An entry of the opening item list picked by Enter with a room entered: the
// code is its last five characters, the name the rest with its three blanks,
// and the focus goes on to the quantity.
TEST_F(Desk, AnItemPickedByEnterKeepsTheNamesBlanksAndMovesToTheQuantity)
{
    frmHLDOrder& f = opened();
    QApplication::setActiveWindow(&f);
    f.cmdNewtable_Click();
    QTest::keyClicks(f.txtTableNo, "101");
    const auto found = f.ListMenuTarvi->findItems("LG001", Qt::MatchEndsWith);
    ASSERT_EQ(found.size(), 1);
    ASSERT_EQ(found[0]->text(), "Shirt   LG001");
    f.ListMenuTarvi->setFocus();
    f.ListMenuTarvi->setCurrentItem(found[0]);
    QTest::keyClick(f.ListMenuTarvi, Qt::Key_Return);
    EXPECT_EQ(f.txtItemCode->text(), "LG001");
    EXPECT_EQ(f.txtOrderItemName->text(), "Shirt   ");
    EXPECT_EQ(QApplication::focusWidget(), f.txtOredrQty);
}

// Locked to the bill (Continue Order: the Type and the Service; a line
// picked: the Service), the lists stay enabled: Tab and Shift+Tab stop in
// them and no key, wheel or press changes them. New Entry opens them again.
TEST_F(Desk, TheListsLockedToTheBillAreReachedByTabAndRefuseEveryChange)
{
    struct LaundryLockWay {
        const char* name;
        std::function<void(frmHLDOrder&)> lock;
        std::vector<QComboBox* frmHLDOrder::*> locked;
    };
    const LaundryLockWay ways[] = {
        {"Continue Order", [&](frmHLDOrder& f) {
             f.cmdNewtable_Click();
             f.txtTableNo->setText("101");
             f.txtTableNo_LostFocus();
             prompts.answer(ui::Answer::Yes);  // "Do you want to continue this table...???"
             QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);
         }, {&frmHLDOrder::txtOrderTime, &frmHLDOrder::txtWaiterNo}},
        {"a line picked", [](frmHLDOrder& f) { f.DataGrid1_Click(0); }, {&frmHLDOrder::txtWaiterNo}},
    };
    for (const LaundryLockWay& way : ways) {
        SCOPED_TRACE(way.name);
        frmHLDOrder& f = opened();
        take(f, "101", {{"LG001", "1"}});
        QApplication::setActiveWindow(f.window());
        test::settle();
        way.lock(f);
        test::settle();
        for (QComboBox* frmHLDOrder::*list : way.locked)
            test::expectListLockedInPlace(f.*list);
        f.cmdNewtable_Click();
        for (QComboBox* list : {f.txtOrderTime, f.txtWaiterNo})
            EXPECT_FALSE(formkit::listLocked(list)) << list->objectName().toStdString();
        forms::unloadAll();
        test::settle();
    }
    EXPECT_TRUE(prompts.texts().isEmpty() || prompts.texts() == QStringList{"Do you want to continue this table...???"})
        << prompts.texts().join('|').toStdString();
}

// The bill tab worked by the keys alone, from the tab's click to the express
// surcharge: the room and Enter, the discount and Enter to "&Ok", "Don't
// Add" then a service charge and a VAT each taken by Enter at its button,
// "Process" by Enter, "&Express" by its access letter. The header the
// express leaves is read back whole, each value as the boxes and the bill's
// figures give it, and so is the express's audit row.
TEST_F(Desk, TheBillTabByTheKeysLeavesTheExpressHeaderWhole)
{
    frmHLDOrder& f = opened();
    take(f, "101", {{"LG001", "2"}, {"LL001", "1"}});  // 400 gross
    test::activateWindowOf(&f);
    QTest::mouseClick(f.Pesk->tabBar(), Qt::LeftButton, {}, f.Pesk->tabBar()->tabRect(1).center());
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.txtPrTableNo);
    auto focused = [] {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QStringLiteral("none");
    };
    QTest::keyClicks(f.txtPrTableNo, "101");
    QTest::keyClick(f.txtPrTableNo, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(f.txtPrBillno->text(), "1");
    QTest::mouseClick(f.txtFoodDis, Qt::LeftButton);
    f.txtFoodDis->selectAll();
    QTest::keyClicks(f.txtFoodDis, "10");
    QTest::keyClick(f.txtFoodDis, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(focused(), "cmdOk");
    QTest::keyClick(f.cmdOk, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(focused(), "cmdBillPrint");
    EXPECT_FALSE(f.cmdOk->isEnabled());
    QTest::mouseClick(f.cmdBillPrintDont, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(focused(), "txtService");
    const std::pair<const char*, const char*> rates[] = {{"5", "cmdService"}, {"15", "cmdVAT"}};
    for (const auto& [typed, button] : rates) {
        QWidget* box = QApplication::focusWidget();
        static_cast<QLineEdit*>(box)->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        test::settle();
        ASSERT_EQ(focused(), button);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        test::settle();
    }
    EXPECT_EQ(f.ServiceVatNote, "Add Govt. VAT");
    ASSERT_EQ(focused(), "cmdBillPrint");
    QTest::keyClick(f.cmdBillPrint, Qt::Key_Return);
    test::settle();
    hotel::report::closePreviews();
    test::settle();
    EXPECT_EQ(f.txtnet->text(), "434.70");  // 360 + 18 service + 56.70 VAT
    ASSERT_TRUE(f.cmdExpress->isEnabled());
    prompts.clear();
    test::pressAccessLetter(f, Qt::Key_E);
    hotel::report::closePreviews();
    test::settle();
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Express: 50% Amount is added ...!!!"});
    EXPECT_EQ(prompts.shown().value(0).icon, ui::Icon::Information);
    EXPECT_EQ(f.txtTotalPrice->text(), "540.00");
    EXPECT_EQ(f.txtnet->text(), "652.05");  // 540 + 27 service + 85.05 VAT
    EXPECT_EQ(f.txtAmount->text(), "652.05");
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT date, tableno, kotno, drate, damount, totalcost, gtotal, service, tax, stotal, "
                               "ttotal, serp, taxp, waiterno, time, roomno, userid, KotMain, Express, gName "
                               "FROM tblDiscountHK"),
              QStringList{"date=03/30/2024 | tableno=101 | kotno=1 | drate=10 | damount=40 | totalcost=540 | "
                          "gtotal=400 | service=27 | tax=85.05 | stotal=567 | ttotal=652.05 | serp=5 | taxp=15 | "
                          "waiterno=LAUNDRY | time=LAUNDRY | roomno=0 | userid=HKEEPER | kotmain=1 | express=0 | "
                          "gname=MR.  JOHN  SMITH"});
    EXPECT_EQ(test::auditRowsOf(database(), "Lad. Bill Express"),
              QStringList{"Lad. Bill Express | Room: 101, Order No.: 1, Waiter ID: 12, Dis.: 0 % , Add Govt. VAT | "
                          "Type : LAUNDRY, Bill No.: 1, Net Amount: 540.00 Tk."});
}

// The order grid once a line is picked from it: shut by the pick, it stays
// shut through "&Item Edit" and "&New Entry", and only "&Continue Order"
// answered Yes or "Item &Cancel" gives it back.
TEST_F(Desk, APickedLinesGridOpensAgainOnlyByContinueOrderOrItemCancel)
{
    frmHLDOrder& f = opened();
    take(f, "101", {{"LG001", "2"}, {"LL001", "1"}});
    test::activateWindowOf(&f);
    auto clickLine = [&](const QString& code) {
        for (int r = 0; r < f.DataGrid1->rowCount(); ++r)
            if (formkit::cell(f.DataGrid1, r, 3) == code) {
                QTest::mouseClick(f.DataGrid1->viewport(), Qt::LeftButton, {},
                                  f.DataGrid1->visualItemRect(f.DataGrid1->item(r, 4)).center());
                test::settle();
                return;
            }
        ADD_FAILURE() << "no line of " << code.toStdString();
    };
    clickLine("LG001");
    ASSERT_EQ(f.txtItemCode->text(), "LG001");
    EXPECT_FALSE(f.DataGrid1->isEnabled());
    f.txtOredrQty->selectAll();
    QTest::keyClicks(f.txtOredrQty, "3");
    prompts.answer(ui::Answer::Yes);  // "Do you want to edit this item...???"
    QTest::mouseClick(f.cmdItemEdit, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(database().scalarMoney("SELECT quentity FROM salesHK WHERE itemcode = 'LG001'"), Money::fromTaka(3));
    EXPECT_FALSE(f.DataGrid1->isEnabled());
    QTest::mouseClick(f.cmdNewtable, Qt::LeftButton);
    test::settle();
    EXPECT_FALSE(f.DataGrid1->isEnabled());
    QTest::keyClicks(f.txtTableNo, "101");
    QTest::keyClick(f.txtTableNo, Qt::Key_Tab);
    test::settle();
    ASSERT_TRUE(f.cmdUpdate->isEnabled());
    prompts.answer(ui::Answer::Yes);  // "Do you want to continue this table...???"
    QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);
    test::settle();
    EXPECT_TRUE(f.DataGrid1->isEnabled());
    clickLine("LL001");
    EXPECT_FALSE(f.DataGrid1->isEnabled());
    QTest::mouseClick(f.cmdItemcancel, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesHK"), 1);
    EXPECT_TRUE(f.DataGrid1->isEnabled());
}
