/*
 * Turns the text of entry boxes into bounded decimals and computes stock line and ledger values
 * from them. Both divisions, the recipe unit price and the ledger mean, go through quotientTo3.
 */
#include "stockunits.h"

namespace hotel::inventory {

std::optional<Money> boxNumber(const QString& text)
{
    const std::optional<Money> v = Money::parse(text);
    if (!v || v->isNegative() || *v > Money::fromTaka(kLargestEntry))
        return std::nullopt;
    return v;
}

// Text that boxNumber refuses also becomes 0, so a caller that must reject it has to ask boxNumber
// itself.
Money boxValue(const QString& text) { return boxNumber(text).value_or(Money()); }

Money quotientTo3(Money a, Money b)
{
    if (b.isZero())
        throw std::domain_error("quotientTo3: division by zero");
    // Millionths a / millionths b is the quotient itself; a thousand times it
    // rounded half-even to a whole is the quotient in thousandths.
    __int128 num = static_cast<__int128>(a.millionths()) * 1000;
    __int128 den = b.millionths();
    if (den < 0) {
        num = -num;
        den = -den;
    }
    __int128 q = num / den;
    __int128 r = num % den;
    // Integer division cuts toward zero; this moves to the floor, so -7 / 2 becomes -4 with
    // remainder 1.
    if (r < 0) {
        r += den;
        q -= 1;
    }
    // 1 / 16 gives 62 with exactly half left over; 62 is even, so the result stays 0.062.
    if (2 * r > den || (2 * r == den && (q % 2 != 0)))
        q += 1;
    return Money::fromMillionths(static_cast<qint64>(q * 1000));
}

LineValues lineValues(Money quantity, Money unitPrice, Money recipeQuantity)
{
    LineValues v;
    v.totalPrice = quantity.times(unitPrice);
    v.rtQuantity = quantity.times(recipeQuantity);
    if (!recipeQuantity.isZero())
        v.rUnitPrice = quotientTo3(unitPrice, recipeQuantity);
    return v;
}

LedgerValues ledgerAfter(const LedgerValues& ledger, const LineValues& line)
{
    LedgerValues after;
    after.rUnitPrice = quotientTo3(ledger.rUnitPrice + line.rUnitPrice.value_or(Money()), Money::fromTaka(2));
    after.rtQuantity = ledger.rtQuantity + line.rtQuantity;
    after.totalPrice = ledger.totalPrice + line.totalPrice;
    return after;
}

QString shown(Money v) { return v.toString(); }

}  // namespace hotel::inventory
