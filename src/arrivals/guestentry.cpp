#include "guestentry.h"

#include "frontoffice/ratecalc.h"

namespace hotel::arrivals {

std::optional<EntryRefusal> checkGuestEntry(const QString& nationality, const QString& guestType,
                                            const QString& roomText)
{
    // "N/A" is the country list's mark for no nationality chosen: refused as
    // the registration's check-in refuses it.
    if (nationality.trimmed().isEmpty() || nationality.trimmed().compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0)
        return EntryRefusal{EntryRefusal::Nationality, QStringLiteral("Please Chose The Guest Nationality...")};
    if (guestType.isEmpty())
        return EntryRefusal{EntryRefusal::GuestType, QStringLiteral("Please Chose The Guest Type...")};
    // The room is read whole: an empty box or 0 is no room chosen, and a text
    // that is no room number ("12abc", "1e3") is refused naming the box, not
    // read as room 12.
    const NumberRange rooms = NumberRange::from(Money(), Money::fromTaka(kLargestRoom), 0);
    const std::optional<Money> room = roomText.isEmpty() ? Money() : Money::parseTyped(roomText, rooms);
    if (!room)
        return EntryRefusal{EntryRefusal::Room,
                            numberRefusal(QStringLiteral("Room No"),
                                          NumberRange::from(Money::fromTaka(1), Money::fromTaka(kLargestRoom), 0))};
    if (room->isZero())
        return EntryRefusal{EntryRefusal::Room, QStringLiteral("Please Chose The Room...")};
    return std::nullopt;
}

QString apostropheText() { return QStringLiteral("You can't use the character ' here."); }
bool refusesApostrophe(const QString& text) { return text.contains(QLatin1Char('\'')); }
bool roomTyped(const QString& roomText) { return roomText.size() == 2; }
QString roomTypedText()
{
    return QStringLiteral("Don't try to write Room No,\rPress enter to select from vacant room list");
}

std::optional<QString> lengthRefusal(LengthLimited list, const QString& text)
{
    // The second lines name the figures the desk has always read, whatever
    // the limit tested.
    switch (list) {
    case LengthLimited::Company:
        if (text.size() > 100)
            return QStringLiteral("Company Name is too long.\r\nName not more than 100 Characters...");
        break;
    case LengthLimited::Source:
        if (text.size() > 100)
            return QStringLiteral("Refrence Name is too long.\r\nName not more than 18 Characters...");
        break;
    case LengthLimited::Mobile:
        if (text.size() > 20)
            return QStringLiteral("Guest Mobile no is too long.\r\nName not more than 30 Characters...");
        break;
    }
    return std::nullopt;
}

std::optional<int> nightsBetween(const QDate& checkIn, const QDate& checkOut)
{
    const qint64 n = checkIn.daysTo(checkOut);
    if (n < 0)
        return std::nullopt;
    return int(n);
}

QString nightsText() { return QStringLiteral("Guest Must Have No. Of Night"); }

RoomRateFill fillRoomRate(const QString& rateText, Money drate, Money dollarRate)
{
    using frontoffice::numText;
    RoomRateFill f;
    // The window refuses a rate that is no amount before it asks; anything
    // else here ("N/A", empty) is no rate.
    const Money r = Money::parseTyped(rateText, NumberRange::any(Money::kDecimals)).value_or(Money());
    if (r == drate) {
        f.discountPct = QStringLiteral("0");
        f.discountTaka = QStringLiteral("0");
    } else {
        const Money u = drate - r;
        f.discountPct = drate.isZero() ? QStringLiteral("0")
                                       : numText((u * 100).dividedBy(drate, 2, kRoundRule));
        f.discountTaka = numText(u.times(dollarRate, 2, kRoundRule));
    }
    f.taka = numText(r.times(dollarRate, 2, kRoundRule));
    return f;
}

}  // namespace hotel::arrivals
