// A sprite set whose sprites are OpenGL textures, filled from a sprite set file.
#pragma once

#include "engine/graphics/ISpriteSet.h"
#include "engine/graphics/OpenGLSprite.h"
#include "engine/graphics/SpriteAtlas.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace lumora
{
class BitmapImage;

class OpenGLSpriteSet : public ISpriteSet
{
public:
    explicit OpenGLSpriteSet(std::int32_t framesPerRotation = 0);
    OpenGLSpriteSet(const OpenGLSpriteSet&) = delete;
    OpenGLSpriteSet& operator=(const OpenGLSpriteSet&) = delete;
    ~OpenGLSpriteSet() override;

    ISprite* GetSprite(unsigned int index) override;
    bool LoadFromFile(const std::string& path) override;

    // The sprite at index, or null when there is none.
    OpenGLSprite* GetOpenGLSprite(unsigned int index);
    const OpenGLSprite* GetOpenGLSprite(unsigned int index) const;
    unsigned int GetSpriteCount() const { return spriteCount; }

    // Destroys every sprite and the atlas, drops the frames held for one, and makes room for count empty
    // sprites. Sprites never move afterwards, so this must happen before any texture is created.
    void Resize(unsigned int count);
    // From now until FinishTextures, SetSprite holds back a copy of each picture that can share the set's
    // atlas (SpriteAtlas::Accepts, with an OpenGL context current) and records the sprite's metrics only,
    // so that the sprite draws nothing until then. Once the held frames could no longer share an atlas of
    // SpriteAtlas::kMaximumSide, they and the frames after them get a texture each at once, so no more
    // than an atlas's worth is ever held. Does nothing when the set already has an atlas.
    void HoldFramesForAtlas();
    // Builds sprite index from the image: its texture when an OpenGL context is current (or holds the
    // picture back, above), else its metrics only. An index beyond the set is logged and refused.
    bool SetSprite(unsigned int index, const BitmapImage& image, std::int32_t handleX, std::int32_t handleY);
    // Makes the textures of the frames held since HoldFramesForAtlas: one atlas for them all where two or
    // more fit in it, else a texture each; the held pictures are freed either way, and holding ends. False
    // when a texture could not be made (logged); true when nothing was held.
    bool FinishTextures();
    // The texture the frames share; none (name 0) when every frame has its own.
    const SpriteAtlas& GetAtlas() const { return atlas; }

    std::int32_t GetFramesPerRotation() const { return framesPerRotation; }
    void SetFramesPerRotation(std::int32_t frames) { framesPerRotation = frames; }

private:
    // Gives every held frame a texture of its own and frees its picture; false when one failed.
    bool MakeHeldTexturesAlone();
    void DropHeldFrame(unsigned int index);

    // Declared before the sprites, so that it goes after them: the sprites showing it forget it first.
    SpriteAtlas atlas;
    std::unique_ptr<OpenGLSprite[]> sprites;
    unsigned int spriteCount = 0;
    // While holding, a copy of each held frame's picture by sprite index (null where none is held), and the
    // atlas texels they need at least (SpriteAtlas::CellArea).
    bool holdingFrames = false;
    std::vector<std::unique_ptr<BitmapImage>> heldPictures;
    std::int64_t heldCells = 0;
    // Consecutive sprites that share one rotation step; 0 when the set holds no pre-rotated images.
    std::int32_t framesPerRotation = 0;
};
} // namespace lumora
