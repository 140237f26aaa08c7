// Users and their rights: the permission texts of the user editor, its save
// and delete, the permission form, the password change and the shared prompt.

#include "adminfixture.h"

#include "admin/adminsettings.h"
#include "admin/usermenus.h"
#include "admin/users.h"
#include "admin/windows/frmempentry.h"
#include "admin/windows/frmmessage.h"
#include "admin/windows/frmpassword.h"
#include "admin/windows/frmpw.h"
#include "admin/windows/frmreports.h"
#include "admin/windows/frmsearch.h"
#include "admin/windows/frmuserpesk.h"
#include "giftshop/giftshop.h"
#include "outlets/windows/outletwindows.h"
#include "pos/rebillreads.h"
#include "core/password.h"
#include "support/storedrows.h"
#include "shell/login.h"
#include "shell/windows/frmfirststart.h"
#include "shell/windows/frmmdihotel.h"
#include "shell/sitecatalogue.h"
#include "core/sitesettings.h"
#include "statements/recap.h"
#include "statements/windows/frmrecappara.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <typeindex>

using namespace hotel;
using namespace hotel::admin;

class Users : public AdminTest {
protected:
    frmUserPesk& editor() { return form<frmUserPesk>(); }
    // The editor with a new user typed in, as the Administrator does it.
    frmUserPesk& typeNewUser(const QString& id, const QString& password)
    {
        frmUserPesk& f = editor();
        f.cmdNew_Click();
        f.txtUserName->setText("Cashier One");
        f.txtDesignation->setText("Cashier");
        f.txtUserID->setText(id);
        f.txtPassword->setText(password);
        f.txtConfirmPW->setText(password);
        return f;
    }
    void tick(frmUserPesk& f, const QString& box)
    {
        f.box(box)->setChecked(true);
        f.TopBox_Click(box);
    }
    QString column(const QString& user, const QString& c)
    {
        return database().scalar(QStringLiteral("SELECT %1 FROM tblUser WHERE user_id = ?").arg(c), {user}).toString();
    }
};

TEST(PermissionTexts, BoxesBecomeTextsAndTextsTickBoxes)
{
    const MenuRight& front = *menuRight("menu_FDesk");
    struct Case {
        bool top;
        QString codes;
        QString text;
    };
    for (const Case& c : {Case{true, "25", "025"}, Case{true, "123456789EFG", "123456789EFG"}, Case{true, "", "0"},
                          Case{true, "E", "0E"}, Case{false, "25", "0"}, Case{true, "52", "025"}}) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(permissionText(c.top, c.codes), c.text);
    }
    struct Load {
        QString stored;
        bool top;
        QString codes;
    };
    for (const Load& l : {Load{"025", true, "25"}, Load{"0", false, ""}, Load{"0E", true, "E"}, Load{"", true, ""},
                          Load{"123456789EFG", true, "123456789EFG"}, Load{"0XZ", true, ""}}) {
        SCOPED_TRACE(l.stored.toStdString());
        const Ticks t = permissionBoxes(front, l.stored);
        EXPECT_EQ(t.top, l.top);
        EXPECT_EQ(t.codes, l.codes);
    }
    EXPECT_EQ(menuRight("menu_Report")->items.size(), 23);
    EXPECT_EQ(menuRight("menu_Report")->items.last().code, QLatin1Char('R'));
}

// A user name may not be a number, read as the program reads numbers: "Nan",
// "Inf" and "1e5" are names, "1500" and "12.5" are not.
TEST_F(Users, AUserNameThatIsANumberIsRefusedAndANameThatLooksLikeOneIsNot)
{
    const struct {
        const char* name;
        bool refused;
    } cases[] = {{"1500", true}, {" 12.5 ", true}, {"1,500", true}, {"Nan", false}, {"Inf", false},
                 {"1e5", false}, {"12abc", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmUserPesk& f = editor();
        f.cmdNew_Click();
        f.txtUserName->setText(QString::fromLatin1(c.name));
        prompts.clear();
        EXPECT_EQ(f.txtUserName_Validate(), !c.refused);
        EXPECT_EQ(prompts.texts(), c.refused ? QStringList{"Enter Character as User name"} : QStringList{});
    }
}

TEST_F(Users, TheAdministratorCreatesACashierWhoSeesOnlyHisRights)
{
    frmUserPesk& f = typeNewUser("CASHIER1", "025");
    tick(f, "CheckFrontDesk");
    f.box("ChkRegistration")->setChecked(true);
    f.box("ChkServiceEntry")->setChecked(true);
    f.cboValidity->setCurrentText("Yes");
    f.CheckGuestRoomrentUpdate->setChecked(false);
    prompts.answer(ui::Answer::Yes);
    f.cmdOk_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"Are you sure you want to create a new User", "Created successfully"}));
    EXPECT_EQ(column("CASHIER1", "menu_FDesk"), "025");
    EXPECT_EQ(column("CASHIER1", "menu_Res3"), "0");
    EXPECT_EQ(column("CASHIER1", "pp"), "0");   // as the box showed it
    EXPECT_EQ(column("CASHIER1", "p"), "1");
    EXPECT_NE(column("CASHIER1", "password"), "025");
    EXPECT_TRUE(verifyPassword("025", column("CASHIER1", "password")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'New User Create' AND fldWhat = 'New User : CASHIER1'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldWhat LIKE '%025%' AND fldWhat <> 'New User : CASHIER1'"), 0);

    // Loaded back, the boxes show what was stored.
    EXPECT_TRUE(f.Find_User("cashier1"));
    EXPECT_TRUE(f.box("CheckFrontDesk")->isChecked());
    EXPECT_TRUE(f.box("ChkRegistration")->isChecked());
    EXPECT_FALSE(f.box("ChkReservation")->isChecked());
    EXPECT_TRUE(f.txtPassword->text().isEmpty());

    // The permission form: Daily Collection at Single.
    frmReports& r = form<frmReports>();
    r.showUser("CASHIER1");
    r.option("OptDailyCollectionSingle")->click();
    prompts.clear();
    r.cmdSaveUpdate_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"User permission for reports is fixed ...!!!"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbUserPermission WHERE UserId = 'CASHIER1'"), 19);
    EXPECT_EQ(count("SELECT Permission FROM tbUserPermission WHERE UserId = 'CASHIER1' AND ReportName = 'Daily Collection'"),
              1);
    EXPECT_FALSE(r.cmdSaveUpdate->isEnabled());
}

TEST_F(Users, ADeclinedSaveWritesNothingNotEvenTheAuditRow)
{
    frmUserPesk& f = typeNewUser("CASHIER2", "pw");
    tick(f, "CheckBanquet");   // banquet rights only: no question about permissions
    f.box("ChkFunctionOrder")->setChecked(true);
    prompts.answer(ui::Answer::No);
    f.cmdOk_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"Are you sure you want to create a new User", "Creating user has been Canceled"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUser WHERE user_id = 'CASHIER2'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
    EXPECT_EQ(f.txtUserID->text(), "CASHIER2");   // the entries stay
}

TEST_F(Users, TheEditorsRefusalsAreItsMessages)
{
    addUser("TAKEN", "pw", "User");
    struct Case {
        const char* id;
        const char* password;
        const char* confirm;
        std::vector<ui::Answer> answers;
        QStringList texts;
    };
    const std::vector<Case> cases = {
        {"", "pw", "pw", {}, {"Empty field can't be stored"}},
        {"NEW1", "", "", {}, {"Empty field can't be stored"}},
        {"NEW1", "pw", "px", {}, {"Incorrect password"}},
        {"NEW1", "pw", "pw", {ui::Answer::Yes}, {"This new User has no permission.\n\nDo you like to give him/her permission ?"}},
        {"taken", "pw", "pw", {ui::Answer::No, ui::Answer::Yes},
         {"This new User has no permission.\n\nDo you like to give him/her permission ?",
          "Are you sure you want to create a new User", "Duplicate user_id"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        frmUserPesk& f = typeNewUser(c.id, c.password);
        f.txtConfirmPW->setText(c.confirm);
        prompts.clear();
        for (ui::Answer a : c.answers)
            prompts.answer(a);
        f.cmdOk_Click();
        EXPECT_EQ(prompts.texts(), c.texts);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUser"), 2);
}

TEST_F(Users, TheLastAdministratorStaysAndNobodyDeletesHimself)
{
    addUser("CLERK", "pw", "User");
    EXPECT_EQ(deleteUser(database(), "BOSS", "BOSS").kind, UserDeleteResult::Self);
    EXPECT_EQ(deleteUser(database(), "CLERK", "BOSS").kind, UserDeleteResult::NotAllowed);
    // Demoting the only Administrator is refused.
    UserSaveData d;
    d.actingUser = "BOSS";
    d.loadedUserId = "BOSS";
    d.record = *findUser(database(), "BOSS");
    d.record.status = "User";
    EXPECT_EQ(saveUser(database(), d).kind, UserSaveResult::LastAdministrator);
    EXPECT_EQ(column("BOSS", "status"), "Administrator");
    // With a second Administrator the first may go.
    addUser("CHIEF", "pw", "Administrator");
    EXPECT_EQ(deleteUser(database(), "CHIEF", "BOSS").kind, UserDeleteResult::Deleted);
    EXPECT_EQ(deleteUser(database(), "CHIEF", "CLERK").kind, UserDeleteResult::Deleted);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUser"), 1);
}

TEST_F(Users, ADeletedUsersRightsGoWithHimSoAReusedIdStartsWithNone)
{
    addUser("OLD", "pw", "User");
    reportRight("OLD", "Banquet", 2);
    moduleRight("OLD", "Admin", "1");
    adminOption("OLD", "ManuallyDataDelete", 1);
    frmUserPesk& f = editor();
    prompts.type("OLD");
    prompts.answer(ui::Answer::Yes);
    f.Cmddelete_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"Please enter Userid which you want to delete", "Are you sure you want to delete 'User' OLD",
                                            "Delete the user succesfully"}));
    for (const char* t : {"tbUserPermission", "tbUserPermissionFr", "tbUserPermissionAdmin"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE UserId = 'OLD'").arg(QLatin1String(t))), 0) << t;
    // Renaming takes the rights along.
    addUser("KEEP", "pw", "User");
    reportRight("KEEP", "Banquet", 1);
    UserSaveData d;
    d.actingUser = "BOSS";
    d.loadedUserId = "KEEP";
    d.record = *findUser(database(), "KEEP");
    d.record.userId = "KEPT";
    EXPECT_EQ(saveUser(database(), d).kind, UserSaveResult::Updated);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbUserPermission WHERE UserId = 'KEPT'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbUserPermission WHERE UserId = 'KEEP'"), 0);
}

TEST_F(Users, TheSearchListLoadsTheUserOfTheRowEvenWithDotsInTheId)
{
    addUser("a.b", "pw", "User");
    frmUserPesk& f = editor();
    prompts.onDialog([&](QDialog& d) {
        auto& s = static_cast<frmSearch&>(d);
        EXPECT_EQ(s.lstExistAdvise->count(), 2);
        s.txtSearchAdvNo->setText("a.");
        EXPECT_EQ(f.txtUserID->text(), "a.b");
        return int(QDialog::Accepted);
    });
    f.cmdSearch_Click();
    EXPECT_TRUE(f.EditMode);
    EXPECT_EQ(frmSearch::userRow("a.b", "Clerk", "Name"),
              "A.B.........Clerk...........Name" + QString(100, '.') + "a.b");
}

// The search list by keys: the start of an id typed in any case, with blanks
// before it, picks and loads the first match in list order; a text that
// starts no id leaves the pick and the editor; the arrow keys load each user
// in turn; Enter closes. Closed without a pick, the editor stays in new-user
// entry.
TEST_F(Users, TheSearchListLoadsByTypingAndByTheArrowKeysAndEnterCloses)
{
    addUser("CASH2", "pw", "User");
    addUser("cash1", "pw", "User");
    addUser("ZED", "pw", "User");
    frmUserPesk& f = test::openForm<frmUserPesk>();
    QStringList loaded;
    bool closedByEnter = false;
    prompts.onDialog([&](QDialog& d) {
        auto& s = static_cast<frmSearch&>(d);
        EXPECT_EQ(s.windowTitle(), "Search Window . . .");
        EXPECT_EQ(s.lblExistRecord->text(), "User Id.........Designation...........User Name");
        EXPECT_FALSE(s.txtSearchLCno->isVisibleTo(&s));
        QTest::keyClicks(s.txtSearchAdvNo, " Ca");
        loaded << f.txtUserID->text();
        QTest::keyClicks(s.txtSearchAdvNo, "x");
        loaded << f.txtUserID->text();
        s.lstExistAdvise->setFocus();
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
            QTest::keyClick(s.lstExistAdvise, k);
            loaded << f.txtUserID->text();
        }
        QTest::keyClick(s.lstExistAdvise, Qt::Key_Return);
        closedByEnter = s.result() == QDialog::Accepted;
        return s.result();
    });
    f.cmdSearch_Click();
    EXPECT_EQ(loaded, QStringList({"cash1", "cash1", "CASH2", "ZED", "CASH2"}));
    EXPECT_TRUE(closedByEnter);
    EXPECT_TRUE(f.EditMode);
    prompts.onDialog([](QDialog& d) {
        d.reject();
        return int(QDialog::Rejected);
    });
    f.cmdSearch_Click();
    EXPECT_FALSE(f.EditMode);
    EXPECT_EQ(f.txtUserID->text(), "");
}

TEST_F(Users, RightsAreStoredByNameWithMissingRowsInsertedAndUnknownIdsRefused)
{
    addUser("CLERK", "pw", "User");
    // A partial set: two rows only.
    reportRight("CLERK", "Void Report", 2);
    reportRight("CLERK", "Restaurant1", 1);   // a hidden row
    RightsSaveData d{"BOSS", "CLERK", RightsSet::Reports, {{"Banquet", 1}}};
    EXPECT_EQ(saveRights(database(), d).kind, RightsSaveResult::Stored);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbUserPermission WHERE UserId = 'CLERK'"), 19);
    EXPECT_EQ(count("SELECT Permission FROM tbUserPermission WHERE UserId = 'CLERK' AND ReportName = 'Void Report'"), 2);
    EXPECT_EQ(count("SELECT Permission FROM tbUserPermission WHERE UserId = 'CLERK' AND ReportName = 'Banquet'"), 1);
    EXPECT_EQ(saveRights(database(), {"BOSS", "NOBODY", RightsSet::Reports, {}}).kind, RightsSaveResult::Unknown);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbUserPermission WHERE UserId = 'NOBODY'"), 0);

    // The form shows what is stored, hidden rows round-trip, and the module
    // boxes and Mm show their rows.
    moduleRight("CLERK", "Front Office", "0");
    database().exec("UPDATE tblUser SET Mm = '1' WHERE user_id = 'CLERK'");
    frmReports& r = form<frmReports>();
    r.showUser("CLERK");
    EXPECT_TRUE(r.option("OptGovtVATMulti")->isChecked());
    EXPECT_TRUE(r.option("OptlblRestaurantBSingle")->isChecked());
    EXPECT_FALSE(r.ChkFrontAll->isChecked());
    EXPECT_TRUE(r.ChkRestAll->isChecked());
    EXPECT_TRUE(r.OptYes->isChecked());
    r.ssTabPermission->setCurrentIndex(1);   // "Admin"
    r.cmdSaveUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "User permission for admin is fixed ...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbUserPermissionAdmin WHERE UserId = 'CLERK'"), 21);
    // Module Ok writes what its box shows, also on the first save.
    r.ChkRestAll->setChecked(false);
    r.cmdReOk_Click();
    EXPECT_EQ(moduleRow("CLERK", "Restaurant"), QStringList({"0", "0", "0"}));
    // Another id typed into the box is read before anything is saved.
    r.CboUserId->setEditText("NOBODY");
    prompts.clear();
    r.CboUserId_Change();
    EXPECT_EQ(prompts.texts(), QStringList({"Unknown user_id"}));
}

// The gift shop's rebill is the hub's "Giftshop Rebill" entry, which asks
// no right: the permission form offers no option for it, and a row an
// earlier version stored under "GiftshopRebill" stays as stored, read by
// nothing.
TEST_F(Users, TheGiftShopRebillAsksNoRightAndAStoredRowOfItStaysAsStored)
{
    addUser("CLERK", "pw", "User");
    database().exec("INSERT INTO tbUserPermissionAdmin(UserId, OptionName, Permission) VALUES('CLERK', 'GiftshopRebill', 0)");
    EXPECT_TRUE(pos::mayOpenRebill(database(), giftshop::giftShopDesk(), "CLERK", 0));
    frmReports& r = form<frmReports>();
    r.showUser("CLERK");
    EXPECT_EQ(r.option("OptGiftshopRebillYes"), nullptr);
    r.ssTabPermission->setCurrentIndex(1);   // "Admin"
    r.cmdSaveUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "User permission for admin is fixed ...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbUserPermissionAdmin WHERE UserId = 'CLERK' AND OptionName <> 'GiftshopRebill'"),
              21);
    EXPECT_EQ(count("SELECT Permission FROM tbUserPermissionAdmin WHERE UserId = 'CLERK' AND OptionName = 'GiftshopRebill'"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbUserPermissionAdmin WHERE UserId = 'CLERK' AND OptionName = 'GiftshopRebill'"),
              1);
    EXPECT_TRUE(pos::mayOpenRebill(database(), giftshop::giftShopDesk(), "CLERK", 0));
}

namespace {

// A click on the tab of that caption, as the Administrator changes tabs.
void clickPermissionTab(QTabWidget* tabs, const QString& caption)
{
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            QApplication::processEvents();
            return;
        }
    ADD_FAILURE() << "no tab " << caption.toStdString();
}

// A click on an option button of the rights form.
void clickPermissionOption(QRadioButton* option)
{
    ASSERT_NE(option, nullptr);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    QApplication::processEvents();
}

}  // namespace

// The Marketing and Admin tabs are read again at each click on them: a
// choice left unsaved on them gives way to the stored value on the way
// back; a user with no rows of the tab keeps what was chosen; the Night
// Audit tab is read once, at the opening.
TEST_F(Users, TheMarketingAndAdminTabsReadTheStoredValuesAgainAtEachClick)
{
    addUser("CLERK", "pw", "User");
    addUser("NEWBIE", "pw", "User");
    for (const char* name : {"All Company List", "Date To Date All Reports", "Date To Date User Wise",
                             "Referance Wise Company List"})
        database().exec("INSERT INTO tbUserPermissionMarketing(UserId, ReportName, Permission) VALUES(?, ?, ?)",
                        {QStringLiteral("CLERK"), QString::fromLatin1(name), QString(name) == "All Company List" ? 1 : 0});
    adminOption("CLERK", "RoomEntry", 1);
    reportRight("CLERK", "Banquet", 0);
    struct Case {
        const char* tab;
        const char* user;
        const char* clicked;  // the option clicked and left unsaved
        const char* shown;    // the option on show after leaving and coming back
    };
    const Case cases[] = {
        {"Marketing", "CLERK", "OptAllCompanyListNo", "OptAllCompanyListYes"},
        {"Marketing", "NEWBIE", "OptAllCompanyListYes", "OptAllCompanyListYes"},
        {"Admin", "CLERK", "OptRoomEntryNo", "OptRoomEntryYes"},
        {"Admin", "NEWBIE", "OptRoomEntryYes", "OptRoomEntryYes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tab) + " / " + c.user);
        frmReports& r = test::openForm<frmReports>();
        r.showUser(QString::fromLatin1(c.user));
        clickPermissionTab(r.ssTabPermission, c.tab);
        clickPermissionOption(r.option(c.clicked));
        ASSERT_TRUE(r.option(c.clicked)->isChecked());
        clickPermissionTab(r.ssTabPermission, "Night Audit");
        clickPermissionTab(r.ssTabPermission, c.tab);
        EXPECT_TRUE(r.option(c.shown)->isChecked());
        forms::unloadAll();
    }
    // The report tab keeps its unsaved click across the tabs.
    frmReports& r = test::openForm<frmReports>();
    r.showUser("CLERK");
    clickPermissionOption(r.option("OptBanquetMulti"));
    clickPermissionTab(r.ssTabPermission, "Marketing");
    clickPermissionTab(r.ssTabPermission, "Night Audit");
    EXPECT_TRUE(r.option("OptBanquetMulti")->isChecked());
    // Saved on the Marketing tab after coming back: the stored values.
    clickPermissionTab(r.ssTabPermission, "Marketing");
    clickPermissionOption(r.option("OptDateToDateUserWiseMKTYes"));
    clickPermissionTab(r.ssTabPermission, "Night Audit");
    clickPermissionTab(r.ssTabPermission, "Marketing");
    prompts.clear();
    r.cmdSaveUpdate->click();
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Message: User permission for reports is fixed ...!!!"});
    const RecordSet rows = database().query(
        "SELECT ReportName, Permission FROM tbUserPermissionMarketing WHERE UserId = 'CLERK' ORDER BY ReportName");
    QStringList stored;
    for (int i = 0; i < rows.rowCount(); ++i)
        stored << variantText(rows.at(i, "ReportName")) + "=" + variantText(rows.at(i, "Permission"));
    EXPECT_EQ(stored, (QStringList{"All Company List=1", "Date To Date All Reports=0", "Date To Date User Wise=0",
                                   "Referance Wise Company List=0"}));
}

// The user editor's Control Panel opens the rights editor on the user it
// shows, and the rights editor's Refresh opens a fresh one through the
// opener: nothing shown past it (the refused-show handler fails the test).
TEST_F(Users, TheControlPanelAndItsRefreshOpenTheRightsEditorThroughTheOpener)
{
    addUser("CLERK", "pw", "User");
    frmUserPesk& u = test::openForm<frmUserPesk>();
    u.txtUserID->setText("CLERK");
    u.cmdReports->click();
    auto* r = qobject_cast<frmReports*>(forms::findInstance(typeid(frmReports)));
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(r->CboUserId->currentText(), "CLERK");
    r->ssTabPermission->setCurrentIndex(1);
    r->cmdNew->click();
    auto* again = qobject_cast<frmReports*>(forms::findInstance(typeid(frmReports)));
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, r);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->CboUserId->currentText(), "CLERK");
    EXPECT_EQ(again->ssTabPermission->currentIndex(), 0);
}

// "&Control Panel" shows when the form opens and follows "Administration
// Setup" each time it is ticked or unticked, by the clerk or by a user loaded
// or the boxes cleared; a user loaded with the tick as it already stood
// leaves the button as it was.
TEST_F(Users, TheControlPanelFollowsEachChangeOfTheAdministrationTick)
{
    addUser("CLERK", "pw", "User", {{"menu_Admin", "0"}});
    addUser("SETUP", "pw", "User", {{"menu_Admin", "1"}});
    frmUserPesk& u = test::openForm<frmUserPesk>();
    QApplication::setActiveWindow(u.window());
    EXPECT_FALSE(u.cmdReports->isHidden()) << "shown as the form opens";
    const struct {
        const char* step;
        std::function<void()> run;
        bool shown;
    } steps[] = {
        {"a user without the tick loaded", [&] { u.Find_User("CLERK"); }, true},
        {"a user with the tick loaded", [&] { u.Find_User("SETUP"); }, true},
        {"Cancel clears the tick", [&] { QTest::mouseClick(u.cmdCancel, Qt::LeftButton); }, false},
        {"New User, the tick still clear", [&] {
             QTest::mouseClick(u.cmdNew, Qt::LeftButton);
             QTest::keyClicks(u.txtUserName, "Cashier One");  // left for the tick, so rightly
         }, false},
        {"the clerk ticks it", [&] { QTest::mouseClick(u.CheckAdmin, Qt::LeftButton); }, true},
        {"a user without the tick loaded", [&] { u.Find_User("CLERK"); }, false},
        {"the clerk ticks it by the space bar", [&] {
             u.CheckAdmin->setFocus();
             QTest::keyClick(u.CheckAdmin, Qt::Key_Space);
         }, true},
        {"and unticks it", [&] { QTest::mouseClick(u.CheckAdmin, Qt::LeftButton); }, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.run();
        test::settle();
        EXPECT_EQ(!u.cmdReports->isHidden(), s.shown);
    }
    EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.lastText());
}

// The report rows stand in two columns in the design's places, the
// marketing rows one below the other in theirs; the hidden outlets' rows
// take no place of a row shown.
TEST_F(Users, ThePermissionRowsStandInTheirPlacesOnTheirTabs)
{
    ASSERT_TRUE(windows::open("frmReports"));
    auto* r = qobject_cast<frmReports*>(forms::findInstance(typeid(frmReports)));
    ASSERT_NE(r, nullptr);
    r->resize(1366, 768);
    const struct {
        int tab;
        QStringList columns[2];  // the captions shown, from the top
    } tabs[] = {
        {0,
         {{"Revenue Statement", "Daily Collection", "Daily Collection All", "Booking Revenue RW", "Restaurant Reports",
           "Tolvex Bar Reports", "SPA Service"},
          {"Item Wise Revenue", "Room Wise Revenue", "Front Office Cash", "Foreign Exchange", "Housekeeping", "Banquet",
           "Void Report", "Monthly/Daily Sales", "F & B Revenue"}}},
        {5, {{"All Company List", "Referance Wise Company List", "Date To Date All Reports", "Date To Date User Wise"}, {}}},
    };
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        r->ssTabPermission->setCurrentIndex(t.tab);
        test::settle();
        QWidget* page = r->ssTabPermission->widget(t.tab);
        // Each shown caption label of a row (its frame holds the row's options).
        QList<QPair<QPoint, QString>> shown;
        for (QLabel* l : page->findChildren<QLabel*>())
            if (l->objectName().startsWith("lbl") && l->isVisibleTo(page))
                shown.append({l->mapTo(page, QPoint(0, 0)), l->text()});
        QList<int> lefts;
        for (const auto& [at, text] : shown)
            if (!lefts.contains(at.x()))
                lefts << at.x();
        std::sort(lefts.begin(), lefts.end());
        ASSERT_EQ(lefts.size(), t.columns[1].isEmpty() ? 1 : 2);
        for (int c = 0; c < lefts.size(); ++c) {
            QList<QPair<QPoint, QString>> column;
            for (const auto& s : shown)
                if (s.first.x() == lefts[c])
                    column << s;
            std::sort(column.begin(), column.end(), [](const auto& a, const auto& b) { return a.first.y() < b.first.y(); });
            QStringList captions;
            for (const auto& s : column)
                captions << s.second;
            EXPECT_EQ(captions, t.columns[c]) << "column " << c;
        }
    }
    EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.lastText());
}

TEST_F(Users, TwoFirstRightsSavesAtOnceLeaveOneSet)
{
    addUser("CLERK", "pw", "User");
    auto other = connectAgain();
    RightsSaveData d{"BOSS", "CLERK", RightsSet::Marketing, {{"All Company List", 1}}};
    EXPECT_EQ(saveRights(database(), d).kind, RightsSaveResult::Stored);
    d.values = {{"All Company List", 0}};
    EXPECT_EQ(saveRights(*other, d).kind, RightsSaveResult::Stored);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbUserPermissionMarketing WHERE UserId = 'CLERK'"), 4);
    EXPECT_EQ(count("SELECT Permission FROM tbUserPermissionMarketing WHERE UserId = 'CLERK' AND ReportName = 'All Company List'"),
              0);
}

TEST_F(Users, APasswordChangeNeedsTheLoggedInUsersIdAndPassword)
{
    addUser("CASHIER1", "025", "User");
    addUser("OTHER", "pw", "User");
    login("CASHIER1");
    frmPW& f = form<frmPW>();
    struct Case {
        const char* id;
        const char* old;
        const char* next;
        const char* confirm;
        std::vector<ui::Answer> answers;
        QStringList texts;
    };
    const QString wrong = "Sorry, Wrong password / Id, Please try again ...!!!";
    const std::vector<Case> cases = {
        {"CASHIER1", "bad", "new", "new", {}, {wrong}},
        // Another user's id is refused whether his password is right or not:
        // the answer never tells which.
        {"OTHER", "pw", "new", "new", {}, {"Sorry, Only same user can change the password ...!!!"}},
        {"OTHER", "bad", "new", "new", {}, {"Sorry, Only same user can change the password ...!!!"}},
        {"CASHIER1", "025", "new", "nwe", {}, {"Sorry, new password and confirm password is not same...!!!"}},
        {"CASHIER1", "025", "", "", {}, {"Empty field can't be stored"}},
        {"CASHIER1", "025", "123456789012345678901", "123456789012345678901", {}, {"Maximum allowed length 20"}},
        {"CASHIER1", "025", "new", "new", {ui::Answer::No}, {"Do you want to change your password ? "}},
        // The id is looked up as typed, as the login looks it up: a blank
        // before it makes it no user's; the letter case and a blank after it
        // do not count.
        {" CASHIER1", "025", "new", "new", {}, {wrong}},
        {"cashier1 ", "025", "n3w", "n3w", {ui::Answer::Yes},
         {"Do you want to change your password ? ", "Mr./Mrs. ( cashier1 ) Your password is updated successfully ...!!!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        prompts.clear();
        for (ui::Answer a : c.answers)
            prompts.answer(a);
        f.txtUserID->setText(c.id);
        f.txtPassword->setText(c.old);
        f.txtNewPassword->setText(c.next);
        f.txtConfirmpassword->setText(c.confirm);
        f.cmdOk_Click();
        EXPECT_EQ(prompts.texts(), c.texts);
    }
    EXPECT_TRUE(verifyPassword("n3w", column("CASHIER1", "password")));
    EXPECT_TRUE(verifyPassword("pw", column("OTHER", "password")));
    EXPECT_EQ(column("CASHIER1", "user_id"), "CASHIER1");
}

// A password set with blanks around it, in the user editor, through the
// password change or at the first start, is stored without them each way, so
// that each reader
// takes it alike: the login as typed but for blanks after it, the password
// change's old password without the blanks around it.
// The three passwords show a star for every typed character; the id shows as typed.
TEST_F(Users, ThePasswordChangeShowsAStarForEveryCharacterOfItsPasswords)
{
    frmPW& f = form<frmPW>();
    struct Case {
        const QLineEdit* box;
        QLineEdit::EchoMode echo;
    };
    const Case cases[] = {{f.txtUserID, QLineEdit::Normal},
                          {f.txtPassword, QLineEdit::Password},
                          {f.txtNewPassword, QLineEdit::Password},
                          {f.txtConfirmpassword, QLineEdit::Password}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        EXPECT_EQ(c.box->echoMode(), c.echo);
        if (c.echo == QLineEdit::Password) {
            EXPECT_EQ(c.box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, c.box), int('*'));
        }
    }
}

TEST_F(Users, APasswordSetWithBlanksAroundItIsTheSamePasswordWhicheverWayItWasSet)
{
    enum class SetBy { Editor, Change, FirstStart };
    struct Typed {
        const char* text;
        bool login;
        bool asOldPassword;
    };
    const Typed typed[] = {
        {"n3w", true, true},
        {"n3w  ", true, true},
        {"  n3w", false, true},
        {"  n3w  ", false, true},
        {"N3W", false, false},
    };
    // The first start last: it needs a database without users.
    const std::pair<SetBy, const char*> ways[] = {
        {SetBy::Editor, "EDITED"}, {SetBy::Change, "CHANGED"}, {SetBy::FirstStart, "FIRST"}};
    for (const auto& [way, id] : ways) {
        SCOPED_TRACE(id);
        if (way == SetBy::Editor) {
            frmUserPesk& f = typeNewUser(id, "  n3w  ");
            tick(f, "CheckFrontDesk");
            f.box("ChkRegistration")->setChecked(true);
            prompts.clear();
            prompts.answer(ui::Answer::Yes);
            f.cmdOk_Click();
            ASSERT_EQ(prompts.texts(), QStringList({"Are you sure you want to create a new User", "Created successfully"}));
        } else if (way == SetBy::FirstStart) {
            const QDate day = G().BusinessDate;
            database().exec("DELETE FROM tblUser");
            database().exec("DELETE FROM tblDate");
            frmFirstStart f;
            QTest::keyClicks(f.txtUserID, id);
            QTest::keyClicks(f.txtPwd, "  n3w  ");
            QTest::keyClicks(f.txtConfirm, "  n3w  ");
            QTest::keyClicks(f.header.txtHotelName, "Hotel Meghna View");
            f.dtpBusinessDate->setDate(day);
            prompts.clear();
            ASSERT_TRUE(f.cmdOk_Click());
            ASSERT_EQ(prompts.texts(), QStringList{frmFirstStart::nextStepsText()});
        } else {
            addUser(id, "old", "User");
            login(id);
            ASSERT_EQ(changePassword(database(), id, id, "old", "  n3w  ", "  n3w  ").kind,
                      PasswordChangeResult::Changed);
        }
        login(id);
        for (const Typed& t : typed) {
            SCOPED_TRACE(t.text);
            EXPECT_EQ(hotel::login::checkPassword(database(), id, t.text).has_value(), t.login);
            EXPECT_EQ(checkPasswordChange(database(), id, id, t.text, "next", "next").kind == PasswordChangeResult::Changed,
                      t.asOldPassword);
        }
    }
}

TEST_F(Users, ThePromptsPasswordDecidesThePurposeInOrderAndInAnyCase)
{
    setPromptPassword(database(), 1, "night-123");
    setPromptPassword(database(), 2, "REBILL");
    setPromptPassword(database(), 3, "rebill");   // the same as purpose 2: the lower purpose wins
    EXPECT_NE(readSetting(database(), setting::promptPassword(1)).toUpper(), "NIGHT-123");
    struct Case {
        const char* typed;
        int purpose;
    };
    // A blank before or after a password makes it wrong.
    for (const Case& c : {Case{"NIGHT-123", 1}, Case{"night-123", 1}, Case{"Rebill", 2}, Case{"", 0}, Case{"nope", 0},
                          Case{"night-123 ", 0}, Case{" night-123", 0}, Case{"rebill  ", 0}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(promptPurpose(database(), c.typed), c.purpose);
    }
    standIn({"frmRestRebill", "frmHKBillUpdate"});
    G().PasswordPurpose = 3;   // opened from the laundry report
    frmPassword& p = form<frmPassword>();
    EXPECT_FALSE(p.cmdOk->isEnabled());
    p.txtPW->setText("wrong");
    p.txtPW_Enter();
    EXPECT_EQ(prompts.lastText(), "Sorry, invalid password, please try again ...!!!");
    EXPECT_TRUE(p.txtPW->text().isEmpty());
    EXPECT_FALSE(p.cmdOk->isEnabled());
    EXPECT_EQ(G().PasswordPurpose, 3);   // a wrong password keeps the opener's
    p.txtPW->setText("rebill");
    p.txtPW_Enter();
    EXPECT_TRUE(p.cmdOk->isEnabled());
    EXPECT_EQ(p.matchedPurpose(), 2);
    EXPECT_EQ(G().PasswordPurpose, 2);   // the password typed decides
    p.txtPW->setText("night-123 ");
    p.txtPW_Enter();
    EXPECT_EQ(prompts.lastText(), "Sorry, invalid password, please try again ...!!!");
    EXPECT_FALSE(p.cmdOk->isEnabled());
    EXPECT_TRUE(p.txtPW->text().isEmpty());
    EXPECT_EQ(G().PasswordPurpose, 2);
    p.txtPW->setText("rebill");
    p.txtPW_Enter();
    p.cmdOk_Click();
    EXPECT_EQ(lastOpened().window, "frmRestRebill");
}

// The night audit's password, typed by keys into the prompt a restaurant
// report opened: Enter matches it whatever the opener preset; opened again
// meanwhile, the prompt comes forward with its text and match; Ok enables
// the main window's "Admin" item for a user without the administration menu
// and closes the prompt, whose next opening starts afresh.
TEST_F(Users, ThePromptsNightAuditPasswordEnablesTheAdminItemAndClosesThePrompt)
{
    addUser("CLERK", "pw", "User", {{"menu_Admin", "0"}, {"menu_Res1", "4"}});
    G().UserId = "CLERK";
    G().UserPassword = "pw";
    frmMDIHotel& m = form<frmMDIHotel>();
    setPromptPassword(database(), 1, "ab-123");
    ASSERT_FALSE(m.isItemEnabled("mnuNightAuditReport"));
    G().PasswordPurpose = 2;
    ASSERT_TRUE(windows::open("frmPassword"));
    frmPassword& p = form<frmPassword>();
    QTest::keyClicks(p.txtPW, "AB-123");
    QTest::keyClick(p.txtPW, Qt::Key_Return);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(p.cmdOk->isEnabled());
    EXPECT_EQ(p.txtPW->text(), "AB-123");
    EXPECT_EQ(G().PasswordPurpose, 1);
    ASSERT_TRUE(windows::open("frmPassword"));
    EXPECT_EQ(&form<frmPassword>(), &p);
    EXPECT_EQ(p.txtPW->text(), "AB-123");
    EXPECT_TRUE(p.cmdOk->isEnabled());
    QTest::mouseClick(p.cmdOk, Qt::LeftButton);
    test::settle();
    EXPECT_TRUE(m.isItemEnabled("mnuNightAuditReport"));
    EXPECT_EQ(forms::findInstance(typeid(frmPassword)), nullptr);
    ASSERT_TRUE(windows::open("frmPassword"));
    frmPassword& again = form<frmPassword>();
    EXPECT_EQ(again.txtPW->text(), "");
    EXPECT_FALSE(again.cmdOk->isEnabled());
    EXPECT_TRUE(m.isItemEnabled("mnuNightAuditReport"));
}

// The rebill password grants the one window OK opens, while it opens: not
// before OK, not after it, and nothing once the prompt is closed, though the
// program-wide purpose keeps the password's.
TEST_F(Users, TheRebillPasswordGrantsTheOneWindowChosenAndEndsWithThePrompt)
{
    setPromptPassword(database(), 2, "REBILL");
    frmPassword& p = form<frmPassword>();
    p.txtPW->setText("rebill");
    p.txtPW_Enter();
    EXPECT_EQ(G().PasswordPurpose, 2);
    EXPECT_EQ(G().PasswordGrant, 0);   // accepted, but nothing is open to it yet
    p.cmdExit_Click();
    EXPECT_EQ(G().PasswordPurpose, 2);
    EXPECT_EQ(G().PasswordGrant, 0);
    // A rebill opened after the prompt was closed finds no grant.
    prompts.clear();
    windows::open("frmRestRebill");
    EXPECT_EQ(prompts.texts(), QStringList{"Sorry, you have no permission to rebill ...!!!"});

    // OK: the grant holds while the chosen window opens, and then ends.
    QVector<int> grantWhileOpening;
    windows::registerWindow("frmRestRebill", [&] { grantWhileOpening << G().PasswordGrant; });
    frmPassword& again = form<frmPassword>();
    again.txtPW->setText("rebill");
    again.txtPW_Enter();
    again.cmdOk_Click();
    EXPECT_EQ(grantWhileOpening, QVector<int>{2});
    EXPECT_EQ(G().PasswordGrant, 0);
    hotel::outlets::registerOutletWindows();
    prompts.clear();
    windows::open("frmRestRebill");
    EXPECT_EQ(prompts.texts(), QStringList{"Sorry, you have no permission to rebill ...!!!"});
}

// The recap password shows the recap menu's Payment, but the rebill it
// opens still needs the user's own rebill right: the recap password is one
// word for the whole installation, and a rebill rewrites a settled bill.
TEST_F(Users, TheRecapMenusPaymentOpensTheRebillOnlyForAUserWithTheRebillRight)
{
    setSiteCode(database(), reports::kRecapPasswordKey, "RECAP");
    addUser("CASHIER", "pw", "User");
    login("CASHIER");
    struct Case {
        const char* what;
        int permission;   // -1: no row
        bool opens;
    };
    const Case cases[] = {
        {"no rights row", -1, false},
        {"the right withheld", 0, false},
        {"the right granted", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        database().exec("DELETE FROM tbUserPermissionAdmin WHERE UserId = 'CASHIER'");
        if (c.permission >= 0)
            adminOption("CASHIER", "RestRebill", c.permission);
        prompts.clear();
        ASSERT_TRUE(windows::open("frmRecapPara"));
        frmRecapPara& recap = form<frmRecapPara>();
        QTest::keyClicks(recap.txtPW, "recap");
        QTest::keyClick(recap.txtPW, Qt::Key_Return);
        ASSERT_FALSE(recap.cmdPaymentReceive->isHidden());
        QTest::mouseClick(recap.cmdPaymentReceive, Qt::LeftButton);
        EXPECT_EQ(forms::findInstance(std::type_index(typeid(frmRestRebill))) != nullptr, c.opens);
        EXPECT_EQ(prompts.texts(),
                  c.opens ? QStringList{} : QStringList{"Sorry, you have no permission to rebill ...!!!"});
        forms::unloadAll();
    }
}

TEST_F(Users, ALoginToAnAccountWhoseValidityIsNoIsRefused)
{
    addUser("GONE", "pw", "User", {{"p", "0"}});
    addUser("HERE", "pw", "User");
    EXPECT_FALSE(login::checkPassword(database(), "GONE", "pw").has_value());
    EXPECT_TRUE(login::checkPassword(database(), "HERE", "pw").has_value());
}

// The prompt's refusal, as the clerk types a word and presses Enter, is its
// one sentence under "Warning" with the information icon, and nothing more,
// whether no password is set yet or one is; the box is emptied and Ok stays
// off. The box carries no hint of where the passwords are kept.
TEST_F(Users, ThePromptsRefusalIsItsOneSentenceWhetherOrNotAPasswordIsSet)
{
    const auto typeAndEnter = [](QLineEdit* box, const QString& text) {
        box->setFocus();
        for (const QChar c : text) {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &k);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
    };
    frmPassword& p = test::openForm<frmPassword>();
    EXPECT_TRUE(p.txtPW->toolTip().isEmpty());
    struct Case {
        const char* setFirst;   // the purpose 1 password set before typing; empty: none set
        const char* typed;
    };
    for (const Case& c : {Case{"", "night-123"}, Case{"", ""}, Case{"night-123", "night-124"}}) {
        SCOPED_TRACE(std::string(c.setFirst) + " / " + c.typed);
        if (*c.setFirst)
            setPromptPassword(database(), 1, c.setFirst);
        prompts.clear();
        typeAndEnter(p.txtPW, c.typed);
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.lastText(), "Sorry, invalid password, please try again ...!!!");
        EXPECT_EQ(prompts.lastTitle(), "Warning");
        EXPECT_EQ(prompts.shown().last().icon, ui::Icon::Information);
        EXPECT_EQ(p.txtPW->text(), "");
        EXPECT_FALSE(p.cmdOk->isEnabled());
    }
    prompts.clear();
    typeAndEnter(p.txtPW, "NIGHT-123");
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(p.cmdOk->isEnabled());
}

// The waiter master as the clerk meets it: the boxes walked with Enter, the
// id stored without its blanks and the texts as typed; in the grid Enter
// moves to the next cell, in a cell being edited too, and the edit is kept;
// the name upper-cased as the grid is left is what "&Edit Entry" writes.
TEST_F(Users, TheWaiterMasterStoresTheBoxesAndEnterWalksTheGridsCells)
{
    database().exec("INSERT INTO tblWaiter(waiterno, Name, Address) VALUES(3, 'bob', 'x')");
    frmEmpEntry& f = test::openForm<frmEmpEntry>();
    f.DataGrid1->setFocus();
    f.DataGrid1->setCurrentCell(0, 0);
    test::settle();
    QTest::keyClick(f.DataGrid1, Qt::Key_Return);
    EXPECT_EQ(f.DataGrid1->currentColumn(), 1);
    QTest::keyClick(f.DataGrid1, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && editor != f.DataGrid1);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, "by");
    QTest::keyClick(editor, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(f.DataGrid1->currentRow(), 0);
    EXPECT_EQ(f.DataGrid1->currentColumn(), 2);
    f.txtEmployeeName->setFocus();
    test::settle();
    EXPECT_EQ(f.DataGrid1->item(0, 1)->text(), "BOBBY");
    f.cmdEditEntry_Click();
    EXPECT_EQ(database().scalar("SELECT Name FROM tblWaiter WHERE waiterno = 3").toString(), "BOBBY");

    f.cmdNewEntry_Click();
    test::settle();
    QTest::keyClicks(f.txtEmployeeId, " 7 ");
    QTest::keyClick(f.txtEmployeeId, Qt::Key_Return);
    QTest::keyClicks(f.txtEmployeeName, "ann o'neil");
    QTest::keyClick(f.txtEmployeeName, Qt::Key_Return);
    QTest::keyClicks(f.txtEmployeeAddress, "dhaka ");
    QTest::keyClick(f.txtEmployeeAddress, Qt::Key_Return);
    EXPECT_TRUE(f.cmdSave->hasFocus());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblWaiter"), 1);   // Enter does not press Save
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{});
    RecordSet rs = database().query("SELECT waiterno, Name, Address FROM tblWaiter WHERE waiterno = 7");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text("Name"), "ann o'neil");
    EXPECT_EQ(rs.text("Address"), "dhaka ");
    EXPECT_EQ(f.DataGrid1->rowCount(), 2);
    EXPECT_EQ(f.DataGrid1->item(1, 0)->text(), "7");
    EXPECT_TRUE(f.txtEmployeeId->text().isEmpty());
    EXPECT_FALSE(f.cmdEditEntry->isEnabled());

    f.txtEmployeeId->setText("8");
    f.txtEmployeeAddress->setText("x");
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{"Insert the (Employee Name)...!!!"});
    EXPECT_TRUE(f.txtEmployeeName->hasFocus());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblWaiter"), 2);
}

// The waiter master's id typed by keys: any whole number its column holds
// is stored trimmed (0 and a negative too, which the outlets' look-ups find);
// anything else is refused naming the box before anything is stored, the
// focus and the boxes kept, so the clerk can mend the id; an id already
// taken is no second row.
TEST_F(Users, TheWaiterMasterRefusesAnIdThatIsNoNewWholeNumberAndStoresNothing)
{
    database().exec("INSERT INTO tblWaiter(waiterno, Name, Address) VALUES(3, 'BOB', 'x')");
    frmEmpEntry& f = test::openForm<frmEmpEntry>();
    const QString past = "Employee Id must be a number from -2147483648 to 2147483647, without decimals ...!!!";
    const struct {
        const char* typed;
        QString message;  // empty: stored as `stored`
        qint64 stored;
    } cases[] = {
        {"12abc", past, 0},
        {"abc", past, 0},
        {"2.5", past, 0},
        {"2147483648", past, 0},
        {"-2147483649", past, 0},
        {" 3 ", "This Employee Id is already in use ...!!!", 0},
        {"0", {}, 0},
        {"-4", {}, -4},
        {"1000000", {}, 1000000},
        {" 2147483647 ", {}, 2147483647},
        {"-2147483648", {}, -2147483648LL},
    };
    int rows = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        f.cmdNewEntry_Click();
        test::settle();
        prompts.clear();
        QTest::keyClicks(f.txtEmployeeId, QString::fromLatin1(c.typed));
        QTest::keyClick(f.txtEmployeeId, Qt::Key_Return);
        QTest::keyClicks(f.txtEmployeeName, "ann");
        QTest::keyClick(f.txtEmployeeName, Qt::Key_Return);
        QTest::keyClicks(f.txtEmployeeAddress, "dhaka");
        QTest::keyClick(f.txtEmployeeAddress, Qt::Key_Return);
        QTest::keyClick(f.cmdSave, Qt::Key_Space);
        test::settle();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(prompts.texts(), QStringList{c.message});
            EXPECT_EQ(f.txtEmployeeId->text(), QString::fromLatin1(c.typed));
            EXPECT_EQ(f.txtEmployeeName->text(), "ann");
            EXPECT_TRUE(f.txtEmployeeId->hasFocus() || c.message != past);
        } else {
            EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
            EXPECT_TRUE(f.txtEmployeeId->text().isEmpty());
            ++rows;
            EXPECT_TRUE(database().exists("SELECT 1 FROM tblWaiter WHERE waiterno = ? AND Name = 'ann'", {c.stored}));
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblWaiter"), rows);
        EXPECT_EQ(f.DataGrid1->rowCount(), rows);
    }
}

// The guest message form by keys: closed until "&New", Enter in "Message
// For" moves to the message, the hour and minute picked from their lists
// (on the hour and in the hour after midnight too), and the row read back
// whole; "&Save" again after "&New" stores a second equal row.
TEST_F(Users, TheGuestMessageIsTypedByKeysAndItsRowReadBackWhole)
{
    frmMessage& f = test::openForm<frmMessage>();
    QApplication::setActiveWindow(f.window());
    EXPECT_EQ(f.size(), QSize(455, 391));   // 6825 x 5865 twips, as the form was drawn
    for (QWidget* w : std::initializer_list<QWidget*>{f.cboMessanger, f.txtMessage, f.DTPicker1, f.cboHour,
                                                      f.cboMinute, f.cmdSave})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(f.DTPicker1->date(), QDate::currentDate());
    EXPECT_EQ(f.cboHour->count(), 24);
    EXPECT_EQ(f.cboHour->itemText(0), "00");
    EXPECT_EQ(f.cboHour->itemText(23), "23");
    EXPECT_EQ(f.cboMinute->count(), 60);
    EXPECT_EQ(f.cboMinute->itemText(59), "59");

    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    test::settle();
    EXPECT_FALSE(f.cmdNew->isEnabled());
    EXPECT_TRUE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cboMessanger->hasFocus());
    QTest::keyClicks(f.cboMessanger, "Mr. O'Brien");
    QTest::keyClick(f.cboMessanger, Qt::Key_Return);
    EXPECT_TRUE(f.txtMessage->hasFocus());
    EXPECT_EQ(f.cboMessanger->count(), 0);  // the name typed is no entry of the empty list
    EXPECT_EQ(f.cboMessanger->currentText(), "Mr. O'Brien");
    QTest::keyClicks(f.txtMessage, "Call the desk, room 101");
    const QDate day(2024, 3, 5);
    f.DTPicker1->setDate(day);
    f.cboHour->setFocus();
    QTest::keyClicks(f.cboHour, "00");
    f.cboMinute->setFocus();
    QTest::keyClick(f.cboMinute, Qt::Key_End);
    ASSERT_EQ(f.cboHour->currentText(), "00");
    ASSERT_EQ(f.cboMinute->currentText(), "59");
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    test::settle();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cmdNew->isEnabled());
    EXPECT_TRUE(f.cmdNew->hasFocus());
    EXPECT_TRUE(f.txtMessage->isEnabled());
    EXPECT_EQ(f.txtMessage->text(), "Call the desk, room 101");

    auto rows = [&] {
        return database().query("SELECT user_Name, message, date, hr, mint, fldWorkstation FROM tblMessage");
    };
    RecordSet rs = rows();
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text("user_Name"), "Mr. O'Brien");
    EXPECT_EQ(rs.text("message"), "Call the desk, room 101");
    EXPECT_EQ(variantDate(rs.value("date")), day);
    EXPECT_EQ(variantNumber(rs.value("hr")), 0);
    EXPECT_EQ(variantNumber(rs.value("mint")), 59);
    EXPECT_EQ(rs.text("fldWorkstation"), database().workstation());

    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    test::settle();
    rs = rows();
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.at(1, "user_Name"), rs.at(0, "user_Name"));
    EXPECT_EQ(rs.at(1, "mint"), rs.at(0, "mint"));
}

// The user editor's boxes left every way a clerk leaves them (Tab, Shift+Tab,
// Enter, a click on another box) with what he might type wrongly: each
// refusal is its own message, shown once, and the box keeps the focus and
// what was typed; a digit typed into the name is refused as it is typed.
TEST_F(Users, TheEditorsBoxesRefuseWhatIsTypedWronglyHoweverTheyAreLeft)
{
    addUser("TAKEN", "pw", "User");
    frmUserPesk& f = test::openForm<frmUserPesk>();
    QApplication::setActiveWindow(f.window());
    enum class Leave { Tab, BackTab, Enter, Click };
    const struct {
        const char* box;
        const char* typed;
        const char* message;
    } cases[] = {
        {"txtUserID", "ABCDEFGHIJKLMNOPQRSTU", "Maximum allowed length 20"},
        {"txtUserID", "taken", "Duplicate user_id"},
        {"txtUserName", "12.5", "Enter Character as User name"},
        {"txtUserName", "", "Empty field can't be stored"},
        {"txtDesignation", "", "Empty field can't be stored"},
        {"txtPassword", "", "Empty field can't be stored"},
        {"txtPassword", "ABCDEFGHIJKLMNOPQRSTU", "Maximum allowed length 20"},
        {"txtConfirmPW", "px", "Incorrect password"},
        {"txtConfirmPW", "PW", "Incorrect password"},  // letter for letter
    };
    for (const auto& c : cases) {
        for (const Leave how : {Leave::Tab, Leave::BackTab, Leave::Enter, Leave::Click}) {
            SCOPED_TRACE(std::string(c.box) + " \"" + c.typed + "\" left by " + std::to_string(int(how)));
            f.cmdCancel_Click();  // New User is open only when idle
            QTest::mouseClick(f.cmdNew, Qt::LeftButton);
            test::settle();
            ASSERT_TRUE(f.txtUserName->hasFocus());
            // Every other box right, so only the box under test refuses.
            f.txtUserName->setText("Cashier One");
            f.txtDesignation->setText("Cashier");
            f.txtUserID->setText("NEW1");
            f.txtPassword->setText("pw");
            f.txtConfirmPW->setText("pw");
            auto* box = f.findChild<QLineEdit*>(QString::fromLatin1(c.box));
            ASSERT_TRUE(box);
            box->setFocus();
            test::settle();
            box->clear();
            // Typed as keys; the name's digits go in unrefused only by setText.
            if (QLatin1String(c.box) == QLatin1String("txtUserName"))
                box->setText(QString::fromLatin1(c.typed));
            else
                QTest::keyClicks(box, QString::fromLatin1(c.typed));
            prompts.clear();
            QWidget* elsewhere = box == f.txtUserName ? static_cast<QWidget*>(f.txtUserID) : f.txtUserName;
            switch (how) {
            case Leave::Tab: QTest::keyClick(box, Qt::Key_Tab); break;
            case Leave::BackTab: QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier); break;
            case Leave::Enter: QTest::keyClick(box, Qt::Key_Return); break;
            case Leave::Click: QTest::mouseClick(elsewhere, Qt::LeftButton); break;
            }
            test::settle();
            EXPECT_EQ(prompts.texts(), QStringList{QString::fromLatin1(c.message)});
            EXPECT_TRUE(box->hasFocus());
            EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
        }
    }
    // A digit typed into the name is refused at the key, the letters kept.
    f.cmdCancel_Click();
    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    test::settle();
    prompts.clear();
    QTest::keyClicks(f.txtUserName, "12abc");
    EXPECT_EQ(prompts.texts(), (QStringList{"User name should not be digit", "User name should not be digit"}));
    EXPECT_EQ(f.txtUserName->text(), "abc");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUser"), 2);
}

// Esc in each box typed into runs Cancel: the entry is emptied and locked,
// New User has the focus. The tick that ends the order takes neither Esc nor
// Enter: what was entered stays and the focus with it.
TEST_F(Users, EscCancelsFromEachTypedBoxButNotFromTheTick)
{
    frmUserPesk& f = test::openForm<frmUserPesk>();
    QApplication::setActiveWindow(f.window());
    const struct {
        QWidget* box;
        Qt::Key key;
        bool cancels;
    } cases[] = {
        {f.txtUserName, Qt::Key_Escape, true},   {f.txtDesignation, Qt::Key_Escape, true},
        {f.dtpJdate, Qt::Key_Escape, true},      {f.cboDepartment, Qt::Key_Escape, true},
        {f.txtUserID, Qt::Key_Escape, true},     {f.cboStatus, Qt::Key_Escape, true},
        {f.txtPassword, Qt::Key_Escape, true},   {f.txtConfirmPW, Qt::Key_Escape, true},
        {f.changePassword, Qt::Key_Escape, false}, {f.changePassword, Qt::Key_Return, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " key " + std::to_string(int(c.key)));
        f.cmdCancel_Click();
        QTest::mouseClick(f.cmdNew, Qt::LeftButton);
        test::settle();
        f.txtUserName->setText("Cashier One");
        f.txtDesignation->setText("Cashier");
        f.txtUserID->setText("NEW1");
        f.txtPassword->setText("pw");
        f.txtConfirmPW->setText("pw");
        f.changePassword->setChecked(true);
        c.box->setFocus();
        test::settle();
        prompts.clear();
        QTest::keyClick(c.box, c.key);
        test::settle();
        EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.lastText());
        EXPECT_EQ(f.txtUserID->text(), c.cancels ? "" : "NEW1");
        EXPECT_EQ(f.changePassword->isChecked(), !c.cancels);
        EXPECT_EQ(f.txtUserID->isEnabled(), !c.cancels);
        EXPECT_EQ(QApplication::focusWidget(), c.cancels ? static_cast<QWidget*>(f.cmdNew) : c.box);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUser"), 1);
}

// A new user typed by keys and saved with Enter at each question (its
// default): the row read back column by column. The joining date opens on
// the workstation's today, whatever the business date.
TEST_F(Users, ANewUserTypedByKeysIsStoredWholeColumnByColumn)
{
    // The day closed before midnight: the business date ahead of the calendar.
    const QDate tomorrow = QDate::currentDate().addDays(1);
    database().exec("UPDATE tblDate SET SDATE = ?", {tomorrow});
    G().BusinessDate = tomorrow;
    frmUserPesk& f = test::openForm<frmUserPesk>();
    QApplication::setActiveWindow(f.window());
    EXPECT_EQ(f.dtpJdate->date(), QDate::currentDate());
    EXPECT_TRUE(f.cmdNew->hasFocus());
    QTest::keyClick(f.cmdNew, Qt::Key_Space);
    test::settle();
    ASSERT_TRUE(f.txtUserName->hasFocus());
    // Enter walks the boxes in the editor's order.
    QTest::keyClicks(f.txtUserName, " Rahim Uddin ");
    QTest::keyClick(f.txtUserName, Qt::Key_Return);
    QTest::keyClicks(f.txtDesignation, " Night Auditor ");
    QTest::keyClick(f.txtDesignation, Qt::Key_Return);
    ASSERT_TRUE(f.dtpJdate->hasFocus());
    QTest::keyClick(f.dtpJdate, Qt::Key_Return);
    EXPECT_TRUE(prompts.shown().isEmpty());
    ASSERT_TRUE(f.cboDepartment->hasFocus());
    f.cboDepartment->setEditText(QString());
    QTest::keyClicks(f.cboDepartment, "Accounts ");
    QTest::keyClick(f.cboDepartment, Qt::Key_Return);
    ASSERT_TRUE(f.txtUserID->hasFocus());
    QTest::keyClicks(f.txtUserID, " Rahim ");
    QTest::keyClick(f.txtUserID, Qt::Key_Return);
    ASSERT_TRUE(f.cboStatus->hasFocus());
    QTest::keyClick(f.cboStatus, Qt::Key_Return);
    QTest::keyClicks(f.txtPassword, " Secret1 ");
    QTest::keyClick(f.txtPassword, Qt::Key_Return);
    QTest::keyClicks(f.txtConfirmPW, " Secret1 ");
    QTest::keyClick(f.txtConfirmPW, Qt::Key_Return);
    ASSERT_TRUE(f.changePassword->hasFocus());
    QTest::keyClick(f.changePassword, Qt::Key_Space);
    EXPECT_TRUE(prompts.shown().isEmpty());
    tick(f, "CheckFrontDesk");
    f.box("ChkForeignExchange")->setChecked(true);
    tick(f, "CheckGeneral");
    f.box("CheckUserMgt")->setChecked(true);
    f.CheckDailyGuestListRate->setChecked(true);
    prompts.clear();
    QTest::mouseClick(f.cmdOk, Qt::LeftButton);  // the question unscripted: its default, as Enter
    test::settle();
    EXPECT_EQ(prompts.texts(), QStringList({"Are you sure you want to create a new User", "Created successfully"}));

    const std::pair<const char*, QString> stored[] = {
        {"user_id", "Rahim"},          {"status", "User"},          {"change_password", "1"},
        {"user_name", "Rahim Uddin"},  {"designation", "Night Auditor"}, {"department", "Accounts"},
        {"menu_general", "1"},         {"menu_Res3", "0"},          {"menu_FDesk", "0E"},
        {"menu_BC", "0"},              {"Menu_HK", "0"},            {"menu_Res1", "0"},
        {"menu_Res2", "0"},            {"menu_Bar", "0"},           {"menu_Store", "0"},
        {"menu_Account", "0"},         {"menu_Admin", "0"},         {"menu_Report", "0"},
        {"pp", "0"},                   {"p", "1"},                  {"Mm", "0"},
        {"mnu_Rest3", "0"},            {"menu_SPA", "0"},           {"menu_Ban", "0"},
        {"menu_Res4", "0"},            {"menu_Res5", "0"},          {"mnuDailyGst", "0"},
        {"mnuExpt", "0"},              {"mnuDlyGst", "1"},
    };
    RecordSet rs = database().query("SELECT * FROM tblUser WHERE user_id = 'Rahim'");
    ASSERT_EQ(rs.rowCount(), 1);
    for (const auto& [column, value] : stored)
        EXPECT_EQ(rs.text(QString::fromLatin1(column)), value) << column;
    EXPECT_EQ(variantDate(rs.value("joining_date")), QDate::currentDate());
    EXPECT_TRUE(verifyPassword("Secret1", rs.text("password")));
    RecordSet audit = database().query("SELECT fldDetails, fldAction, fldWhat, fldDate, fldUser FROM tblAudit");
    ASSERT_EQ(audit.rowCount(), 1);
    EXPECT_EQ(audit.text("fldDetails"), "User Management Form");
    EXPECT_EQ(audit.text("fldAction"), "New User Create");
    EXPECT_EQ(audit.text("fldWhat"), "New User : Rahim");
    EXPECT_EQ(variantDate(audit.value("fldDate")), tomorrow);
    EXPECT_EQ(audit.text("fldUser"), variantText(G().UserId));
    // Back at rest: the boxes locked, New User offered.
    EXPECT_FALSE(f.txtUserID->isEnabled());
    EXPECT_TRUE(f.cmdNew->isEnabled());
}

// The password change by keys: Enter walks the four boxes; Enter in the
// confirmation refuses one that differs (the boxes kept, the focus stays) and
// moves to "&Ok" once they agree; "&Ok" by its key asks, Enter takes the
// question's default, and the boxes empty with the focus back on the id.
TEST_F(Users, ThePasswordChangeByKeys)
{
    addUser("CASHIER1", "025", "User");
    login("CASHIER1");
    frmPW& f = test::openForm<frmPW>();
    QApplication::setActiveWindow(f.window());
    f.txtUserID->setFocus();
    test::settle();
    QTest::keyClicks(f.txtUserID, "CASHIER1");
    QTest::keyClick(f.txtUserID, Qt::Key_Return);
    ASSERT_TRUE(f.txtPassword->hasFocus());
    QTest::keyClicks(f.txtPassword, "025");
    QTest::keyClick(f.txtPassword, Qt::Key_Return);
    ASSERT_TRUE(f.txtNewPassword->hasFocus());
    QTest::keyClicks(f.txtNewPassword, "Abc1");
    QTest::keyClick(f.txtNewPassword, Qt::Key_Return);
    ASSERT_TRUE(f.txtConfirmpassword->hasFocus());
    QTest::keyClicks(f.txtConfirmpassword, "abc1");  // the case counts
    prompts.clear();
    QTest::keyClick(f.txtConfirmpassword, Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{"Sorry, new password and confirm password is not same...!!!"});
    EXPECT_TRUE(f.txtConfirmpassword->hasFocus());
    EXPECT_EQ(f.txtConfirmpassword->text(), "abc1");
    EXPECT_EQ(f.txtNewPassword->text(), "Abc1");
    f.txtConfirmpassword->clear();
    QTest::keyClicks(f.txtConfirmpassword, "Abc1");
    prompts.clear();
    QTest::keyClick(f.txtConfirmpassword, Qt::Key_Return);
    EXPECT_TRUE(prompts.shown().isEmpty());
    ASSERT_TRUE(f.cmdOk->hasFocus());
    QTest::keyClick(f.cmdOk, Qt::Key_Space);  // the question unscripted: its default, as Enter
    test::settle();
    EXPECT_EQ(prompts.texts(), QStringList({"Do you want to change your password ? ",
                                            "Mr./Mrs. ( CASHIER1 ) Your password is updated successfully ...!!!"}));
    for (const QLineEdit* e : {f.txtUserID, f.txtPassword, f.txtNewPassword, f.txtConfirmpassword})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_TRUE(f.txtUserID->hasFocus());
    EXPECT_TRUE(verifyPassword("Abc1", column("CASHIER1", "password")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
}

// "&Save && Update" by the tab on show, each tab chosen by a click on its
// tab: the report and marketing tabs store their rows and say so, the
// admin tab its options; the three module-only tabs store nothing and say
// nothing; the button is off after any of them until "&Refresh". A stored
// report value no option stands for selects none and is written back as it
// was.
TEST_F(Users, SaveAndUpdateStoresTheTabOnShowAndOnlyOnce)
{
    addUser("CLERK", "pw", "User");
    for (const char* name : {"Banquet", "Daily Collection", "Daily Collection All", "Foreign Exchange",
                             "Front Office Cash", "Guest Ledger Control", "Housekeeping", "Item Wise Revenue",
                             "Night Audit", "Recapitulation", "Restaurant", "Restaurant1", "Restaurant2", "Restaurant3",
                             "Revenue Statement", "Room And FNB", "Room Wise Revenue", "SPA Service", "Void Report"})
        reportRight("CLERK", QString::fromLatin1(name), QLatin1String(name) == QLatin1String("Banquet") ? 5 : 0);
    const struct {
        const char* tab;
        const char* table;  // null: nothing stored
        int rows;
        const char* message;
    } cases[] = {
        {"Night Audit", "tbUserPermission", 19, "User permission for reports is fixed ...!!!"},
        {"Admin", "tbUserPermissionAdmin", 21, "User permission for admin is fixed ...!!!"},
        {"Front Office", nullptr, 0, nullptr},
        {"Restaurant", nullptr, 0, nullptr},
        {"House Keeping", nullptr, 0, nullptr},
        {"Marketing", "tbUserPermissionMarketing", 4, "User permission for reports is fixed ...!!!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        frmReports& r = test::openForm<frmReports>();
        QApplication::setActiveWindow(r.window());
        r.showUser("CLERK");
        test::settle();
        if (QLatin1String(c.tab) == QLatin1String("Night Audit")) {
            // Not "No": the administrator's window opens a report for any
            // value but 0.
            for (const char* o : {"OptBanquetNo", "OptBanquetSingle", "OptBanquetMulti"})
                EXPECT_FALSE(r.option(o)->isChecked()) << o;
        }
        QTabBar* bar = r.ssTabPermission->tabBar();
        int index = -1;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i) == QLatin1String(c.tab))
                index = i;
        ASSERT_GE(index, 0);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        test::settle();
        ASSERT_EQ(r.ssTabPermission->currentIndex(), index);
        prompts.clear();
        QTest::mouseClick(r.cmdSaveUpdate, Qt::LeftButton);
        test::settle();
        EXPECT_EQ(prompts.texts(), c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
        if (c.table) {
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE UserId = 'CLERK'").arg(c.table)), c.rows);
        }
        EXPECT_FALSE(r.cmdSaveUpdate->isEnabled());
        EXPECT_EQ(count("SELECT Permission FROM tbUserPermission WHERE UserId = 'CLERK' AND ReportName = 'Banquet'"), 5);
        r.cmdClose_Click();
        test::settle();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbUserPermissionFr WHERE UserId = 'CLERK'"), 0);

    // A form reused for another user shows none of the earlier user's choice.
    addUser("BOSS2", "pw", "User");
    reportRight("BOSS2", "Banquet", 2);
    frmReports& r = test::openForm<frmReports>();
    r.showUser("BOSS2");
    ASSERT_TRUE(r.option("OptBanquetMulti")->isChecked());
    r.showUser("CLERK");
    for (const char* o : {"OptBanquetNo", "OptBanquetSingle", "OptBanquetMulti"})
        EXPECT_FALSE(r.option(o)->isChecked()) << o;
    // A click still chooses, and the group is one choice again.
    QTest::mouseClick(r.option("OptBanquetSingle"), Qt::LeftButton);
    QTest::mouseClick(r.option("OptBanquetNo"), Qt::LeftButton);
    EXPECT_TRUE(r.option("OptBanquetNo")->isChecked());
    EXPECT_FALSE(r.option("OptBanquetSingle")->isChecked());
}

// The waiter master's Delete: the grid's current row goes at once, with no
// question; the button is then off until the grid takes the focus again.
// "&Close" hides the window, and shown again it is as it was left.
TEST_F(Users, TheWaiterMastersDeleteTakesTheCurrentRowAtOnceAndCloseKeepsTheWindow)
{
    database().exec("INSERT INTO tblWaiter(waiterno, Name, Address) VALUES(3, 'BOB', 'x'), (5, 'ANN', 'y'), (9, 'SAM', 'z')");
    frmEmpEntry& f = test::openForm<frmEmpEntry>();
    QApplication::setActiveWindow(f.window());
    test::settle();
    ASSERT_EQ(f.DataGrid1->rowCount(), 3);
    QTest::mouseClick(f.DataGrid1->viewport(), Qt::LeftButton, {},
                      f.DataGrid1->visualItemRect(f.DataGrid1->item(1, 1)).center());
    test::settle();
    ASSERT_TRUE(f.Cmddelete->isEnabled());
    prompts.clear();
    QTest::mouseClick(f.Cmddelete, Qt::LeftButton);
    test::settle();
    EXPECT_TRUE(prompts.shown().isEmpty());
    RecordSet rs = database().query("SELECT waiterno FROM tblWaiter ORDER BY waiterno");
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.integer(0), 3);
    EXPECT_EQ(variantText(rs.at(1, 0)), "9");
    EXPECT_EQ(f.DataGrid1->rowCount(), 2);
    EXPECT_FALSE(f.Cmddelete->isEnabled());
    QTest::mouseClick(f.DataGrid1->viewport(), Qt::LeftButton, {},
                      f.DataGrid1->visualItemRect(f.DataGrid1->item(0, 1)).center());
    test::settle();
    EXPECT_TRUE(f.Cmddelete->isEnabled());

    f.txtEmployeeName->setText("half typed");
    QTest::mouseClick(f.cmdClose, Qt::LeftButton);
    test::settle();
    EXPECT_FALSE(f.isVisible());
    frmEmpEntry& again = test::openForm<frmEmpEntry>();
    EXPECT_EQ(&again, &f);
    EXPECT_EQ(again.txtEmployeeName->text(), "half typed");
    EXPECT_EQ(again.DataGrid1->rowCount(), 2);
}

// The shared prompt by keys: the password typed (a star for each letter) and
// Enter; a match hands "&Ok" the focus and keeps the text; the prompt opened
// again meanwhile is the same window with its text and state; "&Ok" by its
// key opens the window of the password typed and closes the prompt.
TEST_F(Users, TheSharedPromptByKeys)
{
    setPromptPassword(database(), 3, "HK123");
    standIn({"frmRestRebill", "frmHKBillUpdate"});
    G().PasswordPurpose = 2;  // opened from a restaurant's report form
    ASSERT_TRUE(windows::open("frmPassword"));
    frmPassword& p = form<frmPassword>();
    QApplication::setActiveWindow(p.window());
    p.txtPW->setFocus();
    test::settle();
    EXPECT_EQ(p.txtPW->echoMode(), QLineEdit::Password);
    QTest::keyClicks(p.txtPW, "hk12");
    QTest::keyClick(p.txtPW, Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{"Sorry, invalid password, please try again ...!!!"});
    EXPECT_TRUE(p.txtPW->text().isEmpty());
    EXPECT_TRUE(p.txtPW->hasFocus());
    EXPECT_FALSE(p.cmdOk->isEnabled());
    prompts.clear();
    QTest::keyClicks(p.txtPW, "hk123");
    QTest::keyClick(p.txtPW, Qt::Key_Return);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(p.cmdOk->isEnabled());
    EXPECT_TRUE(p.cmdOk->hasFocus());
    EXPECT_EQ(p.txtPW->text(), "hk123");
    ASSERT_TRUE(windows::open("frmPassword"));  // brought forward, as it stands
    EXPECT_EQ(&form<frmPassword>(), &p);
    EXPECT_EQ(p.txtPW->text(), "hk123");
    EXPECT_TRUE(p.cmdOk->isEnabled());
    QApplication::setActiveWindow(p.window());
    p.cmdOk->setFocus();
    QTest::keyClick(p.cmdOk, Qt::Key_Space);
    test::settle();
    EXPECT_EQ(lastOpened().window, "frmHKBillUpdate");
    EXPECT_EQ(G().PasswordPurpose, 3);
    EXPECT_EQ(forms::findInstance(typeid(frmPassword)), nullptr);
}

// A user picked in the search list and changed by the keys: his own id left
// as it stands is no duplicate, a digit typed into the designation is
// refused at the key, empty password boxes keep his password, and Enter at
// the update question (its default) writes the row; Esc in a box cancels.
TEST_F(Users, AUserEditedByTheKeysKeepsHisPasswordAndIsUpdatedWhole)
{
    addUser("CLERK", "pw", "User", {{"menu_Ban", "12"}});
    database().exec("UPDATE tblUser SET designation = 'Cashier' WHERE user_id = 'CLERK'");
    const QString wholeRow = QStringLiteral("SELECT * FROM tblUser WHERE user_id = 'CLERK'");
    const QString before = test::storedRows(database(), wholeRow).value(0);
    frmUserPesk& f = test::openForm<frmUserPesk>();
    QApplication::setActiveWindow(f.window());
    prompts.onDialog([&](QDialog& d) {
        auto& s = static_cast<frmSearch&>(d);
        QTest::keyClicks(s.txtSearchAdvNo, "CLE");
        QTest::keyClick(s.lstExistAdvise, Qt::Key_Return);
        return s.result();
    });
    QTest::mouseClick(f.cmdSearch, Qt::LeftButton);
    test::settle();
    ASSERT_TRUE(f.EditMode);
    ASSERT_EQ(f.txtUserID->text(), "CLERK");
    prompts.clear();
    QTest::mouseClick(f.txtUserID, Qt::LeftButton);
    QTest::keyClick(f.txtUserID, Qt::Key_Tab);
    test::settle();
    EXPECT_TRUE(prompts.shown().isEmpty()) << "his own id is no duplicate";

    QTest::mouseClick(f.txtDesignation, Qt::LeftButton);
    f.txtDesignation->selectAll();
    QTest::keyClicks(f.txtDesignation, "Head 2Cashier");
    EXPECT_EQ(prompts.texts(), QStringList({"User designation should not be digit"}));
    EXPECT_EQ(prompts.lastTitle(), "Entry Error");
    EXPECT_EQ(f.txtDesignation->text(), "Head Cashier");
    QTest::keyClick(f.txtDesignation, Qt::Key_Backtab, Qt::ShiftModifier);
    test::settle();
    EXPECT_TRUE(f.txtUserName->hasFocus());

    prompts.clear();
    f.cmdOk->setFocus();
    QTest::keyClick(f.cmdOk, Qt::Key_Space);  // the update question unscripted: its default, as Enter
    test::settle();
    EXPECT_EQ(shownMessagesOf(prompts), QStringList({"Confirm Message: Are you sure you want to update the User information",
                                                     "Created: Updated successfully"}));
    // Only the designation changed; the password is the stored one.
    EXPECT_EQ(test::changedColumns(before, test::storedRows(database(), wholeRow).value(0)),
              QStringList({"designation=Cashier -> Head Cashier"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldWhat = 'New User : CLERK'"), 1);
    EXPECT_FALSE(f.txtUserID->isEnabled());
    EXPECT_FALSE(f.EditMode);

    // Esc in a box runs Cancel.
    QTest::keyClick(f.cmdNew, Qt::Key_Space);
    test::settle();
    ASSERT_TRUE(f.txtUserName->hasFocus());
    QTest::keyClicks(f.txtUserName, "Someone");
    QTest::keyClick(f.txtUserName, Qt::Key_Escape);
    test::settle();
    EXPECT_EQ(f.txtUserName->text(), "");
    EXPECT_FALSE(f.txtUserName->isEnabled());
    EXPECT_TRUE(f.cmdNew->hasFocus());
}

// The permission form by the keys: an arrow key chooses a report row's option,
// "&Save && Update" is pressed by its access key and stores that choice with
// the other rows as they were; another user's id typed over the box and left
// by Tab shows his stored rights.
TEST_F(Users, TheReportRightsAreChosenAndSavedByTheKeys)
{
    addUser("CLERK", "pw", "User");
    addUser("CASH", "pw", "User");
    reportRight("CLERK", "Banquet", 2);
    reportRight("CLERK", "Restaurant2", 1);
    reportRight("CASH", "Night Audit", 1);
    frmReports& r = test::openForm<frmReports>();
    QApplication::setActiveWindow(r.window());
    r.showUser("CLERK");
    test::settle();
    ASSERT_TRUE(r.option("OptBanquetMulti")->isChecked());
    r.option("OptBanquetMulti")->setFocus();
    QTest::keyClick(r.option("OptBanquetMulti"), Qt::Key_Left);
    test::settle();
    EXPECT_TRUE(r.option("OptBanquetSingle")->isChecked());
    prompts.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTest::qWait(250);  // a pressed access key shows before it clicks
    test::settle();
    EXPECT_EQ(shownMessagesOf(prompts), QStringList({"Message: User permission for reports is fixed ...!!!"}));
    EXPECT_FALSE(r.cmdSaveUpdate->isEnabled());
    const std::pair<const char*, int> stored[] = {{"Banquet", 1}, {"Restaurant2", 1}, {"Night Audit", 0}};
    for (const auto& [name, value] : stored)
        EXPECT_EQ(count("SELECT Permission FROM tbUserPermission WHERE UserId = 'CLERK' AND ReportName = ?", {name}),
                  value)
            << name;
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbUserPermission WHERE UserId = 'CLERK'"), 19);

    r.CboUserId->setFocus();
    r.CboUserId->lineEdit()->selectAll();
    QTest::keyClicks(r.CboUserId, "CASH");
    QTest::keyClick(r.CboUserId, Qt::Key_Tab);
    test::settle();
    EXPECT_TRUE(r.option("OptNightAuditSingle")->isChecked());
    EXPECT_TRUE(r.option("OptBanquetNo")->isChecked());
    EXPECT_TRUE(r.option("OptlblRestaurantKNo")->isChecked());
}

// A joining date moved past the workstation's today by the keys is refused
// however the box is left, the box keeping the focus and the date typed;
// today itself passes.
TEST_F(Users, AJoiningDateAheadOfTodayIsRefusedHoweverItsBoxIsLeft)
{
    frmUserPesk& f = test::openForm<frmUserPesk>();
    QApplication::setActiveWindow(f.window());
    enum class Leave { Tab, BackTab, Enter, Click };
    for (const Leave how : {Leave::Tab, Leave::BackTab, Leave::Enter, Leave::Click}) {
        SCOPED_TRACE(int(how));
        f.cmdCancel_Click();
        QTest::mouseClick(f.cmdNew, Qt::LeftButton);
        test::settle();
        // The boxes around it right, so only the date refuses.
        f.txtUserName->setText("Cashier One");
        f.txtDesignation->setText("Cashier");
        f.dtpJdate->setDate(QDate::currentDate());
        f.dtpJdate->setFocus();
        test::settle();
        ASSERT_TRUE(f.dtpJdate->hasFocus());
        f.dtpJdate->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClick(f.dtpJdate, Qt::Key_Up);
        ASSERT_EQ(f.dtpJdate->date(), QDate::currentDate().addDays(1));
        prompts.clear();
        switch (how) {
        case Leave::Tab: QTest::keyClick(f.dtpJdate, Qt::Key_Tab); break;
        case Leave::BackTab: QTest::keyClick(f.dtpJdate, Qt::Key_Backtab, Qt::ShiftModifier); break;
        case Leave::Enter: QTest::keyClick(f.dtpJdate, Qt::Key_Return); break;
        case Leave::Click: QTest::mouseClick(f.txtUserName, Qt::LeftButton); break;
        }
        test::settle();
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown()[0].text, "Joining date may not be forward date!");
        EXPECT_EQ(prompts.shown()[0].title, "Entry error");
        EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Warning);
        EXPECT_TRUE(f.dtpJdate->hasFocus());
        EXPECT_EQ(f.dtpJdate->date(), QDate::currentDate().addDays(1));
    }
    f.dtpJdate->setDate(QDate::currentDate());
    prompts.clear();
    QTest::keyClick(f.dtpJdate, Qt::Key_Tab);
    test::settle();
    EXPECT_TRUE(prompts.shown().isEmpty());
}
