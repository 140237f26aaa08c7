#pragma once
// The report desk's own windows' reports: the company productivity ranking,
// the daily guest lists of past business dates and the group guest lists.
// Each fills the request its window prints; the productivity writes this
// workstation's ParaDate and ParaDate4 rows first, which its view reads.
//
// Logic only.

#include "core/db.h"
#include "core/money.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>

namespace hotel::reportdesk {

// ---- company productivity

struct ProductivityInput {
    QDate first, last;      // date1st, date2nd
    bool yearToDate = false;  // OptYearToDate, else OptMonthToDate
    bool byNights = false;    // OptNoOfNightsWise, else OptRevenueWise
    QString top;              // txtTop as typed
};

// The number of companies to print: the whole text read as a whole number
// (Money::parseTyped); 0 (all) for an empty box, 0 or a negative number;
// nullopt for a text that is no whole number ("10 rooms", "1e18", "2.9"),
// which the window refuses naming the box.
std::optional<int> productivityCount(const QString& top);
NumberRange productivityCountRange();

// Writes ParaDate (first, last) and ParaDate4 (first, last, 1 January of the
// first date's year), reads the totals over every company and returns the
// ranking's request.
report::ReportRequest companyProductivity(Database& db, const ProductivityInput& in);

// ---- previous daily guest lists

enum class GuestCategory { All, Company, Country };

struct PreviousGuestInput {
    QDate first, last;  // DT1, DT2
    GuestCategory category = GuestCategory::All;
    QString name;       // cboCompany or cboNationality as chosen or typed
};

// The guests the day closes of the range recorded and the room nights and
// persons of their stays, of one company or one nationality (one condition,
// the name equal without regard to letter case, for list and totals alike).
report::ReportRequest previousGuestList(Database& db, const PreviousGuestInput& in);

// ---- group guest lists

// The in-house guests of group stays, group by group.
report::ReportRequest inHouseGroupList();
// The active reserved rooms not yet arrived whose arrival lies in the range
// (both ends included), reservation by reservation.
report::ReportRequest expectedGroupList(const QDate& first, const QDate& last);

}  // namespace hotel::reportdesk
