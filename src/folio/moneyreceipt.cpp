#include "moneyreceipt.h"

#include "core/dayseries.h"
#include "core/numconversion.h"

namespace hotel::folio {

std::optional<QString> nextReceiptNo(Database& db, const QString& prefix, const HeldBusinessDate& day)
{
    const std::optional<QStringList> no = nextDayNumbers(db, QStringLiteral("tblMoneyReceipt"),
                                                         QStringLiteral("fldReceiptNo"), prefix, day.dateFor(db));
    if (!no)
        return std::nullopt;
    return no->value(0);
}

QString receiptWords(Money amount)
{
    return wholeTakaWords(amount) + QStringLiteral(" Taka Only.");
}

namespace {
// Every writer of a receipt names its thirteen columns and writes a text it
// was not given as an empty text, never NULL: a receipt without a guest,
// room or card reads back with empty texts.
QString text(const QString& s) { return s.isNull() ? QString(QLatin1String("")) : s; }
}  // namespace

void insertMoneyReceipt(Database& db, const MoneyReceipt& r)
{
    db.exec(QStringLiteral("INSERT INTO tblMoneyReceipt(date, fldReceiptNo, fldGuestName, fldCompany, Roomno, Rcard, "
                           "Taka, TakaInWord, OnAccountOf, PayMode, BankName, CheckDate, UserId) "
                           "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {r.date, text(r.number), text(r.guestName), text(r.company), text(r.roomNo), text(r.rcard), r.taka.toSql(),
             text(r.words), text(r.onAccountOf), text(r.payMode), text(r.bankName),
             r.chequeDate.isValid() ? r.chequeDate : QDate(1900, 1, 1), text(r.userId)});
}

std::optional<QString> insertNumberedReceipt(Database& db, const QString& prefix, const HeldBusinessDate& day,
                                             const MoneyReceipt& r)
{
    return insertDayNumbered(db, QStringLiteral("tblMoneyReceipt"), QStringLiteral("fldReceiptNo"), prefix,
                             day.dateFor(db),
                             {QStringLiteral("date"), QStringLiteral("fldGuestName"), QStringLiteral("fldCompany"),
                              QStringLiteral("Roomno"), QStringLiteral("Rcard"), QStringLiteral("Taka"),
                              QStringLiteral("TakaInWord"), QStringLiteral("OnAccountOf"), QStringLiteral("PayMode"),
                              QStringLiteral("BankName"), QStringLiteral("CheckDate"), QStringLiteral("UserId")},
                             {day.dateFor(db), text(r.guestName), text(r.company), text(r.roomNo), text(r.rcard),
                              r.taka.toSql(), text(r.words), text(r.onAccountOf), text(r.payMode), text(r.bankName),
                              r.chequeDate.isValid() ? r.chequeDate : QDate(1900, 1, 1), text(r.userId)});
}

report::ReportRequest receiptReport(const QString& number)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptPayment.rpt");
    r.selection = QStringLiteral("select * from tblMoneyReceipt where fldReceiptNo = ?");
    r.params = {number};
    r.windowTitle = QStringLiteral("Money Receipt");
    return r;
}

}  // namespace hotel::folio
