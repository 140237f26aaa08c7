#include "shell/windows/frmlogin.h"
#include "shell/windows/frmmdihotel.h"
#include "shell/pending.h"
#include "roomchart/windows/frmroomcntl.h"
#include "reservations/windows/frmhotel1.h"
#include "inventory/windows/frmmaterialopening.h"
#include "desktop/animate.h"
#include "desktop/forms.h"
#include "desktop/reportpreview.h"
#include "desktop/statusnote.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/sitesettings.h"
#include "admin/adminsettings.h"
#include "desktop/reportlaunch.h"
#include "support/auditrows.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QPushButton>
#include <QKeyEvent>
#include <QSet>
#include <QStatusBar>

#include <vector>

// The key path of the window system: qt_sendShortcutOverrideEvent (exported
// by Qt Gui, declared by Qt's test library) sends the shortcut override to
// the focus widget, then the shortcut map; true when a shortcut took the key.
// Declared once, by Qt's header: a batch neighbour includes it too.
#include <QTest>

using namespace hotel;
using hotel::test::DbTest;

class MainWindow : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setAnimationDelays(false);
        setBusinessDate(QDate(2026, 12, 17));
    }
    // Logs the user in as the login would and loads the main window.
    frmMDIHotel& loadAs(const QString& id, const QString& password)
    {
        G().UserId = id.toUpper();
        G().UserPassword = password;
        frmMDIHotel& m = form<frmMDIHotel>();
        m.endProgram = [this] { ++ended; };
        return m;
    }
    frmMDIHotel& loadWith(const QHash<QString, QString>& rights, const QString& status = "User")
    {
        addUser("clerk", "pw", status, rights);
        return loadAs("clerk", "pw");
    }
    int ended = 0;
};

static bool enabled(frmMDIHotel& m, const char* name) { return m.isItemEnabled(name); }
static bool visible(frmMDIHotel& m, int b) { return m.button(b)->isVisible(); }

TEST_F(MainWindow, FrontOfficeCodesEnableItemsAndButtons)
{
    // "015" is how the user editor writes Reservation and Service Entry.
    for (const char* codes : {"15", "015"}) {
        forms::unloadAll();
        database().exec("DELETE FROM tblUser");
        frmMDIHotel& m = loadWith({{"menu_FDesk", codes}});
        EXPECT_TRUE(m.isTopMenuVisible("mnuFrontdesk")) << codes;
        EXPECT_TRUE(enabled(m, "mnuReservation")) << codes;
        EXPECT_TRUE(enabled(m, "mnuService_Entry")) << codes;
        for (const char* off : {"mnuRegistration", "mnuRoomstatus", "mnuRoom_Controll", "mnuPaymode", "mnuGuestProfile"})
            EXPECT_FALSE(enabled(m, off)) << codes << " " << off;
        for (int b : {2, 3, 10, 11})
            EXPECT_TRUE(visible(m, b)) << codes << " " << b;
        EXPECT_TRUE(m.isButtonEnabled(2));
        EXPECT_TRUE(m.isButtonEnabled(10));
        for (int b = 4; b <= 9; ++b)
            EXPECT_FALSE(visible(m, b)) << codes << " " << b;
        EXPECT_FALSE(m.roomChartLoaded());
        EXPECT_FALSE(m.isTopMenuVisible("mnuFReports"));
        EXPECT_FALSE(m.isTopMenuVisible("mnuSalesAndMarketing"));
        EXPECT_FALSE(m.isTopMenuVisible("mnuAdminsetup"));
        EXPECT_TRUE(m.isTopMenuVisible("mnuGeneral"));
    }
}

// Each gated menu's codes as the user editor writes them: the items each
// code enables, and the toolbar buttons (with the separator after each) it
// shows and enables; a button whose code is not granted stays hidden.
TEST_F(MainWindow, EachMenusCodesEnableItsItemsAndShowItsButtons)
{
    struct GatedCodesCase {
        const char* column;
        const char* codes;
        const char* top;
        std::vector<const char*> on, off;
        std::vector<int> shown, hidden;
    };
    const GatedCodesCase cases[] = {
        {"menu_FDesk", "026", "mnuFrontdesk", {"mnuRegistration", "mnuRoom_Controll"},
         {"mnuReservation", "mnuRoomstatus", "mnuService_Entry"}, {4, 5, 8, 9}, {2, 3, 6, 7, 10, 11}},
        {"menu_Res1", "124", "mnuResSF", {"mnuSOE", "mnuCMenu", "mnuSR"}, {"mnuSBR"}, {12, 13, 14, 15, 16, 17}, {}},
        {"menu_Res1", "03", "mnuResSF", {"mnuSBR"}, {"mnuSOE", "mnuCMenu", "mnuSR"}, {}, {12, 13, 14, 15, 16, 17}},
        {"mnu_Rest3", "13", "mnuDorvoHan", {"mnuOrderEntryDorvo", "mnuReportsDorvo"},
         {"mnuMenuEntryDorvo", "mnuInventory"}, {18, 19, 22, 23}, {20, 21}},
        {"mnu_Rest3", "04", "mnuDorvoHan", {"mnuInventory"}, {"mnuOrderEntryDorvo"}, {}, {18, 19, 20, 21, 22, 23}},
        {"Menu_HK", "35", "mnuHouseKeeping", {"mnuHKOrderEntry", "mnuHKReport"},
         {"mnuRoom_Status", "mnustat", "mnuHKMenuEntry"}, {24, 25, 28, 29}, {26, 27}},
        {"Menu_HK", "12", "mnuHouseKeeping", {"mnuRoom_Status", "mnustat"}, {"mnuHKOrderEntry"}, {},
         {24, 25, 26, 27, 28, 29}},
        {"menu_SPA", "12", "mnuSPA", {"mnuSPAOrder", "mnuSPAMenu"}, {"mnuSPAReport"}, {30, 31, 32, 33}, {34, 35}},
        {"menu_Ban", "1EJ", "mnuhall", {"mnuhallres", "funrep", "mnuFunctionAdvanceReport"},
         {"resedtl", "mnufunregs", "funmenurep"}, {}, {}},
    };
    for (const GatedCodesCase& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.codes);
        forms::unloadAll();
        database().exec("DELETE FROM tblUser");
        frmMDIHotel& m = loadWith({{c.column, c.codes}});
        EXPECT_TRUE(m.isTopMenuVisible(c.top));
        for (const char* item : c.on)
            EXPECT_TRUE(enabled(m, item)) << item;
        for (const char* item : c.off)
            EXPECT_FALSE(enabled(m, item)) << item;
        for (int b : c.shown) {
            EXPECT_TRUE(visible(m, b)) << b;
            if (b % 2 == 0) {
                EXPECT_TRUE(m.isButtonEnabled(b)) << b;
            }
        }
        for (int b : c.hidden)
            EXPECT_FALSE(visible(m, b)) << b;
        // Only the granted menu shows; the others of the gated set stay hidden.
        for (const char* other : {"mnuFrontdesk", "mnuResSF", "mnuDorvoHan", "mnuHouseKeeping", "mnuSPA", "mnuhall",
                                  "mnuAccounts", "mnuFReports", "mnuAdminsetup"})
            if (QLatin1String(other) != QLatin1String(c.top)) {
                EXPECT_FALSE(m.isTopMenuVisible(other)) << other;
            }
    }
}

// A user with no right at all: the General menu alone, with Exit; of the
// toolbar the first separator, the separator before Exit, Exit and the
// business date; the items enabled by the design stay so.
TEST_F(MainWindow, AUserWithNoRightSeesTheGeneralMenuExitAndTheDate)
{
    frmMDIHotel& m = loadWith({});  // every column "0"
    QStringList shownTops;
    for (QAction* a : m.menuBar()->actions())
        if (a->isVisible())
            shownTops << a->objectName();
    EXPECT_EQ(shownTops, QStringList{"mnuGeneral"});
    EXPECT_TRUE(enabled(m, "mnuExit"));
    EXPECT_FALSE(enabled(m, "mnuChangePW"));
    EXPECT_FALSE(enabled(m, "mnuUser_Management"));
    for (const char* designEnabled : {"mnuGroupGuestList", "mnuOpeningStock", "mnuAdvanceFunction"})
        EXPECT_TRUE(enabled(m, designEnabled)) << designEnabled;
    QList<int> shownButtons;
    for (int b = 1; b <= 40; ++b)
        if (visible(m, b))
            shownButtons << b;
    EXPECT_EQ(shownButtons, (QList<int>{1, 37, 38, 39, 40}));
    EXPECT_EQ(m.buttonCaption(40), "17-Dec-2026");
}

TEST_F(MainWindow, LeadingNumberDecidesTheTopMenuAndLowerCaseCodesEnableNothing)
{
    // 0EFG: the items are granted but the menu reads as no right.
    // 1e: the menu shows with its first item; the lower-case "e" is no code.
    frmMDIHotel& m = loadWith({{"menu_FDesk", "0EFG"}, {"menu_Report", "1e"}});
    EXPECT_FALSE(m.isTopMenuVisible("mnuFrontdesk"));
    EXPECT_FALSE(enabled(m, "mnuForeignExchange"));
    EXPECT_TRUE(m.isTopMenuVisible("mnuFReports"));
    EXPECT_TRUE(enabled(m, "mnuABWOR"));
    EXPECT_FALSE(enabled(m, "mnuCheckoutlist"));  // code "E"
}

TEST_F(MainWindow, CodeFourGivesTheRoomStatusViewItsItemKeyAndButton)
{
    // What code "4" of menu_FDesk grants: the Room Status View item with its
    // F3 key, toolbar button 6 with its separator, and both open the room chart.
    QStringList opened;
    windows::registerWindow("frmroomcntl", [&] { opened << "frmroomcntl"; });
    for (const char* codes : {"14", "1"}) {
        SCOPED_TRACE(codes);
        forms::unloadAll();
        database().exec("DELETE FROM tblUser");
        opened.clear();
        frmMDIHotel& m = loadWith({{"menu_FDesk", codes}});
        const bool granted = QString(codes).contains('4');
        // The login's load opens the chart for a clerk who may see it.
        EXPECT_EQ(opened, granted ? QStringList({"frmroomcntl"}) : QStringList());
        opened.clear();
        EXPECT_EQ(enabled(m, "mnuRoomstatus"), granted);
        EXPECT_EQ(m.action("mnuRoomstatus")->shortcut(), QKeySequence("F3"));
        EXPECT_EQ(visible(m, 6), granted);
        EXPECT_EQ(visible(m, 7), granted);
        EXPECT_EQ(m.isButtonEnabled(6), granted);
        EXPECT_EQ(m.buttonCaption(6), "R&oom Status");
        m.choose("mnuRoomstatus");
        if (granted)
            m.Toolbar1_ButtonClick(6);
        EXPECT_EQ(opened, granted ? QStringList({"frmroomcntl", "frmroomcntl"}) : QStringList());
        EXPECT_EQ(m.roomChartLoaded(), granted);
    }
    windows::unregisterWindow("frmroomcntl");
}

TEST_F(MainWindow, CityLedgerComparesDigitsAsNumbers)
{
    struct {
        const char* codes;
        bool debitCredit, company, modify, report;
    } cases[] = {
        {"12", true, true, false, false},
        {"02", false, true, false, false},
        {"1", true, false, false, false},
        {"03", false, false, true, false},
        {"14", true, false, false, true},
    };
    for (auto& c : cases) {
        forms::unloadAll();
        database().exec("DELETE FROM tblUser");
        frmMDIHotel& m = loadWith({{"menu_Account", c.codes}});
        EXPECT_TRUE(m.isTopMenuVisible("mnuAccounts")) << c.codes;
        EXPECT_EQ(enabled(m, "mnuCredit_Entry"), c.debitCredit) << c.codes;
        EXPECT_EQ(enabled(m, "mnuItemComEntry"), c.company) << c.codes;
        EXPECT_EQ(enabled(m, "mnuDeleteCityLedger"), c.modify) << c.codes;
        EXPECT_FALSE(m.action("mnuDeleteCityLedger")->isVisible());
        EXPECT_EQ(enabled(m, "mnuAccount_Report"), c.report) << c.codes;
    }
}

TEST_F(MainWindow, SalesMenuAndSingleRights)
{
    {
        frmMDIHotel& m = loadWith({{"menu_BC", "0"}});
        EXPECT_FALSE(m.isTopMenuVisible("mnuSalesAndMarketing"));
    }
    forms::unloadAll();
    database().exec("DELETE FROM tblUser");
    frmMDIHotel& m = loadWith({{"menu_BC", "1"}, {"change_password", "1"}, {"menu_general", "0"}});
    EXPECT_TRUE(m.isTopMenuVisible("mnuSalesAndMarketing"));
    EXPECT_TRUE(enabled(m, "mnuCompany_Entry"));
    EXPECT_FALSE(enabled(m, "mnuRefreceBy"));
    EXPECT_FALSE(enabled(m, "mnuMarketingActivities"));
    EXPECT_TRUE(m.isTopMenuVisible("mnuGeneral"));
    EXPECT_TRUE(enabled(m, "mnuChangePW"));
    EXPECT_FALSE(enabled(m, "mnuUser_Management"));
    EXPECT_TRUE(enabled(m, "mnuExit"));
}

TEST_F(MainWindow, DaylongAndSpaButtons)
{
    {
        frmMDIHotel& m = loadWith({{"mnuExpt", "1"}, {"menu_SPA", "0"}});
        EXPECT_TRUE(visible(m, 36));
        EXPECT_TRUE(visible(m, 37));
        EXPECT_FALSE(visible(m, 35));
        EXPECT_FALSE(m.isTopMenuVisible("mnuSPA"));
    }
    forms::unloadAll();
    database().exec("DELETE FROM tblUser");
    frmMDIHotel& m = loadWith({{"mnuExpt", "1"}, {"menu_SPA", "13"}});
    EXPECT_TRUE(m.isTopMenuVisible("mnuSPA"));
    for (int b : {30, 31, 34, 35, 36})
        EXPECT_TRUE(visible(m, b)) << b;
    EXPECT_FALSE(visible(m, 32));
    EXPECT_TRUE(enabled(m, "mnuSPAOrder"));
    EXPECT_FALSE(enabled(m, "mnuSPAMenu"));
}

TEST_F(MainWindow, AdministratorGetsEverythingButSpa)
{
    frmMDIHotel& m = loadWith({}, "Administrator");  // every column "0"
    for (const char* t : {"mnuGeneral", "mnuFrontdesk", "mnuSalesAndMarketing", "mnuHouseKeeping", "mnuResSF",
                          "mnuDorvoHan", "mnuhall", "mnuAccounts", "mnuAdminsetup", "mnuFReports"})
        EXPECT_TRUE(m.isTopMenuVisible(t)) << t;
    EXPECT_FALSE(m.isTopMenuVisible("mnuSPA"));
    EXPECT_FALSE(m.isTopMenuVisible("mnuGiftShop"));
    for (const char* i : {"mnuUser_Management", "mnuNightAuditReport", "mnuRegistration", "mnuCredit_Entry",
                          "mnuFunctionAdvanceReport", "mnuUserReportDetails", "mnuMarketingActivities"})
        EXPECT_TRUE(enabled(m, i)) << i;
    EXPECT_FALSE(enabled(m, "mnuSPAOrder"));
    EXPECT_FALSE(enabled(m, "mnuSalesReservation"));
    for (int b = 1; b <= 40; ++b) {
        const bool hidden = b >= 29 && b <= 36;
        EXPECT_EQ(visible(m, b), !hidden) << b;
        EXPECT_TRUE(m.isButtonEnabled(b)) << b;
    }
    EXPECT_TRUE(m.roomChartLoaded());
    EXPECT_EQ(m.buttonCaption(40), "17-Dec-2026");
    EXPECT_TRUE(m.windowTitle().endsWith("(CLERK) :::..."));
}

// A police code an earlier release stored and took, which the export now
// refuses, is told to the Administrator at his login, once, with where it
// is set; a user who cannot mend it is not told, and a sound code is never
// mentioned.
TEST_F(MainWindow, AnOldPoliceCodeTheExportRefusesIsToldToTheAdministratorOnce)
{
    admin::writeSetting(database(), admin::setting::policeCode, "CXB0042");
    addUser("boss", "pw", "Administrator");
    addUser("clerk", "pw", "User", {});
    loadAs("clerk", "pw");
    EXPECT_TRUE(shownMessagesOf(prompts).isEmpty()) << shownMessagesOf(prompts).join("\n").toStdString();
    forms::unloadAll();
    loadAs("boss", "pw");
    ASSERT_EQ(shownMessagesOf(prompts).size(), 1) << shownMessagesOf(prompts).join("\n").toStdString();
    EXPECT_EQ(shownMessagesOf(prompts).front(),
              "Police export: The hotel's code with the police, \"CXB0042\", kept from the earlier release, is not "
              "five digits, and the police export now refuses it. Set \"Hotel code with the police\" in "
              + siteSettingsPlace() + " as the police gave it.");
    prompts.clear();
    forms::unloadAll();
    loadAs("boss", "pw");
    EXPECT_TRUE(shownMessagesOf(prompts).isEmpty()) << shownMessagesOf(prompts).join("\n").toStdString();
    forms::unloadAll();
    admin::writeSetting(database(), admin::setting::policeCode, "12345");
    admin::writeSetting(database(), admin::setting::policeCodeTold, "");
    loadAs("boss", "pw");
    EXPECT_TRUE(shownMessagesOf(prompts).isEmpty()) << shownMessagesOf(prompts).join("\n").toStdString();
}

TEST_F(MainWindow, StatusComparesExactlyAndNullRightsGrantNothing)
{
    addUser("clerk", "pw", "administrator", {{"menu_FDesk", "12"}});
    database().exec("UPDATE tblUser SET menu_Report = NULL, Menu_HK = NULL");
    frmMDIHotel& m = loadAs("clerk", "pw");
    EXPECT_FALSE(enabled(m, "mnuUser_Management"));  // not the Administrator status
    EXPECT_TRUE(enabled(m, "mnuRegistration"));
    EXPECT_FALSE(m.isTopMenuVisible("mnuFReports"));
    EXPECT_FALSE(m.isTopMenuVisible("mnuHouseKeeping"));
}

TEST_F(MainWindow, ReportCodesEnableTheirItems)
{
    frmMDIHotel& m = loadWith({{"menu_Report", "123456789EFGHIJKLMNOPQR"}});
    for (const char* i : {"mnuABWOR", "mnuDGL", "mnuBirthDayReports", "mnuSbReport", "mnuUserReportDetails",
                          "mnuGroupGuestList"})
        EXPECT_TRUE(enabled(m, i)) << i;
}

// Each police report takes its own report code, the other's does not open
// it; the two daily guest lists the main window prints stay off the menu
// whatever the codes.
TEST_F(MainWindow, ThePoliceReportsTakeTheirOwnCodesAndTheDailyListsStayHidden)
{
    struct Case {
        const char* codes;
        bool police, local;
    };
    for (const Case& c : {Case{"1M", true, false}, Case{"1N", false, true}, Case{"1", false, false},
                          Case{"123456789EFGHIJKLMNOPQR", true, true}}) {
        SCOPED_TRACE(c.codes);
        forms::unloadAll();
        database().exec("DELETE FROM tblUser");
        frmMDIHotel& m = loadWith({{"menu_Report", c.codes}});
        EXPECT_EQ(enabled(m, "mnuSbReport"), c.police);
        EXPECT_EQ(enabled(m, "mnuLocalPoliceReport"), c.local);
        for (const char* hidden : {"mnuDGLWR", "mnuDailyGuestListFerrow"})
            EXPECT_FALSE(m.action(hidden)->isVisible()) << hidden;
    }
}

TEST_F(MainWindow, BlanksAroundTheLogin)
{
    // Blanks at the end of the id and of the password are ignored by the
    // login, and the main window finds the user's row by the trimmed id: the
    // user gets the rights. A leading blank is part of the password.
    addUser("clerk", " pw", "User", {{"menu_Report", "1"}});
    struct Case {
        const char* id;
        const char* password;
        bool rights;
    } cases[] = {
        {"clerk  ", " pw  ", true},
        {"clerk", "pw", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.id + "' / '" + c.password + "'");
        forms::unloadAll();
        frmLoginServiceIP& f = hotel::test::openForm<frmLoginServiceIP>();
        f.txtUserID->setText(c.id);
        f.txtPwd->setText(c.password);
        EXPECT_EQ(f.cmdOk_Click(), c.rights);
        QWidget* main = forms::findInstance(typeid(frmMDIHotel));
        ASSERT_EQ(main != nullptr, c.rights);
        if (!main)
            continue;
        auto* m = static_cast<frmMDIHotel*>(main);
        EXPECT_TRUE(m->isTopMenuVisible("mnuFReports"));
        EXPECT_TRUE(enabled(*m, "mnuABWOR"));
        EXPECT_EQ(G().UserId.toString(), "CLERK");  // upper-cased, the blanks after it left out
        // The id kept finds the user's row compared whole, as every later
        // look-up of it does (the shift close's password among them).
        EXPECT_EQ(variantNumber(database().scalar(QStringLiteral("SELECT COUNT(*) FROM tblUser WHERE UPPER(user_id) = ?"),
                                                  {G().UserId})),
                  1);
    }
}

TEST_F(MainWindow, TheBusinessDateRefreshesEveryTick)
{
    frmMDIHotel& m = loadWith({}, "Administrator");
    EXPECT_EQ(m.Timer1->interval(), 10000);
    auto other = connectAgain();
    other->exec("UPDATE tblDate SET SDATE = ?", {QDate(2026, 12, 18)});
    m.Timer1_Timer();
    EXPECT_EQ(G().BusinessDate, QDate(2026, 12, 18));
    EXPECT_EQ(m.buttonCaption(40), "18-Dec-2026");
    // A failed refresh keeps the last date.
    other->exec("DELETE FROM tblDate");
    m.Timer1_Timer();
    EXPECT_EQ(G().BusinessDate, QDate(2026, 12, 18));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(MainWindow, ExitQuestionsAndTheLogoutRow)
{
    frmMDIHotel& m = loadWith({}, "Administrator");
    bool cancel = false;
    prompts.answer(ui::Answer::Yes);
    m.MDIForm_QueryUnload(cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(prompts.shown()[0].text, "Yes to shift close, No to exit ...");
    EXPECT_EQ(prompts.shown()[0].title, "Exit");
    EXPECT_EQ(prompts.shown()[0].defaultButton, ui::Answer::No);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(database().query("SELECT * FROM tblAudit").rowCount(), 0);

    prompts.answer(ui::Answer::Yes);
    m.choose("mnuExit");
    const qsizetype asked = prompts.texts().indexOf("Would you like to close this shift ...?");
    ASSERT_GE(asked, 0);
    EXPECT_EQ(prompts.shown()[asked].defaultButton, ui::Answer::No);
    EXPECT_EQ(ended, 0);

    prompts.answer(ui::Answer::No);
    m.Toolbar1_ButtonClick(38);
    EXPECT_EQ(ended, 1);
    RecordSet rs = database().query("SELECT * FROM tblAudit");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.integer("fldId"), 1);
    EXPECT_EQ(rs.text("fldDetails"), "LogOut MDI Form");
    EXPECT_EQ(rs.text("fldAction"), "User LogOut");
    EXPECT_EQ(rs.text("fldWhat"), "Software LogOut");
    EXPECT_EQ(rs.text("fldUser"), "CLERK");
}

TEST_F(MainWindow, MenuCommandsHandOverTheirValues)
{
    frmMDIHotel& m = loadWith({}, "Administrator");
    QVariant how;
    int opened = 0;
    windows::registerWindow("frmparameter", [&](const QVariant& h) { how = h; ++opened; });
    G().ParamCaller = 50;  // an any-dates opening of the night-audit centre before
    m.choose("mnuRoomRevenue");
    EXPECT_EQ(G().ParamReportNo.toInt(), 16);
    EXPECT_EQ(G().ParamCaller, 50);  // the menu hands the report number alone
    EXPECT_TRUE(how.toMap().value("enableDate2").toBool());
    m.choose("mnuBirthDayReports");
    EXPECT_EQ(G().ParamReportNo.toInt(), 19);
    EXPECT_EQ(opened, 2);

    windows::registerWindow("frmGuestList", [&](const QVariant& h) { how = h; });
    m.choose("mnuABWR");
    EXPECT_EQ(how.toStringList(), QStringList({"FrameDate", "FrameExp"}));
    m.choose("mnuCheckinlist");
    EXPECT_EQ(how.toStringList(), QStringList({"FrameCheckIn"}));

    m.choose("mnufuncash");  // the banquet report launcher opens with its report number set
    EXPECT_EQ(G().FunReportNo, 2);
    EXPECT_NE(prompts.lastText(), windows::notInstalledText());
    windows::unregisterWindow("frmparameter");
    windows::unregisterWindow("frmGuestList");
}

TEST_F(MainWindow, AWindowThatFailsToOpenFromAMenuOrTheToolbarIsAMessageNotTheEnd)
{
    for (int i = 0; i < 3; ++i)  // the failures this test provokes
        prompts.expectError("The window could not be opened: the server did not answer in time.");
    frmMDIHotel& m = loadWith({}, "Administrator");
    int tries = 0;
    windows::registerWindow("frmhotel1", [&] {
        ++tries;
        throw DbError("canceling statement due to statement timeout", "SELECT * FROM rlist", DbErrorKind::Timeout);
    });
    EXPECT_NO_THROW(m.choose("mnuReservation"));
    EXPECT_NO_THROW(m.Toolbar1_ButtonClick(2));
    EXPECT_NO_THROW(m.action("mnuReservation")->trigger());
    EXPECT_EQ(tries, 3);
    EXPECT_EQ(prompts.texts(),
              QStringList(3, "The window could not be opened: the server did not answer in time."));
    windows::unregisterWindow("frmhotel1");

    // The exit button whose log-out row cannot be written says so and keeps
    // the program running.
    prompts.clear();
    database().exec("ALTER TABLE tblAudit RENAME TO tblAuditGone");
    prompts.answer(ui::Answer::No);
    EXPECT_NO_THROW(m.Toolbar1_ButtonClick(38));
    EXPECT_EQ(ended, 0);
    prompts.expectError("the database refused it");
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.shown()[1].title, "Error...");
    database().exec("ALTER TABLE tblAuditGone RENAME TO tblAudit");
}

// The access letter of a caption ("Sales && Mar&keting": K), empty where it has none.
static QChar accessLetter(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toUpper();
        ++i;
    }
    return {};
}

// Every menu, item and submenu item by its caption as the design writes it,
// access letter and all: a letter only where the design marks one.
struct DesignCaption {
    const char* name;
    const char* caption;
};
const DesignCaption kDesignCaptions[] = {
        {"mnuGeneral", "&General"}, {"mnuFrontdesk", "&Front Office"}, {"mnuGiftShop", "&Gift Shop"},
        {"mnuSalesAndMarketing", "Sales && Marketing"}, {"mnuHouseKeeping", "&House Keeping"},
        {"mnuResSF", "&Restaurant"}, {"mnuBarOption", "&Bakery"}, {"mnuRoomService", "Fine dine"},
        {"mnuDorvoHan", "&Tolvex Bar"}, {"mnuSPA", "&SPA Service"}, {"mnuPeloraBar", "Bar"}, {"mnuhall", "Banquet"},
        {"mnuAccounts", "&City Ledger"}, {"mnuAdminsetup", "Admin&Setup"}, {"mnuFReports", "Reports "},
        {"mnuChangePW", "Change Password"}, {"mnuUser_Management", "User Management"}, {"mnuExit", "Exit"},
        {"mnuReservation", "Reservation"}, {"mnuRegistration", "Registration"},
        {"mnuItemGroupUpdate", "Group Guest Update"}, {"mnuRoomstatus", "Room Status View"},
        {"mnuService_Entry", "Service Entry"}, {"mnuRoom_Controll", "Reservation Control"},
        {"mnuPaymode", "Service Transfer"}, {"mnuCompanyEntry", "Company Entry"},
        {"mnuReferenceEntry", "Business Source List"}, {"mnuForeignExchange", "Foreign Exchange"},
        {"mnuReservationControl", "Room Control Chart"}, {"mnuGuestProfile", "Guest Profile"},
        {"mnuCompany_Entry", "Company Marketing"}, {"mnuRefreceBy", "Refrence By"},
        {"mnuMarketingActivities", "Sales Activities"}, {"mnuRoom_Status", "Room Status Entry"},
        {"mnustat", "Room Status Report"}, {"mnuHKOrderEntry", "H.Keeping Order Entry"},
        {"mnuHKMenuEntry", "H.Keeping Menu Entry"}, {"mnuHKReport", "H.Keeping Reports"}, {"mnuSOE", "Order Entry"},
        {"mnuCMenu", "Menu Entry"}, {"mnuSBR", "Buffet Menu"}, {"mnuSR", "Reports"},
        {"mnuOrderEntryDorvo", "Order Entry"}, {"mnuMenuEntryDorvo", "Menu Entry"}, {"mnuReportsDorvo", "Reports"},
        {"mnuInventory", "Inventory"}, {"mnuSPAOrder", "SPA Order"}, {"mnuSPAMenu", "SPA Menu"},
        {"mnuSPAReport", "SPA Report"}, {"mnuhallres", "Function Order"}, {"mnuFunctionReports", "Function Reports"},
        {"mnufunregs", "Function Registration"}, {"mnufunserventry", "Function Service Entry"},
        {"mnufunbill", "Function Bill Print"}, {"mnufunbillrec", "Function Bill Receive"},
        {"mnuDuplicateBillPrint", "Duplicate Bill Print"}, {"mnufunitemwise", "Item Wise Function Report"},
        {"mnufuncash", "Function Cash"}, {"mnuFunctionAdvanceReport", "Function Advance Report"},
        {"mnuCredit_Entry", "Debit/Credit Entry"}, {"mnuItemComEntry", "Company Entry"},
        {"mnuDeleteCityLedger", "Modify City/Guest Ledger"}, {"mnuAccount_Report", "City Ledger Report"},
        {"mnuABWOR", "Advance Reservation"}, {"mnuEntryDateWisw", "Posting Date Wise"},
        {"mnuBookingCancel", "Reservation Cancel"}, {"mnuABWR", "Expected Arrival"},
        {"mnuPickupList", "Pickup List (Reservation)"}, {"mnuDropListRes", "Drop List (Reservation)"},
        {"mnuNoShowReport", "No Show Report"}, {"mnuGuestdep", "Expected Departure List"},
        {"mnuCheckinlist", "Check In List"}, {"mnuCheckoutlist", "Check Out List"}, {"mnuDropList", "Drop List"},
        {"mnuDGL", "Daily Guest List"}, {"mnuBirthDayReports", "Birth Day Reports"},
        {"mnuGustledger", "Guest Ledger"}, {"mnuSingleItemReport", "Single Item Report"},
        {"mnuRoomRevenue", "Room Revenue"}, {"mnuFrontofficecash", "Front Office Collection"},
        {"mnuSbReport", "Police Report"}, {"mnuLocalPoliceReport", "Local Police Report"},
        {"mnuotherdgl", "Previous Daily Guest Lists"}, {"mnuForeignExchangeReport", "Foreign Exchange Report"},
        {"mnuAuditReport", "User Report"}, {"mnuUserReportDetails", "User Report Details"},
        {"mnuGFOrderEntry", "Order Entry"}, {"mnuMenuEntry", "Menu Entry"}, {"mnuGFReports", "Reports"},
        {"mnuBOE", "Order Entry"}, {"mnuBBP", "Menu Entry"}, {"mnuBME", "Buffet Menu"}, {"mnuBR", "Reports"},
        {"mnuRRoderEntry", "Order Entry"}, {"mnuRMenuEntry", "Menu Entry"}, {"mnuRReports", "Reports"},
        {"mnuBarOrder", "Order Entry"}, {"mnuBarMenu", "Menu Entry"}, {"mnuBarReport", "Report"},
        {"mnuLogoff", "Log Off"}, {"mnuSalesReservation", "Sales Reservation"},
        {"mnuSalesBanquetLeads", "Sales Banquet Leads"}, {"mnuOffersLeads", "Sales Offer Leads"},
        {"mnuGuestEntertainment", "Sales Guest Entertainment"}, {"mnuOtherActivities", "Sales Other Activities"},
        {"mnuCommentsObservations", "Comments or Observations"}, {"mnuMarketingReport", "All Sales Report"},
        {"mnuBuffetMenuDorvo", "Buffet Menu"}, {"mnuHallMenuType", "Hall, Menu, Type Entry"},
        {"mnuChequeCCCollection", "Cheque/C.C Collection"}, {"mnuCityTransaction", "City Transaction"},
        {"mnuWaiterEntry2", "Waiter Entry"}, {"mnuPromotionSetup", "Promotion Setup"},
        {"mnuForeignCurrency", "Foreign Currency"}, {"mnuAdminReport", "&Admin Report"},
        {"mnuRevenueReport", "Revenue Report"}, {"mnuFNBRevenue", "FNB Revenue"},
        {"mnuAdminPassword", "Admin Password"}, {"mnuDailyCheckinWise", "Daily Checkin Wise"},
        {"mnuDGLWR", "Daily Guest List Without Rate"}, {"mnuItemwiserevenue", "Item Wise Revenue (FO)"},
        {"mnuRoomwiserev", "Room Wise Revenue"}, {"mnuDailyCollection", "Daily Collection"},
        {"mnuCashentryreport", "Daily Sales Statement"}, {"mnuMisReport", "MIS Report"},
        {"mnurecap", "Recapitulation Report"}, {"mnuMonthlySalesReport", "Guest Ledger Control"},
        {"mnuOpeningStock", "Opening Stock"}, {"mnuMaterialReceive", "Material Receive"},
        {"mnuRecipeEntry", "Recipe Entry"}, {"mnuInventoryReport", "Inventory Report"},
        {"mnuAdvanceFunction", "Function Reservation List"}, {"mnuExpecteToday", "Expected Today"},
        {"mnuBookingWiseFunction", "Reservation Wise Function"},
        {"mnuBookingCaocelReport", "Reservation Cancel Report"}, {"mnuNightAuditReport", "Admin"},
        {"mnuGroupGuestList", "Group Guest List"},
        {"resedtl", "Function Service Entry"}, {"resemenu", "Menu Entry"}, {"SetManuEnrty", "Set Menu Entry"},
        {"comentry", "Company Entry"}, {"funrep", "Function Order Reports"}, {"funmenurep", "Function Menu Report"},
        {"repfuncomlist", "Company List"}, {"mnuDailyGuestListFerrow", "Daily Guest List (Annex)"},
        // not of the design: the hotel's header lines, set at the first start
        {"mnuHotelHeader", "Hotel Name and Address"},
};

// Every menu of the menu bar, and every item of each menu and submenu, walked
// as the bar holds them, carries its design's caption exactly: the letters
// the design gives and no other (an item without one is reached by the arrow
// keys and Enter), and no item the caption table does not know.
TEST_F(MainWindow, EveryMenuAndItemCarriesOnlyTheAccessLettersOfItsDesign)
{
    frmMDIHotel& m = loadWith({}, "Administrator");
    QHash<QString, QString> design;
    for (const DesignCaption& r : kDesignCaptions)
        design.insert(QString::fromLatin1(r.name), QString::fromUtf8(r.caption));
    QStringList faults;
    int walked = 0;
    std::function<void(QWidget*)> walk = [&](QWidget* w) {
        for (QAction* a : w->actions()) {
            if (a->isSeparator())
                continue;
            ++walked;
            const auto it = design.constFind(a->objectName());
            if (it == design.constEnd())
                faults << QStringLiteral("\"%1\" (%2) is no item of the design").arg(a->text(), a->objectName());
            else if (a->text() != *it)
                faults << QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(a->objectName(), a->text(), *it);
            if (a->menu())
                walk(a->menu());
        }
    };
    walk(m.menuBar());
    EXPECT_EQ(walked, static_cast<int>(std::size(kDesignCaptions)));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // The letters a clerk meets: Alt+S is Admin&Setup's, Sales && Marketing has none.
    EXPECT_EQ(accessLetter(m.action("mnuAdminsetup")->text()), QLatin1Char('S'));
    EXPECT_TRUE(accessLetter(m.action("mnuSalesAndMarketing")->text()).isNull());
    EXPECT_TRUE(accessLetter(m.action("mnuRegistration")->text()).isNull());
}

// A menu or item without a letter is reached as the design leaves it: a
// menu opened by its letter, the arrow keys to the next menu (its first
// item highlighted as it opens) and down its items, Enter on the one wanted.
TEST_F(MainWindow, AMenuWithoutALetterIsReachedByTheArrowKeysAndEnter)
{
    frmMDIHotel& m = loadWith({}, "Administrator");
    m.setGeometry(0, 0, 1366, 768);
    m.show();
    QApplication::setActiveWindow(&m);
    QApplication::processEvents();
    auto openMenu = [&]() -> QMenu* {
        for (QAction* a : m.menuBar()->actions())
            if (a->menu() && a->menu()->isVisible())
                return a->menu();
        return nullptr;
    };
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &m, Qt::Key_F, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(openMenu()->title(), "&Front Office");
    QTest::keyClick(openMenu(), Qt::Key_Right);
    QApplication::processEvents();
    QMenu* sales = openMenu();
    ASSERT_NE(sales, nullptr);
    EXPECT_EQ(sales->title(), "Sales && Marketing");
    ASSERT_NE(sales->activeAction(), nullptr);
    EXPECT_EQ(sales->activeAction()->text(), "Company Marketing");
    QTest::keyClick(sales, Qt::Key_Down);
    EXPECT_EQ(sales->activeAction()->text(), "Refrence By");
    QTest::keyClick(sales, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_NE(m.mdiArea()->activeSubWindow(), nullptr);
    EXPECT_EQ(m.mdiArea()->activeSubWindow()->widget()->objectName(), "frmRefrenceEntry");
}

// A save's quiet note in the status line takes no room from the windows:
// the line is there from the start, so the reservation form, opened to fit
// the area, keeps every button whole and uncovered once its save is noted.
TEST_F(MainWindow, TheStatusLinesNoteCoversNoButtonOfTheWindowInFront)
{
    frmMDIHotel& m = loadWith({}, "Administrator");
    m.setGeometry(0, 0, 1366, 768);
    m.show();
    QApplication::setActiveWindow(&m);
    QApplication::processEvents();
    ASSERT_TRUE(windows::open("frmhotel1"));
    QApplication::processEvents();
    QMdiArea* area = m.mdiArea();
    const QSize before = area->viewport()->size();
    ui::statusNote("Saved: reservation 00000001-01");
    QApplication::processEvents();
    EXPECT_EQ(m.statusBar()->currentMessage(), "Saved: reservation 00000001-01");
    EXPECT_EQ(area->viewport()->size(), before);
    frmhotel1& f = form<frmhotel1>();
    const QRect room(QPoint(0, 0), area->viewport()->size());
    QStringList cut;
    for (QPushButton* b : f.findChildren<QPushButton*>())
        if (b->isVisibleTo(&f) && !room.contains(QRect(b->mapTo(area->viewport(), QPoint(0, 0)), b->size())))
            cut << b->text();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char(' ')).toStdString();
}

// A control of a window that takes an access letter as the shortcut map has
// it: a button, a label naming its box, a tab, a frame's title; each shown
// and enabled, as the map asks.
struct LetterHolder {
    QWidget* control;
    int tab = -1;  // the tab's index, for a tab bar
};

static QHash<QChar, QList<LetterHolder>> lettersOfWindow(QWidget* form)
{
    QHash<QChar, QList<LetterHolder>> out;
    auto add = [&](QWidget* w, const QString& caption, int tab = -1) {
        const QChar letter = accessLetter(caption);
        if (!letter.isNull() && w->isVisible() && w->isEnabled())
            out[letter] << LetterHolder{w, tab};
    };
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        add(b, b->text());
    for (QLabel* l : form->findChildren<QLabel*>())
        if (l->buddy())
            add(l, l->text());
    for (QGroupBox* g : form->findChildren<QGroupBox*>())
        add(g, g->title());
    for (QTabBar* t : form->findChildren<QTabBar*>())
        for (int i = 0; i < t->count(); ++i)
            if (t->isTabVisible(i) && t->isTabEnabled(i))
                add(t, t->tabText(i), i);
    return out;
}

static QMenu* openMenuOf(QMenuBar* bar)
{
    for (QAction* a : bar->actions())
        if (a->menu() && a->menu()->isVisible())
            return a->menu();
    return nullptr;
}

static bool holdsFocus(const QWidget* w)
{
    const QWidget* f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}

// Holds back the click a button's letter sets off (its animation's timer),
// so that the walk sees the button pressed without its work running, and
// notes each button pressed with where the focus was then.
class HeldClicks : public QObject {
public:
    HeldClicks() { qApp->installEventFilter(this); }
    ~HeldClicks() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        return e->type() == QEvent::Timer && qobject_cast<QAbstractButton*>(o);
    }
    void watch(QAbstractButton* b)
    {
        QObject::connect(b, &QAbstractButton::pressed, this, [this, b] {
            pressed = b;
            focusOnIt = holdsFocus(b);
        });
    }
    QPointer<QAbstractButton> pressed;
    bool focusOnIt = false;
};

// The window in front takes its own letters: every registered window opened
// in the area over the room chart, each letter of its buttons, boxes'
// labels, tabs and frames pressed with Alt in it, is taken by that control
// (a button pressed, with the focus moved onto it first as a click moves
// it, so a box's leave has run before the button's work: Save by its letter
// is Save by the mouse; a label's box focused; a tab brought forward) and
// opens no menu, though a menu of the bar has the same letter ("&Close
// Order" and "&City Ledger"). A letter the window has not opens the shown
// menu that has it, and the window stays in front; a letter only a hidden
// menu has opens nothing. A leave that refuses what its box holds (its
// message, the focus kept in the box) withholds the button's press, as it
// does the mouse's click.
TEST_F(MainWindow, TheWindowInFrontTakesItsOwnLettersAndTheMenusTheRest)
{
    frmMDIHotel& m = loadWith({}, "Administrator");
    m.setGeometry(0, 0, 1366, 768);
    m.show();
    QApplication::setActiveWindow(&m);
    QApplication::processEvents();
    ASSERT_TRUE(m.roomChartLoaded());
    // The menus that carry a letter; a hidden menu's letter that a shown one
    // also carries (Gift Shop's G, the SPA menu's S) opens the shown one.
    QList<QAction*> shown;
    QList<QAction*> hidden;
    QSet<QChar> shownLetters;
    for (QAction* a : m.menuBar()->actions())
        if (a->isVisible() && !accessLetter(a->text()).isNull()) {
            shown << a;
            shownLetters << accessLetter(a->text());
        }
    for (QAction* a : m.menuBar()->actions())
        if (!a->isVisible() && !accessLetter(a->text()).isNull() && !shownLetters.contains(accessLetter(a->text())))
            hidden << a;
    ASSERT_EQ(shown.size(), 7);
    ASSERT_FALSE(hidden.isEmpty());
    QStringList faults;
    int controlsPressed = 0;
    int menusOpened = 0;
    int sharedWithMenu = 0;
    auto keyTo = [&](QChar letter) {
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : &m;
        QTest::keyClick(to, static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - 'A')), Qt::AltModifier);
        QApplication::processEvents();
    };
    // A button's letter is its click: Alt+N is Foreign Currency Entry's
    // "&New", which starts an entry.
    {
        ASSERT_TRUE(windows::open(QStringLiteral("frmForeignCurrency")));
        QApplication::processEvents();
        auto* exchange = m.mdiArea()->activeSubWindow()->widget();
        auto* cmdNew = exchange->findChild<QPushButton*>(QStringLiteral("cmdNew"));
        ASSERT_NE(cmdNew, nullptr);
        ASSERT_TRUE(cmdNew->isEnabled());
        keyTo(QLatin1Char('N'));
        QElapsedTimer t;
        t.start();
        while (cmdNew->isEnabled() && t.elapsed() < 1000)  // the button's click is animated
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(cmdNew->isEnabled());
        static_cast<Form*>(exchange)->Unload();
        QApplication::processEvents();
        prompts.clear();
        QApplication::setActiveWindow(&m);
    }

    // From here on a letter's click is held back until every window is gone.
    HeldClicks held;
    // A menu opened by its letter closed as the clerk closes it: Escape in
    // the menu, and again in the bar, which gives the focus back.
    auto closeMenus = [&] {
        if (QMenu* open = openMenuOf(m.menuBar()))
            QTest::keyClick(open, Qt::Key_Escape);
        QApplication::processEvents();
        if (m.menuBar()->hasFocus())
            QTest::keyClick(m.menuBar(), Qt::Key_Escape);
        if (QMenu* open = openMenuOf(m.menuBar()))
            open->hide();
        QApplication::processEvents();
    };
    auto walkWindow = [&](const QString& where, QWidget* form) {
        QMdiSubWindow* front = m.mdiArea()->activeSubWindow();
        // A window whose load disabled the box it focused (Front Office
        // Collection off its pickers) holds no focus: the clerk clicks into
        // it first, as its letters need the focus in it.
        if (!holdsFocus(front)) {
            front->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
        }
        const QHash<QChar, QList<LetterHolder>> own = lettersOfWindow(form);
        // The menus' letters the window has not.
        for (QAction* top : shown) {
            const QChar letter = accessLetter(top->text());
            if (own.contains(letter))
                continue;
            keyTo(letter);
            QMenu* open = openMenuOf(m.menuBar());
            if (open != top->menu())
                faults << QStringLiteral("%1: Alt+%2 opened %3").arg(where, QString(letter),
                                                                  open ? open->title() : QStringLiteral("nothing"));
            else
                ++menusOpened;
            closeMenus();
            if (m.mdiArea()->activeSubWindow() != front)
                faults << QStringLiteral("%1: Alt+%2 left another window in front").arg(where, QString(letter));
        }
        for (QAction* top : hidden) {
            const QChar letter = accessLetter(top->text());
            if (own.contains(letter))
                continue;
            keyTo(letter);
            if (QMenu* open = openMenuOf(m.menuBar()))
                faults << QStringLiteral("%1: Alt+%2 opened %3").arg(where, QString(letter), open->title());
            closeMenus();
        }
        // The window's own letters, one control each.
        for (auto it = own.begin(); it != own.end(); ++it) {
            if (it.value().size() != 1)
                continue;
            const LetterHolder h = it.value().first();
            if (!h.control || !h.control->isVisible() || !h.control->isEnabled()
                || m.mdiArea()->activeSubWindow() != front)
                continue;
            auto* button = qobject_cast<QAbstractButton*>(h.control);
            if (button)
                held.watch(button);
            held.pressed = nullptr;
            const int messages = prompts.shown().size();
            const QString what = QStringLiteral("%1: Alt+%2 (%3)").arg(where, QString(it.key()), h.control->objectName());
            for (QAction* top : shown)
                if (accessLetter(top->text()) == it.key())
                    ++sharedWithMenu;
            keyTo(it.key());
            if (QMenu* open = openMenuOf(m.menuBar()))
                faults << what + QStringLiteral(" opened ") + open->title();
            closeMenus();
            const bool refused = prompts.shown().size() != messages;
            if (button) {
                if (held.pressed == button) {
                    ++controlsPressed;
                    if ((button->focusPolicy() & Qt::ClickFocus) && !held.focusOnIt)
                        faults << what + QStringLiteral(" pressed the button with the focus elsewhere");
                    button->setDown(false);
                } else if (!refused) {
                    QWidget* fw = QApplication::focusWidget();
                    faults << what + QStringLiteral(" did not press the button (focus: %1)")
                                         .arg(fw ? fw->objectName() + QLatin1Char(' ') + fw->metaObject()->className()
                                                 : QStringLiteral("none"));
                }
            } else if (auto* label = qobject_cast<QLabel*>(h.control)) {
                QWidget* box = label->buddy();
                const bool canTake = box->isVisible() && box->isEnabled() && box->focusPolicy() != Qt::NoFocus;
                if (canTake && !holdsFocus(box) && !refused)
                    faults << what + QStringLiteral(" did not focus ") + box->objectName();
                else if (canTake)
                    ++controlsPressed;
            } else if (auto* tabs = qobject_cast<QTabBar*>(h.control)) {
                if (tabs->currentIndex() != h.tab && !refused)
                    faults << what + QStringLiteral(" did not bring its tab forward");
                else
                    ++controlsPressed;
            } else if (!holdsFocus(h.control) && !refused) {
                faults << what + QStringLiteral(" did not focus its frame");
            }
            if (QApplication::activeWindow() != &m)
                break;  // the control opened a window of its own
        }
    };

    auto* chart = forms::findInstance(typeid(frmroomcntl));
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(m.mdiArea()->activeSubWindow()->widget(), chart);
    walkWindow(QStringLiteral("the room chart"), chart);
    QApplication::setActiveWindow(&m);

    const QWidgetList before = QApplication::allWidgets();
    const QSet<QWidget*> kept(before.begin(), before.end());
    int walked = 0;
    for (const QString& name : windows::registeredNames()) {
        if (name == QLatin1String("frmroomcntl"))
            continue;
        windows::open(name);
        QApplication::processEvents();
        QMdiSubWindow* front = m.mdiArea()->activeSubWindow();
        // A window of its own (a picker, a dialog) takes the letters itself.
        if (front && front->widget() != chart && QApplication::activeWindow() == &m) {
            ++walked;
            walkWindow(name, front->widget());
        }
        report::closePreviews();
        for (QWidget* w : QApplication::allWidgets())
            if (auto* f = qobject_cast<Form*>(w); f && !kept.contains(w))
                f->Unload();
        QApplication::processEvents();
        prompts.clear();
        QApplication::setActiveWindow(&m);
    }
    EXPECT_GT(walked, 100);
    EXPECT_GT(controlsPressed, 400);
    EXPECT_GT(menusOpened, 500);
    EXPECT_GT(sharedWithMenu, 100);  // letters the window and the bar both have
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // The held clicks go with their buttons.
    forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Save by its letter at Opening Stock Entry, pressed while the focus is
// still in the section or the item name box, saves as a click on Save does:
// the box is left first (the item name checked while it is not yet there),
// then the save, whose one message is its success; no box is checked again
// once the item is saved, and none is emptied.
TEST_F(MainWindow, SaveByItsLetterAtOpeningStockEntrySavesAsTheMouseDoes)
{
    frmMDIHotel& m = loadWith({}, "Administrator");
    m.setGeometry(0, 0, 1366, 768);
    m.show();
    QApplication::setActiveWindow(&m);
    QApplication::processEvents();
    struct Case {
        const char* focusIn;  // the box the clerk is in as he presses Alt+S
        const char* name;
        const char* code;
    };
    const Case cases[] = {{"txtItemName", "RUM", "R001"}, {"cboSection", "GIN", "G001"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focusIn);
        ASSERT_TRUE(windows::open(QStringLiteral("frmMaterialOpening")));
        QApplication::processEvents();
        auto& f = form<frmMaterialOpening>();
        ASSERT_EQ(m.mdiArea()->activeSubWindow()->widget(), &f);
        f.cmdNew->click();
        f.cboSection->setEditText("BAR");
        f.txtItemName->setText(c.name);
        f.txtITCode->setText(c.code);
        f.cboUnit->setEditText("BOTTLE");
        f.txtUnitPrice->setText("9375");
        f.txtQuantity->setText("1");
        f.cboRUnit->setEditText("ML");
        f.txtRQuantity->setText("750");
        f.txtROLabel->setText("1");
        f.txtDescription->setText("NIL");
        QWidget* box = f.findChild<QWidget*>(QString::fromLatin1(c.focusIn));
        ASSERT_NE(box, nullptr);
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(holdsFocus(box));
        prompts.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QElapsedTimer t;
        t.start();
        while (prompts.shown().isEmpty() && t.elapsed() < 1000)  // the button's click is animated
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::processEvents();
        EXPECT_EQ(prompts.texts(), QStringList{"One Recort Is Saved..."});
        EXPECT_EQ(openMenuOf(m.menuBar()), nullptr);
        EXPECT_EQ(f.cboSection->currentText(), "BAR");
        EXPECT_EQ(f.txtItemName->text(), c.name);
        EXPECT_EQ(f.txtITCode->text(), c.code);
        EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM tblStock_Opening WHERE Item_Name = ?", {QString::fromLatin1(c.name)})
                      .toInt(),
                  1);
        f.Unload();
        QApplication::processEvents();
    }
}

// Every menu, item and toolbar button by its caption, access letters and
// all: each item of the design is there, as the design writes it.
TEST_F(MainWindow, TheMenusItemsAndToolbarCaptions)
{
    frmMDIHotel& m = loadWith({}, "Administrator");
    QStringList wrong;
    for (const DesignCaption& r : kDesignCaptions) {
        const QAction* a = m.action(QString::fromLatin1(r.name));
        if (!a)
            wrong << QStringLiteral("%1 is missing").arg(QString::fromLatin1(r.name));
        else if (a->text() != QString::fromUtf8(r.caption))
            wrong << QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(QString::fromLatin1(r.name), a->text(),
                                                                     QString::fromUtf8(r.caption));
    }
    // The toolbar's buttons as written, access letters and all.
    const struct {
        int n;
        const char* caption;
    } buttons[] = {
        {2, "Reser&vation"}, {4, "R&egistration"}, {6, "R&oom Status"}, {8, "Rese. &Control"},
        {10, "&Service Entry"}, {12, "Rest. Order"}, {14, "Rest. Menu"}, {16, "Rest. Report"},
        {18, "Bar Order"}, {20, "Bar Menu"}, {22, "Bar Report"}, {24, "H.K. Order"},
        {26, "H.K. Menu"}, {28, "H.K. Report"}, {30, "SPA Order"}, {32, "SPA Menu"},
        {34, "SPA Report"}, {36, "Daylong"}, {38, "E&xit"},
    };
    for (const auto& b : buttons)
        if (m.buttonCaption(b.n) != QString::fromUtf8(b.caption))
            wrong << QStringLiteral("button %1 shows \"%2\", not \"%3\"")
                         .arg(QString::number(b.n), m.buttonCaption(b.n), QString::fromUtf8(b.caption));
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainWindow, LoginAcceptsTheUserAndRecordsIt)
{
    addUser("Clerk", "s'ecret", "User", {{"mnuDailyGst", "1"}});
    // Two rooms and the house account: the hotel counts two.
    for (int room : {101, 102, 2000})
        database().exec("INSERT INTO rlist(Room_No, Room_Type, status, gust) VALUES(?, 'DELUXE', 'Ok', 0)", {room});
    frmLoginServiceIP& f = hotel::test::openForm<frmLoginServiceIP>();
    f.pause = [](int) {};
    f.txtUserID->setText("clerk");
    f.txtPwd->setText("wrong");
    EXPECT_FALSE(f.cmdOk_Click());
    EXPECT_EQ(prompts.lastText(), "User id or password is invalid, please try again ...!!!");
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    EXPECT_TRUE(f.txtUserID->text().isEmpty());
    // Only the refusal is recorded (test_login.cpp has its rules).
    EXPECT_EQ(database().query("SELECT * FROM tblAudit WHERE fldAction = 'User LogIn'").rowCount(), 0);

    f.txtUserID->setText("clerk");
    f.txtPwd->setText("s'ecret");
    ASSERT_TRUE(f.cmdOk_Click());
    EXPECT_EQ(G().UserId.toString(), "CLERK");
    EXPECT_EQ(G().UserPassword, "s'ecret");
    EXPECT_EQ(G().UserDepartment, "Front Office");
    EXPECT_EQ(G().ShiftId, 1);
    EXPECT_EQ(G().BackDateRight, 1);
    EXPECT_EQ(G().RoomCount, 2);  // the hotel's rooms, the occupancy figures' divisor
    RecordSet rs = database().query("SELECT * FROM tblAudit WHERE fldAction <> 'LogIn Refused'");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.integer("fldId"), 2);  // after the refusal's row
    EXPECT_EQ(rs.text("fldDetails"), "LogIn Form");
    EXPECT_EQ(rs.text("fldAction"), "User LogIn");
    EXPECT_EQ(rs.text("fldUser"), "CLERK");
    EXPECT_EQ(rs.text("fldWhat"), "Software LogIn");
    EXPECT_EQ(rs.date("fldDate"), QDate(2026, 12, 17));
}

TEST_F(MainWindow, LoginWithAnUnknownDepartmentKeepsTheShift)
{
    addUser("nomad", "x", "User", {}, "Nowhere");
    G().ShiftId = 0;
    frmLoginServiceIP& f = hotel::test::openForm<frmLoginServiceIP>();
    f.txtUserID->setText("nomad");
    f.txtPwd->setText("x");
    ASSERT_TRUE(f.cmdOk_Click());
    EXPECT_EQ(G().ShiftId, 0);
}

TEST_F(MainWindow, EveryWindowTheMenusOpenIsInstalledOrListedAsPending)
{
    frmMDIHotel& m = loadWith({}, "Administrator");
    const QStringList pending = shell::pendingWindows();
    for (const QString& w : m.windowsOpened()) {
        const bool installed = windows::isInstalled(w);
        EXPECT_NE(installed, pending.contains(w, Qt::CaseInsensitive))
            << qPrintable(w) << (installed ? " is installed: take it off the pending list"
                                           : " is neither installed nor pending");
    }
}

TEST_F(MainWindow, CancellingTheLoginWritesNothing)
{
    addUser("clerk", "pw", "User");
    frmLoginServiceIP& f = hotel::test::openForm<frmLoginServiceIP>();
    f.txtUserID->setText("clerk");
    f.txtPwd->setText("pw");
    f.cmdCancel_Click();
    EXPECT_EQ(database().query("SELECT * FROM tblAudit").rowCount(), 0);
    EXPECT_TRUE(G().UserId.isNull());
}

// The first window opened after the login comes up in front of the room
// chart the login opened, and stays in front once what the login left
// pending has run: the main window's activation (which gives the focus back
// to the control it last had), the posted events, the chart's clock and the
// main window's reading of the business date. The window opens before the
// window manager has activated the main window, or while another window of
// the desktop is active, and then in the active main window.
TEST_F(MainWindow, AWindowOpenedAfterTheLoginOpensInFrontOfTheRoomChart)
{
    addUser("admin", "pw", "Administrator", {});
    enum When { BeforeActivation, WhileAnotherIsActive, InTheActiveWindow };
    for (When when : {BeforeActivation, WhileAnotherIsActive, InTheActiveWindow}) {
        SCOPED_TRACE(when == BeforeActivation       ? "before the main window is activated"
                     : when == WhileAnotherIsActive ? "while another window is active"
                                                    : "in the active main window");
        frmLoginServiceIP& login = hotel::test::openForm<frmLoginServiceIP>();
        login.pause = [](int) {};
        login.txtUserID->setText("admin");
        login.txtPwd->setText("pw");
        ASSERT_TRUE(login.cmdOk_Click());
        auto* m = static_cast<frmMDIHotel*>(forms::findInstance(typeid(frmMDIHotel)));
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->roomChartLoaded());
        QMdiArea* area = m->mdiArea();
        ASSERT_EQ(area->subWindowList().size(), 1);
        EXPECT_EQ(area->activeSubWindow()->widget(), forms::findInstance(typeid(frmroomcntl)));
        auto settle = [m] {
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 300)
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            m->Timer1_Timer();
            QApplication::processEvents();
        };
        QWidget other;
        if (when == WhileAnotherIsActive) {
            settle();
            other.show();
            other.activateWindow();
            QApplication::processEvents();
            ASSERT_NE(QApplication::activeWindow(), m);
        } else if (when == InTheActiveWindow) {
            settle();
            ASSERT_EQ(QApplication::activeWindow(), m);
        }

        m->action("mnuBBP")->trigger();  // Bar > Menu Entry
        QMdiSubWindow* menuEntry = nullptr;
        for (QMdiSubWindow* s : area->subWindowList())
            if (s->widget() && s->widget()->objectName() == QLatin1String("frmRestMenuB"))
                menuEntry = s;
        ASSERT_NE(menuEntry, nullptr);
        EXPECT_EQ(area->activeSubWindow(), menuEntry);
        EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), menuEntry);
        other.hide();
        m->activateWindow();
        settle();
        EXPECT_EQ(QApplication::activeWindow(), m);
        EXPECT_EQ(area->activeSubWindow(), menuEntry);
        EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), menuEntry);
        EXPECT_TRUE(menuEntry->isAncestorOf(QApplication::focusWidget()));
        forms::unloadAll();
        QApplication::processEvents();
    }
}

// With no window manager nobody activates the main window: the login does,
// and a window closed by its title-bar X (a working window, a window of its
// own, a dialog) leaves the keyboard in the main window, at the window in
// front, so that the next Alt+letter or F-key reaches it.
TEST_F(MainWindow, TheMainWindowHasTheKeyboardAfterTheLoginAndAfterAWindowIsClosed)
{
    addUser("admin", "pw", "Administrator", {});
    frmLoginServiceIP& login = hotel::test::openForm<frmLoginServiceIP>();
    login.pause = [](int) {};
    login.txtUserID->setText("admin");
    login.txtPwd->setText("pw");
    ASSERT_TRUE(login.cmdOk_Click());
    auto* m = static_cast<frmMDIHotel*>(forms::findInstance(typeid(frmMDIHotel)));
    ASSERT_NE(m, nullptr);
    auto settle = [] {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 200)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    settle();
    EXPECT_EQ(QApplication::activeWindow(), m) << "after the login";
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(m->isAncestorOf(QApplication::focusWidget()));

    // A working window closed by its X: the chart behind it has the keyboard.
    QMdiArea* area = m->mdiArea();
    m->action("mnuBBP")->trigger();  // Bar > Menu Entry
    settle();
    QMdiSubWindow* menuEntry = area->activeSubWindow();
    ASSERT_NE(menuEntry, nullptr);
    ASSERT_EQ(menuEntry->widget()->objectName(), "frmRestMenuB");
    menuEntry->close();
    settle();
    EXPECT_EQ(QApplication::activeWindow(), m) << "after a working window's X";
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(m->isAncestorOf(QApplication::focusWidget()));
    ASSERT_NE(area->activeSubWindow(), nullptr);
    EXPECT_TRUE(area->activeSubWindow()->isAncestorOf(QApplication::focusWidget()));

    // A window of its own (no sub-window) closed while it had the keyboard.
    auto* own = new QWidget;
    own->setAttribute(Qt::WA_DeleteOnClose);
    own->show();
    own->activateWindow();
    settle();
    ASSERT_EQ(QApplication::activeWindow(), own);
    own->close();
    settle();
    EXPECT_EQ(QApplication::activeWindow(), m) << "after a window of its own";
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(m->isAncestorOf(QApplication::focusWidget()));
    forms::unloadAll();
    QApplication::processEvents();
}

// A second desk: another desk moves the business date on (a day closed)
// just after the login here. The main window's next reading of the date
// makes the room chart the login opened read itself again, after the clerk
// has opened Reservation: the chart does that behind the window in front,
// and the clerk's typing stays there.
TEST_F(MainWindow, TheRoomChartReadingANewBusinessDateStaysBehindTheWindowInFront)
{
    addUser("admin", "pw", "Administrator", {});
    setBusinessDate(QDate(2026, 3, 1));
    frmLoginServiceIP& login = hotel::test::openForm<frmLoginServiceIP>();
    login.pause = [](int) {};
    login.txtUserID->setText("admin");
    login.txtPwd->setText("pw");
    ASSERT_TRUE(login.cmdOk_Click());
    auto* m = static_cast<frmMDIHotel*>(forms::findInstance(typeid(frmMDIHotel)));
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->roomChartLoaded());
    QMdiArea* area = m->mdiArea();
    m->activateWindow();
    QApplication::processEvents();

    m->action("mnuReservation")->trigger();
    QApplication::processEvents();
    QMdiSubWindow* reservation = area->activeSubWindow();
    ASSERT_NE(reservation, nullptr);
    ASSERT_EQ(reservation->widget(), forms::findInstance(typeid(frmhotel1)));
    QWidget* typing = QApplication::focusWidget();
    ASSERT_TRUE(reservation->isAncestorOf(typing));

    database().exec("UPDATE tblDate SET SDATE = ?", {QDate(2026, 3, 2)});  // the other desk
    m->Timer1_Timer();
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
    auto* chart = static_cast<frmroomcntl*>(forms::findInstance(typeid(frmroomcntl)));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->lblSysDate->text(), DateShown(QDate(2026, 3, 2)));
    EXPECT_EQ(area->activeSubWindow(), reservation);
    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), reservation);
    EXPECT_EQ(QApplication::focusWidget(), typing);
}

// A second desk started before another desk moved the business date on (a
// new hotel's first start there, a day closed) and logs in afterwards: the
// login takes the date as it is now, for the main window, the room chart and
// its own row, rather than refusing its row as one of a closed day.
TEST_F(MainWindow, ALoginAfterAnotherDeskMovedTheBusinessDateOnTakesTheNewDate)
{
    addUser("admin", "pw", "Administrator", {});
    setBusinessDate(QDate(2026, 3, 1));  // what this desk read at its start
    database().exec("UPDATE tblDate SET SDATE = ?", {QDate(2026, 3, 2)});  // the other desk
    frmLoginServiceIP& login = hotel::test::openForm<frmLoginServiceIP>();
    login.pause = [](int) {};
    login.txtUserID->setText("admin");
    login.txtPwd->setText("pw");
    ASSERT_TRUE(login.cmdOk_Click());
    EXPECT_EQ(G().BusinessDate, QDate(2026, 3, 2));
    auto* chart = static_cast<frmroomcntl*>(forms::findInstance(typeid(frmroomcntl)));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->lblSysDate->text(), DateShown(QDate(2026, 3, 2)));
    RecordSet rs = database().query("SELECT fldDate FROM tblAudit WHERE fldAction = 'User LogIn'");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.date("fldDate"), QDate(2026, 3, 2));
}

// A single right is its leading number rounded to a whole number, halves
// going to the even one: 0.5 grants nothing, 1.5 and 2.5 grant, 0.6 grants.
TEST_F(MainWindow, SingleRightsRoundTheirLeadingNumberHalvesToEven)
{
    struct Case {
        const char* changePassword;
        const char* admin;
        const char* daylong;
        bool passwordItem, adminMenu, daylongButton;
    } cases[] = {
        {"0.5", "0.6", "0.5", false, true, false},
        {"1.5", "2.5", "0.51", true, true, true},
        {"  1", "0.49", " 1x", true, false, true},
        {"-1", "", "a1", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.changePassword) + " / " + c.admin + " / " + c.daylong);
        forms::unloadAll();
        database().exec("DELETE FROM tblUser");
        frmMDIHotel& m =
            loadWith({{"change_password", c.changePassword}, {"menu_Admin", c.admin}, {"mnuExpt", c.daylong}});
        EXPECT_EQ(enabled(m, "mnuChangePW"), c.passwordItem);
        EXPECT_EQ(m.isTopMenuVisible("mnuAdminsetup"), c.adminMenu);
        EXPECT_EQ(visible(m, 36), c.daylongButton);
        EXPECT_EQ(m.button(40)->text(), "17-Dec-2026");
    }
}

namespace {

struct ToolbarLetterCase {
    Qt::Key key;
    int button;
    const char* opens;  // the window the button opens, or empty
    const char* menu;   // the menu the letter opens instead, or empty
};

// Shows the main window with no window in front of it, presses Alt and the
// case's letter, and checks what came of it: the button's command run (its
// window opened), or the menu open.
void mainWindowToolbarLetterPressed(frmMDIHotel& m, const ToolbarLetterCase& c)
{
    SCOPED_TRACE(std::string("Alt+") + char('A' + (c.key - Qt::Key_A)));
    m.setGeometry(0, 0, 1366, 768);
    m.show();
    QApplication::setActiveWindow(&m);
    m.mdiArea()->setActiveSubWindow(nullptr);
    m.setFocus();
    QApplication::processEvents();
    auto* tool = qobject_cast<QToolButton*>(m.Toolbar1->widgetForAction(m.button(c.button)));
    ASSERT_NE(tool, nullptr);
    const QString caption = m.buttonCaption(c.button);
    EXPECT_EQ(tool->text(), *c.menu ? QString(caption).remove(QLatin1Char('&')) : caption);
    // Each window a button may open stands in for itself, so that only the
    // command the letter ran is seen.
    QStringList opened;
    for (const char* w : {"frmhotel1", "frmhotel2", "frmroomcntl", "frmcontrol", "frmservice"})
        windows::registerWindow(QString::fromLatin1(w), [&opened, w] { opened << QString::fromLatin1(w); });
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &m, c.key, Qt::AltModifier);
    QElapsedTimer t;
    t.start();
    while (*c.opens && opened.isEmpty() && t.elapsed() < 1500)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QMenu* open = openMenuOf(m.menuBar());
    if (*c.opens) {
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.opens)});
        EXPECT_EQ(open, nullptr);
    } else {
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->title(), QString::fromLatin1(c.menu));
        QTest::keyClick(open, Qt::Key_Escape);
        if (m.menuBar()->hasFocus())
            QTest::keyClick(m.menuBar(), Qt::Key_Escape);
        QApplication::processEvents();
    }
    for (const char* w : {"frmhotel1", "frmhotel2", "frmroomcntl", "frmcontrol", "frmservice"})
        windows::unregisterWindow(QString::fromLatin1(w));
}

}  // namespace

// The toolbar's letters, pressed with Alt as the clerk presses them: a
// button takes its letter where no shown menu has it, and shows it
// underlined; where a shown menu has it (City Ledger's C, Admin&Setup's S)
// the menu opens and the button shows its caption plain.
TEST_F(MainWindow, EachToolbarLetterTakesItsButtonWhereNoShownMenuHasIt)
{
    frmMDIHotel& m = loadWith({}, "Administrator");
    const ToolbarLetterCase cases[] = {
        {Qt::Key_V, 2, "frmhotel1", ""},    {Qt::Key_E, 4, "frmhotel2", ""},
        {Qt::Key_O, 6, "frmroomcntl", ""},  {Qt::Key_C, 8, "", "&City Ledger"},
        {Qt::Key_S, 10, "", "Admin&Setup"},
    };
    for (const ToolbarLetterCase& c : cases)
        mainWindowToolbarLetterPressed(m, c);
}

// A user not shown City Ledger and Admin&Setup gets the buttons' C and S.
TEST_F(MainWindow, TheLettersOfMenusAUserIsNotShownGoToTheToolbar)
{
    frmMDIHotel& m = loadWith({{"menu_FDesk", "12456"}});
    ASSERT_FALSE(m.action("mnuAccounts")->isVisible());
    ASSERT_FALSE(m.action("mnuAdminsetup")->isVisible());
    const ToolbarLetterCase cases[] = {
        {Qt::Key_C, 8, "frmcontrol", ""},
        {Qt::Key_S, 10, "frmservice", ""},
        {Qt::Key_V, 2, "frmhotel1", ""},
    };
    for (const ToolbarLetterCase& c : cases)
        mainWindowToolbarLetterPressed(m, c);
}

// Every button the toolbar shows an Administrator, who is shown the most,
// stands on the toolbar at 1366 pixels, none behind its extension arrow.
TEST_F(MainWindow, EveryShownToolbarButtonFitsTheClerksScreen)
{
    frmMDIHotel& m = loadWith({}, "Administrator");
    m.setGeometry(0, 0, 1366, 768);
    m.show();
    QApplication::processEvents();
    int shown = 0;
    for (int n = 2; n <= 40; n += 2) {
        if (!m.button(n)->isVisible())
            continue;
        ++shown;
        QWidget* tool = m.Toolbar1->widgetForAction(m.button(n));
        ASSERT_NE(tool, nullptr);
        EXPECT_TRUE(tool->isVisible()) << "button " << n << " \"" << m.buttonCaption(n).toStdString()
                                       << "\" is behind the extension arrow";
    }
    EXPECT_EQ(shown, 16);
}

// Exit's letter asks the close question as its click does.
TEST_F(MainWindow, TheExitLetterAsksTheCloseQuestion)
{
    frmMDIHotel& m = loadWith({}, "Administrator");
    m.setGeometry(0, 0, 1366, 768);
    m.show();
    QApplication::setActiveWindow(&m);
    m.setFocus();
    QApplication::processEvents();
    prompts.answer(ui::Answer::Yes);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &m, Qt::Key_X, Qt::AltModifier);
    QElapsedTimer t;
    t.start();
    while (prompts.shown().isEmpty() && t.elapsed() < 1500)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_EQ(prompts.shown().first().text, "Yes to shift close, No to exit ...");
    EXPECT_EQ(ended, 0);
}

namespace {

// The windows the toolbar opens, each standing in for itself so that only
// the window a click opened is seen (registerAll puts the real ones back
// for the next test).
QStringList& mainWindowExitOpened()
{
    static QStringList opened;
    return opened;
}

void mainWindowExitStandIns(const QStringList& names)
{
    mainWindowExitOpened().clear();
    for (const QString& w : names)
        windows::registerWindow(w, [w] { mainWindowExitOpened() << w; });
}

void mainWindowExitClick(frmMDIHotel& m, int button)
{
    QWidget* tool = m.Toolbar1->widgetForAction(m.button(button));
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->isVisible()) << "button " << button;
    QTest::mouseClick(tool, Qt::LeftButton);
    QApplication::processEvents();
}

}  // namespace

// Each toolbar button clicked opens its own window, and the business date's
// button the shift close at once, with no question.
TEST_F(MainWindow, EachToolbarButtonClickedOpensItsOwnWindow)
{
    const struct {
        int n;
        const char* opens;
    } cases[] = {
        {2, "frmhotel1"},        {4, "frmhotel2"},        {6, "frmroomcntl"},    {8, "frmcontrol"},
        {10, "frmservice"},      {12, "frmRestOrder"},    {14, "frmRestMenu"},   {16, "frmRestReport"},
        {18, "frmRestOrderK"},   {20, "frmRestMenuK"},    {22, "frmRestReportK"}, {24, "frmHKOrderTake"},
        {26, "frmHKMenu"},       {28, "frmHKreport"},     {30, "frmSPAOrder"},   {32, "frmSPAMenu"},
        {34, "frmSPAreport"},    {36, "frmDaylongMain"},  {40, "frmShiftClose"},
    };
    QStringList names;
    for (const auto& c : cases)
        names << QString::fromLatin1(c.opens);
    // The SPA's and the day-use's buttons are shown to a user of their rights.
    addUser("spa", "pw", "User", {{"mnuExpt", "1"}, {"menu_SPA", "123"}});
    addUser("admin", "pw", "Administrator", {});
    for (const char* who : {"ADMIN", "SPA"}) {
        forms::unloadAll();
        frmMDIHotel& m = loadAs(QString::fromLatin1(who).toLower(), "pw");
        m.setGeometry(0, 0, 1366, 768);
        m.show();
        QApplication::processEvents();
        mainWindowExitStandIns(names);
        for (const auto& c : cases) {
            if (!m.button(c.n)->isVisible())
                continue;
            SCOPED_TRACE(std::string(who) + " button " + std::to_string(c.n));
            mainWindowExitOpened().clear();
            mainWindowExitClick(m, c.n);
            EXPECT_EQ(mainWindowExitOpened(), QStringList{QString::fromLatin1(c.opens)});
            names.removeAll(QString::fromLatin1(c.opens));
        }
    }
    EXPECT_TRUE(names.isEmpty()) << "never shown: " << names.join(", ").toStdString();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join("\n").toStdString();
    EXPECT_EQ(test::rowCount(database(), "tblAudit"), 0);
}

// The window's close box and the toolbar's Exit clicked ask one question,
// in its words, with the information icon, Yes and No and No the default:
// Yes opens the shift close and keeps the program; Enter leaves, with one
// log-out row, read back whole.
TEST_F(MainWindow, EachWayOutAsksTheCloseQuestionAndEnterLeavesWithOneLogoutRow)
{
    addUser("clerk", "pw", "Administrator", {});
    const std::pair<const char*, std::function<void(frmMDIHotel&)>> ways[] = {
        {"the close box", [](frmMDIHotel& m) { m.close(); QApplication::processEvents(); }},
        {"Exit clicked", [](frmMDIHotel& m) { mainWindowExitClick(m, 38); }},
    };
    qint64 rowsBefore = 0;
    for (const auto& [how, leave] : ways) {
        SCOPED_TRACE(how);
        forms::unloadAll();
        ended = 0;
        QPointer<frmMDIHotel> m = &loadAs("clerk", "pw");
        m->setGeometry(0, 0, 1366, 768);
        m->show();
        QApplication::processEvents();
        EXPECT_TRUE(m->Timer1->isActive());
        EXPECT_EQ(m->Timer1->interval(), 10000);
        mainWindowExitStandIns({"frmShiftClose"});
        prompts.clear();

        prompts.answer(ui::Answer::Yes);
        leave(*m);
        ASSERT_EQ(prompts.shown().size(), 1);
        const ui::ScriptedPrompter::Shown& asked = prompts.shown()[0];
        EXPECT_EQ(asked.text, "Yes to shift close, No to exit ...");
        EXPECT_EQ(asked.title, "Exit");
        EXPECT_EQ(asked.icon, ui::Icon::Information);
        EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
        EXPECT_EQ(asked.defaultButton, ui::Answer::No);
        EXPECT_EQ(mainWindowExitOpened(), QStringList{"frmShiftClose"});
        ASSERT_FALSE(m.isNull());
        EXPECT_TRUE(m->isVisible());
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(test::rowCount(database(), "tblAudit"), rowsBefore);

        // Enter: the default, No.
        prompts.clear();
        mainWindowExitOpened().clear();
        const QTime before = QTime::currentTime();
        leave(*m);
        EXPECT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(mainWindowExitOpened().isEmpty());
        ASSERT_EQ(test::rowCount(database(), "tblAudit"), rowsBefore + 1);
        const RecordSet rs = database().query("SELECT * FROM tblAudit ORDER BY fldId DESC");
        EXPECT_EQ(rs.integer("fldId"), rowsBefore + 1);  // 1 on an empty trail
        EXPECT_EQ(rs.text("fldDetails"), "LogOut MDI Form");
        EXPECT_EQ(rs.text("fldAction"), "User LogOut");
        EXPECT_EQ(rs.text("fldWhat"), "Software LogOut");
        EXPECT_EQ(rs.text("fldUser"), "CLERK");
        EXPECT_EQ(rs.date("fldDate"), QDate(2026, 12, 17));
        const QTime at = QLocale::c().toTime(rs.text("fldTime"), QStringLiteral("h:mm:ss AP"));
        ASSERT_TRUE(at.isValid()) << rs.text("fldTime").toStdString();
        EXPECT_LE(qAbs(before.secsTo(at)), 2) << rs.text("fldTime").toStdString();
        ++rowsBefore;
    }
}

// The items' shortcut keys, pressed as keys, open their windows.
TEST_F(MainWindow, EachItemsShortcutKeyOpensItsWindow)
{
    frmMDIHotel& m = loadWith({}, "Administrator");
    m.setGeometry(0, 0, 1366, 768);
    m.show();
    QApplication::setActiveWindow(&m);
    m.setFocus();
    QApplication::processEvents();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* opens;
    } cases[] = {
        {Qt::Key_F4, Qt::NoModifier, "frmhotel2"},    {Qt::Key_F3, Qt::NoModifier, "frmroomcntl"},
        {Qt::Key_F2, Qt::NoModifier, "frmservice"},   {Qt::Key_H, Qt::ControlModifier, "frmroomstatus"},
        {Qt::Key_F5, Qt::NoModifier, "frmRestOrder"}, {Qt::Key_F7, Qt::NoModifier, "frmBuffetMenu"},
        {Qt::Key_F8, Qt::NoModifier, "frmRestReport"},
    };
    QStringList names;
    for (const auto& c : cases)
        names << QString::fromLatin1(c.opens);
    mainWindowExitStandIns(names);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opens);
        mainWindowExitOpened().clear();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &m, c.key, c.mods);
        QApplication::processEvents();
        EXPECT_EQ(mainWindowExitOpened(), QStringList{QString::fromLatin1(c.opens)});
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The General menu's Exit, reached by its letter and the arrow keys, asks
// the shift question in its own words with the exclamation icon; Yes opens
// the shift close, Enter (No) leaves with one log-out row and no second
// question of the window's own.
TEST_F(MainWindow, TheGeneralMenusExitByTheKeysAsksTheShiftQuestion)
{
    frmMDIHotel& m = loadWith({}, "Administrator");
    m.setGeometry(0, 0, 1366, 768);
    m.show();
    mainWindowExitStandIns({"frmShiftClose"});
    const auto exitByKeys = [&m] {
        QApplication::setActiveWindow(&m);
        m.setFocus();
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &m, Qt::Key_G, Qt::AltModifier);
        QApplication::processEvents();
        QMenu* general = openMenuOf(m.menuBar());
        ASSERT_NE(general, nullptr);
        ASSERT_EQ(general->title(), "&General");
        QTest::keyClick(general, Qt::Key_Up);  // round to the last item
        ASSERT_NE(general->activeAction(), nullptr);
        ASSERT_EQ(general->activeAction()->text(), "Exit");
        QTest::keyClick(general, Qt::Key_Return);
        QApplication::processEvents();
    };
    prompts.answer(ui::Answer::Yes);
    exitByKeys();
    ASSERT_EQ(prompts.shown().size(), 1);
    const ui::ScriptedPrompter::Shown asked = prompts.shown()[0];
    EXPECT_EQ(asked.text, "Would you like to close this shift ...?");
    EXPECT_EQ(asked.title, "Exit");
    EXPECT_EQ(asked.icon, ui::Icon::Warning);
    EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(asked.defaultButton, ui::Answer::No);
    EXPECT_EQ(mainWindowExitOpened(), QStringList{"frmShiftClose"});
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(test::rowCount(database(), "tblAudit"), 0);

    prompts.clear();
    mainWindowExitOpened().clear();
    exitByKeys();
    EXPECT_EQ(prompts.texts(), QStringList{"Would you like to close this shift ...?"});
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(mainWindowExitOpened().isEmpty());
    EXPECT_EQ(test::auditRowsOf(database(), "LogOut MDI Form"),
              QStringList{"LogOut MDI Form | User LogOut | Software LogOut"});
    EXPECT_EQ(test::rowCount(database(), "tblAudit"), 1);
}

// The banquet's two lists print at once from the menu: the menu items by
// type, the marketing companies by name, each in a maximised preview, the
// pointer normal again once it is up.
TEST_F(MainWindow, TheBanquetsDirectPrintsPrintTheirRowsFromTheMenu)
{
    report::useReportDatabase(&database());
    report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    database().exec("INSERT INTO MKTVendors(IDName, FullName, Addr1, Addr11, Phone) VALUES(?, ?, ?, ?, ?)",
                    {"ZED", "ZED EVENTS", "BANANI", "DHAKA", "0199"});
    database().exec("INSERT INTO MKTVendors(IDName, FullName, Addr1, Addr11, Phone) VALUES(?, ?, ?, ?, ?)",
                    {"ACME", "ACME EVENTS", "GULSHAN", "DHAKA", "0123"});
    frmMDIHotel& m = loadWith({}, "Administrator");
    const struct {
        const char* item;
        const char* tmpl;
        const char* selection;
    } cases[] = {
        {"funmenurep", "rptfunctionmenu.rpt", "SELECT * FROM tblfunmenu ORDER BY itemtype ASC"},
        {"repfuncomlist", "rptMarketingComDis.rpt", "SELECT * FROM vwMKTvandor ORDER BY FullName ASC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        m.choose(QString::fromLatin1(c.item));
        const report::ReportRequest& r = report::lastRequest();
        EXPECT_EQ(r.templateName, c.tmpl);
        EXPECT_EQ(r.selection, c.selection);
        EXPECT_TRUE(r.params.isEmpty());
        EXPECT_EQ(r.destination, report::Destination::Preview);
        EXPECT_EQ(r.windowState, report::WindowState::Maximised);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    const QString companies = report::lastDocument().text();
    EXPECT_LT(companies.indexOf("ACME EVENTS"), companies.indexOf("ZED EVENTS")) << companies.toStdString();
    EXPECT_GE(companies.indexOf("ACME EVENTS"), 0) << companies.toStdString();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join("\n").toStdString();
    report::closePreviews();
    report::useReportDatabase(nullptr);
}
