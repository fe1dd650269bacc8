// The render styles convert their float arguments to bytes once, at construction.
#include "engine/graphics/RenderStyle.h"

namespace lumora
{
std::uint8_t RenderStyleByte(float value)
{
    // Written so that not-a-number fails the first test and lands on 0.
    if (!(value > 0.0f))
        return 0;
    if (value >= 1.0f)
        return 255;
    return static_cast<std::uint8_t>(value * 255.0f);
}

RenderStyleColoured::RenderStyleColoured(float red_, float green_, float blue_, float alpha_)
    : red(RenderStyleByte(red_)), green(RenderStyleByte(green_)), blue(RenderStyleByte(blue_)),
      alpha(RenderStyleByte(alpha_))
{
}

RenderStyleTransparent::RenderStyleTransparent(float alpha_) : alpha(RenderStyleByte(alpha_))
{
}

RenderStyleShadow::RenderStyleShadow(float alpha_) : alpha(RenderStyleByte(alpha_))
{
}
} // namespace lumora
