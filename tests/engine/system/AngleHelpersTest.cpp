// Angle normalising, turning the shorter way, and wrapping onto a range.
#include "engine/system/AngleHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using lumora::NormaliseAngle;
using lumora::TurnTowards;
using lumora::WrapInto;

TEST(AngleHelpersTest, NormaliseAngle)
{
    const struct
    {
        float in, out;
    } cases[] = {{-90.0f, 270.0f}, {720.0f, 0.0f},    {359.5f, 359.5f}, {0.0f, 0.0f},
                 {360.0f, 0.0f},   {-360.0f, 0.0f},   {-720.5f, 359.5f}, {1000.0f, 280.0f},
                 {-1e-6f, 0.0f} /* would round to exactly 360 */};
    for (const auto& c : cases)
    {
        const float result = NormaliseAngle(c.in);
        EXPECT_NEAR(result, c.out, 1e-3f) << c.in;
        EXPECT_GE(result, 0.0f) << c.in;
        EXPECT_LT(result, 360.0f) << c.in;
    }
}

TEST(AngleHelpersTest, TurnTowardsTakesTheShorterWay)
{
    const struct
    {
        float from, target, step, result;
        bool reached;
    } cases[] = {
        {350.0f, 10.0f, 5.0f, 355.0f, false}, // clockwise across 0, not 345 the long way
        {10.0f, 350.0f, 5.0f, 5.0f, false},   // anticlockwise across 0
        {350.0f, 10.0f, 30.0f, 10.0f, true},  // within one step: lands on the target
        {90.0f, 90.0f, 5.0f, 90.0f, true},
        {0.0f, 180.0f, 10.0f, 10.0f, false}, // exactly opposite turns clockwise
        {5.0f, 355.0f, 20.0f, 355.0f, true},
    };
    for (const auto& c : cases)
    {
        float angle = c.from;
        EXPECT_EQ(TurnTowards(angle, c.target, c.step), c.reached) << c.from << " -> " << c.target;
        EXPECT_NEAR(angle, c.result, 1e-3f) << c.from << " -> " << c.target;
    }
}

TEST(AngleHelpersTest, WrapInto)
{
    const float infinity = std::numeric_limits<float>::infinity();
    const struct
    {
        float value, size, result;
    } cases[] = {
        {5.0f, 10.0f, 5.0f},    {-3.0f, 10.0f, 7.0f}, {25.0f, 10.0f, 5.0f},  {10.0f, 10.0f, 0.0f},
        {-10.0f, 10.0f, 0.0f},  {7.0f, 0.0f, 7.0f},   {-7.0f, -5.0f, -7.0f}, {1e30f, 10.0f, -1.0f},
        {infinity, 10.0f, 0.0f} // far-off and infinite values must neither hang nor leave the range
    };
    for (const auto& c : cases)
    {
        const float result = WrapInto(c.value, c.size);
        if (c.result >= 0.0f || c.size <= 0.0f)
        {
            EXPECT_NEAR(result, c.result, 1e-4f) << c.value << " in " << c.size;
        }
        if (c.size > 0.0f)
        {
            EXPECT_GE(result, 0.0f) << c.value;
            EXPECT_LT(result, c.size) << c.value;
        }
    }
}
