#include "core/permits.h"

#include "core/businessdate.h"
#include "core/errorlog.h"
#include "core/schema.h"

#include <QSet>
#include <QSqlQuery>
#include <atomic>
#include <mutex>

namespace hotel {

using dbdetail::permitNames;

// Test fixtures' rows of earlier days (Database::setFixtureSeeding).
static std::atomic<bool> g_fixtureSeeding{false};

QStringList dbdetail::permitNames()
{
    QStringList names = schema::oneWriterTables();
    for (QString& n : names)
        n = n.toLower();
    names << QLatin1String(schema::kPastDayPermit);
    for (const QString& n : schema::triggerSetPermits())
        if (!names.contains(n))
            names << n;
    return names;
}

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

int Database::changeAsWriter(const WriterKey& key, const QString& head, const QString& where, const Params& params)
{
    const QString& what = key.m_table;
    const auto open = m_permits.find(what);
    const QString joined = m_depth > 0 && (open == m_permits.end() || open->second <= 0)
                               ? m_dialect.permittedWriteSql(what, head, where)
                               : QString();
    if (joined.isEmpty()) {
        // Held already (a fixture's permits, a writer's scope around this),
        // or a database whose permit takes statements of its own.
        const WriterScope writer(*this, key);
        return exec(head + QStringLiteral(" WHERE ") + where, params);
    }
    ++m_writers[what];
    struct Leave {
        std::unordered_map<QString, int>& writers;
        const QString& what;
        ~Leave() { --writers[what]; }
    } leave{m_writers, what};
    const RecordSet rs = query(joined, params);
    return int(rs.integer(QStringLiteral("changed")));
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
    // Begun inside an open transaction, the permits would hold in it (SQLite's
    // rows go into it; PostgreSQL's settings, set for the connection, outlast
    // it) and let its own rows past the refusals that every save meets.
    if (on && !g_fixtureSeeding && db.inTransaction())
        throw std::logic_error("Fixture rows are seeded outside a transaction: inside one the database's refusals hold");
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
// with the business date as it stands; a save turned back while a close
// holds the date (PostgreSQL) says so, and may be repeated (retrying waits
// for the close); a change of a one-writer table past its writer is the
// program fault it is.
void Database::throwGuardRefusal(const DbError& e, const QString& sql)
{
    const QString text = e.message() + QLatin1Char(' ') + e.detail();
    if (text.contains(QLatin1String(schema::kDayClosingRefusal))) {
        const QString reason = QStringLiteral("another workstation is closing the day; please save again once the "
                                              "close has ended");
        DbError closing(QStringLiteral("Another workstation is closing the day; please save again once the close has "
                                       "ended."),
                        sql, DbErrorKind::Retryable);
        closing.setReason(reason);
        closing.setDetail(e.detail().isEmpty() ? e.message() : e.detail());
        closing.setDuringWrite(true);
        throw closing;
    }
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

}  // namespace hotel
