#include "reversecheckin.h"

#include "core/audit.h"
#include "core/businessdate.h"
#include "folio/foliolines.h"

namespace hotel::nightaudit {

namespace {

int closedLineRoom(Database& db, const QString& regNo)
{
    const QVariant room = db.scalar(QStringLiteral("SELECT MIN(roomno) FROM s1 WHERE billno = ? AND close = 1"), {regNo});
    return room.isNull() ? 0 : int(variantNumber(room));
}

bool roomOccupied(Database& db, int room)
{
    return db.exists(QStringLiteral("SELECT 1 FROM rlist WHERE Room_No = ? AND gust = 1"), {room});
}

}  // namespace

ReverseLookup lookupReverse(Database& db, const QString& typed)
{
    ReverseLookup r;
    if (typed.size() > 12) {
        r.kind = ReverseLookup::TooLong;
        return r;
    }
    if (typed.size() < 12)
        return r;
    r.room = closedLineRoom(db, typed);
    if (r.room == 0)
        r.kind = ReverseLookup::NotFound;
    else
        r.kind = roomOccupied(db, r.room) ? ReverseLookup::RoomTaken : ReverseLookup::RoomFree;
    return r;
}

ReverseResult reverseCheckIn(Database& db, const ClerkContext& clerk, const QString& regNo)
{
    const QString reg = regNo.trimmed();
    ReverseResult r;
    db.retrying([&] {
        r = ReverseResult();
        Transaction t(db);
        // The business date before the room, as every save that puts a stay
        // in house takes it: the day close charges the stays in house under
        // that lock, so a reverse waits for a close under way (and is then
        // refused for the closed day) instead of adding a stay the close has
        // counted without it.
        const ClerkContext dayClerk = clerkForSave(db, clerk);
        r.room = reg.size() == 12 ? closedLineRoom(db, reg) : 0;
        if (r.room == 0)
            return;
        // The room held first, then read again.
        db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No = ?"), {r.room});
        if (roomOccupied(db, r.room)) {
            r.kind = ReverseResult::RoomTaken;
            return;
        }
        const QString time = timeOfDay();
        const QString user = dayClerk.userId;
        if (db.exec(QStringLiteral("UPDATE Master SET gust = 1, dod = NULL, tod = ?, CheckOutBy = ? "
                                   "WHERE rcard = ? AND gust = 0"),
                    {time, user, reg})
            == 0) {
            r.kind = ReverseResult::NotDeparted;
            return;
        }
        db.exec(QStringLiteral("DELETE FROM user2 WHERE reg = ?"), {reg});
        db.exec(QStringLiteral("UPDATE MasterSub SET gust = 1, dod = NULL, tod = ? WHERE rcard = ? AND gust = 0"),
                {time, reg});
        db.exec(QStringLiteral("UPDATE rlist SET gust = 1, status = 'OK' WHERE Room_No = ?"), {r.room});
        folio::changeLines(db, folio::holdLinesToReopen(db, reg), QStringLiteral("close = 0"), {});
        writeAudit(db, dayClerk, QStringLiteral("Service Entry Form"), QStringLiteral("Reverse Check Out"),
                   QStringLiteral("Reverse Check Out RegNo. : ") + reg);
        t.commit();
        r.kind = ReverseResult::Reversed;
    });
    return r;
}

}  // namespace hotel::nightaudit
