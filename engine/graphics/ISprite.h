// A drawable image with a handle point, painted with a render style.
#pragma once

namespace lumora
{
class IRenderStyle;

class ISprite
{
public:
    // Places the handle point at (x, y). Returns true when OpenGL reported no error.
    virtual bool Draw(float x, float y, const IRenderStyle& style) = 0;
    // Rotates by angle degrees and scales (1.0 = natural size) about the handle point at (x, y).
    virtual bool DrawHardwareRotated(float x, float y, float angle, float scale,
                                     const IRenderStyle& style) = 0;
    virtual ~ISprite() = default;
};
} // namespace lumora
