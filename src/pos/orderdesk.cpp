#include "orderdesk.h"

#include "accounts/accountsettings.h"
#include "core/audit.h"

namespace hotel::pos {

QStringList inHouseRooms(Database& db)
{
    return accounts::namesOf(db, QStringLiteral("SELECT Room_No FROM rlist WHERE gust = 1 ORDER BY Room_No"));
}

QStringList chargeRooms(Database& db)
{
    return accounts::namesOf(db,
                             QStringLiteral("SELECT Room_No FROM rlist WHERE gust = 1 AND Room_Type <> ? AND Room_No <> ? "
                                            "ORDER BY Room_No"),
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
        r = OrderCancel::Done;
        Transaction t(db);
        if (db.exec(QStringLiteral("UPDATE %1 SET paid = paid WHERE kotno = ? AND staffno = ?").arg(lines),
                    {bill, d.orders.staffNo}) == 0) {
            r = OrderCancel::NoBill;
            return;
        }
        if (db.exists(QStringLiteral("SELECT 1 FROM %1 WHERE kotno = ? AND staffno = ? AND paid = 'Y'").arg(lines),
                      {bill, d.orders.staffNo}) ||
            db.exists(QStringLiteral("SELECT 1 FROM %1 WHERE kotno = ?").arg(d.bills.settledTable), {bill})) {
            r = OrderCancel::Settled;
            return;
        }
        if (!d.orders.auditOrderCancel.isEmpty())
            writeAudit(db, clerk, d.orders.auditOrderCancel, audit.action, audit.what);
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
