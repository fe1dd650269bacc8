// The glyph file and font image: byte layout, round trips, and every failure text.
#include "engine/resources/FontCacheFile.h"

#include "engine/graphics/ImageTestSupport.h"
#include "engine/graphics/SpriteTestSupport.h"
#include "engine/resources/BitmapFont.h"
#include "tests/engine/system/ScopedFileSizeLimit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace lumora
{
namespace
{
using sprite_test::Bytes;
using sprite_test::PutI32;

// Stores the float's bits unchanged through PutI32. A texture coordinate such as 0.25f therefore
// lands in the file as its bit pattern, not converted to the integer 0. memcpy copies the four
// bytes without a numeric conversion.
void PutF32(Bytes& bytes, float value)
{
    std::int32_t raw = 0;
    std::memcpy(&raw, &value, 4);
    PutI32(bytes, raw);
}

// Pairs a code point with its glyph, in the order GlyphFile writes them. The same code point may
// appear twice, so replacement can be tested.
struct Record
{
    std::uint32_t codePoint;
    BitmapGlyph glyph;
};

// Builds a glyph file by hand. It writes the header text without its terminator, then the
// character size and the record count as 32-bit values, then 40 bytes per record: the code point,
// five integers and four floats. With the default 18-character header the fixed part is 18 + 4 + 4
// = 26 bytes. count is written as given, apart from records.size(), so a test can announce more
// records than follow. header can be swapped to test a wrong header.
Bytes GlyphFile(std::uint32_t characterSize, std::uint32_t count, const std::vector<Record>& records,
                const char* header = "SFML_FONT_1.6_v001")
{
    Bytes bytes(header, header + std::strlen(header));
    PutI32(bytes, static_cast<std::int32_t>(characterSize));
    PutI32(bytes, static_cast<std::int32_t>(count));
    for (const Record& r : records)
    {
        PutI32(bytes, static_cast<std::int32_t>(r.codePoint));
        PutI32(bytes, r.glyph.advance);
        PutI32(bytes, r.glyph.left);
        PutI32(bytes, r.glyph.top);
        PutI32(bytes, r.glyph.right);
        PutI32(bytes, r.glyph.bottom);
        PutF32(bytes, r.glyph.textureLeft);
        PutF32(bytes, r.glyph.textureTop);
        PutF32(bytes, r.glyph.textureRight);
        PutF32(bytes, r.glyph.textureBottom);
    }
    return bytes;
}

BitmapGlyph Glyph(int advance, int left, int top, int right, int bottom, float s0, float t0, float s1,
                  float t1)
{
    BitmapGlyph g;
    g.advance = advance;
    g.left = left;
    g.top = top;
    g.right = right;
    g.bottom = bottom;
    g.textureLeft = s0;
    g.textureTop = t0;
    g.textureRight = s1;
    g.textureBottom = t1;
    return g;
}

// Compares every field exactly, floats included, because a round trip through the file must give
// back the same bits. A NaN field would never compare equal, so this is only used with ordinary
// values.
bool Same(const BitmapGlyph& a, const BitmapGlyph& b)
{
    return a.advance == b.advance && a.left == b.left && a.top == b.top && a.right == b.right &&
           a.bottom == b.bottom && a.textureLeft == b.textureLeft && a.textureTop == b.textureTop &&
           a.textureRight == b.textureRight && a.textureBottom == b.textureBottom;
}

// Hands the bytes to the reader through a string stream, so a test can give it a file cut at any
// byte.
bool ReadGlyphs(const Bytes& bytes, BitmapFont& font, std::string& error)
{
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    return FontCacheFile::ReadGlyphs(in, font, error);
}

// kA's ink is 10 x 15 pixels (left 1 to right 11, top -15 to bottom 0). Its texture rectangle is a
// quarter by a half, which matches a 40 x 30 image exactly.
const BitmapGlyph kA = Glyph(12, 1, -15, 11, 0, 0.0f, 0.0f, 0.25f, 0.5f);
// kB's negative advance and left show that the signed fields survive the layout.
const BitmapGlyph kB = Glyph(-3, -2, 4, 7, 9, 0.5f, 0.125f, 1.0f, 1.0f);
// An advance of 99 tells this glyph apart from kA and kB.
const BitmapGlyph kOther = Glyph(99, 0, 0, 0, 0, 0, 0, 0, 0);

TEST(FontCacheFileTest, WriterEmitsTheExactLayoutInCodePointOrder)
{
    BitmapFont font;
    font.SetCharacterSize(30);
    // 'b' is set before 'A', yet the writer must emit 'A' (65) first and 'b' (98) second.
    font.SetGlyph('b', kB);
    font.SetGlyph('A', kA);
    std::ostringstream out;
    std::string error;
    ASSERT_TRUE(FontCacheFile::WriteGlyphs(out, font, error));
    const std::string written = out.str();
    const Bytes expected = GlyphFile(30, 2, {{'A', kA}, {'b', kB}});
    EXPECT_EQ(Bytes(written.begin(), written.end()), expected);
    // 26 fixed bytes plus two 40-byte records make 106.
    EXPECT_EQ(written.size(), 26u + 2 * 40u);
}

TEST(FontCacheFileTest, ReaderAcceptsAnyOrderAndLaterRecordsReplaceEarlierOnes)
{
    BitmapFont font;
    std::string error;
    // 'b' appears twice and the second record, kA, must win. The table then holds two entries, 'b'
    // and U+20AC, and nothing for 'A'.
    ASSERT_TRUE(ReadGlyphs(GlyphFile(17, 3, {{'b', kB}, {0x20AC, kOther}, {'b', kA}}), font, error)) << error;
    EXPECT_EQ(font.GetCharacterSize(), 17u);
    EXPECT_EQ(font.GetGlyphs().size(), 2u);
    ASSERT_NE(font.GetGlyph('b'), nullptr);
    EXPECT_TRUE(Same(*font.GetGlyph('b'), kA));
    ASSERT_NE(font.GetGlyph(0x20AC), nullptr);
    EXPECT_EQ(font.GetGlyph('A'), nullptr);

    // A count of 0 with no records is a 26-byte file. Its character size of 9 replaces the earlier
    // 17.
    ASSERT_TRUE(ReadGlyphs(GlyphFile(9, 0, {}), font, error)) << "no glyphs is a valid font";
    EXPECT_TRUE(font.GetGlyphs().empty()) << "reading starts from an empty table";
    EXPECT_EQ(font.GetCharacterSize(), 9u);
}

TEST(FontCacheFileTest, MalformedGlyphFilesFailWithTheirTextAndKeepNoGlyphs)
{
    std::vector<Record> five;
    for (std::uint32_t c = 'a'; c < 'a' + 5; ++c)
        five.push_back({c, kA});
    // Keeps four whole records and 17 bytes of the fifth, 26 + 4 * 40 + 17 = 203 bytes, so the
    // reader runs out inside record five.
    Bytes cutInRecordFive = GlyphFile(20, 5, five);
    cutInRecordFive.resize(26 + 4 * 40 + 17);
    // Announces 4294967295 records while only five follow, so the reader must fail when the data
    // runs out.
    Bytes countTooLarge = GlyphFile(20, 0xFFFFFFFFu, five);
    Bytes noCount = GlyphFile(20, 0, {});
    // Cut to 22 bytes, the 18-character header and the character size, so the count itself is
    // missing.
    noCount.resize(22);
    const struct
    {
        const char* name;
        Bytes bytes;
        const char* error;
    } cases[] = {
        {"last header character differs", GlyphFile(20, 0, {}, "SFML_FONT_1.6_v002"),
         "Glyph file format invalid. Unexpected header."},
        {"header cut short", Bytes{'S', 'F', 'M', 'L'}, "Glyph file format invalid. Unexpected header."},
        {"empty", Bytes{}, "Glyph file format invalid. Unexpected header."},
        {"ends before the count", noCount, "Glyph read fail."},
        {"ends inside record 5", cutInRecordFive, "Glyph read fail."},
        {"count beyond the file", countTooLarge, "Glyph read fail."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        BitmapFont font;
        // A glyph set beforehand, which each failed read must remove along with the character
        // size.
        font.SetGlyph('x', kA);
        std::string error;
        EXPECT_FALSE(ReadGlyphs(c.bytes, font, error));
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(font.GetGlyphs().empty());
        EXPECT_EQ(font.GetCharacterSize(), 0u);
    }
}

// A stream buffer that takes a fixed number of bytes and then refuses, as a full disk would.
class LimitedBuffer : public std::streambuf
{
public:
    // room is the number of characters the buffer accepts before it refuses.
    explicit LimitedBuffer(std::size_t room) : room(room) {}

protected:
    // With no put area set, the stream passes every character here, so each call spends one unit
    // of room. Returning eof once room is 0 makes the ostream set badbit, which the writer sees as
    // a failed write.
    int_type overflow(int_type c) override
    {
        if (room == 0)
            return traits_type::eof();
        --room;
        // not_eof returns a value other than eof even when c is eof, which tells the stream the
        // character was taken.
        return traits_type::not_eof(c);
    }

private:
    std::size_t room;
};

TEST(FontCacheFileTest, WriteFailuresNameTheFieldThatFailed)
{
    BitmapFont font;
    font.SetCharacterSize(30);
    font.SetGlyph('A', kA);
    font.SetGlyph('B', kB);
    // room is how many bytes the stream takes before refusing. At 0 it fails in the 18-byte
    // header, and at 20 inside the character size; both are reported as the character size. At 22
    // the header and size fit, so the count fails. At 26 the fixed part fits, so the first glyph
    // fails. At 105 the second glyph falls one byte short.
    const struct
    {
        std::size_t room;
        const char* error;
    } cases[] = {
        {0, "Writing of character size failed."},   {20, "Writing of character size failed."},
        {22, "Witing of number of glyphs failed."}, {26, "Writing of glyph failed"},
        {26 + 40 + 39, "Writing of glyph failed"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.room);
        // Each case gets a fresh buffer, since the room is spent as bytes are written.
        LimitedBuffer buffer(c.room);
        std::ostream out(&buffer);
        std::string error;
        EXPECT_FALSE(FontCacheFile::WriteGlyphs(out, font, error));
        EXPECT_EQ(error, c.error);
    }
}

// Writes and loads a real image and glyph file pair in a temporary folder. Every test starts from
// the one-glyph font that SetUp builds.
class FontCacheFileFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // kA's texture rectangle, a quarter by a half of this image, is the 10 x 15 pixels of its ink.
        image.create(40, 30, sf::Color(255, 255, 255, 0));
        // This single pixel with alpha 200 lets a round trip show that the image's alpha is kept.
        image.setPixel(3, 2, sf::Color(255, 255, 255, 200));
        font.SetImage(image);
        font.SetCharacterSize(12);
        font.SetGlyph('A', kA);
    }

    sprite_test::TempFolder folder;
    sf::Image image;
    BitmapFont font;
    FontCacheFile file;
};

TEST_F(FontCacheFileFilesTest, WriteThenLoadGivesBackTheFont)
{
    std::string error;
    ASSERT_TRUE(file.Write(font, folder.File("f.png"), folder.File("f.gly"), error)) << error;
    BitmapFont loaded;
    ASSERT_TRUE(file.Load(loaded, folder.File("f.png"), folder.File("f.gly"), error)) << error;
    EXPECT_EQ(loaded.GetCharacterSize(), 12u);
    ASSERT_NE(loaded.GetGlyph('A'), nullptr);
    EXPECT_TRUE(Same(*loaded.GetGlyph('A'), kA));
    // The loaded image must keep its 40 x 30 size and the alpha of 200 set at (3, 2).
    EXPECT_EQ(loaded.GetImage().getSize(), sf::Vector2u(40, 30));
    EXPECT_EQ(loaded.GetImage().getPixel(3, 2).a, 200);
}

TEST_F(FontCacheFileFilesTest, LoadAndWriteFailures)
{
    std::string error;
    ASSERT_TRUE(file.Write(font, folder.File("good.png"), folder.File("good.gly"), error)) << error;
    // Five bytes that are no picture, so the load reaches the decoder's refusal.
    sprite_test::WriteFile(folder.File("garbage.png"), Bytes{1, 2, 3, 4, 5});
    // A PNG whose first chunk claims 100000 x 100000 pixels is refused before it is decoded.
    Bytes huge{0x89, 'P', 'N', 'G',  '\r', '\n', 0x1A, '\n', 0,    0, 0, 13, 'I', 'H', 'D',
               'R',  0,   1,   0x86, 0xA0, 0,    1,    0x86, 0xA0, 8, 6, 0,  0,   0};
    sprite_test::WriteFile(folder.File("huge.png"), huge);
    const struct
    {
        const char* image;
        const char* glyphs;
        const char* error;
    } cases[] = {
        {"absent.png", "good.gly", "Png file LoadFromFile failed. Reason: No such file or directory"},
        {"garbage.png", "good.gly",
         "Png file LoadFromFile failed. Reason: the file is not a picture in a format the game reads"},
        {"huge.png", "good.gly",
         "Png file LoadFromFile failed. Reason: the image is 100000 x 100000 pixels; the limit is 8192 a "
         "side"},
        {"good.png", "absent.gly", "Glyph file Open failed. Reason: No such file or directory"},
        {"good.png", "good.png", "Glyph file format invalid. Unexpected header."},
    };
    // Each case pairs an image with a glyph file, and every failure must leave the loaded font
    // without glyphs. Passing good.png as the glyph file reaches the header check, since a PNG
    // does not begin with the glyph header.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.image) + " " + c.glyphs);
        BitmapFont loaded;
        EXPECT_FALSE(file.Load(loaded, folder.File(c.image), folder.File(c.glyphs), error));
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(loaded.GetGlyphs().empty());
    }

    // Either file failing leaves neither written.
    EXPECT_FALSE(file.Write(font, folder.File("x.png"), folder.File("no/such/folder/x.gly"), error));
    EXPECT_EQ(error, "Open failed. Reason: cannot create a temporary file: No such file or directory");
    // x.png's folder exists, so its absence shows the image is not kept when the glyph file cannot
    // be created.
    EXPECT_FALSE(std::ifstream(folder.File("x.png")));
    EXPECT_FALSE(file.Write(font, folder.File("no/such/folder/y.png"), folder.File("y.gly"), error));
    EXPECT_EQ(error, "Png file SaveToFile failed. Reason: cannot create a temporary file: No such file or "
                     "directory");
    // Likewise y.gly's folder exists, yet no glyph file may appear when the image cannot be
    // created.
    EXPECT_FALSE(std::ifstream(folder.File("y.gly")));
}

// Before, both files were written in place: a full disk left a cut font, and an image going to a device
// that refuses every write was reported as written.
TEST_F(FontCacheFileFilesTest, AFailedWriteKeepsThePreviousFontAndAWriteNeverGoesThroughALink)
{
    std::string error;
    ASSERT_TRUE(file.Write(font, folder.File("f.png"), folder.File("f.gly"), error)) << error;
    const Bytes previousImage = image_test::ReadFile(folder.File("f.png"));
    const Bytes previousGlyphs = image_test::ReadFile(folder.File("f.gly"));
    // bigger starts as a copy of the saved font, then gets a 64 x 64 image and 95 glyphs, so both
    // of its files outgrow the saved ones.
    BitmapFont bigger = font;
    sf::Image large;
    large.create(64, 64);
    // The pixels vary with x and y so the PNG compresses poorly and stays above the size limit set
    // below.
    for (unsigned y = 0; y < 64; ++y)
        for (unsigned x = 0; x < 64; ++x)
            large.setPixel(x, y,
                           sf::Color(static_cast<sf::Uint8>(x * 37 ^ y * 11), static_cast<sf::Uint8>(y * 53),
                                     static_cast<sf::Uint8>(x * y), 255));
    bigger.SetImage(large);
    for (std::uint32_t c = 32; c < 127; ++c)
        bigger.SetGlyph(c, kA);
    {
        // The limit is 100 bytes above the saved glyph file, which is 26 + 40 = 66 bytes for one
        // glyph, so 166 in all. The scope lifts the limit again before the checks that follow.
        lumora_test::ScopedFileSizeLimit limit(previousGlyphs.size() + 100);
        EXPECT_FALSE(file.Write(bigger, folder.File("f.png"), folder.File("f.gly"), error));
    }
    // The reported failure is the image's, and both old files must come back byte for byte.
    EXPECT_EQ(error, "Png file SaveToFile failed. Reason: write failed: File too large");
    EXPECT_EQ(previousImage, image_test::ReadFile(folder.File("f.png")));
    EXPECT_EQ(previousGlyphs, image_test::ReadFile(folder.File("f.gly")));
    EXPECT_EQ(2, std::distance(std::filesystem::directory_iterator(folder.Path()),
                               std::filesystem::directory_iterator()))
        << "no temporary file is left";

    // A link in a file's place is replaced, never written through.
    ASSERT_EQ(0, ::symlink("/dev/full", folder.File("g.png").c_str()));
    // /dev/full refuses every write, so writing through the link would fail. Success together with
    // the link's removal shows the file was replaced.
    ASSERT_TRUE(file.Write(font, folder.File("g.png"), folder.File("g.gly"), error)) << error;
    EXPECT_FALSE(std::filesystem::is_symlink(folder.File("g.png")));
    BitmapFont loaded;
    EXPECT_TRUE(file.Load(loaded, folder.File("g.png"), folder.File("g.gly"), error)) << error;
}
// Before, a character size of 0 was taken and drew nothing, and a 1 x 1 image drew every glyph as a block.
TEST_F(FontCacheFileFilesTest, AGlyphFileThatDoesNotMatchItsImageIsRefusedWithTheReason)
{
    std::string error;
    ASSERT_TRUE(file.Write(font, folder.File("good.png"), folder.File("good.gly"), error)) << error;
    sf::Image dot;
    dot.create(1, 1, sf::Color::White);
    BitmapFont tiny;
    tiny.SetImage(dot);
    // Only the 1 x 1 image is needed; the glyph file written beside it goes unused.
    ASSERT_TRUE(file.Write(tiny, folder.File("dot.png"), folder.File("unused.gly"), error)) << error;
    // A texture from 0.75 to 1.25 across crosses the image's right edge.
    const BitmapGlyph outside = Glyph(12, 1, -15, 11, 0, 0.75f, 0.0f, 1.25f, 0.5f);
    // A NaN coordinate fails every comparison, and the expected text shows it is reported as lying
    // outside the image.
    const BitmapGlyph notANumber = Glyph(12, 1, -15, 11, 0, std::nanf(""), 0.0f, 0.25f, 0.5f);
    // Left 11 and right 1 give an ink width of 1 - 11 = -10, against a texture width of 0.25 x 40
    // = 10.
    const BitmapGlyph inkInsideOut = Glyph(12, 11, -15, 1, 0, 0.0f, 0.0f, 0.25f, 0.5f);
    const struct
    {
        const char* name;
        const char* image;
        Bytes glyphs;
        std::string reason;
    } cases[] = {
        {"a character size of 0", "good.png", GlyphFile(0, 1, {{'A', kA}}), "the character size is 0"},
        {"a glyph beyond the right edge", "good.png", GlyphFile(12, 1, {{'A', outside}}),
         "glyph 65 lies outside the image"},
        {"a texture rectangle that is not a number", "good.png", GlyphFile(12, 1, {{'A', notANumber}}),
         "glyph 65 lies outside the image"},
        {"ink turned inside out", "good.png", GlyphFile(12, 1, {{'A', inkInsideOut}}),
         "glyph 65 is -10 x 15 pixels but covers 10 x 15 pixels of the 40 x 30 image"},
        {"a 1 x 1 image", "dot.png", GlyphFile(12, 1, {{'A', kA}}),
         "glyph 65 is 10 x 15 pixels but covers 0 x 1 pixels of the 1 x 1 image"},
    };
    // Glyph 65 is 'A'. On the 1 x 1 image, kA's quarter by a half covers 0.25 and 0.5 of one
    // pixel, which the expected text gives as 0 x 1. So that case is refused even though its
    // rectangle lies inside the image.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        sprite_test::WriteFile(folder.File("bad.gly"), c.glyphs);
        BitmapFont loaded;
        EXPECT_FALSE(file.Load(loaded, folder.File(c.image), folder.File("bad.gly"), error));
        EXPECT_EQ(error, "Glyph file does not match its image. Reason: " + c.reason);
        EXPECT_TRUE(loaded.GetGlyphs().empty());
        // A refused glyph file leaves no character size either.
        EXPECT_EQ(loaded.GetCharacterSize(), 0u);
    }
}

// Both used to be read to the end: the glyph file for 12 s and then accepted, the image for 8 s and 2.3 GB.
TEST_F(FontCacheFileFilesTest, HugeSparseFilesAreRefusedByTheirSizeBeforeDecoding)
{
    std::string error;
    ASSERT_TRUE(file.Write(font, folder.File("good.png"), folder.File("good.gly"), error)) << error;

    // A valid glyph header announcing 50 million records, then holes to 2 GB.
    Bytes glyphs{'S', 'F', 'M', 'L', '_', 'F', 'O', 'N', 'T', '_',  '1',  '.',  '6',
                 '_', 'v', '0', '0', '1', 12,  0,   0,   0,   0x80, 0xF0, 0xFA, 0x02};
    sprite_test::WriteFile(folder.File("huge.gly"), glyphs);
    // truncate extends the file to 2000000000 bytes without writing them, so only a size check
    // made before reading refuses it quickly.
    ASSERT_EQ(0, ::truncate(folder.File("huge.gly").c_str(), 2000000000LL));
    // A small picture's header, then two chunks claiming 1 GB each.
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0,   0,   13,  'I', 'H',
              'D',  'R', 0,   0,   0,    8,    0,    0,    0, 8,   8,   6,   0,   0,
              0,    0,   0,   0,   0,    0x40, 0,    0,    0, 't', 'E', 'X', 't'};
    sprite_test::WriteFile(folder.File("huge.png"), png);
    // The same holds for the picture, extended to 2200000000 bytes behind its small header.
    ASSERT_EQ(0, ::truncate(folder.File("huge.png").c_str(), 2200000000LL));

    const struct
    {
        const char* image;
        const char* glyphs;
        std::string error;
    } cases[] = {
        {"good.png", "huge.gly",
         "Glyph read fail. Reason: the file holds 2000000000 bytes; the limit is " +
             std::to_string(FontCacheFile::kMaximumGlyphFileBytes)},
        {"huge.png", "good.gly",
         "Png file LoadFromFile failed. Reason: the file holds 2200000000 bytes; the limit is " +
             std::to_string(FontCacheFile::kMaximumImageFileBytes)},
    };
    // Each expected reason carries both the file's size and the limit the class exposes, so the
    // test follows any change of limit.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.image + std::string(" ") + c.glyphs);
        BitmapFont loaded;
        EXPECT_FALSE(file.Load(loaded, folder.File(c.image), folder.File(c.glyphs), error));
        EXPECT_EQ(c.error, error);
        EXPECT_TRUE(loaded.GetGlyphs().empty());
    }
}
} // namespace
} // namespace lumora

// Found by fuzzing: 20 bytes that are no PNG but that the image library still decodes, into a picture no
// font could use. Its header refuses it before the library allocates the picture.
TEST(FontCacheFileTest, APictureOfAnotherFormatIsRefusedByItsHeader)
{
    const unsigned char picture[] = {0x01, 0x00, 0x03, 0xe8, 0x89, 0x50, 0x4e, 0x00, 0x00, 0x00,
                                     0x0d, 0x49, 0x00, 0x44, 0x52, 0x0a, 0x20, 0x29, 0x20, 0x86};
    // The header followed by eight zero bytes: a character size of 0 and no glyphs.
    const std::string glyphs = std::string("SFML_FONT_1.6_v001") + std::string(8, '\0');
    lumora::BitmapFont font;
    std::string error;
    lumora::FontCacheFile file;
    // The glyph bytes hold a character size of 0, which the loader would refuse. The expected text
    // shows the picture is checked first.
    EXPECT_FALSE(file.LoadFromMemory(font, picture, sizeof(picture), glyphs.data(), glyphs.size(), error));
    EXPECT_EQ("Png file LoadFromFile failed. Reason: the picture is 17408 x 2642 pixels; each side must be 1 "
              "to 8192",
              error);
    EXPECT_TRUE(font.GetGlyphs().empty());
}

// Font pictures in the other formats the image library reads still make fonts.
TEST(FontCacheFileTest, APictureOfAnotherFormatWithinItsLimitsMakesAFont)
{
    // A 64 x 32 picture saved as BMP by the image library.
    const image_test::Bytes picture = image_test::SavedBySfml("bmp", 64, 32);
    ASSERT_FALSE(picture.empty());
    // The first of the eight bytes after the header is nonzero, so the character size passes, and
    // the last four give a count of 0 glyphs.
    const std::string glyphs = std::string("SFML_FONT_1.6_v001") + std::string("\x0c\0\0\0\0\0\0\0", 8);
    lumora::BitmapFont font;
    std::string error;
    lumora::FontCacheFile file;
    ASSERT_TRUE(
        file.LoadFromMemory(font, picture.data(), picture.size(), glyphs.data(), glyphs.size(), error))
        << error;
    EXPECT_EQ(64u, font.GetImage().getSize().x);
    EXPECT_EQ(32u, font.GetImage().getSize().y);
}
