#pragma once
// The access words of the service entry form's password box that open its
// day close and its room-rent button. Each is a setting kept as a salted
// hash (delivered as HARPOONS and GLACIERS); the typed text is compared
// upper-cased, so letter case does not matter.
//
// Logic only.

#include "core/db.h"

#include <QString>

namespace hotel::nightaudit {

inline constexpr const char* kDayCloseCode = "DayCloseCode";
inline constexpr const char* kRoomRentCode = "RoomRentCode";

enum class CloseAccess { None, DayClose, RoomRent };
CloseAccess closeAccess(Database& db, const QString& typed);

// The delivered words, hashed: each call hashes anew, so only the schema step
// that first writes them calls them.
QString deliveredDayCloseCode();
QString deliveredRoomRentCode();

}  // namespace hotel::nightaudit
