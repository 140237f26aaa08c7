#pragma once
// The check-in save: everything a "&Check In" writes, in one transaction, from
// values the registration form has gathered. It shows nothing itself; the form
// shows the refusals and notices it returns. Being free of windows it also runs
// from another thread, which is how two workstations saving at once are tested.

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
    enum Kind { Saved, DirtyRoom, Duplicate, Occupied };
    Kind kind = Saved;
    QString rcard;          // the card number stored (the last one of a group)
    QStringList notices;    // group: rooms passed over, with the form's message
};

bool isWalkIn(const QString& reservationNo);

CheckInResult saveSingleCheckIn(Database& db, const CheckInData& d);
CheckInResult saveGroupCheckIn(Database& db, const CheckInData& d);

// Runs inside the save, right after the room was found free and before the
// stay is written. Tests use it to let a second workstation try the same room.
std::function<void()>& afterRoomCheckedHook();

// The in-house test of a room: a Master row with gust = 1.
bool roomInHouse(Database& db, int room);

}  // namespace hotel::frontoffice
