// Loads the one-layer, 24-bit subset of version 5.0 Paint Shop Pro image files into a BitmapImage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace lumora
{
class BitmapImage;
class LittleEndianReader;

class BitmapImageLoader_PSP
{
public:
    virtual ~BitmapImageLoader_PSP() = default;

    // The picture comes out top row first: 3 bytes per pixel for a flat (background only) image, else 4
    // with alpha from the transparency mask. Failures are logged as "<context>: <message> <path> -
    // <detail>" without a line break, after any diagnostic dump; the caller ends the line.
    bool Load(const std::string& path, BitmapImage& image) const;
    // The same from a buffer; name stands for the path in the log.
    bool LoadFromMemory(const std::uint8_t* data, std::size_t size, const std::string& name,
                        BitmapImage& image) const;

private:
    struct BlockHeader
    {
        std::uint8_t identifier[4] = {};
        std::uint16_t type = 0;
        std::uint32_t length = 0;
    };
    struct GeneralImageAttributes
    {
        std::uint32_t chunkSize = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
        double resolution = 0.0;
        std::uint8_t resolutionMetric = 0;
        std::uint16_t compressionType = 0;
        std::uint16_t bitDepth = 0;
        std::uint16_t planeCount = 0;
        std::uint32_t colourCount = 0;
        std::uint8_t greyscaleFlag = 0;
        std::uint32_t totalImageSize = 0;
        std::int32_t activeLayer = 0;
        std::uint16_t layerCount = 0;
        std::uint32_t graphicContents = 0;
    };
    struct Rectangle
    {
        std::int32_t left = 0;
        std::int32_t top = 0;
        std::int32_t right = 0;
        std::int32_t bottom = 0;
    };
    struct LayerInformation
    {
        std::uint32_t chunkSize = 0;
        std::uint16_t nameLength = 0;
        std::uint8_t layerType = 0;
        Rectangle imageRect;
        Rectangle savedRect;
        std::uint8_t opacity = 0;
        std::uint8_t blendingMode = 0;
        std::uint8_t layerFlags = 0;
        std::uint8_t transparencyProtected = 0;
        std::uint8_t linkGroupIdentifier = 0;
        Rectangle maskRect;
        Rectangle savedMaskRect;
        std::uint8_t maskLinked = 0;
        std::uint8_t maskDisabled = 0;
        std::uint8_t invertMaskOnBlend = 0;
        std::uint16_t blendRangeCount = 0;
        std::uint32_t blendRanges[10] = {};
    };
    struct LayerBitmapChunk
    {
        std::uint32_t chunkSize = 0;
        std::uint16_t bitmapCount = 0;
        std::uint16_t channelCount = 0;
    };
    struct ChannelInformation
    {
        std::uint32_t chunkSize = 0;
        std::uint32_t compressedLength = 0;
        std::uint32_t uncompressedLength = 0;
        std::uint16_t bitmapType = 0;
        std::uint16_t channelType = 0;
    };
    // What one load needs to carry from step to step; the loader itself keeps nothing.
    struct LoadContext
    {
        LittleEndianReader& reader;
        const std::string& path;
        BitmapImage& image;
        GeneralImageAttributes attributes;
        bool transparent = false;
    };

    bool LoadFromReader(LoadContext& load) const;
    bool ReadFileHeader(LoadContext& load) const;
    bool ReadBlockHeader(LoadContext& load, BlockHeader& header) const;
    bool ValidateHeader(LoadContext& load) const;
    bool ReadLayerBankBlock(LoadContext& load) const;
    bool ValidateLayerInformation(LoadContext& load, const LayerInformation& layer) const;
    bool ReadLayerBitmapChunk(LoadContext& load, LayerBitmapChunk& chunk) const;
    bool ValidateBitmapChunk(LoadContext& load, const LayerBitmapChunk& chunk) const;
    bool ReadChannelBlocksIntoBuffer(LoadContext& load, const LayerBitmapChunk& chunk,
                                     const Rectangle& savedRect) const;
    bool ValidateChannelInformation(LoadContext& load, const ChannelInformation& channel) const;
    bool ReadUncompressedChannelDataIntoBuffer(LoadContext& load, const Rectangle& savedRect, int channelByte,
                                               std::uint32_t length) const;
    bool ReadCompressedChannelDataIntoBuffer(LoadContext& load, const Rectangle& savedRect, int channelByte,
                                             std::uint32_t length) const;
    bool SkipRemainder(LoadContext& load, std::uint32_t chunkSize, std::int64_t start) const;
    bool Skip(LoadContext& load, std::uint64_t count) const;

    void WriteFileHeaderDump(const std::string& path, std::uint16_t major, std::uint16_t minor) const;
    void WriteAttributesDump(const GeneralImageAttributes& attributes) const;
    void WriteLayerDump(const LayerInformation& layer) const;
    void WriteBitmapChunkDump(const LayerBitmapChunk& chunk) const;
    void WriteChannelDump(const ChannelInformation& channel) const;
};
} // namespace lumora
