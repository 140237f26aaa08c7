#pragma once
// The city ledger's printed reports: the city transaction report, the
// ledger window's seven reports (transactions, the current and a closed
// day's balances, an account's statement with its running balance, the
// adjustments, the date-wise ledger, the cash summary) and the three of them
// written as workbooks. Each fills a ReportRequest; the window launches it.
// The statement is built in this workstation's rows of cityDemo in one
// statement, its running balance a window sum; the reports' sums are one
// statement each, so nothing grows with the ledger's rows.
//
// Logic only: no window, no prompt.

#include "core/db.h"
#include "core/money.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>

namespace hotel::accounts {

// tblSetting: the folder the ledger's workbooks are written to (empty: the
// user's home folder).
inline constexpr const char* kExportFolderKey = "CityLedgerExportFolder";

// "Date from 01-Mar-2025 To 31-Mar-2025".
QString rangeTitle(const QDate& from, const QDate& to);

// ---- the city transaction report (rptCityLedger.rpt)

enum class LedgerKind { All, CreditCard, CompanyCredit, Complimentary, HouseUse, Entertainment, BankCheque };
// The LedgerType a kind selects ("Complimentary" for the Complementary
// option); empty for All.
QString ledgerWord(LedgerKind k);
report::ReportRequest cityTransactionReport(LedgerKind kind, const QDate& from, const QDate& to);

// ---- the ledger window's reports

// TRANSACTION REPORT: rptDailyTransection.rpt with the day's cash and
// cheque credits.
report::ReportRequest dailyTransactionReport(Database& db, const QDate& from, const QDate& to);
// LEDGER REPORT (CURRENT): the balances now, of one ledger type or "ALL", or
// the complimentary balances; writes this workstation's ParaDate first.
report::ReportRequest currentLedgerReport(Database& db, const QString& ledgerType, bool complimentary,
                                          const QDate& from, const QDate& to, const QDate& businessDate);
// LEDGER REPORT (PREVIOUS): the day close's snapshot of a day.
report::ReportRequest previousLedgerReport(const QDate& day);

// LEDGER NAME WISE (AMOUNT): the statement of an account named by the
// window, built into cityDemo. An unknown name gives an empty statement.
struct Statement {
    QString accountNo, address;
    QString periodBalance;   // the last running balance, grouped; empty without rows
    QString balanceToDate;   // every row from 01/01/2000 to the business date, grouped
    int rows = 0;
};
Statement buildStatement(Database& db, const QString& accountName, const QDate& from, const QDate& to,
                         const QDate& businessDate);
report::ReportRequest statementReport(Database& db, const QString& accountName, const QDate& from, const QDate& to,
                                      const QDate& businessDate);

// LEDGER NAME WISE (ADJUSTMENT): every ADJUSTMENT credit of the range.
report::ReportRequest adjustmentReport(const QDate& from, const QDate& to);
// LEDGER REPORT NEW: the date-wise ledger of a day with its cash, card and
// cheque credits; writes ParaDate (01/01/2000 to the day) first.
report::ReportRequest dateWiseLedgerReport(Database& db, const QDate& day);

// SUMMARY CASH: the folio's collections of the range by kind with the
// refunds and paid-outs, kept to the poisa.
struct CashSummary {
    Money cash, card, cheque, refunds, paidOuts;
};
CashSummary cashSummary(Database& db, const QDate& from, const QDate& to);
report::ReportRequest cashSummaryReport(Database& db, const QDate& from, const QDate& to);

// LEDGER NAME GROUP WISE: the collection cases of the range.
report::ReportRequest groupWiseReport(const QDate& from, const QDate& to);

// ---- workbooks

enum class WorkbookKind { Transaction, CurrentBalance, Statement };
// The file a kind writes, a 97 workbook: "Transaction.xls",
// "rptCompamyLedger.xls", "repcityLedgerBalance.xls".
QString workbookFileName(WorkbookKind k);
QString exportFolder(Database& db);
// The request a workbook is written from: the printed report's fields and
// rows (the statement's rows of its account only).
report::ReportRequest workbookRequest(Database& db, WorkbookKind kind, const QString& accountName, const QDate& from,
                                      const QDate& to, const QDate& businessDate);
// Writes the workbook into the export folder, replacing the previous one;
// returns its path. Throws ReportError when it cannot be written.
QString exportWorkbook(Database& db, WorkbookKind kind, const QString& accountName, const QDate& from,
                       const QDate& to, const QDate& businessDate);

}  // namespace hotel::accounts
