#pragma once
// The date-range launcher's reports: which report a selector value prints,
// over which range, with which selection, formulas and parameter rows.
//
// The launcher window reads its two pickers, the program-wide selector and
// caller and the business date, and hands them to launcherReport; what comes
// back is the request to print (on the window's first or second report
// control) or nothing (a value no report answers to). Every value is bound; the pseudo rooms are compared as numbers.
//
// Logic only.

#include "core/db.h"
#include "reportengine/report.h"
#include "reportlauncher/collection.h"

#include <QDate>
#include <QVariant>
#include <optional>

namespace hotel::reportdesk {

// Opened from the night-audit centre with the right to choose any dates.
inline constexpr qint16 kAnyDatesCaller = 50;

// The launcher period: the pickers for the any-dates caller, otherwise the
// business date at both ends.
struct Period {
    QDate from, to;
};
Period launcherPeriod(qint16 caller, const QDate& business, const QDate& date1, const QDate& date2);

struct LauncherInput {
    QVariant selector;   // ParamReportNo; unset or outside 1..23 prints nothing
    qint16 caller = 0;   // ParamCaller
    QDate business;      // BusinessDate
    QDate date1, date2;  // the pickers
};

enum class Outcome { Print, Nothing };

struct LauncherReport {
    Outcome outcome = Outcome::Nothing;
    report::ReportRequest request;
    bool secondControl = false;  // printed on CrFMRPesk (17, 20, 21)
    QVector<CardGroupTotal> cards;  // the full daily collection's card settlements (20)
};

// The selector as a number 1..23, or 0 for anything else.
int selectorValue(const QVariant& selector);

// The reports that show the wait cursor while they are built and printed.
bool showsWaitCursor(int selector);

// Builds the report of the input's selector; parameter rows it needs are
// written first, on `db`, outside any transaction, and work tables rebuilt in
// a transaction of their own. Throws DbError.
//
// The room-wise revenue as per booking (21) takes its rows from the launcher
// period and its title and Params.CurrDate from the pickers; the report's
// own date, what its view's rows are as of, is the business date, bound in
// the selection as CurrDate.
LauncherReport launcherReport(Database& db, const LauncherInput& in);

// The guest and reservation lists among the launcher's reports (selectors 1,
// 2, 3, 4, 5, 6, 9, 10, 12, 13, 14, 18 and the revenue lines 8 and 22), which
// the guest-list launcher prints too: the request of `selector` over first ..
// last (the no-show list: from `first` up to the day before `business`), and
// with a `company` only that company's rows (and totals), its name equal
// without regard to letter case or surrounding blanks. Nothing for any other
// selector, nor for a company on a list that has no company.
std::optional<report::ReportRequest> listReport(Database& db, int selector, const QDate& first, const QDate& last,
                                                const QDate& business, const QString& company = {});

// " AND <column> = ?" for a company's name, as the lists compare it.
QString companyCondition(const QString& column);

// "From 01-Mar-2021 To 03-Mar-2021".
QString rangeTitle(const QDate& from, const QDate& to);
// Month and day as one number, month x 100 + day (1 March: 301).
int birthdayKey(const QDate& d);
// A number as plain text: 12, 84.5.
QString plainNumber(double v);
// An amount as the plain text of its number: 0, 1250, 1312.5.
QString plainMoney(const Money& m);

}  // namespace hotel::reportdesk
