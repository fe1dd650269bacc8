// Tests of the PSP loader: files written by Paint Shop Pro against reference pictures, and files built
// byte by byte for each channel encoding, the skipped blocks and every refusal.
#include "engine/graphics/BitmapImageLoader_PSP.h"

#include "engine/graphics/BitmapImage.h"
#include "tests/engine/graphics/ImageTestSupport.h"
#include "tests/engine/graphics/PspTestFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using lumora::BitmapImage;
using lumora::BitmapImageLoader_PSP;
using namespace image_test;

namespace
{
// Copies every byte of the buffer, so tests also compare pixels outside a layer's save area.
Bytes Pixels(const BitmapImage& image)
{
    return Bytes(image.GetPixels(), image.GetPixels() + image.GetBufferSize());
}

// Always loads under the name p.psp, which is the path that appears in every expected log line.
bool LoadBytes(const Bytes& file, BitmapImage& image)
{
    return BitmapImageLoader_PSP().LoadFromMemory(file.data(), file.size(), "p.psp", image);
}

// Reads a netpbm PAM reference (RGBA, top row first).
bool ReadPam(const std::string& path, int& width, int& height, Bytes& rgba)
{
    // The header is the text before "ENDHDR\n". Tokens other than WIDTH, HEIGHT and DEPTH, such as
    // the P7 magic or the values of MAXVAL and TUPLTYPE, are read as keys and ignored.
    const Bytes pam = ReadFile(path);
    const std::string text(pam.begin(), pam.end());
    const std::size_t end = text.find("ENDHDR\n");
    // A file without the end marker is refused before any field is parsed.
    if (end == std::string::npos)
        return false;
    std::istringstream header(text.substr(0, end));
    std::string key;
    int depth = 0;
    while (header >> key)
    {
        if (key == "WIDTH")
            header >> width;
        else if (key == "HEIGHT")
            header >> height;
        else if (key == "DEPTH")
            header >> depth;
    }
    // The 7 skips the length of "ENDHDR\n"; everything after it is pixel data.
    rgba.assign(pam.begin() + end + 7, pam.end());
    // The size test also refuses a reference that is cut short or has trailing bytes, and any
    // DEPTH other than 4.
    return depth == 4 && rgba.size() == static_cast<std::size_t>(width) * height * 4;
}

TEST(PspLoaderTest, PaintShopProFilesMatchTheirReferencePictures)
{
    for (const char* name : {"24w124_rle", "24w125_rle", "24w126_rle"})
    {
        SCOPED_TRACE(name);
        int width = 0, height = 0;
        Bytes expected;
        // The reference is RGBA with four bytes per pixel, but the loaded image has three.
        ASSERT_TRUE(
            ReadPam(TestDataPath(std::string("expected/psp_") + name + ".pam"), width, height, expected));
        LogCapture log;
        BitmapImage image;
        ASSERT_TRUE(
            BitmapImageLoader_PSP().Load(TestDataPath(std::string("psp/") + name + ".pspimage"), image))
            << log.Text();
        // Flat images: three bytes per pixel, top row first.
        EXPECT_FALSE(image.HasAlpha());
        EXPECT_FALSE(image.IsBottomUp());
        ASSERT_EQ(width, image.GetWidth());
        ASSERT_EQ(height, image.GetHeight());
        int mismatches = 0;
        // Reference pixels are stepped in fours and loaded pixels in threes. Only red, green and
        // blue are compared, and the reference alpha is ignored. Counting the mismatches reports
        // one failure per file rather than one per pixel.
        for (int i = 0; i < width * height; ++i)
            mismatches += std::memcmp(&expected[i * 4], image.GetPixels() + i * 3, 3) != 0;
        EXPECT_EQ(0, mismatches);
    }
}

TEST(PspLoaderTest, UnsupportedPaintShopProFilesAreRefusedWithTheirReason)
{
    const struct
    {
        const char* file;
        const char* line;
    } cases[] = {
        {"08w124_rle.pspimage",
         "BitmapImageLoader_PSP::ValidateHeader: Invalid File Format PATH - Bit Depth must "
         "be 24 (RGB)"},
        {"pictus_res_icon_app1.psp",
         "BitmapImageLoader_PSP::ValidateHeader: Invalid File Format PATH - Compression "
         "type must be 0 (uncompressed) or 1 (RLE)"},
        {"pictus_24w124_v8.pspimage",
         "BitmapImageLoader_PSP::ReadFileHeader: Invalid File Format PATH - File "
         "version must be 5.0 (compatible with PaintShop Pro 7)."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        const std::string path = TestDataPath(std::string("psp/") + c.file);
        std::string line = c.line;
        // The placeholder becomes the full path given to Load, because the loader logs that path.
        line.replace(line.find("PATH"), 4, path);
        LogCapture log;
        BitmapImage image;
        EXPECT_FALSE(BitmapImageLoader_PSP().Load(path, image));
        // Contains is used because the log also holds other lines, such as the file name and field
        // dumps.
        EXPECT_TRUE(log.Contains(line)) << log.Text();
    }
}

// change is applied to a default PspFile before it is built. The default file is a 2 x 2
// transparent picture with uncompressed red, green, blue and mask channels.
struct DecodeCase
{
    const char* name;
    std::function<void(PspFile&)> change;
    bool hasAlpha;
    Bytes expected; // the whole buffer, top row first
};

TEST(PspLoaderTest, ChannelsFillTheirBytesOfEachPixel)
{
    // In PspChannel initialisers the first value is the bitmap type (0 image, 1 mask), the second
    // the channel type (1 to 3 red to blue, 0 composite), then the data.
    const DecodeCase cases[] = {
        {"uncompressed channels, transparency mask as alpha",
         [](PspFile&) {},
         true,
         {10, 20, 30, 0, 11, 21, 31, 255, 12, 22, 32, 128, 13, 23, 33, 1}},
        {"channels in any order",
         [](PspFile& f) { std::swap(f.channels[0], f.channels[3]); },
         true,
         {10, 20, 30, 0, 11, 21, 31, 255, 12, 22, 32, 128, 13, 23, 33, 1}},
        {"run-length channels: a run 0x83 stores three copies, literals cross the row end",
         [](PspFile& f)
         {
             // Tracing the red data: 0x83 gives three copies of 0x40, then 0x01 starts one
             // literal, 0x41. The green literal count 4 runs from the first row into the second.
             // The mask's two runs of two give 255, 255, 7, 7.
             f.compression = 1;
             f.channels = {{0, 1, {0x83, 0x40, 0x01, 0x41}},
                           {0, 2, {0x04, 1, 2, 3, 4}},
                           {0, 3, {0x84, 9}},
                           {1, 0, {0x82, 255, 0x82, 7}}};
         },
         true,
         {0x40, 1, 9, 255, 0x40, 2, 9, 255, 0x40, 3, 9, 7, 0x41, 4, 9, 7}},
        {"a flat image has no alpha byte",
         [](PspFile& f)
         {
             // 0x10000000 is the flat-image flag. A flat picture needs one bitmap and three
             // channels, so the mask is removed.
             f.contents |= 0x10000000;
             f.bitmapCount = 1;
             f.channelCount = 3;
             f.channels.pop_back();
         },
         false,
         {10, 20, 30, 11, 21, 31, 12, 22, 32, 13, 23, 33}},
        {"a transparency mask in a flat image is passed over",
         [](PspFile& f)
         {
             f.contents |= 0x10000000;
             f.bitmapCount = 1;
             f.channelCount = 3;
             // Removing green leaves red, blue and the mask. The mask is ignored and the green
             // bytes stay 0.
             f.channels.erase(f.channels.begin() + 1);
         },
         false,
         {10, 0, 30, 11, 0, 31, 12, 0, 32, 13, 0, 33}},
        {"a channel that does not appear stays 0",
         [](PspFile& f) { f.channels[3] = f.channels[0]; },
         true,
         {10, 20, 30, 0, 11, 21, 31, 0, 12, 22, 32, 0, 13, 23, 33, 0}},
        {"a smaller save area fills only its pixels",
         [](PspFile& f)
         {
             // Rects are left, top, right, bottom with right and bottom exclusive. (1,1)-(3,2)
             // covers only columns 1 and 2 of row 1. In the 3 x 2 buffer, that leaves 12 bytes of
             // row 0 plus 4 bytes of pixel 0 as zeros, then two filled pixels.
             f.width = 3;
             f.savedRect = {1, 1, 3, 2};
             f.channels = {{0, 1, {5, 6}}, {0, 2, {7, 8}}, {0, 3, {9, 10}}, {1, 0, {255, 200}}};
         },
         true,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 7, 9, 255, 6, 8, 10, 200}},
        {"unknown blocks before and after the layer bank are skipped by length",
         [](PspFile& f)
         {
             // The blocks include an empty one, so a length of zero must skip nothing and move on
             // to the next header.
             f.blocksBeforeBank = {Block(16, Bytes(40, 0x7E)), Block(1, {}), Block(10, {1, 2, 3})};
             f.trailing = Block(17, Bytes(9, 0xFF));
         },
         true,
         {10, 20, 30, 0, 11, 21, 31, 255, 12, 22, 32, 128, 13, 23, 33, 1}},
        {"longer chunks from later writers are skipped to their end",
         [](PspFile& f)
         {
             // The default channel chunk is 16 bytes. Size 20 adds four unread bytes, which the
             // loader must step over to reach the channel data.
             f.layerChunkAdjust = 6;
             for (PspChannel& c : f.channels)
                 c.chunkSize = 20;
         },
         true,
         {10, 20, 30, 0, 11, 21, 31, 255, 12, 22, 32, 128, 13, 23, 33, 1}},
        {"a compressed channel of length 0 leaves its bytes at 0",
         [](PspFile& f)
         {
             // With every channel empty the mask is empty too, so alpha is 0 as well as colour.
             f.compression = 1;
             for (PspChannel& c : f.channels)
                 c.data.clear();
         },
         true, Bytes(16, 0)},
    };
    for (const DecodeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        PspFile file;
        c.change(file);
        LogCapture log;
        BitmapImage image;
        // Streaming the log text on failure shows the loader's own reason.
        ASSERT_TRUE(LoadBytes(Build(file), image)) << log.Text();
        EXPECT_EQ(c.hasAlpha, image.HasAlpha());
        // The loader never marks a PSP picture bottom-up.
        EXPECT_FALSE(image.IsBottomUp());
        EXPECT_EQ(c.expected, Pixels(image));
    }
}

TEST(PspLoaderTest, CountByte0x80AnnouncesOneHundredAndTwentyEightLiterals)
{
    PspFile file;
    // A 16 x 8 picture has 128 pixels per channel, exactly what one 0x80 literal block fills.
    file.width = 16;
    file.height = 8;
    file.imageRect = file.savedRect = {0, 0, 16, 8};
    file.compression = 1;
    Bytes literals{0x80};
    for (int i = 0; i < 128; ++i)
        literals.push_back(static_cast<std::uint8_t>(i + 1));
    // Green and blue carry no data and stay 0. The mask's 0xFF is a run of 127 and 0x81 a run of
    // 1, which together give 128 opaque pixels.
    file.channels = {{0, 1, literals}, {0, 2, {}}, {0, 3, {}}, {1, 0, {0xFF, 255, 0x81, 255}}};
    LogCapture log;
    BitmapImage image;
    ASSERT_TRUE(LoadBytes(Build(file), image)) << log.Text();
    for (int i = 0; i < 128; ++i)
    {
        // Red must hold the literals 1 to 128 in order, which proves 0x80 is read as a literal
        // count and not as a run.
        EXPECT_EQ(i + 1, image.GetPixels()[i * 4]) << i;
        EXPECT_EQ(255, image.GetPixels()[i * 4 + 3]) << i;
    }
}

// A refusal case: the file is built from a changed default PspFile and must fail to load.
struct RefusalCase
{
    const char* name;
    std::function<void(PspFile&)> change;
    // The error line the log ends with; p.psp is the path.
    const char* line;
    // Text of the dump expected ahead of the error (empty when there is none).
    const char* dump = "";
};

// Expected for each case that declares a chunk shorter than the fields read from it.
const char* const tooSmall =
    "BitmapImageLoader_PSP::SkipRemainder: Invalid File Format p.psp - General Image "
    "Attributes block was too small.";

TEST(PspLoaderTest, RefusesEachUnsupportedOrBrokenFileWithItsMessage)
{
    // The attributes chunk is 46 bytes, so 45 in the case below is one short.
    const RefusalCase cases[] = {
        {"wrong signature", [](PspFile& f) { f.signature[30] = 1; },
         "BitmapImageLoader_PSP::ReadFileHeader: Invalid File Format p.psp - File header identifier was "
         "incorrect."},
        {"first block not the image attributes", [](PspFile& f) { f.firstBlockType = 1; },
         "BitmapImageLoader_PSP::ReadFileHeader: Invalid File Format p.psp - First block was not identified "
         "as "
         "PSP_IMAGE_BLOCK (General Image Attributes)."},
        {"attributes chunk shorter than its fields", [](PspFile& f) { f.attributesChunkSize = 45; },
         tooSmall},
        {"zero width", [](PspFile& f) { f.width = 0; },
         "BitmapImageLoader_PSP::ValidateHeader: Invalid File Format p.psp - Image Width <= 0",
         "  Image Width:       0\n"},
        {"negative height", [](PspFile& f) { f.height = -3; },
         "BitmapImageLoader_PSP::ValidateHeader: Invalid File Format p.psp - Image Height <= 0",
         "  Image Height:      -3\n"},
        {"LZ77 compression", [](PspFile& f) { f.compression = 2; },
         "BitmapImageLoader_PSP::ValidateHeader: Invalid File Format p.psp - Compression type must be 0 "
         "(uncompressed) or 1 (RLE)"},
        {"8-bit", [](PspFile& f) { f.bitDepth = 8; },
         "BitmapImageLoader_PSP::ValidateHeader: Invalid File Format p.psp - Bit Depth must be 24 (RGB)"},
        {"two planes", [](PspFile& f) { f.planes = 2; },
         "BitmapImageLoader_PSP::ValidateHeader: Invalid File Format p.psp - Plane count must be 1"},
        {"256 colours", [](PspFile& f) { f.colours = 256; },
         "BitmapImageLoader_PSP::ValidateHeader: Invalid File Format p.psp - Colors must be 1677216",
         "  Colors:            256\n"},
        {"greyscale", [](PspFile& f) { f.greyscale = 1; },
         "BitmapImageLoader_PSP::ValidateHeader: Invalid File Format p.psp - Greyscale flag must be 0"},
        {"two layers", [](PspFile& f) { f.layerCount = 2; },
         "BitmapImageLoader_PSP::ValidateHeader: Invalid File Format p.psp - Layer count must be 1"},
        {"no raster layer", [](PspFile& f) { f.contents = 0x00000002; },
         "BitmapImageLoader_PSP::ValidateHeader: Invalid File Format p.psp - Graphic Contents must include "
         "'Raster "
         "Layer(s)'",
         "    Vector Layer(s)              (0x00000002)\n\n"},
        {"alpha channels", [](PspFile& f) { f.contents = 0x80000001; },
         "BitmapImageLoader_PSP::ValidateHeader: Invalid File Format p.psp - Graphic Contents must not "
         "include "
         "'Alpha Channel(s)'",
         "  Graphic Contents:  2147483649\n    Raster Layer(s)              (0x00000001)\n    Alpha "
         "Channel(s)     "
         "        (0x80000000)\n\n"},
        {"a side beyond the picture size limit", [](PspFile& f) { f.width = 100000; },
         "BitmapImage::CreateBuffer: Invalid Parameter Value (width > 16384)"},
        {"a broken block identifier",
         [](PspFile& f) {
             // A raw ten-byte block header is placed before the bank, and its identifier bytes are
             // not the ones the loader accepts.
             f.blocksBeforeBank = {Bytes{0x7E, 0x42, 0x4C, 0, 1, 0, 0, 0, 0, 0}};
         },
         "BitmapImageLoader_PSP::ReadBlockHeader: Invalid File Format p.psp - Block header identifier was "
         "incorrect."},
        {"a block header cut short",
         [](PspFile& f)
         {
             // Without the bank, the file ends five bytes into a ten-byte block header.
             f.bank = false;
             f.trailing = {0x7E, 0x42, 0x4B, 0, 1};
         },
         "BitmapImageLoader_PSP::ReadBlockHeader: Unexpected End of File p.psp"},
        {"a layer bank without a layer", [](PspFile& f) { f.layerBlockType = 5; },
         "BitmapImageLoader_PSP::ReadLayerBankBlock: Invalid File Format p.psp - The Layer Block Bank block "
         "should "
         "begin with a Layer sub-block."},
        {"a layer chunk shorter than its fields", [](PspFile& f) { f.layerChunkAdjust = -1; }, tooSmall},
        {"a vector layer", [](PspFile& f) { f.layerType = 2; },
         "BitmapImageLoader_PSP::ValidateLayerInformation: Invalid File Format p.psp - Layer type must be "
         "'Raster' "
         "(1)",
         "  Layer Information:\n    Layer Type (1=raster):   \x02\n    Image Rect:              (0,0) - "
         "(2,2)\n"},
        {"image rect outside", [](PspFile& f) { f.imageRect.right = 3; },
         "BitmapImageLoader_PSP::ValidateLayerInformation: Invalid File Format p.psp - Layer Image Rect is "
         "outside "
         "boundaries of image.",
         "    Image Rect:              (0,0) - (3,2)\n"},
        {"saved rect outside", [](PspFile& f) { f.savedRect.top = -1; },
         "BitmapImageLoader_PSP::ValidateLayerInformation: Invalid File Format p.psp - Layer Saved Rect is "
         "outside "
         "boundaries of image."},
        {"part opacity", [](PspFile& f) { f.opacity = 254; },
         "BitmapImageLoader_PSP::ValidateLayerInformation: Invalid File Format p.psp - Layer Opacity must be "
         "full "
         "(255)."},
        {"a layer with a mask", [](PspFile& f) { f.layerFlags = 3; },
         "BitmapImageLoader_PSP::ValidateLayerInformation: Invalid File Format p.psp - Layer Flags must be 1 "
         "(visible, no mask)."},
        {"blend ranges", [](PspFile& f) { f.blendRangeCount = 5; },
         "BitmapImageLoader_PSP::ValidateLayerInformation: Invalid File Format p.psp - Blend range count "
         "must be "
         "zero.",
         "    Blend Range Count:       5\n"},
        {"one bitmap in a transparent picture", [](PspFile& f) { f.bitmapCount = 1; },
         "BitmapImageLoader_PSP::ValidateBitmapChunk: Invalid File Format p.psp - Layer Bitmap Count must be "
         "2 for "
         "a transparent image (one non-background layer).",
         "    Layer Bitmap Chunk:\n      Chunk Size:                  8\n      Bitmap Count:                "
         "1\n"
         "      Channel Count:               4\n"},
        {"three channels in a transparent picture", [](PspFile& f) { f.channelCount = 3; },
         "BitmapImageLoader_PSP::ValidateBitmapChunk: Invalid File Format p.psp - Layer Channel Count must "
         "be 4 for "
         "a transparent image (one non-background layer)."},
        {"two bitmaps in a flat picture", [](PspFile& f) { f.contents |= 0x10000000; },
         "BitmapImageLoader_PSP::ValidateBitmapChunk: Invalid File Format p.psp - Layer Bitmap Count must be "
         "1 for "
         "an opaque image (one background layer)."},
        {"four channels in a flat picture",
         [](PspFile& f)
         {
             f.contents |= 0x10000000;
             f.bitmapCount = 1;
         },
         "BitmapImageLoader_PSP::ValidateBitmapChunk: Invalid File Format p.psp - Layer Channel Count must "
         "be 3 for "
         "an opaque image (one background layer)."},
        {"a bitmap chunk shorter than its fields", [](PspFile& f) { f.bitmapChunkSize = 7; }, tooSmall},
        {"a block in the layer that is not a channel", [](PspFile& f) { f.channels[1].blockType = 4; },
         "BitmapImageLoader_PSP::ReadChannelBlocksIntoBuffer: Invalid File Format p.psp - Found a block type "
         "in "
         "layer that wasn't a channel."},
        {"a channel chunk shorter than its fields", [](PspFile& f) { f.channels[2].chunkSize = 12; },
         tooSmall},
        {"an image channel of type composite", [](PspFile& f) { f.channels[0].channelType = 0; },
         "BitmapImageLoader_PSP::ValidateChannelInformation: Invalid File Format p.psp - Image channel must "
         "be type: "
         "Red (1), Green (2) or Blue (3).",
         "    Channel Information:\n      Chunk Size:                  16\n      Compressed Channel Length:  "
         " 4\n"
         "      Uncompressed Channel Length: 0\n      Bitmap Type:                 0\n"
         "      Channel Type:                0\n"},
        {"a mask channel of type red", [](PspFile& f) { f.channels[3].channelType = 1; },
         "BitmapImageLoader_PSP::ValidateChannelInformation: Invalid File Format p.psp - Transparency mask "
         "channel "
         "must be type: Composite (0)."},
        {"a bitmap of type 2", [](PspFile& f) { f.channels[3].bitmapType = 2; },
         "BitmapImageLoader_PSP::ValidateChannelInformation: Invalid File Format p.psp - Channel Bitmap Type "
         "must be "
         "0 or 1 (IMAGE or TRANSPARENCY MASK)."},
        {"uncompressed data not matching the save area", [](PspFile& f) { f.channels[1].data.push_back(0); },
         "BitmapImageLoader_PSP::ReadUncompressedChannelDataIntoBuffer: Invalid File Format p.psp - The "
         "layer save "
         "area does not match up to the channel data length."},
        {"a save area turned inside out",
         [](PspFile& f)
         {
             // The red channel is cut to one byte, which equals (1 - 2) x (1 - 2). This refusal
             // therefore concerns where the area lies.
             f.savedRect = {2, 2, 1, 1};
             f.channels[0].data = {1};
         },
         "BitmapImageLoader_PSP::ReadUncompressedChannelDataIntoBuffer: Invalid File Format p.psp - The save "
         "area "
         "for the layer is outside the image boundaries."},
        {"uncompressed data cut short",
         [](PspFile& f)
         {
             f.bank = false;
             PspFile whole;
             Bytes bytes = Build(whole);
             bytes.resize(bytes.size() - 2);
             // 36 bytes of file header, a 10-byte block header and the 46-byte attributes chunk.
             // Everything after them, from a whole file two bytes short, is appended as is, so the
             // layer arrives intact but its last channel is incomplete.
             const std::size_t attributesEnd = 36 + 10 + 46;
             f.trailing.assign(bytes.begin() + attributesEnd, bytes.end());
         },
         "BitmapImageLoader_PSP::ReadUncompressedChannelDataIntoBuffer: Unexpected End of File p.psp"},
        {"a count byte of 0",
         [](PspFile& f)
         {
             f.compression = 1;
             // After a run of two fives, the 0x00 count byte is refused rather than read as an
             // empty literal.
             f.channels[0].data = {0x82, 5, 0x00, 1};
         },
         "BitmapImageLoader_PSP::ReadCompressedChannelDataIntoBuffer: Invalid File Format p.psp - Runlength "
         "is zero - "
         "there is a problem with the compressed data stream."},
        {"a final literal count not satisfied",
         [](PspFile& f)
         {
             f.compression = 1;
             // The count 3 announces three literals, but the data ends after two.
             f.channels[0].data = {0x03, 5, 6};
         },
         "BitmapImageLoader_PSP::ReadCompressedChannelDataIntoBuffer: Invalid File Format p.psp - Readmode "
         "didn't "
         "reset at the end - there is a problem with the compressed data stream."},
        {"a final run without its byte",
         [](PspFile& f)
         {
             f.compression = 1;
             // The second 0x82 announces a run, but the byte to repeat never comes.
             f.channels[0].data = {0x82, 5, 0x82};
         },
         "BitmapImageLoader_PSP::ReadCompressedChannelDataIntoBuffer: Invalid File Format p.psp - Readmode "
         "didn't "
         "reset at the end - there is a problem with the compressed data stream."},
        {"compressed data beyond the save area",
         [](PspFile& f)
         {
             f.compression = 1;
             // 0xFF is a run of 127, far more than the four pixels of the save area.
             f.channels[0].data = {0xFF, 5};
         },
         "BitmapImageLoader_PSP::ReadCompressedChannelDataIntoBuffer: Invalid File Format p.psp - The "
         "compressed "
         "channel data hold more pixels than the layer save area."},
        {"compressed data for an empty save area",
         [](PspFile& f)
         {
             f.compression = 1;
             // Left and right are both 2, so the area holds no pixel and even a run of one is too
             // many.
             f.savedRect = {2, 0, 2, 2};
             f.channels[0].data = {0x81, 5};
         },
         "BitmapImageLoader_PSP::ReadCompressedChannelDataIntoBuffer: Invalid File Format p.psp - The "
         "compressed "
         "channel data hold more pixels than the layer save area."},
    };
    for (const RefusalCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        PspFile file;
        c.change(file);
        LogCapture log;
        BitmapImage image;
        EXPECT_FALSE(LoadBytes(Build(file), image));
        const std::string text = log.Text();
        const std::string line = c.line;
        // The length check keeps the substr call below inside the text.
        ASSERT_GE(text.size(), line.size()) << text;
        // The error must be the last thing logged.
        EXPECT_EQ(line, text.substr(text.size() - line.size())) << text;
        // An empty dump is found at position 0, so the two checks after this pass trivially when a
        // case has no dump.
        const std::size_t dumpAt = text.find(c.dump);
        EXPECT_NE(std::string::npos, dumpAt) << text;
        // text.size() - line.size() is where the final error line starts.
        EXPECT_LE(dumpAt, text.size() - line.size()) << "the dump comes before the error";
    }
}

TEST(PspLoaderTest, VersionErrorIsFollowedByTheFileHeaderDump)
{
    PspFile file;
    // Only the major version is changed; minor stays 0, as the dump shows.
    file.major = 4;
    LogCapture log;
    BitmapImage image;
    EXPECT_FALSE(LoadBytes(Build(file), image));
    // Here the header dump follows the error, which is the reverse of the attributes dump's order.
    EXPECT_EQ(
        "p.psp\nBitmapImageLoader_PSP::ReadFileHeader: Invalid File Format p.psp - File version must be 5.0 "
        "(compatible with PaintShop Pro 7).\nOpening PSP file: p.psp\n  Major Version:     4\n"
        "  Minor Version:     0\n",
        log.Text());
}

TEST(PspLoaderTest, AttributesDumpListsEveryFieldAndFlag)
{
    PspFile file;
    file.colours = 256;
    // 0x11000001 combines raster layers, thumbnail and flat image, and each flag is listed on its
    // own line. The 256 colours make validation fail after the dump.
    file.contents = 0x11000001;
    LogCapture log;
    BitmapImage image;
    EXPECT_FALSE(LoadBytes(Build(file), image));
    // The greyscale flag is printed as a raw character, so a zero flag puts a '\0' byte in the
    // log.
    EXPECT_EQ(std::string("p.psp\n") + "  Image Width:       2\n" + "  Image Height:      2\n" +
                  "  Compression Type:  0\n" + "  Bit Depth:         24\n" + "  Plane Count:       1\n" +
                  "  Colors:            256\n" + "  GreyScale Flag:    " + '\0' + "\n" +
                  "  Total Image Size:  0\n" + "  Active Layer:      0\n" + "  Layer Count:       1\n" +
                  "  Graphic Contents:  285212673\n" + "    Raster Layer(s)              (0x00000001)\n" +
                  "    Thumbnail                    (0x01000000)\n" +
                  "    Flat Image (just background) (0x10000000)\n" + "\n" +
                  "BitmapImageLoader_PSP::ValidateHeader: Invalid File Format p.psp - Colors must be 1677216",
              log.Text());
}

TEST(PspLoaderTest, FileThatEndsAfterTheAttributesOrTheLayerBankLoads)
{
    PspFile noLayer;
    // With no bank the file ends after the attributes block. The picture still loads with every
    // byte 0.
    noLayer.bank = false;
    LogCapture log;
    BitmapImage image;
    ASSERT_TRUE(LoadBytes(Build(noLayer), image)) << log.Text();
    EXPECT_EQ(Bytes(16, 0), Pixels(image));
    // The same image object is reloaded, this time from the default file with its layer bank.
    ASSERT_TRUE(LoadBytes(Build(PspFile()), image)) << log.Text();
    // Nothing but the names and the narrow-picture warnings.
    const std::string warning = "BitmapImage::CreateBuffer: Image Width Must Be Divisible By 4\n";
    // The 2-pixel width only draws a warning, logged once per load after the file name.
    EXPECT_EQ("p.psp\n" + warning + "p.psp\n" + warning, log.Text());
}

TEST(PspLoaderTest, FileErrorsNameTheFile)
{
    TempFolder folder;
    const std::string missing = folder.File("missing.psp");
    LogCapture log;
    BitmapImage image;
    EXPECT_FALSE(BitmapImageLoader_PSP().Load(missing, image));
    EXPECT_EQ("BitmapImageLoader_PSP::OpenFile: Unable to Open File " + missing, log.Text());

    LogCapture shortLog;
    const Bytes whole = Build(PspFile());
    // Twenty bytes are fewer than the 36-byte file header, so the loader reaches the end of the
    // file while reading it.
    const Bytes cut(whole.begin(), whole.begin() + 20);
    const std::string path = folder.File("cut.psp");
    ASSERT_TRUE(WriteFile(path, cut));
    EXPECT_FALSE(BitmapImageLoader_PSP().Load(path, image));
    EXPECT_EQ(path + "\nBitmapImageLoader_PSP::ReadFileHeader: Unexpected End of File " + path,
              shortLog.Text());

    LogCapture folderLog;
    // The folder path opens as a path but is refused as not a regular file, and the reason is
    // appended to the message.
    EXPECT_FALSE(BitmapImageLoader_PSP().Load(folder.Path(), image));
    EXPECT_EQ("BitmapImageLoader_PSP::OpenFile: Unable to Open File " + folder.Path() +
                  " - Not a regular file (a named pipe, a device or a folder).",
              folderLog.Text());
}
} // namespace
