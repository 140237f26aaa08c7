/*
 * Works out the visible region of a window for each step of an effect, then plays these regions on
 * the window as masks. AnimationFrames is pure arithmetic and touches no window; AnimateForm takes
 * the window's size, asks for the frames and sets them one by one, with a pause that a
 * program-wide switch can turn off.
 */
#include "desktop/animate.h"

#include <QApplication>
#include <QThread>
#include <QWidget>
#include <cmath>
#include <stdexcept>

namespace hotel {

static bool g_delays = true;
void setAnimationDelays(bool enabled) { g_delays = enabled; }

namespace {

int px(double v) { return static_cast<int>(std::nearbyint(v)); }  // halves to even

// A rectangle covering its left and top edges but not its right and bottom
// ones; corners in either order.
QRegion box(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    // A side of no length gives an empty region, as in the first frame of a wipe that shows.
    if (x2 == x1 || y2 == y1)
        return QRegion();
    return QRegion(x1, y1, x2 - x1, y2 - y1);
}

}  // namespace

std::vector<QRegion> AnimationFrames(int W, int H, int direction, int effect, int steps)
{
    // No steps divides by nothing; fewer than none is a count of frames that
    // never starts, and the window is only made visible.
    if (steps == 0)
        throw std::domain_error("steps must not be 0");
    std::vector<QRegion> frames;
    if (effect < 0 || effect > 13)
        return frames;
    const QRegion whole(0, 0, W, H);
    const double dx = double(W) / steps, dy = double(H) / steps;

    if (effect <= 11) {
        // The edge wipes take any direction but 0 as showing; effects 4 to 11 show for 1 only and
        // hide for every other value.
        const bool show = effect <= 3 ? direction != 0 : direction == 1;
        // Both ends are included, so there are steps + 1 frames: a width of 100 in 4 steps gives
        // 0, 25, 50, 75 and 100. A negative count ends the loop before its first frame.
        for (int i = 0; i <= steps; ++i) {
            QRegion r;
            switch (effect) {
            case 0: r = box(0, 0, px(i * dx), H); break;
            case 1: r = box(px(W - i * dx), 0, W, H); break;
            case 2: r = box(0, 0, W, px(i * dy)); break;
            case 3: r = box(0, px(H - i * dy), W, H); break;
            case 4:
                r = show ? box(0, 0, px(i * dx), px(i * dy)) : box(0, 0, px(W - i * dx), px(H - i * dy));
                break;
            case 5:
                r = show ? box(0, px(H - i * dy), px(i * dx), H) : box(0, px(i * dy), px(W - i * dx), H);
                break;
            case 6:
                r = show ? box(px(W - i * dx), 0, W, px(i * dy)) : box(px(i * dx), 0, W, px(H - i * dy));
                break;
            case 7:
                r = show ? box(px(W - i * dx), px(H - i * dy), W, H) : box(px(i * dx), px(i * dy), W, H);
                break;
            case 8: {
                int a = px(show ? i * dx : W - i * dx);
                // The band of width a is centred: W = 100 and a = 50 give 25 to 75.
                r = box(px((W - a) / 2.0), 0, px((W + a) / 2.0), H);
                break;
            }
            case 9: {
                int b = px(show ? i * dy : H - i * dy);
                r = box(0, px((H - b) / 2.0), W, px((H + b) / 2.0));
                break;
            }
            case 10:
            case 11: {
                // Effect 10 grows both sides in proportion; effect 11 grows them by the same
                // pixels, taken from the longer side. Showing 200 by 100 in 10 steps adds 20 to
                // each, so the height is full at step 5 and the width at step 10.
                const double ex = effect == 10 ? dx : (W >= H ? double(W) / steps : double(H) / steps);
                const double ey = effect == 10 ? dy : ex;
                int a = px(show ? i * ex : W - i * ex);
                int b = px(show ? i * ey : H - i * ey);
                r = box(px((W - a) / 2.0), px((H - b) / 2.0), px((W + a) / 2.0), px((H + b) / 2.0));
                break;
            }
            }
            // The wipes hide by cutting their rectangle out of the window.
            if (effect <= 3 && !show)
                r = whole.subtracted(r);
            frames.push_back(r);
        }
        return frames;
    }

    // Blinds.
    const int s = px(steps / 2.0);
    // Each strip is s pixels thick and n of them span the window: H = 100 and steps = 10 give s =
    // 5 and n = 20. The loop below draws one more, which takes up rounding at the far edge.
    const int n = effect == 12 ? px(double(H) / steps * 2) : px(double(W) / steps * 2);
    for (int k = 0; k <= s; ++k) {
        QRegion u;
        for (int j = 0; j <= n; ++j)
            u += effect == 12 ? box(0, j * s, W, j * s + k) : box(j * s, 0, j * s + k, H);
        frames.push_back(direction != 0 ? u : whole.xored(u));
    }
    return frames;
}

bool AnimateForm(QWidget* window, int direction, int effect, int delay, int steps)
{
    if (!window)
        return false;
    // The window is made visible for hiding too, and before the frames are worked out, so it stays
    // visible when steps is 0.
    window->setVisible(true);
    std::vector<QRegion> frames;
    try {
        frames = AnimationFrames(window->width(), window->height(), direction, effect, steps);
    } catch (const std::exception&) {
        return false;
    }
    for (const QRegion& r : frames) {
        // An empty mask would mean "no mask"; one pixel off the window shows nothing.
        window->setMask(r.isEmpty() ? QRegion(-1, -1, 1, 1) : r);
        // The loop keeps control from the event loop, so the repaint each mask needs has to be let
        // through here.
        QApplication::processEvents();
        if (g_delays && delay > 0)
            QThread::msleep(static_cast<unsigned long>(delay));
    }
    // The last mask stays set: after hiding, Qt still counts the window as visible though nothing
    // of it shows.
    return true;
}

}  // namespace hotel
