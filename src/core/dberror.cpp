#include "core/dberror.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace hotel {

QString backendName(Backend b)
{
    return b == Backend::SQLite ? QStringLiteral("sqlite") : QStringLiteral("postgres");
}

QString ConnectionSettings::describe() const
{
    if (backend == Backend::SQLite)
        return QStringLiteral("database file '%1'").arg(sqlitePath);
    return QStringLiteral("server '%1' port %2 database '%3'").arg(host).arg(port).arg(database);
}

static std::string composeWhat(const QString& message, const QString& sql)
{
    QString s = message;
    if (!sql.isEmpty())
        s += QStringLiteral(" [") + sql + QStringLiteral("]");
    return s.toStdString();
}

DbError::DbError(const QString& message, const QString& sql, DbErrorKind kind)
    : std::runtime_error(composeWhat(message, sql)), m_message(message), m_sql(sql), m_kind(kind)
{
}

// Each kind in the clerk's words. Other parts of the program put these after
// their own "could not be saved: ", so they start in lower case.
static QString reasonFor(DbErrorKind kind)
{
    switch (kind) {
    case DbErrorKind::Retryable:
        return QStringLiteral("another workstation was saving the same records at the same moment; please try again");
    case DbErrorKind::ConnectionLost:
        return QStringLiteral("the connection to the database was lost");
    case DbErrorKind::Timeout:
        return QStringLiteral("the server did not answer in time");
    case DbErrorKind::Busy:
        return QStringLiteral("another workstation is holding the records; please try again");
    case DbErrorKind::ReadOnly:
        return QStringLiteral("the database cannot be written");
    case DbErrorKind::Damaged:
        return QStringLiteral("the database file is damaged");
    case DbErrorKind::DiskFull:
        return QStringLiteral("the disk holding the database is full");
    case DbErrorKind::FileReplaced:
        return QStringLiteral("the database file was changed or removed by another program");
    case DbErrorKind::DayClosed:
    case DbErrorKind::Other:
        break;
    }
    return QStringLiteral("the database refused it");
}

// A closed day is told in its own words, with its dates.
QString DbError::plainReason() const
{
    if (m_kind == DbErrorKind::DayClosed)
        return m_message;
    return m_reason.isEmpty() ? reasonFor(m_kind) : m_reason;
}

static QString sentence(const QString& s)
{
    return s.isEmpty() ? s : s.left(1).toUpper() + s.mid(1) + QLatin1Char('.');
}

// The error for a driver failure. The server's text stays the message only
// where it tells what the statement did wrong; for the kinds the user can only
// wait out or repeat it becomes the detail.
DbError dbdetail::plainError(DbErrorKind kind, const QString& sql, const QString& detail)
{
    DbError e(sentence(reasonFor(kind)), sql, kind);
    e.setDetail(detail);
    return e;
}

QString damagedDatabaseAdvice()
{
    const QString backups =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("Backup"));
    return QStringLiteral("Restore its newest backup. The manual and day-close backups are in the folder of the "
                          "BackupFolder setting, by default %1; the README's \"Backups and restoring one\" says how.")
        .arg(backups);
}

// A full disk and a damaged file name what they are about, so that the
// administrator knows where to look: the file (or the server database), and
// for a damaged file the way back to its backup.
std::optional<DbError> dbdetail::namedFailure(const ConnectionSettings& s, const DbError& e)
{
    if (e.kind() != DbErrorKind::DiskFull && e.kind() != DbErrorKind::Damaged)
        return std::nullopt;
    const bool file = s.backend == Backend::SQLite;
    if (e.kind() == DbErrorKind::Damaged && !file)
        return std::nullopt;
    const QString what = file ? QFileInfo(s.sqlitePath).absoluteFilePath() : s.describe();
    QString message, reason;
    if (e.kind() == DbErrorKind::DiskFull) {
        message = QStringLiteral("The disk holding %1 is full: nothing was saved. Free space on it, then save again.")
                      .arg(what);
        reason = QStringLiteral("the disk holding %1 is full").arg(what);
    } else {
        message = QStringLiteral("The database file %1 is damaged: SQLite cannot read it.\n\n%2")
                      .arg(what, damagedDatabaseAdvice());
        reason = QStringLiteral("the database file %1 is damaged").arg(what);
    }
    DbError named(message, e.sql(), e.kind());
    named.setReason(reason);
    named.setDetail(e.detail().isEmpty() ? e.message() : e.detail());
    named.setDuringWrite(e.duringWrite());
    return named;
}

}  // namespace hotel
