// Builds one-layer Paint Shop Pro files byte by byte for the loader and converter tests.
#pragma once

#include "tests/engine/graphics/ImageTestSupport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace image_test
{
struct Rect
{
    std::int32_t left, top, right, bottom;
};

struct PspChannel
{
    std::uint16_t bitmapType;
    std::uint16_t channelType;
    Bytes data;
    // Byte count declared for the channel's header. The builder writes 16 header bytes: the size,
    // the data length, a zero, and the two types. A larger value is padded with zeros after them.
    // A smaller value declares fewer bytes than are actually written.
    std::uint32_t chunkSize = 16;
    std::uint16_t blockType = 5;
};

// Everything a test may want to change in a one-layer file; the defaults make a valid transparent 2 x 2
// picture stored uncompressed.
struct PspFile
{
    Bytes signature = Bytes{'P', 'a', 'i', 'n', 't', ' ', 'S', 'h', 'o', 'p',  ' ',  'P', 'r', 'o', ' ', 'I',
                            'm', 'a', 'g', 'e', ' ', 'F', 'i', 'l', 'e', 0x0A, 0x1A, 0,   0,   0,   0,   0};
    std::uint16_t major = 5, minor = 0;
    std::uint16_t firstBlockType = 0;
    // Matches the 46 bytes that Build writes into the attributes block, size field included.
    // Change it to declare another size while the bytes that follow stay the same.
    std::uint32_t attributesChunkSize = 46;
    std::int32_t width = 2, height = 2;
    std::uint16_t compression = 0, bitDepth = 24, planes = 1;
    std::uint32_t colours = 16777216;
    std::uint8_t greyscale = 0;
    std::uint16_t layerCount = 1;
    std::uint32_t contents = 0x00000001;
    std::vector<Bytes> blocksBeforeBank;
    bool bank = true;
    std::uint16_t layerBlockType = 4;
    std::string layerName = "Layer 1";
    // A positive value adds that many zero bytes after the fixed layer fields and raises the
    // declared size to match. A negative value only lowers the declared size, so it claims fewer
    // bytes than are written.
    int layerChunkAdjust = 0;
    std::uint8_t layerType = 1;
    Rect imageRect{0, 0, 2, 2};
    Rect savedRect{0, 0, 2, 2};
    std::uint8_t opacity = 255, layerFlags = 1;
    std::uint16_t blendRangeCount = 0;
    // Build writes 8 bytes for this chunk: this size and the two counts that follow it.
    std::uint32_t bitmapChunkSize = 8;
    std::uint16_t bitmapCount = 2, channelCount = 4;
    // Each channel holds 4 bytes, one per pixel of the default 2 x 2 picture.
    std::vector<PspChannel> channels = {{0, 1, {10, 11, 12, 13}},
                                        {0, 2, {20, 21, 22, 23}},
                                        {0, 3, {30, 31, 32, 33}},
                                        {1, 0, {0, 255, 128, 1}}};
    Bytes trailing;
};

inline Bytes Block(std::uint16_t type, const Bytes& content)
{
    ByteWriter w;
    // The block's length is counted from its content here, so a block header always agrees with
    // what follows. Only the chunk sizes written inside the content can be made to disagree.
    w.Raw({0x7E, 0x42, 0x4B, 0x00}).U16(type).U32(static_cast<std::uint32_t>(content.size())).Raw(content);
    return w.bytes;
}

inline ByteWriter& WriteRect(ByteWriter& w, const Rect& r)
{
    return w.I32(r.left).I32(r.top).I32(r.right).I32(r.bottom);
}

inline Bytes Build(const PspFile& f)
{
    ByteWriter file;
    file.Raw(f.signature).U16(f.major).U16(f.minor);

    ByteWriter attributes;
    attributes.U32(f.attributesChunkSize).I32(f.width).I32(f.height).Zeros(8).U8(0);
    attributes.U16(f.compression).U16(f.bitDepth).U16(f.planes).U32(f.colours).U8(f.greyscale);
    attributes.U32(0).I32(0).U16(f.layerCount).U32(f.contents);
    file.Raw(Block(f.firstBlockType, attributes.bytes));
    for (const Bytes& block : f.blocksBeforeBank)
        file.Raw(block);

    if (f.bank)
    {
        ByteWriter layer;
        // 121 is the number of fixed bytes written before the bitmap chunk, plus the name's
        // length. With "Layer 1" that gives 128, which matches the bytes written when
        // layerChunkAdjust is 0.
        const std::uint32_t layerChunkSize =
            static_cast<std::uint32_t>(121 + f.layerName.size() + f.layerChunkAdjust);
        layer.U32(layerChunkSize).U16(static_cast<std::uint32_t>(f.layerName.size())).Text(f.layerName);
        layer.U8(f.layerType);
        WriteRect(layer, f.imageRect);
        WriteRect(layer, f.savedRect);
        layer.U8(f.opacity).U8(0).U8(f.layerFlags).U8(0).U8(0);
        WriteRect(layer, {0, 0, 0, 0});
        WriteRect(layer, {0, 0, 0, 0});
        layer.U8(0).U8(0).U8(0).U16(f.blendRangeCount).Zeros(40);
        if (f.layerChunkAdjust > 0)
            layer.Zeros(f.layerChunkAdjust);
        layer.U32(f.bitmapChunkSize).U16(f.bitmapCount).U16(f.channelCount);
        for (const PspChannel& c : f.channels)
        {
            ByteWriter channel;
            channel.U32(c.chunkSize).U32(static_cast<std::uint32_t>(c.data.size())).U32(0).U16(c.bitmapType);
            channel.U16(c.channelType);
            // Any chunk size beyond the 16 bytes just written is filled with zeros before the
            // data, so the data starts where the declared size says.
            if (c.chunkSize > 16)
                channel.Zeros(c.chunkSize - 16);
            channel.Raw(c.data);
            layer.Raw(Block(c.blockType, channel.bytes));
        }
        // The layer block is nested inside a block of type 3. Setting bank to false leaves out
        // both blocks together.
        file.Raw(Block(3, Block(f.layerBlockType, layer.bytes)));
    }
    // Trailing bytes go after everything else, past any block.
    return file.Raw(f.trailing).bytes;
}

} // namespace image_test
