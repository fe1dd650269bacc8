// Reads the size a picture of a format other than PNG announces, before the image library decodes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace lumora
{
class ImageHeaderCheck
{
public:
    // The image library allocates the size a header announces before it reads a pixel, and fills what the
    // file lacks: a few bytes can ask for gigabytes. The announced size is the only place to refuse them.
    //
    // True when data starts like a JPEG, BMP, GIF, PSD, PIC, PNM, HDR or TGA picture (the formats the
    // library reads besides PNG, recognised at least as loosely as it does) whose header announces sides
    // of 1 to maximumSide and at most maximumPixels pixels, nor more than maximumPixelsPerByte for every
    // byte of data. False with the reason otherwise.
    static bool Check(const std::uint8_t* data, std::size_t size, std::uint32_t maximumSide,
                      std::uint64_t maximumPixels, std::uint64_t maximumPixelsPerByte, std::string& error);

    // The announced size, or false when no format matches or its header is cut short. Negative or
    // overflowing sizes come back as 0 or as values past any limit.
    static bool ReadSize(const std::uint8_t* data, std::size_t size, std::uint64_t& width,
                         std::uint64_t& height, std::string& format);
};
} // namespace lumora
