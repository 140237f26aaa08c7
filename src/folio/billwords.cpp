#include "billwords.h"

#include <QStringList>

namespace hotel::folio {

namespace {

const char* const kUnits[] = {"",        "One",     "Two",       "Three",    "Four",     "Five",    "Six",
                              "Seven",   "Eight",   "Nine",      "Ten",      "Eleven",   "Twelve",  "Thirteen",
                              "Forteen", "Fifteen", "Sixteen",   "Seventeen", "Eighteen", "Nineteen"};
const char* const kTens[] = {"", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

// Below one thousand.
QString hundreds(int n)
{
    QStringList w;
    if (n >= 100) {
        w << QString::fromLatin1(kUnits[n / 100]) + QStringLiteral(" Hundred");
        n %= 100;
    }
    if (n >= 20) {
        QString t = QString::fromLatin1(kTens[n / 10]);
        if (n % 10)
            t += QLatin1Char(' ') + QString::fromLatin1(kUnits[n % 10]);
        w << t;
    } else if (n > 0) {
        w << QString::fromLatin1(kUnits[n]);
    }
    return w.join(QLatin1Char(' '));
}

}  // namespace

QString numToText(qint64 n)
{
    if (n <= 0)
        return QString();
    QStringList parts;
    auto part = [&parts](qint64 value, const char* name) {
        if (value > 0)
            parts << (value >= 1000 ? numToText(value) : hundreds(int(value))) + QString::fromLatin1(name);
    };
    part(n / 10000000, " Crore");
    part((n % 10000000) / 100000, " Lakh");
    part((n % 100000) / 1000, " Thousand");
    part(n % 1000, "");
    return parts.join(QLatin1Char(' '));
}

QString billAmountWords(Money total)
{
    const Money t = total.roundToPoisa();
    if (t.isNegative())
        return QStringLiteral("Minus Value");
    if (t.isZero())
        return QStringLiteral("Zero Value");
    const qint64 poisaAll = t.millionths() / 10000;
    const qint64 taka = poisaAll / 100;
    const qint64 poisa = poisaAll % 100;
    QString w = numToText(taka);
    if (poisa > 0)
        w += QStringLiteral(" Taka And ") + numToText(poisa) + QStringLiteral(" Poisa Only");
    else
        w += QStringLiteral(" Taka Only");
    return w.trimmed();
}

QString summaryAmountWords(Money balance)
{
    if (balance <= Money())
        return QStringLiteral("Zero/Minus figure...");
    const qint64 taka = balance.roundToTaka().millionths() / 1000000;
    return (numToText(taka) + QStringLiteral(" Taka Only.")).trimmed();
}

}  // namespace hotel::folio
