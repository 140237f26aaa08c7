// Every registered window has a row in the one rights table, and the main
// window's check follows it whatever opens the window: a user without rights
// is refused every window that is not open to all, a user holding the rights
// opens each, and the hand-overs of other windows take the right of the
// window they hand over to.

#include "shell/windowrights.h"
#include "shell/windows/frmmdihotel.h"
#include "admin/hub.h"
#include "admin/rights.h"
#include "admin/windows/frmpassword.h"
#include "banquets/windows/frmfunbillprintdup.h"
#include "banquets/windows/frmfunbillreceive.h"
#include "core/sitesettings.h"
#include "desktop/animate.h"
#include "desktop/forms.h"
#include "laundry/windows/frmhkordertake.h"
#include "accounts/windows/frmmoneyreceipt.h"
#include "rooms/windows/frmRRCategorization.h"
#include "rooms/windows/frmroomentry.h"
#include "roomchart/windows/frmroomcntl.h"
#include "spa/windows/frmspareport.h"
#include "outlets/outlet.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <QApplication>
#include <QHashSeed>
#include <QPushButton>

using namespace hotel;
using hotel::test::DbTest;
using Kind = shell::Grant::Kind;

namespace {

const QString kRefusal = QStringLiteral("Sorry, you have no permission to open ");

// Every right a user without the Administrator status can hold on the menus.
const QHash<QString, QString> kEveryMenuRight = {
    {"menu_general", "1"},        {"change_password", "1"},     {"menu_Admin", "1"},
    {"mnuExpt", "1"},             {"menu_Account", "1234"},     {"menu_BC", "123456789EF"},
    {"menu_FDesk", "123456789EFG"}, {"menu_Res1", "1234"},     {"mnu_Rest3", "1234"},
    {"Menu_HK", "12345"},         {"menu_SPA", "123"},          {"menu_Ban", "123456789EFGHIJ"},
    {"menu_Report", "123456789EFGHIJKLMNOPQR"}, {"menu_Bar", "1234"}, {"menu_Res4", "123"},
    {"menu_Res5", "123"},         {"menu_Store", "123"},
};

class WindowRights : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setAnimationDelays(false);
        setBusinessDate(QDate(2026, 12, 17));
        test::addRoom(database(), {.no = 101, .type = QStringLiteral("DELUXE")});
        // Every menu hidden as delivered is shown, so that its items are rights a user can hold.
        QStringList shown;
        for (const frmMDIHotel::ShowableItem& i : frmMDIHotel::showableItems())
            shown << i.name;
        setSiteSetting(database(), kShownMenuItemsKey, shownMenuItemsText(shown));
    }
    frmMDIHotel& loadWith(const QHash<QString, QString>& rights, const QString& status = QStringLiteral("User"))
    {
        forms::unloadAll();
        database().exec("DELETE FROM tblUser");
        addUser("clerk", "pw", status, rights);
        G().UserId = QStringLiteral("CLERK");
        G().UserPassword = QStringLiteral("pw");
        frmMDIHotel& m = form<frmMDIHotel>();
        m.endProgram = [] {};
        return m;
    }
    void adminOption(const QString& option)
    {
        database().exec("INSERT INTO tbUserPermissionAdmin(UserId, OptionName, Permission) VALUES('CLERK', ?, 1)",
                        {option});
    }
    void module(const QString& name)
    {
        database().exec("INSERT INTO tbUserPermissionFr(UserId, ReportName, fldAdd, fldEdit, fldDelete) "
                        "VALUES('CLERK', ?, '1', '1', '1')",
                        {name});
    }
    static bool has(const shell::WindowRight& r, Kind k)
    {
        for (const shell::Grant& g : r.grants)
            if (g.kind == k)
                return true;
        return false;
    }
    // An Administrator's alone: so marked, or opened only by windows that are
    // (the guest directory's searches, behind a directory nothing opens).
    static bool administratorsAlone(const shell::WindowRight& r, int depth = 0)
    {
        if (has(r, Kind::AdministratorOnly))
            return true;
        if (r.grants.isEmpty() || depth > 8)
            return false;
        for (const shell::Grant& g : r.grants) {
            const shell::WindowRight* parent = g.kind == Kind::OpenedFrom ? shell::windowRightOf(g.name) : nullptr;
            if (!parent || !administratorsAlone(*parent, depth + 1))
                return false;
        }
        return true;
    }
};

}  // namespace

TEST_F(WindowRights, EveryRegisteredWindowHasARowAndEveryHandOverNamesOne)
{
    QStringList missing, badParents, menuless;
    for (const QString& w : windows::registeredNames())
        if (!shell::windowRightOf(w))
            missing << w;
    for (const shell::WindowRight& r : shell::windowRights())
        for (const shell::Grant& g : r.grants)
            if (g.kind == Kind::OpenedFrom && !shell::windowRightOf(g.name))
                badParents << r.window + " <- " + g.name;
    // A window a menu item or toolbar button opens says so in its row.
    frmMDIHotel& m = loadWith({});
    for (const QString& w : m.windowsOpened())
        if (windows::isInstalled(w) && shell::windowRightOf(w) && !has(*shell::windowRightOf(w), Kind::Menu)
            && !has(*shell::windowRightOf(w), Kind::OpenToAll) && !has(*shell::windowRightOf(w), Kind::AdministratorOnly))
            menuless << w;
    EXPECT_TRUE(missing.isEmpty()) << "windows without a row in shell/windowrights.cpp: "
                                   << missing.join(", ").toStdString();
    EXPECT_TRUE(badParents.isEmpty()) << badParents.join(", ").toStdString();
    EXPECT_TRUE(menuless.isEmpty()) << "opened by a menu, but no menu grant: " << menuless.join(", ").toStdString();
    // A window added later without a row is refused, and fails the test above.
    windows::registerWindow(QStringLiteral("frmAddedLater"), [] {});
    EXPECT_EQ(shell::windowRightOf(QStringLiteral("frmAddedLater")), nullptr);
    EXPECT_EQ(m.openingRefusal(QStringLiteral("frmAddedLater")), kRefusal + "frmAddedLater ...!!!");
    windows::unregisterWindow(QStringLiteral("frmAddedLater"));
}

TEST_F(WindowRights, AUserWithoutRightsIsRefusedEveryWindowByNameButThoseOpenToAll)
{
    loadWith({});
    QStringList opened, unexplained;
    for (const QString& w : windows::registeredNames()) {
        const shell::WindowRight* r = shell::windowRightOf(w);
        ASSERT_NE(r, nullptr) << w.toStdString();
        if (has(*r, Kind::OpenToAll))
            continue;
        prompts.clear();
        const bool open = windows::open(w);
        const QStringList shown = prompts.texts();
        const bool refused = !shown.isEmpty() && shown.first().startsWith(QStringLiteral("Sorry, you have no permission"));
        if (has(*r, Kind::OwnCheck)) {
            // The window's own check refuses, in its own words.
            if (!refused)
                unexplained << w + ": " + shown.join("|");
            continue;
        }
        if (open)
            opened << w;
        else if (!refused || !shown.first().startsWith(kRefusal))
            unexplained << w + ": " + shown.join("|");
    }
    EXPECT_TRUE(opened.isEmpty()) << "opened for a user without rights: " << opened.join(", ").toStdString();
    EXPECT_TRUE(unexplained.isEmpty()) << unexplained.join("\n").toStdString();
}

TEST_F(WindowRights, AUserHoldingTheRightsMayOpenEveryWindowThatSomethingOpens)
{
    frmMDIHotel& m = loadWith(kEveryMenuRight);
    forms::unloadAll();
    admin::grantAllRights(database(), QStringLiteral("CLERK"));
    frmMDIHotel& clerk = form<frmMDIHotel>();
    clerk.endProgram = [] {};
    (void)m;
    QStringList refused, unreachedOpen;
    for (const QString& w : windows::registeredNames()) {
        const shell::WindowRight* r = shell::windowRightOf(w);
        ASSERT_NE(r, nullptr) << w.toStdString();
        const QString why = clerk.openingRefusal(w);
        if (administratorsAlone(*r)) {
            if (why.isEmpty())
                unreachedOpen << w;
        } else if (!why.isEmpty()) {
            refused << w + ": " + why;
        }
    }
    EXPECT_TRUE(refused.isEmpty()) << refused.join("\n").toStdString();
    EXPECT_TRUE(unreachedOpen.isEmpty()) << unreachedOpen.join(", ").toStdString();

    // The windows nothing opens, and User Management, are an Administrator's alone.
    frmMDIHotel& boss = loadWith({}, QStringLiteral("Administrator"));
    for (const QString& w : windows::registeredNames())
        EXPECT_TRUE(boss.openingRefusal(w).isEmpty()) << w.toStdString();
}

// A window opened from another without a right of its own takes that
// window's right, whichever window or name opens it.
TEST_F(WindowRights, TheLaundryOrderAndEveryOutletsAdvanceAndSplitTakeTheOrderRight)
{
    frmMDIHotel& report = loadWith({{"Menu_HK", "5"}});  // the housekeeping reports, not the order entry
    EXPECT_EQ(report.openingRefusal(QStringLiteral("frmHLDOrder")),
              kRefusal + "H.Keeping Order Entry ...!!!");
    frmMDIHotel& order = loadWith({{"Menu_HK", "3"}});
    EXPECT_TRUE(order.openingRefusal(QStringLiteral("frmHLDOrder")).isEmpty());
    prompts.clear();
    form<frmHKOrderTake>().cmdLaundry_Click();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();

    // Each outlet: its menu column, the report's code and the order's.
    struct Column {
        const char* column;
        const char* report;
        const char* order;
    };
    const QHash<QString, Column> columns = {
        {"frmRestOrder", {"menu_Res1", "4", "1"}}, {"frmRestOrderB", {"menu_Bar", "4", "1"}},
        {"frmRestOrderR", {"menu_Res4", "3", "1"}}, {"frmRestOrderK", {"mnu_Rest3", "3", "1"}},
        {"frmRestOrderS", {"menu_Res5", "3", "1"}},
    };
    int outletsWithAdvance = 0;
    for (const outlets::Outlet& o : outlets::outletDescriptions()) {
        if (!o.bookings || !o.reports)
            continue;
        SCOPED_TRACE(o.orders.window.toStdString());
        ASSERT_TRUE(columns.contains(o.orders.window)) << "add the outlet's menu column to this test";
        const Column c = columns.value(o.orders.window);
        const QString advance = o.reports->advanceWindow.isEmpty() ? o.bookings->window : o.reports->advanceWindow;
        ++outletsWithAdvance;
        frmMDIHotel& reportOnly = loadWith({{c.column, c.report}});
        ASSERT_TRUE(reportOnly.openingRefusal(o.reports->window).isEmpty());
        EXPECT_TRUE(reportOnly.openingRefusal(advance).startsWith(kRefusal));
        QStringList handedOver = {o.bookings->pickerWindow};
        if (o.tables)
            handedOver << o.tables->orderSplitWindow << o.tables->splitWindow << o.tables->changeWindow;
        handedOver.removeAll(QString());
        for (const QString& w : handedOver)
            EXPECT_TRUE(reportOnly.openingRefusal(w).startsWith(kRefusal)) << w.toStdString();
        frmMDIHotel& orders = loadWith({{c.column, QString::fromLatin1(c.report) + c.order}});
        EXPECT_TRUE(orders.openingRefusal(advance).isEmpty());
        EXPECT_TRUE(orders.openingRefusal(o.bookings->window).isEmpty());
        for (const QString& w : handedOver)
            EXPECT_TRUE(orders.openingRefusal(w).isEmpty()) << w.toStdString();
    }
    EXPECT_EQ(outletsWithAdvance, 5);
}

// The administrator's window hands its windows over on its own rights: the
// Admin section and its options, the report levels; the front office's
// rebill needs its option, the banquet's the section alone.
TEST_F(WindowRights, TheAdministratorsWindowsNeedTheirOwnOptions)
{
    frmMDIHotel& hubOnly = loadWith({{"menu_Admin", "1"}});
    EXPECT_EQ(hubOnly.openingRefusal(QStringLiteral("frmSiteSettings")), kRefusal + "Site Settings ...!!!");
    EXPECT_EQ(hubOnly.openingRefusal(QStringLiteral("frmFrontRebill")), kRefusal + "Rebill Front Office ...!!!");
    EXPECT_TRUE(hubOnly.openingRefusal(QStringLiteral("frmFunReBill")).startsWith(kRefusal));
    // The night-audit page's reports follow the level of each.
    EXPECT_TRUE(hubOnly.openingRefusal(QStringLiteral("frmfrontoffice")).startsWith(kRefusal));

    module(QStringLiteral("Admin"));
    frmMDIHotel& admin = loadWith({{"menu_Admin", "1"}});
    EXPECT_TRUE(admin.openingRefusal(QStringLiteral("frmSiteSettings")).isEmpty());
    EXPECT_TRUE(admin.openingRefusal(QStringLiteral("frmFunReBill")).isEmpty());
    EXPECT_TRUE(admin.openingRefusal(QStringLiteral("frmFrontRebill")).startsWith(kRefusal));
    adminOption(QStringLiteral("FrontRebill"));
    database().exec("INSERT INTO tbUserPermission(UserId, ReportName, Permission) VALUES('CLERK', 'Front Office Cash', 1)");
    frmMDIHotel& rebill = loadWith({{"menu_Admin", "1"}});
    EXPECT_TRUE(rebill.openingRefusal(QStringLiteral("frmFrontRebill")).isEmpty());
    EXPECT_TRUE(rebill.openingRefusal(QStringLiteral("frmfrontoffice")).isEmpty());
    EXPECT_TRUE(rebill.openingRefusal(QStringLiteral("frmFunReBill")).isEmpty());
}

// The duplicate bill's "&Rebill Posting" shows the banquet rebill to whoever
// may open the duplicate bill, with nothing of the administrator's window;
// one who may open neither is refused.
TEST_F(WindowRights, TheDuplicateBillsReBillOpensOnTheDuplicateBillsRight)
{
    loadWith({{"menu_Ban", "8"}});
    prompts.clear();
    form<frmFunBillPrintDup>().cmdReBill->click();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
    EXPECT_NE(forms::findInstance(typeid(frmFunReBill)), nullptr);

    frmMDIHotel& other = loadWith({{"menu_Ban", "7"}});
    EXPECT_TRUE(other.openingRefusal(QStringLiteral("frmFunReBill")).startsWith(kRefusal));
}

// The money receipt search opens from every report window that has the
// button, for whoever may open that report window: each outlet's report
// right alone is enough, clicked through the button. The SPA's report
// window has no such button, and its right opens neither the search nor
// the password prompt.
TEST_F(WindowRights, EachReportWindowsMoneyReceiptOpensForItsReportRight)
{
    struct Case {
        QString window;    // the report window
        const char* column;
        const char* code;  // its report code, alone
    };
    QVector<Case> cases = {{"frmHKreport", "Menu_HK", "5"}, {"frmGFReport", "menu_Store", "3"}};
    const QHash<QString, std::pair<const char*, const char*>> outletColumns = {
        {"frmRestOrder", {"menu_Res1", "4"}}, {"frmRestOrderB", {"menu_Bar", "4"}},
        {"frmRestOrderR", {"menu_Res4", "3"}}, {"frmRestOrderK", {"mnu_Rest3", "3"}},
        {"frmRestOrderS", {"menu_Res5", "3"}},
    };
    int outlets = 0;
    for (const outlets::Outlet& o : outlets::outletDescriptions()) {
        if (!o.reports)
            continue;
        ASSERT_TRUE(outletColumns.contains(o.orders.window)) << "add the outlet's menu column to this test";
        const auto c = outletColumns.value(o.orders.window);
        cases.push_back({o.reports->window, c.first, c.second});
        ++outlets;
    }
    EXPECT_EQ(outlets, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        frmMDIHotel& m = loadWith({{c.column, c.code}});
        ASSERT_TRUE(m.openingRefusal(c.window).isEmpty());
        ASSERT_TRUE(windows::open(c.window));
        QWidget* report = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == c.window && qobject_cast<Form*>(w))
                report = w;
        ASSERT_NE(report, nullptr);
        auto* button = report->findChild<QPushButton*>(QStringLiteral("cmdMoneyReceipt"));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isHidden());
        prompts.clear();
        button->click();
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
        EXPECT_NE(forms::findInstance(typeid(frmMoneyReceipt)), nullptr);
        // A shown "&Re Bill Posting" opens the password prompt on the same right.
        auto* rebill = report->findChild<QPushButton*>(QStringLiteral("cmdReBill"));
        if (rebill && !rebill->isHidden()) {
            prompts.clear();
            rebill->click();
            EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
            EXPECT_NE(forms::findInstance(typeid(frmPassword)), nullptr);
        }
    }

    frmMDIHotel& spa = loadWith({{"menu_SPA", "3"}});
    EXPECT_TRUE(spa.openingRefusal(QStringLiteral("frmSPAreport")).isEmpty());
    EXPECT_TRUE(spa.openingRefusal(QStringLiteral("frmMoneyReceipt")).startsWith(kRefusal));
    EXPECT_TRUE(spa.openingRefusal(QStringLiteral("frmPassword")).startsWith(kRefusal));
    ASSERT_TRUE(windows::open(QStringLiteral("frmSPAreport")));
    auto* spaReport = static_cast<QWidget*>(forms::findInstance(typeid(frmSPAreport)));
    ASSERT_NE(spaReport, nullptr);
    for (const char* button : {"cmdMoneyReceipt", "cmdHkBillUpdate", "cmdReBill"})
        EXPECT_EQ(spaReport->findChild<QPushButton*>(QString::fromLatin1(button)), nullptr) << button;
}

// Nothing opens the room-rate categorisation report: the room set-up shows
// only its own buttons, and by name the report is refused to a clerk
// holding the room set-up and every menu right, as to one holding none; an
// Administrator opens it.
TEST_F(WindowRights, TheRoomRateReportNothingOpensIsAnAdministratorsAloneByName)
{
    frmMDIHotel& none = loadWith({{"menu_Admin", "1"}});
    module(QStringLiteral("Admin"));
    EXPECT_EQ(none.openingRefusal(QStringLiteral("frmRRCategorization")), kRefusal + "frmRRCategorization ...!!!");

    loadWith(kEveryMenuRight);
    admin::grantAllRights(database(), QStringLiteral("CLERK"));  // the Room Entry option among them
    forms::unloadAll();
    frmMDIHotel& rooms = form<frmMDIHotel>();
    rooms.endProgram = [] {};
    ASSERT_TRUE(rooms.openingRefusal(QStringLiteral("frmroomentry")).isEmpty());
    EXPECT_EQ(rooms.openingRefusal(QStringLiteral("frmRRCategorization")), kRefusal + "frmRRCategorization ...!!!");
    ASSERT_TRUE(windows::open(QStringLiteral("frmroomentry")));
    QStringList buttons;
    for (QPushButton* b : form<frmroomentry>().findChildren<QPushButton*>())
        if (b->isVisibleTo(&form<frmroomentry>()))
            buttons << b->text();
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"&Close", "&Delete", "&Modify", "&New", "&Refresh", "&Save", "&Update",
                                    "Room Type Entry/Update"}));
    prompts.clear();
    EXPECT_FALSE(windows::open(QStringLiteral("frmRRCategorization")));
    EXPECT_EQ(prompts.texts(), QStringList({kRefusal + "frmRRCategorization ...!!!"}));
    EXPECT_EQ(forms::findInstance(typeid(frmRRCategorization)), nullptr);
    prompts.clear();

    frmMDIHotel& boss = loadWith({}, QStringLiteral("Administrator"));
    EXPECT_TRUE(boss.openingRefusal(QStringLiteral("frmRRCategorization")).isEmpty());
    ASSERT_TRUE(windows::open(QStringLiteral("frmRRCategorization")));
    auto* report = static_cast<frmRRCategorization*>(forms::findInstance(typeid(frmRRCategorization)));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowTitle(), "Admin Report");
}

// A window refused names the entry the clerk chose: the toolbar's button
// under its own caption, a menu item under its own. Opened otherwise (a
// window's button, a hand-over), it is named by the first coded item that
// opens it in menu order, the same at every start whatever the order the
// program keeps its items in (one window was refused under three captions
// in four runs).
TEST_F(WindowRights, ARefusalNamesTheEntryChosenOrTheFirstItemInMenuOrderAtEveryStart)
{
    const struct {
        const char* window;
        const char* named;
    } firsts[] = {
        {"frmVendor", "Company Entry"},              // before "Company Marketing"
        {"frmRefrenceEntry", "Business Source List"},  // before "Refrence By"
        {"frmRecapPara", "Revenue Report"},          // before "Recapitulation Report"
        {"frmRevenueReport", "Revenue Report"},      // opened from the recapitulation's window
        {"frmroomcntl", "Room Status View"},         // the menu's item before the toolbar's button
    };
    for (int start = 0; start < 8; ++start) {
        SCOPED_TRACE(start);
        // Every start keeps the program's item tables in an order of its own.
        QHashSeed::resetRandomGlobalSeed();
        frmMDIHotel& m = loadWith({});
        for (const auto& f : firsts)
            EXPECT_EQ(m.openingRefusal(QString::fromLatin1(f.window)),
                      kRefusal + QString::fromLatin1(f.named) + " ...!!!")
                << f.window;
        // The toolbar's "Room Status" chosen: named so.
        prompts.clear();
        m.Toolbar1_ButtonClick(6);
        EXPECT_EQ(prompts.texts(), QStringList{kRefusal + "Room Status ...!!!"});
        EXPECT_EQ(forms::findInstance(typeid(frmroomcntl)), nullptr);
        prompts.clear();
    }
}
