#pragma once
// The occupied-room list of the sharing-guest form: the current room's
// in-house guests, the other occupied rooms and a picked room's guests; a
// sharing guest moved into another occupied room's stay (his old row kept as
// a closed history row under a new guest number) or let leave while the stay
// goes on (logged in the check-out log). Each action is one transaction that
// takes the rooms' locks, reads again that the guest is still in house in
// the current room, that he is not its last guest and, for a move, that the
// picked room still holds a stay; a refusal writes nothing. No stay, room
// status, person count or folio line changes here.

#include "core/context.h"
#include "core/db.h"

#include <QString>
#include <QStringList>

namespace hotel::arrivals {

// The house account's room, never offered as a room to move into.
constexpr int kHouseAccountRoom = 2000;

struct RoomGuests {
    QStringList lines;  // List1: guest number, two blanks, room, two blanks, name, " - ", nationality
    QString rcard;      // the card of the room's stay (of its first guest row)
};
RoomGuests currentRoomGuests(Database& db, int room);
// List3: name, " - ", nationality.
QStringList pickedRoomGuests(Database& db, int room);
// List2: every other occupied room but the house account, by number.
QStringList occupiedRooms(Database& db, int currentRoom);

struct RoomListResult {
    enum Kind {
        Done,
        LastGuest,  // the guest is the room's only in-house guest
        GuestGone,  // the guest left or moved meanwhile
        StayGone,   // the picked room has no in-house stay any more
    };
    Kind kind = Done;
    QString historyNo;  // a move: the guest number of the closed history row
};

// "&Change Guest"
RoomListResult moveGuest(Database& db, const ClerkContext& clerk, const QString& guestNo, int fromRoom, int toRoom);
// "&Guest Out": on the business date held under the close's lock (DayClosedError
// when the day the clerk was shown has been closed meanwhile).
RoomListResult letGuestLeave(Database& db, const ClerkContext& clerk, const QString& guestNo, int room);

QString roomListResultText(RoomListResult::Kind kind, bool move);

}  // namespace hotel::arrivals
