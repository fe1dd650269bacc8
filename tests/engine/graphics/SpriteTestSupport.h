// Helpers for the sprite, font and registry tests: log capture, temporary folders, sprite set file
// building, and a small OpenGL window with a 2-D projection, pixel read-back and picture comparison.
#pragma once

#include "engine/graphics/OpenGLSprite.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/graphics/SpriteBatch.h"
#include "engine/graphics/SpriteOutline.h"
#include "engine/system/EventLogger.h"
#include "support/LogCapture.h"
#include "support/TestDisplay.h"

#include <SFML/OpenGL.hpp>
#include <SFML/Window/Window.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace sprite_test
{
using Bytes = std::vector<std::uint8_t>;

using LogCapture = lumora_test::LogCapture;

// A fresh folder under the temporary folder, removed with its contents; Path() ends in '/'.
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumora-h4-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            path = pattern + "/";
    }
    ~TempFolder()
    {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return path; }
    std::string File(const std::string& name) const { return path + name; }

private:
    std::string path;
};

inline void WriteFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void PutI32(Bytes& bytes, std::int32_t value)
{
    const auto raw = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(raw >> (8 * i)));
}

// Builds sprite set files byte by byte, so tests can also build broken ones.
struct SpriteFileBuilder
{
    Bytes bytes;

    SpriteFileBuilder& Header(std::int32_t shapes, const char* prefix = "SH2", std::uint8_t version = 1,
                              std::uint8_t encoding = 0, std::int32_t flags = 0)
    {
        bytes.insert(bytes.end(), prefix, prefix + 3);
        bytes.push_back(version);
        bytes.push_back(encoding);
        PutI32(bytes, flags);
        PutI32(bytes, shapes);
        PutI32(bytes, 0);
        PutI32(bytes, 0);
        bytes.insert(bytes.end(), 45, 0);
        return *this;
    }
    SpriteFileBuilder& Shape(std::int32_t width, std::int32_t height, std::int32_t handleX = 0,
                             std::int32_t handleY = 0)
    {
        PutI32(bytes, width);
        PutI32(bytes, height);
        PutI32(bytes, handleX);
        PutI32(bytes, handleY);
        return *this;
    }
    SpriteFileBuilder& Skip(std::int32_t skip)
    {
        PutI32(bytes, skip);
        return *this;
    }
    SpriteFileBuilder& EndRow() { return Skip(-1); }
    // skip, count, then count copies of one RGBA pixel.
    SpriteFileBuilder& Run(std::int32_t skip, std::int32_t count, std::uint8_t r, std::uint8_t g,
                           std::uint8_t b, std::uint8_t a)
    {
        PutI32(bytes, skip);
        PutI32(bytes, count);
        for (std::int32_t i = 0; i < count; ++i)
            bytes.insert(bytes.end(), {r, g, b, a});
        return *this;
    }
    // A width x height shape every pixel of which is the given colour.
    SpriteFileBuilder& SolidShape(std::int32_t width, std::int32_t height, std::uint8_t r, std::uint8_t g,
                                  std::uint8_t b, std::uint8_t a = 255)
    {
        Shape(width, height);
        for (std::int32_t y = 0; y < height; ++y)
            Run(0, width, r, g, b, a).EndRow();
        return *this;
    }
};

// Opens (once) a connection to the display that lasts until the process ends; false when none answers.
bool HoldDisplayOpen();

struct Pixel
{
    int r = 0;
    int g = 0;
    int b = 0;
};

// A 256 x 256 window whose coordinates are pixels with y downwards, as the display's virtual screen is.
// Shared by every test in the process; null when there is no display.
class GLTestWindow
{
public:
    static constexpr int kSize = 256;

    static GLTestWindow* Get()
    {
        static std::unique_ptr<GLTestWindow> instance = []() -> std::unique_ptr<GLTestWindow>
        {
            if (!lumora_test::EnsureDisplay() || !HoldDisplayOpen())
                return nullptr;
            return std::unique_ptr<GLTestWindow>(new GLTestWindow());
        }();
        if (instance)
            instance->window.setActive(true);
        return instance.get();
    }

    // Clears to a colour and resets the state a draw may have changed.
    void Clear(float r, float g, float b)
    {
        lumora::SpriteBatch::Get().Flush();
        glViewport(0, 0, kSize, kSize);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, kSize, kSize, 0, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_BLEND);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_DEPTH_TEST);
        glClearColor(r, g, b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        while (glGetError() != GL_NO_ERROR)
        {
        }
    }

    // Solid rectangle, for something to lie beneath a sprite.
    void Fill(float x, float y, float w, float h, float r, float g, float b)
    {
        lumora::SpriteBatch::Get().Flush();
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        glColor4f(r, g, b, 1.0f);
        glBegin(GL_QUADS);
        glVertex2f(x, y);
        glVertex2f(x + w, y);
        glVertex2f(x + w, y + h);
        glVertex2f(x, y + h);
        glEnd();
    }

    // The pixel whose top-left corner is (x, y), y counted downwards.
    Pixel Read(int x, int y)
    {
        lumora::SpriteBatch::Get().Flush();
        glFinish();
        unsigned char rgba[4] = {};
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, kSize - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return Pixel{rgba[0], rgba[1], rgba[2]};
    }

    // Pixels in the rectangle whose colour lies within tolerance of (r, g, b).
    int Count(int x, int y, int w, int h, int r, int g, int b, int tolerance)
    {
        lumora::SpriteBatch::Get().Flush();
        glFinish();
        std::vector<unsigned char> rgba(static_cast<std::size_t>(w) * h * 4);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, kSize - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        int count = 0;
        for (std::size_t i = 0; i < rgba.size(); i += 4)
            if (std::abs(rgba[i] - r) <= tolerance && std::abs(rgba[i + 1] - g) <= tolerance &&
                std::abs(rgba[i + 2] - b) <= tolerance)
                ++count;
        return count;
    }

private:
    GLTestWindow()
        : window(sf::VideoMode(kSize, kSize, 32), "lumora test", sf::Style::None,
                 sf::ContextSettings(0, 0, 0))
    {
        window.setActive(true);
    }

    sf::Window window;
};

// Something varied beneath the sprites, so that blending and shadows show in every channel.
void PaintBackground(GLTestWindow& window);
// The whole window as RGBA, rows bottom-up, once the queued sprites are drawn.
std::vector<std::uint8_t> ReadWindow();

// How a drawn picture differs from the expected one, in levels of 255 in the channel that differs most.
// The render styles the picture comparisons draw every sprite in.
struct NamedStyle
{
    const char* name;
    const lumora::IRenderStyle& style;
};
inline const std::vector<NamedStyle>& ComparedStyles()
{
    static const lumora::RenderStyleStandard standard;
    static const lumora::RenderStyleColoured coloured(0.8f, 0.5f, 1.0f, 0.6f);
    static const lumora::RenderStyleTransparent transparent(0.35f);
    static const lumora::RenderStyleShadow shadow(0.5f);
    static const std::vector<NamedStyle> styles = {
        {"standard", standard}, {"coloured", coloured}, {"transparent", transparent}, {"shadow", shadow}};
    return styles;
}

// Where a comparison draws a sprite: whole and fractional positions unrotated, then turned and scaled.
struct Placement
{
    bool rotated;
    float x, y, angle, scale;
};
// The placements every picture comparison takes; each adds its own magnified or odd turns.
inline std::vector<Placement> ComparedPlacements()
{
    return {
        {false, 100.0f, 90.0f, 0.0f, 1.0f},  {false, 100.37f, 90.81f, 0.0f, 1.0f},
        {true, 128.0f, 128.0f, 0.0f, 1.0f},  {true, 128.4f, 127.3f, 30.0f, 1.7f},
        {true, 128.0f, 128.0f, 90.0f, 0.5f}, {true, 131.0f, 125.0f, 217.5f, 3.3f},
    };
}
inline bool DrawAt(lumora::OpenGLSprite& sprite, const Placement& at, const lumora::IRenderStyle& style)
{
    return at.rotated ? sprite.DrawHardwareRotated(at.x, at.y, at.angle, at.scale, style)
                      : sprite.Draw(at.x, at.y, style);
}

// Puts the outline threshold back however a test that changes it ends.
class OutlineThreshold
{
public:
    OutlineThreshold() : saved(lumora::SpriteOutline::MinimumSavedArea()) {}
    ~OutlineThreshold() { lumora::SpriteOutline::MinimumSavedArea() = saved; }
    OutlineThreshold(const OutlineThreshold&) = delete;
    OutlineThreshold& operator=(const OutlineThreshold&) = delete;

private:
    float saved;
};

struct Difference
{
    int pixels = 0;          // pixels whose colour differs at all
    int largestInside = 0;   // the largest difference inside the picture
    int insideAboveOne = 0;  // pixels inside the picture that differ by more than one level
    int largestOutline = 0;  // the largest difference on the picture's outline
    int outlineAboveOne = 0; // pixels on the picture's outline that differ by more than one level
};
// A pixel is on the outline when it or one of its eight neighbours shows the background in the expected
// picture: there the rasteriser decides on the quad's edge alone whether a pixel whose centre lies on it
// is drawn, which a quad of another size along the same line may decide the other way.
Difference Compare(const std::vector<std::uint8_t>& drawn, const std::vector<std::uint8_t>& expected,
                   const std::vector<std::uint8_t>& background);
// Pixels that differ from the background: proves a case draws something at all.
int PaintedPixels(const std::vector<std::uint8_t>& picture, const std::vector<std::uint8_t>& background);

inline bool Near(const Pixel& p, int r, int g, int b, int tolerance = 3)
{
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

inline std::ostream& operator<<(std::ostream& out, const Pixel& p)
{
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}
} // namespace sprite_test
