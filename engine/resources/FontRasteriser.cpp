// Rasterises a font with FreeType and packs the glyphs into one compact image.
#include "engine/resources/FontRasteriser.h"

#include "engine/resources/BitmapFont.h"
#include "engine/system/RegularFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace lumora
{
namespace
{
// Blank pixels around each glyph, so linear filtering never picks up a neighbour.
constexpr int kGlyphPadding = 1;
// The same 8192 the font cache reader allows for an image side, so any image made here can be read
// back.
constexpr int kMaximumAtlasSide = 8192;

// One glyph between rendering and packing; width, height and coverage are its unpadded pixels, and
// atlasX and atlasY, set by Pack, are where those pixels start inside the padding.
struct RenderedGlyph
{
    std::uint32_t codePoint = 0;
    BitmapGlyph metrics;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
    int atlasX = 0;
    int atlasY = 0;
};

// The smallest power of two not below value, and 1 for value 1 or less: 300 gives 512.
int RoundUpToPowerOfTwo(int value)
{
    int result = 1;
    while (result < value)
        result <<= 1;
    return result;
}

// Copies FreeType's bitmap (8-bit grey or 1-bit mono) into a tight coverage buffer.
void CopyCoverage(const FT_Bitmap& bitmap, RenderedGlyph& glyph)
{
    glyph.coverage.assign(static_cast<std::size_t>(glyph.width) * glyph.height, 0);
    for (int y = 0; y < glyph.height; ++y)
    {
        // Rows are addressed through pitch, which can be wider than the bitmap, so the copy reads
        // only the first width pixels of each row.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < glyph.width; ++x)
        {
            std::uint8_t value = 0;
            // Mono rows pack eight pixels per byte, leftmost in the high bit: x = 10 reads byte 1
            // with mask 0x80 >> 2.
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                value = (row[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
            else
                value = row[x];
            glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] = value;
        }
    }
}

// Shelf packing in a fixed width; returns the height used, or -1 when it would exceed the maximum.
int Pack(std::vector<RenderedGlyph*>& byHeight, int atlasWidth)
{
    // x is the pen along the current shelf, y its top, and shelfHeight the tallest padded glyph on
    // it so far.
    int x = 0;
    int y = 0;
    int shelfHeight = 0;
    for (RenderedGlyph* glyph : byHeight)
    {
        const int w = glyph->width + 2 * kGlyphPadding;
        const int h = glyph->height + 2 * kGlyphPadding;
        // A glyph wider than the image would be drawn past its edge: a wider image is needed.
        if (w > atlasWidth)
            return -1;
        // A glyph that does not fit opens a new shelf below the tallest glyph of the current one;
        // sorted tallest first, each shelf's first glyph is its tallest.
        if (x + w > atlasWidth)
        {
            x = 0;
            y += shelfHeight;
            shelfHeight = 0;
        }
        // The position skips the padding: the first glyph's pixels start at (1, 1).
        glyph->atlasX = x + kGlyphPadding;
        glyph->atlasY = y + kGlyphPadding;
        x += w;
        shelfHeight = std::max(shelfHeight, h);
        if (y + shelfHeight > kMaximumAtlasSide)
            return -1;
    }
    // Shelves of 20 and 15 padded pixels give 35.
    return y + shelfHeight;
}
} // namespace

const std::vector<std::uint32_t>& FontRasteriser::CharacterSet()
{
    // Built once: 0x20 to 0x7E, 0xA0 to 0xA4, '*' where 0xA5 would be, then 0xA6 to 0xFE; that '*'
    // repeats an earlier entry, and RenderFromMemory drops the repeat.
    static const std::vector<std::uint32_t> characters = []
    {
        std::vector<std::uint32_t> list;
        for (std::uint32_t c = 0x20; c <= 0x7E; ++c)
            list.push_back(c);
        for (std::uint32_t c = 0xA0; c <= 0xA4; ++c)
            list.push_back(c);
        list.push_back('*');
        for (std::uint32_t c = 0xA6; c <= 0xFE; ++c)
            list.push_back(c);
        return list;
    }();
    return characters;
}

bool FontRasteriser::Render(const std::string& sourcePath, int characterHeight, BitmapFont& font,
                            std::string& error)
{
    // Read through the regular-file check: a named pipe would block FreeType's own open.
    RegularFile file;
    std::vector<std::uint8_t> bytes;
    if (!file.Open(sourcePath) || !file.ReadAll(bytes, kMaximumFontFileBytes))
    {
        error = "unreadable font file: " + file.GetError();
        return false;
    }
    file.Close();
    // FreeType reads a memory face in place; the face is closed before RenderFromMemory returns,
    // so the local buffer lives long enough.
    return RenderFromMemory(bytes.data(), bytes.size(), characterHeight, font, error);
}

bool FontRasteriser::RenderFromMemory(const void* data, std::size_t size, int characterHeight,
                                      BitmapFont& font, std::string& error)
{
    if (characterHeight < kMinimumCharacterHeight || characterHeight > kMaximumCharacterHeight)
    {
        error = "character height must be " + std::to_string(kMinimumCharacterHeight) + " to " +
                std::to_string(kMaximumCharacterHeight);
        return false;
    }
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
    {
        error = "FreeType could not start";
        return false;
    }
    FT_Face face = nullptr;
    if (data == nullptr || size == 0 ||
        FT_New_Memory_Face(library, static_cast<const FT_Byte*>(data), static_cast<FT_Long>(size), 0,
                           &face) != 0)
    {
        FT_Done_FreeType(library);
        error = "unreadable font file";
        return false;
    }
    // A width of 0 tells FreeType to use the height for both.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(characterHeight)) != 0)
    {
        FT_Done_Face(face);
        FT_Done_FreeType(library);
        error = "the font cannot be rendered at that height";
        return false;
    }

    // A glyph whose bitmap is far larger than the character height is a broken outline: keep its metrics,
    // drop its pixels, so it cannot blow up the image.
    const int largestBitmap = characterHeight * 4 + 16;
    std::vector<RenderedGlyph> rendered;
    for (std::uint32_t codePoint : CharacterSet())
    {
        if (std::any_of(rendered.begin(), rendered.end(),
                        [codePoint](const RenderedGlyph& g) { return g.codePoint == codePoint; }))
            continue;
        // A character the face cannot load gets no entry, so GetGlyph returns null for it.
        if (FT_Load_Char(face, codePoint, FT_LOAD_RENDER) != 0)
            continue;
        const FT_GlyphSlot slot = face->glyph;
        RenderedGlyph glyph;
        glyph.codePoint = codePoint;
        // The advance is 26.6 fixed point; adding 32 before the shift rounds to the nearest pixel:
        // 608 gives 10.
        glyph.metrics.advance = static_cast<std::int32_t>((slot->advance.x + 32) >> 6);
        const FT_Bitmap& bitmap = slot->bitmap;
        const bool usable =
            (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY || bitmap.pixel_mode == FT_PIXEL_MODE_MONO) &&
            bitmap.buffer != nullptr && static_cast<int>(bitmap.width) <= largestBitmap &&
            static_cast<int>(bitmap.rows) <= largestBitmap;
        // An unusable glyph keeps a zero ink and texture rectangle: it moves the pen but draws
        // nothing, and the cache reader accepts it.
        if (usable)
        {
            glyph.width = static_cast<int>(bitmap.width);
            glyph.height = static_cast<int>(bitmap.rows);
            CopyCoverage(bitmap, glyph);
            glyph.metrics.left = slot->bitmap_left;
            // bitmap_top counts upward from the baseline while the table is y down: bitmap_top 12
            // and height 15 give top -12 and bottom 3.
            glyph.metrics.top = -slot->bitmap_top;
            glyph.metrics.right = glyph.metrics.left + glyph.width;
            glyph.metrics.bottom = glyph.metrics.top + glyph.height;
        }
        rendered.push_back(std::move(glyph));
    }
    // Everything needed later is copied into rendered, so FreeType is released before packing.
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    if (rendered.empty())
    {
        error = "the font holds none of the characters";
        return false;
    }

    // Tallest first keeps the shelves full; try widths from the smallest square that could hold everything.
    std::vector<RenderedGlyph*> order;
    long long area = 0;
    for (RenderedGlyph& glyph : rendered)
    {
        order.push_back(&glyph);
        // Padded area, a lower bound for the image: a 10 x 12 glyph adds 12 x 14 = 168.
        area += static_cast<long long>(glyph.width + 2 * kGlyphPadding) * (glyph.height + 2 * kGlyphPadding);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const RenderedGlyph* a, const RenderedGlyph* b) { return a->height > b->height; });
    // An area of 40000 gives sqrt 200, so the first width tried is 256.
    int atlasWidth = RoundUpToPowerOfTwo(std::max(1, static_cast<int>(std::sqrt(static_cast<double>(area)))));
    int usedHeight = -1;
    for (; atlasWidth <= kMaximumAtlasSide; atlasWidth *= 2)
    {
        usedHeight = Pack(order, atlasWidth);
        // A packing is kept only when it is no taller than wide; otherwise the width doubles and
        // packing starts over.
        if (usedHeight >= 0 && usedHeight <= atlasWidth)
            break;
    }
    // Every failure return comes before the font is touched, so a failed render leaves the font as
    // it was.
    if (usedHeight < 0 || atlasWidth > kMaximumAtlasSide)
    {
        error = "the glyphs do not fit in one image";
        return false;
    }
    // A used height of 300 becomes 512; texture coordinates divide by this rounded height, not the
    // used one.
    const int atlasHeight = RoundUpToPowerOfTwo(std::max(1, usedHeight));

    sf::Image image;
    // White everywhere with coverage as alpha, so blank space and padding are fully transparent.
    image.create(static_cast<unsigned>(atlasWidth), static_cast<unsigned>(atlasHeight),
                 sf::Color(255, 255, 255, 0));
    font.ClearGlyphs();
    for (RenderedGlyph& glyph : rendered)
    {
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x)
                image.setPixel(
                    static_cast<unsigned>(glyph.atlasX + x), static_cast<unsigned>(glyph.atlasY + y),
                    sf::Color(255, 255, 255, glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x]));
        if (glyph.width > 0 && glyph.height > 0)
        {
            // Coordinates are fractions of the whole image: atlasX 1 in a 256 wide image gives
            // 0.0039.
            glyph.metrics.textureLeft = static_cast<float>(glyph.atlasX) / atlasWidth;
            glyph.metrics.textureTop = static_cast<float>(glyph.atlasY) / atlasHeight;
            glyph.metrics.textureRight = static_cast<float>(glyph.atlasX + glyph.width) / atlasWidth;
            glyph.metrics.textureBottom = static_cast<float>(glyph.atlasY + glyph.height) / atlasHeight;
        }
        font.SetGlyph(glyph.codePoint, glyph.metrics);
    }
    // SetImage also drops any texture made from an earlier image, so the next draw uploads this
    // one.
    font.SetImage(image);
    font.SetCharacterSize(static_cast<std::uint32_t>(characterHeight));
    return true;
}
} // namespace lumora
