#pragma once
// The database layer's connection: one Database per connection, statements
// with bound parameters only, nested transactions and the "largest number
// plus one" allocator. SQLite and PostgreSQL run the same SQL; what differs
// lives in Dialect. The layer's other parts have headers of their own, all
// included here: dberror.h (the connection settings, the error kinds and
// their sentences), dialect.h, recordset.h (record sets and row views),
// dbfiles.h (the embedded database's files), permits.h (the one writers'
// scopes and the permits past the database's own refusals) and worktable.h.

#include "core/dberror.h"
#include "core/dbfiles.h"
#include "core/dialect.h"
#include "core/money.h"
#include "core/recordset.h"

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

// Transactions open right now on this thread, over every connection. The
// prompt layer uses it to refuse a message box shown while a save holds locks.
int openTransactionCount();

// The values bound to a statement's placeholders. A null QString is bound
// as the empty text; NULL is bound as a null variant (QVariant(), or
// nullableText() for a text column).
using Params = QVariantList;

// A text a row keeps NULL when it was never given (a column the form does not
// write), the text itself otherwise.
inline QVariant nullableText(const QString& s)
{
    return s.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s);
}

class Transaction;
class PastDayWrite;
class Database;
namespace schema {
QStringList upgrade(Database& db, const std::function<void(const QString& module)>& saying);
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
    // with those the connection opened, one stat of each, and the log's
    // length and header with the frames the shared index counts (a log
    // emptied or written over in place keeps its device and inode), and a
    // save that finds them replaced is refused (DbErrorKind::FileReplaced), as is
    // every later one on this connection. Its close looks at the files as a
    // save does, whether or not it saved since: where they were replaced it
    // copies nothing into the file and removes no file under the log's name
    // (dbfiles.cpp: a removed log alone is copied, at the refusal and at the
    // close). Always true on PostgreSQL, whose server keeps its own files,
    // and in memory.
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
    // `attempts` times in all (one turned back by a running close is run once
    // more holding the date first, uncounted). Inside an outer transaction the
    // body runs once: only the outermost save can be repeated.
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
    // The number a draw of `key` returned (its fldLast, or the number of the
    // row it numbered); throws DbError where it returned none.
    static qint64 drawnNumber(const QVariant& drawn, const QString& key);
    // The draw of nextNumber as a data-changing part of a statement's WITH
    // clause (PostgreSQL only: SQLite takes no write in a WITH clause),
    // drawn only where `condition` holds (an expression of the parts before
    // it, which so run first); its one row's fldLast is the number drawn.
    // Its values are appended to `values`.
    QString numberDrawPart(const QString& key, const QString& maxSql, const Params& params, const QString& condition,
                           Params& values) const;
    // That draw as a statement of its own to send inside another (a part of
    // a WITH clause, on PostgreSQL): its one row's fldLast is the block's
    // last number; its values are appended to `values`.
    QString numberDrawSql(const QString& key, int count, const QString& maxSql, const Params& params,
                          Params& values) const;
    // The same with the block's size an expression of the statement it is
    // sent in (built from code, with no values of its own: a query of a
    // part of the WITH clause, say); a size below one draws nothing, and
    // the draw then returns no row.
    QString numberDrawSql(const QString& key, const QString& countSql, const QString& maxSql, const Params& params,
                          Params& values) const;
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
        // Where given, each column's value as an expression of its value's
        // mark ("?"), read with `joinSql` (a join after the drawn number,
        // its values `joinParams`).
        QStringList valueSql;
        QString joinSql;
        Params joinParams;
    };
    // The value written to the number column; null where acceptSql refused
    // the number drawn (nothing written: the caller refuses its save, whose
    // rollback takes the draw back).
    QVariant insertNumbered(const NumberedRow& row);

    // ---- tables with one writer, and the permits past the database's own
    // refusals (their classes in permits.h)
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
    // The one key of the table's writer, handed out once.
    class WriterKey;
    static WriterKey guardTableChanges(const QString& table);
    // Open while the table's own writer sends its statements.
    class WriterScope;
    // The writer's one UPDATE or DELETE of its table (`head`: the statement
    // up to its WHERE; `where`: the condition), with the permit opened and
    // closed around it as a WriterScope would: where the server takes it so
    // (Dialect::permittedWriteSql), the permit is given and taken back
    // inside that one statement, so the write costs one round trip, not
    // three. Returns the rows it changed.
    int changeAsWriter(const WriterKey& key, const QString& head, const QString& where, const Params& params);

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
    // held in the open transaction while the scope is open.
    class FixturePermits;
    // A way past one of the database's own refusals, given in the open
    // transaction while the scope is open: only the named writers make one.
    class Permit;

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
    void refuseReplacedFiles(const QString& sql);
    void keepFilesAtClose();
    void refuseLogOthersHold();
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
    // connection opened them.
    FilesOnDisk m_filesOnDisk;
    bool m_filesReplaced = false;    // found once: every later save is refused
    bool m_heldLogUnread = false;    // the log opened lacked the saves the other workstations hold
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

}  // namespace hotel

#include "core/permits.h"
#include "core/worktable.h"
