#pragma once
// The seven banquet reports of the report launcher: item sales (this
// workstation's bill sheet filled from the functions' rows of the period),
// the function cash sheet (this workstation's tblfun_cash, advances and
// settlements in one INSERT ... SELECT), the reservation lists and the
// advances. Each returns the request; the window launches it.
//
// Logic only: no window, no prompt.

#include "core/db.h"
#include "reportengine/report.h"

#include <QDate>

namespace hotel::banquets {

// "From Mar-01-2026 To Mar-06-2026".
QString banquetPeriodText(const QDate& first, const QDate& last);

// Report `number` (1 to 7) for the period; report 4 takes the business date
// whatever the period. An unknown number gives an empty template name.
report::ReportRequest banquetReport(Database& db, int number, const QDate& first, const QDate& last,
                                    const QDate& businessDate);

}  // namespace hotel::banquets
