#pragma once
// The sales call reports of frmSalesMATKReport: the calls of a period, all of
// them, those of one company or those saved by one executive, each in its own
// template. Both ends of the period are included; the follow-up reports pick
// calls by their call date, as the call reports do.

#include "core/db.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace hotel::sales {

enum class CallReport { CompanyWise, SalesCall, FollowUp, ByExecutive, FollowUpByExecutive };

// The heading of the company-wise report, from the company last picked.
struct CompanyHeading {
    QString name;     // FullName
    QString address;  // Addr1 + ",  " + Addr11
    QString phone;    // Phone + ",  " + Fax + ",  " + Email
};
// The heading of the company with this register name; false when none.
bool companyHeading(Database& db, const QString& regName, CompanyHeading& h);

// "From 15-Mar-2024 To 20-Mar-2024".
QString periodText(const QDate& from, const QDate& to);

// The users listed as executives: those whose sales permission reads as a
// number of at least 1, trimmed and upper-cased, once each, in order.
QStringList salesExecutives(Database& db);

// The print of one report. `company` is the company box's text, `user` the
// user box's; the formula values go to the engine as formula literals, so an
// apostrophe in a company's name or address is carried as itself.
report::ReportRequest callReportRequest(CallReport which, const QDate& from, const QDate& to, const QString& company,
                                        const QString& user, const CompanyHeading& heading);

}  // namespace hotel::sales
