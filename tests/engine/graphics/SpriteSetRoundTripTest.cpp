// Converts pictures into a sprite set file and reads it back through the engine's sprite set loader.
#include "engine/graphics/BitmapImage.h"
#include "engine/graphics/BitmapImageLoader_TGA.h"
#include "engine/graphics/OpenGLSpriteSetLoader.h"
#include "engine/graphics/SpriteSetConverter.h"
#include "tests/engine/graphics/ImageTestSupport.h"
#include "tests/engine/graphics/PspTestFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

using lumora::BitmapImage;
using namespace image_test;

namespace
{
// One shape as the loader delivered it: its header, its image size and its pixels copied four
// bytes each.
struct ReadShape
{
    lumora::SpriteSetShapeHeader header;
    int imageWidth = 0;
    int imageHeight = 0;
    Bytes rgba; // the decoded image as the loader made it, top row first
};

// Shapes are kept by index in a map, so a shape the loader leaves out shows up as a missing key
// rather than a shifted position.
class CollectingSink : public lumora::ISpriteSetShapeSink
{
public:
    bool BeginShapes(std::int32_t newCount) override
    {
        count = newCount;
        return true;
    }
    bool AddShape(std::int32_t index, const BitmapImage& image,
                  const lumora::SpriteSetShapeHeader& shape) override
    {
        ReadShape& read = shapes[index];
        read.header = shape;
        read.imageWidth = image.GetWidth();
        read.imageHeight = image.GetHeight();
        // Walks rows from y = 0 and copies each pixel's four bytes through GetPixelAddress,
        // padding columns included.
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
            {
                const std::uint8_t* p = image.GetPixelAddress(x, y);
                read.rgba.insert(read.rgba.end(), p, p + 4);
            }
        return true;
    }

    std::int32_t count = 0;
    std::map<std::int32_t, ReadShape> shapes;
};

// Four pictures in one folder are converted through a wildcard. The test expects shape indices 0
// to 3 to follow the names a to d.
TEST(SpriteSetRoundTripTest, TheLoaderReadsBackEveryConvertedShape)
{
    TempFolder pictures;
    TempFolder output;
    const std::string source = TestDataPath("tga/imagemagick/");
    ASSERT_TRUE(WriteFile(pictures.File("a.tga"), ReadFile(source + "im6_r32_bl.tga")));
    TgaFields invisible;
    invisible.width = 8;
    invisible.height = 8;
    invisible.bits = 32;
    // An 8 x 8 32-bit picture whose bytes are all zero, so every pixel has alpha 0.
    ASSERT_TRUE(WriteFile(pictures.File("b.tga"), MakeTga(invisible, Bytes(8 * 8 * 4, 0))));
    ASSERT_TRUE(WriteFile(pictures.File("c.psp"), Build(PspFile())));
    ASSERT_TRUE(WriteFile(pictures.File("d.tga"), ReadFile(source + "im6_u32_tl.tga")));
    const std::string destination = output.File("set.spr");

    LogCapture log;
    ASSERT_TRUE(lumora::SpriteSetConverter(pictures.File("*"), destination).Convert()) << log.Text();
    std::ifstream file(destination, std::ios::binary);
    CollectingSink sink;
    ASSERT_TRUE(lumora::OpenGLSpriteSetLoader().Read(file, destination, 4096, sink)) << log.Text();
    EXPECT_EQ(4, sink.count);
    // The fully transparent picture gives an empty shape, which the loader leaves out.
    EXPECT_EQ(0u, sink.shapes.count(1));
    ASSERT_EQ(3u, sink.shapes.size());

    const std::pair<int, std::string> tgaShapes[] = {{0, "im6_r32_bl.tga"}, {3, "im6_u32_tl.tga"}};
    for (const auto& [index, name] : tgaShapes)
    {
        SCOPED_TRACE(name);
        BitmapImage picture;
        ASSERT_TRUE(lumora::BitmapImageLoader_TGA().Load(source + name, picture));
        int minX, minY, maxX, maxY;
        picture.GetOpaqueBounds(minX, minY, maxX, maxY);
        const ReadShape& shape = sink.shapes.at(index);
        EXPECT_EQ(maxX - minX + 1, shape.header.width);
        EXPECT_EQ(maxY - minY + 1, shape.header.height);
        // The handle is half the picture's size minus the opaque box's corner, as in the writer
        // test.
        EXPECT_EQ(picture.GetWidth() / 2 - minX, shape.header.handle_x);
        EXPECT_EQ(picture.GetHeight() / 2 - minY, shape.header.handle_y);
        // The image width is the shape width rounded up to a multiple of 4, for example 5 becomes
        // 8.
        EXPECT_EQ((shape.header.width + 3) / 4 * 4, shape.imageWidth);
        int mismatches = 0;
        for (int y = 0; y < shape.imageHeight; ++y)
            for (int x = 0; x < shape.imageWidth; ++x)
            {
                const std::uint8_t* from = picture.GetPixelAddress(minX + x, minY + y);
                // Invisible pixels and the padding columns come back as transparent black.
                const Bytes expected =
                    (x < shape.header.width && from && from[3]) ? Bytes(from, from + 4) : Bytes(4, 0);
                const std::size_t at = (static_cast<std::size_t>(y) * shape.imageWidth + x) * 4;
                mismatches += expected != Bytes(shape.rgba.begin() + at, shape.rgba.begin() + at + 4);
            }
        EXPECT_EQ(0, mismatches);
    }

    // The PSP picture: its mask hides only the top-left pixel.
    const ReadShape& psp = sink.shapes.at(2);
    EXPECT_EQ(2, psp.header.width);
    EXPECT_EQ(2, psp.header.height);
    // The PSP shape is 2 x 2 in a 4-wide image, so row 1 starts at byte 16. Alphas 128 and 1 must
    // come back unchanged.
    EXPECT_EQ(Bytes({0, 0, 0, 0, 11, 21, 31, 255}), Bytes(psp.rgba.begin(), psp.rgba.begin() + 8));
    EXPECT_EQ(Bytes({12, 22, 32, 128, 13, 23, 33, 1}), Bytes(psp.rgba.begin() + 16, psp.rgba.begin() + 24));
}
} // namespace
