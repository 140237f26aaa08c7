/*
 * Finds money receipts and formats them as text lines, cuts the number back out of such a line,
 * reads one receipt by number, and builds the request for the advance report. findReceipts and
 * receiptNoOfLine depend on each other through the line's layout, so a change to one needs the
 * other. The report part runs no query here: it passes on the SQL, its dates and two title texts.
 */
#include "receiptsearch.h"

#include "core/helpers.h"
#include "core/rows.h"
#include "folio/moneyreceipt.h"

namespace hotel::accounts {

QStringList findReceipts(Database& db, ReceiptSearch by, const QString& text, const QDate& day)
{
    static const Columns kReceipt(QStringLiteral("tblMoneyReceipt"), {"fldReceiptNo", "date", "fldGuestName"});
    // Ends in an open WHERE, so each case must add one condition before the order.
    const QString head = kReceipt.select(QStringLiteral("FROM tblMoneyReceipt WHERE "));
    static const QString order = QStringLiteral(" ORDER BY date, fldReceiptNo");
    RecordSet rs;
    switch (by) {
    case ReceiptSearch::ByDate: rs = db.query(head + QStringLiteral("date = ?") + order, {day}); break;
    // The whole text must match, case aside; a null column compares as empty text.
    case ReceiptSearch::ByOnAccountOf:
        rs = db.query(head + QStringLiteral("LOWER(COALESCE(OnAccountOf, '')) = LOWER(?)") + order, {text.trimmed()});
        break;
    case ReceiptSearch::ByRegistration:
        rs = db.query(head + QStringLiteral("LOWER(COALESCE(Rcard, '')) = LOWER(?)") + order, {text.trimmed()});
        break;
    }
    QStringList lines;
    for (int i = 0; i < rs.rowCount(); ++i)
        lines << variantText(rs.at(i, "fldReceiptNo")) + QStringLiteral("    ") + ShortDate(rs.at(i, "date").toDate())
                     + QStringLiteral("       ") + variantText(rs.at(i, "fldGuestName"));
    if (lines.isEmpty())
        lines << QStringLiteral("0");
    return lines;
}

// Fits numbers of 10 to 14 characters: at 10 the cut ends with the four blanks, at 14 with the
// number itself.
QString receiptNoOfLine(const QString& line) { return line.left(14).trimmed(); }

ReceiptDetail receiptDetail(Database& db, const QString& number)
{
    const RecordSet rs = db.query(
        QStringLiteral("SELECT %1 AS taka, PayMode, UserId FROM tblMoneyReceipt WHERE fldReceiptNo = ?")
            .arg(db.dialect().numberText(QStringLiteral("Taka"))),
        {number});
    ReceiptDetail d;
    // An unknown number leaves found false and the texts empty.
    if (rs.isEmpty())
        return d;
    d.found = true;
    d.taka = rs.text("taka");
    d.payMode = rs.text("PayMode");
    d.userId = rs.text("UserId");
    return d;
}

report::ReportRequest advanceReport(const QDate& from, const QDate& to, AdvanceSelection s)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptReseAdvance.rpt");
    QString cond;
    QString name;
    switch (s) {
    case AdvanceSelection::All: name = QStringLiteral("All Reservation Advance"); break;
    case AdvanceSelection::Balance:
        name = QStringLiteral("All Balance Advance");
        // A refunded advance is no longer held, whether or not it was moved.
        cond = QStringLiteral(" AND transfer = 0 AND close = 0 AND COALESCE(refund, 0) = 0");
        break;
    case AdvanceSelection::Refund:
        name = QStringLiteral("All Refund Advance");
        cond = QStringLiteral(" AND refund = 1");
        break;
    }
    // The condition is a fixed text from the switch, so it can be spliced in; the dates stay
    // bound, in the order of their marks.
    r.selection = QStringLiteral("SELECT * FROM vwReseR1 WHERE date >= ? AND date <= ?%1 ORDER BY date").arg(cond);
    r.params = {from, to};
    r.formula(QStringLiteral("forTitle"), QStringLiteral("From ") + LongDate(from) + QStringLiteral(" To ") + LongDate(to))
        .formula(QStringLiteral("forBalAdvRef"), name);
    return r;
}

}  // namespace hotel::accounts
