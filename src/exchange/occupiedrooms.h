#pragma once
// The occupied-room list of the exchange desk's picker: the row "0" (a guest
// not in house), then one row per occupied room but the house and cash
// accounts and the extra folio numbers, and the in-house stay of a room.

#include "core/db.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace hotel::exchange {

// "0", then "<room>    <US$ rate>       <type>" per occupied room, in order of
// the room number. One statement.
QStringList occupiedRoomRows(Database& db);

// The room a row stands for: the whole number its first field spells (the
// text before the first blank), so that a room above 9999 reads whole.
int roomOfRow(const QString& row);

struct InHouseGuest {
    QString rcard, passport, nationality, name;  // name: title, first and last name
};
std::optional<InHouseGuest> inHouseGuest(Database& db, int room);

}  // namespace hotel::exchange
