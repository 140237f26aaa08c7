#pragma once
// A card number as paper and the shared profile table may hold it: every
// digit but the last four replaced by "*", blanks, dashes and letters kept
// where they stand ("**** **** **** 1234"), so no sheet or row carries a
// whole card number and a number already masked stays as it is.

#include <QString>

namespace hotel {

// The text as it stands, its digits masked but the last four: what a
// profile stores of the number typed.
QString cardDigitsMasked(const QString& text);
// A stored card number as a card prints it: trimmed, then masked.
QString maskedCardNumber(const QString& number);

}  // namespace hotel
