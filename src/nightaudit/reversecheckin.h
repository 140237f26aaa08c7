#pragma once
// The reverse check-in of the administrator's window: a checked-out stay,
// found by its 12-character registration card number, is in house again,
// its room occupied (status 'OK'), every line of its folio open again and
// its check-out record gone.
//
// The lookup tells the window what to say while the number is typed; the
// reverse itself checks everything again at the click, inside its one
// transaction with the business date held (as every save that puts a stay
// in house holds it: a workstation still showing a day closed meanwhile is
// refused with DayClosedError) and the room locked: the number still has closed lines, the
// room is still free, and the stay is set in house only from departed (so a
// stay reversed twice at once is reversed once). The audit row is written
// only when the stay was reversed.
//
// Logic only.

#include "core/context.h"
#include "core/db.h"

#include <QString>

namespace hotel::nightaudit {

struct ReverseLookup {
    enum Kind {
        Incomplete,   // fewer than 12 characters: nothing to do yet
        TooLong,      // more than 12: the box is emptied
        NotFound,     // "This registration number not found"
        RoomTaken,    // "Another guest is in the room."
        RoomFree,     // " The room is Blank."
    };
    Kind kind = Incomplete;
    int room = 0;     // the stay's room (found, taken or free)
};
ReverseLookup lookupReverse(Database& db, const QString& typed);

struct ReverseResult {
    enum Kind {
        Reversed,
        NotFound,      // the number has no closed line (any more)
        RoomTaken,     // another guest is in the room now
        NotDeparted,   // the stay is in house already
    };
    Kind kind = NotFound;
    int room = 0;
};
// After the operator answered Yes; the clerk reopens it (CheckOutBy, audit).
ReverseResult reverseCheckIn(Database& db, const ClerkContext& clerk, const QString& regNo);

}  // namespace hotel::nightaudit
