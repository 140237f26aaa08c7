#pragma once
// The room-rent arithmetic of a registration: the rate-modify frame with its
// US$, Taka and discount boxes, and what its "Ok" and "Seg." buttons copy into
// the stay's rent grid. It works on the boxes' texts, exactly as the form shows
// them, so the registration form and the tests drive the same code.
//
// Numbers are read from texts by the leading-number rule and written back as
// plain decimal text (up to 15 significant digits), or with FormatMoney where
// two decimals are shown. Round() rounds halves to the even digit.

#include <QString>
#include <optional>

namespace hotel::frontoffice {

// A number as plain decimal text: 4375.2, 4500, 0.
QString numText(double v);

// The rent grid of a stay (the registration form's fields).
struct StayRent {
    QString usdRack;    // txt1(19): the room's US$ rack rate
    QString discPct;    // txt1(21): discount %
    QString taka;       // txt1(22): offered rent in Taka
    QString discTaka;   // txt1(23): discount in Taka
    QString newDollar;  // txtNewDollerRate: offered rent in US$
};

class RateFrame {
public:
    // R: the rack rent in Taka (txtBtaka); K: Taka per US$; S and V: the
    // service-charge and VAT percentages of the stay.
    double rack = 0;
    double dollarRate = 0;
    double servicePct = 0;
    double vatPct = 0;

    // The frame's boxes. Setting the US$ text to a new text recomputes the
    // Taka box from it (the US$ change rule); the same text changes nothing.
    const QString& usd() const { return m_usd; }
    void setUsd(const QString& text);
    QString taka;     // txtBanglaTaka
    QString pct;      // txtDiscount
    QString amount;   // the tag of txtDiscount: the discount in Taka

    // "Rate Modify": fills the boxes from the stay, or from the room's rack
    // rents (rlist Drate, Rent_taka) when the stay has no Taka rent yet; with
    // neither the boxes keep what they hold.
    struct RoomRack {
        double drate = 0;
        double rentTaka = 0;
    };
    void open(const StayRent& stay, const std::optional<RoomRack>& room);

    // Enter in the US$ box; usdRackOfStay is the number of txt1(19).
    void rentFromDollar(double usdRackOfStay);
    // Enter in the discount box.
    void rentFromDiscount();
    // The "Ok" button's recomputation: the typed Taka amount becomes whole Taka.
    void rentFromTaka();
    // The "Seg." button's recomputation: the typed Taka amount includes
    // service charge and VAT; it is replaced by the amount without them.
    void rentSegregation();
    // (1 + S/100) x (1 + V/100) as the form computes it.
    double taxFactor() const;

    // Whether "Ok" and "Seg." act at all (at least one box is filled; "Seg."
    // also needs a rack rent).
    bool anyBoxFilled() const;

    // The full buttons: recompute, copy into the stay's grid, empty the boxes.
    void ok(StayRent& stay);
    // rackBoxFilled: the rack-rent box holds text; "Seg." does nothing without it.
    void seg(StayRent& stay, bool rackBoxFilled);
    void clearBoxes();

private:
    QString m_usd;
    void copyTo(StayRent& stay, int decimals) const;
};

}  // namespace hotel::frontoffice
