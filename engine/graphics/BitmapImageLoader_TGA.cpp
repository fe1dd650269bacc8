// Loads true-colour Truevision TGA files into a BitmapImage.
#include "engine/graphics/BitmapImageLoader_TGA.h"

#include "engine/graphics/BitmapImage.h"
#include "engine/graphics/LittleEndianReader.h"
#include "engine/system/EventLogger.h"

#include <ostream>

namespace lumora
{
namespace
{
// A run packet of one header byte and one pixel stands for at most 128 pixels: the most any TGA
// can pack into a byte count.
constexpr std::uint64_t maximumPixelsPerPacket = 128;

// Writes one unterminated fragment to the shared event log. The " - detail" tail is added only
// when detail is non-empty, so a call without it ends right after the path.
void LogError(const char* context, const char* message, const std::string& path,
              const std::string& detail = "")
{
    std::ostream& log = EventLogger::Get().Stream();
    log << "BitmapImageLoader_TGA::" << context << ": " << message << " " << path;
    if (!detail.empty())
        log << " - " << detail;
}

// A failed read is told apart from a file that simply ran out by asking the reader whether an
// actual read error occurred.
void LogShortRead(const char* context, const LittleEndianReader& reader, const std::string& path)
{
    LogError(context, reader.HasReadError() ? "Read Error" : "Unexpected End of File", path);
}
} // namespace

// When the file does not open, this returns false before the image is touched.
bool BitmapImageLoader_TGA::Load(const std::string& path, BitmapImage& image) const
{
    LittleEndianReader reader;
    if (!reader.OpenFileLogged(path, "BitmapImageLoader_TGA"))
        return false;
    return LoadFromReader(reader, path, image);
}

// The name goes to the log on its own line before decoding starts, whether or not the load then
// succeeds.
bool BitmapImageLoader_TGA::LoadFromMemory(const std::uint8_t* data, std::size_t size,
                                           const std::string& name, BitmapImage& image) const
{
    LittleEndianReader reader;
    reader.OpenMemory(data, size);
    EventLogger::Get().Stream() << name << "\n";
    return LoadFromReader(reader, name, image);
}

// The order is fixed: the header is read, then validated and the image allocated, then the ID
// field and colour map are skipped. Only type 10 goes to the run-length decoder; InitialiseBuffer
// admits only 2 and 10, so everything else here is type 2.
bool BitmapImageLoader_TGA::LoadFromReader(LittleEndianReader& reader, const std::string& path,
                                           BitmapImage& image) const
{
    Header header;
    if (!ReadHeader(reader, header, path))
        return false;
    if (!InitialiseBuffer(header, reader, path, image))
        return false;
    if (!SkipToImageData(reader, header, path))
        return false;
    if (header.image_type_code == 10)
        return ReadCompressedData(reader, path, image);
    return ReadUncompressedData(reader, path, image);
}

bool BitmapImageLoader_TGA::ReadHeader(LittleEndianReader& reader, Header& header,
                                       const std::string& path) const
{
    // The reads are chained with &&, so they stop at the first short read; the twelve fields are
    // taken in file order and make up the 18-byte header.
    const bool complete = reader.ReadU8(header.id_field_length) && reader.ReadU8(header.colour_map_type) &&
                          reader.ReadU8(header.image_type_code) && reader.ReadU16(header.colour_map_origin) &&
                          reader.ReadU16(header.colour_map_length) &&
                          reader.ReadU8(header.colour_map_entry_bits) &&
                          reader.ReadU16(header.image_origin_x) && reader.ReadU16(header.image_origin_y) &&
                          reader.ReadU16(header.image_width) && reader.ReadU16(header.image_height) &&
                          reader.ReadU8(header.image_pixel_bits) && reader.ReadU8(header.image_descriptor);
    if (!complete)
        LogShortRead("ReadHeader", reader, path);
    return complete;
}

bool BitmapImageLoader_TGA::InitialiseBuffer(const Header& header, const LittleEndianReader& reader,
                                             const std::string& path, BitmapImage& image) const
{
    // The old contents are dropped before any check, so a rejected header still leaves the image
    // released.
    image.Release();
    const char* detail = nullptr;
    if (header.image_type_code != 2 && header.image_type_code != 10)
        detail = "Invalid image type code";
    else if (header.colour_map_type != 0)
        detail = "Invalid colour map type (must be 0 for RGB data)";
    else if (header.image_width == 0)
        detail = "Image Width <= 0";
    else if (header.image_height == 0)
        detail = "Image Height <= 0";
    else if (header.image_pixel_bits != 24 && header.image_pixel_bits != 32)
        detail = "Pixel bits must be 24 (RGB) or 32 (RGB+alpha)";
    else
    {
        // The product is taken in 64 bits: 65535 x 65535 fits easily, whereas 32-bit arithmetic
        // could overflow.
        const std::uint64_t pixels = static_cast<std::uint64_t>(header.image_width) * header.image_height;
        // A header may claim up to 65535 x 65535 pixels; refuse, before allocating anything, a claim that
        // even the densest run-length packets (128 pixels each) of this file's bytes could not describe.
        // A file merely cut short passes here and fails later as an unexpected end of file.
        const std::uint64_t packetSize = 1 + header.image_pixel_bits / 8;
        // This is the same byte count that SkipToImageData later jumps over. It is subtracted so
        // that only the bytes that can carry pixels are counted.
        const std::uint64_t skipped =
            static_cast<std::uint64_t>(header.id_field_length) + header.colour_map_length;
        const std::uint64_t remaining = reader.Remaining();
        // When the skipped bytes exceed what is left, data becomes 0, so any image of at least one
        // pixel fails the test below.
        const std::uint64_t data = remaining > skipped ? remaining - skipped : 0;
        // Example: a 1000 x 1000 image at 24 bits gives 1,000,000 x 4 = 4,000,000 on the left. It
        // is accepted only when at least 31,250 bytes of pixel data remain, since 31,250 x 128 =
        // 4,000,000.
        if (pixels * packetSize > data * maximumPixelsPerPacket)
            detail = "Image is larger than the file could hold";
    }
    if (detail)
    {
        // The dump ends every line it writes, so the error fragment that follows starts on a fresh
        // line.
        WriteHeaderDump(header, path);
        LogError("InitialiseBuffer", "Invalid File Format", path, detail);
        return false;
    }
    // The image gets an alpha byte only for 32-bit pixels. When Create fails, its false is
    // returned without a log line from here.
    return image.Create(header.image_width, header.image_height, header.image_pixel_bits == 32, true);
}

bool BitmapImageLoader_TGA::SkipToImageData(LittleEndianReader& reader, const Header& header,
                                            const std::string& path) const
{
    const std::uint64_t skip = static_cast<std::uint64_t>(header.id_field_length) + header.colour_map_length;
    // A zero-length skip never calls the reader.
    if (skip != 0 && !reader.SkipForward(skip))
    {
        LogError("SkipToImageData", "Seek Error", path);
        return false;
    }
    return true;
}

bool BitmapImageLoader_TGA::ReadUncompressedData(LittleEndianReader& reader, const std::string& path,
                                                 BitmapImage& image) const
{
    const int bytesPerPixel = image.GetBytesPerPixel();
    std::uint8_t* pixel = image.GetPixels();
    const std::uint8_t* end = pixel + image.GetBufferSize();
    std::uint8_t stored[4];
    for (; pixel != end; pixel += bytesPerPixel)
    {
        if (!reader.Read(stored, bytesPerPixel))
        {
            LogShortRead("ReadUncompressedData", reader, path);
            return false;
        }
        // The file stores each pixel as blue, green, red, then alpha if present. The first three
        // bytes are swapped into red, green, blue order, and alpha is copied as is.
        pixel[0] = stored[2];
        pixel[1] = stored[1];
        pixel[2] = stored[0];
        if (bytesPerPixel == 4)
            pixel[3] = stored[3];
    }
    return true;
}

bool BitmapImageLoader_TGA::ReadCompressedData(LittleEndianReader& reader, const std::string& path,
                                               BitmapImage& image) const
{
    const std::size_t bytesPerPixel = image.GetBytesPerPixel();
    std::uint8_t* pixel = image.GetPixels();
    // This counts bytes, not pixels. Each packet subtracts at most what is left, so the loop stops
    // exactly when the buffer is full, and any bytes after the last pixel stay unread.
    std::size_t remaining = image.GetBufferSize();
    std::uint8_t stored[4];
    while (remaining >= 1)
    {
        std::uint8_t packetHeader;
        if (!reader.ReadU8(packetHeader))
        {
            LogShortRead("ReadCompressedData", reader, path);
            return false;
        }
        // The low seven bits hold the count minus one, so 0x00 means 1 pixel and 0x7F means 128.
        // For example, 0x83 is a run of 4 copies of one stored pixel, while 0x03 is 4 raw pixels
        // read one by one.
        const std::size_t count = (packetHeader & 0x7F) + 1u;
        // A packet that would cross the end is refused rather than cut short. For example, with 10
        // pixels of 3 bytes left (30 bytes), a 11-pixel packet needs 33 bytes and fails.
        if (count * bytesPerPixel > remaining)
        {
            LogError("ReadCompressedData", "Pixel Buffer Overflow", path);
            return false;
        }
        const bool run = (packetHeader & 0x80) != 0;
        // For a run, stored keeps the first pixel's bytes, and every later pixel of the packet
        // copies it.
        for (std::size_t i = 0; i < count; ++i, pixel += bytesPerPixel)
        {
            // A run packet carries one pixel for all its count; a raw packet one per pixel.
            if ((i == 0 || !run) && !reader.Read(stored, bytesPerPixel))
            {
                LogShortRead("ReadCompressedData", reader, path);
                return false;
            }
            pixel[0] = stored[2];
            pixel[1] = stored[1];
            pixel[2] = stored[0];
            if (bytesPerPixel == 4)
                pixel[3] = stored[3];
        }
        remaining -= count * bytesPerPixel;
    }
    return true;
}

void BitmapImageLoader_TGA::WriteHeaderDump(const Header& header, const std::string& path) const
{
    // 8-bit fields go out as the raw characters they hold, 16-bit ones in decimal.
    std::ostream& log = EventLogger::Get().Stream();
    log << "Opening TGA file: " << path << "\n";
    log << "    id_field_length:       " << static_cast<char>(header.id_field_length) << "\n";
    log << "    colour_map_type:       " << static_cast<char>(header.colour_map_type) << "\n";
    log << "    image_type_code:       " << static_cast<char>(header.image_type_code) << "\n";
    log << "  Colour Map:\n";
    log << "    colour_map_origin:     " << header.colour_map_origin << "\n";
    log << "    colour_map_length:     " << header.colour_map_length << "\n";
    log << "    colour_map_entry_bits: " << static_cast<char>(header.colour_map_entry_bits) << "\n";
    log << "  Image Spec:\n";
    log << "    image_origin_x:        " << header.image_origin_x << "\n";
    log << "    image_origin_y:        " << header.image_origin_y << "\n";
    log << "    image_width:           " << header.image_width << "\n";
    log << "    image_height:          " << header.image_height << "\n";
    log << "    image_pixel_bits:      " << static_cast<char>(header.image_pixel_bits) << "\n";
    log << "    image_descriptor:      " << static_cast<char>(header.image_descriptor) << "\n";
}
} // namespace lumora
