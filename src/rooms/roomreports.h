#pragma once
// The database view the room-rate categorisation report reads.

#include "core/db.h"

namespace hotel::rooms {

// vwRoomRateCategorization: every stay in house at some time within the
// report date range of ParaDate (arrival not after Ldate, departure not before
// Fdate), with its room, guest, company, dates, nights and rate (US$, and the
// Taka rent beside it). ParaDate holds a range per workstation: a selection
// binds its own with "fldWorkstation = ?". Registered after the registration
// tables it reads.
void registerRoomViews();

}  // namespace hotel::rooms
