// Checks a PNG file image in memory before the image library decodes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace lumora
{
class PngFileCheck
{
public:
    // True when data holds a PNG whose sides are at most maximumSide, whose chunks all lie within the
    // data, and whose compressed pixel data inflates to exactly the size its header announces. The
    // image library trusts chunk lengths and can be driven into huge allocations and endless loops by a
    // damaged stream, so only a stream zlib has checked reaches it. False with the reason otherwise.
    static bool Check(const std::uint8_t* data, std::size_t size, std::uint32_t maximumSide,
                      std::string& error);
    // Whether the data starts with the PNG signature.
    static bool IsPng(const std::uint8_t* data, std::size_t size);
};
} // namespace lumora
