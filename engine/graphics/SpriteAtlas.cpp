// Shelf packing of sprite frames with transparent margins, and the atlas texture's upload and deletion.
#include "engine/graphics/SpriteAtlas.h"

#include "engine/graphics/BitmapImage.h"
#include "engine/graphics/GLCheck.h"
#include "engine/graphics/OpenGLSprite.h"
#include "engine/graphics/SpriteBatch.h"
#include "engine/system/EventLogger.h"

#include <GL/gl.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <numeric>

namespace lumora
{
namespace
{
// Margins. A texture of one frame is drawn with GL_CLAMP and GL_LINEAR over texture coordinates 0 to 1, so
// the filter reads texel columns -1 to quadWidth: the picture, the quad's extra transparent texel where a
// side is not a power of two, and beyond the texture on both sides the transparent black border colour. A
// quad whose first column is x in the atlas reads columns x - 1 to x + quadWidth, which must hold the same:
// transparent black everywhere but the picture. So the next quad on a shelf begins at x + quadWidth + 1,
// the column between them read by both as their border; the next shelf begins one row below the tallest
// quad of the one above, the row between them likewise shared. A quad at the atlas's left or top edge
// reads the border colour there, as a texture of its own does.
constexpr std::int64_t kGap = 1;

struct Extent
{
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// Places the frames in order on shelves at most shelfWidth wide; false when the shelves grow higher than
// maximumSide.
bool PackShelves(const std::vector<SpriteAtlas::Frame>& frames, const std::vector<std::size_t>& order,
                 std::int64_t shelfWidth, std::int64_t maximumSide, std::vector<SpriteAtlas::Place>& places,
                 Extent& extent)
{
    places.assign(frames.size(), SpriteAtlas::Place());
    extent = Extent();
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t shelfHeight = 0;
    for (std::size_t i : order)
    {
        const SpriteAtlas::Frame& frame = frames[i];
        if (x > 0 && x + frame.quadWidth > shelfWidth)
        {
            y += shelfHeight + kGap;
            x = 0;
            shelfHeight = 0;
        }
        shelfHeight = std::max<std::int64_t>(shelfHeight, frame.quadHeight);
        if (y + shelfHeight > maximumSide)
            return false;
        places[i].x = static_cast<std::int32_t>(x);
        places[i].y = static_cast<std::int32_t>(y);
        extent.width = std::max<std::int64_t>(extent.width, x + frame.quadWidth);
        extent.height = std::max<std::int64_t>(extent.height, y + shelfHeight);
        x += frame.quadWidth + kGap;
    }
    return true;
}
} // namespace

std::int64_t SpriteAtlas::CellArea(const Frame& frame)
{
    return (static_cast<std::int64_t>(frame.quadWidth) + kGap) *
           (static_cast<std::int64_t>(frame.quadHeight) + kGap);
}

bool SpriteAtlas::Accepts(const BitmapImage& picture)
{
    return !picture.IsEmpty() && picture.HasAlpha() && !picture.IsBottomUp();
}

bool SpriteAtlas::Pack(const std::vector<Frame>& frames, std::int32_t maximumSide, bool powerOfTwo,
                       Layout& layout)
{
    if (frames.empty() || maximumSide < 1)
        return false;
    std::int64_t widest = 0;
    std::int64_t cells = 0;
    for (const Frame& frame : frames)
    {
        if (frame.width < 1 || frame.height < 1 || frame.quadWidth < frame.width ||
            frame.quadHeight < frame.height)
            return false;
        widest = std::max<std::int64_t>(widest, frame.quadWidth);
        cells += CellArea(frame);
    }
    if (widest > maximumSide ||
        cells > (static_cast<std::int64_t>(maximumSide) + kGap) * (maximumSide + kGap))
        return false;
    // A shelf's height is its tallest frame's, so taking the tallest first wastes little of it. Frames of
    // one height keep their order.
    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&frames](std::size_t a, std::size_t b)
                     { return frames[a].quadHeight > frames[b].quadHeight; });

    // Shelf widths from the widest frame to the limit: roughly square, and each power of two, where the
    // padding to powers of two may favour a narrower or wider texture. The smallest texture wins, then
    // the squarer one.
    std::vector<std::int64_t> shelfWidths = {
        widest, maximumSide, static_cast<std::int64_t>(std::ceil(std::sqrt(static_cast<double>(cells))))};
    for (std::int64_t side = 1; side < maximumSide; side *= 2)
        shelfWidths.push_back(side);
    bool found = false;
    std::int64_t bestArea = 0;
    std::int64_t bestSide = 0;
    std::vector<Place> places;
    for (std::int64_t shelfWidth : shelfWidths)
    {
        if (shelfWidth < widest || shelfWidth > maximumSide)
            continue;
        Extent extent;
        if (!PackShelves(frames, order, shelfWidth, maximumSide, places, extent))
            continue;
        if (powerOfTwo)
        {
            extent.width = OpenGLSprite::RoundUpToPowerOfTwo(static_cast<std::int32_t>(extent.width));
            extent.height = OpenGLSprite::RoundUpToPowerOfTwo(static_cast<std::int32_t>(extent.height));
            if (extent.width > maximumSide || extent.height > maximumSide)
                continue;
        }
        const std::int64_t area = extent.width * extent.height;
        const std::int64_t side = std::max(extent.width, extent.height);
        if (found && (area > bestArea || (area == bestArea && side >= bestSide)))
            continue;
        found = true;
        bestArea = area;
        bestSide = side;
        layout.width = static_cast<std::int32_t>(extent.width);
        layout.height = static_cast<std::int32_t>(extent.height);
        layout.places = places;
    }
    return found;
}

SpriteAtlas::~SpriteAtlas()
{
    Release();
}

void SpriteAtlas::Release()
{
    if (textureName != 0)
    {
        // Quads still queued may show this texture; they are drawn before it goes.
        SpriteBatch::Get().Flush();
        GLuint name = textureName;
        glDeleteTextures(1, &name);
        ReleaseTextureMemory(width, height);
    }
    textureName = 0;
    width = 0;
    height = 0;
}

bool SpriteAtlas::Create(const Layout& layout, const std::vector<const BitmapImage*>& pictures)
{
    Release();
    assert(pictures.size() == layout.places.size() && "SpriteAtlas::Create() needs one place per picture");
    if (layout.width < 1 || layout.height < 1 || pictures.size() != layout.places.size())
        return false;
    const std::size_t rowBytes = static_cast<std::size_t>(layout.width) * 4;
    for (std::size_t i = 0; i < pictures.size(); ++i)
    {
        const BitmapImage* picture = pictures[i];
        const Place& place = layout.places[i];
        if (picture == nullptr || !Accepts(*picture) || place.x < 0 || place.y < 0 ||
            static_cast<std::int64_t>(place.x) + picture->GetWidth() > layout.width ||
            static_cast<std::int64_t>(place.y) + picture->GetHeight() > layout.height)
        {
            assert(false && "SpriteAtlas::Create() was given a picture that does not fit its place");
            return false;
        }
    }
    const std::size_t stagingSize = rowBytes * static_cast<std::size_t>(layout.height);
    std::unique_ptr<std::uint8_t[]> staging(new (std::nothrow) std::uint8_t[stagingSize]);
    if (!staging)
    {
        EventLogger::Get().Stream() << "SpriteAtlas::Create: Memory Allocation Failed (" << layout.width
                                    << " x " << layout.height << ")\n";
        return false;
    }
    std::memset(staging.get(), 0, stagingSize);
    for (std::size_t i = 0; i < pictures.size(); ++i)
    {
        const BitmapImage& picture = *pictures[i];
        const Place& place = layout.places[i];
        const std::size_t pictureRow = static_cast<std::size_t>(picture.GetWidth()) * 4;
        for (std::int32_t row = 0; row < picture.GetHeight(); ++row)
            std::memcpy(staging.get() + static_cast<std::size_t>(place.y + row) * rowBytes +
                            static_cast<std::size_t>(place.x) * 4,
                        picture.GetMemoryRow(row), pictureRow);
    }

    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (CheckGLError(__FILE__, __LINE__, "SpriteAtlas::Create - glPixelStorei"))
        return false;
    GLuint name = 0;
    glGenTextures(1, &name);
    if (CheckGLError(__FILE__, __LINE__, "SpriteAtlas::Create - glGenTextures") || name == 0)
        return false;
    glBindTexture(GL_TEXTURE_2D, name);
    UseClampedLinearFiltering();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, layout.width, layout.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 staging.get());
    if (CheckGLError(__FILE__, __LINE__,
                     "SpriteAtlas::Create - glBindTexture, glTexParameteri, glTexImage2D"))
    {
        glDeleteTextures(1, &name);
        return false;
    }
    textureName = name;
    width = layout.width;
    height = layout.height;
    AddTextureMemory(width, height);
    return true;
}
} // namespace lumora
