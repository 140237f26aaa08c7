#pragma once
// The outlet report form's prints: the breakfast list (the business date's
// in-house, arrival and departure counts in one statement), the duplicate of
// a settled bill from its stored header and print lines, and the report
// options its outlet description lists (date-range, item-wise and summary
// reports).
//
// Logic only: no window, no prompt.

#include "outlet.h"
#include "core/db.h"
#include "reportengine/report.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>

namespace hotel::outlets {

struct BreakfastCounts {
    qint64 inHouse = 0, arrivals = 0, departures = 0;
    qint64 total() const { return inHouse + arrivals - departures; }
};
BreakfastCounts breakfastCounts(Database& db, const QDate& businessDate);
// rptBreakfast.rpt with the counts, in the outlet's report window; the
// title names `reportDate`.
report::ReportRequest breakfastList(Database& db, const Outlet& o, const QDate& businessDate, const QDate& reportDate);

// The duplicate of bill `typed` (txtDuplicate as typed): nullopt for an
// empty text; `running` when an order line of the bill is still open.
struct DuplicateBill {
    bool running = false;
    report::ReportRequest request;
};
std::optional<DuplicateBill> duplicateBill(Database& db, const Outlet& o, const QString& typed);

// ---- the report options

// What the report options read from the form.
struct ReportChoices {
    QDate from, to;                 // txtFdate, txtLdate
    QDate day;                      // dat1
    QHash<QString, QString> lists;  // each list's text by its control name: "cboTime" -> "LUNCH"
    QString payModeButton;          // the pay-mode button chosen: "OptItemWiseRev"
    QString windowTitle;            // the previews' title: the outlet's reports->windowTitle
};

// "From 01-Mar-2021 To 31-Mar-2021".
QString reportTitle(const QDate& from, const QDate& to);

// The option of the outlet's report form named `control`; null for none.
const ReportOption* reportOption(const Outlet& o, const QString& control);

// The report of `option`: the parameter rows it needs are written first
// (this workstation's ParaDate row and pay-mode list, each a statement or
// one transaction of its own), then its totals are read (one statement) and
// the request is filled. Throws DbError.
report::ReportRequest reportRequest(Database& db, const ReportOption& option, const ReportChoices& in);

}  // namespace hotel::outlets
