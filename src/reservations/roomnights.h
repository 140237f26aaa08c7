#pragma once
// The one writer of booked room-nights (tblRoomControlTARN): one row per
// owner and night, the owner being a reserved room's key (RegProof) or, once
// checked in, the stay's card number. The availability chart counts the rows
// per room type and night. The reservation saves and the registration's
// check-in both write through here, inside their own transactions.

#include "core/db.h"
#include "core/joinedwrites.h"

#include <QDate>
#include <optional>
#include <QStringList>

namespace hotel::reservations {

// Replaces the owners' nights by the nights from `from` up to the day before
// `to` (none when `to` is not after `from`), all under `roomType` (trimmed).
// One delete and one insert whatever the number of owners and nights.
void writeRoomNights(Database& db, const QStringList& owners, const QString& roomType, const QDate& from,
                     const QDate& to);
inline void writeRoomNights(Database& db, const QString& owner, const QString& roomType, const QDate& from,
                            const QDate& to)
{
    writeRoomNights(db, QStringList{owner}, roomType, from, to);
}

// Removes every night of the owners; the statement that does it, for a save
// that sends it with others (core/joinedwrites.h), none for no owner.
void deleteRoomNights(Database& db, const QStringList& owners);
std::optional<JoinedWrite> roomNightsRemoval(const QStringList& owners);

// Removes the nights of every active, not yet arrived room of a booking; the
// rooms checked in keep theirs (they belong to the stay's card by then).
void deleteBookingNights(Database& db, qint64 regno);

}  // namespace hotel::reservations
