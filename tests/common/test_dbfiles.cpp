// The embedded database's files: created for their owner only, and a file or
// folder that cannot be written is reported when the database is opened.

#include "common/db.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace hotel;
using hotel::test::backendUnderTest;

namespace {

// Returns the nine permission bits, or -1 when stat fails, so a missing file can never pass a
// comparison with 0600.
int modeOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return static_cast<int>(st.st_mode & 0777);
}

// A failed ASSERT only leaves this helper: the test is marked as failed, but its caller carries
// on.
void chmodTo(const QString& path, int mode) { ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0); }

ConnectionSettings fileAt(const QString& path)
{
    ConnectionSettings s;
    s.backend = Backend::SQLite;
    s.sqlitePath = path;
    return s;
}

// Restores the process's file-creation mask.
struct UmaskGuard {
    // umask sets the new mask and returns the previous one in the same call, which the destructor
    // puts back.
    explicit UmaskGuard(mode_t m) : old(::umask(m)) {}
    ~UmaskGuard() { ::umask(old); }
    mode_t old;
};

}  // namespace

TEST(DatabaseFile, ANewDatabaseAndItsSideFilesAreReadableByTheirOwnerOnly)
{
    if (backendUnderTest() != Backend::SQLite)
        GTEST_SKIP() << "a matter of the embedded database's files";
    // Under 022 a file created with 0666 ends up as 0644, so finding 0600 below shows that the
    // mask was not what restricted it.
    UmaskGuard mask(022);  // the usual mask, which leaves new files readable by all
    QTemporaryDir dir;
    const QString path = dir.filePath("hotel.db");
    // The connection stays open until the modes are read, because SQLite normally deletes the -wal
    // and -shm files when the last connection closes.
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
        // The inner scope closes the file, flushing its byte, before its mode is changed.
        QFile out(f);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("x");
    }
    // Setting the mode explicitly keeps the starting point independent of the process's mask.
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
    // Creates the database while the folder is still writable; the cases with fileThere set reopen
    // this file.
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
        // 0555 keeps the search bit, so existing files stay reachable but no entry can be added,
        // neither a new database nor side files.
        chmodTo(folder, c.folderMode);
        try {
            Database::open(fileAt(target));
            ADD_FAILURE() << "the database should not have opened";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbErrorKind::ReadOnly);
            EXPECT_TRUE(e.message().contains(c.named)) << qPrintable(e.message());
        }
        // Write permission returns before the next case and before QTemporaryDir has to delete the
        // contents.
        chmodTo(folder, 0755);
        chmodTo(path, 0644);
        EXPECT_FALSE(QFile::exists(newPath));
    }
    // With the modes restored, the same file must accept a write to the table made at the start,
    // so the refused openings did no lasting harm.
    EXPECT_NO_THROW(Database::open(fileAt(path))->exec("INSERT INTO t VALUES(?)", {1}));
}
