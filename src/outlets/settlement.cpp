#include "settlement.h"

namespace hotel::outlets {

SettlementResult settleBill(Database& db, const Outlet& o, const Settlement& in, const ClerkContext& clerk)
{
    Settlement s = in;
    s.serviceCode = settledServiceCode(o, s.orderType);
    s.folioTitle = postedBillTitle(o, s.orderType);
    if (s.amountText.isEmpty())
        s.amountText = FormatMoney(s.amount);
    return pos::settleBill(db, o, s, clerk);
}

bool chargeToAcceptable(Database& db, const Outlet& o, const QString& payMode, const QString& chargeTo)
{
    return pos::chargeToAcceptable(db, o, payMode, chargeTo);
}

}  // namespace hotel::outlets
