// The engine's in-memory picture: 24-bit RGB or 32-bit RGBA pixels that loaders fill and sprites upload.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace lumora
{
class BitmapImage
{
public:
    // Sizes a file may ask for are capped so that a damaged header cannot drive a huge allocation.
    // 16384 is the largest texture side any desktop GL driver offers; the pixel cap keeps one
    // picture within 256 MiB.
    static constexpr std::int32_t maximumDimension = 16384;
    static constexpr std::int64_t maximumPixels = 64 * 1024 * 1024;

    BitmapImage() = default;
    virtual ~BitmapImage();
    BitmapImage(const BitmapImage&) = delete;
    BitmapImage& operator=(const BitmapImage&) = delete;

    // Allocates width x height pixels of 4 (hasAlpha) or 3 bytes; the new pixels are not cleared.
    // Refusals are logged under "BitmapImage::CreateBuffer" without a line break (the caller ends
    // the line); a width that is not a multiple of 4 is only a logged warning.
    bool Create(std::int32_t width, std::int32_t height, bool hasAlpha, bool bottomUp);
    // Same as Create, under the name its log messages carry.
    bool CreateBuffer(std::int32_t width, std::int32_t height, bool hasAlpha, bool bottomUp)
    {
        return Create(width, height, hasAlpha, bottomUp);
    }
    // Frees the pixels; the image becomes empty (0 x 0, no alpha, not bottom-up).
    void Release();

    // Sets every byte of the buffer to 0.
    void Clear();
    // x and y count from the top-left corner whatever the memory order; positions outside are
    // ignored, and so is alpha for a 3-byte image.
    void SetPixel(int x, int y, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                  std::uint8_t alpha = 255);
    // Copies the source's first height memory rows (first width pixels of each) into this image from
    // column 0 and memory row destinationRow on, clipped to both images. Alpha is copied when both
    // have it, becomes 255 when only this image has it, and is dropped when only the source has it.
    void CopyFrom(const BitmapImage& source, int width, int height, int destinationRow);

    // Alpha-weighted mean colour of the visible pixels; (0, 0, 0) for a 3-byte image or when no pixel
    // is visible.
    void GetAverageColour(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) const;
    // Inclusive box of the pixels whose alpha is not 0, rows counted from the top. A picture with no
    // such pixel (or a 3-byte one) returns (width - 1, height - 1, 0, 0).
    void GetOpaqueBounds(int& minX, int& minY, int& maxX, int& maxY) const;

    std::int32_t GetWidth() const { return width; }
    std::int32_t GetHeight() const { return height; }
    bool HasAlpha() const { return hasAlpha; }
    bool IsBottomUp() const { return bottomUp; }
    bool IsEmpty() const { return !pixels; }
    // 4 with alpha, else 3 (also for an empty image).
    int GetBytesPerPixel() const { return hasAlpha ? 4 : 3; }
    // Bytes in one memory row and in the whole buffer (rows have no padding).
    std::size_t GetRowSize() const;
    std::size_t GetBufferSize() const;

    // The buffer, memory rows one after another; null when empty.
    std::uint8_t* GetPixels() { return pixels.get(); }
    const std::uint8_t* GetPixels() const { return pixels.get(); }
    // Start of one row as stored (memory row, not picture row); null when out of range.
    std::uint8_t* GetMemoryRow(int memoryRow);
    const std::uint8_t* GetMemoryRow(int memoryRow) const;
    // First byte of pixel (x, y) counted from the top-left corner; null when outside the image.
    std::uint8_t* GetPixelAddress(int x, int y);
    const std::uint8_t* GetPixelAddress(int x, int y) const;
    // The memory row that holds picture row y (counted from the top).
    int GetMemoryRowOf(int y) const { return bottomUp ? height - 1 - y : y; }

private:
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool hasAlpha = false;
    std::unique_ptr<std::uint8_t[]> pixels;
    bool bottomUp = false;
};
} // namespace lumora
