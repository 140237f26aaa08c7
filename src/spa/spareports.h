#pragma once
// The SPA report window's reports (frmSPAreport): each option's template,
// formulas and selection over the range, the item-wise one after this
// workstation's ParaDate row and pay-mode list are written; the one-day
// detail report, the catalogue print and the duplicate of a settled bill.
// Logic only.

#include "core/db.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace hotel::spa {

// The report options in the window's order: control name, caption, and
// whether a single click launches it (the others need a double-click).
struct ReportOption {
    QString control, caption;
    bool singleClick;
};
const QVector<ReportOption>& spaReportOptions();

struct ReportInput {
    QDate first, last;   // txtFdate, txtLdate
    QDate day;           // dat1
    QString item;        // cboItemName ("ALL": every item)
};

// The report of an option; an option no report has gives an empty template
// name. The individual item report writes ParaDate and tblRestPayMode first.
report::ReportRequest spaReport(Database& db, const QString& control, const ReportInput& in);

// "ALL" and every distinct item name of the catalogue, by name; empty when
// the catalogue is.
QStringList catalogueNames(Database& db);

// The duplicate of the settled bill of the typed number: its printable lines
// and its header's figures; a number no bill has prints empty totals.
report::ReportRequest duplicateBill(Database& db, const QString& typed);

// The report views, in a schema module of their own ("spareports"): the
// three of the report form, and (version 2) vwAllSalesTipsSPA, the bills in
// the revenue statements' posting form.
void registerSpaReportViews();

}  // namespace hotel::spa
