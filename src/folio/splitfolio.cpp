/*
 * Moves folio lines between tables that share s1's columns: s1 is read here and not written,
 * S1Split holds the lines a workstation is working on, and S1SplitRecord holds the numbered split
 * bills. A fill replaces the workstation's work rows with copies from s1, serviceSplit moves
 * ticked rows on into a new split bill, and giveBack returns rows from there to the work table.
 * fldFlug and fldNewBill travel with a row and tell the list queries whether it has been in a
 * split bill. The fills and both moves run inside db.retrying, so their lambdas must give the same
 * result when run again from the start.
 */
#include "splitfolio.h"

#include "core/audit.h"
#include "core/businessdate.h"
#include "core/rows.h"
#include "core/schema.h"

namespace hotel::folio::split {

namespace {

const QString kWork = QStringLiteral("S1Split");
const QString kRecord = QStringLiteral("S1SplitRecord");
// The NULL test is needed because in SQL NULL <> 'Y' is not true: without it, lines whose Bfast
// was never set would drop out along with the voided ones.
const QString kValid = QStringLiteral("(Bfast IS NULL OR Bfast <> 'Y')");

QString columnList() { return lineColumns().join(QStringLiteral(", ")); }

// The registration's number as the audit names it: leading zeros dropped.
QString billNumberText(const QString& rcard)
{
    // "000123" becomes "123". Text that is no number, or one too large for 64 bits, is kept as it
    // stands apart from the outer blanks.
    bool ok = false;
    const qlonglong n = rcard.trimmed().toLongLong(&ok);
    return ok ? QString::number(n) : rcard.trimmed();
}

// Gives one parameter for each id, in order, to match a placeholders(ids.size()) list of the same
// vector; the two must be built from the same ids.
Params idParams(const QVector<qint64>& ids)
{
    Params p;
    for (qint64 id : ids)
        p << id;
    return p;
}

// Takes rcard already trimmed. Both callers run it inside their transaction after the rows have
// moved, so the figure they audit is the balance after the change.
Money balanceOfSplit(Database& db, const QString& rcard, int billNo)
{
    return shownBalance(balanceOf(db, kRecord, QStringLiteral("billno = ? AND fldNewBill = ?"), {rcard, billNo}));
}

QVector<SplitBill> billsOf(const QVector<std::pair<QVariant, FolioBalance>>& groups)
{
    QVector<SplitBill> out;
    for (const auto& [no, b] : groups)
        out.push_back({int(no.toLongLong()), shownBalance(b)});
    return out;
}

}  // namespace

Money shownBalance(const FolioBalance& b)
{
    return b.charges.roundHalfUpToPoisa() - b.paid().roundHalfUpToPoisa();
}

const QStringList& lineColumns()
{
    // Built on the first call and shared afterwards. The column that WorkTable reports as its own
    // is left out, whatever its case, so that the inserts can add their own columns after this
    // list without naming one twice.
    static const QStringList cols = [] {
        QStringList c;
        for (const schema::Column& col : schema::declaredColumns(QStringLiteral("s1")))
            if (col.name.compare(WorkTable::column(), Qt::CaseInsensitive) != 0)
                c << col.name;
        return c;
    }();
    return cols;
}

QString auditTitle() { return QStringLiteral("Guest Bill Split"); }

void emptyWork(Database& db) { WorkTable(db, kWork).clear(); }

int fillByRoom(Database& db, int room, const QString& rcard)
{
    int copied = 0;
    db.retrying([&] {
        Transaction t(db);
        const QString from = QStringLiteral("FROM s1 WHERE %1 AND close = 0 AND roomno = ?").arg(kValid);
        // The test comes before emptyWork, so a room with no valid open line keeps the old work
        // rows. It does not look at split bills: a room whose lines are all split already passes,
        // has its work emptied and copies 0 lines. A return of 0 therefore does not tell whether
        // the work table was emptied.
        if (!db.exists(QStringLiteral("SELECT 1 ") + from, {room}))
            return;
        emptyWork(db);
        // The same column list fills both the INSERT and the SELECT, which keeps the columns
        // paired by position. The values follow the question marks in the text: workstation in the
        // SELECT list, room in the FROM part, registration in the subquery. Fresh rows start with
        // fldFlug 0 and fldNewBill 0, meaning they come from no split bill.
        copied = db.exec(QStringLiteral("INSERT INTO S1Split(%1, fldFlug, fldNewBill, fldWorkstation) "
                                        "SELECT %1, 0, 0, ? %2 AND itemid NOT IN "
                                        "(SELECT itemid FROM S1SplitRecord WHERE billno = ?)")
                             .arg(columnList(), from),
                         {db.workstation(), room, rcard.trimmed()});
        t.commit();
    });
    return copied;
}

// Works as fillByRoom does, but picks by registration and leaves out the close test, so lines from
// several rooms and closed lines are copied too. The registration is bound twice, once for s1 and
// once for the subquery.
int fillByRegistration(Database& db, const QString& rcard)
{
    int copied = 0;
    db.retrying([&] {
        Transaction t(db);
        const QString from = QStringLiteral("FROM s1 WHERE %1 AND billno = ?").arg(kValid);
        if (!db.exists(QStringLiteral("SELECT 1 ") + from, {rcard.trimmed()}))
            return;
        emptyWork(db);
        copied = db.exec(QStringLiteral("INSERT INTO S1Split(%1, fldFlug, fldNewBill, fldWorkstation) "
                                        "SELECT %1, 0, 0, ? %2 AND itemid NOT IN "
                                        "(SELECT itemid FROM S1SplitRecord WHERE billno = ?)")
                             .arg(columnList(), from),
                         {db.workstation(), rcard.trimmed(), rcard.trimmed()});
        t.commit();
    });
    return copied;
}

// The counter's key contains the trimmed registration, so each registration numbers its split
// bills on its own. Callers must trim the same way, or the key and the stored billno would part.
int nextSplitNumber(Database& db, const QString& rcard)
{
    return int(db.nextNumber(QStringLiteral("S1SplitRecord.fldNewBill:") + rcard.trimmed(),
                             QStringLiteral("SELECT MAX(fldNewBill) FROM S1SplitRecord WHERE billno = ?"),
                             {rcard.trimmed()}));
}

QVector<SplitBill> splitBills(Database& db, const QString& rcard)
{
    return billsOf(balancesOf(db, kRecord, QStringLiteral("fldNewBill"), QStringLiteral("billno = ? AND fldNewBill > 0"),
                              {rcard.trimmed()}));
}

// Marked work rows come from giveBack, which copies fldFlug and fldNewBill along; the fills write
// 0 in both. A line given back from split bill 3 is therefore counted here under 3 until it is
// split again or the work is emptied.
QVector<SplitBill> workSplitBills(Database& db)
{
    return billsOf(balancesOf(db, kWork, QStringLiteral("fldNewBill"),
                              QStringLiteral("fldFlug = 1 AND fldWorkstation = ?"), {db.workstation()}));
}

// No void test is needed in the condition, as balanceOf leaves voided lines out itself. Just the
// split bills of this registration are subtracted; a line of the room held in another
// registration's split bill would still count.
FolioBalance folioBalance(Database& db, int room, const QString& rcard)
{
    return balanceOf(db, QStringLiteral("s1"),
                     QStringLiteral("close = 0 AND roomno = ? AND itemid NOT IN "
                                    "(SELECT itemid FROM S1SplitRecord WHERE billno = ?)"),
                     {room, rcard.trimmed()});
}

// Goes by room alone, across registrations. The close tested is the column of the copied row in
// S1SplitRecord, not that of the line in s1.
FolioBalance splitBalance(Database& db, int room)
{
    return balanceOf(db, kRecord, QStringLiteral("close = 0 AND roomno = ?"), {room});
}

FolioBalance workBalance(Database& db, int room)
{
    return balanceOf(db, kWork, QStringLiteral("close = 0 AND roomno = ? AND fldWorkstation = ?"),
                     {room, db.workstation()});
}

SplitResult serviceSplit(Database& db, const ClerkContext& clerk, const SplitFolio& folio,
                         const QVector<qint64>& ticked)
{
    SplitResult r;
    if (ticked.isEmpty())
        return r;
    const QString rcard = folio.rcard.trimmed();
    db.retrying([&] {
        // Each attempt starts from an empty result, so a number or count from an attempt that was
        // rolled back cannot reach the caller.
        r = SplitResult{};
        Transaction t(db);
        businessDateForSave(db, clerk.businessDate);  // the audit row's day, before any other lock
        // Only the ticked lines still in this workstation's work table and of
        // this registration move; a line another desk split meanwhile is gone
        // from here, so it can never land in two split bills.
        const QString picked = QStringLiteral("fldWorkstation = ? AND billno = ? AND itemid IN (%1) AND itemid NOT IN "
                                              "(SELECT itemid FROM S1SplitRecord)")
                                   .arg(placeholders(ticked.size()));
        // The order follows the question marks in picked: workstation, registration, then the ids.
        // The fills store rows under db.workstation(), so a clerk workstation has to name the same
        // one for the ticked rows to be found.
        Params p{clerk.workstation.isEmpty() ? db.workstation() : clerk.workstation, rcard};
        p << idParams(ticked);
        // Tested before nextSplitNumber so that a selection with nothing left to move draws no
        // number. The result then stays NothingTicked.
        if (!db.exists(QStringLiteral("SELECT 1 FROM S1Split WHERE ") + picked, p))
            return;
        r.billNo = nextSplitNumber(db, rcard);
        // The new number goes first because its question mark stands in the SELECT list, ahead of
        // those in picked.
        Params moveParams{r.billNo};
        moveParams << p;
        r.moved = db.exec(QStringLiteral("INSERT INTO S1SplitRecord(%1, fldFlug, fldNewBill) "
                                         "SELECT %1, 1, ? FROM S1Split WHERE ")
                              .arg(columnList())
                              + picked,
                          moveParams);
        // The delete cannot reuse picked: the moved ids are now in S1SplitRecord, so its NOT IN
        // would match none of them. Going by workstation and id also clears ticked rows that were
        // not moved. With 11, 12 and 13 ticked and 13 already split elsewhere, two rows are moved
        // and all three leave the work table.
        Params del{p.at(0)};
        del << idParams(ticked);
        db.exec(QStringLiteral("DELETE FROM S1Split WHERE fldWorkstation = ? AND itemid IN (%1)")
                    .arg(placeholders(ticked.size())),
                del);
        r.balance = balanceOfSplit(db, rcard, r.billNo);
        writeAudit(db, clerk, auditTitle(),
                   QStringLiteral("Split-Create, room# : %1, Bill# : %2").arg(folio.room).arg(billNumberText(rcard)),
                   QStringLiteral("New bill#: %1, New Amount: %2").arg(r.billNo).arg(r.balance.toString()));
        r.kind = SplitResult::Done;
        t.commit();
    });
    return r;
}

SplitResult giveBack(Database& db, const ClerkContext& clerk, const SplitFolio& folio, int billNo,
                     const QVector<qint64>& unticked)
{
    SplitResult r;
    if (unticked.isEmpty())
        return r;
    const QString rcard = folio.rcard.trimmed();
    const QString ws = clerk.workstation.isEmpty() ? db.workstation() : clerk.workstation;
    db.retrying([&] {
        r = SplitResult{};
        Transaction t(db);
        businessDateForSave(db, clerk.businessDate);  // the audit row's day, before any other lock
        const QString picked = QStringLiteral("billno = ? AND fldNewBill = ? AND itemid IN (%1)")
                                   .arg(placeholders(unticked.size()));
        Params p{rcard, billNo};
        p << idParams(unticked);
        // The workstation is bound in the SELECT list, so it precedes the values of picked.
        // fldFlug and fldNewBill are copied rather than reset, which keeps the line listed under
        // its split bill in workSplitBills and out of unmarkedWorkLines.
        Params ins{ws};
        ins << p;
        r.moved = db.exec(QStringLiteral("INSERT INTO S1Split(%1, fldFlug, fldNewBill, fldWorkstation) "
                                         "SELECT %1, fldFlug, fldNewBill, ? FROM S1SplitRecord WHERE ")
                              .arg(columnList())
                              + picked,
                          ins);
        // Ids that are not in this split bill match nothing. Leaving here skips the delete, the
        // audit row and the commit, and the kind stays NothingTicked.
        if (r.moved == 0)
            return;
        // Must follow the insert, which reads these same rows. Here picked can be reused, because
        // its condition does not depend on the work table.
        db.exec(QStringLiteral("DELETE FROM S1SplitRecord WHERE ") + picked, p);
        r.billNo = billNo;
        r.balance = balanceOfSplit(db, rcard, billNo);
        writeAudit(db, clerk, auditTitle(),
                   QStringLiteral("Split-Update, room# : %1, Bill# : %2").arg(folio.room).arg(billNumberText(rcard)),
                   QStringLiteral("New bill#: %1, New Amount: %2").arg(billNo).arg(r.balance.toString()));
        r.kind = SplitResult::Done;
        t.commit();
    });
    return r;
}

namespace {

// The columns of a listed line of `table`; `bill` is the column it shows as
// the line's bill number.
Columns listed(const QString& table, const QString& bill)
{
    // The alias lets linesOf read the bill number under one name, whichever column a list shows
    // there.
    return Columns(table, {"itemid", "roomno", bill + QStringLiteral(" AS billText"), "date", "Sname", "ammount",
                           "credit", "service", "tax", "cto", "Bfast"});
}

QVector<SplitLine> linesOf(const RecordSet& rs)
{
    QVector<SplitLine> out;
    for (int i = 0; i < rs.rowCount(); ++i) {
        SplitLine l;
        l.itemid = rs.at(i, "itemid").toLongLong();
        l.room = rs.at(i, "roomno").toInt();
        l.billNo = rs.at(i, "billText").toString().trimmed();
        l.date = rs.at(i, "date").toDate();
        l.sname = rs.at(i, "Sname").toString();
        l.ammount = Money::fromSql(rs.at(i, "ammount"));
        l.credit = Money::fromSql(rs.at(i, "credit"));
        l.service = Money::fromSql(rs.at(i, "service"));
        l.tax = Money::fromSql(rs.at(i, "tax"));
        l.cto = rs.at(i, "cto").toInt();
        // A NULL Bfast reads as empty text and so as not voided, in line with kValid.
        l.voided = rs.at(i, "Bfast").toString() == QLatin1String("Y");
        out.push_back(l);
    }
    return out;
}

}  // namespace

QVector<SplitLine> roomLines(Database& db, int room, const QString& rcard)
{
    // Kept static because the table and bill column never change within a function. The query has
    // no void test, so voided lines are listed and can be told by their voided flag.
    static const Columns kLines = listed(QStringLiteral("s1"), QStringLiteral("trbillno"));
    return linesOf(db.query(kLines.select("FROM s1 WHERE close = 0 AND roomno = ? AND itemid NOT IN "
                                          "(SELECT itemid FROM S1SplitRecord WHERE billno = ?) ORDER BY date, itemid"),
                            {room, rcard.trimmed()}));
}

// Takes the lowest itemid among the room's open lines, voided ones included. If the room holds
// lines of two registrations, the one with the earliest item wins.
QString roomRegistration(Database& db, int room)
{
    return db.scalar(QStringLiteral("SELECT billno FROM s1 WHERE close = 0 AND roomno = ? ORDER BY itemid"), {room})
        .toString()
        .trimmed();
}

QVector<SplitLine> registrationLines(Database& db, const QString& rcard)
{
    static const Columns kLines = listed(QStringLiteral("s1"), QStringLiteral("billno"));
    return linesOf(db.query(kLines.select(QStringLiteral("FROM s1 WHERE %1 AND billno = ? ORDER BY itemid").arg(kValid)),
                            {rcard.trimmed()}));
}

QVector<SplitLine> splitBillLines(Database& db, const QString& rcard, int billNo)
{
    static const Columns kLines = listed(QStringLiteral("S1SplitRecord"), QStringLiteral("billno"));
    return linesOf(db.query(kLines.select("FROM S1SplitRecord WHERE billno = ? AND fldNewBill = ? ORDER BY date, itemid"),
                            {rcard.trimmed(), billNo}));
}

QVector<SplitLine> unmarkedWorkLines(Database& db, const QString& rcard)
{
    static const Columns kLines = listed(QStringLiteral("S1Split"), QStringLiteral("billno"));
    return linesOf(db.query(kLines.select("FROM S1Split WHERE fldWorkstation = ? AND fldFlug = 0 AND billno = ? "
                                          "ORDER BY itemid"),
                            {db.workstation(), rcard.trimmed()}));
}

// The filter switches column as well as value: "All Service" compares billno with the
// registration, and another entry compares scode with the code. In the second case rcard is not
// used, so the lines of that service are listed for whatever registrations the work table holds.
// The comparison with "All Service" is exact and made before trimming.
QVector<SplitLine> workLinesOf(Database& db, const QString& code, const QString& rcard)
{
    const bool all = code == QLatin1String("All Service");
    static const Columns kLines = listed(QStringLiteral("S1Split"), QStringLiteral("billno"));
    return linesOf(db.query(kLines.select(QStringLiteral("FROM S1Split WHERE fldWorkstation = ? AND %1 = ? ORDER BY itemid")
                                              .arg(all ? QStringLiteral("billno") : QStringLiteral("scode"))),
                            {db.workstation(), all ? rcard.trimmed() : code.trimmed()}));
}

QVector<ServiceItem> serviceFilter(Database& db)
{
    RecordSet rs = db.query(QStringLiteral("SELECT Scode, Sname FROM vwS1Split WHERE fldWorkstation = ? "
                                           "ORDER BY fldOrder, Sname"),
                            {db.workstation()});
    QVector<ServiceItem> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.push_back({rs.text("Scode").trimmed(), rs.text("Sname").trimmed()});
    return out;
}

QStringList roomGuests(Database& db, int room)
{
    RecordSet rs = db.query(QStringLiteral("SELECT gname2, fname, lname FROM MasterSub WHERE Gust = 1 AND roomno = ?"),
                            {room});
    QStringList out;
    // The parts are joined with fixed blanks, so an empty first name leaves two blanks between
    // title and last name.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.text("gname2") + QLatin1Char(' ') + rs.text("fname") + QLatin1Char(' ') + rs.text("lname");
    return out;
}

}  // namespace hotel::folio::split
