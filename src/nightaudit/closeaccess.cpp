#include "closeaccess.h"

#include "common/password.h"
#include "common/sitesettings.h"

namespace hotel::nightaudit {

CloseAccess closeAccess(Database& db, const QString& typed)
{
    const QString word = typed.toUpper();
    if (siteCodeMatches(db, QString::fromLatin1(kDayCloseCode), word))
        return CloseAccess::DayClose;
    if (siteCodeMatches(db, QString::fromLatin1(kRoomRentCode), word))
        return CloseAccess::RoomRent;
    return CloseAccess::None;
}

const QString& deliveredDayCloseCode()
{
    static const QString h = hashPassword(QStringLiteral("HARPOONS"));
    return h;
}

const QString& deliveredRoomRentCode()
{
    static const QString h = hashPassword(QStringLiteral("GLACIERS"));
    return h;
}

}  // namespace hotel::nightaudit
