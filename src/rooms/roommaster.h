#pragma once
// The saves of the room master and the room types, from the values their
// windows gather. Each writes in one transaction and reads again under it
// what the window showed (the room still there, still vacant; the type
// still there); nothing is shown here: the window asks first and says what
// came of it after.

#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QString>

namespace hotel::rooms {

// ---- rooms (frmroomentry)

struct RoomEntry {
    int roomNo = 0;       // number of Text1
    QString roomType;     // cboRoom
    Money usdRate;        // Text3: the single rate in US$ (Drate)
    Money takaRent;       // Text2: the rent in Taka (Rent_taka)
    QString shortName;    // txtType
    QString description;  // Text4
};

struct RoomSaveResult {
    // AlreadyExists: a new room's number is taken, with its routing rows.
    // RoutingAdded: the number is taken by a room that had no routing rows,
    // which it now has. NotFound: no room of the number to update. InUse: a
    // room to delete has a guest in house.
    enum Kind { Saved, AlreadyExists, RoutingAdded, NotFound, InUse };
    Kind kind = Saved;
};

// A new room with its routing rows (every service group on the guest's bill)
// and its own sub-room row; rows a room of this number left long ago go
// first. The clerk's id goes into CreatedBy. An existing room is left as it
// is, but gets the routing rows and sub-room row it lacks.
RoomSaveResult saveNewRoom(Database& db, const ClerkContext& clerk, const RoomEntry& room);
// The room's type, rates, short name and description. A vacant room starts
// on the guest bill for every service group again; an occupied one keeps
// its stay's routing (missing rows are added).
RoomSaveResult updateRoom(Database& db, const RoomEntry& room);
// The room, its sub-room rows and its routing rows, unless a guest is in
// house (read under the room's lock).
RoomSaveResult deleteRoom(Database& db, int roomNo);
// The in-house test the window asks before its question.
bool roomOccupied(Database& db, int roomNo);

// ---- room types (frmroomtype)

struct RoomTypeEntry {
    QString name;       // Combo1, without blanks at its ends
    Money single;       // Text1: the single rate in US$
    QString shortName;  // Text2
    Money dbl;          // Text3: the double rate in US$
};

struct RoomTypeSaveResult {
    enum Kind { Saved, AlreadyExists, NotFound };
    Kind kind = Saved;
};

RoomTypeSaveResult saveNewRoomType(Database& db, const RoomTypeEntry& type);
// The type's rates and short name; then every type's rates go to its rooms
// at the dollar rate (pushAllTypeRates), this type's new ones included.
RoomTypeSaveResult updateRoomType(Database& db, const RoomTypeEntry& type, Money dollarRate);

}  // namespace hotel::rooms
