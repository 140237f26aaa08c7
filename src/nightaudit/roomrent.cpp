#include "roomrent.h"
#include "core/businessdate.h"

#include "core/audit.h"
#include "core/moneysql.h"
#include "core/rows.h"
#include "folio/foliolines.h"
#include "folio/posting.h"
#include "frontoffice/registration.h"


namespace hotel::nightaudit {

namespace {

const QString kRoomRentAuditDetails = QStringLiteral("Service Entry Form");

QString roomRentUsDate(const QDate& d) { return d.toString(QStringLiteral("MM/dd/yyyy")); }

// "Not charged for the day" of the room in `roomExpr`: no open 'SR001' line
// of the day on its folio. A voided line counts for the administrator's
// close, never for the button; for the service entry's close once the day
// holds any open rent line not voided (its test of the whole day, by which a
// day of no rent charges every room). Binds one value: the day.
QString notCharged(const QString& roomExpr, RentRunner who)
{
    const QString notVoided = QStringLiteral("LOWER(COALESCE(x.Bfast, 'N')) <> 'y'");
    QString voided;
    if (who == RentRunner::Button)
        voided = QStringLiteral(" AND ") + notVoided;
    else if (who == RentRunner::ServiceEntryClose)
        voided = QStringLiteral(" AND (%1 OR EXISTS (SELECT 1 FROM s1 y WHERE y.scode = 'SR001' AND y.date = x.date "
                                "AND y.close = 0 AND LOWER(COALESCE(y.Bfast, 'N')) <> 'y'))")
                     .arg(notVoided);
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM s1 x WHERE x.scode = 'SR001' AND x.date = ? AND x.close = 0%1 "
                          "AND x.roomno = %2)")
        .arg(voided, roomExpr);
}

// The rent's rounding in SQL, the same on both databases and to the poisa
// as rentCharges() rounds it (SQLite has no exact decimal, so the amounts are
// whole millionths of a Taka in 64-bit integers).

// Two steps of a WITH list, over the step `from` (its rows as x), that add
// the column `name`: the share `pct` % of `amount` (both whole millionths,
// expressions over x's columns), rounded once from its exact value to the
// poisa, half to the even, as rentCharges() takes it. The product of two millionths passes 64 bits from a rent of about
// 60,000 Taka at 15 %, so the amount is taken in two limbs: its whole
// hundreds of Taka (10^8 millionths) times the rate, which is the share's
// whole millionths from them and no larger than the share, and what is
// below them times the rate, below 10^8 times the rate. Every figure stays
// in 64 bits while the share does: a rent of 999,999,999,999.99 Taka at
// 100 % and 100 % on both databases. The first step is materialized: folded
// into the second, its limbs would be copied into every expression that
// reads them. The second is materialized where `materialized` (a later
// step reads its share many times), and read where it is used otherwise.
QString shareStepsSql(const QString& from, const QString& amount, const QString& pct, const QString& name,
                      bool materialized)
{
    // |amount| x |pct| = hi x 10^8 + lo; x 10^-8 is q and r / 10^8.
    const QString hi = QStringLiteral("(ABS(%1) / 100000000 * ABS(%2))").arg(amount, pct);
    const QString lo = QStringLiteral("(ABS(%1) % 100000000 * ABS(%2))").arg(amount, pct);
    const QString step1 = QStringLiteral("%3_1 AS MATERIALIZED (SELECT x.*, CASE WHEN (%1 < 0) = (%2 < 0) THEN 1 "
                                         "ELSE -1 END AS %3_sign, %4 + %5 / 100000000 AS %3_q, "
                                         "%5 % 100000000 AS %3_r FROM %6 x)")
                              .arg(amount, pct, name, hi, lo, from);
    // Straight to the poisa, with the sign: q's whole poisa, and one more
    // past the half poisa (what lies below q's millionths, r, counting), or
    // at the half to the even poisa; never first to the millionth, which
    // would make 100.0149999 a half and give 100.02.
    const QString poisa = QStringLiteral("(y.%1_q / 10000 + CASE WHEN y.%1_q % 10000 * 2 > 10000 OR (y.%1_q % 10000 * 2 = "
                                         "10000 AND (y.%1_r > 0 OR y.%1_q / 10000 % 2 = 1)) THEN 1 ELSE 0 END)")
                              .arg(name);
    return step1
        + QStringLiteral(", %1 AS %3(SELECT y.*, y.%1_sign * 10000 * %2 AS %1 FROM %1_1 y)")
              .arg(name, poisa, materialized ? QStringLiteral("MATERIALIZED ") : QString());
}

// A money column's value from whole millionths: the whole Taka and the
// millionths below them apart, so that SQLite, which would turn an integer
// past 2^53 into a double before dividing it, keeps every poisa of the
// largest rents.
QString moneySql(const QString& millionths)
{
    return QStringLiteral("(%1 / 1000000 + (%1 % 1000000) / 1000000.0)").arg(millionths);
}

// The rent lines and transfer pairs in one INSERT ... SELECT, numbered from
// `first` in the order the rooms and the groups are read: a 'SR001' "Room
// Rent" line for each room charged (from its first stay by card number),
// then for each sub room moved (in its first group) the line that moves its
// rent off its folio and the one that puts it on the master room's (`pairs`
// empty: the count found none, and the statement leaves the groups' joins
// out rather than plan them for nothing). Returns the lines written.
int postRentLines(Database& db, const ClerkContext& clerk, const QDate& day, RentRunner who, Money dollarRate,
                  const QString& rooms, const QString& pairs, qint64 first)
{
    const bool nightAudit = who == RentRunner::NightAuditClose;
    const auto millionthsSql = [&](const QString& amount) { return db.dialect().millionthsSql(amount); };
    // The administrator's close charges the house rates (r), the others the stay's.
    const auto pctOf = [&](const QString& stay) {
        return nightAudit ? QStringLiteral("%1 AS ps, %2 AS pv").arg(millionthsSql(QStringLiteral("r.service")),
                                                                      millionthsSql(QStringLiteral("r.tax")))
                          : QStringLiteral("%1 AS ps, %2 AS pv").arg(millionthsSql(stay + QStringLiteral(".service")),
                                                                      millionthsSql(stay + QStringLiteral(".tax")));
    };
    // One row per room charged (kind 0) and per sub room moved (kind 1):
    // its card and room, the other room and card of a pair (the master
    // room's), the names on the lines, the rent and the rates.
    const QString rentRows =
        QStringLiteral("SELECT 0 AS kind, m.roomno AS ord1, 0 AS ord2, m.rcard AS rcard, m.roomno AS room, 0 AS other, "
                       "CAST(NULL AS %1) AS otherRcard, m.fname AS fname, m.lname AS lname, %2 AS passno, m.taka AS taka, "
                       "%3 AS rent, %4, m.Checko AS checko, m.nat AS nat, c.cto AS cto, m.nameco AS nameco, "
                       "m.gtype AS gtype, ROW_NUMBER() OVER (PARTITION BY m.roomno ORDER BY m.rcard) AS firstOf "
                       "%5")
            .arg(db.dialect().textType().section(QLatin1Char(' '), 0, 0),
                 nightAudit ? QStringLiteral("m.Passport_No") : QStringLiteral("m.room"),
                 millionthsSql(QStringLiteral("m.taka")), pctOf(QStringLiteral("m")),
                 rooms);
    const QString pairRows =
        QStringLiteral("SELECT 1 AS kind, gd.MasterNo AS ord1, gd.DRoomNo AS ord2, gd.RegNo AS rcard, gd.DRoomNo AS room, "
                       "gm.RoomNo AS other, mm.rcard AS otherRcard, mm.fname AS fname, mm.lname AS lname, %1 AS passno, "
                       "s.taka AS taka, %2 AS rent, %3, s.Checko AS checko, mm.nat AS nat, c.cto AS cto, "
                       "mm.nameco AS nameco, s.gtype AS gtype, "
                       "ROW_NUMBER() OVER (PARTITION BY gd.DRoomNo ORDER BY gd.MasterNo) AS firstOf %4")
            .arg(who == RentRunner::Button ? QStringLiteral("s.room") : QStringLiteral("mm.Passport_No"),
                 millionthsSql(QStringLiteral("s.taka")), pctOf(QStringLiteral("s")),
                 pairs);
    QString charges = QStringLiteral("SELECT * FROM (%1) a WHERE a.firstOf = 1").arg(rentRows);
    Params rowValues{day};
    if (!pairs.isEmpty()) {
        charges += QStringLiteral(" UNION ALL SELECT * FROM (%1) b WHERE b.firstOf = 1").arg(pairRows);
        rowValues << day;
    }
    // The service charge on the rent, the VAT on the rent and service: five
    // steps, of which the VAT's last is read once, where it is used (each
    // step written out costs a pass over the rooms; on SQLite six of them
    // made the rent's statement several times its floor's at 2,000 rooms).
    const QString steps = QStringLiteral("charged AS MATERIALIZED (%1), ").arg(charges)
        + shareStepsSql(QStringLiteral("charged"), QStringLiteral("x.rent"), QStringLiteral("x.ps"), QStringLiteral("svc"),
                        true)
        + QStringLiteral(", ")
        + shareStepsSql(QStringLiteral("svc"), QStringLiteral("(x.rent + x.svc)"), QStringLiteral("x.pv"),
                        QStringLiteral("vat"), false);
    // A room's line (part 1), or a pair's two (part 1 off the sub room, part 2 onto the master room).
    const QString from = QStringLiteral("FROM (WITH %1 SELECT v.*, p.part, ROW_NUMBER() OVER (ORDER BY v.kind, v.ord1, "
                                        "v.ord2, p.part) AS seq FROM vat v CROSS JOIN (SELECT 1 AS part UNION ALL "
                                        "SELECT 2 AS part) p WHERE v.kind = 1 OR p.part = 1) k ORDER BY k.seq")
                             .arg(steps);
    const QString isOut = QStringLiteral("k.kind = 1 AND k.part = 1");
    const QString rentNotOut = QStringLiteral("CASE WHEN %1 THEN 0 ELSE %2 END").arg(isOut);
    const QString outSname = nightAudit ? QStringLiteral("'Transfer to Master Room ' || CAST(k.other AS TEXT)")
                                        : QStringLiteral("'Master ' || CAST(k.other AS TEXT)");
    const QString inSname = nightAudit ? QStringLiteral("'Transfer From Sub Room ' || CAST(k.room AS TEXT)")
                                       : QStringLiteral("'Room Rent (' || COALESCE(k.rcard, '') || ')'");
    Params values{first - 1, day};
    QString dollar = QStringLiteral("0");
    if (!nightAudit) {
        dollar = rentNotOut.arg(QStringLiteral("CAST(? AS %1)").arg(db.dialect().realType()));
        values << dollarRate.toSql();
    }
    values << clerk.userId << timeOfDay() << clerk.shiftId;
    const QVector<std::pair<QString, QString>> columns = {
        {QStringLiteral("itemid"), QStringLiteral("? + k.seq")},
        {QStringLiteral("date"), QStringLiteral("?")},
        {QStringLiteral("billno"), QStringLiteral("CASE WHEN k.part = 2 THEN k.otherRcard ELSE k.rcard END")},
        {QStringLiteral("roomno"), QStringLiteral("CASE WHEN k.part = 2 THEN k.other ELSE k.room END")},
        {QStringLiteral("name"), QStringLiteral("COALESCE(k.fname, '') || ' ' || COALESCE(k.lname, '')")},
        {QStringLiteral("passno"), QStringLiteral("k.passno")},
        {QStringLiteral("Sname"), QStringLiteral("CASE WHEN k.kind = 0 THEN 'Room Rent' WHEN k.part = 1 THEN %1 ELSE %2 END")
                                      .arg(outSname, inSname)},
        {QStringLiteral("ammount"), rentNotOut.arg(QStringLiteral("COALESCE(k.taka, 0)"))},
        {QStringLiteral("credit"), QStringLiteral("CASE WHEN %1 THEN %2 ELSE 0 END")
                                       .arg(isOut, moneySql(QStringLiteral("(k.rent + k.svc + k.vat)")))},
        {QStringLiteral("DollarRate"), dollar},
        {QStringLiteral("CheckoRate"), nightAudit ? QStringLiteral("0") : QStringLiteral("COALESCE(k.checko, 0)")},
        {QStringLiteral("nat"), QStringLiteral("k.nat")},
        {QStringLiteral("fldAdd"), QStringLiteral("CASE WHEN k.kind = 1 THEN 'RT' ELSE 'N' END")},
        {QStringLiteral("cto"), QStringLiteral("COALESCE(k.cto, 0)")},
        {QStringLiteral("nameco"), QStringLiteral("k.nameco")},
        {QStringLiteral("service"), rentNotOut.arg(moneySql(QStringLiteral("k.svc")))},
        {QStringLiteral("tax"), rentNotOut.arg(moneySql(QStringLiteral("k.vat")))},
        {QStringLiteral("scode"), QStringLiteral("CASE WHEN k.kind = 0 THEN 'SR001' WHEN k.part = 1 THEN 'SPT05' ELSE 'n' END")},
        {QStringLiteral("trbillno"), nightAudit ? QStringLiteral("'N'")
                                                : QStringLiteral("CAST(CASE WHEN %1 THEN k.other ELSE k.room END AS TEXT)")
                                                      .arg(isOut)},
        {QStringLiteral("gtype"), QStringLiteral("k.gtype")},
        {QStringLiteral("userid"), QStringLiteral("?")},
        {QStringLiteral("time"), QStringLiteral("?")},
        {QStringLiteral("regno"), QStringLiteral("'0'")},
        {QStringLiteral("fldShiftId"), QStringLiteral("?")},
    };
    return folio::postLinesFrom(db, columns, values, from, rowValues);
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
    // Each share rounded once, from its exact value to the poisa: taken in
    // poisa (a further 10^4 in the divisor), then back to millionths.
    constexpr qint64 kPoisa = Money::kUnitsPerTaka / 100;
    c.service = rent.times(servicePct.millionths(), kPercent * kPoisa, kRoundRule) * kPoisa;
    c.vat = (rent + c.service).times(vatPct.millionths(), kPercent * kPoisa, kRoundRule) * kPoisa;
    return c;
}

QDate lockBusinessDate(Database& db)
{
    db.exec(QStringLiteral("UPDATE tblDate SET SDATE = SDATE"));
    db.markBusinessDateHeld();
    return storedBusinessDate(db);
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

RentPosting postRoomRent(Database& db, const ClerkContext& clerk, const QDate& day, RentRunner who, Money dollarRate,
                         RentAudit audit)
{
    const bool nightAudit = who == RentRunner::NightAuditClose;
    const bool serviceClose = who == RentRunner::ServiceEntryClose;
    // Extra folio numbers are charged by the service entry form's close only.
    const QString folios = serviceClose ? QString() : QStringLiteral(" AND m.roomno NOT IN (SELECT Roomno FROM tblFolio)");
    // The house rates (r), which the administrator's close charges; without
    // them no room is charged.
    const QString rates = QStringLiteral("CROSS JOIN (SELECT service, tax FROM srt2 LIMIT 1) r ");
    // The rooms still to charge (m: each in-house stay) with their routing (c).
    const QString charged =
        QStringLiteral("%1WHERE m.gust = 1%2 AND %3").arg(rates, folios, notCharged(QStringLiteral("m.roomno"), who));
    const QString roomsCharged = QStringLiteral("FROM Master m ") + charged;
    const QString rooms =
        QStringLiteral("FROM Master m LEFT JOIN Cto1 c ON c.ROOMNO = m.roomno AND c.SERNAME = 'ROOM' ") + charged;

    // The sub rooms of active groups whose master room (an in-house 'GROUP'
    // stay) was not charged before this run; the names on the transfer lines
    // are the master room guest's.
    const QString groupJoins = QStringLiteral(
        "FROM GroupDetails gd JOIN GroupMaster gm ON gm.MasterNo = gd.MasterNo "
        "JOIN Master mm ON mm.roomno = gm.RoomNo AND mm.gust = 1 AND mm.gtype = 'GROUP' ");
    const QString groupWhere = QStringLiteral(" WHERE gd.DGuest = 1 AND gm.Guest = 1 AND %1")
                                   .arg(notCharged(QStringLiteral("gm.RoomNo"), who));
    const QString groupFrom = groupJoins + groupWhere;
    // The sub room's stay (s), whose rent moves, and its routing (c).
    const QString pairs = groupJoins
        + QStringLiteral("JOIN Master s ON s.roomno = gd.DRoomNo AND s.gust = 1 "
                         "LEFT JOIN Cto1 c ON c.ROOMNO = gd.DRoomNo AND c.SERNAME = 'ROOM' ")
        + rates + groupWhere + QStringLiteral(" AND s.rcard IS NOT NULL");
    // Whether a sub room may be moved: the administrator's close asks the
    // count; the others know from the group rows they keep, of which every
    // pair is one (none kept, no pair, and the groups' joins are left out of
    // the count and the lines rather than planned for nothing).
    bool groupsToMove = nightAudit;
    if (!nightAudit) {
        // The group rows of this run, kept until the next run of this workstation.
        WorkTable detail(db, QStringLiteral("tblRoomDetail"));
        detail.clear();
        groupsToMove = db.exec(QStringLiteral("INSERT INTO tblRoomDetail(MasterNo, RoomNo, Amount, fName, lName, Rcard, Passport, Nat, "
                               "Nameco, %1) SELECT CAST(gd.MasterNo AS VARCHAR(20)), CAST(gd.DRoomNo AS VARCHAR(20)), "
                               "CAST(gd.DAmount AS VARCHAR(30)), mm.fname, mm.lname, gd.RegNo, mm.Passport_No, mm.nat, "
                               "mm.nameco, ? %2")
                    .arg(WorkTable::column(), groupFrom),
                Params{db.workstation(), day}) > 0;
    }

    // How many rooms are charged (a room with two in-house stays once) and
    // how many sub rooms moved (a sub room of two groups once): the lines'
    // block of item numbers. The rooms are counted without their routing,
    // whose outer join adds no room and takes none away. The business date is locked, so the stays,
    // groups and lines they are read from stay as they are until the lines
    // are written.
    const QString countSql =
        groupsToMove ? QStringLiteral("SELECT (SELECT COUNT(DISTINCT m.roomno) %1) AS rooms, "
                                      "(SELECT COUNT(DISTINCT gd.DRoomNo) %2) AS pairs")
                           .arg(roomsCharged, pairs)
                     : QStringLiteral("SELECT COUNT(DISTINCT m.roomno) AS rooms, 0 AS pairs %1").arg(roomsCharged);
    const Params countValues = groupsToMove ? Params{day, day} : Params{day};
    const QString series = QStringLiteral("s1.itemid");
    const QString inUse = QStringLiteral("SELECT MAX(itemid) FROM s1");
    // Where the database takes a draw inside a query (PostgreSQL), the count
    // and the block drawn for it go as one statement (none drawn for
    // nothing to charge); otherwise the block is drawn after the count.
    const bool drawnWithCount = db.backend() == Backend::PostgreSQL;
    RecordSet counted;
    if (drawnWithCount) {
        Params values = countValues;
        const QString draw =
            db.numberDrawSql(series, QStringLiteral("(SELECT c.rooms + 2 * c.pairs FROM counted c)"), inUse, {}, values);
        counted = db.query(QStringLiteral("WITH counted AS MATERIALIZED (%1), drawn AS (%2) "
                                          "SELECT c.rooms, c.pairs, (SELECT fldLast FROM drawn) AS last FROM counted c")
                               .arg(countSql, draw),
                           values);
    } else {
        counted = db.query(countSql, countValues);
    }
    RentPosting out;
    out.rooms = int(variantNumber(counted.at(0, "rooms")));
    out.transfers = int(variantNumber(counted.at(0, "pairs")));

    if (afterRentSelectedHook())
        afterRentSelectedHook()();

    const int count = out.rooms + 2 * out.transfers;
    if (count == 0)
        return out;
    const qint64 first = drawnWithCount ? Database::drawnNumber(counted.at(0, "last"), series) - count + 1
                                        : frontoffice::drawNumbers(db, series, inUse, {}, count);
    const int written = postRentLines(db, clerk, day, who, dollarRate, rooms, out.transfers > 0 ? pairs : QString(), first);
    if (written != count)
        throw DbError(QStringLiteral("The room rent wrote %1 lines where it numbered %2").arg(written).arg(count));
    const AuditAction row{kRoomRentAuditDetails, QStringLiteral("Room Rent"),
                          QStringLiteral("Room Rent : ") + roomRentUsDate(clerk.businessDate)};
    if (audit == RentAudit::WithCaller)
        out.audit = row;
    else
        writeAudit(db, clerk, row.details, row.action, row.what);
    return out;
}

RentButtonResult runRoomRent(Database& db, const ClerkContext& clerk, Money dollarRate, const QDate& asked)
{
    RentButtonResult r;
    db.retrying([&] {
        r = RentButtonResult();
        Transaction t(db);
        r.day = lockBusinessDate(db);
        // The clerk said Yes to the rent of the day the question named: a day
        // closed meanwhile is no day to charge, and the next is not the one
        // asked about.
        if (asked.isValid() && r.day.isValid() && r.day != asked)
            throw DayClosedError(asked, r.day);
        ClerkContext onTheDay = clerk;
        onTheDay.businessDate = r.day;
        statusSnapshot(db, r.day, true);
        r.posting = postRoomRent(db, onTheDay, r.day, RentRunner::Button, dollarRate);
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
