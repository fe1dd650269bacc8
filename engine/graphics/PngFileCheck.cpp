// PNG structure check: header, chunk bounds, and a bounded inflate of the pixel data with zlib.
#include "engine/graphics/PngFileCheck.h"

#include <zlib.h>

#include <cstring>
#include <vector>

namespace lumora
{
namespace
{
const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t BigEndian(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

// Bytes of filtered data for one pass of width x height pixels: a filter byte and the packed pixels per row.
std::uint64_t PassBytes(std::uint64_t width, std::uint64_t height, std::uint64_t bitsPerPixel)
{
    if (width == 0 || height == 0)
        return 0;
    // Rows are rounded up to whole bytes: 10 pixels of 8-bit RGB are 240 bits, 30 bytes, plus the
    // filter byte 31; 5 such rows make 155.
    return height * (1 + (width * bitsPerPixel + 7) / 8);
}
} // namespace

bool PngFileCheck::IsPng(const std::uint8_t* data, std::size_t size)
{
    return data != nullptr && size >= 8 && std::memcmp(data, kSignature, 8) == 0;
}

bool PngFileCheck::Check(const std::uint8_t* data, std::size_t size, std::uint32_t maximumSide,
                         std::string& error)
{
    // The header chunk must follow the 8-byte signature, its type at offset 12 and the sides at 16
    // and 20, so 24 bytes are needed before the sides are read.
    if (!IsPng(data, size) || size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0)
    {
        error = "not a PNG file with its header first";
        return false;
    }
    const std::uint32_t width = BigEndian(data + 16);
    const std::uint32_t height = BigEndian(data + 20);
    if (width == 0 || height == 0 || width > maximumSide || height > maximumSide)
    {
        error = "the image is " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels; the limit is " + std::to_string(maximumSide) + " a side";
        return false;
    }
    // 33 bytes cover signature, length, type, the 13 header bytes and the CRC; depth, colour type
    // and interlace method sit at offsets 24, 25 and 28.
    if (size < 33 || BigEndian(data + 8) != 13)
    {
        error = "the header chunk is cut off or has the wrong length";
        return false;
    }
    const unsigned depth = data[24];
    const unsigned colourType = data[25];
    const unsigned interlace = data[28];
    unsigned channels = 0;
    // Channels per pixel by PNG colour type, a palette index counting as one; any other type
    // leaves channels at 0 and is rejected below.
    switch (colourType)
    {
    case 0:
    case 3:
        channels = 1;
        break;
    case 2:
        channels = 3;
        break;
    case 4:
        channels = 2;
        break;
    case 6:
        channels = 4;
        break;
    default:
        break;
    }
    if (channels == 0 || (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16) ||
        interlace > 1)
    {
        error = "unsupported PNG format";
        return false;
    }
    const std::uint64_t bitsPerPixel = static_cast<std::uint64_t>(channels) * depth;
    std::uint64_t expected = 0;
    if (interlace == 0)
        expected = PassBytes(width, height, bitsPerPixel);
    else
    {
        // The seven passes of Adam7: first column and row, then the steps between them.
        const unsigned pass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        for (const auto& p : pass)
        {
            // A pass's width counts columns from p[0] in steps of p[2], rounded up: width 10 in
            // the pass starting at 4 with step 8 holds (10 - 4 + 7) / 8 = 1 column; empty passes
            // add nothing.
            const std::uint64_t w = width > p[0] ? (width - p[0] + p[2] - 1) / p[2] : 0;
            const std::uint64_t h = height > p[1] ? (height - p[1] + p[3] - 1) / p[3] : 0;
            expected += PassBytes(w, h, bitsPerPixel);
        }
    }

    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
    {
        error = "the decompressor could not start";
        return false;
    }
    // Inflated bytes are only counted, never kept, so one 64 KB buffer serves every inflate call
    // and memory stays bounded whatever the stream holds.
    std::vector<std::uint8_t> sink(65536);
    std::uint64_t produced = 0;
    bool ended = false;
    bool failed = false;
    std::size_t at = 8;
    while (!failed && at + 12 <= size)
    {
        const std::uint64_t length = BigEndian(data + at);
        // at + 12 <= size holds here, so this subtraction cannot wrap; the data plus length field,
        // type and CRC must fit what is left.
        if (length > size - at - 12)
        {
            error = "a chunk runs past the end of the file";
            failed = true;
            break;
        }
        const std::uint8_t* type = data + at + 4;
        if (std::memcmp(type, "IEND", 4) == 0)
            break;
        // Chunks after IEND are never read, and IDAT chunks after the stream has ended are stepped
        // over, not inflated.
        if (std::memcmp(type, "IDAT", 4) == 0 && !ended)
        {
            stream.next_in = const_cast<Bytef*>(data + at + 8);
            stream.avail_in = static_cast<uInt>(length);
            while (stream.avail_in > 0 && !ended)
            {
                stream.next_out = sink.data();
                stream.avail_out = static_cast<uInt>(sink.size());
                const int result = inflate(&stream, Z_NO_FLUSH);
                produced += sink.size() - stream.avail_out;
                // Checking after each inflate call stops as soon as the output passes the expected
                // size, so a stream that expands hugely costs at most one buffer's worth beyond
                // it.
                if (produced > expected)
                {
                    error = "the pixel data is larger than the header announces";
                    failed = true;
                    break;
                }
                if (result == Z_STREAM_END)
                    ended = true;
                else if (result != Z_OK)
                {
                    error = "the pixel data is damaged";
                    failed = true;
                    break;
                }
            }
        }
        at += 12 + static_cast<std::size_t>(length);
    }
    inflateEnd(&stream);
    if (failed)
        return false;
    // Larger output already failed above, so this catches a stream cut off before its end or one
    // that ends short of the expected size.
    if (!ended || produced != expected)
    {
        error = "the pixel data is incomplete";
        return false;
    }
    return true;
}
} // namespace lumora
