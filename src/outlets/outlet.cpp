/*
 * Describes the main restaurant, builds the report form's option rows, and holds the program's
 * list of outlet descriptions. The list is made on first use from five describe functions, the
 * restaurant first; after that only appending and removing change it, and each adds one to a
 * change counter. Report rows start as shared rows with names in braces. restaurantReportOptions
 * copies them, applies the outlet's changes, appends its own rows and fills in the names, so the
 * parts of the description that those names read must be set before the options are made.
 */
#include "outlet.h"

#include "bakery.h"
#include "bar.h"
#include "finedining.h"
#include "poolbar.h"

#include <atomic>
#include <stdexcept>

namespace hotel::outlets {

namespace {

using Kind = ReportOption::Kind;

// The seven modes counted as revenue. "Staff Sales" and "Entertainment" are pay modes too, but
// stand in neither list: a filter that takes only these seven drops them, while one that shuts out
// the non-revenue modes lets them through. Both lists are built at program start and copied into
// the report rows on first use, so a static object in another source file must not ask for
// descriptions while it is itself being initialised.
const QStringList kRevenuePayModes = {"Cash",        "Credit Card",   "Credit",       "M-Banking",
                                      "Bank Cheque", "Room Transfer", "Multi Payment"};
// Used both ways round: as the values a report shuts out (revenue) and as the values it takes (the
// forComHuVo total). A mode added here moves its money from one side to the other in every report
// that filters on this list.
const QStringList kNonRevenuePayModes = {"Void", "Complimentary", "House Use"};

// ---- the report form's options, as rows
//
// A value in braces names a value of the outlet's description, filled in
// when its options are made: {billsView}, {postingView}, {salesView},
// {itemSalesView}, {itemSalesDayView}, {staffMealsView}, {staffMealsDayView},
// {advanceView} (the advance report's view), {menuOutlet} (Menu.outlet of its
// rows), {menuTitle} (the printed menu's title) and {outletName} (the name
// its sales reports print). {period}, {PERIOD} and
// {day} are the report's own, filled when it is printed.

const char* const kOpen = "Double Click To Open";
const char* const kOpenReport = "Double Click to Open Report";

// column IN (value)
ReportFilter equals(const char* column, const char* value)
{
    // The last field tells whether the test is turned round: false takes the rows whose column is
    // in the list, true those whose column is not. The texts are read as Latin-1, so only such
    // characters may be passed.
    return {QString::fromLatin1(column), {QString::fromLatin1(value)}, false};
}

// One entry of a report's choice list: the text shown, the report name it prints and the service
// codes it takes. For example, variant("BUFFET SALES", "Date To Date Buffet Sales", {"SBF01"})
// gives one filter, scode in (SBF01).
ReportVariant variant(const char* text, const char* name, const QStringList& codes)
{
    ReportVariant v{QString::fromLatin1(text), QString::fromLatin1(name), {}};
    // A test against an empty list would match no row. The "ALL" choice passes no codes because it
    // must take every row, so it gets no filter at all.
    if (!codes.isEmpty())
        v.filters = {{QStringLiteral("scode"), codes, false}};
    return v;
}

// The rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const QVector<ReportOption>& restaurantReportRows()
{
    // The settled bills of the period by pay mode, the period's posting rows,
    // the item reports over this workstation's period and pay-mode list, in
    // the order the form shows them.
    static const QVector<ReportOption> rows = [] {
        // The formula lists shared by several rows. The item and meal reports name their period
        // formula forTitle, the posting reports forDate; {period} stays in the text here, since it
        // is filled at printing and not from the outlet's description.
        const QVector<QPair<QString, QString>> title = {{"forTitle", "{period}"}};
        const QVector<QPair<QString, QString>> postingDate = {{"forDate", "{period}"}};
        // Makes a settled-bills row. These reports read the same view, date column and order, and
        // differ in their texts, template, filters and whether they are shown. For example,
        // Option3 is the bills view where paymode is "Cash", printed under the name "All Cash
        // Receive".
        auto bills = [](const char* control, const char* caption, const char* tooltip, const char* templ,
                        const char* name, QVector<ReportFilter> filters, bool shown = true) {
            return ReportOption{.control = control, .caption = caption, .tooltip = tooltip, .shown = shown,
                                .templ = templ, .view = "{billsView}", .dateColumn = "Date", .filters = filters,
                                .order = "Date, Kotno",
                                .formulas = {{"forReportName", name},
                                             {"forTitle", "{period}"},
                                             {"forOutletName", "{outletName}"}}};
        };
        // The reports over several pay modes (Option1 and Option12) print with the first template,
        // those of a single mode with the second.
        const char* all = "rptDtoDRestSales.rpt";
        const char* one = "rptDtoDRestSalesCharge.rpt";
        // For the posting view, whose pay mode column is "payment". The bills view calls its
        // column "paymode", so the revenue report over the bills spells out a filter of its own
        // and cannot share this one.
        const ReportFilter revenueOnly{"payment", kNonRevenuePayModes, true};
        // The sums for the sales summary. With 1000 of ammount, 100 of service, 150 of tax and 50
        // of Tips, gross is 1300 and net 1250. The totals of single pay modes use net, so tips
        // appear only in forTotalSale, forComHuVo and their own forTips.
        const QString gross = "ammount + service + tax + Tips", net = "ammount + service + tax";
        // A row's control is also its key: an outlet's report changes find the row by it, so
        // renaming a control here cuts those changes off without any error. Within a row, the
        // named fields must follow the order in which ReportOption declares them, or the code does
        // not compile. In Option8 the button OptItemWiseAll has two sets: one by food type over
        // the seven revenue modes, and one over both lists, 7 + 3 = 10 modes.
        return QVector<ReportOption>{
            bills("Option1", "DATE TO DATE All SALES REPORT ", kOpen, all, "All Sales", {}),
            // The revenue report: on the form, never shown.
            bills("Option12", "DATE TO DATE REVENUE REPORT", kOpen, all, "All Revenue",
                  {{"paymode", kNonRevenuePayModes, true}}, false),
            bills("Option3", "Date To Date Cash Payment Report", kOpen, one, "All Cash Receive",
                  {equals("paymode", "Cash")}),
            bills("Option4", "Date To Date Credit Card Payment Report", kOpen, one, "All Credit Card",
                  {equals("paymode", "Credit Card")}),
            bills("Option6", "Date To Date Company Report", kOpenReport, one, "All Company Payment",
                  {equals("paymode", "Credit")}),
            bills("Option9", "Date To Date Room Credit Report", kOpenReport, one, "All Room Transfer",
                  {equals("paymode", "Room Transfer")}),
            bills("Option2", "Date To Date House Use Report", kOpenReport, one, "All House Use",
                  {equals("paymode", "House Use")}),
            bills("Option5", "Date To Date Complimentary Report", kOpenReport, one, "All Complimentary",
                  {equals("paymode", "Complimentary")}),
            bills("Option10", "Date To Date Entertainment Report", kOpenReport, one, "All Entertainment",
                  {equals("paymode", "Entertainment")}),
            bills("Option7", "Date To Date Void Report", kOpenReport, one, "All Void", {equals("paymode", "Void")}),
            // One item or every item, by day.
            {.control = "Option11", .caption = "Individual Item Wise Sales Report", .tooltip = kOpenReport,
             .kind = Kind::ItemDetails, .templ = "rptRestDateWiseSlae.rpt", .view = "{itemSalesDayView}",
             .writesPeriod = true, .order = "sDate, Name", .formulas = title,
             .payModeSets = {{.button = "OptItemWiseVoid", .name = "Void", .payModes = {"Void"}},
                             {.button = "OptItemWiseHU", .name = "House Use", .payModes = {"House Use"}},
                             {.button = "OptItemWiseCompl", .name = "Complimentary", .payModes = {"Complimentary"}},
                             {.payModes = kRevenuePayModes, .oneItem = true}},
             .pickList = "cboItemName", .pickColumn = "Name", .pickOrder = "sDate", .payModeFormula = "forRestName"},
            {.control = "Option13", .caption = "EXECUTIVE MEALS SUMMARY", .tooltip = kOpenReport,
             .templ = "rptDailyExeMealsSum.rpt", .view = "{staffMealsDayView}", .dateColumn = "Date", .order = "Date",
             .formulas = title},
            {.control = "Option14", .caption = "DAILY EXECUTIVE MEALS STATEMENT", .tooltip = kOpenReport,
             .templ = "rptDailyExeMealsSt.rpt", .view = "{staffMealsView}", .dateColumn = "Date", .order = "Date",
             .formulas = title},
            {.control = "Option15", .caption = "Restaurant Collection Report", .tooltip = kOpenReport,
             .templ = "rptRestCollection.rpt", .view = "{advanceView}", .dateColumn = "Date", .writesPeriod = true,
             .order = "Date, itemid", .formulas = {{"fordate", "{PERIOD}"}}},
            {.control = "Option16", .caption = "Service Wise Report", .tooltip = kOpenReport,
             .templ = "rptRestControl.rpt", .view = "{postingView}", .dateColumn = "date", .order = "itemid",
             .formulas = postingDate, .variantList = "cboTime", .variantFormula = "forReportName",
             .variants = {variant("BREAKFAST", "Date To Date Restaurant Sales (BREAKFAST)", {"SBA01", "SBA02", "SBA03", "SBA04"}),
                          variant("LUNCH", "Date To Date Restaurant Sales (LUNCH)", {"SLA01", "SLA02", "SLA03", "SLA04"}),
                          variant("DINNER", "Date To Date Restaurant Sales (DINNER)", {"SDA01", "SDA02", "SDA03", "SDA04"}),
                          variant("SNACKS", "Date To Date Restaurant Sales (SNACKS)", {"SSA01", "SSA02", "SSA03", "SSA04"})}},
            {.control = "Option17", .caption = "Date To Date Multi Payment Report", .tooltip = kOpen,
             .templ = "rptRestControl.rpt", .view = "{postingView}", .dateColumn = "date",
             .filters = {equals("payment", "Multi Payment")}, .order = "itemid",
             .formulas = {{"forReportName", "Multi Payment Receive (Restaurant)"}, {"forDate", "{period}"}}},
            // ---- the item-wise and summary reports
            {.control = "Option8", .caption = "Total Item Wise Sales Report", .tooltip = kOpenReport,
             .kind = Kind::ItemTotals, .templ = "rptRestItemWiseSlaeNew.rpt", .view = "{itemSalesView}",
             .writesPeriod = true, .order = "Type, Name", .formulas = title,
             .payModeSets = {{.button = "OptItemWiseAll", .setsName = false, .payModes = kRevenuePayModes,
                              .byFoodType = true, .footer = false},
                             {.button = "OptItemWiseAll", .name = "All Payment Mode",
                              .payModes = kRevenuePayModes + kNonRevenuePayModes},
                             {.button = "OptItemWiseRev", .name = "Revenue Report", .payModes = kRevenuePayModes},
                             {.button = "OptItemWiseVoid", .name = "Void", .payModes = {"Void"}},
                             {.button = "OptItemWiseHU", .name = "House Use", .payModes = {"House Use"},
                              .grandFromBillTotal = true},
                             {.button = "OptItemWiseCompl", .name = "Complimentary", .payModes = {"Complimentary"}}},
             .pickList = "cboFoodBeverage", .pickColumn = "FoodType", .pickOrder = "Name",
             .pickTemplate = "rptRestItemWiseSlaeNewBF.rpt", .footerView = "{billsView}",
             .payModeFormula = "forRestName"},
            {.control = "OptItemWiseInventory", .caption = "Item Wise Sales And Inventory Report", .tooltip = kOpen,
             .templ = "rptDtoDRestItemWiseSales.rpt", .view = "{salesView}", .dateColumn = "Date",
             .filters = {equals("outlet", "{menuOutlet}"), equals("cancel", "N")}, .order = "Date, Kotno",
             .formulas = {{"forReportName", "{menuOutlet}"}, {"forTitle", "{period}"}}},
            {.control = "OptionMenuReport", .caption = "MENU PRINT", .templ = "rptRestMenu.rpt", .view = "Menu",
             .filters = {equals("outlet", "{menuOutlet}")}, .order = "repname",
             .formulas = {{"forRestName", "{menuTitle}"}}},
            {.control = "OptionRestAll", .caption = "Today All Revenue Report", .busyPointer = false,
             .templ = "rptRestControl.rpt", .view = "{postingView}", .dateColumn = "date", .reportingDay = true,
             .filters = {revenueOnly, {"scode", {"JSC01"}, true}}, .order = "itemid",
             .formulas = {{"forDate", "{day}"}, {"forReportName", "Restaurant Daily All Revenue Statement"}}},
            {.control = "OptionRestControl", .caption = "Restaurant Control Chart", .tooltip = kOpen,
             .templ = "rptRestControl.rpt", .view = "{postingView}", .dateColumn = "date", .order = "itemid",
             .formulas = postingDate, .variantList = "txtWaiterNo", .variantFormula = "forReportName",
             .variants = {variant("ALL", "Restaurant Date To Date Control Chart", {}),
                          variant("RESTAURANT", "Date To Date Restaurant Sales", {"SBA01", "SLA01", "SDA01", "SSA01", "SBF01"}),
                          variant("ROOM SERVICE", "Date To Date Room Service Sales", {"SBA02", "SLA02", "SDA02", "SSA02"}),
                          variant("OUTSIDE CATERING", "Date To Date Outside Catering", {"SBA04", "SLA04", "SDA04", "SSA04"}),
                          variant("BUFFET SALES", "Date To Date Buffet Sales", {"SBF01"})}},
            // Hidden (the revenue report also disabled): nothing shows them.
            {.control = "OptionResRevenue", .caption = "RESTAURANT ALL  REVENUE  REPORT", .tooltip = kOpen,
             .shown = false, .enabled = false, .templ = "rptRestaurantRevenue.rpt", .view = "{postingView}",
             .dateColumn = "date", .filters = {equals("scode", "Pesk01")}, .order = "date, itemid",
             .formulas = postingDate},
            {.control = "OptionRestSales", .caption = "Restaurant Sales Summary", .tooltip = kOpen, .shown = false,
             .kind = Kind::SalesSummary, .templ = "rptRestaurantSalesSummary.rpt", .view = "{postingView}",
             .dateColumn = "date", .formulas = postingDate,
             .totals = {{"forTotalSale", gross, revenueOnly},
                        {"forNetSale", "ammount", revenueOnly},
                        {"forService", "service", {}},
                        {"forVAT", "tax", {}},
                        {"forComHuVo", gross, {"payment", kNonRevenuePayModes, false}},
                        {"forCash", net, equals("payment", "Cash")},
                        {"forCreditCard", net, equals("payment", "Credit Card")},
                        {"forCompany", net, equals("payment", "Credit")},
                        {"forGuestLedger", net, equals("payment", "Room Transfer")},
                        {"forTips", "Tips", {}}}},
        };
    }();
    // The rows are built once and shared by every outlet, with their braces still in place.
    // Callers work on a copy, which is why the reference is const.
    return rows;
}
#pragma GCC diagnostic pop

// The rows with the description's values in place of their names.
QVector<ReportOption> reportOptionsOf(const Outlet& o, const QVector<ReportOption>& rows)
{
    // What each name stands for in this outlet. Bookings and catalogue may be absent, and their
    // names then become empty texts; the views are read from the reports part directly, so an
    // outlet needs that part before its options are made.
    const QVector<QPair<QString, QString>> values = {
        {"{billsView}", required(o.reports).billsView},
        {"{postingView}", required(o.reports).postingView},
        {"{salesView}", required(o.reports).salesView},
        {"{itemSalesView}", required(o.reports).itemSalesView},
        {"{itemSalesDayView}", required(o.reports).itemSalesDayView},
        {"{staffMealsView}", required(o.reports).staffMealsView},
        {"{staffMealsDayView}", required(o.reports).staffMealsDayView},
        {"{advanceView}", o.bookings ? required(o.bookings).reportView : QString()},
        {"{menuOutlet}", o.catalogue ? required(o.catalogue).outlet : QString()},
        {"{menuTitle}", o.catalogue ? required(o.catalogue).printTitle : QString()},
        {"{outletName}", o.reports ? required(o.reports).outletName : QString()},
        {"{linesTable}", o.orders.linesTable},
    };
    // Replaces a text only when the whole of it is one of the names: "{menuOutlet}" becomes
    // "Restaurant", but the same name inside a longer text stays as it is.
    auto fill = [&values](QString& text) {
        // Most texts are plain, such as "Date" or "Cash", and leave here without a search through
        // the table.
        if (!text.startsWith(QLatin1Char('{')))
            return;
        // A name that is not in the table passes through unchanged. This is how {period}, {PERIOD}
        // and {day} survive until the report is printed.
        for (const auto& [name, value] : values)
            if (text == name)
                text = value;
    };
    // The caller's rows stay as they were; the names are replaced in this copy.
    QVector<ReportOption> out = rows;
    // Only the view, the footer view, the filter values and the formula values are filled. A name
    // in braces put anywhere else, such as in a template, a variant or a total, would stay as
    // literal text.
    for (ReportOption& r : out) {
        fill(r.view);
        fill(r.footerView);
        for (ReportFilter& f : r.filters)
            for (QString& v : f.values)
                fill(v);
        // The second half of a formula is its value; the first is the formula's name in the
        // template and is left alone.
        for (auto& formula : r.formulas)
            fill(formula.second);
    }
    return out;
}

}  // namespace

// The detail text of a bill paid in up to three ways. Cash has an amount only; company and card
// each have an amount and a second value after the colon.
QString threePartsDetail()
{
    return QStringLiteral("Cash: {cash}, Company: {company} :{companyPart}, Credit Card: {card} :{cardPart}");
}

// Built on the three-part text, so a change there shows here as well. The M-Banking part is filled
// from the names {cheque} and {chequePart}.
QString fourPartsDetail() { return threePartsDetail() + QStringLiteral(", M-Banking: {cheque} :{chequePart}"); }

// The restaurant's pay modes, in its list's order; "Entertainment" is known
// but not listed, and a mode the table does not name is settled under the
// ledger type "Others" as M-Banking is.
static QVector<pos::PayModeRule> restaurantPayModes()
{
    using pos::AmountColumn;
    using pos::ChargeTo;
    using pos::Ledger;
    using pos::Ref;
    // The caller name given to the card rule for its routing; the multi payment rule further down
    // names a different one.
    const QString caller = QStringLiteral("OutletSettlement");
    pos::PayModeRule cash;
    cash.mode = QStringLiteral("Cash");
    cash.receipt = true;
    cash.column = AmountColumn::Cash;
    cash.detail = QStringLiteral("{mode}");
    cash.chargeToZero = true;
    cash.takesAdvance = true;
    // A cash bill's remark, and a room bill's, go in as the save quotes its
    // texts: without the blanks at their ends (the company and card bills'
    // too). The modes that bring no money store it as typed.
    cash.reasonTrimmed = true;

    pos::PayModeRule room;
    room.mode = QStringLiteral("Room Transfer");
    room.folioLine = true;
    room.chargeTo = ChargeTo::Room;
    room.numberIsRoom = true;
    room.detail = QStringLiteral("Credit to Room {chargeTo}");
    room.takesAdvance = true;
    room.reasonTrimmed = true;

    // A bill charged to an account: a number as the charge-to sends it to the room.
    auto ledger = [&](const char* mode, Ledger kind, AmountColumn column, const char* ledgerType) {
        // The common ground of the company, card and "Others" rules. What differs by mode is
        // passed in or set on the result afterwards, such as the trimmed remark and the card's
        // receipt.
        pos::PayModeRule r;
        r.mode = QString::fromLatin1(mode);
        r.ledger = kind;
        r.chargeTo = ChargeTo::Account;
        r.numberIsRoom = true;
        r.column = column;
        r.detail = QStringLiteral("{chargeTo}");
        r.ledgerType = QString::fromLatin1(ledgerType);
        r.particular = QStringLiteral("{type}_{city}");
        r.tips = true;
        r.takesAdvance = true;
        return r;
    };
    pos::PayModeRule credit = ledger("Credit", Ledger::Account, AmountColumn::Credit, "Company");
    pos::PayModeRule card = ledger("Credit Card", Ledger::Card, AmountColumn::Card, "Credit Card");
    // The company and card bills quote their remark as the cash bill does.
    credit.reasonTrimmed = true;
    card.reasonTrimmed = true;
    card.receipt = true;
    card.routingCaller = caller;
    // The rule without a mode name is the fallback for modes the table does not know. M-Banking
    // and Bank Cheque are copies of it, so whatever they share must be set before the copies are
    // made.
    pos::PayModeRule others = ledger("", Ledger::Account, AmountColumn::Void, "Others");
    others.reason = false;
    others.listed = false;
    // Both copies take over listed = false along with the rest, so each has to set its own name
    // and turn the listing on again. They keep the ledger type "Others".
    pos::PayModeRule mBanking = others, cheque = others;
    mBanking.mode = QStringLiteral("M-Banking");
    mBanking.listed = true;
    cheque.mode = QStringLiteral("Bank Cheque");
    cheque.listed = true;

    // The modes that bring no money: the bill on an account under the mode's
    // own ledger type, never to a room.
    auto special = [](const char* mode, AmountColumn column, const char* detail, bool cancelMark) {
        pos::PayModeRule r;
        r.mode = QString::fromLatin1(mode);
        r.ledger = Ledger::Account;
        r.chargeTo = ChargeTo::Account;
        r.column = column;
        r.detail = QString::fromLatin1(detail);
        r.cancelMark = cancelMark;
        // Taken from the mode, so the mode must be set first: "House Use" is posted under the
        // ledger type "House Use".
        r.ledgerType = r.mode;
        r.ref = Ref::KotNo;
        // Its settled row stores the charge-to as typed, as it does the remark.
        r.chargeToAsTyped = true;
        return r;
    };
    pos::PayModeRule complimentary =
        special("Complimentary", AmountColumn::Comp, "{mode}", true);
    complimentary.particular = QStringLiteral("{type}_{city} Complimentary Sales");
    complimentary.freeOfServiceVat = true;
    // Unlike the other modes made by special, staff sales carry no cancel mark, and their amount
    // goes into the credit column.
    pos::PayModeRule staff = special("Staff Sales", AmountColumn::Credit, "{chargeTo}", false);
    staff.particular = QStringLiteral("{type}_{city} Staff Sales");
    // No amount column takes a house use bill; the detail names who it was charged to, as in
    // "House Use By: Smith" for a charge-to of "Smith".
    pos::PayModeRule houseUse = special("House Use", AmountColumn::None, "House Use By: {chargeTo}", true);
    houseUse.particular = QStringLiteral("{type}_{city} House Use");
    houseUse.freeOfServiceVat = true;
    pos::PayModeRule entertainment = special("Entertainment", AmountColumn::Comp, "{mode}", true);
    entertainment.particular = QStringLiteral("{type}_{city} Entertainment");
    entertainment.listed = false;

    // Made without special, which would give it an account ledger, a charge-to account and a
    // ledger type. A void bill keeps PayModeRule's defaults for those and sets only its detail,
    // the zero charge-to and the cancel mark.
    pos::PayModeRule voided;
    voided.mode = QStringLiteral("Void");
    voided.detail = QStringLiteral("{mode}");
    voided.chargeToZero = true;
    voided.cancelMark = true;

    pos::PayModeRule multi;
    multi.mode = QStringLiteral("Multi Payment");
    // The bill is split over several ledgers instead of being posted to one, so this rule sets no
    // ledger type, charge-to or amount column of its own.
    multi.ledger = Ledger::Parts;
    multi.detail = fourPartsDetail();
    multi.partsAmountBlank = true;  // "Cash:  600, Company:  : 0"
    multi.routingCaller = QStringLiteral("RestaurantMultiPayment");
    multi.chargeToZero = true;
    multi.reason = false;
    multi.takesAdvance = true;

    // The two unlisted rules, "Entertainment" and the nameless fallback, stand at the end, so the
    // rules before them keep the list's order without gaps.
    return {cash,  room,     credit,   card,   mBanking,      cheque, complimentary,
            staff, houseUse, voided,   multi,  entertainment, others};
}

// Fills one description from top to bottom. The optional parts are created first, because the
// assignments after them write into those parts, and the report options are made last, because
// they read the finished description.
Outlet describeMainRestaurant()
{
    Outlet o;
    o.catalogue.emplace();
    o.reports.emplace();
    o.rebill.emplace();
    o.bookings.emplace();
    o.kitchen.emplace();
    o.tables.emplace();
    o.buffets.emplace();
    o.id.key = QStringLiteral("restaurant");
    o.id.dayCloseMessage = QStringLiteral(" 'Restaurant' Bill is pending...");
    o.id.nightAuditMessage = QStringLiteral(" Restaurant Bill is pending...");
    required(o.catalogue).outlet = QStringLiteral("Restaurant");
    required(o.catalogue).outletChoices = {QStringLiteral("Restaurant")};
    required(o.catalogue).window = QStringLiteral("frmRestMenu");
    required(o.catalogue).caption = QStringLiteral("Restaurant Menu Entry _|_  Restaurant...");
    required(o.catalogue).kitchens = {"Thai",   "Chinese", "Continental", "Japanese",   "Korean",
                  "Bangladeshi", "Indian", "Hard Drink", "Soft Drink", "Others"};
    required(o.catalogue).defaultKitchen = QStringLiteral("Bangladeshi");
    required(o.catalogue).serviceTypes = {"Restaurant", "Room Service", "Bar-B-Q", "Coffee Shop", "Cocktail", "Buffet Menu", "Others"};
    required(o.catalogue).defaultServiceType = QStringLiteral("Restaurant");
    required(o.catalogue).printTitle = QStringLiteral("Restaurant Menu");
    required(o.catalogue).questionsShowIcon = false;  // its Update and Delete questions carry no icon
    required(o.catalogue).inventoryButtons = {{QStringLiteral("cmdOpeningStock"), QStringLiteral("&Opening Stock"),
                           QStringLiteral("frmMaterialOpening")},
                          {QStringLiteral("cmdMaterialReceive"), QStringLiteral("&Material Receive"),
                           QStringLiteral("frmMaterialReceive")}};
    // The two stock buttons are described but not shown on the menu form.
    required(o.catalogue).inventoryButtonsShown = false;
    o.bills.membershipColumn = QStringLiteral("Dis1");
    o.orders.linesTable = QStringLiteral("sales");
    required(o.tables).splitTable = QStringLiteral("salesSeperator");
    required(o.tables).splitWindow = QStringLiteral("frmRestaurantSplit");
    required(o.tables).splitQuestionShowsIcon = false;  // its Transfer question carries no icon
    // Copies the value of splitWindow, so it must come after that assignment; both splits then
    // open the same window.
    required(o.tables).orderSplitWindow = required(o.tables).splitWindow;
    required(o.tables).splitCaption = QStringLiteral("Restaurant Bill Split _|_ Restaurant...");
    required(o.tables).splitHeading = QStringLiteral("Restaurant Bill Separator");
    required(o.tables).splitTransferCaption = QStringLiteral("&Transfer To Restaurant");
    required(o.tables).splitAuditDetails = QStringLiteral("Restaurant Bill Split");
    required(o.tables).splitAuditAction = QStringLiteral("Seperate a (Zemira) bill# : ");
    required(o.buffets).window = QStringLiteral("frmBuffetMenu");

    o.orders.window = QStringLiteral("frmRestOrder");
    // Its form values keep theirs while the program runs, through closing.
    o.billCountForRun = true;
    // Its not-found question names no default: its first button, Yes.
    o.orders.itemNotFound = pos::EnterAnswers::Yes;
    o.orders.caption = QStringLiteral("Restaurant Order Entry _|_ Restaurant...");
    o.id.heading = QStringLiteral("Restaurant");
    o.mealWindow = QStringLiteral("frmRestaurantModule");
    o.bills.payModeWindow = QStringLiteral("frmRestpPaymode");
    required(o.tables).changeWindow = QStringLiteral("frmTableChange");
    required(o.catalogue).shortCode = QStringLiteral("RST");
    required(o.catalogue).excludedOutlet = QStringLiteral("BAR");
    o.orders.staffNo = 3;
    o.orders.payModeOnLines = true;
    // These texts serve as keys further down: the bill titles and the buffet's order type repeat
    // them and must be spelled the same.
    o.orderTypes = {"RESTAURANT", "ROOM SERVICE", "TAKEAWAY", "BUFFET MENU"};
    required(o.kitchen).remarks = {"Well Done",  "Medium To Well", "Medium",    "Rare",       "Medium Rare", "Blue",
                 "Very Well Done", "No Spicy",   "More Spicy", "Less Spicy", "No Garlic"};
    required(o.kitchen).courses = {"ALL", "1st Course", "2nd Course", "3rd Course"};
    required(o.tables).waiterByName = true;

    o.bills.headerTable = QStringLiteral("tbldiscount");
    // The settled row takes the charge-to without the blanks at its ends, as
    // the save quotes its texts; the money receipt names it as typed.
    o.bills.chargeToAsTyped = false;
    o.bills.receiptChargeToAsTyped = true;
    o.bills.discountTable = QStringLiteral("AllResDiscount");
    o.bills.linesTable = QStringLiteral("SalesSub");
    o.bills.settledTable = QStringLiteral("bill1");
    required(o.buffets).linkTable = QStringLiteral("tblBuffetLink");
    o.bills.challanTable = QStringLiteral("ChallanNo");
    required(o.bookings).advanceTable = QStringLiteral("tblRestaurantAdvance");

    o.postings.ledgerOutlet = QStringLiteral("RESTAURANT");
    o.postings.paidOut = 1;
    o.postings.folioCode = QStringLiteral("SBA01");
    o.postings.receiptPrefix = QStringLiteral("R");
    o.postings.cityName = QStringLiteral("Restaurant");
    // Other settings repeat mode names from this table as plain text, among them the staff meal
    // pay mode, the rebill's plain modes and the booking's pay modes. A mode renamed in the table
    // must be renamed there too, since nothing ties them together.
    o.postings.payModes = restaurantPayModes();
    o.postings.auditReceive = QStringLiteral("Rest. Bill Receive");
    required(o.buffets).orderType = QStringLiteral("BUFFET MENU");
    // The report rows repeat this code in the "RESTAURANT" and "BUFFET SALES" choices of the
    // control chart. The meal choices of the service wise report do not include it, so buffet
    // lines appear in none of those four.
    required(o.buffets).serviceCode = QStringLiteral("SBF01");
    // The same code as the folio's. The report rows count it under "BREAKFAST" in the service wise
    // report and under "RESTAURANT" in the control chart.
    o.defaultServiceCode = QStringLiteral("SBA01");

    // Pairs of order type and printed title. The title need not repeat the type: a "TAKEAWAY" bill
    // is headed "Outside Catering".
    o.bills.titles = {{"RESTAURANT", "Restaurant Guest Bill"},
                    {"ROOM SERVICE", "Room Service"},
                    {"TAKEAWAY", "Outside Catering"},
                    {"BUFFET MENU", "BUFFET MENU"}};
    o.bills.titleOther = QStringLiteral("Restaurant Bill");
    o.bills.settledTitleOther = QStringLiteral("Restaurant Guest Bill");
    o.postings.postedTitle = QStringLiteral("Restaurant Bill");
    required(o.buffets).postedTitle = QStringLiteral("BUFFET");

    o.orders.auditItemEdit = QStringLiteral("Rest. Item Edit");
    // The settled row and the ledger rows take the KOT list of the lines the
    // settlement holds, never the one a window kept from another bill.
    o.orders.kotListJoin = QStringLiteral(",");
    o.orders.auditItemCancel = QStringLiteral("Item Cancel");
    required(o.kitchen).auditCourse = QStringLiteral("Restaurant course update");
    o.bills.auditPreview = QStringLiteral("Rest. Bill Preview");
    o.postings.auditReceive = QStringLiteral("Rest. Bill Receive");
    o.postings.receiveWords = {
        QStringLiteral("Bill No.: {bill}, Price: {price}, Amount: {net}, Payable: {amount}, Discount %: {discount}"),
        QStringLiteral("Pay Mode: {mode}, Charge To: {chargeTo}")};

    required(o.kitchen).ticketTemplates = {QStringLiteral("rptRest_KOT_1.rpt"), QStringLiteral("rptRest_KOT_11.rpt")};
    required(o.kitchen).skipsFlug = 9;
    required(o.kitchen).sentFlug = 1;
    required(o.kitchen).courseTemplate = QStringLiteral("rptRestsurent_Pesk_KOT_Fire.rpt");
    o.bills.printTemplate = QStringLiteral("rptRestsurent_Pesk.rpt");
    required(o.kitchen).outletName = QStringLiteral("Restaurant");
    // The settled bill's automatic print shows the header's room as stored,
    // 0 for a table bill.
    o.bills.autoPrintRoomZero = true;

    o.bills.ratesFrom = pos::RatesFrom::Bill;
    o.bills.pricedTypes = {QStringLiteral("FOOD"), QStringLiteral("BEVERAGE")};
    o.bills.partColumns = true;
    o.bills.receivedInParts = false;
    // Its set-up of the modes that bring no money shows the reason box and
    // gives it the focus for "Entertainment" alone.
    o.billTab.givenAwayFocusesReason = false;
    // Its "Staff Sales" set-up shows the company list and then puts in the
    // half price, whose change handling hides the list until the bill is
    // priced again.
    o.billTab.staffHalfAfterChargeTo = true;
    // Its bill tab shows the food total as the plain figure ("1000"), and so
    // the preview's and the receive's audit texts quote it.
    o.bills.totalPricePlain = true;
    o.bills.discountNeedsReason = true;
    // Together with the rounding chosen next, this settles the last digit of a bill: at two
    // decimals a charge of 0.125 becomes 0.13, where rounding halves to even would give 0.12.
    o.bills.decimals = 2;
    o.bills.chargesHalf = Rounding::HalfAwayFromZero;  // the bill's figures are FormatMoney's
    o.bills.payModeCaption = QStringLiteral("Message _|_ Restaurant...");
    o.bills.tipsLabel = QStringLiteral("Restaurant Tips (BDT)");

    required(o.bookings).window = QStringLiteral("frmRestAdvance");
    required(o.bookings).caption = QStringLiteral("Restaurant Advance _|_ Restaurant...");
    required(o.bookings).heading = QStringLiteral("Restaurant Advance Payment Form");
    required(o.bookings).listLabel = QStringLiteral("List of Restaurant Table Booking");
    required(o.bookings).voucher = QStringLiteral("rptRestAdvance.rpt");
    required(o.bookings).series = QStringLiteral("RestaurantAdvance");
    required(o.bookings).payModes = {"Cash", "Credit Card", "Credit", "Bank Cheque", "M-Banking"};
    required(o.bookings).routingCaller = QStringLiteral("TableAdvance");
    required(o.bookings).accountNames = {{QStringLiteral("HA0139"), QStringLiteral("DUTCH BANGLA BANK LTD. (CARD)")}};
    required(o.bookings).pickerWindow = QStringLiteral("frmRestAdvanceList");
    required(o.bookings).pickerCaption = QStringLiteral("Advance List _|_ Restaurant...");
    required(o.reports).window = QStringLiteral("frmRestReport");
    required(o.reports).caption = QStringLiteral("Restaurant Reports _|_ Restaurant...");
    required(o.reports).heading = QStringLiteral("RESTAURANT REPORT");
    required(o.reports).windowTitle = QStringLiteral("Restaurant Report");
    required(o.reports).outletName = QStringLiteral("Restaurant");
    required(o.reports).salesView = QStringLiteral("vwSales");
    required(o.reports).itemSalesView = QStringLiteral("vwItemWiseSales");
    required(o.reports).itemSalesDayView = QStringLiteral("vwItemWiseSalesDetails");
    required(o.reports).staffMealsView = QStringLiteral("vwDailyExeMealsStatement");
    required(o.reports).staffMealsDayView = QStringLiteral("vwDailyExeMealsSummary");
    // Must equal the mode name of the staff rule among the pay modes.
    required(o.reports).staffMealPayMode = QStringLiteral("Staff Sales");
    required(o.reports).billsView = QStringLiteral("vwRestaurantSales");
    required(o.reports).postingView = QStringLiteral("vwAllSalesTips");
    required(o.reports).revenueLinesView = QStringLiteral("vwSalesAmt");
    required(o.reports).tipsView = QStringLiteral("vwSalesAmtTips");
    required(o.reports).summaryRow = 1;
    required(o.reports).summaryName = QStringLiteral("VELK SIZZLER");
    required(o.rebill).window = QStringLiteral("frmRestRebill");
    required(o.rebill).caption = QStringLiteral("Restaurant Bill Update _|_ Restaurant...");
    required(o.rebill).right = QStringLiteral("RestRebill");
    required(o.rebill).auditTitle = QStringLiteral("Restaurant Bill Edit");
    required(o.rebill).auditWords = {QStringLiteral("Price: {price}, Amount: {net}, Payable: {amount}, Pay Mode: {mode}"),
                                     QStringLiteral("Discount %: {discount}, Charge To: {chargeTo}")};
    required(o.rebill).plainModes = {"Cash", "Complimentary", "Void", "House Use"};
    // Its own caller, with no routing rows of its own: the installation's
    // mapping at each account's own commission rate (the front office's
    // rebill charges one card a fixed rate under its caller).
    required(o.rebill).routingCaller = QStringLiteral("RestaurantRebill");
    required(o.rebill).bankParticularAccounts = {"HA0131", "HA0019", "HA0122", "HA0123", "HA0124"};
    // A rebill to a room writes its folio line with the outlet's number but
    // no shift, every outlet alike.
    required(o.rebill).folioLineShift = false;
    required(o.bookings).reportOutlet = 1;
    required(o.bookings).reportView = QStringLiteral("vwRestaurantCollection");
    required(o.bookings).reportTemplate = QStringLiteral("rptRestCollectionAdv.rpt");
    required(o.bookings).reportName = QStringLiteral("Restaurant");
    // Has to stay after every setting that the names in braces read: the views, the sales reports'
    // outlet name, the menu's outlet and title, the advance view and the lines table. A value set
    // later would be missing from the options, which hold copies of the texts.
    required(o.reports).options = restaurantReportOptions(o);
    return o;
}

// Tells whether the questions about the amount left are answered No by default. An outlet that
// asks them must name a default, Yes or No; one that asks but names none is refused with a
// logic_error, so a gap in a description shows up at once instead of passing for Yes.
bool amountQuestionsAnswerNo(const Outlet& o)
{
    // Both conditions are needed: an outlet that does not ask may leave the answer unnamed, and
    // then gets false.
    if (o.billTab.amountLeaveAsks && o.billTab.amountQuestions == pos::EnterAnswers::Unnamed)
        throw std::logic_error("the desk " + o.orders.window.toStdString()
                               + " asks of the amount left and names no default answer to its questions");
    return o.billTab.amountQuestions == pos::EnterAnswers::No;
}

namespace {

// Room for the outlets a test adds beside the product's, so that a reference
// into the list (mainRestaurant(), a window's description) stays good.
constexpr qsizetype kOutletRoom = 32;

// The restaurant must stay first, because mainRestaurant() returns the front of the list. An
// outlet added here also raises productCount(), and so is protected from removal.
QVector<Outlet> productOutlets()
{
    QVector<Outlet> l = {describeMainRestaurant()};
    l << describeBakery();
    l << describeBar();
    l << describeFineDining();
    l << describePoolBar();
    return l;
}

// The one list behind all the functions below, built on the first call and not at program start. A
// describe function must not ask for the list while it is being built, since entering a static's
// initialiser again from within is undefined behaviour.
QVector<Outlet>& registry()
{
    static QVector<Outlet> all = [] {
        QVector<Outlet> l;
        // The room is taken before anything is stored. Growing past it would move the descriptions
        // in memory and leave every reference to one of them dangling. With five product outlets,
        // 27 places remain.
        l.reserve(kOutletRoom);
        l.append(productOutlets());
        return l;
    }();
    return all;
}

// How many descriptions at the front of the list belong to the product. It counts a freshly made
// set and not the list itself, which may already hold added outlets by the time of the first call.
qsizetype productCount()
{
    static const qsizetype n = productOutlets().size();
    return n;
}

// Starts at 0 and counts appends and removals, not the building of the product's own list.
std::atomic<quint64> g_descriptionChanges{0};

}  // namespace

// Hands out the live list and not a copy, so an outlet appended later is visible through a
// reference obtained earlier.
const QVector<Outlet>& outletDescriptions() { return registry(); }

// Code that keeps something worked out from the descriptions can store this number and work it out
// again when the number differs.
quint64 outletDescriptionChanges() { return g_descriptionChanges.load(); }

// Adds an outlet after the product's own. A key already in the list gives invalid_argument and a
// full list gives length_error; both are thrown before anything is changed, so neither the list
// nor the counter moves on failure.
void appendOutletDescription(Outlet o)
{
    QVector<Outlet>& all = registry();
    for (const Outlet& known : all)
        if (known.id.key == o.id.key)
            throw std::invalid_argument("an outlet of this key is installed already: " + o.id.key.toStdString());
    // The 32nd description is still accepted and the 33rd refused, which keeps the list inside the
    // room reserved for it.
    if (all.size() >= kOutletRoom)
        throw std::length_error("no room for another outlet description");
    all.push_back(std::move(o));
    // Counted after the list has changed, so that a caller who sees the new number also finds the
    // new outlet.
    ++g_descriptionChanges;
}

// Takes out an added outlet by its key. An unknown key, or the key of a product outlet such as
// "restaurant", changes nothing and does not count as a change.
void removeOutletDescription(const QString& key)
{
    QVector<Outlet>& all = registry();
    // Never the product's own: only a description added after them goes.
    for (qsizetype i = all.size() - 1; i >= productCount(); --i)
        if (all[i].id.key == key) {
            // The descriptions behind the removed one move down a place, so a reference to one of
            // those must be fetched again. The product's outlets stand before it and do not move.
            all.remove(i);
            ++g_descriptionChanges;
            // One match is enough, as appending refuses a key that is already there. Leaving at
            // once also means the loop does not go on over a list that has just become shorter.
            return;
        }
}

namespace {

// Applies one outlet's change to one row. An empty or unset field means "leave as it is", so a
// change can replace a caption or a view but cannot blank it.
void changeRow(ReportOption& r, const ReportRowChange& c)
{
    if (!c.caption.isEmpty())
        r.caption = c.caption;
    if (!c.view.isEmpty())
        r.view = c.view;
    // Works one way only: a change can hide a row, but cannot show one that the shared rows keep
    // hidden.
    if (c.hidden)
        r.shown = false;
    // A filter list that is set but empty differs from one that is not set: the first removes the
    // row's filters, the second keeps them.
    if (c.filters)
        r.filters = *c.filters;
    // Turns a report with a choice list into a single report. The choices are dropped, and because
    // the chosen variant no longer supplies forReportName, the name is added to the formulas here,
    // next to the date.
    if (c.oneChart) {
        r.variantList.clear();
        r.variantFormula.clear();
        r.variants.clear();
        r.formulas = {{QStringLiteral("forDate"), QStringLiteral("{period}")},
                      {QStringLiteral("forReportName"), c.reportName}};
    } else if (!c.reportName.isEmpty()) {
        // Only a formula already present is renamed. A row whose name comes from its variants has
        // no forReportName here and is left unchanged; variantNames is the field for those.
        for (auto& f : r.formulas)
            if (f.first == QLatin1String("forReportName"))
                f.second = c.reportName;
    }
    // The pattern's place marker takes the choice's text: "Sales of %1" gives "Sales of LUNCH" for
    // the choice LUNCH. After oneChart there are no variants left, so the pattern then has no
    // effect.
    if (!c.variantNames.isEmpty())
        for (ReportVariant& v : r.variants)
            v.name = c.variantNames.arg(v.text);
    // Every set with this button is marked, not just the first. In Option8, naming OptItemWiseAll
    // marks both of its sets, while OptItemWiseRev marks one.
    if (!c.netFromReceivedSet.isEmpty())
        for (pos::PayModeSet& s : r.payModeSets)
            if (s.button == c.netFromReceivedSet)
                s.netFromReceived = true;
}

}  // namespace

// Makes the report options of any outlet out of the restaurant's rows. The order matters:
// templates and changes first, then the outlet's own rows, and last the names in braces, so that
// names brought in by a change or an own row are filled as well.
QVector<ReportOption> restaurantReportOptions(const Outlet& o)
{
    QVector<ReportOption> rows = restaurantReportRows();
    for (ReportOption& r : rows) {
        // The pairs are tried in turn on the current value, so one can act on the result of an
        // earlier one: with A to B followed by B to C, a row using A ends with C.
        for (const auto& [from, to] : o.reportRows.templates) {
            if (r.templ == from)
                r.templ = to;
            if (r.pickTemplate == from)
                r.pickTemplate = to;
        }
        // Several changes may name the same control. They are applied in their order, and where
        // two set the same field the later one wins.
        for (const ReportRowChange& c : o.reportRows.changes)
            if (c.control == r.control)
                changeRow(r, c);
    }
    // Added after the loop, so the template pairs and the changes do not touch the outlet's own
    // rows; those must be given in their final form, apart from the names in braces.
    rows += o.reportRows.own;
    return reportOptionsOf(o, rows);
}

// The front of the list stays the restaurant: it is the first one built, new outlets go to the end
// and removal stops short of the product's own.
const Outlet& mainRestaurant() { return outletDescriptions().front(); }

}  // namespace hotel::outlets
