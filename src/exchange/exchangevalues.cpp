#include "exchangevalues.h"

#include <QRegularExpression>

namespace hotel::exchange {

std::optional<Money> boxValue(const QString& text)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch m = leading.match(text);
    if (!m.hasMatch())
        return Money();
    QString number = m.captured(1);
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    return Money::parseRounded(number);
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
    if (!ok || n < 0)
        return typed;
    return slipNumberText(n);
}

}  // namespace hotel::exchange
