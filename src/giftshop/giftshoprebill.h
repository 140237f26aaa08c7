#pragma once
// The gift shop's rebill of a settled bill of the business date ("Giftshop
// Bill Update..."): the core's one rebill (pos/rebill.h) given the gift
// shop's rebill part. The settled row takes the new pay mode's code; a room
// charge is the folio line "Gift Shop" (JSS03, the bill's order number).
//
// Logic only.

#include "pos/desk.h"
#include "pos/rebill.h"
#include "core/context.h"
#include "core/db.h"

namespace hotel::giftshop {

pos::RebillPart giftShopRebillPart();
pos::RebillResult rebillGiftShopBill(Database& db, const pos::Rebill& r, const ClerkContext& clerk);

}  // namespace hotel::giftshop
