#pragma once
// The database view the room-rate categorisation report reads.

#include "common/db.h"

namespace hotel::rooms {

// vwRoomRateCategorization: every stay in house at some time within the
// report date range of ParaDate (arrival not after Ldate, departure not before
// Fdate), with its room, guest, company, dates, nights and rate (US$, and the
// Taka rent beside it). ParaDate holds a range per workstation: a selection
// binds its own with "fldWorkstation = ?". Reads the registration tables, which are created after
// the room tables, so the view is made when it is first wanted. Call it outside
// a transaction: a failed probe would spoil one.
void ensureRoomRateCategorizationView(Database& db);

}  // namespace hotel::rooms
