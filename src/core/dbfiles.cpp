#include "core/dbfiles.h"

#include "core/db.h"
#include "core/dbdriver.h"
#include "core/errorlog.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hotel {

using dbdetail::sqliteHandle;
using dbdetail::unwritable;

bool restrictToOwner(const QString& path)
{
    return QFileInfo::exists(path) && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

// The device and inode a path names now; false when nothing is there.
static bool fileIdentity(const QByteArray& path, quint64& device, quint64& inode)
{
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return false;
    device = quint64(st.st_dev);
    inode = quint64(st.st_ino);
    return true;
}

// The side files SQLite keeps beside a database file, named after it.
static const char* const kSideFiles[] = {"", "-wal", "-shm", "-journal"};

namespace {

std::mutex& openedFilesMutex()
{
    static std::mutex m;
    return m;
}

// Every embedded file a connection of this program opened, by its real path
// (links followed, as SQLite follows them): kept for the whole run, since
// other workstations go on using it.
QSet<QString>& openedFiles()
{
    static QSet<QString> files;
    return files;
}

}  // namespace

void dbdetail::noteOpenedFile(const QString& path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty())
        return;
    std::lock_guard<std::mutex> lock(openedFilesMutex());
    openedFiles().insert(real);
}

bool isDatabaseFile(const QString& path)
{
    if (path.trimmed().isEmpty())
        return false;
    const QFileInfo target(path);
    // The name in its folder as the folder really is (a file not there yet
    // has no real path of its own), and where it exists its real path and
    // its inode, which also find a second name of the same file.
    const QString folder = QFileInfo(target.absolutePath()).canonicalFilePath();
    const QString named = folder.isEmpty() ? target.absoluteFilePath() : folder + QLatin1Char('/') + target.fileName();
    const QString real = target.canonicalFilePath();
    quint64 device = 0, inode = 0;
    const bool exists = fileIdentity(QFile::encodeName(target.absoluteFilePath()), device, inode);
    std::lock_guard<std::mutex> lock(openedFilesMutex());
    for (const QString& file : std::as_const(openedFiles()))
        for (const char* side : kSideFiles) {
            const QString candidate = file + QLatin1String(side);
            if (named == candidate || real == candidate)
                return true;
            quint64 d = 0, i = 0;
            if (exists && fileIdentity(QFile::encodeName(candidate), d, i) && d == device && i == inode)
                return true;
        }
    return false;
}

std::optional<DbError> dbdetail::unwritable(const QString& path, const QString& sql)
{
    const QFileInfo fi(path);
    const QString folder = fi.absolutePath();
    const QString fix = QStringLiteral(" Ask whoever looks after this computer to give this workstation's user "
                                       "write access, or point the settings at another file.");
    QString reason, message;
    if (fi.exists() && !fi.isWritable()) {
        reason = QStringLiteral("the database file %1 is read-only").arg(fi.absoluteFilePath());
        message = QStringLiteral("The database file %1 is read-only: nothing could be saved.").arg(fi.absoluteFilePath());
    }
    for (const char* side : {"-wal", "-shm"}) {
        const QFileInfo sf(fi.absoluteFilePath() + QLatin1String(side));
        if (reason.isEmpty() && sf.exists() && !sf.isWritable()) {
            reason = QStringLiteral("the database's side file %1 is read-only").arg(sf.absoluteFilePath());
            message = QStringLiteral("The database's side file %1 is read-only: nothing could be saved.")
                          .arg(sf.absoluteFilePath());
        }
    }
    if (reason.isEmpty() && !QFileInfo(folder).isWritable()) {
        reason = QStringLiteral("the folder %1 of the database file cannot be written").arg(folder);
        message = QStringLiteral("The folder %1 of the database file cannot be written: the database keeps its "
                                 "working files beside it, so nothing could be saved.")
                      .arg(folder);
    }
    if (reason.isEmpty())
        return std::nullopt;
    DbError e(message + fix, sql, DbErrorKind::ReadOnly);
    e.setReason(reason);
    return e;
}

void dbdetail::guardSharedMemory(const QString& path, const QString& sql)
{
    if (path.isEmpty() || path == QLatin1String(":memory:"))
        return;
    const QByteArray shm = QFile::encodeName(path + QLatin1String("-shm"));
    if (::access(shm.constData(), W_OK) == 0 || errno == ENOENT)
        return;
    if (std::optional<DbError> e = unwritable(path, sql))
        throw *e;
    const QString file = QFileInfo(path + QLatin1String("-shm")).absoluteFilePath();
    DbError e(QStringLiteral("The database's side file %1 is read-only: nothing could be saved.").arg(file), sql,
              DbErrorKind::ReadOnly);
    e.setReason(QStringLiteral("the database's side file %1 is read-only").arg(file));
    throw e;
}

void dbdetail::checkWritable(const QString& path)
{
    if (std::optional<DbError> e = unwritable(path))
        throw *e;
}

bool dbdetail::createPrivateFile(const QString& path)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        return true;
    if (QFileInfo::exists(path))
        return false;
    throw DbError(QStringLiteral("The database file %1 cannot be created: %2").arg(path, f.errorString()));
}

QString databaseDamage(Database& db)
{
    if (db.backend() != Backend::SQLite)
        return {};
    try {
        QStringList found;
        // The record set is kept: its rows die with it.
        const RecordSet rs = db.query(QStringLiteral("PRAGMA quick_check"));
        for (const QVariantList& row : rs.rows())
            if (!row.isEmpty() && row.first().toString() != QLatin1String("ok"))
                found << row.first().toString();
        return found.join(QStringLiteral("; "));
    } catch (const DbError& e) {
        // A file damaged where the check itself must read fails it.
        if (e.kind() != DbErrorKind::Damaged)
            throw;
        return e.detail().isEmpty() ? e.message() : e.detail();
    }
}

void FilesOnDisk::note(const QString& path, bool writeAheadLog)
{
    m_files.clear();
    const QString file = QFileInfo(path).absoluteFilePath();
    for (const char* side : {"", "-wal", "-shm"}) {
        if (!writeAheadLog && *side)
            break;
        File f;
        f.path = QFile::encodeName(file + QLatin1String(side));
        f.known = fileIdentity(f.path, f.device, f.inode);
        m_files.push_back(std::move(f));
    }
}

bool FilesOnDisk::stillThere() const
{
    // Every path looked at, so that each one not made yet when the
    // connection opened is noted as soon as it is there.
    bool still = true;
    for (File& f : m_files) {
        quint64 device = 0, inode = 0;
        const bool there = fileIdentity(f.path, device, inode);
        if (!f.known) {
            // Not made yet when the connection opened (a new file's log):
            // the one there now is the one its first save made.
            f.known = there;
            f.device = device;
            f.inode = inode;
        } else if (!there || device != f.device || inode != f.inode) {
            still = false;
        }
    }
    return still;
}

bool FilesOnDisk::onlyLogRemoved() const
{
    if (m_files.size() != 3)
        return false;
    const auto same = [](const File& f) {
        quint64 device = 0, inode = 0;
        return f.known && fileIdentity(f.path, device, inode) && device == f.device && inode == f.inode;
    };
    quint64 device = 0, inode = 0;
    return same(m_files[0]) && same(m_files[2]) && !fileIdentity(m_files[1].path, device, inode);
}

bool Database::filesStillOnDisk() const { return !m_filesReplaced && m_filesOnDisk.stillThere(); }

// The saves a removed log still holds, copied into the file. When only the
// log (-wal) was removed, the database file and its shared index (-shm)
// still the ones the connection opened and no other log beside them, the
// removed log, which the connection still holds, has the newest committed
// state, and copying it into the file (a checkpoint) overwrites nothing.
// The copy runs outside any transaction; a reader on an older snapshot can
// leave it partial, so it counts only when every frame of the log was
// copied. False when the copy is unsafe (another file or log took their
// place) or was not whole.
static bool copiedRemovedLog(sqlite3* handle, const FilesOnDisk& files)
{
    if (!handle || !files.onlyLogRemoved())
        return false;
    // The log emptied too, so that the shared index no longer points into
    // it: a reader of any workstation then reads the file.
    int frames = -1, copied = -1;
    const int rc = sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &frames, &copied);
    return (rc == SQLITE_OK || rc == SQLITE_BUSY) && frames >= 0 && frames == copied;
}

// A save into files that are no longer on disk is refused before it begins,
// each time. The connection is then told not to copy its log into the file
// when it closes: that copy would write its old pages over what the other
// workstations saved since, and the close would remove whatever log another
// program has made under the log's name (the close looks again,
// keepFilesAtClose). Where the removed log can safely
// be copied it is, at each refusal (once more copies only what a save of
// another workstation committed into it since); otherwise the saves since
// the last copy may be missing from the file. Either way every workstation
// is to start again: one started now would share the shared index with
// those still holding the removed log.
void Database::refuseReplacedFiles(const QString& sql)
{
    if (m_filesOnDisk.empty() || filesStillOnDisk())
        return;
    sqlite3* handle = sqliteHandle(raw());
    if (!m_filesReplaced) {
        m_filesReplaced = true;
        if (handle)
            sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    const QString file = QFileInfo(m_settings.sqlitePath).absoluteFilePath();
    const QString again = QStringLiteral(" Close the program on every workstation and start it again, then enter the "
                                         "work again.");
    const bool copied = copiedRemovedLog(handle, m_filesOnDisk);
    DbError e(copied ? QStringLiteral("The log %1-wal of the database file was removed by another program while this "
                                      "workstation had it open. The saves it held were copied into the file, but this "
                                      "work was not saved.")
                               .arg(file)
                           + again
                     : QStringLiteral("The database file %1 was changed or removed by another program while this "
                                      "workstation had it open. This work was not saved, and the saves made since the "
                                      "database last copied its log (-wal) into the file may be missing from it.")
                               .arg(file)
                           + again,
              sql, DbErrorKind::FileReplaced);
    e.setReason(copied ? QStringLiteral("the log of the database file %1 was removed by another program").arg(file)
                       : QStringLiteral("the database file %1 was changed or removed by another program").arg(file));
    e.setDetail(copied ? QStringLiteral("the log (-wal) on disk was removed; the one this connection holds was copied "
                                        "into the file")
                       : QStringLiteral("the database file or its log (-wal) on disk is not the one this connection "
                                        "opened"));
    e.setDuringWrite(true);
    throw e;
}

// The close looks at the files as a save does. The workstation that exits
// last is often an idle one, which saved nothing since the files were
// replaced and so was never refused; SQLite's last close copies the log it
// holds into the file and then removes whatever is under the log's and the
// index's names, another program's files among them (it does neither once
// the database file itself was moved or removed). So a close that finds the
// files replaced copies nothing and removes nothing, as after a refusal;
// where only the log was removed, the removed log is first copied into the
// file, as the refusal copies it. Otherwise the index may describe another
// program's log, and the saves made since the database last copied its log
// may be missing: the error log says so, no clerk being there to be told.
void Database::keepFilesAtClose()
{
    if (m_filesOnDisk.empty() || (!m_filesReplaced && m_filesOnDisk.stillThere()))
        return;
    sqlite3* handle = sqliteHandle(raw());
    if (!handle)
        return;
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (copiedRemovedLog(handle, m_filesOnDisk))
        return;
    errorlog::write(errorlog::Level::Error, QStringLiteral("database files replaced"),
                    QStringLiteral("The database file %1 or its log (-wal) was changed or removed by another program "
                                   "while this workstation had it open. The workstation closed without copying its "
                                   "log into the file: the saves made since the database last copied it may be "
                                   "missing.")
                        .arg(QFileInfo(m_settings.sqlitePath).absoluteFilePath()));
}

}  // namespace hotel
