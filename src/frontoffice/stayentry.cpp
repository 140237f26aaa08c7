/*
 * Reads typed entries as exact amounts and words the refusals. The stay check reuses the other
 * two, so the nights text is read by the same rules.
 */
#include "stayentry.h"

#include "ratecalc.h"

namespace hotel::frontoffice {

std::optional<Money> entryNumber(const QString& text, Money lo, Money hi, int places)
{
    const QString t = text.trimmed();
    // The 0 must still lie within the bounds: with lo at 1, an empty text gives no number.
    if (t.isEmpty() || t.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0)
        return lo <= Money() && Money() <= hi ? std::optional<Money>(Money()) : std::nullopt;
    return Money::parseTyped(t, NumberRange::from(lo, hi, places));
}

QString numberRefusal(const QString& label, Money lo, Money hi)
{
    return QStringLiteral("The %1 must be a number from %2 to %3...!!!").arg(label, numText(lo), numText(hi));
}

QString stayLengthRefusal(const QDate& checkIn, const QDate& checkOut, const QString& nightsText)
{
    if (checkIn.isValid() && checkOut.isValid() && checkOut < checkIn)
        return QStringLiteral("The Check Out Date can not be before the Check In Date...!!!");
    const QString tooLong = QStringLiteral("A stay can not be longer than %1 nights...!!!").arg(kMaxStayNights);
    if (checkIn.isValid() && checkOut.isValid() && checkIn.daysTo(checkOut) > kMaxStayNights)
        return tooLong;
    // Money::max() lets 1200 through here, so that it gets the stay-length text below.
    const std::optional<Money> nights = entryNumber(nightsText, Money(), Money::max(), Money::kDecimals);
    // Rounding down turns 2.5 into 2; the two differ, so a part night is refused.
    if (!nights || *nights != nights->round(0, Rounding::Down))
        return numberRefusal(QStringLiteral("No Of Night"), Money(), Money::fromTaka(kMaxStayNights));
    if (*nights > Money::fromTaka(kMaxStayNights))
        return tooLong;
    return QString();
}

}  // namespace hotel::frontoffice
