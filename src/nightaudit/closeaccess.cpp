/*
 * Matches a typed word against two site codes to tell which close action it opens, and hashes the
 * delivered words.
 */
#include "closeaccess.h"

#include "core/password.h"
#include "core/sitesettings.h"

namespace hotel::nightaudit {

CloseAccess closeAccess(Database& db, const QString& typed)
{
    const QString word = typed.toUpper();
    // Tested first, so if both codes held the same word, it would open the day close.
    if (siteCodeMatches(db, QString::fromLatin1(kDayCloseCode), word))
        return CloseAccess::DayClose;
    if (siteCodeMatches(db, QString::fromLatin1(kRoomRentCode), word))
        return CloseAccess::RoomRent;
    return CloseAccess::None;
}

QString deliveredDayCloseCode() { return hashPassword(QStringLiteral("HARPOONS")); }

QString deliveredRoomRentCode() { return hashPassword(QStringLiteral("GLACIERS")); }

}  // namespace hotel::nightaudit
