#include "bakery.h"

namespace hotel::outlets {

QString bakeryRebillCaller() { return QStringLiteral("RebillB"); }

namespace {

// The bakery's report options: the main restaurant's rows on the bakery's
// views, each on the bakery's own template, under the bakery's report names;
// its control chart lists every bill of the period.
QVector<ReportOption> bakeryReportOptions(const Outlet& o)
{
    QVector<ReportOption> rows = restaurantReportOptions(o);
    const QString control = QStringLiteral("rptRestControl_B.rpt");
    auto setFormula = [](ReportOption& r, const char* name, const QString& value) {
        for (auto& f : r.formulas)
            if (f.first == QLatin1String(name))
                f.second = value;
    };
    for (ReportOption& r : rows) {
        const QString c = r.control;
        if (r.templ == QLatin1String("rptDtoDRestSalesCharge.rpt"))
            r.templ = QStringLiteral("rptDtoDRestSalesCharge_B.rpt");
        else if (c == QLatin1String("Option11"))
            r.templ = QStringLiteral("rptRestDateWiseSlae_B.rpt");
        else if (c == QLatin1String("Option15"))
            r.templ = QStringLiteral("rptRestCollection_B.rpt");
        // The executive meals are listed from the hotel-wide views, with no
        // outlet condition, as the main restaurant's form lists them.
        else if (c == QLatin1String("Option13"))
            r.view = QStringLiteral("vwDailyExeMealsSummary");
        else if (c == QLatin1String("Option14"))
            r.view = QStringLiteral("vwDailyExeMealsStatement");
        else if (c == QLatin1String("Option8")) {
            r.templ = QStringLiteral("rptRestItemWiseSlaeNew_B.rpt");
            r.pickTemplate = QStringLiteral("rptRestItemWiseSlaeNew_B_BF.rpt");
            // The revenue footer's total after discount is what the bills received.
            for (pos::PayModeSet& s : r.payModeSets)
                if (s.button == QLatin1String("OptItemWiseRev"))
                    s.netFromReceived = true;
        } else if (c == QLatin1String("OptionResRevenue"))
            r.templ = QStringLiteral("rptRestaurantRevenueB.rpt");
        else if (c == QLatin1String("OptionRestSales")) {
            r.templ = QStringLiteral("rptRestaurantSalesSummary_B.rpt");
            r.caption = QStringLiteral("RESTAURANT SALES SUMMARY");
        }
        else if (c == QLatin1String("Option16")) {
            r.templ = control;
            for (ReportVariant& v : r.variants)
                v.name = QStringLiteral("Date To Date Vantor Sales (%1)").arg(v.text);
        } else if (c == QLatin1String("Option17")) {
            r.templ = control;
            setFormula(r, "forReportName", QStringLiteral("Multi Payment Receive (Room Service)"));
        } else if (c == QLatin1String("OptionRestAll")) {
            r.templ = control;
            setFormula(r, "forReportName", QStringLiteral("Bakery Daily All Revenue Statement"));
        } else if (c == QLatin1String("OptionRestControl")) {
            r.templ = control;
            r.variantList.clear();
            r.variantFormula.clear();
            r.variants.clear();
            r.filters.clear();
            r.formulas = {{"forDate", "{period}"}, {"forReportName", "Date To Date Control Chart (Bakery)"}};
        } else if (c == QLatin1String("OptItemWiseInventory")) {
            // The bakery's items among the restaurant's lines, under the bakery's brand.
            setFormula(r, "forReportName", QStringLiteral("Restaurant Sales (Vantor)"));
        }
    }
    return rows;
}

}  // namespace

Outlet describeBakery()
{
    // The main restaurant's values where the bakery does as it does (the
    // pay-mode table, the report rows, the message and audit texts), its own
    // below.
    Outlet o = describeMainRestaurant();
    o.id.key = QStringLiteral("bakery");
    o.id.heading = QStringLiteral("Bakery");
    o.id.dayCloseMessage = QStringLiteral(" 'Bakery' Bill is pending...");
    o.id.nightAuditMessage = QStringLiteral(" Bakery Bill is pending...");

    // ---- the menu master: the rows of "Bakery", listed unfiltered in the order form
    required(o.catalogue).outlet = QStringLiteral("Bakery");
    required(o.catalogue).outletChoices = {QStringLiteral("Bakery")};
    required(o.catalogue).window = QStringLiteral("frmRestMenuB");
    required(o.catalogue).caption = QStringLiteral("Restaurant Menu Entry _|_ (Bar-B-Q)");
    required(o.catalogue).serviceTypes = {"Bar-B-Q", "Restaurant", "Room Service", "Coffee Corner", "Buffet Menu", "Others"};
    required(o.catalogue).defaultServiceType = QStringLiteral("Bar-B-Q");  // Save's pick when none is given: the list's first
    required(o.catalogue).printTitle = QStringLiteral("Bakery Menu");
    required(o.catalogue).shortCode.clear();      // the item lists show the bakery's items with no outlet mark
    required(o.catalogue).excludedOutlet.clear(); // every outlet's items are offered

    // ---- orders: one order type, waiters by number, no open items
    o.orders.window = QStringLiteral("frmRestOrderB");
    o.orders.caption = QStringLiteral("Bakery Order");
    o.orders.linesTable = QStringLiteral("salesB");
    o.orders.linesServiceVat = false;        // salesB has no Service and VAT columns
    o.mealWindow = QStringLiteral("frmRestaurantModuleB");
    o.mealCaption = QStringLiteral("Options (Bakery)");
    // Yes to a name no item begins with empties the name, listing the first items again.
    o.lineEntry.unknownNameEmpties = true;
    o.orderTypes = {QStringLiteral("Bakery")};
    // The code table the chooser and the settlement read: "Bakery" takes digit 3.
    o.typeDigits = {{"RESTAURANT", '1'}, {"ROOM SERVICE", '2'}, {"Bakery", '3'},
                    {"TAKEAWAY", '4'},   {"BANQUET", '5'},      {"CONFERENCE", '6'}};
    o.defaultServiceCode = QStringLiteral("SBA01");
    o.openItems = false;
    o.orders.printedCancelMessage = QStringLiteral("Printed bill can not be canceled...!!!");

    // ---- kitchen tickets: the lines not sent yet, marked sent (9) once printed
    required(o.kitchen).ticketTemplates = {QStringLiteral("rptRest_KOT_2.rpt")};
    required(o.kitchen).skipsFlug = 9;
    required(o.kitchen).sentFlug = 9;
    required(o.kitchen).outletName = QStringLiteral("Bakery");
    // The hidden fire panel: the lines of the "Orrisa" kitchen on a ticket of
    // their own, every other line on the other kitchens' ticket.
    required(o.kitchen).fire = FireSplit{QStringLiteral("Orrisa"), QStringLiteral("rptRest_KOT_Ban_Sodra.rpt"),
                                QStringLiteral("rptRest_KOT_Ban_Kallum.rpt")};

    // ---- tables: the split and the table change of its own
    required(o.tables).changeWindow = QStringLiteral("frmTableChangeB");
    required(o.tables).waiterByName = false;
    required(o.tables).splitTable = QStringLiteral("salesSeperatorB");
    required(o.tables).splitWindow = QStringLiteral("frmRestaurantSplitB");
    required(o.tables).orderSplitWindow = required(o.tables).splitWindow;
    required(o.tables).splitCaption = QStringLiteral("Restaurant Bill Split _|_ (Bakery)");
    required(o.tables).splitAuditAction = QStringLiteral("Seperate a (Orrisa) bill# : ");

    // ---- buffets: composed in the main restaurant's buffet menu, linked to the bakery's bills
    required(o.buffets).window.clear();
    required(o.buffets).linkTable = QStringLiteral("tblBuffetLinkB");

    // ---- bills: whole Taka, rates from tblSetp, the second membership discount
    o.bills.headerTable = QStringLiteral("tblDiscountB");
    o.bills.discountTable = QStringLiteral("AllResDiscountB");
    o.bills.linesTable = QStringLiteral("SalesSubB");
    o.bills.settledTable = QStringLiteral("billB");
    o.bills.titles = {{"BUFFET MENU", "BUFFET"}};
    o.bills.titleOther = QStringLiteral("Bakery Bill");
    o.bills.settledTitleOther = QStringLiteral("Bakery Bill");
    o.bills.printTemplate = QStringLiteral("rptRestsurent_Pesk_B.rpt");
    o.bills.payModeWindow = QStringLiteral("frmRestpPaymodeB");
    o.bills.payModeCaption = QStringLiteral("Message _|_ (Bakery)");
    o.bills.membershipColumn = QStringLiteral("Dis2");
    o.bills.membershipLabel = QStringLiteral("Sedra Disc. % ");
    o.bills.ratesFrom = pos::RatesFrom::OutletSetup;
    o.bills.decimals = 0;
    o.bills.wholeSubTotal = true;            // the header's net plus service charge, to the whole Taka too
    o.bills.receivedInParts = false;
    o.bills.chargeToAsTyped = true;
    o.foodSummaryText = QStringLiteral("Summary of total ...");
    o.bills.foodDiscountLabel = QStringLiteral("Discount Food {pct} %");
    o.bills.foodNetLabel = QStringLiteral("Total after discount ...");

    // ---- postings: "Bakery Bill" on SBA02, outlet 2; "_Vantor", "_Ombrine" on a card's commission
    o.postings.ledgerOutlet = QStringLiteral("BAKERY");
    o.postings.paidOut = 2;
    o.postings.folioCode = QStringLiteral("SBA02");
    o.postings.postedTitle = QStringLiteral("Bakery Bill");
    o.postings.cityName = QStringLiteral("Vantor");
    o.postings.tipsText = QStringLiteral("TIPS");
    for (pos::PayModeRule& r : o.postings.payModes)
        if (r.mode == QLatin1String("Credit Card"))
            r.commissionCity = QStringLiteral("Ombrine");

    // ---- table bookings
    required(o.bookings).window = QStringLiteral("frmRestAdvanceB");
    required(o.bookings).caption = QStringLiteral("Restaurant Advance _|_ (Bakery)");
    required(o.bookings).voucher = QStringLiteral("rptRestAdvanceB.rpt");
    required(o.bookings).series = QStringLiteral("RestaurantAdvanceB");
    required(o.bookings).advanceTable = QStringLiteral("tblRestaurantAdvanceB");
    required(o.bookings).pickerWindow = QStringLiteral("frmRestAdvanceListB");
    required(o.bookings).pickerCaption = QStringLiteral("Advance List _|_ (Bakery)");
    required(o.bookings).reportOutlet = 2;
    required(o.bookings).reportView = QStringLiteral("vwRestaurantCollection_B");
    required(o.bookings).reportName = QStringLiteral("Bakery");

    // ---- the rebill: the business date's bills, a fixed commission by its own routing rows
    required(o.rebill).window = QStringLiteral("frmRestRebillB");
    required(o.rebill).caption = QStringLiteral("Restaurant Bill Update _|_ (Bakery)");
    required(o.rebill).right = QStringLiteral("RestRebill1");
    required(o.rebill).routingCaller = bakeryRebillCaller();
    required(o.rebill).backdateButton.clear();
    required(o.rebill).backDate = false;
    required(o.rebill).postingSuffix = QStringLiteral("_Ombrine");  // the company row "Rebill Posting_Ombrine" too
    required(o.rebill).commissionCity = QStringLiteral("Ombrine");
    required(o.rebill).ownRowNamesCard = true;
    required(o.rebill).ownRowNameAsChosen = true;  // "EBL MASTER  _Ombrine": the name as the box holds it
    required(o.rebill).commissionTextRecordedRate = true;
    required(o.rebill).postedTitle = QStringLiteral("Bakery");
    // Its window: Enter in Amount moves on as Tab does, Enter in the pay mode
    // readies Save, and choosing a charge-to leaves the earlier pay mode shown.
    required(o.rebill).amountEnterOpensPayMode = false;
    required(o.rebill).payEnterReadiesSave = true;
    required(o.rebill).chargeToShowsGroupMaster = false;

    // ---- the report form and its views. Its bills count in the revenue
    // statements through the shared posting views; its own report options
    // read its own.
    required(o.reports).window = QStringLiteral("frmRestReportB");
    required(o.reports).caption = QStringLiteral("Restaurant Reports _|_ (Bakery)");
    required(o.reports).heading = QStringLiteral("BAKERY REPORT");
    required(o.reports).windowTitle = QStringLiteral("Bakery Report");
    required(o.reports).outletName = QStringLiteral("Bakery");
    required(o.reports).itemSalesView = QStringLiteral("vwItemWiseSales_B");
    required(o.reports).itemSalesDayView = QStringLiteral("vwItemWiseSalesDetails_B");
    required(o.reports).staffMealsView = QStringLiteral("vwDailyExeMealsStatement_B");
    required(o.reports).staffMealsDayView = QStringLiteral("vwDailyExeMealsSummary_B");
    required(o.reports).billsView = QStringLiteral("vwRestaurantSales_B");
    required(o.reports).ownPostingView = QStringLiteral("vwAllSalesTips_B");
    required(o.reports).summaryRow = 0;
    required(o.reports).summaryName.clear();
    required(o.reports).rebillShown = true;
    required(o.reports).options = bakeryReportOptions(o);
    required(o.bookings).reportTemplate = QStringLiteral("rptRestCollection_BAdv.rpt");
    return o;
}

}  // namespace hotel::outlets
