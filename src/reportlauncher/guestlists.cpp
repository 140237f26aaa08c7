/*
 * Builds the requests for four lists: company productivity, past guests, in-house groups and
 * expected groups. Productivity first writes this workstation's parameter rows and then reads its
 * view by workstation alone, so that order matters. The past guest list counts its totals with the
 * same condition and parameters as its rows. The two group lists touch no database and only fill
 * in a request.
 */
#include "guestlists.h"

#include "core/dollarrate.h"
#include "core/helpers.h"
#include "core/money.h"
#include "reportengine/reportschema.h"
#include "reportlauncher/launcher.h"

#include <QLocale>
#include <cmath>

namespace hotel::reportdesk {

namespace {

// The C locale keeps the month names English whatever the machine's settings, as in 05-Mar-2024.
QString guestListDate(const QDate& d) { return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")); }

// More companies than a hotel has: a larger count prints them all as well.
constexpr int kMaxCount = 1000000;

// The rooms the past guest lists leave out: the pseudo rooms, the other
// account numbers and the extra folios.
const char* const kNotGuestListBedrooms =
    "roomno NOT IN (2000, 4000, 6000, 7000, 8000, 300, 400, 500, 1000, 2001, 3000, 5001, 6001, 9000) "
    "AND roomno NOT IN (SELECT Roomno FROM tblFolio WHERE Roomno IS NOT NULL)";

}  // namespace

// Negative numbers lie inside this range, so they parse, and productivityCount then reads them as
// 0.
NumberRange productivityCountRange() { return NumberRange::from(Money::min(), Money::max(), 0); }

// Returns 0 for "all companies" (blank, zero or negative text), nothing for text that is no
// acceptable number, and otherwise the count: "25" gives 25, "-3" gives 0 and "2000000" is cut to
// 1000000.
std::optional<int> productivityCount(const QString& top)
{
    if (top.trimmed().isEmpty())
        return 0;
    const std::optional<Money> n = Money::parseTyped(top, productivityCountRange());
    if (!n)
        return std::nullopt;
    if (n->sign() <= 0)
        return 0;
    // The cap is compared as Money before the conversion, because a larger amount might not fit an
    // int.
    return *n > Money::fromTaka(kMaxCount) ? kMaxCount : int(n->millionths() / Money::kUnitsPerTaka);
}

report::ReportRequest companyProductivity(Database& db, const ProductivityInput& in)
{
    // The year is that of the first day: a period from December into January starts at 1 January
    // of the December's year.
    const QDate yearStart(in.first.year(), 1, 1);
    // The queries on the view pass the workstation but no dates; the period is stored in these
    // parameter rows, so they are written before anything is read.
    report::setParaDate(db, in.first, in.last);
    report::setParaDate4(db, in.first, in.last, yearStart);
    // The sums cover all of the workstation's companies, even when the list is cut to the top few,
    // and they are amounts even when the list is ordered by nights.
    const RecordSet totals = db.query(
        QStringLiteral("SELECT COALESCE(SUM(AmountMTD), 0) AS mtd, COALESCE(SUM(AmountYTD), 0) AS ytd FROM vwCompanyProductivityNew "
                       "WHERE fldWorkstation = ?"),
        {db.workstation()});

    // Text that does not parse counts as 0 here and prints every company; a caller that wants to
    // refuse it has to ask productivityCount first.
    const int count = productivityCount(in.top).value_or(0);
    const char* period = in.yearToDate ? "YTD" : "MTD";
    // Gives NightMTD, NightYTD, AmountMTD or AmountYTD. A column name cannot be a bound parameter,
    // so it goes into the SQL text, built from fixed words only.
    const QString measure = QStringLiteral("%1%2").arg(in.byNights ? QStringLiteral("Night") : QStringLiteral("Amount"),
                                                       QLatin1String(period));
    report::ReportRequest r;
    // A top list picks its template by period alone, a full list by period and measure: ten
    // companies for the year use rptMIS_ProductivityYTD.rpt, all companies by nights for the month
    // rptMIS_ProductivityMTD_Nit.rpt.
    r.templateName = count > 0 ? QStringLiteral("rptMIS_Productivity%1.rpt").arg(QLatin1String(period))
                               : QStringLiteral("rptMIS_Productivity%1_%2.rpt")
                                     .arg(QLatin1String(period), in.byNights ? QStringLiteral("Nit") : QStringLiteral("Rev"));
    // Descending by the measure alone: among equal values the database decides.
    r.selection = QStringLiteral("SELECT * FROM vwCompanyProductivityNew WHERE fldWorkstation = ? ORDER BY %1 DESC")
                      .arg(measure);
    r.params = {db.workstation()};
    // LIMIT follows the ORDER BY, so the highest values are the ones kept, and its count binds
    // after the workstation.
    if (count > 0) {
        r.selection += QStringLiteral(" LIMIT ?");
        r.params << count;
    }
    r.formula(QStringLiteral("forTitle"), QStringLiteral("From ") + guestListDate(in.yearToDate ? yearStart : in.first)
                                              + QStringLiteral(" To ") + guestListDate(in.last));
    r.formula(in.yearToDate ? QStringLiteral("RevTotYTD") : QStringLiteral("RevTotMTD"),
              plainMoney(totals.money(in.yearToDate ? QStringLiteral("ytd") : QStringLiteral("mtd"))));
    return r;
}

report::ReportRequest previousGuestList(Database& db, const PreviousGuestInput& in)
{
    QString condition;
    Params params = {in.first, in.last};
    QString category = QStringLiteral("Report :  All Category");
    if (in.category != GuestCategory::All) {
        const bool company = in.category == GuestCategory::Company;
        // The company text is a pattern (its % and _ match as they do in
        // LIKE), the country the stored name itself, in any letters' case; a
        // NULL name is no empty one and matches nothing. The totals take the
        // list's own condition, so that they count the guests listed.
        condition = company ? QStringLiteral(" AND UPPER(Nameco) LIKE UPPER(CAST(? AS VARCHAR(150)))")
                            : QStringLiteral(" AND UPPER(Nat) = UPPER(CAST(? AS VARCHAR(150)))");
        // Bound after the two dates, matching its place in the text. The name is not trimmed, and
        // a company pattern without wildcards matches the whole name only: "ABC" finds "abc",
        // while "ABC%" also finds "ABC Ltd".
        params << in.name;
        category = company ? QStringLiteral("Report :  Company Wise") : QStringLiteral("Report :  Country Wise");
    }
    // Applied to both PreviusMaster and PreviousGuest, so the columns it names must exist in both.
    const QString where = QStringLiteral(" WHERE SDATE BETWEEN ? AND ?%1 AND %2").arg(condition, QLatin1String(kNotGuestListBedrooms));
    // COUNT(gust) counts rows whose gust is not NULL, not distinct rooms: a room on three matching
    // rows adds 3 to the total.
    const RecordSet totals = db.query(
        QStringLiteral("SELECT COUNT(gust) AS rooms, COALESCE(SUM(person), 0) AS persons FROM PreviusMaster") + where, params);
    const Money rate = dollarRate(db);

    report::ReportRequest r;
    r.templateName = QStringLiteral("rptPreviousDailyGuestList.rpt");
    r.selection = QStringLiteral("SELECT * FROM PreviousGuest") + where + QStringLiteral(" ORDER BY roomno, SDATE");
    r.params = params;
    r.formula(QStringLiteral("forTitle"),
              QStringLiteral("Date from ") + guestListDate(in.first) + QStringLiteral(" to ") + guestListDate(in.last))
        .formula(QStringLiteral("forDoller"), plainMoney(rate))
        .formula(QStringLiteral("forCategory"), category.trimmed())
        .formula(QStringLiteral("forTotalRoom"), plainNumber(totals.number("rooms")))
        .formula(QStringLiteral("forTotalPAX"), plainNumber(totals.number("persons")));
    return r;
}

report::ReportRequest inHouseGroupList()
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptGroupGuestMaster.rpt");
    // The IS NOT NULL matters: a single NULL in the subquery would keep NOT IN from being true for
    // any row, and the list would come out empty. Fewer room numbers are excluded here than in the
    // past guest list.
    r.selection = QStringLiteral(
        "SELECT * FROM MasterSub WHERE gust = 1 AND DD > 0 AND roomno NOT IN (2000, 4000, 6000, 7000, 8000, 300, 400, 500) "
        "AND roomno NOT IN (SELECT Roomno FROM tblFolio WHERE Roomno IS NOT NULL) ORDER BY DD, Rcard");
    r.windowTitle = QStringLiteral("Report");
    return r;
}

report::ReportRequest expectedGroupList(const QDate& first, const QDate& last)
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptGroupGuest.rpt");
    // Sorting by Regno first keeps the rows of one Regno together, whatever their arrival dates.
    r.selection = QStringLiteral("SELECT * FROM vwAdvanceBooking WHERE Arrival_Date BETWEEN ? AND ? AND ar = 0 "
                                 "AND fldCondition = 'Y' ORDER BY Regno, Arrival_Date");
    // Both days are included; a first date after the last matches nothing.
    r.params = {first, last};
    r.windowTitle = QStringLiteral("Report");
    return r;
}

}  // namespace hotel::reportdesk
