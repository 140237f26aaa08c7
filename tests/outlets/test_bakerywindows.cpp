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

#include <QApplication>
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
