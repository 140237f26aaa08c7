/*
 * Keeps one list of outlet checks for the whole program and asks them about unsettled bills.
 * Outlets add themselves through registerPendingBillCheck, and the room questions walk the list in
 * order, so an outlet's position decides which name is reported when several have a bill. A check
 * can answer through an SQL selection or through a function; where both are set, the selection is
 * used.
 */
#include "outletbills.h"

#include <QVector>
#include <utility>

namespace hotel::folio {

static QVector<std::pair<QString, PendingBillCheck>>& checks()
{
    // Built on first use, so a registration made during start-up finds the list ready.
    static QVector<std::pair<QString, PendingBillCheck>> list;
    return list;
}

void registerPendingBillCheck(const QString& key, PendingBillCheck check)
{
    for (auto& entry : checks()) {
        if (entry.first == key) {
            // Replacing in place keeps the check's position in the order. One that is unregistered
            // and then registered again goes to the end instead.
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
    const auto& list = checks();
    // The loop header does not advance i: either the inner loop moves it past a run, or the single
    // check below does.
    for (qsizetype i = 0; i < list.size();) {
        // A run of tests given as selections: one statement answers which
        // of them, in order, finds a bill first.
        QStringList whens;
        Params values;
        QVector<qsizetype> run;
        // With selections for A, B and D but only a function for C, the database is asked about A
        // and B together, then C, then D, so the registered order still holds. The values are
        // appended in the order of the EXISTS texts, which is the order their placeholders bind
        // in.
        for (; i < list.size() && list[i].second.pendingQuery; ++i) {
            const auto [sql, params] = list[i].second.pendingQuery(room, day);
            whens << QStringLiteral("WHEN EXISTS (%1) THEN %2").arg(sql).arg(run.size());
            values += params;
            run << i;
        }
        if (!run.isEmpty()) {
            // CASE yields the first WHEN that is true, so the earliest outlet of the run wins. The
            // number is a position in the run, which run[hit] turns back into a position in the
            // list.
            const qint64 hit = qRound64(variantNumber(
                db.scalar(QStringLiteral("SELECT CASE %1 ELSE -1 END").arg(whens.join(QLatin1Char(' '))), values)));
            if (hit >= 0 && hit < run.size())
                return list[run[hit]].second.outlet;
            continue;
        }
        const PendingBillCheck& check = list[i++].second;
        // A check with neither a selection nor a function is passed over.
        if (check.pending && check.pending(db, room, day))
            return check.outlet;
    }
    return QString();
}

std::optional<PendingOutletSql> pendingOutletBillSql(int room, const QDate& day)
{
    PendingOutletSql s;
    QStringList whens;
    for (const auto& entry : checks()) {
        // Leaving such a check out would let its bill go unnoticed, so the whole expression is
        // withheld.
        if (!entry.second.pendingQuery)
            return std::nullopt;
        const auto [sql, params] = entry.second.pendingQuery(room, day);
        whens << QStringLiteral("WHEN EXISTS (%1) THEN %2").arg(sql).arg(s.outlets.size());
        s.params += params;
        s.outlets << entry.second.outlet;
    }
    // A CASE without any WHEN is not valid SQL, so an empty list gives the plain value for no
    // bill.
    s.expression = whens.isEmpty() ? QStringLiteral("-1")
                                   : QStringLiteral("CASE %1 ELSE -1 END").arg(whens.join(QLatin1Char(' ')));
    return s;
}

QString PendingOutletSql::outletOf(const QVariant& value) const
{
    const qint64 hit = qRound64(variantNumber(value));
    // Any value outside the outlets, -1 included, gives the empty text.
    return hit >= 0 && hit < outlets.size() ? outlets[hit] : QString();
}

std::optional<bool> outletBillPendingOnDay(Database& db, const QString& key, const QDate& day)
{
    for (const auto& entry : checks()) {
        if (entry.first != key)
            continue;
        // Keys are unique in the list, so at most one entry gets this far.
        if (entry.second.pendingOnDayQuery) {
            const auto [sql, params] = entry.second.pendingOnDayQuery(day);
            return db.exists(sql, params);
        }
        if (entry.second.pendingOnDay)
            return entry.second.pendingOnDay(db, day);
    }
    return std::nullopt;
}

}  // namespace hotel::folio
