// The PNG encoder: what it writes decodes to the same pixels.
#include "engine/graphics/PngEncoder.h"

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

namespace
{
using lumora::PngEncoder;

// The three sizes are a single pixel, a width of 3 that is not a multiple of four and a width of
// 257, one past 256.
TEST(PngEncoderTest, EncodedPicturesDecodeToTheSamePixels)
{
    for (const auto& size : {std::pair<unsigned, unsigned>{1, 1}, {3, 2}, {257, 5}})
    {
        SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
        // Four bytes per pixel in RGBA order, so 257 x 5 needs 5140 bytes.
        std::vector<std::uint8_t> rgba(size.first * size.second * 4);
        for (std::size_t i = 0; i < rgba.size(); ++i)
            rgba[i] = static_cast<std::uint8_t>(i * 37 + 11);
        std::vector<std::uint8_t> png;
        ASSERT_TRUE(PngEncoder::Encode(size.first, size.second, rgba.data(), png));
        sf::Image image;
        ASSERT_TRUE(image.loadFromMemory(png.data(), png.size()));
        ASSERT_EQ(sf::Vector2u(size.first, size.second), image.getSize());
        // The size matched above, so the first rgba.size() decoded bytes are the whole picture and
        // each byte is compared.
        EXPECT_EQ(rgba, std::vector<std::uint8_t>(image.getPixelsPtr(), image.getPixelsPtr() + rgba.size()));
    }
}

TEST(PngEncoderTest, AnEmptyPictureIsRefused)
{
    std::vector<std::uint8_t> png;
    const std::uint8_t pixel[4] = {1, 2, 3, 4};
    // A zero width or a zero height is refused even though the pixel pointer is valid.
    EXPECT_FALSE(PngEncoder::Encode(0, 1, pixel, png));
    EXPECT_FALSE(PngEncoder::Encode(1, 0, pixel, png));
    // Neither refused call appended anything to the output buffer.
    EXPECT_TRUE(png.empty());
}
} // namespace
