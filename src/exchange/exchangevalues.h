#pragma once
// The numbers of the exchange desk as its boxes hold them. A box's value is
// the number its leading characters spell (digits with an optional sign and
// decimal point; 0 when it starts with none), read exactly; a product of an
// amount and a rate is exact to the millionth and shown as a plain number:
// no rounding to the poisa, no grouping, no trailing zeros (100 at 84.5 is
// 8450, 12.5 at 84.35 is 1054.375).

#include "common/money.h"

#include <QString>
#include <optional>

namespace hotel::exchange {

// The value of a box; nullopt when the number it starts with lies beyond
// what an amount can hold (which the windows refuse rather than cut).
std::optional<Money> boxValue(const QString& text);
// The same, 0 for a value beyond range: for texts already checked.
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
