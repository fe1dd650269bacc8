// Fuzzes the glyph file reader and the text layout that consumes its metrics.
#include "engine/display/IView.h"
#include "engine/resources/BitmapFont.h"
#include "engine/resources/FontCacheFile.h"
#include "engine/resources/TextRenderer.h"

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    lumora::BitmapFont font;
    std::string error;
    if (!lumora::FontCacheFile::ReadGlyphs(in, font, error))
        return 0;
    // Whatever the metrics, measuring and placing text must stay defined.
    const std::string text = "Quorvane |*\n\xE9\xFF";
    float width = 0;
    float height = 0;
    lumora::TextRenderer::MeasureText(font, 30.0f, text, width, height);
    float left = 0;
    float top = 0;
    lumora::TextRenderer::PlaceText(font, 30.0f, 0, 0, 100, 50, text,
                                    lumora::AlignCentreHorizontally | lumora::AlignCentreVertically, left,
                                    top);
    float penX = 0;
    float lineTop = 0;
    lumora::TextRenderer::EndOfText(font, 30.0f, left, top, text, penX, lineTop);
    // Writing it back must reproduce a readable file.
    std::ostringstream out;
    if (!lumora::FontCacheFile::WriteGlyphs(out, font, error))
        __builtin_trap();
    std::istringstream again(out.str());
    lumora::BitmapFont copy;
    if (!lumora::FontCacheFile::ReadGlyphs(again, copy, error) ||
        copy.GetGlyphs().size() != font.GetGlyphs().size())
        __builtin_trap();
    return 0;
}
