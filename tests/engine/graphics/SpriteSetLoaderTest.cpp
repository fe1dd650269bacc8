// Sprite set file decoding: header checks, run-length rows, malformed and hostile files, and loading into
// textured sprites.
#include "engine/graphics/OpenGLSpriteSetLoader.h"

#include "engine/graphics/BitmapImage.h"
#include "engine/graphics/OpenGLSpriteSet.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/graphics/SpriteSetWriter.h"
#include "engine/graphics/SpriteTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace lumora
{
namespace
{
using sprite_test::LogCapture;
using sprite_test::SpriteFileBuilder;

// Holds one shape as the loader passed it to the sink: its index, its header, the size of the
// image that was made and a copy of that image's pixel buffer.
struct DecodedShape
{
    // The index is the shape's position in the file, so shapes the loader leaves out leave gaps.
    // In the test with two empty shapes first, the solid shape arrives as index 2.
    std::int32_t index = 0;
    SpriteSetShapeHeader header;
    // The image's own size, which can exceed header.width. A 5-wide shape gets an 8-wide image, so
    // rows in pixels are imageWidth * 4 bytes apart.
    int imageWidth = 0;
    int imageHeight = 0;
    std::vector<std::uint8_t> pixels;

    // RGBA of (x, y), or all zero outside.
    std::array<int, 4> At(int x, int y) const
    {
        // Coordinates outside the image, negative ones included, read as transparent black. Tests
        // can then probe past the padded width without guarding each lookup.
        if (x < 0 || y < 0 || x >= imageWidth || y >= imageHeight)
            return {0, 0, 0, 0};
        // Four bytes a pixel, rows packed and top row first (the sink checks the image is not
        // bottom-up). For example, (3, 2) in an 8-wide image starts at (2 * 8 + 3) * 4 = 76.
        const std::size_t at = (static_cast<std::size_t>(y) * imageWidth + x) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }
};

// Records whether the loader announced a count, the count itself and every shape handed over. Both
// callbacks return true, so the sink never makes the loader stop.
class RecordingSink : public ISpriteSetShapeSink
{
public:
    bool BeginShapes(std::int32_t count) override
    {
        began = true;
        announced = count;
        return true;
    }
    bool AddShape(std::int32_t index, const BitmapImage& image, const SpriteSetShapeHeader& header) override
    {
        DecodedShape shape;
        shape.index = index;
        shape.header = header;
        shape.imageWidth = image.GetWidth();
        shape.imageHeight = image.GetHeight();
        // At relies on four bytes a pixel, top row first, so every image must carry alpha and must
        // not be stored bottom-up.
        EXPECT_TRUE(image.HasAlpha());
        EXPECT_FALSE(image.IsBottomUp());
        // The sink only receives the image by reference for the call, so its bytes are copied into
        // the record.
        shape.pixels.assign(image.GetPixels(), image.GetPixels() + image.GetBufferSize());
        shapes.push_back(std::move(shape));
        return true;
    }

    // Stays false when the loader refuses the file before announcing any count, as every bad
    // header must.
    bool began = false;
    // The count given to BeginShapes. Tests compare it with the declared count and with what the
    // file's size could hold.
    std::int32_t announced = 0;
    std::vector<DecodedShape> shapes;
};

// Only names the stream in log messages; Decode reads from memory, so no file by this name is
// opened.
const std::string kPath = "test.spr";

// Wraps the bytes in a string stream and returns the loader's Read result. The maximum side is
// 1024 unless a test passes another.
bool Decode(const sprite_test::Bytes& bytes, RecordingSink& sink, std::int32_t maximumSide = 1024)
{
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    OpenGLSpriteSetLoader loader;
    return loader.Read(in, kPath, maximumSide, sink);
}

// Each case breaks header fields. The loader must refuse before BeginShapes, dump the header first
// and then report the first check that failed. The "sH2" case breaks every field yet is reported
// for its prefix, so the prefix is checked first.
TEST(SpriteSetLoaderTest, RejectedHeadersDumpTheHeaderThenNameTheFirstFailedCheck)
{
    const struct
    {
        const char* prefix;
        std::uint8_t version;
        std::uint8_t encoding;
        std::int32_t flags;
        std::int32_t shapes;
        const char* detail;
    } cases[] = {
        {"SH3", 1, 0, 0, 1, "Invalid ShapeBank header (SH2 prefix not found)"},
        {"sH2", 2, 1, 1, 0, "Invalid ShapeBank header (SH2 prefix not found)"},
        {"SH2", 2, 0, 0, 1, "Invalid version (must be 1)"},
        {"SH2", 1, 1, 0, 1, "Invalid encoding (must be 0)"},
        {"SH2", 1, 0, 4, 1, "Invalid flags (must be 0)"},
        {"SH2", 1, 0, 0, 0, "No shapes present (no of shapes < 1)"},
        {"SH2", 1, 0, 0, -7, "No shapes present (no of shapes < 1)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.detail);
        SpriteFileBuilder file;
        // A valid 4 x 1 shape follows the header, so only the header can be at fault.
        file.Header(c.shapes, c.prefix, c.version, c.encoding, c.flags).SolidShape(4, 1, 1, 2, 3);
        RecordingSink sink;
        LogCapture log;
        EXPECT_FALSE(Decode(file.bytes, sink));
        EXPECT_FALSE(sink.began);
        const std::string text = log.Text();
        const std::string error =
            std::string("OpenGLSpriteSetLoader::InitialiseSpriteBank: Invalid File Format ") + kPath + " - " +
            c.detail;
        // Including the prefix's first character shows the dump prints the bytes actually read,
        // for example 'S' for "SH3" but 's' for "sH2".
        const std::size_t dump =
            text.find("Opening SHB file: " + kPath + "\n    password1:    " + std::string(1, c.prefix[0]));
        ASSERT_NE(dump, std::string::npos) << text;
        // The count is printed as the signed value read, so -7 appears as -7.
        EXPECT_NE(text.find("\n    no_of_shapes: " + std::to_string(c.shapes) + "\n"), std::string::npos);
        EXPECT_NE(text.find("\n    filler[45]:   <ignored>\n"), std::string::npos);
        EXPECT_GT(text.find(error), dump) << text;
    }
}

// Each 1 x 1 solid shape takes 32 bytes: a 16-byte shape header, then skip, count, one pixel and a
// row end. The announced count must lie between the shapes present and (file size - 66) / 16,
// since each shape needs at least a 16-byte header. For {10, 3} the file is 162 bytes, so the
// count must be 3 to 6. For {5, 0} it must be exactly 0.
TEST(SpriteSetLoaderTest, ATruncatedFileKeepsItsShapesWithoutSizingTheSetFromItsCount)
{
    const struct
    {
        std::int32_t declared;
        int complete; // 1 x 1 shapes actually in the file, 32 bytes each
    } cases[] = {{10, 3}, {2, 1}, {1000000, 1}, {INT_MAX, 2}, {5, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.declared << " declared, " << c.complete << " present");
        SpriteFileBuilder file;
        file.Header(c.declared);
        for (int i = 0; i < c.complete; ++i)
            file.SolidShape(1, 1, static_cast<std::uint8_t>(10 + i), 2, 3);
        RecordingSink sink;
        LogCapture log;
        EXPECT_FALSE(Decode(file.bytes, sink));
        ASSERT_TRUE(sink.began);
        EXPECT_GE(sink.announced, c.complete);
        EXPECT_LE(sink.announced, (static_cast<std::int64_t>(file.bytes.size()) - 66) / 16)
            << "the sprite array must be no larger than the file could fill";
        ASSERT_EQ(sink.shapes.size(), static_cast<std::size_t>(c.complete));
        for (int i = 0; i < c.complete; ++i)
            EXPECT_EQ(sink.shapes[i].At(0, 0), (std::array<int, 4>{10 + i, 2, 3, 255}));
        EXPECT_TRUE(log.Contains("OpenGLSpriteSetLoader::ReadShapeHeader: Unexpected End Of File " + kPath))
            << log.Text();
    }
    // One 0 x 0 shape declared and present makes 82 bytes: (82 - 66) / 16 = 1, so the full count
    // fits. The load succeeds even though no shape reaches the sink.
    SpriteFileBuilder exact;
    exact.Header(1).Shape(0, 0);
    RecordingSink sink;
    EXPECT_TRUE(Decode(exact.bytes, sink));
    EXPECT_EQ(sink.announced, 1);
}

TEST(SpriteSetLoaderTest, ShortFilesFailWithTheStepThatRanOut)
{
    // Two shapes: a 4 x 2 one with one run, then a 4 x 1 one; and the first of them alone.
    SpriteFileBuilder pair;
    pair.Header(2).Shape(4, 2).Run(0, 2, 9, 9, 9, 255).EndRow().EndRow().Shape(4, 1).EndRow();
    SpriteFileBuilder single;
    single.Header(1).Shape(4, 2).Run(0, 2, 9, 9, 9, 255).EndRow().EndRow();
    const std::size_t firstShape = 66;
    // Header 66, shape header 16, run skip 4, run count 4, two pixels 8, two row ends 4 + 4: the
    // second shape starts at byte 106. The pair adds its 16-byte header and one row end, making
    // 126.
    const std::size_t secondShape = firstShape + 16 + 4 + 4 + 8 + 4 + 4;
    ASSERT_EQ(pair.bytes.size(), secondShape + 16 + 4);
    // Each case keeps the first keep bytes. "Inside a pixel" keeps 66 + 16 + 8 + 6 = 96, which
    // ends two bytes into the run's second pixel. "Before the last row closes" keeps 104, halfway
    // through the second row end.
    const struct
    {
        const char* name;
        const SpriteFileBuilder& file;
        std::size_t keep;
        const char* expected;
    } cases[] = {
        {"empty file", single, 0, "OpenGLSpriteSetLoader::ReadHeader: Unexpected End Of File test.spr"},
        {"inside the filler", single, 40,
         "OpenGLSpriteSetLoader::ReadHeader: Unexpected End Of File test.spr"},
        {"inside a pixel", single, firstShape + 16 + 8 + 6,
         "OpenGLSpriteSetLoader::ReadShapeData: Unexpected End Of File test.spr"},
        {"before the last row closes", single, secondShape - 2,
         "OpenGLSpriteSetLoader::ReadShapeData: Unexpected End Of File test.spr"},
        {"inside the second shape header", pair, secondShape + 10,
         "OpenGLSpriteSetLoader::ReadShapeHeader: Unexpected End Of File test.spr"},
        {"before the second shape's row", pair, secondShape + 16,
         "OpenGLSpriteSetLoader::ReadShapeData: Unexpected End Of File test.spr"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const sprite_test::Bytes& all = c.file.bytes;
        // Every case must really cut the file short.
        ASSERT_LT(c.keep, all.size());
        sprite_test::Bytes bytes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(c.keep));
        RecordingSink sink;
        LogCapture log;
        EXPECT_FALSE(Decode(bytes, sink));
        EXPECT_TRUE(log.Contains(c.expected)) << log.Text();
    }
}

TEST(SpriteSetLoaderTest, RowsAreDecodedFromSkipsRunsAndRowEnds)
{
    SpriteFileBuilder file;
    // Trace of row 2: skip 1 and one pixel put (50, 60, 70, 80) at column 1 and leave x at 2. Skip
    // 1 with count 0 moves x to 3. With count -3, x stays at 3, so the last run's pixel lands on
    // column 3.
    file.Header(1)
        .Shape(5, 3, 2, 1)
        .Run(3, 2, 10, 20, 30, 40) // row 0: columns 3 and 4
        .EndRow()
        .EndRow() // row 1: nothing
        .Run(1, 1, 50, 60, 70, 80)
        .Run(1, 0, 1, 1, 1, 1) // count 0: nothing follows, x still moves by the skip
        .Run(0, -3, 1, 1, 1, 1)
        .Run(0, 1, 90, 91, 92, 93) // row 2: columns 1 and 3
        .EndRow();
    RecordingSink sink;
    ASSERT_TRUE(Decode(file.bytes, sink));
    ASSERT_EQ(sink.shapes.size(), 1u);
    const DecodedShape& shape = sink.shapes[0];
    // 5 rounds up to 8. The table's (5, 0) and (7, 2) fall in the padding and must stay clear.
    EXPECT_EQ(shape.imageWidth, 8) << "widths are rounded up to a multiple of 4";
    EXPECT_EQ(shape.imageHeight, 3);
    EXPECT_EQ(shape.header.width, 5);
    EXPECT_EQ(shape.header.handle_x, 2);
    EXPECT_EQ(shape.header.handle_y, 1);
    const struct
    {
        int x, y;
        std::array<int, 4> rgba;
    } expected[] = {
        {0, 0, {0, 0, 0, 0}}, {2, 0, {0, 0, 0, 0}},     {3, 0, {10, 20, 30, 40}}, {4, 0, {10, 20, 30, 40}},
        {5, 0, {0, 0, 0, 0}}, {3, 1, {0, 0, 0, 0}},     {0, 2, {0, 0, 0, 0}},     {1, 2, {50, 60, 70, 80}},
        {2, 2, {0, 0, 0, 0}}, {3, 2, {90, 91, 92, 93}}, {7, 2, {0, 0, 0, 0}},
    };
    for (const auto& e : expected)
        EXPECT_EQ(shape.At(e.x, e.y), e.rgba) << "at (" << e.x << ", " << e.y << ")";
}

TEST(SpriteSetLoaderTest, PixelsOutsideTheImageAreReadAndDropped)
{
    SpriteFileBuilder file;
    // The four huge skips would overflow a 32-bit x; their pixels are read but never written.
    file.Header(2)
        .Shape(4, 2)
        .Run(-2, 3, 1, 2, 3, 4) // x = -2, -1, 0: only column 0 lands
        .Run(6, 2, 5, 6, 7, 8)  // x = 7, 8: beyond the width
        .EndRow()
        .Run(INT_MAX, 1, 9, 9, 9, 9) // huge skips must not overflow x
        .Run(INT_MAX, 1, 9, 9, 9, 9)
        .Run(INT_MIN, 1, 9, 9, 9, 9)
        .Run(INT_MIN, 1, 9, 9, 9, 9)
        .EndRow()
        .SolidShape(4, 1, 11, 12, 13);
    // Pixels left or right of the shape are consumed and dropped without failing the load.
    RecordingSink sink;
    ASSERT_TRUE(Decode(file.bytes, sink));
    ASSERT_EQ(sink.shapes.size(), 2u);
    const DecodedShape& shape = sink.shapes[0];
    const std::array<int, 4> clear{0, 0, 0, 0};
    EXPECT_EQ(shape.At(0, 0), (std::array<int, 4>{1, 2, 3, 4}));
    for (int x = 1; x < 4; ++x)
        EXPECT_EQ(shape.At(x, 0), clear);
    // The skips add up exactly (2^31 - 1, +1, 2^31 - 1, +1, -2^31, +1, -2^31) to column 1.
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(shape.At(x, 1), x == 1 ? (std::array<int, 4>{9, 9, 9, 9}) : clear) << "column " << x;
    EXPECT_EQ(sink.shapes[1].At(3, 0), (std::array<int, 4>{11, 12, 13, 255})) << "the stream stayed in step";
}

TEST(SpriteSetLoaderTest, ShapesWithoutPixelsAreSkippedWithoutData)
{
    SpriteFileBuilder file;
    // The two shapes with a zero or negative side are written as shape headers only, with no row
    // ends. The loader must read no row data for them, still count them in the announced 3 and
    // pass only the third shape to the sink.
    file.Header(3).Shape(0, 10).Shape(7, -1).SolidShape(4, 1, 1, 2, 3);
    RecordingSink sink;
    ASSERT_TRUE(Decode(file.bytes, sink));
    EXPECT_EQ(sink.announced, 3);
    ASSERT_EQ(sink.shapes.size(), 1u);
    EXPECT_EQ(sink.shapes[0].index, 2);
}

TEST(SpriteSetLoaderTest, OversizedShapesAreRefusedBeforeTheirImageIsMade)
{
    const struct
    {
        const char* name;
        std::int32_t width, height;
        const char* expected;
    } cases[] = {
        {"too wide", 1025, 1,
         "OpenGLSpriteSetLoader::InitialiseImageBuffer: Maximum Texture Size Exceeded test.spr"},
        {"too high", 4, 1025,
         "OpenGLSpriteSetLoader::InitialiseImageBuffer: Maximum Texture Size Exceeded test.spr"},
        {"widest int", INT_MAX, 1,
         "OpenGLSpriteSetLoader::InitialiseImageBuffer: Maximum Texture Size Exceeded"},
        // 1000 rows need at least 4000 bytes; the file holds far fewer.
        {"more rows than the file holds", 1024, 1000,
         "OpenGLSpriteSetLoader::ReadShapeData: Unexpected End Of File"},
    };
    // Each file holds one shape header and a single row end, so none of them holds all the rows it
    // declares.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SpriteFileBuilder file;
        file.Header(1).Shape(c.width, c.height).EndRow();
        RecordingSink sink;
        LogCapture log;
        EXPECT_FALSE(Decode(file.bytes, sink, 1024));
        EXPECT_TRUE(log.Contains(c.expected)) << log.Text();
        // No log line from BitmapImage::CreateBuffer may appear, so each refusal comes before an
        // image is made. This includes the 1024 x 1000 case, which is within the size limit.
        EXPECT_FALSE(log.Contains("BitmapImage::CreateBuffer")) << "no image may be attempted";
        EXPECT_TRUE(sink.shapes.empty());
    }
    // Exactly the limit is fine.
    SpriteFileBuilder edge;
    // A width equal to maximumSide is accepted. Since 1024 is already a multiple of 4, the image
    // is exactly 1024 wide.
    edge.Header(1).Shape(1024, 1).EndRow();
    RecordingSink sink;
    EXPECT_TRUE(Decode(edge.bytes, sink, 1024));
    ASSERT_EQ(sink.shapes.size(), 1u);
    EXPECT_EQ(sink.shapes[0].imageWidth, 1024);
}

TEST(SpriteSetLoaderTest, ReadsWhatTheWriterWrites)
{
    // A 64 x 64 picture visible only in (10, 20) to (29, 39), with a hole, stored bottom-up.
    BitmapImage picture;
    ASSERT_TRUE(picture.Create(64, 64, true, true));
    picture.Clear();
    for (int y = 20; y < 40; ++y)
        for (int x = 10; x < 30; ++x)
            if (!(x == 15 && y == 25))
                picture.SetPixel(x, y, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 200);
    sprite_test::TempFolder folder;
    const std::string path = folder.File("written.spr");
    SpriteSetWriter writer;
    ASSERT_TRUE(writer.Create(path));
    ASSERT_TRUE(writer.WriteShape(picture));
    ASSERT_TRUE(writer.WriteShape(picture));
    ASSERT_TRUE(writer.Complete());

    std::ifstream file(path, std::ios::binary);
    RecordingSink sink;
    OpenGLSpriteSetLoader loader;
    ASSERT_TRUE(loader.Read(file, path, 1024, sink));
    ASSERT_EQ(sink.shapes.size(), 2u);
    // The second copy is checked so that the first shape's record must have been consumed exactly
    // for this one to decode.
    const DecodedShape& shape = sink.shapes[1];
    EXPECT_EQ(shape.header.width, 20);
    EXPECT_EQ(shape.header.height, 20);
    // The handle is the picture's centre measured from the visible box's corner: 64 / 2 - 10 = 22
    // and 64 / 2 - 20 = 12.
    EXPECT_EQ(shape.header.handle_x, 22);
    EXPECT_EQ(shape.header.handle_y, 12);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
        {
            // The hole at picture (15, 25) is shape (5, 5) once the box's corner (10, 20) is
            // subtracted.
            const bool hole = x == 5 && y == 5;
            const std::array<int, 4> expected =
                hole ? std::array<int, 4>{0, 0, 0, 0} : std::array<int, 4>{x + 10, y + 20, 7, 200};
            ASSERT_EQ(shape.At(x, y), expected) << "at (" << x << ", " << y << ")";
        }
}

TEST(SpriteSetLoaderTest, AFileThatCannotBeOpenedIsNamedWithTheSystemsReason)
{
    char folderTemplate[] = "/tmp/spriteloopXXXXXX";
    ASSERT_NE(::mkdtemp(folderTemplate), nullptr);
    const std::string loop = std::string(folderTemplate) + "/loop.spr";
    // A link to itself makes opening fail with the system's loop error, giving a second distinct
    // reason text.
    ASSERT_EQ(::symlink(loop.c_str(), loop.c_str()), 0);
    const struct
    {
        std::string path;
        std::string reason;
    } cases[] = {
        {"/nonexistent/folder/ship.spr", "No such file or directory"},
        {loop, "Too many levels of symbolic links"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        OpenGLSpriteSet set;
        OpenGLSpriteSetLoader loader;
        LogCapture log;
        EXPECT_FALSE(loader.Load(c.path, set));
        // The whole log must be this single line, with the path followed by the system's reason.
        EXPECT_EQ(log.Text(), "OpenGLSpriteSetLoader::: Unable To Open File " + c.path + " - " + c.reason);
    }
    ::unlink(loop.c_str());
    ::rmdir(folderTemplate);
}

class SpriteSetLoadTest : public ::testing::Test
{
protected:
    // Tests in this fixture draw with OpenGL, so they are skipped when no test window can be
    // obtained.
    void SetUp() override
    {
        window = sprite_test::GLTestWindow::Get();
        if (window == nullptr)
            GTEST_SKIP() << "no display";
    }

    sprite_test::GLTestWindow* window = nullptr;
    sprite_test::TempFolder folder;
};

TEST_F(SpriteSetLoadTest, FailureOnAShapeKeepsTheSpritesBeforeIt)
{
    SpriteFileBuilder file;
    file.Header(10);
    for (int i = 0; i < 3; ++i)
        file.SolidShape(4, 4, 200, 10, 10);
    file.Shape(4, 2).Run(0, 4, 1, 1, 1, 255); // the file ends inside shape 3
    const std::string path = folder.File("broken.spr");
    sprite_test::WriteFile(path, file.bytes);

    OpenGLSpriteSet set;
    LogCapture log;
    EXPECT_FALSE(set.LoadFromFile(path));
    EXPECT_TRUE(log.Contains("OpenGLSpriteSetLoader::ReadShapeData: Unexpected End Of File " + path))
        << log.Text();
    // The set is sized from the declared count: all ten sprites exist, but only the three decoded
    // ones have a texture.
    ASSERT_EQ(set.GetSpriteCount(), 10u);
    for (unsigned int i = 0; i < 10; ++i)
        EXPECT_EQ(set.GetOpenGLSprite(i)->GetTextureName() != 0, i < 3) << "sprite " << i;
    // An index equal to the count gives null.
    EXPECT_EQ(set.GetSprite(10), nullptr);

    window->Clear(0, 0, 0);
    const RenderStyleStandard style;
    EXPECT_TRUE(set.GetSprite(2)->Draw(10, 10, style));
    EXPECT_TRUE(set.GetSprite(5)->Draw(40, 40, style)) << "an empty sprite draws nothing and succeeds";
    // Sprite 2 is a solid 4 x 4 of (200, 10, 10) drawn at (10, 10), so (11, 11) lies inside it.
    // Empty sprite 5 leaves (41, 41) black.
    EXPECT_TRUE(sprite_test::Near(window->Read(11, 11), 200, 10, 10)) << window->Read(11, 11);
    EXPECT_TRUE(sprite_test::Near(window->Read(41, 41), 0, 0, 0));

    // Ten shapes declared, three small ones present: too short for ten shape headers, yet the three
    // are kept.
    SpriteFileBuilder small;
    small.Header(10);
    for (int i = 0; i < 3; ++i)
        small.SolidShape(1, 1, 50, 60, 70);
    sprite_test::WriteFile(path, small.bytes);
    OpenGLSpriteSet truncated;
    EXPECT_FALSE(truncated.LoadFromFile(path));
    EXPECT_TRUE(log.Contains("OpenGLSpriteSetLoader::ReadShapeHeader: Unexpected End Of File " + path))
        << log.Text();
    // 66 + 3 * 32 = 162 bytes leave 96 bytes for shapes. At 16 bytes a shape header that is at
    // most 6 sprites.
    ASSERT_GE(truncated.GetSpriteCount(), 3u);
    EXPECT_LE(truncated.GetSpriteCount(), 6u) << "no more sprites than 96 bytes of shapes could hold";
    for (unsigned int i = 0; i < 3; ++i)
        EXPECT_NE(truncated.GetOpenGLSprite(i)->GetTextureName(), 0u) << "sprite " << i;
}

TEST_F(SpriteSetLoadTest, ShapeWidthIsReportedWhileTheQuadKeepsItsPaddedSize)
{
    SpriteFileBuilder file;
    file.Header(2).SolidShape(5, 3, 1, 2, 3).SolidShape(4, 4, 1, 2, 3);
    const std::string path = folder.File("five.spr");
    sprite_test::WriteFile(path, file.bytes);
    OpenGLSpriteSet set;
    LogCapture log;
    ASSERT_TRUE(set.LoadFromFile(path)) << log.Text();
    const OpenGLSprite* five = set.GetOpenGLSprite(0);
    EXPECT_EQ(five->GetWidth(), 5);
    EXPECT_EQ(five->GetHeight(), 3);
    // The quad is padded to multiples of 4 on both sides: 5 x 3 becomes 8 x 4, while 4 stays 4.
    EXPECT_EQ(five->GetQuadWidth(), 8);
    EXPECT_EQ(five->GetQuadHeight(), 4);
    EXPECT_EQ(set.GetOpenGLSprite(1)->GetQuadWidth(), 4);
    // Both frames are in the set's atlas, which holds the padded quads.
    EXPECT_EQ(set.GetOpenGLSprite(1)->GetTextureName(), five->GetTextureName());
    // The padded quad must fit inside the atlas from the sprite's texture position.
    EXPECT_GE(five->GetTextureWidth(), five->GetTextureX() + 8);
    EXPECT_GE(five->GetTextureHeight(), five->GetTextureY() + 4);

    // Loading again replaces the sprites: the array is emptied and sized afresh.
    SpriteFileBuilder one;
    one.Header(1).SolidShape(8, 8, 9, 9, 9);
    sprite_test::WriteFile(path, one.bytes);
    ASSERT_TRUE(set.LoadFromFile(path));
    EXPECT_EQ(set.GetSpriteCount(), 1u);
    EXPECT_EQ(set.GetOpenGLSprite(0)->GetWidth(), 8);
}
} // namespace
} // namespace lumora
