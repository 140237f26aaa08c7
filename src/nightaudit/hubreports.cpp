/*
 * Turns the name of a control into a ready report::ReportRequest: a template, a SELECT with its
 * bound values, and the formulas printed on the page. hubReportRequest accepts just the names
 * listed by hubReports, then passes them by section and name to the restaurant, guest-list or
 * marketing builder. A builder first searches its constant tables, whose rows supply the varying
 * parts of a shared statement, and then compares the remaining names one by one. Some selections
 * carry their dates as bound values; others filter on fldWorkstation and depend on period rows
 * that the builder writes to the database, so building those requests has a side effect.
 * salesSummary and profileProductionRequest can also be called directly.
 */
#include "hubreports.h"

#include "core/dollarrate.h"
#include "core/helpers.h"
#include "core/money.h"
#include "reportengine/reportschema.h"
#include "outlets/outlet.h"

#include <QHash>

namespace hotel::nightaudit {

namespace {

// Gives the form used in titles and formulas, such as 01-Mar-2024. The statements are bound to the
// QDate values themselves, so changing this format changes no selection.
QString longDate(const QDate& d) { return d.toString(QStringLiteral("dd-MMM-yyyy")); }

// The restaurant section's reports read the main restaurant's views.
const pos::Reports& restaurantViews() { return required(outlets::mainRestaurant().reports); }

// ---- the restaurant's control chart: bills whose service name begins with the outlet
struct ChartRow {
    // The key that find() compares, exactly and with letter case. The same name has to be listed
    // in hubReports(), or hubReportRequest refuses it before this table is searched.
    const char* control;
    const char* outlet;      // nullptr: every bill of the period
    const char* reportName;
};
// The outlet text selects data: it is compared with the beginning of Sname, and its length decides
// how many characters are compared. The control name and the printed title play no part in that,
// so lblBarBQ reads the bills whose Sname begins with "Bakery".
const ChartRow kChart[] = {
    {"lblRestAll", nullptr, "Date To Date Restaurant Sales (Rest Control Chart)"},
    {"lblRestaurant", "RESTAURANT", "Date To Date Restaurant Sales (RESTAURANT)"},
    {"lblRoomService", "Fribo Bar", "Date To Date Restaurant Sales (Fribo Bar)"},
    {"lblBarBQ", "Bakery", "Date To Date Restaurant Sales (Bakery)"},
    {"lblTakeaway", "TAKEAWAY", "Date To Date Restaurant Sales (TAKEAWAY)"},
    {"lblBanquet", "BANQUET", "Date To Date Restaurant Sales (BANQUET FOOD)"},
    {"lblConference", "CONFERENCE", "Date To Date Restaurant Sales (CONFERENCE HALL)"},
};

// ---- the restaurant's sales by pay mode
enum class PayModes { All, Revenue, One };
// payMode is read just for PayModes::One and must be set there, because it becomes a bound value.
// The All and Revenue rows leave it null.
struct PayRow {
    const char* control;
    PayModes which;
    const char* payMode;
    const char* templ;
    const char* reportName;
};
// The payMode texts must equal the stored paymode values, since they are compared with "=". The
// first two rows share one template and the single-mode rows another.
const PayRow kPay[] = {
    {"lblRestAllSalesReport", PayModes::All, nullptr, "rptDtoDRestSales.rpt", "All Sales"},
    {"lblRestAllRevenueReport", PayModes::Revenue, nullptr, "rptDtoDRestSales.rpt", "All Revenue"},
    {"lblCashSalesandCollectionReport", PayModes::One, "Cash", "rptDtoDRestSalesCharge.rpt", "All Cash Receive"},
    {"lblCreditCardSalesandChargeReport", PayModes::One, "Credit Card", "rptDtoDRestSalesCharge.rpt", "All Credit Card"},
    {"lblCompanyCreditSalesandCreditListReport", PayModes::One, "Credit", "rptDtoDRestSalesCharge.rpt",
     "All Company Payment"},
    {"lblRoomCreditReportWithRoomNo", PayModes::One, "Room Transfer", "rptDtoDRestSalesCharge.rpt", "All Room Transfer"},
    {"lblComplimentarySalesReport", PayModes::One, "Complimentary", "rptDtoDRestSalesCharge.rpt", "All Complimentary"},
    {"lblHouseUseReport", PayModes::One, "House Use", "rptDtoDRestSalesCharge.rpt", "All House Use"},
    {"lblEntertainmentReport", PayModes::One, "Entertainment", "rptDtoDRestSalesCharge.rpt", "All Entertainment"},
    {"lblSalesVoidReport", PayModes::One, "Void", "rptDtoDRestSalesCharge.rpt", "All Void"},
};
// A finished piece of SQL, quotes included, that is spliced into IN (...) and not bound. The "All
// Revenue" list and salesSummary both use it, so a mode added here leaves revenue in both.
// Entertainment is not in the list and therefore counts as revenue.
const char* kNonRevenue = "'Void', 'Complimentary', 'House Use'";

// ---- the previous-day guest lists
enum class ListFilter { None, Country, Company };
// One statement serves these lists. filter tells which of the inputs may narrow it, and order is
// inserted after ORDER BY as it stands, so it can name several columns, as "doar, toar" does.
struct GuestListRow {
    const char* control;
    const char* templ;
    ListFilter filter;
    const char* order;
};
// Listing a row here is also what makes hubReportRequest choose the guest-list builder, although
// these reports belong to the marketing section.
const GuestListRow kGuestLists[] = {
    {"lblWithRoomRate", "rptDailyGuestListWithRatePrv.rpt", ListFilter::None, "roomno"},
    {"lblWithOutRoomRate", "rptDailyGuestListWithOutRatePrv.rpt", ListFilter::None, "roomno"},
    {"lblLastNameWise", "rptDailyGuestListWithOutRatePrv.rpt", ListFilter::None, "lname"},
    {"lblFirstNameWise", "rptDailyGuestListWithOutRatePrv.rpt", ListFilter::None, "fname"},
    // The arrival time of the stored guest row is toar.
    {"lblArrivalDateandTimeWise", "rptDailyGuestListWithOutRatePrv.rpt", ListFilter::None, "doar, toar"},
    {"lblDepartureDateandTimeWise", "rptDailyGuestListWithOutRatePrv.rpt", ListFilter::None, "dod, toar"},
    {"lblNationalityWise", "rptDailyGuestListWithOutRatePrv.rpt", ListFilter::Country, "nat"},
    {"lblMKTCompanyWise", "rptDailyGuestListWithOutRatePrv.rpt", ListFilter::Company, "roomno"},
};
// The house account, the cash-entry room, the other pseudo rooms and the folio rooms.
const char* kPseudoRooms = "2000, 4000, 6000, 7000, 8000, 300, 400, 500";

// ---- the marketing productivity reports
struct ProductivityRow {
    const char* control;
    const char* templ;
    // The view must have a fldWorkstation column, because the shared statement filters on it.
    const char* view;
    const char* order;
};
// The company rows read the same view and differ only in their sort. "Min. Amount" is the "Max.
// Amount" list in ascending order, with no limit on the rows.
const ProductivityRow kProductivity[] = {
    {"lblCompanyNameWise", "rptMIS_ProductivityHistory.rpt", "vwCompanyProductivity", "Company"},
    {"lblCheckNumberWise", "rptMIS_ProductivityHistory.rpt", "vwCompanyProductivity", "TotalCheckIn DESC"},
    {"lblNumberofNightWise", "rptMIS_ProductivityHistory.rpt", "vwCompanyProductivity", "TotalNight DESC"},
    {"lblBillAmountWise", "rptMIS_ProductivityHistory.rpt", "vwCompanyProductivity", "TotalAmount DESC"},
    {"lblMinAmountWise", "rptMIS_ProductivityHistory.rpt", "vwCompanyProductivity", "TotalAmount"},
    {"lblCountryNameWise", "rptMIS_ProductivityCountry.rpt", "vwCountryProductivity", "Country"},
};

// N is deduced from the array, so a table can grow without a count to maintain; the row type needs
// only a member named control. The first match wins, and the pointer returned leads into the
// constant table, so it stays valid. No match gives nullptr, which the builders use to go on to
// their next test.
template <class Row, std::size_t N>
const Row* find(const Row (&rows)[N], const QString& control)
{
    for (const Row& r : rows)
        if (control == QLatin1String(r.control))
            return &r;
    return nullptr;
}

// For 15-Mar-2024 this is 01-Jan-2024.
QDate yearStart(const QDate& d) { return QDate(d.year(), 1, 1); }

// The rows of the chosen name, or all of them when the text is "All" or "ALL".
bool isAllExact(const QString& s) { return s == QLatin1String("All") || s == QLatin1String("ALL"); }

// The values in params must stand in the order of the question marks in selection. Formulas and a
// window title are left for the caller to add.
report::ReportRequest request(const char* templ, const QString& selection, const Params& params)
{
    report::ReportRequest r;
    r.templateName = QString::fromLatin1(templ);
    r.selection = selection;
    r.params = params;
    return r;
}

// Tries the two tables, then the separately named reports, and last the item reports, which share
// the code at the end. A name that matches nothing throws before the period row is written, so a
// refused request leaves the database unchanged.
report::ReportRequest restaurantRequest(Database& db, const QString& control, const HubReportInputs& in)
{
    // The restaurant reports have a period of their own, separate from misFrom and misTo. Both
    // ends are included by the ">=" and "<=" of the statements.
    const QDate from = in.restFrom, to = in.restTo;
    const QString period = periodText(from, to);
    if (const ChartRow* c = find(kChart, control)) {
        Params p;
        QString outlet;
        if (c->outlet) {
            // For "RESTAURANT" the condition becomes SUBSTR(Sname, 1, 10) = ?, so a longer service
            // name with that beginning is included too. Taking the length from the name keeps the
            // two in step when the table is edited.
            const QString name = QString::fromLatin1(c->outlet);
            outlet = QStringLiteral("SUBSTR(Sname, 1, %1) = ? AND ").arg(name.size());
            p << name;
        }
        // The dates follow the outlet because its question mark comes first in the statement. For
        // lblRestAll the outlet condition is empty and the dates are the only values.
        p << from << to;
        report::ReportRequest r = request(
            "rptRestControl.rpt",
            QStringLiteral("SELECT * FROM %1 WHERE %2date >= ? AND date <= ? ORDER BY itemid")
                .arg(restaurantViews().postingView, outlet),
            p);
        r.formula(QStringLiteral("forDate"), period).formula(QStringLiteral("forReportName"),
                                                            QString::fromLatin1(c->reportName));
        return r;
    }
    // The condition goes in front of the dates. All adds none, Revenue adds a fixed list without a
    // bound value, and One adds a question mark with its value. Under Revenue a row whose paymode
    // is NULL is left out as well, since NOT IN is not true for NULL.
    if (const PayRow* pr = find(kPay, control)) {
        Params p;
        QString cond;
        if (pr->which == PayModes::Revenue)
            cond = QStringLiteral("paymode NOT IN (%1) AND ").arg(QLatin1String(kNonRevenue));
        else if (pr->which == PayModes::One) {
            cond = QStringLiteral("paymode = ? AND ");
            p << QString::fromLatin1(pr->payMode);
        }
        p << from << to;
        report::ReportRequest r = request(
            pr->templ,
            QStringLiteral("SELECT * FROM %1 WHERE %2Date >= ? AND Date <= ? ORDER BY Date, Kotno")
                .arg(restaurantViews().billsView, cond),
            p);
        r.formula(QStringLiteral("forReportName"), QString::fromLatin1(pr->reportName))
            .formula(QStringLiteral("forTitle"), period);
        return r;
    }
    if (control == QLatin1String("lblDateWiseSalesSummeryReport")) {
        // The totals are queried here, while the request is built, and travel as formula text; the
        // other restaurant reports hand over a selection that yields their figures.
        const SalesSummary s = salesSummary(db, from, to);
        report::ReportRequest r;
        r.templateName = QStringLiteral("rptRestaurantSalesSummary.rpt");
        r.formula(QStringLiteral("forDate"), period)
            .formula(QStringLiteral("forTotalSale"), s.totalSale)
            .formula(QStringLiteral("forNetSale"), s.netSale)
            .formula(QStringLiteral("forService"), s.service)
            .formula(QStringLiteral("forVAT"), s.vat)
            .formula(QStringLiteral("forComHuVo"), s.comHuVo)
            .formula(QStringLiteral("forCash"), s.cash)
            .formula(QStringLiteral("forCreditCard"), s.creditCard)
            .formula(QStringLiteral("forCompany"), s.company)
            .formula(QStringLiteral("forGuestLedger"), s.guestLedger)
            .formula(QStringLiteral("forTips"), s.tips);
        // The template lists nothing beside its figures: one row to lay them out on.
        r.selection = QStringLiteral("SELECT 1 AS fldOne");
        return r;
    }
    if (control == QLatin1String("lblDateWiseSalesReport")) {
        report::ReportRequest r = request(
            "rptRestaurantRevenue.rpt",
            QStringLiteral("SELECT * FROM %1 WHERE date >= ? AND date <= ? ORDER BY date, itemid")
                .arg(restaurantViews().postingView),
            {from, to});
        r.formula(QStringLiteral("forDate"), period);
        return r;
    }
    if (control == QLatin1String("lblDateWiseExecutiveMealsStatement")
        || control == QLatin1String("lblDateWiseExecutiveMealsSummery")) {
        // This flag picks both the template and the view, which belong together: the statement
        // reads staffMealsView and the summary staffMealsDayView.
        const bool statement = control == QLatin1String("lblDateWiseExecutiveMealsStatement");
        report::ReportRequest r = request(
            statement ? "rptDailyExeMealsSt.rpt" : "rptDailyExeMealsSum.rpt",
            QStringLiteral("SELECT * FROM %1 WHERE Date >= ? AND Date <= ? ORDER BY Date")
                .arg(statement ? restaurantViews().staffMealsView : restaurantViews().staffMealsDayView),
            {from, to});
        r.formula(QStringLiteral("forTitle"), period);
        return r;
    }
    // The item reports read their period from this workstation's ParaDate row.
    report::ReportRequest r;
    // These selections bind the workstation instead of dates, so that each workstation sees the
    // rows of its own period. Further values, the kitchen type or the item name, come after it in
    // the order of the question marks.
    if (control == QLatin1String("lblRestDateAll"))
        r = request("rptRestItemWiseSlae.rpt",
                    QStringLiteral("SELECT * FROM %1 WHERE fldWorkstation = ? ORDER BY Type, Name")
                        .arg(restaurantViews().itemSalesView),
                    {db.workstation()});
    else if (control == QLatin1String("lblRestDateItemWise"))
        r = request("rptRestItemWiseSlae.rpt",
                    QStringLiteral("SELECT * FROM %1 WHERE fldWorkstation = ? AND Type = ? ORDER BY Name")
                        .arg(restaurantViews().itemSalesView),
                    {db.workstation(), in.kitchenType.trimmed()});
    else if (control == QLatin1String("lblDateWiseIndividualItemSalesReport"))
        // Only the exact text "ALL" lists every item; any other text is an item's name.
        r = in.itemName == QLatin1String("ALL")
                ? request("rptRestDateWiseSlae.rpt",
                          QStringLiteral("SELECT * FROM %1 WHERE fldWorkstation = ? ORDER BY sDate, Name")
                              .arg(restaurantViews().itemSalesDayView),
                          {db.workstation()})
                : request("rptRestDateWiseSlae.rpt",
                          QStringLiteral("SELECT * FROM %1 WHERE fldWorkstation = ? AND Name = ? ORDER BY sDate")
                              .arg(restaurantViews().itemSalesDayView),
                          {db.workstation(), in.itemName.trimmed()});
    else
        throw DbError(QStringLiteral("No report is printed by %1").arg(control));
    // Composing the text above reads no rows, so writing the period here is early enough; it must
    // be done before the caller runs the selection, or the views would still use the previous
    // period.
    report::setParaDate(db, from, to);
    r.formula(QStringLiteral("forTitle"), period);
    return r;
}

// Builds the stored guest lists, the daily check-in history and the police report. The police
// report is the fall-through for every other name, so this relies on hubReportRequest to send only
// names that belong here.
report::ReportRequest guestListRequest(Database& db, const QString& control, const HubReportInputs& in)
{
    if (const GuestListRow* g = find(kGuestLists, control)) {
        const Money rate = dollarRate(db);
        // The date is the first value because SDATE = ? comes first in the statement; the filter's
        // value follows it. A list for one country thus binds the date and then the country.
        Params p{in.guestListDate};
        QString filter;
        // Only the exact text "All" lifts the country filter, while the company filter also
        // accepts "ALL". Any other text is trimmed and used as the value sought.
        if (g->filter == ListFilter::Country && in.country != QLatin1String("All")) {
            filter = QStringLiteral(" AND nat = ?");
            p << in.country.trimmed();
        } else if (g->filter == ListFilter::Company && !isAllExact(in.company)) {
            // With LIKE, a % or _ in the company text works as a wildcard; text without them has
            // to match the whole name, not just a part of it.
            filter = QStringLiteral(" AND nameco LIKE ?");
            p << in.company.trimmed();
        }
        // Two exclusions keep rooms without real guests off the list: the fixed numbers and
        // whatever tblFolio holds at the time. The second is a NOT IN over a subquery, so a NULL
        // Roomno in tblFolio would make the condition true for no row and leave the list empty.
        report::ReportRequest r = request(
            g->templ,
            QStringLiteral("SELECT * FROM PreviousGuest WHERE SDATE = ?%1 AND roomno NOT IN (%2) "
                           "AND roomno NOT IN (SELECT Roomno FROM tblFolio) ORDER BY %3")
                .arg(filter, QLatin1String(kPseudoRooms), QLatin1String(g->order)),
            p);
        r.formula(QStringLiteral("forTitle"), QStringLiteral("Report Date ") + longDate(in.guestListDate))
            .formula(QStringLiteral("forDoller"), rate.toString());
        return r;
    }
    // This report takes its period from misFrom and misTo, not from guestListDate, and BETWEEN
    // includes both days.
    if (control == QLatin1String("lblGuestHistoryDailyCheckInWise")) {
        report::ReportRequest r =
            request("rptGuestHistoryDailyCheckInWise.rpt",
                    QStringLiteral("SELECT * FROM vwMasterSub WHERE date BETWEEN ? AND ? ORDER BY date, Rcard"),
                    {in.misFrom, in.misTo});
        r.formula(QStringLiteral("forTitle"), QStringLiteral("From ") + longDate(in.misFrom) + QStringLiteral(" To ")
                                                  + longDate(in.misTo));
        r.windowTitle = QStringLiteral("Report");
        return r;
    }
    // lblPoliceReport: the stays in house now, every nationality. The count
    // its pages show comes with the request, so that the list is laid out
    // as its rows are read.
    const QString inHouse = QStringLiteral("gust = 1 AND roomno NOT IN (%1)").arg(QLatin1String(kPseudoRooms));
    report::ReportRequest r =
        request("rptPoliceReport.rpt", QStringLiteral("SELECT * FROM Master WHERE %1 ORDER BY doar").arg(inHouse), {});
    // The count uses the same inHouse condition as the list, so the number printed agrees with the
    // rows; a change to the condition has to stay in that one string. It counts rows of Master,
    // one for each stay listed.
    r.formula(QStringLiteral("forNoOfGuests"),
              QString::number(qint64(variantNumber(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Master WHERE ") + inHouse)))));
    r.windowTitle = QStringLiteral("Report");
    return r;
}

// Handles the productivity tables, the company and country histories and the guest history. The
// reference report is what remains, with no test of its name and no error for an unknown one, so a
// new marketing report needs its own branch above it.
report::ReportRequest marketingRequest(Database& db, const QString& control, const HubReportInputs& in)
{
    const QDate from = in.misFrom, to = in.misTo;
    const QString title = periodText(from, to).trimmed();
    // Writes the two sets of period data that the workstation's views depend on. The third date is
    // 1 January of the year of the date passed in, which matters when a period crosses New Year:
    // for 15-Dec-2023 to 10-Jan-2024, passing to gives 01-Jan-2024 and passing from gives
    // 01-Jan-2023.
    auto periodRows = [&](const QDate& year) {
        report::setPeskDate(db, from, to);
        report::setParaDate4(db, from, to, yearStart(year));
    };
    if (const ProductivityRow* pr = find(kProductivity, control)) {
        // Must come before the selection is run, because that statement names only the workstation
        // and contains no dates.
        periodRows(to);
        report::ReportRequest r = request(pr->templ,
                                          QStringLiteral("SELECT * FROM %1 WHERE fldWorkstation = ? ORDER BY %2")
                                              .arg(QLatin1String(pr->view), QLatin1String(pr->order)),
                                          {db.workstation()});
        r.formula(QStringLiteral("forTitle"), title);
        return r;
    }
    if (control == QLatin1String("lblAllCompanyandIndividualCompanyHistoryReport")
        || control == QLatin1String("lblAllCountryandIndividualCountryHistoryReport")) {
        // Both histories read vwMIS_CompanyHistory and bind their dates. The flag changes the
        // template, the column compared (Nameco or Nat) and, for the full list, the order.
        const bool company = control == QLatin1String("lblAllCompanyandIndividualCompanyHistoryReport");
        // Only the company history writes the period rows; the country history leaves them as they
        // were.
        if (company)
            periodRows(to);
        const QString chosen = company ? in.company : in.country;
        report::ReportRequest r;
        // Any letter case of "all" means every company or country here.
        if (chosen.toUpper() == QLatin1String("ALL"))
            r = request(company ? "rptMIS_CompanyHistory.rpt" : "rptMIS_CountryHistory.rpt",
                        QStringLiteral("SELECT * FROM vwMIS_CompanyHistory WHERE Date >= ? AND Date <= ? ORDER BY %1")
                            .arg(company ? QStringLiteral("nameco") : QStringLiteral("date")),
                        {from, to});
        else
            r = request(company ? "rptMIS_CompanyHistory.rpt" : "rptMIS_CountryHistory.rpt",
                        QStringLiteral("SELECT * FROM vwMIS_CompanyHistory WHERE %1 = ? AND Date >= ? AND Date <= ? "
                                       "ORDER BY date")
                            .arg(company ? QStringLiteral("Nameco") : QStringLiteral("Nat")),
                        {chosen.trimmed(), from, to});
        r.formula(QStringLiteral("forTitle"), title);
        return r;
    }
    // The period is matched against the date column of PreviousGuest, whereas the daily guest
    // lists pick their rows from the same table by SDATE.
    if (control == QLatin1String("lblAllGuestandIndividualGuestHistoryReport")) {
        report::ReportRequest r =
            request("rptMIS_GuestHistry.rpt",
                    QStringLiteral("SELECT * FROM PreviousGuest WHERE date >= ? AND date <= ? ORDER BY NewRegNo"), {from, to});
        r.formula(QStringLiteral("forTitle"), title);
        return r;
    }
    // lblAllReferenceandIndividualReferenceHistoryProductivityReport
    report::setParaDate(db, from, to);
    // Here the year start comes from the first day of the period, unlike the other callers, which
    // pass the last.
    periodRows(from);
    // bySalesExecutive decides three things that must agree: which input is read, which template
    // is printed and which column is compared, RegReference or Local.
    const QString chosen = in.bySalesExecutive ? in.salesExecutive : in.businessSource;
    report::ReportRequest r;
    // "All" and "ALL" select everybody, but "all" is looked up as a name, unlike in the histories
    // above. The name itself is compared without regard to letter case through LOWER on both
    // sides.
    if (isAllExact(chosen))
        r = request(in.bySalesExecutive ? "RefrenceMKT.rpt" : "Refrence.rpt",
                    QStringLiteral("SELECT * FROM vwRptRefrence WHERE fldWorkstation = ? ORDER BY Local, roomno"),
                    {db.workstation()});
    else
        r = request(in.bySalesExecutive ? "RefrenceMKT.rpt" : "Refrence.rpt",
                    QStringLiteral("SELECT * FROM vwRptRefrence WHERE fldWorkstation = ? AND LOWER(%1) = LOWER(?) ORDER BY Local, roomno")
                        .arg(in.bySalesExecutive ? QStringLiteral("RegReference") : QStringLiteral("Local")),
                    {db.workstation(), chosen.trimmed()});
    r.formula(QStringLiteral("forFromdate"), longDate(from)).formula(QStringLiteral("forTodate"), longDate(to));
    return r;
}

// The defaults let the list below spell out just the exceptions: a heading where a group begins,
// and seen = false for lblCountryNameWise.
HubReport row(HubSection s, const char* control, const char* caption, const char* heading = "", bool seen = true)
{
    return HubReport{QString::fromLatin1(control), QString::fromUtf8(caption), QString::fromUtf8(heading), s, seen};
}

}  // namespace

// Gives, for example, "From 01-Mar-2024 To 31-Mar-2024".
QString periodText(const QDate& from, const QDate& to)
{
    return QStringLiteral("From ") + longDate(from) + QStringLiteral(" To ") + longDate(to);
}

// The list is built on the first call and kept for the life of the program, so references to it
// and the pointers from findHubReport stay valid. It is also the gate for printing: a report needs
// a row here and a branch or table row in its builder. With a marketing row alone, the control
// would print the reference report.
const QVector<HubReport>& hubReports()
{
    const HubSection fo = HubSection::FrontOffice, re = HubSection::Restaurant, ma = HubSection::Marketing;
    static const QVector<HubReport> v = {
        row(fo, "lblPoliceReport", "g. Police Report"),

        row(re, "lblRestAll", "1. All", "a. Restaurant Control Chart\ni. Date Wise"),
        row(re, "lblRestaurant", "2. Restaurant"),
        row(re, "lblRoomService", "3. Room Service"),
        row(re, "lblBarBQ", "4. Bar-B-Q"),
        row(re, "lblTakeaway", "5. Takeaway"),
        row(re, "lblBanquet", "6. Banquet"),
        row(re, "lblConference", "7. Conference"),
        row(re, "lblDateWiseSalesSummeryReport", "i. Date Wise Sales Summery Report", "b. Restaurant"),
        row(re, "lblDateWiseSalesReport", "ii. Date Wise Sales Report"),
        row(re, "lblRestAllSalesReport", "i. All Sales Report", "d. Restaurant Sales and Revenue"),
        row(re, "lblRestAllRevenueReport", "ii. All Revenue Report"),
        row(re, "lblCashSalesandCollectionReport", "iii. Cash Sales and Collection Report"),
        row(re, "lblCreditCardSalesandChargeReport", "iv. Credit Card Sales and Charge Report"),
        row(re, "lblCompanyCreditSalesandCreditListReport", "v. Company Credit Sales and Credit List Report"),
        row(re, "lblRoomCreditReportWithRoomNo", "vi. Room Credit Report With Room No"),
        row(re, "lblComplimentarySalesReport", "vii. Complimentary Sales Report"),
        row(re, "lblHouseUseReport", "viii. House Use Report"),
        row(re, "lblEntertainmentReport", "ix. Entertainment Report"),
        row(re, "lblSalesVoidReport", "x. Sales Void Report"),
        row(re, "lblRestDateAll", "1. All", "e. Item Sales Report\ni. Date Wise"),
        row(re, "lblRestDateItemWise", "2. Item Wise"),
        row(re, "lblDateWiseExecutiveMealsStatement", "f. Date Wise Executive Meals Statement", " "),
        row(re, "lblDateWiseExecutiveMealsSummery", "g. Date Wise Executive Meals Summery"),
        row(re, "lblDateWiseIndividualItemSalesReport", "h. Date Wise Individual Item Sales Report"),

        row(ma, "lblWithRoomRate", "i. With Room Rate", "1.  Date Wise"),
        row(ma, "lblWithOutRoomRate", "ii. With Out Room Rate"),
        row(ma, "lblLastNameWise", "iii. Last Name Wise"),
        row(ma, "lblFirstNameWise", "iv. First Name Wise"),
        row(ma, "lblArrivalDateandTimeWise", "v. Arrival Date and Time Wise"),
        row(ma, "lblDepartureDateandTimeWise", "vi. Departure Date and Time Wise"),
        row(ma, "lblNationalityWise", "vii. Country Wise"),
        row(ma, "lblMKTCompanyWise", "viii. Company Wise"),
        row(ma, "lblCompanyNameWise", "1. Company Name Wise", "MIS Report"),
        row(ma, "lblCheckNumberWise", "2. Check Number Wise"),
        row(ma, "lblNumberofNightWise", "3. Number of Night Wise"),
        row(ma, "lblBillAmountWise", "4. Max. Amount Wise"),
        row(ma, "lblMinAmountWise", "5. Min. Amount Wise"),
        row(ma, "lblCountryNameWise", "6. Country Name Wise", "", false),
        row(ma, "lblAllReferenceandIndividualReferenceHistoryProductivityReport", "Sales Executive Productivity Report",
            "1.  Date Wise Different Report"),
        row(ma, "lblAllGuestandIndividualGuestHistoryReport", "i. All Guest and Individual Guest History Report"),
        row(ma, "lblAllCountryandIndividualCountryHistoryReport",
            "ii. All Country and Individual Country History Report"),
        row(ma, "lblAllCompanyandIndividualCompanyHistoryReport",
            "iii. All Company and Individual Company History Report"),
        row(ma, "lblGuestHistoryDailyCheckInWise", "vi. Guest History Daily Check In Wise"),
    };
    return v;
}

// The name must match exactly; an unknown one gives nullptr, which a caller has to test before
// use.
const HubReport* findHubReport(const QString& control)
{
    for (const HubReport& r : hubReports())
        if (r.control == control)
            return &r;
    return nullptr;
}

report::ReportRequest hubReportRequest(Database& db, const QString& control, const HubReportInputs& in)
{
    // Checking the list first keeps unknown names away from the builders, two of which end in a
    // branch that accepts whatever is left.
    const HubReport* h = findHubReport(control);
    if (!h)
        throw DbError(QStringLiteral("No report is printed by %1").arg(control));
    if (h->section == HubSection::Restaurant)
        return restaurantRequest(db, control, in);
    // The section alone cannot decide here, since the guest lists are marketing rows. They have to
    // be picked out by name before the last line; otherwise lblWithRoomRate would fall through
    // marketingRequest to the reference report.
    if (control == QLatin1String("lblPoliceReport") || find(kGuestLists, control)
        || control == QLatin1String("lblGuestHistoryDailyCheckInWise"))
        return guestListRequest(db, control, in);
    return marketingRequest(db, control, in);
}

// One aggregate statement computes all the figures. Take a Cash bill of 1000 with service 100, tax
// 50 and tips 20, and a Void bill of 200 with service 20 and tax 10. Then totalSale is 1170,
// netSale 1000, cash 1150 and comHuVo 230, while service is 120 and vat 60, because those two,
// like tips, are summed over every bill. The pay-mode figures leave tips out, so they need not add
// up to totalSale.
SalesSummary salesSummary(Database& db, const QDate& from, const QDate& to)
{
    // Each part has its own COALESCE because a single NULL would make the whole sum NULL and drop
    // the bill's other amounts.
    const QString gross = QStringLiteral("COALESCE(ammount, 0) + COALESCE(service, 0) + COALESCE(tax, 0)");
    const QString tips = QStringLiteral("COALESCE(Tips, 0)");
    // Sums expr over the rows where cond holds, so figures with different conditions can share one
    // pass over the view. The outer COALESCE is for a period without bills, where SUM gives NULL
    // instead of 0.
    auto when = [](const QString& cond, const QString& expr) {
        return QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN %2 ELSE 0 END), 0)").arg(cond, expr);
    };
    // A bill whose payment is NULL satisfies neither this condition nor its opposite below. It is
    // then missing from totalSale, netSale and comHuVo, yet still counts in the service, tax and
    // tips sums.
    const QString revenue = QStringLiteral("payment NOT IN (%1)").arg(QLatin1String(kNonRevenue));
    const QString nonRevenue = QStringLiteral("payment IN (%1)").arg(QLatin1String(kNonRevenue));
    // Each figure is read back by its column's name.
    const std::pair<const char*, QString> sums[] = {
        {"total_sale", when(revenue, gross + QStringLiteral(" + ") + tips)},
        {"net_sale", when(revenue, QStringLiteral("COALESCE(ammount, 0)"))},
        {"service_sum", QStringLiteral("COALESCE(SUM(service), 0)")},
        {"vat_sum", QStringLiteral("COALESCE(SUM(tax), 0)")},
        {"tips_sum", QStringLiteral("COALESCE(SUM(Tips), 0)")},
        {"com_hu_vo", when(nonRevenue, gross + QStringLiteral(" + ") + tips)},
        {"cash_sum", when(QStringLiteral("payment = 'Cash'"), gross)},
        {"card_sum", when(QStringLiteral("payment = 'Credit Card'"), gross)},
        {"company_sum", when(QStringLiteral("payment = 'Credit'"), gross)},
        {"ledger_sum", when(QStringLiteral("payment = 'Room Transfer'"), gross)},
    };
    QStringList columns;
    // The alias is the name that fig() asks for later, so the order of the pairs is free but each
    // name must be the same in both places.
    for (const auto& [name, expr] : sums)
        columns << expr + QStringLiteral(" AS ") + QLatin1String(name);
    // An aggregate without GROUP BY returns one row even when no bill matches, so the figures can
    // be read without testing for an empty result.
    const RecordSet rs = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE date >= ? AND date <= ?")
                                      .arg(columns.join(QStringLiteral(", ")), restaurantViews().postingView),
                                  {from, to});
    // The ".00" is fixed text added after the whole-number format, so these figures never show
    // decimals of the stored amounts.
    auto fig = [&](const char* name) {
        return FormatWholeGrouped(rs.money(QLatin1String(name))) + QStringLiteral(".00");
    };
    SalesSummary s;
    s.totalSale = fig("total_sale");
    s.netSale = fig("net_sale");
    s.service = fig("service_sum");
    s.vat = fig("vat_sum");
    s.tips = fig("tips_sum");
    s.comHuVo = fig("com_hu_vo");
    s.cash = fig("cash_sum");
    s.creditCard = fig("card_sum");
    s.company = fig("company_sum");
    s.guestLedger = fig("ledger_sum");
    return s;
}

// Only the year of the date counts: any day of 2024 gives "For the year of 2024".
QString profileProductionTitle(const QDate& picked)
{
    return QStringLiteral("For the year of ") + picked.toString(QStringLiteral("yyyy"));
}

report::ReportRequest profileProductionRequest(Database& db, const QDate& picked)
{
    // The picked day is stored as both ends of the period. This has to precede the running of the
    // selection, which binds only the workstation and has no date of its own.
    report::setParams(db, picked, picked);
    report::ReportRequest r = request("rptProfileProductionStatistics.rpt",
                                      QStringLiteral("SELECT * FROM vwCompanyProMain WHERE fldWorkstation = ? ORDER BY FullName"),
                                      {db.workstation()});
    // The title is printed in capitals, as in "FOR THE YEAR OF 2024"; profileProductionTitle
    // itself keeps the mixed case for its other callers.
    r.formula(QStringLiteral("forTitle"), profileProductionTitle(picked).toUpper().trimmed());
    return r;
}

}  // namespace hotel::nightaudit
