#pragma once
// The in-house guest summary bill: for every in-house stay (the pseudo rooms
// and house folios left out) a head row in tblBillHead and the lines of its
// open folio in tblBillSub, the workstation's rows replaced in one
// transaction, each table in one INSERT ... SELECT: every text the bill
// prints (its amounts as FormatMoney and FormatWholeGrouped show them, its
// dates and times) is made in SQL (core/moneysql.h; on PostgreSQL, whose
// statement is parsed and planned at every run, the amounts' texts from
// to_char's patterns and the rent's division in its decimals). The figures of all
// stays come from one grouped query over their open, live lines (found by
// the stay's card, so a line an earlier stay left open in the room is not
// this guest's), and the bill's balance is
// the one folio balance (folio/foliobalance.h): an adjustment's service
// charge and VAT are taken off with its allowance.
//
//     runRoomWiseGuestBill(db, dollarRate);
//     report::ReportLaunch(roomWiseBillRequest(db, reportDate));

#include "core/db.h"
#include "core/money.h"
#include "reportengine/report.h"

#include <QDate>

namespace hotel::reports {

// Fills the workstation's bill tables; `dollarRate` is Taka per US$ (0
// shows the rent as USD 0.00 ++). Returns the number of stays billed.
int runRoomWiseGuestBill(Database& db, Money dollarRate);

// The bill's date and time texts in SQL, as folio::billDateTime makes them
// in the program: a date (a column or expression of `dialect`'s date) as
// "05-Mar-2024", or empty; a time text already trimmed, "2:05:09 pm" as
// "02:05:09 PM" (the hour 0 as 12), and any other text as it is.
QString billDateSql(const Dialect& dialect, const QString& date);
QString billTimeSql(const Dialect& dialect, const QString& trimmedTime);

// rptRoomWiseGuestBill.rpt over the workstation's rows, titled with the
// report date.
report::ReportRequest roomWiseBillRequest(const Database& db, const QDate& reportDate);

}  // namespace hotel::reports
