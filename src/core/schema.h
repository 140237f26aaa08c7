#pragma once
// Tables are created and upgraded at start-up from versioned definitions. Each
// subsystem owns a module; a module is a list of versions, each version a list of
// steps (a table to create, or a statement). A database records the version each
// module has reached in tblSchemaVersion and gets only the steps above it, each
// version in one transaction.

#include "core/db.h"

#include <QDate>

#include <functional>
#include <vector>

namespace hotel::schema {

enum class Type { Text, Integer, BigInt, Money, Real, Date, DateTime, Serial };

struct Column {
    QString name;
    Type type = Type::Text;
    int length = 0;         // the longest text the forms accept; 0 = no limit
    bool notNull = false;
    QString defaultSql;     // a literal default, e.g. "0" or "'N/A'"
    // The business day a save stamps on the row (a posting's date, a
    // booking's day, a day's snapshot), as the day's close, reports and lists
    // read it: the database refuses a row written or moved into a day already
    // closed (installGuards). Not a date the clerk chooses (an arrival, a
    // birth date). A date before 1901 is the tables' "no date" and passes.
    bool businessDay = false;
    // A business day whose rows are written first with this date standing
    // for "not yet" (a refund date before the refund): the guard passes it
    // as it passes "no date".
    QDate notYet;
};

// Column helpers, so that definitions read like the tables they describe.
Column text(const QString& name, int length = 0);
Column integer(const QString& name);
Column bigint(const QString& name);
Column money(const QString& name);
Column real(const QString& name);
Column date(const QString& name);
Column dateTime(const QString& name);
Column serial(const QString& name);
Column notNull(Column c);
Column withDefault(Column c, const QString& sql);
// The column as the row's business day (Column::businessDay).
Column businessDay(Column c);

struct Table {
    QString name;
    std::vector<Column> columns;   // in the stored column order
    QStringList primaryKey;
    bool workTable = false;        // gets the trailing workstation column
    // Its existing rows change only through their one writer
    // (Database::WriterScope): the database refuses any UPDATE, DELETE or
    // TRUNCATE of them, and an insert over an existing key, sent without the
    // writer's permit, on any connection (installGuards).
    bool oneWriter = false;
};

Table table(const QString& name, std::vector<Column> columns, QStringList primaryKey = {});
Table workTable(const QString& name, std::vector<Column> columns);
// The table with one writer of its existing rows (Table::oneWriter).
Table oneWriter(Table t);
// The table with these of its columns as its business days; a name it does
// not have is a logic error.
Table businessDays(Table t, const QStringList& columns);
// The same for columns written first with `notYet` (Column::notYet).
Table businessDays(Table t, const QStringList& columns, const QDate& notYet);

// The CREATE TABLE statement of a table on a dialect.
QString createSql(const Table& t, const Dialect& d);

struct Step {
    Step(Table t) : table(std::move(t)), isTable(true) {}
    Step(const char* s) : sql(QString::fromUtf8(s)) {}
    Step(QString s) : sql(std::move(s)) {}
    // A statement chosen by dialect (for the rare place where the two differ).
    Step(std::function<QString(const Dialect&)> f) : bySql(std::move(f)) {}
    // Rows of seed data: runs with bound values.
    static Step rows(const QString& insertSql, std::vector<Params> rows);
    // Rows of seed data made only when the step runs, for values that cost
    // something to make (a hashed access word): registering the module at
    // each start then costs nothing, and only a database that gets the step
    // pays, once.
    static Step computedRows(const QString& insertSql, std::function<std::vector<Params>()> rows);
    // A column added to a table of an earlier version, at the end of its
    // stored columns. It counts as declared (declaredColumns), which a column
    // added by a plain ALTER TABLE statement does not.
    static Step addColumn(const QString& table, Column column);

    Table table;
    bool isTable = false;
    QString addTo;          // addColumn: the table; the column is table.columns[0]
    QString sql;
    std::function<QString(const Dialect&)> bySql;
    std::vector<Params> seed;
    std::function<std::vector<Params>()> seedFrom;
};

// The steps that create a view or replace the one of that name by `select`
// (Dialect::replaceViewSql): the query gives the same columns as the view it
// replaces, perhaps more after them.
std::vector<Step> replaceView(const QString& name, const QString& select);
// The same with a query made for the dialect (one that works amounts out in
// whole millionths, Dialect::millionthsSql).
std::vector<Step> replaceView(const QString& name, std::function<QString(const Dialect&)> select);

// The step that brings every money column a database has from the four places
// PostgreSQL databases kept before to the money type the dialect has now
// (Dialect::moneyType: NUMERIC(19,6)), keeping the values stored. It finds
// the columns in the database itself, so it reaches every module's tables,
// and sets the views that read them aside and puts them back. SQLite's
// NUMERIC holds any number and needs nothing.
Step exactMoneyColumns();

struct Version {
    int number;
    std::vector<Step> steps;
};

struct Module {
    QString name;
    std::vector<Version> versions;
};

// The modules the program knows, in the order they are applied.
void registerModule(Module m);
const std::vector<Module>& modules();

// Brings the database up to the latest version of every registered module,
// under a lock that lets one workstation at a time do it (the others then find
// the work done). Throws DbError; a failure rolls the whole upgrade back. A
// database on which a module is recorded above the newest version this program
// knows is refused, with both versions in the message.
// Answers what installGuards made again, each text also written to the
// error log once the upgrade is committed.
QStringList upgrade(Database& db);
// The same, telling `saying` the name of each module as its versions begin to
// be applied, and of each set of triggers made again before its rows are
// rebuilt (the start says so while a database of an older program is
// brought up to date); a database already up to date tells it nothing.
QStringList upgrade(Database& db, const std::function<void(const QString& module)>& saying);

// The database's own refusals, made from the registered modules' tables: a
// trigger on each table with business-day columns and on each table with
// one writer (see Column::businessDay, Table::oneWriter), the same rules on
// both dialects, so that they hold for every statement on every
// connection whatever its spelling. upgrade() installs them, again whenever
// what they guard changes. A writer let past one opens its permit
// (Database::WriterScope, PastDayWrite in businessdate.h), which lasts while
// its scope is open in its transaction. On PostgreSQL a table that inherits
// from one of the schema's stops it, named in the error: no row trigger of
// its parent fires for its rows.
// Answers what it made again of what a set keeps beside its triggers (the
// texts of TriggerSet::unlike). `saying` is told each set whose triggers were
// made again, before what follows that (its rows rebuilt) runs.
QStringList installGuards(Database& db, const std::function<void(const QString& set)>& saying = {});
// More triggers of the database's own, made and checked at every start as
// the guards are: each set's statements (`sql`, on a dialect, naming the
// tables' schema where it is not empty) make triggers named trg_<prefix>_...
// and PostgreSQL functions named fn_<prefix>_...; installGuards makes them
// again when what they are made of changed (a fingerprint of the statements
// and of `dependsOn`, the database's own text of what they read, recorded as
// the version of the pseudo-module `name`), and when one is no longer there
// as made (dropped, disabled, given another body). After a set is made
// again, `remade` runs: a row may have changed while one of them was
// missing. A set of the same name replaces the one registered.
struct TriggerSet {
    QString name;
    QString prefix;
    std::function<QStringList(const Dialect&, const QString& schema)> sql;
    std::function<QString(Database&)> dependsOn;  // may be empty
    std::function<void(Database&)> remade;        // may be empty
    // What of the rows the set keeps beside its triggers is not what they
    // must hold (empty: nothing), read at every start in a constant number
    // of statements: rows written past the triggers (a replica's session,
    // the triggers turned off and on, or dropped and made again by hand)
    // leave the triggers as made. Where it names something, the set is made
    // again (and `remade` runs) as for a trigger gone, and the text is named.
    std::function<QString(Database&)> unlike;     // may be empty
    // The permits past the set's own refusals (Dialect::permitHeldSql), which
    // the upgrade and the test fixtures hold as they hold the guards'.
    QStringList permits;
};
void registerTriggerSet(TriggerSet set);
QStringList triggerSetPermits();
// The keys an insert may meet an existing row on (the primary key, then each
// unique index the registered modules make in a statement of its own), as
// column lists, for the triggers that see the row a REPLACE removes (SQLite
// fires no delete trigger for it). The rowid is not among them.
QList<QStringList> uniqueKeys(const QString& table);
// The statements installGuards sends on a dialect, in order (for tests);
// on PostgreSQL the day guards read the business date of `dateSchema`'s
// tblDate (the schema the tables live in; empty: by the search path).
QStringList guardSql(const Dialect& d, const QString& dateSchema = {});
// The tables and columns the business-day guard covers, as "table.column",
// and the tables with one writer.
QStringList businessDayColumns();
QStringList oneWriterTables();
// The texts the guards' refusals carry, which the database layer turns into
// the program's own errors (DayClosedError, the one-writer refusal).
inline constexpr const char* kClosedDayRefusal = "hotel guard: a row dated a closed day";
// The permit past every day guard, which only the schema's upgrade and the
// test fixtures' seeding hold.
inline constexpr const char* kPastDayPermit = "pastday";
// The permit a writer let write a past day holds for one table, with the
// days it may write there (PastDayWrite): "pastday_s1".
QString pastDayPermit(const QString& table);
// PostgreSQL: a dated row sent while a close holds the date, by a
// transaction that already holds rows of its own (a lost race, repeated).
inline constexpr const char* kDayClosingRefusal = "hotel guard: the day is being closed";
inline constexpr const char* kOneWriterRefusal = "hotel guard: these rows change only through their one writer";

// The version a module has reached on this database (0: none).
int installedVersion(Database& db, const QString& module);

// The columns the registered modules declare for a table (letter case of the
// name ignored), in stored order: those of the version that creates it (with
// a work table's fldWorkstation), then those added by Step::addColumn. Empty
// when no registered module declares the table.
std::vector<Column> declaredColumns(const QString& table);

}  // namespace hotel::schema
