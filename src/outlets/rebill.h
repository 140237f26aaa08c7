#pragma once
// The rebill of a settled outlet bill: the point-of-sale core's one rebill
// (pos/rebill.h: one transaction that refuses 0 or less and more than the
// bill, removes what the earlier settlement or rebill left and writes it
// again by pay mode), with the folio line's text of the outlet's bill. The
// rebill form's reads are the core's (pos/rebillreads.h).
//
// Logic only: no window, no prompt.

#include "outlet.h"
#include "pos/rebill.h"
#include "core/context.h"
#include "core/db.h"

namespace hotel::outlets {

// The rebill itself is the core's (pos/rebill.h), with the folio line's
// text of the outlet's bill.
using pos::Rebill;
using pos::RebillResult;

RebillResult rebillBill(Database& db, const Outlet& o, const Rebill& r, const ClerkContext& clerk);

}  // namespace hotel::outlets
