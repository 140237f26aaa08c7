#pragma once
// The guest ledger control sheet of a report date: the 22 revenue heads of
// ledgerControlHeads() for the day and the month to date, written into the
// workstation's tblGuestLedgerControl in one transaction, and the control
// figures (opening balances, tips, paid outs, refunds, collections) that
// go to the print as formula values. The heads and the figures other than
// the opening balances come from one run of the head engine: one SELECT per
// relation, whatever the lines or days; the opening balances from one more.
//
//     const LedgerControl c = runLedgerControl(db, reportDate);
//     report::ReportLaunch(ledgerControlRequest(db, c));

#include "headengine.h"

#include "core/money.h"
#include "reportengine/report.h"

namespace hotel::reports {

// The sheet's heads, Flug 1 to 22 in the order of `id`.
const HeadTable& ledgerControlHeads();

// A figure for the report date and for the month to date.
struct DayAndMonth {
    Money today, mtd;
};

struct ControlFigures {
    DayAndMonth opening;   // the day close's balance of the day before / of the previous month's last day
    DayAndMonth tips;      // vwSalesAmtTips
    DayAndMonth paidOut;   // folio lines SP005
    DayAndMonth refund;    // folio lines SR003
    DayAndMonth cash;      // vwDailyCollection.cash
    DayAndMonth comCheque; // vwDailyCollection.Com + Cheque
    DayAndMonth card;      // vwDailyCollection.Card
};

struct LedgerControl {
    QDate day;
    QDate monthFirst;      // MonthFirstDate
    QDate prevMonthLast;   // PrevMonthLastDate
    QDate prevDay;         // PrevDayDate
    std::vector<HeadFigures> heads;  // the 22 rows written
    ControlFigures figures;
};

// Fills the workstation's tblGuestLedgerControl for the report date and
// computes the control figures. A failure leaves the workstation no rows.
LedgerControl runLedgerControl(Database& db, const QDate& reportDate);

// "Report Date : 05-Mar-2024"
QString ledgerReportTitle(const QDate& reportDate);

// rptGuestLedgrControlSheet.rpt over the workstation's rows, with the title
// and the sixteen control texts.
report::ReportRequest ledgerControlRequest(const Database& db, const LedgerControl& c);

}  // namespace hotel::reports
