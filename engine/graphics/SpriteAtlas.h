// One texture holding the pictures of many sprite frames, so that sprites showing different frames of a set
// join one drawing call.
#pragma once

#include <cstdint>
#include <vector>

namespace lumora
{
class BitmapImage;

// Owns the texture; the sprites that show parts of it do not, and its owner releases it only once they are
// no longer drawn. Every frame's quad (its picture plus one transparent texel on each side that is not a
// power of two, as OpenGLSprite draws it) is surrounded by transparent texels, so that linear filtering at
// its edges reads what a texture of its own read there.
class SpriteAtlas
{
public:
    // The largest atlas side. Its pixels are assembled in ordinary memory before the upload, so this bounds
    // what loading a set adds to the peak memory for a moment: 1024 x 1024 texels are 4 MB, as much again
    // for the frames held until then. That takes every set whose sprites appear in numbers (shrapnel,
    // fireballs, explosions, shots, rocks, small ships); the bosses' and the player's large frames would
    // need 12 to 25 MB more at that moment and are drawn one at a time, so they keep a texture per frame.
    static constexpr std::int32_t kMaximumSide = 1024;

    // A frame's picture size and its quad's.
    struct Frame
    {
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::int32_t quadWidth = 0;
        std::int32_t quadHeight = 0;
    };
    // The texel where a frame's quad begins.
    struct Place
    {
        std::int32_t x = 0;
        std::int32_t y = 0;
    };
    // The texture's size as allocated (padded to powers of two where the driver needs it), and each
    // frame's place, in the order the frames were given.
    struct Layout
    {
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::vector<Place> places;
    };

    // The texels a frame needs at least: its quad and the column and row it shares with its neighbours.
    // Frames whose cells add up to more than (side + 1)^2 cannot share a side x side atlas.
    static std::int64_t CellArea(const Frame& frame);
    // Whether a picture may go into an atlas: 4 bytes a pixel, rows top-down, not empty.
    static bool Accepts(const BitmapImage& picture);

    // Shelf packing, the tallest frames first: the frames' places in the smallest texture at most
    // maximumSide on each side; false when they do not fit (layout is then undefined).
    static bool Pack(const std::vector<Frame>& frames, std::int32_t maximumSide, bool powerOfTwo,
                     Layout& layout);

    SpriteAtlas() = default;
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;
    ~SpriteAtlas();

    // Uploads pictures[i] (as Accepts takes) at layout.places[i] as one RGBA texture, everything else
    // transparent black (needs a current OpenGL context), and counts it in the texture-memory tally.
    // Replaces the texture held. False, with nothing held, when memory or OpenGL fails (logged).
    bool Create(const Layout& layout, const std::vector<const BitmapImage*>& pictures);
    // Draws the queued sprites (they may show this texture), deletes it and takes it out of the tally.
    void Release();

    std::uint32_t GetTextureName() const { return textureName; }
    std::int32_t GetWidth() const { return width; }
    std::int32_t GetHeight() const { return height; }

private:
    std::uint32_t textureName = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};
} // namespace lumora
