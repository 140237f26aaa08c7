#pragma once
// Every desk that sells, and each of its pay modes a clerk uses most, as the
// desk's window runs it: a one-item bill from its first line to its
// settlement (the order line, the bill loaded or recalled, priced and
// printed, then received), each against a floor that writes the same rows.
// The rows join the benchmark's table (operationTable()); the plan test runs
// their statements through the database's plan.

#include "ops.h"

#include "outlets/outlet.h"

#include <vector>

namespace hotel::bench {

// A one-item bill of an outlet (restaurant, bar, bakery, fine dining, pool
// bar) at the table typed ("7", or "R205" for a room's order), priced,
// printed and settled: to the room `chargeRoom` by room transfer, or in cash
// when it is 0. Whatever open bill the table has is the one settled.
bool outletBill(Database& db, const ClerkContext& clerk, const outlets::Outlet& o, const QString& table, int chargeRoom,
                const Money& price);

// The desks' rows of the benchmark's table: each desk's whole bill, then
// each of its three saves alone (the order line, the print, the settlement).
std::vector<Operation> deskOperations();

// The desks' own items, which each desk's row makes inside its rolled-back
// run where the hotel has none, made and committed for the runs of a first
// save (each in a process of its own, which sees only committed rows, and
// whose first use of the item tables must not be the benchmark's); and the
// items made so taken away after them.
void commitDeskItems(Database& db);
void removeDeskItems(Database& db);

}  // namespace hotel::bench
