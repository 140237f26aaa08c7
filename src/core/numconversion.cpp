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

QString NumConversion::NumToText(qint32 n) const
{
    if (n <= 0)
        return QString();
    const int parts[] = {n / 10000000, (n % 10000000) / 100000, (n % 100000) / 1000, n % 1000};
    const char* const names[] = {" Crore", " Lakh", " Thousand", ""};
    QString result;
    for (int i = 0; i < 4; ++i) {
        if (parts[i] <= 0)
            continue;
        if (!result.isEmpty())
            result += QLatin1Char(' ');
        result += HundredsToText(parts[i]) + QString::fromLatin1(names[i]);
    }
    return result;
}

}  // namespace hotel
