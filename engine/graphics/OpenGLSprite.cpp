// Texture creation and quad drawing for one sprite.
#include "engine/graphics/OpenGLSprite.h"

#include "engine/graphics/BitmapImage.h"
#include "engine/graphics/GLCheck.h"
#include "engine/graphics/IRenderStyle.h"
#include "engine/graphics/SpriteBatch.h"
#include "engine/system/EventLogger.h"

#include <GL/gl.h>

#include <cassert>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace lumora
{
namespace
{
void LogError(const char* message)
{
    EventLogger::Get().Stream() << "OpenGLSprite::CreateFromBuffer"
                                << ": " << message;
}
} // namespace

OpenGLSprite::~OpenGLSprite()
{
    Release();
}

void OpenGLSprite::Release()
{
    if (textureName != 0 && ownsTexture)
    {
        // Quads still queued may show this texture; they were drawn before it goes.
        SpriteBatch::Get().Flush();
        GLuint name = textureName;
        glDeleteTextures(1, &name);
        // Only a texture whose upload succeeded was counted, and only such a one has its size recorded.
        if (textureWidth > 0 && textureHeight > 0)
            ReleaseTextureMemory(textureWidth, textureHeight);
    }
    width = 0;
    height = 0;
    textureWidth = 0;
    textureHeight = 0;
    quadWidth = 0;
    quadHeight = 0;
    textureName = 0;
    textureX = 0;
    textureY = 0;
    ownsTexture = false;
    hasAlpha = false;
    averageRed = 0;
    averageGreen = 0;
    averageBlue = 0;
    averageBrightness = 0;
    handleX = 0;
    handleY = 0;
    flipped = false;
    outline = SpriteOutline();
}

std::int32_t OpenGLSprite::MaximumTextureSize()
{
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    if (CheckGLError(__FILE__, __LINE__, "OpenGLSprite::MaximumTextureSize - glGetIntegerv"))
        return 0;
    return size;
}

std::int32_t OpenGLSprite::RoundUpToPowerOfTwo(std::int32_t value)
{
    std::int32_t result = 1;
    while (result < value && result < (1 << 30))
        result <<= 1;
    return result;
}

bool OpenGLSprite::CreateFromBuffer(const BitmapImage& image, std::int32_t newHandleX,
                                    std::int32_t newHandleY)
{
    Release();
    if (image.IsEmpty())
        return false;
    const std::int32_t maximum = MaximumTextureSize();
    if (image.GetWidth() > maximum || image.GetHeight() > maximum)
    {
        LogError("Maximum Texture Size Exceeded");
        return false;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (CheckGLError(__FILE__, __LINE__, "OpenGLSprite::CreateFromBuffer - glPixelStorei"))
        return false;
    GLuint name = 0;
    glGenTextures(1, &name);
    if (CheckGLError(__FILE__, __LINE__, "OpenGLSprite::CreateFromBuffer - glGenTextures"))
        return false;
    if (name == 0)
    {
        LogError("Unable To Obtain Texture Handle From glGenTextures");
        return false;
    }
    textureName = name;
    ownsTexture = true;
    glBindTexture(GL_TEXTURE_2D, textureName);
    if (CheckGLError(__FILE__, __LINE__, "OpenGLSprite::CreateFromBuffer - glBindTexture"))
    {
        Release();
        return false;
    }
    UseClampedLinearFiltering();
    if (CheckGLError(__FILE__, __LINE__, "OpenGLSprite::CreateFromBuffer - glTexParameteri"))
    {
        Release();
        return false;
    }

    RecordMetrics(image, newHandleX, newHandleY);
    // Only a sprite that draws needs its outline; one with metrics alone never reads it.
    outline = SpriteOutline::FromImage(image);
    std::int32_t newTextureWidth = quadWidth;
    std::int32_t newTextureHeight = quadHeight;
    if (!NonPowerOfTwoTexturesAvailable())
    {
        newTextureWidth = RoundUpToPowerOfTwo(width);
        newTextureHeight = RoundUpToPowerOfTwo(height);
    }
    if (newTextureWidth == width && newTextureHeight == height)
    {
        const GLenum format = hasAlpha ? GL_RGBA : GL_RGB;
        glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, image.GetPixels());
    }
    else
    {
        const std::size_t paddedSize = static_cast<std::size_t>(newTextureWidth) * newTextureHeight * 4;
        std::unique_ptr<std::uint8_t[]> padded(new (std::nothrow) std::uint8_t[paddedSize]);
        if (!padded)
        {
            Release();
            return false;
        }
        std::memset(padded.get(), 0, paddedSize);
        // Either way the picture takes the first rows as drawn, with the padding to the right and below.
        const std::int32_t firstRow = image.IsBottomUp() ? newTextureHeight - height : 0;
        const int sourceBytes = image.GetBytesPerPixel();
        for (std::int32_t row = 0; row < height; ++row)
        {
            const std::uint8_t* from = image.GetMemoryRow(row);
            std::uint8_t* to = padded.get() + static_cast<std::size_t>(firstRow + row) * newTextureWidth * 4;
            for (std::int32_t column = 0; column < width; ++column, from += sourceBytes, to += 4)
            {
                to[0] = from[0];
                to[1] = from[1];
                to[2] = from[2];
                to[3] = sourceBytes == 4 ? from[3] : 255;
            }
        }
        hasAlpha = true;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, newTextureWidth, newTextureHeight, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, padded.get());
    }
    if (CheckGLError(
            __FILE__, __LINE__,
            "OpenGLSprite::CreateFromBuffer - glTexImage2D - Ensure width and height are in powers of 2, "
            "e.g. 2,4,8,16,32,64,128,256,512 etc"))
    {
        Release();
        return false;
    }
    textureWidth = newTextureWidth;
    textureHeight = newTextureHeight;
    AddTextureMemory(textureWidth, textureHeight);
    return true;
}

bool OpenGLSprite::IsPowerOfTwo(std::int32_t value)
{
    return value >= 1 && RoundUpToPowerOfTwo(value) == value;
}

void OpenGLSprite::RecordMetrics(const BitmapImage& image, std::int32_t newHandleX, std::int32_t newHandleY)
{
    width = image.GetWidth();
    height = image.GetHeight();
    // A side that padding would have widened gets one transparent texel beyond the picture, so that linear
    // filtering fades its edge out exactly as it did into the padding; a power-of-two side fades into the
    // transparent border colour of GL_CLAMP, as it always did.
    quadWidth = IsPowerOfTwo(width) ? width : width + 1;
    quadHeight = IsPowerOfTwo(height) ? height : height + 1;
    hasAlpha = image.HasAlpha() || quadWidth != width || quadHeight != height;
    flipped = image.IsBottomUp();
    handleX = newHandleX;
    handleY = newHandleY;
    image.GetAverageColour(averageRed, averageGreen, averageBlue);
    const int brightness = (averageRed + averageGreen + averageBlue) / 3;
    averageBrightness = static_cast<std::uint8_t>(brightness > 255 ? 255 : brightness);
}

bool OpenGLSprite::CreateWithoutTexture(const BitmapImage& image, std::int32_t newHandleX,
                                        std::int32_t newHandleY)
{
    Release();
    if (image.IsEmpty())
        return false;
    // The quad and alpha an upload would have given, so that nothing but the texture differs; no texture
    // is allocated, so none is reported.
    RecordMetrics(image, newHandleX, newHandleY);
    return true;
}

void OpenGLSprite::ShowSharedTexture(const BitmapImage& picture, std::uint32_t name, std::int32_t sharedWidth,
                                     std::int32_t sharedHeight, std::int32_t x, std::int32_t y)
{
    assert(textureName == 0 && quadWidth > 0 && !flipped &&
           "OpenGLSprite::ShowSharedTexture() needs a sprite with metrics and no texture");
    assert(x >= 0 && y >= 0 && x + quadWidth <= sharedWidth && y + quadHeight <= sharedHeight &&
           "OpenGLSprite::ShowSharedTexture() needs the quad inside the texture");
    textureName = name;
    ownsTexture = false;
    textureWidth = sharedWidth;
    textureHeight = sharedHeight;
    textureX = x;
    textureY = y;
    outline = SpriteOutline::FromImage(picture);
}

bool OpenGLSprite::Draw(float x, float y, const IRenderStyle& style)
{
    if (textureName == 0)
        return true;
    const float x0 = x - static_cast<float>(handleX);
    const float y0 = y - static_cast<float>(handleY);
    const float w = static_cast<float>(quadWidth);
    const float h = static_cast<float>(quadHeight);
    const float top = flipped ? h : 0.0f;
    const float bottom = flipped ? 0.0f : h;
    const TextureSpan span = GetTextureSpan();
    const SpriteBatch::Corner corners[4] = {
        {x0, y0 + top, span.s0, span.t0},
        {x0 + w, y0 + top, span.s1, span.t0},
        {x0 + w, y0 + bottom, span.s1, span.t1},
        {x0, y0 + bottom, span.s0, span.t1},
    };
    Queue(corners, 1.0f, style);
    return true;
}

bool OpenGLSprite::DrawHardwareRotated(float x, float y, float angle, float scale, const IRenderStyle& style)
{
    if (textureName == 0)
        return true;
    const float w = static_cast<float>(quadWidth);
    const float h = static_cast<float>(quadHeight);
    const TextureSpan span = GetTextureSpan();
    // The quad's top edge takes the texture's first rows as drawn: t0 there, t1 at the bottom edge.
    const float top = flipped ? span.t1 : span.t0;
    const float bottom = flipped ? span.t0 : span.t1;
    // The corners are placed here rather than through the model-view matrix, so that rotated sprites join
    // a batch too. The matrix is composed as translate, rotate, scale, translate would compose it, in the
    // same float steps, so that the corners land where the matrix put them. The angle is taken in radians as
    // a float, as the matrix's rotation takes it: a quarter turn's cosine is then a hair from 0, as it was.
    const float radians = static_cast<float>(static_cast<double>(angle) * M_PI / 180.0);
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const float m0 = cosine * scale;
    const float m1 = sine * scale;
    const float m4 = -sine * scale;
    const float m5 = cosine * scale;
    const float hx = static_cast<float>(-handleX);
    const float hy = static_cast<float>(-handleY);
    const float m12 = m0 * hx + m4 * hy + x;
    const float m13 = m1 * hx + m5 * hy + y;
    auto corner = [&](float u, float v, float s, float t) -> SpriteBatch::Corner {
        return {m0 * u + m4 * v + m12, m1 * u + m5 * v + m13, s, t};
    };
    const SpriteBatch::Corner corners[4] = {
        corner(0.0f, 0.0f, span.s0, top),
        corner(w, 0.0f, span.s1, top),
        corner(w, h, span.s1, bottom),
        corner(0.0f, h, span.s0, bottom),
    };
    Queue(corners, scale, style);
    return true;
}

void OpenGLSprite::Queue(const SpriteBatch::Corner (&corners)[4], float scale,
                         const IRenderStyle& style) const
{
    SpriteBatch& batch = SpriteBatch::Get();
    // Without blending every fragment of the quad is written, transparent or not. A quad along the axes is
    // kept whole: the renderer fills such a rectangle on a path of its own, which rounds filtered colours
    // differently from the polygon's triangles (a level here and there over most of the sprite).
    const bool alongTheAxes = (corners[0].x == corners[1].x || corners[0].y == corners[1].y) &&
                              (corners[1].x == corners[2].x || corners[1].y == corners[2].y);
    if (!hasAlpha || alongTheAxes ||
        outline.GetSavedArea() * scale * scale < SpriteOutline::MinimumSavedArea())
    {
        batch.Add(textureName, hasAlpha, style, corners);
        return;
    }
    SpriteBatch::Corner clipped[SpriteOutline::kMaximumCorners];
    // Where the picture's first texel lies: at its place in a shared texture, or in a texture of its own at
    // the first row, or, bottom-up, at the first of its last rows.
    const float originS = static_cast<float>(textureX);
    const float originT = static_cast<float>(flipped ? textureHeight - height : textureY);
    const std::size_t count = outline.Clip(corners, originS, originT, static_cast<float>(textureWidth),
                                           static_cast<float>(textureHeight), clipped);
    batch.AddPolygon(textureName, hasAlpha, style, clipped, count);
}

OpenGLSprite::TextureSpan OpenGLSprite::GetTextureSpan() const
{
    TextureSpan span;
    const float columns = static_cast<float>(textureWidth);
    const float rows = static_cast<float>(textureHeight);
    span.s0 = static_cast<float>(textureX) / columns;
    span.s1 = static_cast<float>(textureX + quadWidth) / columns;
    // A bottom-up picture fills the last rows of a texture of its own, so its quad ends at t = 1.
    const float quadRows = static_cast<float>(quadHeight) / rows;
    span.t0 = flipped ? 1.0f - quadRows : static_cast<float>(textureY) / rows;
    span.t1 = flipped ? 1.0f : static_cast<float>(textureY + quadHeight) / rows;
    return span;
}
} // namespace lumora
