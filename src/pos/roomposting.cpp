/*
 * Reads the stay and the guests of a room, and fills the folio row that charges an outlet bill to
 * it. roomStaySelect writes the query, roomStayOf turns its row into a RoomStay, and roomStay runs
 * the two together; the settlement embeds the select in its own larger read and calls roomStayOf
 * on the result. roomChargeLine then merges stay, charge and clerk without touching the database.
 * Nothing here holds a row, so a caller that needs the stay unchanged until it posts must hold the
 * room first.
 */
#include "roomposting.h"

#include "core/helpers.h"
#include "core/rows.h"

#include <QTime>

namespace hotel::pos {

namespace {

// roomStayOf reads these columns by name, so a rename must be made in both places. `routed` tells
// a room without a Cto1 row from one whose cto is 0, since `cto` reads 0 for both.
const Columns& stayColumns()
{
    static const Columns kStay =
        Columns(QStringLiteral("Master"), QStringLiteral("m"),
                {"COALESCE(m.NoPost, 0) AS NoPost", "fname", "lname", "Rcard", "Passport_No", "nat", "haddr", "nameco",
                 "gtype", "gname2", "service", "tax"})
            .join(QStringLiteral("Cto1"), QStringLiteral("c"), {"COALESCE(c.cto, 0) AS cto", "CASE WHEN c.ROOMNO IS NULL THEN 0 ELSE 1 END AS routed"});
    return kStay;
}

}  // namespace

QString roomStaySelect(int room, const QString& serviceGroup, Params& p)
{
    // Bound in the order of the placeholders: the group's stands in the join, ahead of the room's
    // in the WHERE.
    p << serviceGroup << room;
    // The SERNAME test belongs to the join: in the WHERE it would drop a stay without routing,
    // which would then read as not in house.
    return stayColumns().select(QStringLiteral("FROM Master m LEFT JOIN Cto1 c ON c.ROOMNO = m.roomno "
                                               "AND c.SERNAME = ? WHERE m.gust = 1 AND m.roomno = ? "
                                               "ORDER BY m.Rcard LIMIT 1"));
}

RoomStay roomStayOf(const RecordSet& rs)
{
    RoomStay s;
    if (rs.isEmpty() || rs.isNull("NoPost"))  // NoPost is never NULL where a stay was found
        return s;
    s.inHouse = true;
    s.noPosting = rs.number("NoPost") == 1;
    s.name = rs.isNull("fname") || rs.isNull("lname") ? QString() : rs.text("fname") + QLatin1Char(' ') + rs.text("lname");
    s.rcard = rs.text("Rcard");
    s.passport = rs.text("Passport_No");
    s.nat = rs.text("nat");
    s.address = rs.text("haddr");
    s.company = rs.text("nameco");
    s.guestType = rs.text("gtype");
    s.routing = qRound(rs.number("cto"));
    s.routed = rs.number("routed") == 1;
    s.title = rs.text("gname2");
    s.firstName = rs.text("fname");
    s.lastName = rs.text("lname");
    s.service = rs.money("service");
    s.vat = rs.money("tax");
    return s;
}

RoomStay roomStay(Database& db, int room, const QString& serviceGroup)
{
    Params p;
    const QString sql = roomStaySelect(room, serviceGroup, p);
    return roomStayOf(db.query(sql, p));
}

RoomGuests roomGuests(Database& db, int room, const GuestListing& how)
{
    static const Columns kGuest(QStringLiteral("MasterSub"), {"gname2", "fname", "lname", "Nameco"});
    const RecordSet rs = db.query(kGuest.select(how.byName ? QStringLiteral("FROM MasterSub WHERE gust = 1 AND roomno = ? "
                                                                            "ORDER BY fname, lname")
                                                           : QStringLiteral("FROM MasterSub WHERE gust = 1 AND roomno = ?")),
                                  {room});
    RoomGuests g;
    // Set before the filter, so a room whose rows are all left out gives found with no names.
    g.found = !rs.isEmpty();
    if (g.found)
        g.company = rs.text("Nameco");
    for (int i = 0; i < rs.rowCount(); ++i) {
        const QVariant t = rs.at(i, "gname2"), f = rs.at(i, "fname"), l = rs.at(i, "lname");
        // Only NULL counts as missing here: a row of three empty texts passes Incomplete, while
        // Blank drops it.
        if (how.leaveOut == GuestListing::Leave::Incomplete && (t.isNull() || f.isNull() || l.isNull()))
            continue;
        const QString title = variantText(t), first = variantText(f), last = variantText(l);
        if (how.leaveOut == GuestListing::Leave::Blank && title.isEmpty() && first.isEmpty() && last.isEmpty())
            continue;
        g.names << title + QStringLiteral("  ") + first + QStringLiteral("  ") + last;
    }
    return g;
}

// The stay's texts as the line stores them (a NULL of the stay, a name of
// which one half is NULL among them, is bound as the empty text).
Row roomChargeLine(const RoomStay& stay, const RoomCharge& c, const ClerkContext& clerk)
{
    Row line;
    // The service and tax come from the charge as amounts; the stay's own are percentages. Routing
    // is not checked here, so the caller must refuse an unrouted stay. With bill 512, trbillno is
    // "512", or the order number if given, and sel stays 512.
    line.set("date", c.date)
        .set("billno", stay.rcard)
        .set("roomno", c.room)
        .set("name", stay.name)
        .set("passno", stay.passport)
        .set("Sname", c.title)
        .set("ammount", c.amount)
        .set("credit", Money())
        .set("nat", stay.nat)
        .set("fldAdd", stay.address)
        .set("cto", stay.routing)
        .set("close", 0)
        .set("nameco", stay.company)
        .set("service", c.service)
        .set("tax", c.vat)
        .set("scode", c.code)
        .set("trbillno", c.orderNo.isEmpty() ? QString::number(c.bill) : c.orderNo)
        .set("gtype", stay.guestType)
        .set("userid", clerk.userId)
        .set("time", QTime::currentTime().toString(QStringLiteral("hh:mm:ss")))
        .set("sel", c.bill)
        .set("Bfast", "N");
    // An optional holding zero is still written; only an absent one leaves the column out.
    if (c.foodPart)
        line.set("st", *c.foodPart);
    if (c.paidOut != 0)
        line.set("paid_out", c.paidOut);
    if (c.remarks)
        line.set("MgRemarks", "N/A").set("GstRemarks", "N/A");
    if (c.clerkShift)
        line.set("fldShiftId", clerk.shiftId);
    if (c.express)
        line.set("Balance", *c.express);
    if (!c.desk.isEmpty())
        line.set("regno", c.desk);
    return line;
}

}  // namespace hotel::pos
