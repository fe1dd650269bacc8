// The header check for pictures other than PNG: it must read the size the image library will decode, and
// refuse sizes that a few bytes could otherwise blow up into gigabytes.
#include "engine/graphics/ImageHeaderCheck.h"

#include "engine/graphics/ImageTestSupport.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using image_test::Bytes;
using image_test::SavedBySfml;
using lumora::ImageHeaderCheck;

// Copies the characters as raw bytes, without a terminating null, so header text becomes file
// contents.
Bytes FromText(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// Writes the value lowest byte first over four bytes already present at `at`; the vector is not
// grown, so `at + 4` must not exceed its size.
void PutLittle32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Each value keeps only its low byte, so callers mask or shift wider fields themselves: 0x1234
// would append 0x34.
void Append(Bytes& bytes, std::initializer_list<int> values)
{
    for (int value : values)
        bytes.push_back(static_cast<std::uint8_t>(value));
}

// 3 x 2, one colour, as an image editor wrote it.
const Bytes kGif = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x03, 0x00, 0x02, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00,
                    0x00, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
                    0x00, 0x00, 0x03, 0x00, 0x02, 0x00, 0x00, 0x02, 0x02, 0x84, 0x5f, 0x00, 0x3b};

// An uncompressed RGB layer file, width x height, its planes grey.
Bytes Psd(std::uint32_t width, std::uint32_t height, std::size_t planeBytes)
{
    // The signature, then version 1, six reserved zeros and a channel count of 3.
    Bytes bytes = FromText("8BPS");
    Append(bytes, {0, 1, 0, 0, 0, 0, 0, 0, 0, 3});
    // Height comes before width, each as four big-endian bytes: 0x80000000 becomes 128, 0, 0, 0.
    for (std::uint32_t value : {height, width})
        Append(bytes, {int(value >> 24), int(value >> 16 & 0xFF), int(value >> 8 & 0xFF), int(value & 0xFF)});
    // Then 8 bits per channel, colour mode 3, three empty section lengths and compression 0.
    Append(bytes, {0, 8, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Three planes of `planeBytes` each; Psd(3, 2, 6) gives exactly one byte per pixel per plane.
    bytes.resize(bytes.size() + 3 * planeBytes, 0x80);
    return bytes;
}

// One uncompressed RGB packet per row.
Bytes Pic(std::uint16_t width, std::uint16_t height, std::size_t pixelBytes)
{
    Bytes bytes = {0x53, 0x80, 0xF6, 0x34};
    // Zeros up to offset 88, where the "PICT" id and the big-endian width and height follow.
    bytes.resize(88, 0);
    Append(bytes, {'P', 'I', 'C', 'T', width >> 8, width & 0xFF, height >> 8, height & 0xFF});
    Append(bytes, {0x3F, 0x80, 0, 0, 0, 3, 0, 0});
    Append(bytes, {0, 8, 0, 0xE0});
    // Pic(3, 2, 18) supplies three bytes for each of its six pixels.
    bytes.resize(bytes.size() + pixelBytes, 0x40);
    return bytes;
}

Bytes Tga(std::uint16_t width, std::uint16_t height, std::size_t pixelBytes)
{
    // Image type 3 with no id or colour map; width and height follow little-endian, at 8 bits per
    // pixel.
    Bytes bytes = {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Append(bytes, {width & 0xFF, width >> 8, height & 0xFF, height >> 8, 8, 0});
    // One byte per pixel, so Tga(10, 10, 100) holds every pixel of its 18-byte header's picture.
    bytes.resize(bytes.size() + pixelBytes, 0x33);
    return bytes;
}

// A baseline JPEG's headers up to its frame size: a JFIF segment, then the frame.
Bytes JpegHead(std::uint16_t width, std::uint16_t height)
{
    Bytes bytes = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
    // The frame stores height before width, both big-endian, with one component.
    Append(bytes,
           {0xFF, 0xC0, 0x00, 0x0B, 8, height >> 8, height & 0xFF, width >> 8, width & 0xFF, 1, 1, 0x11, 0});
    return bytes;
}

// Formats sizes as text so a mismatch prints both sides; 64-bit so headers announcing widths
// beyond 32 bits print whole.
std::string Size(std::uint64_t width, std::uint64_t height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}

// The check must agree with the decoder: a different reading of a header would let a huge picture through.
TEST(ImageHeaderCheckTest, EachFormatAnnouncesTheSizeItsDecoderGives)
{
    Bytes pnm = FromText("P6\n# made by hand\n3 2\n255\n");
    pnm.resize(pnm.size() + 18, 0x7F);
    // "-Y 2 +X 3" is two rows of three; the six pixels take four bytes each.
    Bytes hdr = FromText("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 2 +X 3\n");
    hdr.resize(hdr.size() + 6 * 4, 0x80);
    const struct
    {
        const char* format;
        Bytes bytes;
    } cases[] = {
        {"BMP", SavedBySfml("bmp", 37, 23)},
        {"TGA", SavedBySfml("tga", 37, 23)},
        {"JPEG", SavedBySfml("jpg", 37, 23)},
        {"GIF", kGif},
        {"PSD", Psd(3, 2, 6)},
        {"PIC", Pic(3, 2, 18)},
        {"PNM", pnm},
        {"HDR", hdr},
    };
    // The decoder's own reading sets the expected size, so ReadSize is held to what sf::Image
    // decodes rather than to numbers written here.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.format);
        sf::Image decoded;
        ASSERT_TRUE(decoded.loadFromMemory(c.bytes.data(), c.bytes.size()));
        std::uint64_t width = 0;
        std::uint64_t height = 0;
        std::string format;
        ASSERT_TRUE(ImageHeaderCheck::ReadSize(c.bytes.data(), c.bytes.size(), width, height, format));
        EXPECT_EQ(c.format, format);
        EXPECT_EQ(Size(decoded.getSize().x, decoded.getSize().y), Size(width, height));
        std::string error;
        EXPECT_TRUE(ImageHeaderCheck::Check(c.bytes.data(), c.bytes.size(), 8192, 1 << 24, 4096, error))
            << error;
    }
}

// Headers of a few dozen bytes announcing sides no picture of the game has: refused before decoding.
TEST(ImageHeaderCheckTest, SidesBeyondTheLimitAreRefused)
{
    Bytes bmp = SavedBySfml("bmp", 4, 4);
    // Offset 18 holds the BMP width and 22 its height, both little-endian.
    PutLittle32(bmp, 18, 551428);
    Bytes topDown = SavedBySfml("bmp", 4, 4);
    PutLittle32(topDown, 22, static_cast<std::uint32_t>(-65281)); // a negative height is drawn from the top
    Bytes gif = kGif;
    // The GIF's width and height at bytes 6 to 9 both become 65535.
    gif[6] = gif[7] = gif[8] = gif[9] = 0xFF;
    const struct
    {
        const char* name;
        Bytes bytes;
        std::string size;
    } cases[] = {
        {"BMP", bmp, Size(551428, 4)},
        {"top-down BMP", topDown, Size(4, 65281)},
        {"GIF", gif, Size(65535, 65535)},
        {"PSD", Psd(3, 0x80000000u, 0), Size(3, 0x80000000u)},
        {"PIC", Pic(9000, 2, 0), Size(9000, 2)},
        {"PNM", FromText("P5 9000 1 255\n"), Size(9000, 1)},
        {"PNM beyond any integer", FromText("P5 1 99999999999999999999999 255\n"), "1 x "},
        {"HDR", FromText("#?RGBE\nFORMAT=32-bit_rle_rgbe\n\n-Y 2 +X 20000\n"), Size(20000, 2)},
        {"TGA", Tga(65535, 65535, 0), Size(65535, 65535)},
        {"JPEG", JpegHead(16, 40000), Size(16, 40000)},
        {"no width", Tga(0, 5, 10), Size(0, 5)},
        {"negative HDR height", FromText("#?RGBE\n\n-Y -5 +X 2\n\n"), Size(2, 0)},
    };
    // Every case must fail with a message that starts with the announced size and names the side
    // limit of 8192.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(ImageHeaderCheck::Check(c.bytes.data(), c.bytes.size(), 8192, 1 << 24, 4096, error));
        // The PNM case whose height overflows every integer is only expected to start "1 x "; the
        // negative HDR height is reported as 0.
        EXPECT_EQ(0u, error.find("the picture is " + c.size)) << error;
        EXPECT_NE(std::string::npos, error.find("each side must be 1 to 8192")) << error;
    }
}

// A picture's pixels are bounded by the bytes that hold it (the decoders pad what is missing) and by a cap.
TEST(ImageHeaderCheckTest, PixelsAreBoundedByTheFileAndTheCap)
{
    const struct
    {
        const char* name;
        Bytes bytes;
        bool accepted;
    } cases[] = {
        {"every pixel present", Tga(10, 10, 100), true},
        {"two pixels a byte", Tga(10, 11, 37), true}, // 55 bytes
        {"more than two pixels a byte", Tga(10, 12, 41), false},
        {"beyond the cap however large", Tga(20, 26, 600), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string error;
        // A cap of 500 pixels and at most 2 pixels per file byte: 10 x 11 is 110 pixels in 55
        // bytes (18 of header, 37 of pixels), exactly 2; 10 x 12 is 120 in 59, above 2; 20 x 26 is
        // 520, above the cap.
        EXPECT_EQ(c.accepted, ImageHeaderCheck::Check(c.bytes.data(), c.bytes.size(), 8192, 500, 2, error));
        // A refusal names the format first.
        EXPECT_EQ(c.accepted ? std::string::npos : 0u, error.find("the TGA picture is ")) << error;
    }
}

TEST(ImageHeaderCheckTest, UnknownFormatsAndCutHeadersAreRefused)
{
    // A start-of-image marker followed straight by a scan marker, with no frame to give a size.
    Bytes jpegScanFirst = {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02};
    const struct
    {
        const char* name;
        Bytes bytes;
        const char* error;
    } cases[] = {
        {"text", FromText("hello, world"), "the file is not a picture in a format the game reads"},
        {"empty", Bytes(), "the file is not a picture in a format the game reads"},
        {"GIF without its size", FromText("GIF89a\x03"), "the GIF picture's header is cut short or damaged"},
        {"PSD without its size", Psd(3, 2, 0), nullptr},
        {"JPEG scan before its frame", jpegScanFirst, "the JPEG picture's header is cut short or damaged"},
        {"HDR without its size line", FromText("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n"),
         "the HDR picture's header is cut short or damaged"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Bytes bytes = c.bytes;
        // 20 bytes keep the 14-byte prefix and the height, but only two of the width's four bytes.
        if (c.error == nullptr)
            bytes.resize(20); // cut inside the size fields
        std::string error;
        EXPECT_FALSE(ImageHeaderCheck::Check(bytes.data(), bytes.size(), 8192, 1 << 24, 4096, error));
        // A null message in the table marks the PSD case, whose expected text is given here.
        EXPECT_EQ(c.error ? c.error : "the PSD picture's header is cut short or damaged", error);
    }
}
} // namespace
