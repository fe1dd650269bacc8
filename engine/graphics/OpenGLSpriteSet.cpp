// The sprite array of a sprite set, sized once per load so textured sprites never move, and the atlas its
// small frames share.
#include "engine/graphics/OpenGLSpriteSet.h"

#include "engine/graphics/BitmapImage.h"
#include "engine/graphics/GLCheck.h"
#include "engine/graphics/OpenGLSpriteSetLoader.h"
#include "engine/system/EventLogger.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace lumora
{
namespace
{
// The cells of frames sharing a side x side atlas cover at most its texels plus one column and one row.
constexpr std::int64_t kAtlasRoom =
    (static_cast<std::int64_t>(SpriteAtlas::kMaximumSide) + 1) * (SpriteAtlas::kMaximumSide + 1);

SpriteAtlas::Frame FrameOf(const BitmapImage& picture, const OpenGLSprite& sprite)
{
    SpriteAtlas::Frame frame;
    frame.width = picture.GetWidth();
    frame.height = picture.GetHeight();
    frame.quadWidth = sprite.GetQuadWidth();
    frame.quadHeight = sprite.GetQuadHeight();
    return frame;
}

// A copy of a 4-byte picture; null when memory fails.
std::unique_ptr<BitmapImage> CopyOf(const BitmapImage& picture)
{
    std::unique_ptr<BitmapImage> copy(new (std::nothrow) BitmapImage());
    if (!copy || !copy->Create(picture.GetWidth(), picture.GetHeight(), true, false))
        return nullptr;
    std::memcpy(copy->GetPixels(), picture.GetPixels(), picture.GetBufferSize());
    return copy;
}
} // namespace

OpenGLSpriteSet::OpenGLSpriteSet(std::int32_t framesPerRotation) : framesPerRotation(framesPerRotation)
{
}

OpenGLSpriteSet::~OpenGLSpriteSet() = default;

ISprite* OpenGLSpriteSet::GetSprite(unsigned int index)
{
    return GetOpenGLSprite(index);
}

OpenGLSprite* OpenGLSpriteSet::GetOpenGLSprite(unsigned int index)
{
    return index < spriteCount ? &sprites[index] : nullptr;
}

const OpenGLSprite* OpenGLSpriteSet::GetOpenGLSprite(unsigned int index) const
{
    return index < spriteCount ? &sprites[index] : nullptr;
}

void OpenGLSpriteSet::Resize(unsigned int count)
{
    sprites.reset();
    spriteCount = 0;
    atlas.Release();
    holdingFrames = false;
    std::vector<std::unique_ptr<BitmapImage>>().swap(heldPictures);
    heldCells = 0;
    if (count == 0)
        return;
    sprites.reset(new (std::nothrow) OpenGLSprite[count]);
    if (sprites)
        spriteCount = count;
}

bool OpenGLSpriteSet::SetSprite(unsigned int index, const BitmapImage& image, std::int32_t handleX,
                                std::int32_t handleY)
{
    if (index >= spriteCount)
    {
        EventLogger::Get().Stream() << "OpenGLSpriteSet::SetSprite"
                                    << ": "
                                    << "Invalid Parameter Value - sprite index was not 0-(size-1)";
        return false;
    }
    // With no window there is nothing to upload to; the metrics alone keep collisions and layout
    // the same as in the game.
    if (!HasCurrentGLContext())
        return sprites[index].CreateWithoutTexture(image, handleX, handleY);
    OpenGLSprite& sprite = sprites[index];
    if (holdingFrames)
    {
        // A frame set again replaces the one held.
        DropHeldFrame(index);
        if (SpriteAtlas::Accepts(image))
        {
            if (!sprite.CreateWithoutTexture(image, handleX, handleY))
                return false;
            const std::int64_t cells = SpriteAtlas::CellArea(FrameOf(image, sprite));
            if (heldCells + cells <= kAtlasRoom)
            {
                heldPictures[index] = CopyOf(image);
                if (heldPictures[index])
                {
                    heldCells += cells;
                    return true;
                }
            }
            // The set cannot share one atlas (or memory ran out): every frame gets a texture of its own.
            holdingFrames = false;
            const bool heldMade = MakeHeldTexturesAlone();
            return sprite.CreateFromBuffer(image, handleX, handleY) && heldMade;
        }
    }
    return sprite.CreateFromBuffer(image, handleX, handleY);
}

void OpenGLSpriteSet::HoldFramesForAtlas()
{
    if (holdingFrames || atlas.GetTextureName() != 0 || spriteCount == 0)
        return;
    heldPictures.clear();
    heldPictures.resize(spriteCount);
    heldCells = 0;
    holdingFrames = true;
}

bool OpenGLSpriteSet::FinishTextures()
{
    holdingFrames = false;
    std::vector<unsigned int> indices;
    std::vector<SpriteAtlas::Frame> frames;
    std::vector<const BitmapImage*> pictures;
    for (unsigned int i = 0; i < heldPictures.size(); ++i)
        if (heldPictures[i])
        {
            indices.push_back(i);
            frames.push_back(FrameOf(*heldPictures[i], sprites[i]));
            pictures.push_back(heldPictures[i].get());
        }
    // One frame alone gains nothing from an atlas but its margin.
    if (indices.size() >= 2)
    {
        const std::int32_t maximumSide =
            std::min(SpriteAtlas::kMaximumSide, OpenGLSprite::MaximumTextureSize());
        SpriteAtlas::Layout layout;
        if (SpriteAtlas::Pack(frames, maximumSide, !NonPowerOfTwoTexturesAvailable(), layout) &&
            atlas.Create(layout, pictures))
        {
            for (std::size_t k = 0; k < indices.size(); ++k)
                sprites[indices[k]].ShowSharedTexture(*pictures[k], atlas.GetTextureName(), atlas.GetWidth(),
                                                      atlas.GetHeight(), layout.places[k].x,
                                                      layout.places[k].y);
            std::vector<std::unique_ptr<BitmapImage>>().swap(heldPictures);
            heldCells = 0;
            return true;
        }
    }
    return MakeHeldTexturesAlone();
}

bool OpenGLSpriteSet::MakeHeldTexturesAlone()
{
    bool made = true;
    for (unsigned int i = 0; i < heldPictures.size(); ++i)
    {
        if (!heldPictures[i])
            continue;
        OpenGLSprite& sprite = sprites[i];
        // The set reports the shape's own width, which the upload would reset to the picture's.
        const std::int32_t width = sprite.GetWidth();
        if (sprite.CreateFromBuffer(*heldPictures[i], sprite.GetHandleX(), sprite.GetHandleY()))
            sprite.SetWidth(width);
        else
            made = false;
        heldPictures[i].reset();
    }
    std::vector<std::unique_ptr<BitmapImage>>().swap(heldPictures);
    heldCells = 0;
    return made;
}

void OpenGLSpriteSet::DropHeldFrame(unsigned int index)
{
    if (index >= heldPictures.size() || !heldPictures[index])
        return;
    heldCells -= SpriteAtlas::CellArea(FrameOf(*heldPictures[index], sprites[index]));
    heldPictures[index].reset();
}

bool OpenGLSpriteSet::LoadFromFile(const std::string& path)
{
    OpenGLSpriteSetLoader loader;
    return loader.Load(path, *this);
}
} // namespace lumora
