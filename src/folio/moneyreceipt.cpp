/*
 * Draws receipt numbers, words the amount, writes rows of tblMoneyReceipt and builds the print
 * request. A caller either draws a number with nextReceiptNo and passes it in the receipt to
 * insertMoneyReceipt, or lets insertNumberedReceipt do both. The two writers fill the same
 * thirteen columns, so a column added to one belongs in the other too.
 */
#include "moneyreceipt.h"

#include "core/dayseries.h"
#include "core/helpers.h"
#include "core/numconversion.h"

namespace hotel::folio {

std::optional<QString> nextReceiptNo(Database& db, const QString& prefix, const HeldBusinessDate& day)
{
    const std::optional<QStringList> no = nextDayNumbers(db, QStringLiteral("tblMoneyReceipt"),
                                                         QStringLiteral("fldReceiptNo"), prefix, day.dateFor(db));
    if (!no)
        return std::nullopt;
    // One number is wanted, so the first of the list is the answer.
    return no->value(0);
}

QString receiptWords(Money amount)
{
    // With halves going to the even neighbour, 2500.50 is worded as 2500 and 2501.50 as 2502.
    return wholeTakaWords(amount) + QStringLiteral(" Taka Only.");
}

// Every text column of a receipt holds a text: a value not given (the bank of
// a cash receipt, the pay mode of cash) is the empty text, never NULL.
void insertMoneyReceipt(Database& db, const MoneyReceipt& r)
{
    // The values bind by position and must stay in column order. The number is stored as the
    // caller gives it, and an invalid cheque date becomes 1 January 1900.
    db.exec(QStringLiteral("INSERT INTO tblMoneyReceipt(date, fldReceiptNo, fldGuestName, fldCompany, Roomno, Rcard, "
                           "Taka, TakaInWord, OnAccountOf, PayMode, BankName, CheckDate, UserId) "
                           "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {r.date, r.number, r.guestName, r.company, r.roomNo,
             r.rcard, r.taka.toSql(), r.words, r.onAccountOf,
             r.payMode, r.bankName, r.chequeDate.isValid() ? r.chequeDate : QDate(1900, 1, 1),
             r.userId});
}

std::optional<QString> insertNumberedReceipt(Database& db, const QString& prefix, const HeldBusinessDate& day,
                                             const MoneyReceipt& r)
{
    // dateFor supplies both the day of the series and the date column, so the number and the row's
    // date agree. fldReceiptNo is missing from the column list because it is passed apart, as the
    // column to number. The lists of columns and values run in parallel and must change together.
    return insertDayNumbered(db, QStringLiteral("tblMoneyReceipt"), QStringLiteral("fldReceiptNo"), prefix,
                             day.dateFor(db),
                             {QStringLiteral("date"), QStringLiteral("fldGuestName"), QStringLiteral("fldCompany"),
                              QStringLiteral("Roomno"), QStringLiteral("Rcard"), QStringLiteral("Taka"),
                              QStringLiteral("TakaInWord"), QStringLiteral("OnAccountOf"), QStringLiteral("PayMode"),
                              QStringLiteral("BankName"), QStringLiteral("CheckDate"), QStringLiteral("UserId")},
                             {day.dateFor(db), r.guestName, r.company, r.roomNo,
                              r.rcard, r.taka.toSql(), r.words, r.onAccountOf,
                              r.payMode, r.bankName,
                              r.chequeDate.isValid() ? r.chequeDate : QDate(1900, 1, 1), r.userId});
}

report::ReportRequest receiptReport(const QString& number)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptPayment.rpt");
    r.selection = QStringLiteral("select * from tblMoneyReceipt where fldReceiptNo = ?");
    // Bound to the single placeholder of the selection, not written into its text.
    r.params = {number};
    r.windowTitle = QStringLiteral("Money Receipt");
    return r;
}

}  // namespace hotel::folio
