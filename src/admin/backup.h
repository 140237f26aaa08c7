#pragma once
// Whole-database backups: the manual backup (frmBackupDatabase), the purge's
// safety backup and the day close all make them through backupDatabase.
//
// An embedded database is copied by SQLite's online backup on the program's
// connection, which reads one consistent state of it while other
// workstations go on writing; a
// server database is dumped by pg_dump (custom format, restorable with
// pg_restore), run with its arguments as a list, never through a shell, the
// password handed over in PGPASSWORD and never on the command line; the
// program is the BackupPgDump setting, else pg_dump on the search path, else
// the newest of the PostgreSQL client folders (/usr/lib/postgresql/*/bin).
// The backup is written to a temporary name beside the file and renamed when
// complete, so a file of the final name is always whole. Files are for
// their owner only before anything is written into them, and an existing
// file is never replaced: a second backup of the same name goes to
// "<name>_2.bak", then "_3" and so on. The folder is made when missing.

#include "core/db.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace hotel::admin {

// "2025_12_16_hotel.bak" in the folder: the date's four-digit year, month
// and day, the database's name.
QString backupFileName(const QString& folder, const QDate& date, const QString& database);
// "2024_12_31_DeleteUpTo_Pim.bak" in the folder: the purge date.
QString safetyBackupFileName(const QString& folder, const QDate& purgeDate);

// The name itself when no file has it, else the first free "_2", "_3" ...
QString freeBackupName(const QString& path);

struct BackupResult {
    bool ok = false;
    QString file;      // the file written (a free name beside the one asked for)
    QString failure;   // why it failed, in plain words
    bool damaged = false;  // refused: the database file is damaged (failure says so, with the way back)
};

// A caller's own work before the copy (the statements' kept sums checked
// against their rows, so that the copy holds sums that agree with them),
// shown as a step of the backup with its words while it runs.
struct BeforeCopy {
    QString shown;
    std::function<void()> run;
};

// Backs the database of `db` up into `path` (or the free name beside it).
// Outside any transaction; the caller's window waits meanwhile. An embedded
// file is checked first (databaseDamage): a damaged one is not copied, so
// that a damaged copy never takes the place of the last good backup.
// `checked`: the answer of that check made by the caller just before (the
// day close makes it before its first write), taken instead of reading
// every page of the file again. `before` runs after that check and before
// anything is written.
BackupResult backupDatabase(Database& db, const QString& path, const std::optional<QString>& checked = std::nullopt,
                            const BeforeCopy& before = {});

// The newest backup in the folder (the latest written of its ".bak" files),
// for the way back from a damaged file; empty when there is none.
QString newestBackup(const QString& folder);

// The refusal of a backup of a damaged file: the file, what the check found
// and the way back to its newest backup.
QString damagedBackupText(const QString& file, const QString& found);

// The program run for a server backup (found as above unless set); tests
// point it at a stand-in that fails. Empty: found again.
void setDumpProgram(const QString& program);
// The pg_dump a server backup of `db` runs; empty when none is found.
QString dumpProgramFor(Database& db);
// The reason given when no pg_dump is found.
QString dumpMissingReason();

}  // namespace hotel::admin
