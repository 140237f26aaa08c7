#pragma once
// The rate arithmetic of the booking form, on plain values: the rent, the
// discount percentage and the discount amount kept against the room type's
// rack rate, the rack rate chosen by the number of adults, the net rate of a
// tax-inclusive rent, and the rate texts the confirmation letter and the
// pre-check-in card print. The form converts its boxes to these values and
// writes the results back; nothing here reads a window or the database.
//
// Amounts are exact (Money). Every rounding is to two decimals with a half
// going to the even neighbour; a number written back is plain (4500, 4499.5)
// unless it says it is in the money format "#######0.00".

#include "core/money.h"

#include <QString>

namespace hotel::reservations {

// The three linked boxes: txtRate, txtEtd, txtDiscountTk, as texts.
struct RentBoxes {
    QString rent;
    QString percentage;
    QString discount;
};

// The rack rate by adults: exactly one adult takes the single rate, more the
// double rate, anything else (0, negative, no number) the single rate.
Money rackRateByAdults(Money single, Money twin, double adults);

// A rent typed by the clerk (txtRate left): the discount amount and
// percentage against the rack rate. A rack rate of 0 gives 0 for both.
RentBoxes rentTyped(Money rent, Money rack);

// A discount amount typed (txtDiscountTk left): the rent and the percentage.
// `unchanged` tells that rent and discount already made the rack rate, so
// nothing was recomputed (the form then moves on to the business source).
// A rack rate of 0 gives a percentage of 0, with no division.
RentBoxes discountTyped(Money rent, Money discount, Money rack, bool* unchanged = nullptr);

// The discount-percentage box left (with a room type chosen): with a
// percentage text the rent and discount come from the rack rate; an empty
// percentage gives "0" for both and the rent kept, rounded.
RentBoxes percentageLeft(const QString& percentageText, Money rent, Money rack);

// A click into the adults box: the rent is reset to the rack rate, then
// discounted when the percentage is above 0.
RentBoxes adultsClicked(Money percentage, Money rack);

// "Segregation": a rent inclusive of service charge and VAT made net (divided
// by 1.265), in the money format. Each press divides again.
QString segregated(Money rent);

// ---- texts of the letters and the card

// Plus marks from the service-charge and VAT percentages: none when both are
// 0, " ++" when both are above 0, " +" otherwise.
QString plusMarks(Money service, Money vat);
// The rent in Taka: US$ rent times Taka per US$, rounded.
Money takaOf(Money rentUsd, Money dollarRate);
// "BDT  4250 ++" for the single-room letter.
QString letterRateText(Money rentUsd, Money dollarRate, Money service, Money vat);
// "(Additional 10% service charge and 15% VAT will be added)".
QString serviceVatSentence(Money service, Money vat);
// The card's rate and amount: "USD  100 ++" and "BDT  11050 ++".
QString cardRateText(Money rentUsd, Money service, Money vat);
QString cardAmountText(Money rentUsd, Money dollarRate, Money service, Money vat);
// Adults, children and infants as one whole number.
QString personsText(double adults, double children, double infants);

// A box's value as an exact amount: its whole text read as a number
// (Money::parseTyped), 0 when it holds none.
Money boxValue(const QString& text);

}  // namespace hotel::reservations
