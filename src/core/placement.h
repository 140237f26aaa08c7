#pragma once
// Where a working window opens in the main window's area (a window of its own:
// on its screen). Plain data, so that a description can carry it: a kind, and
// for the kinds that need them the offsets its load gives, in twips as the
// design states them.

namespace hotel {

// Twips to pixels at 15 twips a pixel, to the nearest pixel.
inline constexpr int twipsToPixels(int twips) { return (twips + 7) / 15; }

// 2000 twips at 15 twips a pixel.
inline constexpr int kCentredBelowTop = twipsToPixels(2000);
// 1305 twips: how far from the area's left edge the sales day sheets open,
// at its top.
inline constexpr int kDaySheetLeft = twipsToPixels(1305);

struct Placement {
    enum class Kind {
        Cascaded,  // where the area puts it
        // Centred across the area, its top edge `topTwips` below the area's top.
        Centred,
        // Centred across the area and up and down in it, then raised by
        // `topTwips` (so far above the middle).
        CentredAboveMiddle,
        // Its top left corner `leftTwips` and `topTwips` in from the area's.
        At,
        // Its top edge at the area's top, its right edge at the middle of the
        // area's width: its left edge half the width less its own width in.
        TopEndingAtCentre,
    };
    Kind kind = Kind::Cascaded;
    int leftTwips = 0;
    int topTwips = 0;

    // Centred across the area, `topTwips` below its top.
    static constexpr Placement centredAt(int topTwips) { return {Kind::Centred, 0, topTwips}; }
    // Centred across the area, `twips` above its middle.
    static constexpr Placement centredAboveMiddle(int twips) { return {Kind::CentredAboveMiddle, 0, twips}; }
    // At `leftTwips`, `topTwips` from the area's top left corner.
    static constexpr Placement fromCorner(int leftTwips, int topTwips) { return {Kind::At, leftTwips, topTwips}; }

    static const Placement Cascaded;
    static const Placement TopCentre;  // centred across the area, at its top
    static const Placement TopLeft;    // in the area's top left corner
    static const Placement CentredBelowTop;  // centred, 2000 twips below the top
    static const Placement TopEndingAtCentre;

    friend constexpr bool operator==(const Placement&, const Placement&) = default;
};

inline constexpr Placement Placement::Cascaded{};
inline constexpr Placement Placement::TopCentre = Placement::centredAt(0);
inline constexpr Placement Placement::TopLeft = Placement::fromCorner(0, 0);
inline constexpr Placement Placement::CentredBelowTop = Placement::centredAt(2000);
inline constexpr Placement Placement::TopEndingAtCentre{Placement::Kind::TopEndingAtCentre};

}  // namespace hotel
