// A SQLite file damaged in its middle opens, and its other tables still read,
// until the damaged page is reached. The quick check before every backup (and
// so at the day close) finds it first: the backup is refused, the last good
// backup stays as it was, and the message names the file and the way back.
// A statement that meets the damage later names them too.

#include "admin/adminsettings.h"
#include "admin/backup.h"
#include "nightaudit/dayclose.h"
#include "support/staybuilder.h"
#include "support/testdb.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace hotel;

namespace {

class DamagedFile : public test::DbTest {
protected:
    QTemporaryDir dir;
    QString file;

    // A file of two tables: a small one first, then one of many pages, one
    // of which is overwritten; every connection to it is closed meanwhile.
    ConnectionSettings damaged()
    {
        ConnectionSettings s = settings();
        file = dir.filePath("hotel.db");
        s.sqlitePath = file;
        // A whole database of the program, as a workstation keeps it.
        admin::writeSetting(database(), admin::setting::backupFolder, dir.filePath("Backup"));
        EXPECT_TRUE(admin::backupDatabase(database(), file).ok);
        {
            auto db = Database::open(s, QStringLiteral("damaged-setup"));
            // No free pages: the large table's pages are the file's last.
            db->exec("VACUUM");
            db->exec("CREATE TABLE tblSmall(id INTEGER PRIMARY KEY, what TEXT)");
            db->exec("INSERT INTO tblSmall(id, what) VALUES(1, 'still reads')");
            const int before = db->scalar("PRAGMA page_count").toInt();
            db->exec("CREATE TABLE tblLarge(id INTEGER PRIMARY KEY, what TEXT)");
            db->exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                     "INSERT INTO tblLarge(id, what) SELECT i, printf('%0300d', i) FROM n");
            pageSize = db->scalar("PRAGMA page_size").toInt();
            // A page in the middle of the large table (pages count from 1).
            damagedPage = (before + 1 + db->scalar("PRAGMA page_count").toInt()) / 2;
        }
        return s;
    }
    void damage()
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(qint64(pageSize) * (damagedPage - 1));
        f.write(QByteArray(pageSize, char(0x5a)));
        f.close();
    }
    int pageSize = 0;
    int damagedPage = 0;
};

QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

}  // namespace

TEST_F(DamagedFile, TheBackupIsRefusedAndTheLastGoodOneKept)
{
    if (database().backend() != Backend::SQLite)
        GTEST_SKIP() << "a server database keeps its own pages";
    const ConnectionSettings s = damaged();
    const QString folder = dir.filePath("Backup");
    QString good;
    {
        auto db = Database::open(s, QStringLiteral("before"));
        EXPECT_TRUE(databaseDamage(*db).isEmpty());
        const admin::BackupResult b = admin::backupDatabase(*db, QDir(folder).filePath("2026_12_16_hotel.bak"));
        ASSERT_TRUE(b.ok) << b.failure.toStdString();
        good = b.file;
    }
    const QByteArray goodDigest = digest(good);
    damage();

    auto db = Database::open(s, QStringLiteral("after"));
    // It opens, and a table before the damage still reads.
    EXPECT_EQ(db->scalar("SELECT what FROM tblSmall WHERE id = 1").toString(), "still reads");
    EXPECT_FALSE(databaseDamage(*db).isEmpty());

    const QString path = QFileInfo(file).absoluteFilePath();
    for (const QString& name : {QDir(folder).filePath("2026_12_16_hotel.bak"), QDir(folder).filePath("2026_12_17_hotel.bak")}) {
        const admin::BackupResult b = admin::backupDatabase(*db, name);
        EXPECT_FALSE(b.ok);
        EXPECT_TRUE(b.damaged);
        EXPECT_TRUE(b.failure.startsWith("The database file " + path + " is damaged (")) << b.failure.toStdString();
        EXPECT_TRUE(b.failure.contains("no backup was made, so that the last good backup is kept."));
        EXPECT_TRUE(b.failure.contains("the README's \"Backups and restoring one\" says how")) << b.failure.toStdString();
    }
    // Nothing was written beside the good backup, and it is as it was.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(good).fileName()});
    EXPECT_EQ(digest(good), goodDigest);

    // The day close's backup runs the same check.
    const nightaudit::DayCloseBackup close = nightaudit::backupAfterClose(*db, QDate(2026, 12, 18));
    EXPECT_TRUE(close.result.damaged);
    EXPECT_TRUE(close.failureMessage().startsWith("The database file " + path + " is damaged ("));
}

TEST_F(DamagedFile, AStatementThatMeetsTheDamageNamesTheFileAndTheWayBack)
{
    if (database().backend() != Backend::SQLite)
        GTEST_SKIP() << "a server database keeps its own pages";
    const ConnectionSettings s = damaged();
    damage();
    auto db = Database::open(s, QStringLiteral("reader"));
    try {
        db->scalar("SELECT SUM(LENGTH(what)) FROM tblLarge");
        FAIL() << "the damaged page was read";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbErrorKind::Damaged);
        const QString path = QFileInfo(file).absoluteFilePath();
        EXPECT_EQ(e.plainReason(), "the database file " + path + " is damaged");
        EXPECT_TRUE(e.message().startsWith("The database file " + path + " is damaged: SQLite cannot read it."));
        EXPECT_TRUE(e.message().contains("Restore its newest backup."));
        EXPECT_TRUE(e.message().contains("the README's \"Backups and restoring one\" says how"));
        EXPECT_FALSE(e.detail().isEmpty());
    }
}

// The day close checks the file once, before its first write: on a damaged
// file it posts no rent, keeps no snapshot and leaves the date, and says so
// naming the file and the way back. (Without the check first, the close
// committed the day and only its backup refused.)
TEST_F(DamagedFile, TheDayCloseChecksTheFileBeforeItsFirstWriteAndWritesNothing)
{
    if (database().backend() != Backend::SQLite)
        GTEST_SKIP() << "a server database keeps its own pages";
    const QDate day(2026, 12, 17);
    setBusinessDate(day);
    test::addRoom(database(), 101);
    test::StayRow stay;
    stay.rcard = QStringLiteral("202612150101");
    test::addStay(database(), 101, stay);
    const ConnectionSettings s = damaged();
    damage();
    auto db = Database::open(s, QStringLiteral("closer"));
    const int audits = db->scalar("SELECT COUNT(*) FROM tblAudit").toInt();
    const ClerkContext clerk{day, QStringLiteral("CLERK"), 1, QString()};
    const nightaudit::DayCloseResult r =
        nightaudit::closeDay(*db, clerk, day, nightaudit::CloseRunner::ServiceEntry, Money(), day.addDays(2));
    EXPECT_EQ(r.refusal.kind, nightaudit::DayCloseRefusal::DamagedFile);
    const QString path = QFileInfo(file).absoluteFilePath();
    EXPECT_TRUE(r.refusal.message.startsWith("The database file " + path + " is damaged (")) << r.refusal.message.toStdString();
    EXPECT_TRUE(r.refusal.message.contains("the day was not closed and nothing was written."));
    EXPECT_TRUE(r.refusal.message.contains("the README's \"Backups and restoring one\" says how"));
    ASSERT_TRUE(r.fileCheck.has_value());
    EXPECT_FALSE(r.fileCheck->isEmpty());
    EXPECT_EQ(db->scalar("SELECT SDATE FROM tblDate").toDate(), day);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM s1").toInt(), 0);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM PreviusMaster").toInt(), 0);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM tblAudit").toInt(), audits);
}
