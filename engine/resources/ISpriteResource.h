// The sprite registry: sprite sets loaded by identifier, and queries on their sprites.
#pragma once

#include <cstdint>

namespace lumora
{
class IResourceLoadEvent;

struct RgbTriple
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

class ISpriteResource
{
public:
    virtual ~ISpriteResource() = default;
    // Deletes every set and makes room for identifiers 0 to count - 1.
    virtual void AllocateIdentifiers(unsigned int count) = 0;
    // Loads <Sprites folder>/<name>.spr into slot id; framesPerRotation is kept with the set.
    virtual void Load(IResourceLoadEvent& listener, unsigned int id, const char* name,
                      std::int32_t framesPerRotation) = 0;

    // Every query answers 0 for a missing set or sprite.
    virtual std::int32_t GetSpriteWidth(int setId, int index) = 0;
    virtual std::int32_t GetSpriteHeight(int setId, int index) = 0;
    virtual std::int32_t GetHandleX(int setId, int index) = 0;
    virtual std::int32_t GetHandleY(int setId, int index) = 0;
    // The pre-rotated frame nearest to angle; residualAngle receives the rotation still to apply.
    virtual std::int32_t GetFrameForAngle(int setId, int baseFrame, float angle, float& residualAngle) = 0;
    virtual std::int32_t GetFrameForAngle(int setId, int baseFrame, float angle) = 0;
    // Average brightness 0.0 to 1.0.
    virtual float GetAverageBrightness(int setId, int index) = 0;
    virtual RgbTriple GetAverageColour(int setId, int index) = 0;
    virtual float GetScaledRadius(int setId, int index, float scale) = 0;
    // Half the larger of the sprite's width and height.
    virtual float GetRadius(int setId, int index) = 0;
};
} // namespace lumora
