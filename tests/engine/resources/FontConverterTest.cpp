// Converting a TrueType font into a font image and glyph file, and loading the result back.
#include "engine/resources/FontConverter.h"

#include "engine/graphics/ImageTestSupport.h"
#include "engine/graphics/SpriteTestSupport.h"
#include "engine/resources/BitmapFont.h"
#include "engine/resources/FontCacheFile.h"
#include "engine/resources/FontRasteriser.h"
#include "engine/resources/FontResource.h"
#include "engine/resources/ResourceTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

namespace lumora
{
namespace
{
using sprite_test::LogCapture;

// The test that needs this font skips itself when the file is absent.
const char kTrueTypeFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(FontConverterTest, CharacterSetHas190CodePointsWithStarTwice)
{
    // The set runs from 0x20 to 0x7E (95 code points at indices 0 to 94), then from 0xA0 to 0xFE
    // (95 more from index 95), 190 in all. Index 100 would be 0xA5 but holds '*', so only 189 are
    // distinct.
    const std::vector<std::uint32_t>& set = FontRasteriser::CharacterSet();
    ASSERT_EQ(set.size(), 190u);
    EXPECT_EQ(set.front(), 0x20u);
    EXPECT_EQ(set[94], 0x7Eu);
    EXPECT_EQ(set[95], 0xA0u);
    EXPECT_EQ(set[100], static_cast<std::uint32_t>('*')) << "in the place of U+00A5";
    EXPECT_EQ(set.back(), 0xFEu);
    EXPECT_EQ(std::set<std::uint32_t>(set.begin(), set.end()).size(), 189u);
}

TEST(FontConverterTest, ConvertedFontLoadsBackWithEveryGlyph)
{
    if (!std::filesystem::exists(kTrueTypeFont))
        GTEST_SKIP() << "no TrueType font on this machine";
    sprite_test::TempFolder folder;
    LogCapture log;
    // Converts into the temporary folder under the base name Converted, at height 24, while the
    // capture collects the converter's report.
    ASSERT_TRUE(FontConverter::ConvertInto(folder.Path(), kTrueTypeFont, "Converted", 24)) << log.Text();
    EXPECT_EQ(log.Text(), std::string("\nConverting font:\nFrom: ") + kTrueTypeFont +
                              "\nTo: Converted\nCharacter Height: 24\n - OK");
    // 189 distinct glyphs of 40 bytes after the 26 fixed bytes: 26 + 7560 = 7586 bytes.
    EXPECT_EQ(std::filesystem::file_size(folder.File("Converted.gly")), 26u + 189u * 40u);

    BitmapFont font;
    std::string error;
    FontCacheFile file;
    ASSERT_TRUE(file.Load(font, folder.File("Converted.png"), folder.File("Converted.gly"), error)) << error;
    EXPECT_EQ(font.GetCharacterSize(), 24u);
    ASSERT_EQ(font.GetGlyphs().size(), 189u);
    // 0xA5 is absent because '*' takes its place, and 0xFF lies past the last code point, 0xFE.
    EXPECT_EQ(font.GetGlyph(0xA5), nullptr);
    EXPECT_EQ(font.GetGlyph(0xFF), nullptr);
    const sf::Vector2u size = font.GetImage().getSize();
    // A power of two has a single bit set, so x & (x - 1) is 0. For example, 256 & 255 gives 0,
    // while 96 & 95 gives 64.
    EXPECT_EQ(size.x & (size.x - 1), 0u) << "power-of-two image";
    EXPECT_EQ(size.y & (size.y - 1), 0u);

    // Every glyph's texture rectangle lies inside the image and holds its ink.
    for (const auto& entry : font.GetGlyphs())
    {
        const BitmapGlyph& g = entry.second;
        SCOPED_TRACE(entry.first);
        EXPECT_GE(g.textureLeft, 0.0f);
        EXPECT_LE(g.textureRight, 1.0f);
        EXPECT_GE(g.textureTop, 0.0f);
        EXPECT_LE(g.textureBottom, 1.0f);
        EXPECT_GE(g.advance, 0);
    }
    const BitmapGlyph* a = font.GetGlyph('A');
    ASSERT_NE(a, nullptr);
    EXPECT_GT(a->advance, 10);
    // The ink width must equal the texture width scaled by the image width and rounded, so ink and
    // texture agree pixel for pixel.
    EXPECT_EQ(a->right - a->left, static_cast<int>(std::lround((a->textureRight - a->textureLeft) * size.x)));
    EXPECT_LT(a->top, -10) << "capitals rise above the baseline";
    EXPECT_EQ(a->bottom, 0);
    // Scans A's texture rectangle, with its corners truncated to whole pixels, for a fully opaque
    // pixel that shows the glyph was drawn there.
    unsigned int maximumAlpha = 0;
    for (int y = static_cast<int>(a->textureTop * size.y); y < static_cast<int>(a->textureBottom * size.y);
         ++y)
        for (int x = static_cast<int>(a->textureLeft * size.x);
             x < static_cast<int>(a->textureRight * size.x); ++x)
            maximumAlpha = std::max<unsigned int>(maximumAlpha, font.GetImage().getPixel(x, y).a);
    EXPECT_EQ(maximumAlpha, 255u);

    // The registry loads it from its folder.
    FontResource fonts;
    fonts.SetFolder(folder.Path());
    // Two identifiers are allocated so that 1 lies inside the table.
    fonts.AllocateIdentifiers(2);
    resource_test::RecordingListener listener;
    fonts.Load(listener, 1, "Converted");
    EXPECT_EQ(fonts.GetFont(1).GetCharacterSize(), 24u);
}

// Fonts found by the fuzz target, the first byte picking the height as it does there. The first one's glyph
// was wider than the image chosen for it, so it was drawn past the image's edge.
TEST(FontConverterTest, EveryGlyphOfAnOddFontLiesInsideItsImage)
{
    for (const char* name : {"bdf_glyph_wider_than_its_image.bdf", "eight_pixel.bdf"})
    {
        SCOPED_TRACE(name);
        const sprite_test::Bytes input =
            image_test::ReadFile(std::string(QUORVANE_SOURCE_DIR) + "/fuzz/corpus/TrueTypeFontFuzz/" + name);
        ASSERT_GT(input.size(), 1u);
        BitmapFont font;
        std::string error;
        // The first byte picks a height of 4 to 63 (4 + byte % 60), and the rest of the file is
        // the font.
        ASSERT_TRUE(FontRasteriser::RenderFromMemory(input.data() + 1, input.size() - 1, 4 + input[0] % 60,
                                                     font, error))
            << error;
        const sf::Vector2u size = font.GetImage().getSize();
        for (const auto& entry : font.GetGlyphs())
        {
            SCOPED_TRACE(entry.first);
            const BitmapGlyph& g = entry.second;
            EXPECT_GE(g.textureLeft, 0.0f);
            EXPECT_LE(g.textureRight, 1.0f);
            EXPECT_GE(g.textureTop, 0.0f);
            EXPECT_LE(g.textureBottom, 1.0f);
            EXPECT_EQ(g.right - g.left,
                      static_cast<int>(std::lround((g.textureRight - g.textureLeft) * size.x)));
        }
    }
}

TEST(FontConverterTest, UnreadableSourcesOrHeightsFailWithoutWritingFiles)
{
    sprite_test::TempFolder folder;
    // 100 bytes of the value 7, which the loader must refuse as a font.
    sprite_test::WriteFile(folder.File("fake.ttf"), sprite_test::Bytes(100, 7));
    const struct
    {
        std::string source;
        int height;
    } cases[] = {
        {folder.File("absent.ttf"), 24},
        {folder.File("fake.ttf"), 24},
        {kTrueTypeFont, 0},
        {kTrueTypeFont, -3},
        {kTrueTypeFont, 100000},
    };
    // Every case must log the failure right after its height line and leave no glyph file behind.
    // Heights of 0, -3 and 100000 are refused the same way as unreadable files.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.source + " " + std::to_string(c.height));
        LogCapture log;
        EXPECT_FALSE(FontConverter::ConvertInto(folder.Path(), c.source, "Out", c.height));
        EXPECT_TRUE(log.Contains("\nCharacter Height: " + std::to_string(c.height) +
                                 "\n - FAILED loading TTF file!\n"))
            << log.Text();
        EXPECT_FALSE(std::filesystem::exists(folder.File("Out.gly")));
    }
}
} // namespace
} // namespace lumora
