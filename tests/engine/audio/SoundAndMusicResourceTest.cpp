// The sound and music registries and the scrambled music buffer: log lines, listener calls, bounds.
#include "engine/audio/MusicResource.h"
#include "engine/resources/ScrambledFileBuffer.h"
#include "engine/audio/SoundResource.h"

#include "engine/audio/AudioTestFiles.h"
#include "engine/audio/SilentAudioBackEnd.h"
#include "engine/resources/MusicScrambleKey.h"
#include "engine/resources/ResourceTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace lumora;

namespace
{
using resource_test::RecordingListener;

// Each test gets a fresh temporary folder, log, listener and presentation count.
class ResourceRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = audio_test::MakeTempFolder();
        ASSERT_FALSE(folder.empty());
        // Both fixture registries get the address of presented as their view, and a callback that
        // counts each presentation.
        auto fakeView = reinterpret_cast<IView*>(&presented);
        sounds.SetLoadingView(fakeView, [this] { ++presented; });
        music.SetLoadingView(fakeView, [this] { ++presented; });
    }
    void TearDown() override { audio_test::RemoveFolder(folder); }

    std::string folder;
    std::ostringstream log;
    RecordingListener listener;
    int presented = 0;
    // The fixture's own registries use an empty folder; tests that read files build their own
    // registries on the temporary folder.
    SoundResource sounds{[] { return SilentAudioBackEnd().CreateBuffer(); }, "", &log};
    MusicResource music{"", &log};
};

TEST_F(ResourceRegistryTest, IdentifiersBeyondTheTableAreLoggedAndNothingLoads)
{
    SoundResource fileSounds([] { return SilentAudioBackEnd().CreateBuffer(); }, folder, &log);
    // Only fileSounds is loaded here with the counting callback, so the one presentation expected
    // below comes from its Load, even though its view is null.
    fileSounds.SetLoadingView(nullptr, [this] { ++presented; });
    // Fifteen slots make ids 0 to 14 valid, so id 15 is one past the end, as is id 9 after nine
    // music slots.
    fileSounds.AllocateIdentifiers(15);
    fileSounds.Load(listener, 15, "boom");
    MusicResource fileMusic(folder, &log);
    fileMusic.AllocateIdentifiers(9);
    fileMusic.Load(listener, 9, "theme");

    EXPECT_EQ("Unable to load sound resource \"boom\" (id 15). Sounds array allocation not sufficient (size: "
              "15). Ensure AllocateIdentifiers called with maximum sound ID.\n"
              "Unable to load music resource \"theme\" (id 9). Sounds array allocation not sufficient (size: "
              "9). Ensure AllocateIdentifiers called with maximum music ID.\n",
              log.str());
    // Each out-of-range load still reports "loading" to the listener, but no completion call
    // follows.
    EXPECT_EQ((std::vector<std::string>{"loading boom", "loading theme"}), listener.calls)
        << "the loading screen is drawn, the completion callback is not called";
    EXPECT_EQ(1, presented);
    EXPECT_EQ(nullptr, fileSounds.GetBuffer(15));
}

TEST_F(ResourceRegistryTest, SoundLoadsReportOkOrFailedWithTheReason)
{
    SoundResource fileSounds([] { return SilentAudioBackEnd().CreateBuffer(); }, folder, &log);
    ASSERT_TRUE(audio_test::WriteTone(folder + "beep.wav", 0.1f));
    audio_test::WriteBytes(folder + "junk.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v'});
    // A header that promises two billion samples in a file of a few bytes.
    const std::vector<std::uint8_t> liar = {'R',  'I',  'F', 'F', 0x24, 0,    0,    0x80, 'W', 'A', 'V', 'E',
                                            'f',  'm',  't', ' ', 16,   0,    0,    0,    1,   0,   1,   0,
                                            0x22, 0x56, 0,   0,   0x44, 0xAC, 0,    0,    2,   0,   16,  0,
                                            'd',  'a',  't', 'a', 0xF0, 0xFF, 0xFF, 0x7F, 1,   2,   3,   4};
    audio_test::WriteBytes(folder + "liar.wav", liar);

    const struct
    {
        const char* name;
        bool loads;
        const char* detail;
    } cases[] = {
        {"beep", true, nullptr},
        {"missing", false,
         "SoundResource::Load: cannot open or recognise the sound file: No such file or directory\n"},
        {"junk", false, "SoundResource::Load: cannot open or recognise the sound file\n"},
        {"liar", false, "the limit is 33554432\n"},
    };
    // Ids 0 to 3 index the cases in order, so each case loads into its own slot.
    fileSounds.AllocateIdentifiers(4);
    for (unsigned int id = 0; id < 4; ++id)
    {
        SCOPED_TRACE(cases[id].name);
        // The log and the listener are reset for each case, so find() returning 0 proves the log
        // starts with that case's head line.
        log.str("");
        listener.calls.clear();
        fileSounds.Load(listener, id, cases[id].name);
        const std::string head = "Loading Sound: " + folder + cases[id].name + ".wav\n";
        // The file name and " - OK" or " - FAILED!" each sit on their own line, and any detail
        // follows after them.
        EXPECT_EQ(0u, log.str().find(head + (cases[id].loads ? " - OK\n" : " - FAILED!\n"))) << log.str();
        if (cases[id].detail != nullptr)
        {
            EXPECT_NE(std::string::npos, log.str().find(cases[id].detail)) << log.str();
        }
        EXPECT_EQ(cases[id].loads, fileSounds.GetBuffer(id) != nullptr);
        // Failed loads still get both the "loading" and the "sound" call, in that order.
        EXPECT_EQ((std::vector<std::string>{std::string("loading ") + cases[id].name,
                                            std::string("sound ") + cases[id].name}),
                  listener.calls);
    }
    // A second AllocateIdentifiers with the same size still drops the buffer that loaded into slot
    // 0.
    fileSounds.AllocateIdentifiers(4);
    EXPECT_EQ(nullptr, fileSounds.GetBuffer(0)) << "reallocating empties every slot";
}

TEST_F(ResourceRegistryTest, MusicLoadsReportOkOrOnlyTheBuffersFailure)
{
    MusicResource fileMusic(folder, &log);
    ASSERT_TRUE(audio_test::WriteScrambledMusic(folder + "theme.scr", 0.5f));
    fileMusic.AllocateIdentifiers(2);
    fileMusic.Load(listener, 0, "theme");
    fileMusic.Load(listener, 1, "absent");
    const std::string absent = folder + "absent.scr";
    // A missing music file gets only the buffer's "Unable to load file" line after the heading,
    // with no " - OK" or " - FAILED!" line.
    EXPECT_EQ("Loading Music: " + folder + "theme.scr\n - OK\n" + "Loading Music: " + absent +
                  "\nUnable to load file \"" + absent +
                  "\". Open failed. Reason: No such file or directory\n",
              log.str());
    EXPECT_NE(nullptr, fileMusic.GetBuffer(0));
    EXPECT_EQ(nullptr, fileMusic.GetBuffer(1));
    // Id 2 is past the two allocated slots and must give null, not fault.
    EXPECT_EQ(nullptr, fileMusic.GetBuffer(2));
    EXPECT_EQ((std::vector<std::string>{"loading theme", "music theme", "loading absent", "music absent"}),
              listener.calls);
}

TEST_F(ResourceRegistryTest, MusicIsDescrambledWithTheKeyRepeatingEveryFiveBytes)
{
    const std::vector<std::uint8_t> stored = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70};
    audio_test::WriteBytes(folder + "seven.scr", stored);
    ScrambledFileBuffer buffer;
    ASSERT_TRUE(buffer.LoadFromFile(folder + "seven.scr", &log));
    ASSERT_EQ(7u, buffer.GetSize());
    const auto key = MusicScrambleKey();
    // With a five-byte key, stored bytes 5 and 6 reuse key[0] and key[1]: for example, byte 5
    // comes out as 0x60 ^ key[0].
    const int keyIndex[7] = {0, 1, 2, 3, 4, 0, 1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(stored[i] ^ key[keyIndex[i]], buffer.GetData()[i]) << i;
    EXPECT_EQ("", log.str());

    audio_test::WriteBytes(folder + "empty.scr", {});
    ASSERT_TRUE(buffer.LoadFromFile(folder + "empty.scr", &log));
    // An empty file is a successful load, but it leaves the buffer holding no data.
    EXPECT_FALSE(buffer.HasData()) << "an empty file leaves a slot that plays nothing";
}

TEST_F(ResourceRegistryTest, UnreadableOrOversizedMusicFilesFailWithTheirEnding)
{
    const std::string huge = folder + "huge.scr";
    {
        // Sparse: one byte past the limit without writing 64 MiB.
        audio_test::WriteBytes(huge, {});
        // The expected message below pins kMaxFileSize at 67108864, so this file is 67108865 bytes
        // long.
        ASSERT_EQ(0, ::truncate(huge.c_str(), ScrambledFileBuffer::kMaxFileSize + 1));
    }
    const std::string folderAsFile = folder + "sub.scr";
    // A folder named like a music file; the expected ending pins only the text up to where the
    // reason starts.
    ASSERT_EQ(0, ::mkdir(folderAsFile.c_str(), 0755));

    ScrambledFileBuffer buffer;
    audio_test::WriteBytes(folder + "good.scr", {1, 2, 3});
    // The buffer already holds data, so each failing load below runs against a loaded buffer.
    ASSERT_TRUE(buffer.LoadFromFile(folder + "good.scr", &log));

    const struct
    {
        std::string path;
        std::string ending;
    } cases[] = {
        {folder + "none.scr", "\". Open failed. Reason: No such file or directory\n"},
        {huge, "\". File too large (67108865 bytes; the limit is 67108864).\n"},
        {folderAsFile, "\". "},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        log.str("");
        EXPECT_FALSE(buffer.LoadFromFile(c.path, &log));
        const std::string text = log.str();
        EXPECT_EQ(0u, text.find("Unable to load file \"" + c.path + c.ending)) << text;
        // Each failure writes exactly one line, with the path and the reason together.
        EXPECT_EQ(1, std::count(text.begin(), text.end(), '\n')) << "one line per failure";
    }
}
// Each of these used to be logged " - OK" and then played as silence.
TEST_F(ResourceRegistryTest, MusicThatCannotBeDecodedFailsWithTheReasonAndHoldsNothing)
{
    ASSERT_TRUE(audio_test::WriteScrambledMusic(folder + "good.scr", 0.5f));
    const std::vector<std::uint8_t> good = audio_test::ReadBytes(folder + "good.scr");
    std::vector<std::uint8_t> random(4096);
    // A fixed seed makes the same 4096 bytes on every run; each byte is the top eight bits of the
    // state after its step.
    std::uint32_t state = 12345;
    for (auto& byte : random)
    {
        state = state * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    audio_test::WriteBytes(folder + "random.scr", random);
    // Only the first 200 bytes of a valid stored track, so the data ends early.
    audio_test::WriteBytes(folder + "cut.scr", std::vector<std::uint8_t>(good.begin(), good.begin() + 200));
    std::vector<std::uint8_t> plain = good;
    // plain holds the stored bytes scrambled a second time; this case must fail to decode.
    ScrambleInPlace(plain.data(), plain.size());
    audio_test::WriteBytes(folder + "unscrambled.scr", plain);
    audio_test::WriteBytes(folder + "empty.scr", {});
    // A name that leads to an endless character device; the buffer must refuse it without reading,
    // as the check at the end confirms.
    ASSERT_EQ(0, ::symlink("/dev/zero", (folder + "zero.scr").c_str()));

    const struct
    {
        const char* name;
        const char* ending;
    } cases[] = {
        {"good", " - OK\n"},
        {"random", " - FAILED!\nMusicResource::Load: "},
        {"cut", " - FAILED!\nMusicResource::Load: "},
        {"unscrambled", " - FAILED!\nMusicResource::Load: "},
        {"empty", " - FAILED!\nMusicResource::Load: "},
        // Not even opened: the buffer reports it, with the reason.
        {"zero", "Unable to load file \""},
    };
    MusicResource fileMusic(folder, &log);
    fileMusic.AllocateIdentifiers(6);
    for (unsigned int id = 0; id < 6; ++id)
    {
        SCOPED_TRACE(cases[id].name);
        log.str("");
        fileMusic.Load(listener, id, cases[id].name);
        const std::string path = folder + cases[id].name + ".scr";
        const std::string text = log.str();
        // Every case starts with the heading line. The decode failures then give " - FAILED!" and
        // the registry's own reason line; the zero case is refused by the buffer before any
        // decoding.
        EXPECT_EQ(0u, text.find("Loading Music: " + path + "\n" + cases[id].ending)) << text;
        EXPECT_EQ(id == 0, fileMusic.GetBuffer(id) != nullptr);
        if (id > 0)
        {
            EXPECT_EQ(std::string::npos, text.find(" - OK")) << text;
            // For zero.scr the buffer reports that the open failed, with its reason; the other
            // failures give the path, then a colon and the reason.
            EXPECT_NE(std::string::npos, text.find(path + (id == 5 ? "\". Open failed. Reason: " : ": ")))
                << text;
        }
    }
    EXPECT_NE(std::string::npos, log.str().find("not a regular file (a character device)"));
}
} // namespace
