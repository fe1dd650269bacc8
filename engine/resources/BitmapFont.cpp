// The bitmap font's glyph table and image.
#include "engine/resources/BitmapFont.h"

namespace lumora
{
const BitmapGlyph* BitmapFont::GetGlyph(std::uint32_t codePoint) const
{
    const auto found = glyphs.find(codePoint);
    return found == glyphs.end() ? nullptr : &found->second;
}

void BitmapFont::SetImage(const sf::Image& newImage)
{
    image = newImage;
    texture.reset();
}
} // namespace lumora
