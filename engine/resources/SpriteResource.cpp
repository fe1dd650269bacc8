// The sprite registry: one sprite set per identifier, metric queries and pre-rotated frame selection.
#include "engine/resources/SpriteResource.h"

#include "engine/resources/IResourceLoadEvent.h"
#include "engine/system/EventLogger.h"
#include "engine/system/ResourceLocator.h"

#include <algorithm>
#include <cmath>

namespace lumora
{
SpriteResource::SpriteResource() : folder(ResourceLocator("Sprites").GetPath())
{
}

SpriteResource::~SpriteResource() = default;

void SpriteResource::AllocateIdentifiers(unsigned int count)
{
    // Clears and then resizes, so every set is destroyed and every slot is null. Queries answer 0
    // until Load fills a slot.
    table.clear();
    table.resize(count);
}

void SpriteResource::SetLoadingView(IView* view, std::function<void()> present)
{
    loadingView = view;
    presentFrame = std::move(present);
}

void SpriteResource::Load(IResourceLoadEvent& listener, unsigned int id, const char* name,
                          std::int32_t framesPerRotation)
{
    if (name == nullptr)
        name = "";
    // The listener and the frame step run before the id check, as in the font registry.
    listener.OnResourceLoading(loadingView, name);
    if (presentFrame)
        presentFrame();
    const std::string path = folder + name + "." + "spr";
    std::ostream& log = EventLogger::Get().Stream();
    // An id beyond the table is logged and nothing else happens, not even OnSpriteSetLoaded.
    if (id >= table.size())
    {
        log << "Unable to load sprite resource \"" << name << "\" (id " << id
            << "). SpriteSets array allocation not sufficient (size: " << table.size()
            << "). Ensure AllocateIdentifiers called with maximum sprite set ID.\n";
        return;
    }
    // The old set is destroyed before the new one is built, so two sets for the same slot are
    // never held at once.
    table[id].reset();
    table[id] = std::make_unique<OpenGLSpriteSet>(framesPerRotation);
    log << "Loading Sprite Set: " << path << "\n";
    // The set stays in its slot even when loading fails. Only the log records the failure.
    const bool loaded = table[id]->LoadFromFile(path);
    log << (loaded ? " - OK" : " - FAILED!") << "\n";
    listener.OnSpriteSetLoaded(name);
}

OpenGLSpriteSet* SpriteResource::GetSpriteSet(int setId)
{
    if (setId < 0 || static_cast<std::size_t>(setId) >= table.size())
        return nullptr;
    return table[static_cast<std::size_t>(setId)].get();
}

OpenGLSprite* SpriteResource::GetSprite(int setId, int index)
{
    OpenGLSpriteSet* set = GetSpriteSet(setId);
    // A negative index is refused here, before the cast to unsigned would turn it into a huge
    // number.
    if (set == nullptr || index < 0)
        return nullptr;
    return set->GetOpenGLSprite(static_cast<unsigned int>(index));
}

std::int32_t SpriteResource::GetSpriteWidth(int setId, int index)
{
    const OpenGLSprite* sprite = GetSprite(setId, index);
    return sprite ? sprite->GetWidth() : 0;
}

std::int32_t SpriteResource::GetSpriteHeight(int setId, int index)
{
    const OpenGLSprite* sprite = GetSprite(setId, index);
    return sprite ? sprite->GetHeight() : 0;
}

std::int32_t SpriteResource::GetHandleX(int setId, int index)
{
    const OpenGLSprite* sprite = GetSprite(setId, index);
    return sprite ? sprite->GetHandleX() : 0;
}

std::int32_t SpriteResource::GetHandleY(int setId, int index)
{
    const OpenGLSprite* sprite = GetSprite(setId, index);
    return sprite ? sprite->GetHandleY() : 0;
}

std::int32_t SpriteResource::GetFrameForAngle(int setId, int baseFrame, float angle, float& residualAngle)
{
    const OpenGLSpriteSet* set = GetSpriteSet(setId);
    if (set == nullptr)
    {
        // A missing set gives frame 0, not baseFrame, and no rotation.
        residualAngle = 0.0f;
        return 0;
    }
    return SelectFrameForAngle(set->GetSpriteCount(), set->GetFramesPerRotation(), baseFrame, angle,
                               residualAngle);
}

std::int32_t SpriteResource::SelectFrameForAngle(unsigned int spriteCount, std::int32_t framesPerRotation,
                                                 int baseFrame, float angle, float& residualAngle)
{
    // A set with fewer sprites than one rotation step has no steps to choose from.
    if (angle == 0.0f || framesPerRotation <= 0 || !std::isfinite(angle) ||
        spriteCount < static_cast<unsigned int>(framesPerRotation))
    {
        // In these cases baseFrame is drawn and the whole angle is left to hardware rotation.
        // These cases are a zero, infinite or NaN angle, no frames per step, or fewer sprites than
        // one step holds.
        residualAngle = angle;
        return baseFrame;
    }
    // For example, 16 sprites at 2 frames per rotation give 8 steps of 45 degrees.
    const float steps = static_cast<float>(spriteCount) / static_cast<float>(framesPerRotation);
    const float stepAngle = 360.0f / steps;
    // Removes whole turns but keeps the sign, so a lies strictly between -360 and 360. For
    // example, 460 becomes 100 and -30 stays -30.
    const float a = angle - std::trunc(angle / 360.0f) * 360.0f;
    // Adding half a step rounds to the nearest step. For an angle of 100, i is (100 + 22.5) / 45,
    // about 2.72.
    float i = (a + stepAngle / 2.0f) / stepAngle;
    // i lies between -7.5 and 8.5 for 8 steps, so one wrap in either direction brings it into 0 to
    // steps. For an angle of -30, i is about -0.17 and becomes 7.83.
    if (i < 0.0f)
        i += steps;
    if (i >= steps)
        i -= steps;
    // For an angle of 100: 100 - 2 * 45 = 10. For -30: -30 - 7 * 45 = -345, which is the same
    // rotation as +15 from frame 7 at 315 degrees.
    residualAngle = a - std::floor(i) * stepAngle;
    // i is not negative here, so trunc equals floor. For an angle of 100, the step is 2, giving
    // frame 2 * 2 + baseFrame.
    return static_cast<std::int32_t>(std::trunc(i)) * framesPerRotation + baseFrame;
}

std::int32_t SpriteResource::GetFrameForAngle(int setId, int baseFrame, float angle)
{
    float residual = 0.0f;
    return GetFrameForAngle(setId, baseFrame, angle, residual);
}

float SpriteResource::GetAverageBrightness(int setId, int index)
{
    const OpenGLSprite* sprite = GetSprite(setId, index);
    // The sprite's value is divided by 255. For example, 255 gives 1.0 and 128 gives about 0.50.
    return sprite ? static_cast<float>(sprite->GetAverageBrightness()) / 255.0f : 0.0f;
}

RgbTriple SpriteResource::GetAverageColour(int setId, int index)
{
    // A missing sprite gives black, with all three channels 0.
    RgbTriple colour;
    if (const OpenGLSprite* sprite = GetSprite(setId, index))
    {
        colour.red = sprite->GetAverageRed();
        colour.green = sprite->GetAverageGreen();
        colour.blue = sprite->GetAverageBlue();
    }
    return colour;
}

float SpriteResource::GetScaledRadius(int setId, int index, float scale)
{
    return GetRadius(setId, index) * scale;
}

float SpriteResource::GetRadius(int setId, int index)
{
    const OpenGLSprite* sprite = GetSprite(setId, index);
    // For a sprite 30 wide and 50 high, the radius is 25.
    return sprite ? 0.5f * static_cast<float>(std::max(sprite->GetWidth(), sprite->GetHeight())) : 0.0f;
}

bool SpriteResource::DrawSprite(int setId, int frame, float x, float y, const IRenderStyle& style)
{
    // The frame is used as given, with no choice by angle.
    OpenGLSprite* sprite = GetSprite(setId, frame);
    if (sprite == nullptr)
        return false;
    sprite->Draw(x, y, style);
    return true;
}

bool SpriteResource::DrawSpriteRotated(int setId, int frame, float x, float y, float angle, float scale,
                                       const IRenderStyle& style)
{
    float residual = 0.0f;
    // The frame nearest the angle is drawn, and only the residual is rotated in hardware. With a
    // zero angle, the frame is unchanged and the residual is 0.
    const std::int32_t chosen = GetFrameForAngle(setId, frame, angle, residual);
    OpenGLSprite* sprite = GetSprite(setId, chosen);
    if (sprite == nullptr)
        return false;
    sprite->DrawHardwareRotated(x, y, residual, scale, style);
    return true;
}
} // namespace lumora
