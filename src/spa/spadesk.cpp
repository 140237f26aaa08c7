#include "spadesk.h"
#include "sparebill.h"

#include "spa.h"
#include "spareports.h"
#include "spaschema.h"
#include "pos/billguard.h"

#include "pos/counterdesk.h"
#include "pos/orderform.h"

namespace hotel::spa {

namespace {

// Every SPA settlement writes the code JSS04. The given-away modes and cash
// name themselves with " Sales"; a card or company bill names its account, a
// room transfer its room. Only the card takes a tip and issues a receipt; a
// number under "Credit" names no company and is refused, not sent to a room.
QVector<pos::PayModeRule> spaPayModes()
{
    auto base = [](const char* mode) {
        pos::PayModeRule r;
        r.mode = QString::fromLatin1(mode);
        r.settledCode = folioCode();
        r.reason = false;
        return r;
    };
    pos::PayModeRule cash = base("Cash");
    cash.column = pos::AmountColumn::Cash;
    cash.chargeToZero = true;
    cash.detail = QStringLiteral("{mode} Sales");

    pos::PayModeRule room = base("Room Transfer");
    room.folioLine = true;
    room.chargeTo = pos::ChargeTo::Room;
    room.numberIsRoom = true;
    room.detail = QStringLiteral("Charge to {chargeTo}");
    room.takesAdvance = true;

    pos::PayModeRule credit = base("Credit");
    credit.ledger = pos::Ledger::Account;
    credit.chargeTo = pos::ChargeTo::Account;
    credit.column = pos::AmountColumn::Credit;
    credit.detail = QStringLiteral("{chargeTo}");
    credit.ref = pos::Ref::Room;
    // The company row names no particulars and no ledger type.
    credit.chargeTexts = false;

    pos::PayModeRule card = base("Credit Card");
    card.ledger = pos::Ledger::Card;
    card.chargeTo = pos::ChargeTo::Account;
    card.receipt = true;
    card.routingCaller = cardCaller();
    // The single card mode routes neither the cards its posting table lacks
    // (HA0118 to HA0121, and HA0114, HA0115) nor DINERS and DISCOVER.
    card.unroutedCards = {"HA0114", "HA0115", "HA0118", "HA0119", "HA0120", "HA0121", "HA0122", "HA0123"};
    card.column = pos::AmountColumn::Card;
    card.detail = QStringLiteral("{chargeTo}");
    card.tips = true;
    card.ledgerType = QStringLiteral("Credit Card");
    card.cardCommission = false;

    auto givenAway = [&](const char* mode) {
        pos::PayModeRule r = base(mode);
        r.chargeToZero = true;
        r.cancelMark = true;
        r.detail = QStringLiteral("{mode} Sales");
        return r;
    };

    pos::PayModeRule multi = base("Multi Payment");
    multi.ledger = pos::Ledger::Parts;
    multi.routingCaller = partsCaller();
    multi.unroutedCards = {"HA0114", "HA0115", "HA0118", "HA0119", "HA0120", "HA0121"};
    multi.chargeToZero = true;
    multi.cardCommission = false;
    multi.cardParticular = QStringLiteral("{type} _ {city}");
    multi.partsToPoisa = true;
    multi.partsCheque = false;
    multi.detail = QStringLiteral("Cash: {cash}, Company: {company} : {companyPart}, Credit Card: {card} : {cardPart}");

    pos::PayModeRule other = credit;
    other.mode.clear();
    other.listed = false;
    return {cash,
            room,
            credit,
            card,
            givenAway("Complimentary"),
            givenAway("House Use"),
            givenAway("Void"),
            multi,
            other};
}

// The order window (frmSPAOrder): its two pages, captions and steps.
pos::OrderForm describeSpaOrderForm()
{
    pos::OrderForm f;
    f.focusColour = {192, 192, 255};  // light blue
    f.heading = QStringLiteral("SPA");
    f.entryFields = {{"Room / Order No.", "txtTableNo"}, {"Staff ID", "txtWaiterNo"},
                     {"PAX", "txtPAX"},                   {"Service Code", "txtItemCode"},
                     {"Item/ Service", "txtOrderItemName"}, {"Quantity/ Hours", "txtOredrQty"},
                     {"Rate", "txtOrderRate"},            {"Total Price", "txtOrderTotalPrice"},
                     {"Time ", "txtOrderTime"},           {"Bill No.", "txtOrderBillNo"},
                     {"Order No.", "txtOrderKotNo"}};
    f.settlementFocus = {"cmdOk", "txtCash", "cboComCredit", "cboCreditCard"};
    // The four discount percentages, and the Taka of the tips and of each
    // part of a multi payment.
    // Its Ser., VAT and discount percentages read the number the box begins
    // with: "12.5 %" and "12.5%" are 12.5.
    f.percentsTakeSign = true;
    f.percentBoxes = {{"txtFoodDis", "Dis % Food"}, {"txtBeverageDis", "Dis % Bevg"}, {"txtRoomDis", "Dis % SPA"},
                      {"txtOtherDis", "Dis % Massage"}};
    f.amountBoxes = {{"txtTips", "Tips"}, {"txtCash", "Cash"}, {"txtCompany", "Company Credit"}, {"txtCard", "Credit Card"}};
    f.lineRequired = {{"txtTableNo", "Insert the (Table No)...!!!", "txtTableNo"},
                      {"txtWaiterNo", "Insert the (Waiter No)...!!!", "txtWaiterNo"},
                      {"txtItemCode", "Insert the (Item Code)...!!!", "txtItemCode"},
                      {"txtPAX", "Insert the (PAX)...!!!", "txtPAX"}};
    f.lineRequired += pos::itemBoxesRequired();
    f.lineRequired.push_back({"txtOrderTime", "Insert the (Order Time)...!!!", "txtOrderTime"});
    f.entryButtons = {"cmdNewtable", "cmdUpdate", "cmdSavetable", "cmdItemEdit", "cmdItemcancel", "cmdCanceltable",
                      "cmdRef2", "cmdExit"};
    f.billFields = {{"Room / Order No.", "txtPrTableNo"}, {"Staff ID", "txtPrWaiter"},
                    {"PAX", "txtPrPAX"},                   {"Bill No.", "txtPrBillno"},
                    {"Order No.", "txtPrKotNo"},           {"Guest Name ", "txtGuestName"},
                    {"Dis % Food", "txtFoodDis"},          {"Dis % Bevg", "txtBeverageDis"},
                    {"Dis % SPA", "txtRoomDis"},           {"Dis % Mass...", "txtOtherDis"},
                    {"Tips (BDT)", "txtTips"},             {"Ser.", "txtService"},
                    {"VAT", "txtVAT"},                     {"Total Price ", "txtTotalPrice"},
                    {"Net. Amount ", "txtnet"},            {"Amount ", "txtAmount"},
                    {"Pay Mode ", "cboPay"}};
    f.billBelow = {{"Label3", 0},
                   {"cbocharge", 1},
                   {"lblgName", 2, 2},
                   {"FrameMemberId", 4, 2, true},
                   {"fremMultiPayment", 0, 6, true},
                   {"DataGrid2", 0, 6, true}};
    f.billButtons = {"cmdOk", "cmdMembershipID", "cmdService", "cmdVAT", "cmdDontAdd", "cmdBillPrint", "cmdSave",
                     "cmdRef", "cmdClose"};
    f.focusTinted = {"txtTableNo",         "txtWaiterNo",    "txtPAX",        "txtItemCode",
                     "txtOrderItemName",   "txtOredrQty",    "txtOrderTime",  "txtOrderRate",
                     "txtOrderTotalPrice", "txtOrderBillNo", "txtOrderKotNo", "txtPrTableNo"};
    // The staff id turns back to the window's colour only once its id is
    // found: left empty, it stays light blue.
    f.tintKeptUntilAccepted = {"txtWaiterNo"};
    f.enterMoves = {{"txtWaiterNo", "txtPAX"},           {"txtPAX", "txtItemCode"},
                    {"txtItemCode", "txtOrderItemName"}, {"txtOrderItemName", "txtOredrQty"},
                    {"txtOrderTime", "txtOrderRate"},    {"txtOrderRate", "txtOrderKotNo"},
                    {"txtOrderKotNo", "txtOrderItemName"}};
    // The time box is left for the rate, by whichever key.
    f.tabMoves = {{"txtOrderTime", "txtOrderRate"}};
    // Enter in the Amount moves on as Tab does: the list is still disabled
    // then, and leaving the box opens it and gives it the focus.
    f.enterActsAsTab = {"txtAmount"};
    // The heading's texts keep their blanks ("^" only centres a column).
    f.pendingCaptions = {QStringLiteral(" Room"), QStringLiteral("  Amount  "), QStringLiteral("C/In Time")};
    f.pendingRows = 21;
    f.gridCaptions = {"Table",      "Bill No",     "Order No", "Code", "Item Name", "Qty.",
                      "Unit Price", "Total Price", "Staff ID", "PAX",  "closer",    "date",
                      "time",       "itemcode",    "LineId"};
    f.chargeToCaption = QStringLiteral("Charge To");
    f.lineBreak = QStringLiteral("\r\n");
    f.alreadyReceived = QStringLiteral("This bill already receive ...!!");
    f.billChanged = QStringLiteral("The bill has changed: press Ok and Process again...!!!");
    // The edit of a printed line goes through; the cashier learns at once,
    // not at Bill Receive, that the bill must be priced again.
    f.printedLineEdited = QStringLiteral("The bill has changed since it was printed: press Ok and Process again...!!!");
    f.okFailed = QStringLiteral("The discounts could not be stored");
    f.fullAmountOffersRoom = false;
    f.payEnterTakesMode = true;
    f.keepGuestOfNoStay = true;
    f.chargeEnterEnablesSave = false;
    f.listCodeWidth = 3;
    f.pickTakesOne = true;
    f.listEnterPicks = false;
    f.wrongTableFocused = false;
    f.gridColumns = gridColumns();
    return f;
}

pos::Desk describeSpa()
{
    pos::Desk d = pos::counterDesk(QStringLiteral("spa"), QStringLiteral("SPA"), QStringLiteral("SPA"));
    d.id.dayCloseMessage = QStringLiteral(" SPA Bill is pending...");
    d.orders.window = QStringLiteral("frmSPAOrder");
    // Its not-found question names no default: its first button, Yes.
    d.orders.itemNotFound = pos::EnterAnswers::Yes;
    d.orders.caption = QStringLiteral("SPA Service");
    d.orders.staffNo = kStaffNo;
    d.orders.payModeOnLines = true;
    d.bills.discountTable = QStringLiteral("AllSPADiscount");
    d.bills.titleOther = QStringLiteral("SPA Guest Bill");
    d.bills.printTemplate = QStringLiteral("rptSPA_Pesk.rpt");
    d.bills.pricedTypes = {QStringLiteral("SPA"), QStringLiteral("MASSAGE")};
    d.bills.partColumns = true;
    d.bills.pricedWhole = true;
    d.bills.chargesHalf = Rounding::HalfAwayFromZero;  // the bill's figures are FormatMoney's
    d.postings.ledgerOutlet = ledgerOutlet();
    d.postings.paidOut = kPaidOut;
    d.postings.folioCode = folioCode();
    d.postings.folioShift = false;  // the room transfer's folio line names no shift
    d.postings.folioLineDiscount = false;  // ... no discount
    d.postings.folioLineRemarks = false;   // ... and no remarks
    d.postings.postedTitle = QStringLiteral("SPA");
    d.postings.receiptPrefix = QStringLiteral("SD");
    // The receipt prints through the form's report control, whose preview
    // carries the control's caption.
    d.postings.receiptWindowTitle = QStringLiteral("Restaurant Report");
    d.postings.cityName = QStringLiteral("SPA");
    d.postings.payModes = spaPayModes();
    d.postings.auditReceive = QStringLiteral("Bill Receive Form");
    // The SPA's words put the pay mode with the amounts and the discount with
    // the charge-to, as its rebill does; no bill number.
    d.postings.receiveWords = {QStringLiteral("Price: {price}, Amount: {net}, Payable: {amount}, Pay Mode: {mode}"),
                               QStringLiteral("Discount %: {discount}, Charge To: {chargeTo}")};
    d.postings.honoursNoPosting = false;
    d.rebill = spaRebillPart();
    pos::OrderBook book;
    book.quantityBound = Money::fromTaka(1'000'000'000);
    // The SPA's rate and line total go to the same bound as its quantity.
    d.orders.amountBound = book.quantityBound;
    book.continuedOnItsTable = true;
    book.printedLinesStay = true;
    book.printedEditSaysSo = true;
    book.recallDiscounts = {QStringLiteral("Food"), QStringLiteral("Beverage"), QStringLiteral("SPA"),
                            QStringLiteral("Massage"), QStringLiteral("Tips")};
    d.book = book;
    d.orderForm = describeSpaOrderForm();
    return d;
}

}  // namespace

const pos::OrderForm& spaOrderForm() { return pos::required(spaDesk().orderForm); }

const pos::Desk& spaDesk()
{
    static const pos::Desk d = describeSpa();
    return d;
}

void registerSpa()
{
    registerSpaSchema();
    registerSpaReportViews();
    registerPendingChecks();
    pos::registerDesk(spaDesk());
}

}  // namespace hotel::spa
