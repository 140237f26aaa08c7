/*
 * Marks a folio line as voided, reverses that, or stores its remarks, moving the line's ledger
 * rows between city and S1VoidCity as the mark changes. Each public action hands its work as a
 * lambda to onLine, which opens the transaction, holds the line, runs the lambda and commits after
 * it returns. voidLine copies the city rows before it removes them; undoVoidLine reads the copies
 * back, posts them and then deletes them. The two sides meet in S1VoidCity, keyed by S1Id and read
 * in fldOrder.
 */
#include "linevoid.h"

#include "accounts/cityposting.h"
#include "core/audit.h"
#include "core/businessdate.h"
#include "core/helpers.h"
#include "foliolines.h"

namespace hotel::folio {

namespace {

// One list serves both the copy in voidLine and the read in restoreCityRows. A column added here
// must also be read into the CityEntry there, or it is kept aside but lost when the void is taken
// back. S1Id is left out because it is the key and is written separately.
const QString kCityColumns = QStringLiteral("AC_NO, AC_NAME, PERTICULAR, REF, BILL_NO, BY, DR, CR, CR_Type, DATE, "
                                            "LedgerType, TYPE, PERSON, Card, fldShiftId, UserId, SourceKind, Outlet");

QString auditDetail(const LineVoid& l)
{
    return QStringLiteral("RegNo.: %1, itemid %2").arg(l.rcard.trimmed()).arg(l.itemid);
}

// Finds the copies by the line's itemid. A line that was never split matches no row, and the
// updates then change nothing.
void markCopies(Database& db, qint64 itemid, const QString& mark)
{
    db.exec(QStringLiteral("UPDATE S1Split SET Bfast = ? WHERE itemid = ?"), {mark, itemid});
    db.exec(QStringLiteral("UPDATE S1SplitRecord SET Bfast = ? WHERE itemid = ?"), {mark, itemid});
}

// A remark left unwritten is the empty text, never NULL.
void setMark(Database& db, const HeldLines& line, const ClerkContext& clerk, const LineVoid& l, const QString& mark)
{
    // The values bind by position, so their order must follow the column list. regno receives the
    // user id of the clerk who voids or takes the void back.
    changeLines(db, line, QStringLiteral("Bfast = ?, MgRemarks = ?, GstRemarks = ?, regno = ?"),
                {mark, l.managementRemarks, l.guestRemarks, clerk.userId});
    markCopies(db, l.itemid, mark);
}

// The kept rows back on the ledger, through the posting service, in the
// order they were taken off.
int restoreCityRows(Database& db, qint64 itemid)
{
    // fldOrder holds the ItemId each row had in city, so sorting by it gives back the order in
    // which the rows first stood there.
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
        // S1Id is not among the selected columns. Setting it from the argument ties the new row to
        // its line, so that a later void can find it again.
        e.s1Id = itemid;
        // The source kind must survive the round trip, because voidLine copies rows of just three
        // kinds.
        e.sourceKind = rs.text("SourceKind");
        e.outlet = rs.value("Outlet");
        rows.push_back(e);
    }
    accounts::post(db, rows);
    // Deleting the copies once they are posted keeps a second undo from posting them twice: it
    // finds no rows and returns 0.
    db.exec(QStringLiteral("DELETE FROM S1VoidCity WHERE S1Id = ?"), {itemid});
    return int(rows.size());
}

// One action on the line: one transaction that holds the business date its
// audit row is dated by, then the line open; a line gone meanwhile, or
// closed with its folio, is reported and nothing is written.
template <class F>
LineVoidResult onLine(Database& db, const ClerkContext& clerk, qint64 itemid, F body)
{
    LineVoidResult r;
    db.retrying([&] {
        // The block may run more than once, so each run starts from a fresh result and no outcome
        // of an abandoned attempt is left in it.
        r = LineVoidResult{};
        Transaction t(db);
        businessDateForSave(db, clerk.businessDate);
        const HeldLines line = holdOpenLines(db, {itemid});
        if (!line.allOpen()) {
            // Tells a closed line from a missing one: a line that exists becomes NotOpen,
            // otherwise the kind keeps its default, NoLine. Both leave before the commit.
            if (db.exists(QStringLiteral("SELECT 1 FROM s1 WHERE itemid = ?"), {itemid}))
                r.kind = LineVoidResult::NotOpen;
            return;
        }
        // The body runs inside the transaction, so an exception from it skips the commit. The
        // number it returns becomes cityRows.
        r.cityRows = body(line);
        r.kind = LineVoidResult::Done;
        t.commit();
    });
    return r;
}

}  // namespace

QString lineVoidTitle() { return QStringLiteral("Void/UndoVoid/Remarks"); }

LineVoidResult voidLine(Database& db, const ClerkContext& clerk, const LineVoid& l)
{
    return onLine(db, clerk, l.itemid, [&](const HeldLines& line) {
        setMark(db, line, clerk, l, QStringLiteral("Y"));
        // This copy has to come before removeLineRows, since afterwards city no longer holds the
        // rows to copy.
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
    return onLine(db, clerk, l.itemid, [&](const HeldLines& line) {
        // The earlier mark is not tested. A line without kept rows still gets "N" and an audit
        // row, and the result is Done with 0 rows.
        setMark(db, line, clerk, l, QStringLiteral("N"));
        const int restored = restoreCityRows(db, l.itemid);
        writeAudit(db, clerk, lineVoidTitle(), QStringLiteral("Undo Void a Service"), auditDetail(l));
        return restored;
    });
}

LineVoidResult saveLineRemarks(Database& db, const ClerkContext& clerk, const LineVoid& l)
{
    return onLine(db, clerk, l.itemid, [&](const HeldLines& line) {
        // Bfast and regno are not named here, so storing remarks leaves the void mark and its
        // clerk as they were.
        changeLines(db, line, QStringLiteral("MgRemarks = ?, GstRemarks = ?"), {l.managementRemarks, l.guestRemarks});
        db.exec(QStringLiteral("UPDATE S1Split SET MgRemarks = ?, GstRemarks = ? WHERE itemid = ?"),
                {l.managementRemarks, l.guestRemarks, l.itemid});
        writeAudit(db, clerk, lineVoidTitle(), QStringLiteral("Write a message into a Service"), auditDetail(l));
        // No city row moves when remarks are stored, hence the fixed 0.
        return 0;
    });
}

}  // namespace hotel::folio
