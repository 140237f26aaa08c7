/*
 * Replaces the note with one naming the in-house rooms that share the room's group number, such as
 * "Sub Rooms: 102,105" for room 101.
 */
#include "cardnote.h"

#include "core/helpers.h"

#include <QStringList>

namespace hotel::frontoffice {

void writeCardNote(Database& db, int room, const ClerkContext& clerk)
{
    WorkTable message(db, QStringLiteral("tblMessage"));
    Transaction t(db);
    message.clear();
    // A single check-in stores DD 0; without DD > 0 such unrelated stays would be listed as one
    // group.
    const RecordSet stay =
        db.query(QStringLiteral("SELECT DD FROM Master WHERE gust = 1 AND DD > 0 AND roomno = ?"), {room});
    if (!stay.isEmpty()) {
        const RecordSet others = db.query(
            QStringLiteral("SELECT roomno FROM Master WHERE gust = 1 AND DD = ? AND roomno <> ? ORDER BY roomno"),
            {stay.value(QStringLiteral("DD")), room});
        QStringList rooms;
        for (const RecordRow& r : others.each())
            rooms << r.text("roomno");
        if (!rooms.isEmpty())
            message.insert({QStringLiteral("user_Name"), QStringLiteral("message"), QStringLiteral("date"),
                            QStringLiteral("hr"), QStringLiteral("mint")},
                           {clerk.userId, QStringLiteral("Sub Rooms: ") + rooms.join(QLatin1Char(',')),
                            clerk.businessDate, 0, 0});
    }
    // Reached without a new row too, so that a room with no group still loses the old note.
    t.commit();
}

}  // namespace hotel::frontoffice
