// The desktop icons: the player's ship, rendered large and scaled down to each size of the icon theme.
#include "tools/art/Icons.h"

#include "tools/art/ArtFiles.h"
#include "tools/art/Models.h"
#include "tools/art/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

// The list is built once, on the first call, and every caller shares the same vector by reference;
// it runs upward from 16 to 256.
const std::vector<int>& IconSizes()
{
    static const std::vector<int> sizes{16, 32, 48, 64, 128, 256};
    return sizes;
}

ArtImage FitToSquare(const ArtImage& picture, float margin)
{
    // The box starts inverted, with left and top at the far edge and right and bottom at -1, so
    // the first pixel with nonzero alpha sets all four bounds.
    int left = picture.Width(), top = picture.Height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.Height(); ++y)
    {
        for (int x = 0; x < picture.Width(); ++x)
        {
            if (picture.At(x, y).a > 0)
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Right stays -1 only when no pixel has alpha, and then the input is returned unchanged.
    if (right < 0)
    {
        return picture;
    }
    const int w = right - left + 1;
    const int h = bottom - top + 1;
    // The side is enlarged so a margin fraction stays free on each edge. For w = 200, h = 180 and
    // margin 0.04, the side is ceil(200 / 0.92) = ceil(217.4) = 218.
    const int side = static_cast<int>(std::ceil(std::max(w, h) / (1.0f - 2.0f * margin)));
    ArtImage square(side, side);
    // Integer division centres the crop; an odd leftover pixel goes to the right or bottom.
    const int ox = (side - w) / 2;
    const int oy = (side - h) / 2;
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            square.At(ox + x, oy + y) = picture.At(left + x, top + y);
        }
    }
    return square;
}

ArtImage ScaleSquare(const ArtImage& picture, int size)
{
    ArtImage out(size, size);
    // Only the width is read, so the picture must be square.
    const int source = picture.Width();
    if (source <= 0 || size <= 0)
    {
        return out;
    }
    // Each target pixel averages the source area it covers, partial source pixels by their share.
    const double step = static_cast<double>(source) / size;
    for (int ty = 0; ty < size; ++ty)
    {
        // For source 600 and size 256, step is 2.34375. Target pixel 0 takes source pixels 0 and 1
        // at full weight and pixel 2 at weight 0.34375.
        const double y0 = ty * step, y1 = (ty + 1) * step;
        for (int tx = 0; tx < size; ++tx)
        {
            const double x0 = tx * step, x1 = (tx + 1) * step;
            double r = 0, g = 0, b = 0, a = 0, area = 0;
            // The bound is clipped to source so that rounding at the far edge never reads past the
            // picture.
            for (int sy = static_cast<int>(y0); sy < std::min(source, static_cast<int>(std::ceil(y1))); ++sy)
            {
                const double wy = std::min(y1, sy + 1.0) - std::max(y0, static_cast<double>(sy));
                for (int sx = static_cast<int>(x0); sx < std::min(source, static_cast<int>(std::ceil(x1)));
                     ++sx)
                {
                    const double wxy = wy * (std::min(x1, sx + 1.0) - std::max(x0, static_cast<double>(sx)));
                    const ArtPixel& p = picture.At(sx, sy);
                    r += p.r * wxy;
                    g += p.g * wxy;
                    b += p.b * wxy;
                    a += p.a * wxy;
                    area += wxy;
                }
            }
            // A pixel that gathered no area keeps the value ArtImage(size, size) gave it.
            if (area > 0)
            {
                out.At(tx, ty) = {static_cast<float>(r / area), static_cast<float>(g / area),
                                  static_cast<float>(b / area), static_cast<float>(a / area)};
            }
        }
    }
    return out;
}

bool WriteIcons(const std::string& outDir)
{
    std::error_code ec;
    // The error_code overloads report failure instead of throwing. is_directory then decides, and
    // it also accepts a folder that already exists.
    std::filesystem::create_directories(outDir, ec);
    if (!std::filesystem::is_directory(outDir, ec))
    {
        std::fprintf(stderr, "quorvane_artgen: cannot create the folder %s\n", outDir.c_str());
        return false;
    }
    // The ship as it flies in the game, nose up, drawn well above the largest size so every size is a
    // reduction.
    const Model ship = PlayerShipModel(0);
    RenderView view;
    view.scale = 3.0f;
    // The canvas is twice the scaled bounding radius plus 8 pixels, so the mesh fits however it
    // sits around the origin. For radius 50 and scale 3 that is 150 * 2 + 8 = 308; FitToSquare
    // then crops the empty border.
    view.width = view.height = static_cast<int>(std::ceil(ship.mesh.BoundingRadius() * view.scale)) * 2 + 8;
    const ArtImage square = FitToSquare(RenderMesh(ship.mesh, ship.materials, view), 0.04f);
    for (int size : IconSizes())
    {
        // For outDir "icons" and size 48 the path is "icons/48x48.png".
        const std::string path = outDir + "/" + std::to_string(size) + "x" + std::to_string(size) + ".png";
        // The loop stops at the first failed write; files written before it remain.
        if (!WritePng(path, ScaleSquare(square, size)))
        {
            std::fprintf(stderr, "quorvane_artgen: cannot write the icon %s\n", path.c_str());
            return false;
        }
    }
    return true;
}
