#pragma once
// Shows or hides a window progressively: frame after frame the window's visible
// region grows from nothing to the whole window, or shrinks to nothing, in one
// of fourteen patterns (wipes from an edge or corner, bands and boxes from the
// centre, blinds).

#include <QRegion>
#include <vector>

class QWidget;

namespace hotel {

// The region of each frame for a window of W by H pixels. direction 1 shows,
// 0 hides (see the effects' own rules for other values); effect 0 to 13.
// Throws std::domain_error for steps = 0. An effect outside 0..13, or fewer
// than no steps, has no frames.
std::vector<QRegion> AnimationFrames(int W, int H, int direction, int effect, int steps);

// Runs the animation on a window: makes it visible, then sets each frame's
// region, lets the screen repaint and waits `delay` milliseconds. True when it
// ran to its end (or had no frames), false when it could not run (no steps).
bool AnimateForm(QWidget* window, int direction, int effect, int delay, int steps);

// Tests turn the waiting off; the frames are still set.
void setAnimationDelays(bool enabled);

}  // namespace hotel
