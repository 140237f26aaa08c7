#include "stayentry.h"

#include "ratecalc.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace hotel::frontoffice {

std::optional<double> entryNumber(const QString& text, double lo, double hi)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0)
        return lo <= 0 && 0 <= hi ? std::optional<double>(0.0) : std::nullopt;
    static const QRegularExpression plain(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    if (!plain.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || v < lo || v > hi)
        return std::nullopt;
    return v;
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
