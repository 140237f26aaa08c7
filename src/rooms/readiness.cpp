#include "rooms/readiness.h"

#include <QStringList>

namespace hotel::rooms {

namespace {

QString statusList(const ReadyRule& rule)
{
    // Lower-case literals against LOWER(status): the same on SQLite, whose
    // comparison is case-exact, and on PostgreSQL.
    QStringList s{QStringLiteral("'vacant dust'"), QStringLiteral("'out of order'")};
    if (rule.houseUseRefused)
        s << QStringLiteral("'house use'");
    if (rule.blockRefused)
        s << QStringLiteral("'block'");
    if (rule.outOfServiceRefused)
        s << QStringLiteral("'out of service'");
    return s.join(QStringLiteral(", "));
}

QString statusColumn(const QString& alias)
{
    return alias.isEmpty() ? QStringLiteral("status") : alias + QStringLiteral(".status");
}

}  // namespace

QString readyStatusSql(const ReadyRule& rule, const QString& alias)
{
    return QStringLiteral("LOWER(%1) NOT IN (%2)").arg(statusColumn(alias), statusList(rule));
}

QString notReadyStatusSql(const ReadyRule& rule, const QString& alias)
{
    return QStringLiteral("LOWER(%1) IN (%2)").arg(statusColumn(alias), statusList(rule));
}

bool vacantRoomNotReady(Database& db, int room, const ReadyRule& rule)
{
    return db.exists(QStringLiteral("SELECT 1 FROM rlist WHERE Room_No = ? AND gust = 0 AND ")
                         + notReadyStatusSql(rule),
                     {room});
}

}  // namespace hotel::rooms
