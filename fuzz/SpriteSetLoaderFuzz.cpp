// Fuzzes the sprite set file decoder: any bytes must be refused or decoded without crashing, hanging or
// allocating beyond what the file can justify.
#include "engine/graphics/BitmapImage.h"
#include "engine/graphics/OpenGLSpriteSetLoader.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace
{
constexpr std::int32_t kMaximumSide = 512;

class CheckingSink : public lumora::ISpriteSetShapeSink
{
public:
    explicit CheckingSink(std::size_t fileSize) : fileSize(fileSize) {}

    bool BeginShapes(std::int32_t count) override
    {
        // The shape count may never exceed what the file could hold at 16 bytes a shape (none when
        // it ends after its header).
        if (count < 0 || static_cast<std::size_t>(count) > fileSize / 16)
            std::abort();
        return true;
    }

    bool AddShape(std::int32_t, const lumora::BitmapImage& image,
                  const lumora::SpriteSetShapeHeader& shape) override
    {
        if (image.GetWidth() % 4 != 0 || image.GetWidth() > kMaximumSide + 3 ||
            image.GetHeight() > kMaximumSide || image.GetWidth() < shape.width || !image.HasAlpha())
            std::abort();
        return true;
    }

private:
    std::size_t fileSize;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    CheckingSink sink(size);
    lumora::OpenGLSpriteSetLoader loader;
    loader.Read(in, "fuzz.spr", kMaximumSide, sink);
    return 0;
}
