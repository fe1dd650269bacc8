// The real audio back end on OpenAL's null output, and the fall-back to silence without a device.
#include "engine/audio/SfmlAudioBackEnd.h"

#include "engine/audio/AudioDeviceProbe.h"
#include "engine/audio/AudioTestFiles.h"
#include "engine/audio/SoundManager.h"
#include "engine/profiles/PlayerProfileConfigSection.h"
#include "engine/resources/IResourceLoadEvent.h"
#include "engine/resources/ScrambledFileBuffer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace lumora;

namespace
{
class SfmlAudioBackEndTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // ctest sets this; a direct run of the test binary must not need a sound card either.
        ::setenv("ALSOFT_DRIVERS", "null", 0);
        folder = audio_test::MakeTempFolder();
        ASSERT_TRUE(audio_test::WriteTone(folder + "beep.wav", 0.2f));
        ASSERT_TRUE(audio_test::WriteScrambledMusic(folder + "track.scr", 1.0f));
    }
    static void TearDownTestSuite() { audio_test::RemoveFolder(folder); }

    // One temporary folder is shared by every test of the suite: it is made and filled once in
    // SetUpTestSuite and removed in TearDownTestSuite.
    static std::string folder;
};

std::string SfmlAudioBackEndTest::folder;

template <typename Condition> bool WaitFor(Condition condition)
{
    // Polls up to 300 times, 10 ms apart (about three seconds), then checks once more, so a
    // condition that turns true during the last sleep still counts.
    for (int i = 0; i < 300 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

TEST_F(SfmlAudioBackEndTest, StreamsDescrambledMusicFromMemory)
{
    // Under the null driver set up in SetUpTestSuite the probe must find a device; the no-device
    // case is tested separately in a child process.
    ASSERT_TRUE(AudioDeviceProbe::IsDeviceAvailable());
    std::ostringstream log;
    // The buffer is declared before the back end and the stream, so it is destroyed after both and
    // outlives the stream's use of its bytes.
    ScrambledFileBuffer buffer;
    ASSERT_TRUE(buffer.LoadFromFile(folder + "track.scr", &log)) << log.str();

    SfmlAudioBackEnd backEnd;
    std::unique_ptr<IMusicStream> stream = backEnd.CreateMusicStream();
    ASSERT_TRUE(stream->OpenFromMemory(buffer.GetData(), buffer.GetSize()));
    EXPECT_NEAR(1.0f, stream->GetDuration(), 0.05f);
    stream->SetLooping(true);
    stream->SetVolume(50);
    stream->Play();
    EXPECT_TRUE(stream->IsPlaying());
    EXPECT_TRUE(WaitFor([&] { return stream->GetPlayingOffset() > 0.0f; })) << "the stream really advances";
    stream->Pause();
    EXPECT_FALSE(stream->IsPlaying());
    EXPECT_FLOAT_EQ(50, stream->GetVolume());

    // Closing lets go of the buffer; settings survive for the next track.
    stream->Close();
    EXPECT_FLOAT_EQ(0, stream->GetDuration());
    EXPECT_FLOAT_EQ(50, stream->GetVolume());
    EXPECT_TRUE(stream->IsLooping());
    // Both a null buffer and a kilobyte of non-audio bytes must be refused, and the failed opens
    // leave the duration at 0.
    EXPECT_FALSE(stream->OpenFromMemory(nullptr, 0));
    const std::vector<std::uint8_t> junk(1000, 0x5a);
    EXPECT_FALSE(stream->OpenFromMemory(junk.data(), junk.size()));
    EXPECT_FLOAT_EQ(0, stream->GetDuration());
}

TEST_F(SfmlAudioBackEndTest, PlaysEffectsAndMusicThroughTheSoundManager)
{
    PlayerProfileConfigSection settings;
    std::ostringstream log;
    SilentResourceLoadEvent listener;
    // "beep" and "track" are looked up in the suite's folder, as beep.wav and track.scr.
    SoundManager sound(settings, std::make_unique<SfmlAudioBackEnd>(), folder, &log);
    EXPECT_FALSE(sound.IsSilent());
    sound.GetSoundResource().AllocateIdentifiers(1);
    sound.GetSoundResource().Load(listener, 0, "beep");
    sound.GetMusicResource().AllocateIdentifiers(1);
    sound.GetMusicResource().Load(listener, 0, "track");
    // Neither load may be logged as FAILED.
    EXPECT_EQ(std::string::npos, log.str().find("FAILED")) << log.str();

    sound.UpdateLoops();
    sound.PlaySound(0, 0, 100, 1);
    sound.PlayLoop(1, 0, 100, 1);
    sound.PlayMusic(0, 100, 0.5f, false);
    EXPECT_TRUE(sound.IsMusicPlaying(0));
    // The loop is asked for again on each of the thirty frames, alongside the loop and fader
    // updates.
    for (int frame = 0; frame < 30; ++frame)
    {
        sound.PlayLoop(1, 0, 100, 1);
        sound.UpdateLoops();
        sound.UpdateMusicFaders();
    }
    // The test expects channel A to have reached the full volume of 100 after thirty fader
    // updates.
    EXPECT_NEAR(100, sound.GetMusicChannelAVolume(), 1e-3);
    EXPECT_NEAR(1.0f, sound.GetMusicDuration(), 0.05f);
    EXPECT_TRUE(WaitFor([&] { return sound.GetMusicPlayingOffset() > 0.0f; }));
}

TEST_F(SfmlAudioBackEndTest, DisablingAfterStartSwitchesToTheSilentClock)
{
    PlayerProfileConfigSection settings;
    std::ostringstream log;
    SilentResourceLoadEvent listener;
    SoundManager sound(settings, std::make_unique<SfmlAudioBackEnd>(), folder, &log);
    sound.GetMusicResource().AllocateIdentifiers(1);
    sound.GetMusicResource().Load(listener, 0, "track");
    sound.PlayMusic(0, 100, 0, false);
    ASSERT_FALSE(sound.IsSilent());

    sound.Disable();
    EXPECT_TRUE(sound.IsSilent());
    EXPECT_FALSE(sound.IsMusicPlaying(0)) << "the real streams were let go";
    sound.PlayMusic(0, 100, 0, false);
    for (int frame = 0; frame < 12; ++frame)
        sound.UpdateMusicFaders();
    // With no real stream, each fader update advances the silent clock by a sixtieth of a second:
    // 12 updates give 0.2 seconds.
    EXPECT_NEAR(0.2f, sound.GetMusicPlayingOffset(), 1e-4);
}

// Without a device the library would still appear to play music, its clock stuck at zero. The
// check runs in a child process, because the audio library reads its driver list only once.
TEST(AudioDeviceProbeTest, WithoutADeviceTheEngineFallsBackToTheSilentClock)
{
    // Only the child sets this variable before it runs, so this branch holds the checks and the
    // parent branch only launches it.
    if (std::getenv("QUORVANE_AUDIO_PROBE_CHILD") != nullptr)
    {
        ASSERT_FALSE(AudioDeviceProbe::IsDeviceAvailable());
        const std::string folder = audio_test::MakeTempFolder();
        ASSERT_TRUE(audio_test::WriteScrambledMusic(folder + "track.scr", 1.0f));
        PlayerProfileConfigSection settings;
        std::ostringstream log;
        SilentResourceLoadEvent listener;
        // No back end is passed, so the manager must find out for itself that no device opens, and
        // say so in the log.
        SoundManager sound(settings, nullptr, folder, &log);
        sound.GetMusicResource().AllocateIdentifiers(1);
        sound.GetMusicResource().Load(listener, 0, "track");
        sound.PlayMusic(0, 100, 0, false);
        for (int frame = 0; frame < 30; ++frame)
            sound.UpdateMusicFaders();
        audio_test::RemoveFolder(folder);
        EXPECT_TRUE(sound.IsSilent());
        // Thirty updates at a sixtieth of a second each give 0.5 seconds on the silent clock.
        EXPECT_NEAR(0.5f, sound.GetMusicPlayingOffset(), 1e-4);
        EXPECT_NE(std::string::npos, log.str().find("no audio device could be opened")) << log.str();
        return;
    }

    // The child sets the variables and then replaces itself with a fresh run of this test binary,
    // filtered to this one test, so the audio library starts up reading the bogus driver.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::setenv("QUORVANE_AUDIO_PROBE_CHILD", "1", 1);
        ::setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        ::execl("/proc/self/exe", "quorvane_tests",
                "--gtest_filter=AudioDeviceProbeTest.WithoutADeviceTheEngineFallsBackToTheSilentClock",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    // WIFEXITED is false when the child was killed by a signal rather than returning.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status)) << "the child's checks failed (see its output above)";
}
} // namespace
