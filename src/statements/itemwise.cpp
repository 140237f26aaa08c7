/*
 * Builds the SQL text, bound values and titles of the single item revenue report and runs none of
 * it. Both report requests go through one helper, so they share the row filter and date range and
 * differ in template, sort order and narrowing. The service list's query and its values come from
 * one code list and have to be used as a pair.
 */
#include "itemwise.h"

#include <QLocale>

namespace hotel::reports {

namespace {

// The query takes one mark and one bound value per entry, so a code added here reaches both. The
// order here does not show, since the query sorts by Flug.
const QStringList& offeredCodes()
{
    static const QStringList c = {
        QStringLiteral("SR001"), QStringLiteral("SN001"), QStringLiteral("SM003"), QStringLiteral("SBA01"),
        QStringLiteral("SBA02"), QStringLiteral("SM001"), QStringLiteral("SL002"), QStringLiteral("JSS03"),
        QStringLiteral("BC001"), QStringLiteral("SBA05"), QStringLiteral("JSC01"), QStringLiteral("SBA06"),
        QStringLiteral("JSS01"), QStringLiteral("SSW01"), QStringLiteral("JSS06"), QStringLiteral("JSS04"),
        QStringLiteral("SP001"), QStringLiteral("JSS12"), QStringLiteral("JSS05"), QStringLiteral("SR002"),
        QStringLiteral("JSS13"), QStringLiteral("JSS11"), QStringLiteral("JSS08"), QStringLiteral("SM002"),
    };
    return c;
}

const QString kHalfDay = QStringLiteral("Half Day Charge");

// Live lines above 0 of one code in the range; `extra` narrows them further.
report::ReportRequest linesOf(const char* templateName, const QString& code, const QString& serviceName,
                              const QDate& from, const QDate& to, const QString& extra, const QString& order)
{
    report::ReportRequest r;
    r.templateName = QString::fromLatin1(templateName);
    r.windowTitle = QStringLiteral("Single Item Revenue");
    r.formula(QStringLiteral("forTitle"), itemWiseTitle(from, to));
    r.formula(QStringLiteral("forServiceName"), serviceName);
    // The NULL test keeps lines with no Bfast value, which the <> comparison alone would drop.
    // Both end dates are included. `extra` and `order` go in as SQL text, so pass only fixed text
    // from code.
    r.selection = QStringLiteral("SELECT * FROM s1 WHERE (Bfast IS NULL OR Bfast <> 'Y') AND scode = ?%1 "
                                 "AND ammount > 0 AND date >= ? AND date <= ? ORDER BY %2")
                      .arg(extra, order);
    r.params = {code};
    // Values bind by position: a non-empty `extra` must hold exactly one mark, for the half-day
    // name, giving code, name, from, to.
    if (!extra.isEmpty())
        r.params << kHalfDay;
    r.params << from << to;
    return r;
}

}  // namespace

QString itemWiseServicesQuery()
{
    QStringList marks;
    for (int i = 0; i < offeredCodes().size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("SELECT Sname, Scode FROM tblservice_Code WHERE Sname IN (%1) ORDER BY Flug")
        .arg(marks.join(QLatin1Char(',')));
}

Params itemWiseServicesParams()
{
    Params p;
    for (const QString& c : offeredCodes())
        p << c;
    return p;
}

bool offersRoomWise(const QString& serviceName)
{
    // "No Show Charge" is 14 characters, so any text may follow it, while "Room Rent" must match
    // whole.
    return serviceName == QLatin1String("Room Rent") || serviceName.left(14) == QLatin1String("No Show Charge");
}

QString itemWiseTitle(const QDate& from, const QDate& to)
{
    // The C locale keeps month names English whatever the machine's settings.
    const QString pattern = QStringLiteral("dd-MMM-yyyy");
    return QStringLiteral("From ") + QLocale::c().toString(from, pattern) + QStringLiteral(" To ") +
           QLocale::c().toString(to, pattern);
}

report::ReportRequest itemWiseRequest(const QString& code, const QString& serviceName, const QDate& from,
                                      const QDate& to)
{
    return linesOf("rptItemWiseRev.rpt", code, serviceName, from, to, {}, QStringLiteral("itemid"));
}

report::ReportRequest roomWiseRequest(bool halfDayOnly, const QDate& from, const QDate& to)
{
    // Room rent by room, whichever item offered the print: every variant of
    // the rent is posted under SR001.
    return linesOf("rptItemWiseRevRM.rpt", QStringLiteral("SR001"), halfDayOnly ? kHalfDay : QStringLiteral("Room Rent"),
                   from, to, halfDayOnly ? QStringLiteral(" AND Sname = ?") : QString(),
                   QStringLiteral("roomno, date, itemid"));
}

}  // namespace hotel::reports
