// Reads the announced size of the picture formats the image library reads besides PNG.
#include "engine/graphics/ImageHeaderCheck.h"

#include <cstdlib>
#include <cstring>

namespace lumora
{
namespace
{
// Bytes from the start of the data, read the way the image library reads them: past the end every byte
// is 0 and the data counts as finished once its last byte is taken.
class ByteReader
{
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    std::uint8_t Get() { return position < size ? data[position++] : 0; }
    bool AtEnd() const { return position >= size; }
    void Skip(std::size_t count) { position = count > size - position ? size : position + count; }
    std::uint32_t BigEndian16()
    {
        const std::uint32_t high = Get();
        return high << 8 | Get();
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position = 0;
};

std::uint32_t Little16(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8;
}

std::uint32_t Little32(const std::uint8_t* at)
{
    return Little16(at) | Little16(at + 2) << 16;
}

std::uint32_t Big16(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(at[0]) << 8 | static_cast<std::uint32_t>(at[1]);
}

std::uint32_t Big32(const std::uint8_t* at)
{
    return Big16(at) << 16 | Big16(at + 2);
}

bool StartsWith(const std::uint8_t* data, std::size_t size, const char* magic)
{
    const std::size_t length = std::strlen(magic);
    return size >= length && std::memcmp(data, magic, length) == 0;
}

// A marker is 0xFF, any number of 0xFF fill bytes, then its code; 0xFF stands for "no marker here".
constexpr std::uint32_t kNoMarker = 0xFF;

std::uint32_t NextJpegMarker(ByteReader& in)
{
    std::uint32_t code = in.Get();
    if (code != 0xFF)
        return kNoMarker;
    while (code == 0xFF)
        code = in.Get();
    return code;
}

// The size comes from the first start-of-frame marker the decoder accepts; the markers before it are
// skipped by their lengths. Any other marker before it makes the decoder give up, and so do we.
bool ReadJpegSize(ByteReader& in, std::uint64_t& width, std::uint64_t& height)
{
    std::uint32_t marker = NextJpegMarker(in);
    while (marker != 0xC0 && marker != 0xC1 && marker != 0xC2)
    {
        const bool skippable = marker == 0xC4 || marker == 0xDB || marker == 0xDD || marker == 0xFE ||
                               (marker >= 0xE0 && marker <= 0xEF);
        if (!skippable)
            return false;
        const std::uint32_t length = in.BigEndian16();
        if (length < 2)
            return false;
        in.Skip(length - 2);
        // Some writers pad between segments.
        marker = NextJpegMarker(in);
        while (marker == kNoMarker)
        {
            if (in.AtEnd())
                return false;
            marker = NextJpegMarker(in);
        }
    }
    in.Skip(3); // segment length and sample precision
    height = in.BigEndian16();
    width = in.BigEndian16();
    return true;
}

bool IsPnmSpace(std::uint8_t c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Whitespace and "#" comments up to the end of their line.
void SkipPnmSpace(ByteReader& in, std::uint8_t& c)
{
    for (;;)
    {
        while (!in.AtEnd() && IsPnmSpace(c))
            c = in.Get();
        if (in.AtEnd() || c != '#')
            return;
        while (!in.AtEnd() && c != '\n' && c != '\r')
            c = in.Get();
    }
}

// Saturates well beyond any limit instead of overflowing.
std::uint64_t ReadPnmInteger(ByteReader& in, std::uint8_t& c)
{
    std::uint64_t value = 0;
    while (!in.AtEnd() && c >= '0' && c <= '9')
    {
        if (value < (std::uint64_t{1} << 40))
            value = value * 10 + (c - '0');
        c = in.Get();
    }
    return value;
}

bool ReadPnmSize(ByteReader& in, std::uint64_t& width, std::uint64_t& height)
{
    in.Skip(2);
    std::uint8_t c = in.Get();
    SkipPnmSpace(in, c);
    width = ReadPnmInteger(in, c);
    SkipPnmSpace(in, c);
    height = ReadPnmInteger(in, c);
    return true;
}

// One header line, as the decoder splits them: at most 1023 characters are kept, and the file's last
// byte never joins a line.
std::string NextHdrLine(ByteReader& in)
{
    std::string line;
    std::uint8_t c = in.Get();
    while (!in.AtEnd() && c != '\n')
    {
        line += static_cast<char>(c);
        if (line.size() == 1023)
        {
            while (!in.AtEnd() && in.Get() != '\n')
            {
            }
            break;
        }
        c = in.Get();
    }
    return line;
}

// Sizes the decoder cannot take as an int come back past every limit, negative ones as 0.
std::uint64_t HdrDimension(long value)
{
    if (value < 0)
        return 0;
    return static_cast<std::uint64_t>(value);
}

bool ReadHdrSize(ByteReader& in, std::uint64_t& width, std::uint64_t& height)
{
    NextHdrLine(in); // the signature
    while (!NextHdrLine(in).empty())
    {
    }
    // The line after the header: "-Y <height> +X <width>".
    const std::string line = NextHdrLine(in);
    const char* text = line.c_str();
    if (std::strncmp(text, "-Y ", 3) != 0)
        return false;
    char* end = nullptr;
    height = HdrDimension(std::strtol(text + 3, &end, 10));
    while (*end == ' ')
        ++end;
    if (std::strncmp(end, "+X ", 3) != 0)
        return false;
    width = HdrDimension(std::strtol(end + 3, nullptr, 10));
    return true;
}
} // namespace

bool ImageHeaderCheck::ReadSize(const std::uint8_t* data, std::size_t size, std::uint64_t& width,
                                std::uint64_t& height, std::string& format)
{
    width = 0;
    height = 0;
    format.clear();
    if (data == nullptr || size < 2)
        return false;
    ByteReader in(data, size);
    // The formats are told apart by their first two bytes; no two of them share a start.
    if (data[0] == 0xFF)
    {
        if (NextJpegMarker(in) != 0xD8)
            return false;
        format = "JPEG";
        return ReadJpegSize(in, width, height);
    }
    if (StartsWith(data, size, "BM"))
    {
        format = "BMP";
        if (size < 26)
            return false;
        // Sizes are 16-bit in the oldest header; later ones store a signed height, negative for top-down.
        if (Little32(data + 14) == 12)
        {
            width = Little16(data + 18);
            height = Little16(data + 20);
            return true;
        }
        width = Little32(data + 18);
        const std::int64_t signedHeight = static_cast<std::int32_t>(Little32(data + 22));
        height = static_cast<std::uint64_t>(signedHeight < 0 ? -signedHeight : signedHeight);
        return true;
    }
    if (StartsWith(data, size, "GIF87a") || StartsWith(data, size, "GIF89a"))
    {
        format = "GIF";
        if (size < 10)
            return false;
        width = Little16(data + 6);
        height = Little16(data + 8);
        return true;
    }
    if (StartsWith(data, size, "8BPS"))
    {
        format = "PSD";
        if (size < 22)
            return false;
        height = Big32(data + 14);
        width = Big32(data + 18);
        return true;
    }
    if (StartsWith(data, size, "\x53\x80\xF6\x34"))
    {
        format = "PIC";
        if (size < 96)
            return false;
        width = Big16(data + 92);
        height = Big16(data + 94);
        return true;
    }
    if (StartsWith(data, size, "P5") || StartsWith(data, size, "P6"))
    {
        format = "PNM";
        return ReadPnmSize(in, width, height);
    }
    if (StartsWith(data, size, "#?RADIANCE\n") || StartsWith(data, size, "#?RGBE\n"))
    {
        format = "HDR";
        return ReadHdrSize(in, width, height);
    }
    // TGA has no signature: the decoder takes anything with a colour map flag of 0 or 1 and an image
    // type it knows, and tries it last.
    const std::uint8_t type = size >= 3 ? data[2] : 0;
    const bool knownType = type == 1 || type == 2 || type == 3 || type == 9 || type == 10 || type == 11;
    if (data[1] <= 1 && knownType)
    {
        format = "TGA";
        if (size < 18)
            return false;
        width = Little16(data + 12);
        height = Little16(data + 14);
        return true;
    }
    return false;
}

bool ImageHeaderCheck::Check(const std::uint8_t* data, std::size_t size, std::uint32_t maximumSide,
                             std::uint64_t maximumPixels, std::uint64_t maximumPixelsPerByte,
                             std::string& error)
{
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::string format;
    if (!ReadSize(data, size, width, height, format))
    {
        error = format.empty() ? "the file is not a picture in a format the game reads"
                               : "the " + format + " picture's header is cut short or damaged";
        return false;
    }
    if (width == 0 || height == 0 || width > maximumSide || height > maximumSide)
    {
        error = "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels; each side must be 1 to " + std::to_string(maximumSide);
        return false;
    }
    // Both sides are within maximumSide here, so their product cannot overflow.
    std::uint64_t budget = maximumPixels;
    if (maximumPixelsPerByte != 0 && size < maximumPixels / maximumPixelsPerByte)
        budget = static_cast<std::uint64_t>(size) * maximumPixelsPerByte;
    if (width * height > budget)
    {
        error = "the " + format + " picture is " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels; one of " + std::to_string(size) + " bytes may hold at most " +
                std::to_string(budget);
        return false;
    }
    return true;
}
} // namespace lumora
