#pragma once
// The summary bill's balance in words. Every amount is spelled by the one
// speller, NumConversion (core/numconversion.h), which also words a bill
// total (amountInWords).

#include "core/money.h"

#include <QString>

namespace hotel::folio {

// The words of a summary bill's balance: above 0 it is rounded to the whole
// Taka (halves to the even Taka) and spelled with " Taka Only."; otherwise
// "Zero/Minus figure...".
QString summaryAmountWords(Money balance);

}  // namespace hotel::folio
