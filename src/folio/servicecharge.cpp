#include "servicecharge.h"

namespace hotel::folio {

static QString leadingNumberText(const QString& s)
{
    int i = 0;
    const int n = s.size();
    while (i < n && (s[i] == QLatin1Char(' ') || s[i] == QLatin1Char('\t')))
        ++i;
    QString num;
    if (i < n && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        num += s[i++];
    bool digits = false, point = false;
    for (; i < n; ++i) {
        const QChar c = s[i];
        if (c.isDigit() && c.unicode() < 128) {
            num += c;
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            num += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return QString();
    if (num.endsWith(QLatin1Char('.')))
        num.chop(1);
    num.replace(QLatin1String("-."), QLatin1String("-0.")).replace(QLatin1String("+."), QLatin1String("0."));
    if (num.startsWith(QLatin1Char('.')))
        num.prepend(QLatin1Char('0'));
    if (num.startsWith(QLatin1Char('+')))
        num.remove(0, 1);
    return num;
}

Money leadingMoney(const QString& text)
{
    const QString num = leadingNumberText(text);
    if (num.isEmpty())
        return Money();
    return Money::parseRounded(num).value_or(Money());
}

bool amountInRange(const QString& text)
{
    const QString num = leadingNumberText(text);
    return num.isEmpty() || Money::parseRounded(num).has_value();
}

QString plainAmount(Money m) { return m.toString(); }

Money serviceCharge(Money amount, Money servicePct) { return percent(amount, servicePct); }

Money vatOn(Money amount, Money service, Money vatPct) { return percent(amount + service, vatPct); }

Money displayTotal(Money amount, Money service, Money vat) { return (amount + service + vat).roundToPoisa(); }

Money segregate(Money inclusive)
{
    return inclusive.dividedBy(Money::fromMillionths(1'265'000), Rounding::HalfEven).roundToPoisa();
}

QString amountBoxText(const QString& text)
{
    // A number past the range stays as typed, for the save to refuse by name.
    if (leadingNumberText(text).isEmpty() || !amountInRange(text))
        return text;
    QString s = leadingMoney(text).toString(2);
    const bool negative = s.startsWith(QLatin1Char('-'));
    if (negative)
        s.remove(0, 1);
    if (s.indexOf(QLatin1Char('.')) < 2)
        s.prepend(QLatin1Char('0'));
    return negative ? QLatin1Char('-') + s : s;
}

}  // namespace hotel::folio
