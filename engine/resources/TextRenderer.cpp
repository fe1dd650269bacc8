// Text layout shared by measuring and drawing, so the two always agree.
#include "engine/resources/TextRenderer.h"

#include "engine/graphics/TextAlignment.h"
#include "engine/graphics/GLCheck.h"
#include "engine/resources/BitmapFont.h"

#include <GL/gl.h>

#include <algorithm>
#include <vector>

namespace lumora
{
// Owns the OpenGL texture made from one font's image and is shared with the font through
// SetTexture. Copying is deleted so that only one object ever deletes the texture name.
struct FontTexture
{
    GLuint name = 0;
    // Image size over padded size, applied to every glyph's texture coordinates in DrawGlyphs: a
    // 100-pixel-wide image padded to 128 gives 0.78125.
    float sScale = 1.0f;
    float tScale = 1.0f;
    // The size counted in the texture-memory tally, taken back when the texture goes.
    int width = 0;
    int height = 0;

    FontTexture() = default;
    FontTexture(const FontTexture&) = delete;
    FontTexture& operator=(const FontTexture&) = delete;
    // Width and height are set only after a successful upload, so a failed upload releases nothing
    // it never added to the tally.
    ~FontTexture()
    {
        if (name != 0)
        {
            glDeleteTextures(1, &name);
            if (width > 0 && height > 0)
                ReleaseTextureMemory(width, height);
        }
    }
};

namespace
{
// Where the text lifts above its box's aligned position, as a share of the size.
constexpr float kTextLift = 0.15f;

// With a character size of 16, a size of 24 gives a scale of 1.5. Line heights (character size
// times scale) therefore come out equal to size.
float ScaleOf(const BitmapFont& font, float size)
{
    // A font without a character size cannot be scaled; it draws and measures as nothing.
    return font.GetCharacterSize() == 0 ? 0.0f : size / static_cast<float>(font.GetCharacterSize());
}

std::uint32_t CodePoint(char c)
{
    // Strings are 8-bit: each byte is its own Latin-1 code point.
    return static_cast<unsigned char>(c);
}

// For example, 100 becomes 128 and 128 stays 128; 0 and 1 both give 1.
int RoundUpToPowerOfTwo(int value)
{
    int result = 1;
    while (result < value)
        result <<= 1;
    return result;
}

// Uploads the font image once; a failed upload is remembered as a texture without a name.
const FontTexture* BindFontTexture(const BitmapFont& font)
{
    // The texture is attached to the font before any check. A failed upload therefore stays
    // attached with name 0, and later calls return null without trying again.
    if (!font.GetTexture())
    {
        auto texture = std::make_shared<FontTexture>();
        font.SetTexture(texture);
        const sf::Vector2u size = font.GetImage().getSize();
        GLint maximum = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maximum);
        if (size.x == 0 || size.y == 0 || static_cast<GLint>(size.x) > maximum ||
            static_cast<GLint>(size.y) > maximum)
            return nullptr;
        const int width = RoundUpToPowerOfTwo(static_cast<int>(size.x));
        const int height = RoundUpToPowerOfTwo(static_cast<int>(size.y));
        // Padded to powers of two so any OpenGL 1.x driver takes it; glyph coordinates are scaled to match.
        std::vector<std::uint8_t> padded(static_cast<std::size_t>(width) * height * 4, 0);
        const std::uint8_t* source = font.GetImage().getPixelsPtr();
        for (unsigned int row = 0; row < size.y; ++row)
        {
            // Source rows are tightly packed at size.x * 4 bytes. Each row is copied to the start
            // of a padded row of width * 4 bytes.
            const std::uint8_t* from = source + static_cast<std::size_t>(row) * size.x * 4;
            std::copy(from, from + static_cast<std::size_t>(size.x) * 4,
                      padded.begin() + static_cast<std::ptrdiff_t>(row) * width * 4);
        }
        GLuint name = 0;
        glGenTextures(1, &name);
        if (CheckGLError(__FILE__, __LINE__, "TextRenderer::DrawText - glGenTextures") || name == 0)
            return nullptr;
        texture->name = name;
        glBindTexture(GL_TEXTURE_2D, name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        UseClampedLinearFiltering();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, padded.data());
        if (CheckGLError(__FILE__, __LINE__, "TextRenderer::DrawText - glTexImage2D"))
        {
            // The name is deleted and zeroed here, so the destructor neither deletes it again nor
            // releases memory that was never added.
            glDeleteTextures(1, &texture->name);
            texture->name = 0;
            return nullptr;
        }
        texture->sScale = static_cast<float>(size.x) / static_cast<float>(width);
        texture->tScale = static_cast<float>(size.y) / static_cast<float>(height);
        texture->width = width;
        texture->height = height;
        // Counts the padded size, the same width and height the destructor later releases.
        AddTextureMemory(width, height);
        // The texture is the only copy the font needs from now on.
        font.ReleaseImage();
        return texture.get();
    }
    // On later calls the font already holds the texture, so the image is no longer read.
    const FontTexture* texture = font.GetTexture().get();
    if (texture->name == 0)
        return nullptr;
    glBindTexture(GL_TEXTURE_2D, texture->name);
    return texture;
}

// Draws the text's glyphs from (left, top) and leaves the pen after the last character.
void DrawGlyphs(const BitmapFont& font, float size, float left, float top, const std::string& text,
                Colour colour)
{
    const float scale = ScaleOf(font, size);
    // Empty text or an unscalable font draws nothing and never triggers the upload.
    if (scale <= 0.0f || text.empty())
        return;
    glEnable(GL_TEXTURE_2D);
    const FontTexture* texture = BindFontTexture(font);
    if (texture == nullptr)
    {
        // Undoes the glEnable above, so a failed texture leaves texturing off for later drawing.
        glDisable(GL_TEXTURE_2D);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4ub(colour.r, colour.g, colour.b, colour.a);
    const float lineHeight = static_cast<float>(font.GetCharacterSize()) * scale;
    float penX = left;
    // The baseline starts one line below top, and glyph top and bottom offsets are added to it.
    float baseline = top + lineHeight;
    glBegin(GL_QUADS);
    for (char c : text)
    {
        // Same newline rule as in MeasureText and EndOfText: the pen returns to left and moves
        // down one line height.
        if (c == '\n')
        {
            penX = left;
            baseline += lineHeight;
            continue;
        }
        const BitmapGlyph* glyph = font.GetGlyph(CodePoint(c));
        // Characters the font lacks draw nothing and do not advance the pen, which matches
        // MeasureText.
        if (glyph == nullptr)
            continue;
        // Glyphs with no area, such as a space, draw no quad but still advance the pen.
        if (glyph->right > glyph->left && glyph->bottom > glyph->top)
        {
            const float x0 = penX + static_cast<float>(glyph->left) * scale;
            const float x1 = penX + static_cast<float>(glyph->right) * scale;
            const float y0 = baseline + static_cast<float>(glyph->top) * scale;
            const float y1 = baseline + static_cast<float>(glyph->bottom) * scale;
            const float s0 = glyph->textureLeft * texture->sScale;
            const float s1 = glyph->textureRight * texture->sScale;
            const float t0 = glyph->textureTop * texture->tScale;
            const float t1 = glyph->textureBottom * texture->tScale;
            glTexCoord2f(s0, t0);
            glVertex2f(x0, y0);
            glTexCoord2f(s1, t0);
            glVertex2f(x1, y0);
            glTexCoord2f(s1, t1);
            glVertex2f(x1, y1);
            glTexCoord2f(s0, t1);
            glVertex2f(x0, y1);
        }
        penX += static_cast<float>(glyph->advance) * scale;
    }
    glEnd();
    glDisable(GL_TEXTURE_2D);
    CheckGLError(__FILE__, __LINE__, "TextRenderer::DrawText");
}
} // namespace

// For example, "ab\nc" with advances 8, 9 and 7 at scale 1.5 gives lines of 25.5 and 10.5, so
// width is 25.5. With a character size of 16, height is 2 * 16 * 1.5 = 48.
void TextRenderer::MeasureText(const BitmapFont& font, float size, const std::string& text, float& width,
                               float& height)
{
    width = 0.0f;
    height = 0.0f;
    const float scale = ScaleOf(font, size);
    if (text.empty() || scale <= 0.0f)
        return;
    float lineWidth = 0.0f;
    // Starts at one line, so a trailing newline counts as one more, empty, line.
    int lines = 1;
    for (char c : text)
    {
        if (c == '\n')
        {
            width = std::max(width, lineWidth);
            lineWidth = 0.0f;
            ++lines;
            continue;
        }
        if (const BitmapGlyph* glyph = font.GetGlyph(CodePoint(c)))
            lineWidth += static_cast<float>(glyph->advance) * scale;
    }
    width = std::max(width, lineWidth);
    height = static_cast<float>(lines) * static_cast<float>(font.GetCharacterSize()) * scale;
}

void TextRenderer::PlaceText(const BitmapFont& font, float size, float x, float y, float w, float h,
                             const std::string& text, int alignment, float& left, float& top)
{
    float textWidth = 0.0f;
    float textHeight = 0.0f;
    MeasureText(font, size, text, textWidth, textHeight);
    // One line is as high as the font's line whatever its characters; several lines use their measure.
    if (text.find('\n') == std::string::npos)
        textHeight = static_cast<float>(font.GetCharacterSize()) * ScaleOf(font, size);
    left = x;
    top = y;
    // Vertical centring takes precedence over bottom, and with neither bit the text stays at the
    // top. For example, y 10, h 40 and height 24 give a top of 18 when centred and 26 at the
    // bottom.
    if (alignment & AlignCentreVertically)
        top = y + (h - textHeight) * 0.5f;
    else if (alignment & AlignBottom)
        top = y + h - textHeight;
    // Horizontal centring takes precedence over right alignment, and with neither bit the text
    // starts at x.
    if (alignment & AlignCentreHorizontally)
        left = x + (w - textWidth) * 0.5f;
    else if (alignment & AlignRight)
        left = x + w - textWidth;
    // At size 24 the text rises by 3.6 units.
    top -= kTextLift * size;
}

// Steps through the text with the same newline and advance rules as DrawGlyphs, so the result is
// exactly where the next glyph would be drawn. With a zero scale, penX stays at left and lineTop
// stays at top.
void TextRenderer::EndOfText(const BitmapFont& font, float size, float left, float top,
                             const std::string& text, float& penX, float& lineTop)
{
    const float scale = ScaleOf(font, size);
    const float lineHeight = static_cast<float>(font.GetCharacterSize()) * scale;
    penX = left;
    lineTop = top;
    for (char c : text)
    {
        if (c == '\n')
        {
            penX = left;
            lineTop += lineHeight;
        }
        else if (const BitmapGlyph* glyph = font.GetGlyph(CodePoint(c)))
            penX += static_cast<float>(glyph->advance) * scale;
    }
}

void TextRenderer::DrawText(const BitmapFont& font, float size, float x, float y, float w, float h,
                            const std::string& text, int alignment, Colour colour)
{
    float left = 0.0f;
    float top = 0.0f;
    PlaceText(font, size, x, y, w, h, text, alignment, left, top);
    DrawGlyphs(font, size, left, top, text, colour);
}

void TextRenderer::DrawTextWithCaret(const BitmapFont& font, float size, float x, float y, float w, float h,
                                     const std::string& text, int alignment, Colour colour)
{
    float left = 0.0f;
    float top = 0.0f;
    PlaceText(font, size, x, y, w, h, text, alignment, left, top);
    DrawGlyphs(font, size, left, top, text, colour);
    float penX = 0.0f;
    float lineTop = 0.0f;
    EndOfText(font, size, left, top, text, penX, lineTop);
    // The caret is drawn as the font's own '|' glyph, starting at the end-of-text line top, so it
    // shares the text's baseline. A font without that glyph shows no caret.
    DrawGlyphs(font, size, penX, lineTop, "|", colour);
}
} // namespace lumora
