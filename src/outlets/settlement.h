#pragma once
// The settlement of an outlet bill ("&Bill Receive"): the point-of-sale
// core's one settlement (pos/settlement.h) over the outlet's pay-mode table,
// given what only the outlet knows of the bill: its F&B service code (from
// the order-type text) and the folio line's text (a buffet bill's own).
//
// Every row other subsystems find by bill number carries the outlet: city
// rows its ledger name, folio lines its paid_out, the cancel record its name.
//
// Logic only: no window, no prompt.

#include "billstate.h"
#include "outlet.h"
#include "pos/settlement.h"
#include "core/context.h"
#include "core/db.h"

#include <QString>

namespace hotel::outlets {

using pos::Settlement;
using pos::SettlementResult;
using pos::afterSettlementHeldHook;
using pos::beforeSettlementCommitHook;
using pos::receivedTotal;

SettlementResult settleBill(Database& db, const Outlet& o, const Settlement& s, const ClerkContext& clerk);

// Whether the charge-to of a pay mode names what the outlet's pay-mode rule
// asks for (an account of the list, a room in house); the settlement refuses
// what it cannot post.
bool chargeToAcceptable(Database& db, const Outlet& o, const QString& payMode, const QString& chargeTo);

}  // namespace hotel::outlets
