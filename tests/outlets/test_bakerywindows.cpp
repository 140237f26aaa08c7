// The bakery's windows are the outlet windows opened with its description,
// by the names its menu and the administrator's hub open: the order window
// with its one order type and no open items, the report form whose rebill
// button opens the password prompt (which opens the main restaurant's rebill
// on its password) and whose Refresh keeps the opener's lock, the advance report told the bakery, and the pay-mode
// dialog whose Staff Sales halves the food only when confirmed (the hidden
// fire panel is tested with the other outlets', test_firepanel.cpp).

#include "orderfixture.h"

#include "admin/windows/frmnightaudit.h"
#include "outlets/windows/frmrestadvance.h"
#include "outlets/windows/frmrestaurantmodule.h"
#include "outlets/windows/frmrestppaymode.h"
#include "support/captions.h"
#include "outlets/windows/frmrestreport.h"
#include "desktop/reportlaunch.h"

#include <QApplication>
#include <QTest>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QVector>

using namespace hotel;
using namespace hotel::outlets;

namespace {

// The open window of a registered name.
template <class W>
W* shownWindow(const QString& name)
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == name)
            if (W* found = qobject_cast<W*>(w))
                return found;
    return nullptr;
}

const Outlet& bakery()
{
    for (const Outlet& o : outletDescriptions())
        if (o.id.key == QLatin1String("bakery"))
            return o;
    throw std::logic_error("no bakery");
}

using BakeryWindows = OrderTest;

TEST_F(BakeryWindows, TheOrderWindowOffersTheBakeryOrderTypeAndNoOpenItems)
{
    windows::open("frmRestOrderB");
    OrderWindow* w = shownWindow<OrderWindow>("frmRestOrderB");
    ASSERT_TRUE(w);
    EXPECT_EQ(&w->outlet(), &bakery());
    EXPECT_EQ(w->windowTitle(), "Bakery Order");
    EXPECT_TRUE(w->cmdOpenCode->isHidden());
    w->cmdNewtable_Click();
    ASSERT_EQ(w->txtOrderTime->count(), 1);
    EXPECT_EQ(w->txtOrderTime->currentText(), "Bakery");
    EXPECT_FALSE(w->txtOrderTime->isEnabled());
    // The main restaurant's keeps its open items.
    windows::open("frmRestOrder");
    OrderWindow* main = shownWindow<OrderWindow>("frmRestOrder");
    ASSERT_TRUE(main);
    EXPECT_FALSE(main->cmdOpenCode->isHidden());
}

TEST_F(BakeryWindows, TheReportFormsRebillOpensThePasswordPromptAndRefreshKeepsTheLock)
{
    windows::open("frmRestReportB", QVariantMap{{"dates", QVariantMap{{"txtFdate", QDate(2024, 3, 30)}}},
                                                {"enabled", QVariantMap{{"txtFdate", false}}}});
    RestReportWindow* w = shownWindow<RestReportWindow>("frmRestReportB");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Restaurant Reports _|_ (Bakery)");
    EXPECT_FALSE(w->txtFdate->isEnabled());
    w->cmdRefresh_Click();
    EXPECT_FALSE(w->txtFdate->isEnabled());
    EXPECT_TRUE(w->txtLdate->isEnabled());

    // The button presets the prompt's purpose to the rebill and shows the
    // prompt; it opens no rebill itself, even to a holder of the right.
    EXPECT_FALSE(w->cmdReBill->isHidden());
    database().exec("INSERT INTO tbUserPermissionAdmin(UserId, OptionName, Permission) VALUES('CASHIER', 'RestRebill1', 1)");
    QVector<int> purposeAtPrompt;
    windows::registerWindow("frmPassword", [&] { purposeAtPrompt << G().PasswordPurpose; });
    G().PasswordPurpose = 0;
    w->cmdReBill->click();
    windows::unregisterWindow("frmPassword");
    EXPECT_EQ(purposeAtPrompt, QVector<int>{2});
    EXPECT_FALSE(shownWindow<RebillWindow>("frmRestRebillB"));
    EXPECT_FALSE(shownWindow<RebillWindow>("frmRestRebill"));

    w->cmdAdvanceReport_Click();
    EXPECT_EQ(form<frmRestAdvanceReport>().AdvanceReportOutlet, 2);
}

// The administrator's window shows "Rebill (Bakery)" in its page to a user
// holding the bakery's rebill option, and it opens the bakery's rebill.
TEST_F(BakeryWindows, TheAdministratorsRebillEntryOpensTheBakerysRebill)
{
    struct Case {
        const char* what;
        int permission;
        bool shown;
    };
    for (const Case& c : {Case{"without the option", 0, false}, Case{"with the option", 1, true}}) {
        SCOPED_TRACE(c.what);
        database().exec("DELETE FROM tbUserPermissionAdmin");
        database().exec("INSERT INTO tbUserPermissionAdmin(UserId, OptionName, Permission) VALUES('CASHIER', 'RestRebill1', ?)",
                        {c.permission});
        // The hub opened afresh reads the rights as they stand now.
        forms::unloadAll();
        ASSERT_TRUE(windows::open(QStringLiteral("frmNightAudit")));
        frmNightAudit& loaded = form<frmNightAudit>();
        HubLabel* entry = loaded.entry("lblRestRebill_B");
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->text(), "Rebill (Bakery)");
        EXPECT_EQ(!entry->isHidden() && loaded.withinView(entry), c.shown);
    }
    form<frmNightAudit>().Entry_Click("lblRestRebill_B");
    EXPECT_TRUE(shownWindow<RebillWindow>("frmRestRebillB"));
    EXPECT_FALSE(shownWindow<RebillWindow>("frmRestRebill"));
}

// The meal chooser of the bakery reads the bakery's code table.
TEST_F(BakeryWindows, TheMealChooserGivesTheBakerysCode)
{
    frmRestaurantModule chooser(bakery(), "Bakery");
    EXPECT_EQ(chooser.objectName(), "frmRestaurantModuleB");
    EXPECT_EQ(chooser.windowTitle(), "Options (Bakery)");
    EXPECT_EQ(chooser.serviceCode(), "SBA03");
    chooser.Option2->click();
    chooser.cmdClose->click();
    EXPECT_EQ(chooser.orderTypeText(), "Bakery(LUNCH)");
    EXPECT_EQ(chooser.serviceCode(), "SLA03");
    // The main restaurant's chooser knows the bakery's order type too, and
    // not the settlement's "MINIBAR".
    frmRestaurantModule main(mainRestaurant(), "Bakery");
    main.Option2->click();
    EXPECT_EQ(main.serviceCode(), "SLA03");
    frmRestaurantModule minibar(mainRestaurant(), "MINIBAR");
    minibar.Option2->click();
    EXPECT_EQ(minibar.serviceCode(), "");
}

// The pay-mode dialog's captions, and the ordinary bill standing first and
// chosen as it opens: OK at once hands back no special mode.
TEST_F(BakeryWindows, ThePayModeDialogOpensOnTheGuestBillStandingFirst)
{
    frmRestpPaymode d(bakery(), "Do you like to print the bill 105 ?", nullptr);
    test::expectCaptions(&d, {{"", "Message _|_ (Bakery)"},
                              {"msgBox", "Do you like to print the bill 105 ?"},
                              {"Option4", "Guest Bill"},
                              {"Option1", "Complementary"},
                              {"Option2", "House Use"},
                              {"Option3", "Entertainment"},
                              {"Option5", "Staff Sales"},
                              {"cmdOk", "&Ok"},
                              {"cmdClose", "&Close"}});
    EXPECT_TRUE(d.Option4->isChecked());
    auto* layout = qobject_cast<QVBoxLayout*>(d.layout());
    ASSERT_TRUE(layout);
    QStringList order;
    for (int i = 0; i < layout->count(); ++i)
        if (auto* o = qobject_cast<QRadioButton*>(layout->itemAt(i)->widget()))
            order << o->objectName();
    EXPECT_EQ(order, (QStringList{"Option4", "Option1", "Option2", "Option3", "Option5"}));
    d.cmdOk->click();
    EXPECT_EQ(d.chosenMode(), QString());
}

// Staff Sales puts the staff's half price on the bill at the click: another
// choice after it, or Close, does not take it back.
TEST_F(BakeryWindows, StaffSalesHalvesTheFoodAtTheClick)
{
    struct Case {
        const char* name;
        bool staffThenGuest;
        bool ok;
        int halved;
    };
    for (const Case& c : std::vector<Case>{{"confirmed", false, true, 1},
                                           {"changed to a guest bill", true, true, 1},
                                           {"closed", false, false, 1}}) {
        SCOPED_TRACE(c.name);
        int halved = 0;
        frmRestpPaymode d(bakery(), "Do you like to print the bill  ?", [&halved] { ++halved; });
        EXPECT_EQ(d.windowTitle(), "Message _|_ (Bakery)");
        d.Option5->click();
        if (c.staffThenGuest)
            d.Option4->click();
        (c.ok ? d.cmdOk : d.cmdClose)->click();
        EXPECT_EQ(halved, c.halved);
        EXPECT_EQ(d.chosenMode(), c.staffThenGuest ? QString() : QStringLiteral("Staff Sales"));
    }
    frmRestpPaymode d(bakery(), "Do you like to print the bill  ?", nullptr);
    d.Option1->click();
    d.cmdOk->click();
    EXPECT_EQ(d.chosenMode(), "Complementary");
}

}  // namespace

// The bakery's booking lists the card accounts once, however often "Credit
// Card" is chosen and the pay-mode box left.
TEST_F(BakeryWindows, TheBookingListsTheCardAccountsOnceWhateverTheChoices)
{
    ASSERT_TRUE(windows::open(required(bakery().bookings).window));
    auto* w = shownWindow<TableBookingWindow>(required(bakery().bookings).window);
    ASSERT_TRUE(w);
    w->cmdNew_Click();
    QStringList first;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        w->cboPay->setCurrentText("Credit Card");
        w->cboPay_LostFocus();
        QStringList listed;
        for (int i = 0; i < w->cbocharge->count(); ++i)
            listed << w->cbocharge->itemText(i);
        EXPECT_FALSE(listed.isEmpty());
        EXPECT_EQ(listed.removeDuplicates(), 0);
        if (round == 0)
            first = listed;
        EXPECT_EQ(listed, first);
    }
}

// The bakery's duplicate bill by the keys: " 7 " typed and Enter reach
// "&Duplicate Bill", whose Enter prints bill 7 from its stored header, its
// settled row and its own buffet link (never the main restaurant's link of
// the same number), its printed lines in their order, on the bakery's bill
// template; while a line of the bill is open the refusal is shown and
// nothing is printed.
TEST_F(BakeryWindows, TheDuplicateBillPrintsTheStoredBakeryBillOrRefusesARunningOne)
{
    const Outlet& o = bakery();
    database().exec(QStringLiteral("INSERT INTO %1(kotno, totalcost, damount, service, tax, serp, taxp, gName, kotmain, "
                                   "NewRoom, Company, time, fldAdvPayment, ttotal) VALUES(7, 1234.5, 62.5, 118, 203.4, "
                                   "'10', '15', ' Rina ', ' 3,4 ', ' 305 ', ' Acme ', 'BUFFET MENU(LUNCH)', 500, 1556)")
                        .arg(o.bills.headerTable));
    database().exec(QStringLiteral("INSERT INTO %1(kotno, paymode, kotmain) VALUES(7, ' Cash ', '3')").arg(o.bills.settledTable));
    database().exec(QStringLiteral("INSERT INTO %1(fldId, kotno, fldBufName, fldTotalCost, fldQty, fldTot) "
                                   "VALUES(1, 7, ' Tea Buffet ', 1250.5, 2, 2501)")
                        .arg(required(o.buffets).linkTable));
    database().exec("INSERT INTO tblBuffetLink(fldId, kotno, fldBufName, fldTotalCost, fldQty, fldTot) "
                    "VALUES(1, 7, 'Lunch Buffet', 900, 1, 900)");
    for (const auto& [sin, name] : {std::pair{2, "Croissant"}, std::pair{1, "Bun"}})
        database().exec(QStringLiteral("INSERT INTO %1(kotno, itemname, sin) VALUES(7, ?, ?)").arg(o.bills.linesTable),
                        {QString::fromLatin1(name), sin});
    database().exec(QStringLiteral("INSERT INTO %1(kotno, itemname, sin) VALUES(8, 'Other', 1)").arg(o.bills.linesTable));

    ASSERT_TRUE(windows::open(required(o.reports).window));
    auto* w = shownWindow<RestReportWindow>(required(o.reports).window);
    ASSERT_TRUE(w);
    w->show();
    QApplication::setActiveWindow(w);
    w->txtDuplicate->setFocus();
    QTest::keyClicks(w->txtDuplicate, " 7 ");
    QTest::keyClick(w->txtDuplicate, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), w->cmdShow);
    QTest::keyClick(w->cmdShow, Qt::Key_Space);
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join('|').toStdString();
    const report::ReportRequest& r = report::lastRequest();
    EXPECT_EQ(r.templateName, "rptRestsurent_Pesk_B.rpt");
    const std::pair<const char*, const char*> formulas[] = {
        {"forRestaurentName", "Bakery Bill"}, {"forGuestName", "Rina"},     {"forTotal", "1235"},
        {"forDiscount", "63"},                 {"forServiceCharge", "10"},   {"forVat", "15"},
        {"forKotMain", "3,4"},                 {"forRoomService", "0"},      {"forTotalServiceCharge", "118"},
        {"forGovtTax", "203"},                 {"forPromotion", "500"},      {"forRoomNo", "305"},
        {"forCompany", "Acme"},                {"forBuffetMenu", "Tea Buffet"}, {"forUPrc", "1,250.50"},
        {"forQty", "2"},                       {"forTotPrc", "2,501.00"},    {"forDuplicate", "Duplicate Bill"},
        {"forPayMode", "Cash"}};
    for (const auto& [name, value] : formulas)
        EXPECT_EQ(report::formulaValue(r.formulas, QString::fromLatin1(name)), QString::fromLatin1(value)) << name;
    RecordSet lines = database().query(r.selection, r.params);
    ASSERT_EQ(lines.rowCount(), 2);
    EXPECT_EQ(lines.row(0).text("itemname"), "Bun");
    EXPECT_EQ(lines.row(1).text("itemname"), "Croissant");
    report::closePreviews();

    // Bill 8 still runs: refused, and nothing of it printed.
    database().exec(QStringLiteral("INSERT INTO %1(kotno, itemcode, itemname, closer, cancel) VALUES(8, 'B0001', 'Bun', "
                                   "'N', 'N')")
                        .arg(o.orders.linesTable));
    w->txtDuplicate->setText("8");
    w->cmdShow->click();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().first().text, "Running bill can not be duplicate...!!");
    EXPECT_EQ(prompts.shown().first().title, "Message");
    EXPECT_EQ(prompts.shown().first().icon, ui::Icon::Information);
    EXPECT_EQ(report::lastRequest().params, Params{QStringLiteral("7")});
}
