#pragma once
// A box read as it is drawn: its grabbed pixels, past its frame. A test of a
// colour reads it so, not from the palette, which a style may draw
// otherwise (a list's face shaded, a compartment of its own).

#include <QColor>
#include <QHash>
#include <QImage>
#include <QWidget>

namespace hotel::test {

// How far in from the box's edge its inside starts: past the frame and the
// focus mark a style draws on it.
inline constexpr int kFrameInset = 4;

// The colour most of the box's inside is drawn in: its face or ground,
// whatever text it shows.
inline QColor drawnFace(QWidget* box)
{
    const QImage shot = box->grab().toImage();
    QHash<QRgb, int> count;
    for (int y = kFrameInset; y < shot.height() - kFrameInset; ++y)
        for (int x = kFrameInset; x < shot.width() - kFrameInset; ++x)
            ++count[shot.pixel(x, y) | 0xff000000u];
    QRgb most = 0;
    int seen = -1;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > seen) {
            seen = it.value();
            most = it.key();
        }
    return QColor::fromRgb(most);
}

// The pixels of the box's inside drawn in `colour`.
inline int drawnPixels(QWidget* box, const QColor& colour)
{
    const QImage shot = box->grab().toImage();
    int n = 0;
    for (int y = kFrameInset; y < shot.height() - kFrameInset; ++y)
        for (int x = kFrameInset; x < shot.width() - kFrameInset; ++x)
            n += (shot.pixel(x, y) | 0xff000000u) == (colour.rgb() | 0xff000000u) ? 1 : 0;
    return n;
}

}  // namespace hotel::test
