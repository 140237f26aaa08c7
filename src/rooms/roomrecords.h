#pragma once
// What the rest of the program uses of the room records: the service groups of
// the company-or-guest routing, the routing and sub-room rows a room needs,
// and the push of a type's rack rates to its rooms (the Taka per US$ is
// core/dollarrate.h).

#include "core/db.h"
#include "core/money.h"

#include <QString>
#include <QStringList>

namespace hotel::rooms {

// The 29 service groups (Cto1.SERNAME) every room has a routing row for, in
// the order they are created.
const QStringList& routingGroups();

// Adds, with cto 0 (guest bill), the routing rows of the room that are missing;
// rows already there keep their cto. Returns the number of rows added.
int addRoutingRows(Database& db, int roomNo);

// True when the room has a routing row for every one of the groups.
bool hasEveryRoutingRow(Database& db, int roomNo, const QStringList& groups);
// Routes the listed groups of the room: those in `company` to the company's
// bill, the others to the guest's. Every listed group or none: a room without
// one of the routing rows keeps all its flags (false then). One transaction,
// the room's routing rows locked before they are read again.
bool setRouting(Database& db, int roomNo, const QStringList& groups, const QStringList& company);

// The room's own sub-room row (room, room, 1), unless it is there already.
void addOwnRoomGroupRow(Database& db, int roomNo);

// The hotel's number of rooms: the rooms of rlist but the folio and
// PREMIUM ROOM-E rooms and the pseudo rooms (the house account 2000 and the
// outlets' room numbers), as the availability chart counts them. The room
// count of every occupancy percentage: the login's RoomCount, the
// availability chart's all-types figure and the night audit's statistics.
int hotelRoomCount(Database& db);
// The same count as a query of its own, for a report to read beside its
// other figures in one statement.
QString hotelRoomCountQuery();

// Sets the rack rates of every room of the type: Drate = single, Drate2 and
// Drate3 = double, and their Taka values at the given dollar rate, unrounded.
// Returns the number of rooms changed.
int pushTypeRates(Database& db, const QString& roomType, Money single, Money dbl, Money dollarRate);

// The push above for every room type (an empty rate counts as 0). One
// transaction. A dollar rate that is not more than 0 is refused (DbError).
void pushAllTypeRates(Database& db, Money dollarRate);

// A number as plain text: no grouping, no padding, no exponent for ordinary
// amounts (8500, 6757.5).
QString plainNumber(Money v);

}  // namespace hotel::rooms
