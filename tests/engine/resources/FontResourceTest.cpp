// The font registry: the default font in slot 0, load messages, falling back to the default font, and
// measuring text.
#include "engine/resources/FontResource.h"

#include "engine/graphics/SpriteTestSupport.h"
#include "engine/resources/FontCacheFile.h"
#include "engine/resources/ResourceTestSupport.h"
#include "engine/resources/TextRenderer.h"

#include <gtest/gtest.h>

namespace lumora
{
namespace
{
using resource_test::RecordingListener;
using sprite_test::LogCapture;

class FontResourceTest : public ::testing::Test
{
protected:
    // Every load looks for name.png and name.gly in the temporary folder.
    void SetUp() override { fonts.SetFolder(folder.Path()); }

    // Writes a small font of two glyphs under name into the folder.
    void WriteFont(const std::string& name, std::uint32_t characterSize)
    {
        // A 4 x 4 white image and two glyphs with only the advance, 7, set.
        BitmapFont font;
        sf::Image image;
        image.create(4, 4, sf::Color::White);
        font.SetImage(image);
        font.SetCharacterSize(characterSize);
        BitmapGlyph glyph;
        glyph.advance = 7;
        font.SetGlyph('x', glyph);
        font.SetGlyph('y', glyph);
        std::string error;
        FontCacheFile file;
        // ASSERT_TRUE in a void helper returns from the helper only; the calling test goes on.
        ASSERT_TRUE(file.Write(font, folder.File(name + ".png"), folder.File(name + ".gly"), error)) << error;
    }

    sprite_test::TempFolder folder;
    FontResource fonts;
    RecordingListener listener;
};

TEST_F(FontResourceTest, TheDefaultFontIsBuiltInAndHoldsTheCharacterSet)
{
    const BitmapFont& font = FontResource::GetDefaultFont();
    EXPECT_GT(font.GetCharacterSize(), 0u);
    EXPECT_EQ(font.GetGlyphs().size(), 189u) << "190 code points with '*' twice";
    // The space, a capital letter, '|' and 0xE9 from the upper half of the set.
    for (std::uint32_t c : {std::uint32_t{' '}, std::uint32_t{'A'}, std::uint32_t{'|'}, std::uint32_t{0xE9}})
        EXPECT_NE(font.GetGlyph(c), nullptr) << c;
    EXPECT_GT(font.GetImage().getSize().x, 0u);
}

TEST_F(FontResourceTest, SlotZeroHoldsTheDefaultFontAndOtherSlotsStartEmpty)
{
    // Two identifiers: 0, which holds the default font, and 1.
    fonts.AllocateIdentifiers(2);
    EXPECT_EQ(fonts.GetFont(0).GetGlyphs().size(), FontResource::GetDefaultFont().GetGlyphs().size());
    EXPECT_TRUE(fonts.GetFont(1).GetGlyphs().empty());
    WriteFont("Small", 10);
    LogCapture log;
    fonts.Load(listener, 1, "Small");
    EXPECT_EQ(log.Text(), "Loading Font Image and Glyphs: \n  " + folder.File("Small.png") + "\n  " +
                              folder.File("Small.gly") + "\n - OK\n");
    // The listener hears of the load both before and after it.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"loading Small", "font Small"}));
    EXPECT_EQ(fonts.GetFont(1).GetCharacterSize(), 10u);
    EXPECT_EQ(fonts.GetFont(0).GetGlyphs().size(), FontResource::GetDefaultFont().GetGlyphs().size())
        << "loading identifier 1 leaves the default font in 0";
}

TEST_F(FontResourceTest, AFontThatFailsToLoadIsReplacedByTheDefaultFont)
{
    fonts.AllocateIdentifiers(3);
    int presented = 0;
    // No view is given; the callback counts how often the loading view is presented.
    fonts.SetLoadingView(nullptr, [&presented] { ++presented; });
    LogCapture log;
    // Missing.png does not exist, so the image load fails first and slot 2 gets the default font.
    fonts.Load(listener, 2, "Missing");
    EXPECT_EQ(log.Text(), "Loading Font Image and Glyphs: \n  " + folder.File("Missing.png") + "\n  " +
                              folder.File("Missing.gly") +
                              "\n - FAILED: Png file LoadFromFile failed. Reason: No such file or directory\n"
                              "   Using default font instead.\n");
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"loading Missing", "font Missing"}));
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(fonts.GetFont(2).GetGlyphs().size(), FontResource::GetDefaultFont().GetGlyphs().size());
}

TEST_F(FontResourceTest, IdentifierBeyondTheTableIsLoggedAndLoadsNothing)
{
    fonts.AllocateIdentifiers(2);
    WriteFont("Small", 10);
    LogCapture log;
    // Identifier 2 equals the table size of 2, one past the last slot, so only the loading event
    // is reported and no font event follows.
    fonts.Load(listener, 2, "Small");
    EXPECT_EQ(log.Text(),
              "Unable to load font resource \"Small\" (id 2). Fonts array allocation not sufficient "
              "(size: 2). Ensure AllocateIdentifiers called with maximum font ID.\n");
    EXPECT_EQ(listener.calls, std::vector<std::string>{"loading Small"});
}

TEST_F(FontResourceTest, MeasureTextUsesTheSlotsFontAndTheDefaultOutsideTheTable)
{
    fonts.AllocateIdentifiers(2);
    WriteFont("Small", 10);
    LogCapture log;
    fonts.Load(listener, 1, "Small");
    float width = -1;
    float height = -1;
    // 'z' has no glyph and adds nothing. A font of character size 10 drawn at 20 scales by 2, so
    // the first line is (7 + 7) x 2 = 28 wide and the two lines are 2 x 20 = 40 tall.
    fonts.MeasureText(1, 20.0f, "xyz\nx", width, height);
    EXPECT_FLOAT_EQ(width, 28.0f) << "two glyphs of advance 7 at twice the character size; 'z' is unknown";
    EXPECT_FLOAT_EQ(height, 40.0f);

    float defaultWidth = 0;
    float defaultHeight = 0;
    TextRenderer::MeasureText(FontResource::GetDefaultFont(), 30.0f, "Quorvane", defaultWidth, defaultHeight);
    EXPECT_GT(defaultWidth, 0.0f);
    // -1 lies below the table, while 2 and 1000 lie past its end; each of them measures with the
    // default font.
    for (int id : {-1, 2, 1000})
    {
        fonts.MeasureText(id, 30.0f, "Quorvane", width, height);
        EXPECT_FLOAT_EQ(width, defaultWidth) << id;
        EXPECT_FLOAT_EQ(height, defaultHeight) << id;
    }
    // A null text measures as 0 by 0.
    fonts.MeasureText(0, 30.0f, nullptr, width, height);
    EXPECT_EQ(width, 0.0f);
    EXPECT_EQ(height, 0.0f);
}
} // namespace
} // namespace lumora
