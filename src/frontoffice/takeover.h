#pragma once
// The reservation take-over: what the registration form shows of a reservation
// room typed into "Confirmation No. :", read and worked out here with nothing
// shown. The form fills its fields from the result, or says why not. Nothing
// is written: the check-in save marks the reservation arrived.

#include "ratecalc.h"
#include "core/context.h"
#include "core/db.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace hotel::frontoffice {

// One reservation room waiting for arrival (not arrived and, unless asked
// otherwise, not cancelled), read for a take-over into check-in: the registration form's, the arrival list's
// and the room chart's. The row is read once and by name; each take-over
// turns the values into its own form's texts, so the values that the three
// show differently (the rate, the departure, the upgrade and percentages)
// come as they are stored.
struct ReservedRoom {
    // NotFound: no such room waits. RoomNotReady: its room is vacant but
    // dirty, out of order, in house use or blocked (rooms::kTakeOverRule).
    enum Kind { Found, NotFound, RoomNotReady };
    Kind kind = NotFound;

    int room = 0;             // roomno; 0 when none is chosen
    bool roomChosen = false;  // roomno is not empty (NULL)
    QString roomText;         // roomno as the row holds it
    QString firstName, lastName, passport, nationality, address, persons, nights, company, remark, roomType,
        discountPct, roomKind, phone, title, dropTime, drop, vendor, children, grade;
    QDate arrival, departure;
    QString departureText;    // Departure_Date as the row holds it
    QVariant rate, upgrade, service, vat;
    Money rateAmount;         // rate, read exactly (RecordSet::money)
    int profileId = 0;        // fldID: the booking's guest profile, 0 for none
};

// How the room is looked up: by its room key (RegProof) or by its
// reservation number (Regno, the first room by room key). `arrivingFrom`,
// when given, leaves out rooms due before that day. The arrival lists take a
// room cancelled since they were filled too (AnyCondition): their lists hold
// active rooms only, and the check-in save refuses a cancelled one.
enum class ReservedRoomKey { RoomKey, ReservationNo };
enum class ReservedRoomCondition { ActiveOnly, AnyCondition };
ReservedRoom readReservedRoom(Database& db, ReservedRoomKey by, const QString& key,
                              const std::optional<QDate>& arrivingFrom = std::nullopt,
                              ReservedRoomCondition condition = ReservedRoomCondition::ActiveOnly);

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
