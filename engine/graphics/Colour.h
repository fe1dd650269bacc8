// A 32-bit colour whose bytes are red, green, blue, alpha, in that order in memory.
#pragma once

#include <cstdint>

namespace lumora
{
struct Colour
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Colour() = default;
    constexpr Colour(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha)
    {
    }

    constexpr bool operator==(const Colour& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Colour& o) const { return !(*this == o); }
};

static_assert(sizeof(Colour) == 4, "a colour is four bytes");
} // namespace lumora
