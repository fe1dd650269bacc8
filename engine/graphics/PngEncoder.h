// Encodes an RGBA picture as a PNG file image in memory.
#pragma once

#include <cstdint>
#include <vector>

namespace lumora
{
class PngEncoder
{
public:
    // rgba holds width x height pixels, top row first, 4 bytes each. False when a side is 0 or the
    // compressor fails.
    static bool Encode(std::uint32_t width, std::uint32_t height, const std::uint8_t* rgba,
                       std::vector<std::uint8_t>& png);
};
} // namespace lumora
