#pragma once
// The numbers of the exchange desk as its boxes hold them. A box's value is
// its whole text read as a number (Money::parseTyped): "1e18", "abc", "NaN",
// "12abc" and "1,5,0" are no amounts, and neither is a negative one; an empty
// box is 0. A product of an amount and a rate is exact to the millionth and
// shown as a plain number: no rounding to the poisa, no grouping, no
// trailing zeros (100 at 84.5 is 8450, 12.5 at 84.35 is 1054.375).

#include "core/money.h"

#include <QString>
#include <optional>

namespace hotel::exchange {

// What an amount, rate or total box takes: 0 to 999,999,999,999.
NumberRange amountRange();
// What the room box takes: a whole number from 0 to 999,999,999.
NumberRange roomRange();

// The value of a box; nullopt when its text is not a number of the range
// (which the saves refuse, naming the box). An empty box is 0.
std::optional<Money> boxValue(const QString& text, const NumberRange& range = amountRange());
// The same, 0 for a box that holds no such number: what the read-only boxes
// show while a clerk types (the save refuses the box).
Money boxMoney(const QString& text);

// A value as the read-only boxes and the formula values show it.
QString plainNumber(Money v);

// Foreign amount times rate, exact to the millionth (half to even past it).
Money takaOf(Money foreign, Money rate);

// ---- slip numbers: ten digits with leading zeros

QString slipNumberText(qint64 n);
// The search box as it is left: a typed number to ten digits (12 becomes
// 0000000012), an empty box "0", anything else as typed.
QString searchBoxText(const QString& typed);

}  // namespace hotel::exchange
