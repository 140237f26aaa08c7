/*
 * Answers the rebill form's questions by reading alone: no statement here writes. The desk passed
 * in supplies the table names, the grid order, the right and the account sets, so the same queries
 * serve desks with different tables. The amount that loadRebill returns goes through rebillNet,
 * which keeps the figure shown equal to the cap the save applies.
 */
#include "rebillreads.h"

#include "chargeto.h"
#include "rebill.h"
#include "accounts/accountsettings.h"
#include "admin/rights.h"
#include "core/helpers.h"

namespace hotel::pos {

// The rights are read only when neither the password grant nor a desk without a named right has
// already settled the answer.
bool mayOpenRebill(Database& db, const Desk& o, const QString& userId, int passwordGrant)
{
    if (passwordGrant == 2 || required(o.rebill).right.isEmpty())
        return true;
    return admin::readHubRights(db, userId).adminOptions.contains(required(o.rebill).right);
}

RecordSet settledBillsOfDay(Database& db, const Desk& o, const QDate& day)
{
    // Table and order column are put into the text because identifiers cannot be bound; only the
    // day is a parameter. kotno breaks ties in the grid order.
    return db.query(QStringLiteral("SELECT tableno, date, kotno, time, waiterno, Roomno, totalprice FROM %1 "
                                   "WHERE date = ? ORDER BY %2, kotno")
                        .arg(o.bills.settledTable, required(o.rebill).gridOrder),
                    {day});
}

RebillLoad loadRebill(Database& db, const Desk& o, qint64 bill)
{
    // Six scalar subqueries without an outer FROM return one row even for an unknown bill: the
    // sums are then 0, the count 0 and the rest NULL. Each placeholder takes the bill number, so a
    // subquery added here needs its own entry in the list.
    const RecordSet rs = db.query(
        QStringLiteral("SELECT (SELECT paymode FROM %1 WHERE kotno = ? ORDER BY kotmain LIMIT 1) AS paymode, "
                       "(SELECT COALESCE(SUM(amount), 0) FROM %1 WHERE kotno = ?) AS paid, "
                       "(SELECT COALESCE(SUM(ttotal), 0) FROM %2 WHERE kotno = ?) AS headerTotal, "
                       "(SELECT COUNT(*) FROM %2 WHERE kotno = ?) AS headers, "
                       "(SELECT drate FROM %2 WHERE kotno = ? LIMIT 1) AS drate, "
                       "(SELECT damount FROM %2 WHERE kotno = ? LIMIT 1) AS damount")
            .arg(o.bills.settledTable, o.bills.headerTable),
        {bill, bill, bill, bill, bill, bill});
    RebillLoad l;
    // A bill settled in several rows shows the pay mode of the row with the lowest kotmain.
    l.earlierPayMode = rs.text("paymode");
    l.billAmount = rebillNet(rs.money("paid"));
    // The notice compares the two sums each rounded to the whole Taka (a
    // half to the even one): a bill of 1250.40 received as 1250 is received.
    l.receivedInFull = rs.money("paid").roundToTaka() == rs.money("headerTotal").roundToTaka();
    l.header = rs.number("headers") > 0;
    // NULL covers both a missing header and a header without a rate.
    l.discountPct = rs.isNull("drate") ? Money() : rs.money("drate");
    l.discountAmount = rs.isNull("damount") ? Money() : rs.money("damount").roundToTaka();
    return l;
}

QStringList occupiedRooms(Database& db) { return occupiedRooms(db, {2000, 4000}); }

QStringList occupiedRooms(Database& db, const QVector<int>& excluded)
{
    const RecordSet rs = db.query(QStringLiteral("SELECT Room_No FROM rlist WHERE gust = 1 ORDER BY Room_No"));
    QStringList rooms;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const qint64 room = qint64(variantNumber(rs.at(i, "Room_No")));
        if (!excluded.contains(int(room)))
            rooms << QString::number(room);
    }
    return rooms;
}

QStringList rebillChargeToNames(Database& db, const Desk& o, const QString& payMode)
{
    const bool card = payMode == QLatin1String("Credit Card");
    if (!card && payMode != QLatin1String("Credit"))
        return chargeToNames(db, payMode);
    // The two modes share one query: NOT turns the set from the accounts offered into those left
    // out. With an empty set, "Credit Card" offers no account and "Credit" offers them all.
    return accounts::namesOf(db,
                             QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO %1 IN (SELECT AccountNo FROM "
                                            "CityAccountSettings WHERE SetName = ?) ORDER BY CA_NAME")
                                 .arg(card ? QString() : QStringLiteral("NOT")),
                             {card ? required(o.rebill).cardAccountSet : required(o.rebill).companyExcludedSet});
}

QString groupMasterOf(Database& db, int room)
{
    const RecordSet rs = db.query(QStringLiteral("SELECT m.RoomNo FROM GroupDetails d JOIN GroupMaster m ON m.MasterNo = d.MasterNo "
                                                 "WHERE d.DGuest = 1 AND d.DRoomNo = ? LIMIT 1"),
                                  {room});
    return rs.isEmpty() ? QString() : QStringLiteral("Master: ") + rs.text("RoomNo");
}

}  // namespace hotel::pos
