// The drawing interface every game state draws through; all coordinates are virtual units.
#pragma once

#include "engine/graphics/Colour.h"
#include "engine/graphics/TextAlignment.h"

#include <string>

namespace lumora
{
class IRenderStyle;

class IView
{
public:
    virtual ~IView() = default;
    // spriteSet -1 selects the built-in pointer.
    virtual void SetMouseCursor(int spriteSet, int frame, Colour colour) = 0;
    virtual void Clear(Colour colour) = 0;
    // Corner colours: c1 top-left, c2 top-right, c3 bottom-right, c4 bottom-left.
    virtual void DrawGradientRectangle(float x, float y, float w, float h, Colour c1, Colour c2, Colour c3,
                                       Colour c4) = 0;
    virtual void FillRectangle(float x, float y, float w, float h, Colour colour) = 0;
    virtual void DrawGradientRectangleAdditive(float x, float y, float w, float h, Colour c1, Colour c2,
                                               Colour c3, Colour c4) = 0;
    virtual void FillRectangleAdditive(float x, float y, float w, float h, Colour colour) = 0;
    // Multiplies the pixels beneath by colour x factor.
    virtual void ModulateRectangle(float x, float y, float w, float h, Colour colour, float factor) = 0;
    virtual void DrawDisc(float x, float y, float radius, Colour centreColour, Colour edgeColour) = 0;
    virtual void DrawDiscAdditive(float x, float y, float radius, Colour centreColour, Colour edgeColour) = 0;
    virtual void DrawDiscModulate(float x, float y, float radius, Colour centreColour, float centreFactor,
                                  Colour edgeColour, float edgeFactor) = 0;
    // A missing set or frame draws a 1 x 1 white square at (x, y).
    virtual void DrawSprite(int spriteSet, int frame, float x, float y, const IRenderStyle& style) = 0;
    virtual void DrawSprite(int spriteSet, int frame, float x, float y) = 0;
    virtual void DrawSpriteRotated(int spriteSet, int frame, float x, float y, float angle, float scale,
                                   const IRenderStyle& style) = 0;
    virtual void DrawSpriteRotated(int spriteSet, int frame, float x, float y, float angle, float scale) = 0;
    virtual void DrawString(int fontId, float size, float x, float y, float w, float h, int stringId,
                            int alignment, Colour colour) = 0;
    virtual void DrawText(int fontId, float size, float x, float y, float w, float h, const std::string& text,
                          int alignment, Colour colour) = 0;
    virtual void DrawTextWithCaret(int fontId, float size, float x, float y, float w, float h,
                                   const std::string& text, int alignment, Colour colour) = 0;
    // Zoom and rotate all later drawing in the frame about the screen centre.
    virtual void BeginTransform(float scaleX, float scaleY, float angle) = 0;
    virtual void EndTransform() = 0;
};
} // namespace lumora
