#include "outletbills.h"

#include <QVector>
#include <utility>

namespace hotel::folio {

static QVector<std::pair<QString, PendingBillCheck>>& checks()
{
    static QVector<std::pair<QString, PendingBillCheck>> list;
    return list;
}

void registerPendingBillCheck(const QString& key, PendingBillCheck check)
{
    for (auto& entry : checks()) {
        if (entry.first == key) {
            entry.second = std::move(check);
            return;
        }
    }
    checks().push_back({key, std::move(check)});
}

void unregisterPendingBillCheck(const QString& key)
{
    checks().removeIf([&key](const auto& entry) { return entry.first == key; });
}

const QVector<std::pair<QString, PendingBillCheck>>& pendingBillChecks() { return checks(); }

QString pendingOutletBill(Database& db, int room, const QDate& day)
{
    for (const auto& entry : checks())
        if (entry.second.pending && entry.second.pending(db, room, day))
            return entry.second.outlet;
    return QString();
}

std::optional<bool> outletBillPendingOnDay(Database& db, const QString& key, const QDate& day)
{
    for (const auto& entry : checks())
        if (entry.first == key && entry.second.pendingOnDay)
            return entry.second.pendingOnDay(db, day);
    return std::nullopt;
}

}  // namespace hotel::folio
