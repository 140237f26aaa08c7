// The embedded database's files: created for their owner only, and a file or
// folder that cannot be written is reported when the database is opened.

#include "core/db.h"
#include "core/dbdriver.h"
#include "core/progress.h"
#include "support/templog.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace hotel;
using hotel::test::backendUnderTest;
using hotel::test::fileAt;

namespace {

int modeOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return static_cast<int>(st.st_mode & 0777);
}

void chmodTo(const QString& path, int mode) { ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0); }

// Restores the process's file-creation mask.
struct UmaskGuard {
    explicit UmaskGuard(mode_t m) : old(::umask(m)) {}
    ~UmaskGuard() { ::umask(old); }
    mode_t old;
};

}  // namespace

TEST(DatabaseFile, ANewDatabaseAndItsSideFilesAreReadableByTheirOwnerOnly)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    UmaskGuard mask(022);  // the usual mask, which leaves new files readable by all
    QTemporaryDir dir;
    const QString path = dir.filePath("hotel.db");
    auto db = Database::open(fileAt(path));
    db->exec("CREATE TABLE t (a INTEGER)");
    db->exec("INSERT INTO t VALUES(?)", {1});
    for (const QString& f : {path, path + "-wal", path + "-shm"}) {
        SCOPED_TRACE(f.toStdString());
        EXPECT_EQ(modeOf(f), 0600);
    }
}

TEST(DatabaseFile, RestrictToOwnerTakesOthersRightsAway)
{
    QTemporaryDir dir;
    const QString f = dir.filePath("backup.db");
    {
        QFile out(f);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("x");
    }
    chmodTo(f, 0664);
    EXPECT_TRUE(restrictToOwner(f));
    EXPECT_EQ(modeOf(f), 0600);
    EXPECT_FALSE(restrictToOwner(dir.filePath("missing.db")));
}

TEST(DatabaseFile, AReadOnlyFileOrFolderIsFoundWhenTheDatabaseOpens)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes whatever the permissions say";
    QTemporaryDir dir;
    const QString folder = dir.filePath("data");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/hotel.db";
    Database::open(fileAt(path))->exec("CREATE TABLE t (a INTEGER)");

    struct Case {
        const char* what;
        int fileMode, folderMode;
        bool fileThere;
        QString named;  // the path the message must name
    };
    const Case cases[] = {
        {"a read-only file", 0444, 0755, true, path},
        {"a read-only folder", 0644, 0555, true, folder},
        {"a new file in a read-only folder", 0644, 0555, false, folder},
    };
    const QString newPath = folder + "/new.db";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString target = c.fileThere ? path : newPath;
        chmodTo(path, c.fileMode);
        chmodTo(folder, c.folderMode);
        try {
            Database::open(fileAt(target));
            ADD_FAILURE() << "the database should not have opened";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbErrorKind::ReadOnly);
            EXPECT_TRUE(e.message().contains(c.named)) << qPrintable(e.message());
        }
        chmodTo(folder, 0755);
        chmodTo(path, 0644);
        EXPECT_FALSE(QFile::exists(newPath));
    }
    EXPECT_NO_THROW(Database::open(fileAt(path))->exec("INSERT INTO t VALUES(?)", {1}));
}

namespace {

// Makes a file immutable with chattr, so that even root cannot write it, and
// takes the mark away again however the test ends. False where the file
// system or the user cannot.
struct Immutable {
    explicit Immutable(const QString& path) : path(path)
    {
        set = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
    }
    ~Immutable()
    {
        if (set)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
    }
    QString path;
    bool set = false;
};

}  // namespace

// A file made read-only while the program runs fails the next save as a
// read-only database, naming the file, not as SQLite's "disk I/O error".
TEST(DatabaseFile, AFileMadeReadOnlyWhileTheProgramRunsFailsTheNextSaveNamingIt)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    QTemporaryDir dir;
    const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
    auto db = Database::open(fileAt(path));
    db->exec("CREATE TABLE t (a INTEGER, b TEXT)");
    db->exec("INSERT INTO t VALUES(?, ?)", {1, "x"});
    std::optional<DbError> failure;
    {
        Immutable readOnly(path);
        if (!readOnly.set)
            GTEST_SKIP() << "chattr +i is not available to this user on this file system";
        try {
            Transaction t(*db);
            for (int i = 0; i < 100; ++i)
                db->exec("INSERT INTO t VALUES(?, ?)", {i, QString(2000, QLatin1Char('x'))});
            t.commit();
            db->exec("PRAGMA wal_checkpoint(TRUNCATE)");
        } catch (const DbError& e) {
            failure = e;
        }
    }
    ASSERT_TRUE(failure.has_value()) << "the save went through a read-only file";
    EXPECT_EQ(failure->kind(), DbErrorKind::ReadOnly);
    EXPECT_EQ(failure->plainReason(), "the database file " + path + " is read-only");
    EXPECT_TRUE(failure->message().contains(path)) << failure->message().toStdString();
    // Writable again, the next save goes through.
    EXPECT_NO_THROW(db->exec("INSERT INTO t VALUES(?, ?)", {2, "y"}));
}

// A file that is no database, or a corrupt one, is named at start as
// damaged, with SQLite's own words kept as the detail.
TEST(DatabaseFile, ADamagedFileIsNamedWhenTheDatabaseOpens)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    QTemporaryDir dir;
    const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'z'));
    }
    try {
        Database::open(fileAt(path))->exec("SELECT COUNT(*) FROM sqlite_master");
        ADD_FAILURE() << "a damaged file opened";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbErrorKind::Damaged);
        EXPECT_EQ(e.message(), "The database file " + path + " is damaged: SQLite cannot read it.");
        EXPECT_TRUE(e.detail().contains("not a database")) << e.detail().toStdString();
    }
}

// A side file (-wal, -shm) that cannot be written, because it is immutable or
// belongs to another user and is read-only, is named when the database
// opens; SQLite would otherwise map the shared-memory file read-only and the
// program could stop on a bus error at its first read of it.
TEST(DatabaseFile, AnUnwritableSideFileIsNamedWhenTheDatabaseOpens)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    QTemporaryDir dir;
    const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
    Database::open(fileAt(path))->exec("CREATE TABLE t (a INTEGER)");
    for (const char* side : {"-shm", "-wal"}) {
        SCOPED_TRACE(side);
        const QString sideFile = path + QLatin1String(side);
        for (const QByteArray& content : {QByteArray(), QByteArray(100, '\0')}) {
            SCOPED_TRACE(content.size());
            {
                QFile f(sideFile);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(content);
            }
            Immutable locked(sideFile);
            if (!locked.set)
                GTEST_SKIP() << "chattr +i is not available to this user on this file system";
            try {
                Database::open(fileAt(path))->exec("INSERT INTO t VALUES(?)", {1});
                ADD_FAILURE() << "the database opened with an immutable side file";
            } catch (const DbError& e) {
                EXPECT_EQ(e.kind(), DbErrorKind::ReadOnly);
                EXPECT_EQ(e.plainReason(), "the database's side file " + sideFile + " is read-only");
            }
        }
        QFile::remove(sideFile);
    }
    EXPECT_NO_THROW(Database::open(fileAt(path))->exec("INSERT INTO t VALUES(?)", {1}));
}

// The shared-memory file made immutable while the program runs: SQLite writes
// it through a memory map at every read and save, which the system answers
// with a bus error that stopped the program. Now the next read and the next
// save fail naming the file, and the program goes on.
TEST(DatabaseFile, ASharedMemoryFileMadeImmutableWhileTheProgramRunsIsNamedInsteadOfStoppingIt)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    QTemporaryDir dir;
    const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
    auto db = Database::open(fileAt(path));
    db->exec("CREATE TABLE t (a INTEGER)");
    db->exec("INSERT INTO t VALUES(?)", {1});
    ASSERT_TRUE(QFile::exists(path + "-shm"));
    {
        Immutable locked(path + "-shm");
        if (!locked.set)
            GTEST_SKIP() << "chattr +i is not available to this user on this file system";
        const std::function<void()> uses[] = {
            [&] { db->query("SELECT COUNT(*) FROM t"); },
            [&] {
                Transaction t(*db);
                db->exec("INSERT INTO t VALUES(?)", {2});
                t.commit();
            },
        };
        for (const auto& use : uses) {
            try {
                use();
                ADD_FAILURE() << "the database was used through an immutable shared-memory file";
            } catch (const DbError& e) {
                EXPECT_EQ(e.kind(), DbErrorKind::ReadOnly);
                EXPECT_EQ(e.plainReason(), "the database's side file " + path + "-shm is read-only");
            }
        }
    }
    // Writable again, the next save goes through; the refused one wrote nothing.
    EXPECT_NO_THROW(db->exec("INSERT INTO t VALUES(?)", {3}));
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM t").toInt(), 2);
}

namespace {

// The message a save refused over a replaced file shows, whole.
QString replacedFileMessage(const QString& path)
{
    return "The database file " + path + " was changed or removed by another program while this workstation had it "
           "open. This work was not saved, and the saves made since the database last copied its log (-wal) into the "
           "file may be missing from it. Close the program on every workstation and start it again, then enter the "
           "work again.";
}

// The message when only the log was removed, and its saves were copied.
QString removedLogMessage(const QString& path)
{
    return "The log " + path + "-wal of the database file was removed by another program while this workstation had "
           "it open. The saves it held were copied into the file, but this work was not saved. Close the program on "
           "every workstation and start it again, then enter the work again.";
}

// The message when the log was removed and another file put under its name,
// and the saves of the log held were copied.
QString replacedLogMessage(const QString& path)
{
    return "The log " + path + "-wal of the database file was removed by another program while this workstation had "
           "it open, and another file is now under its name. The saves it held were copied into the file and the "
           "other file was left as it is, but this work was not saved. Close the program on every workstation and "
           "start it again, then enter the work again.";
}

}  // namespace

// The log (or the file itself) removed or replaced by another program while
// a workstation has the file open: its saves would go into a file no one
// else reads. Every save is refused instead, in a transaction or alone,
// saying why; reading goes on. Where the log alone was replaced, the log
// the workstation holds is first copied into the file, and the refusal
// says so. (A new file's log, made at its first save, is the one checked
// from then on.)
TEST(DatabaseFile, ASaveIntoAFileOrLogNoLongerOnDiskIsRefusedAndSaysWhy)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    struct Case {
        const char* what;
        std::function<void(const QString& path)> replace;
        bool logCopied = false;  // the log held copied into the file: another file took its name
    };
    const Case cases[] = {
        {"the log and its index removed",
         [](const QString& path) {
             ASSERT_TRUE(QFile::remove(path + "-wal"));
             ASSERT_TRUE(QFile::remove(path + "-shm"));
         }},
        // The log gone, as when it alone is removed, but the shared index
        // is no longer the one the connection holds: copying the removed
        // log is unsafe.
        {"the log removed and its index replaced by a copy",
         [](const QString& path) {
             ASSERT_TRUE(QFile::remove(path + "-wal"));
             ASSERT_TRUE(QFile::copy(path + "-shm", path + "-shm.copy"));
             ASSERT_EQ(::rename(QFile::encodeName(path + "-shm.copy").constData(),
                                QFile::encodeName(path + "-shm").constData()), 0);
         }},
        // Another file under the log's name, the file and its index the
        // ones held: the log the connection holds is copied, the other left.
        {"the log replaced by a copy",
         [](const QString& path) {
             ASSERT_TRUE(QFile::copy(path + "-wal", path + "-wal.copy"));
             ASSERT_EQ(::rename(QFile::encodeName(path + "-wal.copy").constData(),
                                QFile::encodeName(path + "-wal").constData()), 0);
         },
         true},
        {"the file replaced by a copy",
         [](const QString& path) {
             ASSERT_TRUE(QFile::copy(path, path + ".copy"));
             ASSERT_EQ(::rename(QFile::encodeName(path + ".copy").constData(), QFile::encodeName(path).constData()),
                       0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
        auto db = Database::open(fileAt(path));
        db->exec("CREATE TABLE t (a INTEGER, who TEXT)");
        db->exec("INSERT INTO t VALUES(?, ?)", {1, "first"});
        // All of it in the file, as the program that removed the log left it.
        db->exec("PRAGMA wal_checkpoint(TRUNCATE)");
        EXPECT_TRUE(db->filesStillOnDisk());
        c.replace(path);
        EXPECT_FALSE(db->filesStillOnDisk());

        const std::function<void()> saves[] = {
            [&] {
                Transaction t(*db);
                db->exec("INSERT INTO t VALUES(?, ?)", {2, "refused"});
                t.commit();
            },
            [&] { db->exec("INSERT INTO t VALUES(?, ?)", {3, "refused"}); },
            [&] { db->retrying([&] { db->exec("UPDATE t SET who = ?", {"refused"}); }); },
        };
        for (const auto& save : saves) {
            try {
                save();
                ADD_FAILURE() << "a save went into a file no longer on disk";
            } catch (const DbError& e) {
                EXPECT_EQ(e.kind(), DbErrorKind::FileReplaced);
                EXPECT_EQ(e.message(), c.logCopied ? replacedLogMessage(path) : replacedFileMessage(path));
                EXPECT_EQ(e.plainReason(), c.logCopied ? "the log of the database file " + path
                                                             + " was removed by another program"
                                                       : "the database file " + path
                                                             + " was changed or removed by another program");
            }
            EXPECT_FALSE(db->inTransaction());
        }
        EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM t").toInt(), 1);

        // The next program to open the file finds it whole, without the
        // refused saves. (Another workstation on the file meanwhile is a
        // process of its own: tests/reportengine/test_databasefolder.cpp.)
        db.reset();
        auto after = Database::open(fileAt(path));
        EXPECT_EQ(after->scalar("PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(after->scalar("SELECT group_concat(who, ',') FROM t").toString(), "first");
    }
}

// The log alone removed by another program (unlinked, not by SQLite's own
// exit) while saves committed since the last copy are only in it: the
// refusal copies the removed log, which the connection still holds, into
// the file, and the close copies nothing more; the saves are in the file
// afterwards. Removed with its index, or beside a new log, the copy would be
// unsafe and the refusal says the saves may be missing
// (ASaveIntoAFileOrLogNoLongerOnDiskIsRefusedAndSaysWhy).
TEST(DatabaseFile, AFileWhoseLogAloneWasRemovedKeepsTheSavesTheLogHeld)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    QTemporaryDir dir;
    const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
    auto db = Database::open(fileAt(path));
    db->exec("CREATE TABLE t (a INTEGER, who TEXT)");
    db->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    for (int i = 1; i <= 3; ++i)
        db->exec("INSERT INTO t VALUES(?, ?)", {i, "kept"});
    ASSERT_GT(QFileInfo(path + "-wal").size(), 0) << "the saves are in the log";
    ASSERT_EQ(::unlink(QFile::encodeName(path + "-wal").constData()), 0);

    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            db->exec("INSERT INTO t VALUES(?, ?)", {9, "refused"});
            ADD_FAILURE() << "a save went into a log no longer on disk";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbErrorKind::FileReplaced);
            EXPECT_EQ(e.message(), removedLogMessage(path));
            EXPECT_EQ(e.plainReason(), "the log of the database file " + path + " was removed by another program");
        }
    }
    EXPECT_FALSE(QFileInfo::exists(path + "-wal")) << "the copy made no log of its own";
    db.reset();
    auto after = Database::open(fileAt(path));
    EXPECT_EQ(after->scalar("PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(after->scalar("SELECT group_concat(a, ',') FROM t").toString(), "1,2,3");
}

namespace {

// Another program's file, as it puts it under the log's name.
const QByteArray& otherProgramsFile()
{
    static const QByteArray bytes = QByteArray("another program's file, not a log of the database\n").repeated(100);
    return bytes;
}

void putOtherProgramsFile(const QString& name)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::NewOnly));
    ASSERT_EQ(f.write(otherProgramsFile()), otherProgramsFile().size());
}

// Read as another program reads it, before any connection opens the file.
QByteArray bytesOf(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The desk and a second workstation on one file commit ten saves between
// them, each its own, all of them in the log; the first `copied` of them are
// copied into the file as well, the log kept.
void tenSavesOnlyInTheLog(Database& desk, Database& second, int copied = 0)
{
    desk.exec("CREATE TABLE t (a INTEGER, who TEXT)");
    desk.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    for (int i = 1; i <= 10; ++i) {
        (i % 2 ? desk : second).exec("INSERT INTO t VALUES(?, ?)", {i, i % 2 ? "desk" : "second"});
        if (i == copied)
            desk.exec("PRAGMA wal_checkpoint(PASSIVE)");
    }
}

// The files moved aside from the log's name, as the database's folder lists
// them.
QStringList filesAsideFromTheLog(const QString& path)
{
    const QFileInfo db(path);
    QStringList found;
    for (const QString& name : QDir(db.absolutePath()).entryList({db.fileName() + "-wal.not-its-log-*"}, QDir::Files))
        found << db.absoluteDir().filePath(name);
    return found;
}

// What the note and the error log say of a file moved aside, after the moment
// and the workstation.
QString movedAsideWords(const QString& path, const QString& aside)
{
    return "found under the name of the log (-wal) of the database file " + path + " a file that is not its log. The "
           "database did not read it: it was moved to " + aside + " as it was.";
}

// The saves in the file, read by a connection of its own.
QString savesInTheFile(const QString& path)
{
    auto db = Database::open(fileAt(path));
    EXPECT_EQ(db->scalar("PRAGMA integrity_check").toString(), "ok");
    return db->scalar("SELECT group_concat(a, ',') FROM (SELECT a FROM t ORDER BY a)").toString();
}


// A save on `db` after another program changed the log: refused as the
// files replaced, in `message`'s words, and nothing saved.
void expectSaveRefused(Database& db, const QString& message, const char* what)
{
    try {
        db.exec("INSERT INTO t VALUES(?, ?)", {99, "refused"});
        ADD_FAILURE() << "a save went into " << what;
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbErrorKind::FileReplaced);
        EXPECT_EQ(e.message(), message);
    }
}

}  // namespace

// The log removed by another program while two workstations hold it, with
// ten saves only in it, and another program's file put under its name. The
// workstations close idle (or the desk is refused a save first): the log
// they hold is copied into the file, every one of the ten saves with it, and
// the other program's file is left byte for byte as it was. The error log
// says what happened; no note of missing saves is left for the next start.
TEST(DatabaseFile, AnIdleCloseKeepsTheSavesOfARemovedLogAndLeavesTheFileUnderItsName)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    for (const bool refusedFirst : {false, true}) {
        SCOPED_TRACE(refusedFirst ? "a save refused first" : "idle");
        hotel::test::TempErrorLog log;
        QTemporaryDir dir;
        const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
        auto desk = Database::open(fileAt(path));
        auto second = Database::open(fileAt(path));
        ASSERT_NO_FATAL_FAILURE(tenSavesOnlyInTheLog(*desk, *second));
        ASSERT_GT(QFileInfo(path + "-wal").size(), 0) << "the saves are in the log";
        ASSERT_EQ(::unlink(QFile::encodeName(path + "-wal").constData()), 0);
        ASSERT_NO_FATAL_FAILURE(putOtherProgramsFile(path + "-wal"));
        if (refusedFirst) {
            expectSaveRefused(*desk, replacedLogMessage(path), "a log no longer on disk");
        }
        second.reset();
        desk.reset();

        EXPECT_EQ(bytesOf(path + "-wal"), otherProgramsFile()) << "the other program's file changed";
        EXPECT_FALSE(QFileInfo::exists(missingSavesNoticeFile(path)));
        const QStringList warned = log.linesOf("database log removed");
        ASSERT_FALSE(warned.isEmpty()) << log.all().toStdString();
        EXPECT_TRUE(warned.first().contains("another file put under its name, which was left as it is"))
            << warned.first().toStdString();
        EXPECT_TRUE(log.linesOf("database files replaced").isEmpty()) << log.all().toStdString();
        EXPECT_EQ(savesInTheFile(path).toStdString(), "1,2,3,4,5,6,7,8,9,10");
    }
}

// Where the saves of the removed log cannot be copied safely, the close
// copies nothing and removes nothing: the error log and a note beside the
// file say which saves may be missing (only those the file lacks: past the
// last frame copied into it), and the next start reads the note once
// (takeMissingSavesNotice) and writes it to its own error log. The shared
// index replaced by a copy as well: the index on disk is no longer the one
// the workstation holds.
TEST(DatabaseFile, ACloseThatCannotKeepTheSavesOfARemovedLogSaysWhichMayBeMissing)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    struct Case {
        const char* what;
        int copiedBefore;    // of the ten saves, how many the file took in before the log was removed
        QString upTo;        // the note's count of saves that may be missing
        QString savesAfter;  // in the file once every workstation closed
    };
    const Case cases[] = {
        {"none of the ten in the file", 0, "Up to 10 saves made on any workstation between ", ""},
        {"four of them in the file", 4, "Up to 6 saves made on any workstation between ", "1,2,3,4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hotel::test::TempErrorLog log;
        QTemporaryDir dir;
        const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
        auto desk = Database::open(fileAt(path));
        auto second = Database::open(fileAt(path));
        ASSERT_NO_FATAL_FAILURE(tenSavesOnlyInTheLog(*desk, *second, c.copiedBefore));
        ASSERT_EQ(::unlink(QFile::encodeName(path + "-wal").constData()), 0);
        ASSERT_NO_FATAL_FAILURE(putOtherProgramsFile(path + "-wal"));
        ASSERT_TRUE(QFile::copy(path + "-shm", path + "-shm.copy"));
        ASSERT_EQ(::rename(QFile::encodeName(path + "-shm.copy").constData(), QFile::encodeName(path + "-shm").constData()),
                  0);
        second.reset();
        desk.reset();
        EXPECT_EQ(bytesOf(path + "-wal"), otherProgramsFile()) << "the other program's file changed";

        const QStringList said = log.linesOf("database files replaced");
        ASSERT_EQ(said.size(), 2) << log.all().toStdString();
        for (const QString& line : said) {
            for (const QString& words : {"closed the database file " + path + " after another program had changed or "
                                         "removed the file or its log (-wal) while it was open. The saves in the log "
                                         "it held could not be copied into the file safely, and this workstation did "
                                         "not open or change the file now under the log's name. " + c.upTo,
                                         QStringLiteral("may be missing from the database. Check the work entered in "
                                                        "that time (bills, payments, check-ins and the like) and "
                                                        "enter again whatever is missing.")})
                EXPECT_TRUE(line.contains(words)) << line.toStdString() << "\nlacks: " << words.toStdString();
        }

        // The next start says it once, and its own error log keeps it.
        const QString notice = takeMissingSavesNotice(path);
        EXPECT_TRUE(notice.startsWith("At ")) << notice.toStdString();
        EXPECT_TRUE(said.last().endsWith(notice)) << notice.toStdString();
        EXPECT_EQ(log.linesOf("saves may be missing").size(), 1);
        EXPECT_FALSE(QFileInfo::exists(missingSavesNoticeFile(path)));
        EXPECT_EQ(takeMissingSavesNotice(path), QString());

        ASSERT_TRUE(QFile::remove(path + "-wal"));
        EXPECT_EQ(savesInTheFile(path).toStdString(), c.savesAfter.toStdString());
    }
}

// The log emptied in place by another program (truncated to nothing: its
// device and inode unchanged) while saves not yet in the file were in it.
// They cannot be kept, but they are not lost in silence: the next save is
// refused as one into replaced files (not as a refusal of the database), and
// each close says how many saves may be missing, counting only those past
// the last frame the file took in; the next start shows the note once.
TEST(DatabaseFile, ALogEmptiedInPlaceIsRefusedAtTheSaveAndNamedAtTheClose)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    struct Case {
        const char* what;
        int copiedBefore;
        QString upTo;
        QString savesAfter;
    };
    const Case cases[] = {
        {"none of the ten in the file", 0, "Up to 10 saves made on any workstation between ", ""},
        {"four of them in the file", 4, "Up to 6 saves made on any workstation between ", "1,2,3,4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hotel::test::TempErrorLog log;
        QTemporaryDir dir;
        const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
        auto desk = Database::open(fileAt(path));
        auto second = Database::open(fileAt(path));
        ASSERT_NO_FATAL_FAILURE(tenSavesOnlyInTheLog(*desk, *second, c.copiedBefore));
        EXPECT_TRUE(desk->filesStillOnDisk());
        ASSERT_EQ(::truncate(QFile::encodeName(path + "-wal").constData(), 0), 0);
        EXPECT_FALSE(desk->filesStillOnDisk());
        expectSaveRefused(*desk, replacedFileMessage(path), "a log emptied under it");
        second.reset();
        desk.reset();

        const QStringList said = log.linesOf("database files replaced");
        ASSERT_EQ(said.size(), 2) << log.all().toStdString();
        for (const QString& line : said) {
            const QString words = "closed the database file " + path + " after another program had changed or removed "
                                  "the file or its log (-wal) while it was open. The log it held had been emptied or "
                                  "written over, so the saves it held could not be copied into the file. " + c.upTo;
            EXPECT_TRUE(line.contains(words)) << line.toStdString() << "\nlacks: " << words.toStdString();
        }
        const QString notice = takeMissingSavesNotice(path);
        EXPECT_TRUE(notice.startsWith("At ")) << notice.toStdString();
        EXPECT_TRUE(said.last().endsWith(notice)) << notice.toStdString();
        EXPECT_EQ(savesInTheFile(path).toStdString(), c.savesAfter.toStdString());
    }
}

namespace {

// Bytes written over the file at `offset`, in place, as another program
// writes them (its length and every other byte kept).
void writeOverAt(const QString& name, qint64 offset, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(offset));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Where the log's frame `n` (from 1) begins: its 32-byte header, then each
// frame's 24-byte header and page.
qint64 frameAt(int n, int pageSize) { return 32 + qint64(n - 1) * (24 + pageSize); }

QByteArray anotherDatabasesLog(const QString& folder, int pageSize);

}  // namespace

// The log cut to half in place (its header and first frames kept): the
// length alone tells that frames the index counts are gone. The save is
// refused; the close copies nothing and names the saves past the whole
// frames, and the four whole ones come back at the next start, which reads
// the log again. Ten saves of one page each: 41,232 bytes of log, cut to
// 20,616, hold four whole frames of 4,120 bytes after the header.
TEST(DatabaseFile, ALogCutToHalfIsRefusedAtTheSaveAndItsLostSavesNamedAtTheClose)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    hotel::test::TempErrorLog log;
    QTemporaryDir dir;
    const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
    auto desk = Database::open(fileAt(path));
    auto second = Database::open(fileAt(path));
    ASSERT_NO_FATAL_FAILURE(tenSavesOnlyInTheLog(*desk, *second));
    ASSERT_EQ(desk->scalar("PRAGMA page_size").toInt(), 4096);
    ASSERT_EQ(QFileInfo(path + "-wal").size(), 41232);
    ASSERT_EQ(::truncate(QFile::encodeName(path + "-wal").constData(), 20616), 0);
    expectSaveRefused(*desk, replacedFileMessage(path), "a log cut short under it");
    second.reset();
    desk.reset();

    const QStringList said = log.linesOf("database files replaced");
    ASSERT_EQ(said.size(), 2) << log.all().toStdString();
    for (const QString& line : said) {
        const QString words = "closed the database file " + path + " after another program had changed or removed "
                              "the file or its log (-wal) while it was open. The log it held had been cut short, so "
                              "nothing was copied from it into the file, and the file and its log were left as they "
                              "are: the 4 saves whole in the log before the cut are read from it when the program next "
                              "starts. Up to 6 saves made on any workstation between ";
        EXPECT_TRUE(line.contains(words)) << line.toStdString() << "\nlacks: " << words.toStdString();
    }
    const QString notice = takeMissingSavesNotice(path);
    EXPECT_TRUE(said.last().endsWith(notice)) << notice.toStdString();
    EXPECT_EQ(savesInTheFile(path).toStdString(), "1,2,3,4");
}

// The log's header alone written over in place (with bytes that are no
// header, or with another log's header, of another salt): its frames, their
// salts and the index are whole. A save is refused, as the log can no longer
// be read from its start; the close reads the frames as the index describes
// them and copies them, every one of the ten saves with them, and no note is
// left.
TEST(DatabaseFile, ALogWhoseHeaderAloneWasWrittenOverIsRefusedAtTheSaveAndItsSavesKeptAtTheClose)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    struct Case {
        const char* what;
        std::function<QByteArray(const QString& folder)> header;
        int copiedBefore;
    };
    const Case cases[] = {
        {"bytes that are no header", [](const QString&) { return QByteArray(32, char(0x5a)); }, 0},
        {"another log's header", [](const QString& folder) { return anotherDatabasesLog(folder, 4096).left(32); }, 0},
        {"no header, four saves in the file", [](const QString&) { return QByteArray(32, '\0'); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hotel::test::TempErrorLog log;
        QTemporaryDir dir;
        const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
        const QByteArray header = c.header(dir.path());
        ASSERT_EQ(header.size(), 32);
        auto desk = Database::open(fileAt(path));
        auto second = Database::open(fileAt(path));
        ASSERT_NO_FATAL_FAILURE(tenSavesOnlyInTheLog(*desk, *second, c.copiedBefore));
        ASSERT_NO_FATAL_FAILURE(writeOverAt(path + "-wal", 0, header));
        EXPECT_FALSE(desk->filesStillOnDisk());
        expectSaveRefused(*second, replacedFileMessage(path), "a log written over under it");
        second.reset();
        desk.reset();

        EXPECT_FALSE(QFileInfo::exists(missingSavesNoticeFile(path)));
        EXPECT_TRUE(log.linesOf("database files replaced").isEmpty()) << log.all().toStdString();
        const QStringList kept = log.linesOf("database log written over");
        ASSERT_EQ(kept.size(), 1) << log.all().toStdString();
        EXPECT_TRUE(kept.first().endsWith("The header of the log " + path + "-wal of the database file was written "
                                          "over by another program while this workstation had it open. Its saves, "
                                          "whole, were copied into the file when the workstation closed."))
            << kept.first().toStdString();
        EXPECT_FALSE(QFileInfo::exists(path + "-wal")) << "the last close removes the log it copied";
        EXPECT_EQ(savesInTheFile(path).toStdString(), "1,2,3,4,5,6,7,8,9,10");
        EXPECT_TRUE(filesAsideFromTheLog(path).isEmpty());
    }
}

// Another program writes over a page in the log (its length, its header and
// every frame header kept): SQLite's close would copy the page as it finds
// it, and the file would read none of its rows. The close reads each frame
// the file has not taken in, and where one no longer reads as written it
// copies nothing, leaves the file and the log as they are and names the
// saves from the damaged frame on; where the log's header is whole, the
// next start reads the saves before the damage from it again. Each of the
// ten saves is one frame of its own.
TEST(DatabaseFile, AFrameWrittenOverInTheLogIsNotCopiedAndTheCloseSaysWhichSavesMayBeMissing)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    struct Case {
        const char* what;
        int frame;          // the frame whose page is written over
        bool header;        // the log's header written over too
        int copiedBefore;
        QString kept;       // what the note says stays in the log ("" for nothing)
        QString upTo;
        QString savesAfter;
    };
    const QString left = "The log it held had been written over in part, so nothing was copied from it into the file, "
                         "and the file and its log were left as they are";
    const Case cases[] = {
        {"the last frame", 10, false, 0, ": the 9 saves whole in the log before the damaged part are read from it when "
                                         "the program next starts", "Up to 1 saves", "1,2,3,4,5,6,7,8,9"},
        {"the fifth frame", 5, false, 0, ": the 4 saves whole in the log before the damaged part are read from it "
                                         "when the program next starts", "Up to 6 saves", "1,2,3,4"},
        // The next save after the copy began the log anew: six frames.
        {"the log's first frame, four saves in the file", 1, false, 4, "", "Up to 6 saves", "1,2,3,4"},
        {"the last frame and the header", 10, true, 0, "", "Up to 10 saves", ""},
        // The header's checksum is found from the first frame's: that frame
        // written over too is found by what a header SQLite writes holds.
        {"the first frame and the header", 1, true, 0, "", "Up to 10 saves", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hotel::test::TempErrorLog log;
        QTemporaryDir dir;
        const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
        auto desk = Database::open(fileAt(path));
        auto second = Database::open(fileAt(path));
        ASSERT_NO_FATAL_FAILURE(tenSavesOnlyInTheLog(*desk, *second, c.copiedBefore));
        ASSERT_EQ(desk->scalar("PRAGMA page_size").toInt(), 4096);
        ASSERT_EQ(QFileInfo(path + "-wal").size(), frameAt(11 - c.copiedBefore, 4096));
        ASSERT_NO_FATAL_FAILURE(writeOverAt(path + "-wal", frameAt(c.frame, 4096) + 24, QByteArray(4096, char(0x5a))));
        if (c.header) {
            ASSERT_NO_FATAL_FAILURE(writeOverAt(path + "-wal", 0, QByteArray(32, char(0x5a))));
        }
        const QByteArray damagedLog = bytesOf(path + "-wal");
        second.reset();
        desk.reset();

        EXPECT_EQ(bytesOf(path + "-wal"), damagedLog) << "the log was not left as it was";
        const QStringList said = log.linesOf("database files replaced");
        ASSERT_EQ(said.size(), 2) << log.all().toStdString();
        for (const QString& line : said) {
            const QString words = "closed the database file " + path + " after another program had changed or removed "
                                  "the file or its log (-wal) while it was open. " + left + c.kept + ". " + c.upTo
                                  + " made on any workstation between ";
            EXPECT_TRUE(line.contains(words)) << line.toStdString() << "\nlacks: " << words.toStdString();
        }
        const QString notice = takeMissingSavesNotice(path);
        EXPECT_TRUE(notice.startsWith("At ") && said.last().endsWith(notice)) << notice.toStdString();
        EXPECT_EQ(savesInTheFile(path).toStdString(), c.savesAfter.toStdString());
        // A log that no longer begins as SQLite's is moved aside, as it was.
        const QStringList aside = filesAsideFromTheLog(path);
        ASSERT_EQ(aside.size(), c.header ? 1 : 0);
        if (c.header) {
            EXPECT_EQ(bytesOf(aside.first()), damagedLog);
        }
    }
}

// Five workstations hold ten saves only in the log when another program
// removes it, empties it or cuts it short. A sixth that starts then would
// read a log without those saves (SQLite's "disk I/O error" at its first
// read): it is refused at its start, in the program's words, and never
// writes a note of saves it never held (an administrator who followed one
// would enter them twice). What the five closes say is theirs: a removed
// log is copied by them, every save kept; a log cut short in place is
// named.
TEST(DatabaseFile, AStartOnALogTheOthersHoldNoLongerIsRefusedInItsOwnWordsAndWritesNoNote)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    struct Case {
        const char* what;
        std::function<void(const QString& log)> change;
        bool cutShort;       // the five closes name missing saves
        QString savesAfter;
    };
    const Case cases[] = {
        {"the log removed", [](const QString& wal) { ASSERT_EQ(::unlink(QFile::encodeName(wal).constData()), 0); },
         false, "1,2,3,4,5,6,7,8,9,10"},
        {"the log emptied in place",
         [](const QString& wal) { ASSERT_EQ(::truncate(QFile::encodeName(wal).constData(), 0), 0); }, true, ""},
        // Its header whole, of the index's salt: SQLite reads it, and the
        // start refuses it once it has opened it.
        {"the log cut to half",
         [](const QString& wal) { ASSERT_EQ(::truncate(QFile::encodeName(wal).constData(), 20616), 0); }, true,
         "1,2,3,4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hotel::test::TempErrorLog log;
        QTemporaryDir dir;
        const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
        std::vector<std::unique_ptr<Database>> five;
        for (int i = 0; i < 5; ++i)
            five.push_back(Database::open(fileAt(path)));
        ASSERT_NO_FATAL_FAILURE(tenSavesOnlyInTheLog(*five[0], *five[1]));
        ASSERT_NO_FATAL_FAILURE(c.change(path + "-wal"));
        try {
            auto sixth = Database::open(fileAt(path));
            sixth->query("SELECT COUNT(*) FROM t");
            ADD_FAILURE() << "a workstation started on a log without the saves the others hold";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbErrorKind::FileReplaced);
            EXPECT_EQ(e.message(), "The log " + path + "-wal of the database file was removed, emptied or written over "
                                   "by another program while other workstations had it open. The saves made since the "
                                   "database last copied its log into the file are in the log those workstations still "
                                   "hold, which this workstation cannot read. Close the program on every workstation and "
                                   "start it again.");
        }
        EXPECT_FALSE(QFileInfo::exists(missingSavesNoticeFile(path))) << "the refused start wrote a note";
        EXPECT_TRUE(log.linesOf("database files replaced").isEmpty()) << log.all().toStdString();
        five.clear();
        EXPECT_EQ(log.linesOf("database files replaced").size(), c.cutShort ? 5 : 0) << log.all().toStdString();
        EXPECT_EQ(QFileInfo::exists(missingSavesNoticeFile(path)), c.cutShort);
        takeMissingSavesNotice(path);
        EXPECT_EQ(savesInTheFile(path).toStdString(), c.savesAfter.toStdString());
    }
}

// A close whose copy of a removed log was left partial (a workstation still
// reading an older state of the file) names the saves it could not copy; a
// later close that copies them takes the note back: an administrator who
// followed it would enter them twice. Five saves are read by the reader
// before five more are made.
TEST(DatabaseFile, ALaterCloseThatCopiesTheSavesANoteNamedTakesTheNoteBack)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    hotel::test::TempErrorLog log;
    QTemporaryDir dir;
    const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
    auto desk = Database::open(fileAt(path));
    auto reader = Database::open(fileAt(path));
    desk->exec("CREATE TABLE t (a INTEGER, who TEXT)");
    desk->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    for (int i = 1; i <= 5; ++i)
        desk->exec("INSERT INTO t VALUES(?, ?)", {i, "desk"});
    {
        // A statement still stepping keeps its state of the file.
        QSqlQuery reading(reader->raw());
        ASSERT_TRUE(reading.exec("SELECT a FROM t ORDER BY a"));
        ASSERT_TRUE(reading.next());
        for (int i = 6; i <= 10; ++i)
            desk->exec("INSERT INTO t VALUES(?, ?)", {i, "desk"});
        ASSERT_EQ(::unlink(QFile::encodeName(path + "-wal").constData()), 0);
        desk.reset();
        const QStringList said = log.linesOf("database files replaced");
        ASSERT_EQ(said.size(), 1) << log.all().toStdString();
        EXPECT_TRUE(said.first().contains("Up to 5 saves made on any workstation between ")) << said.first().toStdString();
        ASSERT_TRUE(QFileInfo::exists(missingSavesNoticeFile(path)));
        int read = 1;
        while (reading.next())
            ++read;
        EXPECT_EQ(read, 5);
        reading.finish();
    }
    reader.reset();
    EXPECT_FALSE(QFileInfo::exists(missingSavesNoticeFile(path))) << takeMissingSavesNotice(path).toStdString();
    const QStringList taken = log.linesOf("saves made good");
    ASSERT_EQ(taken.size(), 1) << log.all().toStdString();
    EXPECT_TRUE(taken.first().contains("The saves an earlier close said may be missing from the database file " + path
                                       + " were copied into it when the workstation "))
        << taken.first().toStdString();
    EXPECT_EQ(savesInTheFile(path).toStdString(), "1,2,3,4,5,6,7,8,9,10");
}

// A workstation started after the log was removed (the ten saves were copied
// into the file before) saves with the same index, and SQLite starts the log
// anew for it, which it does only once the file holds every frame of the
// log before. The idle closes of the workstations that held the removed log
// then lack nothing: they leave no note of missing saves (an administrator
// who followed one would enter ten bills twice), and the error log says the
// saves were in the file already. The later save is kept too.
TEST(DatabaseFile, ACloseAfterALaterWorkstationStartedTheLogAnewSaysNothingIsMissing)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    hotel::test::TempErrorLog log;
    QTemporaryDir dir;
    const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
    auto desk = Database::open(fileAt(path));
    auto second = Database::open(fileAt(path));
    ASSERT_NO_FATAL_FAILURE(tenSavesOnlyInTheLog(*desk, *second, 10));
    ASSERT_EQ(::unlink(QFile::encodeName(path + "-wal").constData()), 0);
    ASSERT_NO_FATAL_FAILURE(putOtherProgramsFile(path + "-wal"));
    auto later = Database::open(fileAt(path));
    later->exec("INSERT INTO t VALUES(?, ?)", {11, "later"});
    second.reset();
    desk.reset();

    EXPECT_TRUE(log.linesOf("database files replaced").isEmpty()) << log.all().toStdString();
    // The later workstation moved the other program's file aside before
    // SQLite read it, and the note says only that.
    const QStringList aside = filesAsideFromTheLog(path);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(bytesOf(aside.first()), otherProgramsFile());
    const QString notice = takeMissingSavesNotice(path);
    EXPECT_TRUE(notice.startsWith("At ") && notice.endsWith(movedAsideWords(path, aside.first()))
                && !notice.contains("may be missing"))
        << notice.toStdString();
    const QStringList warned = log.linesOf("database log removed");
    ASSERT_EQ(warned.size(), 2) << log.all().toStdString();
    for (const QString& line : warned)
        EXPECT_TRUE(line.endsWith("The database file " + path + " or its log (-wal) was changed or removed by another "
                                  "program while this workstation had it open, and another file put under the log's "
                                  "name, which this workstation did not open or change. Every save in the log it held "
                                  "was in the file already when the workstation closed."))
            << line.toStdString();
    // A workstation starting while the later one still runs takes the later
    // one's log for what it is: the database's own.
    {
        auto next = Database::open(fileAt(path));
        EXPECT_EQ(next->scalar("SELECT group_concat(a, ',') FROM (SELECT a FROM t ORDER BY a)").toString(),
                  "1,2,3,4,5,6,7,8,9,10,11");
    }
    EXPECT_EQ(filesAsideFromTheLog(path), aside);
    later.reset();
    EXPECT_EQ(savesInTheFile(path).toStdString(), "1,2,3,4,5,6,7,8,9,10,11");
}

namespace {

// Another database's log, of the page size given, as a program that copies
// files about would put it under the log's name.
QByteArray anotherDatabasesLog(const QString& folder, int pageSize)
{
    const QString other = folder + "/other.db";
    auto db = Database::open(fileAt(other));
    // A log keeps the page size it began with: changed out of it.
    db->exec("PRAGMA journal_mode=DELETE");
    db->exec("PRAGMA page_size=" + QString::number(pageSize));
    db->exec("VACUUM");
    db->exec("PRAGMA journal_mode=WAL");
    db->exec("CREATE TABLE u (b INTEGER)");
    EXPECT_EQ(db->scalar("PRAGMA page_size").toInt(), pageSize);
    db->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    db->exec("INSERT INTO u VALUES(?)", {7});
    return bytesOf(other + "-wal");
}

}  // namespace

// A file under the log's name that is not the database's log is never read
// by SQLite as its log: the workstation that opens the database moves it
// aside as it was, the error log and the note the next start shows say where
// it went, and the database opens with what its file holds. A log of the
// database itself, left by a workstation that stopped before it copied it
// into the file, is its own and is read (its saves are kept).
TEST(DatabaseFile, AFileUnderTheLogsNameThatIsNotItsLogIsMovedAsideBeforeTheDatabaseReadsIt)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    struct Case {
        const char* what;
        std::function<QByteArray(const QString& folder)> file;  // empty: the database's own log is left
        bool leftByAClose;  // put there while a workstation held the log, whose idle close left it
        QString saves;      // in the file afterwards
    };
    const Case cases[] = {
        {"another program's file", [](const QString&) { return otherProgramsFile(); }, false, "1,2,3"},
        {"another database's log of another page size",
         [](const QString& folder) { return anotherDatabasesLog(folder, 1024); }, false, "1,2,3"},
        {"a zero-filled file", [](const QString&) { return QByteArray(5000, '\0'); }, false, "1,2,3"},
        {"another program's file left by an idle close", [](const QString&) { return otherProgramsFile(); }, true,
         "1,2,3,4,5"},
        // Nothing in it tells it from the database's own but that no
        // workstation wrote it after the close left it.
        {"another database's log of the same page size left by an idle close",
         [](const QString& folder) { return anotherDatabasesLog(folder, 4096); }, true, "1,2,3,4,5"},
        {"the database's own log, never copied into it", {}, false, "1,2,3,4,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hotel::test::TempErrorLog log;
        QTemporaryDir dir;
        const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
        {
            auto db = Database::open(fileAt(path));
            db->exec("CREATE TABLE t (a INTEGER, who TEXT)");
            for (int i = 1; i <= 3; ++i)
                db->exec("INSERT INTO t VALUES(?, ?)", {i, "kept"});
        }
        ASSERT_FALSE(QFileInfo::exists(path + "-wal")) << "the last close copies the log and removes it";
        QByteArray put;
        if (c.file) {
            put = c.file(dir.path());
            ASSERT_FALSE(put.isEmpty());
            std::unique_ptr<Database> held;
            if (c.leftByAClose) {
                // Two saves in the log when it is removed: the idle close
                // copies them into the file.
                held = Database::open(fileAt(path));
                for (int i = 4; i <= 5; ++i)
                    held->exec("INSERT INTO t VALUES(?, ?)", {i, "in the log"});
                ASSERT_EQ(::unlink(QFile::encodeName(path + "-wal").constData()), 0);
            }
            QFile f(path + "-wal");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::NewOnly));
            ASSERT_EQ(f.write(put), put.size());
            f.close();
            held.reset();
            EXPECT_EQ(bytesOf(path + "-wal"), put) << "the close changed the file under the log's name";
        } else {
            // Two saves left in the log alone, as by a workstation stopped
            // before its close copied them.
            auto db = Database::open(fileAt(path));
            for (int i = 4; i <= 5; ++i)
                db->exec("INSERT INTO t VALUES(?, ?)", {i, "in the log"});
            sqlite3_db_config(dbdetail::sqliteHandle(db->raw()), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }

        EXPECT_NO_THROW(EXPECT_EQ(savesInTheFile(path).toStdString(), c.saves.toStdString()));
        const QStringList aside = filesAsideFromTheLog(path);
        const QString notice = takeMissingSavesNotice(path);
        if (!c.file) {
            EXPECT_TRUE(aside.isEmpty());
            EXPECT_EQ(notice, QString());
            EXPECT_TRUE(log.linesOf("not the database's log").isEmpty()) << log.all().toStdString();
            continue;
        }
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(bytesOf(aside.first()), put) << "the file moved aside changed";
        EXPECT_TRUE(notice.startsWith("At ") && notice.endsWith(movedAsideWords(path, aside.first()))) << notice.toStdString();
        const QStringList said = log.linesOf("not the database's log");
        ASSERT_EQ(said.size(), 1) << log.all().toStdString();
        EXPECT_TRUE(said.first().endsWith(movedAsideWords(path, aside.first()))) << said.first().toStdString();
    }
}

// The log removed while two workstations hold it with ten saves only in it,
// and another program's file put under its name: a workstation that starts
// then could not read those saves (they are in the log the others hold), so
// its open is refused, after moving the other file aside; the idle closes
// then copy the held log into the file, every save with it.
TEST(DatabaseFile, AStartWhileOthersHoldARemovedLogIsRefusedAndTheirClosesKeepItsSaves)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    hotel::test::TempErrorLog log;
    QTemporaryDir dir;
    const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
    auto desk = Database::open(fileAt(path));
    auto second = Database::open(fileAt(path));
    ASSERT_NO_FATAL_FAILURE(tenSavesOnlyInTheLog(*desk, *second));
    ASSERT_EQ(::unlink(QFile::encodeName(path + "-wal").constData()), 0);
    ASSERT_NO_FATAL_FAILURE(putOtherProgramsFile(path + "-wal"));
    try {
        Database::open(fileAt(path));
        ADD_FAILURE() << "a workstation started on a log it cannot read";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbErrorKind::FileReplaced);
        const QStringList aside = filesAsideFromTheLog(path);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(e.message(), "The log " + path + "-wal of the database file was removed by another program while a "
                               "workstation had it open, and another file put under its name; that file was moved to "
                                   + aside.first()
                                   + " as it was. The saves made since the database last copied its log into the file "
                                     "are in the log that workstation still holds. Close the program on every "
                                     "workstation and start it again.");
        EXPECT_EQ(bytesOf(aside.first()), otherProgramsFile());
    }
    second.reset();
    desk.reset();
    EXPECT_TRUE(log.linesOf("database files replaced").isEmpty()) << log.all().toStdString();
    EXPECT_EQ(savesInTheFile(path).toStdString(), "1,2,3,4,5,6,7,8,9,10");
}

namespace {

// A file of a small table and a large one after it, every connection to it
// closed; `damaged`: a page in the middle of the large table overwritten, as
// by a fault of the disk.
void fileOfManyPages(const QString& path, bool damaged)
{
    int pageSize = 0, page = 0;
    {
        auto db = Database::open(fileAt(path));
        db->exec("CREATE TABLE tblSmall(id INTEGER PRIMARY KEY, what TEXT)");
        db->exec("INSERT INTO tblSmall(id, what) VALUES(1, 'still reads')");
        const int before = db->scalar("PRAGMA page_count").toInt();
        db->exec("CREATE TABLE tblLarge(id INTEGER PRIMARY KEY, what TEXT)");
        db->exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                 "INSERT INTO tblLarge(id, what) SELECT i, printf('%0300d', i) FROM n");
        db->exec("PRAGMA wal_checkpoint(TRUNCATE)");
        pageSize = db->scalar("PRAGMA page_size").toInt();
        page = (before + 1 + db->scalar("PRAGMA page_count").toInt()) / 2;
    }
    if (!damaged)
        return;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(qint64(pageSize) * (page - 1)));
    ASSERT_EQ(f.write(QByteArray(pageSize, char(0x5a))), pageSize);
}

}  // namespace

// The start's check of the pages: a file damaged in its middle (which opens,
// and reads until the damaged page is met) is found; a whole one passes; the
// check says what it does while it runs, and one that reaches its bound stops
// there, not finished, and the error log says so.
TEST(DatabaseFile, TheStartsCheckOfThePagesFindsDamageInTheMiddleAndStopsAtItsBound)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    struct Case {
        const char* what;
        bool damaged;
        int limitSeconds;
        bool finished;
        bool damageFound;
    };
    const Case cases[] = {
        {"a whole file", false, kPageCheckSeconds, true, false},
        {"a file damaged in its middle", true, kPageCheckSeconds, true, true},
        {"a whole file, the check given no time", false, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hotel::test::TempErrorLog log;
        QTemporaryDir dir;
        const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
        ASSERT_NO_FATAL_FAILURE(fileOfManyPages(path, c.damaged));
        auto db = Database::open(fileAt(path));
        EXPECT_EQ(db->scalar("SELECT what FROM tblSmall WHERE id = 1").toString(), "still reads");
        progress::Recorder seen;
        progress::setReporter(&seen);
        const PageCheck check = checkPagesAtStart(*db, c.limitSeconds);
        progress::setReporter(nullptr);
        EXPECT_EQ(check.finished, c.finished);
        EXPECT_EQ(!check.damage.isEmpty(), c.damageFound) << check.damage.toStdString();
        ASSERT_EQ(seen.titles(), QStringList{"Checking the database file"});
        EXPECT_TRUE(seen.tasks().first().ended);
        EXPECT_EQ(seen.tasks().first().texts.value(0),
                  QString("Checking the pages of the database file %1 (at most %2 seconds)").arg(path).arg(c.limitSeconds));
        const QStringList cut = log.linesOf("database check cut short");
        ASSERT_EQ(cut.size(), c.finished ? 0 : 1) << log.all().toStdString();
        if (!c.finished) {
            EXPECT_TRUE(cut.first().endsWith("The check of the pages of the database file " + path + " at the start "
                                             "stopped after 0 seconds, before the file's end; the day close and every "
                                             "backup check the whole file."))
                << cut.first().toStdString();
        }
        // The connection goes on as before.
        EXPECT_EQ(db->scalar("SELECT what FROM tblSmall WHERE id = 1").toString(), "still reads");
    }
}

// The database file and its side files in any spelling, for the writers
// that refuse them; other files, and files of the same names elsewhere,
// are not.
TEST(DatabaseFile, TheDatabaseAndItsSideFilesAreKnownInAnySpelling)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    QTemporaryDir dir, elsewhere;
    const QString path = QFileInfo(dir.filePath("hotel.db")).absoluteFilePath();
    auto db = Database::open(fileAt(path));
    db->exec("CREATE TABLE t (a INTEGER)");
    ASSERT_TRUE(QFile::link(path, elsewhere.filePath("link.db")));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(elsewhere.filePath("second.db")).constData()),
              0);
    ASSERT_TRUE(QDir().mkpath(dir.filePath("sub")));
    const QString relative = QDir::current().relativeFilePath(path);
    struct Case {
        QString file;
        bool database;
    };
    const Case cases[] = {
        {path, true},
        {path + "-wal", true},
        {path + "-shm", true},
        {path + "-journal", true},  // not there now: written while a save runs in the old journal mode
        {dir.path() + "/sub/../hotel.db", true},
        {dir.path() + "/./hotel.db-wal", true},
        {relative, true},
        {elsewhere.filePath("link.db"), true},
        {elsewhere.filePath("second.db"), true},
        {path + ".pdf", false},
        {path + "-wal.xlsx", false},
        {dir.filePath("report.csv"), false},
        {elsewhere.filePath("hotel.db"), false},
        {QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        EXPECT_EQ(isDatabaseFile(c.file), c.database);
    }
}
