/*
 * Hands a laundry bill to the shared point-of-sale settlement by copying the entered fields, the
 * last pricing figures and a folio title into one pos::Settlement.
 */
#include "settlement.h"

#include "laundrydesk.h"

namespace hotel::laundry {

QString postedName(const QString& waiter)
{
    if (waiter == QLatin1String("DRY WASH"))
        return QStringLiteral("Dry Wash");
    if (waiter == QLatin1String("PRESSING"))
        return QStringLiteral("Pressing");
    // Every bill the desk receives is a laundry bill.
    return QStringLiteral("Laundry");
}

SettlementResult settleBill(Database& db, const Settlement& in, const ClerkContext& clerk)
{
    pos::Settlement s;
    s.bill = in.bill;
    s.payMode = in.payMode;
    s.chargeTo = in.chargeTo;
    s.table = in.table;
    s.room = in.roomNo;
    s.date = in.date;
    s.waiter = in.waiter;
    s.orderType = in.serviceKind;
    s.amount = in.amount;
    s.discountPct = in.discountPct;
    s.discountAmount = in.discountAmount;
    s.foodPct = in.foodPct;
    s.remark = in.reason;
    s.priceText = in.priceText;
    s.netText = in.netText;
    s.amountText = in.amountText;
    s.kotList = in.pricing.OrderNoList;
    s.state = in.pricing.state;
    // The title comes from the bill's service word: "PRESSING" posts as "Pressing", and a word
    // that postedName does not list, or an empty one, posts as "Laundry".
    s.folioTitle = postedName(in.waiter);
    s.express = in.pricing.ExpressAmount;
    // The core's result is returned unchanged, so refusals reach the caller as they are.
    return pos::settleBill(db, laundryDesk(), s, clerk);
}

}  // namespace hotel::laundry
