// Colour animator: a triangle wave there and back once every 60 frames.
#include "engine/gui/ColourAnimator.h"

#include <gtest/gtest.h>

namespace
{
using lumora::Colour;
using lumora::ColourAnimator;

// The test covers one full cycle: the colour reaches `to` at frame 30 and is back at `from` at
// frame 60.
TEST(ColourAnimatorTest, GoesThereAndBackEverySixtyFrames)
{
    ColourAnimator animator;
    const Colour from(0, 0, 0, 0);
    const Colour to(200, 100, 60, 255);
    struct Case
    {
        int frame;
        Colour expected;
    };
    // Frame 15 is the midpoint. Red is 200 × 0.5 = 100, and alpha is 255 × 0.5 = 127.5, which the
    // checks accept as 128 within 1. Frame 45 gives the same values on the way back.
    const Case cases[] = {
        {0, from}, {15, Colour(100, 50, 30, 128)}, {30, to}, {45, Colour(100, 50, 30, 128)}, {60, from},
    };
    int frame = 0;
    for (const Case& c : cases)
    {
        // Frames carry over from case to case, so each case advances only the difference from the
        // previous one.
        while (frame < c.frame)
        {
            animator.Advance();
            ++frame;
        }
        const Colour got = animator.GetColour(from, to);
        EXPECT_NEAR(c.expected.r, got.r, 1) << c.frame;
        EXPECT_NEAR(c.expected.a, got.a, 1) << c.frame;
        EXPECT_GE(animator.GetPhase(), 0.0f);
        EXPECT_LT(animator.GetPhase(), 2.0f);
    }
}

TEST(ColourAnimatorTest, PhaseWrapsIntoItsRange)
{
    ColourAnimator animator;
    // The phase wraps modulo 2, so 2.5 gives 0.5 and -0.5 gives 1.5. For -1e-9, adding 2 in float
    // rounds to exactly 2.0, which is outside the range, so the expected value is 0.
    const float given[] = {2.5f, -0.5f, 4.0f, -1e-9f};
    const float expected[] = {0.5f, 1.5f, 0.0f, 0.0f};
    for (int i = 0; i < 4; ++i)
    {
        animator.SetPhase(given[i]);
        EXPECT_NEAR(expected[i], animator.GetPhase(), 1e-6) << given[i];
    }
    // Blend clamps its weight to [0, 1], so -3 yields the first colour and 7 the second.
    EXPECT_EQ(Colour(10, 10, 10, 10),
              ColourAnimator::Blend(Colour(10, 10, 10, 10), Colour(90, 90, 90, 90), -3.0f));
    EXPECT_EQ(Colour(90, 90, 90, 90),
              ColourAnimator::Blend(Colour(10, 10, 10, 10), Colour(90, 90, 90, 90), 7.0f));
}
} // namespace
