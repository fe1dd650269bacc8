// The regular-file check, and every reader of game files refusing what is not a regular file.
#include "engine/system/RegularFile.h"

#include "engine/audio/SoundFileDecoder.h"
#include "engine/graphics/BitmapImage.h"
#include "engine/graphics/BitmapImageLoader_PSP.h"
#include "engine/graphics/BitmapImageLoader_TGA.h"
#include "engine/graphics/OpenGLSpriteSet.h"
#include "engine/graphics/OpenGLSpriteSetLoader.h"
#include "engine/profiles/PlayerProfile.h"
#include "engine/resources/BitmapFont.h"
#include "engine/resources/FontCacheFile.h"
#include "engine/resources/FontRasteriser.h"
#include "engine/resources/ScrambledFileBuffer.h"
#include "tests/engine/system/ScopedTestEnvironment.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using lumora::RegularFile;
using lumora_test::LogCapture;
using lumora_test::TemporaryFolder;

// Each test gets a temporary folder holding a 10-byte regular file and a named pipe.
class RegularFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(folder.Path().empty());
        regular = folder.Path() + "/regular.bin";
        std::ofstream(regular, std::ios::binary) << "0123456789";
        pipe = folder.Path() + "/pipe";
        ASSERT_EQ(0, ::mkfifo(pipe.c_str(), 0644));
    }

    // A path in place of a game file, with what it is.
    std::string Fifo(const std::string& name)
    {
        // EXPECT rather than ASSERT, so a failed mkfifo still returns the path and the test
        // carries on.
        const std::string path = folder.Path() + "/" + name;
        EXPECT_EQ(0, ::mkfifo(path.c_str(), 0644));
        return path;
    }

    TemporaryFolder folder;
    std::string regular;
    std::string pipe;
};

TEST_F(RegularFileTest, OpensARegularFileAndReadsItThroughStreamAndWhole)
{
    RegularFile file;
    ASSERT_TRUE(file.Open(regular)) << file.GetError();
    EXPECT_EQ(10u, file.GetSize());
    std::istream& in = file.Stream();
    in.seekg(4);
    // Four zeroed bytes leave room for three characters and a terminator.
    char text[4] = {};
    ASSERT_TRUE(in.read(text, 3));
    EXPECT_EQ("456", std::string(text));
    in.seekg(0, std::ios::end);
    EXPECT_EQ(10, static_cast<int>(in.tellg()));

    std::vector<std::uint8_t> bytes;
    // A limit equal to the size is allowed. One byte less must fail.
    ASSERT_TRUE(file.ReadAll(bytes, 10));
    EXPECT_EQ(std::string("0123456789"), std::string(bytes.begin(), bytes.end()));
    EXPECT_FALSE(file.ReadAll(bytes, 9));
    EXPECT_EQ("the file holds 10 bytes; the limit is 9", file.GetError());
    // On a refused read, `bytes` is left empty rather than holding the earlier contents.
    EXPECT_TRUE(bytes.empty());
}

TEST_F(RegularFileTest, RefusesEverythingElseWithoutWaiting)
{
    const std::string folderPath = folder.Path() + "/sub";
    ASSERT_EQ(0, ::mkdir(folderPath.c_str(), 0755));
    // notRegular is true only for things that exist but are not regular files. A missing path
    // gives the system's error text instead.
    const struct
    {
        std::string path;
        const char* error;
        bool notRegular;
    } cases[] = {
        {pipe, "not a regular file (a named pipe)", true},
        {"/dev/zero", "not a regular file (a character device)", true},
        {folderPath, "not a regular file (a folder)", true},
        {folder.Path() + "/missing", "No such file or directory", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        RegularFile file;
        // On the pipe case, Open must return rather than block, since no writer ever opens the
        // pipe.
        EXPECT_FALSE(file.Open(c.path));
        EXPECT_EQ(c.error, file.GetError());
        EXPECT_EQ(c.notRegular, file.IsNotRegular());
        EXPECT_FALSE(file.IsOpen());
        std::string error;
        // The static Check gives the same verdict and text without a RegularFile object.
        EXPECT_FALSE(RegularFile::Check(c.path, error));
        EXPECT_EQ(c.error, error);
    }
}

TEST_F(RegularFileTest, ASparseFileIsRefusedByItsSizeUnread)
{
    const std::string sparse = folder.Path() + "/sparse.bin";
    std::ofstream(sparse).close();
    // Truncating an empty file to 2,000,000,000 bytes makes it sparse, so it uses no data blocks.
    // ReadAll must refuse it by the size it reports, before reading anything.
    ASSERT_EQ(0, ::truncate(sparse.c_str(), 2000000000LL));
    RegularFile file;
    // It is still a regular file, so Open succeeds. Only ReadAll's limit refuses it.
    ASSERT_TRUE(file.Open(sparse));
    std::vector<std::uint8_t> bytes;
    EXPECT_FALSE(file.ReadAll(bytes, 1024 * 1024));
    EXPECT_EQ("the file holds 2000000000 bytes; the limit is 1048576", file.GetError());
}

// Before the check, each of these blocked for ever in open() on the named pipe.
TEST_F(RegularFileTest, EveryReaderOfGameFilesRefusesANamedPipe)
{
    // Each reader gets a named pipe under the file ending it expects.
    const std::string spr = Fifo("ship.spr");
    const std::string wav = Fifo("beep.wav");
    const std::string scr = Fifo("theme.scr");
    const std::string png = Fifo("font.png");
    const std::string gly = Fifo("font.gly");
    const std::string ttf = Fifo("font.ttf");
    const std::string tga = Fifo("picture.tga");
    const std::string psp = Fifo("picture.psp");
    const std::string cfg = Fifo("pilot.cfg");
    // A real font image for the glyph-file case.
    lumora::BitmapFont font;
    // A real 4×4 white font is written as good.png and good.gly. In the font-image and glyph cases
    // one of the two files is real, so the failure can only come from the named pipe.
    font.SetImage(
        []
        {
            sf::Image image;
            image.create(4, 4, sf::Color::White);
            return image;
        }());
    std::string error;
    ASSERT_TRUE(
        lumora::FontCacheFile().Write(font, folder.Path() + "/good.png", folder.Path() + "/good.gly", error))
        << error;

    const struct
    {
        const char* reader;
        // Each entry returns whether the reader succeeded and puts the reader's message into
        // `detail`, taken from its return value, its log or its output stream.
        std::function<bool(std::string& detail)> read;
    } cases[] = {
        {"sprite set",
         [&](std::string& detail)
         {
             // This reader reports through the logger, so its message is collected there.
             LogCapture log;
             lumora::OpenGLSpriteSet set;
             const bool loaded = lumora::OpenGLSpriteSetLoader().Load(spr, set);
             detail = log.Text();
             return loaded;
         }},
        {"sound effect",
         [&](std::string& detail)
         {
             lumora::DecodedSound sound;
             return lumora::SoundFileDecoder::Decode(wav, sound, detail);
         }},
        {"music",
         [&](std::string& detail)
         {
             std::ostringstream log;
             lumora::ScrambledFileBuffer buffer;
             const bool loaded = buffer.LoadFromFile(scr, &log);
             detail = log.str();
             return loaded;
         }},
        {"font image",
         [&](std::string& detail)
         {
             lumora::BitmapFont loaded;
             return lumora::FontCacheFile().Load(loaded, png, folder.Path() + "/good.gly", detail);
         }},
        {"glyph file",
         [&](std::string& detail)
         {
             lumora::BitmapFont loaded;
             return lumora::FontCacheFile().Load(loaded, folder.Path() + "/good.png", gly, detail);
         }},
        {"TrueType font",
         [&](std::string& detail)
         {
             lumora::BitmapFont rendered;
             return lumora::FontRasteriser::Render(ttf, 12, rendered, detail);
         }},
        {"TGA picture",
         [&](std::string& detail)
         {
             LogCapture log;
             lumora::BitmapImage image;
             const bool loaded = lumora::BitmapImageLoader_TGA().Load(tga, image);
             detail = log.Text();
             return loaded;
         }},
        {"PSP picture",
         [&](std::string& detail)
         {
             LogCapture log;
             lumora::BitmapImage image;
             const bool loaded = lumora::BitmapImageLoader_PSP().Load(psp, image);
             detail = log.Text();
             return loaded;
         }},
        {"pilot profile",
         [&](std::string& detail)
         {
             std::ostringstream log;
             lumora::PlayerProfile profile(&log);
             const bool opened = profile.Open(cfg);
             detail = log.str();
             return opened;
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.reader);
        std::string detail;
        EXPECT_FALSE(c.read(detail));
        // Failing is not enough. Every reader's message must say the path is a named pipe.
        EXPECT_NE(std::string::npos, detail.find("named pipe")) << detail;
    }
}
} // namespace
