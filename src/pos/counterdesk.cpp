/*
 * Builds the values that desks without a kitchen have in common, as plain data with no database
 * access. A desk takes the description from counterDesk and then sets its own fields over it. The
 * other two functions supply grid captions and the required boxes for its order form.
 */
#include "counterdesk.h"
#include "orderform.h"

namespace hotel::pos {

Desk counterDesk(const QString& key, const QString& heading, const QString& tableSuffix)
{
    Desk d;
    d.id.key = key;
    d.id.heading = heading;
    d.orders.linesTable = QStringLiteral("sales") + tableSuffix;
    d.orders.payModeOnLines = false;
    d.bills.headerTable = QStringLiteral("tblDiscount") + tableSuffix;
    d.bills.linesTable = QStringLiteral("SalesSub") + tableSuffix;
    d.bills.settledTable = QStringLiteral("bill") + tableSuffix;
    // Takes no suffix, unlike the four tables above: desks built here share one cancel table
    // unless they set another.
    d.bills.challanTable = QStringLiteral("ChallanNo");
    d.bills.ratesFrom = RatesFrom::FrontOffice;
    d.bills.partColumns = false;
    d.bills.receivedInParts = true;
    d.bills.decimals = 2;
    d.postings.postsToFolio = true;
    return d;
}

// Captions go by position: each list has fifteen, ending in LineId, so adding or moving one shifts
// those after it.
void roomLineCaptions(OrderForm& f)
{
    f.gridCaptions = {"Room",    "Bill No",  "Order No", "Code", "Item Name", "Qty.",     "Unit Price", "Total Price",
                      "Service", "Staff Id", "closer",   "date", "time",      "itemcode", "LineId"};
    f.newEntryCaptions = {"Table",       "Sl No",   "Bill No", "Code",   "Service Name", "Qty.",     "Unit Price",
                          "Total Price", "Service", "Staff",   "closer", "date",         "time",     "itemcode",
                          "LineId"};
    f.editCaptions = {"Table",  "Sl No", "Bill No", "Code", "Item Name", "Qty.",     "Unit Price", "Total Price",
                      "Waiter", "PAX",   "closer",  "date", "time",      "itemcode", "LineId"};
    // Copied only once the edit captions are filled; the copy then differs in its second caption
    // alone, "SL No" for "Sl No".
    f.cancelCaptions = f.editCaptions;
    f.cancelCaptions[1] = QStringLiteral("SL No");
}

// The total price row names the quantity box as its third value, not its own box; the last row
// gives none.
QVector<OrderForm::Required> itemBoxesRequired()
{
    return {
        {"txtOrderItemName", "Insert the (Item Name) Food or Beverage...!!!", "txtOrderItemName"},
        {"txtOredrQty", "Insert the (Quentity)...!!!", "txtOredrQty"},
        {"txtOrderRate", "Insert the (Rate)...!!!", "txtOrderRate"},
        {"txtOrderTotalPrice", "Insert the (Total Price)...!!!", "txtOredrQty"},
        {"txtOrderKotNo", "Your (Bill No.) is empty...!!!"},
    };
}

}  // namespace hotel::pos
