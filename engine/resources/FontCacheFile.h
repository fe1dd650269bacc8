// Reads and writes a bitmap font as an image file and a glyph file of the same name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace lumora
{
class BitmapFont;

class FontCacheFile
{
public:
    // Budgets for the files a font is read from. A glyph file of 65536 records is 2.5 MiB; the
    // converter's images hold a few hundred glyphs in well under 1 MiB.
    static constexpr std::uint64_t kMaximumGlyphFileBytes = 4 * 1024 * 1024;
    static constexpr std::uint64_t kMaximumImageFileBytes = 32 * 1024 * 1024;

    virtual ~FontCacheFile() = default;

    // On failure error receives the reason and the font holds no glyphs.
    bool Load(BitmapFont& font, const std::string& imagePath, const std::string& glyphPath,
              std::string& error);
    // The same from an encoded image and a glyph file held in memory.
    bool LoadFromMemory(BitmapFont& font, const void* imageData, std::size_t imageSize, const void* glyphData,
                        std::size_t glyphSize, std::string& error);
    // Replaces both files or neither: on any failure the previous files stay as they were and no temporary
    // file is left.
    bool Write(const BitmapFont& font, const std::string& imagePath, const std::string& glyphPath,
               std::string& error);

    // The glyph file body: header, character size, glyph count and records.
    static bool ReadGlyphs(std::istream& in, BitmapFont& font, std::string& error);
    static bool WriteGlyphs(std::ostream& out, const BitmapFont& font, std::string& error);
};
} // namespace lumora
