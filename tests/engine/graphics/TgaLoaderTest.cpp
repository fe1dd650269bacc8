// Tests of the TGA loader: files written by other tools compared pixel for pixel, hand-built files for
// packets, orientation and every refusal, and malformed files that must be refused without harm.
#include "engine/graphics/BitmapImageLoader_TGA.h"

#include "engine/graphics/BitmapImage.h"
#include "tests/engine/graphics/ImageTestSupport.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using lumora::BitmapImage;
using lumora::BitmapImageLoader_TGA;
using namespace image_test;

namespace
{
// Joins the first bytes of p as decimals separated by commas, so {3, 2, 1} gives "3,2,1". The
// result is used both in failure messages and as text to compare.
std::string PixelText(const std::uint8_t* p, int bytes)
{
    std::string text;
    for (int i = 0; i < bytes; ++i)
        text += (i ? "," : "") + std::to_string(p[i]);
    return text;
}

// Compares a loaded picture with a reference, reading reference row y for picture row y, or reference
// row height - 1 - y when flipped. Alpha is compared only when both have it.
void ExpectSamePicture(const BitmapImage& image, const sf::Image& reference, bool flipped, bool compareAlpha)
{
    // The sizes are asserted first, since the loop below indexes the reference using the image's
    // sizes.
    ASSERT_EQ(reference.getSize().x, static_cast<unsigned>(image.GetWidth()));
    ASSERT_EQ(reference.getSize().y, static_cast<unsigned>(image.GetHeight()));
    int mismatches = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            // A flipped case reads the reference from its bottom row upwards: with height 32,
            // picture row 0 is reference row 31.
            const sf::Color c = reference.getPixel(x, flipped ? image.GetHeight() - 1 - y : y);
            const std::uint8_t expected[4] = {c.r, c.g, c.b, c.a};
            const std::uint8_t* got = image.GetPixelAddress(x, y);
            // When alpha is not compared, only red, green and blue are checked, so this also
            // serves pictures with three bytes per pixel.
            const int bytes = compareAlpha ? 4 : 3;
            if (std::equal(expected, expected + bytes, got))
                continue;
            // Only the first three mismatches are reported, to keep the output short; the full
            // count is checked after the loop.
            if (++mismatches <= 3)
                ADD_FAILURE() << "pixel (" << x << "," << y << ") is " << PixelText(got, bytes)
                              << ", expected " << PixelText(expected, bytes);
        }
    EXPECT_EQ(0, mismatches);
}

// One reference comparison: the file, its reference picture, whether the loaded picture must
// report alpha, and whether its rows are compared in reverse.
struct ReferenceCase
{
    const char* file;
    const char* reference;
    bool alpha;
    bool flipped;
};

TEST(TgaLoaderTest, ImageMagickFilesMatchTheirSourcePictures)
{
    // Every file is read bottom row first: the bottom-left ones come out as drawn, the top-left ones
    // upside down, whatever their descriptor announces.
    const ReferenceCase cases[] = {
        {"im6_u24_bl.tga", "base24.png", false, false},
        {"im6_r24_bl.tga", "base24.png", false, false},
        {"im6_u24_tl.tga", "base24.png", false, true},
        {"im6_r24_tl.tga", "base24.png", false, true},
        {"im6_u32_bl.tga", "base32.png", true, false},
        {"im6_r32_bl.tga", "base32.png", true, false},
        {"im6_u32_tl.tga", "base32.png", true, true},
        {"im6_r32_tl.tga", "base32.png", true, true},
        {"im6_u24_bl_idfield.tga", "base24.png", false, false},
    };
    for (const ReferenceCase& c : cases)
    {
        SCOPED_TRACE(c.file);
        sf::Image reference;
        // The reference pictures are decoded by the media library, independently of the loader
        // under test.
        ASSERT_TRUE(reference.loadFromFile(TestDataPath(std::string("tga/imagemagick/") + c.reference)));
        LogCapture log;
        BitmapImage image;
        ASSERT_TRUE(
            BitmapImageLoader_TGA().Load(TestDataPath(std::string("tga/imagemagick/") + c.file), image))
            << log.Text();
        EXPECT_EQ(c.alpha, image.HasAlpha());
        // Every picture comes back bottom-up, which is why the top-left files compare flipped.
        EXPECT_TRUE(image.IsBottomUp());
        // 37 pixels wide: the loader warns and carries on.
        EXPECT_TRUE(log.Contains("BitmapImage::CreateBuffer: Image Width Must Be Divisible By 4\n"));
        ExpectSamePicture(image, reference, c.flipped, c.alpha);
    }
}

TEST(TgaLoaderTest, GimpFilesAreReadBottomRowFirstWhateverTheirDescriptor)
{
    const ReferenceCase cases[] = {
        {"200x32_rgba_bl_raw.tga", "200x32_rgba.png", true, false},
        {"200x32_rgba_bl_rle.tga", "200x32_rgba.png", true, false},
        {"200x32_rgba_tl_raw.tga", "200x32_rgba.png", true, true},
        {"200x32_rgba_tl_rle.tga", "200x32_rgba.png", true, true},
        {"200x32_rgb_bl_raw.tga", "200x32_rgb.png", false, false},
        {"200x32_rgb_bl_rle.tga", "200x32_rgb.png", false, false},
    };
    for (const ReferenceCase& c : cases)
    {
        SCOPED_TRACE(c.file);
        sf::Image reference;
        ASSERT_TRUE(reference.loadFromFile(TestDataPath(std::string("tga/real/") + c.reference)));
        LogCapture log;
        BitmapImage image;
        ASSERT_TRUE(BitmapImageLoader_TGA().Load(TestDataPath(std::string("tga/real/") + c.file), image))
            << log.Text();
        EXPECT_EQ(c.alpha, image.HasAlpha());
        ExpectSamePicture(image, reference, c.flipped, c.alpha);
    }
}

TEST(TgaLoaderTest, TruevisionSamplesLoadAndTheCompressedOneMatchesTheRawOne)
{
    LogCapture log;
    BitmapImage raw, compressed, withAlpha, idField;
    const BitmapImageLoader_TGA loader;
    ASSERT_TRUE(loader.Load(TestDataPath("tga/real/utc24.tga"), raw)) << log.Text();
    ASSERT_TRUE(loader.Load(TestDataPath("tga/real/ctc24.tga"), compressed)) << log.Text();
    ASSERT_TRUE(loader.Load(TestDataPath("tga/real/utc32.tga"), withAlpha)) << log.Text();
    ASSERT_TRUE(loader.Load(TestDataPath("tga/real/tga_id_field.tga"), idField)) << log.Text();
    EXPECT_EQ(128, raw.GetWidth());
    EXPECT_EQ(128, raw.GetHeight());
    // The compressed sample must decode to exactly the same bytes as the raw one.
    ASSERT_EQ(raw.GetBufferSize(), compressed.GetBufferSize());
    EXPECT_TRUE(std::equal(raw.GetPixels(), raw.GetPixels() + raw.GetBufferSize(), compressed.GetPixels()));
    EXPECT_TRUE(withAlpha.HasAlpha());
    // The 32-bit sample holds the same colours as the 24-bit one.
    for (int i = 0; i < 128 * 128; i += 97)
        EXPECT_EQ(PixelText(raw.GetPixels() + 3 * i, 3), PixelText(withAlpha.GetPixels() + 4 * i, 3)) << i;
    // The sample with an id field is only checked to load with pixels.
    EXPECT_FALSE(idField.IsEmpty());
}

// The pixels Paint Shop Pro wrote into its TGA files must equal the references made for its PSP files.
TEST(TgaLoaderTest, PaintShopProFilesMatchTheReferencesOfTheirPspTwins)
{
    for (const char* name : {"24w124", "24w125", "24w126"})
    {
        SCOPED_TRACE(name);
        sf::Image reference;
        // The references are netpbm PAM files, which the media library does not read: parse them here.
        const Bytes pam = ReadFile(TestDataPath(std::string("expected/psp_") + name + "_rle.pam"));
        const std::string text(pam.begin(), pam.end());
        // The PAM header ends with "ENDHDR\n", which is seven characters, so the pixels begin at
        // end + 7.
        const std::size_t end = text.find("ENDHDR\n");
        ASSERT_NE(std::string::npos, end);
        std::istringstream header(text.substr(0, end));
        std::string key;
        unsigned width = 0, height = 0, depth = 0;
        // Every token is read as a key, and only WIDTH, HEIGHT and DEPTH take the next token as
        // their value. The magic and any other header values are read as keys and ignored.
        while (header >> key)
        {
            if (key == "WIDTH")
                header >> width;
            else if (key == "HEIGHT")
                header >> height;
            else if (key == "DEPTH")
                header >> depth;
        }
        // Depth 4 means RGBA, the layout that sf::Image::create takes from a raw pointer.
        ASSERT_EQ(4u, depth);
        // The file must hold exactly the header plus width * height * 4 bytes, so a short or
        // padded reference fails here rather than being read past its end.
        ASSERT_EQ(end + 7 + width * height * 4, pam.size());
        reference.create(width, height, pam.data() + end + 7);

        LogCapture log;
        BitmapImage image;
        ASSERT_TRUE(
            BitmapImageLoader_TGA().Load(TestDataPath(std::string("tga/real/") + name + ".tga"), image))
            << log.Text();
        // Compared without flipping and without alpha.
        ExpectSamePicture(image, reference, false, false);
    }
}

// A real file the loader must refuse, with the reason its message must end with.
struct RefusedFileCase
{
    const char* file;
    const char* detail;
};

TEST(TgaLoaderTest, UnsupportedRealFilesAreRefusedWithTheirReason)
{
    const RefusedFileCase cases[] = {
        {"ucm8.tga", "Invalid image type code"},
        {"ubw8.tga", "Invalid image type code"},
        {"cross_scan_line.tga", "Invalid image type code"},
        {"utc16.tga", "Pixel bits must be 24 (RGB) or 32 (RGB+alpha)"},
    };
    for (const RefusedFileCase& c : cases)
    {
        SCOPED_TRACE(c.file);
        const std::string path = TestDataPath(std::string("tga/real/") + c.file);
        LogCapture log;
        BitmapImage image;
        EXPECT_FALSE(BitmapImageLoader_TGA().Load(path, image));
        // The "Opening TGA file" line shows that the header was read and dumped before the
        // refusal.
        EXPECT_TRUE(log.Contains("Opening TGA file: " + path + "\n")) << log.Text();
        EXPECT_TRUE(log.Contains("BitmapImageLoader_TGA::InitialiseBuffer: Invalid File Format " + path +
                                 " - " + c.detail))
            << log.Text();
        // A refused load leaves the image empty.
        EXPECT_TRUE(image.IsEmpty());
    }
}

TEST(TgaLoaderTest, EveryMalformedFileIsRefusedWithAMessage)
{
    int files = 0;
    // Every file in the folder is tried, whatever its name, so a new malformed sample is covered
    // simply by adding it there.
    for (const auto& entry : std::filesystem::directory_iterator(TestDataPath("tga/malformed")))
    {
        const std::string path = entry.path().string();
        SCOPED_TRACE(path);
        LogCapture log;
        BitmapImage image;
        EXPECT_FALSE(BitmapImageLoader_TGA().Load(path, image));
        // Only the shape of the message is checked: the loader's class prefix, and a colon after
        // the method name.
        EXPECT_TRUE(log.Contains("BitmapImageLoader_TGA::")) << log.Text();
        EXPECT_TRUE(log.Contains(": ")) << log.Text();
        ++files;
    }
    // Requiring at least ten files keeps the test from passing on an empty folder.
    EXPECT_GE(files, 10);
}

struct PacketCase
{
    const char* name;
    TgaFields fields;
    // The bytes MakeTga places after the header it builds from fields.
    Bytes data;
    // Memory rows in order, as stored in the picture (red, green, blue[, alpha]).
    Bytes expected;
};

TEST(TgaLoaderTest, DecodesPixelsAndPacketsInFileOrder)
{
    // Type 10 is TGA's run-length-encoded true-colour type. The raw cases keep the default type,
    // and their data has no packet bytes.
    TgaFields oneRow24;
    oneRow24.type = 10;
    oneRow24.width = 4;
    TgaFields rows3x2 = oneRow24;
    rows3x2.width = 3;
    rows3x2.height = 2;
    TgaFields raw32;
    raw32.width = 2;
    raw32.bits = 32;
    TgaFields onePixel32 = raw32;
    onePixel32.width = 1;
    TgaFields skipped;
    // The expected output starts with the first data byte, so nothing that the id field or colour
    // map length describe may be read as pixels.
    skipped.idLength = 5;
    skipped.colourMapLength = 3;
    skipped.width = 2;

    // In a packet byte the top bit marks a run and the low seven bits hold the count minus one:
    // 0x83 is a run of 4, 0x01 is two raw pixels and 0x81 is a run of 2. Pixels are stored blue,
    // green, red, so 10, 20, 30 come out as 30, 20, 10. In the 3 x 2 case the run of 4 fills row 0
    // and the first pixel of row 1, and the raw pair finishes row 1.
    const PacketCase cases[] = {
        {"a run packet 0x83 repeats one pixel four times",
         oneRow24,
         {0x83, 10, 20, 30},
         {30, 20, 10, 30, 20, 10, 30, 20, 10, 30, 20, 10}},
        {"raw and run packets mix",
         oneRow24,
         {0x01, 1, 2, 3, 4, 5, 6, 0x81, 7, 8, 9},
         {3, 2, 1, 6, 5, 4, 9, 8, 7, 9, 8, 7}},
        {"packets cross the end of a row",
         rows3x2,
         {0x83, 1, 2, 3, 0x01, 4, 5, 6, 7, 8, 9},
         {3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 6, 5, 4, 9, 8, 7}},
        {"32-bit pixels keep their fourth byte as alpha",
         raw32,
         {1, 2, 3, 4, 5, 6, 7, 8},
         {3, 2, 1, 4, 7, 6, 5, 8}},
        {"the id field and colour map length are skipped", skipped, {1, 2, 3, 4, 5, 6}, {3, 2, 1, 6, 5, 4}},
        // Uncompressed data needs no packet byte: four bytes are the whole of a one-pixel picture.
        {"a one-pixel 32-bit picture fills the file exactly", onePixel32, {9, 8, 7, 255}, {7, 8, 9, 255}},
    };
    for (const PacketCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Bytes file = MakeTga(c.fields, c.data);
        LogCapture log;
        BitmapImage image;
        ASSERT_TRUE(BitmapImageLoader_TGA().LoadFromMemory(file.data(), file.size(), "packets.tga", image))
            << log.Text();
        // The buffer holds 3 or 4 bytes per pixel with no row padding, so the expected bytes fix
        // its size.
        ASSERT_EQ(c.expected.size(), image.GetBufferSize());
        EXPECT_EQ(c.expected, Bytes(image.GetPixels(), image.GetPixels() + image.GetBufferSize()));
    }
}

TEST(TgaLoaderTest, TopLeftDescriptorDoesNotChangeTheOrientation)
{
    // Two rows: first stored row red, second blue. Both files must give red at the bottom.
    for (std::uint8_t descriptor : {0x00, 0x20})
    {
        SCOPED_TRACE(static_cast<int>(descriptor));
        TgaFields fields;
        fields.width = 1;
        fields.height = 2;
        // Descriptor 0x20 sets TGA's top-left origin bit, which the loader must ignore.
        fields.descriptor = descriptor;
        // The pixels are stored blue, green, red, so the first pixel is red and the second blue.
        const Bytes file = MakeTga(fields, {0, 0, 255, 255, 0, 0});
        LogCapture log;
        BitmapImage image;
        ASSERT_TRUE(BitmapImageLoader_TGA().LoadFromMemory(file.data(), file.size(), "o.tga", image));
        EXPECT_TRUE(image.IsBottomUp());
        // With either descriptor, the first stored row lands at y 1 and the second at y 0.
        EXPECT_EQ("255,0,0", PixelText(image.GetPixelAddress(0, 1), 3));
        EXPECT_EQ("0,0,255", PixelText(image.GetPixelAddress(0, 0), 3));
    }
}

TEST(TgaLoaderTest, ThirtyByTwentyLoadsWithAWidthWarning)
{
    TgaFields fields;
    fields.width = 30;
    fields.height = 20;
    const Bytes file = MakeTga(fields, Bytes(30 * 20 * 3, 7));
    LogCapture log;
    BitmapImage image;
    ASSERT_TRUE(BitmapImageLoader_TGA().LoadFromMemory(file.data(), file.size(), "w30.tga", image));
    // The log holds the file name line and then the warning, since 30 is not a multiple of 4; the
    // picture still loads at full size.
    EXPECT_EQ("w30.tga\nBitmapImage::CreateBuffer: Image Width Must Be Divisible By 4\n", log.Text());
    EXPECT_EQ(30, image.GetWidth());
    EXPECT_EQ(20, image.GetHeight());
}

struct FailureCase
{
    const char* name;
    Bytes file;
    // The whole error line (after the name line and any dump).
    const char* line;
    // Whether the header dump, which starts with the "Opening TGA file" line, must appear before
    // the error.
    bool dump;
};

TEST(TgaLoaderTest, RefusesBrokenFilesWithTheirMessage)
{
    // Builds a 2 x 2 file from default fields with one change applied, followed by the given data.
    // Twelve bytes of data fill the 2 x 2 pixels at 3 bytes each.
    auto with = [](auto change, const Bytes& data = {})
    {
        TgaFields f;
        f.width = 2;
        f.height = 2;
        change(f);
        return MakeTga(f, data);
    };
    const Bytes fourPixels(12, 1);
    Bytes truncatedHeader = with([](TgaFields&) {});
    // The TGA header is 18 bytes, so 17 bytes cut off its last byte.
    truncatedHeader.resize(17);

    // Worked counts: 11 bytes of raw data fall one short of the 12 needed. The raw packet 0x03
    // needs 4 pixels, or 12 bytes, but only 5 follow it. The runs 0x82 and 0x81 claim 3 + 2 = 5
    // pixels of the 4 the picture holds.
    const FailureCase cases[] = {
        {"a colour-mapped file", with([](TgaFields& f) { f.type = 1; }, fourPixels),
         "BitmapImageLoader_TGA::InitialiseBuffer: Invalid File Format t.tga - Invalid image type code",
         true},
        {"a colour map in a true-colour file", with([](TgaFields& f) { f.colourMapType = 1; }, fourPixels),
         "BitmapImageLoader_TGA::InitialiseBuffer: Invalid File Format t.tga - Invalid colour map type (must "
         "be 0 "
         "for RGB data)",
         true},
        {"zero width", with([](TgaFields& f) { f.width = 0; }, fourPixels),
         "BitmapImageLoader_TGA::InitialiseBuffer: Invalid File Format t.tga - Image Width <= 0", true},
        {"zero height", with([](TgaFields& f) { f.height = 0; }, fourPixels),
         "BitmapImageLoader_TGA::InitialiseBuffer: Invalid File Format t.tga - Image Height <= 0", true},
        {"16-bit pixels", with([](TgaFields& f) { f.bits = 16; }, fourPixels),
         "BitmapImageLoader_TGA::InitialiseBuffer: Invalid File Format t.tga - Pixel bits must be 24 (RGB) "
         "or 32 "
         "(RGB+alpha)",
         true},
        {"a header cut short", truncatedHeader,
         "BitmapImageLoader_TGA::ReadHeader: Unexpected End of File t.tga", false},
        {"raw pixels cut short", with([](TgaFields&) {}, Bytes(11, 1)),
         "BitmapImageLoader_TGA::ReadUncompressedData: Unexpected End of File t.tga", false},
        {"a packet cut short", with([](TgaFields& f) { f.type = 10; }, {0x03, 1, 2, 3, 4, 5}),
         "BitmapImageLoader_TGA::ReadCompressedData: Unexpected End of File t.tga", false},
        {"a final packet claiming more pixels than remain",
         with([](TgaFields& f) { f.type = 10; }, {0x82, 1, 2, 3, 0x81, 4, 5, 6}),
         "BitmapImageLoader_TGA::ReadCompressedData: Pixel Buffer Overflow t.tga", false},
        // 65535 x 65535 pixels claimed by an 18-byte file: refused before anything is allocated.
        {"a size no file this short could hold",
         with([](TgaFields& f) { f.width = f.height = 65535; }, {0xFF, 1, 2, 3}),
         "BitmapImageLoader_TGA::InitialiseBuffer: Invalid File Format t.tga - Image is larger than the file "
         "could "
         "hold",
         true},
    };
    for (const FailureCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture log;
        BitmapImage image;
        EXPECT_FALSE(BitmapImageLoader_TGA().LoadFromMemory(c.file.data(), c.file.size(), "t.tga", image));
        const std::string text = log.Text();
        // The expected line must be the tail of the log, coming after the name line and any dump;
        // the length is checked first so that substr stays in range.
        ASSERT_GE(text.size(), std::strlen(c.line));
        EXPECT_EQ(c.line, text.substr(text.size() - std::strlen(c.line))) << text;
        // Only the InitialiseBuffer refusals are expected after a header dump; the header and data
        // read errors show none.
        EXPECT_EQ(c.dump, log.Contains("Opening TGA file: t.tga\n")) << text;
    }
}

TEST(TgaLoaderTest, HeaderDumpListsEveryFieldBeforeTheError)
{
    TgaFields fields;
    fields.type = 1;
    fields.width = 300;
    fields.height = 2;
    const Bytes file = MakeTga(fields, {});
    LogCapture log;
    BitmapImage image;
    EXPECT_FALSE(BitmapImageLoader_TGA().LoadFromMemory(file.data(), file.size(), "d.tga", image));
    // One-byte fields are printed as the character with that code rather than as a number, so 0
    // appears as '\0', type 1 as \x01 and 24 bits as \x18. Two-byte fields, such as the width, are
    // printed as numbers.
    const std::string expected =
        std::string("d.tga\nOpening TGA file: d.tga\n") + "    id_field_length:       " + '\0' + "\n" +
        "    colour_map_type:       " + '\0' + "\n" +
        "    image_type_code:       \x01\n"
        "  Colour Map:\n"
        "    colour_map_origin:     0\n"
        "    colour_map_length:     0\n" +
        "    colour_map_entry_bits: " + '\0' + "\n" +
        "  Image Spec:\n"
        "    image_origin_x:        0\n"
        "    image_origin_y:        0\n"
        "    image_width:           300\n"
        "    image_height:          2\n"
        "    image_pixel_bits:      \x18\n" +
        "    image_descriptor:      " + '\0' + "\n" +
        "BitmapImageLoader_TGA::InitialiseBuffer: Invalid File Format d.tga - Invalid "
        "image type code";
    // The whole log is compared, which fixes the dump's order and spacing.
    EXPECT_EQ(expected, log.Text());
}

TEST(TgaLoaderTest, FileErrorsNameTheFile)
{
    TempFolder folder;
    const std::string missing = folder.File("missing.tga");
    LogCapture log;
    BitmapImage image;
    EXPECT_FALSE(BitmapImageLoader_TGA().Load(missing, image));
    // With no file only the open error is logged, with neither a name line nor a dump.
    EXPECT_EQ("BitmapImageLoader_TGA::OpenFile: Unable to Open File " + missing, log.Text());

    // A folder is not a regular file: refused at the open, with the reason.
    LogCapture folderLog;
    EXPECT_FALSE(BitmapImageLoader_TGA().Load(folder.Path(), image));
    EXPECT_EQ("BitmapImageLoader_TGA::OpenFile: Unable to Open File " + folder.Path() +
                  " - Not a regular file (a named pipe, a device or a folder).",
              folderLog.Text());

    // A sparse file far beyond any picture is refused before it is read.
    const std::string huge = folder.File("huge.tga");
    ASSERT_TRUE(WriteFile(huge, MakeTga(TgaFields(), {1, 2, 3})));
    // resize_file extends the file to 600 MiB, beyond the 512 MiB limit the message names, and
    // leaves its header unchanged.
    std::filesystem::resize_file(huge, 600ull * 1024 * 1024);
    LogCapture hugeLog;
    EXPECT_FALSE(BitmapImageLoader_TGA().Load(huge, image));
    EXPECT_EQ("BitmapImageLoader_TGA::OpenFile: Read Error " + huge + " - File is larger than 512 MiB.",
              hugeLog.Text());
}
} // namespace
