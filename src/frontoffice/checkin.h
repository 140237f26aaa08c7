#pragma once
// The check-in save and the check-in cancel: everything a "&Check In" or a
// "-C-X-L-D-" writes, each in one transaction, from values the registration
// form has gathered. They show nothing themselves; the form asks its
// questions before and shows the refusals and notices they return after the
// transaction has ended. Being free of windows they also run from another
// thread, which is how several workstations saving at once are tested.
//
// Every save takes its locks in one order: the rooms first (all of them, in one
// statement, before anything else), then the reservation rows, then the number
// series. Inside the lock it reads again what the form showed (the room still
// clean and free, the reservation still open, the stay still in house). A save
// that the database picks as the victim of a deadlock or a serialization race
// is run again whole (Database::retrying).

#include "common/db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace hotel::frontoffice {

struct CheckInData {
    Params stay;            // the 65 Master values as the form holds them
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
    double discountPct = 0;         // number of txt1(21)
    double dollarRate = 0;          // Taka per US$
};

struct CheckInResult {
    // ReservationClosed: the reservation room was checked in or cancelled
    // since the form took it over (another workstation got there first).
    enum Kind { Saved, DirtyRoom, Duplicate, Occupied, ReservationClosed };
    Kind kind = Saved;
    QString rcard;          // the card number stored (the last one of a group)
    QStringList notices;    // group: rooms passed over, with the form's message
};

bool isWalkIn(const QString& reservationNo);

CheckInResult saveSingleCheckIn(Database& db, const CheckInData& d);
CheckInResult saveGroupCheckIn(Database& db, const CheckInData& d);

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
    double amount = 0;    // the balance (BalanceDue) or the refund (RefundDue), whole Taka
};

// What a cancel would meet now, read without locks: the form asks for the
// login id only when this says Cancelled.
CancelResult checkCancel(Database& db, const QString& rcard);

// The cancel itself: in one transaction it holds the stay's room, reads the
// stay again (still in house, in that room) and the balance of its own folio
// (its open lines, by its card), and only then marks the stay and its guests
// left, frees the room, ends the room's active group rows, closes the stay's
// open lines and writes the audit row.
CancelResult cancelCheckIn(Database& db, const CancelData& d);

}  // namespace hotel::frontoffice
