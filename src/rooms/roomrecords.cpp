/*
 * Keeps the rows that go with a room: its charge routing in Cto1, its own row in tblRoomGroup, and
 * the rack rates that a room type hands down to rlist. The fixed group list decides which routing
 * rows a room gets; setRouting later switches their cto between guest (0) and company (1). Rates
 * flow one way, from type to rlist, and are turned into Taka on the way. Changes that take several
 * statements run in one Transaction, so a failure before the commit leaves none of them behind.
 */
#include "roomrecords.h"

namespace hotel::rooms {

const QStringList& routingGroups()
{
    // Built once, on the first call; callers share this one list by reference.
    static const QStringList groups = {
        QStringLiteral("ROOM"),   QStringLiteral("FOOD"),     QStringLiteral("BEV"),
        QStringLiteral("TEL"),    QStringLiteral("FAX"),      QStringLiteral("COPY"),
        QStringLiteral("MBAR"),   QStringLiteral("LAUN"),     QStringLiteral("OPENING BALANCE(PERSONAL)"),
        QStringLiteral("LIMO"),   QStringLiteral("TIPS"),     QStringLiteral("EMAIL"),
        QStringLiteral("Boating"), QStringLiteral("CONF"),    QStringLiteral("TELEX"),
        QStringLiteral("RSERV"),  QStringLiteral("MISC."),    QStringLiteral("SST"),
        QStringLiteral("RIVC"),   QStringLiteral("SNAC"),     QStringLiteral("TRANS"),
        QStringLiteral("Paid Out"), QStringLiteral("Misc.Char"), QStringLiteral("MINBA"),
        QStringLiteral("DOM"),    QStringLiteral("BEN"),      QStringLiteral("BAN"),
        QStringLiteral("Economy"), QStringLiteral("Lake")};
    return groups;
}

// Looks each group up before inserting it. A room holding 27 of the 29 rows gets 2 and the call
// returns 2; a second call returns 0.
int addRoutingRows(Database& db, int roomNo)
{
    Transaction t(db);
    int added = 0;
    for (const QString& g : routingGroups()) {
        // Group names compare without regard to letter case.
        if (db.exists(QStringLiteral("SELECT 1 FROM Cto1 WHERE ROOMNO = ? AND SERNAME = ?"), {roomNo, g}))
            continue;
        db.exec(QStringLiteral("INSERT INTO Cto1(SERNAME, cto, ROOMNO) VALUES(?, 0, ?)"), {g, roomNo});
        ++added;
    }
    t.commit();
    return added;
}

void addOwnRoomGroupRow(Database& db, int roomNo)
{
    // tblRoomGroup has no unique key, only a plain index, so this lookup is what keeps a second
    // call from storing the row twice.
    if (db.exists(QStringLiteral("SELECT 1 FROM tblRoomGroup WHERE Room_No = ? AND fldRoomSub = ?"), {roomNo, roomNo}))
        return;
    db.exec(QStringLiteral("INSERT INTO tblRoomGroup(Room_No, fldRoomSub, fldCondition) VALUES(?, ?, 1)"),
            {roomNo, roomNo});
}

QString hotelRoomCountQuery()
{
    // A room whose Room_Type is null is not counted either, because NOT IN gives null for it and
    // WHERE drops the row.
    return QStringLiteral("SELECT COUNT(*) FROM rlist WHERE Room_Type NOT IN ('FOLIO', 'PREMIUM ROOM-E') "
                          "AND Room_No NOT IN (2000, 4000, 6000, 7000, 8000, 300, 400, 500)");
}

int hotelRoomCount(Database& db) { return int(variantNumber(db.scalar(hotelRoomCountQuery()))); }

int pushTypeRates(Database& db, const QString& roomType, Money single, Money dbl, Money rate)
{
    // The Taka rents keep every decimal the product has (to the millionth,
    // half-even): a rent is rounded where it is billed, not where it is set.
    const Money singleTaka = single.times(rate);
    // With a double rate of 75.5 and 110.25 Taka per dollar this is 8323.875, stored as it stands
    // in both Rent2 and Rent3.
    const Money doubleTaka = dbl.times(rate);
    return db.exec(QStringLiteral("UPDATE rlist SET Drate = ?, Drate2 = ?, Drate3 = ?, Rent_taka = ?, Rent2 = ?, "
                                  "Rent3 = ? WHERE Room_Type = ?"),
                   {single.toSql(), dbl.toSql(), dbl.toSql(), singleTaka.toSql(), doubleTaka.toSql(),
                    doubleTaka.toSql(), roomType});
}

void pushAllTypeRates(Database& db, Money rate)
{
    if (!(rate > Money()))
        throw DbError(
            QStringLiteral("A dollar rate of %1 would set every room's Taka rents to nothing").arg(rate.toString()));
    // A failure at a later type also takes back the rates of the types before it.
    Transaction t(db);
    RecordSet types = db.query(QStringLiteral("SELECT Roomno_type, rate, rate2 FROM type ORDER BY Roomno_type"));
    for (types.moveFirst(); !types.eof(); types.moveNext())
        pushTypeRates(db, types.text(QStringLiteral("Roomno_type")), Money::fromSql(types.value(QStringLiteral("rate"))),
                      Money::fromSql(types.value(QStringLiteral("rate2"))), rate);
    t.commit();
}

QString plainNumber(Money v) { return v.toString(); }

// Placeholders for an IN list: 3 gives "?,?,?".
static QString marks(int n)
{
    QStringList m;
    for (int i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QLatin1Char(','));
}

bool hasEveryRoutingRow(Database& db, int roomNo, const QStringList& groups)
{
    Params p{roomNo};
    for (const QString& g : groups)
        p << g;
    const int found = int(variantNumber(
        db.scalar(QStringLiteral("SELECT COUNT(DISTINCT SERNAME) FROM Cto1 WHERE ROOMNO = ? AND SERNAME IN (%1)")
                      .arg(marks(int(groups.size()))),
                  p)));
    // Distinct names are counted against the length of the list, so a list that names a group
    // twice never matches.
    return found == groups.size();
}

bool setRouting(Database& db, int roomNo, const QStringList& groups, const QStringList& company)
{
    bool written = false;
    db.retrying([&] {
        // The block may run more than once, so each attempt starts from false.
        written = false;
        Transaction t(db);
        // Changes no value, but as a write it takes the lock first, so the rows checked next
        // cannot change before the real update.
        db.exec(QStringLiteral("UPDATE Cto1 SET cto = cto WHERE ROOMNO = ?"), {roomNo});
        if (!hasEveryRoutingRow(db, roomNo, groups))
            return;
        Params p;
        for (const QString& g : company)
            p << g;
        // The values must follow the order of the marks in the SQL: company names, room, then
        // groups. Routing ROOM, FOOD and TEL of room 101 with FOOD on the company binds FOOD, 101,
        // ROOM, FOOD, TEL.
        p << roomNo;
        for (const QString& g : groups)
            p << g;
        const QString cto = company.isEmpty()
            ? QStringLiteral("0")
            : QStringLiteral("CASE WHEN SERNAME IN (%1) THEN 1 ELSE 0 END").arg(marks(int(company.size())));
        // A company name outside the groups changes nothing, since the WHERE clause limits the
        // update to the listed groups.
        db.exec(QStringLiteral("UPDATE Cto1 SET cto = %1 WHERE ROOMNO = ? AND SERNAME IN (%2)")
                    .arg(cto, marks(int(groups.size()))),
                p);
        t.commit();
        written = true;
    });
    return written;
}

}  // namespace hotel::rooms
