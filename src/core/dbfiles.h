#pragma once
// The embedded database's files: the database file and the side files SQLite
// keeps beside it (-wal, -shm, -journal), who may write them, which paths
// name them, whether they are still the ones a connection opened, and
// whether the file is whole.

#include "core/dberror.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

class QSqlDatabase;

namespace hotel {

class Database;

// Makes a file readable and writable by its owner only (the database file, its
// side files, a backup copy): guest data is nobody else's to read. False when
// the file is missing or its permissions cannot be changed.
bool restrictToOwner(const QString& path);

// True when `path` names the embedded database file of a connection this
// program opened, or one of the side files SQLite keeps beside it (-wal,
// -shm, -journal), in whatever spelling: a relative path, a link to it,
// another name of the same file. What the program writes outside SQLite (a
// report's PDF, a workbook, a CSV, an export, a backup) refuses such a path:
// on Linux a process that opens and closes a file loses every lock it holds
// on that file, SQLite's among them, and a file written over is a database
// lost.
bool isDatabaseFile(const QString& path);

// SQLite's quick check of the embedded file (PRAGMA quick_check): empty when
// the file is whole, else what the check found, in SQLite's words. A server
// database answers empty: its server keeps its own pages. Reads every page
// once, so it runs where a whole copy is about to be made (before a backup,
// at the day close), never at a save. Outside any transaction.
QString databaseDamage(Database& db);

// The start's check of the embedded file's pages: SQLite's quick check, which
// reads every page once, stopped once it has run `limitSeconds` (a file of
// many gigabytes would keep the start waiting for minutes; the day close and
// every backup check the whole file). Says what it does while it runs
// (progress::Task). Outside any transaction, before anything is saved.
struct PageCheck {
    bool finished = false;  // the check reached the file's end
    QString damage;         // what it found, in SQLite's words: empty where the pages it read are whole
};
constexpr int kPageCheckSeconds = 15;
PageCheck checkPagesAtStart(Database& db, int limitSeconds = kPageCheckSeconds);
// The reason (DbError::plainReason) of the start's refusal of a file whose
// pages are damaged.
QString damagedPagesReason(const QString& path);

// The embedded file, and its log and shared index in WAL mode, as a
// connection opened them: each path with the device and inode it named (a
// new file's log is made at its first save, and noted when first seen after
// it). While the connection is open SQLite itself never removes them (the
// last connection to close does), so another file under one of these names
// means another program removed or replaced it.
class FilesOnDisk {
public:
    // Noted once the connection has opened the file (`path`) and, in WAL
    // mode, its log and shared index, which it keeps open until it closes.
    void note(const QString& path, bool writeAheadLog);
    bool empty() const { return m_files.empty(); }
    // Whether each path still names the file noted.
    bool stillThere() const;
    // Whether the log alone is gone from its name: the file and its shared
    // index (-shm) still the ones noted, and under the log's name nothing,
    // or another file. A noted file is held open by SQLite while the
    // connection is open, so its inode cannot name another file meanwhile:
    // the same device and inode is the same file. False outside WAL mode,
    // and while the shared index was never seen.
    bool logAloneGone() const;
    // Whether a file other than the noted log is under the log's name.
    bool otherFileUnderLogName() const;
    // When the database file was last written, while its path still names
    // the noted file: in WAL mode only the copy of the log into the file
    // writes it, so the saves since then were only in the log.
    std::optional<QDateTime> fileLastWritten() const;

private:
    struct File {
        QByteArray path;
        bool known = false;
        quint64 device = 0;
        quint64 inode = 0;
    };
    mutable std::vector<File> m_files;
};

// The note beside the embedded file (its name with ".missing-saves.txt")
// that a close leaves when it could not keep the saves of a removed log:
// which saves may be missing from the file, in the administrator's words.
QString missingSavesNoticeFile(const QString& path);
// The note's words, once: read, written to the error log and removed, for
// the start to show. Empty when there is none.
QString takeMissingSavesNotice(const QString& path);

namespace dbdetail {

// For the database layer's own sources.
//
// Notes a file a connection opened, for isDatabaseFile.
void noteOpenedFile(const QString& path);
// What keeps the embedded file from being written, with its path: the file,
// a side file or the folder (SQLite writes its side files there). Empty when
// all three can be written; else the error to throw, its reason in the
// clerk's words ("the database file ... is read-only").
std::optional<DbError> unwritable(const QString& path, const QString& sql = {});
// SQLite maps the file's shared-memory side file (-shm) into memory and
// writes it at the start of every read and every write. When the system
// refuses to write it (made immutable, or another user's read-only file),
// that write is not an error SQLite could report but a bus error that stops
// the program at once. So each statement first asks whether the side file
// can still be written, and a refusal names it instead. (A file changed in
// the instant between this test and SQLite's write cannot be caught.)
void guardSharedMemory(const QString& path, const QString& sql);
// Before the first statement on an embedded file: a file under its log's
// name (-wal) that is not the database's log is moved aside, unread by
// SQLite, and the administrator told (the error log and the note the next
// start shows, takeMissingSavesNotice); throws FileReplaced where another
// workstation still holds the log the shared index counts.
void keepForeignLogAside(const QSqlDatabase& connection, const QString& path);
// The embedded file must be writable, and so must its folder: found at
// start, with the path, rather than at the first save of the day.
void checkWritable(const QString& path);
// A new database file is created by its owner for its owner only; SQLite gives
// its side files the same permissions. False when another workstation
// starting at the same moment created it first.
bool createPrivateFile(const QString& path);

}  // namespace dbdetail

}  // namespace hotel
