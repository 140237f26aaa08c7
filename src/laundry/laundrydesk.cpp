#include "laundrydesk.h"

#include "billupdate.h"
#include "laundry.h"
#include "laundryschema.h"

#include "pos/counterdesk.h"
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

pos::Desk describeLaundry()
{
    pos::Desk d = pos::counterDesk(QStringLiteral("housekeeping"), QStringLiteral("housekeeping"), QStringLiteral("HK"));
    d.orders.window = QStringLiteral("frmHLDOrder");
    d.orders.caption = QStringLiteral("Laundry Order");
    d.orders.staffNo = kStaffNo;
    d.orders.linesWaiter = laundryWord();
    d.orders.auditItemEdit = QStringLiteral("Laundry Item Edit");
    d.orders.auditItemCancel = QStringLiteral("Lad./Min. Order Cancel");
    d.orders.auditOrderCancel = QStringLiteral("Lad./Min. Order Cancel");
    d.bills.discountTable = QStringLiteral("AllHKDiscount");
    d.bills.titleOther = QStringLiteral("House Keeping Bill");
    d.bills.printTemplate = QStringLiteral("rptHouseKeeping_Pesk.rpt");
    d.bills.auditPreview = QStringLiteral("Lad./Min. Bill Preview");
    d.bills.pricedTypes = {laundryWord(), QStringLiteral("BEVERAGE")};
    d.postings.ledgerOutlet = ledgerOutlet();
    d.postings.paidOut = kPaidOut;
    d.postings.folioCode = folioCode();
    d.postings.postedTitle = QStringLiteral("Laundry");
    d.postings.cityName = QStringLiteral("Laundry");
    d.postings.payModes = laundryPayModes();
    d.postings.auditReceive = QStringLiteral("Lad./Min Bill Receive");
    d.rebill = billUpdatePart();
    pos::OrderBook book;
    book.quantityBound = Money::fromTaka(9999);
    book.sameItemOneLine = true;
    d.book = book;
    return d;
}

}  // namespace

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
