#include "core/numconversion.h"

namespace hotel {

namespace {
const char* const kOnes[] = {"", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
const char* const kTeens[] = {"Ten", "Eleven", "Twelve", "Thirteen", "Forteen",
                              "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
const char* const kTens[] = {"", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
}  // namespace

QString NumConversion::TensToText(int n) const
{
    if (n < 10)
        return QString::fromLatin1(kOnes[n]);
    if (n < 20)
        return QString::fromLatin1(kTeens[n - 10]);
    QString s = QString::fromLatin1(kTens[n / 10]);
    if (n % 10 != 0)
        s += QLatin1Char(' ') + QString::fromLatin1(kOnes[n % 10]);
    return s;
}

QString NumConversion::HundredsToText(int n) const
{
    const int h = n / 100, r = n % 100;
    if (r != 0 && h > 0)
        return QString::fromLatin1(kOnes[h]) + QStringLiteral(" Hundred ") + TensToText(r);
    if (r != 0)
        return TensToText(r);
    if (h > 0)
        return QString::fromLatin1(kOnes[h]) + QStringLiteral(" Hundred");
    return QString();
}

QString NumConversion::NumToText(qint64 n) const
{
    if (n <= 0)
        return QString();
    // Past 99 crore the count of crore is itself spelled in lakh, thousand
    // and hundreds, and so on for a crore of crore.
    const qint64 parts[] = {n / 10000000, (n % 10000000) / 100000, (n % 100000) / 1000, n % 1000};
    const char* const names[] = {" Crore", " Lakh", " Thousand", ""};
    QString result;
    for (int i = 0; i < 4; ++i) {
        if (parts[i] <= 0)
            continue;
        if (!result.isEmpty())
            result += QLatin1Char(' ');
        result += (parts[i] >= 1000 ? NumToText(parts[i]) : HundredsToText(int(parts[i]))) + QString::fromLatin1(names[i]);
    }
    return result;
}

QString amountInWords(Money total)
{
    const Money t = total.roundToPoisa();
    if (t.isNegative())
        return QStringLiteral("Minus Value");
    if (t.isZero())
        return QStringLiteral("Zero Value");
    const qint64 poisaAll = t.millionths() / 10000;
    const NumConversion words;
    const QString taka = words.NumToText(poisaAll / 100);
    const qint64 poisa = poisaAll % 100;
    const QString w = poisa > 0 ? taka + QStringLiteral(" Taka And ") + words.NumToText(poisa) + QStringLiteral(" Poisa Only")
                                : taka + QStringLiteral(" Taka Only");
    return w.trimmed();
}

QString wholeTakaWords(Money amount)
{
    return NumConversion().NumToText(amount.roundToTaka().millionths() / Money::kUnitsPerTaka);
}

}  // namespace hotel
