#pragma once
// The one way an outlet bill (a restaurant's, the laundry's) lands on a
// room's folio: the stay in house read under the transaction the settlement
// holds, and the folio line of the bill filled from it. Both settlements
// call these and then post the line through the folio line writer. The
// desks' windows read the same stay (is the room in house, its guest's name,
// its own rates) and the same list of a room's guests.
//
// Logic only.

#include "core/context.h"
#include "core/db.h"
#include "core/money.h"
#include "core/rows.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace hotel::pos {

// The in-house stay of a room, as a bill line to its folio needs it.
struct RoomStay {
    bool inHouse = false;
    bool noPosting = false;  // the stay takes no charges (Master.NoPost = 1)
    QString rcard, name, passport, nat, address, company, guestType;
    int routing = 0;         // Cto1.cto of the room's service group
    bool routed = false;     // the room has its Cto1 row of that group: a line to its folio is
                             //   filed on the guest's or the company's bill by it, and with none
                             //   it would be filed by a guess, so no posting is made
    QString title, firstName, lastName;  // gname2, fname, lname as stored (empty when missing)
    Money service, vat;      // the stay's own service charge and VAT percentages
};

// The stay in house in `room` (the first by card when there are two), with
// the routing of its `serviceGroup` ("FOOD" for the outlets and the laundry).
// The name is the first and last name joined by a blank, and empty when
// either is missing.
RoomStay roomStay(Database& db, int room, const QString& serviceGroup = QStringLiteral("FOOD"));
// The same read as a one-row subquery (its values bound from `p`: the
// service group, then the room), for a caller that joins it to a read of its
// own, and the stay from the columns it gives (none when they are NULL).
QString roomStaySelect(int room, const QString& serviceGroup, Params& p);
RoomStay roomStayOf(const RecordSet& rs);

// The guests staying in a room (MasterSub), each "title  first  last".
struct GuestListing {
    enum class Leave {
        None,        // every guest row
        Blank,       // not a row whose title and both names are empty
        Incomplete,  // not a row missing its title or a name part
    };
    Leave leaveOut = Leave::None;
    bool byName = false;     // ordered by first, then last name; else as stored
};
struct RoomGuests {
    bool found = false;      // the room has guest rows (before any is left out)
    QStringList names;
    QString company;         // the first row's Nameco
};
RoomGuests roomGuests(Database& db, int room, const GuestListing& how = {});

// One outlet bill as a folio charge.
struct RoomCharge {
    QDate date;
    int room = 0;
    QString title;           // Sname
    Money amount, service, vat;
    QString code;            // scode
    int bill = 0;            // sel, and trbillno as text
    std::optional<Money> foodPart;  // st; none: left to the table's default
    int paidOut = 0;         // paid_out: which desk posted it (0: none, left to the table's default)
    bool remarks = true;     // MgRemarks and GstRemarks "N/A" (false: left to the table's default)
    bool clerkShift = true;  // fldShiftId: the clerk's shift (false: none)
    std::optional<Money> express;  // Balance: the laundry's express surcharge
    QString orderNo;               // trbillno; empty: the bill number
    // regno: the desk that posted it (its key). With `sel` and the date it
    // finds the bill's line again after the front office re-coded it
    // (scode, trbillno); empty: none.
    QString desk;
};

// The folio line of the charge on the stay, with the clerk's user and shift
// and the time of day: the columns a desk's posting names and no others
// (posted by folio::postNamedLine, so the rate, mark, pay word, balance and
// print columns keep the table's defaults).
Row roomChargeLine(const RoomStay& stay, const RoomCharge& c, const ClerkContext& clerk);

}  // namespace hotel::pos
