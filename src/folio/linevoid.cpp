#include "linevoid.h"

#include "accounts/cityposting.h"
#include "core/audit.h"

namespace hotel::folio {

namespace {

const QString kCityColumns = QStringLiteral("AC_NO, AC_NAME, PERTICULAR, REF, BILL_NO, BY, DR, CR, CR_Type, DATE, "
                                            "LedgerType, TYPE, PERSON, Card, fldShiftId, UserId, SourceKind, Outlet");

QString auditDetail(const LineVoid& l)
{
    return QStringLiteral("RegNo.: %1, itemid %2").arg(l.rcard.trimmed()).arg(l.itemid);
}

// Locks the line; false when it is gone.
bool lockLine(Database& db, qint64 itemid)
{
    return db.exec(QStringLiteral("UPDATE s1 SET Bfast = Bfast WHERE itemid = ?"), {itemid}) > 0;
}

void markCopies(Database& db, qint64 itemid, const QString& mark)
{
    db.exec(QStringLiteral("UPDATE S1Split SET Bfast = ? WHERE itemid = ?"), {mark, itemid});
    db.exec(QStringLiteral("UPDATE S1SplitRecord SET Bfast = ? WHERE itemid = ?"), {mark, itemid});
}

void setMark(Database& db, const ClerkContext& clerk, const LineVoid& l, const QString& mark)
{
    db.exec(QStringLiteral("UPDATE s1 SET Bfast = ?, MgRemarks = ?, GstRemarks = ?, regno = ? WHERE itemid = ?"),
            {mark, l.managementRemarks, l.guestRemarks, clerk.userId, l.itemid});
    markCopies(db, l.itemid, mark);
}

// The kept rows back on the ledger, through the posting service, in the
// order they were taken off.
int restoreCityRows(Database& db, qint64 itemid)
{
    RecordSet rs = db.query(QStringLiteral("SELECT %1 FROM S1VoidCity WHERE S1Id = ? ORDER BY fldOrder").arg(kCityColumns),
                            {itemid});
    std::vector<accounts::CityEntry> rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        accounts::CityEntry e;
        e.acNo = rs.text("AC_NO");
        e.acName = rs.text("AC_NAME");
        e.perticular = rs.text("PERTICULAR");
        e.ref = rs.value("REF");
        e.billNo = rs.text("BILL_NO");
        e.by = rs.text("BY");
        e.dr = rs.money("DR");
        e.cr = rs.money("CR");
        e.crType = rs.value("CR_Type");
        e.date = rs.date("DATE");
        e.ledgerType = rs.value("LedgerType");
        e.type = rs.value("TYPE");
        e.person = rs.value("PERSON");
        e.card = rs.value("Card");
        e.shiftId = rs.value("fldShiftId");
        e.userId = rs.value("UserId");
        e.s1Id = itemid;
        e.sourceKind = rs.text("SourceKind");
        e.outlet = rs.value("Outlet");
        rows.push_back(e);
    }
    accounts::post(db, rows);
    db.exec(QStringLiteral("DELETE FROM S1VoidCity WHERE S1Id = ?"), {itemid});
    return int(rows.size());
}

// One action on the line: one transaction that locks the line first; a line
// gone meanwhile is reported and nothing is written.
template <class F>
LineVoidResult onLine(Database& db, qint64 itemid, F body)
{
    LineVoidResult r;
    db.retrying([&] {
        r = LineVoidResult{};
        Transaction t(db);
        if (!lockLine(db, itemid))
            return;
        r.cityRows = body();
        r.kind = LineVoidResult::Done;
        t.commit();
    });
    return r;
}

}  // namespace

QString lineVoidTitle() { return QStringLiteral("Void/UndoVoid/Remarks"); }

LineVoidResult voidLine(Database& db, const ClerkContext& clerk, const LineVoid& l)
{
    return onLine(db, l.itemid, [&] {
        setMark(db, clerk, l, QStringLiteral("Y"));
        db.exec(QStringLiteral("INSERT INTO S1VoidCity(S1Id, %1, fldOrder) SELECT S1Id, %1, ItemId FROM city "
                               "WHERE S1Id = ? AND SourceKind IN (?, ?, ?)")
                    .arg(kCityColumns),
                {l.itemid, accounts::source::folio(), accounts::source::split(), accounts::source::rebill()});
        const int removed = accounts::removeLineRows(db, l.itemid);
        writeAudit(db, clerk, lineVoidTitle(), QStringLiteral("Void a Service"), auditDetail(l));
        return removed;
    });
}

LineVoidResult undoVoidLine(Database& db, const ClerkContext& clerk, const LineVoid& l)
{
    return onLine(db, l.itemid, [&] {
        setMark(db, clerk, l, QStringLiteral("N"));
        const int restored = restoreCityRows(db, l.itemid);
        writeAudit(db, clerk, lineVoidTitle(), QStringLiteral("Undo Void a Service"), auditDetail(l));
        return restored;
    });
}

LineVoidResult saveLineRemarks(Database& db, const ClerkContext& clerk, const LineVoid& l)
{
    return onLine(db, l.itemid, [&] {
        const Params p{l.managementRemarks, l.guestRemarks, l.itemid};
        db.exec(QStringLiteral("UPDATE s1 SET MgRemarks = ?, GstRemarks = ? WHERE itemid = ?"), p);
        db.exec(QStringLiteral("UPDATE S1Split SET MgRemarks = ?, GstRemarks = ? WHERE itemid = ?"), p);
        writeAudit(db, clerk, lineVoidTitle(), QStringLiteral("Write a message into a Service"), auditDetail(l));
        return 0;
    });
}

}  // namespace hotel::folio
