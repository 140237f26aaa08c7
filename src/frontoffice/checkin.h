#pragma once
// The check-in save and the check-in cancel: everything a "&Check In" or a
// "-C-X-L-D-" writes, each in one transaction, from values the registration
// form has gathered. They show nothing themselves; the form asks its
// questions before and shows the refusals and notices they return after the
// transaction has ended. Being free of windows they also run from another
// thread, which is how several workstations saving at once are tested.
//
// Every save takes its locks in one order: the business date first (read
// under its lock and the stay registered on it; a clerk still showing a day
// closed meanwhile is refused with DayClosedError, core/businessdate.h),
// then the rooms (all of them, in one statement), then the reservation rows,
// then the number series. Inside the lock it reads again what the form showed (the room still
// clean and free, the reservation still open, the stay still in house). A save
// that the database picks as the victim of a deadlock or a serialization race
// is run again whole (Database::retrying).

#include "core/context.h"
#include "core/db.h"
#include "core/money.h"
#include "core/rows.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace hotel::frontoffice {

struct CheckInData {
    Row stay;               // the Master columns as the form holds them, by name
    QString guestType;      // Combo2
    int roomNo = 0;         // number of txt1(15)
    QString reservationNo;  // text of txtadreg: "0" (or empty) for a walk-in
    QString regProof;       // tag of txtadreg: the reserved room's key
    QString roomType;       // txt1(20)
    QDate checkIn;          // dtpCheckInDate
    QDate checkOut;         // dtpCheckOutDate
    int nights = 0;         // number of txt1(14)
    QString guestName;      // title, first and last name, for the advance lines
    QString takaText;       // text of txt1(22), for the audit row

    // Group check-in: the rooms of the picker that supplies them.
    bool transferToMaster = false;  // its "Transfer To Master Room Rent"
    QStringList groupEntries;       // its selected lines, in list order
    Money discountPct;              // number of txt1(21)
    Money dollarRate;               // Taka per US$
};

struct CheckInResult {
    // ReservationClosed: the reservation room was checked in or cancelled
    // since the form took it over (another workstation got there first).
    // CardsUsedUp: the business date's 9999 registration card numbers (all
    // a group needs) are not left; nothing is saved.
    enum Kind { Saved, DirtyRoom, Duplicate, Occupied, ReservationClosed, CardsUsedUp };
    Kind kind = Saved;
    QString rcard;          // the card number stored (a group: the master room's)
    QStringList notices;    // group: rooms passed over, with the form's message
};

bool isWalkIn(const QString& reservationNo);

// The clerk's context gives the business date the card numbers are drawn
// for, the shift of the advance lines and the name on the audit row.
CheckInResult saveSingleCheckIn(Database& db, const ClerkContext& clerk, const CheckInData& d);
CheckInResult saveGroupCheckIn(Database& db, const ClerkContext& clerk, const CheckInData& d);

// Runs inside the save, right after the room (and the reservation) was found
// free and before the stay is written. Tests use it to let a second
// workstation try the same room or reservation.
std::function<void()>& afterRoomCheckedHook();

// The in-house test of a room: a Master row with gust = 1.
bool roomInHouse(Database& db, int room);

// ---- check-in cancel

struct CancelData {
    QString rcard;      // txt1(29): the stay to cancel
    QString guestType;  // Combo2, for the audit row
    QString takaText;   // txt1(22), for the audit row
    QString guestName;  // first and last name, for the audit row
};

struct CancelResult {
    enum Kind { Cancelled, BalanceDue, RefundDue, NotInHouse };
    Kind kind = Cancelled;
    int room = 0;         // the stay's room as the database holds it
    Money amount;         // the balance (BalanceDue) or the refund (RefundDue), whole Taka
};

// What a cancel would meet now, read without locks: the form asks for the
// login id only when this says Cancelled.
CancelResult checkCancel(Database& db, const QString& rcard);

// The cancel itself: in one transaction it holds the business date (a
// workstation still showing a closed day is refused, DayClosedError) and the
// stay's room, reads the stay again (still in house, in that room) and the
// balance of the room's folio (every open line of the room), and only then
// marks the stay and its guests left, frees the room, ends the room's active
// group rows, closes every open line of the room (the lines the balance was
// tested over) and writes the audit row.
CancelResult cancelCheckIn(Database& db, const ClerkContext& clerk, const CancelData& d);

}  // namespace hotel::frontoffice
