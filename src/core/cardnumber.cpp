/*
 * Masks digits from the end of the text backwards, so the last four survive.
 */
#include "core/cardnumber.h"

namespace hotel {

QString cardDigitsMasked(const QString& text)
{
    QString out = text;
    int keep = 4;
    for (int i = int(out.size()) - 1; i >= 0; --i) {
        if (!out[i].isDigit())
            continue;
        // "12-345" keeps 5, 4, 3 and 2, giving "*2-345".
        if (keep > 0)
            --keep;
        else
            out[i] = QLatin1Char('*');
    }
    return out;
}

QString maskedCardNumber(const QString& number)
{
    return cardDigitsMasked(number.trimmed());
}

}  // namespace hotel
