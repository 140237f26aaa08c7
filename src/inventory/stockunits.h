#pragma once
// The unit arithmetic of a stock line, the one place both entry forms and
// their saves compute it. An item is bought in its purchase unit and used in
// its recipe unit; the recipe quantity is the number of recipe units in one
// purchase unit. Values are exact decimals (Money), so a half is a half.

#include "core/money.h"

#include <QString>
#include <optional>

namespace hotel::inventory {

// A number typed into a box: a plain decimal, not negative and not past
// kLargestEntry (nullopt otherwise). An empty box is not a number.
std::optional<Money> boxNumber(const QString& text);
// The value an entry box stands for in the arithmetic: empty counts as 0.
Money boxValue(const QString& text);
constexpr qint64 kLargestEntry = 1'000'000'000;

// a / b rounded to three decimals, a half to the even digit, from the exact
// quotient (never rounded twice). b must not be zero.
Money quotientTo3(Money a, Money b);

struct LineValues {
    Money totalPrice;                 // quantity x unit price
    std::optional<Money> rUnitPrice;  // unit price / recipe quantity, 3 decimals; none when rq = 0
    Money rtQuantity;                 // quantity x recipe quantity
};
LineValues lineValues(Money quantity, Money unitPrice, Money recipeQuantity);

struct LedgerValues {
    Money rUnitPrice;
    Money rtQuantity;
    Money totalPrice;
};
// The ledger after a received line: the plain mean of the two recipe unit
// prices (3 decimals, half to even), the stock and its value raised.
LedgerValues ledgerAfter(const LedgerValues& ledger, const LineValues& line);

// How a computed value shows in its box: the plain decimal, no trailing zeros.
QString shown(Money v);

}  // namespace hotel::inventory
