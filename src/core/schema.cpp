#include "core/schema.h"

#include "core/errorlog.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
#include <QtEndian>

#include <memory>

namespace hotel::schema {

static Column col(const QString& name, Type t, int len = 0) { return Column{name, t, len, false, {}, false, {}}; }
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
Column businessDay(Column c)
{
    c.businessDay = true;
    return c;
}

Table table(const QString& name, std::vector<Column> columns, QStringList primaryKey)
{
    return Table{name, std::move(columns), std::move(primaryKey), false};
}

Table businessDays(Table t, const QStringList& columns) { return businessDays(std::move(t), columns, QDate()); }

Table businessDays(Table t, const QStringList& columns, const QDate& notYet)
{
    for (const QString& name : columns) {
        bool found = false;
        for (Column& c : t.columns)
            if (c.name.compare(name, Qt::CaseInsensitive) == 0) {
                c.businessDay = true;
                c.notYet = notYet;
                found = true;
            }
        if (!found)
            throw std::logic_error(QStringLiteral("%1 has no column %2").arg(t.name, name).toStdString());
    }
    return t;
}

Table oneWriter(Table t)
{
    t.oneWriter = true;
    return t;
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

std::vector<Step> replaceView(const QString& name, std::function<QString(const Dialect&)> select)
{
    std::vector<Step> steps;
    for (int k = 0; k < 2; ++k)
        steps.push_back(Step(std::function<QString(const Dialect&)>(
            [name, select, k](const Dialect& d) { return d.replaceViewSql(name, select(d)).value(k); })));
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
    // The permits past the guards on SQLite (Dialect::grantPermitSql): a
    // row lives only inside the transaction that holds the permit.
    db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tblWritePermit (fldWhat %1 NOT NULL)").arg(d.textType()));
}

// ---- the database's own refusals

namespace {

// What the guards cover, from the registered tables: each table's
// business-day columns in stored order, and the tables with one writer.
struct Guarded {
    std::vector<std::pair<QString, QStringList>> dayColumns;  // table, columns
    QStringList oneWriter;
};

Guarded guarded()
{
    Guarded g;
    QStringList tables;
    for (const Module& m : registry())
        for (const Version& v : m.versions)
            for (const Step& s : v.steps)
                if (s.isTable && !tables.contains(s.table.name, Qt::CaseInsensitive)) {
                    tables << s.table.name;
                    if (s.table.oneWriter)
                        g.oneWriter << s.table.name;
                }
    for (const QString& table : tables) {
        QStringList columns;
        for (const Column& c : declaredColumns(table))
            if (c.businessDay)
                columns << c.name;
        if (!columns.isEmpty())
            g.dayColumns.emplace_back(table, columns);
    }
    return g;
}

constexpr const char* kNoDateBefore = "1901-01-01";

}  // namespace

QString pastDayPermit(const QString& table) { return QLatin1String(kPastDayPermit) + QLatin1Char('_') + table.toLower(); }

QStringList businessDayColumns()
{
    QStringList out;
    for (const auto& [table, columns] : guarded().dayColumns)
        for (const QString& c : columns)
            out << table + QLatin1Char('.') + c;
    return out;
}

// Read at every transaction a test fixture begins: the tables alone, not
// their business days.
QStringList oneWriterTables()
{
    QStringList out;
    for (const Module& m : registry())
        for (const Version& v : m.versions)
            for (const Step& s : v.steps)
                if (s.isTable && s.table.oneWriter && !out.contains(s.table.name, Qt::CaseInsensitive))
                    out << s.table.name;
    return out;
}

// Every statement of the guards on a dialect. Each trigger refuses with the
// guard's text (kClosedDayRefusal, kOneWriterRefusal), unless the writer's
// permit is held (Dialect::permitHeldSql): on PostgreSQL a function per
// table; on SQLite a trigger per table and event (its triggers read main
// tables only, so the permit is a row of tblWritePermit).
QStringList guardSql(const Dialect& d, const QString& dateSchema)
{
    const Guarded g = guarded();
    QStringList out;
    const bool lite = d.backend() == Backend::SQLite;
    const QString dayPermit = d.permitHeldSql(QLatin1String(kPastDayPermit));
    // A column's "not yet" date, as a condition of `form` (%1 the column,
    // %2 the date) after AND; nothing for a column that has none.
    const auto notYet = [](const QString& table, const QString& column, const QString& form) {
        for (const Column& c : declaredColumns(table))
            if (c.name.compare(column, Qt::CaseInsensitive) == 0 && c.notYet.isValid())
                return QStringLiteral(" AND ") + form.arg(column, c.notYet.toString(Qt::ISODate));
        return QString();
    };
    for (const auto& [table, columns] : g.dayColumns) {
        const QString t = table.toLower();
        // A writer's permit lets this table's rows of its own days pass, and no other.
        auto ownDays = [&](const QString& c) { return d.datedPermitHeldSql(pastDayPermit(t), QStringLiteral("NEW.") + c); };
        if (lite) {
            // A date before 1901 is the tables' "no date"; date() reads a
            // stored date or date and time alike.
            auto closed = [&notYet, &table](const QString& c) {
                return QStringLiteral("(date(NEW.%1) >= '%2' AND date(NEW.%1) < (SELECT date(SDATE) FROM tblDate)%3)")
                    .arg(c, QLatin1String(kNoDateBefore), notYet(table, c, QStringLiteral("date(NEW.%1) <> '%2'")));
            };
            QStringList inserted, moved;
            for (const QString& c : columns) {
                inserted << QStringLiteral("(%1 AND NOT %2)").arg(closed(c), ownDays(c));
                moved << QStringLiteral("(NEW.%1 IS NOT OLD.%1 AND %2 AND NOT %3)").arg(c, closed(c), ownDays(c));
            }
            const QString refuse = QStringLiteral(" BEGIN SELECT RAISE(ABORT, '%1'); END").arg(QLatin1String(kClosedDayRefusal));
            out << QStringLiteral("CREATE TRIGGER trg_guard_day_%1_ins BEFORE INSERT ON %2 WHEN (%3) AND NOT %4")
                           .arg(t, table, inserted.join(QStringLiteral(" OR ")), dayPermit)
                       + refuse;
            out << QStringLiteral("CREATE TRIGGER trg_guard_day_%1_upd BEFORE UPDATE OF %2 ON %3 WHEN (%4) AND NOT %5")
                           .arg(t, columns.join(QStringLiteral(", ")), table, moved.join(QStringLiteral(" OR ")), dayPermit)
                       + refuse;
        } else {
            QStringList inserted, moved;
            for (const QString& c : columns) {
                const QString passed = notYet(table, c, QStringLiteral("NEW.%1 <> DATE '%2'"));
                inserted << QStringLiteral("(NEW.%1 >= DATE '%2' AND NEW.%1 < d%3 AND NOT %4)")
                                .arg(c, QLatin1String(kNoDateBefore), passed, ownDays(c));
                moved << QStringLiteral("(NEW.%1 IS DISTINCT FROM OLD.%1 AND NEW.%1 >= DATE '%2' AND NEW.%1 < d%3 AND NOT %4)")
                             .arg(c, QLatin1String(kNoDateBefore), passed, ownDays(c));
            }
            // The date is read under the close's lock, as businessDateForSave
            // reads it, so that a row sent while a close runs waits for it
            // and meets the day it leaves. It waits only in a transaction
            // that holds no row yet (no transaction id): the close takes the
            // date before any other lock, so such a transaction holds nothing
            // the close could wait for. One that does (a saver that wrote a
            // row before its first dated one) is turned back at once, as a
            // lost race the save repeats from its start, rather than close a
            // circle of waits with the close. A save that held the date first
            // finds its own lock and does not wait at all. The table is named
            // with its schema: a temporary table of that name, which the
            // search path would put first, does not stand in for it.
            const QString dateTable = dateSchema.isEmpty()
                ? QStringLiteral("tblDate")
                : QLatin1Char('"') + QString(dateSchema).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QStringLiteral("\".tblDate");
            out << QStringLiteral(
                       "CREATE OR REPLACE FUNCTION fn_guard_day_%1() RETURNS trigger LANGUAGE plpgsql AS $$ "
                       "DECLARE d date; BEGIN "
                       "IF %2 THEN RETURN NEW; END IF; "
                       "SELECT SDATE INTO d FROM %6 LIMIT 1 FOR SHARE SKIP LOCKED; "
                       "IF NOT FOUND AND EXISTS (SELECT 1 FROM %6) THEN "
                       "IF pg_current_xact_id_if_assigned() IS NOT NULL THEN "
                       "RAISE EXCEPTION '%7' USING ERRCODE = 'serialization_failure'; END IF; "
                       "SELECT SDATE INTO d FROM %6 LIMIT 1 FOR SHARE; END IF; "
                       "IF d IS NULL THEN RETURN NEW; END IF; "
                       "IF TG_OP = 'INSERT' THEN "
                       "IF %3 THEN RAISE EXCEPTION '%5; business date %', d; END IF; "
                       "ELSIF %4 THEN RAISE EXCEPTION '%5; business date %', d; END IF; "
                       "RETURN NEW; END $$")
                       .arg(t, dayPermit, inserted.join(QStringLiteral(" OR ")), moved.join(QStringLiteral(" OR ")),
                            QLatin1String(kClosedDayRefusal), dateTable, QLatin1String(kDayClosingRefusal));
            out << QStringLiteral("CREATE TRIGGER trg_guard_day_%1 BEFORE INSERT OR UPDATE OF %2 ON %3 FOR EACH ROW "
                                  "EXECUTE FUNCTION fn_guard_day_%1()")
                       .arg(t, columns.join(QStringLiteral(", ")), table);
        }
    }
    if (!lite && !g.oneWriter.isEmpty())
        out << QStringLiteral("CREATE OR REPLACE FUNCTION fn_guard_writer() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                              "IF COALESCE(current_setting('hotel.permit_' || TG_ARGV[0], true), '') <> 'on' THEN "
                              "RAISE EXCEPTION '%1: %', TG_TABLE_NAME; END IF; "
                              "IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; RETURN NEW; END $$")
                   .arg(QLatin1String(kOneWriterRefusal));
    for (const QString& table : g.oneWriter) {
        const QString t = table.toLower();
        const QString permit = d.permitHeldSql(t);
        if (lite) {
            const QString refuse = QStringLiteral(" BEGIN SELECT RAISE(ABORT, '%1'); END").arg(QLatin1String(kOneWriterRefusal));
            out << QStringLiteral("CREATE TRIGGER trg_guard_writer_%1_upd BEFORE UPDATE ON %2 WHEN NOT %3").arg(t, table, permit)
                       + refuse;
            out << QStringLiteral("CREATE TRIGGER trg_guard_writer_%1_del BEFORE DELETE ON %2 WHEN NOT %3").arg(t, table, permit)
                       + refuse;
            // REPLACE removes the row it replaces without a delete trigger:
            // an insert over an existing key is a change of that row.
            QStringList key;
            for (const Module& m : registry())
                for (const Version& v : m.versions)
                    for (const Step& s : v.steps)
                        if (s.isTable && s.table.name.compare(table, Qt::CaseInsensitive) == 0)
                            key = s.table.primaryKey;
            if (!key.isEmpty()) {
                QStringList same;
                for (const QString& k : key)
                    same << QStringLiteral("o.%1 = NEW.%1").arg(k);
                out << QStringLiteral("CREATE TRIGGER trg_guard_writer_%1_ins BEFORE INSERT ON %2 WHEN EXISTS "
                                      "(SELECT 1 FROM %2 o WHERE %3) AND NOT %4")
                               .arg(t, table, same.join(QStringLiteral(" AND ")), permit)
                           + refuse;
            }
        } else {
            out << QStringLiteral("CREATE TRIGGER trg_guard_writer_%1 BEFORE UPDATE OR DELETE ON %2 FOR EACH ROW "
                                  "EXECUTE FUNCTION fn_guard_writer('%1')")
                       .arg(t, table);
            out << QStringLiteral("CREATE TRIGGER trg_guard_writer_%1_truncate BEFORE TRUNCATE ON %2 FOR EACH STATEMENT "
                                  "EXECUTE FUNCTION fn_guard_writer('%1')")
                       .arg(t, table);
        }
    }
    return out;
}

// The fingerprint of the guards' statements, the same for the same
// statements in every process. A digest, not qHash: Qt seeds its string hash
// anew in every process, so that every start took a fingerprint of its own
// and made the guards again, dropping and creating triggers on the busiest
// tables while other workstations worked.
static int guardsFingerprint(const QStringList& sql)
{
    const QByteArray d = QCryptographicHash::hash(sql.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha256);
    return int(qFromBigEndian<quint32>(d.constData()) & 0x7fffffffu);
}

// What the guards' statements make, by name: each trigger with the table it
// is on, each PostgreSQL function with its body, as the database shows them
// back (SQLite keeps a trigger's statement as it was sent).
struct GuardObjects {
    QHash<QString, QString> triggers;   // name -> table (PostgreSQL) or statement (SQLite)
    QHash<QString, QString> functions;  // name -> body (PostgreSQL)
};

static GuardObjects expectedGuards(const QStringList& sql, Backend backend)
{
    GuardObjects g;
    for (const QString& s : sql) {
        const QStringList words = s.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (s.startsWith(QLatin1String("CREATE TRIGGER "))) {
            const QString name = words.value(2).toLower();
            if (backend == Backend::SQLite) {
                g.triggers.insert(name, s);
            } else {
                const int on = int(words.indexOf(QStringLiteral("ON")));
                g.triggers.insert(name, words.value(on + 1).toLower());
            }
        } else if (const QLatin1String made("CREATE OR REPLACE FUNCTION "); s.startsWith(made)) {
            const QString name = s.mid(made.size()).section(QLatin1Char('('), 0, 0).toLower();
            const int from = int(s.indexOf(QLatin1String("$$"))) + 2;
            g.functions.insert(name, s.mid(from, s.lastIndexOf(QLatin1String("$$")) - from));
        }
    }
    return g;
}

// The triggers and functions of a set (trg_<prefix>_..., fn_<prefix>_...)
// as the database holds them now: only a trigger that fires counts
// (PostgreSQL's disabled or replica-only ones do not).
static GuardObjects installedGuards(Database& db, const QString& prefix)
{
    GuardObjects g;
    const QString triggers = QStringLiteral("trg_%1_%").arg(prefix);
    if (db.backend() == Backend::SQLite) {
        const RecordSet rs =
            db.query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND name LIKE ?"), {triggers});
        for (int r = 0; r < rs.rowCount(); ++r)
            g.triggers.insert(variantText(rs.at(r, QStringLiteral("name"))).toLower(), variantText(rs.at(r, QStringLiteral("sql"))));
        return g;
    }
    const RecordSet rs = db.query(QStringLiteral(
        "SELECT 't' AS kind, t.tgname::text AS name, c.relname::text AS what FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid "
        "WHERE c.relnamespace = to_regnamespace(current_schema()) AND t.tgname LIKE ? "
        "AND t.tgenabled IN ('O', 'A') "
        "UNION ALL SELECT 'f', p.proname::text, p.prosrc FROM pg_proc p "
        "WHERE p.pronamespace = to_regnamespace(current_schema()) AND p.proname LIKE ?"),
        {triggers, QStringLiteral("fn_%1_%").arg(prefix)});
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QString name = variantText(rs.at(r, QStringLiteral("name"))).toLower();
        const QString what = variantText(rs.at(r, QStringLiteral("what")));
        if (variantText(rs.at(r, QStringLiteral("kind"))) == QLatin1String("t"))
            g.triggers.insert(name, what.toLower());
        else
            g.functions.insert(name, what);
    }
    return g;
}

namespace {

std::vector<TriggerSet>& triggerSets()
{
    static std::vector<TriggerSet> sets;
    return sets;
}

// A set is made again when what it is made of changed (a fingerprint of its
// statements, and of what they depend on, is recorded as the version of the
// pseudo-module `name`; a program that knows no such module passes it), and
// when one of its triggers or functions is no longer there as made: a
// trigger dropped or disabled, or a function given another body, is put
// back at the next start; so is a set whose own rows are not what they
// must hold (`unlike` names what differs, into `unlikeFound`). Answers
// whether it was made again.
bool installSet(Database& db, const QString& name, const QString& prefix, const QStringList& sql, const QString& dependsOn,
                const std::function<QString(Database&)>& unlike = {}, QString* unlikeFound = nullptr)
{
    const int fingerprint = guardsFingerprint(dependsOn.isEmpty() ? sql : sql + QStringList{dependsOn});
    const QVariant have = db.scalar(QStringLiteral("SELECT fldVersion FROM tblSchemaVersion WHERE fldModule = ?"), {name});
    if (!have.isNull() && int(variantNumber(have)) == fingerprint) {
        const GuardObjects want = expectedGuards(sql, db.backend());
        const GuardObjects is = installedGuards(db, prefix);
        bool whole = is.triggers.size() == want.triggers.size() && is.functions.size() >= want.functions.size();
        for (auto it = want.triggers.cbegin(); whole && it != want.triggers.cend(); ++it)
            whole = is.triggers.value(it.key()) == it.value();
        for (auto it = want.functions.cbegin(); whole && it != want.functions.cend(); ++it)
            whole = is.functions.value(it.key()) == it.value();
        if (whole && unlike) {
            const QString differs = unlike(db);
            whole = differs.isEmpty();
            if (!whole && unlikeFound)
                *unlikeFound = differs;
        }
        if (whole)
            return false;
    }
    const QString triggers = QStringLiteral("trg_%1_%").arg(prefix);
    if (db.backend() == Backend::SQLite) {
        const RecordSet old =
            db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE ?"), {triggers});
        for (const RecordRow& row : old.each())
            db.exec(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(row.text(QStringLiteral("name"))));
    } else {
        const RecordSet old =
            db.query(QStringLiteral("SELECT t.tgname AS name, c.relname AS tab FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid "
                                    "WHERE c.relnamespace = to_regnamespace(current_schema()) AND t.tgname LIKE ?"),
                     {triggers});
        for (const RecordRow& row : old.each())
            db.exec(QStringLiteral("DROP TRIGGER IF EXISTS %1 ON %2").arg(row.text(QStringLiteral("name")), row.text(QStringLiteral("tab"))));
    }
    for (const QString& s : sql)
        db.exec(s);
    if (have.isNull())
        db.exec(QStringLiteral("INSERT INTO tblSchemaVersion(fldModule, fldVersion) VALUES(?, ?)"), {name, fingerprint});
    else
        db.exec(QStringLiteral("UPDATE tblSchemaVersion SET fldVersion = ? WHERE fldModule = ?"), {fingerprint, name});
    return true;
}

}  // namespace

void registerTriggerSet(TriggerSet set)
{
    for (TriggerSet& existing : triggerSets())
        if (existing.name == set.name) {
            existing = std::move(set);
            return;
        }
    triggerSets().push_back(std::move(set));
}

QStringList triggerSetPermits()
{
    QStringList out;
    for (const TriggerSet& set : triggerSets())
        for (const QString& p : set.permits)
            if (!out.contains(p))
                out << p;
    return out;
}

QList<QStringList> uniqueKeys(const QString& table)
{
    static const QRegularExpression unique(
        QStringLiteral("^CREATE UNIQUE INDEX (?:IF NOT EXISTS )?\\w+ ON (\\w+) ?\\(([^)]*)\\)$"),
        QRegularExpression::CaseInsensitiveOption);
    QList<QStringList> keys;
    for (const Module& m : registry())
        for (const Version& v : m.versions)
            for (const Step& s : v.steps) {
                if (s.isTable && s.table.name.compare(table, Qt::CaseInsensitive) == 0 && !s.table.primaryKey.isEmpty())
                    keys.prepend(s.table.primaryKey);
                if (s.isTable || !s.addTo.isEmpty() || !s.sql.startsWith(QLatin1String("CREATE UNIQUE"), Qt::CaseInsensitive))
                    continue;
                const QRegularExpressionMatch made = unique.match(s.sql.trimmed());
                if (!made.hasMatch() || made.captured(1).compare(table, Qt::CaseInsensitive) != 0)
                    continue;
                QStringList columns;
                for (const QString& c : made.captured(2).split(QLatin1Char(',')))
                    columns << c.trimmed();
                if (!keys.contains(columns))
                    keys << columns;
            }
    return keys;
}

// PostgreSQL: a table that inherits from one of the program's is read by
// every plain FROM of its parent, while the parent's row triggers (the
// guards, the kept sums' own) never fire for its rows. The start stops and
// names it rather than run with rows that no guard holds.
static void refuseChildTables(Database& db)
{
    const RecordSet rs = db.query(QStringLiteral(
        "SELECT c.relname::text AS child, p.relname::text AS parent FROM pg_inherits i "
        "JOIN pg_class c ON c.oid = i.inhrelid JOIN pg_class p ON p.oid = i.inhparent "
        "WHERE p.relnamespace = to_regnamespace(current_schema()) ORDER BY 2, 1"));
    if (rs.rowCount() == 0)
        return;
    QStringList found;
    for (int r = 0; r < rs.rowCount(); ++r)
        found << QStringLiteral("%1 (a child of %2)")
                     .arg(variantText(rs.at(r, QStringLiteral("child"))), variantText(rs.at(r, QStringLiteral("parent"))));
    throw DbError(QStringLiteral("The database has a table that inherits from one of the program's: %1. Its rows pass "
                                 "the database's own refusals and the statements' kept sums. Move its rows into the "
                                 "program's table or drop it, then start the program again.")
                      .arg(found.join(QStringLiteral(", "))));
}

// The guards first, then every registered set of triggers.
QStringList installGuards(Database& db, const std::function<void(const QString& set)>& saying)
{
    if (db.backend() == Backend::PostgreSQL)
        refuseChildTables(db);
    const QString schema = db.backend() == Backend::PostgreSQL
        ? variantText(db.scalar(QStringLiteral("SELECT current_schema()")))
        : QString();
    installSet(db, QStringLiteral("guards"), QStringLiteral("guard"), guardSql(db.dialect(), schema), {});
    QStringList madeAgain;
    for (const TriggerSet& set : triggerSets()) {
        const QString dependsOn = set.dependsOn ? set.dependsOn(db) : QString();
        QString unlike;
        if (installSet(db, set.name, set.prefix, set.sql(db.dialect(), schema), dependsOn, set.unlike, &unlike) && set.remade) {
            // What follows may read every row of a large database.
            if (saying)
                saying(set.name);
            set.remade(db);
        }
        if (!unlike.isEmpty())
            madeAgain << unlike;
    }
    return madeAgain;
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
        // A version run again over a database that has it already (one a
        // later step left, set back) finds its column there.
        if (db.exists(db.dialect().columnExistsSql(), {s.addTo, s.table.columns.front().name}))
            return;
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

QStringList upgrade(Database& db)
{
    return upgrade(db, {});
}

QStringList upgrade(Database& db, const std::function<void(const QString& module)>& saying)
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
    for (const RecordRow& row : rs.each())
        recorded.insert(row.text(QStringLiteral("fldModule")).toLower(), static_cast<int>(row.number(QStringLiteral("fldVersion"))));
    refuseNewer(recorded);
    // A version's own statements may change what the guards keep (a
    // correction of stored lines or dates): the upgrade holds both permits.
    std::vector<std::unique_ptr<Database::Permit>> permits;
    permits.emplace_back(new Database::Permit(db, QLatin1String(kPastDayPermit)));
    for (const QString& table : oneWriterTables())
        permits.emplace_back(new Database::Permit(db, table.toLower()));
    for (const QString& name : triggerSetPermits())
        permits.emplace_back(new Database::Permit(db, name));
    for (const Module& m : registry()) {
        int have = recorded.value(m.name.toLower(), 0);
        for (const Version& v : m.versions) {
            if (v.number <= have)
                continue;
            if (saying && have == recorded.value(m.name.toLower(), 0))
                saying(m.name);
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
    const QStringList madeAgain = installGuards(db, saying);
    t.commit();
    // Named once it holds.
    for (const QString& text : madeAgain)
        errorlog::write(errorlog::Level::Warning, QStringLiteral("kept rows made again"), text);
    return madeAgain;
}

}  // namespace hotel::schema
