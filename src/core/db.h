#pragma once
// The database layer every window uses: one connection object, record sets read
// by position or by name, statements with bound parameters only, nested
// transactions, the "largest number plus one" allocator and per-workstation work
// rows. SQLite and PostgreSQL run the same SQL; what differs lives in Dialect.

#include "core/money.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace hotel {

enum class Backend { SQLite, PostgreSQL };

QString backendName(Backend b);

// Where a connection goes. Filled from the settings file, the environment and
// the command line (see settings.h); nothing here is built into the program.
struct ConnectionSettings {
    Backend backend = Backend::SQLite;
    QString sqlitePath;          // the embedded database file
    QString host = "localhost";  // PostgreSQL server
    int port = 5432;
    QString database = "hotel";
    QString user;
    QString password;            // empty: libpq takes it from ~/.pgpass or PGPASSWORD
    QString schema;              // optional PostgreSQL schema holding the tables
    int connectTimeoutSeconds = 15;
    // How long one statement may run, or wait for another workstation's
    // locks, before it fails with DbErrorKind::Timeout (PostgreSQL) or Busy
    // (SQLite's wait for its write lock). 0: wait without limit.
    int statementTimeoutSeconds = 30;

    // "server 'db.example' database 'hotel'" or "file '/path/hotel.db'", for messages.
    QString describe() const;
};

// What kind of failure a DbError is, so that callers can answer it: a save
// that lost a deadlock or a serialization race is run again whole; a lost
// connection or a time-out is told to the user in plain words.
enum class DbErrorKind {
    Other,           // the statement itself was refused (constraint, syntax, ...)
    Retryable,       // deadlock or serialization failure: the whole save may be repeated
    ConnectionLost,  // the server went away or the connection is closed
    Timeout,         // the statement ran past the statement time-out
    Busy,            // the database stayed locked by another workstation
    ReadOnly,        // the database file or folder cannot be written
    DayClosed,       // a save for a business day another workstation has closed (businessdate.h)
    Damaged,         // the embedded database's file is not a database, or is corrupt
    DiskFull,        // the disk holding the database is full (SQLite's FULL, PostgreSQL's 53100)
    FileReplaced,    // the embedded file or its log on disk is no longer the one the connection writes
};

// A failed statement: what ran and what the database said. Forms catch it at the
// handler, the open transaction rolls back as the stack unwinds, and the user is
// shown message().
//
// A failure the user can do nothing about but wait and repeat (a lost
// deadlock, a lost connection, a time-out, a busy or read-only database)
// carries its plain reason as message(): the server's own text, with its
// process ids and internal names, stays in detail() for the log.
class DbError : public std::runtime_error {
public:
    DbError(const QString& message, const QString& sql = {}, DbErrorKind kind = DbErrorKind::Other);
    QString message() const { return m_message; }
    QString detail() const { return m_detail; }
    void setDetail(const QString& d) { m_detail = d; }
    QString sql() const { return m_sql; }
    DbErrorKind kind() const { return m_kind; }
    // What went wrong in the user's words ("the server did not answer"), for
    // "The room could not be saved: ..."; message() stays as the detail. A
    // reason of its own, where the layer knows more than the kind (the path
    // of a file that cannot be written), takes the kind's place.
    QString plainReason() const;
    void setReason(const QString& r) { m_reason = r; }
    // True when the failure hit a write (a statement that changes rows, or any
    // statement inside a transaction): only then is "nothing was saved" said.
    bool duringWrite() const { return m_write; }
    void setDuringWrite(bool w) { m_write = w; }

private:
    QString m_message;
    QString m_reason;
    QString m_detail;
    QString m_sql;
    DbErrorKind m_kind = DbErrorKind::Other;
    bool m_write = false;
};

// What a damaged database file calls for, in the administrator's words: its
// newest backup, where the backups are kept by default, and the README's
// section that says how to restore one.
QString damagedDatabaseAdvice();

// Transactions open right now on this thread, over every connection. The
// prompt layer uses it to refuse a message box shown while a save holds locks.
int openTransactionCount();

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

using Params = QVariantList;

// The dialect differences, in one place.
class Dialect {
public:
    explicit Dialect(Backend b) : m_backend(b) {}
    Backend backend() const { return m_backend; }

    // Column types of the schema definitions.
    QString textType() const;      // text compared without regard to letter case
    QString integerType() const;
    QString bigintType() const;
    QString moneyType() const;
    QString realType() const;
    QString dateType() const;
    QString dateTimeType() const;
    QString serialType() const;    // an id the database assigns

    // SQLite takes the write lock at once; PostgreSQL names its isolation
    // level, so that a server set to another default does not turn
    // concurrent saves into serialization failures.
    QString beginSql() const;
    // Joins the texts of a group into one text: the values of `expr` with the
    // SQL literal `separatorSql` between them (both from code, never input).
    // PostgreSQL joins them in `orderBy` order; SQLite joins them in the order
    // the rows reach it, so a caller that cares feeds it from a subquery
    // ordered the same way.
    QString stringAgg(const QString& expr, const QString& separatorSql, const QString& orderBy = {}) const;
    QString schemaLockSql() const; // serialises schema set-up between workstations
    // Appended to a SELECT: the rows read stay locked against updates, not
    // against other readers, until the transaction ends ("FOR SHARE" on
    // PostgreSQL). Empty on SQLite, whose write lock, taken when the
    // transaction begins, already keeps every other writer out.
    QString sharedLockSql() const;
    // Lifts the statement time-out for the rest of the open transaction (the
    // schema upgrade, whose steps may take long on a large database); empty
    // where there is none to lift.
    QString untimedTransactionSql() const;
    // A permit past one of the database's own refusals (schema::installGuards),
    // held by the open transaction: given and taken back by these statements,
    // and read by the guards' triggers with permitHeldSql. On PostgreSQL a
    // setting local to the transaction, on SQLite a row of tblWritePermit that
    // no other connection sees before it commits, and that is removed before
    // the transaction commits.
    QString grantPermitSql(const QString& what) const;
    QString revokePermitSql(const QString& what) const;
    QString permitHeldSql(const QString& what) const;
    // A permit that holds a span of days ("yyyy-MM-dd yyyy-MM-dd", the first
    // and the last): given and taken back as above with that span, and held
    // for a row whose day `dateSql` (an expression of the trigger's row) lies
    // in it.
    QString grantPermitSql(const QString& what, const QString& days) const;
    QString revokePermitSql(const QString& what, const QString& days) const;
    QString datedPermitHeldSql(const QString& what, const QString& dateSql) const;
    // Run at the start of a transaction whose statements group a year of
    // lines with a hundred sums and tests: no compilation of the expressions
    // for one run (PostgreSQL's JIT spent about as long compiling such a
    // statement as it then ran), and the memory to hash its groups: the
    // planner cannot tell how few groups the tests' expressions make, guesses
    // tens of thousands, and with the default memory sorts a year of lines
    // on disk instead (twice as long); and parallel workers priced for the
    // few groups they hand over. All end with the transaction; empty on SQLite.
    QString largeAggregateSql() const;
    // A guard's hold and its read of what it holds, in one statement: a WITH
    // clause naming `held`, the `columns` of the rows of `table` that
    // `condition` picks, each row held against every other writer until the
    // transaction ends and written again by `touch` (an assignment that
    // leaves the row as it is), so that the next workstation to hold it can
    // tell the row changed after its own statement began. SQLite's write
    // lock, taken when the transaction begins, already keeps every other
    // writer out: there `held` only reads the rows. The condition's values
    // bind first.
    QString heldRowsSql(const QString& table, const QString& columns, const QString& condition,
                        const QString& touch) const;
    // An expression over a row of `held`: 1 where another transaction wrote
    // the row after this statement's snapshot was taken (the hold waited
    // for it, or it committed between the snapshot and the hold), else 0.
    // PostgreSQL reads everything but the held rows themselves as of the
    // statement's start, so a statement that finds such a row reads the
    // rest again in a statement of its own. Always 0 on SQLite.
    QString heldRowChangedSql() const;
    // One part of a WITH clause that holds rows, for a save that takes more
    // than one hold in one statement: named `name`, a row for each row of
    // `table` that `condition` picks, held against every other writer until
    // the transaction ends as an UPDATE of them holds them (and written
    // again by `touch`, an assignment that leaves the row as it is, where
    // one is given). `after` names an earlier part: the rows are held only
    // once that part has a row, so that the parts hold in the order they are
    // chained. SQLite's write lock, taken when the transaction begins,
    // already keeps every other writer out: there the part only reads.
    QString heldPartSql(const QString& name, const QString& table, const QString& condition, const QString& after,
                        const QString& touch = {}) const;
    // A view's definition replaced by a query of the same columns (more may
    // follow them): PostgreSQL replaces it in place, keeping the views that
    // read it; SQLite, which has no such statement and keeps no view's
    // dependants, drops it and creates it again. Created where it is not
    // there. The statements, in order.
    QStringList replaceViewSql(const QString& name, const QString& select) const;
    // How many prepared statements a connection keeps for reuse (0: none).
    // PostgreSQL's driver otherwise prepares, runs and frees every statement
    // with bound values: three round trips instead of one.
    int preparedStatementCacheSize() const;

    // A number as plain decimal text, without trailing zeros (12.5, 10).
    QString numberText(const QString& expr) const;
    // A stored amount (`expr`, NULL as 0) as whole millionths of a Taka in a
    // 64-bit integer, the count Money::fromSql reads from it, for SQL that
    // rounds amounts as Money does. PostgreSQL's NUMERIC is exact. SQLite
    // keeps a REAL, a double, that holds at most 15 significant digits of the
    // amount written: its millionths are taken to the places those digits
    // reach (six below 1,000,000,000 Taka, two from 1,000,000,000,000), not
    // from the double's binary error, which at 999,999,999,999.99 Taka is
    // tens of millionths.
    QString millionthsSql(const QString& expr) const;

    // Dates in SQL: a bound date ('?') typed as a date, and the date `days`
    // days after the date expression `expr` (both from code, never input).
    // SQLite keeps dates as ISO text and moves them with date(); PostgreSQL
    // has a date type that a number of days is added to. Together they build
    // a series of dates in a recursive query.
    QString dateParameter() const;
    QString addDays(const QString& expr, int days) const;

    // Rows given as one bound value ('?'): a JSON array of objects keyed by
    // the columns' names in lower case. The SELECT that gives them back as
    // rows of `columns` (names of `table`'s columns, from code), in the
    // array's order, for an INSERT ... SELECT: SQLite reads the array with
    // json_each (each value as the statement would have bound it), and
    // PostgreSQL with json_populate_recordset over the table's own row
    // type (each value read as its column's type).
    QString rowsFromJsonSql(const QString& table, const QStringList& columns) const;

private:
    Backend m_backend;
};

// One row set, read whole into memory: fields by position (from 0) and by name
// (letter case ignored), begin/end tests, moves and a row count.
//
// Amounts: PostgreSQL hands a NUMERIC over as its exact text (the connection
// asks for high precision); the record set holds it as the double nearest to
// that text, as it always has (so texts and numbers read as before: 4500
// shows "4500"), and keeps the text itself where the double cannot give the
// amount back (more than 15 significant digits). money() reads the exact
// amount on both databases.
class RecordSet {
public:
    RecordSet() = default;
    RecordSet(QStringList columns, QVector<QVariantList> rows);

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    QString columnName(int i) const { return m_columns.value(i); }
    int columnIndex(const QString& name) const;  // -1 when absent
    const QStringList& columns() const { return m_columns; }
    const QVector<QVariantList>& rows() const { return m_rows; }

    bool bof() const { return m_rows.isEmpty() || m_pos < 0; }
    bool eof() const { return m_rows.isEmpty() || m_pos >= rowCount(); }
    void moveFirst() { m_pos = 0; }
    void moveNext() { if (m_pos < rowCount()) ++m_pos; }
    void movePrevious() { if (m_pos >= 0) --m_pos; }
    void moveLast() { m_pos = rowCount() - 1; }
    int position() const { return m_pos; }

    // The current row. Reading past either end throws DbError.
    QVariant value(int column) const;
    QVariant value(const QString& name) const;
    bool isNull(int column) const { return value(column).isNull(); }
    bool isNull(const QString& name) const { return value(name).isNull(); }
    QString text(int column) const;
    QString text(const QString& name) const;
    double number(int column) const;
    double number(const QString& name) const;
    qint64 integer(int column) const;
    qint64 integer(const QString& name) const;
    QDate date(int column) const;
    QDate date(const QString& name) const;
    QDateTime dateTime(const QString& name) const;
    // The exact amount of a money column (NULL reads as zero). Throws
    // DbError past either end, std::domain_error for a value that is not a
    // number.
    Money money(int column) const;
    Money money(const QString& name) const;

    // Value at an explicit row and column.
    QVariant at(int row, int column) const;
    QVariant at(int row, const QString& name) const;
    Money moneyAt(int row, int column) const;
    Money moneyAt(int row, const QString& name) const;

private:
    friend class Database;
    QStringList m_columns;
    QVector<QVariantList> m_rows;
    int m_pos = 0;
    // NUMERIC texts that no double holds, by row * columnCount + column.
    QHash<qint64, QString> m_exact;
};

// One row of a result read row by row (Database::forEach): fields by position
// (from 0) or by name (letter case ignored), as a RecordSet gives them. It
// stands for the query's current row, so it is good only inside the call that
// received it.
class RowView {
public:
    int columnCount() const { return static_cast<int>(m_columns->size()); }
    const QStringList& columns() const { return *m_columns; }
    QString columnName(int i) const { return m_columns->value(i); }
    int columnIndex(const QString& name) const;  // -1 when absent
    QVariant value(int column) const;            // null past either end
    QVariant value(const QString& name) const;   // null when absent
    // The row's fields, one per column.
    QVariantList values() const;
    // The exact amount of a money column (NULL reads as zero), as
    // RecordSet::money reads it.
    Money money(int column) const;

private:
    friend class Database;
    // numeric: per column, true for PostgreSQL's NUMERIC, which comes as text.
    RowView(const QSqlQuery& q, const QStringList& columns, const QVector<bool>& numeric)
        : m_query(&q), m_columns(&columns), m_numeric(&numeric)
    {
    }
    const QSqlQuery* m_query;
    const QStringList* m_columns;
    const QVector<bool>* m_numeric;
};

// Value conversions shared by the record set and callers that hold a QVariant.
QString variantText(const QVariant& v);
double variantNumber(const QVariant& v);
QDate variantDate(const QVariant& v);
QDateTime variantDateTime(const QVariant& v);

class Transaction;
class PastDayWrite;
class Database;
namespace schema {
void upgrade(Database& db);
}

class Database {
public:
    // Opens a connection; throws DbError naming the target and the reason.
    static std::unique_ptr<Database> open(const ConnectionSettings& settings,
                                          const QString& connectionName = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Backend backend() const { return m_settings.backend; }
    const Dialect& dialect() const { return m_dialect; }
    const ConnectionSettings& settings() const { return m_settings; }
    QSqlDatabase raw() const;
    QString connectionName() const { return m_name; }

    // An embedded file's connection writes into the file and the log
    // (-wal) it opened. Another program that deletes or replaces them
    // meanwhile leaves it writing into files no other workstation reads,
    // whose saves a crash loses and whose last copy at the program's end
    // writes over the others' newer pages. So every save (each outermost
    // transaction, each write outside one) first compares the files on disk
    // with those the connection opened, one stat of each, and a save that
    // finds them replaced is refused (DbErrorKind::FileReplaced), as is
    // every later one on this connection, which then never copies its log
    // into the file. Always true on PostgreSQL, whose server keeps its own
    // files, and for an in-memory database.
    bool filesStillOnDisk() const;

    // Statements. Every value goes in as a bound parameter ('?' placeholders).
    RecordSet query(const QString& sql, const Params& params = {});
    // The same read, each row also handed to `each` as it is read, with the
    // columns (a report laid out side by side with its read). Should the
    // connection be lost and the selection sent again, rows already handed
    // on come again: the caller checks what it took against the rows read.
    using EachRow = std::function<void(const QStringList& columns, const QVariantList& row)>;
    RecordSet query(const QString& sql, const Params& params, const EachRow& each);
    int exec(const QString& sql, const Params& params = {});  // rows affected
    // Reads a selection row by row, front to back, handing each row to `row`
    // until it returns false, and keeps none of them: a report of any length
    // holds one row at a time. (PostgreSQL's driver sends a forward-only
    // query in single-row mode, so the client never holds the whole result
    // either.) Returns the number of rows handed on. While it runs, `row`
    // sends no statement on this connection: PostgreSQL would drop the rest
    // of the result for it. A connection lost before the first row is opened
    // again and the selection sent once more, as for query(); a failure later
    // throws. An exception from `row` ends the read and passes on. `columns`,
    // when given, gets the column names before the first row, also when
    // there is none. The statement time-out runs until the last row is read,
    // time spent in `row` included.
    qint64 forEach(const QString& sql, const Params& params, const std::function<bool(const RowView&)>& row,
                   const std::function<void(const QStringList& columns)>& columns = {});
    QVariant scalar(const QString& sql, const Params& params = {});  // first column of first row, or null
    // The same read as an exact amount (a SUM of a money column, say): zero
    // for no row or NULL.
    Money scalarMoney(const QString& sql, const Params& params = {});
    bool exists(const QString& sql, const Params& params = {});

    // Transactions nest: only the outermost begins and commits. A statement
    // that fails while a transaction is open dooms it, even when the caller
    // catches the error: the outermost commit then rolls back and throws, so
    // a save is never kept in part (left alone, PostgreSQL would answer the
    // COMMIT as if it had kept the save, and SQLite would keep the steps
    // before the failure).
    bool inTransaction() const { return m_depth > 0; }
    // Counts the outermost transactions begun on this connection, so that a
    // value held for one save (a business date read under the close's lock)
    // can tell it is used in that same save and not in a later one.
    quint64 transactionSerial() const { return m_transactionSerial; }
    // Whether the open transaction read the business date under the close's
    // lock (businessDateForSave), and the mark it makes when it does.
    bool businessDateHeld() const { return m_depth > 0 && m_dateHeldIn == m_transactionSerial; }
    void markBusinessDateHeld() { m_dateHeldIn = m_transactionSerial; }

    // A lost PostgreSQL connection is opened again by the next statement run
    // outside a transaction, which is then sent once more (with the schema
    // and session settings restored). Inside a transaction the save fails
    // with DbErrorKind::ConnectionLost, every later statement of it too,
    // and the next save begins on a new connection.

    // Runs a whole save (body opens and commits its own Transaction). When the
    // database chose this save as a deadlock or serialization victim, the
    // rolled-back body is run again after a short random pause, up to
    // `attempts` times in all, before the error reaches the caller. Inside an
    // outer transaction the body runs once: only the outermost save can be
    // repeated.
    void retrying(const std::function<void()>& body, int attempts = 4);

    // Statements sent on this connection since it opened (or since the last
    // reset), so that tests can show that a screen's round trips do not grow
    // with the data.
    qint64 statementCount() const { return m_statements; }
    void resetStatementCount() { m_statements = 0; }
    // Heard before every round trip: each statement sent, transaction ones
    // too, and each statement PostgreSQL prepares anew; also ("-- ...") a
    // save's own transaction begun inside an open one, which sends nothing.
    // For tracing what a save sends, and the benchmark's network delay.
    void setRoundTripObserver(std::function<void(const QString& sql)> observer) { m_roundTrip = std::move(observer); }
    // Heard with every statement query, exec and forEach send: its text and
    // its bound values, so that a test can run a save's own statements
    // through the database's plan.
    void setStatementObserver(std::function<void(const QString& sql, const Params& params)> observer)
    {
        m_statementHeard = std::move(observer);
    }

    // Prepared statements kept on this connection, least recently used
    // dropped first; 0 prepares every statement anew (for measuring).
    void setPreparedStatementCacheSize(int entries);
    int preparedStatementsCached() const { return static_cast<int>(m_prepared.size()); }

    // "Largest existing value plus one", safe between workstations: `key` names
    // the number series, `maxSql` (with `params`) returns the largest value in
    // use. Inside a caller's transaction the series stays locked until that
    // transaction ends, so two saves never draw the same number. One
    // statement: the series row is written and its new value returned.
    qint64 nextNumber(const QString& key, const QString& maxSql, const Params& params = {});
    // A block of `count` consecutive numbers of the series in the same one
    // statement; returns the first.
    qint64 nextNumbers(const QString& key, int count, const QString& maxSql, const Params& params = {});
    // The common case: MAX(column) + 1 of a table.
    qint64 nextId(const QString& table, const QString& column);
    // A row of `table` numbered as nextId(table, idColumn) numbers it: its
    // `columns` (the id column not among them) given `values`, the id
    // before them. On PostgreSQL the draw and the insert are one statement,
    // the series drawn (and its row locked, as nextId locks it) in the
    // statement's WITH clause; SQLite, which takes no write in a WITH clause
    // and pays no round trip for a statement, draws and then inserts. Returns
    // the id written.
    qint64 insertNumbered(const QString& table, const QString& idColumn, const QStringList& columns,
                          const Params& values);
    // The same for a number of a series of its own, made by an expression of
    // the number drawn and taken only where the series allows it.
    struct NumberedRow {
        QString key, maxSql;  // the series, and its largest number in use as nextNumber reads it
        Params maxParams;
        QString table, numberColumn;
        QString numberSql;    // the column's value: an expression of the drawn number `n`
        Params numberParams;
        QString acceptSql;    // where the number is taken, an expression of `n`
        QStringList columns;  // the row's other columns and their values
        Params values;
    };
    // The value written to the number column; null where acceptSql refused
    // the number drawn (nothing written: the caller refuses its save, whose
    // rollback takes the draw back).
    QVariant insertNumbered(const NumberedRow& row);

    // ---- tables with one writer
    // A table whose existing rows one writer alone changes (the folio lines,
    // s1): inside a transaction, an UPDATE or DELETE of it sent while no
    // WriterScope of it is open on this connection throws std::logic_error
    // naming the statement, so a save that changes such rows past their
    // writer fails the first time it runs, in a test or at a workstation.
    // Inserts are the table's posting service's business and pass. This is
    // the program's first line; the database itself refuses every such
    // statement, whatever its spelling and on any connection, unless the
    // writer's permit is open (schema::oneWriter, installGuards), which
    // WriterScope opens.
    // The one key of the table's writer: guardTableChanges hands it out once
    // (a second call throws), and the writer keeps it to itself.
    class WriterKey {
    public:
        WriterKey(const WriterKey&) = delete;
        WriterKey& operator=(const WriterKey&) = delete;

    private:
        friend class Database;
        explicit WriterKey(QString table) : m_table(std::move(table)) {}
        QString m_table;
    };
    static WriterKey guardTableChanges(const QString& table);
    // Open while the table's own writer sends its statements.
    class WriterScope {
    public:
        WriterScope(Database& db, const WriterKey& key);
        ~WriterScope();
        WriterScope(const WriterScope&) = delete;
        WriterScope& operator=(const WriterScope&) = delete;

    private:
        Database& m_db;
        QString m_table;
    };

    // Test fixtures only: while on, a statement sent outside a transaction,
    // on any connection of the process or of the same database, passes the
    // database's own refusals, so that a fixture may write the rows of
    // earlier days as they stood (a stay that arrived before the day, a line
    // of it); inside every transaction the refusals hold as at a workstation,
    // so every save a test runs is held to them. `db` is the fixture's
    // connection (SQLite: the permits are rows every connection sees
    // outside a transaction; PostgreSQL: settings of each connection).
    static void setFixtureSeeding(Database& db, bool on);
    static bool fixtureSeeding();
    // Test fixtures and the benchmark only: every permit the guards know,
    // held in the open transaction while the scope is open, as the schema's
    // upgrade holds them (a fixture that empties the folio lines, or writes
    // rows of earlier days in a test's own transaction). Like every permit
    // it ends with its transaction: nothing of it is committed.
    class FixturePermits {
    public:
        explicit FixturePermits(Database& db);
        ~FixturePermits();
        FixturePermits(const FixturePermits&) = delete;
        FixturePermits& operator=(const FixturePermits&) = delete;

    private:
        Database& m_db;
        QStringList m_names;
    };

    // A way past one of the database's own refusals (schema::installGuards):
    // the writer's permit, given in the open transaction while the scope is
    // open. Only the named writers make one: a table's one writer
    // (WriterScope), a writer let write a past day (PastDayWrite) and the
    // schema's upgrade.
    class Permit {
    public:
        ~Permit();
        Permit(const Permit&) = delete;
        Permit& operator=(const Permit&) = delete;

    private:
        friend class Database;
        friend class WriterScope;
        friend class hotel::PastDayWrite;
        friend void schema::upgrade(Database& db);
        // `days`: the span a dated permit holds (Dialect::datedPermitHeldSql);
        // empty for a plain one.
        Permit(Database& db, QString what, QString days = {});
        Database& m_db;
        QString m_what;
    };

    // The key that keeps this workstation's work-table rows apart from the others'.
    QString workstation() const { return m_workstation; }
    void setWorkstation(const QString& key) { m_workstation = key; }

private:
    friend class Transaction;
    struct Prepared {
        QSqlQuery query;
        quint64 lastUse = 0;
    };
    Database(const ConnectionSettings& s, QString name);
    void begin();
    void commit();
    void rollback();
    QVariant bindable(const QVariant& v) const;
    void applySession();
    void reconnect();
    void dropPrepared();
    RecordSet runStatement(const QString& sql, const Params& params, int* rowsAffected);
    void refuseUnwrittenChange(const QString& sql) const;
    void openPermit(const QString& what, const QString& days = {});
    void closePermit(const QString& what);
    void endPermits(bool committing);
    void seedPermits(bool inTransaction);
    void throwGuardRefusal(const DbError& e, const QString& sql);
    void noteFilesOnDisk(bool writeAheadLog);
    void refuseReplacedFiles(const QString& sql);
    RecordSet execute(const QString& sql, const Params& params, int* rowsAffected);
    QSqlQuery& prepared(const QSqlDatabase& db, const QString& sql);

    ConnectionSettings m_settings;
    Dialect m_dialect;
    QString m_name;
    QString m_workstation;
    int m_depth = 0;
    std::unordered_map<QString, int> m_writers;  // open WriterScopes by table (lower case)
    std::unordered_map<QString, int> m_permits;  // open permits by name, in the open transaction
    std::unordered_map<QString, QString> m_permitDays;  // the span each open dated permit holds
    quint64 m_transactionSerial = 0;
    quint64 m_dateHeldIn = 0;  // the transaction (serial) that held the business date
    bool m_rollbackOnly = false;     // the outermost commit must roll back instead
    QString m_failure;               // why: the first failed statement, for the commit's error
    DbErrorKind m_failureKind = DbErrorKind::Other;
    bool m_lost = false;             // the connection went away; reopen before the next statement
    qint64 m_statements = 0;
    std::function<void(const QString&)> m_roundTrip;
    std::function<void(const QString&, const Params&)> m_statementHeard;
    // query(sql, params, each) under way: its rows, of that statement alone
    // (not of one a reconnection sends), to `each`.
    const EachRow* m_eachRow = nullptr;
    const QString* m_eachRowOf = nullptr;
    std::unordered_map<QString, Prepared> m_prepared;
    int m_preparedCapacity = 0;
    quint64 m_useClock = 0;
    // The embedded file, and its log and shared index in WAL mode, as this
    // connection opened them: each path with the device and inode it named
    // (a new file's log is made at its first save, and noted when first
    // seen after it).
    struct FileOnDisk {
        QByteArray path;
        bool known = false;
        quint64 device = 0;
        quint64 inode = 0;
    };
    mutable std::vector<FileOnDisk> m_filesOnDisk;
    bool m_filesReplaced = false;    // found once: every later save is refused
};

// A transaction scope. Destroyed without commit() (an exception on the way out,
// an early return) it rolls back: a failure leaves nothing half-written.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& m_db;
    bool m_done = false;
};

// A shared work table whose rows belong to the workstation that wrote them: the
// table carries a trailing fldWorkstation column; every fill, read and clear goes
// through the workstation key, so one workstation's print never shows or erases
// another's rows.
class WorkTable {
public:
    WorkTable(Database& db, QString table) : m_db(db), m_table(std::move(table)) {}
    static QString column() { return QStringLiteral("fldWorkstation"); }

    void clear();
    void insert(const QStringList& columns, const Params& values);
    // "fldWorkstation = ?" to put into a WHERE clause, with params() to bind.
    QString condition() const { return column() + QStringLiteral(" = ?"); }
    Params params() const { return {m_db.workstation()}; }
    RecordSet select(const QString& columns = QStringLiteral("*"), const QString& orderBy = {});
    int count();

private:
    Database& m_db;
    QString m_table;
};

// SQLite's quick check of the embedded file (PRAGMA quick_check): empty when
// the file is whole, else what the check found, in SQLite's words. A server
// database answers empty: its server keeps its own pages. Reads every page
// once, so it runs where a whole copy is about to be made (before a backup,
// at the day close), never at a save. Outside any transaction.
QString databaseDamage(Database& db);

}  // namespace hotel
