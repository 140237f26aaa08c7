#pragma once
// The SPA's rebill of a settled bill of the business date ("SPA Bill
// Update..."): the core's one rebill (pos/rebill.h) given the SPA's rebill
// part. It writes the code JSS02 on the settled row and the folio line and
// removes the settlement's JSS04 line or an earlier rebill's JSS02 line; a
// routed card debits the scheme and the bank alone, no commission.
//
// Logic only.

#include "pos/desk.h"
#include "pos/rebill.h"
#include "core/context.h"
#include "core/db.h"

namespace hotel::spa {

inline QString rebillCode() { return QStringLiteral("JSS02"); }
// The rebill part of the SPA's description.
pos::RebillPart spaRebillPart();
// The rebill itself (the window's Save).
pos::RebillResult rebillSpaBill(Database& db, const pos::Rebill& r, const ClerkContext& clerk);

}  // namespace hotel::spa
