// The sprite set file reader: header checks, shape headers, and run-length decoding into BitmapImages.
#include "engine/graphics/OpenGLSpriteSetLoader.h"

#include "engine/graphics/BitmapImage.h"
#include "engine/graphics/GLCheck.h"
#include "engine/graphics/OpenGLSpriteSet.h"
#include "engine/system/EventLogger.h"
#include "engine/system/RegularFile.h"

#include <algorithm>
#include <cstring>
#include <istream>

namespace lumora
{
namespace
{
// Context, message, then the path and a detail when given; the caller ends the line.
void LogError(const char* context, const char* message, const std::string& path,
              const std::string& detail = "")
{
    std::ostream& log = EventLogger::Get().Stream();
    log << context << ": " << message;
    if (!path.empty())
        log << " " << path;
    if (!detail.empty())
        log << " - " << detail;
}

void LogShortRead(const char* context, const std::istream& file, const std::string& path,
                  const std::string& detail = "")
{
    LogError(context, file.bad() ? "Read Error" : "Unexpected End Of File", path, detail);
}

bool ReadBytes(std::istream& file, void* destination, std::size_t count)
{
    return static_cast<bool>(file.read(static_cast<char*>(destination), static_cast<std::streamsize>(count)));
}

bool ReadI32(std::istream& file, std::int32_t& value)
{
    unsigned char bytes[4];
    if (!ReadBytes(file, bytes, 4))
        return false;
    const std::uint32_t raw =
        static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
        static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    std::memcpy(&value, &raw, 4);
    return true;
}

// Bytes between the read position and the end of the stream; -1 when the stream cannot tell.
std::int64_t BytesRemaining(std::istream& file)
{
    const std::streampos here = file.tellg();
    if (here == std::streampos(-1) || !file.seekg(0, std::ios::end))
    {
        file.clear();
        return -1;
    }
    const std::streampos end = file.tellg();
    file.seekg(here);
    if (end == std::streampos(-1) || !file)
    {
        file.clear();
        return -1;
    }
    return static_cast<std::int64_t>(end - here);
}

void WriteHeaderDump(const SpriteSetFileHeader& header, const std::string& path)
{
    std::ostream& log = EventLogger::Get().Stream();
    log << "Opening SHB file: " << path;
    log << "\n    password1:    " << static_cast<char>(header.password1);
    log << "\n    password2:    " << static_cast<char>(header.password2);
    log << "\n    password3:    " << static_cast<char>(header.password3);
    log << "\n    version:      " << static_cast<char>(header.version);
    log << "\n    encoding:     " << static_cast<char>(header.encoding);
    log << "\n    flags:        " << header.flags;
    log << "\n    no_of_shapes: " << header.no_of_shapes;
    log << "\n    max_width:    " << header.max_width;
    log << "\n    max_height:   " << header.max_height;
    log << "\n    filler[45]:   <ignored>\n";
}

// Fills the sprites of a set from the decoded shapes.
class SpriteSetSink : public ISpriteSetShapeSink
{
public:
    explicit SpriteSetSink(OpenGLSpriteSet& spriteSet) : spriteSet(spriteSet) {}

    bool BeginShapes(std::int32_t count) override
    {
        spriteSet.Resize(static_cast<unsigned int>(count));
        if (spriteSet.GetSpriteCount() != static_cast<unsigned int>(count))
        {
            LogError("OpenGLSpriteSetLoader::ReadData", "Memory Allocation Failed", "");
            return false;
        }
        // Small frames share one texture, made once the last shape is read.
        spriteSet.HoldFramesForAtlas();
        return true;
    }

    bool AddShape(std::int32_t index, const BitmapImage& image, const SpriteSetShapeHeader& shape) override
    {
        const unsigned int i = static_cast<unsigned int>(index);
        if (!spriteSet.SetSprite(i, image, shape.handle_x, shape.handle_y))
            return false;
        spriteSet.GetOpenGLSprite(i)->SetWidth(shape.width);
        return true;
    }

private:
    OpenGLSpriteSet& spriteSet;
};
} // namespace

bool OpenGLSpriteSetLoader::Load(const std::string& path, OpenGLSpriteSet& spriteSet)
{
    RegularFile regularFile;
    if (!regularFile.Open(path))
    {
        LogError("OpenGLSpriteSetLoader::", "Unable To Open File", path, regularFile.GetError());
        return false;
    }
    std::istream& file = regularFile.Stream();
    // A shape the texture cannot hold is refused before its pixels are read; without an answer from
    // OpenGL the image's own limit applies (the sprite then reports the failure).
    std::int32_t maximumSide = HasCurrentGLContext() ? OpenGLSprite::MaximumTextureSize() : 0;
    if (maximumSide <= 0 || maximumSide > BitmapImage::maximumDimension)
        maximumSide = BitmapImage::maximumDimension;
    SpriteSetSink sink(spriteSet);
    const bool read = Read(file, path, maximumSide, sink);
    // Also after a failed read: the shapes decoded before it keep their textures.
    const bool textured = spriteSet.FinishTextures();
    return read && textured;
}

bool OpenGLSpriteSetLoader::Read(std::istream& file, const std::string& path, std::int32_t maximumSide,
                                 ISpriteSetShapeSink& sink, std::int64_t maximumPixels)
{
    SpriteSetFileHeader header;
    if (!ReadHeader(file, header, path))
        return false;
    if (!InitialiseSpriteBank(header, path, BytesRemaining(file)))
        return false;
    return ReadData(file, header, path, maximumSide, sink, maximumPixels);
}

bool OpenGLSpriteSetLoader::ReadHeader(std::istream& file, SpriteSetFileHeader& header,
                                       const std::string& path)
{
    unsigned char password[3];
    const bool complete = ReadBytes(file, password, 3) && ReadBytes(file, &header.version, 1) &&
                          ReadBytes(file, &header.encoding, 1) && ReadI32(file, header.flags) &&
                          ReadI32(file, header.no_of_shapes) && ReadI32(file, header.max_width) &&
                          ReadI32(file, header.max_height) &&
                          ReadBytes(file, header.filler, sizeof(header.filler));
    if (!complete)
    {
        LogShortRead("OpenGLSpriteSetLoader::ReadHeader", file, path);
        return false;
    }
    header.password1 = password[0];
    header.password2 = password[1];
    header.password3 = password[2];
    return true;
}

bool OpenGLSpriteSetLoader::InitialiseSpriteBank(const SpriteSetFileHeader& header, const std::string& path,
                                                 std::int64_t bytesAfterHeader)
{
    const char* detail = nullptr;
    std::string sizeDetail;
    if (header.password1 != 'S' || header.password2 != 'H' || header.password3 != '2')
        detail = "Invalid ShapeBank header (SH2 prefix not found)";
    else if (header.version != 1)
        detail = "Invalid version (must be 1)";
    else if (header.encoding != 0)
        detail = "Invalid encoding (must be 0)";
    else if (header.flags != 0)
        detail = "Invalid flags (must be 0)";
    else if (header.no_of_shapes < 1)
        detail = "No shapes present (no of shapes < 1)";
    else if (bytesAfterHeader < 0)
    {
        // Without the file's size the count could not bound the sprite array.
        sizeDetail =
            "Unable to tell the file size (no of shapes " + std::to_string(header.no_of_shapes) + ")";
        detail = sizeDetail.c_str();
    }
    else if (std::min<std::int64_t>(header.no_of_shapes, bytesAfterHeader / kShapeHeaderSize) >
             kMaximumShapes)
    {
        // Only a file that could really hold more shapes than the budget is refused: a short file that
        // merely declares a huge count keeps the shapes it holds.
        sizeDetail = "Too many shapes (no of shapes " + std::to_string(header.no_of_shapes) +
                     ", the limit is " + std::to_string(kMaximumShapes) + ")";
        detail = sizeDetail.c_str();
    }
    if (detail == nullptr)
        return true;
    WriteHeaderDump(header, path);
    LogError("OpenGLSpriteSetLoader::InitialiseSpriteBank", "Invalid File Format", path, detail);
    return false;
}

bool OpenGLSpriteSetLoader::ReadData(std::istream& file, const SpriteSetFileHeader& header,
                                     const std::string& path, std::int32_t maximumSide,
                                     ISpriteSetShapeSink& sink, std::int64_t maximumPixels)
{
    // A truncated file keeps the shapes it holds, so the count may promise more than is there; the
    // sprite array is never made larger than the file could fill with the smallest shapes.
    const std::int64_t remaining = BytesRemaining(file);
    const std::int32_t capacity = static_cast<std::int32_t>(
        std::min<std::int64_t>(header.no_of_shapes, remaining < 0 ? 0 : remaining / kShapeHeaderSize));
    if (!sink.BeginShapes(capacity))
        return false;
    // Empty rows cost four bytes each, so a small file can declare huge shapes: the set's decoded
    // pixels are counted against a budget before each image is made.
    std::int64_t pixels = 0;
    for (std::int32_t i = 0; i < header.no_of_shapes; ++i)
    {
        SpriteSetShapeHeader shape;
        if (i >= capacity)
        {
            // What is left cannot hold another shape header.
            LogError("OpenGLSpriteSetLoader::ReadShapeHeader", "Unexpected End Of File", path);
            return false;
        }
        if (!ReadShapeHeader(file, shape, path))
            return false;
        if (shape.width < 1 || shape.height < 1)
            continue;
        if (shape.width > maximumSide || shape.height > maximumSide)
        {
            LogError("OpenGLSpriteSetLoader::InitialiseImageBuffer", "Maximum Texture Size Exceeded", path,
                     "shape " + std::to_string(i) + " is " + std::to_string(shape.width) + " x " +
                         std::to_string(shape.height) + ", the limit is " + std::to_string(maximumSide));
            return false;
        }
        // Every row needs at least its 4-byte end marker: a file too short for that would only fail
        // later, after the image had been allocated.
        const std::int64_t remaining = BytesRemaining(file);
        if (remaining >= 0 && static_cast<std::int64_t>(shape.height) * 4 > remaining)
        {
            LogError("OpenGLSpriteSetLoader::ReadShapeData", "Unexpected End Of File", path,
                     "shape " + std::to_string(i) + " has " + std::to_string(shape.height) +
                         " rows but only " + std::to_string(remaining) + " bytes remain");
            return false;
        }
        const std::int64_t shapePixels =
            (static_cast<std::int64_t>(shape.width) + 3) / 4 * 4 * static_cast<std::int64_t>(shape.height);
        if (pixels + shapePixels > maximumPixels)
        {
            LogError("OpenGLSpriteSetLoader::InitialiseImageBuffer", "Sprite Set Too Large", path,
                     "shape " + std::to_string(i) + " is " + std::to_string(shape.width) + " x " +
                         std::to_string(shape.height) + ", which would bring the set to " +
                         std::to_string(pixels + shapePixels) + " pixels; the limit is " +
                         std::to_string(maximumPixels));
            return false;
        }
        pixels += shapePixels;
        BitmapImage image;
        if (!InitialiseImageBuffer(shape, path, image))
            return false;
        if (!ReadShapeData(file, path, image))
            return false;
        if (!sink.AddShape(i, image, shape))
            return false;
    }
    return true;
}

bool OpenGLSpriteSetLoader::ReadShapeHeader(std::istream& file, SpriteSetShapeHeader& shapeHeader,
                                            const std::string& path)
{
    if (!ReadI32(file, shapeHeader.width) || !ReadI32(file, shapeHeader.height) ||
        !ReadI32(file, shapeHeader.handle_x) || !ReadI32(file, shapeHeader.handle_y))
    {
        LogShortRead("OpenGLSpriteSetLoader::ReadShapeHeader", file, path);
        return false;
    }
    return true;
}

bool OpenGLSpriteSetLoader::InitialiseImageBuffer(const SpriteSetShapeHeader& shapeHeader, const std::string&,
                                                  BitmapImage& image)
{
    // Widths are stored rounded up to a multiple of 4; computed wide so a width near the limit cannot wrap.
    const std::int64_t roundedWidth = (static_cast<std::int64_t>(shapeHeader.width) + 3) / 4 * 4;
    if (roundedWidth > BitmapImage::maximumDimension)
    {
        EventLogger::Get().Stream() << "BitmapImage::CreateBuffer: Invalid Parameter Value (width > 16384)";
        return false;
    }
    return image.Create(static_cast<std::int32_t>(roundedWidth), shapeHeader.height, true, false);
}

bool OpenGLSpriteSetLoader::ReadShapeData(std::istream& file, const std::string& path, BitmapImage& image)
{
    image.Clear();
    const std::int32_t height = image.GetHeight();
    const std::int64_t width = image.GetWidth();
    // x is kept wide: repeated large skips must not overflow; pixels outside the image are read and dropped.
    std::int64_t x = 0;
    std::int32_t y = 0;
    while (y < height)
    {
        std::int32_t skip = 0;
        if (!ReadI32(file, skip))
        {
            LogShortRead("OpenGLSpriteSetLoader::ReadShapeData", file, path);
            return false;
        }
        if (skip == -1)
        {
            ++y;
            x = 0;
            continue;
        }
        x += skip;
        std::int32_t count = 0;
        if (!ReadI32(file, count))
        {
            LogShortRead("OpenGLSpriteSetLoader::ReadShapeData", file, path);
            return false;
        }
        for (std::int32_t i = 0; i < count; ++i, ++x)
        {
            unsigned char pixel[4];
            if (!ReadBytes(file, pixel, 4))
            {
                LogShortRead("OpenGLSpriteSetLoader::ReadShapeData", file, path);
                return false;
            }
            if (x >= 0 && x < width)
                image.SetPixel(static_cast<int>(x), y, pixel[0], pixel[1], pixel[2], pixel[3]);
        }
    }
    return true;
}
} // namespace lumora
