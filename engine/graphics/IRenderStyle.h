// How a sprite is painted: its colour modulation and whether it darkens instead of painting.
#pragma once

#include <cstdint>

namespace lumora
{
class IRenderStyle
{
public:
    // When true the sprite darkens what lies under it instead of painting over it.
    virtual bool IsShadow() const = 0;
    virtual std::uint8_t GetRed() const = 0;
    virtual std::uint8_t GetGreen() const = 0;
    virtual std::uint8_t GetBlue() const = 0;
    virtual std::uint8_t GetAlpha() const = 0;

protected:
    // Styles live on the caller's stack for one draw call and are never deleted through the interface.
    ~IRenderStyle() = default;
};
} // namespace lumora
