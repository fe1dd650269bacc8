// A sprite set whose sprites are OpenGL textures, filled from a sprite set file.
#pragma once

#include "engine/graphics/ISpriteSet.h"
#include "engine/graphics/OpenGLSprite.h"

#include <cstdint>
#include <memory>

namespace lumora
{
class BitmapImage;

class OpenGLSpriteSet : public ISpriteSet
{
public:
    explicit OpenGLSpriteSet(std::int32_t framesPerRotation = 0) : framesPerRotation(framesPerRotation) {}
    OpenGLSpriteSet(const OpenGLSpriteSet&) = delete;
    OpenGLSpriteSet& operator=(const OpenGLSpriteSet&) = delete;

    ISprite* GetSprite(unsigned int index) override;
    bool LoadFromFile(const std::string& path) override;

    // The sprite at index, or null when there is none.
    OpenGLSprite* GetOpenGLSprite(unsigned int index);
    const OpenGLSprite* GetOpenGLSprite(unsigned int index) const;
    unsigned int GetSpriteCount() const { return spriteCount; }

    // Destroys every sprite and makes room for count empty ones. Sprites never move afterwards, so this
    // must happen before any texture is created.
    void Resize(unsigned int count);
    // Builds sprite index from the image: its texture when an OpenGL context is current, else its
    // metrics only. An index beyond the set is logged and refused.
    bool SetSprite(unsigned int index, const BitmapImage& image, std::int32_t handleX, std::int32_t handleY);

    std::int32_t GetFramesPerRotation() const { return framesPerRotation; }
    void SetFramesPerRotation(std::int32_t frames) { framesPerRotation = frames; }

private:
    std::unique_ptr<OpenGLSprite[]> sprites;
    unsigned int spriteCount = 0;
    // Consecutive sprites that share one rotation step; 0 when the set holds no pre-rotated images.
    std::int32_t framesPerRotation = 0;
};
} // namespace lumora
