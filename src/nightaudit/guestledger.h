#pragma once
// The guest ledger the day close prints after its commit (also after a No):
// every row of vwGuestLedger by room, the house account's rows included,
// with the business date, the count of occupied rooms (the rows outside room
// 2000) and the title "Printed by dayclose". The in-house guest names it
// prints beside each room come from tblGuestName (roomchart/guestnames.h),
// which the caller rebuilds first and commits.
//
// Logic only.

#include "core/db.h"
#include "reportengine/report.h"

#include <QDate>

namespace hotel::nightaudit {

// The rows of vwGuestLedger outside the house account.
int occupiedLedgerRooms(Database& db);

// Straight to the printer, as the close prints it.
report::ReportRequest guestLedgerRequest(Database& db, const QDate& businessDate);

}  // namespace hotel::nightaudit
