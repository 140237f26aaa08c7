#pragma once
// A desk's first bill after the program starts, no slower than the ones
// after it. On a new connection the database server reads a table's
// columns, indexes and constraints the first time a statement names it,
// and plans an insert into it the first time one is written: a millisecond
// or more a table, over the hotel's network, on the clerk's first bill of
// the day. Warming names each table the desk's bill reads and writes once,
// when the desk's window has opened, before the clerk has typed a line.
//
// Harmless on both databases: every statement writes nothing (a select of
// one row, which opens the table's file, and the plan of an insert of none,
// which runs nothing), runs outside any transaction and holds no lock past
// itself that a clerk could wait on (on PostgreSQL a plan takes only the
// table's lock that every insert shares; on SQLite the plan reads the
// schema). A connection inside a transaction is not warmed (the save's own
// statements are on it then), and a failure to warm is no failure of the
// desk: its bill only misses the warming. What a save writes is never
// changed by it.
//
// Logic only.

#include "core/db.h"
#include "desk.h"

#include <QStringList>

namespace hotel::pos {

// The tables a desk's bill reads and writes, from its first line to its
// settlement, each once: its own (the order lines, the discount row, the
// printable lines, the header, the settled row) and those every desk's
// settlement shares (the business date, the rooms, the stays and guests,
// the folio, the receipts, the city ledger, the routing, the audit rows and
// the number series).
QStringList warmedTables(const Desk& d);

// The statements that warm one table, in order (both plain reads).
QStringList warmingStatements(const QString& table);

// Every table of the desk warmed on this connection. Outside a transaction
// only; returns the tables warmed (none inside one).
QStringList warmDesk(Database& db, const Desk& d);

}  // namespace hotel::pos
