// The font image (PNG) and glyph file ("SFML_FONT_1.6_v001") reader and writer.
#include "engine/resources/FontCacheFile.h"

#include "engine/graphics/ImageHeaderCheck.h"
#include "engine/graphics/PngEncoder.h"
#include "engine/graphics/PngFileCheck.h"
#include "engine/resources/BitmapFont.h"
#include "engine/system/AtomicFileWriter.h"
#include "engine/system/RegularFile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

namespace lumora
{
namespace
{
constexpr char kGlyphFileHeader[] = "SFML_FONT_1.6_v001";
constexpr std::size_t kGlyphFileHeaderLength = sizeof(kGlyphFileHeader) - 1;

// Larger font images are refused before they are decoded: the converter never makes a side beyond this.
constexpr std::uint32_t kMaximumImageSide = 8192;
// Pictures of other formats are only ever placed there by hand. Their decoders fill what a file lacks, so
// their size is bounded by the file's bytes too; the cap bounds the decoders' own buffers (four floats a
// pixel for HDR).
constexpr std::uint64_t kMaximumOtherImagePixels = 4096 * 4096;
constexpr std::uint64_t kMaximumOtherImagePixelsPerByte = 4096;

bool ReadU32(std::istream& in, std::uint32_t& value)
{
    unsigned char bytes[4];
    if (!in.read(reinterpret_cast<char*>(bytes), 4))
        return false;
    value = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
            static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    return true;
}

bool ReadI32(std::istream& in, std::int32_t& value)
{
    std::uint32_t raw = 0;
    if (!ReadU32(in, raw))
        return false;
    std::memcpy(&value, &raw, 4);
    return true;
}

bool ReadF32(std::istream& in, float& value)
{
    std::uint32_t raw = 0;
    if (!ReadU32(in, raw))
        return false;
    std::memcpy(&value, &raw, 4);
    return true;
}

void WriteU32(std::ostream& out, std::uint32_t value)
{
    const char bytes[4] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
                           static_cast<char>((value >> 16) & 0xFF), static_cast<char>((value >> 24) & 0xFF)};
    out.write(bytes, 4);
}

void WriteI32(std::ostream& out, std::int32_t value)
{
    std::uint32_t raw = 0;
    std::memcpy(&raw, &value, 4);
    WriteU32(out, raw);
}

void WriteF32(std::ostream& out, float value)
{
    std::uint32_t raw = 0;
    std::memcpy(&raw, &value, 4);
    WriteU32(out, raw);
}

// Every picture is checked before the image library sees it: a PNG whole, other formats by their header.
// reason is set when a check refuses it.
bool LoadImage(sf::Image& image, const void* data, std::size_t size, std::string& reason)
{
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (bytes == nullptr || size == 0)
        return false;
    if (PngFileCheck::IsPng(bytes, size))
    {
        if (!PngFileCheck::Check(bytes, size, kMaximumImageSide, reason))
            return false;
    }
    else if (!ImageHeaderCheck::Check(bytes, size, kMaximumImageSide, kMaximumOtherImagePixels,
                                      kMaximumOtherImagePixelsPerByte, reason))
        return false;
    if (!image.loadFromMemory(data, size))
        return false;
    // The decoded size is checked again: a header read differently from the decoder must not slip through.
    const sf::Vector2u side = image.getSize();
    if (side.x == 0 || side.y == 0 || side.x > kMaximumImageSide || side.y > kMaximumImageSide)
    {
        reason = "the picture is " + std::to_string(side.x) + " x " + std::to_string(side.y) +
                 " pixels; each side must be 1 to " + std::to_string(kMaximumImageSide);
        image = sf::Image();
        return false;
    }
    return true;
}

// The file is read through the regular-file check and refused by its size before it is decoded.
bool LoadImageFile(sf::Image& image, const std::string& path, std::string& reason)
{
    RegularFile file;
    std::vector<std::uint8_t> bytes;
    if (!file.Open(path))
    {
        reason = file.GetError();
        return false;
    }
    if (!file.ReadAll(bytes, FontCacheFile::kMaximumImageFileBytes))
    {
        reason = file.GetError();
        return false;
    }
    file.Close();
    return LoadImage(image, bytes.data(), bytes.size(), reason);
}
// A glyph file describes one image: a character size of 0, or a glyph whose texture rectangle leaves the
// image or is not the size of its ink, would draw nothing or draw blocks. On failure the font is emptied.
bool CheckAgainstImage(BitmapFont& font, std::string& error)
{
    const sf::Vector2u side = font.GetImage().getSize();
    std::string reason;
    if (font.GetCharacterSize() == 0)
        reason = "the character size is 0";
    for (auto entry = font.GetGlyphs().begin(); reason.empty() && entry != font.GetGlyphs().end(); ++entry)
    {
        const BitmapGlyph& g = entry->second;
        const std::string name = "glyph " + std::to_string(entry->first);
        const bool inside = std::isfinite(g.textureLeft) && std::isfinite(g.textureTop) &&
                            std::isfinite(g.textureRight) && std::isfinite(g.textureBottom) &&
                            0.0f <= g.textureLeft && g.textureLeft <= g.textureRight &&
                            g.textureRight <= 1.0f && 0.0f <= g.textureTop &&
                            g.textureTop <= g.textureBottom && g.textureBottom <= 1.0f;
        if (!inside)
        {
            reason = name + " lies outside the image";
            continue;
        }
        const std::int64_t inkWidth = static_cast<std::int64_t>(g.right) - g.left;
        const std::int64_t inkHeight = static_cast<std::int64_t>(g.bottom) - g.top;
        const std::int64_t imageWidth = std::llround((g.textureRight - g.textureLeft) * side.x);
        const std::int64_t imageHeight = std::llround((g.textureBottom - g.textureTop) * side.y);
        // One pixel of rounding either way is allowed.
        if (inkWidth < 0 || inkHeight < 0 || std::llabs(inkWidth - imageWidth) > 1 ||
            std::llabs(inkHeight - imageHeight) > 1)
            reason = name + " is " + std::to_string(inkWidth) + " x " + std::to_string(inkHeight) +
                     " pixels but covers " + std::to_string(imageWidth) + " x " +
                     std::to_string(imageHeight) + " pixels of the " + std::to_string(side.x) + " x " +
                     std::to_string(side.y) + " image";
    }
    if (reason.empty())
        return true;
    font.ClearGlyphs();
    font.SetCharacterSize(0);
    error = "Glyph file does not match its image. Reason: " + reason;
    return false;
}
} // namespace

bool FontCacheFile::ReadGlyphs(std::istream& in, BitmapFont& font, std::string& error)
{
    font.SetCharacterSize(0);
    font.ClearGlyphs();
    char header[kGlyphFileHeaderLength];
    if (!in.read(header, kGlyphFileHeaderLength) ||
        std::memcmp(header, kGlyphFileHeader, kGlyphFileHeaderLength))
    {
        error = "Glyph file format invalid. Unexpected header.";
        return false;
    }
    std::uint32_t characterSize = 0;
    std::uint32_t count = 0;
    if (!ReadU32(in, characterSize) || !ReadU32(in, count))
    {
        error = "Glyph read fail.";
        return false;
    }
    // Records are added one by one as they are read, so a count larger than the file holds
    // allocates nothing: reading stops at the first short record.
    for (std::uint32_t i = 0; i < count; ++i)
    {
        std::uint32_t codePoint = 0;
        BitmapGlyph glyph;
        const bool complete = ReadU32(in, codePoint) && ReadI32(in, glyph.advance) &&
                              ReadI32(in, glyph.left) && ReadI32(in, glyph.top) && ReadI32(in, glyph.right) &&
                              ReadI32(in, glyph.bottom) && ReadF32(in, glyph.textureLeft) &&
                              ReadF32(in, glyph.textureTop) && ReadF32(in, glyph.textureRight) &&
                              ReadF32(in, glyph.textureBottom);
        if (!complete)
        {
            font.ClearGlyphs();
            error = "Glyph read fail.";
            return false;
        }
        font.SetGlyph(codePoint, glyph);
    }
    font.SetCharacterSize(characterSize);
    return true;
}

bool FontCacheFile::WriteGlyphs(std::ostream& out, const BitmapFont& font, std::string& error)
{
    out.write(kGlyphFileHeader, kGlyphFileHeaderLength);
    WriteU32(out, font.GetCharacterSize());
    if (!out)
    {
        error = "Writing of character size failed.";
        return false;
    }
    WriteU32(out, static_cast<std::uint32_t>(font.GetGlyphs().size()));
    if (!out)
    {
        error = "Witing of number of glyphs failed.";
        return false;
    }
    // The map keeps its keys in increasing order, which is the order the file wants.
    for (const auto& entry : font.GetGlyphs())
    {
        const BitmapGlyph& glyph = entry.second;
        WriteU32(out, entry.first);
        WriteI32(out, glyph.advance);
        WriteI32(out, glyph.left);
        WriteI32(out, glyph.top);
        WriteI32(out, glyph.right);
        WriteI32(out, glyph.bottom);
        WriteF32(out, glyph.textureLeft);
        WriteF32(out, glyph.textureTop);
        WriteF32(out, glyph.textureRight);
        WriteF32(out, glyph.textureBottom);
        if (!out)
        {
            error = "Writing of glyph failed";
            return false;
        }
    }
    return true;
}

bool FontCacheFile::Load(BitmapFont& font, const std::string& imagePath, const std::string& glyphPath,
                         std::string& error)
{
    font.SetCharacterSize(0);
    font.ClearGlyphs();
    sf::Image image;
    std::string reason;
    if (!LoadImageFile(image, imagePath, reason))
    {
        error = "Png file LoadFromFile failed.";
        if (!reason.empty())
            error += " Reason: " + reason;
        return false;
    }
    font.SetImage(image);
    RegularFile glyphFile;
    if (!glyphFile.Open(glyphPath))
    {
        error = "Glyph file Open failed. Reason: " + glyphFile.GetError();
        return false;
    }
    // Records are read one by one; a file far beyond any font is refused before the first.
    if (glyphFile.GetSize() > kMaximumGlyphFileBytes)
    {
        error = "Glyph read fail. Reason: the file holds " + std::to_string(glyphFile.GetSize()) +
                " bytes; the limit is " + std::to_string(kMaximumGlyphFileBytes);
        return false;
    }
    return ReadGlyphs(glyphFile.Stream(), font, error) && CheckAgainstImage(font, error);
}

bool FontCacheFile::LoadFromMemory(BitmapFont& font, const void* imageData, std::size_t imageSize,
                                   const void* glyphData, std::size_t glyphSize, std::string& error)
{
    font.SetCharacterSize(0);
    font.ClearGlyphs();
    sf::Image image;
    std::string reason;
    if (!LoadImage(image, imageData, imageSize, reason))
    {
        error = "Png file LoadFromFile failed.";
        if (!reason.empty())
            error += " Reason: " + reason;
        return false;
    }
    font.SetImage(image);
    std::istringstream glyphs(std::string(static_cast<const char*>(glyphData), glyphData ? glyphSize : 0));
    return ReadGlyphs(glyphs, font, error) && CheckAgainstImage(font, error);
}

bool FontCacheFile::Write(const BitmapFont& font, const std::string& imagePath, const std::string& glyphPath,
                          std::string& error)
{
    // Both files are written beside their targets first and replace them only when both are whole, so a
    // failed conversion never leaves a cut file or an image that does not match its glyphs.
    error.clear();
    const sf::Image& image = font.GetImage();
    std::vector<std::uint8_t> png;
    std::string reason;
    std::string imageTemporary;
    if (!PngEncoder::Encode(image.getSize().x, image.getSize().y, image.getPixelsPtr(), png))
    {
        error = "Png file SaveToFile failed. Reason: the image cannot be encoded";
        return false;
    }
    if (!AtomicFileWriter::WriteTemporary(imagePath, png.data(), png.size(), imageTemporary, reason))
    {
        error = "Png file SaveToFile failed. Reason: " + reason;
        return false;
    }
    std::ostringstream glyphs;
    std::string glyphTemporary;
    const bool glyphsWritten = WriteGlyphs(glyphs, font, error) &&
                               AtomicFileWriter::WriteTemporary(glyphPath, glyphs.str().data(),
                                                                glyphs.str().size(), glyphTemporary, reason);
    if (!glyphsWritten)
    {
        if (error.empty())
            error = (reason.compare(0, 6, "cannot") == 0 ? "Open failed. Reason: "
                                                         : "Writing of glyph failed. Reason: ") +
                    reason;
        std::remove(imageTemporary.c_str());
        return false;
    }
    if (!AtomicFileWriter::Replace(glyphTemporary, glyphPath, reason))
    {
        error = "Writing of glyph failed. Reason: " + reason;
        std::remove(imageTemporary.c_str());
        return false;
    }
    if (!AtomicFileWriter::Replace(imageTemporary, imagePath, reason))
    {
        error = "Png file SaveToFile failed. Reason: " + reason;
        return false;
    }
    return true;
}
} // namespace lumora
