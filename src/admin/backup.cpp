/*
 * Copies the whole database into a .bak file and chooses the names such files get. backupDatabase
 * drives the work: it turns down a blank path, an open transaction or a damaged file, runs the
 * caller's own step, reserves a free name with an empty file, fills a .part file beside it through
 * SQLite or pg_dump, then swaps the two. The helpers report trouble through a QString reference
 * that ends up in BackupResult::failure. The override of the dump program is the one value kept
 * between calls.
 */
#include "backup.h"

#include "core/progress.h"

#include "adminsettings.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QVersionNumber>

namespace hotel::admin {

namespace {

// Holds the override that setDumpProgram writes and dumpProgramFor reads; returning a reference
// lets both share the one static string. Empty means no override.
QString& dumpProgram()
{
    static QString p;
    return p;
}

// Year first and zero-padded, so that names sort by date: 5 March 2025 gives 2025_03_05.
QString datePart(const QDate& d) { return d.toString(QStringLiteral("yyyy_MM_dd")); }

// Creates the file empty, for its owner only, failing when it exists: the
// next free name is then tried, so two backups at once never share a file.
bool createOwnerOnly(const QString& path)
{
    QFile f(path);
    // NewOnly makes the existence test and the creation one step, which leaves no gap for another
    // program to take the name in between.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.close();
    return restrictToOwner(path);
}

// Returns the path it has reserved, or an empty string with the failure filled in. The empty file
// stays on disk as the reservation, so the caller has to replace or remove it.
QString claimFreeName(const QString& path, QString& failure)
{
    const QFileInfo fi(path);
    if (!QDir().mkpath(fi.absolutePath())) {
        failure = QStringLiteral("the folder %1 cannot be made").arg(fi.absolutePath());
        return {};
    }
    // freeBackupName only looks; another backup may take the name before it is created here. Each
    // turn therefore asks again, and the limit keeps the loop from running forever.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString candidate = freeBackupName(path);
        // A name free beside the database may still be one of its working
        // files (hotel.db-journal, written only while a save runs).
        if (isDatabaseFile(candidate)) {
            failure = QStringLiteral("the file %1 is the database or one of its working files").arg(candidate);
            return {};
        }
        if (createOwnerOnly(candidate))
            return candidate;
        // Creation failed and still no file is there, so nobody else took the name: the folder
        // itself refuses, and trying again would not help.
        if (!QFileInfo::exists(candidate)) {
            failure = QStringLiteral("the file %1 cannot be written").arg(candidate);
            return {};
        }
    }
    failure = QStringLiteral("no free file name beside %1").arg(path);
    return {};
}

// SQLite's online backup on the program's own connection: the pages are
// copied in one step under a read lock, so the copy is one state of the
// database while other workstations go on writing (they wait, or the step
// is retried while they hold the write lock).
bool sqliteBackup(Database& db, const QString& file, QString& failure)
{
    // Qt hands out the driver's handle as a QVariant. Its type name is compared first because the
    // cast below goes through a void pointer and checks nothing itself.
    const QVariant handle = db.raw().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        failure = QStringLiteral("the database connection gives no SQLite handle");
        return false;
    }
    sqlite3* source = *static_cast<sqlite3* const*>(handle.constData());
    sqlite3* target = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr)
        != SQLITE_OK) {
        // SQLite usually gives a connection even when opening fails, and the error text lives in
        // it. So the text is read before the close, and the close is needed on this path too;
        // closing null does nothing.
        failure = QString::fromUtf8(target ? sqlite3_errmsg(target) : "the file cannot be opened");
        sqlite3_close(target);
        return false;
    }
    sqlite3_backup* b = sqlite3_backup_init(target, "main", source, "main");
    if (!b) {
        failure = QString::fromUtf8(sqlite3_errmsg(target));
        sqlite3_close(target);
        return false;
    }
    int rc = SQLITE_OK;
    // A page count of -1 asks for all remaining pages in one step. Busy and locked are the two
    // results worth retrying; 600 turns with 50 ms pauses add up to about 30 seconds before giving
    // up.
    for (int attempt = 0; attempt < 600; ++attempt) {
        rc = sqlite3_backup_step(b, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
            break;
        sqlite3_sleep(50);
    }
    // The backup object has to be finished before its target connection is closed. rc still holds
    // the step's result, and sqlite3_errstr needs only that code, not a connection.
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE)
        failure = QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_close(target);
    return rc == SQLITE_DONE;
}

bool serverBackup(Database& db, const QString& file, QString& failure)
{
    const QString program = dumpProgramFor(db);
    if (program.isEmpty()) {
        failure = dumpMissingReason();
        return false;
    }
    const ConnectionSettings& s = db.settings();
    // With --no-password pg_dump fails instead of prompting, which matters because the wait for
    // its end below has no time limit.
    QStringList args = {QStringLiteral("--format=custom"), QStringLiteral("--no-password"),
                        QStringLiteral("--file"),          file,
                        QStringLiteral("--host"),          s.host,
                        QStringLiteral("--port"),          QString::number(s.port)};
    if (!s.user.isEmpty())
        args << QStringLiteral("--username") << s.user;
    if (!s.schema.isEmpty())
        args << QStringLiteral("--schema") << s.schema;
    args << QStringLiteral("--dbname") << s.database;
    QProcess p;
    // Starts from the program's own environment so that pg_dump keeps its usual variables; the
    // password is added to the child's copy alone.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!s.password.isEmpty())
        env.insert(QStringLiteral("PGPASSWORD"), s.password);
    p.setProcessEnvironment(env);
    p.setProgram(program);
    p.setArguments(args);
    p.start();
    if (!p.waitForStarted(30000)) {
        failure = QStringLiteral("%1 could not be started").arg(program);
        return false;
    }
    // The dump may take as long as the database needs, hence -1. A crash and a non-zero exit code
    // both count as failure, and pg_dump's own error text is preferred to the bare code.
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        failure = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        if (failure.isEmpty())
            failure = QStringLiteral("%1 ended with code %2").arg(program).arg(p.exitCode());
        return false;
    }
    return true;
}

}  // namespace

void setDumpProgram(const QString& program) { dumpProgram() = program; }

QString dumpMissingReason()
{
    return QStringLiteral("pg_dump was not found (install postgresql-client or set BackupPgDump)");
}

// The first source that applies decides. An override is returned as given, without a look at the
// disk, so a wrong one shows up only when serverBackup starts it.
QString dumpProgramFor(Database& db)
{
    if (!dumpProgram().isEmpty())
        return dumpProgram();
    // A setting that names no executable file ends the search with an empty result instead of
    // falling through to another pg_dump, so a mistyped path is reported and not silently
    // replaced.
    const QString set = readSetting(db, setting::backupPgDump).trimmed();
    if (!set.isEmpty())
        return QFileInfo(set).isExecutable() ? set : QString();
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("pg_dump"));
    if (!onPath.isEmpty())
        return onPath;
    // Debian keeps each client version in a folder of its own: the newest.
    QString best;
    QVersionNumber bestVersion;
    const QDir root(QStringLiteral("/usr/lib/postgresql"));
    for (const QString& v : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString candidate = root.filePath(v + QStringLiteral("/bin/pg_dump"));
        // Versions are compared as numbers: 15 beats 9, which a comparison of the folder names as
        // text would turn round.
        const QVersionNumber n = QVersionNumber::fromString(v);
        if (QFileInfo(candidate).isExecutable() && (best.isEmpty() || n > bestVersion)) {
            best = candidate;
            bestVersion = n;
        }
    }
    return best;
}

// Only puts the name together; the disk is not touched. Making the folder and stepping aside for
// an existing file happen later, in claimFreeName.
QString backupFileName(const QString& folder, const QDate& date, const QString& database)
{
    return QDir(folder).filePath(datePart(date) + QLatin1Char('_') + database + QStringLiteral(".bak"));
}

QString safetyBackupFileName(const QString& folder, const QDate& purgeDate)
{
    return QDir(folder).filePath(datePart(purgeDate) + QStringLiteral("_DeleteUpTo_Pim.bak"));
}

// Goes by modification time, newest first, so the date in a file's name plays no part. An
// unfinished copy ends in .part and does not match the filter.
QString newestBackup(const QString& folder)
{
    const QFileInfoList found =
        QDir(folder).entryInfoList({QStringLiteral("*.bak")}, QDir::Files | QDir::Readable, QDir::Time);
    return found.isEmpty() ? QString() : found.first().absoluteFilePath();
}

// Nothing is reserved here, so the answer can be out of date at once; claimFreeName deals with
// that. Only the last suffix is split off: a taken my.db.bak becomes my.db_2.bak, then
// my.db_3.bak.
QString freeBackupName(const QString& path)
{
    if (!QFileInfo::exists(path))
        return path;
    const QFileInfo fi(path);
    const QString suffix = fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix();
    const QString stem = fi.suffix().isEmpty() ? fi.fileName() : fi.completeBaseName();
    for (int n = 2;; ++n) {
        const QString candidate = fi.dir().filePath(stem + QStringLiteral("_%1").arg(n) + suffix);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QString damagedBackupText(const QString& file, const QString& found)
{
    // Passing the three texts in one arg call fills them in a single pass, so a percent sign in
    // the path or in the finding is not taken for a placeholder.
    return QStringLiteral("The database file %1 is damaged (%2): no backup was made, so that the last good "
                          "backup is kept.\n\n%3")
        .arg(QFileInfo(file).absoluteFilePath(), found, damagedDatabaseAdvice());
}

BackupResult backupDatabase(Database& db, const QString& path, const std::optional<QString>& checked, const BeforeCopy& before)
{
    BackupResult r;
    if (path.trimmed().isEmpty()) {
        r.failure = QStringLiteral("no file name was given");
        return r;
    }
    // SQLite's copy runs on this same connection and would take in the unfinished save, while
    // pg_dump connects on its own and would miss it.
    if (db.inTransaction()) {
        r.failure = QStringLiteral("a backup cannot be made while a save is open");
        return r;
    }
    progress::Task task(QStringLiteral("Backing up the database"));
    task.step(0, QStringLiteral("Checking the database"));
    // A `checked` that holds an empty string means the caller looked and found nothing wrong; an
    // unset one means the check still has to be made here.
    if (const QString found = checked ? *checked : databaseDamage(db); !found.isEmpty()) {
        r.damaged = true;
        r.failure = damagedBackupText(db.settings().sqlitePath, found);
        return r;
    }
    if (before.run) {
        task.step(0, before.shown);
        before.run();
    }
    const QString file = claimFreeName(path, r.failure);
    if (file.isEmpty())
        return r;
    // Written beside the file under a temporary name, renamed when whole.
    const QString part = file + QStringLiteral(".part");
    // Clears what an interrupted run may have left, since createOwnerOnly refuses a file that
    // exists.
    QFile::remove(part);
    if (!createOwnerOnly(part)) {
        QFile::remove(file);
        r.failure = QStringLiteral("the file %1 cannot be written").arg(part);
        return r;
    }
    task.step(0, QFileInfo(file).fileName());
    const bool ok = db.backend() == Backend::SQLite ? sqliteBackup(db, part, r.failure) : serverBackup(db, part, r.failure);
    if (!ok) {
        // The reserved empty file goes as well; left behind, it would match newestBackup's filter
        // and could pass for the latest backup.
        QFile::remove(part);
        QFile::remove(file);
        return r;
    }
    restrictToOwner(part);
    // QFile::rename does not replace an existing file, so the placeholder has to go first; if it
    // cannot be removed, the rename is not tried.
    if (!QFile::remove(file) || !QFile::rename(part, file)) {
        QFile::remove(part);
        r.failure = QStringLiteral("the file %1 cannot be written").arg(file);
        return r;
    }
    r.ok = true;
    r.file = file;
    return r;
}

}  // namespace hotel::admin
