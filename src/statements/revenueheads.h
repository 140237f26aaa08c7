#pragma once
// The head tables of the statements of the revenue report window, as data:
// each head's number, group, printed name, sign, covers and sources with
// their codes and filters. The engine (headengine.h) turns them into SQL.
// Each statement keeps its own names and codes, so a head that two
// statements share is written in each table.

#include "headengine.h"

namespace hotel::reports {

// The revenue statement: rooms, food and beverage, halls, minibar, laundry
// and the other services with their adjustments (fldId 1 to 28).
const HeadTable& revenueStatementHeads();

// The 24 heads of the service-charge and VAT statements, which the night
// audit report sums for the day alone. The VAT statement names head 13
// "Conference Room Rent".
const HeadTable& serviceChargeHeads();
const HeadTable& vatHeads();

}  // namespace hotel::reports
