// Renders a TrueType (or other FreeType-readable) font into a bitmap font with a packed glyph image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lumora
{
class BitmapFont;

class FontRasteriser
{
public:
    // The 190 code points of a converted font, in conversion order ('*' appears twice).
    static const std::vector<std::uint32_t>& CharacterSet();

    // Character heights outside this range are refused.
    static constexpr int kMinimumCharacterHeight = 1;
    static constexpr int kMaximumCharacterHeight = 512;

    // Renders every code point of CharacterSet() at characterHeight pixels into font: a white image whose
    // alpha is the glyph coverage, packed into power-of-two sides. On failure error says why.
    static bool Render(const std::string& sourcePath, int characterHeight, BitmapFont& font,
                       std::string& error);
    // The same from a font file held in memory, which must stay alive until this returns.
    static bool RenderFromMemory(const void* data, std::size_t size, int characterHeight, BitmapFont& font,
                                 std::string& error);

    // Font files beyond this are refused unread; the largest families ship files of a few tens of MiB.
    static constexpr std::uint64_t kMaximumFontFileBytes = 64 * 1024 * 1024;
};
} // namespace lumora
