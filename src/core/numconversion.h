#pragma once
// Amounts in words: the program's one speller of a whole number in English
// words, grouped the South-Asian way (crore, lakh, thousand), and the words
// of a bill total. Every bill, receipt, advance, booking and report
// (the report engine's words()) spells through it, so an amount is worded
// the same everywhere, up to the largest amount the program holds. The
// spelling "Forteen" is the one every printed bill has always carried.

#include "core/money.h"

#include <QString>

namespace hotel {

class NumConversion {
public:
    // The words of n, any 64-bit number: the empty text for 0 or a negative
    // number. A count of crore past 99 is spelled in its own lakh, thousand
    // and hundreds (3,000,000,000 is "Three Hundred Crore";
    // 999,999,999,999 is "Ninety Nine Thousand Nine Hundred Ninety Nine
    // Crore Ninety Nine Lakh ...").
    QString NumToText(qint64 lngNumber) const;

private:
    QString HundredsToText(int n) const;
    QString TensToText(int n) const;
};

// The words of an amount as bills and reports print them, rounded to the
// poisa first (half to the even): "One Thousand Two Hundred Thirty Four Taka
// And Fifty Poisa Only", "Two Thousand Forteen Taka Only"; below one Taka
// "Taka And Fifty Poisa Only"; "Zero Value" and "Minus Value".
QString amountInWords(Money total);

// The words of the whole Taka of an amount (half to the even, the poisa
// dropped; nothing spelled below 0.5 Taka), without any currency words.
QString wholeTakaWords(Money amount);

}  // namespace hotel
