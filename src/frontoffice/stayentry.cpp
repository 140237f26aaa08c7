#include "stayentry.h"

#include "ratecalc.h"


#include <cmath>
#include <limits>

namespace hotel::frontoffice {

namespace {

// A bound as an amount: one past what an amount holds is no bound.
Money boundOf(double v, Money beyond)
{
    if (!(std::fabs(v) < Money::max().toDouble()))
        return beyond;
    return Money::fromDouble(v);
}

}  // namespace

std::optional<double> entryNumber(const QString& text, double lo, double hi)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0)
        return lo <= 0 && 0 <= hi ? std::optional<double>(0.0) : std::nullopt;
    const std::optional<Money> v = Money::parseTyped(
        t, NumberRange::from(boundOf(lo, lo < 0 ? Money::min() : Money::max()), boundOf(hi, hi < 0 ? Money::min() : Money::max())));
    if (!v)
        return std::nullopt;
    return v->toDouble();
}

QString numberRefusal(const QString& label, double lo, double hi)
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
    const std::optional<double> nights = entryNumber(nightsText, 0, std::numeric_limits<double>::max());
    if (!nights || *nights != std::floor(*nights))
        return numberRefusal(QStringLiteral("No Of Night"), 0, kMaxStayNights);
    if (*nights > kMaxStayNights)
        return tooLong;
    return QString();
}

}  // namespace hotel::frontoffice
