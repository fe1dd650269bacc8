// TGAs written by ImageMagick, converted by the real program's "/spriteconvert" and read back by the game's
// sprite set loader, pixel for pixel.
#include "engine/graphics/BitmapImage.h"
#include "engine/graphics/OpenGLSpriteSetLoader.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace lumora;

namespace
{
// One decoded shape copied out of the loader: its size, its handle, and four bytes per pixel, so
// the test can read it after Read has returned.
struct Shape
{
    int width = 0, height = 0, handleX = 0, handleY = 0;
    std::vector<std::uint8_t> rgba; // top row first
};

// The sink handed to the loader. It keeps a copy of every shape in arrival order, so the test can
// match shapes[i] with frames[i].
class CollectingSink : public ISpriteSetShapeSink
{
public:
    // Returns true whatever count is announced. The count is checked afterwards against
    // shapes.size().
    bool BeginShapes(std::int32_t) override { return true; }
    bool AddShape(std::int32_t, const BitmapImage& image, const SpriteSetShapeHeader& header) override
    {
        // The pixel vector starts empty and grows by four bytes per pixel, x varying fastest
        // within each y.
        Shape shape{header.width, header.height, header.handle_x, header.handle_y, {}};
        for (int y = 0; y < header.height; ++y)
        {
            for (int x = 0; x < header.width; ++x)
            {
                const std::uint8_t* p = image.GetPixelAddress(x, y);
                // A pixel without a fourth byte is stored with alpha 255. Every entry is then four
                // bytes, which the (y * width + x) * 4 indexing below relies on.
                const int bytes = image.GetBytesPerPixel();
                shape.rgba.insert(shape.rgba.end(),
                                  {p[0], p[1], p[2], bytes == 4 ? p[3] : std::uint8_t(255)});
            }
        }
        shapes.push_back(shape);
        return true;
    }
    std::vector<Shape> shapes;
};

// std::system returns a wait status here. WIFEXITED and WEXITSTATUS pull out the exit code. A
// child that did not exit normally gives -1, which can never equal the 0 or 1 the tests expect.
int RunCommand(const std::string& command)
{
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace

TEST(SpriteConvertCommandTest, ImageMagickPicturesSurviveTheRealConverter)
{
    const fs::path source = fs::path(QUORVANE_TESTDATA_DIR) / "images" / "tga" / "imagemagick";
    const fs::path binary = QUORVANE_BINARY_PATH;
    // The pid in the name keeps concurrent runs apart. remove_all first clears anything left by an
    // earlier run that had the same pid.
    const fs::path work = fs::temp_directory_path() / ("quorvane-convert-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    // Shapes need an alpha channel, so the pictures are 32-bit: uncompressed and run-length coded. Frame
    // order is the byte order of the names.
    const char* frames[][2] = {{"im6_u32_bl.tga", "base32.png"}, {"im6_r32_bl.tga", "base32.png"}};
    const int frameCount = 2;
    // The copies are named frame_0, frame_1, so the wildcard frame_*.tga orders them by index, the
    // same order as frames[i].
    for (int i = 0; i < frameCount; ++i)
        fs::copy_file(source / frames[i][0], work / ("frame_" + std::to_string(i) + ".tga"));

    const std::string name = "ConvertCommandTest" + std::to_string(getpid());
    // The test expects the set at ../Sprites/<name>.spr, relative to the binary's folder. The pid
    // in the name keeps runs from overwriting each other.
    const fs::path output = binary.parent_path() / ".." / "Sprites" / (name + ".spr");
    // XDG_DATA_HOME points into the work folder so per-user data lands there. Standard input from
    // /dev/null reads as end of file at once. Standard output and standard error both go to
    // out.txt, whose text is printed when the exit code is not 0.
    const std::string command = "XDG_DATA_HOME='" + (work / "home").string() + "' '" + binary.string() +
                                "' /utility /spriteconvert '" + (work / "frame_*.tga").string() + "' " +
                                name + " < /dev/null > '" + (work / "out.txt").string() + "' 2>&1";
    ASSERT_EQ(0, RunCommand(command)) << std::ifstream(work / "out.txt").rdbuf();

    CollectingSink sink;
    {
        // The inner scope closes the stream before the file is removed.
        std::ifstream file(output, std::ios::binary);
        ASSERT_TRUE(file.is_open()) << output;
        ASSERT_TRUE(OpenGLSpriteSetLoader().Read(file, output.string(), 4096, sink));
    }
    // The set is removed before the count is asserted, so a wrong count does not leave the file in
    // Sprites.
    fs::remove(output);
    ASSERT_EQ(sink.shapes.size(), static_cast<std::size_t>(frameCount));

    for (int i = 0; i < frameCount; ++i)
    {
        SCOPED_TRACE(frames[i][0]);
        sf::Image expected;
        ASSERT_TRUE(expected.loadFromFile((source / frames[i][1]).string()));
        const int w = static_cast<int>(expected.getSize().x);
        const int h = static_cast<int>(expected.getSize().y);
        // Transparent borders are trimmed away; the visible area of the source is what the shape holds.
        int left = w, top = h, right = -1, bottom = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (expected.getPixel(x, y).a != 0)
                {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        const Shape& shape = sink.shapes[i];
        ASSERT_EQ(shape.width, right - left + 1);
        ASSERT_EQ(shape.height, bottom - top + 1);
        int mismatches = 0;
        for (int y = 0; y < shape.height; ++y)
            for (int x = 0; x < shape.width; ++x)
            {
                const sf::Color want = expected.getPixel(left + x, top + y);
                // The row-major offset into the four-byte pixels. For example, y 2, x 3 and width
                // 10 give byte 92.
                const std::uint8_t* got = &shape.rgba[(static_cast<std::size_t>(y) * shape.width + x) * 4];
                // Alpha must match exactly. Colour is compared only where alpha is not 0, since an
                // invisible pixel's colour is not part of the shape.
                if (got[3] != want.a ||
                    (want.a != 0 && (got[0] != want.r || got[1] != want.g || got[2] != want.b)))
                    ++mismatches;
            }
        EXPECT_EQ(mismatches, 0);
    }
    // This cleanup is reached only when no ASSERT above has ended the test early.
    fs::remove_all(work);
}

TEST(SpriteConvertCommandTest, AFailedConversionEndsTheProgramWithStatusOne)
{
    // A 24-bit picture has no alpha channel and cannot become a shape.
    const fs::path source = fs::path(QUORVANE_TESTDATA_DIR) / "images" / "tga" / "imagemagick";
    const fs::path work = fs::temp_directory_path() / ("quorvane-convert-fail-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    fs::copy_file(source / "im6_u24_bl.tga", work / "frame_0.tga");
    const std::string name = "ConvertCommandFailure" + std::to_string(getpid());
    const fs::path binary = QUORVANE_BINARY_PATH;
    const std::string command = "XDG_DATA_HOME='" + (work / "home").string() + "' '" + binary.string() +
                                "' /utility /spriteconvert '" + (work / "frame_*.tga").string() + "' " +
                                name + " < /dev/null > '" + (work / "out.txt").string() + "' 2>&1";
    // Exit status 1, not merely a non-zero one, is the expected result of a failed conversion.
    EXPECT_EQ(1, RunCommand(command));
    std::ifstream out(work / "out.txt");
    const std::string text((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Image was not 4 bytes per pixel therefore cannot be used as a shape"),
              std::string::npos)
        << text;
    // Removes any set written under this name. std::filesystem::remove returns false, without
    // throwing, when the file does not exist.
    fs::remove(binary.parent_path() / ".." / "Sprites" / (name + ".spr"));
    fs::remove_all(work);
}
