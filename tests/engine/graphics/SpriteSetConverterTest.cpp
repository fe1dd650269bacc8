// Tests of the sprite set converter: picture order, loader choice, the log, early stops, and a round trip
// of real pictures through the file.
#include "engine/graphics/SpriteSetConverter.h"

#include "engine/graphics/BitmapImage.h"
#include "engine/graphics/BitmapImageLoader_TGA.h"
#include "tests/engine/graphics/ImageTestSupport.h"
#include "tests/engine/graphics/PspTestFile.h"
#include "tests/engine/graphics/SpriteSetFileReader.h"

#include <gtest/gtest.h>

#include <filesystem>

using lumora::BitmapImage;
using lumora::SpriteSetConverter;
using namespace image_test;

namespace
{
// A 32-bit TGA whose every pixel is visible, so its shape keeps the full size: width tells pictures apart.
Bytes OpaqueTga(int width, int height, int bits = 32)
{
    // Every pixel byte is 0xFF, so a 32-bit picture has alpha 255 everywhere and nothing is
    // trimmed. With bits 24 the same call gives a picture with no alpha channel. The buffer size
    // is width * height * bits / 8, so 4 x 1 at 32 bits is 16 bytes.
    TgaFields fields;
    fields.width = static_cast<std::uint16_t>(width);
    fields.height = static_cast<std::uint16_t>(height);
    fields.bits = static_cast<std::uint8_t>(bits);
    return MakeTga(fields, Bytes(static_cast<std::size_t>(width) * height * (bits / 8), 0xFF));
}

// The source pictures and the destination live in separate temporary folders. That lets the tests
// check that the output folder holds nothing but the set.
class SpriteSetConverterTest : public ::testing::Test
{
protected:
    void Put(const std::string& name, const Bytes& bytes)
    {
        ASSERT_TRUE(WriteFile(folder.File(name), bytes));
    }
    // Each call builds a fresh converter from the pattern and the current destination. That lets a
    // test change destination before converting.
    bool Convert(const std::string& pattern) { return SpriteSetConverter(pattern, destination).Convert(); }
    DecodedSpriteSet Result(bool countFromHeader = true) const
    {
        return DecodeSpriteSet(ReadFile(destination), countFromHeader);
    }
    std::vector<int> ShapeWidths(const DecodedSpriteSet& set) const
    {
        std::vector<int> widths;
        for (const DecodedShape& shape : set.shapes)
            widths.push_back(shape.width);
        return widths;
    }

    TempFolder folder;
    TempFolder output;
    std::string destination = output.File("set.spr");
};

// Expected widths are 4, 16, 8, 12. 'F' (0x46) sorts before 'f' (0x66), so Frame3 comes first.
// frame1 comes before frame10 because it is its prefix, and frame10 before frame2 because '1' <
// '2'.
TEST_F(SpriteSetConverterTest, ShapesFollowTheByteOrderOfTheNames)
{
    Put("frame10.tga", OpaqueTga(8, 1));
    Put("frame2.tga", OpaqueTga(12, 1));
    Put("Frame3.tga", OpaqueTga(4, 1));
    Put("frame1.tga", OpaqueTga(16, 1)); // a prefix of frame10 comes first
    LogCapture log;
    ASSERT_TRUE(Convert(folder.File("*.tga"))) << log.Text();
    const DecodedSpriteSet set = Result();
    EXPECT_EQ("", set.error);
    EXPECT_EQ(4, set.count);
    EXPECT_EQ((std::vector<int>{4, 16, 8, 12}), ShapeWidths(set));
    // The destination must be the only entry in the output folder. Its permissions must be exactly
    // 0644.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(output.Path()),
                               std::filesystem::directory_iterator()))
        << "no temporary file is left";
    EXPECT_EQ(std::filesystem::perms(0644), std::filesystem::status(destination).permissions());
}

// The pattern "*" matches both files, whatever the case of their extensions.
TEST_F(SpriteSetConverterTest, LogsEachPictureAndLoadsExtensionsWhateverTheirCase)
{
    Put("SHIP.TGA", OpaqueTga(4, 2));
    PspFile psp;
    Put("wing.Psp", Build(psp));
    LogCapture log;
    const std::string pattern = folder.File("*");
    ASSERT_TRUE(Convert(pattern)) << log.Text();
    const std::string ship = folder.File("SHIP.TGA");
    const std::string wing = folder.File("wing.Psp");
    const std::string warning = "BitmapImage::CreateBuffer: Image Width Must Be Divisible By 4\n";
    // Each picture writes a Loading line, then its path again. The width warning is expected last,
    // after both pictures' lines.
    EXPECT_EQ("\nConverting sprites:\nFrom: " + pattern + "\nTo: " + destination + "\n - Loading: " + ship +
                  "\n" + ship + "\n - Loading: " + wing + "\n" + wing + "\n" + warning,
              log.Text());
    const DecodedSpriteSet set = Result();
    EXPECT_EQ("", set.error);
    ASSERT_EQ(2u, set.shapes.size());
    // The PSP picture's mask leaves its top-left pixel invisible, so the shape keeps the full 2 x 2 box.
    EXPECT_EQ(2, set.shapes[1].width);
    // The first four bytes are the top-left pixel. The next four are the pixel to its right.
    EXPECT_EQ(Bytes({0, 0, 0, 0}), Bytes(set.shapes[1].rgba.begin(), set.shapes[1].rgba.begin() + 4));
    EXPECT_EQ(Bytes({11, 21, 31, 255}),
              Bytes(set.shapes[1].rgba.begin() + 4, set.shapes[1].rgba.begin() + 8));
}

// The folder names hold '[', ']' and '*'. The cases show that those characters match only
// literally outside the last part of the pattern.
TEST_F(SpriteSetConverterTest, TheFolderIsTakenLiterallyAndOnlyTheLastPartHoldsWildcards)
{
    namespace fs = std::filesystem;
    for (const char* sub : {"art[x]", "src[1]", "src1", "ar*"})
        ASSERT_TRUE(fs::create_directory(folder.File(sub)));
    Put("art[x]/f1.tga", OpaqueTga(4, 1));
    Put("art[x]/f2.tga", OpaqueTga(8, 1));
    Put("art[x]/.f0.tga", OpaqueTga(16, 1)); // a name starting with '.' matches like any other
    Put("src[1]/a.tga", OpaqueTga(12, 1));
    Put("src1/a.tga", OpaqueTga(20, 1));
    Put("src1/b.tga", OpaqueTga(24, 1));
    const struct
    {
        const char* pattern;
        std::vector<int> widths;
    } cases[] = {
        {"art[x]/f*.tga", {4, 8}}, {"art[x]/*.tga", {16, 4, 8}}, {"src[1]/*.tga", {12}},
        {"src1/*.tga", {20, 24}},  {"ar*/f1.tga", {}}, // no folder of that very name holds pictures
        {"art?x?/f*.tga", {}},
    };
    // An empty widths list marks a pattern that must fail with the "no file matches" line. Every
    // other pattern must give exactly the listed widths in order.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pattern);
        LogCapture log;
        if (c.widths.empty())
        {
            EXPECT_FALSE(Convert(folder.File(c.pattern)));
            EXPECT_TRUE(log.Contains(" - FAILED: no file matches " + folder.File(c.pattern) + "\n"))
                << log.Text();
            continue;
        }
        ASSERT_TRUE(Convert(folder.File(c.pattern))) << log.Text();
        const DecodedSpriteSet set = Result(false);
        // The count is read from the file bytes at offset 9, which checks the header separately
        // from the decoded shapes.
        EXPECT_EQ(static_cast<std::int32_t>(c.widths.size()), ReadI32(ReadFile(destination), 9));
        EXPECT_EQ(c.widths, ShapeWidths(set)) << log.Text();
    }
}

// Only the destination itself may be in the output folder after a conversion, whatever its result.
std::vector<std::string> Entries(const std::string& folder)
{
    // directory_iterator gives no set order. The callers compare against a single name, so the
    // order does not matter.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// Before, the destination was opened first: a pattern matching nothing replaced a good set with an empty
// one the game refuses, and reported success.
TEST_F(SpriteSetConverterTest, APatternMatchingNothingFailsAndKeepsThePreviousSet)
{
    // Three marker bytes stand in the destination so the test can see that a failed run leaves it
    // untouched.
    ASSERT_TRUE(WriteFile(destination, Bytes{1, 2, 3}));
    LogCapture log;
    const std::string pattern = folder.File("nothing_*.tga");
    EXPECT_FALSE(Convert(pattern));
    EXPECT_TRUE(log.Contains(" - FAILED: no file matches " + pattern + "\n")) << log.Text();
    EXPECT_EQ((Bytes{1, 2, 3}), ReadFile(destination));
    EXPECT_EQ((std::vector<std::string>{"set.spr"}), Entries(output.Path()));
}

TEST_F(SpriteSetConverterTest, ASetOverTheGamesBudgetIsRefusedWithTheNumbers)
{
    ASSERT_TRUE(WriteFile(destination, Bytes{1, 2, 3}));
    {
        SCOPED_TRACE("too many shapes");
        TempFolder pictures;
        const Bytes tiny = OpaqueTga(4, 1);
        // The loop runs from 0 to 4096 inclusive, which writes 4097 pictures, one more than the
        // limit in the message.
        for (int i = 0; i <= 4096; ++i)
            ASSERT_TRUE(WriteFile(pictures.File("f" + std::to_string(i) + ".tga"), tiny));
        LogCapture log;
        EXPECT_FALSE(Convert(pictures.File("*.tga")));
        EXPECT_TRUE(log.Contains(" - FAILED: 4097 pictures match; a sprite set holds at most 4096 shapes\n"))
            << log.Text();
        EXPECT_FALSE(log.Contains(" - Loading: ")) << "refused before any picture is read";
    }
    {
        SCOPED_TRACE("too many pixels");
        // A 4096 x 4096 picture fills the budget on its own, run-length coded so the file stays small.
        TgaFields fields;
        // Type 10 is run-length coded true colour. Each packet header 0xFF has its high bit set
        // and a count of 127 + 1 = 128, followed by one pixel's bytes 1, 2, 3, 0xFF. That makes
        // 4096 * 4096 / 128 = 131072 packets.
        fields.type = 10;
        fields.width = 4096;
        fields.height = 4096;
        fields.bits = 32;
        Bytes packets;
        for (int i = 0; i < 4096 * 4096 / 128; ++i)
            packets.insert(packets.end(), {0xFF, 1, 2, 3, 0xFF});
        TempFolder pictures;
        ASSERT_TRUE(WriteFile(pictures.File("a.tga"), MakeTga(fields, packets)));
        ASSERT_TRUE(WriteFile(pictures.File("b.tga"), OpaqueTga(4, 1)));
        LogCapture log;
        EXPECT_FALSE(Convert(pictures.File("*.tga")));
        // 16777216 pixels from a.tga plus the 4 x 1 of b.tga gives 16777220. The refusal therefore
        // comes when b.tga is added.
        EXPECT_TRUE(
            log.Contains(" - FAILED: the shapes up to this picture hold 16777220 pixels; a sprite set "
                         "holds at most 16777216\n"))
            << log.Text();
    }
    // After both refusals the marker bytes are intact and no other file is in the output folder.
    EXPECT_EQ((Bytes{1, 2, 3}), ReadFile(destination));
    EXPECT_EQ((std::vector<std::string>{"set.spr"}), Entries(output.Path()));
}

// One bad picture to put between two good ones, with the log line the run must end with.
struct StopCase
{
    const char* name;
    const char* badName;
    Bytes badBytes;
    const char* message;
};

// Before, a damaged picture left the destination cut behind a header counting 0 shapes.
TEST_F(SpriteSetConverterTest, ABadPictureStopsTheConversionAndLeavesThePreviousSetWhole)
{
    PspFile flat;
    flat.contents |= 0x10000000;
    flat.bitmapCount = 1;
    flat.channelCount = 3;
    flat.channels.pop_back();
    Bytes brokenTga = OpaqueTga(4, 1);
    // Byte 2 of a TGA header is the image type. Setting it to 1 claims a colour-mapped picture
    // while the rest of the file is unchanged.
    brokenTga[2] = 1;
    const StopCase cases[] = {
        {"a 24-bit TGA", "b.tga", OpaqueTga(4, 1, 24),
         "Image was not 4 bytes per pixel therefore cannot be used as a shape\n"},
        {"a flat PSP", "b.psp", Build(flat),
         "Image was not 4 bytes per pixel therefore cannot be used as a shape\n"},
        {"a flat PSP from Paint Shop Pro", "b.psp", ReadFile(TestDataPath("psp/24w124_rle.pspimage")),
         "Image was not 4 bytes per pixel therefore cannot be used as a shape\n"},
        {"an unreadable TGA", "b.tga", brokenTga, " - FAILED reading source file (TGA)!\n"},
        {"an unreadable PSP", "b.psp", Bytes(40, 0), " - FAILED reading source file (PSP)!\n"},
        {"another format", "b.png", Bytes(40, 0), " - Invalid file format - must be TGA or PSP!\n"},
    };
    // Each case puts a good picture before the bad one and another after it. The run must stop at
    // the bad picture, leaving the log ending in its message and c.tga never loaded.
    for (const StopCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempFolder pictures;
        ASSERT_TRUE(WriteFile(pictures.File("a.tga"), OpaqueTga(4, 1)));
        ASSERT_TRUE(WriteFile(pictures.File(c.badName), c.badBytes));
        ASSERT_TRUE(WriteFile(pictures.File("c.tga"), OpaqueTga(8, 1)));
        ASSERT_TRUE(WriteFile(destination, Bytes{1, 2, 3}));
        LogCapture log;
        EXPECT_FALSE(Convert(pictures.File("*")));
        const std::string text = log.Text();
        const std::string message = c.message;
        // This keeps substr from throwing when the log is shorter than the expected message.
        ASSERT_GE(text.size(), message.size());
        EXPECT_EQ(message, text.substr(text.size() - message.size())) << text;
        EXPECT_FALSE(log.Contains("c.tga")) << "nothing after the bad picture is loaded";
        EXPECT_EQ((Bytes{1, 2, 3}), ReadFile(destination));
        EXPECT_EQ((std::vector<std::string>{"set.spr"}), Entries(output.Path()));
    }
}

TEST_F(SpriteSetConverterTest, AMissingDestinationFolderIsReported)
{
    Put("a.tga", OpaqueTga(4, 1));
    // The Sprites subfolder is never created, so opening the destination fails. The reported
    // reason is the system's error text.
    destination = output.File("Sprites/set.spr");
    LogCapture log;
    EXPECT_FALSE(Convert(folder.File("*.tga")));
    EXPECT_TRUE(log.Contains(" - FAILED creating destination file: " + destination +
                             " (No such file or directory)\n"))
        << log.Text();
}

TEST_F(SpriteSetConverterTest, RealPicturesSurviveTheRoundTripTrimmedToTheirVisiblePixels)
{
    const std::string source = TestDataPath("tga/imagemagick/");
    // One run-length coded and one uncompressed 32-bit picture, both through the real TGA loader.
    const char* names[] = {"im6_r32_bl.tga", "im6_u32_tl.tga"};
    for (const char* name : names)
        Put(name, ReadFile(source + name));
    LogCapture log;
    ASSERT_TRUE(Convert(folder.File("im6_*.tga"))) << log.Text();
    const DecodedSpriteSet set = Result();
    ASSERT_EQ("", set.error);
    ASSERT_EQ(2u, set.shapes.size());
    for (std::size_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(names[i]);
        BitmapImage picture;
        ASSERT_TRUE(lumora::BitmapImageLoader_TGA().Load(source + names[i], picture));
        int minX, minY, maxX, maxY;
        picture.GetOpaqueBounds(minX, minY, maxX, maxY);
        const DecodedShape& shape = set.shapes[i];
        ASSERT_EQ(maxX - minX + 1, shape.width);
        ASSERT_EQ(maxY - minY + 1, shape.height);
        // The handle is the picture's centre, moved by the trimmed offset. For example, width 64
        // and minX 10 give handleX 32 - 10 = 22.
        EXPECT_EQ(picture.GetWidth() / 2 - minX, shape.handleX);
        EXPECT_EQ(picture.GetHeight() / 2 - minY, shape.handleY);
        int mismatches = 0;
        for (int y = 0; y < shape.height; ++y)
            for (int x = 0; x < shape.width; ++x)
            {
                const std::uint8_t* from = picture.GetPixelAddress(minX + x, minY + y);
                const std::uint8_t* to = &shape.rgba[(static_cast<std::size_t>(y) * shape.width + x) * 4];
                // Invisible pixels are not stored and come back as transparent black.
                const Bytes expected = from[3] ? Bytes(from, from + 4) : Bytes(4, 0);
                // The bool comparison result adds 1 for each pixel that differs.
                mismatches += expected != Bytes(to, to + 4);
            }
        EXPECT_EQ(0, mismatches);
    }
}
} // namespace
