#pragma once
// The SQL of the two databases where they differ: SQLite and PostgreSQL run
// the same statements otherwise.

#include "core/dberror.h"

#include <QString>
#include <QStringList>

namespace hotel {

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
    // Whether several plain writes may go to the server as the parts of one
    // WITH statement (PostgreSQL, where each statement is a round trip);
    // SQLite, in the process, runs them one by one.
    bool joinsWrites() const;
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
    // One statement that gives the permit, runs the write (`head` WHERE
    // `where`: an UPDATE or DELETE) and takes the permit back once every row
    // is written, reading the rows it changed as its one column `changed`;
    // empty where the database has no setting that a statement can change
    // (SQLite's permit is a row of its own, written by a statement of its
    // own).
    QString permittedWriteSql(const QString& what, const QString& head, const QString& where) const;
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
    // The same hold as parts of a WITH clause (`held`, and the touch's part
    // on PostgreSQL), for a statement that holds other rows before them.
    QString heldRowsParts(const QString& table, const QString& columns, const QString& condition,
                          const QString& touch) const;
    // An expression over a row of `held` (or of the part `part`, held by
    // heldPartSql with its versions): 1 where another transaction wrote
    // the row after this statement's snapshot was taken (the hold waited
    // for it, or it committed between the snapshot and the hold), else 0.
    // PostgreSQL reads everything but the held rows themselves as of the
    // statement's start, so a statement that finds such a row reads the
    // rest again in a statement of its own. Always 0 on SQLite.
    QString heldRowChangedSql(const QString& part = QStringLiteral("held")) const;
    // One part of a WITH clause that holds rows, for a save that takes more
    // than one hold in one statement: named `name`, a row for each row of
    // `table` that `condition` picks, held against every other writer until
    // the transaction ends as an UPDATE of them holds them (and written
    // again by `touch`, an assignment that leaves the row as it is, where
    // one is given). `after` names an earlier part: the rows are held only
    // once that part has a row, so that the parts hold in the order they are
    // chained. SQLite's write lock, taken when the transaction begins,
    // already keeps every other writer out: there the part only reads.
    // `versioned`: each row of the part also carries the version it was
    // held at, for heldRowChangedSql(name), so that the same statement may
    // read what the holds guard and know when to read it again.
    QString heldPartSql(const QString& name, const QString& table, const QString& condition, const QString& after,
                        const QString& touch = {}, bool versioned = false) const;
    // A view's definition replaced by a query of the same columns (more may
    // follow them): PostgreSQL replaces it in place, keeping the views that
    // read it; SQLite, which has no such statement and keeps no view's
    // dependants, drops it and creates it again. Created where it is not
    // there. The statements, in order.
    QStringList replaceViewSql(const QString& name, const QString& select) const;
    // A table's primary key dropped, its rows, its columns and its other
    // rules kept: PostgreSQL drops the constraint (where it is there);
    // SQLite, which cannot drop a key, copies the rows aside, makes the table
    // again by `keylessCreate` (its CREATE TABLE without the key) and copies
    // them back. The views that name it read it again as it is then; its
    // indexes and its triggers go with the old table there, and the caller
    // makes the indexes again (the guards are made again at the upgrade's
    // end). The statements, in order: at most five.
    QStringList dropPrimaryKeySql(const QString& table, const QString& keylessCreate) const;
    // One row where the table (bound first) has the column (bound second),
    // their letters in any case: SQLite's table_info, PostgreSQL's catalogue
    // of the connection's schema.
    QString columnExistsSql() const;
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
    // A print of a text (`expr`, never NULL), the same number on both
    // databases: the first 32 bits of the MD5 of its UTF-8 bytes, as a
    // whole number from 0 to 4,294,967,295, so that a sum of a day's prints
    // stays far inside a 64-bit integer. PostgreSQL's md5(); SQLite's
    // hotel_md5_32(), which every connection of the program registers
    // (dbdetail::registerSqliteFunctions).
    QString printSql(const QString& expr) const;
    // A date (`expr`) as its ISO text, yyyy-MM-dd: SQLite keeps it so.
    QString dateTextSql(const QString& expr) const;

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

}  // namespace hotel
