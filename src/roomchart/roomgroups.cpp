/*
 * Puts in-house rooms into groups, takes them out again and finds the group of a master room. A
 * room counts as grouped while it has a GroupMaster row with Guest 1 or a GroupDetails row with
 * DGuest 1, and the condition built on those two flags decides both what the list offers and what
 * a save accepts. The saves that add rooms share one order: business date, room rows, test,
 * writes, audit row, commit; a refused save returns before its first insert. A rent set here goes
 * to the stay's Taka and never to Total, so the registered rent stays readable.
 */
#include "roomgroups.h"

#include "chartstate.h"
#include "core/audit.h"
#include "core/businessdate.h"
#include "core/helpers.h"
#include "core/rows.h"

#include <QSet>
#include <algorithm>

namespace hotel::roomchart {

namespace {

// Placeholders for an IN list: 3 gives "?,?,?". For 0 the text is empty and "IN ()" is not
// standard SQL, so callers test for an empty room list first.
QString marks(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QLatin1Char(','));
}

// Statements with other parameters append these last, because their IN list stands at the end of
// the statement.
Params roomParams(const QVector<int>& rooms)
{
    Params p;
    for (int r : rooms)
        p << r;
    return p;
}

// Written for a query on Master and without placeholders, so it can be put into a statement
// without shifting the bound values. Both roles are excluded: an active master room cannot become
// a sub room, nor an active sub room a master.
const QString kFree = QStringLiteral(
    "gust = 1 AND roomno NOT IN (SELECT RoomNo FROM GroupMaster WHERE Guest = 1) "
    "AND roomno NOT IN (SELECT DRoomNo FROM GroupDetails WHERE DGuest = 1)");

// The business date under its lock, before the rooms: the day close counts
// the group rows whose rent moves to a master room under that lock, so a
// group saved or released meanwhile waits for the close (and is then refused
// for the closed day, DayClosedError) instead of changing what it counted.
void holdDate(Database& db, const ClerkContext& clerk) { businessDateForSave(db, clerk.businessDate); }

// Holds the rooms' rows, in ascending order, until the transaction ends.
void holdRooms(Database& db, const QVector<int>& rooms)
{
    // Setting gust to itself changes no data; the write is there for the row locks, which make a
    // second save on the same room wait for this one to end.
    if (!rooms.isEmpty())
        db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No IN (%1)").arg(marks(rooms.size())),
                roomParams(rooms));
}

// The first of the rooms that is not (or no longer) free to group, 0 when all are.
int firstNotFree(Database& db, const QVector<int>& rooms, bool* noStay)
{
    if (rooms.isEmpty())
        return 0;
    // Two sets keep the two refusals apart. With 101 free, 102 already grouped and 103 without a
    // stay, the result is 102 and *noStay false; for 101 and 103 alone it is 103 and true. *noStay
    // is written only when a room is refused.
    QSet<int> free, inHouse;
    RecordSet rs = db.query(QStringLiteral("SELECT roomno, CASE WHEN %1 THEN 1 ELSE 0 END AS free FROM Master WHERE gust = 1 "
                                           "AND roomno IN (%2)")
                                .arg(kFree, marks(rooms.size())),
                            roomParams(rooms));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        inHouse.insert(int(rs.integer("roomno")));
        if (rs.integer("free") == 1)
            free.insert(int(rs.integer("roomno")));
    }
    for (int r : rooms) {
        if (!free.contains(r)) {
            *noStay = !inHouse.contains(r);
            return r;
        }
    }
    return 0;
}

QString groupAuditTitle() { return QStringLiteral("Group Guest Edit Form"); }

// {205, 101, 205} becomes {101, 205}. std::unique drops only equal neighbours, so the sort must
// come first. The order also makes firstNotFree report the lowest refused room.
QVector<int> ascending(QVector<int> rooms)
{
    std::sort(rooms.begin(), rooms.end());
    rooms.erase(std::unique(rooms.begin(), rooms.end()), rooms.end());
    return rooms;
}

}  // namespace

// Takes no locks, so a listed room can be grouped elsewhere before the clerk saves; that is why
// the saves test again.
QVector<FreeRoom> freeRooms(Database& db, int except)
{
    QVector<FreeRoom> list;
    static const Columns kFreeRoom(QStringLiteral("Master"), {"roomno", "room", "lname || ' ' || fname AS guest"});
    RecordSet rs = db.query(kFreeRoom.select(QStringLiteral("FROM Master WHERE %1 AND roomno <> ? ORDER BY roomno").arg(kFree)),
                            {except});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        list.push_back({int(rs.integer("roomno")), rs.text("room"), rs.text("guest")});
    return list;
}

// Should a room have several in-house rows, the lowest rcard wins. The rent comes from Total, not
// from Taka, which a group rent may have replaced.
GroupStay inHouseStayOf(Database& db, int room)
{
    GroupStay s;
    static const Columns kStay(QStringLiteral("Master"), {"rcard", "date", "Total"});
    RecordSet rs = db.query(kStay.select("FROM Master WHERE roomno = ? AND gust = 1 ORDER BY rcard"), {room});
    if (rs.isEmpty())
        return s;
    s.found = true;
    s.rcard = rs.text("rcard");
    s.date = rs.date("date");
    s.rent = Money::fromSql(rs.value("Total"));
    return s;
}

GroupResult saveMasterRoom(Database& db, const ClerkContext& clerk, int room, std::optional<Money> rent)
{
    GroupResult r;
    r.room = room;
    Transaction t(db);
    holdDate(db, clerk);
    holdRooms(db, {room});
    bool noStay = false;
    if (firstNotFree(db, {room}, &noStay) != 0) {
        r.kind = noStay ? GroupResult::NoStay : GroupResult::NotFree;
        return r;
    }
    // stay.found needs no test here: firstNotFree has just found an in-house stay for this room.
    const GroupStay stay = inHouseStayOf(db, room);
    // A given rent of 0 is kept as 0; only an absent one falls back to the registered rent.
    r.rent = rent ? *rent : stay.rent;
    db.exec(QStringLiteral("INSERT INTO GroupMaster(RoomNo, Guest, CDate, Amount, RegNo) VALUES(?, 1, ?, ?, ?)"),
            {room, stay.date, r.rent.toSql(), stay.rcard});
    db.exec(QStringLiteral("UPDATE Master SET Taka = ?, gtype = 'GROUP', CheckOutBy = ? WHERE roomno = ? AND gust = 1"),
            {r.rent.toSql(), clerk.userId.trimmed(), room});
    db.exec(QStringLiteral("UPDATE tblRoomGroup SET fldCondition = 1 WHERE Room_No = ?"), {room});
    // Counted after the insert and inside the transaction, so the new master room is already off
    // the list.
    r.listed = int(freeRooms(db, room).size());
    writeAudit(db, clerk, groupAuditTitle(), QStringLiteral("Save Master : %1").arg(room),
               QStringLiteral("Total Sub Room List : %1").arg(r.listed));
    t.commit();
    return r;
}

std::optional<qint64> groupOfMaster(Database& db, int masterRoom)
{
    const QVariant g = db.scalar(QStringLiteral("SELECT MasterNo FROM GroupMaster WHERE RoomNo = ? AND Guest = 1 "
                                                "ORDER BY MasterNo"),
                                 {masterRoom});
    if (g.isNull())
        return std::nullopt;
    return qint64(variantNumber(g));
}

// Inserts the sub rows of the rooms' in-house stays, each at `rent` or, with
// none, at the stay's registered rent.
static void insertSubRows(Database& db, qint64 group, const QVector<int>& rooms, std::optional<Money> rent)
{
    // The values follow the placeholders: group, rent, rooms. An absent rent is bound as NULL and
    // COALESCE then takes each row's own Total: stays registered at 80 and 95 keep 80 and 95,
    // while a group rent of 70 gives both 70.
    Params p = {group, rent ? rent->toSql() : QVariant()};
    p << roomParams(rooms);
    db.exec(QStringLiteral("INSERT INTO GroupDetails(MasterNo, DRoomNo, DCDate, DGuest, DAmount, RegNo) "
                           "SELECT CAST(? AS INTEGER), roomno, date, 1, COALESCE(CAST(? AS NUMERIC), Total), rcard "
                           "FROM Master WHERE gust = 1 AND roomno IN (%1)")
                .arg(marks(rooms.size())),
            p);
}

GroupResult saveSubRooms(Database& db, const ClerkContext& clerk, int masterRoom, const QVector<int>& rooms, std::optional<Money> groupRent,
                         bool transferToMaster, int listSize)
{
    GroupResult r;
    const QVector<int> sorted = ascending(rooms);
    Transaction t(db);
    holdDate(db, clerk);
    holdRooms(db, sorted);
    const std::optional<qint64> group = groupOfMaster(db, masterRoom);
    // An empty room list passes even without a group: no group or stay is touched and only the
    // audit row is written.
    if (!sorted.isEmpty() && !group) {
        r.kind = GroupResult::NoGroup;
        r.room = masterRoom;
        return r;
    }
    bool noStay = false;
    if (const int taken = firstNotFree(db, sorted, &noStay)) {
        r.kind = noStay ? GroupResult::NoStay : GroupResult::NotFree;
        r.room = taken;
        return r;
    }
    if (!sorted.isEmpty()) {
        insertSubRows(db, *group, sorted, groupRent);
        // The same choice of rent as in insertSubRows, so the stay's Taka and the sub row's
        // DAmount agree.
        Params p = {groupRent ? groupRent->toSql() : QVariant(), clerk.userId.trimmed()};
        p << roomParams(sorted);
        db.exec(QStringLiteral("UPDATE Master SET Taka = COALESCE(CAST(? AS NUMERIC), Total), CheckOutBy = ?%1 "
                               "WHERE gust = 1 AND roomno IN (%2)")
                    .arg(transferToMaster ? QStringLiteral(", gtype = 'GROUP'") : QString(), marks(sorted.size())),
                p);
        db.exec(QStringLiteral("UPDATE rlist SET gust = 1, status = 'GROUP' WHERE Room_No IN (%1)").arg(marks(sorted.size())),
                roomParams(sorted));
    }
    writeAudit(db, clerk, groupAuditTitle(), QStringLiteral("Save Sub"),
               QStringLiteral("Master : %1, Total Sub Room List : %2").arg(masterRoom).arg(listSize));
    t.commit();
    return r;
}

// Refuses nothing: a room without an active sub row is simply not matched. The rows are kept, and
// the DGuest = 1 test leaves those released earlier alone. With DGuest at 0 the room can be
// grouped again while its stay is in house.
void releaseSubRooms(Database& db, const ClerkContext& clerk, const QString& masterText, const QVector<int>& rooms, int listSize)
{
    const QVector<int> sorted = ascending(rooms);
    Transaction t(db);
    holdDate(db, clerk);
    if (!sorted.isEmpty())
        db.exec(QStringLiteral("UPDATE GroupDetails SET DGuest = 0, MasterNo = 100 WHERE DGuest = 1 AND DRoomNo IN (%1)")
                    .arg(marks(sorted.size())),
                roomParams(sorted));
    writeAudit(db, clerk, groupAuditTitle(), QStringLiteral("Update Sub Rooms, Master : ") + masterText,
               QStringLiteral("Total Sub Room List : %1").arg(listSize));
    t.commit();
}

// Makes the same tests as saveSubRooms in the same order, but passes no rent, so each sub row gets
// its stay's Total.
GroupResult addSubRooms(Database& db, const ClerkContext& clerk, const QString& masterText, const QVector<int>& rooms, int listSize)
{
    GroupResult r;
    const int master = roomNumberOf(masterText);
    const QVector<int> sorted = ascending(rooms);
    Transaction t(db);
    holdDate(db, clerk);
    holdRooms(db, sorted);
    const std::optional<qint64> group = groupOfMaster(db, master);
    if (!sorted.isEmpty() && !group) {
        r.kind = GroupResult::NoGroup;
        r.room = master;
        return r;
    }
    bool noStay = false;
    if (const int taken = firstNotFree(db, sorted, &noStay)) {
        r.kind = noStay ? GroupResult::NoStay : GroupResult::NotFree;
        r.room = taken;
        return r;
    }
    if (!sorted.isEmpty())
        insertSubRows(db, *group, sorted, std::nullopt);
    writeAudit(db, clerk, QStringLiteral("Add New Sub Room Form"), QStringLiteral("New Master Room Add : ") + masterText.trimmed(),
               QStringLiteral("Total Sub Rooms : %1").arg(listSize));
    t.commit();
    return r;
}

// No DGuest test is needed here, as the view holds active rows only.
RecordSet subRoomsOf(Database& db, qint64 group)
{
    return db.query(QStringLiteral("SELECT MasterNo, DRoomNo, room, Gname FROM vwGroupDetails WHERE MasterNo = ? "
                                   "ORDER BY DRoomNo"),
                    {group});
}

void markRoomGroup(Database& db, int room, bool single)
{
    db.exec(QStringLiteral("UPDATE tblRoomGroup SET fldCondition = ? WHERE Room_No = ?"), {single ? 1 : 0, room});
}

}  // namespace hotel::roomchart
