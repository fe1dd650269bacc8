// Tests of the sprite set writer: the header, trimming and handles, run records byte for byte, and write
// errors.
#include "engine/graphics/SpriteSetWriter.h"

#include "engine/graphics/BitmapImage.h"
#include "tests/engine/graphics/ImageTestSupport.h"
#include "tests/engine/graphics/SpriteSetFileReader.h"

#include <gtest/gtest.h>

using lumora::BitmapImage;
using lumora::SpriteSetWriter;
using namespace image_test;

namespace
{
// One pixel as the four channel values Paint hands to SetPixel, red first and alpha last.
struct Rgba
{
    std::uint8_t r, g, b, a;
};

// Paints a picture from rows of pixels; '.' is fully transparent black.
void Paint(BitmapImage& image, const std::vector<std::vector<Rgba>>& rows, bool bottomUp = false)
{
    // The width comes from the first row and the height from the row count, so every row must be
    // as long as the first and the list must not be empty. The third argument is true here; the
    // write-error test passes false and the writer refuses that picture.
    ASSERT_TRUE(
        image.Create(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), true, bottomUp));
    // The row index goes straight to SetPixel, so the first listed row is row 0 whether or not the
    // memory is bottom-up.
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
        {
            const Rgba& p = rows[y][x];
            image.SetPixel(static_cast<int>(x), static_cast<int>(y), p.r, p.g, p.b, p.a);
        }
}

// It uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
// void. The file is read before returning, since the TempFolder, and the file with it, is removed
// when this function ends.
Bytes WriteOneSet(const std::vector<const BitmapImage*>& images)
{
    TempFolder folder;
    const std::string path = folder.File("set.spr");
    SpriteSetWriter writer;
    EXPECT_TRUE(writer.Create(path));
    for (const BitmapImage* image : images)
        EXPECT_TRUE(writer.WriteShape(*image));
    EXPECT_TRUE(writer.Complete());
    return ReadFile(path);
}

// The channel bytes all differ, so any misplaced pixel shows in a byte comparison. C has alpha 1
// to show that any non-zero alpha makes a pixel visible.
const Rgba T{0, 0, 0, 0};
const Rgba A{1, 2, 3, 255};
const Rgba B{4, 5, 6, 128};
const Rgba C{7, 8, 9, 1};
const Rgba X{10, 11, 12, 200};
// Colour under zero alpha must still count as transparent.
const Rgba Hidden{99, 99, 99, 0};

TEST(SpriteSetWriterTest, HeaderHoldsPrefixVersionCountAndLargestTrimmedSize)
{
    LogCapture log;
    TempFolder folder;
    const std::string path = folder.File("set.spr");
    SpriteSetWriter writer;
    ASSERT_TRUE(writer.Create(path));
    BitmapImage wide, tall;
    Paint(wide, {{A, A, A, A}});
    Paint(tall, {{T, A, T, T}, {T, A, T, T}, {T, B, T, T}});
    ASSERT_TRUE(writer.WriteShape(wide));
    ASSERT_TRUE(writer.WriteShape(tall));
    ASSERT_TRUE(writer.Complete());

    const Bytes file = ReadFile(path);
    // The header holds the prefix "SH2", version 1 and encoding 0, then little-endian 32-bit
    // values: flags 0, shape count 2, and the largest trimmed width and height. The width of 4
    // comes from the 4 x 1 picture and the height of 3 from the tall one, which trims to 1 x 3.
    // The rest of the 66 bytes are zeros.
    Bytes expectedHeader{'S', 'H', '2', 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0};
    expectedHeader.resize(66, 0);
    ASSERT_GE(file.size(), 66u);
    EXPECT_EQ(expectedHeader, Bytes(file.begin(), file.begin() + 66));
    const DecodedSpriteSet set = DecodeSpriteSet(file);
    EXPECT_EQ("", set.error);
    ASSERT_EQ(2u, set.shapes.size());
    EXPECT_EQ(4, set.shapes[0].width);
    EXPECT_EQ(1, set.shapes[1].width);
    EXPECT_EQ(3, set.shapes[1].height);
    // Writing these valid pictures logs nothing.
    EXPECT_EQ("", log.Text());
}

TEST(SpriteSetWriterTest, RowsBecomeSkipCountAndPixelRecords)
{
    LogCapture log;
    BitmapImage image;
    Paint(image, {
                     {T, A, B, Hidden, C}, // skip 1, run of 2, skip 1, run of 1
                     {X, T, T, T, X},      // runs at both ends
                     {A, T, T, T, Hidden}, // transparent pixels after the last run cost nothing
                     {T, T, T, T, T},      // a row with no visible pixel is just its end marker
                     {T, T, T, T, B},
                 });
    const Bytes file = WriteOneSet({&image});

    ByteWriter expected;
    expected.I32(5).I32(5).I32(2).I32(2); // no trimming: the handle is the centre
    auto pixel = [&expected](const Rgba& p) { expected.U8(p.r).U8(p.g).U8(p.b).U8(p.a); };
    // A skip counts the transparent pixels since the end of the previous run or the start of the
    // row. Row 0 skips T, writes A and B, then skips 1 for Hidden, whose colour is ignored because
    // its alpha is 0.
    expected.I32(1).I32(2);
    pixel(A);
    pixel(B);
    expected.I32(1).I32(1);
    pixel(C);
    // Each row closes with -1.
    expected.I32(-1);
    expected.I32(0).I32(1);
    pixel(X);
    // The skip of 3 is measured from the end of the first X, not from the start of the row.
    expected.I32(3).I32(1);
    pixel(X);
    expected.I32(-1);
    expected.I32(0).I32(1);
    pixel(A);
    expected.I32(-1);
    // Row 3 has no run, so its only record is the -1.
    expected.I32(-1);
    expected.I32(4).I32(1);
    pixel(B);
    expected.I32(-1);
    // The exact size shows that nothing follows the last row's end marker.
    ASSERT_EQ(66u + expected.Size(), file.size());
    EXPECT_EQ(expected.bytes, Bytes(file.begin() + 66, file.end()));
}

struct TrimCase
{
    const char* name;
    int width, height;
    int left, top, right, bottom; // visible rectangle, inclusive; left > right for none
    bool bottomUp;
    // The expected width, height and handle of the stored shape.
    std::int32_t shapeWidth, shapeHeight, handleX, handleY;
};

TEST(SpriteSetWriterTest, ShapesAreTrimmedAndKeepTheirHandleOnThePictureCentre)
{
    // The handle is the picture's centre (width / 2 and height / 2, truncated) minus the trimmed
    // rectangle's top-left: 64 / 2 - 10 = 22 and 64 / 2 - 20 = 12. With no visible pixel the shape
    // is 0 x 0, and the handle is the centre minus (width - 1, height - 1): for 8 x 4 that gives 4
    // - 7 = -3 and 2 - 3 = -1.
    const TrimCase cases[] = {
        {"64 x 64 with pixels from (10, 20) to (29, 39)", 64, 64, 10, 20, 29, 39, false, 20, 20, 22, 12},
        {"the same picture stored bottom row first", 64, 64, 10, 20, 29, 39, true, 20, 20, 22, 12},
        {"odd sizes truncate the centre", 7, 5, 0, 0, 6, 4, false, 7, 5, 3, 2},
        {"a single pixel in a corner", 8, 8, 7, 7, 7, 7, false, 1, 1, -3, -3},
        {"a 1 x 1 visible pixel", 1, 1, 0, 0, 0, 0, false, 1, 1, 0, 0},
        {"no visible pixel", 8, 4, 1, 0, 0, 0, false, 0, 0, -3, -1},
        {"a 1 x 1 picture without a visible pixel", 1, 1, 1, 0, 0, 0, false, 0, 0, 0, 0},
    };
    for (const TrimCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture log;
        BitmapImage image;
        ASSERT_TRUE(image.Create(c.width, c.height, true, c.bottomUp));
        image.Clear();
        // When left is greater than right these loops never run, which leaves no visible pixel.
        for (int y = c.top; y <= c.bottom; ++y)
            for (int x = c.left; x <= c.right; ++x)
                image.SetPixel(x, y, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255);
        const DecodedSpriteSet set = DecodeSpriteSet(WriteOneSet({&image}));
        ASSERT_EQ("", set.error);
        ASSERT_EQ(1u, set.shapes.size());
        const DecodedShape& shape = set.shapes[0];
        EXPECT_EQ(c.shapeWidth, shape.width);
        EXPECT_EQ(c.shapeHeight, shape.height);
        EXPECT_EQ(c.handleX, shape.handleX);
        EXPECT_EQ(c.handleY, shape.handleY);
        if (shape.width == 0)
        {
            EXPECT_EQ(0u, shape.recordBytes) << "an empty shape has no row records";
            continue;
        }
        // The stored pixels are the visible block, top row first, whatever the memory order.
        for (int y = 0; y < shape.height; ++y)
            for (int x = 0; x < shape.width; ++x)
            {
                // shape.rgba is row-major, with four bytes per pixel and no padding.
                const std::uint8_t* p = &shape.rgba[(static_cast<std::size_t>(y) * shape.width + x) * 4];
                EXPECT_EQ(c.left + x, p[0]);
                EXPECT_EQ(c.top + y, p[1]);
                EXPECT_EQ(255, p[3]);
            }
    }
}

TEST(SpriteSetWriterTest, WriteErrorsAreReportedAndNothingIsWrittenWithoutAFile)
{
    TempFolder folder;
    BitmapImage image;
    {
        LogCapture log;
        Paint(image, {{A, A, A, A}});
    }
    {
        LogCapture log;
        SpriteSetWriter writer;
        // Without Create the writer has no file, so WriteShape fails and logs the message with
        // nothing after the colon.
        EXPECT_FALSE(writer.WriteShape(image));
        EXPECT_EQ("Write error (file not opened): ", log.Text());
        // Complete on a writer that never opened a file still returns true.
        EXPECT_TRUE(writer.Complete());
    }
    {
        LogCapture log;
        SpriteSetWriter writer;
        const std::string path = folder.File("no/such/folder/set.spr");
        // A path inside a missing folder cannot be opened. The error names the path, and the
        // writer still cannot write shapes afterwards.
        EXPECT_FALSE(writer.Create(path));
        EXPECT_EQ("Write error: " + path, log.Text());
        EXPECT_FALSE(writer.WriteShape(image));
    }
    {
        LogCapture log;
        SpriteSetWriter writer;
        ASSERT_TRUE(writer.Create(folder.File("opaque.spr")));
        BitmapImage opaque;
        // The third argument is false here; the writer refuses this picture and does not count it.
        ASSERT_TRUE(opaque.Create(4, 1, false, false));
        opaque.Clear();
        EXPECT_FALSE(writer.WriteShape(opaque));
        EXPECT_EQ(0, writer.GetShapeCount());
    }
}

TEST(SpriteSetWriterTest, AFullDiskIsAFailureNotASuccess)
{
    // Buffered shapes reach the device only when the header is rewritten or the file closed; either
    // failure must fail the whole file.
    if (!std::ifstream("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    LogCapture log;
    BitmapImage image;
    Paint(image, {{A, A, A, A}});
    SpriteSetWriter writer;
    // Opening the device succeeds; only writing to it fails.
    ASSERT_TRUE(writer.Create("/dev/full"));
    // The result is not checked, since a buffered write may still report success.
    writer.WriteShape(image);
    EXPECT_FALSE(writer.Complete());
    // Either message is accepted, because which step meets the full device first depends on
    // buffering.
    EXPECT_TRUE(log.Contains("Write error: /dev/full") || log.Contains("Seek error: /dev/full"))
        << log.Text();
}

TEST(SpriteSetWriterTest, AnUncompletedFileKeepsItsShapesBehindACountOfZero)
{
    LogCapture log;
    TempFolder folder;
    const std::string path = folder.File("partial.spr");
    BitmapImage image;
    Paint(image, {{A, B}, {C, X}});
    {
        // The writer is destroyed without Complete, so the header keeps the count it started with.
        SpriteSetWriter writer;
        ASSERT_TRUE(writer.Create(path));
        ASSERT_TRUE(writer.WriteShape(image));
    }
    // The header count is still 0, yet the decoder, called with false here, finds the one shape
    // that was written.
    const DecodedSpriteSet set = DecodeSpriteSet(ReadFile(path), false);
    EXPECT_EQ("", set.error);
    EXPECT_EQ(0, set.count);
    ASSERT_EQ(1u, set.shapes.size());
    EXPECT_EQ(2, set.shapes[0].width);
}
} // namespace
