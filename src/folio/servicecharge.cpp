#include "servicecharge.h"

namespace hotel::folio {

static std::optional<Money> wholeAmount(const QString& text)
{
    return Money::parseTyped(text, NumberRange::from(Money::min(), Money::max(), Money::kDecimals));
}

std::optional<Money> boxNumber(const QString& text) { return wholeAmount(text); }

Money boxMoney(const QString& text) { return wholeAmount(text).value_or(Money()); }

QString plainAmount(Money m) { return m.toString(); }

Money serviceCharge(Money amount, Money servicePct) { return percent(amount, servicePct); }

Money vatOn(Money amount, Money service, Money vatPct) { return percent(amount + service, vatPct); }

Money displayTotal(Money amount, Money service, Money vat) { return (amount + service + vat).roundToPoisa(); }

Money withServiceAndVat(Money amount, Money servicePct, Money vatPct, int decimals, Rounding mode)
{
    // (100 + S) x (100 + V) / 100 percent of the amount: one share, one rounding.
    const Money hundred = Money::fromTaka(100);
    const Money both = (hundred + servicePct).times(hundred + vatPct).dividedBy(100, Rounding::HalfEven);
    return percent(amount, both, decimals, mode);
}

Money segregate(Money inclusive)
{
    return inclusive.dividedBy(Money::fromMillionths(1'265'000), 2, kRoundRule);
}

QString amountBoxText(const QString& text)
{
    // A number past the range stays as typed, for the save to refuse by name.
    const std::optional<Money> amount = wholeAmount(text);
    if (!amount)
        return text;
    // The pattern "00.00": two decimals, a half away from zero, and at
    // least two digits before the point.
    QString s = FormatMoney(*amount);
    const bool negative = s.startsWith(QLatin1Char('-'));
    if (negative)
        s.remove(0, 1);
    if (s.indexOf(QLatin1Char('.')) < 2)
        s.prepend(QLatin1Char('0'));
    return negative ? QLatin1Char('-') + s : s;
}

}  // namespace hotel::folio
