#pragma once
// The recaps of the recap menu (frmRecapPara): the revenue statement's heads
// and statistics for a reporting date, from a start date (Recap.rpt), and
// with a year from a second start date (RecapYear.rpt); and the recap
// password, an installation setting kept as a hash.

#include "revenuestatement.h"

#include "reportengine/report.h"

namespace hotel::reports {

// The site setting that holds the recap password's hash.
inline const QString kRecapPasswordKey = QStringLiteral("RecapPassword");

// The typed password, in upper case, against the stored hash; a missing
// setting matches nothing.
bool recapPasswordMatches(Database& db, const QString& typed);

enum class Recap { Today, MonthToDate, YearToDate };

// Runs the statement over the recap's periods into the workstation's work
// tables and returns the print: parameter 0 the reporting date, 1 the start
// of its range, 2 (year to date) the start of the year.
report::ReportRequest recapRequest(Database& db, Recap which, const QDate& reportDate, const QDate& from,
                                   const QDate& yearFrom, int roomCount, Money dollarRate);

}  // namespace hotel::reports
