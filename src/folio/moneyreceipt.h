#pragma once
// Money receipts: the one numbering of every desk (a prefix naming the desk,
// the business date as yyyyMMdd and a four-digit serial of that prefix and
// day: a day series of core/dayseries.h, drawn on the safe numbering so that
// two workstations never issue the same number), the amount in words, the
// one writer of tblMoneyReceipt and the print request of a receipt. The
// front office uses the prefix "F", which the reservation advances share.

#include "core/businessdate.h"
#include "core/db.h"
#include "core/dayseries.h"
#include "core/money.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>
#include <optional>

namespace hotel::folio {

inline QString frontOfficePrefix() { return QStringLiteral("F"); }

// The largest serial of a prefix and day: the day series' own.
constexpr int kLastReceiptSerial = kLastDaySerial;

// The next receipt number of the prefix and day ("F202612170001"), or nullopt
// when the day's 9999 serials are used up. The day is the business date the
// save held (businessDateForSave), so a receipt is never numbered on a day
// another workstation has closed; the series stays locked until the save's
// transaction ends.
std::optional<QString> nextReceiptNo(Database& db, const QString& prefix, const HeldBusinessDate& day);

// The amount in words as a receipt prints it: the whole Taka (halves to the
// even neighbour, the poisa dropped), then " Taka Only.".
QString receiptWords(Money amount);

struct MoneyReceipt {
    QDate date;
    QString number;
    QString guestName, company;
    QString roomNo;          // the room as text; empty where a desk has none
    QString rcard;
    Money taka;
    QString words;
    QString onAccountOf, payMode, bankName;
    QDate chequeDate;        // 1 January 1900 when there is no cheque
    QString userId;
};

void insertMoneyReceipt(Database& db, const MoneyReceipt& r);
// The receipt written with the next number of the prefix and the day it
// holds (`r.date` and `r.number` are not read), the number drawn as
// nextReceiptNo draws it and the row written in one statement where the
// database takes both at once; the number, or nullopt when the day's
// serials are used up (nothing written).
std::optional<QString> insertNumberedReceipt(Database& db, const QString& prefix, const HeldBusinessDate& day,
                                             const MoneyReceipt& r);

// The receipt's print: rptPayment.rpt selecting the row by its number.
report::ReportRequest receiptReport(const QString& number);

}  // namespace hotel::folio
