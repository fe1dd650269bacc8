// Text layout (measure, alignment, lift, caret position) on a made-up font, and drawing in the default font.
#include "engine/resources/TextRenderer.h"

#include "engine/display/IView.h"
#include "engine/graphics/GLCheck.h"
#include "engine/graphics/SpriteTestSupport.h"
#include "engine/resources/BitmapFont.h"
#include "engine/resources/FontResource.h"

#include <gtest/gtest.h>

namespace lumora
{
namespace
{
// Character size 10: 'A' advances 6, 'B' 4, '|' 2.
BitmapFont MadeUpFont()
{
    // Glyph metrics are given at this character size and scale by the requested size over it, so
    // at size 20 'A' advances 12.
    BitmapFont font;
    font.SetCharacterSize(10);
    BitmapGlyph a;
    a.advance = 6;
    a.right = 5;
    a.top = -8;
    font.SetGlyph('A', a);
    // B and the bar copy A's right and top and differ only in advance; characters never set, such
    // as '?' or byte 0xE9, add no width.
    BitmapGlyph b = a;
    b.advance = 4;
    font.SetGlyph('B', b);
    BitmapGlyph bar = a;
    bar.advance = 2;
    font.SetGlyph('|', bar);
    return font;
}

TEST(TextRendererTest, MeasureCountsAdvancesAndLines)
{
    const BitmapFont font = MadeUpFont();
    const struct
    {
        const char* text;
        float size;
        // Width is the widest line's summed advances times size / 10; height is the line count
        // times size. "A\n" counts two lines (40), a text of unknown glyphs still one line (20),
        // and only the empty text has no line. Last case at size 5: BBBB gives 16 x 0.5 = 8, and
        // three lines give 15.
        float width, height;
    } cases[] = {
        {"", 20, 0, 0},      {"A", 20, 12, 20},   {"AB", 10, 10, 10},  {"AB\nA", 20, 20, 40},
        {"A\n", 20, 12, 40}, {"A?B", 20, 20, 20}, {"\xE9", 20, 0, 20}, {"BBBB\nA\nAB", 5, 8, 15},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        float width = -1;
        float height = -1;
        TextRenderer::MeasureText(font, c.size, c.text, width, height);
        EXPECT_FLOAT_EQ(width, c.width);
        EXPECT_FLOAT_EQ(height, c.height);
    }
    BitmapFont sizeless = MadeUpFont();
    sizeless.SetCharacterSize(0);
    float width = -1;
    float height = -1;
    TextRenderer::MeasureText(sizeless, 20, "AB", width, height);
    EXPECT_EQ(width, 0.0f) << "a font without a character size cannot be scaled";
    EXPECT_EQ(height, 0.0f);
}

TEST(TextRendererTest, AlignmentBitsPlaceTheTextInItsBoxThenLiftIt)
{
    const BitmapFont font = MadeUpFont();
    // Box (100, 200, 80, 60); size 20, so the lift is 3 and one line is 20 high.
    const struct
    {
        const char* text;
        int alignment;
        // The lift of 3 is subtracted from every top. Centring vertically: 200 + (60 - 20) / 2 - 3
        // = 217; bottom: 200 + 60 - 20 - 3 = 237; right: 100 + 80 - 20 = 160, with "AB" measuring
        // (6 + 4) x 2 = 20.
        float left, top;
    } cases[] = {
        {"AB", 0, 100, 197},
        {"AB", AlignCentreVertically, 100, 217},
        {"AB", AlignBottom, 100, 237},
        {"AB", AlignCentreHorizontally, 130, 197},
        {"AB", AlignRight, 160, 197},
        {"AB", AlignCentreHorizontally | AlignCentreVertically, 130, 217},
        {"AB", AlignRight | AlignBottom, 160, 237},
        // Several lines use their measured height (40) and the widest line (20).
        {"A\nAB", AlignCentreVertically | AlignCentreHorizontally, 130, 207},
        {"A\nAB", AlignBottom, 100, 217},
        // One line is as high as the font's line whatever it holds.
        {"", AlignBottom | AlignRight, 180, 237},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + " alignment " + std::to_string(c.alignment));
        float left = 0;
        float top = 0;
        // The arguments are size, box left, top, width and height, then the text and alignment
        // bits; left and top are outputs.
        TextRenderer::PlaceText(font, 20, 100, 200, 80, 60, c.text, c.alignment, left, top);
        EXPECT_FLOAT_EQ(left, c.left);
        EXPECT_FLOAT_EQ(top, c.top);
    }
}

TEST(TextRendererTest, CaretGoesAfterTheLastCharacterOfTheLastLine)
{
    const BitmapFont font = MadeUpFont();
    const struct
    {
        const char* text;
        float penX, lineTop;
    } cases[] = {{"", 50, 70}, {"AB", 70, 70}, {"AB\nB", 58, 90}, {"A\n", 50, 90}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        float penX = 0;
        float lineTop = 0;
        TextRenderer::EndOfText(font, 20, 50, 70, c.text, penX, lineTop);
        EXPECT_FLOAT_EQ(penX, c.penX);
        EXPECT_FLOAT_EQ(lineTop, c.lineTop);
    }
}

class TextDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = sprite_test::GLTestWindow::Get();
        // Drawing needs a window and an OpenGL context; without a display these tests skip.
        if (window == nullptr)
            GTEST_SKIP() << "no display";
    }

    sprite_test::GLTestWindow* window = nullptr;
};

TEST_F(TextDrawTest, DefaultFontDrawsTheTextColourInsideItsBox)
{
    const BitmapFont& font = FontResource::GetDefaultFont();
    const Colour gold(255, 200, 0);
    window->Clear(0, 0, 0);
    TextRenderer::DrawText(font, 40, 20, 100, 216, 60, "Quorvane",
                           AlignCentreHorizontally | AlignCentreVertically, gold);
    // Counts pixels in the box within 10 of gold.
    const int inside = window->Count(20, 100, 216, 60, 255, 200, 0, 10);
    EXPECT_GT(inside, 150) << "solid glyph pixels in the text colour";
    // total counts the black pixels over the 256 x 256 window, so outsideBox is the non-black
    // count minus the box area.
    const int total = window->Count(0, 0, 256, 256, 0, 0, 0, 0);
    const int outsideBox = 256 * 256 - 216 * 60 - total;
    EXPECT_LE(outsideBox, 0) << "nothing is drawn outside the box";

    // A glyph the font lacks draws nothing and does not disturb the rest.
    window->Clear(0, 0, 0);
    // Control bytes 1 and 2 have no glyphs, so the whole window must stay black.
    TextRenderer::DrawText(font, 40, 20, 100, 216, 60, "\x01\x02", 0, gold);
    EXPECT_EQ(window->Count(0, 0, 256, 256, 0, 0, 0, 0), 256 * 256);
}

TEST_F(TextDrawTest, AFontsTextureIsCountedWhileItLivesAndNoLongerAndItsImageGoesOnceUploaded)
{
    // A 100 x 20 font image is uploaded on the first draw, padded to 128 x 32.
    BitmapFont font = MadeUpFont();
    sf::Image image;
    image.create(100, 20, sf::Color(255, 255, 255, 255));
    font.SetImage(image);
    // Measured as a difference so textures made by earlier tests do not matter.
    const long long before = GetTextureMemory();
    window->Clear(0, 0, 0);
    TextRenderer::DrawText(font, 10, 0, 0, 100, 20, "AB", 0, Colour(255, 255, 255));
    // 128 x 32 pixels at 4 bytes each is 16384 bytes.
    EXPECT_EQ(GetTextureMemory() - before, 128LL * 32 * 4);
    // Kept to check that the second draw, made from the texture alone, gives the same pixels.
    const int blackAtFirst = window->Count(0, 0, 100, 20, 0, 0, 0, 0);
    EXPECT_LT(blackAtFirst, 100 * 20) << "the text draws";
    // The decoded image goes once the texture holds it, and the font still draws from the texture.
    EXPECT_EQ(font.GetImage().getSize(), sf::Vector2u(0, 0));
    window->Clear(0, 0, 0);
    TextRenderer::DrawText(font, 10, 0, 0, 100, 20, "AB", 0, Colour(255, 255, 255));
    EXPECT_EQ(window->Count(0, 0, 100, 20, 0, 0, 0, 0), blackAtFirst);
    EXPECT_EQ(GetTextureMemory() - before, 128LL * 32 * 4);
    font.SetTexture(nullptr); // what destroying the font does to its texture
    EXPECT_EQ(GetTextureMemory(), before);
}

TEST_F(TextDrawTest, CaretIsDrawnRightAfterTheText)
{
    const BitmapFont& font = FontResource::GetDefaultFont();
    const Colour white(255, 255, 255);
    float left = 0;
    float top = 0;
    // The same box, size and alignment as the draws below, so the pen position matches where "AB"
    // ends on screen.
    TextRenderer::PlaceText(font, 40, 10, 100, 236, 60, "AB", AlignCentreVertically, left, top);
    float penX = 0;
    float lineTop = 0;
    TextRenderer::EndOfText(font, 40, left, top, "AB", penX, lineTop);
    // The strip starts one pixel left of the pen and spans the box height; white within 60 counts
    // as lit.
    const int stripX = static_cast<int>(penX) - 1;
    const int stripWidth = 16;

    window->Clear(0, 0, 0);
    TextRenderer::DrawText(font, 40, 10, 100, 236, 60, "AB", AlignCentreVertically, white);
    const int withoutCaret = window->Count(stripX, 100, stripWidth, 60, 255, 255, 255, 60);
    window->Clear(0, 0, 0);
    TextRenderer::DrawTextWithCaret(font, 40, 10, 100, 236, 60, "AB", AlignCentreVertically, white);
    const int withCaret = window->Count(stripX, 100, stripWidth, 60, 255, 255, 255, 60);
    // The text alone leaves this strip unlit, so the lit pixels with the caret come from the
    // caret.
    EXPECT_EQ(withoutCaret, 0);
    EXPECT_GT(withCaret, 20) << "a bar as tall as the text right after it";
}
} // namespace
} // namespace lumora
