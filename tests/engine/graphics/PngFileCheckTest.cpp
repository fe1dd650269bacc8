// The PNG check that runs before the image library: sizes, chunk bounds and the compressed pixel data.
#include "engine/graphics/PngFileCheck.h"

#include "engine/graphics/PngEncoder.h"
#include "engine/resources/BitmapFont.h"
#include "engine/resources/FontCacheFile.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using lumora::PngFileCheck;
using Bytes = std::vector<std::uint8_t>;

// A 16 x 16 picture whose compressed data a fuzzer damaged: the image library looped on it, growing
// its buffer past a gigabyte.
const Bytes kDamagedStream = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x10, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0xf3, 0xff, 0x61, 0x00,
    0x00, 0x00, 0x8c, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0xa5, 0xce, 0x91, 0x1b, 0xc2, 0x70, 0x00, 0x84,
    0xe1, 0xc3, 0x61, 0x38, 0x0c, 0xc3, 0x30, 0x1c, 0x0e, 0xc3, 0x30, 0x0c, 0x87, 0x61, 0x18, 0x0e, 0x87,
    0xc3, 0xe1, 0x70, 0x18, 0x86, 0x61, 0x18, 0x86, 0xc3, 0xec, 0xd7, 0x77, 0x7f, 0xc3, 0xc1, 0x8b, 0xf7,
    0xdc, 0xa7, 0x52, 0x8a, 0xb0, 0xc1, 0x16, 0x7b, 0x34, 0x38, 0xe2, 0x8c, 0x0e, 0x37, 0xf4, 0x18, 0x31,
    0xe3, 0x81, 0x17, 0x3e, 0x58, 0x3d, 0xae, 0x50, 0x63, 0x87, 0x03, 0x5a, 0x9c, 0x70, 0xc1, 0x15, 0x77,
    0x0c, 0x98, 0xb0, 0xe0, 0x89, 0x37, 0xbe, 0xf8, 0x45, 0xef, 0xae, 0x57, 0xf2, 0xee, 0x7a, 0x25, 0xef,
    0xae, 0x57, 0xf2, 0xee, 0x7a, 0x25, 0xef, 0xae, 0x57, 0xf2, 0xee, 0x7a, 0x25, 0xef, 0xae, 0x57, 0xf2,
    0xee, 0x7a, 0x25, 0xef, 0xae, 0x57, 0xf2, 0xee, 0x7a, 0x25, 0xef, 0xae, 0x57, 0xf2, 0xee, 0x7a, 0x25,
    0xef, 0x53, 0xf2, 0x3f, 0xfa, 0xee, 0x57, 0xae, 0xf8, 0x79, 0x2e, 0x9f, 0x88, 0x44, 0x0a, 0x00, 0x00,
    0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Builds a valid PNG of the given size from pixels that are all 0x7F. EXPECT_TRUE is used because
// a fatal gtest assertion cannot appear in a function that returns a value. The cast to size_t
// comes before the multiplication so that it is not done in 32 bits.
Bytes Encoded(std::uint32_t width, std::uint32_t height)
{
    Bytes rgba(static_cast<std::size_t>(width) * height * 4, 0x7F);
    Bytes png;
    EXPECT_TRUE(lumora::PngEncoder::Encode(width, height, rgba.data(), png));
    return png;
}

// PNG stores lengths and sizes most significant byte first. The caller must make sure that at + 3
// is inside the buffer.
void SetBigEndian(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    bytes[at] = static_cast<std::uint8_t>(value >> 24);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 16);
    bytes[at + 2] = static_cast<std::uint8_t>(value >> 8);
    bytes[at + 3] = static_cast<std::uint8_t>(value);
}

TEST(PngFileCheckTest, OnlyWellFormedPicturesWithinTheLimitPass)
{
    // At 20 x 10, the limits 20 and 19 fall just on and just below the larger side.
    const Bytes good = Encoded(20, 10);
    // IDAT's length field follows the 33 bytes of signature and header chunk.
    Bytes beyond = good;
    // The IDAT length now claims 2^30 bytes, far beyond the end of the small file.
    SetBigEndian(beyond, 33, 1u << 30);
    // Dropping the last 20 bytes removes the closing chunk and the end of the data chunk, so the
    // last chunk left claims more bytes than the file holds.
    Bytes cut(good.begin(), good.end() - 20);
    Bytes wider = good;
    // The width sits at offset 16: the 8-byte signature, then the header chunk's 4-byte length and
    // 4-byte type.
    SetBigEndian(wider, 16, 21); // the data now holds too few bytes for the announced rows
    Bytes narrower = good;
    Bytes garbled = good;
    // 33 bytes to IDAT, plus its 4-byte length and 4-byte type, gives 41. The two zlib header
    // bytes bring it to 43, and every bit of that byte is flipped.
    garbled[43] ^= 0xFF; // the first byte after the zlib header
    // With a width of 19 the stored rows of 20 pixels decompress to more bytes than the header
    // allows.
    SetBigEndian(narrower, 16, 19);
    // limit is the largest side allowed. A null error means the file must pass and leave the error
    // string empty.
    const struct
    {
        const char* name;
        Bytes file;
        std::uint32_t limit;
        const char* error;
    } cases[] = {
        {"encoded picture", good, 8192, nullptr},
        {"at the side limit", good, 20, nullptr},
        {"beyond the side limit", good, 19, "the image is 20 x 10 pixels; the limit is 19 a side"},
        {"a chunk claiming a gigabyte", beyond, 8192, "a chunk runs past the end of the file"},
        {"cut off inside its data", cut, 8192, "a chunk runs past the end of the file"},
        {"header announces more", wider, 8192, "the pixel data is incomplete"},
        {"header announces less", narrower, 8192, "the pixel data is larger than the header announces"},
        {"damaged compressed data", kDamagedStream, 8192,
         "the pixel data is larger than the header announces"},
        {"garbled compressed data", garbled, 8192, "the pixel data is damaged"},
        {"not a PNG", Bytes{'G', 'I', 'F', '8'}, 8192, "not a PNG file with its header first"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string error;
        // Check must return true exactly when no error is expected.
        EXPECT_EQ(c.error == nullptr, PngFileCheck::Check(c.file.data(), c.file.size(), c.limit, error));
        // On success the error string must stay empty; on failure it must equal the expected text
        // exactly.
        EXPECT_EQ(c.error == nullptr ? "" : c.error, error);
    }
}

// Before the check, this file held the font loader (and the game's loading screen) for good.
TEST(PngFileCheckTest, TheFontLoaderRefusesTheDamagedStreamWithTheReason)
{
    // The glyph data is a short header followed by eight zero bytes. The expected error shows that
    // the refusal comes from the picture.
    static const std::string glyphs = std::string("SFML_FONT_1.6_v001") + std::string(8, '\0');
    lumora::BitmapFont font;
    std::string error;
    EXPECT_FALSE(lumora::FontCacheFile().LoadFromMemory(font, kDamagedStream.data(), kDamagedStream.size(),
                                                        glyphs.data(), glyphs.size(), error));
    // The loader puts its own text in front of the check's message, so a caller sees the exact
    // reason.
    EXPECT_EQ("Png file LoadFromFile failed. Reason: the pixel data is larger than the header announces",
              error);
}
} // namespace
