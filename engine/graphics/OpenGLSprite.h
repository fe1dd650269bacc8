// A sprite drawn as a textured quad around its handle point, from a texture of its own or from its part of
// its set's atlas.
#pragma once

#include "engine/graphics/ISprite.h"
#include "engine/graphics/SpriteBatch.h"
#include "engine/graphics/SpriteOutline.h"

#include <cstdint>

namespace lumora
{
class BitmapImage;

class OpenGLSprite : public ISprite
{
public:
    OpenGLSprite() = default;
    // A sprite may own its texture, so it is never copied or moved.
    OpenGLSprite(const OpenGLSprite&) = delete;
    OpenGLSprite& operator=(const OpenGLSprite&) = delete;
    ~OpenGLSprite() override;

    // Both queue the quad in the sprite batch (SpriteBatch), which draws it with its neighbours of the same
    // texture; true once queued (an OpenGL error shows when the batch is drawn). Without a texture they
    // draw nothing.
    bool Draw(float x, float y, const IRenderStyle& style) override;
    bool DrawHardwareRotated(float x, float y, float angle, float scale, const IRenderStyle& style) override;

    // Builds the texture from a 3- or 4-byte image (needs a current OpenGL context). The texture is the
    // quad's size where the driver takes any size, else padded to powers of two. Replaces whatever the
    // sprite held; a failure leaves it empty.
    bool CreateFromBuffer(const BitmapImage& image, std::int32_t handleX, std::int32_t handleY);
    // Records what CreateFromBuffer records (size, quad, handle, average colour) without touching OpenGL,
    // for sprites loaded with no window: metrics and collisions are the same, the texture size is 0 and
    // the sprite draws nothing. False for an empty image (the sprite is then empty).
    bool CreateWithoutTexture(const BitmapImage& image, std::int32_t handleX, std::int32_t handleY);
    // Makes a sprite whose metrics CreateWithoutTexture recorded (a top-down picture) show the quad whose
    // top-left texel is (x, y) of a texture it does not own, such as its set's atlas, of the given size. The
    // texture's owner deletes it, and must not before the sprite is released or drawn no more. picture is
    // the one the metrics came from; its outline is taken from it.
    void ShowSharedTexture(const BitmapImage& picture, std::uint32_t name, std::int32_t sharedWidth,
                           std::int32_t sharedHeight, std::int32_t x, std::int32_t y);
    // Deletes the texture when the sprite owns it, forgets a shared one, and sets every field back to 0.
    void Release();

    // GL_MAX_TEXTURE_SIZE, asked on every call; 0 when the query raises an OpenGL error.
    static std::int32_t MaximumTextureSize();
    // 1 below 2, else the smallest power of two not below value.
    static std::int32_t RoundUpToPowerOfTwo(std::int32_t value);
    static bool IsPowerOfTwo(std::int32_t value);

    std::int32_t GetWidth() const { return width; }
    // Sprite set files store shapes rounded up to 4 pixels wide; the set reports the shape's own width.
    void SetWidth(std::int32_t newWidth) { width = newWidth; }
    std::int32_t GetHeight() const { return height; }
    // The drawn quad: the image plus one transparent texel on each side that is not a power of two.
    std::int32_t GetQuadWidth() const { return quadWidth; }
    std::int32_t GetQuadHeight() const { return quadHeight; }
    // The texture the quad is taken from and its size as allocated (0 without one). For a sprite in its
    // set's atlas that is the atlas, shared by the set's other frames and owned by the set, and the quad
    // begins at texel (GetTextureX(), GetTextureY()) of it; a texture of the sprite's own holds the quad
    // from texel (0, 0).
    std::int32_t GetTextureWidth() const { return textureWidth; }
    std::int32_t GetTextureHeight() const { return textureHeight; }
    std::uint32_t GetTextureName() const { return textureName; }
    std::int32_t GetTextureX() const { return textureX; }
    std::int32_t GetTextureY() const { return textureY; }
    bool OwnsTexture() const { return ownsTexture; }
    bool HasAlpha() const { return hasAlpha; }
    std::uint8_t GetAverageRed() const { return averageRed; }
    std::uint8_t GetAverageGreen() const { return averageGreen; }
    std::uint8_t GetAverageBlue() const { return averageBlue; }
    std::uint8_t GetAverageBrightness() const { return averageBrightness; }
    std::int32_t GetHandleX() const { return handleX; }
    std::int32_t GetHandleY() const { return handleY; }
    bool IsFlipped() const { return flipped; }

private:
    // The part of the texture the quad shows, as texture coordinates: s from s0 to s1, t from t0 to t1.
    struct TextureSpan
    {
        float s0 = 0.0f;
        float s1 = 1.0f;
        float t0 = 0.0f;
        float t1 = 1.0f;
    };
    TextureSpan GetTextureSpan() const;

    // Queues the quad, or for a large enough blended sprite only the part of it inside its outline.
    void Queue(const SpriteBatch::Corner (&corners)[4], float scale, const IRenderStyle& style) const;

    // Every field CreateFromBuffer derives from the image, before any upload.
    void RecordMetrics(const BitmapImage& image, std::int32_t newHandleX, std::int32_t newHandleY);

    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t textureWidth = 0;
    std::int32_t textureHeight = 0;
    std::uint32_t textureName = 0;
    std::int32_t textureX = 0;
    std::int32_t textureY = 0;
    bool ownsTexture = false;
    bool hasAlpha = false;
    std::uint8_t averageRed = 0;
    std::uint8_t averageGreen = 0;
    std::uint8_t averageBlue = 0;
    std::uint8_t averageBrightness = 0;
    std::int32_t handleX = 0;
    std::int32_t handleY = 0;
    bool flipped = false;
    std::int32_t quadWidth = 0;
    std::int32_t quadHeight = 0;
    SpriteOutline outline;
};
} // namespace lumora
