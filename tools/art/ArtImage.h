// A floating-point RGBA picture (premultiplied alpha) that the art generator draws into.
#pragma once

#include <string>
#include <vector>

struct ArtPixel
{
    float r = 0, g = 0, b = 0, a = 0;
};

class ArtImage
{
public:
    ArtImage() = default;
    ArtImage(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    ArtPixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const ArtPixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    // Pixels whose 8-bit alpha would be below the cut become fully transparent, so trimming and
    // collision sizes follow the visible subject rather than a faint haze.
    void CutAlpha(int minimumAlpha);
    // A frame that has faded out completely keeps one barely visible pixel at its centre, so every
    // frame converts to a real shape rather than relying on readers' handling of empty ones.
    void KeepOnePixel();

private:
    int width = 0;
    int height = 0;
    std::vector<ArtPixel> pixels;
};
