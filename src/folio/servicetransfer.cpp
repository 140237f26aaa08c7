/*
 * Lists a room's open folio lines and then rewrites which bill the chosen ones belong to. The
 * caller hands back item numbers in two lists, company and guest, and the save works from those
 * numbers alone, so it must find every line open again before it writes. One line that is not open
 * stops the whole update with nothing changed.
 */
#include "servicetransfer.h"

#include "foliobalance.h"
#include "foliolines.h"
#include "core/audit.h"
#include "core/businessdate.h"
#include "core/rows.h"

namespace hotel::folio {

QVector<TransferLine> transferLines(Database& db, int room, const QDate& from, const QDate& to)
{
    static const Columns kLine(QStringLiteral("s1"), {"itemid", "roomno", "billno", "date", "Sname", "ammount", "credit",
                                                      "service", "tax", "cto"});
    // Both end dates are included: from the 3rd to the 5th takes in three days.
    RecordSet rs = db.query(kLine.select("FROM s1 WHERE close = 0 AND roomno = ? AND date >= ? AND date <= ? ORDER BY itemid"),
                            {room, from, to});
    QVector<TransferLine> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        TransferLine l;
        l.itemid = rs.integer("itemid");
        l.room = int(rs.integer("roomno"));
        l.billno = rs.text("billno").trimmed();
        l.date = rs.date("date");
        l.sname = rs.text("Sname");
        l.ammount = rs.money("ammount");
        l.credit = rs.money("credit");
        l.service = rs.money("service");
        l.tax = rs.money("tax");
        l.cto = int(rs.integer("cto"));
        out.push_back(l);
    }
    return out;
}

TransferResult saveServiceTransfer(Database& db, const ClerkContext& clerk, const QString& roomText,
                                   const QVector<qint64>& company, const QVector<qint64>& guest)
{
    TransferResult r;
    if (company.isEmpty() && guest.isEmpty())
        return r;
    db.retrying([&] {
        // A repeated run must not keep the kind or the item numbers an earlier run left.
        r = TransferResult();
        Transaction t(db);
        businessDateForSave(db, clerk.businessDate);  // the audit row's day, before any other lock
        // Every listed line read again under the lock: a line another
        // workstation checked out (or removed) since the listing refuses the
        // whole update, so a closed bill never moves between its guest and
        // company parts.
        const HeldLines held = holdOpenLines(db, company + guest);
        r.notOpen = held.notOpen();
        if (!r.notOpen.isEmpty()) {
            r.kind = TransferResult::NotOpen;
            // This leaves only the lambda: the transaction ends uncommitted and r carries the
            // refused items out.
            return;
        }
        for (const auto& [ids, cto] : {std::pair{&company, 1}, std::pair{&guest, 0}}) {
            // An empty list is skipped: three company items and no guest items make one update,
            // setting cto 1.
            if (ids->isEmpty())
                continue;
            changeLines(db, held.only(*ids), QStringLiteral("cto = ?, TRno = ?"), {cto, clerk.userId});
        }
        writeAudit(db, clerk, QStringLiteral("Service Transfer Form"), QStringLiteral("Service Transfer Company/Guest"),
                   QStringLiteral("Room No. : ") + roomText);
        t.commit();
        // Set after the commit, so Saved is reported only once the change is kept.
        r.kind = TransferResult::Saved;
    });
    return r;
}

}  // namespace hotel::folio
