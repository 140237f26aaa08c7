#pragma once
// The fine-dining outlet ("Velmor"): a description of the one outlet
// implementation, on its own family of tables (salesR, tbldiscountR,
// AllResDiscountR, SalesSubR, billR) and the bookings of the main
// restaurant. What it does differently from the main restaurant is in its
// values: the order type "FINE DINE" coded as the restaurant's, the waiter by
// number, the menu list of every outlet, no open items, kitchen tickets of the
// unsent lines only, whole-Taka bills titled "Velmor Bill", the membership's
// fourth discount, outlet 4 on the folio with the bill's own code, the
// ledger word "Velmor", and the main restaurant's split window.
//
// Logic only.

#include "outlet.h"
#include "core/schema.h"

#include <vector>

namespace hotel::outlets {

Outlet describeFineDining();

// The fine-dining tables and views (its schema version), and the fixed
// commission of its rebill's card rows: routing rows of the rebill's caller.
std::vector<schema::Step> fineDiningSteps(const Outlet& o);

}  // namespace hotel::outlets
