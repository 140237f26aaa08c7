/*
 * Supplies the fixed choices of the narration pickers and turns a pick into its text or amount.
 * Each list is a static built on the first call and returned by reference, so callers share one
 * copy. Telephone and meal texts are built from the words passed in, business centre and day long
 * from an index into their list, and room rent from a whole variant entry.
 */
#include "narration.h"

#include "core/helpers.h"

namespace hotel::folio {

const std::vector<PhoneChoice>& phoneChoices()
{
    static const std::vector<PhoneChoice> c = {
        {"Option1", "Local", "SP001"}, {"Option2", "N.W.D", "SP002"}, {"Option3", "I.S.D", "SP003"}};
    return c;
}

// The picked text is used as given and not looked up in phoneChoices.
QString phoneNarration(const QString& picked) { return QStringLiteral("Phone(") + picked + QLatin1Char(')'); }

const QStringList& mealPeriods()
{
    static const QStringList p = {QStringLiteral("BREAKFAST"), QStringLiteral("LUNCH"), QStringLiteral("DINNER"),
                                  QStringLiteral("SNACKS")};
    return p;
}

QString mealNarration(const QString& narration, const QString& period)
{
    // No blank is put before the bracket, and an empty period still leaves "()" behind the
    // narration.
    return narration + QLatin1Char('(') + period + QLatin1Char(')');
}

const QStringList& businessCentreChoices()
{
    // The position is the index businessCentreNarration takes, so 5 means Fax. A choice inserted
    // in the middle shifts the ones after it.
    static const QStringList c = {QStringLiteral("Photocopy"),          QStringLiteral("E-mail"),
                                  QStringLiteral("Internet Browsing"),  QStringLiteral("Computer Operation"),
                                  QStringLiteral("Print"),              QStringLiteral("Fax"),
                                  QStringLiteral("Others")};
    return c;
}

const QStringList& dayLongChoices()
{
    static const QStringList c = {QStringLiteral("Stage"), QStringLiteral("Samiyana"), QStringLiteral("Plastic Chair"),
                                  QStringLiteral("Sound System"), QStringLiteral("Venue Charge")};
    return c;
}

static QString picked(const QString& head, const QStringList& choices, int index)
{
    // The check also guards the list access below. For the seven business-centre choices, 0 to 6
    // give a text, while -1 and 7 give the empty one.
    if (index < 0 || index >= choices.size())
        return QString();
    return head + QLatin1Char('(') + choices[index] + QLatin1Char(')');
}

QString businessCentreNarration(int index) { return picked(QStringLiteral("BC"), businessCentreChoices(), index); }
QString dayLongNarration(int index) { return picked(QStringLiteral("Day Long"), dayLongChoices(), index); }

const std::vector<RoomRentVariant>& roomRentVariants()
{
    using V = RoomRentVariant;
    // Caption and stored text can differ: Option1 is shown as "Room Rent Manually" but writes
    // "Room Rent.". Option5 is the one advance, and its text ends in dashes because the date
    // follows directly.
    static const std::vector<RoomRentVariant> v = {
        {"Option1", "Room Rent Manually", "Room Rent.", V::Rent, false},
        {"Option2", "Half Day Charge", "Half Day Charge", V::HalfRent, false},
        {"Option3", "Day Use", "Day Use", V::Rent, false},
        {"Option4", "Over Stay", "Over Stay", V::Rent, false},
        {"Option5", "Room Rent Advance", "Room Rent Advance---", V::Rent, true},
        {"Option6", "Cancellation Charge", "Cancellation Charge", V::RentUnrounded, false},
        {"Option7", "Early Check-In", "Early Check-In", V::HalfRent, false},
        {"Option8", "Late Checkout", "Late Checkout", V::HalfRent, false},
    };
    return v;
}

Money roomRentAmount(const RoomRentVariant& v, Money stayRent)
{
    switch (v.amount) {
    case RoomRentVariant::Rent: return stayRent.roundToPoisa();
    // Halving and rounding are one step, so the amount is rounded once: 2500.75 / 2 is 1250.375
    // and becomes 1250.38.
    case RoomRentVariant::HalfRent: return stayRent.dividedBy(Money::fromTaka(2), 2, kRoundRule);
    // Leaves the switch for the return below, which passes the stay's rent on unchanged.
    case RoomRentVariant::RentUnrounded: break;
    }
    return stayRent;
}

QString roomRentNarration(const RoomRentVariant& v, const QDate& advanceDate)
{
    const QString text = QString::fromLatin1(v.picked);
    // advanceDate is read for an advance alone; the other variants ignore it.
    return v.advance ? text + LongDate(advanceDate) : text;
}

}  // namespace hotel::folio
