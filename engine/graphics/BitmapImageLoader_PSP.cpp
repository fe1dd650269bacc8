// Loads the one-layer, 24-bit subset of version 5.0 Paint Shop Pro image files into a BitmapImage.
#include "engine/graphics/BitmapImageLoader_PSP.h"

#include "engine/graphics/BitmapImage.h"
#include "engine/graphics/LittleEndianReader.h"
#include "engine/system/EventLogger.h"

#include <cstring>
#include <ostream>

namespace lumora
{
namespace
{
// 25 characters, a line feed, 0x1A and five zero bytes (the literal's own terminator is not compared).
const char fileSignature[33] = "Paint Shop Pro Image File\n\x1a\0\0\0\0";
// Every block header must begin with these four bytes; ReadBlockHeader compares them byte for byte
// and refuses the block on any difference.
const std::uint8_t blockIdentifier[4] = {0x7E, 0x42, 0x4B, 0x00};

// Values of a block header's 16-bit type field that the loader acts on; at the top level only
// layerBankBlock is decoded and any other type is skipped by its length.
enum BlockType : std::uint16_t
{
    imageBlock = 0,
    layerBankBlock = 3,
    layerBlock = 4,
    channelBlock = 5,
};

// Bits of the attributes' graphicContents word that decide loading: rasterLayers must be set,
// alphaChannels must be clear, and a clear flatImage bit makes the picture transparent with 4
// bytes per pixel.
enum GraphicContents : std::uint32_t
{
    rasterLayers = 0x00000001,
    flatImage = 0x10000000,
    alphaChannels = 0x80000000,
};

// Pairs one graphicContents bit with the dump line WriteAttributesDump prints when that bit is
// set; bits with no entry print nothing.
struct ContentsFlag
{
    std::uint32_t bit;
    const char* line;
};
const ContentsFlag contentsFlags[] = {
    {0x00000001, "    Raster Layer(s)              (0x00000001)\n"},
    {0x00000002, "    Vector Layer(s)              (0x00000002)\n"},
    {0x00000004, "    Adjustment Layer(s)          (0x00000004)\n"},
    {0x01000000, "    Thumbnail                    (0x01000000)\n"},
    {0x02000000, "    Thumbnail Transparency       (0x02000000)\n"},
    {0x04000000, "    Composite                    (0x04000000)\n"},
    {0x08000000, "    Composite Transparency       (0x08000000)\n"},
    {0x10000000, "    Flat Image (just background) (0x10000000)\n"},
    {0x20000000, "    Selection                    (0x20000000)\n"},
    {0x40000000, "    Floating Selection Layer     (0x40000000)\n"},
    {0x80000000, "    Alpha Channel(s)             (0x80000000)\n"},
};

// Shared message for every format refusal; the detail text after it tells which check failed.
const char* const invalidFormat = "Invalid File Format";

// Writes one log line without a line break, as context, message and path, then " - detail" only
// when detail is non-null and non-empty, e.g. "BitmapImageLoader_PSP::Skip: Seek Error a.psp".
void LogError(const char* context, const char* message, const std::string& path, const char* detail = nullptr)
{
    std::ostream& log = EventLogger::Get().Stream();
    log << "BitmapImageLoader_PSP::" << context << ": " << message << " " << path;
    if (detail && *detail)
        log << " - " << detail;
}

// Chooses the message by the reader's error flag, so a failed read is told apart from data that
// simply ran out.
void LogShortRead(const char* context, const LittleEndianReader& reader, const std::string& path)
{
    LogError(context, reader.HasReadError() ? "Read Error" : "Unexpected End of File", path);
}

// 8-bit fields go into the dumps as the raw characters they hold.
char Raw(std::uint8_t value)
{
    return static_cast<char>(value);
}

struct RectText
{
    std::int32_t left, top, right, bottom;
};
// Prints a rectangle as "(left,top) - (right,bottom)", for example "(0,0) - (64,32)".
std::ostream& operator<<(std::ostream& log, const RectText& r)
{
    return log << "(" << r.left << "," << r.top << ") - (" << r.right << "," << r.bottom << ")";
}
} // namespace

// Reads the file at path into image; when the file cannot be opened the reader logs it and image
// is left untouched.
bool BitmapImageLoader_PSP::Load(const std::string& path, BitmapImage& image) const
{
    LittleEndianReader reader;
    if (!reader.OpenFileLogged(path, "BitmapImageLoader_PSP"))
        return false;
    // The context starts with default attributes and transparent false; ReadFileHeader and
    // LoadFromReader fill both before any pixel is written.
    LoadContext load{reader, path, image, {}, false};
    return LoadFromReader(load);
}

// Same decoding as Load over a byte range; name takes the place of the path in every log message.
bool BitmapImageLoader_PSP::LoadFromMemory(const std::uint8_t* data, std::size_t size,
                                           const std::string& name, BitmapImage& image) const
{
    LittleEndianReader reader;
    reader.OpenMemory(data, size);
    // The name goes to the log on its own line ahead of any message the decoding writes.
    EventLogger::Get().Stream() << name << "\n";
    LoadContext load{reader, name, image, {}, false};
    return LoadFromReader(load);
}

// Order matters: header and attribute checks run before the image is touched, the buffer is sized
// from the checked attributes, and only then are the remaining blocks walked until the data end.
bool BitmapImageLoader_PSP::LoadFromReader(LoadContext& load) const
{
    if (!ReadFileHeader(load) || !ValidateHeader(load))
        return false;

    // A clear flat-image bit means the layer carries a transparency mask; this flag picks 4 or 3
    // bytes per pixel here and the bitmap and channel counts ValidateBitmapChunk demands.
    load.transparent = (load.attributes.graphicContents & flatImage) == 0;
    load.image.Release();
    // Rows are stored top-down (bottomUp false), so picture row y is memory row y, matching
    // GetPixelAddress's counting in the channel readers; Create's size caps are the only upper
    // bound on width and height.
    if (!load.image.Create(load.attributes.width, load.attributes.height, load.transparent, false))
        return false;
    // Pixels no channel fills stay 0, which leaves them fully transparent.
    load.image.Clear();

    for (;;)
    {
        // A one-byte probe detects the end: running out of data between blocks ends the load with
        // success, so a file with no layer bank block loads as an all-zero picture.
        std::uint8_t probe;
        if (!load.reader.ReadU8(probe))
            return true;
        // Steps back over the probed byte so ReadBlockHeader sees the whole 10-byte header.
        load.reader.Seek(load.reader.Tell() - 1);
        BlockHeader block;
        if (!ReadBlockHeader(load, block))
            return false;
        // Only layer bank blocks are decoded, and each one found writes into the same buffer;
        // ReadLayerBankBlock positions the reader itself, so this block's length is not used for
        // it.
        if (block.type == layerBankBlock)
        {
            if (!ReadLayerBankBlock(load))
                return false;
        }
        else if (block.length != 0 && !Skip(load, block.length))
            return false;
    }
}

// Reads and checks the 32-byte signature, the version pair and the first block header, then reads
// the General Image Attributes chunk into load.attributes; every refusal is logged with the path.
bool BitmapImageLoader_PSP::ReadFileHeader(LoadContext& load) const
{
    LittleEndianReader& reader = load.reader;
    std::uint8_t signature[32];
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    if (!reader.Read(signature, sizeof(signature)) || !reader.ReadU16(major) || !reader.ReadU16(minor))
    {
        LogShortRead("ReadFileHeader", reader, load.path);
        return false;
    }
    if (std::memcmp(signature, fileSignature, sizeof(signature)) != 0)
    {
        LogError("ReadFileHeader", invalidFormat, load.path, "File header identifier was incorrect.");
        return false;
    }
    // Only version 5.0 is accepted; the version dump follows the open error line.
    if (major != 5 || minor != 0)
    {
        LogError("ReadFileHeader", invalidFormat, load.path,
                 "File version must be 5.0 (compatible with PaintShop Pro 7).");
        WriteFileHeaderDump(load.path, major, minor);
        return false;
    }

    // This header's length goes unused: the attributes chunk's own chunkSize decides where it
    // ends.
    BlockHeader block;
    if (!ReadBlockHeader(load, block))
        return false;
    if (block.type != imageBlock)
    {
        LogError("ReadFileHeader", invalidFormat, load.path,
                 "First block was not identified as PSP_IMAGE_BLOCK (General Image Attributes).");
        return false;
    }

    // chunkSize counts from here, so it includes its own four bytes; the fields below take 46
    // bytes, so a chunkSize below 46 is refused by SkipRemainder and any excess is skipped.
    const std::int64_t start = reader.Tell();
    GeneralImageAttributes& a = load.attributes;
    const bool complete =
        reader.ReadU32(a.chunkSize) && reader.ReadI32(a.width) && reader.ReadI32(a.height) &&
        reader.ReadDouble(a.resolution) && reader.ReadU8(a.resolutionMetric) &&
        reader.ReadU16(a.compressionType) && reader.ReadU16(a.bitDepth) && reader.ReadU16(a.planeCount) &&
        reader.ReadU32(a.colourCount) && reader.ReadU8(a.greyscaleFlag) && reader.ReadU32(a.totalImageSize) &&
        reader.ReadI32(a.activeLayer) && reader.ReadU16(a.layerCount) && reader.ReadU32(a.graphicContents);
    if (!complete)
    {
        LogShortRead("ReadFileHeader", reader, load.path);
        return false;
    }
    return SkipRemainder(load, a.chunkSize, start);
}

// A block header is 10 bytes: identifier, 16-bit type and a 32-bit length counting the block's
// body after the header, which the top-level loop skips for blocks it does not decode.
bool BitmapImageLoader_PSP::ReadBlockHeader(LoadContext& load, BlockHeader& header) const
{
    LittleEndianReader& reader = load.reader;
    if (!reader.Read(header.identifier, sizeof(header.identifier)) || !reader.ReadU16(header.type) ||
        !reader.ReadU32(header.length))
    {
        LogShortRead("ReadBlockHeader", reader, load.path);
        return false;
    }
    if (std::memcmp(header.identifier, blockIdentifier, sizeof(blockIdentifier)) != 0)
    {
        LogError("ReadBlockHeader", invalidFormat, load.path, "Block header identifier was incorrect.");
        return false;
    }
    return true;
}

// Checks run in order and only the first failure is reported; the attribute dump is written ahead
// of the still-open error line. Width and height get only lower bounds here, and 24-bit RGB means
// exactly 2^24 = 16777216 colours.
bool BitmapImageLoader_PSP::ValidateHeader(LoadContext& load) const
{
    const GeneralImageAttributes& a = load.attributes;
    const char* detail = nullptr;
    if (a.width < 1)
        detail = "Image Width <= 0";
    else if (a.height < 1)
        detail = "Image Height <= 0";
    else if (a.compressionType != 0 && a.compressionType != 1)
        detail = "Compression type must be 0 (uncompressed) or 1 (RLE)";
    else if (a.bitDepth != 24)
        detail = "Bit Depth must be 24 (RGB)";
    else if (a.planeCount != 1)
        detail = "Plane count must be 1";
    else if (a.colourCount != 16777216)
        detail = "Colors must be 1677216";
    else if (a.greyscaleFlag != 0)
        detail = "Greyscale flag must be 0";
    else if (a.layerCount != 1)
        detail = "Layer count must be 1";
    else if ((a.graphicContents & rasterLayers) == 0)
        detail = "Graphic Contents must include 'Raster Layer(s)'";
    else if ((a.graphicContents & alphaChannels) != 0)
        detail = "Graphic Contents must not include 'Alpha Channel(s)'";
    if (!detail)
        return true;
    WriteAttributesDump(a);
    LogError("ValidateHeader", invalidFormat, load.path, detail);
    return false;
}

// Called with the bank block's header already read. The bank must open with a Layer sub-block,
// whose information chunk, bitmap chunk and channel blocks are read in that order.
bool BitmapImageLoader_PSP::ReadLayerBankBlock(LoadContext& load) const
{
    LittleEndianReader& reader = load.reader;
    BlockHeader layerHeader;
    if (!ReadBlockHeader(load, layerHeader))
        return false;
    if (layerHeader.type != layerBlock)
    {
        LogError("ReadLayerBankBlock", invalidFormat, load.path,
                 "The Layer Block Bank block should begin with a Layer sub-block.");
        return false;
    }
    // Both the layer information chunkSize and the layer block's length count from this position,
    // the first byte after the layer's block header.
    const std::int64_t layerStart = reader.Tell();

    LayerInformation layer;
    auto readRect = [&reader](Rectangle& r)
    {
        return reader.ReadI32(r.left) && reader.ReadI32(r.top) && reader.ReadI32(r.right) &&
               reader.ReadI32(r.bottom);
    };
    if (!reader.ReadU32(layer.chunkSize) || !reader.ReadU16(layer.nameLength))
    {
        LogShortRead("ReadLayerBankBlock", reader, load.path);
        return false;
    }
    // The layer name is passed over unread, nameLength bytes of it.
    if (!Skip(load, layer.nameLength))
        return false;
    bool complete = reader.ReadU8(layer.layerType) && readRect(layer.imageRect) &&
                    readRect(layer.savedRect) && reader.ReadU8(layer.opacity) &&
                    reader.ReadU8(layer.blendingMode) && reader.ReadU8(layer.layerFlags) &&
                    reader.ReadU8(layer.transparencyProtected) && reader.ReadU8(layer.linkGroupIdentifier) &&
                    readRect(layer.maskRect) && readRect(layer.savedMaskRect) &&
                    reader.ReadU8(layer.maskLinked) && reader.ReadU8(layer.maskDisabled) &&
                    reader.ReadU8(layer.invertMaskOnBlend) && reader.ReadU16(layer.blendRangeCount);
    // Every word of the fixed blendRanges array is read whatever blendRangeCount says;
    // ValidateLayerInformation then demands that count be zero.
    for (std::uint32_t& word : layer.blendRanges)
        complete = complete && reader.ReadU32(word);
    if (!complete)
    {
        LogShortRead("ReadLayerBankBlock", reader, load.path);
        return false;
    }
    // The chunk ends at layerStart + chunkSize; the reader is moved there before the fields are
    // checked, so the bitmap chunk is read from the right place.
    if (!SkipRemainder(load, layer.chunkSize, layerStart) || !ValidateLayerInformation(load, layer))
        return false;

    LayerBitmapChunk bitmap;
    if (!ReadLayerBitmapChunk(load, bitmap) || !ValidateBitmapChunk(load, bitmap))
        return false;
    // Channel data fill the saved rectangle, not the image rectangle.
    if (!ReadChannelBlocksIntoBuffer(load, bitmap, layer.savedRect))
        return false;
    // Moves past anything left in the layer block after its channels; if the channels ran beyond
    // layerStart + layer length this is refused.
    return SkipRemainder(load, layerHeader.length, layerStart);
}

// Rectangles are checked against the picture with right and bottom exclusive: in a 64 x 32 picture
// (0,0)-(64,32) passes and a right of 65 fails. An inverted rectangle is not caught here but by
// SaveAreaFits. Opacity is 8 bits, so only 255 passes.
bool BitmapImageLoader_PSP::ValidateLayerInformation(LoadContext& load, const LayerInformation& layer) const
{
    const std::int32_t width = load.attributes.width;
    const std::int32_t height = load.attributes.height;
    auto outside = [width, height](const Rectangle& r)
    { return r.left < 0 || r.top < 0 || r.right > width || r.bottom > height; };
    const char* detail = nullptr;
    if (layer.layerType != 1)
        detail = "Layer type must be 'Raster' (1)";
    else if (outside(layer.imageRect))
        detail = "Layer Image Rect is outside boundaries of image.";
    else if (outside(layer.savedRect))
        detail = "Layer Saved Rect is outside boundaries of image.";
    else if (layer.opacity < 255)
        detail = "Layer Opacity must be full (255).";
    else if (layer.layerFlags != 1)
        detail = "Layer Flags must be 1 (visible, no mask).";
    else if (layer.blendRangeCount != 0)
        detail = "Blend range count must be zero.";
    if (!detail)
        return true;
    WriteLayerDump(layer);
    LogError("ValidateLayerInformation", invalidFormat, load.path, detail);
    return false;
}

// The chunk's fields take 8 bytes; chunkSize counts from start, its own field included, and any
// excess is skipped.
bool BitmapImageLoader_PSP::ReadLayerBitmapChunk(LoadContext& load, LayerBitmapChunk& chunk) const
{
    LittleEndianReader& reader = load.reader;
    const std::int64_t start = reader.Tell();
    if (!reader.ReadU32(chunk.chunkSize) || !reader.ReadU16(chunk.bitmapCount) ||
        !reader.ReadU16(chunk.channelCount))
    {
        LogShortRead("ReadLayerBitmapChunk", reader, load.path);
        return false;
    }
    return SkipRemainder(load, chunk.chunkSize, start);
}

// A transparent image needs 2 bitmaps and 4 channels (red, green, blue and the mask); an opaque
// one needs 1 bitmap and 3 channels.
bool BitmapImageLoader_PSP::ValidateBitmapChunk(LoadContext& load, const LayerBitmapChunk& chunk) const
{
    const char* detail = nullptr;
    if (load.transparent)
    {
        if (chunk.bitmapCount != 2)
            detail = "Layer Bitmap Count must be 2 for a transparent image (one non-background layer).";
        else if (chunk.channelCount != 4)
            detail = "Layer Channel Count must be 4 for a transparent image (one non-background layer).";
    }
    else
    {
        if (chunk.bitmapCount != 1)
            detail = "Layer Bitmap Count must be 1 for an opaque image (one background layer).";
        else if (chunk.channelCount != 3)
            detail = "Layer Channel Count must be 3 for an opaque image (one background layer).";
    }
    if (!detail)
        return true;
    WriteBitmapChunkDump(chunk);
    LogError("ValidateBitmapChunk", invalidFormat, load.path, detail);
    return false;
}

// Reads chunk.channelCount channel blocks in turn, each a block header, a 16-byte information
// chunk and then compressedLength data bytes, decoding each channel into one byte slot of every
// pixel in savedRect. The channel block's own length is not used to find the data.
bool BitmapImageLoader_PSP::ReadChannelBlocksIntoBuffer(LoadContext& load, const LayerBitmapChunk& chunk,
                                                        const Rectangle& savedRect) const
{
    LittleEndianReader& reader = load.reader;
    for (int i = 0; i < chunk.channelCount; ++i)
    {
        BlockHeader block;
        if (!ReadBlockHeader(load, block))
            return false;
        if (block.type != channelBlock)
        {
            LogError("ReadChannelBlocksIntoBuffer", invalidFormat, load.path,
                     "Found a block type in layer that wasn't a channel.");
            return false;
        }
        ChannelInformation channel;
        // The information chunk's size counts from here.
        const std::int64_t start = reader.Tell();
        if (!reader.ReadU32(channel.chunkSize) || !reader.ReadU32(channel.compressedLength) ||
            !reader.ReadU32(channel.uncompressedLength) || !reader.ReadU16(channel.bitmapType) ||
            !reader.ReadU16(channel.channelType))
        {
            LogShortRead("ReadLayerBankBlock", reader, load.path);
            return false;
        }
        if (!SkipRemainder(load, channel.chunkSize, start) || !ValidateChannelInformation(load, channel))
            return false;

        // Channel type 1, 2, 3 fill red, green, blue; 0 (the transparency mask) fills alpha.
        const int channelByte = channel.channelType == 0 ? 3 : channel.channelType - 1;
        // Slot 3 exists only in 4-byte pixels; validation keeps channelByte within 0 to 3.
        if (channelByte >= load.image.GetBytesPerPixel())
        {
            // An opaque picture has no alpha byte to take a mask; its data are passed over.
            if (!Skip(load, channel.compressedLength))
                return false;
            continue;
        }
        // compressedLength is the count of data bytes in both modes; for uncompressed data it must
        // equal the saved area, while uncompressedLength is only dumped.
        const bool decoded =
            load.attributes.compressionType == 1
                ? ReadCompressedChannelDataIntoBuffer(load, savedRect, channelByte, channel.compressedLength)
                : ReadUncompressedChannelDataIntoBuffer(load, savedRect, channelByte,
                                                        channel.compressedLength);
        if (!decoded)
            return false;
    }
    return true;
}

// An image bitmap channel must be red, green or blue and a mask bitmap channel must be type 0.
// Repeated channel types are not refused; a later one overwrites the earlier bytes.
bool BitmapImageLoader_PSP::ValidateChannelInformation(LoadContext& load,
                                                       const ChannelInformation& channel) const
{
    const char* detail = nullptr;
    if (channel.bitmapType == 0)
    {
        if (channel.channelType < 1 || channel.channelType > 3)
            detail = "Image channel must be type: Red (1), Green (2) or Blue (3).";
    }
    else if (channel.bitmapType == 1)
    {
        if (channel.channelType != 0)
            detail = "Transparency mask channel must be type: Composite (0).";
    }
    else
        detail = "Channel Bitmap Type must be 0 or 1 (IMAGE or TRANSPARENCY MASK).";
    if (!detail)
        return true;
    WriteChannelDump(channel);
    LogError("ValidateChannelInformation", invalidFormat, load.path, detail);
    return false;
}

namespace
{
// Inside the picture and not turned inside out, so that every row and column it spans exists.
bool SaveAreaFits(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                  std::int32_t width, std::int32_t height)
{
    // Right and bottom are exclusive, so an empty rectangle with right == left passes and writes
    // nothing.
    return left >= 0 && top >= 0 && right <= width && bottom <= height && right >= left && bottom >= top;
}
} // namespace

bool BitmapImageLoader_PSP::ReadUncompressedChannelDataIntoBuffer(LoadContext& load, const Rectangle& r,
                                                                  int channelByte, std::uint32_t length) const
{
    const char* context = "ReadUncompressedChannelDataIntoBuffer";
    // Computed in 64 bits so the product of two large sides cannot overflow. It is checked before
    // SaveAreaFits, and an inverted rectangle can still match: sides of -2 and -3 give 6, which
    // SaveAreaFits then refuses.
    const std::int64_t area =
        (static_cast<std::int64_t>(r.right) - r.left) * (static_cast<std::int64_t>(r.bottom) - r.top);
    if (area != length)
    {
        LogError(context, invalidFormat, load.path,
                 "The layer save area does not match up to the channel data length.");
        return false;
    }
    if (!SaveAreaFits(r.left, r.top, r.right, r.bottom, load.image.GetWidth(), load.image.GetHeight()))
    {
        LogError(context, invalidFormat, load.path,
                 "The save area for the layer is outside the image boundaries.");
        return false;
    }
    const int bytesPerPixel = load.image.GetBytesPerPixel();
    std::uint8_t value;
    // Bytes arrive row by row, left to right across the saved rectangle; each row starts from
    // GetPixelAddress and steps a whole pixel per byte. The address is only dereferenced when the
    // row has a column, and SaveAreaFits has then put (left, y) inside the picture.
    for (int y = r.top; y < r.bottom; ++y)
    {
        std::uint8_t* pixel = load.image.GetPixelAddress(r.left, y);
        for (int x = r.left; x < r.right; ++x, pixel += bytesPerPixel)
        {
            if (!load.reader.ReadU8(value))
            {
                LogShortRead(context, load.reader, load.path);
                return false;
            }
            pixel[channelByte] = value;
        }
    }
    return true;
}

// Decodes length bytes of run-length data: a count byte above 128 repeats the next byte count -
// 128 times, a count of 1 to 128 takes that many following bytes as they are, and 0 is refused.
// For example 0x83 0x7F gives three 0x7F, and 0x02 0x10 0x20 gives 0x10, 0x20.
bool BitmapImageLoader_PSP::ReadCompressedChannelDataIntoBuffer(LoadContext& load, const Rectangle& r,
                                                                int channelByte, std::uint32_t length) const
{
    const char* context = "ReadCompressedChannelDataIntoBuffer";
    if (!SaveAreaFits(r.left, r.top, r.right, r.bottom, load.image.GetWidth(), load.image.GetHeight()))
    {
        LogError(context, invalidFormat, load.path,
                 "The save area for the layer is outside the image boundaries.");
        return false;
    }
    // Nothing to decode; the save area keeps what it holds.
    if (length == 0)
        return true;

    enum class Mode
    {
        expectingCount,
        run,
        literal
    };
    Mode mode = Mode::expectingCount;
    // Bytes still owed to the current run or literal.
    unsigned count = 0;
    int x = r.left;
    int y = r.top;
    // Stores one decoded byte at the cursor and moves it on, row by row through the save area.
    auto store = [&](std::uint8_t value)
    {
        // Refuses once the cursor has passed the last row; x >= right also catches a zero-width
        // area, where the first byte is refused.
        if (y >= r.bottom || x >= r.right)
            return false;
        load.image.GetPixelAddress(x, y)[channelByte] = value;
        // Wraps at the right edge: with left 2 and right 5, x goes 2, 3, 4 and then back to 2 on
        // the next row.
        if (++x == r.right)
        {
            x = r.left;
            ++y;
        }
        return true;
    };
    // length counts every compressed byte, count bytes included. Decoding fewer pixels than the
    // area holds is accepted and leaves the rest unchanged.
    for (std::uint32_t i = 0; i < length; ++i)
    {
        std::uint8_t byte;
        if (!load.reader.ReadU8(byte))
        {
            LogShortRead(context, load.reader, load.path);
            return false;
        }
        bool stored = true;
        switch (mode)
        {
        case Mode::expectingCount:
            if (byte == 0)
            {
                LogError(context, invalidFormat, load.path,
                         "Runlength is zero - there is a problem with the compressed data stream.");
                return false;
            }
            // Counts 129 to 255 give runs of 1 to 127; counts 1 to 128 give literals of that
            // length.
            if (byte > 128)
            {
                count = byte - 128u;
                mode = Mode::run;
            }
            else
            {
                count = byte;
                mode = Mode::literal;
            }
            break;
        case Mode::run:
            // The byte after a run count is written count times, stopping at the first refusal.
            for (unsigned n = 0; n < count && stored; ++n)
                stored = store(byte);
            mode = Mode::expectingCount;
            break;
        case Mode::literal:
            stored = store(byte);
            if (--count == 0)
                mode = Mode::expectingCount;
            break;
        }
        if (!stored)
        {
            // Writing on would leave the layer's save area, and possibly the picture.
            LogError(context, invalidFormat, load.path,
                     "The compressed channel data hold more pixels than the layer save area.");
            return false;
        }
    }
    // Data that end after a count byte whose bytes never came are refused.
    if (mode != Mode::expectingCount)
    {
        LogError(context, invalidFormat, load.path,
                 "Readmode didn't reset at the end - there is a problem with the compressed data stream.");
        return false;
    }
    return true;
}

// Moves the reader to start + chunkSize. With the attributes chunk, 46 bytes read and a chunkSize
// of 50 skip 4 bytes; a chunkSize of 40 gives -6 and is refused.
bool BitmapImageLoader_PSP::SkipRemainder(LoadContext& load, std::uint32_t chunkSize,
                                          std::int64_t start) const
{
    const std::int64_t remainder = start + static_cast<std::int64_t>(chunkSize) - load.reader.Tell();
    if (remainder < 0)
    {
        // The one message covers every chunk that turns out shorter than the fields read from it.
        LogError("SkipRemainder", invalidFormat, load.path, "General Image Attributes block was too small.");
        return false;
    }
    if (remainder == 0)
        return true;
    return Skip(load, static_cast<std::uint64_t>(remainder));
}

// Moves forward count bytes through the reader; a failure is logged as a seek error with the path.
bool BitmapImageLoader_PSP::Skip(LoadContext& load, std::uint64_t count) const
{
    if (!load.reader.SkipForward(count))
    {
        LogError("Skip", "Seek Error", load.path);
        return false;
    }
    return true;
}

void BitmapImageLoader_PSP::WriteFileHeaderDump(const std::string& path, std::uint16_t major,
                                                std::uint16_t minor) const
{
    // Follows the error line, which the loaders leave open.
    std::ostream& log = EventLogger::Get().Stream();
    log << "\nOpening PSP file: " << path << "\n";
    log << "  Major Version:     " << major << "\n";
    log << "  Minor Version:     " << minor << "\n";
}

// Called ahead of the error line in ValidateHeader. The contents word prints in decimal, then one
// line per set bit known to contentsFlags: 0x10000001 prints 268435457 then the Raster Layer(s)
// and Flat Image lines. A blank line ends the dump.
void BitmapImageLoader_PSP::WriteAttributesDump(const GeneralImageAttributes& a) const
{
    std::ostream& log = EventLogger::Get().Stream();
    log << "  Image Width:       " << a.width << "\n";
    log << "  Image Height:      " << a.height << "\n";
    log << "  Compression Type:  " << a.compressionType << "\n";
    log << "  Bit Depth:         " << a.bitDepth << "\n";
    log << "  Plane Count:       " << a.planeCount << "\n";
    log << "  Colors:            " << a.colourCount << "\n";
    log << "  GreyScale Flag:    " << Raw(a.greyscaleFlag) << "\n";
    log << "  Total Image Size:  " << a.totalImageSize << "\n";
    log << "  Active Layer:      " << a.activeLayer << "\n";
    log << "  Layer Count:       " << a.layerCount << "\n";
    log << "  Graphic Contents:  " << a.graphicContents << "\n";
    for (const ContentsFlag& flag : contentsFlags)
        if (a.graphicContents & flag.bit)
            log << flag.line;
    log << "\n";
}

// 8-bit fields print as raw characters through Raw, the 16-bit blend range count as a number; the
// layer name and blend ranges are not shown.
void BitmapImageLoader_PSP::WriteLayerDump(const LayerInformation& layer) const
{
    auto rect = [](const Rectangle& r) { return RectText{r.left, r.top, r.right, r.bottom}; };
    std::ostream& log = EventLogger::Get().Stream();
    log << "  Layer Information:\n";
    log << "    Layer Type (1=raster):   " << Raw(layer.layerType) << "\n";
    log << "    Image Rect:              " << rect(layer.imageRect) << "\n";
    log << "    Saved Rect:              " << rect(layer.savedRect) << "\n";
    log << "    Layer Opacity:           " << Raw(layer.opacity) << "\n";
    log << "    Blending Mode:           " << Raw(layer.blendingMode) << "\n";
    log << "    Layer Flags (1=visible): " << Raw(layer.layerFlags) << "\n";
    log << "    Transparency Protected:  " << Raw(layer.transparencyProtected) << "\n";
    log << "    Link Group ID:           " << Raw(layer.linkGroupIdentifier) << "\n";
    log << "    Mask Rect:               " << rect(layer.maskRect) << "\n";
    log << "    Saved Mask Rect:         " << rect(layer.savedMaskRect) << "\n";
    log << "    Mask Linked:             " << Raw(layer.maskLinked) << "\n";
    log << "    Mask Disabled:           " << Raw(layer.maskDisabled) << "\n";
    log << "    Invert Mask on Blend:    " << Raw(layer.invertMaskOnBlend) << "\n";
    log << "    Blend Range Count:       " << layer.blendRangeCount << "\n";
}

// Written before the error line in ValidateBitmapChunk; the 16-bit counts print as numbers.
void BitmapImageLoader_PSP::WriteBitmapChunkDump(const LayerBitmapChunk& chunk) const
{
    std::ostream& log = EventLogger::Get().Stream();
    log << "    Layer Bitmap Chunk:\n";
    log << "      Chunk Size:                  " << chunk.chunkSize << "\n";
    log << "      Bitmap Count:                " << chunk.bitmapCount << "\n";
    log << "      Channel Count:               " << chunk.channelCount << "\n";
}

// Written before the error line in ValidateChannelInformation; in this loader uncompressedLength
// appears only here.
void BitmapImageLoader_PSP::WriteChannelDump(const ChannelInformation& channel) const
{
    std::ostream& log = EventLogger::Get().Stream();
    log << "    Channel Information:\n";
    log << "      Chunk Size:                  " << channel.chunkSize << "\n";
    log << "      Compressed Channel Length:   " << channel.compressedLength << "\n";
    log << "      Uncompressed Channel Length: " << channel.uncompressedLength << "\n";
    log << "      Bitmap Type:                 " << channel.bitmapType << "\n";
    log << "      Channel Type:                " << channel.channelType << "\n";
}
} // namespace lumora
