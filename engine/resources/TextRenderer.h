// Lays out, measures and draws text in a bitmap font, in the caller's units, with OpenGL quads.
#pragma once

#include "engine/graphics/Colour.h"

#include <string>

namespace lumora
{
class BitmapFont;

class TextRenderer
{
public:
    // Extent of the text at size units per character height: the widest line's advance, and the number of
    // lines times the line height (size). Empty text measures 0 x 0.
    static void MeasureText(const BitmapFont& font, float size, const std::string& text, float& width,
                            float& height);

    // Top-left corner of the text block inside the box (x, y, w, h) after the TextAlignment bits and the
    // lift of 0.15 x size.
    static void PlaceText(const BitmapFont& font, float size, float x, float y, float w, float h,
                          const std::string& text, int alignment, float& left, float& top);

    // Pen position after the last character, as the top of its line: where a caret goes.
    static void EndOfText(const BitmapFont& font, float size, float left, float top, const std::string& text,
                          float& penX, float& lineTop);

    // Draw with the current OpenGL context and matrices; the font image is uploaded on first use.
    static void DrawText(const BitmapFont& font, float size, float x, float y, float w, float h,
                         const std::string& text, int alignment, Colour colour);
    // DrawText, then "|" right after the last character.
    static void DrawTextWithCaret(const BitmapFont& font, float size, float x, float y, float w, float h,
                                  const std::string& text, int alignment, Colour colour);
};
} // namespace lumora
