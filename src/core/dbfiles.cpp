#include "core/dbfiles.h"

#include "core/db.h"
#include "core/dbdriver.h"
#include "core/errorlog.h"
#include "core/progress.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QSysInfo>
#include <cstring>
#include <limits>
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
        for (const RecordRow& row : rs.each())
            if (row.text(QStringLiteral("quick_check")) != QLatin1String("ok"))
                found << row.text(QStringLiteral("quick_check"));
        return found.join(QStringLiteral("; "));
    } catch (const DbError& e) {
        // A file damaged where the check itself must read fails it.
        if (e.kind() != DbErrorKind::Damaged)
            throw;
        return e.detail().isEmpty() ? e.message() : e.detail();
    }
}

QString damagedPagesReason(const QString& path)
{
    return QStringLiteral("the pages of the database file %1 are damaged").arg(QFileInfo(path).absoluteFilePath());
}

namespace {

// What the check's progress handler keeps between its calls.
struct PageCheckWatch {
    QElapsedTimer clock;
    qint64 limitMs = 0;
    progress::Task* task = nullptr;
    QString text;
    qint64 shownAt = -1;
    bool stopped = false;
};

int watchPageCheck(void* data)
{
    auto* watch = static_cast<PageCheckWatch*>(data);
    const qint64 elapsed = watch->clock.elapsed();
    if (elapsed >= watch->limitMs) {
        watch->stopped = true;
        return 1;  // SQLite ends the statement as interrupted
    }
    if (elapsed - watch->shownAt >= 100) {
        watch->shownAt = elapsed;
        watch->task->step(int(elapsed / 1000), watch->text);
    }
    return 0;
}

}  // namespace

PageCheck checkPagesAtStart(Database& db, int limitSeconds)
{
    PageCheck result;
    sqlite3* handle = db.backend() == Backend::SQLite ? sqliteHandle(db.raw()) : nullptr;
    if (!handle) {
        result.finished = true;
        return result;
    }
    const QString file = QFileInfo(db.settings().sqlitePath).absoluteFilePath();
    progress::Task task(QStringLiteral("Checking the database file"), qMax(1, limitSeconds));
    PageCheckWatch watch;
    watch.limitMs = qint64(qMax(0, limitSeconds)) * 1000;
    watch.task = &task;
    watch.text = QStringLiteral("Checking the pages of the database file %1 (at most %2 seconds)").arg(file).arg(limitSeconds);
    task.step(0, watch.text);
    watch.clock.start();
    // On SQLite's own handle: an interrupted check is no failed statement
    // for the error log.
    sqlite3_progress_handler(handle, 1000, watchPageCheck, &watch);
    sqlite3_stmt* statement = nullptr;
    QStringList found;
    int rc = sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &statement, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const QString line = text ? QString::fromUtf8(text) : QString();
        if (line != QLatin1String("ok"))
            found << line;
        rc = SQLITE_OK;
    }
    const QString error = QString::fromUtf8(sqlite3_errmsg(handle));
    sqlite3_finalize(statement);
    sqlite3_progress_handler(handle, 0, nullptr, nullptr);
    if (watch.stopped) {
        errorlog::write(errorlog::Level::Warning, QStringLiteral("database check cut short"),
                        QStringLiteral("The check of the pages of the database file %1 at the start stopped after %2 "
                                       "seconds, before the file's end%3; the day close and every backup check the "
                                       "whole file.")
                            .arg(file)
                            .arg(limitSeconds)
                            .arg(found.isEmpty() ? QString() : QStringLiteral(" (it found: %1)").arg(found.join(QStringLiteral("; ")))));
        result.damage = found.join(QStringLiteral("; "));
        return result;
    }
    if (rc != SQLITE_DONE) {
        // A file damaged where the check itself must read fails it.
        const int kind = rc & 0xFF;
        if (kind != SQLITE_CORRUPT && kind != SQLITE_NOTADB)
            throw DbError(QStringLiteral("The check of the database file %1 failed: %2").arg(file, error));
        found << error;
    }
    result.finished = true;
    result.damage = found.join(QStringLiteral("; "));
    return result;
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

bool FilesOnDisk::logAloneGone() const
{
    if (m_files.size() != 3)
        return false;
    const auto same = [](const File& f) {
        quint64 device = 0, inode = 0;
        return f.known && fileIdentity(f.path, device, inode) && device == f.device && inode == f.inode;
    };
    return same(m_files[0]) && same(m_files[2]) && !same(m_files[1]);
}

bool FilesOnDisk::otherFileUnderLogName() const
{
    quint64 device = 0, inode = 0;
    if (m_files.size() != 3 || !fileIdentity(m_files[1].path, device, inode))
        return false;
    return !m_files[1].known || device != m_files[1].device || inode != m_files[1].inode;
}

std::optional<QDateTime> FilesOnDisk::fileLastWritten() const
{
    struct stat st {};
    if (m_files.empty() || !m_files[0].known || ::stat(m_files[0].path.constData(), &st) != 0
        || quint64(st.st_dev) != m_files[0].device || quint64(st.st_ino) != m_files[0].inode)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(qint64(st.st_mtim.tv_sec));
}


namespace {

// The log and its shared index as SQLite lays them out (its documented file
// format), read only through the files SQLite itself holds open for the
// connection: nothing here opens one of the database's files.
constexpr qint64 kLogHeaderSize = 32;
constexpr qint64 kFrameHeaderSize = 24;
constexpr int kIndexHeaderSize = 48;
constexpr int kWriteLockSlot = 0;  // the shared index's lock of the one writer
// More times than the log is started anew while a workstation stays open
// (once each time every frame is in the file and a save follows): a salt
// further on than this from the held log's is no later one of it.
constexpr quint32 kMostLogStarts = 1u << 20;

quint32 bigEndian32(const unsigned char* p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// SQLite's checksum of the log, over `n` bytes (a multiple of 8), its words
// read in the byte order the log's header names; `sum` carried on.
void addChecksum(const unsigned char* data, qint64 n, bool bigEndianWords, quint32 sum[2])
{
    for (qint64 i = 0; i + 8 <= n; i += 8) {
        quint32 x[2];
        for (int k = 0; k < 2; ++k) {
            const unsigned char* w = data + i + 4 * k;
            x[k] = bigEndianWords ? bigEndian32(w)
                                  : (quint32(w[3]) << 24) | (quint32(w[2]) << 16) | (quint32(w[1]) << 8) | quint32(w[0]);
        }
        sum[0] += x[0] + sum[1];
        sum[1] += x[1] + sum[0];
    }
}

// The shared index's header: where the last committed save ends in the log,
// and the log's salt and checksum there.
struct IndexHeader {
    quint32 version;
    quint32 unused;
    quint32 change;
    quint8 isInit;
    quint8 bigEndianChecksum;
    quint16 pageSize;  // 1 for 65536
    quint32 lastFrame;
    quint32 pages;
    quint32 frameChecksum[2];
    unsigned char salt[8];
    quint32 checksum[2];
};
static_assert(sizeof(IndexHeader) == kIndexHeaderSize);

// The header as the index holds it, read as SQLite reads it (two copies
// that must agree, and its own checksum); nothing when it cannot be trusted.
std::optional<IndexHeader> indexHeader(sqlite3_file* database)
{
    if (!database || !database->pMethods || database->pMethods->iVersion < 2)
        return std::nullopt;
    volatile void* region = nullptr;
    if (database->pMethods->xShmMap(database, 0, 32 * 1024, 0, &region) != SQLITE_OK || !region)
        return std::nullopt;
    IndexHeader first {}, second {};
    const volatile unsigned char* at = static_cast<const volatile unsigned char*>(region);
    auto* a = reinterpret_cast<unsigned char*>(&first);
    auto* b = reinterpret_cast<unsigned char*>(&second);
    for (int i = 0; i < kIndexHeaderSize; ++i) {
        a[i] = at[i];
        b[i] = at[kIndexHeaderSize + i];
    }
    if (std::memcmp(a, b, kIndexHeaderSize) != 0 || first.isInit != 1)
        return std::nullopt;
    quint32 sum[2] = {0, 0};
    addChecksum(a, kIndexHeaderSize - 8, Q_BYTE_ORDER == Q_BIG_ENDIAN, sum);
    if (sum[0] != first.checksum[0] || sum[1] != first.checksum[1])
        return std::nullopt;
    return first;
}

// The index's header with the checkpoint's mark beside it: the frames up to
// `backfilled` of the log the header describes are in the database file.
struct IndexState {
    IndexHeader header;
    quint32 backfilled;
};
constexpr int kBackfillOffset = 2 * kIndexHeaderSize;

std::optional<IndexState> indexState(sqlite3_file* database)
{
    const std::optional<IndexHeader> header = indexHeader(database);
    if (!header)
        return std::nullopt;
    volatile void* region = nullptr;
    if (database->pMethods->xShmMap(database, 0, 32 * 1024, 0, &region) != SQLITE_OK || !region)
        return std::nullopt;
    quint32 backfilled = 0;
    const volatile unsigned char* at = static_cast<const volatile unsigned char*>(region) + kBackfillOffset;
    auto* b = reinterpret_cast<unsigned char*>(&backfilled);
    for (int i = 0; i < 4; ++i)
        b[i] = at[i];
    return IndexState {*header, backfilled};
}

quint32 indexPageSize(const IndexHeader& index)
{
    return (index.pageSize & 0xFE00u) + (quint32(index.pageSize & 1u) << 16);
}

// Whether a log's first 32 bytes are a header SQLite wrote: its mark, a page
// size it makes and its own checksum.
bool validLogHeader(const unsigned char* header)
{
    const quint32 magic = bigEndian32(header);
    const quint32 pageSize = bigEndian32(header + 8);
    if ((magic & 0xFFFFFFFEu) != 0x377f0682u || pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return false;
    quint32 sum[2] = {0, 0};
    addChecksum(header, kLogHeaderSize - 8, (magic & 1) != 0, sum);
    return sum[0] == bigEndian32(header + 24) && sum[1] == bigEndian32(header + 28);
}

// What the log the connection holds (SQLite's open file of it) holds: its
// header, and its frames from the first while each carries the header's
// salt and continues the checksum, up to `upTo`.
struct HeldLog {
    bool readable = false;
    bool bigEndianChecksum = false;
    unsigned char salt[8] = {};
    quint32 pageSize = 0;
    quint32 frames = 0;    // whole frames, in order
    quint32 saves = 0;     // of them, the ones that end a committed save
    quint32 savesPast = 0;  // of those, the ones past the frame asked about
    bool endsASave = false;  // the last whole frame ends a committed save
    quint32 checksum[2] = {0, 0};  // after the last whole frame
};

// The frames of `held` (its salt, page size, byte order and the checksum
// before its first frame set), from the first while each carries the salt
// and continues the checksum, up to `upTo`.
void readFrames(sqlite3_file* log, HeldLog& held, quint32 upTo, quint32 past)
{
    QByteArray frame(int(kFrameHeaderSize + held.pageSize), Qt::Uninitialized);
    auto* f = reinterpret_cast<unsigned char*>(frame.data());
    for (quint32 i = 0; i < upTo; ++i) {
        const qint64 offset = kLogHeaderSize + qint64(i) * (kFrameHeaderSize + held.pageSize);
        if (log->pMethods->xRead(log, f, int(frame.size()), offset) != SQLITE_OK)
            break;
        if (std::memcmp(f + 8, held.salt, 8) != 0)
            break;
        quint32 sum[2] = {held.checksum[0], held.checksum[1]};
        addChecksum(f, 8, held.bigEndianChecksum, sum);
        addChecksum(f + kFrameHeaderSize, held.pageSize, held.bigEndianChecksum, sum);
        if (sum[0] != bigEndian32(f + 16) || sum[1] != bigEndian32(f + 20))
            break;
        held.checksum[0] = sum[0];
        held.checksum[1] = sum[1];
        ++held.frames;
        held.endsASave = bigEndian32(f + 4) != 0;
        if (held.endsASave) {
            ++held.saves;
            if (held.frames > past)
                ++held.savesPast;
        }
    }
}

HeldLog readHeldLog(sqlite3_file* log, quint32 upTo, quint32 past = 0)
{
    HeldLog held;
    if (!log || !log->pMethods)
        return held;
    unsigned char header[kLogHeaderSize];
    if (log->pMethods->xRead(log, header, int(kLogHeaderSize), 0) != SQLITE_OK)
        return held;
    const quint32 magic = bigEndian32(header);
    held.pageSize = bigEndian32(header + 8);
    if ((magic & 0xFFFFFFFEu) != 0x377f0682u || held.pageSize < 512 || held.pageSize > 65536
        || (held.pageSize & (held.pageSize - 1)) != 0)
        return held;
    held.bigEndianChecksum = (magic & 1) != 0;
    addChecksum(header, kLogHeaderSize - 8, held.bigEndianChecksum, held.checksum);
    if (held.checksum[0] != bigEndian32(header + 24) || held.checksum[1] != bigEndian32(header + 28))
        return held;
    std::memcpy(held.salt, header + 16, 8);
    held.readable = true;
    readFrames(log, held, upTo, past);
    return held;
}

// SQLite's checksum run backwards over `n` bytes: from the sum after them,
// the sum before.
void unwindChecksum(const unsigned char* data, qint64 n, bool bigEndianWords, quint32 sum[2])
{
    for (qint64 i = (n / 8 - 1) * 8; i >= 0; i -= 8) {
        quint32 x[2];
        for (int k = 0; k < 2; ++k) {
            const unsigned char* w = data + i + 4 * k;
            x[k] = bigEndianWords ? bigEndian32(w)
                                  : (quint32(w[3]) << 24) | (quint32(w[2]) << 16) | (quint32(w[1]) << 8) | quint32(w[0]);
        }
        const quint32 before1 = sum[1] - x[1] - sum[0];
        const quint32 before0 = sum[0] - x[0] - before1;
        sum[0] = before0;
        sum[1] = before1;
    }
}

void putBigEndian32(unsigned char* p, quint32 v)
{
    p[0] = uchar(v >> 24);
    p[1] = uchar(v >> 16);
    p[2] = uchar(v >> 8);
    p[3] = uchar(v);
}

// The frames of a log whose header was written over, read as the index
// describes the log (its salt, page size and byte order). The header's
// checksum, on which the first frame's builds, is found from that frame's
// own checksum run backwards, and must be one a header SQLite writes gives
// (its mark, its version and the page size, with the salt): a first frame
// written over fails this as any later one fails the checksum.
HeldLog readFramesWithoutHeader(sqlite3_file* log, const IndexHeader& index, quint32 upTo, quint32 past = 0)
{
    HeldLog held;
    if (!log || !log->pMethods)
        return held;
    held.pageSize = indexPageSize(index);
    held.bigEndianChecksum = index.bigEndianChecksum != 0;
    std::memcpy(held.salt, index.salt, 8);
    QByteArray frame(int(kFrameHeaderSize + held.pageSize), Qt::Uninitialized);
    auto* f = reinterpret_cast<unsigned char*>(frame.data());
    if (log->pMethods->xRead(log, f, int(frame.size()), kLogHeaderSize) != SQLITE_OK
        || std::memcmp(f + 8, held.salt, 8) != 0)
        return held;
    quint32 seed[2] = {bigEndian32(f + 16), bigEndian32(f + 20)};
    unwindChecksum(f + kFrameHeaderSize, held.pageSize, held.bigEndianChecksum, seed);
    unwindChecksum(f, 8, held.bigEndianChecksum, seed);
    unsigned char header[kLogHeaderSize] = {};
    putBigEndian32(header, 0x377f0682u | (held.bigEndianChecksum ? 1u : 0u));
    putBigEndian32(header + 4, 3007000u);
    putBigEndian32(header + 8, held.pageSize);
    std::memcpy(header + 16, held.salt, 8);
    quint32 start[2] = {0, 0};
    addChecksum(header, 8, held.bigEndianChecksum, start);  // after the mark and the version
    quint32 beforeSalt[2] = {seed[0], seed[1]};
    unwindChecksum(header + 16, 8, held.bigEndianChecksum, beforeSalt);  // after the page size and the count
    quint32 afterPageSize[2] = {start[0], start[1]};
    addChecksum(header + 8, 8, held.bigEndianChecksum, afterPageSize);  // its first word holds no count
    if (afterPageSize[0] != beforeSalt[0])
        return held;
    held.readable = true;
    held.checksum[0] = seed[0];
    held.checksum[1] = seed[1];
    readFrames(log, held, upTo, past);
    return held;
}

sqlite3_file* fileOf(sqlite3* handle, int op)
{
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(handle, "main", op, &file) != SQLITE_OK)
        return nullptr;
    return file;
}

// Whether every frame the shared index counts is in the log the
// connection holds, as the index describes it: the log's salt, page size
// and checksum where the last committed save ends. Then the index was
// written by workstations saving into that log and no other, and copying
// it into the file writes only their saves. A workstation started after
// the log was removed saves into the file under the log's name with the
// same index, so its saves fail this (their frames are not in the held
// log, or it started the log anew with another salt): copying then would
// write the held log's old pages over them.
bool indexDescribesHeldLog(const IndexHeader& index, sqlite3_file* log)
{
    if (index.lastFrame == 0)
        return true;  // nothing in any log that the file has not taken in
    HeldLog held = readHeldLog(log, index.lastFrame);
    if (!held.readable || std::memcmp(held.salt, index.salt, 8) != 0 || held.pageSize != indexPageSize(index))
        held = readFramesWithoutHeader(log, index, index.lastFrame);  // its header alone written over
    return held.readable && std::memcmp(held.salt, index.salt, 8) == 0 && held.pageSize == indexPageSize(index)
           && held.bigEndianChecksum == (index.bigEndianChecksum != 0) && held.frames == index.lastFrame
           && held.endsASave && held.checksum[0] == index.frameChecksum[0]
           && held.checksum[1] == index.frameChecksum[1];
}

// Whether the log the connection holds, still under its name, no longer holds
// the frames the shared index counts: another program emptied it in place
// (its device and inode unchanged) or wrote over its start, while frames
// the file has not taken in were in it. The index,
// the log's length and its header are read through the files SQLite holds
// open, and read again until the index stayed the same meanwhile: a copy of
// another workstation that empties the log resets the index first.
bool logCutShort(sqlite3* handle)
{
    sqlite3_file* database = handle ? fileOf(handle, SQLITE_FCNTL_FILE_POINTER) : nullptr;
    sqlite3_file* log = handle ? fileOf(handle, SQLITE_FCNTL_JOURNAL_POINTER) : nullptr;
    if (!database || !database->pMethods || database->pMethods->iVersion < 2 || !log || !log->pMethods)
        return false;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::optional<IndexState> before = indexState(database);
        // Every frame in the file: the next save starts the log anew.
        if (!before || before->header.lastFrame <= before->backfilled)
            return false;
        sqlite3_int64 size = 0;
        if (log->pMethods->xFileSize(log, &size) != SQLITE_OK)
            return false;
        unsigned char header[kLogHeaderSize] = {};
        const bool headerRead = size >= kLogHeaderSize
                                && log->pMethods->xRead(log, header, int(kLogHeaderSize), 0) == SQLITE_OK;
        const std::optional<IndexState> after = indexState(database);
        if (!after || std::memcmp(&before->header, &after->header, sizeof(IndexHeader)) != 0)
            continue;
        const IndexHeader& index = after->header;
        const qint64 needed = kLogHeaderSize + qint64(index.lastFrame) * (kFrameHeaderSize + indexPageSize(index));
        return size < needed || !headerRead || !validLogHeader(header) || std::memcmp(header + 16, index.salt, 8) != 0;
    }
    return false;
}

// How many of the saves in the log the connection holds the database file
// may lack: those past the last frame the index says was copied into the
// file, where the index still describes that log (its salt); none where a
// workstation has started the log anew since (a new salt whose first word
// is the held one's plus the number of times it was started anew), which
// SQLite does only once every frame of the log before is in the file; all
// of them otherwise. For a log cut short (logCutShort), whose frames cannot
// be read, the frames the index counts past that mark: each save is at
// least one. -1 when neither can be read.
int savesTheFileLacks(sqlite3* handle, bool cutShort)
{
    sqlite3_file* database = handle ? fileOf(handle, SQLITE_FCNTL_FILE_POINTER) : nullptr;
    sqlite3_file* log = handle ? fileOf(handle, SQLITE_FCNTL_JOURNAL_POINTER) : nullptr;
    const std::optional<IndexState> index =
        database && database->pMethods && database->pMethods->iVersion >= 2 ? indexState(database) : std::nullopt;
    if (cutShort)
        return index && index->header.lastFrame >= index->backfilled ? int(index->header.lastFrame - index->backfilled)
                                                                     : -1;
    const HeldLog all = readHeldLog(log, std::numeric_limits<quint32>::max());
    if (!all.readable)
        return -1;
    if (!index)
        return int(all.saves);
    if (std::memcmp(all.salt, index->header.salt, 8) == 0)
        return int(readHeldLog(log, std::numeric_limits<quint32>::max(), index->backfilled).savesPast);
    const quint32 startedAnew = bigEndian32(index->header.salt) - bigEndian32(all.salt);
    if (startedAnew >= 1 && startedAnew <= kMostLogStarts)
        return 0;
    return int(all.saves);
}

// The log the connection holds, still under its name, as the close finds it
// in one read: whether every frame the shared index counts past the file's
// copy of them is there and reads as SQLite wrote it.
struct LogAtClose {
    enum Kind {
        Whole,          // nothing the file lacks, or every frame of it whole
        CutShort,       // shorter than the frames the index counts
        HeaderOnly,     // its header written over, every frame whole
        FramesDamaged,  // a frame the file has not taken in written over
    };
    Kind kind = Whole;
    quint32 wholeSaves = 0;   // saves whole before the damage, past the file's copy
    int lacking = 0;          // the saves that may be missing (FramesDamaged, CutShort)
    unsigned char salt[8] = {};
    quint32 lastFrame = 0;
};

// Whether a frame past the first `from` may end a save: it says so, or its
// header is not of the log's salt (written over too, it says nothing true).
int framesThatMayEndASave(sqlite3_file* log, const HeldLog& held, quint32 from, quint32 upTo)
{
    int count = 0;
    unsigned char f[kFrameHeaderSize];
    for (quint32 i = from; i < upTo; ++i) {
        const qint64 offset = kLogHeaderSize + qint64(i) * (kFrameHeaderSize + held.pageSize);
        if (log->pMethods->xRead(log, f, int(kFrameHeaderSize), offset) != SQLITE_OK
            || std::memcmp(f + 8, held.salt, 8) != 0 || bigEndian32(f + 4) != 0)
            ++count;
    }
    return count;
}

LogAtClose readLogAtClose(sqlite3* handle)
{
    LogAtClose found;
    sqlite3_file* database = handle ? fileOf(handle, SQLITE_FCNTL_FILE_POINTER) : nullptr;
    sqlite3_file* log = handle ? fileOf(handle, SQLITE_FCNTL_JOURNAL_POINTER) : nullptr;
    if (!database || !database->pMethods || database->pMethods->iVersion < 2 || !log || !log->pMethods)
        return found;
    // Read again where the index changed meanwhile: SQLite starts the log
    // anew (writing over it) only after it changed the index.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::optional<IndexState> before = indexState(database);
        if (!before || before->header.lastFrame <= before->backfilled)
            return found;
        const IndexHeader& index = before->header;
        sqlite3_int64 size = 0;
        if (log->pMethods->xFileSize(log, &size) != SQLITE_OK)
            return found;
        const qint64 needed = kLogHeaderSize + qint64(index.lastFrame) * (kFrameHeaderSize + indexPageSize(index));
        unsigned char header[kLogHeaderSize] = {};
        const bool headerWhole = size >= kLogHeaderSize
                                 && log->pMethods->xRead(log, header, int(kLogHeaderSize), 0) == SQLITE_OK
                                 && validLogHeader(header) && std::memcmp(header + 16, index.salt, 8) == 0
                                 && bigEndian32(header + 8) == indexPageSize(index);
        // A log cut short is read as far as it goes.
        const HeldLog held = headerWhole ? readHeldLog(log, index.lastFrame, before->backfilled)
                                         : readFramesWithoutHeader(log, index, index.lastFrame, before->backfilled);
        const std::optional<IndexState> after = indexState(database);
        if (!after || std::memcmp(&before->header, &after->header, sizeof(IndexHeader)) != 0)
            continue;
        std::memcpy(found.salt, index.salt, 8);
        found.lastFrame = index.lastFrame;
        const bool framesWhole = size >= needed && held.readable && held.frames == index.lastFrame && held.endsASave
                                 && held.checksum[0] == index.frameChecksum[0]
                                 && held.checksum[1] == index.frameChecksum[1];
        if (framesWhole) {
            found.kind = headerWhole ? LogAtClose::Whole : LogAtClose::HeaderOnly;
            return found;
        }
        // Damage among the frames the file took in already is no frame to
        // copy: what the file lacks is copied as before.
        if (size >= needed && held.readable && held.frames < after->backfilled)
            return found;
        found.kind = size < needed ? LogAtClose::CutShort : LogAtClose::FramesDamaged;
        // Whole saves before the damage stay in the log, which the next
        // start reads again, only under a header SQLite can read (frames
        // past the log's end fail to be read, each a save that may be lost).
        found.wholeSaves = headerWhole ? held.savesPast : 0;
        const quint32 from = qMax(headerWhole ? held.frames : 0u, after->backfilled);
        found.lacking = framesThatMayEndASave(log, held, from, index.lastFrame);
        return found;
    }
    return found;
}

}  // namespace

bool Database::filesStillOnDisk() const
{
    return !m_filesReplaced && m_filesOnDisk.stillThere() && !logCutShort(sqliteHandle(raw()));
}

static DbError logOthersHoldError(const QString& file);

// Once the connection has opened its log: a log under the log's name that
// lacks the saves the shared index counts (removed, emptied or written over
// under the workstations that hold it, just before this one opened it) is
// refused before anything is read from it, and the close says nothing of
// saves this connection never read.
void Database::refuseLogOthersHold()
{
    m_heldLogUnread = false;
    sqlite3* handle = sqliteHandle(raw());
    if (m_filesOnDisk.empty() || !handle || !logCutShort(handle))
        return;
    m_heldLogUnread = true;
    throw logOthersHoldError(QFileInfo(m_settings.sqlitePath).absoluteFilePath());
}

// The saves a removed log still holds, copied into the file. When the log
// alone is gone from its name (the database file and its shared index (-shm)
// still the ones the connection opened; nothing under the log's name, or
// another program's file), the removed log, which the connection still
// holds, has the newest committed state where the index describes it and
// no other log (indexDescribesHeldLog). No workstation can add to the log
// while the copy runs: it holds the index's writer lock from the look at
// the index until the copy ends, and the copy (a passive checkpoint, which
// takes no writer lock of its own) reads the held log through the
// connection's open file of it and never opens, writes or removes the file
// under the log's name. A reader on an older snapshot can leave the copy
// partial, so it counts only when every frame of the log was copied. False
// when the copy is unsafe or was not whole.
// The copy itself, of the log the connection holds wherever its name now
// points: the index the copy wrote out (its salt and last frame) in `copied`.
static bool copiedHeldLog(sqlite3* handle, IndexHeader* copiedIndex = nullptr)
{
    if (!handle)
        return false;
    sqlite3_file* database = fileOf(handle, SQLITE_FCNTL_FILE_POINTER);
    sqlite3_file* log = fileOf(handle, SQLITE_FCNTL_JOURNAL_POINTER);
    if (!database || !database->pMethods || database->pMethods->iVersion < 2 || !log || !log->pMethods)
        return false;
    // A save of another workstation under way holds the lock for a moment.
    int rc = SQLITE_BUSY;
    for (int attempt = 0; attempt < 100 && rc == SQLITE_BUSY; ++attempt) {
        rc = database->pMethods->xShmLock(database, kWriteLockSlot, 1, SQLITE_SHM_LOCK | SQLITE_SHM_EXCLUSIVE);
        if (rc == SQLITE_BUSY)
            ::usleep(20 * 1000);
    }
    if (rc != SQLITE_OK)
        return false;
    bool copied = false;
    const std::optional<IndexHeader> index = indexHeader(database);
    if (index && indexDescribesHeldLog(*index, log)) {
        // Another workstation's copy under way holds the copy's own lock.
        for (int attempt = 0; attempt < 100; ++attempt) {
            int frames = -1, done = -1;
            rc = sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &done);
            if (rc != SQLITE_BUSY) {
                copied = rc == SQLITE_OK && frames >= 0 && frames == done;
                break;
            }
            ::usleep(20 * 1000);
        }
    }
    database->pMethods->xShmLock(database, kWriteLockSlot, 1, SQLITE_SHM_UNLOCK | SQLITE_SHM_EXCLUSIVE);
    if (copied && copiedIndex)
        *copiedIndex = *index;
    return copied;
}

static bool copiedRemovedLog(sqlite3* handle, const FilesOnDisk& files, IndexHeader* copied = nullptr)
{
    return handle && files.logAloneGone() && copiedHeldLog(handle, copied);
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
    const bool otherFile = m_filesOnDisk.otherFileUnderLogName();
    DbError e(copied ? (otherFile ? QStringLiteral("The log %1-wal of the database file was removed by another program "
                                                   "while this workstation had it open, and another file is now under "
                                                   "its name. The saves it held were copied into the file and the "
                                                   "other file was left as it is, but this work was not saved.")
                                  : QStringLiteral("The log %1-wal of the database file was removed by another program "
                                                   "while this workstation had it open. The saves it held were copied "
                                                   "into the file, but this work was not saved."))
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

QString missingSavesNoticeFile(const QString& path)
{
    return QFileInfo(path).absoluteFilePath() + QStringLiteral(".missing-saves.txt");
}

namespace {

// What an idle close left under the log's name, as the close found it: its
// device, inode, length and time of its last change, one line beside the
// database (its name with ".left-under-log.txt"). A file still so at the next
// open was written by no workstation since: it is not the database's log,
// however much it looks like one (another database's log, say).
QString leftFileRecord(const QString& file)
{
    return file + QStringLiteral(".left-under-log.txt");
}

QByteArray identityLine(const QString& name)
{
    struct stat st {};
    if (::stat(QFile::encodeName(name).constData(), &st) != 0)
        return {};
    return QByteArray::number(quint64(st.st_dev)) + ' ' + QByteArray::number(quint64(st.st_ino)) + ' '
           + QByteArray::number(qint64(st.st_size)) + ' ' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + ' '
           + QByteArray::number(qint64(st.st_mtim.tv_nsec));
}

bool readLogStart(const QString& logPath, unsigned char header[kLogHeaderSize], sqlite3_int64& size);

// Whether the file under the log's name is the log the shared index
// describes now: a workstation started after the log was removed made it
// its log (its header SQLite's, with the index's salt, or the one before
// it where the index was just started anew and counts no frame).
bool liveLogUnderName(sqlite3* handle, const QString& logPath)
{
    sqlite3_file* database = handle ? fileOf(handle, SQLITE_FCNTL_FILE_POINTER) : nullptr;
    const std::optional<IndexState> index =
        database && database->pMethods && database->pMethods->iVersion >= 2 ? indexState(database) : std::nullopt;
    unsigned char header[kLogHeaderSize];
    sqlite3_int64 size = 0;
    if (!index || !readLogStart(logPath, header, size) || size < kLogHeaderSize || !validLogHeader(header))
        return false;
    if (std::memcmp(header + 16, index->header.salt, 8) == 0)
        return true;
    return index->header.lastFrame == 0 && bigEndian32(index->header.salt) - bigEndian32(header + 16) == 1;
}

void recordLeftFile(const QString& file)
{
    const QByteArray line = identityLine(file + QStringLiteral("-wal"));
    if (line.isEmpty())
        return;
    QSaveFile record(leftFileRecord(file));
    if (record.open(QIODevice::WriteOnly) && record.write(line + '\n') > 0 && record.commit())
        restrictToOwner(record.fileName());
}

// A moment as an administrator reads it: "14:05 on 1 January 2027".
QString momentText(const QDateTime& t)
{
    return t.toString(QStringLiteral("HH:mm 'on' d MMMM yyyy"));
}

// Why a close could not copy the saves of the log it held.
enum class NotCopied {
    Unsafe,         // the log removed, and the index no longer its alone
    CutShort,       // emptied or cut short in place
    FramesDamaged,  // a frame of it written over
};

// Which saves may be missing from the file: those made after it last took
// in its log, to now, with how many of them the file lacks when that is
// known. Only what this workstation did is said of the file under the log's
// name: a workstation started since may have made it its log.
QString missingSavesText(const QString& file, const std::optional<QDateTime>& since, int saves, bool otherFile,
                         NotCopied why, quint32 wholeSaves = 0)
{
    const QDateTime now = QDateTime::currentDateTime();
    QString when;
    if (since && since->date() == now.date())
        when = QStringLiteral("between %1 and %2 on %3")
                   .arg(since->toString(QStringLiteral("HH:mm")), now.toString(QStringLiteral("HH:mm")),
                        now.toString(QStringLiteral("d MMMM yyyy")));
    else if (since)
        when = QStringLiteral("between %1 and %2").arg(momentText(*since), momentText(now));
    else
        when = QStringLiteral("since the database last copied its log into the file (before %1)").arg(momentText(now));
    const QString which = saves > 0 ? QStringLiteral("Up to %1 saves made on any workstation %2").arg(saves).arg(when)
                                    : QStringLiteral("The saves made on any workstation %1").arg(when);
    QString notCopied;
    switch (why) {
    case NotCopied::Unsafe:
        notCopied = QStringLiteral("The saves in the log it held could not be copied into the file safely");
        break;
    case NotCopied::CutShort:
        notCopied = wholeSaves > 0
                        ? QStringLiteral("The log it held had been cut short, so nothing was copied from it into the "
                                         "file, and the file and its log were left as they are: the %1 saves whole in "
                                         "the log before the cut are read from it when the program next starts")
                              .arg(wholeSaves)
                        : QStringLiteral("The log it held had been emptied or written over, so the saves it held could "
                                         "not be copied into the file");
        break;
    case NotCopied::FramesDamaged:
        notCopied = wholeSaves > 0
                        ? QStringLiteral("The log it held had been written over in part, so nothing was copied from "
                                         "it into the file, and the file and its log were left as they are: the %1 "
                                         "saves whole in the log before the damaged part are read from it when the "
                                         "program next starts")
                              .arg(wholeSaves)
                        : QStringLiteral("The log it held had been written over in part, so nothing was copied from "
                                         "it into the file, and the file and its log were left as they are");
        break;
    }
    return QStringLiteral("At %1 the workstation %2 closed the database file %3 after another program had changed or "
                          "removed the file or its log (-wal) while it was open. %4%5. %6 may be missing from the "
                          "database. Check the work entered in that time (bills, payments, check-ins and the like) "
                          "and enter again whatever is missing.")
        .arg(momentText(now), QSysInfo::machineHostName(), file, notCopied,
             otherFile ? QStringLiteral(", and this workstation did not open or change the file now under the log's "
                                        "name")
                       : QString(),
             which);
}

// Which log a close's note of missing saves speaks of, beside the note (its
// name with ".missing-saves-log.txt"): the log's salt and the last frame
// the index counted, then the note's words. A later close that copies that
// log up to that frame into the file takes the words back out of the note.
QString noteRecordFile(const QString& file)
{
    return file + QStringLiteral(".missing-saves-log.txt");
}

QByteArray logMark(const unsigned char salt[8], quint32 lastFrame)
{
    return QByteArray(reinterpret_cast<const char*>(salt), 8).toHex() + ' ' + QByteArray::number(lastFrame);
}

void writeMissingSavesNote(const QString& file, const QString& text, const QByteArray& mark)
{
    // The latest close's note says the most: it replaces an earlier one's
    // words, and keeps what the start wrote of a file moved aside.
    QString kept;
    {
        QFile old(missingSavesNoticeFile(file));
        if (old.open(QIODevice::ReadOnly))
            kept = QString::fromUtf8(old.readAll());
        QFile record(noteRecordFile(file));
        if (record.open(QIODevice::ReadOnly)) {
            record.readLine();
            const QString earlier = QString::fromUtf8(record.readAll()).trimmed();
            if (!earlier.isEmpty())
                kept.replace(earlier, QString());
        }
    }
    kept = kept.trimmed();
    const QByteArray words = (kept.isEmpty() ? QString() : kept + QStringLiteral("\n\n")).toUtf8() + text.toUtf8() + '\n';
    QSaveFile note(missingSavesNoticeFile(file));
    if (note.open(QIODevice::WriteOnly) && note.write(words) > 0 && note.commit())
        restrictToOwner(note.fileName());
    QSaveFile record(noteRecordFile(file));
    if (!mark.isEmpty() && record.open(QIODevice::WriteOnly) && record.write(mark + '\n' + text.toUtf8() + '\n') > 0
        && record.commit())
        restrictToOwner(record.fileName());
    else if (mark.isEmpty())
        QFile::remove(noteRecordFile(file));
}

// After a close copied the log of `copied` into the file: a note an earlier
// close left of that log's saves, up to a frame now copied, is no longer
// true, and its words are taken back (the note removed where nothing else
// is left in it).
void takeBackMadeGoodNote(const QString& file, const IndexHeader& copied)
{
    QFile record(noteRecordFile(file));
    if (!record.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> mark = record.readLine().trimmed().split(' ');
    const QString words = QString::fromUtf8(record.readAll()).trimmed();
    record.close();
    if (mark.size() != 2 || mark[0] != QByteArray(reinterpret_cast<const char*>(copied.salt), 8).toHex()
        || mark[1].toUInt() > copied.lastFrame)
        return;
    QFile note(missingSavesNoticeFile(file));
    QString text;
    if (note.open(QIODevice::ReadOnly)) {
        text = QString::fromUtf8(note.readAll());
        note.close();
    }
    if (!words.isEmpty() && text.contains(words)) {
        const QString rest = QString(text).replace(words, QString()).trimmed();
        if (rest.isEmpty()) {
            QFile::remove(note.fileName());
        } else {
            QSaveFile kept(note.fileName());
            if (kept.open(QIODevice::WriteOnly) && kept.write(rest.toUtf8() + '\n') > 0 && kept.commit())
                restrictToOwner(kept.fileName());
        }
        errorlog::write(errorlog::Level::Warning, QStringLiteral("saves made good"),
                        QStringLiteral("The saves an earlier close said may be missing from the database file %1 were "
                                       "copied into it when the workstation %2 closed: its note was taken back (%3)")
                            .arg(file, QSysInfo::machineHostName(), words));
    }
    QFile::remove(record.fileName());
}

}  // namespace

// The close looks at the files as a save does (a log emptied in place
// included), and reads the log it holds once, checking each frame the file
// has not taken in. The workstation that exits last is often an idle one,
// which saved nothing since the files were replaced and so was never
// refused; SQLite's last close copies the log it holds into the file and
// then removes whatever is under the log's and the index's names, another
// program's files among them (it does neither once the database file itself
// was moved or removed), and it copies a frame written over as it finds it.
// So a close that finds the files replaced copies nothing by SQLite's close
// and removes nothing, as after a refusal; where the log alone is gone from
// its name, the removed log is first copied into the file as the refusal
// copies it, wherever the index still describes it, and so is a log whose
// header alone was written over (its frames read as the index describes
// them). A log with a frame written over is not copied: the file and the
// log are kept as they are, and a log whose header is whole gives its saves
// before the damage to the next start, which reads it again. Otherwise the
// saves of the log the file has not taken in may be missing (none, when a
// workstation started since began the log anew, which SQLite does only once
// the file holds all of it): the error log says which, no clerk being there
// to be told, and so does a note beside the file that the next start shows
// (takeMissingSavesNotice). A workstation whose log never held the saves the
// index counts (refused at its start) says nothing of them.
void Database::keepFilesAtClose()
{
    if (m_filesOnDisk.empty())
        return;
    sqlite3* handle = sqliteHandle(raw());
    if (!handle)
        return;
    const QString file = QFileInfo(m_settings.sqlitePath).absoluteFilePath();
    if (m_heldLogUnread) {
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        errorlog::write(errorlog::Level::Warning, QStringLiteral("database log not read"),
                        QStringLiteral("The workstation %1 closed the database file %2 without having read the saves "
                                       "of its log (-wal): the log under the log's name was not the one the other "
                                       "workstations hold, and it left the files as they are.")
                            .arg(QSysInfo::machineHostName(), file));
        return;
    }
    // Emptied or written over in place only while the log's name still
    // names the log held (a save refused over it found it so before).
    const bool stillThere = m_filesOnDisk.stillThere();
    const LogAtClose held = stillThere ? readLogAtClose(handle) : LogAtClose {};
    if (!m_filesReplaced && stillThere && held.kind == LogAtClose::Whole)
        return;
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const bool otherFile = m_filesOnDisk.otherFileUnderLogName();
    if (otherFile && !liveLogUnderName(handle, file + QStringLiteral("-wal")))
        recordLeftFile(file);
    IndexHeader copied {};
    if (stillThere && held.kind == LogAtClose::HeaderOnly && copiedHeldLog(handle, &copied)) {
        takeBackMadeGoodNote(file, copied);
        errorlog::write(errorlog::Level::Warning, QStringLiteral("database log written over"),
                        QStringLiteral("The header of the log %1-wal of the database file was written over by another "
                                       "program while this workstation had it open. Its saves, whole, were copied "
                                       "into the file when the workstation closed.")
                            .arg(file));
        // Every frame in the file, and the log the one held: SQLite's own
        // close may remove it, as it removes a log it copied itself.
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return;
    }
    if (!stillThere && copiedRemovedLog(handle, m_filesOnDisk, &copied)) {
        takeBackMadeGoodNote(file, copied);
        errorlog::write(errorlog::Level::Warning, QStringLiteral("database log removed"),
                        QStringLiteral("The log %1-wal of the database file was removed by another program while this "
                                       "workstation had it open%2. The saves it held were copied into the file when "
                                       "the workstation closed.")
                            .arg(file, otherFile ? QStringLiteral(", and another file put under its name, which was "
                                                                  "left as it is")
                                                 : QString()));
        return;
    }
    // What the file lacks is known only while the file is the one opened: a
    // copy put in its place may be older than any of the log's saves.
    const std::optional<QDateTime> since = m_filesOnDisk.fileLastWritten();
    const bool damaged = held.kind == LogAtClose::FramesDamaged;
    const bool cutShort = held.kind == LogAtClose::CutShort || (held.kind == LogAtClose::HeaderOnly);
    int lacking = -1;
    if (since)
        lacking = damaged || held.kind == LogAtClose::CutShort ? held.lacking : savesTheFileLacks(handle, cutShort);
    if (lacking == 0) {
        errorlog::write(errorlog::Level::Warning, QStringLiteral("database log removed"),
                        QStringLiteral("The database file %1 or its log (-wal) was changed or removed by another "
                                       "program while this workstation had it open%2. Every save in the log it held "
                                       "was in the file already when the workstation closed.")
                            .arg(file, otherFile ? QStringLiteral(", and another file put under the log's name, which "
                                                                  "this workstation did not open or change")
                                                 : QString()));
        return;
    }
    const NotCopied why = damaged ? NotCopied::FramesDamaged : cutShort ? NotCopied::CutShort : NotCopied::Unsafe;
    const QString text = missingSavesText(file, since, lacking, otherFile, why, held.wholeSaves);
    errorlog::write(errorlog::Level::Error, QStringLiteral("database files replaced"), text);
    QByteArray mark;
    if (held.lastFrame > 0) {
        mark = logMark(held.salt, held.lastFrame);
    } else if (sqlite3_file* database = fileOf(handle, SQLITE_FCNTL_FILE_POINTER);
               database && database->pMethods && database->pMethods->iVersion >= 2) {
        if (const std::optional<IndexHeader> index = indexHeader(database))
            mark = logMark(index->salt, index->lastFrame);
    }
    writeMissingSavesNote(file, text, mark);
}

namespace {

// The first bytes of the file under the log's name and its length, read
// through SQLite's own file layer (its unix files open a log without any
// lock of its own, so nothing held on the database or its index is touched).
// False when it cannot be read.
bool readLogStart(const QString& logPath, unsigned char header[kLogHeaderSize], sqlite3_int64& size)
{
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    if (!vfs)
        return false;
    const QByteArray name = QFile::encodeName(logPath);
    std::vector<char> space(size_t(vfs->szOsFile) + 8);
    auto* file = reinterpret_cast<sqlite3_file*>(space.data());
    int given = 0;
    if (vfs->xOpen(vfs, name.constData(), file, SQLITE_OPEN_READONLY | SQLITE_OPEN_WAL, &given) != SQLITE_OK) {
        if (file->pMethods)
            file->pMethods->xClose(file);
        return false;
    }
    bool read = file->pMethods->xFileSize(file, &size) == SQLITE_OK;
    std::memset(header, 0, kLogHeaderSize);
    if (read && size >= kLogHeaderSize)
        read = file->pMethods->xRead(file, header, int(kLogHeaderSize), 0) == SQLITE_OK;
    file->pMethods->xClose(file);
    return read;
}

// A name beside the database for a file moved away from its log's name.
QString asideName(const QString& logPath)
{
    const QString stem = logPath + QStringLiteral(".not-its-log-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = stem + QStringLiteral("-%1").arg(n);
    return name;
}

}  // namespace

// The refusal of a start whose log is not the one the other workstations
// hold, in the program's words rather than SQLite's failed read.
static DbError logOthersHoldError(const QString& file)
{
    DbError e(QStringLiteral("The log %1-wal of the database file was removed, emptied or written over by another "
                             "program while other workstations had it open. The saves made since the database last "
                             "copied its log into the file are in the log those workstations still hold, which this "
                             "workstation cannot read. Close the program on every workstation and start it again.")
                  .arg(file),
              {}, DbErrorKind::FileReplaced);
    e.setReason(QStringLiteral("the log of the database file %1 is not the one the other workstations hold").arg(file));
    return e;
}

// Before SQLite reads the log of a file it opens: a file another program put
// under the log's name (an idle close leaves one there as it found it) would
// be taken for the log, its bytes written over by the next save or, where
// they look like a log, copied into the database. It is the database's own
// only where it begins with a log header SQLite wrote (its mark and
// checksum), of the database's page size, and, while another workstation
// keeps the shared index, of the salt the index holds where the index counts
// frames. Any other file is moved aside under a name of its own, unread by
// SQLite, and the administrator told (the error log, and the note the next
// start shows). Where the index another workstation keeps counts frames the
// file has not taken in, they are in a log that workstation still holds,
// which this connection could not read: the open is refused.
void dbdetail::keepForeignLogAside(const QSqlDatabase& connection, const QString& path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    const QString logPath = file + QStringLiteral("-wal");
    QByteArray left;
    {
        QFile record(leftFileRecord(file));
        if (record.open(QIODevice::ReadOnly))
            left = record.readAll().trimmed();
    }
    const bool leftAsItWas = !left.isEmpty() && identityLine(logPath) == left;
    if (!left.isEmpty() && !leftAsItWas)
        QFile::remove(leftFileRecord(file));  // written since: the check below decides
    struct stat st {};
    const bool nothingThere = ::stat(QFile::encodeName(logPath).constData(), &st) != 0 || st.st_size == 0;
    sqlite3* handle = sqliteHandle(connection);
    sqlite3_file* database = handle ? fileOf(handle, SQLITE_FCNTL_FILE_POINTER) : nullptr;
    if (!database || !database->pMethods || database->pMethods->iVersion < 2)
        return;
    if (!leftAsItWas && nothingThere) {
        // Nothing under the log's name while another workstation's index
        // counts saves the file has not taken in: they are in a log that
        // workstation holds, and every read of them here would fail. No
        // shared index on disk: no workstation holds one.
        if (!QFileInfo::exists(file + QStringLiteral("-shm")))
            return;
        const std::optional<IndexState> index = indexState(database);
        if (index && index->header.lastFrame > index->backfilled) {
            database->pMethods->xShmUnmap(database, 0);
            throw logOthersHoldError(file);
        }
        return;
    }
    unsigned char header[kLogHeaderSize];
    sqlite3_int64 size = 0;
    if (!readLogStart(logPath, header, size))
        return;
    bool foreign = leftAsItWas || size < kLogHeaderSize || !validLogHeader(header);
    unsigned char first[100] = {};
    if (!foreign && database->pMethods->xRead(database, first, int(sizeof first), 0) == SQLITE_OK) {
        const quint32 raw = (quint32(first[16]) << 8) | quint32(first[17]);
        const quint32 pageSize = raw == 1 ? 65536u : raw;
        foreign = pageSize != bigEndian32(header + 8);
    }
    // Another workstation's index; none when this is the first connection
    // (SQLite then empties the index and reads it again from the log).
    const std::optional<IndexState> index = indexState(database);
    if (!foreign && index && index->header.lastFrame > 0)
        foreign = std::memcmp(header + 16, index->header.salt, 8) != 0;
    if (!foreign)
        return;
    const QString aside = asideName(logPath);
    const bool moved = ::rename(QFile::encodeName(logPath).constData(), QFile::encodeName(aside).constData()) == 0;
    if (moved)
        QFile::remove(leftFileRecord(file));
    const bool heldElsewhere = index && index->header.lastFrame > index->backfilled;
    const QString what = moved ? QStringLiteral("At %1 the workstation %2 found under the name of the log (-wal) of the "
                                                "database file %3 a file that is not its log. The database did not "
                                                "read it: it was moved to %4 as it was.")
                                     .arg(momentText(QDateTime::currentDateTime()), QSysInfo::machineHostName(), file,
                                          aside)
                               : QStringLiteral("At %1 the workstation %2 found under the name of the log (-wal) of "
                                                "the database file %3 a file that is not its log, and could not move "
                                                "it aside. The database was not opened.")
                                     .arg(momentText(QDateTime::currentDateTime()), QSysInfo::machineHostName(), file);
    errorlog::write(errorlog::Level::Error, QStringLiteral("not the database's log"), what);
    if (moved) {
        // Beside whatever a close said before it: the next start shows both.
        QFile note(missingSavesNoticeFile(file));
        const bool existed = note.exists();
        if (note.open(QIODevice::WriteOnly | QIODevice::Append)) {
            note.write((existed && note.size() > 0 ? QByteArray("\n") : QByteArray()) + what.toUtf8() + '\n');
            note.close();
            restrictToOwner(note.fileName());
        }
    }
    if (moved && !heldElsewhere)
        return;
    database->pMethods->xShmUnmap(database, 0);
    DbError e(moved ? QStringLiteral("The log %1-wal of the database file was removed by another program while a "
                                     "workstation had it open, and another file put under its name; that file was "
                                     "moved to %2 as it was. The saves made since the database last copied its log "
                                     "into the file are in the log that workstation still holds. Close the program on "
                                     "every workstation and start it again.")
                          .arg(file, aside)
                    : what + QStringLiteral(" Close the program on every workstation, move the file %1 away and "
                                            "start the program again.")
                                 .arg(logPath),
              {}, DbErrorKind::FileReplaced);
    e.setReason(QStringLiteral("the log of the database file %1 is not its own").arg(file));
    throw e;
}

QString takeMissingSavesNotice(const QString& path)
{
    if (path.isEmpty() || path == QLatin1String(":memory:"))
        return {};
    const QString noteFile = missingSavesNoticeFile(path);
    QFile note(noteFile);
    if (!note.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(note.readAll()).trimmed();
    note.close();
    // Shown once; a note that cannot be removed is shown at each start.
    QFile::remove(noteFile);
    QFile::remove(noteRecordFile(QFileInfo(path).absoluteFilePath()));
    if (!text.isEmpty())
        errorlog::write(errorlog::Level::Error, QStringLiteral("saves may be missing"), text);
    return text;
}

}  // namespace hotel
