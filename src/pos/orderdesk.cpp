/*
 * Answers what an order window needs to know of rooms, city accounts and tables, and takes a whole
 * order off its desk. The lists and checks are single reads that hold nothing, so their answer can
 * be out of date by the time a later save runs. The cancel does its work in one transaction: the
 * audit day, the bill's guard, the audit row, then the deletes.
 */
#include "orderdesk.h"

#include "billguard.h"

#include "accounts/accountsettings.h"
#include "core/audit.h"
#include "core/businessdate.h"

#include <QRegularExpression>

namespace hotel::pos {

QStringList inHouseRooms(Database& db)
{
    return accounts::namesOf(db, QStringLiteral("SELECT Room_No FROM rlist WHERE gust = 1 ORDER BY Room_No"));
}

QStringList chargeRooms(Database& db, const Desk& d)
{
    // A type left NULL passes no comparison: the test of it is its own.
    const QString untyped = required(d.orderForm).untypedRoomCharged ? QStringLiteral("Room_Type IS NULL OR ")
                                                                     : QString();
    // The untyped test goes inside the brackets, so its OR widens the type test alone and a room
    // must still be in house.
    return accounts::namesOf(db,
                             QStringLiteral("SELECT Room_No FROM rlist WHERE gust = 1 AND (%1Room_Type <> ?) "
                                            "AND Room_No <> ? ORDER BY Room_No")
                                 .arg(untyped),
                             {QStringLiteral("PREMIUM ROOM-E"), 2000});
}

QStringList companyNames(Database& db, const Desk& d)
{
    return accounts::namesOf(db,
                             QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO NOT IN (SELECT AccountNo FROM "
                                            "CityAccountSettings WHERE SetName = ?) ORDER BY CA_NAME"),
                             {d.postings.companyExclusions});
}

bool roomIsInHouse(Database& db, int room)
{
    return db.exists(QStringLiteral("SELECT 1 FROM rlist WHERE Room_No = ? AND gust = 1"), {room});
}

bool tableOfDesk(Database& db, const Desk& d, const QString& typed)
{
    const QString text = typed.trimmed().toUpper();
    if (text.isEmpty())
        return false;
    // The first arg fills %1 with the table and leaves %2, which each later arg call fills with
    // its own condition; staffno is therefore bound before the value.
    const QString open = QStringLiteral("SELECT 1 FROM %1 WHERE paid = 'N' AND cancel = 'N' AND staffno = ? AND %2")
                             .arg(d.orders.linesTable);
    if (db.exists(open.arg(QStringLiteral("UPPER(tableno) = ?")), {d.orders.staffNo, text}))
        return true;
    // A room's order: "R" and the room's number, as the bill's load reads
    // it (the digits that begin its 2nd to 5th characters).
    static const QRegularExpression digits(QStringLiteral("^\\d+"));
    // "r101 " has become "R101" here, so "101" gives room 101; "R12A" gives 12, and "ROOM" has no
    // leading digit and fails. Four characters at most keep toInt in range.
    const QRegularExpressionMatch m = digits.match(text.mid(1, 4));
    return text.startsWith(QLatin1Char('R')) && m.hasMatch()
        && db.exists(open.arg(QStringLiteral("roomno = ?")), {d.orders.staffNo, m.captured().toInt()});
}

QString tableRefusal(const QString& boxName, const QString& typed)
{
    // Both values go in by one arg call, so a "%1" typed by the clerk is shown as typed.
    return QStringLiteral("%1 \"%2\" is not a table of this desk ...!!!").arg(boxName, typed.trimmed());
}

bool accountNamed(Database& db, const QString& name)
{
    return db.exists(QStringLiteral("SELECT 1 FROM ca_list WHERE CA_NAME = ?"), {name.trimmed()});
}

OrderCancel cancelOrder(Database& db, const Desk& d, qint64 bill, const OrderCancelAudit& audit,
                        const ClerkContext& clerk)
{
    if (bill <= 0)
        return OrderCancel::NoBill;
    const QString lines = d.orders.linesTable;
    OrderCancel r = OrderCancel::Done;
    db.retrying([&] {
        // Set again on each run, so an answer from an abandoned run does not outlast it.
        r = OrderCancel::Done;
        Transaction t(db);
        if (!d.orders.auditOrderCancel.isEmpty())
            businessDateForSave(db, clerk.businessDate);  // the audit row's day, before any other lock
        // The bill held by its guard; one that took money, in full or in
        // part, is settled for this cancel.
        const HeldBill held = guardBill(db, d, bill);
        // Tested before the plain refusal below, which would answer NoBill for a settled bill too.
        // A bill of 200 with 50 received passes the guard with no refusal and is still turned away
        // here.
        if (held.refusal == BillRefusal::Settled || (held.refusal == BillRefusal::None && held.received > Money())) {
            r = OrderCancel::Settled;
            return;
        }
        if (!held) {
            r = OrderCancel::NoBill;
            return;
        }
        if (!d.orders.auditOrderCancel.isEmpty())
            writeAudit(db, clerk, d.orders.auditOrderCancel, audit.action, audit.what);
        // Lines go by bill and staffno, as desks can share a lines table.
        db.exec(QStringLiteral("DELETE FROM %1 WHERE kotno = ? AND staffno = ?").arg(lines), {bill, d.orders.staffNo});
        for (const QString& table : {d.bills.headerTable, d.bills.settledTable, d.bills.discountTable, d.bills.linesTable})
            db.exec(QStringLiteral("DELETE FROM %1 WHERE kotno = ?").arg(table), {bill});
        db.exec(QStringLiteral("DELETE FROM %1 WHERE kotno = ? AND Outlet = ?").arg(d.bills.challanTable),
                {bill, d.postings.ledgerOutlet});
        t.commit();
    });
    return r;
}

}  // namespace hotel::pos
