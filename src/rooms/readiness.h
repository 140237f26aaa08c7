#pragma once
// Whether a vacant room can take a guest, decided in one place. The room
// status is typed by hand in places and compared case-blind everywhere,
// so "House use" and "House Use" are one status on both databases.
//
// The windows that ask differ in which statuses stop them, and that is
// kept: each caller names what it refuses beyond the common two, dust and
// out of order.

#include "core/db.h"

#include <QString>

namespace hotel::rooms {

struct ReadyRule {
    bool houseUseRefused = true;      // "House Use" is not ready
    bool blockRefused = true;         // a "Block"ed room is not ready
    bool outOfServiceRefused = false; // "Out Of Service" is not ready
};

// The take-overs of a booking into check-in: dust, out of order, house use
// and block refuse.
inline constexpr ReadyRule kTakeOverRule{};
// The group check-in from a booking: a blocked room is the group's own.
inline constexpr ReadyRule kGroupCheckInRule{true, false, false};
// The list of rooms free for a walk-in: out of service refuses, a block
// does not.
inline constexpr ReadyRule kFreeRoomListRule{true, false, true};
// A room change: only dust and out of order stop the move.
inline constexpr ReadyRule kRoomChangeRule{false, false, false};

// An SQL condition on `rlist`'s `status` (unqualified, or `alias.status`
// when `alias` is given) that holds when the status lets a guest in. A
// NULL status holds neither this nor its negation, as before.
QString readyStatusSql(const ReadyRule& rule, const QString& alias = QString());
// The condition that holds when the status keeps a guest out.
QString notReadyStatusSql(const ReadyRule& rule, const QString& alias = QString());

// True when `room` is vacant (gust = 0) under a status that keeps a guest
// out: the take-overs' refusal. An occupied or unknown room is not this.
bool vacantRoomNotReady(Database& db, int room, const ReadyRule& rule = kTakeOverRule);

}  // namespace hotel::rooms
