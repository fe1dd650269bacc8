// A colour pulsing between two others on a triangle wave: there and back once every 60 frames.
#pragma once

#include "engine/graphics/Colour.h"

namespace lumora
{
class ColourAnimator
{
public:
    // Once per frame.
    void Advance();
    Colour GetColour(Colour from, Colour to) const;

    float GetPhase() const { return phase; }
    // Wrapped into 0 <= phase < 2.
    void SetPhase(float value);

    // Per-channel linear blend of red, green, blue and alpha; t is clamped to 0..1.
    static Colour Blend(Colour from, Colour to, float t);

private:
    float phase = 0.0f;
};
} // namespace lumora
