/*
 * Turns a revenue statement run into a recap print: the statement runs first, then its request is
 * relabelled with the recap's template, title and dates.
 */
#include "recap.h"

#include "core/sitesettings.h"

namespace hotel::reports {

bool recapPasswordMatches(Database& db, const QString& typed)
{
    // Upper-casing makes "abc" and "ABC" the same entry.
    return siteCodeMatches(db, kRecapPasswordKey, typed.toUpper());
}

report::ReportRequest recapRequest(Database& db, Recap which, const QDate& reportDate, const QDate& from,
                                   const QDate& yearFrom, int roomCount, Money dollarRate)
{
    const bool year = which == Recap::YearToDate;
    // Without a year the third period also starts at `from`, so it repeats the second and yearFrom
    // goes unused.
    const Periods p{reportDate, from, year ? yearFrom : from};
    const RevenueStatement s = runRevenueStatement(db, p, roomCount);
    report::ReportRequest r = revenueStatementRequest(db, s, dollarRate);
    r.templateName = year ? QStringLiteral("RecapYear.rpt") : QStringLiteral("Recap.rpt");
    r.windowTitle = QStringLiteral("Recap");
    const QString mdy = QStringLiteral("MM/dd/yyyy");
    r.formula(QStringLiteral("forParam0"), reportDate.toString(mdy));
    r.formula(QStringLiteral("forParam1"), from.toString(mdy));
    if (year)
        r.formula(QStringLiteral("forParam2"), yearFrom.toString(mdy));
    return r;
}

}  // namespace hotel::reports
