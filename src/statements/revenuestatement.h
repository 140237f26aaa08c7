#pragma once
// The revenue statement of the revenue report window: the heads of
// revenueStatementHeads() for the three periods, then the room and
// food-and-beverage statistics, and the print request of
// rptRevenueStatement_mtd.rpt. The window gathers the report date, calls
// runRevenueStatement and launches the request.

#include "headengine.h"

#include "core/money.h"
#include "reportengine/report.h"

namespace hotel::reports {

// The statistics of one period.
struct PeriodStatistics {
    qint64 covers = 0;        // covers of the food-and-beverage heads (group 2)
    Money fnbRevenue;         // their net revenue, adjustments taken off
    qint64 guests = 0;        // guest-nights of the day-close snapshots
    Money roomRevenue;        // Room Charge less the room Adjustment
    qint64 roomsSold = 0;     // room-rent and no-show lines
    Money service, vat;
    qint64 capacity = 0;      // rooms × days of the period
    // Derived; a zero divisor gives 0. The averages are the figures shown:
    // exact quotients rounded once to the poisa, a half away from zero (the
    // dollar rate divides the room revenue over rooms × rate, not an average
    // already rounded).
    Money averagePerCover() const;
    Money averageRateTaka() const;
    Money averageRateDollar(Money dollarRate) const;
    double occupancy() const;  // a percentage shown
    qint64 available() const { return capacity - roomsSold; }
};

struct RevenueStatement {
    Periods periods;
    std::vector<HeadFigures> heads;
    PeriodStatistics period[3];  // day, month to date, year to date
};

// Runs the statement for a report date: the heads into this workstation's
// work tables (one transaction), then the statistics. `roomCount` is the
// hotel's number of rooms.
RevenueStatement runRevenueStatement(Database& db, const QDate& reportDate, int roomCount);
// The same over periods of the caller's choosing (the recaps: the day, a
// range ending on it, and a longer one).
RevenueStatement runRevenueStatement(Database& db, const Periods& periods, int roomCount);

// "REPORT DATE : MARCH - 05,2024"
QString reportTitle(const QDate& reportDate);

// The print of the statement: its formulas and the workstation's rows.
report::ReportRequest revenueStatementRequest(const Database& db, const RevenueStatement& s, Money dollarRate);

// The business date (tblDate), read when the window loads (the Taka per
// US dollar comes from hotel::dollarRate).
QDate businessDate(Database& db);


}  // namespace hotel::reports
