#include "moneyreceipt.h"

#include "core/numconversion.h"

#include <algorithm>
#include <limits>

namespace hotel::folio {

std::optional<QString> nextReceiptNo(Database& db, const QString& prefix, const QDate& day)
{
    const QString key = prefix + day.toString(QStringLiteral("yyyyMMdd"));
    // The day's numbers as a range of the receipt number's own index: a test
    // on a part of the number reaches no index, and every cash settlement
    // and payment would read every receipt there has been.
    const qint64 serial = db.nextNumber(
        QStringLiteral("tblMoneyReceipt.") + key,
        QStringLiteral("SELECT MAX(CAST(SUBSTR(fldReceiptNo, ?) AS INTEGER)) FROM tblMoneyReceipt "
                       "WHERE fldReceiptNo BETWEEN ? AND ? AND LENGTH(fldReceiptNo) = ?"),
        {int(key.size()) + 1, key + QStringLiteral("0000"), key + QStringLiteral("9999"), int(key.size()) + 4});
    if (serial > kLastReceiptSerial)
        return std::nullopt;
    return key + QStringLiteral("%1").arg(serial, 4, 10, QLatin1Char('0'));
}

QString receiptWords(Money amount)
{
    const qint64 whole = amount.roundToTaka().millionths() / Money::kUnitsPerTaka;
    const qint32 n = qint32(std::clamp<qint64>(whole, 0, std::numeric_limits<qint32>::max()));
    return NumConversion().NumToText(n) + QStringLiteral(" Taka Only.");
}

void insertMoneyReceipt(Database& db, const MoneyReceipt& r)
{
    db.exec(QStringLiteral("INSERT INTO tblMoneyReceipt(date, fldReceiptNo, fldGuestName, fldCompany, Roomno, Rcard, "
                           "Taka, TakaInWord, OnAccountOf, PayMode, BankName, CheckDate, UserId) "
                           "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {r.date, r.number, r.guestName, r.company, r.roomNo, r.rcard, r.taka.toSql(), r.words, r.onAccountOf,
             r.payMode, r.bankName, r.chequeDate.isValid() ? r.chequeDate : QDate(1900, 1, 1), r.userId});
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
