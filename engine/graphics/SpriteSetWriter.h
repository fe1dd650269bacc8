// Writes sprite set (.spr) files: a 66-byte header, then each shape trimmed to its visible pixels as run
// records.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace lumora
{
class BitmapImage;

class SpriteSetWriter
{
public:
    static constexpr int headerSize = 66;

    SpriteSetWriter() = default;
    // Closes a file that was never completed; its header then still counts the shapes as 0.
    virtual ~SpriteSetWriter();
    SpriteSetWriter(const SpriteSetWriter&) = delete;
    SpriteSetWriter& operator=(const SpriteSetWriter&) = delete;

    // Creates or truncates the file and writes a header counting no shapes.
    bool Create(const std::string& path);
    // Appends one shape from a 4-byte-per-pixel picture, trimmed to the pixels whose alpha is not 0,
    // with its handle on the centre of the untrimmed picture.
    bool WriteShape(const BitmapImage& image);
    // Rewrites the header with the final count, flushes the file to disk and closes it; succeeds at once
    // when none is open.
    bool Complete();

    std::int32_t GetShapeCount() const { return header.no_of_shapes; }
    // The pixels the loader decodes for the shapes written so far (rows padded to a multiple of 4), the
    // figure its budget is checked against.
    std::int64_t GetDecodedPixels() const { return decodedPixels; }

private:
    struct Header
    {
        std::uint8_t password1 = 'S';
        std::uint8_t password2 = 'H';
        std::uint8_t password3 = '2';
        std::uint8_t version = 1;
        std::uint8_t encoding = 0;
        std::int32_t flags = 0;
        std::int32_t no_of_shapes = 0;
        std::int32_t max_width = 0;
        std::int32_t max_height = 0;
        std::uint8_t filler[45] = {};
    };

    bool WriteHeader();
    bool WriteBytes(const void* bytes, std::size_t count);
    void LogError(const char* message) const;
    void Close();

    std::FILE* stream = nullptr;
    Header header;
    std::string path;
    std::int64_t decodedPixels = 0;
};
} // namespace lumora
