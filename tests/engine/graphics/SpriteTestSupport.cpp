// Keeps one X connection open for the GL tests, so the test X server never resets between clients; reads
// back and compares whole pictures.
#include "engine/graphics/SpriteTestSupport.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace sprite_test
{
// The static keeps the first successful connection for every later call. Up to 100 tries, 50 ms
// apart, give the server about five seconds; when all of them fail, the next call starts another
// round.
bool HoldDisplayOpen()
{
    // An X server resets when its last client leaves and refuses connections meanwhile; wait for it to
    // answer, then stay connected until the process ends.
    static Display* held = nullptr;
    for (int attempt = 0; held == nullptr && attempt < 100; ++attempt)
    {
        held = XOpenDisplay(nullptr);
        if (held == nullptr)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return held != nullptr;
}

namespace
{
constexpr int kSize = GLTestWindow::kSize;

// Compares the red, green and blue of the pixel starting at byte i and ignores alpha. i must be a
// multiple of 4 that lies inside both buffers.
bool SameColour(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, std::size_t i)
{
    return a[i] == b[i] && a[i + 1] == b[i + 1] && a[i + 2] == b[i + 2];
}
} // namespace

void PaintBackground(GLTestWindow& window)
{
    window.Clear(0.1f, 0.2f, 0.3f);
    // Draws eight full-height bands, 16 pixels wide, at x = 0, 32, ..., 224, with the clear colour
    // showing between them. Across the bands red rises from 0 to 0.875 and green falls from 0.9 to
    // 0.2.
    for (int band = 0; band < 8; ++band)
        window.Fill(static_cast<float>(band * 32), 0.0f, 16.0f, static_cast<float>(kSize),
                    static_cast<float>(band) / 8.0f, 0.9f - static_cast<float>(band) / 10.0f, 0.6f);
}

std::vector<std::uint8_t> ReadWindow()
{
    // Flushing first draws the queued sprites, and glFinish waits for them to finish before the
    // read.
    lumora::SpriteBatch::Get().Flush();
    glFinish();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSize) * kSize * 4);
    glReadBuffer(GL_BACK);
    // Alignment 1 packs the rows without padding, so pixel (x, y) starts at byte (y * 256 + x) *
    // 4.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reading from (0, 0), which is the window's bottom-left in GL, gives the rows bottom-up.
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

Difference Compare(const std::vector<std::uint8_t>& drawn, const std::vector<std::uint8_t>& expected,
                   const std::vector<std::uint8_t>& background)
{
    Difference difference;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * kSize + x) * 4;
            int largest = 0;
            for (std::size_t c = 0; c < 3; ++c)
                largest = std::max(largest, std::abs(drawn[i + c] - expected[i + c]));
            if (largest == 0)
                continue;
            ++difference.pixels;
            bool outline = false;
            // The pixel itself and its eight neighbours are checked; neighbours outside the window
            // are skipped.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < kSize && ny < kSize &&
                        SameColour(expected, background, (static_cast<std::size_t>(ny) * kSize + nx) * 4))
                        outline = true;
                }
            // Outline pixels go to their own counters and never raise the inside figures.
            if (outline)
            {
                difference.largestOutline = std::max(difference.largestOutline, largest);
                difference.outlineAboveOne += largest > 1 ? 1 : 0;
                continue;
            }
            difference.largestInside = std::max(difference.largestInside, largest);
            difference.insideAboveOne += largest > 1 ? 1 : 0;
        }
    return difference;
}

int PaintedPixels(const std::vector<std::uint8_t>& picture, const std::vector<std::uint8_t>& background)
{
    int painted = 0;
    // Counts the pixels whose RGB differs from the background pixel at the same place.
    for (std::size_t i = 0; i < picture.size(); i += 4)
        painted += SameColour(picture, background, i) ? 0 : 1;
    return painted;
}
} // namespace sprite_test
