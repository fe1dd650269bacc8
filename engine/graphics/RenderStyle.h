// The four render styles: standard, coloured, transparent and shadow.
#pragma once

#include "engine/graphics/IRenderStyle.h"

#include <cstdint>

namespace lumora
{
// 0.0 or less (and not-a-number) gives 0, 1.0 or more gives 255, else value x 255 truncated.
std::uint8_t RenderStyleByte(float value);

// Every component at 255 and no shadow, with nothing stored and no conversion.
class RenderStyleStandard final : public IRenderStyle
{
public:
    bool IsShadow() const override { return false; }
    std::uint8_t GetRed() const override { return 255; }
    std::uint8_t GetGreen() const override { return 255; }
    std::uint8_t GetBlue() const override { return 255; }
    std::uint8_t GetAlpha() const override { return 255; }
};

// Holds the four bytes RenderStyleByte made at construction, so the getters only return them:
// RenderStyleColoured(1.0f, 0.5f, 0.0f, 2.0f) stores 255, 127, 0, 255.
class RenderStyleColoured final : public IRenderStyle
{
public:
    RenderStyleColoured(float red, float green, float blue, float alpha);

    bool IsShadow() const override { return false; }
    std::uint8_t GetRed() const override { return red; }
    std::uint8_t GetGreen() const override { return green; }
    std::uint8_t GetBlue() const override { return blue; }
    std::uint8_t GetAlpha() const override { return alpha; }

private:
    // Fixed after construction; nothing in the class changes them.
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    std::uint8_t alpha;
};

// Colour stays at 255 and only alpha varies; 0.25f becomes 63, since 63.75 is truncated.
class RenderStyleTransparent final : public IRenderStyle
{
public:
    explicit RenderStyleTransparent(float alpha);

    bool IsShadow() const override { return false; }
    std::uint8_t GetRed() const override { return 255; }
    std::uint8_t GetGreen() const override { return 255; }
    std::uint8_t GetBlue() const override { return 255; }
    std::uint8_t GetAlpha() const override { return alpha; }

private:
    std::uint8_t alpha;
};

// Multiplies what lies beneath by (1 - texture alpha x style alpha): a silhouette.
class RenderStyleShadow final : public IRenderStyle
{
public:
    explicit RenderStyleShadow(float alpha);

    // The only style whose IsShadow is true; SpriteBatch flushes when this flag changes and draws
    // shadow runs with a zero source blend factor, so only alpha darkens what lies beneath.
    bool IsShadow() const override { return true; }
    std::uint8_t GetRed() const override { return 255; }
    std::uint8_t GetGreen() const override { return 255; }
    std::uint8_t GetBlue() const override { return 255; }
    std::uint8_t GetAlpha() const override { return alpha; }

private:
    std::uint8_t alpha;
};
} // namespace lumora
