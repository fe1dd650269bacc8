// Fuzzes the "/fontconvert" reader: any bytes as a font file must be refused or rendered into a valid atlas.
#include "engine/resources/BitmapFont.h"
#include "engine/resources/FontRasteriser.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the height, so small and large renderings are both reached.
    const int height = 4 + data[0] % 60;
    lumora::BitmapFont font;
    std::string error;
    if (!lumora::FontRasteriser::RenderFromMemory(data + 1, size - 1, height, font, error))
    {
        if (error.empty())
            std::abort();
        return 0;
    }
    const sf::Vector2u side = font.GetImage().getSize();
    if (font.GetGlyphs().empty() || side.x == 0 || side.y == 0 || side.x > 8192 || side.y > 8192)
        std::abort();
    for (const auto& entry : font.GetGlyphs())
    {
        const lumora::BitmapGlyph& glyph = entry.second;
        if (glyph.textureLeft < 0.0f || glyph.textureRight > 1.0f || glyph.textureTop < 0.0f ||
            glyph.textureBottom > 1.0f)
            std::abort();
    }
    return 0;
}
