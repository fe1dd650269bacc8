// Tests of the in-memory picture: creation limits, pixel addressing in both row orders, copying,
// average colour and opaque bounds.
#include "engine/graphics/BitmapImage.h"

#include "tests/engine/graphics/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using image_test::LogCapture;
using lumora::BitmapImage;

namespace
{
// One Create call together with the exact log text it must produce, empty when nothing is logged.
struct CreateCase
{
    int width;
    int height;
    bool succeeds;
    const char* message;
};

TEST(BitmapImageTest, CreateChecksSizesAndReportsEachRefusal)
{
    // 16388 is a multiple of 4, so only the width limit applies to it. Each side of 16384x16384 is
    // allowed, but its 268435456 pixels exceed the area limit. A width of 30 is accepted with only
    // a warning.
    const CreateCase cases[] = {
        {0, 10, false, "BitmapImage::CreateBuffer: Invalid Parameter Value (width <= 0)"},
        {-4, 10, false, "BitmapImage::CreateBuffer: Invalid Parameter Value (width <= 0)"},
        {8, 0, false, "BitmapImage::CreateBuffer: Invalid Parameter Value (height <= 0)"},
        {16388, 1, false, "BitmapImage::CreateBuffer: Invalid Parameter Value (width > 16384)"},
        {4, 16385, false, "BitmapImage::CreateBuffer: Invalid Parameter Value (height > 16384)"},
        {16384, 16384, false,
         "BitmapImage::CreateBuffer: Invalid Parameter Value (width x height > 67108864)"},
        {30, 20, true, "BitmapImage::CreateBuffer: Image Width Must Be Divisible By 4\n"},
        {32, 20, true, ""},
    };
    for (const CreateCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        BitmapImage image;
        // A fresh capture for each case keeps the text limited to this one Create.
        LogCapture log;
        // The third argument asks for an alpha channel; the fourth stores rows bottom-up.
        EXPECT_EQ(c.succeeds, image.Create(c.width, c.height, true, false));
        EXPECT_EQ(c.message, log.Text());
        // A refused Create leaves the new image with zero size and empty.
        EXPECT_EQ(c.succeeds ? c.width : 0, image.GetWidth());
        EXPECT_EQ(c.succeeds ? c.height : 0, image.GetHeight());
        EXPECT_EQ(c.succeeds, !image.IsEmpty());
    }
}

TEST(BitmapImageTest, FailedCreateKeepsThePreviousPicture)
{
    BitmapImage image;
    LogCapture log;
    ASSERT_TRUE(image.Create(4, 2, false, false));
    // This refused call asks for alpha and bottom-up rows, and neither may take effect.
    EXPECT_FALSE(image.Create(0, 2, true, true));
    EXPECT_EQ(4, image.GetWidth());
    // 2 rows × 4 columns × 3 bytes, the size from the first Create.
    EXPECT_EQ(2u * 4u * 3u, image.GetBufferSize());
    EXPECT_FALSE(image.HasAlpha());
}

TEST(BitmapImageTest, SetPixelCountsRowsFromTheTopInBothMemoryOrders)
{
    for (bool bottomUp : {false, true})
    {
        SCOPED_TRACE(bottomUp ? "bottom-up" : "top-down");
        BitmapImage image;
        LogCapture log;
        // With alpha, one row takes 4 pixels × 4 bytes = 16 bytes.
        ASSERT_TRUE(image.Create(4, 3, true, bottomUp));
        image.Clear();
        image.SetPixel(1, 0, 10, 20, 30, 40);
        // Outside positions are ignored and must not touch the buffer.
        image.SetPixel(-1, 0, 99, 99, 99, 99);
        // x = 4 and y = 3 are each one past the last valid index.
        image.SetPixel(4, 0, 99, 99, 99, 99);
        image.SetPixel(0, 3, 99, 99, 99, 99);
        image.SetPixel(0, -1, 99, 99, 99, 99);

        // Row 0 is the top row, which bottom-up storage keeps in the last memory row, here 2.
        const int memoryRow = bottomUp ? 2 : 0;
        // Row start plus 4 bytes reaches column 1.
        const std::uint8_t* stored = image.GetPixels() + memoryRow * 16 + 4;
        EXPECT_EQ(10, stored[0]);
        EXPECT_EQ(20, stored[1]);
        EXPECT_EQ(30, stored[2]);
        EXPECT_EQ(40, stored[3]);
        EXPECT_EQ(stored, image.GetPixelAddress(1, 0));
        // Exactly the four bytes of pixel (1,0) are non-zero, which shows that none of the
        // out-of-range writes landed anywhere.
        int setBytes = 0;
        for (std::size_t i = 0; i < image.GetBufferSize(); ++i)
            setBytes += image.GetPixels()[i] != 0;
        EXPECT_EQ(4, setBytes);
    }
}

TEST(BitmapImageTest, SetPixelIgnoresAlphaOfThreeByteImages)
{
    BitmapImage image;
    LogCapture log;
    ASSERT_TRUE(image.Create(4, 1, false, false));
    image.Clear();
    // The alpha value 4 has no byte to go into in a three-byte image.
    image.SetPixel(3, 0, 1, 2, 3, 4);
    // 4 pixels × 3 bytes = 12.
    EXPECT_EQ(12u, image.GetBufferSize());
    // Byte 11 is the blue of pixel 3, so the buffer ends at blue and alpha was not written.
    EXPECT_EQ(3, image.GetPixels()[11]);
}

struct CopyCase
{
    const char* name;
    bool sourceAlpha;
    bool destinationAlpha;
    // When the source lacks alpha, copies become fully opaque (255). The value 0 is unused when
    // the destination lacks alpha, since no alpha byte is checked.
    std::uint8_t expectedAlpha; // of a copied pixel, when the destination has alpha
};

TEST(BitmapImageTest, CopyFromConvertsAlphaAndClipsToBothImages)
{
    const CopyCase cases[] = {
        {"both have alpha", true, true, 77},
        {"only the destination has alpha", false, true, 255},
        {"only the source has alpha", true, false, 0},
        {"neither has alpha", false, false, 0},
    };
    for (const CopyCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture log;
        BitmapImage source;
        ASSERT_TRUE(source.Create(4, 3, c.sourceAlpha, false));
        // Each source pixel encodes its position: red = x+1, green = y+1, blue 9, alpha 77.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                source.SetPixel(x, y, static_cast<std::uint8_t>(x + 1), static_cast<std::uint8_t>(y + 1), 9,
                                77);
        BitmapImage destination;
        ASSERT_TRUE(destination.Create(3, 3, c.destinationAlpha, false));
        destination.Clear();
        // Asks for more than either image holds: only 3 columns and the 2 rows below row 1 fit.
        destination.CopyFrom(source, 10, 10, 1);

        // The alpha check runs only when the destination has a fourth byte per pixel.
        const int bytes = destination.GetBytesPerPixel();
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
            {
                const std::uint8_t* p = destination.GetPixelAddress(x, y);
                // Row 0 lies above the copy's start row and must stay cleared.
                if (y == 0)
                {
                    EXPECT_EQ(0, p[0]) << x;
                    continue;
                }
                EXPECT_EQ(x + 1, p[0]);
                EXPECT_EQ(y, p[1]); // memory row y - 1 of the source
                EXPECT_EQ(9, p[2]);
                if (bytes == 4)
                {
                    EXPECT_EQ(c.expectedAlpha, p[3]);
                }
            }
    }
}

TEST(BitmapImageTest, CopyFromLeavesOutRowsOutsideTheDestination)
{
    LogCapture log;
    BitmapImage source;
    ASSERT_TRUE(source.Create(4, 3, true, false));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            source.SetPixel(x, y, static_cast<std::uint8_t>(y + 1), 0, 0, 255);
    BitmapImage destination;
    ASSERT_TRUE(destination.Create(4, 2, true, false));
    // A start row of -1 cuts off source row 0 and fills both destination rows. The extreme values
    // and 2 (just past the last row) must write nothing.
    for (int row : {-1, -2147483647, 2147483647, 2})
    {
        SCOPED_TRACE(row);
        destination.Clear();
        destination.CopyFrom(source, 4, 3, row);
        // For -1, destination row 0 receives source row 1 (red 2) and row 1 receives source row 2
        // (red 3).
        EXPECT_EQ(row == -1 ? 2 : 0, destination.GetPixels()[0]);
        EXPECT_EQ(row == -1 ? 3 : 0, destination.GetPixelAddress(0, 1)[0]);
    }
}

TEST(BitmapImageTest, AverageColourWeighsByAlphaAndIgnoresInvisiblePixels)
{
    LogCapture log;
    BitmapImage image;
    ASSERT_TRUE(image.Create(2, 1, true, false));
    image.SetPixel(0, 0, 200, 100, 0, 255);
    // A pixel with zero alpha carries no weight, so its blue is left out entirely.
    image.SetPixel(1, 0, 0, 0, 200, 0);
    std::uint8_t r = 1, g = 1, b = 1;
    image.GetAverageColour(r, g, b);
    EXPECT_EQ(200, r);
    EXPECT_EQ(100, g);
    EXPECT_EQ(0, b);

    // Half-visible blue pulls the mean a third of the way towards it.
    image.SetPixel(1, 0, 0, 0, 255, 127);
    // Weights are 255 and 127, giving r = 200·255/382 ≈ 133.5, g ≈ 66.8 and b = 255·127/382 ≈
    // 84.8. The tolerance of 1 allows for rounding.
    image.GetAverageColour(r, g, b);
    EXPECT_NEAR(133, r, 1);
    EXPECT_NEAR(66, g, 1);
    EXPECT_NEAR(84, b, 1);
}

TEST(BitmapImageTest, AverageColourIsBlackWithoutVisiblePixelsOrAlpha)
{
    LogCapture log;
    BitmapImage transparent;
    ASSERT_TRUE(transparent.Create(4, 4, true, false));
    transparent.Clear();
    BitmapImage opaque;
    ASSERT_TRUE(opaque.Create(4, 4, false, false));
    // Every byte is 200, yet the result must be black, because without an alpha channel no pixel
    // is weighted in.
    std::memset(opaque.GetPixels(), 200, opaque.GetBufferSize());
    BitmapImage empty;
    // `empty` never had Create called, so it has no buffer.
    for (const BitmapImage* image : {&transparent, &opaque, &empty})
    {
        std::uint8_t r = 1, g = 1, b = 1;
        image->GetAverageColour(r, g, b);
        // A sum of zero shows all three outputs were overwritten; each started at 1.
        EXPECT_EQ(0, r + g + b);
    }
}

TEST(BitmapImageTest, OpaqueBoundsCountRowsFromTheTop)
{
    for (bool bottomUp : {false, true})
    {
        SCOPED_TRACE(bottomUp ? "bottom-up" : "top-down");
        LogCapture log;
        BitmapImage image;
        ASSERT_TRUE(image.Create(64, 64, true, bottomUp));
        image.Clear();
        int minX, minY, maxX, maxY;
        // With no opaque pixel, the minimums sit at 63 and the maximums at 0. This inverted box
        // (min > max) marks the bounds as empty.
        image.GetOpaqueBounds(minX, minY, maxX, maxY);
        EXPECT_EQ(63, minX);
        EXPECT_EQ(63, minY);
        EXPECT_EQ(0, maxX);
        EXPECT_EQ(0, maxY);

        // Alpha 1 is faint but still counts as opaque for the bounds.
        image.SetPixel(10, 39, 1, 1, 1, 1);
        image.SetPixel(29, 20, 1, 1, 1, 255);
        image.SetPixel(15, 25, 1, 1, 1, 0); // colour without alpha does not count
        image.SetPixel(50, 50, 255, 255, 255, 0);
        image.GetOpaqueBounds(minX, minY, maxX, maxY);
        // Only the pixels with non-zero alpha at (10,39) and (29,20) set the box. Rows are counted
        // from the top in both memory orders.
        EXPECT_EQ(10, minX);
        EXPECT_EQ(20, minY);
        EXPECT_EQ(29, maxX);
        EXPECT_EQ(39, maxY);
    }
}
} // namespace
