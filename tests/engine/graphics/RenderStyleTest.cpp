// Render styles: the float-to-byte rule and what each style reports.
#include "engine/graphics/RenderStyle.h"

#include <gtest/gtest.h>

#include <limits>

namespace lumora
{
namespace
{
TEST(RenderStyleTest, FloatToByteClampsAndTruncates)
{
    // The expected bytes fit clamping to [0, 1], multiplying by 255, then truncating. For example,
    // 0.5 gives 127.5 and so 127, 0.999 gives 254.7 and so 254, 0.0039 gives 0.99 and so 0, and
    // 0.0040 gives 1.02 and so 1. NaN and negative infinity give 0.
    const struct
    {
        float value;
        int expected;
    } cases[] = {
        {-0.1f, 0},
        {0.0f, 0},
        {0.5f, 127},
        {0.999f, 254},
        {1.0f, 255},
        {1.2f, 255},
        {1e30f, 255},
        {-1e30f, 0},
        {0.0039f, 0},
        {0.0040f, 1},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 255},
        {-std::numeric_limits<float>::infinity(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RenderStyleByte(c.value), c.expected) << "value " << c.value;
}

TEST(RenderStyleTest, EachStyleReportsItsBytesAndShadowFlag)
{
    const RenderStyleStandard standard;
    // Red above 1 and blue below 0 exercise the clamp inside the style: they read back as 255 and
    // 0.
    const RenderStyleColoured coloured(1.2f, 0.5f, -0.1f, 1.0f);
    // 0.25 of 255 is 63.75, truncated to an alpha of 63, while the colour stays white.
    const RenderStyleTransparent transparent(0.25f);
    // The shadow keeps white colour, and its 0.5 becomes an alpha of 127. It is the only style
    // that reports IsShadow.
    const RenderStyleShadow shadow(0.5f);
    const struct
    {
        const char* name;
        const IRenderStyle& style;
        bool shadow;
        int r, g, b, a;
    } cases[] = {
        {"standard", standard, false, 255, 255, 255, 255},
        {"coloured", coloured, false, 255, 127, 0, 255},
        {"transparent", transparent, false, 255, 255, 255, 63},
        {"shadow", shadow, true, 255, 255, 255, 127},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.style.IsShadow(), c.shadow);
        EXPECT_EQ(c.style.GetRed(), c.r);
        EXPECT_EQ(c.style.GetGreen(), c.g);
        EXPECT_EQ(c.style.GetBlue(), c.b);
        EXPECT_EQ(c.style.GetAlpha(), c.a);
    }
}
} // namespace
} // namespace lumora
