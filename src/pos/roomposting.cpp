#include "roomposting.h"

#include <QTime>

namespace hotel::pos {

RoomStay roomStay(Database& db, int room, const QString& serviceGroup)
{
    const RecordSet rs = db.query(
        QStringLiteral("SELECT COALESCE(m.NoPost, 0), m.fname, m.lname, m.Rcard, m.Passport_No, m.nat, m.haddr, "
                       "m.nameco, m.gtype, COALESCE(c.cto, 0) FROM Master m "
                       "LEFT JOIN Cto1 c ON c.ROOMNO = m.roomno AND c.SERNAME = ? "
                       "WHERE m.gust = 1 AND m.roomno = ? ORDER BY m.Rcard"),
        {serviceGroup, room});
    RoomStay s;
    if (rs.isEmpty())
        return s;
    s.inHouse = true;
    s.noPosting = rs.number(0) == 1;
    s.name = rs.isNull(1) || rs.isNull(2) ? QString() : rs.text(1) + QLatin1Char(' ') + rs.text(2);
    s.rcard = rs.text(3);
    s.passport = rs.text(4);
    s.nat = rs.text(5);
    s.address = rs.text(6);
    s.company = rs.text(7);
    s.guestType = rs.text(8);
    s.routing = qRound(rs.number(9));
    return s;
}

Row roomChargeLine(const RoomStay& stay, const RoomCharge& c, const ClerkContext& clerk)
{
    Row line;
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
        .set("st", c.foodPart)
        .set("paid_out", c.paidOut)
        .set("fldShiftId", clerk.shiftId)
        .set("MgRemarks", "N/A")
        .set("GstRemarks", "N/A")
        .set("Bfast", "N");
    if (c.express)
        line.set("Balance", *c.express);
    return line;
}

}  // namespace hotel::pos
