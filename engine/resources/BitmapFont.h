// A bitmap font: one image holding every glyph, the character size it was rendered at, and a glyph table.
#pragma once

#include <SFML/Graphics/Image.hpp>

#include <cstdint>
#include <map>
#include <memory>

namespace lumora
{
struct BitmapGlyph
{
    // Pixels from this pen position to the next.
    std::int32_t advance = 0;
    // Ink rectangle relative to the pen position on the baseline (y down), in pixels.
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    // The glyph's place in the font image, normalised 0.0 to 1.0.
    float textureLeft = 0.0f;
    float textureTop = 0.0f;
    float textureRight = 0.0f;
    float textureBottom = 0.0f;
};

// The font image uploaded to OpenGL; created and destroyed by the text renderer.
struct FontTexture;

class BitmapFont
{
public:
    std::uint32_t GetCharacterSize() const { return characterSize; }
    void SetCharacterSize(std::uint32_t size) { characterSize = size; }

    // Null when the font has no glyph for the code point.
    const BitmapGlyph* GetGlyph(std::uint32_t codePoint) const;
    // A later glyph for the same code point replaces the earlier one.
    void SetGlyph(std::uint32_t codePoint, const BitmapGlyph& glyph) { glyphs[codePoint] = glyph; }
    void ClearGlyphs() { glyphs.clear(); }
    const std::map<std::uint32_t, BitmapGlyph>& GetGlyphs() const { return glyphs; }

    // Empty once the texture has been made from it: the glyph table is all that drawing needs then.
    const sf::Image& GetImage() const { return image; }
    // Replaces the image and forgets its texture, which is rebuilt on the next draw.
    void SetImage(const sf::Image& newImage);
    // Frees the decoded image once its texture holds it; called by the text renderer after the upload.
    void ReleaseImage() const { image = sf::Image(); }

    // Copies of a font share its texture; it is deleted with the last of them.
    const std::shared_ptr<FontTexture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<FontTexture> newTexture) const { texture = std::move(newTexture); }

private:
    std::uint32_t characterSize = 0;
    std::map<std::uint32_t, BitmapGlyph> glyphs;
    // Mutable like the texture: uploading it is part of drawing a const font.
    mutable sf::Image image;
    mutable std::shared_ptr<FontTexture> texture;
};
} // namespace lumora
