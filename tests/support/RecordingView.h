// A drawing interface that keeps every call it receives, in order, for tests that check what was drawn.
#pragma once

#include "engine/display/IView.h"
#include "engine/graphics/IRenderStyle.h"

#include <string>
#include <utility>
#include <vector>

namespace lumora_test
{
using lumora::Colour;

class RecordingView : public lumora::IView
{
public:
    struct Call
    {
        Call(std::string op = std::string(), float x = 0, float y = 0, float w = 0, float h = 0,
             std::string text = std::string(), Colour colour = Colour())
            : op(std::move(op)), x(x), y(y), w(w), h(h), text(std::move(text)), colour(colour)
        {
        }

        // "Clear", "Fill", "FillAdditive", "Modulate", "Gradient", "GradientAdditive", "Disc",
        // "DiscAdditive", "DiscModulate", "Sprite", "SpriteRotated", "String", "Text", "Caret",
        // "BeginTransform", "EndTransform", "MouseCursor".
        std::string op;
        // Rectangles and text boxes: x, y, w, h. Discs and sprites: x, y. Transforms: w, h are the scales.
        float x = 0, y = 0, w = 0, h = 0;
        // Text and caret calls: the text; string calls: the string id in decimal.
        std::string text;
        // The fill, first corner (top-left), disc centre, text or pointer colour; a sprite's style colour.
        Colour colour;
        // Gradients: top-right, bottom-right, bottom-left. Discs: edge colour in colour2.
        Colour colour2, colour3, colour4;
        // Sprites and the pointer: set and frame; text: font in set.
        int set = 0, frame = 0;
        float angle = 0, scale = 1;
        // Disc radius; text size; modulate factor (centre factor for discs).
        float radius = 0, size = 0, factor = 0, edgeFactor = 0;
        int alignment = 0;
        // Sprites drawn with a style: whether it was given, and whether it was a shadow.
        bool styled = false, shadow = false;
    };
    std::vector<Call> calls;

    std::vector<Call> Only(const std::string& op) const
    {
        std::vector<Call> found;
        for (const Call& c : calls)
            if (c.op == op)
                found.push_back(c);
        return found;
    }
    std::size_t Count(const std::string& op) const { return Only(op).size(); }

    void SetMouseCursor(int spriteSet, int frame, Colour colour) override
    {
        mouseCursor = Pointer(spriteSet, frame, colour);
    }
    // Kept apart from calls: the pointer is a setting, not something drawn in the frame (set -1: the
    // built-in pointer, the display's default).
    Call mouseCursor = Pointer(-1, 0, Colour());

    void Clear(Colour colour) override { calls.push_back(Call("Clear", 0, 0, 0, 0, "", colour)); }
    void DrawGradientRectangle(float x, float y, float w, float h, Colour c1, Colour c2, Colour c3,
                               Colour c4) override
    {
        calls.push_back(Gradient("Gradient", x, y, w, h, c1, c2, c3, c4));
    }
    void FillRectangle(float x, float y, float w, float h, Colour colour) override
    {
        calls.push_back(Call("Fill", x, y, w, h, "", colour));
    }
    void DrawGradientRectangleAdditive(float x, float y, float w, float h, Colour c1, Colour c2, Colour c3,
                                       Colour c4) override
    {
        calls.push_back(Gradient("GradientAdditive", x, y, w, h, c1, c2, c3, c4));
    }
    void FillRectangleAdditive(float x, float y, float w, float h, Colour colour) override
    {
        calls.push_back(Call("FillAdditive", x, y, w, h, "", colour));
    }
    void ModulateRectangle(float x, float y, float w, float h, Colour colour, float factor) override
    {
        Call c("Modulate", x, y, w, h, "", colour);
        c.factor = factor;
        calls.push_back(c);
    }
    void DrawDisc(float x, float y, float radius, Colour centreColour, Colour edgeColour) override
    {
        calls.push_back(Disc("Disc", x, y, radius, centreColour, edgeColour));
    }
    void DrawDiscAdditive(float x, float y, float radius, Colour centreColour, Colour edgeColour) override
    {
        calls.push_back(Disc("DiscAdditive", x, y, radius, centreColour, edgeColour));
    }
    void DrawDiscModulate(float x, float y, float radius, Colour centreColour, float centreFactor,
                          Colour edgeColour, float edgeFactor) override
    {
        Call c = Disc("DiscModulate", x, y, radius, centreColour, edgeColour);
        c.factor = centreFactor;
        c.edgeFactor = edgeFactor;
        calls.push_back(c);
    }
    void DrawSprite(int spriteSet, int frame, float x, float y, const lumora::IRenderStyle& style) override
    {
        calls.push_back(Styled(Sprite("Sprite", spriteSet, frame, x, y, 0.0f, 1.0f), style));
    }
    void DrawSprite(int spriteSet, int frame, float x, float y) override
    {
        calls.push_back(Sprite("Sprite", spriteSet, frame, x, y, 0.0f, 1.0f));
    }
    void DrawSpriteRotated(int spriteSet, int frame, float x, float y, float angle, float scale,
                           const lumora::IRenderStyle& style) override
    {
        calls.push_back(Styled(Sprite("SpriteRotated", spriteSet, frame, x, y, angle, scale), style));
    }
    void DrawSpriteRotated(int spriteSet, int frame, float x, float y, float angle, float scale) override
    {
        calls.push_back(Sprite("SpriteRotated", spriteSet, frame, x, y, angle, scale));
    }
    void DrawString(int fontId, float size, float x, float y, float w, float h, int stringId, int alignment,
                    Colour colour) override
    {
        calls.push_back(
            Text("String", fontId, size, x, y, w, h, std::to_string(stringId), alignment, colour));
    }
    void DrawText(int fontId, float size, float x, float y, float w, float h, const std::string& text,
                  int alignment, Colour colour) override
    {
        calls.push_back(Text("Text", fontId, size, x, y, w, h, text, alignment, colour));
    }
    void DrawTextWithCaret(int fontId, float size, float x, float y, float w, float h,
                           const std::string& text, int alignment, Colour colour) override
    {
        calls.push_back(Text("Caret", fontId, size, x, y, w, h, text, alignment, colour));
    }
    void BeginTransform(float scaleX, float scaleY, float angle) override
    {
        Call c("BeginTransform", 0, 0, scaleX, scaleY);
        c.angle = angle;
        calls.push_back(c);
    }
    void EndTransform() override { calls.push_back(Call("EndTransform")); }

private:
    static Call Pointer(int set, int frame, Colour colour)
    {
        Call c("MouseCursor", 0, 0, 0, 0, "", colour);
        c.set = set;
        c.frame = frame;
        return c;
    }
    static Call Gradient(const char* op, float x, float y, float w, float h, Colour c1, Colour c2, Colour c3,
                         Colour c4)
    {
        Call c(op, x, y, w, h, "", c1);
        c.colour2 = c2;
        c.colour3 = c3;
        c.colour4 = c4;
        return c;
    }
    static Call Disc(const char* op, float x, float y, float radius, Colour centre, Colour edge)
    {
        Call c(op, x, y, 0, 0, "", centre);
        c.colour2 = edge;
        c.radius = radius;
        return c;
    }
    static Call Sprite(const char* op, int set, int frame, float x, float y, float angle, float scale)
    {
        Call c(op, x, y);
        c.set = set;
        c.frame = frame;
        c.angle = angle;
        c.scale = scale;
        return c;
    }
    static Call Styled(Call c, const lumora::IRenderStyle& style)
    {
        c.styled = true;
        c.shadow = style.IsShadow();
        c.colour = Colour(style.GetRed(), style.GetGreen(), style.GetBlue(), style.GetAlpha());
        return c;
    }
    static Call Text(const char* op, int font, float size, float x, float y, float w, float h,
                     const std::string& text, int alignment, Colour colour)
    {
        Call c(op, x, y, w, h, text, colour);
        c.set = font;
        c.size = size;
        c.alignment = alignment;
        return c;
    }
};
} // namespace lumora_test
