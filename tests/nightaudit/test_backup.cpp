// The day close's backup restored: every table equal to the database it was
// made of, also when another workstation writes while an embedded database
// is copied; a server database comes back through pg_restore.

#include "nafixture.h"

#include "admin/adminsettings.h"
#include "admin/backup.h"
#include "nightaudit/dayclose.h"
#include "core/progress.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <atomic>
#include <thread>

using namespace hotel;
using namespace hotel::nightaudit;

namespace {

// Closes the day or copies the database under test, then opens the copy as a second database and
// compares the two. Each test starts from five occupied rooms with a charge and a credit apiece,
// and the backup folder setting points at a temporary folder of its own. The comparison helpers
// read both supported backends, while tests that fit only one of them skip on the other.
class Backup : public NightAuditTest {
protected:
    QTemporaryDir dir;

    void prepare() override
    {
        NightAuditTest::prepare();
        admin::writeSetting(database(), admin::setting::backupFolder, dir.path());
        for (int room = 101; room <= 105; ++room) {
            guestRoom(room);
            line(room, "SR001", "5000");
            // The credit comes after the breakfast flag and the close flag, so both are spelled
            // out. With the charge above, each room gets two open lines that leave 5000 - 1250.50
            // = 3749.50.
            line(room, "SP004", "0", "N", 0, "1250.50");
        }
    }

    // Both queries sort by name, so two lists can be compared directly. Views are left out, and so
    // are SQLite's own sqlite_ tables.
    QStringList tables(Database& db)
    {
        const RecordSet rs = db.backend() == Backend::SQLite
            ? db.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name")
            : db.query("SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema() "
                       "AND table_type = 'BASE TABLE' ORDER BY table_name");
        QStringList out;
        for (const QVariantList& row : rs.rows())
            out << variantText(row[0]);
        return out;
    }

    // Every row of a table as text, sorted: equal tables give equal lists.
    QStringList content(Database& db, const QString& table)
    {
        // A table name cannot be a bound parameter, so it goes into the text; it comes from
        // tables().
        const RecordSet rs = db.query(QStringLiteral("SELECT * FROM %1").arg(table));
        QStringList out;
        for (const QVariantList& row : rs.rows()) {
            QStringList cells;
            // NULL gets a mark of its own, or it would equal an empty text: the row (101, NULL,
            // '') becomes "101|<null>|".
            for (const QVariant& v : row)
                cells << (v.isNull() ? QStringLiteral("<null>") : variantText(v));
            out << cells.join(QLatin1Char('|'));
        }
        // Without ORDER BY the row order is not fixed and may differ in a copy. Duplicates stay in
        // the list, so losing one of two equal rows still shows.
        out.sort();
        return out;
    }

    void expectSameTables(Database& source, Database& copy)
    {
        const QStringList names = tables(source);
        // Two databases without tables would compare equal, so an empty list fails here. The
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_FALSE(names.isEmpty());
        EXPECT_EQ(tables(copy), names);
        for (const QString& t : names)
            EXPECT_EQ(content(copy, t), content(source, t)) << qPrintable(t);
    }
};

}  // namespace

TEST_F(Backup, TheCloseAndTheBackupReportHowFarTheyHaveGone)
{
    progress::Recorder seen;
    progress::setReporter(&seen);
    // Declared after the recorder and so destroyed before it: the reporter is reset while the
    // recorder still exists, also when an ASSERT returns early.
    struct Off {
        ~Off() { progress::setReporter(nullptr); }
    } off;
    ASSERT_FALSE(closeDay(database(), clerkContext(), day, CloseRunner::ServiceEntry, Money::fromTaka(110)).refusal);
    // The result is not checked here, since the backup's task has to end whether or not a dump
    // could be made.
    backupAfterClose(database(), day.addDays(1));
    ASSERT_EQ(seen.titles(), QStringList({"Closing the day", "Backing up the database"}));
    const progress::Recorder::Task& close = seen.tasks()[0];
    EXPECT_TRUE(close.ended);
    EXPECT_EQ(close.total, 5);
    EXPECT_EQ(close.lastDone, 5);
    // An embedded file is checked first, before the close writes anything.
    EXPECT_EQ(close.texts.value(0),
              database().backend() == Backend::SQLite ? "Checking the database file" : "Checking the day");
    EXPECT_TRUE(close.texts.contains("Checking the day"));
    EXPECT_TRUE(close.texts.contains("Posting the room rent"));
    EXPECT_TRUE(seen.tasks()[1].ended);

    // A close refused (the day is closed now) still ends its report.
    seen.clear();
    EXPECT_TRUE(closeDay(database(), clerkContext(), day, CloseRunner::ServiceEntry, Money::fromTaka(110)).refusal);
    ASSERT_EQ(seen.tasks().size(), 1);
    EXPECT_TRUE(seen.tasks()[0].ended);
}

TEST_F(Backup, TheRestoredBackupEqualsTheDatabaseTableByTable)
{
    ASSERT_FALSE(closeDay(database(), clerkContext(), day, CloseRunner::ServiceEntry, Money::fromTaka(110)).refusal);
    if (database().backend() == Backend::PostgreSQL && admin::dumpProgramFor(database()).isEmpty())
        GTEST_SKIP() << "no pg_dump on this machine";
    const DayCloseBackup b = backupAfterClose(database(), day.addDays(1));
    ASSERT_TRUE(b.result.ok) << b.result.failure.toStdString();
    EXPECT_FALSE(QFileInfo::exists(b.result.file + ".part"));

    ConnectionSettings s = settings();
    if (database().backend() == Backend::SQLite) {
        // An embedded backup is itself a database file, so the same settings with another path
        // open it beside the source.
        s.sqlitePath = b.result.file;
        auto copy = Database::open(s, QStringLiteral("restored"));
        expectSameTables(database(), *copy);
        return;
    }
    // A server backup: restored by pg_restore into a database of its own.
    const QString restored = QStringLiteral("restored_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    database().exec(QStringLiteral("CREATE DATABASE %1").arg(restored));
    // The pg_restore beside the dump program is preferred, as an older one may not read a newer
    // pg_dump's archive; otherwise the PATH decides.
    const QString pgRestore = QFileInfo(admin::dumpProgramFor(database())).dir().filePath("pg_restore");
    QProcess p;
    p.start(QFileInfo::exists(pgRestore) ? pgRestore : QStringLiteral("pg_restore"),
            {"--no-owner", "--host", s.host, "--port", QString::number(s.port), "--username", s.user, "--dbname",
             restored, b.result.file});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    {
        // The block closes the copy's connection before the DROP below, which PostgreSQL refuses
        // while a session is still connected.
        ConnectionSettings r = s;
        r.database = restored;
        auto copy = Database::open(r, QStringLiteral("restored"));
        expectSameTables(database(), *copy);
    }
    database().exec(QStringLiteral("DROP DATABASE %1").arg(restored));
}

TEST_F(Backup, AnEmbeddedBackupIsOneConsistentStateWhileAnotherWorkstationWrites)
{
    if (database().backend() != Backend::SQLite)
        GTEST_SKIP() << "the server's dump is consistent by itself";
    // Lines enough that the copy takes a moment.
    database().exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                    "INSERT INTO s1(itemid, date, billno, roomno, Sname, ammount, credit, close, scode, service, tax) "
                    "SELECT 1000 + i, '2026-12-17', 'X', 101, 'Filler', 1, 0, 0, 'SR002', 0, 0 FROM n");
    // Counted after the filler and before the writer starts, so it is the least the copy may hold.
    const int before = int(variantNumber(database().scalar("SELECT COUNT(*) FROM s1")));
    std::atomic<bool> stop{false};
    std::atomic<int> written{0};
    // The writer opens a connection of its own, as another workstation would, and stops after 2000
    // lines even if never told to.
    std::thread writer([&] {
        auto db = Database::open(settings(), QStringLiteral("writer"));
        for (int i = 0; !stop.load() && i < 2000; ++i) {
            db->exec("INSERT INTO s1(itemid, date, billno, roomno, Sname, ammount, credit, close, scode, service, tax) "
                     "VALUES(?, '2026-12-17', 'W', 102, 'Written meanwhile', 1, 0, 0, 'SR002', 0, 0)",
                     {100000 + i});
            ++written;
        }
    });
    // Waits for the first line, so that the writer is surely at work when the backup begins.
    while (written.load() == 0)
        std::this_thread::yield();
    const DayCloseBackup b = backupAfterClose(database(), day);
    // The writer is joined before any ASSERT can return, because destroying a thread that is still
    // joinable ends the program. After the join, the written count is final too.
    stop = true;
    writer.join();
    ASSERT_TRUE(b.result.ok) << b.result.failure.toStdString();

    ConnectionSettings s = settings();
    s.sqlitePath = b.result.file;
    auto copy = Database::open(s, QStringLiteral("restored"));
    EXPECT_EQ(copy->scalar("PRAGMA integrity_check").toString(), "ok");
    const int inCopy = int(variantNumber(copy->scalar("SELECT COUNT(*) FROM s1")));
    EXPECT_GE(inCopy, before);
    EXPECT_LE(inCopy, before + written.load());
    // The lines written meanwhile are in the copy as a run from the first:
    // a state the database passed through, nothing torn.
    const int meanwhile = int(variantNumber(copy->scalar("SELECT COUNT(*) FROM s1 WHERE billno = 'W'")));
    EXPECT_EQ(inCopy, before + meanwhile);
    // Item numbers run from 100000 without gaps, so 7 lines must end at 100006; a higher maximum
    // would mean an earlier line is missing. With no lines MAX is NULL, hence the condition.
    if (meanwhile > 0) {
        EXPECT_EQ(variantNumber(copy->scalar("SELECT MAX(itemid) FROM s1 WHERE billno = 'W'")), 100000 + meanwhile - 1);
    }
}

TEST_F(Backup, AMissingPgDumpIsNamedAndTheCloseStands)
{
    if (database().backend() != Backend::PostgreSQL)
        GTEST_SKIP() << "an embedded database needs no dump program";
    admin::setDumpProgram(QString());
    // The path lies inside the test's own empty folder, so nothing is found there even on a
    // machine that has pg_dump.
    admin::writeSetting(database(), admin::setting::backupPgDump, dir.filePath("no/such/pg_dump"));
    ASSERT_FALSE(closeDay(database(), clerkContext(), day, CloseRunner::ServiceEntry, Money::fromTaka(110)).refusal);
    const DayCloseBackup b = backupAfterClose(database(), day.addDays(1));
    EXPECT_FALSE(b.result.ok);
    EXPECT_EQ(b.failureMessage(),
              "No database backup was made: pg_dump was not found (install postgresql-client or set BackupPgDump).");
    // The business date has moved on to 18 December: the failed backup does not undo the close.
    EXPECT_EQ(database().scalar("SELECT SDATE FROM tblDate").toDate(), day.addDays(1));
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.bak", "*.part"}, QDir::Files).isEmpty());
}
