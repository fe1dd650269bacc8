// PNG encoding with zlib: one IHDR, one IDAT with unfiltered rows, IEND.
#include "engine/graphics/PngEncoder.h"

#include <zlib.h>

#include <cstring>

namespace lumora
{
namespace
{
// Appends value as four bytes, most significant first, the byte order PNG uses for every length
// and size field.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

// Appends one chunk: data length, four type letters, the data, then a CRC over type and data but
// not the length, which is why start is taken after the length is written.
void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data, std::size_t size)
{
    PutU32(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    // IEND passes null data with size 0, so the insert is skipped rather than reading from a null
    // pointer.
    if (size > 0)
        out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    PutU32(out, static_cast<std::uint32_t>(crc));
}
} // namespace

bool PngEncoder::Encode(std::uint32_t width, std::uint32_t height, const std::uint8_t* rgba,
                        std::vector<std::uint8_t>& png)
{
    png.clear();
    // Limiting width keeps width x 4 below 2^31, so the row size stays within a signed 32-bit
    // range for any accepted width.
    if (width == 0 || height == 0 || rgba == nullptr || width > 0x7FFFFFFF / 4)
        return false;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // Each row starts with its filter type; 0 leaves it as it is.
    std::vector<std::uint8_t> raw((rowBytes + 1) * height);
    for (std::uint32_t y = 0; y < height; ++y)
    {
        raw[y * (rowBytes + 1)] = 0;
        std::memcpy(&raw[y * (rowBytes + 1) + 1], rgba + y * rowBytes, rowBytes);
    }
    // compress2 lowers compressedSize from the bound to the bytes it actually wrote, and IDAT is
    // given that count, not the buffer's size; 6 is zlib's compression level.
    uLongf compressedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> compressed(compressedSize);
    if (compress2(compressed.data(), &compressedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
        return false;

    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png.assign(signature, signature + 8);
    std::vector<std::uint8_t> header;
    PutU32(header, width);
    PutU32(header, height);
    // 8 bits per channel, colour type 6 (RGBA), deflate, no filter set, no interlace.
    const std::uint8_t rest[5] = {8, 6, 0, 0, 0};
    header.insert(header.end(), rest, rest + 5);
    PutChunk(png, "IHDR", header.data(), header.size());
    PutChunk(png, "IDAT", compressed.data(), compressedSize);
    PutChunk(png, "IEND", nullptr, 0);
    return true;
}
} // namespace lumora
