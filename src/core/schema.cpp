#include "core/schema.h"

#include <QHash>

namespace hotel::schema {

static Column col(const QString& name, Type t, int len = 0) { return Column{name, t, len, false, {}}; }
Column text(const QString& name, int length) { return col(name, Type::Text, length); }
Column integer(const QString& name) { return col(name, Type::Integer); }
Column bigint(const QString& name) { return col(name, Type::BigInt); }
Column money(const QString& name) { return col(name, Type::Money); }
Column real(const QString& name) { return col(name, Type::Real); }
Column date(const QString& name) { return col(name, Type::Date); }
Column dateTime(const QString& name) { return col(name, Type::DateTime); }
Column serial(const QString& name) { return col(name, Type::Serial); }
Column notNull(Column c) { c.notNull = true; return c; }
Column withDefault(Column c, const QString& sql) { c.defaultSql = sql; return c; }

Table table(const QString& name, std::vector<Column> columns, QStringList primaryKey)
{
    return Table{name, std::move(columns), std::move(primaryKey), false};
}

Table workTable(const QString& name, std::vector<Column> columns)
{
    Table t{name, std::move(columns), {}, true};
    return t;
}

std::vector<Step> replaceView(const QString& name, const QString& select)
{
    std::vector<Step> steps;
    for (int k = 0; k < 2; ++k)
        steps.push_back(Step(std::function<QString(const Dialect&)>(
            [name, select, k](const Dialect& d) { return d.replaceViewSql(name, select).value(k); })));
    return steps;
}

Step Step::rows(const QString& insertSql, std::vector<Params> rows)
{
    Step s(insertSql);
    s.seed = std::move(rows);
    return s;
}

Step Step::computedRows(const QString& insertSql, std::function<std::vector<Params>()> rows)
{
    Step s(insertSql);
    s.seedFrom = std::move(rows);
    return s;
}

Step Step::addColumn(const QString& table, Column column)
{
    Step s(QString{});
    s.addTo = table;
    s.table.columns.push_back(std::move(column));
    return s;
}

static QString typeSql(Type t, const Dialect& d)
{
    switch (t) {
    case Type::Text: return d.textType();
    case Type::Integer: return d.integerType();
    case Type::BigInt: return d.bigintType();
    case Type::Money: return d.moneyType();
    case Type::Real: return d.realType();
    case Type::Date: return d.dateType();
    case Type::DateTime: return d.dateTimeType();
    case Type::Serial: return d.serialType();
    }
    return {};
}

static QString columnSql(const Column& c, const Dialect& d)
{
    QString s = c.name + QLatin1Char(' ') + typeSql(c.type, d);
    if (c.notNull)
        s += QStringLiteral(" NOT NULL");
    if (!c.defaultSql.isEmpty())
        s += QStringLiteral(" DEFAULT ") + c.defaultSql;
    return s;
}

QString createSql(const Table& t, const Dialect& d)
{
    QStringList parts;
    for (const Column& c : t.columns)
        parts << columnSql(c, d);
    if (t.workTable)
        parts << QStringLiteral("fldWorkstation ") + d.textType() + QStringLiteral(" NOT NULL");
    if (!t.primaryKey.isEmpty())
        parts << QStringLiteral("PRIMARY KEY (") + t.primaryKey.join(QStringLiteral(", ")) + QLatin1Char(')');
    return QStringLiteral("CREATE TABLE ") + t.name + QStringLiteral(" (") + parts.join(QStringLiteral(", "))
        + QLatin1Char(')');
}

Step exactMoneyColumns()
{
    return Step(std::function<QString(const Dialect&)>([](const Dialect& d) {
        if (d.backend() == Backend::SQLite)
            return QString();
        // PostgreSQL refuses to change a column a view reads: for each table,
        // the views over it (and the views over those) are set aside and put
        // back as they were. One statement for the whole database.
        return QStringLiteral(
                   "DO $$ DECLARE t record; v record; kept text[]; defs text[]; i int; BEGIN "
                   "FOR t IN SELECT c.table_name AS name, "
                   "string_agg(format('ALTER COLUMN %I TYPE %1', c.column_name), ', ') AS alters "
                   "FROM information_schema.columns c JOIN information_schema.tables b "
                   "ON b.table_schema = c.table_schema AND b.table_name = c.table_name "
                   "WHERE c.table_schema = current_schema() AND b.table_type = 'BASE TABLE' "
                   "AND c.data_type = 'numeric' AND c.numeric_precision = 19 AND c.numeric_scale = 4 "
                   "GROUP BY c.table_name LOOP "
                   "kept := '{}'; defs := '{}'; "
                   "FOR v IN WITH RECURSIVE deps(oid) AS ("
                   "SELECT r.ev_class FROM pg_depend d JOIN pg_rewrite r ON r.oid = d.objid "
                   "WHERE d.refobjid = format('%I', t.name)::regclass AND r.ev_class <> format('%I', t.name)::regclass "
                   "UNION SELECT r.ev_class FROM deps JOIN pg_depend d ON d.refobjid = deps.oid "
                   "JOIN pg_rewrite r ON r.oid = d.objid WHERE r.ev_class <> deps.oid) "
                   "SELECT c.oid::regclass::text AS name, pg_get_viewdef(c.oid) AS def FROM deps "
                   "JOIN pg_class c ON c.oid = deps.oid WHERE c.relkind = 'v' ORDER BY c.oid LOOP "
                   "kept := kept || v.name; defs := defs || v.def; END LOOP; "
                   "FOR i IN REVERSE coalesce(array_length(kept, 1), 0) .. 1 LOOP "
                   "EXECUTE 'DROP VIEW ' || kept[i]; END LOOP; "
                   "EXECUTE format('ALTER TABLE %I ', t.name) || t.alters; "
                   "FOR i IN 1 .. coalesce(array_length(kept, 1), 0) LOOP "
                   "EXECUTE 'CREATE VIEW ' || kept[i] || ' AS ' || defs[i]; END LOOP; "
                   "END LOOP; END $$")
            .arg(d.moneyType());
    }));
}

static std::vector<Module>& registry()
{
    static std::vector<Module> mods;
    return mods;
}

void registerModule(Module m)
{
    for (Module& existing : registry()) {
        if (existing.name == m.name) {
            existing = std::move(m);
            return;
        }
    }
    registry().push_back(std::move(m));
}

const std::vector<Module>& modules() { return registry(); }

static void bootstrap(Database& db)
{
    const Dialect& d = db.dialect();
    if (d.backend() == Backend::PostgreSQL) {
        // Case-insensitive text, as the hotel's staff expect of names and codes.
        if (!db.exists(QStringLiteral("SELECT 1 FROM pg_extension WHERE extname = 'citext'")))
            db.exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext WITH SCHEMA public"));
    }
    db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tblSchemaVersion (fldModule %1 PRIMARY KEY, fldVersion INTEGER NOT NULL)")
                .arg(d.textType()));
    db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tblNumber (fldKey %1 PRIMARY KEY, fldLast BIGINT NOT NULL)")
                .arg(d.textType()));
}

int installedVersion(Database& db, const QString& module)
{
    QVariant v = db.scalar(QStringLiteral("SELECT fldVersion FROM tblSchemaVersion WHERE fldModule = ?"), {module});
    return v.isNull() ? 0 : static_cast<int>(variantNumber(v));
}

std::vector<Column> declaredColumns(const QString& table)
{
    std::vector<Column> columns;
    for (const Module& m : registry())
        for (const Version& v : m.versions)
            for (const Step& s : v.steps) {
                if (s.isTable && s.table.name.compare(table, Qt::CaseInsensitive) == 0) {
                    columns = s.table.columns;
                    if (s.table.workTable)
                        columns.push_back(notNull(text(QStringLiteral("fldWorkstation"))));
                } else if (!s.addTo.isEmpty() && s.addTo.compare(table, Qt::CaseInsensitive) == 0) {
                    columns.insert(columns.end(), s.table.columns.begin(), s.table.columns.end());
                }
            }
    return columns;
}

static void runStep(Database& db, const Step& s)
{
    if (!s.addTo.isEmpty()) {
        db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(s.addTo, columnSql(s.table.columns.front(), db.dialect())));
        return;
    }
    if (s.isTable) {
        db.exec(createSql(s.table, db.dialect()));
        if (s.table.workTable)
            db.exec(QStringLiteral("CREATE INDEX ix_%1_ws ON %1 (fldWorkstation)").arg(s.table.name));
        return;
    }
    const QString sql = s.bySql ? s.bySql(db.dialect()) : s.sql;
    if (sql.isEmpty())
        return;
    if (s.seedFrom) {
        for (const Params& p : s.seedFrom())
            db.exec(sql, p);
        return;
    }
    if (s.seed.empty()) {
        db.exec(sql);
        return;
    }
    for (const Params& p : s.seed)
        db.exec(sql, p);
}

// A module recorded above the last version this program knows was upgraded
// by a newer program: its tables may hold columns and rules this one would
// break, so the workstation stops before touching anything.
static void refuseNewer(const QHash<QString, int>& recorded)
{
    for (const Module& m : registry()) {
        const int known = m.versions.empty() ? 0 : m.versions.back().number;
        const int have = recorded.value(m.name.toLower(), 0);
        if (have > known)
            throw DbError(QStringLiteral("This database was set up by a newer version of the program: its '%1' "
                                         "tables are at version %2, and this program knows them only up to "
                                         "version %3. Install the newer program on this workstation.")
                              .arg(m.name)
                              .arg(have)
                              .arg(known));
    }
}

void upgrade(Database& db)
{
    Transaction t(db);
    // Workstations starting together queue here; each then reads what the
    // ones before it recorded and does only what is still missing.
    const QString lock = db.dialect().schemaLockSql();
    if (!lock.isEmpty())
        db.query(lock);
    // The wait for the lock is timed like any statement; the upgrade itself
    // may rebuild large tables and is not cut short.
    const QString untimed = db.dialect().untimedTransactionSql();
    if (!untimed.isEmpty())
        db.query(untimed);
    bootstrap(db);
    QHash<QString, int> recorded;
    const RecordSet rs = db.query(QStringLiteral("SELECT fldModule, fldVersion FROM tblSchemaVersion"));
    for (const QVariantList& row : rs.rows())
        recorded.insert(variantText(row.value(0)).toLower(), static_cast<int>(variantNumber(row.value(1))));
    refuseNewer(recorded);
    for (const Module& m : registry()) {
        int have = recorded.value(m.name.toLower(), 0);
        for (const Version& v : m.versions) {
            if (v.number <= have)
                continue;
            for (const Step& s : v.steps)
                runStep(db, s);
            if (have == 0)
                db.exec(QStringLiteral("INSERT INTO tblSchemaVersion(fldModule, fldVersion) VALUES(?, ?)"),
                        {m.name, v.number});
            else
                db.exec(QStringLiteral("UPDATE tblSchemaVersion SET fldVersion = ? WHERE fldModule = ?"),
                        {v.number, m.name});
            have = v.number;
        }
    }
    t.commit();
}

}  // namespace hotel::schema
