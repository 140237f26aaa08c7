#include "roomrent.h"

#include "core/audit.h"
#include "core/rows.h"
#include "folio/posting.h"
#include "frontoffice/registration.h"

#include <QSet>

namespace hotel::nightaudit {

namespace {

const QString kAuditDetails = QStringLiteral("Service Entry Form");

QString usDate(const QDate& d) { return d.toString(QStringLiteral("MM/dd/yyyy")); }

// "Not charged for the day" of the room in `roomExpr`: no open 'SR001' line
// of the day on its folio; voided lines count only where `voidedCounts`.
// Binds one value: the day.
QString notCharged(const QString& roomExpr, bool voidedCounts)
{
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM s1 x WHERE x.scode = 'SR001' AND x.date = ? AND x.close = 0%1 "
                          "AND x.roomno = %2)")
        .arg(voidedCounts ? QString() : QStringLiteral(" AND COALESCE(x.Bfast, 'N') <> 'Y'"), roomExpr);
}

}  // namespace

std::function<void()>& afterRentSelectedHook()
{
    static std::function<void()> hook;
    return hook;
}

RentCharges rentCharges(Money rent, Money servicePct, Money vatPct)
{
    constexpr qint64 kPercent = 100LL * 1000000LL;  // a percentage in millionths
    RentCharges c;
    c.service = rent.times(servicePct.millionths(), kPercent).roundToPoisa();
    c.vat = (rent + c.service).times(vatPct.millionths(), kPercent).roundToPoisa();
    return c;
}

QDate lockBusinessDate(Database& db)
{
    db.exec(QStringLiteral("UPDATE tblDate SET SDATE = SDATE"));
    return db.scalar(QStringLiteral("SELECT SDATE FROM tblDate")).toDate();
}

void statusSnapshot(Database& db, const QDate& day, bool complimentary)
{
    db.exec(QStringLiteral("DELETE FROM tblstatus WHERE sdate = ?"), {day});
    // The sets in their order: vacant clean, vacant dirty, out of order,
    // house use (occupied rooms carry their stay's guest type as status),
    // complimentary.
    db.exec(QStringLiteral("INSERT INTO tblstatus(sdate, room_no, room_type, durfrom, durto, status, rmarks) "
                           "SELECT ?, Room_No, Room_Type, durfrom, durto, status, rmarks FROM rlist WHERE "
                           "(status = 'Ok' AND gust = 0) OR (status = 'Vacant Dust' AND gust = 0) OR "
                           "status = 'Out Of Order' OR status = 'House Use'%1 "
                           "ORDER BY CASE WHEN status = 'Ok' THEN 1 WHEN status = 'Vacant Dust' THEN 2 "
                           "WHEN status = 'Out Of Order' THEN 3 WHEN status = 'House Use' THEN 4 ELSE 5 END, Room_No")
                .arg(complimentary ? QStringLiteral(" OR status = 'COMPLIMENTARY'") : QString()),
            {day});
}

RentPosting postRoomRent(Database& db, const ClerkContext& clerk, const QDate& day, RentRunner who, Money dollarRate)
{
    const bool nightAudit = who == RentRunner::NightAuditClose;
    const bool serviceClose = who == RentRunner::ServiceEntryClose;
    // Extra folio numbers are charged by the service entry form's close only.
    const QString folios = serviceClose ? QString() : QStringLiteral(" AND m.roomno NOT IN (SELECT Roomno FROM tblFolio)");

    // The rooms still to charge, with everything their line needs.
    // The stay's service and VAT % and the front office's (srt2) under names of their own.
    static const Columns kRooms = Columns(QStringLiteral("Master"), QStringLiteral("m"),
                                          {"roomno", "rcard", "fname", "lname", "Passport_No", "taka", "nat", "nameco",
                                           "service AS stayService", "tax AS stayTax", "Checko", "room", "gtype"})
                                      .join(QStringLiteral("Cto1"), QStringLiteral("c"), {"cto"})
                                      .join(QStringLiteral("srt2"), QStringLiteral("r"),
                                            {"service AS rateService", "tax AS rateTax"});
    const RecordSet rooms = db.query(
        kRooms.select(QStringLiteral("FROM Master m LEFT JOIN Cto1 c ON c.ROOMNO = m.roomno AND c.SERNAME = 'ROOM' "
                                     "CROSS JOIN (SELECT service, tax FROM srt2 LIMIT 1) r "
                                     "WHERE m.gust = 1%1 AND %2 ORDER BY m.roomno, m.rcard")
                          .arg(folios, notCharged(QStringLiteral("m.roomno"), nightAudit))),
        {day});

    // The sub rooms of active groups whose master room (an in-house 'GROUP'
    // stay) was not charged before this run; the names on the transfer lines
    // are the master room guest's.
    const QString groupJoins = QStringLiteral(
        "FROM GroupDetails gd JOIN GroupMaster gm ON gm.MasterNo = gd.MasterNo "
        "JOIN Master mm ON mm.roomno = gm.RoomNo AND mm.gust = 1 AND mm.gtype = 'GROUP' ");
    const QString groupWhere = QStringLiteral(" WHERE gd.DGuest = 1 AND gm.Guest = 1 AND %1")
                                   .arg(notCharged(QStringLiteral("gm.RoomNo"), nightAudit));
    const QString groupFrom = groupJoins + groupWhere;
    if (!nightAudit) {
        // The group rows of this run, kept until the next run of this workstation.
        WorkTable detail(db, QStringLiteral("tblRoomDetail"));
        detail.clear();
        db.exec(QStringLiteral("INSERT INTO tblRoomDetail(MasterNo, RoomNo, Amount, fName, lName, Rcard, Passport, Nat, "
                               "Nameco, %1) SELECT CAST(gd.MasterNo AS VARCHAR(20)), CAST(gd.DRoomNo AS VARCHAR(20)), "
                               "CAST(gd.DAmount AS VARCHAR(30)), mm.fname, mm.lname, gd.RegNo, mm.Passport_No, mm.nat, "
                               "mm.nameco, ? %2")
                    .arg(WorkTable::column(), groupFrom),
                Params{db.workstation(), day});
    }
    // The sub room's stay (s) and the master room guest's (mm), whose names go on the lines.
    static const Columns kGroups = Columns(QStringLiteral("GroupDetails"), QStringLiteral("gd"), {"DRoomNo", "RegNo"})
                                       .join(QStringLiteral("Master"), QStringLiteral("mm"),
                                             {"fname", "lname", "Passport_No", "nat", "nameco", "rcard AS masterRcard"})
                                       .join(QStringLiteral("GroupMaster"), QStringLiteral("gm"), {"RoomNo AS masterRoom"})
                                       .join(QStringLiteral("Master"), QStringLiteral("s"),
                                             {"taka", "service AS stayService", "tax AS stayTax", "Checko", "room",
                                              "gtype"})
                                       .join(QStringLiteral("Cto1"), QStringLiteral("c"), {"cto"})
                                       .join(QStringLiteral("srt2"), QStringLiteral("r"),
                                             {"service AS rateService", "tax AS rateTax"});
    const RecordSet groups = db.query(
        kGroups.select(groupJoins
                       + QStringLiteral("JOIN Master s ON s.roomno = gd.DRoomNo AND s.gust = 1 "
                                        "LEFT JOIN Cto1 c ON c.ROOMNO = gd.DRoomNo AND c.SERNAME = 'ROOM' "
                                        "CROSS JOIN (SELECT service, tax FROM srt2 LIMIT 1) r")
                       + groupWhere + QStringLiteral(" AND s.rcard IS NOT NULL ORDER BY gd.MasterNo, gd.DRoomNo")),
        {day});

    if (afterRentSelectedHook())
        afterRentSelectedHook()();

    // A room with two in-house stays is charged once, from its first stay.
    QList<int> rentRows;
    QSet<int> seen;
    for (int i = 0; i < rooms.rowCount(); ++i) {
        const int room = int(variantNumber(rooms.at(i, "roomno")));
        if (!seen.contains(room)) {
            seen.insert(room);
            rentRows << i;
        }
    }
    QList<int> pairRows;
    QSet<int> seenSubs;
    for (int i = 0; i < groups.rowCount(); ++i) {
        const int sub = int(variantNumber(groups.at(i, "DRoomNo")));
        if (!seenSubs.contains(sub)) {
            seenSubs.insert(sub);
            pairRows << i;
        }
    }
    RentPosting out;
    const int count = int(rentRows.size() + 2 * pairRows.size());
    if (rentRows.isEmpty() && pairRows.isEmpty())
        return out;

    qint64 next = frontoffice::drawNumbers(db, QStringLiteral("s1.itemid"), QStringLiteral("SELECT MAX(itemid) FROM s1"),
                                           {}, count);
    std::vector<folio::FolioLine> lines;
    lines.reserve(std::size_t(count));
    for (int i : rentRows) {
        const int room = int(variantNumber(rooms.at(i, "roomno")));
        const Money taka = Money::fromSql(rooms.at(i, "taka"));
        const RentCharges c = nightAudit
            ? rentCharges(taka, Money::fromSql(rooms.at(i, "rateService")), Money::fromSql(rooms.at(i, "rateTax")))
            : rentCharges(taka, Money::fromSql(rooms.at(i, "stayService")), Money::fromSql(rooms.at(i, "stayTax")));
        folio::FolioLine l;
        l.id = next++;
        l.date = day;
        l.billno = variantText(rooms.at(i, "rcard"));
        l.room = room;
        l.name = variantText(rooms.at(i, "fname")) + QLatin1Char(' ') + variantText(rooms.at(i, "lname"));
        l.passno = nightAudit ? variantText(rooms.at(i, "Passport_No")) : variantText(rooms.at(i, "room"));
        l.sname = QStringLiteral("Room Rent");
        l.ammount = taka;
        l.dollarRate = nightAudit ? Money() : dollarRate;
        l.checkoRate = nightAudit ? Money() : Money::fromSql(rooms.at(i, "Checko"));
        l.nat = variantText(rooms.at(i, "nat"));
        l.cto = int(variantNumber(rooms.at(i, "cto")));
        l.nameco = variantText(rooms.at(i, "nameco"));
        l.service = c.service;
        l.tax = c.vat;
        l.scode = QStringLiteral("SR001");
        l.trbillno = nightAudit ? QStringLiteral("N") : QString::number(room);
        l.gtype = variantText(rooms.at(i, "gtype"));
        lines.push_back(l);
    }
    for (int i : pairRows) {
        const int sub = int(variantNumber(groups.at(i, "DRoomNo")));
        const int master = int(variantNumber(groups.at(i, "masterRoom")));
        const Money taka = Money::fromSql(groups.at(i, "taka"));
        const RentCharges c = nightAudit
            ? rentCharges(taka, Money::fromSql(groups.at(i, "rateService")), Money::fromSql(groups.at(i, "rateTax")))
            : rentCharges(taka, Money::fromSql(groups.at(i, "stayService")), Money::fromSql(groups.at(i, "stayTax")));
        const QString subRcard = variantText(groups.at(i, "RegNo"));
        const QString name = variantText(groups.at(i, "fname")) + QLatin1Char(' ') + variantText(groups.at(i, "lname"));
        const QString passport = variantText(groups.at(i, "Passport_No"));
        const QString subType = variantText(groups.at(i, "room"));
        const Money checko = nightAudit ? Money() : Money::fromSql(groups.at(i, "Checko"));

        folio::FolioLine out1;
        out1.id = next++;
        out1.date = day;
        out1.billno = subRcard;
        out1.room = sub;
        out1.name = name;
        out1.passno = who == RentRunner::Button ? subType : passport;
        out1.sname = nightAudit ? QStringLiteral("Transfer to Master Room %1").arg(master)
                                : QStringLiteral("Master %1").arg(master);
        // The whole of the sub room's rent, service and VAT, to the poisa: the
        // sub folio is left even.
        out1.credit = c.total(taka);
        out1.checkoRate = checko;
        out1.nat = variantText(groups.at(i, "nat"));
        out1.add = QStringLiteral("RT");
        out1.cto = int(variantNumber(groups.at(i, "cto")));
        out1.nameco = variantText(groups.at(i, "nameco"));
        out1.scode = QStringLiteral("SPT05");
        out1.trbillno = nightAudit ? QStringLiteral("N") : QString::number(master);
        out1.gtype = variantText(groups.at(i, "gtype"));

        folio::FolioLine in = out1;
        in.id = next++;
        in.billno = variantText(groups.at(i, "masterRcard"));
        in.room = master;
        in.sname = nightAudit ? QStringLiteral("Transfer From Sub Room %1").arg(sub)
                              : QStringLiteral("Room Rent (") + subRcard + QLatin1Char(')');
        in.credit = Money();
        in.ammount = taka;
        in.service = c.service;
        in.tax = c.vat;
        in.dollarRate = nightAudit ? Money() : dollarRate;
        in.scode = QStringLiteral("n");
        in.trbillno = nightAudit ? QStringLiteral("N") : QString::number(sub);
        lines.push_back(out1);
        lines.push_back(in);
    }
    folio::insertFolioLines(db, clerk, lines);
    out.rooms = int(rentRows.size());
    out.transfers = int(pairRows.size());
    if (out.rooms > 0 || out.transfers > 0)
        writeAudit(db, clerk, kAuditDetails, QStringLiteral("Room Rent"),
                   QStringLiteral("Room Rent : ") + usDate(clerk.businessDate));
    return out;
}

RentButtonResult runRoomRent(Database& db, const ClerkContext& clerk, Money dollarRate)
{
    RentButtonResult r;
    db.retrying([&] {
        r = RentButtonResult();
        Transaction t(db);
        r.day = lockBusinessDate(db);
        statusSnapshot(db, r.day, true);
        r.posting = postRoomRent(db, clerk, r.day, RentRunner::Button, dollarRate);
        r.kind = r.posting.rooms > 0 || r.posting.transfers > 0 ? RentButtonResult::Posted
                                                                 : RentButtonResult::NothingToCharge;
        t.commit();
    });
    return r;
}

QString roomRentQuestion(const QDate& day)
{
    return QStringLiteral("Are you sure to add room rent for the date ") + day.toString(QStringLiteral("dd/MM/yyyy"))
        + QStringLiteral(" .....?");
}

}  // namespace hotel::nightaudit
