#include "core/db.h"

#include "core/businessdate.h"
#include "core/dbdriver.h"
#include "core/errorlog.h"
#include "core/schema.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSysInfo>
#include <QThread>
#include <atomic>
#include <climits>
#include <optional>
#include <sqlite3.h>

namespace hotel {

using dbdetail::checkWritable;
using dbdetail::createPrivateFile;
using dbdetail::driverError;
using dbdetail::executeNative;
using dbdetail::forgetsPrepared;
using dbdetail::guardSharedMemory;
using dbdetail::isWriteStatement;
using dbdetail::kNativeBindFrom;
using dbdetail::namedFailure;
using dbdetail::noteOpenedFile;
using dbdetail::ColumnRead;
using dbdetail::datedValue;
using dbdetail::numericValue;
using dbdetail::permitNames;
using dbdetail::pgWithValues;
using dbdetail::plainError;
using dbdetail::registerSqliteFunctions;
using dbdetail::sqliteHandle;
using dbdetail::unwritable;

// Counted per thread: a message box on this thread holds only the locks of
// this thread's transactions (a test's second workstation runs on another).
static thread_local int g_openTransactions = 0;

int openTransactionCount() { return g_openTransactions; }

// How each column of an executed query is read (dbdetail::ColumnRead).
// PostgreSQL types its dates itself; SQLite keeps them as text, and the type
// the column was declared with tells a date from a text that looks like one.
// A computed column has no declared type on SQLite (PostgreSQL still gives a
// MAX or a COALESCE of dates as a date): its values are read by their shape.
static QVector<ColumnRead> columnReads(const QSqlQuery& q, const QSqlRecord& rec, Backend backend)
{
    QVector<ColumnRead> reads(rec.count(), ColumnRead::AsIs);
    for (int i = 0; i < rec.count(); ++i) {
        if (backend == Backend::PostgreSQL) {
            if (rec.field(i).metaType().id() == QMetaType::Double)
                reads[i] = ColumnRead::Numeric;
            continue;
        }
        const QString declared = dbdetail::sqliteDeclaredType(q, i).trimmed();
        if (declared.compare(QLatin1String("DATE"), Qt::CaseInsensitive) == 0)
            reads[i] = ColumnRead::Date;
        else if (declared.compare(QLatin1String("DATETIME"), Qt::CaseInsensitive) == 0
                 || declared.compare(QLatin1String("TIMESTAMP"), Qt::CaseInsensitive) == 0)
            reads[i] = ColumnRead::DateTime;
        else if (declared.isEmpty())
            reads[i] = ColumnRead::Undeclared;
    }
    return reads;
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
            keepFilesAtClose();
            db.close();
        }
        if (m_depth > 0)
            --g_openTransactions;
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Database::raw() const { return QSqlDatabase::database(m_name, false); }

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
        if (onDisk && !created)
            dbdetail::keepForeignLogAside(db, s.sqlitePath);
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
                    mode = rs.isEmpty() ? QString() : rs.text(QStringLiteral("journal_mode"));
                    break;
                } catch (const DbError& e) {
                    if (e.kind() != DbErrorKind::Busy || attempt >= 50)
                        throw;
                    QThread::msleep(20);
                }
            }
            m_filesOnDisk.note(m_settings.sqlitePath, mode.compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0);
            m_filesReplaced = false;
            refuseLogOthersHold();
        }
        if (sqlite3* handle = sqliteHandle(raw()))
            registerSqliteFunctions(handle);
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
        if (!fixtureSeeding()) {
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
    if (fixtureSeeding())
        seedPermits(false);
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
    // A text is never stored NULL by accident: a QString never given a value
    // (a pick-only list with nothing chosen, a box never filled) is bound as
    // the empty text. A statement that means NULL binds a null variant,
    // QVariant() or QVariant(QMetaType::fromType<QString>()).
    if (v.typeId() == QMetaType::QString && !v.isNull())
        return v.toString().isNull() ? QVariant(QStringLiteral("")) : v;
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
        QVector<int> numeric, dated;  // the columns not read as they come
        const QSqlRecord rec = q->record();
        const QVector<ColumnRead> reads = columnReads(*q, rec, m_settings.backend);
        for (int i = 0; i < rec.count(); ++i) {
            cols << rec.fieldName(i);
            if (reads[i] == ColumnRead::Numeric)
                numeric << i;
            else if (reads[i] != ColumnRead::AsIs)
                dated << i;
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
            for (int c : dated)
                row[c] = datedValue(row[c], reads[c]);
            if (m_eachRow && &sql == m_eachRowOf)
                (*m_eachRow)(cols, row);
            rows << std::move(row);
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
    return rs.cell(0, 0);  // the read's one value, whatever its column is named
}

Money Database::scalarMoney(const QString& sql, const Params& params)
{
    RecordSet rs = query(sql, params);
    if (rs.isEmpty() || rs.columnCount() == 0)
        return Money();
    return rs.exactCell(0, 0);
}

bool Database::exists(const QString& sql, const Params& params) { return !query(sql, params).isEmpty(); }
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
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            cols << rec.fieldName(i);
        const QVector<ColumnRead> reads = columnReads(q, rec, m_settings.backend);
        const RowView view(q, cols, reads);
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
        if (fixtureSeeding())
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

// A save the day guard turned back because a close holds the business date
// (PostgreSQL; throwGuardRefusal): its transaction wrote a row before its
// first dated one, and waiting there could close a circle of waits with the
// close.
static bool turnedBackByTheClose(const DbError& e)
{
    return e.kind() == DbErrorKind::Retryable
        && (e.message() + QLatin1Char(' ') + e.detail()).contains(QLatin1String(schema::kDayClosingRefusal));
}

void Database::retrying(const std::function<void()>& body, int attempts)
{
    if (m_depth > 0) {
        body();
        return;
    }
    // Once turned back by the close, the save is run again holding the date
    // before any row (in a transaction that the body's own joins), so that
    // it waits for the close to end instead of spending its attempts while
    // the close runs; it then meets the day the close leaves.
    bool dateFirst = false;
    for (int attempt = 1;;) {
        try {
            if (dateFirst) {
                Transaction t(*this);
                exec(businessDateHoldSql(m_dialect));
                body();
                t.commit();
            } else {
                body();
            }
            return;
        } catch (const DbError& e) {
            if (e.kind() != DbErrorKind::Retryable || m_depth > 0)
                throw;
            if (turnedBackByTheClose(e)) {
                // Holding the date, the guard lets the save past: turned
                // back once more, something else holds it.
                if (dateFirst)
                    throw;
                dateFirst = true;
                continue;
            }
            if (attempt >= attempts)
                throw;
        }
        // Let the winner finish first: a loser that came straight back could
        // take its first row again before the winner got it, and dead-lock
        // once more.
        QThread::msleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(10, 30) * attempt));
        ++attempt;
    }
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

}  // namespace hotel
