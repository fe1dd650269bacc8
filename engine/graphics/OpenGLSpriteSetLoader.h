// Reads a sprite set file ("SH2" header, run-length coded RGBA shapes) into an OpenGL sprite set.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace lumora
{
class BitmapImage;
class OpenGLSpriteSet;

struct SpriteSetFileHeader
{
    std::uint8_t password1 = 0;
    std::uint8_t password2 = 0;
    std::uint8_t password3 = 0;
    std::uint8_t version = 0;
    std::uint8_t encoding = 0;
    std::int32_t flags = 0;
    std::int32_t no_of_shapes = 0;
    std::int32_t max_width = 0;
    std::int32_t max_height = 0;
    std::uint8_t filler[45] = {};
};

struct SpriteSetShapeHeader
{
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t handle_x = 0;
    std::int32_t handle_y = 0;
};

// Receives the shapes of a sprite set file as they are decoded.
class ISpriteSetShapeSink
{
public:
    virtual ~ISpriteSetShapeSink() = default;
    // Called once, after the header is accepted and before the first shape: room for the shapes the
    // file can hold, at most the count its header declares.
    virtual bool BeginShapes(std::int32_t count) = 0;
    // A decoded shape (image width rounded up to 4); false stops the load. Shapes without pixels are
    // not passed on.
    virtual bool AddShape(std::int32_t index, const BitmapImage& image,
                          const SpriteSetShapeHeader& shape) = 0;
};

class OpenGLSpriteSetLoader
{
public:
    virtual ~OpenGLSpriteSetLoader() = default;

    // Reads the whole file into spriteSet: textures when an OpenGL context is current (the small frames of
    // a set share one, its atlas), else the sprites' metrics only. Messages go to the event log without a
    // closing line break.
    bool Load(const std::string& path, OpenGLSpriteSet& spriteSet);

    // Decodes a sprite set file from a seekable stream and hands each shape to sink. Shapes wider or
    // higher than maximumSide, or that would bring the set's decoded pixels beyond maximumPixels, are
    // refused before any pixel buffer is made. path only names the file in messages.
    bool Read(std::istream& file, const std::string& path, std::int32_t maximumSide,
              ISpriteSetShapeSink& sink, std::int64_t maximumPixels = kMaximumPixels);

    bool ReadHeader(std::istream& file, SpriteSetFileHeader& header, const std::string& path);
    // bytesAfterHeader: what the file holds after its header, or -1 when that cannot be told (refused).
    bool InitialiseSpriteBank(const SpriteSetFileHeader& header, const std::string& path,
                              std::int64_t bytesAfterHeader);
    bool ReadData(std::istream& file, const SpriteSetFileHeader& header, const std::string& path,
                  std::int32_t maximumSide, ISpriteSetShapeSink& sink,
                  std::int64_t maximumPixels = kMaximumPixels);
    bool ReadShapeHeader(std::istream& file, SpriteSetShapeHeader& shapeHeader, const std::string& path);
    bool InitialiseImageBuffer(const SpriteSetShapeHeader& shapeHeader, const std::string& path,
                               BitmapImage& image);
    bool ReadShapeData(std::istream& file, const std::string& path, BitmapImage& image);

    // The smallest possible shape: a header alone.
    static constexpr std::int64_t kShapeHeaderSize = 16;
    static constexpr std::int64_t kFileHeaderSize = 66;
    // Budgets per set: shapes, and decoded pixels (width rounded up to 4, times height).
    static constexpr std::int32_t kMaximumShapes = 4096;
    static constexpr std::int64_t kMaximumPixels = 16 * 1024 * 1024;
};
} // namespace lumora
