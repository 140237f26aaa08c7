/*
 * Writes edited nights back by comparing each with the stored text under a lock. The valid rooms
 * are collected first, then locked and read again, and the edits are split into those still
 * matching their read text and those changed meanwhile. The matching ones are grouped by room and
 * handed over in one call before the commit.
 */
#include "controlsave.h"

#include "controlchart.h"
#include "folio/foliobalance.h"
#include "reservations/chartmarks.h"

#include <QHash>
#include <QMap>
#include <algorithm>

namespace hotel::roomcontrol {

using folio::placeholders;

ChartSaveResult saveChart(Database& db, const ChartSave& save)
{
    ChartSaveResult result;
    QVector<int> rooms;
    for (const NightEdit& e : save.nights)
        if (e.room > 0 && e.day >= 1 && e.day <= kDays)
            rooms << e.room;
    // Sorted and made unique so that each room is bound once; with no valid room left, the save
    // ends before a transaction is opened.
    std::sort(rooms.begin(), rooms.end());
    rooms.erase(std::unique(rooms.begin(), rooms.end()), rooms.end());
    if (rooms.isEmpty())
        return result;

    db.retrying([&] {
        // The body can run again on a retry, so counts and lists from an abandoned attempt must be
        // dropped first.
        result = {};
        Transaction t(db);
        Params roomParams;
        for (int room : rooms)
            roomParams << room;
        // Changes no value; the update is there for its row locks, which must be held before the
        // nights are read, or a mark could arrive between comparison and write.
        db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No IN (%1)").arg(placeholders(rooms.size())),
                roomParams);

        QStringList days;
        for (int day = 1; day <= kDays; ++day)
            days << QStringLiteral("fld%1").arg(day);
        Params p{save.month, save.year};
        p += roomParams;
        const RecordSet stored = db.query(QStringLiteral("SELECT fldRoom, %1 FROM tblRaseControl WHERE fldMonth = ? "
                                                         "AND fldYear = ? AND fldRoom IN (%2)")
                                              .arg(days.join(QStringLiteral(", ")), placeholders(rooms.size())),
                                          p);
        QHash<int, int> rowOf;  // room -> row of `stored`
        for (int r = 0; r < stored.rowCount(); ++r)
            rowOf.insert(int(variantNumber(stored.at(r, "fldRoom"))), r);

        QMap<int, reservations::MonthNights> writes;  // by room, so rooms go in number order
        for (const NightEdit& e : save.nights) {
            if (e.room <= 0 || e.day < 1 || e.day > kDays)
                continue;
            const auto row = rowOf.constFind(e.room);
            if (row == rowOf.constEnd() && e.roomType.trimmed().isEmpty())
                continue;  // no month row and no type to make one under
            // A missing month row counts as an empty night, so an edit passes here only if the
            // grid had read it as empty too.
            const QString now = row == rowOf.constEnd() ? QString() : variantText(stored.at(*row, QStringLiteral("fld%1").arg(e.day)));
            if (now != e.read) {
                result.changedMeanwhile << e;
                result.storedNow << now;
                continue;
            }
            reservations::MonthNights& w = writes[e.room];
            w.room = e.room;
            w.roomType = e.roomType;
            // Two edits of the same room and day leave the later text.
            w.nights.insert(e.day, e.text);
            ++result.written;
        }
        reservations::writeMonthNights(db, save.month, save.year, writes.values());
        t.commit();
    });
    return result;
}

}  // namespace hotel::roomcontrol
