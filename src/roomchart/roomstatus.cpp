/*
 * Sets a vacant room's housekeeping state in the room master, rlist. A full entry runs as one
 * transaction that first fixes the business day, then holds the room's row, tests it and writes
 * status and audit row together, so each refusal returns before the commit. The one-step change to
 * ready relies on a conditional UPDATE instead of a separate test.
 */
#include "roomstatus.h"

#include "chartstate.h"
#include "core/audit.h"
#include "core/businessdate.h"
#include "core/helpers.h"

namespace hotel::roomchart {

const QStringList& offeredStatuses()
{
    static const QStringList s = {QStringLiteral("Out Of Order"), QStringLiteral("Out Of Service"),
                                  QStringLiteral("Vacant Dirty"), QStringLiteral("Ok")};
    return s;
}

QString storedStatus(const QString& shown)
{
    // Other texts pass through unchanged, so "Out Of Order" is stored as shown while "Vacant
    // Dirty" becomes the value that markRoomReady() looks for.
    return shown == QLatin1String("Vacant Dirty") ? QStringLiteral("Vacant Dust") : shown;
}

RoomStatusResult saveRoomStatus(Database& db, const ClerkContext& clerk, const RoomStatusEntry& e)
{
    RoomStatusResult r;
    if (e.roomText.isEmpty())
        return r;
    const int room = roomNumberOf(e.roomText);
    Transaction t(db);
    businessDateForSave(db, clerk.businessDate);  // the audit row's day, before any other lock
    // Hold the room: a check-in on another workstation waits, then finds it set.
    if (db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No = ?"), {room}) == 0) {
        r.kind = RoomStatusResult::NotARoom;
        return r;
    }
    // Tested only after the UPDATE above has taken the row. An occupied room is reported as
    // occupied even when no status was chosen either.
    if (db.exists(QStringLiteral("SELECT 1 FROM rlist WHERE Room_No = ? AND gust = 1"), {room})) {
        r.kind = RoomStatusResult::Occupied;
        return r;
    }
    if (e.shownStatus.trimmed().isEmpty()) {
        r.kind = RoomStatusResult::NoStatus;
        return r;
    }
    db.exec(QStringLiteral("UPDATE rlist SET status = ?, durfrom = ?, durto = ?, rmarks = ?, FrontRemarks = ?, "
                           "FrontID = ? WHERE Room_No = ?"),
            {storedStatus(e.shownStatus), e.from, e.to, e.remarks, e.department, clerk.userId,
             room});
    writeAudit(db, clerk, QStringLiteral("Room Status Entry"), QStringLiteral("Room No. : ") + e.roomText,
               QStringLiteral("Status: ( ") + e.shownStatus + QStringLiteral(" ) From ") + ShortDate(e.from)
                   + QStringLiteral(" To ") + ShortDate(e.to));
    t.commit();
    r.kind = RoomStatusResult::Saved;
    return r;
}

bool markRoomReady(Database& db, int room)
{
    // The row count is the answer: 1 for a dirty, unoccupied room, 0 when either condition no
    // longer holds.
    return db.exec(QStringLiteral("UPDATE rlist SET status = 'Ok' WHERE Room_No = ? AND status = 'Vacant Dust' "
                                  "AND gust = 0"),
                   {room})
        > 0;
}

}  // namespace hotel::roomchart
