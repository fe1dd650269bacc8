// A floating-point RGBA picture (premultiplied alpha) that the art generator draws into.
#include "tools/art/ArtImage.h"

#include <algorithm>
#include <cmath>

ArtImage::ArtImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h)
{
}

void ArtImage::CutAlpha(int minimumAlpha)
{
    for (ArtPixel& p : pixels)
    {
        // Rounds exactly as the file writers do, so a cut of 1 clears exactly the pixels that
        // would be written with alpha 0.
        if (std::lround(std::clamp(p.a, 0.0f, 1.0f) * 255.0f) < minimumAlpha)
        {
            p = ArtPixel();
        }
    }
}

void ArtImage::KeepOnePixel()
{
    for (const ArtPixel& p : pixels)
    {
        if (std::lround(std::clamp(p.a, 0.0f, 1.0f) * 255.0f) > 0)
        {
            return;
        }
    }
    if (!pixels.empty())
    {
        // An alpha of 1/255 rounds to byte 1, the smallest non-zero value.
        At(width / 2, height / 2) = {0, 0, 0, 1.0f / 255.0f};
    }
}
