#pragma once
// The money receipt search and reprint: every desk's receipts found by
// date, by their on-account-of text or by registration (the stay's card or
// the booked room's key), each shown as one line, and the reprint of one.
// The advance report: the reservation advances of a range, all of them, the
// ones still held or the refunded ones.
//
// Logic only.

#include "core/db.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace hotel::accounts {

enum class ReceiptSearch { ByDate, ByOnAccountOf, ByRegistration };

// The result lines: number, four blanks, the date as MM/dd/yyyy, seven
// blanks, the guest name; the single line "0" when none is found.
QStringList findReceipts(Database& db, ReceiptSearch by, const QString& text, const QDate& day);
// The receipt number of a result line: its first 14 characters, trimmed.
QString receiptNoOfLine(const QString& line);

struct ReceiptDetail {
    bool found = false;
    QString taka, payMode, userId;
};
ReceiptDetail receiptDetail(Database& db, const QString& number);

enum class AdvanceSelection { All, Balance, Refund };
// rptReseAdvance.rpt: "From <d1> To <d2>" and the selection's name. The held
// advances are those neither moved to a folio nor refunded.
report::ReportRequest advanceReport(const QDate& from, const QDate& to, AdvanceSelection s);

}  // namespace hotel::accounts
