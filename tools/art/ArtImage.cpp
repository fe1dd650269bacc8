// A floating-point RGBA picture (premultiplied alpha) that the art generator draws into.
#include "tools/art/ArtImage.h"

#include <algorithm>
#include <cmath>

ArtImage::ArtImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h)
{
}

void ArtImage::BlendOver(int x, int y, const ArtPixel& p)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
    {
        return;
    }
    ArtPixel& d = At(x, y);
    const float k = 1.0f - p.a;
    d.r = p.r + d.r * k;
    d.g = p.g + d.g * k;
    d.b = p.b + d.b * k;
    d.a = p.a + d.a * k;
}

void ArtImage::AddLight(int x, int y, float r, float g, float b)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
    {
        return;
    }
    ArtPixel& d = At(x, y);
    d.r += r;
    d.g += g;
    d.b += b;
    d.a = std::max(d.a, std::min(1.0f, std::max({d.r, d.g, d.b})));
}

void ArtImage::Composite(const ArtImage& top)
{
    for (int y = 0; y < std::min(height, top.height); ++y)
    {
        for (int x = 0; x < std::min(width, top.width); ++x)
        {
            BlendOver(x, y, top.At(x, y));
        }
    }
}

void ArtImage::CutAlpha(int minimumAlpha)
{
    for (ArtPixel& p : pixels)
    {
        if (std::lround(std::clamp(p.a, 0.0f, 1.0f) * 255.0f) < minimumAlpha)
        {
            p = ArtPixel();
        }
    }
}

void ArtImage::NormaliseLight()
{
    for (ArtPixel& p : pixels)
    {
        const float m = std::max({p.r, p.g, p.b});
        if (m > p.a)
        {
            p.a = std::min(1.0f, m);
        }
    }
}
