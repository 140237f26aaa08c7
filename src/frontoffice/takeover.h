#pragma once
// The reservation take-over: what the registration form shows of a reservation
// room typed into "Confirmation No. :", read and worked out here with nothing
// shown. The form fills its fields from the result, or says why not. Nothing
// is written: the check-in save marks the reservation arrived.

#include "ratecalc.h"
#include "common/context.h"
#include "common/db.h"

#include <QDate>
#include <QString>

namespace hotel::frontoffice {

struct ReservationTakeOver {
    // NotValid: no reservation room of that key waits for arrival on or after
    // the business date. RoomNotReady: its room is vacant but dirty, out of
    // order, in house use or blocked.
    enum Kind { Taken, NotValid, RoomNotReady };
    Kind kind = NotValid;

    // The reservation room's values, as texts the form shows.
    QString firstName, lastName, passport, nationality, address, persons, nights, company, remark, roomText,
        roomType, rateText, discountPct;
    QString mobile;        // the booking's cell number; empty when none was taken
    QDate arrival, departure;
    int room = 0;          // the booked room; 0: none chosen yet
    TakeOverRent rent;     // the rent grid's values (ratecalc.h)
};

// regProof: the reserved room's key (the tag of txtadreg).
ReservationTakeOver reservationTakeOver(Database& db, const ClerkContext& clerk, const QString& regProof);
// The same for a reservation number (the sharing-guest form's take-over): its
// first room waiting for arrival.
ReservationTakeOver reservationTakeOverByNumber(Database& db, const ClerkContext& clerk, const QString& regno);

}  // namespace hotel::frontoffice
