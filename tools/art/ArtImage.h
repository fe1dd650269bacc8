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

    // Paints a premultiplied pixel over what is there.
    void BlendOver(int x, int y, const ArtPixel& p);
    // Adds light: colour is added and coverage grows as if the light were an opaque glow of that brightness.
    void AddLight(int x, int y, float r, float g, float b);
    // Paints another picture of the same size over this one.
    void Composite(const ArtImage& top);
    // Pixels whose 8-bit alpha would be below the cut become fully transparent, so trimming and
    // collision sizes follow the visible subject rather than a faint haze.
    void CutAlpha(int minimumAlpha);
    // Converts light stored as colour without coverage (colour > alpha) into covered colour.
    void NormaliseLight();

private:
    int width = 0;
    int height = 0;
    std::vector<ArtPixel> pixels;
};
