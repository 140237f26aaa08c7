/*
 * Rebuilds the bills of a departed registration from the stored tables. A stay is found in Master,
 * its lines can be copied into this workstation's DUPLICATE rows for the grid, and the report
 * functions set named formulas on requests whose figures come from the shared bill builders. Copy
 * and grid select meet only in DUPLICATE; the report functions are given the card and a line set,
 * not the copy. Most formulas depend on the computed bill, so the builder has to run before them.
 */
#include "duplicatebill.h"

#include "groupbills.h"
#include "guestbill.h"
#include "core/helpers.h"
#include "core/numconversion.h"
#include "core/rows.h"
#include "core/schema.h"

namespace hotel::folio {

namespace {

// The folio copy's columns: s1's own, in stored order.
QStringList copiedColumns()
{
    QStringList cols;
    // The list follows the declared schema, so a column newly declared for s1 is copied too and
    // DUPLICATE must have it. The workstation column is left out because copyFolioLines adds it to
    // the insert itself, and a column named twice would make the statement fail.
    for (const schema::Column& c : schema::declaredColumns(QStringLiteral("s1")))
        if (c.name.compare(WorkTable::column(), Qt::CaseInsensitive) != 0)
            cols << c.name;
    return cols;
}

}  // namespace

// A secondNo decides the search alone, and rcard is then ignored. When several departed stays
// match, the one with the lowest rcard is returned; when none does, found stays false and the
// other fields keep their defaults.
DepartedStay lookUpDepartedStay(Database& db, const QString& rcard, const QString& secondNo)
{
    const bool bySecond = !secondNo.isEmpty();
    static const Columns kStay(QStringLiteral("Master"), {"fname", "lname", "rcard", "gname1", "roomno", "nameco"});
    // Only the column name is put into the text, chosen from two literals; the number searched for
    // is bound.
    const RecordSet rs = db.query(kStay.select(QStringLiteral("FROM Master WHERE %1 = ? AND gust = 0 ORDER BY rcard")
                                                   .arg(bySecond ? QStringLiteral("gname1") : QStringLiteral("rcard"))),
                                  {bySecond ? secondNo.trimmed() : rcard.trimmed()});
    DepartedStay s;
    if (rs.isEmpty())
        return s;
    s.found = true;
    s.fname = rs.text("fname");
    s.lname = rs.text("lname");
    s.rcard = rs.text("rcard").trimmed();
    s.gname1 = rs.text("gname1");
    s.room = int(rs.number("roomno"));
    s.nameco = rs.text("nameco");
    return s;
}

QStringList registrationGuests(Database& db, const QString& rcard)
{
    QStringList out;
    const RecordSet rs = db.query(QStringLiteral("SELECT gname2, fname, lname FROM MasterSub WHERE rcard = ? "
                                                 "ORDER BY NewRegNo"),
                                  {rcard.trimmed()});
    // The blanks are added even around an empty part, so an empty title before Ann Lee gives a
    // text that starts with a blank.
    for (int i = 0; i < rs.rowCount(); ++i)
        out << variantText(rs.at(i, "gname2")) + QLatin1Char(' ') + variantText(rs.at(i, "fname")) + QLatin1Char(' ')
                + variantText(rs.at(i, "lname"));
    return out;
}

int copyFolioLines(Database& db, const QString& billno)
{
    int copied = 0;
    // The body is written so that it can run again from the start: copied is assigned rather than
    // added to, and the clearing and the insert share one transaction, so old rows are not lost
    // without the new ones arriving.
    db.retrying([&] {
        Transaction t(db);
        copied = int(variantNumber(db.scalar(
            QStringLiteral("SELECT COUNT(*) FROM s1 WHERE billno = ? AND (Bfast IS NULL OR Bfast <> 'Y')"), {billno})));
        // The count has to come before the clearing. Leaving here commits nothing, and the rows of
        // the previous copy stay for the grid.
        if (copied == 0)
            return;
        WorkTable(db, QStringLiteral("DUPLICATE")).clear();
        const QString cols = copiedColumns().join(QStringLiteral(", "));
        // The same column list serves insert and select, which keeps each value under its own
        // column. The workstation's mark stands before the bill number's, so it is bound first.
        // Bfast needs the NULL test because a comparison with NULL is not true and would drop the
        // line.
        db.exec(QStringLiteral("INSERT INTO DUPLICATE(%1, fldWorkstation) SELECT %1, ? FROM s1 "
                               "WHERE billno = ? AND (Bfast IS NULL OR Bfast <> 'Y') ORDER BY itemid")
                    .arg(cols),
                {db.workstation(), billno});
        t.commit();
    });
    return copied;
}

QString duplicateGridSelection()
{
    return QStringLiteral("SELECT date, billno, roomno, Sname, ammount, credit, service, tax, cto FROM DUPLICATE "
                          "WHERE fldWorkstation = ? ORDER BY itemid");
}

QString duplicateBillAction(DuplicateKind kind)
{
    switch (kind) {
    case DuplicateKind::Company:
        return QStringLiteral("Duplicat Bill Make (Company)");
    case DuplicateKind::Total:
        return QStringLiteral("Duplicat Bill Make (Total Bill)");
    // Guest leaves the switch for the return below, which also gives a text for a value outside
    // the enum.
    case DuplicateKind::Guest:
        break;
    }
    return QStringLiteral("Duplicat Bill Make (Guest)");
}

report::ReportRequest duplicateBillReport(Database& db, const DuplicateBill& in)
{
    BillLineSet set;
    set.rcard = in.rcard;
    set.cto = in.kind == DuplicateKind::Guest ? 0 : in.kind == DuplicateKind::Company ? 1 : -1;
    // A night charged at nothing is still a night of the stay: the count
    // takes the zero room-rent lines the bill does not list.
    set.zeroLineNights = true;
    // The row may be missing; the discount and the cashier below both test for that and print
    // blank.
    const RecordSet stay =
        db.query(QStringLiteral("SELECT discount, CheckOutBy FROM Master WHERE rcard = ?"), {in.rcard.trimmed()});
    ItemisedBill b;
    // Fills b as well as the request, and the formulas below take their figures from b.
    report::ReportRequest r = guestBillReport(db, set, {in.room, in.exchangeRate, QString()},
                                              QStringLiteral("rptGuestBillDuplicate.rpt"), &b);
    // The names are those still selected in the guest list; of more than
    // three guests the first three are printed.
    for (int i = 0; i < 3; ++i)
        r.formula(i == 0 ? QStringLiteral("forGname") : QStringLiteral("forGname%1").arg(i + 1),
                  in.guestNames.value(i).left(100).trimmed());
    r.formula(QStringLiteral("forOrganization"), in.company.trimmed());
    // A missing stay, a zero and a negative discount all count as no discount, and both discount
    // formulas are blanked. Otherwise they are left as guestBillReport made them.
    const bool discount = !stay.isEmpty() && Money::fromSql(stay.value("discount")) > Money();
    if (!discount) {
        r.formula(QStringLiteral("forDiscount"), QString());
        r.formula(QStringLiteral("forDisPercent"), QString());
    }
    r.formula(QStringLiteral("forAfterDis"), in.kind == DuplicateKind::Guest ? QStringLiteral("Room Rent BDT : ")
                                                                           : QStringLiteral("Room Rent BDT: "));
    // A bill without a line has no balance to show.
    const bool none = b.lines == 0;
    // There are three cases: no line blanks the balance, no company credit prints the final
    // balance, and with a company credit the formula is left as guestBillReport made it.
    if (none)
        r.formula(QStringLiteral("forBalanceAmount"), QString());
    else if (b.companyCredit.isZero())
        r.formula(QStringLiteral("forBalanceAmount"), FormatMoney(b.finalBalance));
    r.formula(QStringLiteral("forTotalAmount"), none ? QString() : FormatMoney(b.charges));
    r.formula(QStringLiteral("forTotalBill"), none ? QString() : FormatMoney(b.charges));
    // The words spell the total printed above them, before the adjustments;
    // whether there is anything to spell is the net total's sign.
    if (!none && b.billTotal > Money())
        r.formula(QStringLiteral("forTakaInWord"), amountInWords(b.charges));
    if (in.kind == DuplicateKind::Company && !none)
        r.formula(QStringLiteral("forGuestRefund"), FormatWholeGrouped(b.refunds));
    r.formula(QStringLiteral("forCheckout"), QStringLiteral("Checked Out"));
    r.formula(QStringLiteral("forCashier"),
              stay.isEmpty() ? QString() : cashierText(db, stay.text("CheckOutBy").trimmed()));
    return r;
}

// The bill is both input and output: room is overwritten with what the registration holds, so the
// caller reads it after the call.
report::ReportRequest duplicateGroupBillReport(Database& db, DuplicateGroupBill& in)
{
    BillLineSet set;
    set.rcard = in.rcard;
    set.closedOnly = true;
    set.zeroLines = true;
    const ItemisedBill b = fillGuestBill(db, set);
    report::ReportRequest r;
    // Adds the heading formulas to r and returns the stay, of which only the room is used here.
    const SpecialBillStay stay =
        specialBillHeader(db, r, QStringLiteral("rcard = ? AND gust = 0"), in.rcard.trimmed(), 0);
    const bool none = b.lines == 0;
    in.room = none ? 0 : stay.room;
    r.formula(QStringLiteral("forRoomNo"), in.room ? QString::number(in.room) : QString());
    r.formula(QStringLiteral("forAfterDis"), QStringLiteral("Room Rent in BDT :"));
    r.formula(QStringLiteral("forCheckout"), QStringLiteral("Checked Out"));
    QString balance;
    if (!none)
        balance = b.companyCredit.isZero()
            ? FormatWhole((b.finalBalance - b.refunds).roundToPoisa())
            : QStringLiteral("Company Credit: ") + b.companyCredit.toString() + QStringLiteral(" /=");
    r.formula(QStringLiteral("forBalanceAmount"), balance + QStringLiteral(".00"));
    specialBillFigures(db, r, b, in.exchangeRate, in.userId);
    return r;
}

report::ReportRequest duplicateSummaryReport(Database& db, const QString& rcard, int room, const QString& userId)
{
    // With DD > 0 in the condition, a registration without a group and one missing from Master
    // both come back as null, and 0 is passed on as the group.
    const QVariant group = db.scalar(QStringLiteral("SELECT DD FROM Master WHERE rcard = ? AND DD > 0"), {rcard.trimmed()});
    listGroupRegistrations(db, rcard, group.isNull() ? 0 : qint64(variantNumber(group)));
    SummaryHeader h;
    h.rcard = rcard;
    h.registrationNo = rcard;
    h.roomText = QString::number(room);
    h.userId = userId;
    // These settings are what sets this summary apart: the stored departure is asked for, and
    // rooms are parted by a comma and a blank.
    h.storedDeparture = true;
    h.roomSeparator = QStringLiteral(", ");
    h.roomsMost = std::nullopt;  // its rooms text is printed whole
    return summaryBillReport(db, h);
}

}  // namespace hotel::folio
