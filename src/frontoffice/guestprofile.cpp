#include "guestprofile.h"
#include "core/cardnumber.h"

#include "core/money.h"

namespace hotel::frontoffice {

QString joinedMembershipId(const std::array<QString, 4>& parts)
{
    return (parts[0] + parts[1] + parts[2] + parts[3]).trimmed();
}

QString joinedValidity(const std::array<QString, 2>& parts) { return (parts[0] + parts[1]).trimmed(); }

int membershipPart(const QString& box)
{
    // Read whole: the window refuses a box that holds no whole number before
    // the save, so anything else here is an empty box, stored as 0.
    const std::optional<Money> v =
        Money::parseTyped(box, NumberRange::from(Money(), Money::fromTaka(kLargestMembershipPart), 0));
    return v ? int(v->millionths() / Money::kUnitsPerTaka) : 0;
}

QString storedCardNumber(const QString& typed)
{
    return cardDigitsMasked(typed);
}

QString registrationSexCode(const QString& sex)
{
    return sex == QLatin1String("Male") ? QStringLiteral("M") : QStringLiteral("F");
}

}  // namespace hotel::frontoffice
