#pragma once
// The statements' sums kept per closed day. A year's statement otherwise
// groups every line of the year each time it runs; a closed day's lines
// change only rarely (a back-dated rebill, a correction under its permit),
// so the groups the head engine makes of a relation are kept, one row per
// day and group (tblDaySums), and a statement reads them for its closed
// days and the lines themselves only for the days not closed yet.
//
// What keeps them right, by construction for every writer: a trigger on
// each base table of a kept relation drops the sums of every closed day a
// statement inserts, changes (in a column the sums read) or deletes a row
// of, in the writer's own transaction; the statement reads the lines of a
// closed day that has no sums (tblDaySumMark: the days each grouping has)
// as it reads an open day's. The sums are written for the day closed inside
// the close's transaction (keepDaySums), and for the days without them the
// first time a statement meets them, each day's marker row (tblDaySumDay)
// locked first so that a fill and a writer of that day never cross.
//
//
// The sums' own tables are written only by this unit: the database refuses
// any other insert or change of a sum, a mark, a day's row counts or the
// watched tables, and a sum taken from under its mark, on either database
// and whatever the spelling; the fill and the check hold the sums' permit
// (as a table's one writer holds its own). A mark taken takes its sums with
// it, so the day is read from its rows and kept again. Each mark keeps the
// count of the sums it vouches for and the sum of their prints, and each
// closed day with sums keeps, for every watched table, the count of its
// rows and the sum of their prints (tblDaySumCheck): a print hashes every
// column a statement reads of a row, so a code changed, or an amount moved
// between rows or columns, changes the day's sum. A change the triggers did
// not see (a table restored with its triggers off, triggers turned off, a
// replica's session) is found by checkDaySums, which the day close's backup
// runs over the month before the closed day and the manual backup over
// every closed day; the administrator's command (hotel --check-day-sums)
// also groups every closed day's rows again and compares the groups with
// the sums. Every start (and so the command) compares the list of watched
// tables with the tables the triggers are made on and, where it differs
// (emptied or written past its own triggers), makes it again with the
// triggers and drops every day's sums, naming it (schema::upgrade's answer). The business date set back drops the sums of the days it opens
// again. On PostgreSQL a table
// that inherits from a kept one stops the start (schema::installGuards).
//
// The head engine builds a GroupSpec per relation (headengine.cpp); this
// file keeps, fills and reads the groups.

#include "core/db.h"
#include "core/schema.h"

#include <QDate>
#include <QStringList>

#include <vector>

namespace hotel::reports {

// A row condition's identity: its SQL with the type and text of each bound
// value, so that one condition with the same values is added once.
QString conditionKey(const QString& expr, const Params& params);

// How one relation's rows are grouped: the grouped columns (folded, tested
// after the grouping), the row flags (one bit each, from bit 2 up: the two
// lowest bits are the period bucket), and the columns summed.
struct GroupSpec {
    QString relation;
    QStringList groupColumns;
    QStringList flagKeys, flagExprs;
    Params flagParams;
    QStringList sumColumns;
    QStringList columnsRead;  // every column of the relation the groups read

    // The bit of a row condition (with its values), added once.
    qint64 flagBit(const QString& expr, const Params& params);
    // The index of a summed column, added once.
    int sumOf(const QString& column);
    void reads(const QString& column);
    // The grouping's identity: its relation, columns, conditions and values.
    QString key() const;
};

// Whether a grouping's groups may be kept per day: its relation is one of the
// kept ones, every column it reads is one their triggers watch, and its
// columns fit the table.
bool keptPerDay(const GroupSpec& spec);

// The state of the kept sums for a statement over days from `from`: the
// business date and, after it, the days before it made sure of their sums
// (filled where they had none). One statement when every day has its sums.
struct DayState {
    QDate businessDate;  // invalid: no business date, nothing kept
    QStringList kept;    // the groupings read from their sums (GroupSpec::key)
    QStringList whole;   // of those, the ones known to have every closed day's sums until the transaction ends
};
DayState prepareDaySums(Database& db, const std::vector<const GroupSpec*>& specs, const QDate& from);

// The SELECT of a spec's groups over [from, to] (as a derived table): the
// grouped columns under their names, k (the flags plus the bucket), n and
// s0, s1, ...; `bucket` is the bucket's SQL of a date column (%1) with its
// values. Kept days come from their sums, the rest from the rows.
QString groupsSql(const GroupSpec& spec, const DayState& state, const QDate& from, const QDate& to,
                  const QString& bucket, const Params& bucketParams, const Dialect& d, Params& params);

// The groupings of the statements served from the kept sums: the revenue
// statement, the F & B revenue, the guest ledger control sheet.
std::vector<GroupSpec> revenueStatementGroupSpecs();
std::vector<GroupSpec> fnbRevenueGroupSpecs();
std::vector<GroupSpec> controlSheetGroupSpecs();

// Writes the sums of every kept grouping of the statements for the closed
// days from `from` to `to` that have none (the close: its own day).
void keepDaySums(Database& db, const QDate& from, const QDate& to);

// What a check of the kept sums found: the closed days whose sums no
// longer matched their rows (or their marks), whose sums were then made
// again from the rows.
struct DaySumCheck {
    std::vector<QDate> changed;
};
// How far a check goes.
enum class DaySumCheckDepth {
    // Each day's prints: every watched table's rows against the count and
    // the print kept of them when the day's sums were made (a print that
    // moves with any value of a column a statement reads, in any row), each
    // mark against the count and the print of its sum rows, and each mark's
    // sums, added up, against its relation's rows of the day (their count
    // and each summed amount). Reads the rows and the sums once; for where a
    // clerk waits: the close's backup, the manual backup.
    Prints,
    // The prints, and every marked day's sums against the groups its rows
    // make now, group by group: sums and marks written together, with the
    // sums' permit taken by hand, are seen too. Groups every row of the days
    // checked; for the administrator's command.
    Regrouped,
};
// Compares the kept sums of the closed days from `from` (invalid: every
// closed day) with what they keep of their rows and with their marks, and
// makes those of the days found again, in one transaction (the caller's
// when one is open; else the read alone, outside any, when nothing is
// found). For the day close's backup (a bounded span before the closed
// day), the manual backup and the administrator's command. One statement
// reads, and a few more drop and fill the days found; none grows with the
// days.
DaySumCheck checkDaySums(Database& db, const QDate& from = {}, DaySumCheckDepth depth = DaySumCheckDepth::Prints);
// What a wait on the check says while it runs (the backups').
QString checkingDaySumsText();
// What a mark keeps of each sum row it vouches for, summed with the row
// count: the print of the row `row` (an alias with its dot, or empty) of
// tblDaySums.
QString daySumRowPrintSql(const Dialect& d, const QString& row);

// The tables (the statements' schema).
std::vector<schema::Step> daySumSteps();
std::vector<schema::Step> daySumCheckSteps();
std::vector<schema::Step> daySumPrintSteps();
// The triggers that drop a closed day's sums (and their PostgreSQL
// functions, naming the tables of `schema` where it is not empty), which
// every start checks and makes again as it does the guards; made again,
// every day's sums go. registerDaySumTriggers registers them with the schema.
QStringList daySumTriggerSql(const Dialect& d, const QString& schema = {});
void registerDaySumTriggers();

}  // namespace hotel::reports
