#pragma once
// The room-rent arithmetic of a registration: the rate-modify frame with its
// US$, Taka and discount boxes, and what its "Ok" and "Seg." buttons copy into
// the stay's rent grid. It works on the boxes' texts, exactly as the form shows
// them, so the registration form and the tests drive the same code.
//
// The boxes are read whole ("4,500" is 4500; a text that is no number is
// refused by the window naming its box, see unreadBox), calculated with Money
// and written back as plain decimal text
// (to the millionth at most), or with FormatMoney where two decimals are
// shown. Rounding is half-even, to the poisa or the Taka where the form
// rounds.

#include "core/money.h"

#include <QString>
#include <optional>

namespace hotel::frontoffice {

// A number as plain decimal text: 4375.2, 4500, 0.
QString numText(Money v);

// What each box of the rate frame takes: 0 to the most an amount is typed up
// to (kMostEntered), to the millionth; the discount box a percentage from 0
// to 100 to the hundredth, as the stay's Discount % takes it and every rule
// writes it (a discount above the whole rent is refused, never passed over).
NumberRange frameBoxRange();
NumberRange frameBoxRange(const QString& caption);

// The rent grid of a stay (the registration form's fields).
struct StayRent {
    QString usdRack;    // txt1(19): the room's US$ rack rate
    QString discPct;    // txt1(21): discount %
    QString taka;       // txt1(22): offered rent in Taka
    QString discTaka;   // txt1(23): discount in Taka
    QString newDollar;  // txtNewDollerRate: offered rent in US$
};

// How a form's frame works the rent: the registration form's and the
// sharing-guest form's frames share the boxes and the rules and differ in
// these values only.
struct RateFrameRules {
    bool usdRewritesTaka = true;             // a new US$ text recomputes the Taka box
    std::optional<Money> discountDivisor;    // Enter in the discount box divides the discounted rack rent by it
    std::optional<Money> segregationFactor;  // "Seg." divides by it instead of the stay's taxes
    int segregationDecimals = 2;             // the places "Seg." copies into the stay
    bool segregationNeedsRack = true;        // "Seg." acts only with a rack rent in its box
};
RateFrameRules registrationFrameRules();
// "Room Rant Modify" of the sharing-guest form: a discount's rent divided by
// 1.3225, "Sec" dividing by 1.265 into whole Taka, the US$ box changing nothing.
RateFrameRules sharingGuestFrameRules();

class RateFrame {
public:
    RateFrameRules rules = registrationFrameRules();

    // R: the rack rent in Taka (txtBtaka); K: Taka per US$; S and V: the
    // service-charge and VAT percentages of the stay.
    Money rack;
    Money dollarRate;
    Money servicePct;
    Money vatPct;

    // The frame's boxes. Setting the US$ text to a new text recomputes the
    // Taka box from it (the US$ change rule); the same text changes nothing.
    const QString& usd() const { return m_usd; }
    // True when it rewrote the Taka box.
    bool setUsd(const QString& text);
    QString taka;     // txtBanglaTaka
    QString pct;      // txtDiscount
    QString amount;   // the tag of txtDiscount: the discount in Taka

    // "Rate Modify": fills the boxes from the stay, or from the room's rack
    // rents (rlist Drate, Rent_taka) when the stay has no Taka rent yet; with
    // neither the boxes keep what they hold.
    struct RoomRack {
        Money drate;
        Money rentTaka;
    };
    void open(const StayRent& stay, const std::optional<RoomRack>& room);

    // Enter in the US$ box; usdRackOfStay is the number of txt1(19).
    void rentFromDollar(Money usdRackOfStay);
    // Enter in the discount box.
    void rentFromDiscount();
    // The "Ok" button's recomputation: the typed Taka amount becomes whole Taka.
    void rentFromTaka();
    // The "Seg." button's recomputation: the typed Taka amount includes
    // service charge and VAT; it is replaced by the amount without them.
    void rentSegregation();
    // (100 + S) x (100 + V): 10000 times the segregation's factor
    // (1 + S/100) x (1 + V/100), exact to the millionth.
    Money taxProduct() const;

    // The caption of the first box whose text is no number of its
    // frameBoxRange(caption) ("Dollar ($)", "Taka", "Discount"), read whole: "4,500"
    // is one, "4.500,00", "45OO" and "12abc" are not. Empty and "N/A" are 0.
    // Every rule reads a box that is no number as 0: the window refuses
    // first, naming the box.
    std::optional<QString> unreadBox() const;

    // Whether "Ok" and "Seg." act at all (at least one box is filled; "Seg."
    // also needs a rack rent).
    bool anyBoxFilled() const;

    // The full buttons: recompute, copy into the stay's grid, empty the boxes.
    void ok(StayRent& stay);
    // rackBoxFilled: the rack-rent box holds text; "Seg." does nothing without it.
    void seg(StayRent& stay, bool rackBoxFilled);
    void clearBoxes();

private:
    // The rules themselves, without the range guard the public calls put
    // around them (a box past the range would throw std::overflow_error).
    void dollarRule(Money usdRackOfStay);
    void discountRule();
    void takaRule();
    void segregationRule();
    void copyTo(StayRent& stay, int decimals) const;
    QString m_usd;
};

// The US$ change rule's Taka: the US$ text, read whole, times the dollar
// rate, unrounded; none without a dollar rate, for a text that is no number
// ("1,0" while "1,000" is being typed) or past the range of an amount.
std::optional<QString> takaForDollar(const QString& usd, Money dollarRate);

// ---- the reservation take-over

// The tax-inclusive rate of a reservation taken over into the form always
// takes these, whatever the rate settings hold.
constexpr int kTakeOverServicePct = 10;
constexpr int kTakeOverVatPct = 15;

// A booking's rent per night as the reservation take-over shows it: the
// stored US$ rent to the cent (85.125 is 85.12), and its Taka, the stored
// rent times `perDollar`, to the poisa (49.995 at 80 is 3999.6).
Money bookedRentUsd(Money rate);
Money bookedRentTaka(Money rate, Money perDollar);

// What a reservation taken over puts into the rent grid: the reservation's
// US$ rate, its Taka at the rate settings' dollar rate (K from srt2), and the
// discount against the rack rents of the first room of its type.
struct TakeOverRent {
    std::optional<QString> newDollar;  // txtNewDollerRate: the rate, to the cent
    std::optional<QString> taka;       // txt1(22): the rate in Taka, to the poisa
    std::optional<QString> discTaka;   // txt1(23)
    std::optional<QString> usdRack;    // txt1(19): the type's US$ rack rate
    std::optional<QString> rackTaka;   // txtBtaka: the type's Taka rack rent
};
// rate: reseSub.rate (US$); roomText: reseSub.room, its discount in US$ as
// text; dollarRate: srt2's K, none without a settings row; rack: the type's
// first room's rack rents, none without a room of the type. The discount in
// Taka is the Taka rack rent less the rate with 10 % service and 15 % VAT
// (rate x 1.1 x 1.15) rounded to the whole number: the figure the form has
// always shown, though it subtracts an amount in US$ from one in Taka. The
// boxes not named stay as they were.
TakeOverRent takeOverRent(Money rate, const QString& roomText, const std::optional<Money>& dollarRate,
                          const std::optional<RateFrame::RoomRack>& rack);

}  // namespace hotel::frontoffice
