// The command line: what is accepted, what ends the run and how, and that
// the help and the manual page name every setting the README gives an
// administrator.

#include "shell/commandline.h"

#include "core/db.h"
#include "core/schema.h"
#include "shell/schemas.h"
#include "statements/dailystatements.h"
#include "statements/daysums.h"
#include "statements/fnbrevenue.h"
#include "statements/headengine.h"
#include "statements/ledgercontrol.h"
#include "statements/revenuestatement.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hotel;
using Action = shell::CommandLine::Action;

namespace {

// Gives an empty string both for a file that can't be opened and for one with nothing in it, so
// the callers assert that the text isn't empty before they search it.
QString readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// An exitCode of -1 means the program never ended normally. The tests expect only 0 to 3, so a run
// that failed to start, hung or crashed can't pass for a good one.
struct Ran {
    int exitCode = -1;
    QString out;
    QString err;
};

// The built program, with no display and a home of its own.
Ran runProgram(const QStringList& args, const QString& home)
{
    // Starts from the caller's environment, then drops the variables that would give the child a
    // display or lead it away from the given home. With the XDG variables unset their standard
    // defaults hold, $HOME/.config and $HOME/.local/state, and those are the paths the tests
    // expect.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "HOTEL_SETTINGS", "XDG_CONFIG_HOME",
                             "XDG_DATA_HOME", "XDG_STATE_HOME"})
        env.remove(QString::fromLatin1(name));
    env.insert("HOME", home);
    QProcess p;
    p.setProcessEnvironment(env);
    // The arguments go to the program as a list with no shell between, so paths with spaces need
    // no quoting.
    p.start(QStringLiteral(HOTEL_BINARY), args);
    Ran r;
    // False after 60 seconds, and also when the program could not be started. The child is then
    // killed and waited for, so that it isn't still running when its QProcess is destroyed, and
    // the caller gets -1 with both texts empty.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    // QProcess::exitCode() means something only after a normal exit, so a crash is turned into -1
    // here.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

}  // namespace

// Works through a table of argument lists in this process, without starting the program. Besides
// the plain cases it fixes which answer wins: an unknown option is an error even when --help
// follows it or a valid action precedes it.
TEST(CommandLine, WhatIsAcceptedAndWhatEndsTheRun)
{
    // For each action but Error the expected text is empty. QString compares null and empty as
    // equal, so {} matches whichever of the two the parser leaves.
    struct Case {
        QStringList args;
        Action action;
        QString error;
    };
    // The rows for Qt's options also show that the parser knows which of them take a value. In
    // "-platform offscreen" the second word is consumed as the value; otherwise it would be
    // refused as an unexpected argument, as 'hotel.db' is. "-style=fusion" carries its value in
    // the same word, and "--reverse" takes none.
    const Case cases[] = {
        {{}, Action::Run, {}},
        {{"--driver", "postgres", "--pg-port=5433", "--pg-user", "hotel"}, Action::Run, {}},
        {{"--settings", "/tmp/h.ini", "--statement-timeout", "0", "--reports=/srv/Reports"}, Action::Run, {}},
        // Qt's own options, with one dash or two, go on to Qt.
        {{"-platform", "offscreen", "-style=fusion", "--reverse", "-display", ":1", "--sqlite-path", "x.db"},
         Action::Run,
         {}},
        {{"--help"}, Action::Help, {}},
        {{"--driver", "sqlite", "-h"}, Action::Help, {}},
        {{"--version"}, Action::Version, {}},
        {{"--check-day-sums"}, Action::CheckDaySums, {}},
        {{"--check-day-sums", "--driver", "sqlite", "--sqlite-path", "x.db"}, Action::CheckDaySums, {}},
        {{"--check-day-sums", "--frob"}, Action::Error, "unknown option '--frob'"},
        {{"--frob"}, Action::Error, "unknown option '--frob'"},
        {{"--frob", "--help"}, Action::Error, "unknown option '--frob'"},
        {{"--Driver", "sqlite"}, Action::Error, "unknown option '--Driver'"},
        // A password is never taken from the command line.
        {{"--pg-password", "secret"}, Action::Error, "unknown option '--pg-password'"},
        {{"--pg-host"}, Action::Error, "the option --pg-host needs a value"},
        {{"-style"}, Action::Error, "the option -style needs a value"},
        {{"hotel.db"}, Action::Error, "unexpected argument 'hotel.db'"},
        {{"-"}, Action::Error, "unexpected argument '-'"},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message. The checks below are EXPECTs, so one bad row doesn't
        // hide the ones after it.
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // "hotel" stands where argv[0] would, and the parser has to pass over it: read as an
        // argument, it would be refused like 'hotel.db'. The empty first row therefore tests a
        // list of one element.
        const shell::CommandLine got = shell::parseCommandLine(QStringList{"hotel"} + c.args);
        EXPECT_EQ(got.action, c.action);
        EXPECT_EQ(got.error, c.error);
    }
}

// Takes the names from the README and looks for them in the other two texts, so a setting added to
// the README alone fails here. It doesn't look the other way: a name found only in the help or the
// manual page goes unnoticed.
TEST(CommandLine, TheHelpAndTheManualPageNameEverySettingTheReadmeLists)
{
    const QString readme = readFile(QStringLiteral(HOTEL_SOURCE_DIR "/README.md"));
    ASSERT_FALSE(readme.isEmpty());
    const int from = readme.indexOf("## Settings");
    // The search starts one character on, so that it can't find the Settings heading itself. "\n##
    // " doesn't match a "\n### " heading, so subsections stay within the cut.
    const int to = readme.indexOf("\n## ", from + 1);
    ASSERT_GE(from, 0);
    const QString settings = readme.mid(from, to - from);

    QSet<QString> names;
    // Captures from just after an opening backtick to the first character that can't belong to a
    // name, so an option quoted with its value, such as `--pg-port=5433`, gives --pg-port. No
    // closing backtick is asked for.
    static const QRegularExpression quoted(QStringLiteral("`(HOTEL_[A-Z_]+|--[a-z-]+)"));
    for (auto it = quoted.globalMatch(settings); it.hasNext();)
        names << it.next().captured(1);
    // The keys of the example settings file.
    static const QRegularExpression key(QStringLiteral("^([a-z_]+)="), QRegularExpression::MultilineOption);
    // MultilineOption lets ^ match at the start of any line, so a line such as pg_port=5433 gives
    // pg_port. The set drops names that occur more than once.
    for (auto it = key.globalMatch(settings); it.hasNext();)
        names << it.next().captured(1);
    // Guards against an empty pass: if the README's layout changed and the patterns matched little
    // or nothing, the loop below would have nothing to check and would succeed.
    ASSERT_GE(names.size(), 30) << "the README's settings were not found";
    names.remove("--settings");  // listed, but spelled with its value in the help
    names << "--settings";

    const QString help = shell::helpText();
    // Manual page source writes a hyphen as "\-", so --pg-port may stand there as "\-\-pg\-port".
    // Undoing that lets the names be looked up as the README spells them.
    const QString manual = readFile(QStringLiteral(HOTEL_SOURCE_DIR "/data/hotel.1")).replace("\\-", "-");
    ASSERT_FALSE(manual.isEmpty());
    for (const QString& name : names) {
        EXPECT_TRUE(help.contains(name)) << "the help does not name " << name.toStdString();
        EXPECT_TRUE(manual.contains(name)) << "the manual page does not name " << name.toStdString();
    }
}

// Runs the built program three times in one temporary home. The look at that home comes last so
// that it covers the three runs, and it includes hidden entries because .config and .local would
// otherwise go unseen.
TEST(CommandLine, TheProgramAnswersWithoutADisplayAndWritesNothing)
{
    QTemporaryDir home;
    const Ran help = runProgram({"--help"}, home.path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: hotel [OPTION]...\n")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("  settings    " + home.path() + "/.config/hotel-operations/hotel.ini\n"))
        << help.out.toStdString();
    // The literals join to "<binary>/..", and cleanPath resolves that as text: /b/hotel/.. becomes
    // /b. The reports folder is thus expected beside the program, not under the home.
    EXPECT_TRUE(help.out.contains("  reports     " + QDir::cleanPath(HOTEL_BINARY "/..") + "/Reports\n"))
        << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("  error log   " + home.path() + "/.local/state/hotel-operations/hotel.log\n"))
        << help.out.toStdString();

    const Ran version = runProgram({"--version"}, home.path());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "Hotel Operations " HOTEL_VERSION "\n");

    // A wrong command line ends with status 2 and leaves standard output empty, so a script that
    // reads the output doesn't take the usage text for a result.
    const Ran wrong = runProgram({"--driver", "sqlite", "--frob"}, home.path());
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.out.isEmpty()) << wrong.out.toStdString();
    const QStringList lines = wrong.err.split('\n');
    // An ASSERT, because the next lines index into the list and would run past its end if the
    // program had written less.
    ASSERT_GE(lines.size(), 3) << wrong.err.toStdString();
    EXPECT_EQ(lines[0], "hotel: unknown option '--frob'");
    EXPECT_EQ(lines[1], "");
    // From "Usage:" on, the error text must equal the whole of --help's output. Both runs share
    // one home, so the paths printed in them are the same.
    EXPECT_EQ(wrong.err.mid(wrong.err.indexOf("Usage:")), help.out);

    // None of them made a settings file or a database.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

namespace {

// Statements sent to the embedded database `file` on a plain connection of
// no workstation (an administrator's own tool), in one transaction.
void sendPlainly(const QString& file, const QStringList& statements)
{
    {
        // The connection and its query live in an inner block because removeDatabase() must be
        // called only after the objects using the connection are gone; Qt warns that it is still
        // in use otherwise.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
        db.setDatabaseName(file);
        // ASSERT_TRUE returns from this function only, which is why the function is void. The
        // calling test goes on and fails at its own checks.
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(db.transaction());
        // A statement that fails is reported with its text and the rest are still tried, so one
        // run shows every failure.
        for (const QString& sql : statements)
            EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        EXPECT_TRUE(db.commit());
    }
    // Frees the name "plain", so the next call can add a connection under it.
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));
}

}  // namespace

// The administrator's check of the statements' kept sums, run with no
// window, each outcome with its exit status: a closed day's sums and their
// marks written together under the sums' permit taken by hand, and a closed
// day's function bill raised while its trigger was dropped and made again
// by hand, are each found, named and kept again from the rows (3); a check
// that finds nothing says so (0); one that cannot reach its database says
// why (1).
TEST(CommandLine, TheDaySumsCheckNamesAndKeepsAgainADayChangedUnderItsSums)
{
    QTemporaryDir home;
    const QString file = home.path() + "/hotel.db";
    const QDate closed(2026, 12, 17);
    const QString day = QStringLiteral("'%1'").arg(closed.toString(Qt::ISODate));
    const QStringList check = {"--check-day-sums", "--driver", "sqlite", "--sqlite-path", file};
    shell::registerSchemas();
    ConnectionSettings s;
    s.backend = Backend::SQLite;
    s.sqlitePath = file;
    {
        // The handle lasts only for this block, so the test's own connection is gone before the
        // program opens the same file. The later blocks do likewise.
        auto db = Database::open(s);
        schema::upgrade(*db);
        Database::setFixtureSeeding(*db, true);
        db->exec("DELETE FROM tblDate");
        // The one row of tblDate is set to 18 December, which puts the 17th behind it as a closed
        // day.
        db->exec("INSERT INTO tblDate(SDATE) VALUES(?)", {closed.addDays(1)});
        db->exec("INSERT INTO tblfunbill(functionno, date, PayMode, afterdiscount, scharge, taxamt) VALUES(1, ?, 'CASH', 4563, 0, 0)",
                 {closed});
        db->exec("INSERT INTO s1(itemid, date, scode, ammount, Bfast, roomno, gtype, close) VALUES(1, ?, 'SR001', 400, 'N', 101, "
                 "'FIT', 0), (2, ?, 'SL002', 30, 'N', 101, 'FIT', 0)",
                 {closed, closed});
        Database::setFixtureSeeding(*db, false);
        // The sums have to be kept before they are altered: the UPDATE below works on these rows
        // and would find nothing without them.
        reports::keepDaySums(*db, closed, closed);
        // The sums' permit taken by hand: 10 moved from the day's room
        // charge to its laundry in every grouping that keeps them apart,
        // and the marks written to match.
        const Dialect& d = db->dialect();
        // Only keys that have both a 400 row and a 30 row are touched: 400 becomes 390 and 30
        // becomes 40, so the total of 430 stays the same. A grouping that holds the two as one 430
        // is left alone. Permit, change and revocation go in one transaction.
        sendPlainly(file, {d.grantPermitSql("tbldaysums"),
                           QStringLiteral("UPDATE tblDaySums SET s0 = CASE WHEN s0 = 400 THEN 390 ELSE 40 END WHERE s0 IN (400, 30) "
                                          "AND fldKey IN (SELECT fldKey FROM tblDaySums WHERE s0 = 400) AND fldKey IN "
                                          "(SELECT fldKey FROM tblDaySums WHERE s0 = 30)"),
                           d.revokePermitSql("tbldaysums")});
        // Works out for each key what its mark must say after the change: the number of rows and
        // the sum of their prints. With the marks rewritten from this, rows and marks agree with
        // each other, and only a comparison with the underlying rows can show the difference.
        const RecordSet rs = db->query(QStringLiteral("SELECT fldKey, COUNT(*), SUM(%1) FROM tblDaySums GROUP BY fldKey")
                                           .arg(reports::daySumRowPrintSql(d, {})));
        QStringList marks{d.grantPermitSql("tbldaysums")};
        // The figures are cast to qint64 because arg() writes a double with six significant digits
        // by default, which would spoil a large print.
        for (int r = 0; r < rs.rowCount(); ++r)
            marks << QStringLiteral("UPDATE tblDaySumMark SET fldRows = %1, fldPrint = %2 WHERE fldKey = '%3'")
                         .arg(qint64(variantNumber(rs.at(r, 1))))
                         .arg(qint64(variantNumber(rs.at(r, 2))))
                         .arg(variantText(rs.at(r, 0)));
        marks << d.revokePermitSql("tbldaysums");
        sendPlainly(file, marks);
        // Makes sure the change took hold. Without a 390 row the check would have nothing to find,
        // and the failure would show up later as a puzzling exit status.
        ASSERT_GT(variantNumber(db->scalar("SELECT COUNT(*) FROM tblDaySums WHERE s0 = 390")), 0);
    }
    const QString madeAgain = "The kept sums of 1 day(s) no longer agreed with their rows and were made again from them: 2026-12-17\n";
    const QString agree = "The statements' kept sums agree with their rows on every closed day.\n";
    Ran ran = runProgram(check, home.path());
    EXPECT_EQ(ran.exitCode, 3) << ran.err.toStdString();
    EXPECT_EQ(ran.out, madeAgain);
    {
        // The altered rows must be gone and the day must have marks again, which tells sums made
        // again from sums merely dropped.
        auto db = Database::open(s);
        EXPECT_EQ(variantNumber(db->scalar("SELECT COUNT(*) FROM tblDaySums WHERE s0 = 390")), 0);
        EXPECT_GT(variantNumber(db->scalar("SELECT COUNT(*) FROM tblDaySumMark WHERE fldDay = ?", {closed})), 0);
    }
    // The second run shows that the repair was stored: with nothing changed in between, the status
    // falls from 3 to 0.
    ran = runProgram(check, home.path());
    EXPECT_EQ(ran.exitCode, 0) << ran.err.toStdString();
    EXPECT_EQ(ran.out, agree);

    {
        auto db = Database::open(s);
        // sqlite_master holds the trigger's own CREATE statement. It is read before the drop, so
        // that the trigger can be made again word for word.
        const QString made = variantText(db->scalar("SELECT sql FROM sqlite_master WHERE name = 'trg_daysums_tblfunbill_upd'"));
        ASSERT_FALSE(made.isEmpty());
        db->exec("DROP TRIGGER trg_daysums_tblfunbill_upd");
        Database::setFixtureSeeding(*db, true);
        // Runs while the trigger is absent, so the trigger can't act on the change. The single
        // bill goes from 4563 to 4582, and the sums kept for that day still rest on 4563. Making
        // the trigger again afterwards leaves the schema looking as it did.
        db->exec("UPDATE tblfunbill SET afterdiscount = afterdiscount + 19");
        Database::setFixtureSeeding(*db, false);
        db->exec(made);
    }
    ran = runProgram(check, home.path());
    EXPECT_EQ(ran.exitCode, 3) << ran.err.toStdString();
    EXPECT_EQ(ran.out, madeAgain);
    {
        auto db = Database::open(s);
        EXPECT_GT(variantNumber(db->scalar("SELECT COUNT(*) FROM tblDaySumMark WHERE fldDay = ?", {closed})), 0);
        // Asks the check directly in this process, at the Regrouped depth, so the result doesn't
        // rest on the command's printed words alone.
        EXPECT_TRUE(reports::checkDaySums(*db, {}, reports::DaySumCheckDepth::Regrouped).changed.empty());
    }
    ran = runProgram(check, home.path());
    EXPECT_EQ(ran.exitCode, 0) << ran.err.toStdString();
    EXPECT_EQ(ran.out, agree);

    // Ties the help text to the statuses tested here, so that changing one without the other
    // fails.
    const QString help = shell::helpText();
    EXPECT_TRUE(help.contains("status 0: every day agreed, 3: days were made again")) << help.toStdString();
    EXPECT_TRUE(help.contains("1: the check could not run")) << help.toStdString();
    // The folder "gone" is never created, so the database can't be opened there. The reason goes
    // to standard error with the program's name before it, and standard output stays empty.
    const Ran failed =
        runProgram({"--check-day-sums", "--driver", "sqlite", "--sqlite-path", home.path() + "/gone/hotel.db"}, home.path());
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.out.isEmpty()) << failed.out.toStdString();
    EXPECT_TRUE(failed.err.startsWith("hotel: The folder of the database file does not exist")) << failed.err.toStdString();
}

// A hotel whose closed days are as their sums keep them: after every
// statement that keeps sums has run, and a grouping of no such statement
// with them, the administrator's check finds every day agreeing, exits 0
// and takes no mark.
TEST(CommandLine, TheDaySumsCheckOfAnUnchangedHotelExitsNoughtWhateverItsStatementsKept)
{
    QTemporaryDir home;
    const QString file = home.path() + "/hotel.db";
    const QDate closed(2026, 12, 17);
    shell::registerSchemas();
    ConnectionSettings s;
    s.backend = Backend::SQLite;
    s.sqlitePath = file;
    // Declared outside the block because the count taken before the program runs is compared with
    // the one after it.
    int marks = 0;
    {
        auto db = Database::open(s);
        schema::upgrade(*db);
        Database::setFixtureSeeding(*db, true);
        db->exec("DELETE FROM tblDate");
        db->exec("INSERT INTO tblDate(SDATE) VALUES(?)", {closed.addDays(1)});
        // The rows lie on two closed days, the 16th and the 17th, and some amounts have fractions
        // (700.25 and 400.5), so agreement is tested on more than whole numbers and a single day.
        db->exec("INSERT INTO tblfunbill(functionno, date, PayMode, afterdiscount, scharge, taxamt) VALUES(1, ?, 'CASH', 4563, 0, 0)",
                 {closed});
        db->exec("INSERT INTO tblfun_dtl_dtl(itemid, functionno, itemtype, BanCon, Amount, service, tax, credittype, date) "
                 "VALUES(1, 1, 'FOOD', 'BAN', 700.25, 70, 0, 'CASH', ?)",
                 {closed.addDays(-1)});
        db->exec("INSERT INTO s1(itemid, date, scode, ammount, service, tax, Bfast, roomno, gtype, payment, close) VALUES"
                 "(1, ?, 'SR001', 400.5, 40, 66, 'N', 101, 'FIT', 'N', 0), (2, ?, 'SL002', 30, 3, 0, 'N', 101, 'FIT', 'N', 0), "
                 "(3, ?, 'SR001', 1200, 120, 198, 'N', 102, 'FIT', 'N', 0)",
                 {closed, closed, closed.addDays(-1)});
        Database::setFixtureSeeding(*db, false);
        reports::runRevenueStatement(*db, closed, 10);
        reports::runFnbRevenue(*db, {QDate(closed.year(), 1, 1), closed});
        reports::runLedgerControl(*db, closed);
        // Run with the last argument both false and true, so that the sums kept for either form
        // are in the database when the check comes.
        reports::runServiceVatStatement(*db, closed, false);
        reports::runServiceVatStatement(*db, closed, true);
        reports::runNightAudit(*db, closed, 10);
        // A grouping built by hand. The seeded rooms are 101 and 102, so leaving out room 9876
        // makes the grouping a different one without taking any seeded row from it.
        reports::Source own;
        own.relation = "s1";
        own.figure = "ammount";
        own.codes = {"SR001"};
        own.roomsLeftOut = {"9876"};
        // Called for the sums it keeps; the figures it returns aren't looked at.
        reports::sumSources(*db, {&own}, {{QDate(closed.year(), 1, 1), closed}});
        marks = int(variantNumber(db->scalar("SELECT COUNT(*) FROM tblDaySumMark")));
        // A lower bound, so that the run below is known to have a number of kept groupings to go
        // through and can't agree for want of any.
        ASSERT_GT(marks, 6);
    }
    const Ran ran = runProgram({"--check-day-sums", "--driver", "sqlite", "--sqlite-path", file}, home.path());
    EXPECT_EQ(ran.exitCode, 0) << ran.err.toStdString();
    EXPECT_EQ(ran.out, "The statements' kept sums agree with their rows on every closed day.\n");
    auto db = Database::open(s);
    // An equal count shows that the check dropped no mark on a hotel where nothing had changed.
    EXPECT_EQ(int(variantNumber(db->scalar("SELECT COUNT(*) FROM tblDaySumMark"))), marks);
}

// The list of tables the kept sums watch emptied past its own trigger
// (dropped and made again by hand), or cut by one table: every start before
// the fix found the triggers as made, and the command exited 0 saying every
// day agreed while no statement read the sums. The command now makes the
// list again, names it on its output and in the error log and exits 3; the
// statements are served from the kept sums again, and the next run agrees.
TEST(CommandLine, TheDaySumsCheckMakesAgainAWatchListEmptiedPastItsTriggerAndNamesIt)
{
    QTemporaryDir home;
    const QString file = home.path() + "/hotel.db";
    const QDate closed(2026, 12, 17);
    const QStringList check = {"--check-day-sums", "--driver", "sqlite", "--sqlite-path", file};
    shell::registerSchemas();
    ConnectionSettings s;
    s.backend = Backend::SQLite;
    s.sqlitePath = file;
    // Held for the whole test because keptNow passes pointers to these elements; the vector
    // mustn't be changed or go away while they are in use.
    const std::vector<reports::GroupSpec> specs = reports::revenueStatementGroupSpecs();
    // Counts how many of the revenue statement's groupings are given as kept from 1 January on.
    // The test compares this number before the list is cut, after it, and once the command has
    // run.
    const auto keptNow = [&](Database& db) {
        std::vector<const reports::GroupSpec*> all;
        for (const reports::GroupSpec& g : specs)
            all.push_back(&g);
        return reports::prepareDaySums(db, all, QDate(closed.year(), 1, 1)).kept.size();
    };
    QString deleteTrigger;
    int watched = 0;
    qsizetype kept = 0;
    {
        auto db = Database::open(s);
        schema::upgrade(*db);
        Database::setFixtureSeeding(*db, true);
        db->exec("DELETE FROM tblDate");
        db->exec("INSERT INTO tblDate(SDATE) VALUES(?)", {closed.addDays(1)});
        db->exec("INSERT INTO s1(itemid, date, scode, ammount, Bfast, roomno, gtype, close) VALUES(1, ?, 'SR001', 400, 'N', 101, "
                 "'FIT', 0)",
                 {closed});
        Database::setFixtureSeeding(*db, false);
        reports::runRevenueStatement(*db, closed, 10);
        kept = keptNow(*db);
        ASSERT_GT(kept, 0);
        // The number of watched tables is read from the database instead of being written here, so
        // the expected messages stay right when a table is added to the list.
        watched = int(variantNumber(db->scalar("SELECT COUNT(*) FROM tblDaySumWatch")));
        deleteTrigger = variantText(db->scalar("SELECT sql FROM sqlite_master WHERE name = 'trg_daysums_watch_del'"));
        ASSERT_FALSE(deleteTrigger.isEmpty());
    }
    const QString log = home.path() + "/.local/state/hotel-operations/hotel.log";
    // Each way pairs the statement that cuts the list with the words the command must use for what
    // was left. If 12 tables were watched, the second would read "11 of its 12 tables, without
    // s1".
    const struct {
        const char* what;
        QString taken;
        QString held;
    } ways[] = {
        {"emptied", "DELETE FROM tblDaySumWatch", QStringLiteral("none of its %1 tables").arg(watched)},
        {"one table taken", "DELETE FROM tblDaySumWatch WHERE fldTable = 's1'",
         QStringLiteral("%1 of its %2 tables, without s1").arg(watched - 1).arg(watched)},
    };
    // The second way starts from the database the first one leaves, so it relies on the command
    // having filled the list and put the triggers back.
    for (const auto& w : ways) {
        SCOPED_TRACE(w.what);
        // Clears the log so that the entry found below comes from this pass. On a pass where there
        // is no file yet, remove() just returns false.
        QFile::remove(log);
        // Drop, delete and re-creation go in one transaction, with the trigger's own text put back
        // last. The next start therefore finds the trigger in place and the list short.
        sendPlainly(file, {"DROP TRIGGER trg_daysums_watch_del", w.taken, deleteTrigger});
        {
            // Shows that opening the database doesn't mend the list by itself, and that fewer
            // groupings are kept while it is short. The repair seen afterwards is thus the
            // command's doing.
            auto db = Database::open(s);
            ASSERT_LT(int(variantNumber(db->scalar("SELECT COUNT(*) FROM tblDaySumWatch"))), watched);
            EXPECT_LT(keptNow(*db), kept) << "the statements still read the sums";
        }
        // The same sentence is looked for twice: whole on standard output, and without its final
        // newline in the error log, after that entry's own prefix.
        const QString named = "The list of tables the statements' kept sums watch (tblDaySumWatch) held " + w.held
            + ". It was made again with its triggers, and every closed day's kept sums were dropped: the statements keep "
              "them again from the rows.\n";
        Ran ran = runProgram(check, home.path());
        EXPECT_EQ(ran.exitCode, 3) << ran.err.toStdString();
        EXPECT_EQ(ran.out, named);
        QFile logged(log);
        ASSERT_TRUE(logged.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(logged.readAll());
        EXPECT_TRUE(text.contains("kept rows made again: " + named.trimmed())) << text.toStdString();
        {
            // The list is back to its full count and as many groupings are kept as before the cut.
            // The marks for the closed day show that its sums were kept anew after being dropped.
            auto db = Database::open(s);
            EXPECT_EQ(int(variantNumber(db->scalar("SELECT COUNT(*) FROM tblDaySumWatch"))), watched);
            EXPECT_EQ(keptNow(*db), kept);
            EXPECT_GT(variantNumber(db->scalar("SELECT COUNT(*) FROM tblDaySumMark WHERE fldDay = ?", {closed})), 0);
        }
        // Run again with nothing changed, the command must find the list whole and report
        // agreement, not the same repair once more.
        ran = runProgram(check, home.path());
        EXPECT_EQ(ran.exitCode, 0) << ran.err.toStdString();
        EXPECT_EQ(ran.out, "The statements' kept sums agree with their rows on every closed day.\n");
    }
}
