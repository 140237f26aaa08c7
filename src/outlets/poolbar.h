#pragma once
// The pool bar ("Qird"): an outlet of the one outlet implementation, given
// by its description. It starts from the main restaurant's description and
// changes what the pool bar does otherwise: its own tables (salesS,
// tbldiscountS, AllResDiscountS, salesSubS, billS) and _S views, the one
// order type "BAR" whose meal gives the bill's service code, srt2's rates
// to the whole Taka, waiters by number, every menu item in its lists, its
// kitchen tickets, its ledger word "Qird", folio lines of outlet 5 under the
// bill's own code, and the main restaurant's table bookings, split and
// collection view. Its windows are the outlet windows registered for its row.
//
// Logic only.

#include "outlet.h"

#include "core/schema.h"

#include <vector>

namespace hotel::outlets {

Outlet describePoolBar();

// The pool bar's schema version beyond outletSteps: the fixed commission of
// its rebill's card rows, as routing rows of the rebill's caller.
std::vector<schema::Step> poolBarSteps(const Outlet& o);
// A later version's rows of the same routing: HA0114 and HA0115.
std::vector<schema::Step> poolBarRebillMobileRouting(const Outlet& o);

}  // namespace hotel::outlets
