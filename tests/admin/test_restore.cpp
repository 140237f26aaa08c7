// A backup restored the way the README says: an embedded database's .bak put
// in the place of the damaged file, a server's dump restored by pg_restore
// into a database of its own. Either comes back as the backup was made, with
// what was entered after it gone.

#include "admin/backup.h"
#include "core/schema.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

using namespace hotel;

namespace {

class Restore : public test::DbTest {
protected:
    // Holds the live copy and the backups of one test, and is deleted with its contents when the
    // fixture goes.
    QTemporaryDir dir;

    static void addNote(Database& db, const QString& what)
    {
        // The id comes from the database that is passed in, so a restored copy numbers on from its
        // own rows. notes() sorts by this id, which makes the reading order the order of entry.
        const qint64 id = db.nextId(QStringLiteral("tblAudit"), QStringLiteral("fldId"));
        db.exec("INSERT INTO tblAudit(fldId, fldDetails, fldAction, fldDate, fldTime, fldUser, fldWhat) "
                "VALUES(?, 'Restore', ?, ?, '10:00:00 AM', 'ADMIN', '')",
                {id, what, QDate(2026, 12, 17)});
    }
    static QStringList notes(Database& db)
    {
        QStringList out;
        // The record set is kept: its rows die with it.
        const RecordSet rs = db.query("SELECT fldAction FROM tblAudit WHERE fldDetails = 'Restore' ORDER BY fldId");
        for (const QVariantList& r : rs.rows())
            out << variantText(r[0]);
        return out;
    }
};

}  // namespace

TEST_F(Restore, AnEmbeddedBackupPutInThePlaceOfTheDamagedFileBringsTheDatabaseBack)
{
    if (database().backend() != Backend::SQLite)
        GTEST_SKIP() << "a server's backup is restored by pg_restore";
    // The workstation's own file, as the program keeps it.
    const QString live = dir.filePath("hotel.db");
    // The backup function also makes the starting copy, so the damage and the restore below never
    // touch the test's own database file.
    ASSERT_TRUE(admin::backupDatabase(database(), live).ok);
    ConnectionSettings s = settings();
    s.sqlitePath = live;
    QString backup;
    {
        // The block closes this connection before the file is moved; SQLite must not have it open
        // while another file takes its place.
        auto db = Database::open(s, QStringLiteral("workstation"));
        addNote(*db, "before the backup");
        const admin::BackupResult b = admin::backupDatabase(*db, dir.filePath("Backup/2026_12_17_hotel.bak"));
        ASSERT_TRUE(b.ok) << b.failure.toStdString();
        // The path the backup reports is the one used from here on, not the one asked for.
        backup = b.file;
        addNote(*db, "after the backup");
    }
    // A backup holds everything the database does, so neither the group nor others may read it.
    EXPECT_EQ(QFileInfo(backup).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

    // The damaged file and its side files aside, the backup in its place.
    for (const char* side : {"", "-wal", "-shm"}) {
        if (QFileInfo::exists(live + side)) {
            ASSERT_TRUE(QFile::rename(live + side, live + side + ".damaged"));
        }
    }
    // QFile::copy does not overwrite, so this works only once the damaged file has been moved
    // away.
    ASSERT_TRUE(QFile::copy(backup, live));
    ASSERT_TRUE(QFile::setPermissions(live, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    auto restored = Database::open(s, QStringLiteral("restored"));
    EXPECT_EQ(restored->scalar("PRAGMA integrity_check").toString(), "ok");
    schema::upgrade(*restored);
    EXPECT_EQ(notes(*restored), QStringList{"before the backup"});
    // The restored database must also take new entries, not just show the old ones.
    addNote(*restored, "after the restore");
    EXPECT_EQ(notes(*restored), QStringList({"before the backup", "after the restore"}));
}

TEST_F(Restore, AServerDumpRestoredByPgRestoreIntoADatabaseOfItsOwn)
{
    if (database().backend() != Backend::PostgreSQL)
        GTEST_SKIP() << "an embedded backup is a database file";
    const QString pgDump = admin::dumpProgramFor(database());
    if (pgDump.isEmpty())
        GTEST_SKIP() << "no pg_dump on this machine";
    addNote(database(), "before the backup");
    const admin::BackupResult b = admin::backupDatabase(database(), dir.filePath("Backup/2026_12_17_hotel.bak"));
    ASSERT_TRUE(b.ok) << b.failure.toStdString();
    addNote(database(), "after the backup");

    const ConnectionSettings s = settings();
    // The random part keeps runs from colliding. Id128 gives plain hex digits without braces or
    // hyphens, so the name needs no quoting.
    const QString name = QStringLiteral("hotel_restored_") + QUuid::createUuid().toString(QUuid::Id128).left(10);
    // A database name cannot be a bound parameter, so it goes into the text of the statement.
    database().exec(QStringLiteral("CREATE DATABASE %1").arg(name));
    // The pg_restore beside the pg_dump that made the file is preferred, as the two then match in
    // version; failing that, the one on the search path is started.
    const QString pgRestore = QFileInfo(pgDump).dir().filePath("pg_restore");
    QProcess p;
    // With --no-owner the restored objects belong to the connecting user, so the roles named in
    // the dump need not exist.
    QStringList args = {"--no-owner", "--host", s.host, "--port", QString::number(s.port), "--dbname", name, b.file};
    if (!s.user.isEmpty())
        args << "--username" << s.user;
    p.start(QFileInfo::exists(pgRestore) ? pgRestore : QStringLiteral("pg_restore"), args);
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    {
        // PostgreSQL refuses to drop a database that still has connections, so this block closes
        // the restored one before the DROP below.
        ConnectionSettings r = s;
        r.database = name;
        auto restored = Database::open(r, QStringLiteral("restored"));
        schema::upgrade(*restored);
        EXPECT_EQ(notes(*restored), QStringList{"before the backup"});
    }
    database().exec(QStringLiteral("DROP DATABASE %1").arg(name));
}
