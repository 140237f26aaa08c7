#include "bakery.h"

namespace hotel::outlets {

QString bakeryRebillCaller() { return QStringLiteral("RebillB"); }

Outlet describeBakery()
{
    // The main restaurant's values where the bakery does as it does (the
    // pay-mode table, the report rows, the message and audit texts), its own
    // below.
    Outlet o = describeMainRestaurant();
    o.bills.chargeToAsTyped = true;  // the settled row keeps the charge-to as the cashier typed it
    o.billTab.givenAwayFocusesReason = true;  // every mode that brings no money: the reason box next
    o.billTab.staffHalfAfterChargeTo = false;  // "Staff Sales": the half price first, then the company list shown
    o.id.key = QStringLiteral("bakery");
    o.id.heading = QStringLiteral("Bakery");
    // Neither day close asks it: an open bill of the day does not hold them.
    o.id.dayCloseMessage.clear();
    o.id.nightAuditMessage.clear();

    // ---- the menu master: the rows of "Bakery", listed unfiltered in the order form
    required(o.catalogue).outlet = QStringLiteral("Bakery");
    required(o.catalogue).outletChoices = {QStringLiteral("Bakery")};
    required(o.catalogue).window = QStringLiteral("frmRestMenuB");
    required(o.catalogue).caption = QStringLiteral("Restaurant Menu Entry _|_ (Bar-B-Q)");
    required(o.catalogue).serviceTypes = {"Bar-B-Q", "Restaurant", "Room Service", "Coffee Corner", "Buffet Menu", "Others"};
    required(o.catalogue).defaultServiceType = QStringLiteral("Bar-B-Q");  // Save's pick when none is given: the list's first
    required(o.catalogue).printTitle = QStringLiteral("Bakery Menu");
    required(o.catalogue).saveAndDeleteAtLoad = true;
    required(o.catalogue).questionsShowIcon = true;  // Update's and Delete's questions
    required(o.catalogue).shortCode.clear();      // the item lists show the bakery's items with no outlet mark
    required(o.catalogue).excludedOutlet.clear(); // every outlet's items are offered

    // ---- orders: one order type, waiters by number, no open items
    o.orders.window = QStringLiteral("frmRestOrderB");
    // Its count lives as long as the window: closing loses it.
    o.billCountForRun = false;
    // The bakery's questions answer No on Enter, its not-found question among them.
    o.orders.itemNotFound = pos::EnterAnswers::No;
    o.orders.caption = QStringLiteral("Bakery Order");
    o.orders.linesTable = QStringLiteral("salesB");
    o.orders.linesServiceVat = false;        // salesB has no Service and VAT columns
    o.mealWindow = QStringLiteral("frmRestaurantModuleB");
    o.mealCaption = QStringLiteral("Options (Bakery)");
    o.mealTypeShown = false;  // its chooser carries the order type unseen
    // Yes to a name no item begins with empties the name, listing the first items again.
    o.lineEntry.unknownNameEmpties = true;
    // A printed bill's line may still be lowered (its cancel stays refused).
    o.lineEntry.printedQuantityKept = false;
    // A typed name takes the code and price of the entry last picked.
    o.lineEntry.nameTakesFirstListed = false;
    o.lineEntry.continueToItemName = true;
    o.lineEntry.itemEditAtLoad = false;
    required(o.kitchen).ticketButtonAtLoad = false;
    // A new line keeps its item name and remark as typed.
    o.lineEntry.textsAsTyped = true;
    o.orderTypes = {QStringLiteral("Bakery")};
    // The code table the chooser and the settlement read: "Bakery" takes digit 3.
    o.typeDigits = {{"RESTAURANT", '1'}, {"ROOM SERVICE", '2'}, {"Bakery", '3'},
                    {"TAKEAWAY", '4'},   {"BANQUET", '5'},      {"CONFERENCE", '6'}};
    o.settledTypeDigits.clear();
    o.defaultServiceCode = QStringLiteral("SBA01");
    o.openItems = false;
    o.pendingRoomLabel = QStringLiteral("R{room}");  // the pending grid names a room order "R305"
    // A picked line's outlet back to its mark in the item lists: the kitchen
    // outlet, the restaurant and the pool-side and coffee-lounge outlets, by
    // the marks the one item-list view writes for them.
    o.lineOutletCodes = {{"Orrisa", "_ZEL"}, {"Restaurant", "_RST"}, {"Tamsel", "_QOM"}, {"Zemira", "_JIX"}};
    // The course boxes and buttons and "&Membership" stay hidden.
    o.courseTools = false;
    o.membershipTool = false;
    o.orders.printedCancelMessage = QStringLiteral("Printed bill can not be canceled...!!!");
    // "R" and a room read whole: "R12A" names no room.
    o.orders.roomDigitsWhole = true;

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
    required(o.tables).waiterListed = false;
    required(o.tables).splitTable = QStringLiteral("salesSeperatorB");
    required(o.tables).splitWindow = QStringLiteral("frmRestaurantSplitB");
    required(o.tables).splitQuestionShowsIcon = true;  // its Transfer question
    required(o.tables).orderSplitWindow = required(o.tables).splitWindow;
    required(o.tables).splitCaption = QStringLiteral("Restaurant Bill Split _|_ (Bakery)");
    required(o.tables).splitAuditAction = QStringLiteral("Seperate a (Orrisa) bill# : ");
    required(o.tables).splitOkButton = false;  // Enter in the table box loads the bill
    // Its bill-number box lies out of sight, yet Tab from the table box
    // reaches it, and Enter there loads the bill typed.
    required(o.tables).splitBillBoxByTab = true;

    // ---- buffets: composed in the main restaurant's buffet menu, linked to the bakery's bills
    required(o.buffets).window.clear();
    required(o.buffets).linkTable = QStringLiteral("tblBuffetLinkB");
    required(o.buffets).postedTitle = QStringLiteral("BUFFET");

    // ---- bills: whole Taka, rates from tblSetp, the second membership discount
    o.bills.headerTable = QStringLiteral("tblDiscountB");
    o.bills.discountTable = QStringLiteral("AllResDiscountB");
    o.bills.linesTable = QStringLiteral("SalesSubB");
    o.bills.settledTable = QStringLiteral("billB");
    // Every bill prints as "Bakery Bill", a buffet's too: "BUFFET" is only the
    // title of a buffet's folio line (buffets.postedTitle).
    o.bills.titles.clear();
    o.bills.titleOther = QStringLiteral("Bakery Bill");
    o.bills.settledTitleOther = QStringLiteral("Bakery Bill");
    o.bills.printTemplate = QStringLiteral("rptRestsurent_Pesk_B.rpt");
    o.bills.autoPrintRoomZero = true;  // its settled copy shows the header's room as stored, 0 for a table bill
    o.bills.trimmedPreviewFormulas = true;  // its preview and print pass their values without outer blanks
    o.bills.payModeWindow = QStringLiteral("frmRestpPaymodeB");
    o.bills.payModeCaption = QStringLiteral("Message _|_ (Bakery)");
    o.bills.membershipColumn = QStringLiteral("Dis2");
    o.bills.ratesFrom = pos::RatesFrom::OutletSetup;
    o.bills.decimals = 0;
    o.bills.chargesHalf = Rounding::HalfAwayFromZero;  // FormatWhole's whole Taka
    o.bills.wholeSubTotal = true;            // the header's net plus service charge, to the whole Taka too
    o.bills.printedChargesInPoisa = true;    // its print: the service charge and VAT as "123.00", the preview "123"
    o.bills.totalPricePlain = true;          // the food total as the plain figure (1234.5), and so in the audit texts
    o.bills.receivedInParts = false;
    o.foodSummaryText = QStringLiteral("Summary of total ...");
    o.bills.foodDiscountLabel = QStringLiteral("Discount Food {pct} %");
    o.bills.foodNetLabel = QStringLiteral("Total after discount ...");
    // "Don't Add" leaves "&Process" as it was and goes to the service box;
    // "&Ser." goes on to the VAT box. The diner's room is looked up only when picked.
    o.billTab.dontAddToProcess = false;
    o.billTab.serviceToVatButton = false;
    o.billTab.roomLookupAsTyped = false;
    // Leaving Amount checks it and asks of an empty or a partial amount;
    // Enter answers its questions with No.
    o.billTab.amountLeaveAsks = true;
    o.billTab.amountQuestions = pos::EnterAnswers::No;
    o.billTab.discountAmountEnterMovesOn = true;
    // Every recall empties the advance labels (an advance is chosen after it)
    // and shows a balance of 0.
    o.billTab.recallKeepsAdvance = false;
    o.billTab.recallZeroesBalance = true;
    o.breakfastTotalBlank = false;
    // The item list's seventh and twelfth headings as the bakery's tab names them (over the PAX and the order type).
    o.billTab.itemHeadings = {"Code", "Item Name", "Quantity", "U. Price", "T. Price", "Table #", "Bill #",
                              "KOT #", "Date", "Time", "Waiter", "PAX", "User Id"};

    // ---- postings: "Bakery Bill" on SBA02, outlet 2; "_Vantor", "_Ombrine" on a card's commission
    o.postings.ledgerOutlet = QStringLiteral("BAKERY");
    o.postings.paidOut = 2;
    o.postings.folioCode = QStringLiteral("SBA02");
    o.postings.postedTitle = QStringLiteral("Bakery Bill");
    o.postings.cityName = QStringLiteral("Vantor");
    o.postings.tipsText = QStringLiteral("TIPS");
    o.postings.ownRowCardText = true;        // the card account's own row "Bakery(LUNCH)_Vantor"
    o.postings.cardDebitsNameCard = false;   // only the bank's commission row names the card
    pos::routeCards(o.postings.payModes, QStringLiteral("BakerySettlement"), QStringLiteral("BakeryMultiPayment"));
    for (pos::PayModeRule& r : o.postings.payModes) {
        r.reasonTrimmed = false;  // every mode's reason stored as typed
        if (r.mode == QLatin1String("Credit Card"))
            r.commissionCity = QStringLiteral("Ombrine");
        if (r.ledger == pos::Ledger::Parts)
            r.partsAmountBlank = false;  // the detail's amounts plain: "Company:  :0"
        // Its other account modes (M-Banking, Bank Cheque) store the remark too.
        if (r.ledgerType == QLatin1String("Others"))
            r.reason = true;
    }

    // ---- table bookings
    required(o.bookings).window = QStringLiteral("frmRestAdvanceB");
    required(o.bookings).routingCaller = QStringLiteral("BakeryAdvance");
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

    // ---- the report form and its views, all its own: the revenue
    // statements read the main restaurant's posting, lines and tips views,
    // which hold none of its bills.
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
    required(o.reports).postingView = QStringLiteral("vwAllSalesTips_B");
    required(o.reports).revenueLinesView = QStringLiteral("vwSalesAmt_B");
    required(o.reports).tipsView = QStringLiteral("vwSalesAmtTips_B");
    required(o.reports).summaryRow = 0;
    required(o.reports).summaryName.clear();
    required(o.reports).rebillShown = true;
    // Its order-type list is kept on the form, not shown; no report reads it.
    required(o.reports).waiterChoices = {"ALL", "Ombrine"};
    required(o.reports).waiterListShown = false;
    required(o.reports).kitchenListTyped = true;
    // Its report options: the main restaurant's rows on the bakery's views,
    // each on the bakery's own template, under the bakery's report names; its
    // executive meals from the hotel-wide views, and its control chart over
    // every bill of the period.
    o.reportRows.templates = {{"rptDtoDRestSalesCharge.rpt", "rptDtoDRestSalesCharge_B.rpt"},
                              {"rptRestDateWiseSlae.rpt", "rptRestDateWiseSlae_B.rpt"},
                              {"rptRestCollection.rpt", "rptRestCollection_B.rpt"},
                              {"rptRestItemWiseSlaeNew.rpt", "rptRestItemWiseSlaeNew_B.rpt"},
                              {"rptRestItemWiseSlaeNewBF.rpt", "rptRestItemWiseSlaeNew_B_BF.rpt"},
                              {"rptRestaurantRevenue.rpt", "rptRestaurantRevenueB.rpt"},
                              {"rptRestaurantSalesSummary.rpt", "rptRestaurantSalesSummary_B.rpt"},
                              {"rptRestControl.rpt", "rptRestControl_B.rpt"}};
    o.reportRows.changes = {
        {.control = "Option13", .view = "vwDailyExeMealsSummary"},
        {.control = "Option14", .view = "vwDailyExeMealsStatement"},
        // The revenue footer's total after discount is what the bills received.
        {.control = "Option8", .netFromReceivedSet = "OptItemWiseRev"},
        {.control = "OptionRestSales", .caption = "RESTAURANT SALES SUMMARY"},
        {.control = "Option16", .variantNames = "Date To Date Vantor Sales (%1)"},
        {.control = "Option17", .reportName = "Multi Payment Receive (Room Service)"},
        {.control = "OptionRestAll", .reportName = "Bakery Daily All Revenue Statement"},
        {.control = "OptionRestControl", .reportName = "Date To Date Control Chart (Bakery)", .oneChart = true,
         .filters = QVector<ReportFilter>{}},
        // The bakery's items among the restaurant's lines, under the bakery's brand.
        {.control = "OptItemWiseInventory", .reportName = "Restaurant Sales (Vantor)"},
    };
    required(o.reports).options = restaurantReportOptions(o);
    required(o.bookings).reportTemplate = QStringLiteral("rptRestCollection_BAdv.rpt");
    return o;
}

}  // namespace hotel::outlets
