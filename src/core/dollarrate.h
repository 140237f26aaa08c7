#pragma once
// The Taka per US dollar the front office works with: `rate` of the rate
// settings' one row (srt2, which the rooms module declares and the rate
// settings window writes). Every reader of the rate alone asks here.

#include "core/db.h"
#include "core/money.h"

namespace hotel {

// The settings row's rate; 0 when the row is missing or its rate is empty.
// `hasRow`, when given, says whether there was a settings row at all (the
// take-overs leave the offered rent alone without one).
Money dollarRate(Database& db, bool* hasRow = nullptr);

}  // namespace hotel
