#pragma once
// The bakery: a second row of the outlet descriptions, taking its orders and
// settling its bills in the one order window, on tables of its own (salesB,
// billB, tblDiscountB, AllResDiscountB, SalesSubB, salesSeperatorB,
// tblRestaurantAdvanceB), with the back office (rebill, table bookings,
// menu, report form) opened with its description. It starts from the main
// restaurant's description and names what differs: its captions, tables
// and views, the one order type "Bakery" (code digit 3), waiters by number,
// no open items, kitchen tickets of the unsent lines only, rates from
// tblSetp to the whole Taka, its bill lines' texts, the second membership
// discount, "Bakery Bill" on folio code SBA02 and paid_out 2, the ledger
// word "_Vantor" ("_Ombrine" on a card's commission) and the rebill's fixed
// 3.5 % commission as routing rows of its own caller.
//
// Logic only.

#include "outlet.h"

namespace hotel::outlets {

Outlet describeBakery();

// The bakery rebill's card routing caller, whose rows carry its fixed rate.
QString bakeryRebillCaller();

}  // namespace hotel::outlets
