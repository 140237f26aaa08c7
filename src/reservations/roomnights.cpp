/*
 * Replaces and removes booked nights by owner key. Owner lists are trimmed and freed of blanks and
 * repeats before they reach a statement, and the removal exists as a bare statement so that a
 * joined save and a direct call delete alike.
 */
#include "roomnights.h"

#include "core/helpers.h"

namespace hotel::reservations {

// Each row binds three values, so a full statement binds 15,000.
static constexpr int kRowsPerStatement = 5000;

static QString placeholders(int n)
{
    QStringList m;
    m.reserve(n);
    for (int i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QLatin1Char(','));
}

// "A " and "A" are one owner; kept as two, they would store each night twice.
static QStringList trimmed(const QStringList& owners)
{
    QStringList t;
    for (const QString& o : owners)
        if (!o.trimmed().isEmpty())
            t << o.trimmed();
    t.removeDuplicates();
    return t;
}

// An empty list must not reach the statement, as "IN ()" is not standard SQL.
std::optional<JoinedWrite> roomNightsRemoval(const QStringList& owners)
{
    const QStringList keys = trimmed(owners);
    if (keys.isEmpty())
        return std::nullopt;
    Params p;
    for (const QString& k : keys)
        p << k;
    return JoinedWrite{QStringLiteral("DELETE FROM tblRoomControlTARN WHERE CardNo IN (%1)").arg(placeholders(int(keys.size()))),
                       p};
}

void deleteRoomNights(Database& db, const QStringList& owners)
{
    if (const std::optional<JoinedWrite> w = roomNightsRemoval(owners))
        db.exec(w->sql, w->params);
}

void writeRoomNights(Database& db, const QStringList& owners, const QString& roomType, const QDate& from,
                     const QDate& to)
{
    const QStringList keys = trimmed(owners);
    if (keys.isEmpty())
        return;
    // Keeps the removal and the inserts together: a failed insert must not leave the owners
    // without nights.
    Transaction t(db);
    deleteRoomNights(db, keys);
    if (from.isValid() && to.isValid() && from < to) {
        QStringList rows;
        Params p;
        // A room with no type books its nights under the empty type, never NULL.
        const QString type = storedText(roomType.trimmed());
        auto flush = [&] {
            if (rows.isEmpty())
                return;
            db.exec(QStringLiteral("INSERT INTO tblRoomControlTARN(roomtype, date, roomno, CardNo) VALUES ")
                        + rows.join(QLatin1Char(',')),
                    p);
            rows.clear();
            p.clear();
        };
        // The departure night is not booked: 3 to 5 March stores the 3rd and the 4th.
        for (const QString& k : keys)
            for (QDate night = from; night < to; night = night.addDays(1)) {
                rows << QStringLiteral("(?,?,1,?)");
                p << type << night << k;
                // Well inside what one statement may bind on either database;
                // only a booking of many rooms for most of a year needs two.
                if (rows.size() == kRowsPerStatement)
                    flush();
            }
        // Sends the rows left over from the last full batch, if there are any.
        flush();
    }
    t.commit();
}

// The keys come from reseSub as it stands, so call this before a save changes ar or fldCondition.
void deleteBookingNights(Database& db, qint64 regno)
{
    db.exec(QStringLiteral("DELETE FROM tblRoomControlTARN WHERE CardNo IN (SELECT RegProof FROM reseSub "
                           "WHERE Regno = ? AND ar = 0 AND fldCondition = 'Y')"),
            {regno});
}

}  // namespace hotel::reservations
