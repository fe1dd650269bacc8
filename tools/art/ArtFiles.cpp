// Writes the generator's pictures: 32-bit TGA frames and PNG contact sheets for review.
#include "tools/art/ArtFiles.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace
{
std::uint8_t ToByte(float v)
{
    // Clamps to [0, 1], then rounds to one of 256 levels: 0.5 becomes 127.5, which lround takes to
    // 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Straight-alpha bytes of a premultiplied pixel; fully transparent pixels are all zero so files
// do not depend on leftover colour.
void Unpremultiply(const ArtPixel& p, std::uint8_t out[4])
{
    const std::uint8_t a = ToByte(p.a);
    // The test uses the rounded byte, so a float alpha below about 0.002 already counts as fully
    // transparent.
    if (a == 0)
    {
        out[0] = out[1] = out[2] = out[3] = 0;
        return;
    }
    // Dividing premultiplied colour by alpha restores straight colour: r 0.25 at alpha 0.5 gives
    // 0.5, byte 128.
    const float inv = 1.0f / std::max(p.a, 1e-6f);
    out[0] = ToByte(p.r * inv);
    out[1] = ToByte(p.g * inv);
    out[2] = ToByte(p.b * inv);
    out[3] = a;
}

struct FileCloser
{
    // Deleter that lets a unique_ptr close the file on every early return.
    void operator()(std::FILE* f) const { std::fclose(f); }
};
} // namespace

bool WriteTga(const std::string& path, const ArtImage& image)
{
    const int w = image.Width();
    const int h = image.Height();
    // The header stores width and height in 16 bits, which sets the 65535 limit; an empty image is
    // refused as well.
    if (w <= 0 || h <= 0 || w > 65535 || h > 65535)
    {
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file)
    {
        return false;
    }
    // Bytes left at zero mean no image ID and no colour map.
    std::uint8_t header[18] = {};
    header[2] = 2; // uncompressed true colour
    // Sizes are little-endian: a width of 300 is stored as 0x2C then 0x01.
    header[12] = static_cast<std::uint8_t>(w & 0xFF);
    header[13] = static_cast<std::uint8_t>(w >> 8);
    header[14] = static_cast<std::uint8_t>(h & 0xFF);
    header[15] = static_cast<std::uint8_t>(h >> 8);
    header[16] = 32;
    header[17] = 8; // eight alpha bits, bottom-left origin
    // The whole file is built in memory and written with one fwrite.
    std::vector<std::uint8_t> data(18 + static_cast<size_t>(w) * h * 4);
    std::copy(header, header + 18, data.begin());
    size_t o = 18;
    // ArtImage row 0 is the top, so rows are emitted from y = h-1 down to 0 to match the
    // bottom-left origin.
    for (int y = h - 1; y >= 0; --y)
    {
        for (int x = 0; x < w; ++x)
        {
            std::uint8_t rgba[4];
            Unpremultiply(image.At(x, y), rgba);
            // Each pixel is stored as blue, green, red, alpha.
            data[o++] = rgba[2];
            data[o++] = rgba[1];
            data[o++] = rgba[0];
            data[o++] = rgba[3];
        }
    }
    const bool ok = std::fwrite(data.data(), 1, data.size(), file.get()) == data.size();
    // release hands the FILE back, so fclose's result can be checked without the unique_ptr
    // closing it again. A failed close fails the write.
    return std::fclose(file.release()) == 0 && ok;
}

bool WritePng(const std::string& path, const ArtImage& image)
{
    const int w = image.Width();
    const int h = image.Height();
    if (w <= 0 || h <= 0)
    {
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
    {
        // A failed surface must still be destroyed.
        cairo_surface_destroy(surface);
        return false;
    }
    // Cairo requires flush before its pixel memory is written directly, and mark_dirty afterwards.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows may be padded past w*4 bytes, so each row is located by the stride.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y)
    {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x)
        {
            // Cairo's pixels are premultiplied like ours; no channel may exceed the alpha.
            const ArtPixel& p = image.At(x, y);
            const std::uint32_t a = ToByte(p.a);
            // Colour and alpha are rounded separately, so a colour byte could end up one above
            // alpha; capping keeps valid premultiplied ARGB32.
            const std::uint32_t r = std::min<std::uint32_t>(ToByte(p.r), a);
            const std::uint32_t g = std::min<std::uint32_t>(ToByte(p.g), a);
            const std::uint32_t b = std::min<std::uint32_t>(ToByte(p.b), a);
            // Packed as a native 32-bit word with alpha in the top byte, as Cairo's ARGB32 format
            // stores it.
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(surface);
    const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

bool WriteContactSheet(const std::string& path, const std::string& title, const std::vector<ArtImage>& frames)
{
    if (frames.empty())
    {
        return false;
    }
    const int fw = frames[0].Width();
    const int fh = frames[0].Height();
    // Large frames are shown smaller so a sheet stays a reviewable size, small ones larger.
    const double scale = std::min(3.0, (frames.size() == 1 ? 512.0 : 192.0) / std::max(fw, fh));
    // Each cell adds 4 px of width and 16 px of height for margins and the frame-number label.
    const int cellW = static_cast<int>(std::ceil(fw * scale)) + 4;
    const int cellH = static_cast<int>(std::ceil(fh * scale)) + 16;
    const int count = static_cast<int>(frames.size());
    // Columns aim for a roughly square grid. 24 cells of 100x160 give ceil(sqrt(38.4)) = 7 columns
    // and 4 rows.
    int columns =
        std::max(1, static_cast<int>(std::ceil(std::sqrt(count * static_cast<double>(cellH) / cellW))));
    // The grid stays within 2400 px of width and keeps at least one column.
    columns = std::min(columns, std::max(1, 2400 / cellW));
    const int rows = (count + columns - 1) / columns;
    // At least 200 px wide, plus a 24 px band at the top for the caption.
    const int sheetW = std::max(columns * cellW, 200);
    const int sheetH = rows * cellH + 24;

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheetW, sheetH);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.03, 0.04, 0.08);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 14);
    cairo_set_source_rgb(cr, 0.8, 0.8, 0.9);
    cairo_move_to(cr, 4, 17);
    const std::string caption = title + "  (" + std::to_string(count) + " frames, " + std::to_string(fw) +
                                "x" + std::to_string(fh) + ")";
    cairo_show_text(cr, caption.c_str());
    cairo_set_font_size(cr, 10);

    // One buffer is reused for every frame. Each frame is read at the first frame's size, so later
    // frames must be at least that large.
    std::vector<std::uint32_t> argb(static_cast<size_t>(fw) * fh);
    for (int i = 0; i < count; ++i)
    {
        const ArtImage& f = frames[i];
        for (int y = 0; y < fh; ++y)
        {
            for (int x = 0; x < fw; ++x)
            {
                const ArtPixel& p = f.At(x, y);
                const std::uint32_t a = ToByte(p.a);
                const std::uint32_t r = std::min<std::uint32_t>(ToByte(p.r), a);
                const std::uint32_t g = std::min<std::uint32_t>(ToByte(p.g), a);
                const std::uint32_t b = std::min<std::uint32_t>(ToByte(p.b), a);
                argb[static_cast<size_t>(y) * fw + x] = (a << 24) | (r << 16) | (g << 8) | b;
            }
        }
        cairo_surface_t* frame = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, fw, fh, fw * 4);
        const int cx = (i % columns) * cellW + 2;
        // Cells start below the 24 px caption band and are inset 2 px.
        const int cy = (i / columns) * cellH + 24;
        cairo_save(cr);
        // A slightly lighter box shows the frame's bounds behind its transparent areas.
        cairo_rectangle(cr, cx, cy, fw * scale, fh * scale);
        cairo_set_source_rgb(cr, 0.07, 0.08, 0.14);
        cairo_fill(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, frame, 0, 0);
        cairo_paint(cr);
        // Restoring drops the translate and scale, so the label and the next cell use sheet
        // coordinates.
        cairo_restore(cr);
        cairo_surface_destroy(frame);
        cairo_set_source_rgb(cr, 0.55, 0.6, 0.7);
        // The frame number sits 11 px below the scaled frame.
        cairo_move_to(cr, cx, cy + fh * scale + 11);
        cairo_show_text(cr, std::to_string(i).c_str());
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}
