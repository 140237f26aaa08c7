#pragma once
// The reports the administrator's window prints itself: the restaurant's
// control chart, pay-mode, item, meal and summary reports, the previous-day
// guest lists, the check-in list and the police report, the marketing
// productivity and history reports, and the profile production statistics.
//
// Each is a row of a table (its label, caption, heading, section) and a
// request built from the window's inputs: hubReportRequest writes the
// report parameter rows the report's views read (this workstation's rows,
// outside any transaction, just before the print) and returns the request
// the window launches. Every selection binds its values and, where its view
// reads a parameter table, this workstation's key.
//
// Logic only.

#include "core/db.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace hotel::nightaudit {

enum class HubSection { FrontOffice, Restaurant, Marketing };

struct HubReport {
    QString control;   // the label's name on the window
    QString caption;
    QString heading;   // the inert heading it stands under (empty: under the previous one); a line break
                       // puts a sub-heading under it
    HubSection section;
    bool seen = true;  // false: hidden when the window opens, and nothing shows it
};

// In each section's order from the top.
const QVector<HubReport>& hubReports();
const HubReport* findHubReport(const QString& control);

// What the window's inputs hold at the click.
struct HubReportInputs {
    QDate restFrom, restTo;           // dtpRestDate1, dtpRestDate2
    QString kitchenType;              // cboKType's text
    QString itemName;                 // cboItemName's text
    QDate guestListDate;              // dtpGstList
    QDate misFrom, misTo;             // dtpMISdate1, dtpMISdate2
    QString country;                  // cboCountryGstList's text
    QString company;                  // cboCompanyGstList's text
    QString businessSource;           // cboMISReferance's text
    QString salesExecutive;           // cboMKTReferance's text
    bool bySalesExecutive = false;    // OptSalesProperty ticked (else OptReference)
};

// "From 01-Mar-2024 To 05-Mar-2024".
QString periodText(const QDate& from, const QDate& to);

// The request of a label of hubReports(); its parameter rows written first.
// Throws DbError for a failed write.
report::ReportRequest hubReportRequest(Database& db, const QString& control, const HubReportInputs& in);

// The restaurant's date-wise sales summary: the ten figures over the settled
// bills of the period, in one statement, each a whole number grouped and
// followed by ".00" as the template shows it.
struct SalesSummary {
    QString totalSale, netSale, service, vat, tips, comHuVo, cash, creditCard, company, guestLedger;
};
SalesSummary salesSummary(Database& db, const QDate& from, const QDate& to);

// The profile production statistics for the year of `picked` (dtpYear's
// date, day and month included, goes into Params).
QString profileProductionTitle(const QDate& picked);  // "For the year of 2024"
report::ReportRequest profileProductionRequest(Database& db, const QDate& picked);

}  // namespace hotel::nightaudit
