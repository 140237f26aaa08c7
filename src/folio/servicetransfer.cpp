#include "servicetransfer.h"

#include "foliobalance.h"
#include "common/audit.h"

namespace hotel::folio {

QVector<TransferLine> transferLines(Database& db, int room, const QDate& from, const QDate& to)
{
    RecordSet rs = db.query(QStringLiteral("SELECT itemid, roomno, billno, date, Sname, ammount, credit, service, tax, cto "
                                           "FROM s1 WHERE close = 0 AND roomno = ? AND date >= ? AND date <= ? "
                                           "ORDER BY itemid"),
                            {room, from, to});
    QVector<TransferLine> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        TransferLine l;
        l.itemid = rs.integer(0);
        l.room = int(rs.integer(1));
        l.billno = rs.text(2).trimmed();
        l.date = rs.date(3);
        l.sname = rs.text(4);
        l.ammount = rs.money(5);
        l.credit = rs.money(6);
        l.service = rs.money(7);
        l.tax = rs.money(8);
        l.cto = int(rs.integer(9));
        out.push_back(l);
    }
    return out;
}

bool saveServiceTransfer(Database& db, const ClerkContext& clerk, const QString& roomText,
                         const QVector<qint64>& company, const QVector<qint64>& guest)
{
    if (company.isEmpty() && guest.isEmpty())
        return false;
    db.retrying([&] {
        Transaction t(db);
        for (const auto& [ids, cto] : {std::pair{&company, 1}, std::pair{&guest, 0}}) {
            if (ids->isEmpty())
                continue;
            Params p{cto, clerk.userId};
            for (qint64 id : *ids)
                p << id;
            db.exec(QStringLiteral("UPDATE s1 SET cto = ?, TRno = ? WHERE itemid IN (%1)").arg(placeholders(ids->size())),
                    p);
        }
        writeAudit(db, clerk, QStringLiteral("Service Transfer Form"), QStringLiteral("Service Transfer Company/Guest"),
                   QStringLiteral("Room No. : ") + roomText);
        t.commit();
    });
    return true;
}

}  // namespace hotel::folio
