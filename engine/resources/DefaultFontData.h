// The default font's image and glyph file, converted at build time and compiled into the engine.
#pragma once

#include <cstddef>

namespace lumora
{
namespace defaultfont
{
extern const unsigned char kImage[];
extern const std::size_t kImageSize;
extern const unsigned char kGlyphs[];
extern const std::size_t kGlyphsSize;
} // namespace defaultfont
} // namespace lumora
