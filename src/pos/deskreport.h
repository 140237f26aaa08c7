#pragma once
// The report window of the desks whose reports are a list of options over a
// period with an item-wise pay-mode set and a duplicate bill (the laundry
// and minibar's frmHKreport, the gift shop's frmGFReport): the window's
// texts, its options and lists, and the desk's requests, as a description.
// The one window over it is pos/windows/frmdeskreport.h. Beside it, the
// requests the desks' reports share: the period caption, the detail reports
// over a desk's posting view and the duplicate bill, each given the desk's
// names. Logic only.

#include "core/db.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <utility>

namespace hotel::pos {

// A report option of the window: its control name and caption.
struct ReportOptionName {
    QString control, caption;
};

// What the window hands a report request.
struct DeskReportInput {
    QDate first, last;
    QString payModeSet;   // the checked set button: "OptItemWiseAll", "OptItemWiseVoid", ...
    QString itemType;     // the item-type list's text, where the desk has one
    QString item;         // the item list's text ("ALL": every item)
};

struct DeskReportForm {
    QString window;                 // "frmHKreport": its registered name
    QString heading;                // "Laundry/Minibar Report"
    QVector<ReportOptionName> options;  // in the window's order
    QString firstOption;            // checked as the window opens
    QStringList doubleClickOptions; // the options a double-click prints; empty: every option
    bool itemNamesTyped = false;    // the item list takes a typed name (its blanks at the ends dropped)
    bool duplicateNeedsNumber = false;  // an empty bill box prints no duplicate
    std::function<QStringList(const QString& payModeSet)> itemTypes;  // the item-type list; empty: none
    std::function<QStringList(Database&)> itemNames;  // "ALL" and the names sold, or nothing
    std::function<report::ReportRequest(Database&, const QString& control, const DeskReportInput&)> report;
    std::function<report::ReportRequest(Database&, const QString& typed)> duplicate;
};

// The posting-form columns payment, ammount, service and tax of one bill
// received in parts, over its settled rows `b` (grouped by bill) and its
// header `h`: the bill counts as its parts say. A part under a free pay
// word (freePayWords) is given away and counts not; the others count, so
// the bill's pay word is the first of its charged parts (its first word
// when every part was given away, which keeps the bill out of revenue),
// and a bill with parts of both kinds counts the charged parts' share of
// its service charge and VAT, and of its net the rest of what they took (so
// the three add up to what the ledger and the folio were charged). A bill
// whose parts were all charged counts its net, service charge and VAT
// whole.
//
// Where such a bill takes its net from: its settled row (the net as it was
// priced), or its header's total less the service charge and VAT, so that a
// bill whose total was rounded to the whole Taka counts what it charged, the
// net taking the rounding as the bill's folio line does (net, service charge
// and VAT then add up to the total the bill showed and the room was charged).
// A header without a total leaves the settled row's net.
enum class ChargedNet { Settled, HeaderTotal };
// A charged part's share of the service charge and VAT is worked exactly
// (moneysql::mulDivSql) and rounded once to the poisa, half to even.
// `exactNet`: the header total's net (ChargedNet::HeaderTotal) is worked in
// whole millionths too; without it, in SQL's own arithmetic (a double on
// SQLite), as the views' earlier versions were made, which those keep.
QString chargedPartsColumns(const Dialect& dialect, ChargedNet net = ChargedNet::Settled, bool exactNet = false);
// The same with the share worked in SQL's own arithmetic (a double on
// SQLite) and rounded by ROUND: the columns the views' earlier versions
// were made with, which those versions keep.
QString inexactChargedPartsColumns(ChargedNet net = ChargedNet::Settled);
// The `rounding` column beside ChargedNet::HeaderTotal's: what of the net
// is the rounding of the bill's whole total (its net less the settled row's
// net), so that a report can show the goods and the rounding apart; 0 for a
// bill given away in part.
QString chargedRoundingColumn();
// The same worked in whole millionths: on SQLite the difference of REALs
// loses the poisa of large amounts, where PostgreSQL's NUMERIC is exact.
QString chargedRoundingColumn(const Dialect& dialect);

// The FROM ... GROUP BY of a desk's posting view: one row per bill of
// `settledTable` (its parts as `b`, with `joins` by b.kotno), dated by the
// day of its first part (`f.date`, as MIN(b.date) would), `f.kotno` its
// bill. The bill's day and number are the grouping itself, so a reader's
// condition on the view's date reaches the parts of those days (their date
// index) before any bill is grouped: a period's statement reads the bills of
// the period, not every bill the desk ever settled. A bill none of whose
// parts has a day is in no period and has no row.
QString billsByFirstDay(const Dialect& dialect, const QString& settledTable, const QString& joins);

// "From 01-Jan-2026 To 31-Jan-2026": the period line of a desk report.
QString periodCaption(const QDate& first, const QDate& last);

// "LOWER(payment) NOT IN (?, ?, ?)" over `column`, the modes added to `p` in
// small letters: a mode matches whatever its letter case on both databases.
// Empty when there are no modes.
QString payModeCondition(const QString& column, const QStringList& modes, bool leftOut, Params& p);

// A detail report over a desk's posting view (vwAllSalesHKTips): the bills
// of the period by the pay modes kept or left out, of one service kind where
// the option names one.
struct PostingReportOption {
    const char* control;
    const char* templ;
    QStringList payModes;      // empty: every pay mode
    bool leftOut;              // the pay modes are left out, not kept
    const char* kind;          // the view's Sname; "": every kind
    const char* reportName;    // forReportName; "": not given
};

// Fills `r` for the option of `control`; false when `control` is none of them.
bool postingReport(report::ReportRequest& r, const QString& view, const QVector<PostingReportOption>& options,
                   const QString& control, const QDate& first, const QDate& last);

// A desk's duplicate bill: the bill's printable lines again under its
// header's amounts and its settled pay mode, on the desk's bill template
// (the desk's tables and template from its description); what differs:
struct DuplicateBillForm {
    bool printsPayMode = true;  // forPayMode: the first settled row's pay mode
    QString settledOrder;       // the settled rows' order for that
    bool payModeOfLeadingNumber = false;  // the pay mode is that of the bill the typed text begins with
    QString guestNameColumn;    // the header's column that names the guest; empty: no name
    QString windowTitle;
    QString billName;           // forRestaurentName
    QVector<std::pair<QString, QString>> fixedFormulas;  // given after the header's amounts
    bool marksDuplicate = false;  // forDupliate says "Duplicate Bill"
};

struct Desk;
report::ReportRequest duplicateBill(Database& db, const Desk& d, const DuplicateBillForm& f, const QString& typed);

}  // namespace hotel::pos
