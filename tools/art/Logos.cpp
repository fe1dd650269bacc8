// The maker's logo, the game's title logo and the mouse pointer, drawn with Cairo.
#include "tools/art/Logos.h"

#include <cairo.h>

#include <cstdint>

namespace
{
// Copies a Cairo ARGB32 surface (premultiplied) into a picture.
ArtImage FromSurface(cairo_surface_t* surface)
{
    // Flushing makes pending drawing reach the surface memory before it is read.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    // A row can be longer than w * 4 bytes, so rows are addressed by stride.
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    ArtImage img(w, h);
    for (int y = 0; y < h; ++y)
    {
        // Cairo stores each ARGB32 pixel as one native-endian 32-bit word with alpha in the top
        // byte. The colour channels are copied still premultiplied, without dividing by alpha.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x)
        {
            const std::uint32_t p = row[x];
            img.At(x, y) = {((p >> 16) & 255) / 255.0f, ((p >> 8) & 255) / 255.0f, (p & 255) / 255.0f,
                            (p >> 24) / 255.0f};
        }
    }
    return img;
}

// Text whose centre lies at (cx, baseline), with an outer glow, a dark outline and a metallic fill.
void ShinyText(cairo_t* cr, const char* text, double size, double cx, double baseline, double glowR,
               double glowG, double glowB, cairo_pattern_t* fill)
{
    cairo_select_font_face(cr, "Play", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    // Text is centred on its ink, not its advance, because x_bearing is the offset from the origin
    // to the ink's left edge. With width 300, x_bearing 4 and cx 256, the text starts at x = 256 -
    // 150 - 4 = 102.
    const double x = cx - ext.width / 2 - ext.x_bearing;
    cairo_new_path(cr);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Six glow strokes run from width 18 down to 3, each at alpha 0.07, on the preserved path.
    // Near the letters up to six layers overlap, so the glow brightens toward the outline.
    for (int i = 6; i >= 1; --i)
    {
        cairo_set_source_rgba(cr, glowR, glowG, glowB, 0.07);
        cairo_set_line_width(cr, i * 3.0);
        cairo_stroke_preserve(cr);
    }
    // Half of this 4-wide stroke lies inside the letters, and the fill drawn next covers that
    // half, leaving a 2-pixel dark rim outside.
    cairo_set_source_rgba(cr, 0.02, 0.03, 0.06, 1.0);
    cairo_set_line_width(cr, 4.0);
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    // The last stroke is not preserved, so it consumes the path; it adds a thin white edge on top
    // of the fill.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}
} // namespace

ArtImage MakerLogoFrame()
{
    // New ARGB32 surfaces start fully transparent, so whatever is left undrawn stays see-through.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 512, 192);
    cairo_t* cr = cairo_create(s);
    // Emblem: a faceted gem inside a ring.
    const double ex = 256, ey = 62;
    // A full circle of radius 44 around (256, 62); with the 7-wide stroke the ring covers radii
    // 40.5 to 47.5.
    cairo_arc(cr, ex, ey, 44, 0, 6.2831853);
    cairo_pattern_t* ring = cairo_pattern_create_linear(ex - 44, ey - 44, ex + 44, ey + 44);
    cairo_pattern_add_color_stop_rgb(ring, 0, 0.9, 0.95, 1.0);
    cairo_pattern_add_color_stop_rgb(ring, 0.5, 0.35, 0.45, 0.6);
    cairo_pattern_add_color_stop_rgb(ring, 1, 0.8, 0.85, 0.95);
    cairo_set_source(cr, ring);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    // Each row holds three (x, y) offsets, and the third is always the centre. The four triangles
    // therefore meet in the middle and form a diamond 52 wide and 68 tall, each quarter with its
    // own shade.
    const double facets[4][6] = {
        {0, -34, 26, 0, 0, 0}, {26, 0, 0, 34, 0, 0}, {0, 34, -26, 0, 0, 0}, {-26, 0, 0, -34, 0, 0}};
    const double shades[4][3] = {{0.55, 0.85, 1.0}, {0.15, 0.4, 0.8}, {0.05, 0.15, 0.45}, {0.35, 0.65, 0.95}};
    for (int i = 0; i < 4; ++i)
    {
        cairo_move_to(cr, ex + facets[i][0], ey + facets[i][1]);
        cairo_line_to(cr, ex + facets[i][2], ey + facets[i][3]);
        cairo_line_to(cr, ex + facets[i][4], ey + facets[i][5]);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, shades[i][0], shades[i][1], shades[i][2]);
        cairo_fill(cr);
    }
    // The gradient runs from y 118 to 170. The stops at 0.55 and 0.56 make an abrupt step near y
    // 146.6 (118 + 0.55 * 52), which reads as a horizon line across the letters.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 118, 0, 170);
    cairo_pattern_add_color_stop_rgb(fill, 0, 1.0, 1.0, 1.0);
    cairo_pattern_add_color_stop_rgb(fill, 0.55, 0.7, 0.78, 0.88);
    cairo_pattern_add_color_stop_rgb(fill, 0.56, 0.45, 0.52, 0.62);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.8, 0.86, 0.95);
    ShinyText(cr, "KELMORA", 64, 256, 166, 0.3, 0.6, 1.0, fill);
    cairo_select_font_face(cr, "Play", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 15);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, "G  A  M  E  S", &ext);
    // The small line is centred the same way at baseline 186 and drawn with plain show_text,
    // without the glow or outline.
    cairo_move_to(cr, 256 - ext.width / 2 - ext.x_bearing, 186);
    cairo_set_source_rgb(cr, 0.55, 0.7, 0.9);
    cairo_show_text(cr, "G  A  M  E  S");
    // The patterns and the context are released before the pixels are copied; the surface is kept
    // until FromSurface has read it.
    cairo_pattern_destroy(fill);
    cairo_pattern_destroy(ring);
    cairo_destroy(cr);
    ArtImage img = FromSurface(s);
    cairo_surface_destroy(s);
    return img;
}

ArtImage GameLogoFrame()
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 512, 128);
    cairo_t* cr = cairo_create(s);
    // A swept streak behind the title, like a ship's trail.
    cairo_pattern_t* streak = cairo_pattern_create_linear(20, 0, 492, 0);
    // Fully transparent at both ends and 0.9 opaque in the middle, so the streak fades in and out
    // along its length.
    cairo_pattern_add_color_stop_rgba(streak, 0, 1.0, 0.5, 0.1, 0.0);
    cairo_pattern_add_color_stop_rgba(streak, 0.5, 1.0, 0.6, 0.2, 0.9);
    cairo_pattern_add_color_stop_rgba(streak, 1, 1.0, 0.5, 0.1, 0.0);
    // Two cubic curves form a thin lens from x 20 to 492. At mid-length the top edge reaches y =
    // (98 + 3 * 90 + 3 * 90 + 98) / 8 = 92 and the bottom y = 102.5; the fill closes the shape.
    cairo_move_to(cr, 20, 98);
    cairo_curve_to(cr, 180, 90, 330, 90, 492, 98);
    cairo_curve_to(cr, 330, 104, 180, 104, 20, 98);
    cairo_set_source(cr, streak);
    cairo_fill(cr);
    // The gradient runs from y 22 to 96; the stops at 0.45 and 0.5 switch sharply between y 55.3
    // and 59.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 22, 0, 96);
    cairo_pattern_add_color_stop_rgb(fill, 0, 1.0, 1.0, 1.0);
    cairo_pattern_add_color_stop_rgb(fill, 0.45, 0.55, 0.85, 1.0);
    cairo_pattern_add_color_stop_rgb(fill, 0.5, 0.1, 0.3, 0.7);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.45, 0.75, 1.0);
    // The title sits on baseline 92, just above the streak's centre line. The streak is drawn
    // first, so the letters cover it.
    ShinyText(cr, "QUORVANE", 88, 256, 92, 0.2, 0.55, 1.0, fill);
    cairo_pattern_destroy(fill);
    cairo_pattern_destroy(streak);
    cairo_destroy(cr);
    ArtImage img = FromSurface(s);
    cairo_surface_destroy(s);
    return img;
}

ArtImage MousePointerFrame()
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    cairo_t* cr = cairo_create(s);
    // The origin moves to the centre, so the pointer's tip at (0, 0) lands on pixel (32, 32).
    cairo_translate(cr, 32, 32);
    const double pts[][2] = {{0, 0}, {0, 22}, {5.5, 17}, {10, 26}, {14, 24}, {9.5, 15.5}, {16.5, 15.5}};
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    for (const auto& p : pts)
    {
        cairo_line_to(cr, p[0], p[1]);
    }
    cairo_close_path(cr);
    // The gradient runs from the tip down toward (12, 24), shading the arrow from white to pale
    // blue.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 12, 24);
    cairo_pattern_add_color_stop_rgb(fill, 0, 1.0, 1.0, 1.0);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.6, 0.8, 0.95);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    // A mitre join keeps the tip and the tail corners sharp.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_source_rgb(cr, 0.05, 0.1, 0.2);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_pattern_destroy(fill);
    cairo_destroy(cr);
    ArtImage img = FromSurface(s);
    cairo_surface_destroy(s);
    return img;
}
