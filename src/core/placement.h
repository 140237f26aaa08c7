#pragma once
// Where a working window opens in the main window's area (a window of its own:
// on its screen). Plain data, so that a description can carry it.

namespace hotel {

// 2000 twips at 15 twips a pixel.
inline constexpr int kCentredBelowTop = 133;
// 1305 twips: how far from the area's left edge the sales day sheets open,
// at its top.
inline constexpr int kDaySheetLeft = 87;

enum class Placement {
    Cascaded,   // where the area puts it
    TopCentre,  // centred across the area, its top edge at the area's top
    TopLeft,    // in the area's top left corner
    // Centred across the area, its top edge kCentredBelowTop below the
    // area's top (2000 twips of the design).
    CentredBelowTop,
    // Its top edge at the area's top, its right edge at the middle of the
    // area's width: its left edge half the width less its own width in.
    TopEndingAtCentre,
    // A working window beside the one it is opened from (a picker filling
    // that window's boxes), narrowed to the room beside it down to its
    // layout's minimum, covering as little of it as the area allows.
    BesideOpener,
};

}  // namespace hotel
