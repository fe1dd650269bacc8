// The sprite set loader's budgets: files that declare more shapes or pixels than any art needs are refused
// before the memory is taken, with the path and the numbers.
#include "engine/graphics/OpenGLSpriteSetLoader.h"

#include "engine/graphics/BitmapImage.h"
#include "engine/graphics/SpriteTestSupport.h"
#include "engine/system/RegularFile.h"
#include "tests/engine/system/ScopedTestEnvironment.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace lumora
{
namespace
{
using sprite_test::LogCapture;
using sprite_test::SpriteFileBuilder;

class CountingSink : public ISpriteSetShapeSink
{
public:
    bool BeginShapes(std::int32_t count) override
    {
        announced = count;
        return true;
    }
    bool AddShape(std::int32_t, const BitmapImage& image, const SpriteSetShapeHeader&) override
    {
        ++shapes;
        pixels += static_cast<std::int64_t>(image.GetWidth()) * image.GetHeight();
        return true;
    }

    std::int32_t announced = -1;
    int shapes = 0;
    std::int64_t pixels = 0;
};

// count shapes of width x height with every row empty: four bytes a row, whatever the width.
void AddEmptyShapes(SpriteFileBuilder& file, int count, std::int32_t width, std::int32_t height)
{
    for (int i = 0; i < count; ++i)
    {
        file.Shape(width, height);
        for (std::int32_t row = 0; row < height; ++row)
            file.EndRow();
    }
}

TEST(SpriteSetLoaderBudgetTest, DecodedPixelsPerSetAreBounded)
{
    const std::int64_t budget = OpenGLSpriteSetLoader::kMaximumPixels;
    const struct
    {
        const char* name;
        std::vector<std::array<std::int32_t, 3>> groups; // count, width, height
        bool loads;
        const char* message;
    } cases[] = {
        // 262 KB that used to take 2.57 GB and load " - OK".
        {"eight empty 8192 x 8192 shapes",
         {{8, 8192, 8192}},
         false,
         "OpenGLSpriteSetLoader::InitialiseImageBuffer: Sprite Set Too Large test.spr - shape 0 is 8192 x "
         "8192, "
         "which would bring the set to 67108864 pixels; the limit is 16777216"},
        // The largest generated set, the Dreadnought's: 83 shapes up to 310 x 312.
        {"art the size of the largest set", {{83, 312, 312}}, true, nullptr},
        {"exactly the budget", {{4, 2048, 2048}}, true, nullptr},
        {"one row beyond it",
         {{4, 2048, 2048}, {1, 4, 1}},
         false,
         "OpenGLSpriteSetLoader::InitialiseImageBuffer: Sprite Set Too Large test.spr - shape 4 is 4 x 1, "
         "which would bring the set to 16777220 pixels; the limit is 16777216"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        int total = 0;
        for (const auto& group : c.groups)
            total += group[0];
        SpriteFileBuilder file;
        file.Header(total);
        for (const auto& group : c.groups)
            AddEmptyShapes(file, group[0], group[1], group[2]);
        std::istringstream in(std::string(file.bytes.begin(), file.bytes.end()));
        CountingSink sink;
        LogCapture log;
        EXPECT_EQ(c.loads, OpenGLSpriteSetLoader().Read(in, "test.spr", BitmapImage::maximumDimension, sink));
        if (c.loads)
        {
            EXPECT_EQ(total, sink.shapes);
            EXPECT_LE(sink.pixels, budget);
            EXPECT_EQ("", log.Text());
        }
        else
        {
            EXPECT_EQ(c.message, log.Text());
        }
    }
}

TEST(SpriteSetLoaderBudgetTest, AHugeShapeCountInASparseFileIsRefusedBeforeTheSpritesAreMade)
{
    // A valid header declaring 100 million shapes, followed by 2 GB of holes: the file could hold them
    // all, so only the budget stops the sprite array from being sized for them.
    lumora_test::TemporaryFolder folder;
    const std::string path = folder.Path() + "/sparse.spr";
    SpriteFileBuilder file;
    file.Header(100000000);
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.bytes.data()),
                  static_cast<std::streamsize>(file.bytes.size()));
    }
    ASSERT_EQ(0, ::truncate(path.c_str(), 2000000000LL));
    RegularFile regular;
    ASSERT_TRUE(regular.Open(path));
    CountingSink sink;
    LogCapture log;
    EXPECT_FALSE(OpenGLSpriteSetLoader().Read(regular.Stream(), path, BitmapImage::maximumDimension, sink));
    EXPECT_EQ(-1, sink.announced) << "no sprites may be made for the declared count";
    EXPECT_TRUE(log.Contains("OpenGLSpriteSetLoader::InitialiseSpriteBank: Invalid File Format " + path +
                             " - Too many shapes (no of shapes 100000000, the limit is 4096)"))
        << log.Text();
    EXPECT_TRUE(log.Contains("no_of_shapes: 100000000")) << "the header dump comes first";
}
} // namespace
} // namespace lumora
