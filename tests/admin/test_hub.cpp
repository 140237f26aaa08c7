#include "adminfixture.h"

#include "admin/hub.h"
#include "shell/windows/frmmdihotel.h"
#include "rooms/windows/frmroomentry.h"
#include "shell/pending.h"
#include "support/captions.h"
#include "support/windowtest.h"
#include "accounts/windows/frmfrontoffice.h"
#include "reportlauncher/windows/frmparameter.h"
#include "desktop/reportlaunch.h"
#include "reportengine/report.h"
#include "support/reference.h"

#include <QCoreApplication>
#include <functional>
#include <QEvent>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace hotel;
namespace hub = hotel::admin::hub;

static const QString kRefused = QStringLiteral("Sorry, you have no permission to access this report...!!!");

class Hub : public AdminTest {
protected:
    void prepare() override
    {
        AdminTest::prepare();
        standIn(pendingTargets());
    }
    // The windows the hub opens that no subsystem has installed yet, and
    // those of the administration, the exchange desk, the guest ledger, the
    // banquet desk, the restaurant, the revenue reports, the date-range
    // launcher, the company productivity, the older collection, the
    // availability chart and the laundry reports, whose hand-over these tests
    // read.
    static QStringList pendingTargets()
    {
        static const QStringList recorded = {"frmCurrencyEntry", "frmCurrencyToday", "frmCurrencyReport", "frmEmpEntry",
                                             "frmBackupDatabase", "frmDeleteAllData", "frmTestPesk",
                                             "frmGuestLedger", "frmFunReBill", "frmFunRepPara", "frmRestReport",
                                             "frmRevenueReport", "frmRecapPara", "frmparameter", "frmfrontoffice",
                                             "frmMarketingReport", "frmcontrol", "frmSPAreport", "frmHKreport"};
        QStringList l;
        for (const QString& w : hub::windowsOpened())
            if (!windows::isInstalled(w) || recorded.contains(w))
                l << w;
        return l;
    }
    QVariantMap handed(const Opened& o, const QString& key) { return o.how.value(key).toMap(); }

    frmNightAudit& asClerk()
    {
        addUser("clerk", "pw", "User", {{"menu_Admin", "1"}});
        login("clerk");
        return hub();
    }
};

TEST_F(Hub, EveryWindowItOpensIsInstalledOrListedAsPending)
{
    removeStandIns();
    const QStringList pending = shell::pendingWindows();
    for (const QString& w : hub::windowsOpened())
        EXPECT_NE(windows::isInstalled(w), pending.contains(w, Qt::CaseInsensitive))
            << qPrintable(w) << (windows::isInstalled(w) ? " is installed: take it off the pending list"
                                                          : " is neither installed nor pending");
}

TEST_F(Hub, TheMainWindowOpensItWithoutTheRightsEditorAndRefreshLoadsTheDesignAgain)
{
    admin::grantAllRights(database(), "BOSS");
    G().UserPassword = "pw";
    frmMDIHotel& m = form<frmMDIHotel>();
    m.choose("mnuNightAuditReport");
    frmNightAudit& f = hub();
    EXPECT_EQ(f.windowTitle(), "Admin ...");
    EXPECT_EQ(f.lblUserId->text(), "BOSS");
    EXPECT_EQ(f.dtpYear->date(), QDate(2024, 3, 15));
    const QList<QWidget*> editor = {f.cmdAdminOk, f.cmdFoOk, f.cmdHkOk, f.cmdMaOk, f.cmdNaOk, f.cmdReOk,
                                    f.ChkAdminOk, f.ChkFrontAll, f.ChkHKAll, f.ChkMarketingAll, f.ChkAuditAll,
                                    f.ChkRestAll};
    for (QWidget* w : editor)
        EXPECT_TRUE(w->isHidden()) << qPrintable(w->objectName());

    // Opened again while open: the same window, brought forward.
    f.OptAdmin_Click();
    f.dtpYear->setDate(QDate(2020, 1, 1));
    m.choose("mnuNightAuditReport");
    EXPECT_EQ(&hub(), &f);
    EXPECT_FALSE(f.FrameAdmin->isHidden());

    frmNightAudit& again = refreshed();
    EXPECT_NE(&again, &f);
    for (QGroupBox* p : {again.FrameFrontOffice, again.FrameRestaurant, again.FrameHouseKeeping, again.FrameMarketing,
                         again.FrameReports, again.FrameAdmin})
        EXPECT_TRUE(p->isHidden()) << qPrintable(p->objectName());
    EXPECT_EQ(again.dtpYear->date(), QDate(2024, 3, 15));
    EXPECT_TRUE(again.OptRef->isChecked());
    for (QPushButton* b : {again.cmdAdminOk, again.cmdFoOk, again.cmdHkOk, again.cmdMaOk, again.cmdNaOk, again.cmdReOk})
        EXPECT_FALSE(b->isHidden()) << qPrintable(b->objectName());
    for (QCheckBox* c : {again.ChkFrontAll, again.ChkHKAll, again.ChkRestAll})
        EXPECT_FALSE(c->isHidden()) << qPrintable(c->objectName());
    for (QCheckBox* c : {again.ChkAdminOk, again.ChkMarketingAll, again.ChkAuditAll})
        EXPECT_TRUE(c->isHidden()) << qPrintable(c->objectName());
    for (QCheckBox* c : {again.ChkAdminOk, again.ChkFrontAll, again.ChkHKAll, again.ChkMarketingAll, again.ChkAuditAll,
                         again.ChkRestAll})
        EXPECT_TRUE(c->isChecked());
    EXPECT_EQ(again.RightsValue, 1);

    again.ImgExit_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forms::findInstance(typeid(frmNightAudit)), nullptr);
}

TEST_F(Hub, TheChooserShowsTheSectionsTheModuleRightsGrant)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> rows;
        QStringList seen;
    };
    const std::vector<Case> cases = {
        {"no row", {}, {"OptReports"}},
        {"Marketing only", {{"Marketing", "1"}}, {"OptMarketing", "OptReports"}},
        {"Admin withheld", {{"Admin", "0"}, {"Night Audit", "1"}}, {"OptReports"}},
        {"every module",
         {{"Admin", "1"}, {"Front Office", "1"}, {"Restaurant", "1"}, {"Housekeeping", "1"}, {"Marketing", "1"},
          {"Night Audit", "1"}},
         {"OptMarketing", "OptReports", "OptAdmin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        database().exec("DELETE FROM tbUserPermissionFr");
        for (const auto& [m, v] : c.rows)
            moduleRight("BOSS", m, v);
        frmNightAudit& f = refreshed();
        for (QRadioButton* b : {f.OptMarketing, f.OptReports, f.OptAdmin, f.OptFrontOffice, f.OptRestaurant,
                                f.OptHouseKeeping})
            EXPECT_EQ(f.withinView(b), c.seen.contains(b->objectName())) << qPrintable(b->objectName());
    }
    // With every module the three beyond the chooser's edge are made
    // visible all the same, and their sections still open.
    frmNightAudit& f = hub();
    EXPECT_FALSE(f.OptFrontOffice->isHidden());
    f.OptFrontOffice_Click();
    EXPECT_FALSE(f.FrameFrontOffice->isHidden());
}

TEST_F(Hub, TheAdminSectionShowsTheEntriesTheOptionsGrant)
{
    const QStringList inPage = {"lblRoomEntryEditandUpdate",
                                "lblRestaurantMenuEntryEditandUpdate",
                                "lblCurrencyEntryandUpdateforRoomRent",
                                "lblCurrencyEntryEditandUpdateforExchange",
                                "lblServiceChargeandVATUpdate",
                                "lblManuallyDataBackup",
                                "lblManuallyDataDelete",
                                "lblWaiterEntry",
                                "lblRestRebill",
                                "lblRestRebill_B",
                                "lblRestRebill_K",
                                "lblHKRebill",
                                "lblFrontRebill",
                                "lblRestRebill_S",
                                "lblReverseCheckOption",
                                "lblServiceModify"};
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> rows;
        QStringList seen;     // entries a user can see on the page
        bool daylongShown;    // the entry beyond the edge that the design shows
    };
    const std::vector<Case> cases = {
        // "Rebill Banquet " shows to whoever opens the section, with no row
        // of options too; its stored option shows nothing more.
        {"no row", {}, {}, false},
        {"currency only", {{"CurrencyEntry", 1}, {"WaiterEntry", 0}}, {"lblCurrencyEntryandUpdateforRoomRent"}, true},
        {"day close only", {{"DayClose", 1}}, {}, true},
        {"banquet rebill only", {{"BanquetRebill", 1}}, {}, true},
        {"bakery rebill only", {{"RestRebill1", 1}}, {"lblRestRebill_B"}, true},
        {"every option", {}, inPage, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        database().exec("DELETE FROM tbUserPermissionAdmin");
        for (const auto& [o, v] : c.rows)
            adminOption("BOSS", o, v);
        if (QLatin1String(c.what) == QLatin1String("every option"))
            for (const QString& o : admin::adminOptionNames())
                adminOption("BOSS", o, 1);
        frmNightAudit& f = refreshed();
        f.OptAdmin_Click();
        for (const hub::Entry& e : hub::entries()) {
            if (e.heading || e.section != hub::Section::Admin)
                continue;
            // An entry without a right of its own ("Site Settings") shows to
            // whoever may open the section; its save checks the right.
            const bool seen = c.seen.contains(e.control) || (e.right.isEmpty() && e.seen);
            EXPECT_EQ(f.withinView(f.entry(e.control)), seen) << qPrintable(e.control);
        }
        EXPECT_EQ(f.entry("lblDayClose")->isHidden(), !c.daylongShown);
        EXPECT_TRUE(f.FrameReverseCheckIn->isHidden());
    }
    // Granted or not, the entries beyond the edge stay out of view.
    frmNightAudit& f = hub();
    for (const char* e : {"lblHouseKeepingMenuEntryEditandUpdate", "lblUserReport", "lblDayClose", "lblGiftshopRebill"}) {
        EXPECT_FALSE(f.entry(e)->isHidden()) << e;
        EXPECT_FALSE(f.withinView(f.entry(e))) << e;
    }
    f.Entry_Click("lblReverseCheckOption");
    EXPECT_FALSE(f.FrameReverseCheckIn->isHidden());
}

TEST_F(Hub, EachReportOptionCarriesTheLevelOfItsOwnReport)
{
    // The nineteen rows 2, 1, 0, 2, 1, 0, ... in stored-name order.
    for (int i = 0; i < admin::reportNames().size(); ++i)
        reportRight("BOSS", admin::reportNames()[i], (2 - i % 3));
    frmNightAudit& f = hub();
    f.OptReports_Click();
    EXPECT_EQ(f.levelOf("OptBanquetReport"), "2");
    EXPECT_EQ(f.levelOf("OptDailyCollection"), "1");
    EXPECT_EQ(f.levelOf("OptDailyCollectionAll"), "0");
    EXPECT_EQ(f.levelOf("OptGuestLedgerControl"), "0");  // "Guest Ledger Control", sixth
    EXPECT_EQ(f.levelOf("OptGovtVAT"), "2");             // "Void Report", nineteenth
    f.Option_Click("OptDailyCollectionAll");
    EXPECT_EQ(prompts.lastText(), kRefused);
    EXPECT_TRUE(opened.isEmpty());
    f.Option_Click("OptDailyCollection");
    EXPECT_EQ(lastOpened().window, "frmparameter");
}

TEST_F(Hub, APartialRightsSetIsReadAsItStands)
{
    // Two rows: read by position they would open the first two reports.
    reportRight("BOSS", "Room Wise Revenue", 2);
    reportRight("BOSS", "Void Report", 1);
    frmNightAudit& f = hub();
    for (const char* refused : {"OptBanquetReport", "OptDailyCollection", "OptRevenueStatement"}) {
        prompts.clear();
        f.Option_Click(refused);
        EXPECT_EQ(prompts.lastText(), kRefused) << refused;
    }
    EXPECT_TRUE(opened.isEmpty());
    f.Option_Click("OptRoomWiseRevenue");
    EXPECT_EQ(G().ParamReportNo.toInt(), 8);
    EXPECT_EQ(G().ParamCaller, 50);
    f.Option_Click("OptGovtVAT");
    EXPECT_EQ(handed(lastOpened(), "enabled").value("date1"), false);
}

TEST_F(Hub, WithoutReportRowsEveryGatedOptionRefusesAndTheOthersOpen)
{
    frmNightAudit& f = hub();
    EXPECT_TRUE(f.OptNoPermission->isChecked());
    EXPECT_FALSE(f.OptSingleDate->isEnabled());
    EXPECT_FALSE(f.OptMultiDate->isEnabled());
    EXPECT_TRUE(f.FramePer->isHidden());
    for (const hub::ReportOption& o : hub::reportOptions()) {
        SCOPED_TRACE(o.control.toStdString());
        prompts.clear();
        opened.clear();
        f.Option_Click(o.control);
        if (o.reportName.isEmpty()) {
            EXPECT_TRUE(prompts.shown().isEmpty());
            EXPECT_EQ(lastOpened().window, o.window);
        } else {
            ASSERT_EQ(prompts.shown().size(), 1);
            EXPECT_EQ(prompts.shown()[0].text, kRefused);
            EXPECT_EQ(prompts.shown()[0].buttons, ui::Buttons::Ok);
            EXPECT_TRUE(opened.isEmpty());
        }
    }
    // Sixteen in the section's column, the rest beyond its edge.
    int seen = 0;
    for (const hub::ReportOption& o : hub::reportOptions())
        seen += f.withinView(f.option(o.control)) ? 1 : 0;
    EXPECT_EQ(seen, 16);
}

TEST_F(Hub, AReportOptionPreparesItsWindowByLevel)
{
    const QDate bd(2024, 3, 15);
    struct Case {
        const char* option;
        QVariant level;
        const char* window;
        QVariantMap dates;
        QVariantMap enabled;
        int paramReportNo, paramCaller, funReportNo, frontCashMode;  // -1: left as it was
    };
    const QVariantMap bothBd{{"date1", bd}, {"date2", bd}};
    const std::vector<Case> cases = {
        {"OptDailyCollection", 1, "frmparameter", bothBd, {{"date1", false}, {"date2", false}}, 17, -1, -1, -1},
        {"OptDailyCollection", 2, "frmparameter", bothBd, {{"date1", true}, {"date2", true}}, 17, 50, -1, -1},
        // Not preset: level 2 frees the pickers and leaves their dates; the
        // void report reads its pickers, so the caller is left as it was.
        {"OptGovtVAT", 2, "frmparameter", {}, {{"date1", true}, {"date2", true}}, 22, -1, -1, -1},
        {"OptGovtVAT", 1, "frmparameter", bothBd, {{"date1", false}, {"date2", false}}, 22, -1, -1, -1},
        {"OptNightAudit", 2, "frmMonthlyDailySales", {},
         {{"DTPdate", true}, {"dtpFdate", true}, {"dtpLdate", true}}, -1, -1, -1, -1},
        {"OptFrontOfficeCash", 1, "frmfrontoffice", {{"DT1", bd}, {"DT2", bd}}, {{"DT1", false}, {"DT2", false}}, -1,
         -1, -1, 1},
        {"OptFrontOfficeCash", 2, "frmfrontoffice", {{"DT1", bd}, {"DT2", bd}}, {{"DT1", true}, {"DT2", true}}, -1, -1,
         -1, 2},
        // A level that is neither 1 nor 2 prepares nothing but still selects.
        {"OptBanquetReport", 3, "frmFunRepPara", {}, {}, -1, -1, 2, -1},
        {"OptBanquetReport", 1, "frmFunRepPara", {{"DT1", bd}, {"DT2", bd}}, {{"DT1", false}, {"DT2", false}}, -1, -1,
         2, -1},
        {"OptRestaurantReport", 2, "frmRestReport", {{"txtFdate", bd}, {"txtLdate", bd}, {"dat1", bd}},
         {{"txtFdate", true}, {"txtLdate", true}, {"dat1", true}}, -1, -1, -1, -1},
        {"OptForeignExchange", 1, "frmCurrencyReport", {{"date1st", bd}, {"date2nd", bd}},
         {{"date1st", false}, {"date2nd", false}}, -1, -1, -1, -1},
        {"OptRoomAndFNB", 1, "frmparameter", bothBd, {{"date1", false}, {"date2", false}}, 23, -1, -1, -1},
        {"OptRecapitulation", 2, "frmparameter", bothBd, {{"date1", true}, {"date2", true}}, 21, 50, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " at " + c.level.toString().toStdString());
        database().exec("DELETE FROM tbUserPermission");
        const hub::ReportOption* o = hub::findOption(c.option);
        ASSERT_NE(o, nullptr);
        reportRight("BOSS", o->reportName, c.level);
        resetProgramValues();
        G().DbConnection = &database();
        login("BOSS");
        G().BusinessDate = bd;
        frmNightAudit& f = refreshed();
        opened.clear();
        f.Option_Click(c.option);
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(lastOpened().window, c.window);
        EXPECT_EQ(handed(lastOpened(), "dates"), c.dates);
        EXPECT_EQ(handed(lastOpened(), "enabled"), c.enabled);
        EXPECT_EQ(c.paramReportNo < 0 ? G().ParamReportNo.isNull() : G().ParamReportNo.toInt() == c.paramReportNo, true);
        EXPECT_EQ(G().ParamCaller, c.paramCaller < 0 ? 0 : c.paramCaller);
        EXPECT_EQ(G().FunReportNo, c.funReportNo < 0 ? 0 : c.funReportNo);
        EXPECT_EQ(G().FrontCashMode, c.frontCashMode < 0 ? 0 : c.frontCashMode);
    }
    // The revenue statement shows only its own choice in its window.
    database().exec("DELETE FROM tbUserPermission");
    reportRight("BOSS", "Revenue Statement", 1);
    refreshed().Option_Click("OptRevenueStatement");
    EXPECT_EQ(handed(lastOpened(), "visible"),
              QVariantMap({{"OptRevenueStatement", true}, {"OptServiceCharge", false}, {"OptGovtVAT", false},
                           {"OptNightAudit", false}}));
    EXPECT_EQ(lastOpened().how.value("ticked").toStringList(), QStringList({"OptRevenueStatement"}));
}

TEST_F(Hub, LevelTwoThenLevelOneKeepsTheCallerAndMovesTheCashMode)
{
    reportRight("BOSS", "Daily Collection", 2);
    reportRight("BOSS", "Void Report", 1);
    reportRight("BOSS", "Room And FNB", 1);
    reportRight("BOSS", "Front Office Cash", 1);
    frmNightAudit& f = hub();
    f.Option_Click("OptDailyCollection");
    // "Void Report" at level 1 puts both pickers back on the business date
    // and leaves the caller as the last report left it.
    f.Option_Click("OptGovtVAT");
    EXPECT_EQ(G().ParamCaller, 50);
    EXPECT_EQ(G().ParamReportNo.toInt(), 22);
    EXPECT_EQ(handed(lastOpened(), "dates").value("date1"), QDate(2024, 3, 15));
    EXPECT_EQ(handed(lastOpened(), "dates").value("date2"), QDate(2024, 3, 15));
    // A launcher report at level 1 leaves it too: once 50, it stays 50.
    f.Option_Click("OptRoomAndFNB");
    EXPECT_EQ(G().ParamCaller, 50);
    EXPECT_EQ(G().ParamReportNo.toInt(), 23);
    f.Option_Click("OptFrontOfficeCash");
    EXPECT_EQ(G().FrontCashMode, 1);
    database().exec("UPDATE tbUserPermission SET Permission = 2 WHERE ReportName = 'Front Office Cash'");
    refreshed().Option_Click("OptFrontOfficeCash");
    EXPECT_EQ(G().FrontCashMode, 2);
    EXPECT_EQ(handed(lastOpened(), "enabled").value("DT1"), true);
}

TEST_F(Hub, SectionsOpenOneAtATimeAndResetTheirOwnPickers)
{
    frmNightAudit& f = hub();
    G().BusinessDate = QDate(2024, 3, 16);
    f.dtpYear->setDate(QDate(2019, 6, 1));
    f.OptMarketing_Click();
    EXPECT_FALSE(f.FrameMarketing->isHidden());
    for (QDateEdit* d : {f.dtpGstList, f.dtpMISdate1, f.dtpMISdate2}) {
        EXPECT_EQ(d->date(), QDate(2024, 3, 16));
        d->setDate(QDate(2024, 1, 1));
    }
    f.OptRestaurant_Click();
    EXPECT_EQ(f.dtpRestDate1->date(), QDate(2024, 3, 16));
    EXPECT_EQ(f.dtpRestDate2->date(), QDate(2024, 3, 16));
    EXPECT_EQ(f.dtpGstList->date(), QDate(2024, 1, 1));  // another section's pickers stay
    f.OptMarketing_Click();
    EXPECT_EQ(f.dtpMISdate2->date(), QDate(2024, 3, 16));
    EXPECT_EQ(f.dtpYear->date(), QDate(2019, 6, 1));
    f.option("OptCSVReport")->setChecked(true);
    f.OptReports_Click();
    EXPECT_TRUE(f.OptRefresh->isChecked());
    EXPECT_FALSE(f.option("OptCSVReport")->isChecked());
    // The small "none" choice of the section takes the focus, so that a
    // key pressed at once runs no report.
    EXPECT_TRUE(f.withinView(f.OptRefresh));
    EXPECT_EQ(f.focusWidget(), f.OptRefresh);
    int open = 0;
    for (QGroupBox* p : {f.FrameFrontOffice, f.FrameRestaurant, f.FrameHouseKeeping, f.FrameMarketing, f.FrameReports,
                         f.FrameAdmin})
        open += p->isHidden() ? 0 : 1;
    EXPECT_EQ(open, 1);
    EXPECT_FALSE(f.FrameReports->isHidden());
}

TEST_F(Hub, EntriesHandTheirWindowsWhatTheyNeed)
{
    frmNightAudit& f = hub();
    struct Case {
        const char* entry;
        const char* window;
        int paramReportNo;  // -1: not written
        QVariantMap how;
    };
    const QVariantMap date2Off{{"enableDate2", false}}, date2On{{"enableDate2", true}};
    const std::vector<Case> cases = {
        {"lblNoShowList", "frmparameter", 4, date2Off},
        {"lblCheckInList", "frmparameter", 2, date2On},
        {"lblExpectedDepartureList", "frmparameter", 5, {}},  // leaves the to-date picker as it was
        {"Label9", "frmparameter", 7, {}},
        {"lblRoomRevenue", "frmparameter", 16, date2On},
        {"lblCompanywise", "frmGuestLedger", -1,
         {{"visible", QVariantMap{{"OptionCompanyWise", true}, {"OptionAllGuestLedger", false}, {"OptRevenueWise", false}}},
          {"ticked", QStringList{"OptionCompanyWise"}}}},
        {"lblGLAll", "frmGuestLedger", -1,
         {{"visible", QVariantMap{{"OptionAllGuestLedger", true}, {"OptionCompanyWise", false}, {"OptRevenueWise", false}}},
          {"ticked", QStringList{"OptionAllGuestLedger"}}}},
        {"lblMonthtodateRecap", "frmRecapPara", -1,
         {{"visible", QVariantMap{{"Option1", true}, {"Option4", false}, {"Option5", false}, {"txtPW", false},
                                  {"lblPW", false}}}}},
        {"lblCurrencyWise", "frmCurrencyReport", -1,
         {{"visible", QVariantMap{{"OptionConditional", true}, {"OptionAll", false}}},
          {"ticked", QStringList{"OptionConditional"}}}},
        {"lblFrontOfficeCollection", "frmfrontoffice", -1, {}},
        {"lblLaundryMiniBarReport", "frmHKreport", -1, {}},
        {"lblCompanyProductivity", "frmMarketingReport", -1, {}},
        {"lblRestRebill_S", "frmFunReBill", -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        G().ParamReportNo = QVariant();
        f.Entry_Click(c.entry);
        EXPECT_EQ(lastOpened().window, c.window);
        EXPECT_EQ(lastOpened().how, c.how);
        if (c.paramReportNo >= 0)
            EXPECT_EQ(G().ParamReportNo.toInt(), c.paramReportNo);
        else
            EXPECT_TRUE(G().ParamReportNo.isNull());
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
    // The collection window keeps the mode a report option gave it.
    G().FrontCashMode = 2;
    f.Entry_Click("lblFrontOfficeCollection");
    EXPECT_EQ(G().FrontCashMode, 2);
}

TEST_F(Hub, AnEntryWhoseWindowIsNotInstalledSaysSo)
{
    frmNightAudit& f = hub();
    windows::unregisterWindow("frmRestMenu");
    f.Entry_Click("lblRestaurantMenuEntryEditandUpdate");
    EXPECT_EQ(prompts.lastText(), windows::notInstalledText());
    // The room master and the rate settings are installed.
    f.Entry_Click("lblRoomEntryEditandUpdate");
    EXPECT_NE(forms::findInstance(typeid(frmroomentry)), nullptr);
    f.Entry_Click("lblServiceChargeandVATUpdate");
    EXPECT_EQ(prompts.shown().size(), 1);
}

TEST_F(Hub, TheListsAreFilledAtLoadAndTheReferenceListsAnswerEachOther)
{
    database().exec("DELETE FROM tblCountry");
    database().exec("INSERT INTO tblCountry(Nat) VALUES('NEPAL'), ('INDIA')");
    database().exec("INSERT INTO MKTVendors(FullName, ComOwner) VALUES('ZETA', 'RAHIM'), ('ALPHA', 'KARIM'), "
                    "('BETA', 'RAHIM')");
    frmNightAudit& f = hub();
    auto items = [](QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    };
    EXPECT_EQ(items(f.cboCountryGstList), QStringList({"All", "N/A", "INDIA", "NEPAL"}));
    // Every company row, the private guests' "N/A" among them, after the two fixed items.
    EXPECT_EQ(items(f.cboCompanyGstList), QStringList({"All", "N/A", "ALPHA", "BETA", "N/A", "ZETA"}));
    EXPECT_EQ(items(f.cboMKTReferance), QStringList({"All", "KARIM", "RAHIM"}));
    // No business source: the list stays empty; the restaurant's lists wait for its menu.
    EXPECT_EQ(f.cboMISReferance->count(), 0);
    EXPECT_EQ(f.cboKType->count(), 0);
    EXPECT_EQ(f.cboCountryGstList->currentIndex(), 0);

    database().exec("INSERT INTO re_list(CA_NO, Local) VALUES('R00001', 'WEB'), ('R00002', 'AGENT'), ('R00003', 'WEB')");
    frmNightAudit& g = refreshed();
    EXPECT_EQ(items(g.cboMISReferance), QStringList({"All", "AGENT", "WEB"}));
    g.cboMISReferance->setCurrentIndex(2);
    g.cboMKTReferance->setCurrentIndex(1);
    g.cboMISReferance_Click();
    EXPECT_EQ(g.cboMKTReferance->currentText(), "All");
    g.cboMISReferance->setEditText("typed");  // typing answers nothing
    EXPECT_EQ(g.cboMKTReferance->currentText(), "All");
    g.cboMKTReferance->setCurrentIndex(2);
    g.cboMKTReferance_Click();
    EXPECT_EQ(g.cboMISReferance->currentText(), "All");
}

// The reference lists by keys: a pick (Down) answers the other list with
// "All"; a name typed and confirmed with Enter, or left by Tab, answers
// nothing, even when it is one of the list's own names.
TEST_F(Hub, TheReferenceListsAnswerAPickByKeysAndNotATypedName)
{
    admin::grantAllRights(database(), "BOSS");
    database().exec("INSERT INTO MKTVendors(FullName, ComOwner) VALUES('ZETA', 'RAHIM'), ('ALPHA', 'KARIM')");
    database().exec("INSERT INTO re_list(CA_NO, Local) VALUES('R00001', 'WEB'), ('R00002', 'AGENT')");
    QMainWindow main;
    test::showWorkingArea(main);
    frmNightAudit& f = refreshed();
    QWidget* top = f.window();
    top->show();
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    f.OptMarketing->click();
    test::settle();
    ASSERT_FALSE(f.FrameMarketing->isHidden());
    struct Case {
        const char* what;
        QComboBox *box, *other;
        const char* typed;  // empty: a pick by Down
        Qt::Key leave;
        const char *boxAfter, *otherAfter;
    };
    const Case cases[] = {
        {"a source typed, Enter", f.cboMISReferance, f.cboMKTReferance, "WEB", Qt::Key_Return, "WEB", "KARIM"},
        {"a source typed, Tab", f.cboMISReferance, f.cboMKTReferance, "AGENT", Qt::Key_Tab, "AGENT", "KARIM"},
        {"a source picked by Down", f.cboMISReferance, f.cboMKTReferance, "", Qt::Key_Down, "AGENT", "All"},
        {"an executive typed, Enter", f.cboMKTReferance, f.cboMISReferance, "RAHIM", Qt::Key_Return, "RAHIM", "WEB"},
        {"an executive picked by Down", f.cboMKTReferance, f.cboMISReferance, "", Qt::Key_Down, "KARIM", "All"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.other->setCurrentIndex(c.other == f.cboMKTReferance ? 1 : 2);  // KARIM / WEB
        c.box->setCurrentIndex(0);
        c.box->setFocus(Qt::TabFocusReason);
        test::settle();
        if (*c.typed) {
            c.box->lineEdit()->selectAll();
            QTest::keyClicks(c.box->lineEdit(), QString::fromLatin1(c.typed));
        }
        QTest::keyClick(c.box->lineEdit(), c.leave);
        test::settle();
        EXPECT_EQ(c.box->currentText(), c.boxAfter);
        EXPECT_EQ(c.other->currentText(), c.otherAfter);
    }
    forms::setMdiArea(nullptr);
}

// ---- the module-rights buttons

TEST_F(Hub, ARightsButtonNeedsAUserAndStoresItsOwnTick)
{
    addUser("clerk", "pw", "User");
    frmNightAudit& f = hub();
    f.cmdMaOk_Click();
    EXPECT_EQ(prompts.lastText(), "Please select an user id ...!!!");
    EXPECT_EQ(prompts.lastTitle(), "Message");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbUserPermissionFr"), 0);
    EXPECT_TRUE(f.cmdMaOk->isEnabled());

    f.lblUserId2->setText("clerk");
    struct Case {
        QPushButton* ok;
        QCheckBox* tick;
        void (frmNightAudit::*press)();
        const char* module;
        Qt::CheckState state;
        const char* flag;
    };
    // The House Keeping page stores "Housekeeping"; a cleared tick stores 0 on the first save too.
    const std::vector<Case> cases = {
        {f.cmdHkOk, f.ChkHKAll, &frmNightAudit::cmdHkOk_Click, "Housekeeping", Qt::Unchecked, "0"},
        {f.cmdFoOk, f.ChkFrontAll, &frmNightAudit::cmdFoOk_Click, "Front Office", Qt::Checked, "1"},
        {f.cmdAdminOk, f.ChkAdminOk, &frmNightAudit::cmdAdminOk_Click, "Admin", Qt::Checked, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        prompts.clear();
        c.tick->setCheckState(c.state);
        (f.*c.press)();
        EXPECT_EQ(prompts.texts(), QStringList({"User permission is fixed ...!!!"}));
        EXPECT_EQ(moduleRow("clerk", c.module), QStringList({c.flag, c.flag, c.flag}));
        EXPECT_FALSE(c.ok->isEnabled());
    }
    EXPECT_TRUE(f.cmdReOk->isEnabled());

    // Clearing one page's tick and pressing another page's button stores the
    // other page's tick.
    f.ChkRestAll->setChecked(false);
    f.ChkRestAll_Click();
    EXPECT_EQ(f.RightsValue, 0);
    f.cmdMaOk_Click();
    EXPECT_EQ(moduleRow("clerk", "Marketing"), QStringList({"1", "1", "1"}));
    // A tick in the grey state keeps the value the last tick left.
    f.ChkRestAll_Click();
    f.ChkAuditAll->setCheckState(Qt::PartiallyChecked);
    f.ChkFrontAll->setChecked(false);
    f.ChkFrontAll_Click();
    f.cmdNaOk_Click();
    EXPECT_EQ(moduleRow("clerk", "Night Audit"), QStringList({"0", "0", "0"}));

    // A row present: the next opening updates it.
    frmNightAudit& g = refreshed();
    g.lblUserId2->setText("clerk");
    g.cmdHkOk_Click();
    EXPECT_EQ(moduleRow("clerk", "Housekeeping"), QStringList({"1", "1", "1"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbUserPermissionFr WHERE UserId = 'clerk'"), 5);
}

TEST_F(Hub, AUserWithoutTheRightToGrantIsRefused)
{
    moduleRight("clerk", "Marketing", "1");
    frmNightAudit& f = asClerk();
    f.lblUserId2->setText("clerk");
    f.cmdAdminOk_Click();
    EXPECT_EQ(prompts.lastText(), "You have no permission to change user permissions ...!!!");
    EXPECT_TRUE(moduleRow("clerk", "Admin").isEmpty());
    EXPECT_TRUE(f.cmdAdminOk->isEnabled());
}

// The hub's captions as one table: its selectors and panels, the inputs'
// labels, the reverse check-in frame, and the entries of each section as the
// staff read them (misspellings, outline numbers and trailing blanks kept).
TEST_F(Hub, TheHubsCaptions)
{
    const QStringList wrong = hotel::test::wrongCaptions(hub(), {
        {"OptFrontOffice", "Front Office"},
        {"OptRestaurant", "Restaurant"},
        {"OptHouseKeeping", "House Keeping"},
        {"OptMarketing", "Marketing"},
        {"OptReports", "Night Audit"},
        {"OptAdmin", "Admin"},
        {"FrameFrontOffice", "Front Office"},
        {"FrameRestaurant", "Restaurant"},
        {"FrameHouseKeeping", "House Keeping"},
        {"FrameMarketing", "Marketing"},
        {"FrameReports", "Night Audit"},
        {"FrameAdmin", "Admin"},
        {"cmdRefresh", "&Refresh"},
        {"=", "Select The Country "},
        {"=", "Select The Company"},
        {"=", "Business Source"},
        {"=", "Select The Referance"},
        {"=", "Profile Production Statistics"},
        {"FrameReverseCheckIn", "Reverse Check In ..."},
        {"=", "Registration No:"},
        {"cmdReverseCheckIn", "Reverse Check In"},
        {"cmdDayClose", "Day Close"},
        // Front Office
        {"lblAdvanceBookingList", "i. Advance Booking List"},
        {"lblCancelBookingList", "ii. Cancel Booking List"},
        {"lblNoShowList", "iii. No Show List"},
        {"lblCheckInList", "iv. Check In List"},
        {"lblPickUpList", "v. Pick Up List"},
        {"lblCheckoutList", "vi. Check Out List"},
        {"lblDropList", "vii. Drop List"},
        {"lblExpectedDepartureList", "viii. Expected Departure List"},
        {"lblGLAll", "i. All"},
        {"lblCompanywise", "ii. Company Wise"},
        {"lblRevenuewise", "iii. Revenue Wise (High Balance) Report"},
        {"Label9", "c. Front Office Item Wise Revenue"},
        {"lblFrontOfficeRoomWiseRevenue", "d. Front Office Room Wise Revenue"},
        {"lblRoomRevenue", "e. Room Revenue"},
        {"lblFrontOfficeCollection", "f. Front Office Collection"},
        {"lblPoliceReport", "g. Police Report"},
        {"lblTodaysRecap", "h. Today\u2019s Recap"},
        {"lblMonthtodateRecap", "i. Month to Date Recap"},
        {"lblYearToDateRecap", "j. Year to Date Recap "},
        {"lblGuestLedgerControl", "k. Guest Ledger Control"},
        {"lblInHouseGuestSummeryBillRoomWise", "l. In House Guest Summery Bill Room Wise"},
        {"lblFCEall", "1. All"},
        {"lblCurrencyWise", "2. Currency Wise"},
        // House Keeping
        {"lblRoomStatusReport", "i. Room Status Report"},
        {"lblLaundryMiniBarReport", "ii. Laundry/Mini Bar Report"},
        // Marketing
        {"lblCompanyProductivity", "Company Productivity Report"},
        {"lblAllSalesReport", "vi. All Sales Report"},
        {"lblGuestHistoryDailyCheckInWise", "vi. Guest History Daily Check In Wise"},
        {"lblAllReferenceandIndividualReferenceHistoryProductivityReport", "Sales Executive Productivity Report"},
        // Restaurant
        {"lblRestAll", "1. All"},
        {"lblRoomService", "3. Room Service"},
        {"lblBarBQ", "4. Bar-B-Q"},
        {"lblDateWiseSalesSummeryReport", "i. Date Wise Sales Summery Report"},
        {"lblSalesVoidReport", "x. Sales Void Report"},
        {"lblDateWiseIndividualItemSalesReport", "h. Date Wise Individual Item Sales Report"},
        // Night Audit
        {"OptRevenueStatement", "Revenue Statement"},
        {"OptNightAudit", "Daily/Monthly Sales"},
        {"OptDailyCollection", "Daily Collection"},
        {"OptDailyCollectionAll", "Daily Collection All"},
        {"OptItemWiseRevenue", "Item Wise Revenue"},
        {"OptRoomWiseRevenue", "Room Wise Revenue"},
        {"OptFrontOfficeCash", "Front Office Collection"},
        {"OptRestaurantReport", "Restaurant Report"},
        {"OptionCoffeeShop", "Tolvex Bar Reports"},
        {"OptHousekeepingReport", "Housekeeping"},
        {"OptBanquetReport", "Banquet"},
        {"OptRoomAndFNB", "F && B Revenue Summary"},
        {"OptForeignExchange", "Foreign Exchange"},
        {"OptRecapitulation", "Room Wise Revenue As Per Booking"},
        {"OptGovtVAT", "Void Report"},
        {"OptCSVReport", "CSV Report"},
        // Admin
        {"lblRoomEntryEditandUpdate", "Room Entry, Edit and Update"},
        {"lblRestaurantMenuEntryEditandUpdate", "Restaurant Menu Entry, Edit and Update"},
        {"lblCurrencyEntryandUpdateforRoomRent", "Currency Entry, Edit and Update for Exchange"},
        {"lblCurrencyEntryEditandUpdateforExchange", "Foreign Exchange Entry"},
        {"lblServiceChargeandVATUpdate", "Service Charge, VAT And Doller Update"},
        {"lblManuallyDataBackup", "Manually Data Backup"},
        {"lblManuallyDataDelete", "Manually Data Delete"},
        {"lblWaiterEntry", "Waiter Entry"},
        {"lblRestRebill", "Rebill (Restaurant)"},
        {"lblRestRebill_K", "Rebill (Tolvex Bar)"},
        {"lblHKRebill", "Rebill Housekeeping "},
        {"lblFrontRebill", "Rebill Front Office "},
        {"lblRestRebill_S", "Rebill Banquet "},
        {"lblServiceModify", "Service Modify"},
        {"lblReverseCheckOption", "Reverse Check Option"},
    });
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}

// The restaurant page read top to bottom as the clerk sees it: each group of
// entries under its heading, the control chart's and the item sales' entries
// under their "i. Date Wise" too.
TEST_F(Hub, TheRestaurantEntriesStandUnderTheirHeadings)
{
    frmNightAudit& f = test::openForm<frmNightAudit>();
    QLabel* first = f.findChild<QLabel*>(QStringLiteral("lblRestAll"));
    ASSERT_NE(first, nullptr);
    // The page's columns read left to right, each from the top.
    QStringList shown;
    std::function<void(QLayout*)> walk = [&](QLayout* lay) {
        for (int i = 0; i < lay->count(); ++i) {
            QLayoutItem* item = lay->itemAt(i);
            if (auto* l = qobject_cast<QLabel*>(item->widget()))
                shown << l->text();
            else if (item->layout())
                walk(item->layout());
        }
    };
    walk(first->parentWidget()->layout());
    const QStringList expected = {
        "a. Restaurant Control Chart", "i. Date Wise", "1. All", "2. Restaurant", "3. Room Service", "4. Bar-B-Q",
        "5. Takeaway", "6. Banquet", "7. Conference", "b. Restaurant", "i. Date Wise Sales Summery Report",
        "ii. Date Wise Sales Report", "d. Restaurant Sales and Revenue", "i. All Sales Report",
        "ii. All Revenue Report", "iii. Cash Sales and Collection Report", "iv. Credit Card Sales and Charge Report",
        "v. Company Credit Sales and Credit List Report", "vi. Room Credit Report With Room No",
        "vii. Complimentary Sales Report", "viii. House Use Report", "ix. Entertainment Report",
        "x. Sales Void Report", "e. Item Sales Report", "i. Date Wise", "1. All", "2. Item Wise",
        "f. Date Wise Executive Meals Statement", "g. Date Wise Executive Meals Summery",
        "h. Date Wise Individual Item Sales Report"};
    const qsizetype at = shown.indexOf(QStringLiteral("a. Restaurant Control Chart"));
    ASSERT_GE(at, 0) << shown.join(" | ").toStdString();
    EXPECT_EQ(shown.mid(at, expected.size()), expected);
}

// The report options clicked as the administrator clicks them, each opening
// the real launcher or collection window: what its pickers show and whether
// the clerk may change them follow the level of that option's own report.
class HubLaunchers : public AdminTest {
protected:
    void prepare() override
    {
        AdminTest::prepare();
        QStringList missing;
        for (const QString& w : hub::windowsOpened())
            if (!windows::isInstalled(w))
                missing << w;
        standIn(missing);
        G().BusinessDate = QDate(2024, 3, 15);
    }
    frmNightAudit& shownHub()
    {
        frmNightAudit& f = test::openForm<frmNightAudit>();
        f.OptReports->click();
        return f;
    }
    void click(frmNightAudit& f, const char* option)
    {
        QRadioButton* b = f.option(QString::fromLatin1(option));
        ASSERT_NE(b, nullptr) << option;
        // The option clicked where it stands on screen, or by its own click
        // where the window does not show it (its panel laid beyond the
        // window's edge).
        if (b->isVisible() && f.rect().contains(b->mapTo(&f, b->rect().center())))
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->height() / 2, b->height() / 2));  // on its circle
        else
            b->click();
        test::settle();
    }
};

TEST_F(HubLaunchers, ThePickersOfTheOpenedWindowFollowTheLevelOfEachReport)
{
    reportRight("BOSS", "Daily Collection", 2);
    reportRight("BOSS", "Void Report", 1);
    reportRight("BOSS", "Room Wise Revenue", 2);
    reportRight("BOSS", "Daily Collection All", 0);
    reportRight("BOSS", "Front Office Cash", 1);
    login("BOSS");
    const QDate bd(2024, 3, 15);
    frmNightAudit& f = shownHub();

    // Level 2: both pickers at the business date, free to change.
    click(f, "OptDailyCollection");
    frmparameter& p = form<frmparameter>();
    EXPECT_EQ(p.date1->date(), bd);
    EXPECT_EQ(p.date2->date(), bd);
    EXPECT_TRUE(p.date1->isEnabled());
    EXPECT_TRUE(p.date2->isEnabled());
    EXPECT_EQ(G().ParamReportNo.toInt(), 17);
    EXPECT_EQ(G().ParamCaller, 50);
    p.date1->setFocus();
    p.date1->setDate(bd.addDays(-10));

    // Level 1 after it: the dates the clerk moved go back to the business
    // date, and neither picker takes another.
    click(f, "OptGovtVAT");
    EXPECT_EQ(p.date1->date(), bd);
    EXPECT_EQ(p.date2->date(), bd);
    EXPECT_FALSE(p.date1->isEnabled());
    EXPECT_FALSE(p.date2->isEnabled());
    EXPECT_EQ(G().ParamReportNo.toInt(), 22);

    // Level 2 again (a preset option): free again, at the business date.
    click(f, "OptRoomWiseRevenue");
    EXPECT_TRUE(p.date1->isEnabled());
    EXPECT_TRUE(p.date2->isEnabled());
    EXPECT_EQ(p.date1->date(), bd);
    EXPECT_EQ(G().ParamReportNo.toInt(), 8);

    // Level 0: the refusal alone; the launcher keeps what it had.
    prompts.clear();
    click(f, "OptDailyCollectionAll");
    EXPECT_EQ(prompts.texts(), QStringList{kRefused});
    EXPECT_EQ(G().ParamReportNo.toInt(), 8);

    // The front office collection at level 1: its own two pickers at the
    // business date, fixed.
    click(f, "OptFrontOfficeCash");
    frmfrontoffice& fo = form<frmfrontoffice>();
    EXPECT_EQ(fo.DT1->date(), bd);
    EXPECT_EQ(fo.DT2->date(), bd);
    EXPECT_FALSE(fo.DT1->isEnabled());
    EXPECT_FALSE(fo.DT2->isEnabled());
    EXPECT_EQ(G().FrontCashMode, 1);
}

// Every Front Office entry of the date-range launcher sets the caller to 50,
// whatever the report option before it left, and hands its report number:
// the launcher then prints the range its free pickers show, the item-wise
// revenue too, the one report of these whose range the caller decides (at
// 0 it is the business date's alone).
TEST_F(HubLaunchers, EveryFrontOfficeEntryOfTheLauncherPrintsTheRangeItsPickersShow)
{
    login("BOSS");
    report::setReportsFolder(test::sourceReportsFolder());
    report::useReportDatabase(&database());
    const QDate bd(2024, 3, 15);
    const QDate from = bd.addDays(-6);
    frmNightAudit& f = shownHub();
    QStringList walked;
    for (const hub::Entry& e : hub::entries()) {
        if (e.section != hub::Section::FrontOffice || e.window != hub::kDateRangeLauncher)
            continue;
        SCOPED_TRACE(e.control.toStdString());
        walked << e.control;
        ASSERT_TRUE(e.paramReportNo);
        G().ParamCaller = 0;  // as before any level-2 report option
        G().ParamReportNo = 0;
        f.Entry_Click(e.control);
        test::settle();
        EXPECT_EQ(G().ParamCaller, 50);
        EXPECT_EQ(G().ParamReportNo.toInt(), *e.paramReportNo);
        frmparameter& p = form<frmparameter>();
        ASSERT_TRUE(p.isVisible());
        ASSERT_TRUE(p.date1->isEnabled());
        p.date1->setDate(from);
        if (p.date2->isEnabled())
            p.date2->setDate(bd);
        p.cmdpreview->click();
        test::settle();
        const report::ReportRequest& r = report::lastRequest();
        ASSERT_FALSE(r.templateName.isEmpty());
        // The first day of the range reaches the report: as a value its
        // selection is bound to, or in the formula or window title that
        // names its range.
        const QString fromShown = QLocale::c().toString(from, QStringLiteral("dd-MMM-yyyy"));
        bool fromTaken = r.windowTitle.contains(fromShown);
        for (const QVariant& v : r.params)
            fromTaken = fromTaken || (v.typeId() == QMetaType::QDate && v.toDate() == from);
        for (const report::Formula& formula : r.formulas)
            fromTaken = fromTaken || formula.value.contains(fromShown);
        EXPECT_TRUE(fromTaken) << r.templateName.toStdString() << ": " << r.selection.toStdString();
        report::closePreviews();
    }
    // The eight "Date Wise" lists and "c." to "e.".
    EXPECT_EQ(walked.size(), 11) << walked.join(", ").toStdString();
    report::useReportDatabase(nullptr);
    report::setReportsFolder(QString());
}

// The rights pair of a page worked with the mouse after Refresh: the "All"
// tick cleared by a click, "Ok" clicked before a user is named (refused,
// nothing stored, the button still open), then with one: the row stored as
// the tick shows, each box with the information icon under "Message", and
// the button shut while the next page's stays open.
TEST_F(Hub, ARightsPairWorkedWithTheMouseStoresWhatItsTickShows)
{
    addUser("clerk", "pw", "User");
    frmNightAudit& f = refreshed();
    f.window()->show();
    f.OptFrontOffice->click();
    test::settle();
    ASSERT_TRUE(f.cmdFoOk->isVisible());
    ASSERT_TRUE(f.ChkFrontAll->isVisible());
    QTest::mouseClick(f.ChkFrontAll, Qt::LeftButton, {}, QPoint(6, f.ChkFrontAll->height() / 2));
    test::settle();
    ASSERT_FALSE(f.ChkFrontAll->isChecked());
    EXPECT_EQ(f.RightsValue, 0);
    prompts.clear();
    QTest::mouseClick(f.cmdFoOk, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().at(0).text, "Please select an user id ...!!!");
    EXPECT_EQ(prompts.shown().at(0).title, "Message");
    EXPECT_EQ(prompts.shown().at(0).icon, ui::Icon::Information);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbUserPermissionFr"), 0);
    EXPECT_TRUE(f.cmdFoOk->isEnabled());

    f.lblUserId2->setText("clerk");
    prompts.clear();
    QTest::mouseClick(f.cmdFoOk, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().at(0).text, "User permission is fixed ...!!!");
    EXPECT_EQ(prompts.shown().at(0).title, "Message");
    EXPECT_EQ(prompts.shown().at(0).icon, ui::Icon::Information);
    EXPECT_EQ(moduleRow("clerk", "Front Office"), QStringList({"0", "0", "0"}));
    EXPECT_FALSE(f.cmdFoOk->isEnabled());
    f.OptRestaurant->click();
    test::settle();
    EXPECT_TRUE(f.cmdReOk->isEnabled());
    prompts.clear();
    QTest::mouseClick(f.cmdReOk, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(prompts.texts(), QStringList{"User permission is fixed ...!!!"});
    EXPECT_EQ(moduleRow("clerk", "Restaurant"), QStringList({"1", "1", "1"}));
}
