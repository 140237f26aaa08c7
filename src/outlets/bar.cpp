#include "bar.h"

#include "accounts/cityposting.h"

namespace hotel::outlets {

namespace {

// The bar's seven pay modes, in its list's order. None charges a room; the
// card, M-Banking, bank-cheque and complimentary bills go to the city ledger.
QVector<pos::PayModeRule> barPayModes()
{
    using pos::AmountColumn;
    using pos::ChargeTo;
    using pos::Ledger;
    using pos::Ref;
    pos::PayModeRule cash;
    cash.mode = QStringLiteral("Cash");
    cash.receipt = true;
    cash.column = AmountColumn::Cash;
    cash.detail = QStringLiteral("{mode}");
    cash.chargeToZero = true;
    cash.takesAdvance = true;

    pos::PayModeRule card;
    card.mode = QStringLiteral("Credit Card");
    card.receipt = true;
    card.ledger = Ledger::Card;
    card.chargeTo = ChargeTo::Account;
    card.routingCaller = QStringLiteral("BarSettlement");
    card.column = AmountColumn::Card;
    card.detail = QStringLiteral("{chargeTo}");
    card.ledgerType = QStringLiteral("Credit Card");
    card.tips = true;
    card.takesAdvance = true;

    // M-Banking and bank cheques: one row on the account, under "Others".
    pos::PayModeRule mBanking;
    mBanking.mode = QStringLiteral("M-Banking");
    mBanking.ledger = Ledger::Account;
    mBanking.chargeTo = ChargeTo::Account;
    mBanking.column = AmountColumn::Void;
    mBanking.detail = QStringLiteral("{chargeTo}");
    mBanking.ledgerType = QStringLiteral("Others");
    mBanking.tips = true;
    mBanking.takesAdvance = true;
    pos::PayModeRule cheque = mBanking;
    cheque.mode = QStringLiteral("Bank Cheque");

    pos::PayModeRule complimentary;
    complimentary.mode = QStringLiteral("Complimentary");
    complimentary.ledger = Ledger::Account;
    complimentary.chargeTo = ChargeTo::Account;
    complimentary.column = AmountColumn::Comp;
    complimentary.detail = QStringLiteral("{mode}");
    complimentary.cancelMark = true;
    complimentary.ledgerType = QStringLiteral("Complimentary");
    complimentary.ref = Ref::KotNo;
    complimentary.freeOfServiceVat = true;

    pos::PayModeRule voided;
    voided.mode = QStringLiteral("Void");
    voided.detail = QStringLiteral("{mode}");
    voided.chargeToZero = true;
    voided.cancelMark = true;

    pos::PayModeRule multi;
    multi.mode = QStringLiteral("Multi Payment");
    multi.ledger = Ledger::Parts;
    multi.detail = fourPartsDetail();  // each amount plain: "Company:  :0"
    multi.routingCaller = QStringLiteral("BarMultiPayment");
    multi.chargeToZero = true;
    multi.reason = false;
    multi.takesAdvance = true;

    return {cash, card, mBanking, cheque, complimentary, voided, multi};
}

}  // namespace

QString barRebillCaller() { return QStringLiteral("RebillBar"); }

Outlet describeBar()
{
    // The main restaurant's values where the bar does as it does (the
    // kitchen remarks and courses, the waiters by name, the bill's rates and
    // rounding, the audit texts, the booking modes), its own below; what the
    // main restaurant has and the bar has not is taken away explicitly.
    Outlet o = describeMainRestaurant();
    o.bills.chargeToAsTyped = true;  // the settled row keeps the charge-to as the cashier typed it
    o.billTab.givenAwayFocusesReason = true;  // every mode that brings no money: the reason box next

    // ---- identity and the order tab
    o.id.key = QStringLiteral("bar");
    o.id.heading = QStringLiteral("Tolvex Bar");
    // The service entry's close asks the bar; the night audit's does not.
    o.id.dayCloseMessage = QStringLiteral(" 'BAR' Bill is pending...");
    o.id.nightAuditMessage.clear();
    o.orders.window = QStringLiteral("frmRestOrderK");
    // Its count is empty when the program starts; unloading does not reset it.
    o.billCountForRun = true;
    // The bar's questions answer No on Enter, its not-found question among them.
    o.orders.itemNotFound = pos::EnterAnswers::No;
    o.orders.caption = QStringLiteral("Bar Order");
    o.bills.chargesHalf = Rounding::HalfAwayFromZero;  // the bill's figures are FormatMoney's, as the restaurant's
    o.orders.linesTable = QStringLiteral("salesK");
    o.orders.linesServiceVat = false;
    o.orders.printedCancelMessage = QStringLiteral("Printed bill can not be canceled...!!!");
    o.mealWindow = QStringLiteral("frmRestaurantModuleK");  // kept by name; the bar never opens it
    o.mealChooser = false;
    // No meal chooser after the order type: Enter goes on to the waiter; a
    // filled quantity goes straight to the ticket number.
    o.lineEntry.orderTypeEnterToWaiter = true;
    o.lineEntry.quantityEnterToKot = true;
    o.lineEntry.unknownNameEmpties = true;
    // A printed bill's line may still be lowered (its cancel stays refused).
    o.lineEntry.printedQuantityKept = false;
    // A typed name takes the code and price of the entry last picked.
    o.lineEntry.nameTakesFirstListed = false;
    o.lineEntry.continueToItemName = true;
    o.lineEntry.itemEditAtLoad = false;
    required(o.kitchen).ticketButtonAtLoad = false;
    o.mealCaption = QStringLiteral("Options");
    o.orderTypes = {QStringLiteral("BAR")};
    o.openItems = false;
    o.courseTools = false;
    o.fnbBox = true;  // cboFNB, hidden on the order tab
    o.membershipTool = false;
    // Its Process neither enables the diner's room list nor asks for a room:
    // once a bill without a header has disabled the list, it stays so until
    // the window is loaded again.
    o.billTab.processOffersRoom = false;
    o.pendingRoomLabel = QStringLiteral("R{room}");
    // A picked line's outlet back to its mark: the restaurant, the kitchen
    // outlet, the pool-side and the coffee-lounge outlets.
    o.lineOutletCodes = {{"Restaurant", "_QAM"}, {"Orrisa", "_TEW"}, {"Tamsel", "_YEL"}, {"Zemira", "_NUP"}};
    // "Don't Add" leaves "&Process" as it was and goes to the service box;
    // "&Ser." goes on to the VAT box. The diner's room is looked up only when picked.
    // A new table starts with one cover, and one without open lines goes
    // straight to the waiter: "BAR" is the only order type.
    o.lineEntry.newTableToWaiter = true;
    o.lineEntry.newTablePax = QStringLiteral("1");
    // The waiter found, the cursor goes on to the item code past that one cover.
    o.lineEntry.waiterToItemCode = true;
    o.billTab.dontAddToProcess = false;
    o.billTab.serviceToVatButton = false;
    o.billTab.roomLookupAsTyped = false;
    o.billTab.discountAmountEnterMovesOn = true;
    // Charge To is a drop-down list: an account is picked, never typed.
    o.billTab.chargeToTyped = false;
    // Pay Mode is a drop-down list too: a mode is picked from it, never typed.
    o.billTab.payModeTyped = false;
    // Every recall empties the advance labels (an advance is chosen after it)
    // and shows a balance of 0.
    o.billTab.recallKeepsAdvance = false;
    o.billTab.recallZeroesBalance = true;
    // "&Advance" only opens the advance list: the cursor stays on the button.
    o.billTab.advanceFocusesGuestName = false;
    // Its food box has no change handling: the half price of "Staff Sales" leaves the mode chosen.
    o.billTab.staffHalfTakesBackPayMode = false;
    // Its food box has no change handling: the beverage percent and the
    // discount amount alone take back the pay mode.
    o.billTab.foodEditTakesBackPayMode = false;
    // Enter in the beverage percent or the discount amount takes the pay mode back.
    o.billTab.discountEnterLocksPayMode = true;
    o.breakfastTotalBlank = false;

    // ---- the catalogue: Menu rows of outlet 'BAR', which the bar's lists
    // show without an outlet mark
    required(o.catalogue).outlet = QStringLiteral("BAR");
    required(o.catalogue).outletChoices = {QStringLiteral("BAR")};
    required(o.catalogue).window = QStringLiteral("frmRestMenuK");
    required(o.catalogue).caption = QStringLiteral("Menu Entry _|_Tolvex  Bar ...");
    required(o.catalogue).kitchens = {"Restaurant", "Hard Drink", "Soft Drink", "Cocktail", "Others"};
    required(o.catalogue).defaultKitchen = QStringLiteral("Others");
    required(o.catalogue).serviceTypes = {"BAR", "Bar-B-Q", "Restaurant", "Room Service", "Coffee Shop", "Others"};
    required(o.catalogue).defaultServiceType = QStringLiteral("BAR");
    required(o.catalogue).questionsShowIcon = true;  // Update's and Delete's questions
    required(o.catalogue).printTitle = QStringLiteral("Tolvex Bar Menu");
    required(o.catalogue).printWindowTitle = QStringLiteral("Restaurant Report");
    required(o.catalogue).deleteControl = QStringLiteral("cmdDelete");
    required(o.catalogue).printControl = QStringLiteral("cmdPrint");
    // The main restaurant's stock buttons, shown, and the inventory report.
    required(o.catalogue).inventoryButtons.append(
        {QStringLiteral("cmdReport"), QStringLiteral("&Report"), QStringLiteral("frmMaterialInventoryReport")});
    required(o.catalogue).inventoryButtonsShown = true;
    required(o.catalogue).shortCode.clear();
    required(o.catalogue).excludedOutlet.clear();
    required(o.catalogue).listsOwnOnly = true;

    // ---- kitchen tickets: the bar's own lines on the bar ticket, the
    // kitchen's lines on the kitchen's ticket; each marks what it showed.
    // The bar ticket prints at every press, with no line to send too; the
    // kitchen's only when it has lines.
    required(o.kitchen).ticketTemplates = {QStringLiteral("rptRest_KOT_3.rpt")};
    required(o.kitchen).sentFlug = 9;
    required(o.kitchen).ticketGroups = {
        {QStringLiteral("Restaurant"), true, QStringLiteral("rptRest_KOT_3.rpt"), QStringLiteral("Tolvex Bar (Bar Item)"),
         true},
        {QStringLiteral("Restaurant"), false, QStringLiteral("rptRest_KOT_1.rpt"), QStringLiteral("Tolvex Bar")}};
    required(o.kitchen).courseTemplate = QStringLiteral("rptRestsurent_Pesk_K_KOT_Fire.rpt");
    // The hidden fire panel: the "Orrisa" kitchen's lines on the coffee
    // lounge's first ticket, every other line on its other kitchens' ticket.
    required(o.kitchen).fire = FireSplit{QStringLiteral("Orrisa"), QStringLiteral("rptRest_KOT_Cof_Sodra.rpt"),
                                         QStringLiteral("rptRest_KOT_Cof_Kallum.rpt")};
    required(o.kitchen).outletName = QStringLiteral("Tolvex Bar (Bar Item)");

    // ---- tables: the table change alone; the bar has no bill split and no buffets
    o.tables = Tables{};
    required(o.tables).changeWindow = QStringLiteral("frmTableChangeK");
    o.buffets.reset();

    // ---- the bill
    o.bills.headerTable = QStringLiteral("tblDiscountK");
    o.bills.discountTable = QStringLiteral("AllResDiscountK");
    o.bills.linesTable = QStringLiteral("SalesSubK");
    o.bills.settledTable = QStringLiteral("billK");
    o.bills.titles = {};
    o.bills.titleOther = QStringLiteral("Bar Bill");
    o.bills.settledTitleOther = QStringLiteral("Bar Bill");
    o.bills.printTemplate = QStringLiteral("rptRestsurent_Pesk_K.rpt");
    o.bills.trimmedPreviewFormulas = true;  // its preview and print pass their values without outer blanks
    o.bills.totalPricePlain = true;         // its food total as the plain figure
    o.bills.totalLabel = QStringLiteral("Total Price ");
    o.bills.amountLabel = QStringLiteral("Payable ");
    o.bills.payModeWindow = QStringLiteral("frmRestpPaymodeK");
    o.bills.payModeCaption = QStringLiteral("Message _|_Tolvex  Bar ...");
    // The third of the six outlet percentages, for food and beverage alike.
    o.bills.membershipColumn = QStringLiteral("Dis3");
    o.bills.foodDiscountLabel = QStringLiteral("Discount Food % {pct}");
    o.bills.foodNetLabel = QStringLiteral("Total after discount ...");
    o.bills.beverageDiscountLabel = QStringLiteral("Discount Beverage % {pct}");
    o.bills.discountOfPayable = true;
    // The settled bill's automatic print shows the header's room as stored,
    // 0 for a table bill, as its duplicate does.
    o.bills.autoPrintRoomZero = true;

    // ---- postings: the city ledger only
    o.postings.ledgerOutlet = QStringLiteral("BAR");
    o.postings.postsToFolio = false;
    o.postings.paidOut = 3;
    o.postings.postedTitle = QStringLiteral("Bar Bill");
    o.postings.cityName = QStringLiteral("Bar");
    o.postings.payModes = barPayModes();
    o.postings.cardSuffix = QStringLiteral("_Bar");
    o.postings.commissionSuffix = QStringLiteral("_Tolvex Bar");
    o.postings.partsSwapSuffixes = true;
    o.postings.ownRowCardText = true;
    o.postings.tipsText = QStringLiteral("TIPS");
    o.postings.partsChequeText = QStringLiteral("{type}_{city}");

    // ---- table bookings with an advance, on the main restaurant's pay
    // modes and card routing
    required(o.bookings).window = QStringLiteral("frmRestAdvanceK");
    required(o.bookings).routingCaller = QStringLiteral("BarAdvance");
    required(o.bookings).caption = QStringLiteral("Advance _|_ Tolvex Bar ...");
    required(o.bookings).heading = QStringLiteral("BAR Advance Payment Form");
    required(o.bookings).voucher = QStringLiteral("rptRestAdvanceK.rpt");
    required(o.bookings).series = QStringLiteral("BarAdvance");
    required(o.bookings).advanceTable = QStringLiteral("tblRestaurantAdvanceK");
    required(o.bookings).pickerWindow = QStringLiteral("frmRestAdvanceListK");
    required(o.bookings).pickerCaption = QStringLiteral("Advance List _|_Tolvex  Bar ...");
    required(o.bookings).pickerCloseCaption = QStringLiteral("&Close");
    required(o.bookings).reportOutlet = 3;
    required(o.bookings).reportView = QStringLiteral("vwRestaurantCollection_K");
    required(o.bookings).reportTemplate = QStringLiteral("rptRestCollection_KAdv.rpt");
    required(o.bookings).reportName = QStringLiteral("Bar");
    required(o.bookings).reportSuffix = QStringLiteral(" (Tolvex Bar)");
    // The advance in words is the words alone, at the save as at the update;
    // an earlier booking date is taken as picked.
    required(o.bookings).wordsTakaOnly = false;
    required(o.bookings).refusesBackDate = false;

    // ---- the rebill: the business date's bills, seven modes, a fixed
    // commission kept as the routing rows of its own caller; no back-date
    // opener in the city ledger's modify window
    required(o.rebill).window = QStringLiteral("frmRestRebillK");
    required(o.rebill).caption = QStringLiteral("Bill Update _|_Tolvex  Bar ...");
    required(o.rebill).right = QStringLiteral("RestRebill2");
    required(o.rebill).routingCaller = barRebillCaller();
    required(o.rebill).payModes = {"Cash", "Credit Card", "M-Banking", "Bank Cheque", "Complimentary", "House Use", "Void"};
    required(o.rebill).backDate = false;
    required(o.rebill).postingSuffix = QStringLiteral("_Bar");
    required(o.rebill).ownRowNamesCard = true;
    // The account's own row names it as the charge-to list holds it (blanks
    // kept), as its Card does; only its AC_NAME is the trimmed name.
    required(o.rebill).ownRowNameAsChosen = true;
    required(o.rebill).cardAsChosen = true;
    required(o.rebill).commissionTextRecordedRate = true;
    // Its window: Enter in the pay mode readies Save, both lists take only
    // their entries, and choosing an account leaves the earlier pay mode shown.
    required(o.rebill).payEnterReadiesSave = true;
    required(o.rebill).listsTyped = false;
    required(o.rebill).chargeToShowsGroupMaster = false;

    // ---- the report form and the views of the bar's bills; the executive
    // meals views are the main restaurant's, which every outlet's form reads
    required(o.reports).window = QStringLiteral("frmRestReportK");
    required(o.reports).caption = QStringLiteral("Restaurant Reports _|_Tolvex  Bar ...");
    required(o.reports).windowTitle = QStringLiteral("Tolvex Bar Report");
    required(o.reports).outletName = QStringLiteral("Tolvex Bar");
    required(o.reports).salesView = QStringLiteral("vwSales_K");
    required(o.reports).itemSalesView = QStringLiteral("vwItemWiseSales_K");
    required(o.reports).itemSalesDayView = QStringLiteral("vwItemWiseSalesDetails_K");
    required(o.reports).billsView = QStringLiteral("vwRestaurantSales_K");
    required(o.reports).postingView = QStringLiteral("vwAllSalesTips_K");
    required(o.reports).revenueLinesView = QStringLiteral("vwSalesAmt_K");
    required(o.reports).tipsView = QStringLiteral("vwSalesAmtTips_K");
    required(o.reports).summaryRow = 2;
    required(o.reports).summaryName = QStringLiteral("VELK LOUNGE");
    required(o.reports).breakfastList = false;
    // Its order-type list is kept on the form, not shown; no report reads it.
    required(o.reports).waiterChoices = {"ALL", "RESTAURANT", "ROOM SERVICE", "BAR-B-Q", "TAKEAWAY", "BANQUET", "CONFERENCE"};
    required(o.reports).waiterListShown = false;
    required(o.reports).kitchenListTyped = true;
    // The kitchen list lies below the form's lower edge too; no report reads it.
    required(o.reports).kitchenListShown = false;
    // Its report options: the main restaurant's rows on the bar's views, with
    // the bar's own templates and report names, its control chart over every
    // bill but the conference charge, and the hidden one-day statement.
    const ReportFilter noConference{QStringLiteral("scode"), {QStringLiteral("JSC01")}, true};
    o.reportRows.templates = {{"rptDtoDRestSalesCharge.rpt", "rptDtoDRestSalesCharge_K.rpt"},
                              {"rptRestDateWiseSlae.rpt", "rptRestDateWiseSlae_K.rpt"},
                              {"rptRestCollection.rpt", "rptRestCollection_K.rpt"},
                              {"rptRestItemWiseSlaeNew.rpt", "rptRestItemWiseSlaeNew_K.rpt"},
                              {"rptRestItemWiseSlaeNewBF.rpt", "rptRestItemWiseSlaeNew_K_FB.rpt"},
                              {"rptRestaurantSalesSummary.rpt", "rptRestaurantSalesSummary_B.rpt"},
                              {"rptRestControl.rpt", "rptRestControl_K.rpt"}};
    o.reportRows.changes = {
        {.control = "OptionRestSales", .caption = "RESTAURANT SALES SUMMARY"},
        {.control = "Option16", .variantNames = "Date To Date Tolvex Bar Sales (%1)"},
        {.control = "Option17", .reportName = "Multi Payment Receive (Tolvex Bar)"},
        {.control = "OptionRestAll", .reportName = "DAILY All REVENUE STATEMENT (Tolvex Bar)"},
        {.control = "OptionRestControl", .reportName = "Date To Date Control Chart (Tolvex Bar)", .oneChart = true,
         .filters = QVector<ReportFilter>{noConference}},
        {.control = "OptItemWiseInventory", .reportName = "Bar"},
        // Below the fixed form's lower edge, out of the staff's reach: the
        // whole sales list and the two executive-meals reports.
        {.control = "Option1", .hidden = true},
        {.control = "Option13", .hidden = true},
        {.control = "Option14", .hidden = true},
    };
    ReportOption old;
    old.control = QStringLiteral("Option18");
    old.caption = QStringLiteral("Old Report");
    old.shown = false;
    old.busyPointer = false;
    old.templ = QStringLiteral("rptRestControl_K_old.rpt");
    old.view = QStringLiteral("{postingView}");
    old.dateColumn = QStringLiteral("date");
    old.reportingDay = true;
    old.filters = {{QStringLiteral("payment"), {"Void", "Complimentary", "House Use"}, true}, noConference};
    old.order = QStringLiteral("itemid");
    old.formulas = {{"forDate", "{day}"}, {"forReportName", "DAILY All REVENUE STATEMENT (Tolvex Bar)"}};
    o.reportRows.own = {old};
    required(o.reports).options = restaurantReportOptions(o);
    return o;
}

}  // namespace hotel::outlets
