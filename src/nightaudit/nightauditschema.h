#pragma once
// The night audit's tables: the day-close log, the day's snapshots (room
// status, stays, guest and city ledger, booked room nights, the ledger
// balance), the group rows of the last rent run and the two ledger views.

namespace hotel::nightaudit {

void registerNightAuditSchema();

}  // namespace hotel::nightaudit
