#include "guestprofile.h"

#include "common/helpers.h"

#include <cmath>

namespace hotel::frontoffice {

QString joinedMembershipId(const std::array<QString, 4>& parts)
{
    return (parts[0] + parts[1] + parts[2] + parts[3]).trimmed();
}

QString joinedValidity(const std::array<QString, 2>& parts) { return (parts[0] + parts[1]).trimmed(); }

int membershipPart(const QString& box)
{
    // The boxes take four characters at most, so the number fits; a typed
    // fraction keeps its whole part.
    const double v = std::trunc(LeadingNumber(box));
    if (v > 2147483647.0 || v < -2147483647.0)
        return 0;
    return int(v);
}

QString storedCardNumber(const QString& typed)
{
    QString out = typed;
    int keep = 4;
    for (int i = int(out.size()) - 1; i >= 0; --i) {
        if (!out[i].isDigit())
            continue;
        if (keep > 0)
            --keep;
        else
            out[i] = QLatin1Char('*');
    }
    return out;
}

QString registrationSexCode(const QString& sex)
{
    return sex == QLatin1String("Male") ? QStringLiteral("M") : QStringLiteral("F");
}

}  // namespace hotel::frontoffice
