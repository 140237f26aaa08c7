#include "counterdesk.h"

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
    d.bills.challanTable = QStringLiteral("ChallanNo");
    d.bills.ratesFrom = RatesFrom::FrontOffice;
    d.bills.partColumns = false;
    d.bills.receivedInParts = true;
    d.bills.decimals = 2;
    d.postings.postsToFolio = true;
    return d;
}

}  // namespace hotel::pos
