// Fuzzes the sprite set file decoder: any bytes must be refused or decoded without crashing, hanging or
// allocating beyond what the file can justify or the set's budget allows. Shapes may be as large as an
// image can be, so fuzz.sh runs it with a memory limit.
#include "engine/graphics/BitmapImage.h"
#include "engine/graphics/OpenGLSpriteSetLoader.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace
{
constexpr std::int32_t kMaximumSide = lumora::BitmapImage::maximumDimension;

class CheckingSink : public lumora::ISpriteSetShapeSink
{
public:
    explicit CheckingSink(std::size_t fileSize) : fileSize(fileSize) {}

    bool BeginShapes(std::int32_t count) override
    {
        // The shape count may never exceed what the file could hold at 16 bytes a shape (none when
        // it ends after its header), nor the loader's budget.
        if (count < 0 || static_cast<std::size_t>(count) > fileSize / 16 ||
            count > lumora::OpenGLSpriteSetLoader::kMaximumShapes)
            std::abort();
        return true;
    }

    bool AddShape(std::int32_t, const lumora::BitmapImage& image,
                  const lumora::SpriteSetShapeHeader& shape) override
    {
        if (image.GetWidth() % 4 != 0 || image.GetWidth() > kMaximumSide + 3 ||
            image.GetHeight() > kMaximumSide || image.GetWidth() < shape.width || !image.HasAlpha())
            std::abort();
        pixels += static_cast<std::int64_t>(image.GetWidth()) * image.GetHeight();
        if (pixels > lumora::OpenGLSpriteSetLoader::kMaximumPixels)
            std::abort();
        return true;
    }

private:
    std::size_t fileSize;
    std::int64_t pixels = 0;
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
