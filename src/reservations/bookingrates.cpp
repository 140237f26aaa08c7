/*
 * Works out rent, discount percentage and discount amount against a rack rate, and builds the rate
 * texts for the letter and the card. rentTyped, discountTyped, percentageLeft and adultsClicked
 * each start from the value that changed and return all three box texts together. No state is kept
 * between calls.
 */
#include "bookingrates.h"

#include "core/helpers.h"

namespace hotel::reservations {

namespace {

QString plain(Money v) { return v.roundToPoisa().toString(); }
// The rent and the discount of a percentage of the rack rate, each rounded
// once from its exact value to the poisa, a half to the even digit.
RentBoxes rentOfPercentage(Money rack, Money pct, const QString& percentageText)
{
    // A rack rate of 5000 at 10 percent gives a rent of 4500 and a discount of 500. The percentage
    // text goes back as it came.
    return {percent(rack, Money::fromTaka(100) - pct, 2, kRoundRule).toString(), percentageText,
            percent(rack, pct, 2, kRoundRule).toString()};
}
// Through the money format and back: to the poisa, a half away from zero.
QString shownPlain(Money v) { return v.roundHalfUpToPoisa().toString(); }

}  // namespace

Money boxValue(const QString& text) { return Money::parseTyped(text, NumberRange::any(Money::kDecimals)).value_or(Money()); }

Money rackRateByAdults(Money single, Money twin, double adults) { return adults > 1 ? twin : single; }

RentBoxes rentTyped(Money rent, Money rack)
{
    if (rent == rack)
        return {rent.roundToTaka().toString(), QStringLiteral("0"), QStringLiteral("0")};
    if (rack.isZero())
        return {rent.toString(), QStringLiteral("0"), QStringLiteral("0")};
    // A rent of 4000 against 5000 gives a discount of 1000 and 20 percent. A rent above the rack
    // rate makes both negative: 5500 gives -500 and -10.
    const Money discount = rack - rent;
    const Money pct = discount.times(Money::fromTaka(100)).dividedBy(rack, 2, kPatternRule);
    return {shownPlain(rent), pct.toString(), FormatMoney(discount)};
}

RentBoxes discountTyped(Money rent, Money discount, Money rack, bool* unchanged)
{
    if (unchanged)
        *unchanged = rack == rent + discount;
    // The percentage is returned empty because it was not worked out; the caller recognises this
    // case by unchanged.
    if (rack == rent + discount)
        return {rent.toString(), QString(), discount.toString()};
    // The old rent plays no part from here on: rack 5000 and discount 750 give 4250 and 15
    // percent.
    const Money newRent = rack - discount;
    const Money pct = rack.isZero() ? Money()
                                    : (rack - newRent).times(Money::fromTaka(100)).dividedBy(rack, 2, kRoundRule);
    return {plain(newRent), pct.toString(), discount.toString()};
}

RentBoxes percentageLeft(const QString& percentageText, Money rent, Money rack)
{
    if (percentageText.isEmpty())
        return {plain(rent), QStringLiteral("0"), QStringLiteral("0")};
    // Text that is no number counts as 0 percent through boxValue, so the rent becomes the full
    // rack rate.
    return rentOfPercentage(rack, boxValue(percentageText), percentageText);
}

RentBoxes adultsClicked(Money percentage, Money rack)
{
    if (percentage > Money())
        return rentOfPercentage(rack, percentage, percentage.toString());
    return {plain(rack), QStringLiteral("0"), QStringLiteral("0")};
}

// A rent of 1265 becomes 1000.00. The divisor is parsed from text to stay an exact decimal, which
// a double could not hold.
QString segregated(Money rent) { return FormatMoney(rent.dividedBy(*Money::parse(QStringLiteral("1.265")), 2, kPatternRule)); }

QString plusMarks(Money service, Money vat)
{
    if (service.isZero() && vat.isZero())
        return QString();
    if (service > Money() && vat > Money())
        return QStringLiteral(" ++");
    return QStringLiteral(" +");
}

Money takaOf(Money rentUsd, Money dollarRate) { return rentUsd.times(dollarRate, 2, kRoundRule); }

QString letterRateText(Money rentUsd, Money dollarRate, Money service, Money vat)
{
    return QStringLiteral("BDT  ") + takaOf(rentUsd, dollarRate).toString() + plusMarks(service, vat);
}

QString serviceVatSentence(Money service, Money vat)
{
    return QStringLiteral("(Additional ") + service.toString() + QStringLiteral("% service charge and ")
        + vat.toString() + QStringLiteral("% VAT will be added)");
}

QString cardRateText(Money rentUsd, Money service, Money vat)
{
    return QStringLiteral("USD  ") + rentUsd.toString() + plusMarks(service, vat);
}

QString cardAmountText(Money rentUsd, Money dollarRate, Money service, Money vat)
{
    return QStringLiteral("BDT  ") + takaOf(rentUsd, dollarRate).toString() + plusMarks(service, vat);
}

QString personsText(double adults, double children, double infants)
{
    // The sum is rounded, not its parts: 1.5 adults and 1 child make 2.5, shown as 2.
    return QString::number(qint64(RoundHalfEven(adults + children + infants, 0)));
}

}  // namespace hotel::reservations
