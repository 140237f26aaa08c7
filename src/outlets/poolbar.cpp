#include "poolbar.h"

#include "pos/paymodes.h"

namespace hotel::outlets {

namespace {

QString haCode(int n) { return QStringLiteral("HA%1").arg(n, 4, 10, QLatin1Char('0')); }

}  // namespace

Outlet describePoolBar()
{
    Outlet o = describeMainRestaurant();
    o.bills.chargeToAsTyped = true;  // the settled row keeps the charge-to as the cashier typed it
    o.billTab.givenAwayFocusesReason = true;  // every mode that brings no money: the reason box next
    o.id.key = QStringLiteral("poolbar");
    o.id.heading = QStringLiteral("Qird");
    // Neither day close asks it: an open bill of the day does not hold them.
    o.id.dayCloseMessage.clear();
    o.id.nightAuditMessage.clear();

    // ---- the menu master: its rows are outlet 'Qird'; the order lists show every item
    required(o.catalogue).outlet = QStringLiteral("Qird");
    required(o.catalogue).outletChoices = {"Qird", "Tessaro", "Velmor", "Vantor", "Brindlemoor"};
    required(o.catalogue).window = QStringLiteral("frmRestMenuS");
    required(o.catalogue).caption = QStringLiteral("Restaurant Menu Entry _|_ Qird");
    required(o.catalogue).serviceTypes = {"Bar", "Restaurant", "Coffee Shop", "Fine Dine", "BBQ", "Buffet Menu", "Others"};
    required(o.catalogue).defaultServiceType = QStringLiteral("Bar");
    required(o.catalogue).questionsShowIcon = true;  // Update's and Delete's questions
    required(o.catalogue).newEnablesGrid = true;
    required(o.catalogue).printTitle = QStringLiteral("Restaurant Menu (Qird)");
    required(o.catalogue).shortCode = QStringLiteral("QRD");
    required(o.catalogue).excludedOutlet.clear();

    // ---- orders: one order type, whose meal gives the bill's code
    o.orders.window = QStringLiteral("frmRestOrderS");
    // Its count starts empty when the form loads, a Refresh's load too.
    o.billCountForRun = false;
    // Its not-found question names no default: its first button, Yes.
    o.orders.itemNotFound = pos::EnterAnswers::Yes;
    o.orders.caption = QStringLiteral("Restaurant Order _|_ Qird");
    o.orders.linesTable = QStringLiteral("salesS");
    o.mealWindow = QStringLiteral("frmRestaurantModuleS");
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
    o.orderTypes = {QStringLiteral("BAR")};
    // The meal chooser's code table: "Bakery" takes digit 3, and its own
    // order type "BAR" is none of its six, so choosing a meal leaves the
    // service code as it was. The settlement's own names "Fribo Bar" for
    // digit 2 (so a bill of "ROOM SERVICE(LUNCH)" is filed under the
    // default), and there "BAR(meal)" takes the meal's letter and the
    // restaurant's digit.
    o.typeDigits = {{"RESTAURANT", '1'}, {"ROOM SERVICE", '2'}, {"Bakery", '3'}, {"TAKEAWAY", '4'},
                    {"BANQUET", '5'},    {"CONFERENCE", '6'}};
    o.settledTypeDigits = {{"RESTAURANT", '1'}, {"Fribo Bar", '2'}, {"Bakery", '3'}, {"TAKEAWAY", '4'},
                           {"BANQUET", '5'},    {"CONFERENCE", '6'}, {"BAR", '1'}};
    o.openItems = false;
    o.orders.printedCancelMessage = QStringLiteral("Printed bill can not be canceled...!!!");
    o.mealChooserModeless = true;
    o.pendingRoomLabel = QStringLiteral("R{room}");
    // A picked line's outlet back to its mark in the item lists, as the pool bar delivers them.
    o.lineOutletCodes = {{"Tamsel", "_QOM"}, {"Orrisa", "_ZEL"}, {"Restaurant", "_RST"}, {"Fribo Bar", "_WUT"},
                         {"Zemira", "_JIX"}};

    // ---- kitchen tickets: the lines not sent yet, marked sent (9) once printed
    required(o.kitchen).ticketTemplates = {QStringLiteral("rptRest_KOT_5.rpt"), QStringLiteral("rptRest_KOT_55.rpt")};
    required(o.kitchen).skipsFlug = 9;
    required(o.kitchen).sentFlug = 9;
    required(o.kitchen).outletName = QStringLiteral("Qird Bill");
    // The hidden fire panel: the lines of the "Orrisa" kitchen on a ticket of
    // their own, every other line on the other kitchens' ticket.
    required(o.kitchen).fire = FireSplit{QStringLiteral("Orrisa"), QStringLiteral("rptRest_KOT_Vey_Sodra.rpt"),
                                         QStringLiteral("rptRest_KOT_Vey_Kallum.rpt")};

    // ---- tables: waiters by number; the main restaurant's split
    required(o.tables).changeWindow = QStringLiteral("frmTableChangeS");
    required(o.tables).changeInArea = true;  // a child of the main window
    required(o.tables).waiterByName = false;
    required(o.tables).waiterListed = false;
    // Working rows of its own, for the day it gets a split window of its own.
    required(o.tables).splitTable = QStringLiteral("salesSeperatorS");
    required(o.tables).splitWindow.clear();
    required(o.tables).orderSplitWindow = QStringLiteral("frmRestaurantSplit");

    // ---- buffets: the buffets on its bills are the shared link rows; no composer of its own
    required(o.buffets).window.clear();

    // ---- bills: its own tables, srt2's rates, to the whole Taka
    o.bills.headerTable = QStringLiteral("tbldiscountS");
    o.bills.discountTable = QStringLiteral("AllResDiscountS");
    o.bills.linesTable = QStringLiteral("salesSubS");
    o.bills.settledTable = QStringLiteral("billS");
    o.bills.titles = {};
    o.bills.titleOther = QStringLiteral("Qird Bill");
    o.bills.settledTitleOther = QStringLiteral("Qird Bill");
    o.bills.printTemplate = QStringLiteral("rptRestsurent_Pesk_S.rpt");
    o.bills.autoPrintRoomZero = false;  // its settled copy shows a stored room 0 empty
    o.bills.trimmedPreviewFormulas = true;  // its preview and print pass their values without outer blanks
    o.bills.settledCopiesShowPayMode = false;
    o.bills.payModeWindow = QStringLiteral("frmRestpPaymodeS");
    o.bills.payModeCaption = QStringLiteral("Message _|_ Qird");
    o.bills.complimentaryAnswer = QStringLiteral("Complimentary");
    o.bills.previewComplimentaryWord = QStringLiteral("Complementary");  // the preview's word is the option's caption
    o.bills.membershipColumn = QStringLiteral("Dis5");
    o.bills.ratesFrom = pos::RatesFrom::FrontOffice;
    o.bills.decimals = 0;
    o.bills.chargesHalf = Rounding::HalfAwayFromZero;  // FormatWhole's whole Taka
    // Its recall ends with the bill procedure, which shows the food total and
    // the payable at once (a discount amount is then a share of that total).
    o.bills.recallShowsTotals = true;
    // Its net with the service charge stored to the whole Taka, its food
    // total shown in plain decimal form ("1234"); its print
    // shows the two charges with their poisa ("156.00", the VAT grouped),
    // its settled copy a room 0 as "0".
    o.bills.wholeSubTotal = true;
    o.bills.totalPricePlain = true;
    o.bills.printedChargesInPoisa = true;
    o.bills.autoPrintRoomZero = true;
    // The bill tab's captions of the food total and the amount received.
    o.bills.totalLabel = QStringLiteral("Total Price ");
    o.bills.amountLabel = QStringLiteral("Payable ");
    o.bills.foodDiscountLabel = QStringLiteral("Food Discount % {pct}");
    o.bills.beverageDiscountLabel = QStringLiteral("Beverage Discount % {pct}");
    o.multiChequeSet = QStringLiteral("ChequeAccount");
    // "Don't Add" leaves "&Process" as it was and goes to the service box;
    // "&Ser." goes on to the VAT box. The diner's room is looked up only when picked.
    o.billTab.dontAddToProcess = false;
    o.billTab.serviceToVatButton = false;
    o.billTab.roomLookupAsTyped = false;
    // Charge To is a drop-down list: an account or a room is picked, never typed.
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
    // Nor have its percent boxes: a bill loaded at other percents leaves the mode chosen.
    o.billTab.loadTakesBackPayMode = false;
    // A multi payment's tick only sends the cursor to its amount: the account is picked from its list.
    o.billTab.partTickPicksAccount = false;
    o.breakfastTotalBlank = false;
    // The item list's seventh and twelfth headings as the pool bar's tab names them (over the PAX and the order type).
    o.billTab.itemHeadings = {"Code", "Item Name", "Quantity", "U. Price", "T. Price", "Table #", "Bill #",
                              "KOT #", "Date", "Time", "Waiter", "PAX", "User Id"};

    // ---- postings: ledger word "Qird", folio lines of outlet 5 under the bill's code
    o.postings.ledgerOutlet = QStringLiteral("QIRD");
    o.postings.paidOut = 5;
    o.postings.folioCodeFromBill = true;
    o.postings.cityName = QStringLiteral("Qird");
    o.postings.ownRowCardText = true;
    o.postings.cardDebitsNameCard = false;   // only the bank's commission row names the card
    o.postings.tipsText = QStringLiteral("TIPS");
    o.postings.partsChequeNeedsCard = true;
    // The multi payment's detail names the cash, company and card parts
    // alone; the charge rows of the account modes (company, M-Banking, bank
    // cheque, the modes that bring no money) carry no particulars: only the
    // card rows and the tips rows have a text of their own.
    for (pos::PayModeRule& r : o.postings.payModes) {
        r.reasonTrimmed = false;  // every mode's reason stored as typed
        if (r.ledger == pos::Ledger::Parts) {
            r.detail = threePartsDetail();
            r.partsAmountBlank = false;
        }
        if (r.ledger == pos::Ledger::Account)
            r.particular.clear();
        // Its settled row: a void bill's amount in the void column, a bill
        // of M-Banking, a bank cheque or a mode the table does not name in
        // the credit column (the reason not stored), where the main
        // restaurant's row leaves a void bill's amount out and files those
        // modes' amounts as void.
        if (r.mode == QLatin1String("Void"))
            r.column = pos::AmountColumn::Void;
        if (r.ledger == pos::Ledger::Account && r.ledgerType == QLatin1String("Others"))
            r.column = pos::AmountColumn::Credit;
    }
    o.postings.postedTitle = QStringLiteral("Qird Bill");
    // Its card-account routing table has no row for HA0118 to HA0121 (nor
    // for the M-Banking accounts HA0114 and HA0115): a card on one of them,
    // in a card settlement or a multi payment's card part, is charged to it
    // alone.
    pos::routeCards(o.postings.payModes, QStringLiteral("OutletSettlementS"), QStringLiteral("MultiPaymentS"),
                    {"HA0114", "HA0115", "HA0118", "HA0119", "HA0120", "HA0121"});

    // ---- table bookings: the main restaurant's book, numbers and collection view;
    // the advance an amount alone (no pay mode, no charge-to, nothing posted)
    required(o.bookings).window = QStringLiteral("frmRestAdvanceS");
    required(o.bookings).routingCaller = QStringLiteral("PoolBarAdvance");  // posts nothing today
    required(o.bookings).caption = QStringLiteral("Restaurant Advance _|_ Qird");
    required(o.bookings).payModes.clear();
    required(o.bookings).refusesBackDate = false;  // an earlier booking date is taken as typed
    required(o.bookings).wordsTakaOnly = false;    // the advance in words alone
    required(o.bookings).refundReopens = false;    // the refunded booking stays in hand for its cancel
    required(o.bookings).companyList = false;      // its company box is a plain box
    required(o.bookings).pickerWindow = QStringLiteral("frmRestAdvanceListS");
    required(o.bookings).pickerCaption = QStringLiteral("Advance List _|_ Qird");
    required(o.bookings).reportOutlet = 5;

    // ---- the report form
    required(o.reports).window = QStringLiteral("frmRestReportS");
    required(o.reports).caption = QStringLiteral("Restaurant Reports _|_ Qird");
    required(o.reports).outletName = QStringLiteral("Qird");
    // Its "Advance" opens the main restaurant's booking form, as fine dining's does.
    required(o.reports).advanceWindow = QStringLiteral("frmRestAdvance");
    required(o.reports).itemSalesView = QStringLiteral("vwItemWiseSales_S");
    required(o.reports).itemSalesDayView = QStringLiteral("vwItemWiseSalesDetails_S");
    required(o.reports).billsView = QStringLiteral("vwRestaurantSales_S");
    required(o.reports).postingView = QStringLiteral("vwAllSalesTips_S");
    required(o.reports).revenueLinesView = QStringLiteral("vwSalesAmt_S");
    required(o.reports).tipsView = QStringLiteral("vwSalesAmtTips_S");
    required(o.reports).summaryRow = 0;
    required(o.reports).summaryName.clear();
    // Kept on the form and never shown: its order-type list (always "ALL"),
    // "MAP BREAKFAST", the business date as text and the "Food/Beverage
    // Report" option; and two masked date boxes that do nothing.
    required(o.reports).waiterChoices = {"ALL", "RESTAURANT", "ROOM SERVICE", "BAR-B-Q", "TAKEAWAY", "BANQUET", "CONFERENCE"};
    required(o.reports).waiterListShown = false;
    // Its form disables none of its lists: the kitchen box is open from the start.
    required(o.reports).kitchenListShut = false;
    required(o.reports).mapBreakfastBox = true;
    required(o.reports).businessDateBox = true;
    required(o.reports).maskedDateBoxes = true;
    required(o.reports).inertOptions = {QStringLiteral("Food/Beverage Report")};
    // Its report options: the main restaurant's rows, the templates it
    // prints in a layout of its own, the report names it prints under, and
    // its control chart over every posting line of the period with no
    // order-type choice; the collection report on the form but never shown.
    o.reportRows.templates = {{"rptDtoDRestSalesCharge.rpt", "rptDtoDRestSalesCharge_S.rpt"},
                              {"rptRestControl.rpt", "rptRestControl_S.rpt"},
                              {"rptRestDateWiseSlae.rpt", "rptRestDateWiseSlae_S.rpt"},
                              {"rptRestItemWiseSlaeNew.rpt", "rptRestItemWiseSlaeNew_S.rpt"},
                              {"rptRestItemWiseSlaeNewBF.rpt", "rptRestItemWiseSlaeNew_S_BF.rpt"}};
    o.reportRows.changes = {
        {.control = "Option15", .hidden = true},
        {.control = "Option16", .variantNames = "Date To Date Qird Sales (%1)"},
        {.control = "Option17", .reportName = "Multi Payment Receive (Qird)"},
        {.control = "OptItemWiseInventory", .reportName = "Restaurant Sales (Qird)"},
        {.control = "OptionRestAll", .reportName = "DAILY All REVENUE STATEMENT (Qird)"},
        {.control = "OptionRestControl", .reportName = "Date To Date Control Chart(Qird)", .oneChart = true,
         .filters = QVector<ReportFilter>{}},
    };
    required(o.reports).options = restaurantReportOptions(o);

    // ---- the rebill: on its own card routing, its ledger word "Crumbel"
    required(o.rebill).window = QStringLiteral("frmRestRebillS");
    required(o.rebill).caption = QStringLiteral("Restaurant Bill Update _|_ Qird");
    required(o.rebill).routingCaller = QStringLiteral("RebillS");
    // Its commission row's text ends "_X" and names the card account's own
    // rate, while the amount is the fixed rate of its routing.
    required(o.rebill).commissionCity = QStringLiteral("X");
    required(o.rebill).commissionTextRecordedRate = true;
    required(o.rebill).postingSuffix = QStringLiteral("_Crumbel");
    // The card account's own row: the name as the box holds it, "_Crumbel".
    required(o.rebill).ownRowNamesCard = true;
    required(o.rebill).ownRowNameAsChosen = true;
    // A room rebill's folio line reads "Qird" (a buffet's "BUFFET").
    required(o.rebill).postedTitle = QStringLiteral("Qird");
    required(o.rebill).buffetLineCode = true;  // a buffet bill's line "BUFFET", "SBF01"
    required(o.rebill).backDate = false;
    // Its window: Enter in Amount moves on as Tab does, Enter in the pay mode
    // readies Save, and choosing a charge-to leaves the earlier pay mode shown.
    required(o.rebill).amountEnterOpensPayMode = false;
    required(o.rebill).payEnterReadiesSave = true;
    required(o.rebill).chargeToShowsGroupMaster = false;
    return o;
}

std::vector<schema::Step> poolBarSteps(const Outlet& o)
{
    // Every card account of the settlement's card list at the rebill's fixed
    // 3.5 %, on the shared scheme and bank accounts.
    std::vector<Params> rows;
    const QVariant none;
    QVector<int> cards = {19};
    for (int n = 118; n <= 137; ++n)
        cards << n;
    for (int n : cards)
        rows.push_back({required(o.rebill).routingCaller, haCode(n), none, none, none, 3.5, 0});
    return {schema::Step::rows(QStringLiteral("INSERT INTO CityRouteOverrides(Caller, CardType, SchemeAccount, "
                                              "BankAccount, LinkS1, FixedPct, Unrouted) VALUES(?,?,?,?,?,?,?)"),
                               rows)};
}

std::vector<schema::Step> poolBarRebillMobileRouting(const Outlet& o)
{
    // HA0114 and HA0115 stand in the rebill's routing table too (MASTER and
    // VISA on the Standard Chartered card account), at the same fixed rate.
    // Whatever row stood for them goes first, so the version may run again.
    std::vector<Params> gone, rows;
    const QVariant none;
    for (int n : {114, 115}) {
        gone.push_back({required(o.rebill).routingCaller, haCode(n)});
        rows.push_back({required(o.rebill).routingCaller, haCode(n), none, none, none, 3.5, 0});
    }
    return {schema::Step::rows(QStringLiteral("DELETE FROM CityRouteOverrides WHERE Caller = ? AND CardType = ?"), gone),
            schema::Step::rows(QStringLiteral("INSERT INTO CityRouteOverrides(Caller, CardType, SchemeAccount, "
                                              "BankAccount, LinkS1, FixedPct, Unrouted) VALUES(?,?,?,?,?,?,?)"),
                               rows)};
}

}  // namespace hotel::outlets
