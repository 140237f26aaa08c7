/*
 * Sets a rebill's folio title and buffet fields from the outlet's description, then passes it to
 * the core.
 */
#include "rebill.h"

#include "billstate.h"

namespace hotel::outlets {

RebillResult rebillBill(Database& db, const Outlet& o, const Rebill& in, const ClerkContext& clerk)
{
    Rebill r = in;
    r.folioTitle = postedBillTitle(o, in.orderType);
    // A buffet order keeps the title from postedBillTitle, even where the outlet has its own
    // postedTitle.
    if (o.rebill && !required(o.rebill).postedTitle.isEmpty() && !isBuffetOrder(o, in.orderType))
        r.folioTitle = required(o.rebill).postedTitle;
    // Unless both are set, the caller's buffetCode and buffet go through unchanged.
    if (o.rebill && required(o.rebill).buffetLineCode && o.buffets) {
        r.buffetCode = required(o.buffets).serviceCode;
        r.buffet = isBuffetOrder(o, in.orderType);
    }
    return pos::rebillBill(db, o, r, clerk);
}

}  // namespace hotel::outlets
