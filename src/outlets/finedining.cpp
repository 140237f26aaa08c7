#include "finedining.h"

#include "outletschema.h"
#include "pos/paymodes.h"

namespace hotel::outlets {

namespace {

// The pay modes of the main restaurant, with the fine-dining ledger texts:
// the card, credit and special modes carry "_Velmor" (the desk's word), the
// M-Banking and Bank Cheque rows and their tips the bar's "_Fribo Bar" as
// the outlet always wrote them, and the tips of a credit or card bill "TIPS";
// a void bill's amount in the settled row's void column, an M-Banking or bank
// cheque bill's in its credit column.
QVector<pos::PayModeRule> fineDiningPayModes(QVector<pos::PayModeRule> modes)
{
    for (pos::PayModeRule& r : modes) {
        r.reasonTrimmed = false;  // every mode's reason stored as typed
        if (r.mode == QLatin1String("Credit") || r.mode == QLatin1String("Credit Card"))
            r.tipsParticular = QStringLiteral("TIPS");
        if (r.ledger == pos::Ledger::Account && r.ledgerType == QLatin1String("Others")) {
            r.particular = QStringLiteral("{type}_Fribo Bar");
            r.tipsParticular = QStringLiteral("TIPS_Fribo Bar");
            // M-Banking, Bank Cheque and any mode the table does not name: the settled row's credit,
            // with the reason as every mode but the multi payment stores it (an empty text when none).
            r.column = pos::AmountColumn::Credit;
            r.reason = true;
        }
        if (r.mode == QLatin1String("Void"))
            r.column = pos::AmountColumn::Void;  // the settled row's void amount
        if (r.ledger == pos::Ledger::Parts) {
            r.detail = threePartsDetail();  // cash, company and card alone
            r.partsAmountBlank = false;
        }
    }
    return modes;
}

}  // namespace

Outlet describeFineDining()
{
    Outlet o = describeMainRestaurant();
    o.bills.chargeToAsTyped = true;  // the settled row keeps the charge-to as the cashier typed it
    o.billTab.givenAwayFocusesReason = true;  // every mode that brings no money: the reason box next
    o.id.key = QStringLiteral("finedining");
    o.id.heading = QStringLiteral("Fine dine");
    // Neither day close asks it: an open bill of the day does not hold them.
    o.id.dayCloseMessage.clear();
    o.id.nightAuditMessage.clear();

    // ---- the menu master: the items of "Velmor" among every outlet's
    required(o.catalogue).outlet = QStringLiteral("Velmor");
    required(o.catalogue).outletChoices = {"Velmor", "Tovrin", "Qird", "Vantor", "Quelsa"};
    required(o.catalogue).window = QStringLiteral("frmRestMenuR");
    required(o.catalogue).caption = QStringLiteral("Restaurant Menu Entry _|_ Velmor");
    required(o.catalogue).serviceTypes = {"Fine Dine", "Restaurant", "Coffee Shop", "Bar", "BBQ", "Buffet Menu", "Others"};
    required(o.catalogue).defaultServiceType = QStringLiteral("Fine Dine");
    required(o.catalogue).questionsShowIcon = true;  // Update's and Delete's questions
    required(o.catalogue).printTitle = QStringLiteral("Restaurant Menu (Velmor)");
    required(o.catalogue).inventoryButtons.clear();
    required(o.catalogue).shortCode = QStringLiteral("VLM");
    required(o.catalogue).excludedOutlet.clear();  // the order's lists offer every outlet's items

    // ---- the order window and its lines
    o.orders.window = QStringLiteral("frmRestOrderR");
    // Its count lives as long as the window; Refresh and closing discard it.
    o.billCountForRun = false;
    // Its not-found question names no default: its first button, Yes.
    o.orders.itemNotFound = pos::EnterAnswers::Yes;
    o.orders.caption = QStringLiteral("Restaurant Order _|_ Velmor");
    o.orders.linesTable = QStringLiteral("salesR");
    o.orders.linesServiceVat = false;
    o.orders.printedCancelMessage = QStringLiteral("Printed bill can not be canceled...!!!");
    o.mealWindow = QStringLiteral("frmRestaurantModuleR");
    o.mealCaption = QStringLiteral("Options");
    // Yes to a name no item begins with empties the name, listing the first items again.
    o.lineEntry.unknownNameEmpties = true;
    // A printed bill's line may still be lowered (its cancel stays refused).
    o.lineEntry.printedQuantityKept = false;
    // A typed name takes the code and price of the entry last picked.
    o.lineEntry.nameTakesFirstListed = false;
    o.lineEntry.continueToItemName = true;
    o.lineEntry.itemEditAtLoad = false;
    required(o.kitchen).ticketButtonAtLoad = false;
    o.orderTypes = {QStringLiteral("FINE DINE")};
    // The chooser knows "ROOM SERVICE" as digit 2, the settlement "Fribo Bar"
    // (and neither "MINIBAR"). "FINE DINE(meal)" is coded in both as the
    // restaurant's, the meal's letter and digit 1: by the settlement's table
    // alone every fine-dining bill, its only order type, would be filed as
    // "SBA01", breakfast, whatever meal the waiter chose.
    o.typeDigits.append({QStringLiteral("FINE DINE"), QLatin1Char('1')});
    o.settledTypeDigits = {{"RESTAURANT", '1'}, {"Fribo Bar", '2'}, {"Bakery", '3'},    {"TAKEAWAY", '4'},
                           {"BANQUET", '5'},    {"CONFERENCE", '6'}, {"FINE DINE", '1'}};
    o.openItems = false;
    o.fnbBox = true;  // cboFNB, hidden on the order tab
    o.mealChooserModeless = true;
    o.pendingRoomLabel = QStringLiteral("R{room}");
    // A picked line's outlet back to its mark: the outlets the fine-dining
    // lines come from, then the pool-side and the coffee-lounge outlets with
    // the marks the pool bar's table gives them.
    o.lineOutletCodes = {{"Restaurant", "_RST"}, {"Fribo Bar", "_QOV"}, {"Orrisa", "_WOL"},
                         {"Tamsel", "_QOM"},     {"Zemira", "_JIX"}};
    required(o.kitchen).ticketTemplates = {QStringLiteral("rptRest_KOT_4.rpt"), QStringLiteral("rptRest_KOT_44.rpt")};
    required(o.kitchen).sentFlug = 9;  // a ticket shows only what the kitchen has not had yet
    required(o.kitchen).courseTemplate = QStringLiteral("rptRestsurent_Pesk_R_KOT_Fire.rpt");
    required(o.kitchen).outletName = QStringLiteral("Velmor Bill");
    // The hidden fire panel: the lines of the "Orrisa" kitchen on a ticket of
    // their own, every other line on the other kitchens' ticket.
    required(o.kitchen).fire = FireSplit{QStringLiteral("Orrisa"), QStringLiteral("rptRest_KOT_Room_Sodra.rpt"),
                                         QStringLiteral("rptRest_KOT_Room_Kallum.rpt")};
    required(o.tables).changeWindow = QStringLiteral("frmTableChangeR");
    required(o.tables).changeInArea = true;  // a child of the main window
    required(o.tables).waiterByName = false;
    required(o.tables).waiterListed = false;
    // Its "&Bill Split" opens the main restaurant's split, on the main
    // restaurant's lines.
    required(o.tables).splitWindow.clear();
    required(o.tables).orderSplitWindow = QStringLiteral("frmRestaurantSplit");
    required(o.buffets).window.clear();
    required(o.buffets).linkTable = QStringLiteral("tblBuffetLinkR");

    // ---- the bill
    o.bills.headerTable = QStringLiteral("tbldiscountR");
    o.bills.discountTable = QStringLiteral("AllResDiscountR");
    o.bills.linesTable = QStringLiteral("SalesSubR");
    o.bills.settledTable = QStringLiteral("billR");
    // A bill may be received in parts: each receipt a settled row of its
    // own, the lines left open until what they received reaches the bill.
    o.bills.receivedInParts = true;
    o.bills.titles.clear();
    o.bills.titleOther = QStringLiteral("Velmor Bill");
    o.bills.settledTitleOther = QStringLiteral("Velmor Bill");
    o.bills.printTemplate = QStringLiteral("rptRestsurent_Pesk_R.rpt");
    o.bills.payModeWindow = QStringLiteral("frmRestpPaymodeR");
    o.bills.payModeCaption = QStringLiteral("Message _|_ Velmor");
    o.bills.totalLabel = QStringLiteral("Total Price ");
    o.bills.amountLabel = QStringLiteral("Payable ");
    o.bills.trimmedPreviewFormulas = true;  // a challan of no drawn number reads "Challan #"
    o.bills.otherLinesTakeFoodPercent = true;
    o.bills.totalPricePlain = true;  // the food total as the plain figure, and so in the preview's audit text
    o.bills.membershipColumn = QStringLiteral("Dis4");
    o.bills.ratesFrom = pos::RatesFrom::FrontOffice;
    o.bills.decimals = 0;
    o.bills.chargesHalf = Rounding::HalfAwayFromZero;  // FormatWhole's whole Taka
    o.bills.wholeSubTotal = true;
    o.bills.printedChargesInPoisa = true;
    o.bills.autoPrintRoomZero = true;
    o.bills.settledCopiesShowPayMode = false;
    o.bills.recallShowsTotals = true;
    o.foodSummaryText = QStringLiteral("Summary of total ...");
    o.bills.foodDiscountLabel = QStringLiteral("Discount Food % {pct}");
    o.bills.foodNetLabel = QStringLiteral("Total after discount ...");
    o.bills.beverageDiscountLabel = QStringLiteral("Discount Beverage % {pct}");
    o.multiChequeSet = QStringLiteral("ChequeAccount");
    // "Don't Add" leaves "&Process" as it was and goes to the service box;
    // "&Ser." goes on to the VAT box. The diner's room is looked up only when picked.
    o.billTab.dontAddToProcess = false;
    o.billTab.serviceToVatButton = false;
    o.billTab.roomLookupAsTyped = false;
    // Leaving Amount checks it and asks of an empty or a partial amount;
    // its questions name no default, so Enter answers their first button, Yes.
    o.billTab.amountLeaveAsks = true;
    o.billTab.amountQuestions = pos::EnterAnswers::Yes;
    o.billTab.discountAmountEnterMovesOn = true;
    // A card settlement with no account, or one the ledger lacks, asks for a card.
    o.billTab.cardRefusalNamesCard = true;
    // Every recall empties the advance labels (an advance is chosen after it)
    // and shows a balance of 0.
    o.billTab.recallKeepsAdvance = false;
    o.billTab.recallZeroesBalance = true;
    // "&Advance" only opens the advance list: the cursor stays on the button.
    o.billTab.advanceFocusesGuestName = false;
    // Its food box has no change handling: the half price of "Staff Sales" leaves the mode chosen.
    o.billTab.staffHalfTakesBackPayMode = false;
    // Nor have its percent boxes: a bill loaded at other percents leaves the mode chosen.
    o.billTab.loadTakesBackPayMode = false;
    // A multi payment's tick only sends the cursor to its amount: the account is picked from its list.
    o.billTab.partTickPicksAccount = false;
    o.breakfastTotalBlank = false;

    // ---- what it posts
    o.postings.ledgerOutlet = QStringLiteral("VELMOR");
    o.postings.paidOut = 4;
    o.postings.folioCodeFromBill = true;
    o.postings.postedTitle = QStringLiteral("Velmor Bill");
    o.postings.cityName = QStringLiteral("Velmor");
    o.postings.receiptTextsTrimmed = true;   // the receipt's texts go in trimmed
    o.postings.ownRowCardText = true;        // the card account's own row "FINE DINE(LUNCH)_Velmor"
    o.postings.cardDebitsNameCard = false;   // only the bank's commission row names the card
    o.postings.payModes = fineDiningPayModes(o.postings.payModes);
    // Its card account table has no row for HA0118 to HA0121 (nor for the
    // M-Banking accounts HA0114 and HA0115): a card on one of them, in a card
    // settlement or a multi payment's card part, is charged to it alone.
    pos::routeCards(o.postings.payModes, QStringLiteral("OutletSettlementR"), QStringLiteral("MultiPaymentR"),
                    {"HA0114", "HA0115", "HA0118", "HA0119", "HA0120", "HA0121"});

    // ---- the back office
    required(o.reports).window = QStringLiteral("frmRestReportR");
    required(o.reports).caption = QStringLiteral("Restaurant Reports _|_ Velmor");
    required(o.reports).windowTitle = QStringLiteral("Restaurant Report (Velmor)");
    required(o.reports).outletName = QStringLiteral("Velmor");
    required(o.reports).salesView = QStringLiteral("vwSales_R");
    required(o.reports).itemSalesView = QStringLiteral("vwItemWiseSales_R");
    required(o.reports).itemSalesDayView = QStringLiteral("vwItemWiseSalesDetails_R");
    required(o.reports).staffMealsView = QStringLiteral("vwDailyExeMealsStatement_R");
    required(o.reports).staffMealsDayView = QStringLiteral("vwDailyExeMealsSummary_R");
    required(o.reports).billsView = QStringLiteral("vwRestaurantSalesR");
    required(o.reports).postingView = QStringLiteral("vwAllSalesTips_R");
    required(o.reports).revenueLinesView = QStringLiteral("vwSalesAmt_R");
    required(o.reports).tipsView = QStringLiteral("vwSalesAmtTips_R");
    required(o.reports).summaryRow = 0;
    required(o.reports).summaryName.clear();
    required(o.reports).hiddenButtons = {QStringLiteral("cmdGuestList"), QStringLiteral("cmdReBill")};
    required(o.reports).waiterChoices = {"ALL", "RESTAURANT", "ROOM SERVICE", "BAR-B-Q", "TAKEAWAY", "BANQUET", "CONFERENCE"};
    required(o.reports).waiterListShown = false;
    required(o.reports).mapBreakfastBox = true;
    required(o.reports).advanceWindow = QStringLiteral("frmRestAdvance");  // the main restaurant's booking form
    required(o.reports).refreshOpens = QStringLiteral("frmRestReport");   // the main restaurant's report form
    required(o.reports).lastDateLeavesLocked = true;
    required(o.rebill).window = QStringLiteral("frmRestRebillR");
    required(o.rebill).caption = QStringLiteral("Restaurant Bill Update _|_ Velmor");
    required(o.rebill).right = QStringLiteral("RestRebill3");
    required(o.rebill).routingCaller = QStringLiteral("RebillR");
    // Its rebill lists the business date's settled bills only: no earlier day.
    required(o.rebill).backDate = false;
    required(o.rebill).postingSuffix = QStringLiteral("_Fribo Bar");  // the company row "Rebill Posting_Fribo Bar" too
    required(o.rebill).commissionCity = QStringLiteral("Fribo Bar");
    required(o.rebill).ownRowNamesCard = true;
    required(o.rebill).commissionTextRecordedRate = true;
    required(o.rebill).postedTitle = QStringLiteral("Velmor");
    required(o.rebill).buffetLineCode = true;  // a buffet bill's line "BUFFET", "SBF01"
    // Its form's lists are drop-down lists; Enter in Amount moves on as Tab
    // does and Enter in the pay mode readies Save.
    required(o.rebill).listsTyped = false;
    required(o.rebill).amountEnterOpensPayMode = false;
    required(o.rebill).payEnterReadiesSave = true;
    // Its pay-mode label keeps the bill's earlier pay mode: a chosen room
    // shows no group master there.
    required(o.rebill).chargeToShowsGroupMaster = false;
    // The bookings are the main restaurant's: its table and its series (its
    // card routing a caller of its own); the fine-dining form takes the advance as an amount alone (no
    // pay mode, no charge-to) and posts nothing.
    required(o.bookings).window = QStringLiteral("frmRestAdvanceR");
    required(o.bookings).routingCaller = QStringLiteral("FineDiningAdvance");  // posts nothing today
    required(o.bookings).caption = QStringLiteral("Restaurant Advance _|_ Velmor");
    required(o.bookings).payModes.clear();
    required(o.bookings).refusesBackDate = false;  // an earlier booking date is taken as typed
    required(o.bookings).companyList = false;      // its company box is a plain box
    required(o.bookings).multiLineNotes = true;    // its Details and Remarks take several lines
    required(o.bookings).wordsTakaOnly = false;
    required(o.bookings).pickerWindow = QStringLiteral("frmRestAdvanceListR");
    required(o.bookings).pickerCaption = QStringLiteral("Advance List _|_ Velmor");
    required(o.bookings).reportOutlet = 4;
    required(o.bookings).reportView = QStringLiteral("vwRestaurantCollection_R");
    required(o.bookings).reportName = QStringLiteral("Restaurant (Velmor)");
    // Its report options: the main restaurant's rows on its own views, each
    // on its own template where it has one, under its own report names; its
    // executive meals from the hotel-wide views, its control chart over every
    // bill of the period, its item-wise sales and inventory report over every
    // kept line of its own order table.
    o.reportRows.templates = {{"rptDtoDRestSalesCharge.rpt", "rptDtoDRestSalesCharge_R.rpt"},
                              {"rptRestDateWiseSlae.rpt", "rptRestDateWiseSlae_R.rpt"},
                              {"rptRestCollection.rpt", "rptRestCollection_R.rpt"},
                              {"rptRestItemWiseSlaeNew.rpt", "rptRestItemWiseSlaeNew_R.rpt"},
                              {"rptRestItemWiseSlaeNewBF.rpt", "rptRestItemWiseSlaeNew_RBF.rpt"},
                              {"rptRestControl.rpt", "rptRestControl_R.rpt"},
                              {"rptDtoDRestItemWiseSales.rpt", "rptDtoDRestItemWiseSales_R.rpt"}};
    o.reportRows.changes = {
        {.control = "Option13", .view = "vwDailyExeMealsSummary"},
        {.control = "Option14", .view = "vwDailyExeMealsStatement"},
        {.control = "Option16", .variantNames = "Date To Date Velmor Sales (%1)"},
        {.control = "Option17", .reportName = "Multi Payment Receive (Velmor)"},
        {.control = "OptionRestAll", .reportName = "DAILY All REVENUE STATEMENT (Velmor)"},
        {.control = "OptionRestControl", .reportName = "Date To Date Control Chart(Velmor)", .oneChart = true,
         .filters = QVector<ReportFilter>{}},
        {.control = "OptItemWiseInventory", .view = "{linesTable}", .reportName = "Restaurant Sales (Velmor)",
         .filters = QVector<ReportFilter>{{"cancel", {"N"}, false}}},
    };
    required(o.reports).options = restaurantReportOptions(o);
    return o;
}

std::vector<schema::Step> fineDiningSteps(const Outlet& o)
{
    std::vector<schema::Step> steps = outletSteps(o);
    // The rebill's card rows take a fixed commission of 3.5 %: a routing row
    // of its caller for every routed card (an installation may change them).
    if (o.rebill)
        steps.push_back(QStringLiteral("INSERT INTO CityRouteOverrides(Caller, CardType, SchemeAccount, BankAccount, "
                                       "LinkS1, FixedPct, Unrouted) SELECT '%1', CardType, NULL, NULL, NULL, 3.5, 0 "
                                       "FROM CityCardTypes")
                            .arg(required(o.rebill).routingCaller));
    return steps;
}

}  // namespace hotel::outlets
