// Loads true-colour Truevision TGA files (uncompressed or run-length encoded, 24 or 32 bits) into a
// BitmapImage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace lumora
{
class BitmapImage;
class LittleEndianReader;

class BitmapImageLoader_TGA
{
public:
    virtual ~BitmapImageLoader_TGA() = default;

    // Every picture is taken as stored bottom row first (the result is bottomUp) whatever its
    // descriptor says; 32-bit files keep their fourth byte as alpha. Failures are logged as
    // "<context>: <message> <path> - <detail>" without a line break; the caller ends the line.
    bool Load(const std::string& path, BitmapImage& image) const;
    // The same from a buffer; name stands for the path in the log.
    bool LoadFromMemory(const std::uint8_t* data, std::size_t size, const std::string& name,
                        BitmapImage& image) const;

private:
    struct Header
    {
        std::uint8_t id_field_length = 0;
        std::uint8_t colour_map_type = 0;
        std::uint8_t image_type_code = 0;
        std::uint16_t colour_map_origin = 0;
        std::uint16_t colour_map_length = 0;
        std::uint8_t colour_map_entry_bits = 0;
        std::uint16_t image_origin_x = 0;
        std::uint16_t image_origin_y = 0;
        std::uint16_t image_width = 0;
        std::uint16_t image_height = 0;
        std::uint8_t image_pixel_bits = 0;
        std::uint8_t image_descriptor = 0;
    };

    bool LoadFromReader(LittleEndianReader& reader, const std::string& path, BitmapImage& image) const;
    bool ReadHeader(LittleEndianReader& reader, Header& header, const std::string& path) const;
    bool InitialiseBuffer(const Header& header, const LittleEndianReader& reader, const std::string& path,
                          BitmapImage& image) const;
    bool SkipToImageData(LittleEndianReader& reader, const Header& header, const std::string& path) const;
    bool ReadUncompressedData(LittleEndianReader& reader, const std::string& path, BitmapImage& image) const;
    bool ReadCompressedData(LittleEndianReader& reader, const std::string& path, BitmapImage& image) const;
    void WriteHeaderDump(const Header& header, const std::string& path) const;
};
} // namespace lumora
