#pragma once
// Amounts in words as the bills print them (NumConversion): a whole number in
// English words with South-Asian grouping (crore, lakh, thousand), and the
// bill total's words ("One Thousand Two Hundred Thirty Four Taka And Fifty
// Poisa Only", "Two Thousand Forteen Taka Only", "Zero Value", "Minus Value").
// The spelling "Forteen" is the one every printed bill has always carried.

#include "core/money.h"

#include <QString>

namespace hotel::folio {

// NumToText: 0 gives the empty text; numbers below 0 are not spelled.
QString numToText(qint64 n);

// The words of a bill total, rounded to the poisa first.
QString billAmountWords(Money total);

// The words of a summary bill's balance: above 0 it is rounded to the whole
// Taka (halves to the even Taka) and spelled with " Taka Only."; otherwise
// "Zero/Minus figure...".
QString summaryAmountWords(Money balance);

}  // namespace hotel::folio
