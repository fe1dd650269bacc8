// The engine's in-memory picture.
#include "engine/graphics/BitmapImage.h"

#include "engine/system/EventLogger.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <ostream>

namespace lumora
{
namespace
{
void LogCreateError(const char* message)
{
    EventLogger::Get().Stream() << "BitmapImage::CreateBuffer: " << message;
}
} // namespace

BitmapImage::~BitmapImage() = default;

bool BitmapImage::Create(std::int32_t newWidth, std::int32_t newHeight, bool newHasAlpha, bool newBottomUp)
{
    // Every check comes before Release, so a rejected Create leaves the existing picture as it
    // was.
    if (newWidth <= 0)
    {
        LogCreateError("Invalid Parameter Value (width <= 0)");
        return false;
    }
    if (newHeight <= 0)
    {
        LogCreateError("Invalid Parameter Value (height <= 0)");
        return false;
    }
    if (newWidth > maximumDimension)
    {
        LogCreateError("Invalid Parameter Value (width > 16384)");
        return false;
    }
    if (newHeight > maximumDimension)
    {
        LogCreateError("Invalid Parameter Value (height > 16384)");
        return false;
    }
    // The product is formed in 64 bits, so two large 32-bit sides cannot overflow before the
    // comparison.
    if (static_cast<std::int64_t>(newWidth) * newHeight > maximumPixels)
    {
        LogCreateError("Invalid Parameter Value (width x height > 67108864)");
        return false;
    }
    // A width not divisible by 4 is only logged; Create still continues.
    if (newWidth % 4 != 0)
        EventLogger::Get().Stream() << "BitmapImage::CreateBuffer: Image Width Must Be Divisible By 4\n";

    Release();
    // Rows carry no padding. For example, 100 x 50 with alpha is 100*50*4 = 20000 bytes; without
    // alpha it is 15000.
    const std::size_t size =
        static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight) * (newHasAlpha ? 4u : 3u);
    // If the allocation fails, pixels stays null and the image stays empty with size 0 x 0, since
    // Release has already run.
    pixels.reset(new (std::nothrow) std::uint8_t[size]);
    if (!pixels)
    {
        LogCreateError("Memory Allocation Failed");
        return false;
    }
    width = newWidth;
    height = newHeight;
    hasAlpha = newHasAlpha;
    bottomUp = newBottomUp;
    return true;
}

void BitmapImage::Release()
{
    // Resetting the size fields makes GetBufferSize 0 and makes every row and pixel lookup return
    // null.
    pixels.reset();
    width = 0;
    height = 0;
    hasAlpha = false;
    bottomUp = false;
}

std::size_t BitmapImage::GetRowSize() const
{
    return static_cast<std::size_t>(width) * GetBytesPerPixel();
}

std::size_t BitmapImage::GetBufferSize() const
{
    return GetRowSize() * static_cast<std::size_t>(height);
}

void BitmapImage::Clear()
{
    if (pixels)
        std::memset(pixels.get(), 0, GetBufferSize());
}

std::uint8_t* BitmapImage::GetMemoryRow(int memoryRow)
{
    // memoryRow counts rows in buffer order. GetPixelAddress first maps its y through
    // GetMemoryRowOf.
    if (!pixels || memoryRow < 0 || memoryRow >= height)
        return nullptr;
    return pixels.get() + static_cast<std::size_t>(memoryRow) * GetRowSize();
}

const std::uint8_t* BitmapImage::GetMemoryRow(int memoryRow) const
{
    // The const overload reuses the mutable one; nothing is written through the pointer.
    return const_cast<BitmapImage*>(this)->GetMemoryRow(memoryRow);
}

std::uint8_t* BitmapImage::GetPixelAddress(int x, int y)
{
    // Out-of-range coordinates give null, which SetPixel treats as "do nothing".
    if (x < 0 || x >= width || y < 0 || y >= height)
        return nullptr;
    std::uint8_t* row = GetMemoryRow(GetMemoryRowOf(y));
    return row ? row + static_cast<std::size_t>(x) * GetBytesPerPixel() : nullptr;
}

const std::uint8_t* BitmapImage::GetPixelAddress(int x, int y) const
{
    return const_cast<BitmapImage*>(this)->GetPixelAddress(x, y);
}

void BitmapImage::SetPixel(int x, int y, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                           std::uint8_t alpha)
{
    std::uint8_t* pixel = GetPixelAddress(x, y);
    if (!pixel)
        return;
    pixel[0] = red;
    pixel[1] = green;
    pixel[2] = blue;
    // For a 3-byte image the alpha argument is ignored.
    if (hasAlpha)
        pixel[3] = alpha;
}

void BitmapImage::CopyFrom(const BitmapImage& source, int copyWidth, int copyHeight, int destinationRow)
{
    if (!pixels || source.IsEmpty())
        return;
    // The copy is clipped to the smallest of the requested width and both image widths. For
    // example, copyWidth 64, a 32-wide source and a 128-wide destination copy 32 columns.
    const int columns = std::min({copyWidth, source.width, width});
    const int rows = std::min(copyHeight, source.height);
    const int sourceBytes = source.GetBytesPerPixel();
    const int destinationBytes = GetBytesPerPixel();
    for (int row = 0; row < rows; ++row)
    {
        // Rows that would land above or below this image are left out.
        const std::int64_t target = static_cast<std::int64_t>(destinationRow) + row;
        if (target < 0 || target >= height)
            continue;
        std::uint8_t* to = GetMemoryRow(static_cast<int>(target));
        // Source rows are read in buffer order, starting at memory row 0.
        const std::uint8_t* from = source.GetMemoryRow(row);
        for (int x = 0; x < columns; ++x, from += sourceBytes, to += destinationBytes)
        {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            if (hasAlpha)
                to[3] = source.hasAlpha ? from[3] : 255;
        }
    }
}

void BitmapImage::GetAverageColour(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) const
{
    red = green = blue = 0;
    // Only images with alpha are averaged; otherwise the result stays black.
    if (!pixels || !hasAlpha)
        return;
    float totalWeight = 0.0f;
    float sumRed = 0.0f;
    float sumGreen = 0.0f;
    float sumBlue = 0.0f;
    const std::uint8_t* pixel = pixels.get();
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < count; ++i, pixel += 4)
    {
        if (pixel[3] == 0)
            continue;
        // Alpha is the weight. For example, red 200 at alpha 255 and red 0 at alpha 51 give
        // 200/1.2 ≈ 166.7, which truncates to 166.
        const float weight = pixel[3] / 255.0f;
        totalWeight += weight;
        sumRed += weight * pixel[0];
        sumGreen += weight * pixel[1];
        sumBlue += weight * pixel[2];
    }
    // An image with every pixel fully transparent stays black.
    if (totalWeight <= 0.0f)
        return;
    auto toByte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f)); };
    red = toByte(sumRed / totalWeight);
    green = toByte(sumGreen / totalWeight);
    blue = toByte(sumBlue / totalWeight);
}

void BitmapImage::GetOpaqueBounds(int& minX, int& minY, int& maxX, int& maxY) const
{
    // The bounds start inverted, so the first opaque pixel sets all four. If there is no opaque
    // pixel or no alpha, a 10 x 8 image returns 9, 7, 0, 0.
    minX = width - 1;
    minY = height - 1;
    maxX = 0;
    maxY = 0;
    if (!pixels || !hasAlpha)
        return;
    for (int y = 0; y < height; ++y)
    {
        // y is a picture row and is mapped to buffer order, so the bounds come out in picture
        // coordinates.
        const std::uint8_t* pixel = GetMemoryRow(GetMemoryRowOf(y));
        for (int x = 0; x < width; ++x, pixel += 4)
        {
            if (pixel[3] == 0)
                continue;
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
        }
    }
}
} // namespace lumora
