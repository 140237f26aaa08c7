#include "laundrydesk.h"

#include "billupdate.h"
#include "laundry.h"
#include "laundryschema.h"

namespace hotel::laundry {

namespace {

// "Room Transfer" posts the bill to the room's folio (a number as the
// charge-to does so for "Credit" too); "Credit", and any mode the table does
// not name, debits the company; the three that bring no money write their
// own code and mark the cancel record.
QVector<pos::PayModeRule> laundryPayModes()
{
    pos::PayModeRule room;
    room.mode = QStringLiteral("Room Transfer");
    room.folioLine = true;
    room.chargeTo = pos::ChargeTo::Room;
    room.numberIsRoom = true;
    room.settledCode = QStringLiteral("RT001");
    room.reason = false;
    room.takesAdvance = true;

    pos::PayModeRule credit;
    credit.mode = QStringLiteral("Credit");
    credit.ledger = pos::Ledger::Account;
    credit.chargeTo = pos::ChargeTo::Account;
    credit.numberIsRoom = true;
    credit.settledCode = QStringLiteral("RM001");
    credit.reason = false;
    credit.ledgerType = QStringLiteral("Company Credit");
    credit.particular = QStringLiteral("From Laundry Module");
    credit.ref = pos::Ref::Room;
    pos::PayModeRule other = credit;
    other.mode.clear();
    other.listed = false;

    auto givenAway = [](const char* mode, const char* code, bool free) {
        pos::PayModeRule r;
        r.mode = QString::fromLatin1(mode);
        r.settledCode = QString::fromLatin1(code);
        r.cancelMark = true;
        r.asksReason = true;
        r.freeOfServiceVat = free;
        return r;
    };
    return {room,
            credit,
            givenAway("Complimentary", "RC003", true),
            givenAway("House Use", "RH001", true),
            givenAway("Void", "RV001", false),
            other};
}

pos::Desk describeLaundry()
{
    pos::Desk d;
    d.id.key = QStringLiteral("housekeeping");
    d.id.heading = QStringLiteral("housekeeping");
    d.orders.window = QStringLiteral("frmHLDOrder");
    d.orders.caption = QStringLiteral("Laundry Order");
    d.orders.linesTable = QStringLiteral("salesHK");
    d.orders.staffNo = kStaffNo;
    d.orders.linesWaiter = laundryWord();
    d.orders.payModeOnLines = false;
    d.orders.auditItemEdit = QStringLiteral("Laundry Item Edit");
    d.orders.auditItemCancel = QStringLiteral("Lad./Min. Order Cancel");
    d.orders.auditOrderCancel = QStringLiteral("Lad./Min. Order Cancel");
    d.bills.headerTable = QStringLiteral("tblDiscountHK");
    d.bills.discountTable = QStringLiteral("AllHKDiscount");
    d.bills.linesTable = QStringLiteral("SalesSubHK");
    d.bills.settledTable = QStringLiteral("billHK");
    d.bills.challanTable = QStringLiteral("ChallanNo");
    d.bills.titleOther = QStringLiteral("House Keeping Bill");
    d.bills.printTemplate = QStringLiteral("rptHouseKeeping_Pesk.rpt");
    d.bills.auditPreview = QStringLiteral("Lad./Min. Bill Preview");
    d.bills.ratesFrom = pos::RatesFrom::FrontOffice;
    d.bills.pricedTypes = {laundryWord(), QStringLiteral("BEVERAGE")};
    d.bills.partColumns = false;
    d.bills.receivedInParts = true;
    d.bills.discountNeedsReason = false;
    d.bills.decimals = 2;
    d.postings.ledgerOutlet = ledgerOutlet();
    d.postings.postsToFolio = true;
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
}

}  // namespace hotel::laundry
