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
