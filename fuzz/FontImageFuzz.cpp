// Fuzzes the font cache image: any bytes as the font's PNG must be refused or decoded within its limits.
#include "engine/resources/BitmapFont.h"
#include "engine/resources/FontCacheFile.h"

#include <SFML/System/Err.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = []
    {
        sf::err().rdbuf(nullptr);
        return true;
    }();
    (void)quiet;
    // A glyph file of character size 12 with no records, so the outcome rests on the image alone.
    static const std::string glyphs =
        std::string("SFML_FONT_1.6_v001") + std::string("\x0c\0\0\0\0\0\0\0", 8);
    lumora::BitmapFont font;
    std::string error;
    lumora::FontCacheFile file;
    if (!file.LoadFromMemory(font, data, size, glyphs.data(), glyphs.size(), error))
    {
        if (error.empty() || !font.GetGlyphs().empty())
            std::abort();
        return 0;
    }
    const sf::Vector2u side = font.GetImage().getSize();
    if (side.x == 0 || side.y == 0 || side.x > 8192 || side.y > 8192)
        std::abort();
    return 0;
}
