#pragma once
// The bar: an outlet of the one outlet implementation, on tables of its own
// (salesK, tblDiscountK, AllResDiscountK, SalesSubK, billK,
// tblRestaurantAdvanceK). Its bills carry the fixed order type "BAR" (no
// meal chooser, always the code SBA01), are settled by its seven pay modes
// (none charges a room) and post no folio line; its kitchen tickets are one
// for the bar's lines and one for the kitchen's.
//
// Logic only.

#include "outlet.h"

namespace hotel::outlets {

Outlet describeBar();

// The bar rebill's card routing: the caller its rows are kept under and the
// commission every routed card pays there.
QString barRebillCaller();

}  // namespace hotel::outlets
