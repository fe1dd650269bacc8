// Sprite circle tests over a registry's radii: touching is not overlapping, scale applies to each sprite,
// and a missing or zero-sized sprite never collides.
#include "engine/collision/SpriteCollisionChecker.h"

#include "support/FakeSpriteResource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using lumora::SpriteCollisionChecker;
using lumora_test::FakeSpriteResource;

// Set 0: a 40 x 20 frame (radius 20) and a 0 x 0 frame; set 1: a 10 x 30 frame (radius 15).
class SpriteCollisionCheckerTest : public testing::Test
{
protected:
    // sprites is declared before checker, so it is built first; the sets are added in the
    // constructor body, after checker has been built from it.
    SpriteCollisionCheckerTest()
    {
        sprites.AddSet(0, 1, 40, 20);
        sprites.SetFrame(0, 1, {});
        sprites.AddSet(1, 1, 10, 30);
    }
    FakeSpriteResource sprites;
    SpriteCollisionChecker checker{sprites};
};

struct OverlapCase
{
    const char* name;
    int setA, frameA;
    float scaleA;
    int setB, frameB;
    float scaleB;
    float dx, dy;
    bool overlap;
};

TEST_F(SpriteCollisionCheckerTest, SpritesOverlapWhenCentresAreCloserThanTheSumOfRadii)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Radii 20 and 15 sum to 35: the offset (21, 28) is exactly 35 apart and fails the strict
    // test, while 0.01 nearer passes; halving A gives 10 + 15 < 26, and doubling B gives 20 + 30 >
    // 49.
    const OverlapCase cases[] = {
        {"same centre", 0, 0, 1.0f, 1, 0, 1.0f, 0.0f, 0.0f, true},
        {"just inside on a diagonal", 0, 0, 1.0f, 1, 0, 1.0f, 21.0f, 28.0f - 0.01f, true},
        {"touching (35 apart) is not overlapping", 0, 0, 1.0f, 1, 0, 1.0f, 21.0f, 28.0f, false},
        {"negative offsets", 0, 0, 1.0f, 1, 0, 1.0f, -34.0f, 0.0f, true},
        {"scale shrinks A: 10 + 15 < 26", 0, 0, 0.5f, 1, 0, 1.0f, 26.0f, 0.0f, false},
        {"scale grows B: 20 + 30 > 49", 0, 0, 1.0f, 1, 0, 2.0f, 0.0f, 49.0f, true},
        {"zero-sized frame", 0, 1, 1.0f, 1, 0, 1.0f, 0.0f, 0.0f, false},
        {"missing set", 7, 0, 1.0f, 1, 0, 1.0f, 0.0f, 0.0f, false},
        {"missing frame", 1, 3, 1.0f, 0, 0, 1.0f, 0.0f, 0.0f, false},
        {"negative frame", 1, -1, 1.0f, 0, 0, 1.0f, 0.0f, 0.0f, false},
        {"zero scale", 0, 0, 0.0f, 1, 0, 1.0f, 0.0f, 0.0f, false},
        {"negative scale", 0, 0, -1.0f, 1, 0, 1.0f, 0.0f, 0.0f, false},
        {"NaN scale", 0, 0, nan, 1, 0, 1.0f, 0.0f, 0.0f, false},
        {"NaN offset", 0, 0, 1.0f, 1, 0, 1.0f, nan, 0.0f, false},
    };
    for (const OverlapCase& c : cases)
    {
        EXPECT_EQ(c.overlap,
                  checker.SpritesOverlap(c.setA, c.frameA, c.scaleA, c.setB, c.frameB, c.scaleB, c.dx, c.dy))
            << c.name;
        // The test is symmetric.
        EXPECT_EQ(c.overlap, checker.SpritesOverlap(c.setB, c.frameB, c.scaleB, c.setA, c.frameA, c.scaleA,
                                                    -c.dx, -c.dy))
            << c.name << " (swapped)";
    }
}

TEST_F(SpriteCollisionCheckerTest, PointInSpriteIsInsideTheScaledRadius)
{
    // Set 0 frame 0 has radius 20: (12, -16) lies exactly 20 away and is outside, (12, -15.9) is
    // about 19.92 away and inside; scale 2 gives 40, which holds 39, and scale 0.5 gives 10, which
    // excludes 10.
    const struct
    {
        int set, frame;
        float scale, dx, dy;
        bool inside;
    } cases[] = {
        {0, 0, 1.0f, 0.0f, 0.0f, true},     {0, 0, 1.0f, 12.0f, -15.9f, true},
        {0, 0, 1.0f, 12.0f, -16.0f, false}, {0, 0, 2.0f, 39.0f, 0.0f, true},
        {0, 0, 0.5f, 10.0f, 0.0f, false},   {0, 1, 1.0f, 0.0f, 0.0f, false},
        {5, 0, 1.0f, 0.0f, 0.0f, false},    {1, 0, 0.0f, 0.0f, 0.0f, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.inside, checker.PointInSprite(c.set, c.frame, c.scale, c.dx, c.dy))
            << "set " << c.set << " frame " << c.frame << " scale " << c.scale << " at " << c.dx << ", "
            << c.dy;
}
} // namespace
