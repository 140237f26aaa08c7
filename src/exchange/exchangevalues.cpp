/*
 * Turns box texts into Money and values back into text; boxMoney builds on boxValue, and
 * searchBoxText on slipNumberText, so each pair reads or writes a value alike.
 */
#include "exchangevalues.h"

namespace hotel::exchange {

NumberRange amountRange() { return NumberRange::from(Money(), Money::fromTaka(999'999'999'999), Money::kDecimals); }

NumberRange roomRange() { return NumberRange::from(Money(), Money::fromTaka(999'999'999), 0); }

std::optional<Money> boxValue(const QString& text, const NumberRange& range)
{
    // Blanks alone count as empty, so they give 0 before parseTyped sees them.
    if (text.trimmed().isEmpty())
        return Money();
    return Money::parseTyped(text, range);
}

Money boxMoney(const QString& text) { return boxValue(text).value_or(Money()); }

QString plainNumber(Money v) { return v.toString(); }

Money takaOf(Money foreign, Money rate) { return foreign.times(rate); }

QString slipNumberText(qint64 n) { return QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0')); }

QString searchBoxText(const QString& typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return QStringLiteral("0");
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    // "-5" and "A12" come back as typed, with any blanks around them.
    if (!ok || n < 0)
        return typed;
    return slipNumberText(n);
}

}  // namespace hotel::exchange
