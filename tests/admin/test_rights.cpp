/*
 * Checks who receives rights, how they are stored and how they are read back, across three tables:
 * report levels, module flags and administrator options. Rows get there through the first start
 * window, the schema upgrade, storeModuleRight or the fixture's helpers, and readHubRights gathers
 * them into one HubRights for a user. User ids are kept as typed but matched without regard to
 * letter case, whereas the names of the rights must match exactly. A right without a row, or with
 * an empty or zero value, counts as no access.
 */
#include "adminfixture.h"

#include "admin/adminschema.h"
#include "core/schema.h"
#include "shell/windows/frmfirststart.h"

#include <QDateEdit>
#include <QLineEdit>

using namespace hotel;
using namespace hotel::admin;

class Rights : public AdminTest {
protected:
    // Every right, as the three tables hold them for one user.
    void expectEveryRight(const QString& user)
    {
        // The counts are taken from the tables and the names are then read back through
        // readHubRights, so the right number of rows under wrong names would still fail.
        EXPECT_EQ(count("SELECT COUNT(*) FROM tbUserPermission WHERE UserId = ? AND Permission = 2", {user}), 19);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tbUserPermissionFr WHERE UserId = ? AND fldAdd = '1' AND fldEdit = '1' "
                        "AND fldDelete = '1'",
                        {user}),
                  6);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tbUserPermissionAdmin WHERE UserId = ? AND Permission = 1", {user}), 21);
        // The id is upper-cased here while the rows keep it as typed, so this also covers the
        // match regardless of case.
        const HubRights r = readHubRights(database(), user.toUpper());
        for (const QString& n : reportNames())
            EXPECT_EQ(r.reportLevel(n), "2") << qPrintable(n);
        // Comparing whole sets also catches a right that was granted but is not on the list.
        EXPECT_EQ(r.modules, QSet<QString>(moduleNames().begin(), moduleNames().end()));
        EXPECT_EQ(r.adminOptions, QSet<QString>(adminOptionNames().begin(), adminOptionNames().end()));
    }
    int rightsRows(const QString& user)
    {
        // The sum over the three tables is 0 only when none of them holds a row for the user.
        return count("SELECT COUNT(*) FROM tbUserPermission WHERE UserId = ?", {user})
            + count("SELECT COUNT(*) FROM tbUserPermissionFr WHERE UserId = ?", {user})
            + count("SELECT COUNT(*) FROM tbUserPermissionAdmin WHERE UserId = ?", {user});
    }
};

TEST_F(Rights, TheStoredNamesSortInTheOrderTheyAreHandedOut)
{
    // Sorted both with and without regard to case: the order must hold under either, since
    // databases differ in how they collate text.
    QStringList sorted = reportNames();
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(sorted, reportNames());
    sorted.sort(Qt::CaseSensitive);
    EXPECT_EQ(sorted, reportNames());
    EXPECT_EQ(adminOptionNames().size(), 21);
    QStringList options = adminOptionNames();
    // removeDuplicates returns how many entries it took out, so 0 means that the names are all
    // distinct.
    EXPECT_EQ(options.removeDuplicates(), 0);
}

TEST_F(Rights, TheFirstStartGivesTheFirstAdministratorEveryRight)
{
    // With no user and no business date, the database looks as it does before the first start.
    database().exec("DELETE FROM tblUser");
    database().exec("DELETE FROM tblDate");
    frmFirstStart f;
    // The blanks around the id are dropped but its lower case is kept: the rights are looked up
    // under "boss" below.
    f.txtUserID->setText(" boss ");
    f.header.txtHotelName->setText("Hotel Meghna View");
    f.txtPwd->setText("pw");
    f.txtConfirm->setText("pw");
    f.dtpBusinessDate->setDate(QDate(2024, 3, 30));
    ASSERT_TRUE(f.cmdOk_Click());
    expectEveryRight("boss");
    // The login upper-cases the id; the rows are found all the same.
    EXPECT_EQ(readHubRights(database(), "BOSS").adminOptions.size(), 21);
}

TEST_F(Rights, AnExistingDatabaseGetsTheTablesWithItsAdministratorsHoldingEveryRight)
{
    // A database from before the rights tables: users, and no admin module yet.
    database().exec("DROP VIEW vwPreviousGuest");
    database().exec("DROP INDEX ix_PreviousGuest_sdate_room");
    database().exec("DROP VIEW vwMKTvandorInfo");  // the reservations' company view reads the offers
    database().exec("DROP VIEW vwMKTvandor");      // so does the sales discount list
    // The tables go after the views that read them, because PostgreSQL refuses to drop a table
    // while a view depends on it.
    for (const char* t : {"tbUserPermission", "tbUserPermissionFr", "tbUserPermissionAdmin", "srt3", "tblSetp",
                          "MKTDiscount", "tbUserPermissionMarketing", "tblWaiter"})
        database().exec(QStringLiteral("DROP TABLE %1").arg(QLatin1String(t)));
    // Without its version row the admin module counts as not installed, so the upgrade creates its
    // tables again and hands out the rights.
    database().exec("DELETE FROM tblSchemaVersion WHERE fldModule = 'admin'");
    addUser("Chief", "pw", "Administrator");
    addUser("lower", "pw", "administrator");  // the main window gives this status nothing either
    addUser("clerk", "pw", "User");
    schema::upgrade(database());
    // BOSS is not added here but comes with the fixture, and is an administrator like Chief.
    expectEveryRight("BOSS");
    expectEveryRight("Chief");
    // The status is compared with its letter case: "Administrator" gets the rights,
    // "administrator" gets none.
    EXPECT_EQ(rightsRows("lower"), 0);
    EXPECT_EQ(rightsRows("clerk"), 0);
    EXPECT_EQ(schema::installedVersion(database(), "admin"), 4);
    // The table must come with its one row, as the restaurant rates are kept in a single record.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblSetp"), 1);
}

TEST_F(Rights, EachRightIsReadByItsOwnNameAndAMissingOneIsNoAccess)
{
    struct Case {
        const char* what;
        // What is stored for the user comes first, in these three lists; what must be read back
        // follows in the other three.
        std::vector<std::pair<const char*, QVariant>> reports;
        std::vector<std::pair<const char*, const char*>> modules;
        std::vector<std::pair<const char*, int>> options;
        std::vector<std::pair<const char*, const char*>> levels;  // report -> level read ("" = none)
        QStringList grantedModules;
        QStringList grantedOptions;
    };
    const std::vector<Case> cases = {
        {"nothing stored", {}, {}, {}, {{"Banquet", ""}, {"Void Report", ""}}, {}, {}},
        // Read by position the two rows would become the first two reports' levels.
        {"a partial set",
         {{"Room Wise Revenue", 2}, {"Void Report", 1}},
         {{"Marketing", "1"}, {"Admin", "0"}},
         {{"RoomEntry", 1}, {"ServiceVatDoller", 0}},
         {{"Banquet", ""}, {"Daily Collection", ""}, {"Room Wise Revenue", "2"}, {"Void Report", "1"}},
         {"Marketing"},
         {"RoomEntry"}},
        {"an empty value",
         {{"Banquet", QVariant()}},
         {{"Admin", ""}},
         {{"DayClose", 0}},
         {{"Banquet", ""}},
         {},
         {}},
        // "admin" is not the module "Admin", nor "roomentry" the option "RoomEntry".
        {"names compare as stored",
         {{"banquet", 2}},
         {{"admin", "1"}},
         {{"roomentry", 1}},
         {{"Banquet", ""}},
         {"admin"},
         {"roomentry"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows of the case before are removed, so that each case sees nothing but its own.
        for (const char* t : {"tbUserPermission", "tbUserPermissionFr", "tbUserPermissionAdmin"})
            database().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        for (const auto& [n, v] : c.reports)
            reportRight("clerk", n, v);
        for (const auto& [n, v] : c.modules)
            moduleRight("clerk", n, v);
        for (const auto& [n, v] : c.options)
            adminOption("clerk", n, v);
        // Another user's rights never reach this one.
        reportRight("other", "Banquet", 2);
        moduleRight("other", "Front Office", "1");
        adminOption("other", "WaiterEntry", 1);

        const HubRights r = readHubRights(database(), "CLERK");
        // The flags tell whether rows exist, not whether they grant anything: the empty Banquet
        // value sets hasReportRows although its level reads as none.
        EXPECT_EQ(r.hasReportRows, !c.reports.empty());
        EXPECT_EQ(r.hasModuleRows, !c.modules.empty());
        EXPECT_EQ(r.hasAdminRows, !c.options.empty());
        // Levels are stored as numbers and read as text, so a stored 2 is expected as "2".
        for (const auto& [report, level] : c.levels)
            EXPECT_EQ(r.reportLevel(report), level) << report;
        // A row is not yet a right: Admin stored as "0" stays out of the set, while Marketing
        // stored as "1" is in it.
        EXPECT_EQ(r.modules, QSet<QString>(c.grantedModules.begin(), c.grantedModules.end()));
        EXPECT_EQ(r.adminOptions, QSet<QString>(c.grantedOptions.begin(), c.grantedOptions.end()));
    }
}

TEST_F(Rights, AModuleRightIsStoredAsTickedInOneRow)
{
    struct Case {
        bool granted;
        // The add, edit and delete flags, which a module right sets all alike.
        QStringList row;
    };
    addUser("clerk", "pw", "User");
    // The first save of a module stores the tick as set: a cleared tick is
    // no right, not all three.
    for (const Case& c : {Case{false, {"0", "0", "0"}}, Case{true, {"1", "1", "1"}}, Case{false, {"0", "0", "0"}}}) {
        ModuleRightData d{"BOSS", "clerk", "Admin", c.granted};
        EXPECT_EQ(storeModuleRight(database(), d).kind, ModuleRightResult::Stored);
        EXPECT_EQ(moduleRow("clerk", "Admin"), c.row);
    }
    // A second workstation storing the same module updates the one row.
    auto other = connectAgain();
    // The id is given in capitals this time and must still find the row of "clerk"; otherwise the
    // count below would be 2.
    EXPECT_EQ(storeModuleRight(*other, {"BOSS", "CLERK", "Admin", true}).kind, ModuleRightResult::Stored);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbUserPermissionFr"), 1);
    EXPECT_EQ(moduleRow("clerk", "Admin"), QStringList({"1", "1", "1"}));
}

TEST_F(Rights, OnlyAnAdministratorOrAHolderOfTheAdminModuleGrantsModules)
{
    addUser("clerk", "pw", "User");
    // The lower-case status does not make an administrator, so chief is refused just as clerk is.
    addUser("chief", "pw", "administrator");
    addUser("target", "pw", "User");
    struct Case {
        const char* grantor;
        ModuleRightResult::Kind kind;
    };
    for (const Case& c : {Case{"clerk", ModuleRightResult::NotAllowed}, Case{"chief", ModuleRightResult::NotAllowed},
                          Case{"nobody", ModuleRightResult::NotAllowed}, Case{"", ModuleRightResult::NotAllowed},
                          Case{"BOSS", ModuleRightResult::Stored}}) {
        SCOPED_TRACE(c.grantor);
        // Clears the target's modules, so that a row found afterwards can only come from this
        // grantor.
        database().exec("DELETE FROM tbUserPermissionFr WHERE UserId = 'target'");
        EXPECT_EQ(storeModuleRight(database(), {c.grantor, "target", "Marketing", true}).kind, c.kind);
        // Checks both directions: a refusal leaves no row behind, and a grant does leave one.
        EXPECT_EQ(moduleRow("target", "Marketing").isEmpty(), c.kind != ModuleRightResult::Stored);
    }
    // The Admin module is the right to grant.
    moduleRight("clerk", "Admin", "1");
    EXPECT_EQ(storeModuleRight(database(), {"clerk", "target", "Restaurant", true}).kind, ModuleRightResult::Stored);
    // A target made of blanks is turned down even for an administrator, with a result of its own.
    EXPECT_EQ(storeModuleRight(database(), {"BOSS", "  ", "Restaurant", true}).kind, ModuleRightResult::NoUser);
}

TEST_F(Rights, AUserIdWithAnApostropheIsStoredAndFoundAsTyped)
{
    // An apostrophe ends a text literal in SQL, so this id works only where it is passed as a
    // parameter, both in storing and in reading.
    addUser("o'neil", "pw", "User");
    EXPECT_EQ(storeModuleRight(database(), {"BOSS", "o'neil", "Marketing", true}).kind, ModuleRightResult::Stored);
    reportRight("o'neil", "Banquet", 1);
    adminOption("o'neil", "WaiterEntry", 1);
    // Read in capitals as well, so the apostrophe and the match regardless of case are tested
    // together.
    const HubRights r = readHubRights(database(), "O'NEIL");
    EXPECT_EQ(r.modules, QSet<QString>({"Marketing"}));
    EXPECT_EQ(r.reportLevel("Banquet"), "1");
    EXPECT_EQ(r.adminOptions, QSet<QString>({"WaiterEntry"}));
    EXPECT_EQ(moduleRow("o'neil", "Marketing"), QStringList({"1", "1", "1"}));
}
