// Helpers shared by the image loader, writer and converter tests: log capture, byte builders, temp folders.
#pragma once

#include "engine/system/EventLogger.h"
#include "support/LogCapture.h"

#include <SFML/Graphics/Image.hpp>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace image_test
{
using Bytes = std::vector<std::uint8_t>;

inline std::string TestDataPath(const std::string& relative)
{
    return std::string(QUORVANE_TESTDATA_DIR) + "/images/" + relative;
}

using LogCapture = lumora_test::LogCapture;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumora-image-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder()
    {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string File(const std::string& name) const { return path + "/" + name; }
    const std::string& Path() const { return path; }

private:
    std::string path;
};

inline bool WriteFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

inline Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A one-colour picture as the image library's own writer saves it, in the format the extension names
// ("bmp", "tga", "jpg"); empty when it cannot be saved.
inline Bytes SavedBySfml(const std::string& extension, unsigned width, unsigned height)
{
    sf::Image image;
    image.create(width, height, sf::Color(200, 40, 90));
    TempFolder folder;
    const std::string path = folder.File("picture." + extension);
    return image.saveToFile(path) ? ReadFile(path) : Bytes();
}

// Appends little-endian fields to a byte buffer.
class ByteWriter
{
public:
    ByteWriter& U8(std::uint32_t value)
    {
        bytes.push_back(static_cast<std::uint8_t>(value));
        return *this;
    }
    ByteWriter& U16(std::uint32_t value) { return U8(value).U8(value >> 8); }
    ByteWriter& U32(std::uint32_t value) { return U16(value).U16(value >> 16); }
    ByteWriter& I32(std::int32_t value) { return U32(static_cast<std::uint32_t>(value)); }
    ByteWriter& Raw(const Bytes& more)
    {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    ByteWriter& Text(const std::string& text)
    {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    ByteWriter& Zeros(std::size_t count)
    {
        bytes.insert(bytes.end(), count, 0);
        return *this;
    }
    std::size_t Size() const { return bytes.size(); }
    // Overwrites a 32-bit field written earlier (for lengths known only at the end).
    void PatchU32(std::size_t offset, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }

    Bytes bytes;
};

inline std::int32_t ReadI32(const Bytes& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes.at(offset + i);
    return static_cast<std::int32_t>(value);
}
// A true-colour TGA header (18 bytes) followed by the id field, colour map room and the given data.
struct TgaFields
{
    std::uint8_t idLength = 0;
    std::uint8_t colourMapType = 0;
    std::uint8_t type = 2;
    std::uint16_t colourMapLength = 0;
    std::uint16_t width = 1;
    std::uint16_t height = 1;
    std::uint8_t bits = 24;
    std::uint8_t descriptor = 0;
};

inline Bytes MakeTga(const TgaFields& f, const Bytes& data)
{
    ByteWriter w;
    w.U8(f.idLength).U8(f.colourMapType).U8(f.type).U16(0).U16(f.colourMapLength).U8(0);
    w.U16(0).U16(0).U16(f.width).U16(f.height).U8(f.bits).U8(f.descriptor);
    w.Zeros(f.idLength + f.colourMapLength);
    return w.Raw(data).bytes;
}

} // namespace image_test
