/*
 * Finds out which rooms form a group and what they owe at check-out, and adds rooms to a group or
 * takes one out. Two kinds of group exist side by side: one recorded in GroupMaster and
 * GroupDetails, the other made of Master stays that share a DD above 0. groupCheckOutDues tries
 * the first kind and falls back to the second, and both paths price their rooms through fillDues.
 * In-house stays are those with gust = 1.
 */
#include "groupcheckout.h"

#include "foliobalance.h"

#include <QHash>

namespace hotel::folio {

namespace {

// The advance and payment codes the group's net due subtracts; transfers
// between folios ("SPT05" out, "n" in) are neither, and neither are refunds.
const QStringList kAdvances = {"CA001", "CC001", "CC002", "CC003", "CC004", "CR001"};
const QStringList kPayments = {"SP004", "SP006", "SP007", "SP008"};

}  // namespace

Money groupNetDue(Database& db, qint64 groupNo)
{
    // A DD of 0 marks a stay without a group, so letting 0 through would add up the folios of all
    // ungrouped stays.
    if (groupNo <= 0)
        return {};
    // Charges leave out every credit-kind line (the transfers, refunds,
    // advances and payments); voided lines count nowhere.
    QStringList notCharges = kAdvances + kPayments;
    notCharges << QStringLiteral("SPT05") << QStringLiteral("n") << QStringLiteral("SR003");
    const QString sql =
        QStringLiteral(
            "SELECT "
            "COALESCE(SUM(CASE WHEN %3 OR scode IN (%1) THEN 0 "
            "ELSE COALESCE(ammount, 0) + COALESCE(service, 0) + COALESCE(tax, 0) END), 0) AS charges, "
            "COALESCE(SUM(CASE WHEN %3 THEN COALESCE(credit, 0) + COALESCE(service, 0) + "
            "COALESCE(tax, 0) ELSE 0 END), 0) AS adjustments, "
            "COALESCE(SUM(CASE WHEN scode IN (%2) THEN COALESCE(credit, 0) ELSE 0 END), 0) AS payments "
            "FROM s1 WHERE (Bfast IS NULL OR Bfast <> 'Y') "
            "AND billno IN (SELECT rcard FROM Master WHERE DD = ?)")
            .arg(placeholders(notCharges.size()), placeholders(kAdvances.size() + kPayments.size()), adjustmentSql());
    // Values are bound in the order their placeholders appear in the text: the codes that are not
    // charges, then the advance and payment codes, then the group number. Reordering the SELECT
    // means reordering these loops.
    Params p;
    for (const QString& c : notCharges)
        p << c;
    for (const QString& c : kAdvances + kPayments)
        p << c;
    p << groupNo;
    // The registrations are chosen by DD alone, so the folios of members who have already departed
    // count towards the group's due.
    const RecordSet rs = db.query(sql, p);
    if (rs.isEmpty())
        return {};
    // An adjustment line is kept out of the charges by the CASE and subtracted once here, with its
    // service and tax.
    return Money::fromSql(rs.value("charges")) - Money::fromSql(rs.value("adjustments"))
        - Money::fromSql(rs.value("payments"));
}

GroupLookup lookUpGroup(Database& db, int masterRoom)
{
    GroupLookup g;
    const RecordSet stay = db.query(
        QStringLiteral("SELECT DD, rcard FROM Master WHERE gust = 1 AND DD > 0 AND roomno = ? ORDER BY roomno"),
        {masterRoom});
    if (stay.isEmpty())
        return g;
    g.found = true;
    g.groupNo = qint64(variantNumber(stay.value("DD")));
    g.rcard = stay.text("rcard").trimmed();
    const RecordSet rooms = db.query(
        QStringLiteral("SELECT roomno FROM Master WHERE gust = 1 AND DD = ? ORDER BY roomno"), {g.groupNo});
    for (const RecordRow& row : rooms.each())
        g.rooms << int(row.integer("roomno"));
    // This workstation's group rooms, and their open balances through the
    // group balance view built on them.
    db.retrying([&] {
        Transaction t(db);
        // The rows must be replaced and committed before vwGroupBalance is read, or the view would
        // answer for the group looked up before.
        WorkTable(db, QStringLiteral("tblGroupRoom")).clear();
        db.exec(QStringLiteral("INSERT INTO tblGroupRoom(Roomno, fldWorkstation) "
                               "SELECT roomno, ? FROM Master WHERE gust = 1 AND DD = ?"),
                {db.workstation(), g.groupNo});
        t.commit();
    });
    const RecordSet others = db.query(QStringLiteral("SELECT Roomno, balance FROM vwGroupBalance "
                                                     "WHERE fldWorkstation = ? AND Roomno <> ? ORDER BY Roomno"),
                                      {db.workstation(), masterRoom});
    for (const RecordRow& row : others.each())
        g.otherRooms.push_back(GroupRoomBalance{int(row.integer("Roomno")), row.money("balance")});
    // This is the net due of the whole group, master room and departed members included, so it
    // need not equal the sum of otherRooms.
    g.balance = groupNetDue(db, g.groupNo);
    return g;
}

namespace {

// The dues of the sub rooms listed in d.subRooms: each room's charges and
// credits of its open lines, in one statement whatever the group's size.
void fillDues(Database& db, SubRoomDues& d)
{
    // An empty room list would produce IN (), which standard SQL does not accept.
    if (d.subRooms.isEmpty())
        return;
    Params p;
    for (int r : d.subRooms)
        p << r;
    const RecordSet sums = db.query(
        QStringLiteral("SELECT roomno, SUM(COALESCE(ammount, 0) + COALESCE(service, 0) + COALESCE(tax, 0)) AS charges, "
                       "SUM(COALESCE(credit, 0)) AS credits FROM s1 WHERE close = 0 AND (Bfast IS NULL OR Bfast <> 'Y') "
                       "AND roomno IN (%1) GROUP BY roomno")
            .arg(placeholders(d.subRooms.size())),
        p);
    QHash<int, Money> due;
    for (int i = 0; i < sums.rowCount(); ++i)
        due.insert(int(variantNumber(sums.at(i, "roomno"))),
                   Money::fromSql(sums.at(i, "charges")).roundToPoisa() - Money::fromSql(sums.at(i, "credits")).roundToPoisa());
    Money total;
    for (int r : d.subRooms) {
        // A sub room without an open line owes nothing; the scan goes on to
        // the next, so that a room owing after it is still listed.
        if (!due.contains(r))
            continue;
        // Rooms owing less than one taka and rooms in credit are both passed over, so a surplus
        // does not offset another room's debt. With 500, -200 and 0.60 the list holds the first
        // room alone and the total is 500.
        if (due.value(r) >= Money::fromTaka(1)) {
            d.dues.push_back(GroupRoomBalance{r, due.value(r)});
            total += due.value(r);
        }
    }
    d.show = total.roundHalfUpToTaka() >= Money::fromTaka(1);
}

}  // namespace

SubRoomDues subRoomDues(Database& db, int masterRoom)
{
    SubRoomDues d;
    // The LEFT JOINs keep the master's row when it has no sub room in house. That is how a master
    // without sub rooms differs from a room that is no master.
    const RecordSet subs = db.query(
        QStringLiteral("SELECT g.MasterNo, s.DRoomNo, m.DD FROM GroupMaster g LEFT JOIN GroupDetails s "
                       "ON s.MasterNo = g.MasterNo AND s.DGuest = 1 LEFT JOIN Master m ON m.roomno = s.DRoomNo "
                       "AND m.gust = 1 WHERE g.RoomNo = ? AND g.Guest = 1 ORDER BY g.MasterNo, s.DRoomNo"),
        {masterRoom});
    if (subs.isEmpty())
        return d;
    d.masterFound = true;
    for (int r = 0; r < subs.rowCount(); ++r)
        if (const QVariant room = subs.at(r, QStringLiteral("DRoomNo")); !room.isNull()) {
            d.subRooms << int(variantNumber(room));
            // Remembers which sub rooms also carry a group number in Master, because
            // subRoomsWithoutLines treats them differently.
            if (variantNumber(subs.at(r, QStringLiteral("DD"))) > 0)
                d.inCheckInGroup << d.subRooms.back();
        }
    fillDues(db, d);
    return d;
}

SubRoomDues groupCheckOutDues(Database& db, int masterRoom)
{
    SubRoomDues d = subRoomDues(db, masterRoom);
    // A GroupMaster entry takes precedence, even when it has no sub rooms left.
    if (d.masterFound)
        return d;
    // The group the check-in made: the other in-house stays that carry the
    // room's group number, in room order.
    const RecordSet rooms = db.query(
        QStringLiteral("SELECT o.roomno FROM Master m JOIN Master o ON o.DD = m.DD AND o.gust = 1 "
                       "WHERE m.gust = 1 AND m.DD > 0 AND m.roomno = ? ORDER BY o.roomno"),
        {masterRoom});
    // The join also matches the room with itself, so an empty result means the room has no group
    // number. A group whose only member in house is this room still counts as found, with no sub
    // rooms.
    if (rooms.isEmpty())
        return d;
    d.masterFound = true;
    d.checkInGroup = true;
    for (int i = 0; i < rooms.rowCount(); ++i) {
        const int r = int(variantNumber(rooms.at(i, QStringLiteral("roomno"))));
        if (r != masterRoom)
            d.subRooms << r;
    }
    d.inCheckInGroup = d.subRooms;
    fillDues(db, d);
    return d;
}

QVector<int> subRoomsWithoutLines(Database& db, const SubRoomDues& dues)
{
    QVector<int> out;
    if (dues.subRooms.isEmpty())
        return out;
    Params p;
    for (int r : dues.subRooms)
        p << r;
    // Voided lines are fetched too, with live = 0, so that a room with nothing but voided lines
    // can be told from a room with no open line.
    const RecordSet rs = db.query(
        QStringLiteral("SELECT roomno, MAX(CASE WHEN Bfast IS NULL OR Bfast <> 'Y' THEN 1 ELSE 0 END) AS live "
                       "FROM s1 WHERE close = 0 AND roomno IN (%1) GROUP BY roomno")
            .arg(placeholders(dues.subRooms.size())),
        p);
    QHash<int, bool> live;  // room: has a line that is not voided
    for (int i = 0; i < rs.rowCount(); ++i)
        live.insert(int(variantNumber(rs.at(i, QStringLiteral("roomno")))),
                    variantNumber(rs.at(i, QStringLiteral("live"))) != 0);
    for (int r : dues.subRooms) {
        const auto it = live.constFind(r);
        // A room without any open line is always listed. One whose open lines are all voided is
        // listed only if it belongs to a check-in group.
        if (it == live.constEnd() || (dues.inCheckInGroup.contains(r) && !*it))
            out << r;
    }
    return out;
}

bool isInGroup(Database& db, int room)
{
    return db.exists(QStringLiteral("SELECT 1 FROM Master WHERE gust = 1 AND DD > 0 AND roomno = ?"), {room});
}

QVector<int> ungroupedRooms(Database& db, int exceptRoom)
{
    QVector<int> out;
    // DD = 0 does not match NULL, so a stay without any DD value is not returned.
    const RecordSet rs = db.query(QStringLiteral("SELECT roomno FROM Master WHERE gust = 1 AND DD = 0 AND roomno <> ? "
                                                 "AND roomno <> 2000 AND roomno <> 4000 ORDER BY roomno"),
                                  {exceptRoom});
    for (const RecordRow& row : rs.each())
        out << int(row.integer("roomno"));
    return out;
}

void addRoomsToGroup(Database& db, qint64 groupNo, const QVector<int>& rooms)
{
    // With a group number of 0 the updates would take the rooms out of their group, so such a call
    // does nothing.
    if (rooms.isEmpty() || groupNo <= 0)
        return;
    db.retrying([&] {
        Transaction t(db);
        // The group number goes first, for the SET clause, followed by the rooms. Both updates
        // share one transaction so that Master and MasterSub agree on the group, and gust = 1
        // leaves former stays in the same rooms as they were.
        Params p{groupNo};
        for (int r : rooms)
            p << r;
        const QString in = placeholders(rooms.size());
        db.exec(QStringLiteral("UPDATE Master SET DD = ? WHERE gust = 1 AND roomno IN (%1)").arg(in), p);
        db.exec(QStringLiteral("UPDATE MasterSub SET DD = ? WHERE gust = 1 AND roomno IN (%1)").arg(in), p);
        t.commit();
    });
}

void removeFromGroup(Database& db, int room)
{
    db.retrying([&] {
        Transaction t(db);
        // One text serves both tables, which keeps the two updates alike. The gtype is reset
        // together with the group number, whereas addRoomsToGroup leaves it as it is.
        const QString set = QStringLiteral(" SET DD = 0, gtype = 'RESERVATION' WHERE gust = 1 AND roomno = ?");
        db.exec(QStringLiteral("UPDATE Master") + set, {room});
        db.exec(QStringLiteral("UPDATE MasterSub") + set, {room});
        t.commit();
    });
}

}  // namespace hotel::folio
