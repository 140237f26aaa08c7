/*
 * Lists who is in house in a room and which other rooms are occupied, and carries out the two
 * actions on a sharing guest. Both actions take one path inside db.retrying: open a transaction,
 * lock the rlist rows, let refuse() check again what the lists showed earlier, write, commit. A
 * return before the commit leaves the transaction uncommitted. The flag gust = 1 ties the code
 * together: the lists and counts select by it, and each action leaves a row behind with gust = 0.
 */
#include "roomlist.h"

#include "core/businessdate.h"
#include "frontoffice/registration.h"
#include "core/rows.h"
#include "core/schema.h"

#include <QTime>
#include <optional>

namespace hotel::arrivals {

namespace {

// The guest name as the lists show it: title, first and last name.
QString guestName(const RecordSet& rs, int row)
{
    // The two blanks are added whatever the parts hold, so an empty title gives a name with a
    // leading blank.
    return (variantText(rs.at(row, "gname2")) + QLatin1Char(' ') + variantText(rs.at(row, "fname")) + QLatin1Char(' ') +
            variantText(rs.at(row, "lname")));
}

// The in-house guests of a room.
RecordSet guestsOfRoom(Database& db, int room)
{
    static const Columns kGuest(QStringLiteral("MasterSub"), {"roomno", "gname2", "fname", "lname", "nat", "NewRegNo", "rcard"});
    return db.query(kGuest.select("FROM MasterSub WHERE gust = 1 AND roomno = ?"), {room});
}

// Under the rooms' locks: the guest still in house in the room, and not its
// last guest.
std::optional<RoomListResult::Kind> refuse(Database& db, const QString& guestNo, int room)
{
    // Asked before the count, so that a guest who has already gone is reported as GuestGone even
    // when one other guest is left in the room.
    if (!db.exists(QStringLiteral("SELECT 1 FROM MasterSub WHERE NewRegNo = ? AND gust = 1 AND roomno = ?"),
                   {guestNo, room}))
        return RoomListResult::GuestGone;
    // The count includes the guest himself: 1 means he is alone and is refused, 2 lets him go and
    // leaves one.
    if (variantNumber(db.scalar(QStringLiteral("SELECT COUNT(*) FROM MasterSub WHERE gust = 1 AND roomno = ?"),
                                {room})) <= 1)
        return RoomListResult::LastGuest;
    return std::nullopt;
}

}  // namespace

RoomGuests currentRoomGuests(Database& db, int room)
{
    RoomGuests g;
    const RecordSet rs = guestsOfRoom(db, room);
    for (int i = 0; i < rs.rowCount(); ++i) {
        // Keeps the first card that is not empty; a room without in-house guests returns no lines
        // and an empty card.
        if (g.rcard.isEmpty())
            g.rcard = variantText(rs.at(i, "rcard"));
        g.lines << variantText(rs.at(i, "NewRegNo")) + QStringLiteral("  ") + variantText(rs.at(i, "roomno")) +
                       QStringLiteral("  ") + guestName(rs, i) + QStringLiteral(" - ") + variantText(rs.at(i, "nat"));
    }
    return g;
}

QStringList pickedRoomGuests(Database& db, int room)
{
    QStringList lines;
    const RecordSet rs = guestsOfRoom(db, room);
    for (int i = 0; i < rs.rowCount(); ++i)
        lines << guestName(rs, i) + QStringLiteral(" - ") + variantText(rs.at(i, "nat"));
    return lines;
}

QStringList occupiedRooms(Database& db, int currentRoom)
{
    QStringList rooms;
    // Occupied is judged by the stays in Master, not by the guest rows: the same test moveGuest
    // makes on the picked room.
    RecordSet rs = db.query(QStringLiteral("SELECT roomno FROM Master WHERE gust = 1 AND roomno <> ? AND roomno <> ? "
                                           "ORDER BY roomno"),
                            {currentRoom, kHouseAccountRoom});
    for (const RecordRow& r : rs.each())
        rooms << r.text("roomno");
    return rooms;
}

RoomListResult moveGuest(Database& db, const ClerkContext& clerk, const QString& guestNo, int fromRoom, int toRoom)
{
    Q_UNUSED(clerk);
    RoomListResult r;
    const QString key = guestNo.trimmed();
    db.retrying([&] {
        // A repeated try starts from a clean result, so no refusal or history number of an earlier
        // try survives.
        r = RoomListResult{};
        Transaction t(db);
        // Writing gust to itself changes no value but locks both rooms' rows. It has to come
        // before the checks, or another workstation could change the guests between check and
        // write.
        db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No IN (?, ?)"), {fromRoom, toRoom});
        if (auto refused = refuse(db, key, fromRoom)) {
            r.kind = *refused;
            return;
        }
        static const Columns kStay(QStringLiteral("Master"), {"room", "rate", "dis", "discount", "taka", "Total", "rcard"});
        // Read under the lock and before the first write: the guest gets the stay's present rates,
        // and a vanished stay leaves him where he was.
        RecordSet stay = db.query(kStay.select("FROM Master WHERE gust = 1 AND roomno = ?"), {toRoom});
        if (stay.isEmpty()) {
            r.kind = RoomListResult::StayGone;
            return;
        }
        // The record of the guest's time in the old room: his row, closed,
        // under a new number, in one statement.
        r.historyNo = frontoffice::nextGuestNo(db);
        // Names and values grow in step, one entry per declared column, so a column added to the
        // schema is copied without a change here.
        QStringList names, values;
        Params params;
        for (const schema::Column& c : schema::declaredColumns(QStringLiteral("MasterSub"))) {
            names << c.name;
            // Compared in lower case, so the names tested below must be written in lower case too.
            const QString n = c.name.toLower();
            if (n == QLatin1String("newregno")) {
                values << QStringLiteral("?");
                params << r.historyNo;
            } else if (n == QLatin1String("gust") || n == QLatin1String("stay") || n == QLatin1String("roomc") ||
                       n == QLatin1String("close") || n == QLatin1String("checko") || n == QLatin1String("payment")) {
                // With gust at 0 the copy stays out of the in-house lists and counts, and the
                // guest is not counted twice.
                values << QStringLiteral("0");
            } else if (n == QLatin1String("haddr")) {
                values << QStringLiteral("TRIM(haddr)");
            } else {
                values << c.name;
            }
        }
        // The key belongs to the WHERE at the statement's end, so it is bound last, after the new
        // number in the select list.
        params << key;
        // Must run before the update below: it copies the guest's row as it stands, and afterwards
        // that row holds the new room and rates.
        db.exec(QStringLiteral("INSERT INTO MasterSub(") + names.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ") +
                    values.join(QStringLiteral(", ")) + QStringLiteral(" FROM MasterSub WHERE NewRegNo = ?"),
                params);
        // The guest joins the picked room's stay at its rate.
        db.exec(QStringLiteral("UPDATE MasterSub SET roomno = ?, room = ?, rate = ?, dis = ?, discount = ?, taka = ?, "
                               "Total = ?, rcard = ? WHERE NewRegNo = ?"),
                {toRoom, stay.value("room"), stay.value("rate"), stay.value("dis"), stay.value("discount"),
                 stay.value("taka"), stay.value("Total"), stay.text("rcard").trimmed(), key});
        t.commit();
    });
    return r;
}

RoomListResult letGuestLeave(Database& db, const ClerkContext& clerk, const QString& guestNo, int room)
{
    RoomListResult r;
    const QString key = guestNo.trimmed();
    db.retrying([&] {
        r = RoomListResult{};
        Transaction t(db);
        // The departure's day, held before the room: a day closed at another
        // workstation meanwhile is refused, not written as the guest's day.
        const HeldBusinessDate day = businessDateForSave(db, clerk.businessDate);
        // The same lock as in a move, for one room: two guests leaving at once are checked one
        // after the other, so the second is refused as the last guest.
        db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No = ?"), {room});
        if (auto refused = refuse(db, key, room)) {
            r.kind = *refused;
            return;
        }
        const QString rcard =
            variantText(db.scalar(QStringLiteral("SELECT rcard FROM MasterSub WHERE NewRegNo = ?"), {key})).trimmed();
        // The date is the business day, the time the workstation's clock: a guest leaving at 01:30
        // while the day of the 4th is still open gets the 4th and 01:30. Room and card stay on the
        // row.
        db.exec(QStringLiteral("UPDATE MasterSub SET gust = 0, dod = ?, tod = ? WHERE NewRegNo = ?"),
                {day.dateFor(db), frontoffice::timeText(QTime::currentTime()), key});
        // Written in the same transaction, so the log has no entry for a departure that was not
        // saved.
        db.exec(QStringLiteral("INSERT INTO user2(UserId, reg) VALUES(?, ?)"), {clerk.userId, rcard});
        t.commit();
    });
    return r;
}

QString roomListResultText(RoomListResult::Kind kind, bool move)
{
    // Without a default label a compiler can warn when a Kind is added that has no text; `move`
    // matters for LastGuest alone.
    switch (kind) {
    case RoomListResult::Done:
        return QStringLiteral("The room guest is changed successfully ...!!!");
    case RoomListResult::LastGuest:
        return move ? QStringLiteral("You can not change the single guest ...!!!")
                    : QStringLiteral("You can not out the single guest ...!!!");
    case RoomListResult::GuestGone:
        return QStringLiteral("This guest is no longer in house in this room...!!!");
    case RoomListResult::StayGone:
        return QStringLiteral("The picked room has no guest in house any more...!!!");
    }
    return {};
}

}  // namespace hotel::arrivals
