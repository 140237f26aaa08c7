/*
 * Describes the laundry to the point-of-sale core as data: one pos::Desk value that holds its
 * order, bill, posting, order-book and form settings. describeLaundry() starts from the core's
 * counter desk and sets the laundry's values on it, taking the pay modes and the order window from
 * the two helpers above it. laundryDesk() builds that value on its first call and hands out the
 * same object afterwards, and laundryOrderForm() gives the form inside it. registerLaundry()
 * announces the tables, the pending-bill answers and the desk.
 */
#include "laundrydesk.h"

#include "billupdate.h"
#include "laundry.h"
#include "laundryschema.h"

#include "pos/counterdesk.h"
#include "pos/orderform.h"
#include "pos/billguard.h"

namespace hotel::laundry {

namespace {

// "Credit", and any mode the table does not name, debits the company.
QVector<pos::PayModeRule> laundryPayModes()
{
    pos::CounterPayModes c;
    c.creditLedgerType = QStringLiteral("Company Credit");
    c.creditParticular = QStringLiteral("From Laundry Module");
    c.otherModesAsCredit = true;
    return pos::counterPayModes(c);
}

// The order window (frmHLDOrder): its two pages, captions and steps.
pos::OrderForm describeLaundryOrderForm()
{
    pos::OrderForm f;
    f.focusColour = {192, 192, 255};  // light blue
    f.heading = QStringLiteral("Laundry Order");
    // Each pair is a caption and a control name, and the two can disagree: txtPAX takes the staff
    // id and txtOrderTime the service kind, as OrderLine reads them. The names recur in the lists
    // below, so a renamed control must change in each of them.
    f.entryFields = {{"Room No.", "txtTableNo"},     {"Service Code", "txtItemCode"}, {"Service Name", "txtOrderItemName"},
                     {"Quantity", "txtOredrQty"},    {"Rate", "txtOrderRate"},        {"Total Price", "txtOrderTotalPrice"},
                     {"Bill No.", "txtOrderBillNo"}, {"Order No.", "txtOrderKotNo"},  {"Service", "txtWaiterNo"},
                     {"Staff Id", "txtPAX"},         {"Type", "txtOrderTime"}};
    f.entryBelow = {{"fraSerType", 0, 2}, {"OptionHK", 2}, {"OptionMN", 3, 1, true}};
    f.entryButtons = {"cmdNewtable", "cmdSavetable", "cmdUpdate", "cmdItemEdit", "cmdItemcancel", "cmdCanceltable",
                      "cmdRef2", "cmdExit"};
    f.billFields = {{"Room No.", "txtPrTableNo"}, {"Guest Name ", "txtGuestName"}, {"Bill No.", "txtPrBillno"},
                    {"Order No.", "txtPrKotNo"},  {"Staff Id", "txtPrPAX"},        {"Discount  All  %", "txtFoodDis"},
                    {"Ser. %", "txtService"},     {"VAT %", "txtVAT"},             {"Total Price ", "txtTotalprice"},
                    {"Net. Amount ", "txtnet"},   {"Amount ", "txtAmount"},        {"Pay Mode ", "cboPay"}};
    f.billBelow = {{"Label3", 0},         {"cbocharge", 1},          {"lblgName", 2, 2}, {"lblMasterRoom2", 4, 2, true},
                   {"fraRestCancel", 0, 6, true}, {"DataGrid2", 0, 6, true}};
    f.billButtons = {"cmdOk", "cmdBillPrintDont", "cmdService", "cmdVAT", "cmdBillPrint", "cmdExpress", "cmdSave",
                     "cmdRef", "cmdClose"};
    f.focusTinted = {"txtTableNo", "txtItemCode", "txtOrderItemName", "txtOredrQty", "txtOrderKotNo",
                     "txtPAX",     "txtPrTableNo", "txtFoodDis",      "txtService",  "txtVAT",
                     "txtAmount",  "txtRestCancel", "cboSerType"};
    // Enter runs from the room through to the item list, which has no onward move here. Quantity
    // and order number then point at each other, so Enter goes back and forth between those two.
    f.enterMoves = {{"txtTableNo", "txtWaiterNo"},      {"txtWaiterNo", "txtPAX"},
                    {"txtPAX", "txtOrderTime"},         {"txtOrderTime", "cboSerType"},
                    {"cboSerType", "txtOrderItemName"}, {"txtOrderItemName", "ListMenuTarvi"},
                    {"txtOredrQty", "txtOrderKotNo"},   {"txtOrderKotNo", "txtOredrQty"}};
    // The pay-mode list is still disabled then: the amount's leave opens it.
    f.enterActsAsTab = {"txtAmount", "txtDisamount"};
    f.pendingCaptions = {QStringLiteral("Room"), QStringLiteral("Amount")};
    // Works on the form in place, so whatever is assigned after this call has the last word.
    pos::roomLineCaptions(f);
    f.chargeToCaption = QStringLiteral("Charge To ");
    f.totalPriceName = QStringLiteral("txtTotalprice");
    f.unknownItem = QStringLiteral("Select a laundry item from the list...!!!");
    f.alreadyReceived = QStringLiteral("This bill is already received...!!!");
    f.billChanged = QStringLiteral("The bill has changed: preview it again");
    f.wholeNumbers = true;
    f.refusedChargeToFocused = false;
    // A line is stored only once the room, the item and the quantity are in.
    f.settlementFocus = {"cmdBillPrint"};
    // The bill's percentages, the discount they give and the amount received;
    // the net the pricing writes, which the clerk can type over.
    f.percentBoxes = {{"txtFoodDis", "Food Discount"}, {"txtBeverageDis", "Beverage Discount"}, {"txtDiscount", "Discount %"}};
    f.amountBoxes = {{"txtDisamount", "Dis. Amount"}, {"txtAmount", "Amount"}, {"txtnet", "Net. Amount"}};
    f.lineRequired = {{"txtTableNo"}, {"txtItemCode"}, {"txtOredrQty"}};
    f.requiredTrimmed = true;
    f.pickedLineToEdit = false;
    // The same column text goes with billLines, so the order of the columns, with the hidden line
    // id last, has to stay in step with it.
    f.gridColumns = gridColumns();
    f.recallShowsOpenLines = false;  // the recalled bill's own lines
    return f;
}

// Runs inside the initialiser of laundryDesk()'s static, so nothing called from here may ask for
// laundryDesk() or laundryOrderForm(): re-entering that initialiser is undefined behaviour.
pos::Desk describeLaundry()
{
    pos::Desk d = pos::counterDesk(QStringLiteral("housekeeping"), QStringLiteral("housekeeping"), QStringLiteral("HK"));
    d.orders.window = QStringLiteral("frmHLDOrder");
    // It asks no not-found question; named all the same, as every desk names it.
    d.orders.itemNotFound = pos::EnterAnswers::Yes;
    d.orders.caption = QStringLiteral("Laundry Order");
    d.orders.staffNo = kStaffNo;
    // salesHK holds minibar lines too, in one bill number series; this word in waiterno tells the
    // laundry's lines apart.
    d.orders.linesWaiter = laundryWord();
    d.orders.auditItemEdit = QStringLiteral("Laundry Item Edit");
    d.orders.auditItemCancel = QStringLiteral("Lad./Min. Order Cancel");
    d.orders.auditOrderCancel = QStringLiteral("Lad./Min. Order Cancel");
    d.bills.discountTable = QStringLiteral("AllHKDiscount");
    d.bills.titleOther = QStringLiteral("House Keeping Bill");
    d.bills.printTemplate = QStringLiteral("rptHouseKeeping_Pesk.rpt");
    d.bills.auditPreview = QStringLiteral("Lad./Min. Bill Preview");
    d.bills.pricedTypes = {laundryWord(), QStringLiteral("BEVERAGE")};
    // A tie goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    d.bills.chargesHalf = Rounding::HalfEven;  // the bill rounds its service charge and VAT
    d.postings.ledgerOutlet = ledgerOutlet();
    d.postings.paidOut = kPaidOut;
    d.postings.folioCode = folioCode();
    d.postings.postedTitle = QStringLiteral("Laundry");
    d.postings.cityName = QStringLiteral("Laundry");
    d.postings.payModes = laundryPayModes();
    d.postings.auditReceive = QStringLiteral("Lad./Min Bill Receive");
    d.postings.receiveWords = {
        QStringLiteral("Bill No.: {bill}, Price: {price}, Amount: {net}, Payable: {amount}, Discount %: {discount}"),
        QStringLiteral("Pay Mode: {mode}, Charge To: {chargeTo}")};
    d.rebill = billUpdatePart();
    pos::OrderBook book;
    // Quantities are held as Money, so this is 9999 whole pieces, not a price.
    book.quantityBound = Money::fromTaka(9999);
    // An item already on the bill gets no second line: addLine answers AlreadyOnBill with the
    // existing line and its quantity, say 3.
    book.sameItemOneLine = true;
    d.book = book;
    d.orderForm = describeLaundryOrderForm();
    return d;
}

}  // namespace

// The reference points into the static desk, so it stays valid as long as the desk does.
const pos::OrderForm& laundryOrderForm() { return pos::required(laundryDesk().orderForm); }

const pos::Desk& laundryDesk()
{
    static const pos::Desk d = describeLaundry();
    return d;
}

void registerLaundry()
{
    registerLaundrySchema();
    registerPendingChecks();
    pos::registerDesk(laundryDesk());
}

}  // namespace hotel::laundry
