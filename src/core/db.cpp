#include "core/db.h"

#include "core/businessdate.h"
#include "core/errorlog.h"
#include "core/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlField>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <climits>
#include <memory>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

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

// Test fixtures' rows of earlier days (Database::setFixtureSeeding).
static std::atomic<bool> g_fixtureSeeding{false};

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
static DbError plainError(DbErrorKind kind, const QString& sql, const QString& detail)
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

// A full disk and a damaged file name what they are about, so that the
// administrator knows where to look: the file (or the server database), and
// for a damaged file the way back to its backup.
static std::optional<DbError> namedFailure(const ConnectionSettings& s, const DbError& e)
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

static void noteOpenedFile(const QString& path)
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

// Counted per thread: a message box on this thread holds only the locks of
// this thread's transactions (a test's second workstation runs on another).
static thread_local int g_openTransactions = 0;

int openTransactionCount() { return g_openTransactions; }

// ---------------------------------------------------------------- Dialect

QString Dialect::textType() const
{
    return m_backend == Backend::SQLite ? QStringLiteral("TEXT COLLATE NOCASE") : QStringLiteral("CITEXT");
}
QString Dialect::integerType() const { return QStringLiteral("INTEGER"); }
QString Dialect::bigintType() const { return QStringLiteral("BIGINT"); }
QString Dialect::moneyType() const
{
    // Six places: an unrounded service charge or VAT (54.99945) is kept as
    // Money holds it; 13 places before the point cover the largest amount.
    return m_backend == Backend::SQLite ? QStringLiteral("NUMERIC") : QStringLiteral("NUMERIC(19,6)");
}
QString Dialect::realType() const
{
    return m_backend == Backend::SQLite ? QStringLiteral("REAL") : QStringLiteral("DOUBLE PRECISION");
}
QString Dialect::dateType() const { return QStringLiteral("DATE"); }
QString Dialect::dateTimeType() const
{
    return m_backend == Backend::SQLite ? QStringLiteral("DATETIME") : QStringLiteral("TIMESTAMP");
}
QString Dialect::serialType() const
{
    return m_backend == Backend::SQLite ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")
                                        : QStringLiteral("INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
}
QString Dialect::stringAgg(const QString& expr, const QString& separatorSql, const QString& orderBy) const
{
    if (m_backend == Backend::SQLite)
        return QStringLiteral("group_concat(%1, %2)").arg(expr, separatorSql);
    QString order = orderBy.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + orderBy;
    return QStringLiteral("string_agg(CAST(%1 AS TEXT), %2%3)").arg(expr, separatorSql, order);
}

QString Dialect::beginSql() const
{
    // SQLite: take the write lock at the start, so that two workstations that
    // read a number and then write never dead-lock on the upgrade.
    return m_backend == Backend::SQLite ? QStringLiteral("BEGIN IMMEDIATE")
                                        : QStringLiteral("BEGIN ISOLATION LEVEL READ COMMITTED");
}
QString Dialect::schemaLockSql() const
{
    return m_backend == Backend::SQLite ? QString() : QStringLiteral("SELECT pg_advisory_xact_lock(7340001)");
}
QString Dialect::sharedLockSql() const
{
    return m_backend == Backend::SQLite ? QString() : QStringLiteral(" FOR SHARE");
}
QString Dialect::untimedTransactionSql() const
{
    return m_backend == Backend::SQLite ? QString() : QStringLiteral("SELECT set_config('statement_timeout', '0', true)");
}
QString Dialect::grantPermitSql(const QString& what) const
{
    return m_backend == Backend::SQLite ? QStringLiteral("INSERT INTO tblWritePermit(fldWhat) VALUES('%1')").arg(what)
                                        : QStringLiteral("SELECT set_config('hotel.permit_%1', 'on', true)").arg(what);
}
QString Dialect::revokePermitSql(const QString& what) const
{
    return m_backend == Backend::SQLite ? QStringLiteral("DELETE FROM tblWritePermit WHERE fldWhat = '%1'").arg(what)
                                        : QStringLiteral("SELECT set_config('hotel.permit_%1', '', true)").arg(what);
}
QString Dialect::permitHeldSql(const QString& what) const
{
    return m_backend == Backend::SQLite
               ? QStringLiteral("EXISTS (SELECT 1 FROM tblWritePermit WHERE fldWhat = '%1')").arg(what)
               : QStringLiteral("COALESCE(current_setting('hotel.permit_%1', true), '') = 'on'").arg(what);
}
// SQLite's row of a dated permit is its name, a blank and its span; the
// trigger reads the span back by position.
QString Dialect::grantPermitSql(const QString& what, const QString& days) const
{
    return m_backend == Backend::SQLite
               ? QStringLiteral("INSERT INTO tblWritePermit(fldWhat) VALUES('%1 %2')").arg(what, days)
               : QStringLiteral("SELECT set_config('hotel.permit_%1', '%2', true)").arg(what, days);
}
QString Dialect::revokePermitSql(const QString& what, const QString& days) const
{
    return m_backend == Backend::SQLite
               ? QStringLiteral("DELETE FROM tblWritePermit WHERE fldWhat = '%1 %2'").arg(what, days)
               : QStringLiteral("SELECT set_config('hotel.permit_%1', '', true)").arg(what);
}
QString Dialect::datedPermitHeldSql(const QString& what, const QString& dateSql) const
{
    if (m_backend == Backend::SQLite) {
        const int at = int(what.size()) + 2;  // the span's first character
        return QStringLiteral("EXISTS (SELECT 1 FROM tblWritePermit WHERE substr(fldWhat, 1, %1) = '%2 ' "
                              "AND date(%3) BETWEEN substr(fldWhat, %4, 10) AND substr(fldWhat, %5, 10))")
            .arg(at - 1)
            .arg(what, dateSql)
            .arg(at)
            .arg(at + 11);
    }
    // No permit (never set, or taken back: empty) is no span: NULL, not held.
    const QString setting = QStringLiteral("current_setting('hotel.permit_%1', true)").arg(what);
    return QStringLiteral("COALESCE(CAST(%1 AS date) BETWEEN CAST(NULLIF(split_part(%2, ' ', 1), '') AS date) "
                          "AND CAST(NULLIF(split_part(%2, ' ', 2), '') AS date), false)")
        .arg(dateSql, setting);
}
QString Dialect::largeAggregateSql() const
{
    // The planner's misjudged count of groups also makes the groups the
    // parallel workers hand over look a thousand times dearer than they are,
    // and a year of lines was read in one process: a row handed over is
    // priced at a tenth of the default for these statements.
    return m_backend == Backend::SQLite
               ? QString()
               : QStringLiteral("SELECT set_config('jit', 'off', true), set_config('work_mem', '64MB', true), "
                                "set_config('parallel_tuple_cost', '0.01', true)");
}
QString Dialect::heldRowsSql(const QString& table, const QString& columns, const QString& condition,
                             const QString& touch) const
{
    if (m_backend == Backend::SQLite)
        return QStringLiteral("WITH held AS (SELECT %1 FROM %2 WHERE %3) ").arg(columns, table, condition);
    // The rows are locked (after waiting for any other holder) and read at
    // their latest version; each keeps its version (xmin) for
    // heldRowChangedSql. The touch runs after the read, by the rows' places.
    return QStringLiteral("WITH held AS MATERIALIZED (SELECT ctid AS held_row, xmin AS held_version, %1 FROM %2 "
                          "WHERE %3 FOR UPDATE), "
                          "touched AS (UPDATE %2 SET %4 WHERE ctid = ANY (ARRAY(SELECT held_row FROM held))) ")
        .arg(columns, table, condition, touch);
}
QString Dialect::heldRowChangedSql() const
{
    if (m_backend == Backend::SQLite)
        return QStringLiteral("0");
    // Written after the snapshot: by a transaction still running when it
    // was taken (its list of such) or begun after it (at or past its end,
    // compared as transaction numbers go, around 2^32); never this
    // transaction's own rows. Rows too old to compare so count as changed:
    // a second read, never a stale one.
    return QStringLiteral(
        "CASE WHEN held.held_version <> COALESCE(xid(pg_current_xact_id_if_assigned()), '0'::xid) "
        "AND ((held.held_version::text::bigint - xid(pg_snapshot_xmax(pg_current_snapshot()))::text::bigint "
        "+ 4294967296) % 4294967296 < 2147483648 "
        "OR held.held_version = ANY (ARRAY(SELECT xid(x) FROM pg_snapshot_xip(pg_current_snapshot()) x))) "
        "THEN 1 ELSE 0 END");
}
QString Dialect::heldPartSql(const QString& name, const QString& table, const QString& condition, const QString& after,
                             const QString& touch) const
{
    const QString picked = QStringLiteral("%1 AND EXISTS (SELECT 1 FROM %2)").arg(condition, after);
    if (m_backend == Backend::SQLite)
        return QStringLiteral("%1 AS (SELECT 1 AS held FROM %2 WHERE %3)").arg(name, table, picked);
    // A part that reads `after` runs once that part has run: its rows are
    // held after those of `after`.
    if (!touch.isEmpty())
        return QStringLiteral("%1 AS (UPDATE %2 SET %3 WHERE %4 RETURNING 1 AS held)").arg(name, table, touch, picked);
    return QStringLiteral("%1 AS MATERIALIZED (SELECT 1 AS held FROM %2 WHERE %3 FOR NO KEY UPDATE)").arg(name, table, picked);
}
QStringList Dialect::replaceViewSql(const QString& name, const QString& select) const
{
    if (m_backend == Backend::SQLite)
        return {QStringLiteral("DROP VIEW IF EXISTS %1").arg(name), QStringLiteral("CREATE VIEW %1 AS %2").arg(name, select)};
    return {QStringLiteral("CREATE OR REPLACE VIEW %1 AS %2").arg(name, select)};
}
int Dialect::preparedStatementCacheSize() const
{
    // SQLite prepares in-process, but a statement of hundreds of values and
    // dozens of sums costs far more to compile than to run. A kept statement
    // is reset as soon as its rows are read, so it holds no lock on the file
    // between runs.
    return 200;
}

QString Dialect::numberText(const QString& expr) const
{
    // NUMERIC(19,4) would otherwise print 12.5000.
    return m_backend == Backend::SQLite ? QStringLiteral("CAST(%1 AS TEXT)").arg(expr)
                                        : QStringLiteral("CAST(trim_scale(%1) AS TEXT)").arg(expr);
}

QString Dialect::millionthsSql(const QString& expr) const
{
    const QString v = QStringLiteral("COALESCE(%1, 0)").arg(expr);
    if (m_backend == Backend::PostgreSQL)
        return QStringLiteral("CAST(ROUND(%1 * 1000000) AS BIGINT)").arg(v);
    // Each product stays below 10^15, where a double still counts whole
    // units exactly, and ROUND takes the digit the amount was written with.
    struct Step {
        const char* below;  // Taka
        const char* scale;  // 10^places
        const char* rest;   // 10^(6 - places)
    };
    static const Step kSteps[] = {{"1000000000", "1000000", "1"},
                                  {"10000000000", "100000", "10"},
                                  {"100000000000", "10000", "100"},
                                  {"1000000000000", "1000", "1000"}};
    QString ladder = QStringLiteral("CASE");
    for (const Step& s : kSteps)
        ladder += QStringLiteral(" WHEN ABS(%1) < %2 THEN CAST(ROUND(%1 * %3) AS INTEGER) * %4")
                      .arg(v, QLatin1String(s.below), QLatin1String(s.scale), QLatin1String(s.rest));
    return ladder + QStringLiteral(" ELSE CAST(ROUND(%1 * 100) AS INTEGER) * 10000 END").arg(v);
}

QString Dialect::dateParameter() const
{
    // A bare parameter would be text to PostgreSQL, and CAST(? AS DATE) a
    // number to SQLite.
    return m_backend == Backend::SQLite ? QStringLiteral("date(?)") : QStringLiteral("CAST(? AS DATE)");
}

QString Dialect::rowsFromJsonSql(const QString& table, const QStringList& columns) const
{
    QStringList values;
    if (m_backend == Backend::SQLite) {
        for (const QString& c : columns)
            values << QStringLiteral("json_extract(value, '$.%1')").arg(c.toLower());
        return QStringLiteral("SELECT %1 FROM json_each(?)").arg(values.join(QStringLiteral(", ")));
    }
    for (const QString& c : columns)
        values << QStringLiteral("r.") + c.toLower();
    return QStringLiteral("SELECT %1 FROM json_populate_recordset(NULL::%2, CAST(? AS JSON)) r")
        .arg(values.join(QStringLiteral(", ")), table.toLower());
}

QString Dialect::addDays(const QString& expr, int days) const
{
    return m_backend == Backend::SQLite ? QStringLiteral("date(%1, '%2 days')").arg(expr, QString::number(days))
                                        : QStringLiteral("CAST(%1 + %2 AS DATE)").arg(expr, QString::number(days));
}

// ---------------------------------------------------------------- values

QString variantText(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Double: {
        double d = v.toDouble();
        return QString::number(d, 'g', 15);
    }
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("MM/dd/yyyy"));
    default:
        return v.toString();
    }
}

double variantNumber(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return 0.0;
    bool ok = false;
    double d = v.toDouble(&ok);
    if (ok)
        return d;
    return v.toString().trimmed().toDouble();
}

QDateTime variantDateTime(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return QDateTime();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    const QString s = v.toString().trimmed();
    // A plain date (SQLite hands dates back as text) is read without the
    // format parser, which costs tens of microseconds a value in the grids
    // and lists that show hundreds of dates.
    if (s.size() == 10) {
        const QDate d = QDate::fromString(s, Qt::ISODate);
        if (d.isValid())
            return QDateTime(d, QTime(0, 0));
    }
    for (const char* f : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss.zzz",
                          "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"}) {
        QDateTime dt = QDateTime::fromString(s, QString::fromLatin1(f));
        if (dt.isValid())
            return dt;
    }
    return QDateTime();
}

QDate variantDate(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    // A plain date (SQLite's) is read as the date it is: through a date and
    // time of day it became a local time, which asks the time zone (a look
    // at /etc/localtime each time), and grids of a thousand guests read
    // three dates a row.
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.size() == 10) {
            const QDate d = QDate::fromString(s, Qt::ISODate);
            if (d.isValid())
                return d;
        }
    }
    return variantDateTime(v).date();
}

// ---------------------------------------------------------------- RecordSet

RecordSet::RecordSet(QStringList columns, QVector<QVariantList> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{
}

int RecordSet::columnIndex(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant RecordSet::at(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        throw DbError(QStringLiteral("No current record (row %1 of %2)").arg(row).arg(rowCount()));
    if (column < 0 || column >= columnCount())
        throw DbError(QStringLiteral("No column %1 in the record set").arg(column));
    return m_rows[row][column];
}

QVariant RecordSet::value(int column) const { return at(m_pos, column); }

QVariant RecordSet::value(const QString& name) const { return at(m_pos, name); }

QString RecordSet::text(int c) const { return variantText(value(c)); }
QString RecordSet::text(const QString& n) const { return variantText(value(n)); }
double RecordSet::number(int c) const { return variantNumber(value(c)); }
double RecordSet::number(const QString& n) const { return variantNumber(value(n)); }
qint64 RecordSet::integer(int c) const { return qRound64(number(c)); }
qint64 RecordSet::integer(const QString& n) const { return qRound64(number(n)); }
QDate RecordSet::date(int c) const { return variantDate(value(c)); }
QDate RecordSet::date(const QString& n) const { return variantDate(value(n)); }
QDateTime RecordSet::dateTime(const QString& n) const { return variantDateTime(value(n)); }

Money RecordSet::moneyAt(int row, int column) const
{
    const QVariant v = at(row, column);
    if (!m_exact.isEmpty()) {
        auto it = m_exact.constFind(qint64(row) * columnCount() + column);
        if (it != m_exact.constEnd())
            return Money::fromSql(*it);
    }
    return Money::fromSql(v);
}

Money RecordSet::money(int column) const { return moneyAt(m_pos, column); }

Money RecordSet::money(const QString& name) const { return moneyAt(m_pos, name); }

// The column of that name; DbError when the read has none.
static int namedColumn(const RecordSet& rs, const QString& name)
{
    const int i = rs.columnIndex(name);
    if (i < 0)
        throw DbError(QStringLiteral("No column '%1' in the record set").arg(name));
    return i;
}

QVariant RecordSet::at(int row, const QString& name) const { return at(row, namedColumn(*this, name)); }

Money RecordSet::moneyAt(int row, const QString& name) const { return moneyAt(row, namedColumn(*this, name)); }

// A NUMERIC as PostgreSQL writes it ("4500.000000") becomes the double nearest
// to it; `exact` tells whether the text must be kept beside it because the
// double does not give the same amount back.
static QVariant numericValue(const QString& text, bool& exact)
{
    exact = false;
    bool ok = false;
    const double d = text.toDouble(&ok);
    if (!ok)
        return text;
    try {
        exact = Money::fromSql(text) != Money::fromDouble(d);
    } catch (const std::exception&) {
        // Past the range of Money (a sum of many amounts): only the double.
    }
    return d;
}

// ---------------------------------------------------------------- Database

static QString processWorkstationKey()
{
    // One key for every connection of this workstation (its own and the
    // report engine's), and the same key at its next start, so that a work
    // table holds at most one set of rows per workstation.
    static const QString key = [] {
        QString user = qEnvironmentVariable("USER");
        if (user.isEmpty())
            user = qEnvironmentVariable("USERNAME");
        return QSysInfo::machineHostName() + QLatin1Char('/') + user;
    }();
    return key;
}

static bool isIdentifier(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    return re.match(s).hasMatch();
}

Database::Database(const ConnectionSettings& s, QString name)
    : m_settings(s), m_dialect(s.backend), m_name(std::move(name)), m_workstation(processWorkstationKey()),
      m_preparedCapacity(m_dialect.preparedStatementCacheSize())
{
}

Database::~Database()
{
    // Kept statements belong to the connection: they go before it closes.
    dropPrepared();
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen()) {
            if (m_depth > 0) {
                QSqlQuery q(db);
                q.exec(QStringLiteral("ROLLBACK"));
            }
            db.close();
        }
        if (m_depth > 0)
            --g_openTransactions;
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Database::raw() const { return QSqlDatabase::database(m_name, false); }

// What keeps the embedded file from being written, with its path: the file,
// a side file or the folder (SQLite writes its side files there). Empty when
// all three can be written; else the error to throw, its reason in the
// clerk's words ("the database file ... is read-only").
static std::optional<DbError> unwritable(const QString& path, const QString& sql = {})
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

// SQLite maps the file's shared-memory side file (-shm) into memory and
// writes it at the start of every read and every write. When the system
// refuses to write it (made immutable, or another user's read-only file),
// that write is not an error SQLite could report but a bus error that stops
// the program at once. So each statement first asks whether the side file
// can still be written, and a refusal names it instead. (A file changed in
// the instant between this test and SQLite's write cannot be caught.)
static void guardSharedMemory(const QString& path, const QString& sql)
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

// The embedded file must be writable, and so must its folder: found at
// start, with the path, rather than at the first save of the day.
static void checkWritable(const QString& path)
{
    if (std::optional<DbError> e = unwritable(path))
        throw *e;
}

// A new database file is created by its owner for its owner only; SQLite gives
// its side files the same permissions. False when another workstation
// starting at the same moment created it first.
static bool createPrivateFile(const QString& path)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        return true;
    if (QFileInfo::exists(path))
        return false;
    throw DbError(QStringLiteral("The database file %1 cannot be created: %2").arg(path, f.errorString()));
}

std::unique_ptr<Database> Database::open(const ConnectionSettings& s, const QString& connectionName)
{
    static std::atomic<int> counter{0};
    QString name = connectionName.isEmpty() ? QStringLiteral("hotel-%1").arg(++counter) : connectionName;
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);

    const bool onDisk = s.backend == Backend::SQLite && s.sqlitePath != QLatin1String(":memory:");
    bool created = false;
    if (s.backend == Backend::SQLite) {
        if (s.sqlitePath.isEmpty())
            throw DbError(QStringLiteral("No database file is configured"));
        if (onDisk) {
            QFileInfo fi(s.sqlitePath);
            if (!fi.absoluteDir().exists())
                throw DbError(QStringLiteral("The folder of the database file does not exist: %1")
                                  .arg(fi.absolutePath()));
            checkWritable(s.sqlitePath);
            if (!fi.exists())
                created = createPrivateFile(s.sqlitePath);
        }
    } else if (!s.schema.isEmpty() && !isIdentifier(s.schema)) {
        throw DbError(QStringLiteral("The configured schema name '%1' is not a plain name").arg(s.schema));
    }

    std::unique_ptr<Database> result(new Database(s, name));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(
            s.backend == Backend::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name);
        if (!db.isValid()) {
            QSqlDatabase::removeDatabase(name);
            throw DbError(QStringLiteral("The %1 database driver is not installed").arg(backendName(s.backend)));
        }
        if (s.backend == Backend::SQLite) {
            db.setDatabaseName(s.sqlitePath);
            // The wait for another workstation's write lock follows the
            // statement time-out.
            const qint64 ms = s.statementTimeoutSeconds > 0 ? qint64(s.statementTimeoutSeconds) * 1000 : INT_MAX;
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(qMin<qint64>(ms, INT_MAX)));
        } else {
            db.setHostName(s.host);
            db.setPort(s.port);
            db.setDatabaseName(s.database);
            if (!s.user.isEmpty())
                db.setUserName(s.user);
            if (!s.password.isEmpty())
                db.setPassword(s.password);
            db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(qMax(1, s.connectTimeoutSeconds)));
            // NUMERIC comes as its exact text, not through a double; the
            // record set turns it into a number (see RecordSet).
            db.setNumericalPrecisionPolicy(QSql::HighPrecision);
        }
        if (!db.open()) {
            QString reason = db.lastError().text().trimmed();
            db = QSqlDatabase();
            result.reset();
            throw DbError(QStringLiteral("Cannot open the %1: %2").arg(s.describe(), reason));
        }
    }

    try {
        result->applySession();
    } catch (const DbError& e) {
        // SQLite reads the file at the first statement: a file that is no
        // database, or a corrupt one, is found here and named.
        if (e.kind() != DbErrorKind::Damaged)
            throw;
        DbError named(QStringLiteral("The database file %1 is damaged: SQLite cannot read it.")
                          .arg(QFileInfo(s.sqlitePath).absoluteFilePath()),
                      {}, DbErrorKind::Damaged);
        named.setDetail(e.detail());
        throw named;
    }
    if (s.backend == Backend::SQLite) {
        if (created)
            for (const char* side : {"-wal", "-shm"})
                restrictToOwner(s.sqlitePath + QLatin1String(side));
        if (onDisk)
            noteOpenedFile(s.sqlitePath);
    } else if (!s.schema.isEmpty()) {
        // Workstations starting together on a new database may all find the
        // schema missing; the one that loses the race to create it finds it
        // there afterwards.
        const QString probe = QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = lower(?)");
        if (!result->exists(probe, {s.schema})) {
            try {
                result->exec(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + s.schema);
            } catch (const DbError&) {
                if (!result->exists(probe, {s.schema}))
                    throw;
            }
        }
    }
    return result;
}

// Every permit the guards know, by the name a writer holds it under.
static QStringList permitNames()
{
    QStringList names = schema::oneWriterTables();
    for (QString& n : names)
        n = n.toLower();
    names << QLatin1String(schema::kPastDayPermit);
    return names;
}

// What every connection is told once it is open, and again after it was
// opened anew.
void Database::applySession()
{
    if (m_settings.backend == Backend::SQLite) {
        if (m_settings.sqlitePath != QLatin1String(":memory:")) {
            // Turning a new file to WAL needs it alone for a moment, and SQLite
            // answers "busy" at once rather than waiting when another
            // workstation opens it in the same instant; the mode stays with
            // the file, so a few short waits suffice.
            QString mode;
            for (int attempt = 1;; ++attempt) {
                try {
                    const RecordSet rs = execute(QStringLiteral("PRAGMA journal_mode=WAL"), {}, nullptr);
                    mode = rs.isEmpty() ? QString() : variantText(rs.rows().first().value(0));
                    break;
                } catch (const DbError& e) {
                    if (e.kind() != DbErrorKind::Busy || attempt >= 50)
                        throw;
                    QThread::msleep(20);
                }
            }
            noteFilesOnDisk(mode.compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0);
        }
        execute(QStringLiteral("PRAGMA synchronous=NORMAL"), {}, nullptr);
        // SQLite keeps 2 MB of the file's pages a connection by default: a
        // year's statement reads hundreds of thousands of index entries, and
        // with so small a cache nearly every page goes back to the file as a
        // system call of its own, and the grouping's sort of those rows
        // spills to a temporary file. 64 MB a connection, taken only as
        // pages are read.
        execute(QStringLiteral("PRAGMA cache_size=-65536"), {}, nullptr);
        // A permit row lives only inside the transaction that holds it; one
        // found committed (a writer cut off between its statements by a
        // fault of the file) would let every connection past the guards, so
        // a connection that opens takes it away, every row whatever its name
        // (a table's past-day permit with its days included); a file another
        // workstation shares is where such a row is found at all. A test's fixture seeding
        // keeps its own rows there on purpose.
        if (!g_fixtureSeeding) {
            QSqlQuery q(raw());
            if (q.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'tblWritePermit'")) && q.next()
                && q.exec(QStringLiteral("SELECT 1 FROM tblWritePermit LIMIT 1")) && q.next()) {
                q.finish();
                execute(QStringLiteral("DELETE FROM tblWritePermit"), {}, nullptr);
            }
        }
        return;
    }
    // One round trip. A transaction names its isolation level itself; the
    // default covers single statements on a server set otherwise.
    QStringList calls = {QStringLiteral("set_config('client_min_messages', 'warning', false)"),
                         QStringLiteral("set_config('default_transaction_isolation', 'read committed', false)"),
                         QStringLiteral("set_config('statement_timeout', ?, false)")};
    Params values = {QString::number(qint64(qMax(0, m_settings.statementTimeoutSeconds)) * 1000)};
    if (!m_settings.schema.isEmpty()) {
        calls << QStringLiteral("set_config('search_path', ?, false)");
        values << m_settings.schema + QStringLiteral(", public");
    }
    // No permit is held when a connection opens, whatever the server, the
    // database or the role was told to start sessions with
    // (ALTER ... SET hotel.permit_...): every permit the guards read is
    // emptied for the session, in the same round trip.
    for (const QString& n : permitNames())
        calls << QStringLiteral("set_config('hotel.permit_%1', '', false)").arg(n);
    execute(QStringLiteral("SELECT ") + calls.join(QStringLiteral(", ")), values, nullptr);
    if (g_fixtureSeeding)
        seedPermits(false);
}

static sqlite3* sqliteHandle(const QSqlDatabase& db);

// Noted once the connection has opened the file and, in WAL mode, its log
// and shared index, which it keeps open until it closes: while it is open
// SQLite itself never removes them (the last connection to close does), so
// another file under one of these names means another program removed or
// replaced it.
void Database::noteFilesOnDisk(bool writeAheadLog)
{
    m_filesOnDisk.clear();
    m_filesReplaced = false;
    const QString path = QFileInfo(m_settings.sqlitePath).absoluteFilePath();
    for (const char* side : {"", "-wal", "-shm"}) {
        if (!writeAheadLog && *side)
            break;
        FileOnDisk f;
        f.path = QFile::encodeName(path + QLatin1String(side));
        f.known = fileIdentity(f.path, f.device, f.inode);
        m_filesOnDisk.push_back(std::move(f));
    }
}

bool Database::filesStillOnDisk() const
{
    if (m_filesReplaced)
        return false;
    for (FileOnDisk& f : m_filesOnDisk) {
        quint64 device = 0, inode = 0;
        const bool there = fileIdentity(f.path, device, inode);
        if (!f.known) {
            // Not made yet when the connection opened (a new file's log):
            // the one there now is the one its first save made.
            f.known = there;
            f.device = device;
            f.inode = inode;
        } else if (!there || device != f.device || inode != f.inode) {
            return false;
        }
    }
    return true;
}

// A save into files that are no longer on disk is refused before it begins.
// The connection is then told not to copy its log into the file when it
// closes: that copy would write its old pages over what the other
// workstations saved since.
void Database::refuseReplacedFiles(const QString& sql)
{
    if (m_filesOnDisk.empty() || filesStillOnDisk())
        return;
    if (!m_filesReplaced) {
        m_filesReplaced = true;
        if (sqlite3* handle = sqliteHandle(raw()))
            sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    const QString file = QFileInfo(m_settings.sqlitePath).absoluteFilePath();
    DbError e(QStringLiteral("The database file %1 was changed or removed by another program while this workstation "
                             "had it open. This work was not saved. Close the program and start it again, then "
                             "enter the work again.")
                  .arg(file),
              sql, DbErrorKind::FileReplaced);
    e.setReason(QStringLiteral("the database file %1 was changed or removed by another program").arg(file));
    e.setDetail(QStringLiteral("the database file or its log (-wal) on disk is not the one this connection opened"));
    e.setDuringWrite(true);
    throw e;
}

void Database::reconnect()
{
    dropPrepared();
    QSqlDatabase db = raw();
    db.close();
    if (!db.open()) {
        m_lost = true;
        throw plainError(DbErrorKind::ConnectionLost, {}, db.lastError().text().trimmed());
    }
    m_lost = false;
    applySession();
    errorlog::reconnected(m_settings.describe());
}

void Database::dropPrepared()
{
    m_prepared.clear();
}

void Database::setPreparedStatementCacheSize(int entries)
{
    m_preparedCapacity = qMax(0, entries);
    dropPrepared();
}

QVariant Database::bindable(const QVariant& v) const
{
    if (m_settings.backend != Backend::SQLite || v.isNull())
        return v;
    // SQLite keeps dates as ISO text, so that they sort and compare as dates.
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    default:
        return v;
    }
}

// Sorts a driver error into what the caller can do about it.
static DbErrorKind classify(const QSqlDatabase& db, const QSqlError& e)
{
    const QString code = e.nativeErrorCode().trimmed();
    if (db.driverName() == QLatin1String("QPSQL")) {
        if (code == QLatin1String("40P01") || code == QLatin1String("40001"))
            return DbErrorKind::Retryable;
        if (code == QLatin1String("57014"))
            return DbErrorKind::Timeout;
        // The driver closes a connection it found broken, whatever the code.
        if (code.startsWith(QLatin1String("08")) || code == QLatin1String("57P01") || code == QLatin1String("57P02")
            || code == QLatin1String("57P03") || !db.isOpen()
            || (code.isEmpty() && e.type() == QSqlError::ConnectionError))
            return DbErrorKind::ConnectionLost;
        if (code == QLatin1String("55P03"))
            return DbErrorKind::Busy;
        if (code == QLatin1String("25006"))
            return DbErrorKind::ReadOnly;
        if (code == QLatin1String("53100"))
            return DbErrorKind::DiskFull;
        return DbErrorKind::Other;
    }
    // SQLite: the primary result code (extended codes carry it in the low byte).
    bool ok = false;
    const int n = code.toInt(&ok) & 0xff;
    if (ok) {
        if (n == 5 || n == 6)   // SQLITE_BUSY, SQLITE_LOCKED
            return DbErrorKind::Busy;
        if (n == 8)             // SQLITE_READONLY
            return DbErrorKind::ReadOnly;
        if (n == 11 || n == 26) // SQLITE_CORRUPT, SQLITE_NOTADB
            return DbErrorKind::Damaged;
        if (n == 13)            // SQLITE_FULL
            return DbErrorKind::DiskFull;
    }
    return DbErrorKind::Other;
}

static DbError driverError(const QSqlDatabase& db, const QSqlError& e, const QString& sql)
{
    const DbErrorKind kind = classify(db, e);
    const QString text = e.text().trimmed();
    if (kind == DbErrorKind::Other)
        return DbError(text, sql, kind);
    return plainError(kind, sql, text);
}

// A kept statement the server no longer knows (freed, or its table changed
// under it) is prepared anew next time.
static bool forgetsPrepared(const QSqlError& e)
{
    const QString code = e.nativeErrorCode().trimmed();
    return code == QLatin1String("26000") || code == QLatin1String("0A000");
}

QSqlQuery& Database::prepared(const QSqlDatabase& db, const QString& sql)
{
    auto it = m_prepared.find(sql);
    if (it != m_prepared.end()) {
        it->second.lastUse = ++m_useClock;
        return it->second.query;
    }
    if (static_cast<int>(m_prepared.size()) >= m_preparedCapacity) {
        auto oldest = m_prepared.begin();
        for (auto i = m_prepared.begin(); i != m_prepared.end(); ++i)
            if (i->second.lastUse < oldest->second.lastUse)
                oldest = i;
        m_prepared.erase(oldest);
    }
    // PostgreSQL answers a preparation on its own, before the statement runs.
    if (m_roundTrip && m_settings.backend == Backend::PostgreSQL)
        m_roundTrip(QStringLiteral("PREPARE ") + sql);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw driverError(db, q.lastError(), sql);
    return m_prepared.emplace(sql, Prepared{std::move(q), ++m_useClock}).first->second.query;
}

// SQLite numbers the driver's placeholders by name (":0", ":1", ...), and its
// parser looks each new name up among those before it, so a statement's
// preparation grows with the square of its bound values: a multi-row insert
// of 20,000 values took seconds. A write with many values therefore goes to
// the connection's own handle with plain "?" marks, bound as the driver binds
// them, on the same connection and so inside the same transaction.
static constexpr int kNativeBindFrom = 128;

static bool isWriteStatement(const QString& sql)
{
    const QString head = sql.trimmed().left(8).toUpper();
    return head.startsWith(QLatin1String("INSERT")) || head.startsWith(QLatin1String("UPDATE"))
        || head.startsWith(QLatin1String("DELETE")) || head.startsWith(QLatin1String("CREATE"))
        || head.startsWith(QLatin1String("ALTER")) || head.startsWith(QLatin1String("DROP"));
}

// ---- tables with one writer

namespace {

std::mutex& guardedMutex()
{
    static std::mutex m;
    return m;
}

QSet<QString>& guardedTables()
{
    static QSet<QString> t;
    return t;
}

// The table an UPDATE or DELETE changes, in lower case; empty for any other
// statement.
QString changedTable(const QString& sql)
{
    const QStringView v = QStringView(sql).trimmed();
    qsizetype at = 0;
    auto word = [&] {
        while (at < v.size() && v[at].isSpace())
            ++at;
        const qsizetype from = at;
        while (at < v.size() && !v[at].isSpace() && v[at] != QLatin1Char('('))
            ++at;
        return v.mid(from, at - from).toString().toLower().remove(QLatin1Char('"'));
    };
    const QString verb = word();
    if (verb == QLatin1String("update"))
        return word();
    if (verb == QLatin1String("delete") && word() == QLatin1String("from"))
        return word();
    return {};
}

}  // namespace

Database::WriterKey Database::guardTableChanges(const QString& table)
{
    std::lock_guard<std::mutex> lock(guardedMutex());
    const QString name = table.toLower();
    if (guardedTables().contains(name))
        throw std::logic_error(QStringLiteral("The rows of %1 already have their one writer").arg(table).toStdString());
    guardedTables().insert(name);
    return WriterKey(name);
}

Database::WriterScope::WriterScope(Database& db, const WriterKey& key) : m_db(db), m_table(key.m_table)
{
    // The database's own refusal of a change of these rows lets this
    // writer's statements past while the scope is open.
    m_db.openPermit(m_table);
    ++m_db.m_writers[m_table];
}

Database::WriterScope::~WriterScope()
{
    --m_db.m_writers[m_table];
    m_db.closePermit(m_table);
}

Database::Permit::Permit(Database& db, QString what, QString days) : m_db(db), m_what(std::move(what))
{
    m_db.openPermit(m_what, days);
}

Database::Permit::~Permit() { m_db.closePermit(m_what); }

void Database::openPermit(const QString& what, const QString& days)
{
    if (m_depth == 0)
        throw std::logic_error(
            QStringLiteral("The permit '%1' is held only in a save's transaction").arg(what).toStdString());
    const auto open = m_permits.find(what);
    if (open != m_permits.end() && open->second > 0) {
        // A permit holds one span: a second writer inside the first may not
        // widen it.
        if (m_permitDays[what] != days)
            throw std::logic_error(
                QStringLiteral("The permit '%1' is already open for other days").arg(what).toStdString());
        ++open->second;
        return;
    }
    exec(days.isEmpty() ? m_dialect.grantPermitSql(what) : m_dialect.grantPermitSql(what, days));
    m_permits[what] = 1;
    m_permitDays[what] = days;
}

void Database::closePermit(const QString& what)
{
    const auto open = m_permits.find(what);
    if (open == m_permits.end() || open->second <= 0)
        return;  // the transaction ended first and took the permit with it
    if (--open->second > 0)
        return;
    m_permits.erase(open);
    const QString days = m_permitDays[what];
    m_permitDays.erase(what);
    // A doomed or lost transaction takes the permit with it as it rolls back.
    if (m_depth == 0 || m_rollbackOnly || m_lost)
        return;
    try {
        exec(days.isEmpty() ? m_dialect.revokePermitSql(what) : m_dialect.revokePermitSql(what, days));
    } catch (const std::exception&) {
        // The failure dooms the transaction (runStatement), which then takes
        // the permit back as it rolls back.
    }
}

bool Database::fixtureSeeding() { return g_fixtureSeeding.load(); }

Database::FixturePermits::FixturePermits(Database& db) : m_db(db), m_names(permitNames())
{
    // Every one-writer table's permit held, the program's own refusal of a
    // change past a table's writer lets these statements past too, as a
    // writer's scope does.
    for (const QString& n : m_names) {
        m_db.openPermit(n);
        ++m_db.m_writers[n];
    }
}

Database::FixturePermits::~FixturePermits()
{
    for (const QString& n : m_names) {
        --m_db.m_writers[n];
        m_db.closePermit(n);
    }
}

// PostgreSQL: every permit set to `value`, for the transaction or the session.
static QString permitSettingsSql(const QString& value, bool local)
{
    QStringList calls;
    for (const QString& n : permitNames())
        calls << QStringLiteral("set_config('hotel.permit_%1', '%2', %3)")
                     .arg(n, value, local ? QStringLiteral("true") : QStringLiteral("false"));
    return QStringLiteral("SELECT ") + calls.join(QStringLiteral(", "));
}

// The permits a fixture's rows written outside a transaction hold: every
// one the guards know, sent past the statement count (a fixture's, not a
// save's). Inside a transaction they are taken away: on SQLite the rows go,
// and are put back before it commits (a rollback puts them back itself).
void Database::seedPermits(bool inTransaction)
{
    QSqlQuery q(raw());
    if (m_settings.backend == Backend::PostgreSQL) {
        q.exec(permitSettingsSql(inTransaction ? QString() : QStringLiteral("on"), inTransaction));
        return;
    }
    if (inTransaction) {
        q.exec(QStringLiteral("DELETE FROM tblWritePermit"));
        return;
    }
    for (const QString& n : permitNames())
        q.exec(QStringLiteral("INSERT INTO tblWritePermit(fldWhat) SELECT '%1' WHERE NOT EXISTS "
                              "(SELECT 1 FROM tblWritePermit WHERE fldWhat = '%1')")
                   .arg(n));
}

void Database::setFixtureSeeding(Database& db, bool on)
{
    g_fixtureSeeding = on;
    if (on) {
        db.seedPermits(false);
        return;
    }
    QSqlQuery q(db.raw());
    q.exec(db.m_settings.backend == Backend::SQLite ? QStringLiteral("DELETE FROM tblWritePermit")
                                                    : permitSettingsSql(QString(), false));
}

// At the end of the transaction: SQLite's permit rows would otherwise be
// committed for every connection to see, so they go first; PostgreSQL's
// settings end with the transaction.
void Database::endPermits(bool committing)
{
    if (!m_permits.empty()) {
        m_permits.clear();
        m_permitDays.clear();
        if (committing && m_settings.backend == Backend::SQLite)
            exec(QStringLiteral("DELETE FROM tblWritePermit"));
    }
    if (committing && g_fixtureSeeding && m_settings.backend == Backend::SQLite)
        seedPermits(false);
}

// A refusal of the database's own guards (schema::installGuards) in the
// program's words: a row dated a closed day is the closed day's refusal
// with the business date as it stands; a change of a one-writer table past
// its writer is the program fault it is.
void Database::throwGuardRefusal(const DbError& e, const QString& sql)
{
    const QString text = e.message() + QLatin1Char(' ') + e.detail();
    if (text.contains(QLatin1String(schema::kClosedDayRefusal))) {
        QDate current;
        const int at = text.indexOf(QLatin1String("business date "));
        if (at >= 0)
            current = QDate::fromString(text.mid(at + 14, 10), Qt::ISODate);
        if (!current.isValid() && m_settings.backend == Backend::SQLite) {
            // SQLite's statement failed alone: the transaction still reads.
            QSqlQuery q(raw());
            if (q.exec(QStringLiteral("SELECT SDATE FROM tblDate")) && q.next())
                current = variantDate(q.value(0));
        }
        DayClosedError closed(QDate(), current);
        closed.setDetail(e.detail().isEmpty() ? e.message() : e.detail());
        closed.setDuringWrite(true);
        throw closed;
    }
    if (text.contains(QLatin1String(schema::kOneWriterRefusal))) {
        DbError refused(QStringLiteral("These rows change only through their one writer; refused: ") + sql.simplified(),
                        sql, DbErrorKind::Other);
        refused.setDetail(e.detail().isEmpty() ? e.message() : e.detail());
        refused.setDuringWrite(true);
        throw refused;
    }
}

void Database::refuseUnwrittenChange(const QString& sql) const
{
    if (m_depth == 0)
        return;
    const QString table = changedTable(sql);
    if (table.isEmpty())
        return;
    {
        std::lock_guard<std::mutex> lock(guardedMutex());
        if (!guardedTables().contains(table))
            return;
    }
    const auto open = m_writers.find(table);
    if (open != m_writers.end() && open->second > 0)
        return;
    errorlog::statementFailed(sql, QStringLiteral("a change of %1 rows past the table's one writer").arg(table), {});
    throw std::logic_error(QStringLiteral("The rows of %1 change only through their one writer; refused: %2")
                               .arg(table, sql.simplified())
                               .toStdString());
}

static sqlite3* sqliteHandle(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// The driver's own reading of a null value: a null variant, or a null text,
// byte array, date or time.
static bool isNullValue(const QVariant& v)
{
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString: return v.toString().isNull();
    case QMetaType::QByteArray: return v.toByteArray().isNull();
    case QMetaType::QDate: return v.toDate().isNull();
    case QMetaType::QTime: return v.toTime().isNull();
    case QMetaType::QDateTime: return v.toDateTime().isNull();
    default: return false;
    }
}

// Binds as the driver does: whole numbers as integers, doubles as reals,
// bytes as a blob, anything else as its text.
static int bindNative(sqlite3_stmt* st, int index, const QVariant& v)
{
    if (isNullValue(v))
        return sqlite3_bind_null(st, index);
    switch (v.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return sqlite3_bind_blob64(st, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Bool:
    case QMetaType::Int:
        return sqlite3_bind_int(st, index, v.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(st, index, v.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(st, index, v.toLongLong());
    default:
        break;
    }
    const QByteArray text = v.toString().toUtf8();
    return sqlite3_bind_text64(st, index, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

static QSqlError nativeError(sqlite3* handle, int rc)
{
    const QString text = QString::fromUtf8(sqlite3_errmsg(handle));
    return QSqlError(QStringLiteral("Unable to execute statement"), text, QSqlError::StatementError, QString::number(rc));
}

// Runs a write on the handle; returns the rows it changed. The statement is
// finalised however it ends.
static int executeNative(const QSqlDatabase& db, sqlite3* handle, const QString& sql, const QVariantList& values)
{
    sqlite3_stmt* raw = nullptr;
    const QByteArray text = sql.toUtf8();
    int rc = sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &raw, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(raw, sqlite3_finalize);
    if (rc != SQLITE_OK)
        throw driverError(db, nativeError(handle, rc), sql);
    if (const int marks = sqlite3_bind_parameter_count(st.get()); marks != values.size())
        throw DbError(QStringLiteral("The statement has %1 marks for %2 values").arg(marks).arg(values.size()), sql);
    for (int i = 0; i < values.size() && rc == SQLITE_OK; ++i)
        rc = bindNative(st.get(), i + 1, values[i]);
    while (rc == SQLITE_OK || rc == SQLITE_ROW)
        rc = sqlite3_step(st.get());
    if (rc != SQLITE_DONE)
        throw driverError(db, nativeError(handle, rc), sql);
    return sqlite3_changes(handle);
}

// A bound value as the PostgreSQL driver writes it into the statement it
// sends for a prepared one (EXECUTE name(values), escaped by the driver for
// the server's quoting rules), numbers quoted too: an untyped literal takes
// the type its place in the statement gives it, as the prepared statement's
// parameter did.
static QString pgValueLiteral(const QSqlDriver* driver, const QVariant& v)
{
    if (isNullValue(v))
        return QStringLiteral("NULL");
    QSqlField f(QString(), v.metaType());
    f.setValue(v);
    const QString text = driver->formatValue(f);
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    default:
        return text;
    }
}

// The statement with each '?' mark (outside quoted text and names) given its
// value's literal.
static QString pgWithValues(const QSqlDriver* driver, const QString& sql, const QVariantList& values)
{
    QString out;
    out.reserve(sql.size() + 16 * values.size());
    qsizetype n = 0;
    QChar quote;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            out += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            out += c;
        } else if (c == QLatin1Char('?')) {
            if (n >= values.size())
                throw DbError(QStringLiteral("The statement has more marks than the %1 values given").arg(values.size()), sql);
            out += pgValueLiteral(driver, values[n++]);
        } else {
            out += c;
        }
    }
    if (n != values.size())
        throw DbError(QStringLiteral("The statement has %1 marks for %2 values").arg(n).arg(values.size()), sql);
    return out;
}

// One statement, its result read whole before anything else runs on the
// connection (a kept statement is run again only once its rows are in).
RecordSet Database::execute(const QString& sql, const Params& params, int* rowsAffected)
{
    QSqlDatabase db = raw();
    try {
        if (!db.isOpen())
            throw plainError(DbErrorKind::ConnectionLost, sql, QStringLiteral("The database connection is not open"));
        if (m_settings.backend == Backend::SQLite && params.size() >= kNativeBindFrom && isWriteStatement(sql)
            && !sql.contains(QLatin1String("RETURNING"), Qt::CaseInsensitive)) {
            if (sqlite3* handle = sqliteHandle(db)) {
                QVariantList values;
                values.reserve(params.size());
                for (const QVariant& v : params)
                    values << bindable(v);
                const int changed = executeNative(db, handle, sql, values);
                if (rowsAffected)
                    *rowsAffected = changed;
                return RecordSet();
            }
        }
        std::optional<QSqlQuery> local;
        QSqlQuery* q = nullptr;
        bool kept = false;
        bool ok = false;
        // A kept statement is reset however the run ends: on SQLite one left
        // stepping would keep its read snapshot open, so that the connection
        // no longer saw other workstations' saves and the file could not be
        // checkpointed.
        struct Reset {
            QSqlQuery** query;
            bool* kept;
            ~Reset()
            {
                if (*kept && *query)
                    (*query)->finish();
            }
        } reset{&q, &kept};
        if (params.isEmpty()) {
            local.emplace(db);
            local->setForwardOnly(true);
            q = &*local;
            ok = q->exec(sql);
        } else if (m_settings.backend == Backend::PostgreSQL) {
            // The driver would prepare a statement on its first use, a round
            // trip of its own before the one that runs it, and then send the
            // values written out as literals all the same: the statement goes
            // with them at once, one round trip every time.
            QVariantList values;
            values.reserve(params.size());
            for (const QVariant& v : params)
                values << bindable(v);
            local.emplace(db);
            local->setForwardOnly(true);
            q = &*local;
            ok = q->exec(pgWithValues(db.driver(), sql, values));
        } else {
            if (m_preparedCapacity > 0) {
                q = &prepared(db, sql);
                kept = true;
            } else {
                local.emplace(db);
                local->setForwardOnly(true);
                if (!local->prepare(sql))
                    throw driverError(db, local->lastError(), sql);
                q = &*local;
            }
            for (int i = 0; i < params.size(); ++i)
                q->bindValue(i, bindable(params[i]));
            ok = q->exec();
        }
        if (!ok) {
            const QSqlError err = q->lastError();
            // A failed SQLite statement is compiled anew next time rather
            // than trusted in whatever state the failure left it.
            if (kept && (forgetsPrepared(err) || m_settings.backend == Backend::SQLite)) {
                q = nullptr;
                m_prepared.erase(sql);
            }
            throw driverError(db, err, sql);
        }
        QStringList cols;
        QVector<int> numeric;  // PostgreSQL's NUMERIC columns, which come as text
        const QSqlRecord rec = q->record();
        const bool textNumbers = m_settings.backend == Backend::PostgreSQL;
        for (int i = 0; i < rec.count(); ++i) {
            cols << rec.fieldName(i);
            if (textNumbers && rec.field(i).metaType().id() == QMetaType::Double)
                numeric << i;
        }
        RecordSet result;
        QVector<QVariantList>& rows = result.m_rows;
        while (q->next()) {
            QVariantList row;
            row.reserve(cols.size());
            for (int i = 0; i < cols.size(); ++i)
                row << q->value(i);
            for (int c : numeric) {
                QVariant& v = row[c];
                if (v.typeId() != QMetaType::QString)
                    continue;
                const QString text = v.toString();
                bool exact = false;
                v = numericValue(text, exact);
                if (exact)
                    result.m_exact.insert(qint64(rows.size()) * cols.size() + c, text);
            }
            if (m_eachRow && &sql == m_eachRowOf)
                (*m_eachRow)(cols, row);
            rows << row;
        }
        result.m_columns = cols;
        if (rowsAffected)
            *rowsAffected = q->numRowsAffected();
        q->finish();
        return result;
    } catch (const DbError& e) {
        if (e.kind() == DbErrorKind::ConnectionLost) {
            if (!m_lost)
                errorlog::connectionLost(m_settings.describe(), e.detail());
            m_lost = true;
            dropPrepared();
        }
        // A file or folder made read-only while the program runs shows at
        // a write as SQLite's own words (a disk I/O error, a read-only
        // database): say what is read-only, with its path.
        if (m_settings.backend == Backend::SQLite && m_settings.sqlitePath != QLatin1String(":memory:")
            && (e.kind() == DbErrorKind::Other || e.kind() == DbErrorKind::ReadOnly)) {
            if (std::optional<DbError> readOnly = unwritable(m_settings.sqlitePath, sql)) {
                readOnly->setDetail(e.detail().isEmpty() ? e.message() : e.detail());
                throw *readOnly;
            }
        }
        if (std::optional<DbError> named = namedFailure(m_settings, e))
            throw *named;
        throw;
    }
}

RecordSet Database::runStatement(const QString& sql, const Params& params, int* rowsAffected)
{
    refuseUnwrittenChange(sql);
    ++m_statements;
    if (m_roundTrip)
        m_roundTrip(sql);
    if (m_statementHeard)
        m_statementHeard(sql, params);
    try {
        if (m_settings.backend == Backend::SQLite) {
            guardSharedMemory(m_settings.sqlitePath, sql);
            // Every save begins here: its transaction, or a write of its own.
            if (m_depth == 0 && !m_filesOnDisk.empty() && (sql == m_dialect.beginSql() || isWriteStatement(sql)))
                refuseReplacedFiles(sql);
        }
        if (m_lost) {
            // A save that lost its connection cannot go on: what it wrote is
            // gone with the server's side of the transaction.
            if (m_depth > 0)
                throw plainError(DbErrorKind::ConnectionLost, sql,
                                 QStringLiteral("The connection was lost earlier in this transaction"));
            reconnect();
        }
        try {
            return execute(sql, params, rowsAffected);
        } catch (const DbError& e) {
            if (e.kind() != DbErrorKind::ConnectionLost || m_depth > 0)
                throw;
        }
        // Outside a transaction the statement stands alone: open the
        // connection again and send it once more.
        reconnect();
        return execute(sql, params, rowsAffected);
    } catch (DbError& e) {
        e.setDuringWrite(m_depth > 0 || isWriteStatement(sql));
        errorlog::statementFailed(sql, e.detail().isEmpty() ? e.message() : e.detail(), params);
        if (m_depth > 0) {
            // Any failure dooms the transaction, caught or not; the first
            // one says why.
            if (m_failure.isEmpty()) {
                m_failure = e.message();
                m_failureKind = e.kind();
            }
            m_rollbackOnly = true;
        }
        throwGuardRefusal(e, sql);
        throw;
    }
}

RecordSet Database::query(const QString& sql, const Params& params) { return runStatement(sql, params, nullptr); }

RecordSet Database::query(const QString& sql, const Params& params, const EachRow& each)
{
    struct Handing {
        Database& db;
        ~Handing()
        {
            db.m_eachRow = nullptr;
            db.m_eachRowOf = nullptr;
        }
    } handing{*this};
    m_eachRow = each ? &each : nullptr;
    m_eachRowOf = &sql;
    return runStatement(sql, params, nullptr);
}

int Database::exec(const QString& sql, const Params& params)
{
    int affected = 0;
    runStatement(sql, params, &affected);
    return affected;
}

QVariant Database::scalar(const QString& sql, const Params& params)
{
    RecordSet rs = query(sql, params);
    if (rs.isEmpty() || rs.columnCount() == 0)
        return QVariant();
    return rs.value(0);
}

Money Database::scalarMoney(const QString& sql, const Params& params)
{
    RecordSet rs = query(sql, params);
    if (rs.isEmpty() || rs.columnCount() == 0)
        return Money();
    return rs.money(0);
}

bool Database::exists(const QString& sql, const Params& params) { return !query(sql, params).isEmpty(); }

// ---------------------------------------------------------------- reading row by row

int RowView::columnIndex(const QString& name) const
{
    for (int i = 0; i < m_columns->size(); ++i)
        if (m_columns->at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant RowView::value(int column) const
{
    if (column < 0 || column >= columnCount())
        return QVariant();
    QVariant v = m_query->value(column);
    if (m_numeric->value(column) && v.typeId() == QMetaType::QString) {
        bool exact = false;
        v = numericValue(v.toString(), exact);
    }
    return v;
}

Money RowView::money(int column) const
{
    if (column < 0 || column >= columnCount())
        return Money();
    // The driver's own text, where PostgreSQL gives one: exact.
    return Money::fromSql(m_query->value(column));
}

QVariant RowView::value(const QString& name) const { return value(columnIndex(name)); }

QVariantList RowView::values() const
{
    QVariantList out;
    const int n = columnCount();
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out << value(i);
    return out;
}

qint64 Database::forEach(const QString& sql, const Params& params, const std::function<bool(const RowView&)>& row,
                         const std::function<void(const QStringList& columns)>& columns)
{
    ++m_statements;
    if (m_roundTrip)
        m_roundTrip(sql);
    if (m_statementHeard)
        m_statementHeard(sql, params);
    qint64 delivered = 0;
    // Sends the selection and reads it; false when the connection was lost
    // before any row went out (the caller may then send it once more).
    auto attempt = [&](bool mayRetry) {
        QSqlDatabase db = raw();
        if (!db.isOpen())
            throw plainError(DbErrorKind::ConnectionLost, sql, QStringLiteral("The database connection is not open"));
        QSqlQuery q(db);
        q.setForwardOnly(true);
        bool ok = false;
        if (params.isEmpty()) {
            ok = q.exec(sql);
        } else {
            if (!q.prepare(sql))
                throw driverError(db, q.lastError(), sql);
            for (int i = 0; i < params.size(); ++i)
                q.bindValue(i, bindable(params[i]));
            ok = q.exec();
        }
        if (!ok) {
            const DbError e = driverError(db, q.lastError(), sql);
            if (e.kind() == DbErrorKind::ConnectionLost && mayRetry)
                return false;
            throw e;
        }
        QStringList cols;
        QVector<bool> numeric;
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i) {
            cols << rec.fieldName(i);
            numeric << (m_settings.backend == Backend::PostgreSQL && rec.field(i).metaType().id() == QMetaType::Double);
        }
        const RowView view(q, cols, numeric);
        if (columns)
            columns(cols);
        bool more = true;
        while (more && q.next()) {
            ++delivered;
            more = row(view);
        }
        // A read cut short by the server (or by a statement sent meanwhile)
        // ends with an error rather than looking like the end of the rows.
        if (more && q.lastError().isValid() && q.lastError().type() != QSqlError::NoError) {
            const DbError e = driverError(db, q.lastError(), sql);
            if (e.kind() == DbErrorKind::ConnectionLost && mayRetry && delivered == 0)
                return false;
            throw e;
        }
        return true;
    };
    try {
        if (m_lost) {
            if (m_depth > 0)
                throw plainError(DbErrorKind::ConnectionLost, sql,
                                 QStringLiteral("The connection was lost earlier in this transaction"));
            reconnect();
        }
        if (!attempt(m_depth == 0)) {
            // Outside a transaction, nothing read yet: open the connection
            // again and send the selection once more.
            m_lost = true;
            dropPrepared();
            reconnect();
            attempt(false);
        }
    } catch (DbError& caught) {
        // The failure itself, of its own type, unless it is one named anew.
        std::optional<DbError> named = namedFailure(m_settings, caught);
        DbError& e = named ? *named : caught;
        if (e.kind() == DbErrorKind::ConnectionLost) {
            m_lost = true;
            dropPrepared();
        }
        e.setDuringWrite(m_depth > 0);
        if (m_depth > 0) {
            if (m_failure.isEmpty()) {
                m_failure = e.message();
                m_failureKind = e.kind();
            }
            m_rollbackOnly = true;
        }
        throwGuardRefusal(e, sql);
        if (named)
            throw *named;
        throw;
    }
    return delivered;
}

void Database::begin()
{
    if (m_depth == 0) {
        exec(m_dialect.beginSql());
        if (g_fixtureSeeding)
            seedPermits(true);
        ++m_transactionSerial;
        m_rollbackOnly = false;
        m_failure.clear();
        m_failureKind = DbErrorKind::Other;
        ++g_openTransactions;
    } else if (m_depth == 1 && m_roundTrip) {
        m_roundTrip(QStringLiteral("-- a save's own transaction, inside the one open"));
    }
    ++m_depth;
}

void Database::commit()
{
    if (m_depth <= 0)
        throw DbError(QStringLiteral("Commit without a transaction"));
    if (m_depth > 1) {
        --m_depth;
        return;
    }
    if (m_rollbackOnly) {
        const QString why = m_failure;
        const DbErrorKind kind = m_failureKind;
        rollback();
        DbError e(why.isEmpty() ? QStringLiteral("The changes were undone because an earlier step failed")
                                : QStringLiteral("The changes were undone because a step of the save failed: ") + why,
                  {}, kind);
        e.setDuringWrite(true);
        throw e;
    }
    try {
        endPermits(true);
        exec(QStringLiteral("COMMIT"));
    } catch (...) {
        rollback();
        throw;
    }
    m_depth = 0;
    --g_openTransactions;
}

void Database::rollback()
{
    if (m_depth <= 0)
        return;
    if (m_depth > 1) {
        --m_depth;
        m_rollbackOnly = true;
        return;
    }
    m_depth = 0;
    m_rollbackOnly = false;
    m_failure.clear();
    endPermits(false);
    --g_openTransactions;
    // A lost connection took its transaction with it.
    if (m_lost)
        return;
    ++m_statements;
    if (m_roundTrip)
        m_roundTrip(QStringLiteral("ROLLBACK"));
    QSqlQuery q(raw());
    if (!q.exec(QStringLiteral("ROLLBACK")) && !raw().isOpen())
        m_lost = true;
}

void Database::retrying(const std::function<void()>& body, int attempts)
{
    if (m_depth > 0) {
        body();
        return;
    }
    for (int attempt = 1;; ++attempt) {
        try {
            body();
            return;
        } catch (const DbError& e) {
            if (e.kind() != DbErrorKind::Retryable || attempt >= attempts || m_depth > 0)
                throw;
        }
        // Let the winner finish first: a loser that came straight back could
        // take its first row again before the winner got it, and dead-lock
        // once more.
        QThread::msleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(10, 30) * attempt));
    }
}

qint64 Database::nextNumber(const QString& key, const QString& maxSql, const Params& params)
{
    return nextNumbers(key, 1, maxSql, params);
}

// The draw of a block of `count` numbers of the series `key`, one statement
// whose one row's fldLast is the block's last number; its values in `values`.
static QString numberDrawSql(Backend backend, const QString& key, int count, const QString& maxSql, const Params& params,
                             Params& values)
{
    // One statement: the series row is made when it is missing, or else
    // locked and moved, to the larger of its last number and the largest in
    // use, plus the block. A second workstation waits at the row until this
    // transaction ends and then moves on from the number drawn now (the
    // series row holds it even where that workstation's reading of the
    // largest in use was taken before this one's rows were committed).
    //
    // The largest in use is read as a whole number; a value that is none (a
    // text card number typed by hand, say) counts as none in use, as it
    // always has, instead of failing every draw of the series.
    const QString inUse = backend == Backend::PostgreSQL
        ? QStringLiteral("CASE WHEN CAST(raw.v AS TEXT) ~ '^\\s*[0-9]{1,18}(\\.0*)?\\s*$' "
                         "THEN CAST(CAST(CAST(raw.v AS TEXT) AS NUMERIC) AS BIGINT) END")
        : QStringLiteral("CAST(raw.v AS INTEGER)");
    values << key << count;
    values += params;
    values << count << count;
    return QStringLiteral("INSERT INTO tblNumber(fldKey, fldLast) "
                          "SELECT ?, CASE WHEN inuse.m > 0 THEN inuse.m ELSE 0 END + ? "
                          "FROM (SELECT %2 AS m FROM (SELECT (%1) AS v) raw) inuse WHERE 1 = 1 "
                          "ON CONFLICT (fldKey) DO UPDATE SET fldLast = CASE WHEN tblNumber.fldLast + ? > excluded.fldLast "
                          "THEN tblNumber.fldLast + ? ELSE excluded.fldLast END RETURNING fldLast")
        .arg(maxSql, inUse);
}

qint64 Database::nextNumbers(const QString& key, int count, const QString& maxSql, const Params& params)
{
    if (count < 1)
        throw DbError(QStringLiteral("A block of %1 numbers cannot be drawn from %2").arg(count).arg(key));
    Params values;
    const QString draw = numberDrawSql(m_settings.backend, key, count, maxSql, params, values);
    const QVariant last = scalar(draw, values);
    if (last.isNull())
        throw DbError(QStringLiteral("The number series %1 gave no number").arg(key));
    return qRound64(variantNumber(last)) - count + 1;
}

qint64 Database::nextId(const QString& table, const QString& column)
{
    return nextNumber(table + QLatin1Char('.') + column,
                      QStringLiteral("SELECT MAX(%1) FROM %2").arg(column, table));
}

qint64 Database::insertNumbered(const QString& table, const QString& idColumn, const QStringList& columns,
                                const Params& values)
{
    if (columns.size() != values.size())
        throw DbError(QStringLiteral("A row of %1 names %2 columns for %3 values").arg(table).arg(columns.size()).arg(values.size()));
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString key = table + QLatin1Char('.') + idColumn;
    const QString maxSql = QStringLiteral("SELECT MAX(%1) FROM %2").arg(idColumn, table);
    if (m_settings.backend != Backend::PostgreSQL) {
        Transaction t(*this);
        const qint64 id = nextId(table, idColumn);
        Params row{id};
        row += values;
        exec(QStringLiteral("INSERT INTO %1(%2, %3) VALUES(?, %4)").arg(table, idColumn, columns.join(QLatin1Char(',')),
                                                                     marks.join(QLatin1Char(','))),
             row);
        t.commit();
        return id;
    }
    NumberedRow r;
    r.key = key;
    r.maxSql = maxSql;
    r.table = table;
    r.numberColumn = idColumn;
    r.numberSql = QStringLiteral("n");
    r.columns = columns;
    r.values = values;
    const QVariant id = insertNumbered(r);
    if (id.isNull())
        throw DbError(QStringLiteral("The number series %1 gave no number").arg(key));
    return qRound64(variantNumber(id));
}

QVariant Database::insertNumbered(const NumberedRow& row)
{
    if (row.columns.size() != row.values.size())
        throw DbError(QStringLiteral("A row of %1 names %2 columns for %3 values")
                          .arg(row.table)
                          .arg(row.columns.size())
                          .arg(row.values.size()));
    QStringList marks;
    for (qsizetype i = 0; i < row.columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString insert = QStringLiteral("INSERT INTO %1(%2%3) SELECT %4%5 FROM %6 WHERE %7 RETURNING %2")
                               .arg(row.table, row.numberColumn,
                                    row.columns.isEmpty() ? QString() : QLatin1Char(',') + row.columns.join(QLatin1Char(',')),
                                    row.numberSql,
                                    marks.isEmpty() ? QString() : QLatin1Char(',') + marks.join(QLatin1Char(',')),
                                    QStringLiteral("%1"), row.acceptSql.isEmpty() ? QStringLiteral("1 = 1") : row.acceptSql);
    Params values;
    if (m_settings.backend != Backend::PostgreSQL) {
        Transaction t(*this);
        const qint64 n = nextNumber(row.key, row.maxSql, row.maxParams);
        values += row.numberParams;
        values += row.values;
        values << n;
        const QVariant written = scalar(insert.arg(QStringLiteral("(SELECT ? AS n) taken")), values);
        t.commit();
        return written;
    }
    // The draw runs once, in the WITH clause, before the row that takes its
    // number is written; the row goes with the number the draw returned.
    const QString draw = numberDrawSql(m_settings.backend, row.key, 1, row.maxSql, row.maxParams, values);
    values += row.numberParams;
    values += row.values;
    return scalar(QStringLiteral("WITH drawn AS (%1) %2").arg(draw, insert.arg(QStringLiteral("(SELECT fldLast AS n FROM drawn) taken"))),
                  values);
}

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Database& db) : m_db(db) { m_db.begin(); }

Transaction::~Transaction()
{
    if (!m_done)
        m_db.rollback();
}

void Transaction::commit()
{
    if (m_done)
        return;
    m_done = true;
    m_db.commit();
}

// ---------------------------------------------------------------- WorkTable

void WorkTable::clear()
{
    m_db.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_table, condition()), params());
}

void WorkTable::insert(const QStringList& columns, const Params& values)
{
    QStringList cols = columns;
    cols << column();
    Params vals = values;
    vals << m_db.workstation();
    QStringList marks;
    for (int i = 0; i < cols.size(); ++i)
        marks << QStringLiteral("?");
    m_db.exec(QStringLiteral("INSERT INTO %1(%2) VALUES(%3)").arg(m_table, cols.join(','), marks.join(',')), vals);
}

RecordSet WorkTable::select(const QString& columns, const QString& orderBy)
{
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columns, m_table, condition());
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    return m_db.query(sql, params());
}

int WorkTable::count()
{
    return static_cast<int>(variantNumber(
        m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(m_table, condition()), params())));
}

}  // namespace hotel
