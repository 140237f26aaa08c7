/*
 * Prepares the sales call reports: the company heading, the period line, the list of executives
 * and the request that joins a template to its query. callReportRequest takes the heading
 * ready-made and does not touch the database, so companyHeading has to be called before a
 * company-wise report. The same two dates feed the printed period and the query's bounds, which
 * keeps them in step.
 */
#include "callreports.h"

#include "core/helpers.h"
#include "core/rows.h"

#include <QSet>

namespace hotel::sales {

// When no company matches, h is left as it was. The separators are added even around empty parts:
// "12 Road" with no second line gives "12 Road,  ".
bool companyHeading(Database& db, const QString& regName, CompanyHeading& h)
{
    static const Columns kCompany(QStringLiteral("MKTVendors"), {"FullName", "Addr1", "Addr11", "Phone", "Fax", "Email"});
    const RecordSet rs = db.query(kCompany.select("FROM MKTVendors WHERE IDName = ?"), {regName.trimmed()});
    if (rs.isEmpty())
        return false;
    h.name = rs.text("FullName");
    h.address = rs.text("Addr1") + QStringLiteral(",  ") + rs.text("Addr11");
    h.phone = rs.text("Phone") + QStringLiteral(",  ") + rs.text("Fax") + QStringLiteral(",  ") + rs.text("Email");
    return true;
}

QString periodText(const QDate& from, const QDate& to)
{
    return QStringLiteral("From ") + LongDate(from) + QStringLiteral(" To ") + LongDate(to);
}

QStringList salesExecutives(Database& db)
{
    QStringList users;
    QSet<QString> seen;
    const RecordSet rs = db.query(QStringLiteral("SELECT user_id, menu_BC FROM tblUser ORDER BY user_id"));
    for (const RecordRow& row : rs.each()) {
        const QString id = row.text("user_id").trimmed().toUpper();
        // The id is trimmed and upper-cased before the test, so "anna" and "ANNA " are listed
        // once. A row without the permission is not marked as seen, so a later row of the same id
        // can still count.
        if (LeadingNumber(row.text("menu_BC")) >= 1 && !seen.contains(id)) {
            seen.insert(id);
            users << id;
        }
    }
    // Sorted again because upper-casing can change the order the query gave.
    users.sort();
    return users;
}

report::ReportRequest callReportRequest(CallReport which, const QDate& from, const QDate& to, const QString& company,
                                        const QString& user, const CompanyHeading& heading)
{
    report::ReportRequest r;
    const QString period = periodText(from, to);
    switch (which) {
    case CallReport::CompanyWise:
        r.templateName = QStringLiteral("rptCompanyWiseSales.rpt");
        r.selection = QStringLiteral("SELECT * FROM tblMAct WHERE comIdName = ? AND Vdate >= ? AND Vdate <= ? "
                                     "ORDER BY Vdate, fldId");
        // Bound by position, so the order must follow the question marks: company, first day, last
        // day.
        r.params = {company.trimmed(), from, to};
        r.formula(QStringLiteral("forReportDate"), period)
            .formula(QStringLiteral("forComName"), heading.name)
            .formula(QStringLiteral("forComAddress"), heading.address)
            .formula(QStringLiteral("forComPhone"), heading.phone);
        break;
    // Both reports print the same calls and differ only in their template.
    case CallReport::SalesCall:
    case CallReport::FollowUp:
        r.templateName = which == CallReport::SalesCall ? QStringLiteral("rptSalesCall.rpt")
                                                        : QStringLiteral("rptSalesFollowUp.rpt");
        r.selection = QStringLiteral("SELECT * FROM tblMAct WHERE Vdate >= ? AND Vdate <= ? ORDER BY Vdate, fldId");
        r.params = {from, to};
        r.formula(QStringLiteral("forReportDate"), period);
        break;
    case CallReport::ByExecutive:
    case CallReport::FollowUpByExecutive:
        r.templateName = which == CallReport::ByExecutive ? QStringLiteral("rptSalesByExecutive.rpt")
                                                          : QStringLiteral("rptSalesFollowUpByExecutive.rpt");
        r.selection = QStringLiteral("SELECT * FROM tblMAct WHERE UserId = ? AND Vdate >= ? AND Vdate <= ? "
                                     "ORDER BY Vdate, fldId");
        // The query gets the user without end blanks, while the caller line below prints the text
        // as it was passed.
        r.params = {user.trimmed(), from, to};
        r.formula(QStringLiteral("forReportDate"), period)
            .formula(QStringLiteral("forCollerName"), QStringLiteral("Caller Name: ") + user);
        break;
    }
    return r;
}

}  // namespace hotel::sales
