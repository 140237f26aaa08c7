#include "outlet.h"

#include <tuple>

namespace hotel::outlets {

namespace {

using Kind = ReportOption::Kind;

const QStringList kRevenuePayModes = {"Cash",        "Credit Card",   "Credit",       "M-Banking",
                                      "Bank Cheque", "Room Transfer", "Multi Payment"};
const QStringList kNonRevenuePayModes = {"Void", "Complimentary", "House Use"};

ReportFilter payMode(const QString& mode) { return {QStringLiteral("paymode"), {mode}, false}; }

ReportOption option(const char* control, const char* caption, const char* tooltip, const char* templ, const QString& view)
{
    ReportOption r;
    r.control = QString::fromLatin1(control);
    r.caption = QString::fromLatin1(caption);
    r.tooltip = QString::fromLatin1(tooltip);
    r.templ = QString::fromLatin1(templ);
    r.view = view;
    return r;
}

// A report of the restaurant's settled bills of the period, by pay mode.
ReportOption billsByPayMode(const char* control, const char* caption, const char* tooltip, const char* templ,
                            const char* reportName, QVector<ReportFilter> filters)
{
    ReportOption r = option(control, caption, tooltip, templ, QStringLiteral("vwRestaurantSales"));
    r.dateColumn = QStringLiteral("Date");
    r.filters = std::move(filters);
    r.order = QStringLiteral("Date, Kotno");
    r.formulas = {{QStringLiteral("forReportName"), QString::fromLatin1(reportName)},
                  {QStringLiteral("forTitle"), QStringLiteral("{period}")}};
    return r;
}

// A report of the period's posting rows of vwAllSalesTips.
ReportOption postings(const char* control, const char* caption, const char* tooltip, const char* templ)
{
    ReportOption r = option(control, caption, tooltip, templ, QStringLiteral("vwAllSalesTips"));
    r.dateColumn = QStringLiteral("date");
    r.order = QStringLiteral("itemid");
    return r;
}

// An item report over this workstation's period and pay-mode list, which it
// writes first; the pay-mode set chosen names itself in forRestName.
ReportOption itemReport(const char* control, const char* caption, Kind kind, const char* templ, const QString& view,
                        const char* order)
{
    ReportOption r = option(control, caption, "Double Click to Open Report", templ, view);
    r.kind = kind;
    r.writesPeriod = true;
    r.order = QString::fromLatin1(order);
    r.formulas = {{QStringLiteral("forTitle"), QStringLiteral("{period}")}};
    r.payModeFormula = QStringLiteral("forRestName");
    return r;
}

ReportVariant variant(const char* text, const char* name, const QStringList& codes)
{
    ReportVariant v{QString::fromLatin1(text), QString::fromLatin1(name), {}};
    if (!codes.isEmpty())
        v.filters = {{QStringLiteral("scode"), codes, false}};
    return v;
}

QVector<ReportOption> restaurantReports(const Outlet& o)
{
    const char* open = "Double Click To Open";
    const char* openReport = "Double Click to Open Report";
    const char* all = "rptDtoDRestSales.rpt";
    const char* one = "rptDtoDRestSalesCharge.rpt";
    QVector<ReportOption> r = {
        billsByPayMode("Option1", "DATE TO DATE All SALES REPORT ", open, all, "All Sales", {}),
        billsByPayMode("Option12", "DATE TO DATE REVENUE REPORT", open, all, "All Revenue",
                       {{QStringLiteral("paymode"), kNonRevenuePayModes, true}}),
        billsByPayMode("Option3", "Date To Date Cash Payment Report", open, one, "All Cash Receive", {payMode("Cash")}),
        billsByPayMode("Option4", "Date To Date Credit Card Payment Report", open, one, "All Credit Card",
                       {payMode("Credit Card")}),
        billsByPayMode("Option6", "Date To Date Company Report", openReport, one, "All Company Payment",
                       {payMode("Credit")}),
        billsByPayMode("Option9", "Date To Date Room Credit Report", openReport, one, "All Room Transfer",
                       {payMode("Room Transfer")}),
        billsByPayMode("Option2", "Date To Date House Use Report", openReport, one, "All House Use",
                       {payMode("House Use")}),
        billsByPayMode("Option5", "Date To Date Complimentary Report", openReport, one, "All Complimentary",
                       {payMode("Complimentary")}),
        billsByPayMode("Option10", "Date To Date Entertainment Report", openReport, one, "All Entertainment",
                       {payMode("Entertainment")}),
        billsByPayMode("Option7", "Date To Date Void Report", openReport, one, "All Void", {payMode("Void")}),
    };
    r[1].shown = false;  // the revenue report: on the form, never shown

    // One item or every item, by day.
    ReportOption item = itemReport("Option11", "Individual Item Wise Sales Report", Kind::ItemDetails,
                                   "rptRestDateWiseSlae.rpt", o.reports->itemSalesDayView, "sDate, Name");
    item.payModeSets = {{QStringLiteral("OptItemWiseVoid"), QStringLiteral("Void"), true, {"Void"}},
                        {QStringLiteral("OptItemWiseHU"), QStringLiteral("House Use"), true, {"House Use"}},
                        {QStringLiteral("OptItemWiseCompl"), QStringLiteral("Complimentary"), true, {"Complimentary"}},
                        {QString(), QString(), true, kRevenuePayModes, false, true}};
    item.pickList = QStringLiteral("cboItemName");
    item.pickColumn = QStringLiteral("Name");
    item.pickOrder = QStringLiteral("sDate");
    r.push_back(item);

    for (const auto& [control, caption, templ, view] :
         {std::tuple{"Option13", "EXECUTIVE MEALS SUMMARY", "rptDailyExeMealsSum.rpt", o.reports->staffMealsDayView},
          std::tuple{"Option14", "DAILY EXECUTIVE MEALS STATEMENT", "rptDailyExeMealsSt.rpt", o.reports->staffMealsView}}) {
        ReportOption m = option(control, caption, openReport, templ, view);
        m.dateColumn = QStringLiteral("Date");
        m.order = QStringLiteral("Date");
        m.formulas = {{QStringLiteral("forTitle"), QStringLiteral("{period}")}};
        r.push_back(m);
    }

    ReportOption collection = option("Option15", "Restaurant Collection Report", openReport, "rptRestCollection.rpt",
                                     o.bookings->reportView);
    collection.dateColumn = QStringLiteral("Date");
    collection.writesPeriod = true;
    collection.order = QStringLiteral("Date, itemid");
    collection.formulas = {{QStringLiteral("fordate"), QStringLiteral("{PERIOD}")}};
    r.push_back(collection);

    ReportOption meals = postings("Option16", "Service Wise Report", openReport, "rptRestControl.rpt");
    meals.formulas = {{QStringLiteral("forDate"), QStringLiteral("{period}")}};
    meals.variantList = QStringLiteral("cboTime");
    meals.variantFormula = QStringLiteral("forReportName");
    meals.variants = {
        variant("BREAKFAST", "Date To Date Restaurant Sales (BREAKFAST)", {"SBA01", "SBA02", "SBA03", "SBA04"}),
        variant("LUNCH", "Date To Date Restaurant Sales (LUNCH)", {"SLA01", "SLA02", "SLA03", "SLA04"}),
        variant("DINNER", "Date To Date Restaurant Sales (DINNER)", {"SDA01", "SDA02", "SDA03", "SDA04"}),
        variant("SNACKS", "Date To Date Restaurant Sales (SNACKS)", {"SSA01", "SSA02", "SSA03", "SSA04"})};
    r.push_back(meals);

    ReportOption multi = postings("Option17", "Date To Date Multi Payment Report", open, "rptRestControl.rpt");
    multi.filters = {{QStringLiteral("payment"), {"Multi Payment"}, false}};
    multi.formulas = {{QStringLiteral("forReportName"), QStringLiteral("Multi Payment Receive (Restaurant)")},
                      {QStringLiteral("forDate"), QStringLiteral("{period}")}};
    r.push_back(multi);

    // ---- the item-wise and summary reports
    ReportOption totals = itemReport("Option8", "Total Item Wise Sales Report", Kind::ItemTotals,
                                     "rptRestItemWiseSlaeNew.rpt", o.reports->itemSalesView, "Type, Name");
    PayModeSet byFood{QStringLiteral("OptItemWiseAll"), QString(), false, kRevenuePayModes, true};
    byFood.footer = false;
    PayModeSet houseUse{QStringLiteral("OptItemWiseHU"), QStringLiteral("House Use"), true, {"House Use"}};
    houseUse.grandFromBillTotal = true;
    totals.payModeSets = {byFood,
                          {QStringLiteral("OptItemWiseAll"), QStringLiteral("All Payment Mode"), true,
                           kRevenuePayModes + kNonRevenuePayModes},
                          {QStringLiteral("OptItemWiseRev"), QStringLiteral("Revenue Report"), true, kRevenuePayModes},
                          {QStringLiteral("OptItemWiseVoid"), QStringLiteral("Void"), true, {"Void"}},
                          houseUse,
                          {QStringLiteral("OptItemWiseCompl"), QStringLiteral("Complimentary"), true, {"Complimentary"}}};
    totals.pickList = QStringLiteral("cboFoodBeverage");
    totals.pickColumn = QStringLiteral("FoodType");
    totals.pickOrder = QStringLiteral("Name");
    totals.pickTemplate = QStringLiteral("rptRestItemWiseSlaeNewBF.rpt");
    totals.footerView = QStringLiteral("vwRestaurantSales");
    r.push_back(totals);

    ReportOption inventory = option("OptItemWiseInventory", "Item Wise Sales And Inventory Report", open,
                                    "rptDtoDRestItemWiseSales.rpt", o.reports->salesView);
    inventory.dateColumn = QStringLiteral("Date");
    inventory.filters = {{QStringLiteral("outlet"), {o.catalogue->outlet}, false}, {QStringLiteral("cancel"), {"N"}, false}};
    inventory.order = QStringLiteral("Date, Kotno");
    inventory.formulas = {{QStringLiteral("forReportName"), o.catalogue->outlet},
                          {QStringLiteral("forTitle"), QStringLiteral("{period}")}};
    r.push_back(inventory);

    ReportOption menu = option("OptionMenuReport", "MENU PRINT", "", "rptRestMenu.rpt", QStringLiteral("Menu"));
    menu.filters = {{QStringLiteral("outlet"), {o.catalogue->outlet}, false}};
    menu.order = QStringLiteral("repname");
    menu.formulas = {{QStringLiteral("forRestName"), o.catalogue->printTitle}};
    r.push_back(menu);

    ReportOption today = postings("OptionRestAll", "Today All Revenue Report", "", "rptRestControl.rpt");
    today.busyPointer = false;
    today.reportingDay = true;
    today.filters = {{QStringLiteral("payment"), kNonRevenuePayModes, true}, {QStringLiteral("scode"), {"JSC01"}, true}};
    today.formulas = {{QStringLiteral("forDate"), QStringLiteral("{day}")},
                      {QStringLiteral("forReportName"), QStringLiteral("Restaurant Daily All Revenue Statement")}};
    r.push_back(today);

    ReportOption control = postings("OptionRestControl", "Restaurant Control Chart", open, "rptRestControl.rpt");
    control.formulas = {{QStringLiteral("forDate"), QStringLiteral("{period}")}};
    control.variantList = QStringLiteral("txtWaiterNo");
    control.variantFormula = QStringLiteral("forReportName");
    control.variants = {
        variant("ALL", "Restaurant Date To Date Control Chart", {}),
        variant("RESTAURANT", "Date To Date Restaurant Sales", {"SBA01", "SLA01", "SDA01", "SSA01", "SBF01"}),
        variant("ROOM SERVICE", "Date To Date Room Service Sales", {"SBA02", "SLA02", "SDA02", "SSA02"}),
        variant("OUTSIDE CATERING", "Date To Date Outside Catering", {"SBA04", "SLA04", "SDA04", "SSA04"}),
        variant("BUFFET SALES", "Date To Date Buffet Sales", {"SBF01"})};
    r.push_back(control);

    ReportOption revenue = postings("OptionResRevenue", "RESTAURANT ALL  REVENUE  REPORT", open, "rptRestaurantRevenue.rpt");
    revenue.shown = revenue.enabled = false;
    revenue.filters = {{QStringLiteral("scode"), {"Pesk01"}, false}};
    revenue.order = QStringLiteral("date, itemid");
    revenue.formulas = {{QStringLiteral("forDate"), QStringLiteral("{period}")}};
    r.push_back(revenue);

    ReportOption summary = postings("OptionRestSales", "Restaurant Sales Summary", open, "rptRestaurantSalesSummary.rpt");
    summary.shown = false;
    summary.kind = Kind::SalesSummary;
    summary.order.clear();
    summary.formulas = {{QStringLiteral("forDate"), QStringLiteral("{period}")}};
    const QString gross = QStringLiteral("ammount + service + tax + Tips"), net = QStringLiteral("ammount + service + tax");
    const ReportFilter revenueOnly{QStringLiteral("payment"), kNonRevenuePayModes, true};
    auto payment = [](const char* mode) { return ReportFilter{QStringLiteral("payment"), {mode}, false}; };
    summary.totals = {{QStringLiteral("forTotalSale"), gross, revenueOnly},
                      {QStringLiteral("forNetSale"), QStringLiteral("ammount"), revenueOnly},
                      {QStringLiteral("forService"), QStringLiteral("service"), {}},
                      {QStringLiteral("forVAT"), QStringLiteral("tax"), {}},
                      {QStringLiteral("forComHuVo"), gross, {QStringLiteral("payment"), kNonRevenuePayModes, false}},
                      {QStringLiteral("forCash"), net, payment("Cash")},
                      {QStringLiteral("forCreditCard"), net, payment("Credit Card")},
                      {QStringLiteral("forCompany"), net, payment("Credit")},
                      {QStringLiteral("forGuestLedger"), net, payment("Room Transfer")},
                      {QStringLiteral("forTips"), QStringLiteral("Tips"), {}}};
    r.push_back(summary);
    return r;
}

}  // namespace

// The restaurant's pay modes, in its list's order; "Entertainment" is known
// but not listed, and a mode the table does not name is settled under the
// ledger type "Others" as M-Banking is.
static QVector<pos::PayModeRule> restaurantPayModes()
{
    using pos::AmountColumn;
    using pos::ChargeTo;
    using pos::Ledger;
    using pos::Ref;
    const QString caller = QStringLiteral("OutletSettlement");
    pos::PayModeRule cash;
    cash.mode = QStringLiteral("Cash");
    cash.receipt = true;
    cash.column = AmountColumn::Cash;
    cash.detail = QStringLiteral("{mode}");
    cash.chargeToZero = true;

    pos::PayModeRule room;
    room.mode = QStringLiteral("Room Transfer");
    room.folioLine = true;
    room.chargeTo = ChargeTo::Room;
    room.numberIsRoom = true;
    room.detail = QStringLiteral("Credit to Room {chargeTo}");
    room.chargesBill = true;

    // A bill charged to an account: a number as the charge-to sends it to the room.
    auto ledger = [&](const char* mode, Ledger kind, AmountColumn column, const char* ledgerType) {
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
        r.chargesBill = true;
        return r;
    };
    pos::PayModeRule credit = ledger("Credit", Ledger::Account, AmountColumn::Credit, "Company");
    pos::PayModeRule card = ledger("Credit Card", Ledger::Card, AmountColumn::Card, "Credit Card");
    card.receipt = true;
    card.routingCaller = caller;
    pos::PayModeRule others = ledger("", Ledger::Account, AmountColumn::Void, "Others");
    others.reason = false;
    others.listed = false;
    pos::PayModeRule mBanking = others, cheque = others;
    mBanking.mode = QStringLiteral("M-Banking");
    mBanking.listed = true;
    cheque.mode = QStringLiteral("Bank Cheque");
    cheque.listed = true;

    // The modes that bring no money: the bill on an account under the mode's
    // own ledger type, never to a room.
    auto special = [](const char* mode, AmountColumn column, const char* detail, bool cancelMark, bool asksReason) {
        pos::PayModeRule r;
        r.mode = QString::fromLatin1(mode);
        r.ledger = Ledger::Account;
        r.chargeTo = ChargeTo::Account;
        r.column = column;
        r.detail = QString::fromLatin1(detail);
        r.cancelMark = cancelMark;
        r.ledgerType = r.mode;
        r.ref = Ref::KotNo;
        r.asksReason = asksReason;
        return r;
    };
    pos::PayModeRule complimentary =
        special("Complimentary", AmountColumn::Comp, "{mode}", true, true);
    complimentary.particular = QStringLiteral("{type}_{city} Complimentary Sales");
    complimentary.freeOfServiceVat = true;
    pos::PayModeRule staff = special("Staff Sales", AmountColumn::Credit, "{chargeTo}", false, false);
    staff.particular = QStringLiteral("{type}_{city} Staff Sales");
    pos::PayModeRule houseUse = special("House Use", AmountColumn::None, "House Use By: {chargeTo}", true, true);
    houseUse.particular = QStringLiteral("{type}_{city} House Use");
    houseUse.freeOfServiceVat = true;
    pos::PayModeRule entertainment = special("Entertainment", AmountColumn::Comp, "{mode}", true, true);
    entertainment.particular = QStringLiteral("{type}_{city} Entertainment");
    entertainment.listed = false;

    pos::PayModeRule voided;
    voided.mode = QStringLiteral("Void");
    voided.detail = QStringLiteral("{mode}");
    voided.chargeToZero = true;
    voided.cancelMark = true;

    pos::PayModeRule multi;
    multi.mode = QStringLiteral("Multi Payment");
    multi.ledger = Ledger::Parts;
    multi.routingCaller = caller;
    multi.chargeToZero = true;
    multi.reason = false;

    return {cash,  room,     credit,   card,   mBanking,      cheque, complimentary,
            staff, houseUse, voided,   multi,  entertainment, others};
}

static Outlet describeMainRestaurant()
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
    o.catalogue->outlet = QStringLiteral("Restaurant");
    o.catalogue->outletChoices = {QStringLiteral("Restaurant")};
    o.catalogue->window = QStringLiteral("frmRestMenu");
    o.catalogue->caption = QStringLiteral("Restaurant Menu Entry _|_  Restaurant...");
    o.catalogue->kitchens = {"Thai",   "Chinese", "Continental", "Japanese",   "Korean",
                  "Bangladeshi", "Indian", "Hard Drink", "Soft Drink", "Others"};
    o.catalogue->defaultKitchen = QStringLiteral("Bangladeshi");
    o.catalogue->serviceTypes = {"Restaurant", "Room Service", "Bar-B-Q", "Coffee Shop", "Cocktail", "Buffet Menu", "Others"};
    o.catalogue->defaultServiceType = QStringLiteral("Restaurant");
    o.catalogue->printTitle = QStringLiteral("Restaurant Menu");
    o.catalogue->inventoryButtons = {{QStringLiteral("cmdOpeningStock"), QStringLiteral("&Opening Stock"),
                           QStringLiteral("frmMaterialOpening")},
                          {QStringLiteral("cmdMaterialReceive"), QStringLiteral("&Material Receive"),
                           QStringLiteral("frmMaterialReceive")}};
    o.catalogue->inventoryButtonsShown = false;
    o.bills.membershipColumn = QStringLiteral("Dis1");
    o.bills.membershipLabel = QStringLiteral("Kallum Tesp Disc. % ");
    o.orders.linesTable = QStringLiteral("sales");
    o.tables->splitTable = QStringLiteral("salesSeperator");
    o.tables->splitWindow = QStringLiteral("frmRestaurantSplit");
    o.tables->orderSplitWindow = o.tables->splitWindow;
    o.tables->splitCaption = QStringLiteral("Restaurant Bill Split _|_ Restaurant...");
    o.tables->splitHeading = QStringLiteral("Restaurant Bill Separator");
    o.tables->splitTransferCaption = QStringLiteral("&Transfer To Restaurant");
    o.tables->splitAuditDetails = QStringLiteral("Restaurant Bill Split");
    o.tables->splitAuditAction = QStringLiteral("Seperate a (Zemira) bill# : ");
    o.buffets->window = QStringLiteral("frmBuffetMenu");

    o.orders.window = QStringLiteral("frmRestOrder");
    o.orders.caption = QStringLiteral("Restaurant Order Entry _|_ Restaurant...");
    o.id.heading = QStringLiteral("Restaurant");
    o.mealWindow = QStringLiteral("frmRestaurantModule");
    o.bills.payModeWindow = QStringLiteral("frmRestpPaymode");
    o.tables->changeWindow = QStringLiteral("frmTableChange");
    o.catalogue->shortCode = QStringLiteral("RST");
    o.catalogue->excludedOutlet = QStringLiteral("BAR");
    o.orders.staffNo = 3;
    o.orders.payModeOnLines = true;
    o.orderTypes = {"RESTAURANT", "ROOM SERVICE", "TAKEAWAY", "BUFFET MENU"};
    o.kitchen->remarks = {"Well Done",  "Medium To Well", "Medium",    "Rare",       "Medium Rare", "Blue",
                 "Very Well Done", "No Spicy",   "More Spicy", "Less Spicy", "No Garlic"};
    o.kitchen->courses = {"ALL", "1st Course", "2nd Course", "3rd Course"};
    o.tables->waiterByName = true;

    o.bills.headerTable = QStringLiteral("tbldiscount");
    o.bills.discountTable = QStringLiteral("AllResDiscount");
    o.bills.linesTable = QStringLiteral("SalesSub");
    o.bills.settledTable = QStringLiteral("bill1");
    o.buffets->linkTable = QStringLiteral("tblBuffetLink");
    o.bills.challanTable = QStringLiteral("ChallanNo");
    o.bookings->advanceTable = QStringLiteral("tblRestaurantAdvance");

    o.postings.ledgerOutlet = QStringLiteral("RESTAURANT");
    o.postings.paidOut = 1;
    o.postings.folioCode = QStringLiteral("SBA01");
    o.postings.receiptPrefix = QStringLiteral("R");
    o.postings.cityName = QStringLiteral("Restaurant");
    o.postings.payModes = restaurantPayModes();
    o.postings.auditReceive = QStringLiteral("Rest. Bill Receive");
    o.buffets->orderType = QStringLiteral("BUFFET MENU");
    o.buffets->serviceCode = QStringLiteral("SBF01");
    o.defaultServiceCode = QStringLiteral("SBA01");

    o.bills.titles = {{"RESTAURANT", "Restaurant Guest Bill"},
                    {"ROOM SERVICE", "Room Service"},
                    {"TAKEAWAY", "Outside Catering"},
                    {"BUFFET MENU", "BUFFET MENU"}};
    o.bills.titleOther = QStringLiteral("Restaurant Bill");
    o.bills.settledTitleOther = QStringLiteral("Restaurant Guest Bill");
    o.postings.postedTitle = QStringLiteral("Restaurant Bill");
    o.buffets->postedTitle = QStringLiteral("BUFFET");

    o.orders.auditItemEdit = QStringLiteral("Rest. Item Edit");
    o.orders.auditItemCancel = QStringLiteral("Item Cancel");
    o.kitchen->auditCourse = QStringLiteral("Restaurant course update");
    o.bills.auditPreview = QStringLiteral("Rest. Bill Preview");
    o.postings.auditReceive = QStringLiteral("Rest. Bill Receive");

    o.kitchen->ticketTemplates = {QStringLiteral("rptRest_KOT_1.rpt"), QStringLiteral("rptRest_KOT_11.rpt")};
    o.kitchen->skipsFlug = 9;
    o.kitchen->sentFlug = 1;
    o.kitchen->courseTemplate = QStringLiteral("rptRestsurent_Pesk_KOT_Fire.rpt");
    o.bills.printTemplate = QStringLiteral("rptRestsurent_Pesk.rpt");
    o.kitchen->outletName = QStringLiteral("Restaurant");

    o.bills.ratesFrom = pos::RatesFrom::Bill;
    o.bills.pricedTypes = {QStringLiteral("FOOD"), QStringLiteral("BEVERAGE")};
    o.bills.partColumns = true;
    o.bills.receivedInParts = false;
    o.bills.discountNeedsReason = true;
    o.bills.decimals = 2;
    o.bills.payModeCaption = QStringLiteral("Message _|_ Restaurant...");
    o.bills.tipsLabel = QStringLiteral("Restaurant Tips (BDT)");

    o.bookings->window = QStringLiteral("frmRestAdvance");
    o.bookings->caption = QStringLiteral("Restaurant Advance _|_ Restaurant...");
    o.bookings->heading = QStringLiteral("Restaurant Advance Payment Form");
    o.bookings->listLabel = QStringLiteral("List of Restaurant Table Booking");
    o.bookings->voucher = QStringLiteral("rptRestAdvance.rpt");
    o.bookings->series = QStringLiteral("RestaurantAdvance");
    o.bookings->payModes = {"Cash", "Credit Card", "Credit", "Bank Cheque", "M-Banking"};
    o.bookings->routingCaller = QStringLiteral("TableAdvance");
    o.bookings->accountNames = {{QStringLiteral("HA0139"), QStringLiteral("DUTCH BANGLA BANK LTD. (CARD)")}};
    o.bookings->pickerWindow = QStringLiteral("frmRestAdvanceList");
    o.bookings->pickerCaption = QStringLiteral("Advance List _|_ Restaurant...");
    o.reports->window = QStringLiteral("frmRestReport");
    o.reports->caption = QStringLiteral("Restaurant Reports _|_ Restaurant...");
    o.reports->heading = QStringLiteral("RESTAURANT REPORT");
    o.reports->windowTitle = QStringLiteral("Restaurant Report");
    o.reports->salesView = QStringLiteral("vwSales");
    o.reports->itemSalesView = QStringLiteral("vwItemWiseSales");
    o.reports->itemSalesDayView = QStringLiteral("vwItemWiseSalesDetails");
    o.reports->staffMealsView = QStringLiteral("vwDailyExeMealsStatement");
    o.reports->staffMealsDayView = QStringLiteral("vwDailyExeMealsSummary");
    o.reports->staffMealPayMode = QStringLiteral("Staff Sales");
    o.rebill->window = QStringLiteral("frmRestRebill");
    o.rebill->caption = QStringLiteral("Restaurant Bill Update _|_ Restaurant...");
    o.rebill->right = QStringLiteral("RestRebill");
    o.rebill->auditTitle = QStringLiteral("Restaurant Bill Edit");
    o.rebill->plainModes = {"Cash", "Complimentary", "Void", "House Use"};
    o.rebill->routingCaller = QStringLiteral("Rebill");
    o.rebill->bankParticularAccounts = {"HA0131", "HA0019", "HA0122", "HA0123", "HA0124"};
    o.bookings->reportOutlet = 1;
    o.bookings->reportView = QStringLiteral("vwRestaurantCollection");
    o.bookings->reportTemplate = QStringLiteral("rptRestCollectionAdv.rpt");
    o.bookings->reportName = QStringLiteral("Restaurant");
    o.reports->options = restaurantReports(o);
    return o;
}

const QVector<Outlet>& outletDescriptions()
{
    static const QVector<Outlet> all = {describeMainRestaurant()};
    return all;
}

const Outlet& mainRestaurant() { return outletDescriptions().front(); }

}  // namespace hotel::outlets
