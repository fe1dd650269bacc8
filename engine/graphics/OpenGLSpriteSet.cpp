// The sprite array of a sprite set: sized once per load, so textured sprites never move.
#include "engine/graphics/OpenGLSpriteSet.h"

#include "engine/graphics/GLCheck.h"
#include "engine/graphics/OpenGLSpriteSetLoader.h"
#include "engine/system/EventLogger.h"

#include <new>

namespace lumora
{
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
    return sprites[index].CreateFromBuffer(image, handleX, handleY);
}

bool OpenGLSpriteSet::LoadFromFile(const std::string& path)
{
    OpenGLSpriteSetLoader loader;
    return loader.Load(path, *this);
}
} // namespace lumora
