#include "desktop/animate.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace hotel;

TEST(Animation, WipesGrowAndShrinkFromTheEdge)
{
    auto show = AnimationFrames(100, 50, 1, 0, 4);
    ASSERT_EQ(show.size(), 5u);
    EXPECT_TRUE(show[0].isEmpty());
    EXPECT_EQ(show[1], QRegion(0, 0, 25, 50));
    EXPECT_EQ(show[4], QRegion(0, 0, 100, 50));
    auto hide = AnimationFrames(100, 50, 0, 0, 4);
    EXPECT_EQ(hide[0], QRegion(0, 0, 100, 50));
    EXPECT_EQ(hide[1], QRegion(25, 0, 75, 50));
    EXPECT_TRUE(hide[4].isEmpty());
    // Any direction other than 0 shows for the wipes; only 1 shows for the boxes.
    EXPECT_EQ(AnimationFrames(100, 50, 7, 0, 4)[1], QRegion(0, 0, 25, 50));
    EXPECT_EQ(AnimationFrames(100, 50, 7, 4, 4)[4], QRegion());
    EXPECT_EQ(AnimationFrames(100, 50, 1, 7, 2)[1], QRegion(50, 25, 50, 25));
}

TEST(Animation, BandsRoundHalvesToEven)
{
    // W = 101, two steps: the band is round(50.5) = 50 wide, from round(25.5) = 26.
    auto f = AnimationFrames(101, 10, 1, 8, 2);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[1], QRegion(26, 0, 50, 10));
    auto box = AnimationFrames(200, 100, 1, 11, 4);  // square pace: d = 50 both ways
    EXPECT_EQ(box[1], QRegion(75, 25, 50, 50));
}

TEST(Animation, TheLoginsVerticalBlinds)
{
    const int W = 360, H = 200;
    auto f = AnimationFrames(W, H, 0, 13, 60);
    ASSERT_EQ(f.size(), 31u);  // slats of 30 pixels, k = 0..30
    const QRegion whole(0, 0, W, H);
    EXPECT_EQ(f[0].intersected(whole), whole);
    // After one frame every slat has lost its first pixel column.
    EXPECT_FALSE(f[1].contains(QPoint(0, 5)));
    EXPECT_FALSE(f[1].contains(QPoint(30, 5)));
    EXPECT_TRUE(f[1].contains(QPoint(1, 5)));
    EXPECT_TRUE(f[30].intersected(whole).isEmpty());
    auto rows = AnimationFrames(W, H, 1, 12, 60);
    EXPECT_TRUE(rows[0].isEmpty());
    EXPECT_TRUE(rows[5].contains(QPoint(100, 4)));
    EXPECT_FALSE(rows[5].contains(QPoint(100, 5)));
}

TEST(Animation, BadArgumentsAndUnknownEffects)
{
    EXPECT_THROW(AnimationFrames(10, 10, 1, 0, 0), std::domain_error);
    EXPECT_TRUE(AnimationFrames(10, 10, 1, 14, 5).empty());
    // Fewer than no steps: a frame loop that never starts, for every pattern.
    for (int effect = 0; effect <= 13; ++effect)
        EXPECT_TRUE(AnimationFrames(10, 10, 0, effect, -4).empty()) << effect;
    setAnimationDelays(false);
    QWidget w;
    w.resize(60, 40);
    EXPECT_FALSE(AnimateForm(&w, 1, 0, 1, 0));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(AnimateForm(&w, 1, 99, 1, 5));
    w.hide();
    EXPECT_TRUE(AnimateForm(&w, 0, 13, 1, -6));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(AnimateForm(&w, 0, 13, 1, 6));
    setAnimationDelays(true);
}

// Each pattern's frame worked by hand for a 100 x 50 window in four steps
// (dx = 25, dy = 12.5, halves to the even pixel), hiding and showing.
TEST(Animation, CornersBandsAndBoxesFrameByFrame)
{
    struct Case {
        int w, h, direction, effect, frame;
        QRegion expected;
    } cases[] = {
        {100, 50, 0, 3, 1, QRegion(0, 0, 100, 38)},   // bottom strip from 38 cut out
        {100, 50, 0, 4, 1, QRegion(0, 0, 75, 38)},    // 50 - 12.5 = 37.5 -> 38
        {100, 50, 0, 5, 1, QRegion(0, 12, 75, 38)},   // 12.5 -> 12
        {100, 50, 0, 6, 1, QRegion(25, 0, 75, 38)},
        {100, 50, 0, 7, 3, QRegion(75, 38, 25, 12)},  // 3 x 12.5 = 37.5 -> 38
        {100, 50, 0, 9, 1, QRegion(0, 6, 100, 38)},   // band 38 high, from (50 - 38) / 2 = 6
        {100, 50, 1, 10, 1, QRegion(38, 19, 24, 12)}, // 25 x round(12.5) = 12, edges 37.5 -> 38, 62.5 -> 62
        {50, 100, 1, 11, 1, QRegion(12, 38, 26, 24)}, // taller than wide: d = 100 / 4 both ways
        {100, 50, 1, 1, 1, QRegion(75, 0, 25, 50)},   // from the right edge
        {100, 50, 0, 1, 1, QRegion(0, 0, 75, 50)},
        {100, 50, 1, 2, 1, QRegion(0, 0, 100, 12)},   // 12.5 -> 12
        {100, 50, 1, 2, 3, QRegion(0, 0, 100, 38)},   // 37.5 -> 38
        {100, 50, 0, 8, 1, QRegion(12, 0, 76, 50)},   // band 75 wide, edges 12.5 -> 12, 87.5 -> 88
        {200, 100, 0, 11, 1, QRegion(25, 25, 150, 50)}, // d = 50: 150 by 50 left
        {100, 50, 5, 10, 2, QRegion(25, 12, 50, 26)}, // only 1 shows a box, 5 hides it: 50 by 25 left, 12.5 -> 12, 37.5 -> 38
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "effect " << c.effect << " direction " << c.direction);
        const auto frames = AnimationFrames(c.w, c.h, c.direction, c.effect, 4);
        ASSERT_EQ(frames.size(), 5u);
        EXPECT_EQ(frames[c.frame], c.expected);
    }
}

// The blinds' slats frame by frame: 8 steps give slats of 4 pixels and 5
// frames; n = round(H / 8 * 2) or round(W / 8 * 2) slats after the first.
TEST(Animation, BlindsOpenAndCloseEachSlatFromItsEdge)
{
    struct Case {
        int w, h, direction, effect, frame;
        QRegion expected;
    } cases[] = {
        {16, 10, 1, 13, 1, QRegion(0, 0, 1, 10) + QRegion(4, 0, 1, 10) + QRegion(8, 0, 1, 10) + QRegion(12, 0, 1, 10) +
                               QRegion(16, 0, 1, 10)},  // n = 4: slats at 0, 4, ... 16
        {16, 10, 1, 13, 4, QRegion(0, 0, 20, 10)},
        {10, 12, 0, 12, 1, QRegion(0, 0, 10, 12).xored(QRegion(0, 0, 10, 1) + QRegion(0, 4, 10, 1) +
                                                        QRegion(0, 8, 10, 1) + QRegion(0, 12, 10, 1))},  // n = 3
        {10, 12, 7, 12, 2, QRegion(0, 0, 10, 2) + QRegion(0, 4, 10, 2) + QRegion(0, 8, 10, 2) + QRegion(0, 12, 10, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "effect " << c.effect << " direction " << c.direction << " frame " << c.frame);
        const auto frames = AnimationFrames(c.w, c.h, c.direction, c.effect, 8);
        ASSERT_EQ(frames.size(), 5u);
        EXPECT_EQ(frames[c.frame], c.expected);
    }
}
