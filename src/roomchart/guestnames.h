#pragma once
// The in-house guest names per occupied room, in the work table tblGuestName,
// that the room status reports (and the group check-out, and a closed day's
// guest ledger) print beside each room; today's guest ledger joins the same
// select (guestNamesSelect) in its own read. One row per in-house stay of Master whose
// room has in-house guests: the room and, for each guest, the title, two
// blanks, the first name, two blanks and the last name, the guests joined by
// ", ". Each workstation rebuilds and prints only its own rows.
//
// Logic only.

#include "core/db.h"

#include <QDate>

namespace hotel::roomchart {

// The rows the table holds, as a select of (roomno, GuestNames) with no
// value bound: for a read that joins the names in the same statement
// instead of writing them first.
QString guestNamesSelect(const Database& db);

// Empties this workstation's rows and refills them in one INSERT ... SELECT,
// whatever the number of rooms; one transaction. Commit before printing: the
// report engine reads committed rows only.
void rebuildGuestNames(Database& db);

// The same for a closed day, from its guest history (PreviousGuest): one row
// per guest of the day, the title, first and last names joined by two blanks.
void rebuildPreviousGuestNames(Database& db, const QDate& day);

}  // namespace hotel::roomchart
