// The sound manager on the silent back end: loop merging, one-shot voices, volumes and cross-fades.
#include "engine/audio/SoundManager.h"

#include "engine/audio/AudioTestFiles.h"
#include "engine/audio/SilentAudioBackEnd.h"
#include "engine/profiles/PlayerProfileConfigSection.h"
#include "engine/resources/IResourceLoadEvent.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using namespace lumora;

namespace
{
// The silent back end, keeping a view of every voice and stream it made, in the order made:
// per channel the two one-shot voices then the loop voice; then music channel A, then B.
class RecordingBackEnd : public SilentAudioBackEnd
{
public:
    // Records a raw view of each voice, then returns ownership to the caller; the views stay valid
    // only while the manager keeps the voices.
    std::unique_ptr<IAudioVoice> CreateVoice() override
    {
        auto voice = SilentAudioBackEnd::CreateVoice();
        voices.push_back(voice.get());
        return voice;
    }
    // Same for music streams: index 0 is channel A and index 1 is channel B, in the order the
    // manager creates them.
    std::unique_ptr<IMusicStream> CreateMusicStream() override
    {
        auto stream = SilentAudioBackEnd::CreateMusicStream();
        streams.push_back(stream.get());
        return stream;
    }
    std::vector<IAudioVoice*> voices;
    std::vector<IMusicStream*> streams;
};

// Files shared by every test: sounds 0-8 and two 2-second music tracks.
class SoundManagerTest : public ::testing::Test
{
protected:
    // Files are written once for the whole suite; every test builds a fresh manager over them in
    // SetUp.
    static void SetUpTestSuite()
    {
        folder = audio_test::MakeTempFolder();
        for (int id = 0; id < 9; ++id)
            ASSERT_TRUE(audio_test::WriteTone(folder + "s" + std::to_string(id) + ".wav", 0.05f));
        for (int id = 0; id < 2; ++id)
            ASSERT_TRUE(audio_test::WriteScrambledMusic(folder + "m" + std::to_string(id) + ".scr", 2.0f));
        // 1000 bytes of one repeated value under the music extension, loaded below as music id 3
        // so it can be refused.
        audio_test::WriteBytes(folder + "junk.scr", std::vector<std::uint8_t>(1000, 0x5a));
    }
    static void TearDownTestSuite() { audio_test::RemoveFolder(folder); }

    void SetUp() override
    {
        // The raw pointer is taken before the move, because backEnd is empty afterwards and the
        // manager owns the back end.
        auto backEnd = std::make_unique<RecordingBackEnd>();
        recorder = backEnd.get();
        sound = std::make_unique<SoundManager>(settings, std::move(backEnd), folder, &log);
        // Sound ids 0-8 are loaded by base name from the tone files written for the suite.
        sound->GetSoundResource().AllocateIdentifiers(9);
        for (unsigned int id = 0; id < 9; ++id)
            sound->GetSoundResource().Load(listener, id, ("s" + std::to_string(id)).c_str());
        // Music ids 1 and 2; 0 stays empty and 3 holds bytes that are no music.
        sound->GetMusicResource().AllocateIdentifiers(4);
        sound->GetMusicResource().Load(listener, 1, "m0");
        sound->GetMusicResource().Load(listener, 2, "m1");
        sound->GetMusicResource().Load(listener, 3, "junk");
    }

    // Voices come three per channel, so channel c uses index 3c for bank A, 3c + 1 for bank B and
    // 3c + 2 for its loop; channel 5's loop is index 17.
    IAudioVoice& OneShot(unsigned int channel, bool bankB)
    {
        return *recorder->voices[channel * 3 + (bankB ? 1 : 0)];
    }
    IAudioVoice& Loop(unsigned int channel) { return *recorder->voices[channel * 3 + 2]; }
    IMusicStream& ChannelA() { return *recorder->streams[0]; }
    IMusicStream& ChannelB() { return *recorder->streams[1]; }
    // One frame resolves the loop requests, then steps the faders; the fade cases count 60 frames
    // as a second, so a 2 s fade to 100 moves 100 / 2 / 60 ≈ 0.833 per frame.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            sound->UpdateLoops();
            sound->UpdateMusicFaders();
        }
    }

    // Shared by every test; the static member is defined right after the class.
    static std::string folder;
    // The profile section the manager reads its volumes from; tests write to it directly to change
    // them.
    PlayerProfileConfigSection settings;
    std::ostringstream log;
    SilentResourceLoadEvent listener;
    RecordingBackEnd* recorder = nullptr;
    std::unique_ptr<SoundManager> sound;
};

std::string SoundManagerTest::folder;

struct LoopRequest
{
    unsigned int channel;
    unsigned int soundId;
    float volume;
    float pitch;
};

struct LoopCase
{
    const char* what;
    std::vector<LoopRequest> requests;
    unsigned int expectedSound; // kNoSound: nothing plays on channel 5
    float expectedVolume;
    float expectedPitch;
};

TEST_F(SoundManagerTest, LoopRequestsOfOneFrameAreMerged)
{
    const unsigned int none = SoundManager::kNoSound;
    const LoopCase cases[] = {
        {"same sound: the louder plus a tenth of the quieter", {{5, 3, 80, 1}, {5, 3, 50, 1}}, 3, 85, 1},
        {"...in either order", {{5, 3, 50, 1}, {5, 3, 80, 1}}, 3, 85, 1},
        {"...capped at 100", {{5, 3, 95, 1}, {5, 3, 90, 1}}, 3, 100, 1},
        {"...with the higher pitch", {{5, 3, 80, 1.0f}, {5, 3, 50, 1.5f}}, 3, 85, 1.5f},
        {"the lower sound wins", {{5, 7, 80, 1}, {5, 4, 30, 2}}, 4, 30, 2},
        {"...whichever comes first", {{5, 4, 30, 2}, {5, 7, 80, 1}}, 4, 30, 2},
        {"other channels do not mix in", {{5, 6, 40, 1}, {6, 2, 90, 1}}, 6, 40, 1},
        {"volume 0 is no request", {{5, 3, 0, 1}}, none, 0, 0},
        {"channel 16 does not exist", {{16, 3, 50, 1}}, none, 0, 0},
        {"an unloaded sound is no request", {{5, 20, 50, 1}}, none, 0, 0},
    };
    // At 100 the setting leaves volumes unscaled, so each expected value is the merged request
    // itself.
    settings.SetInt("SoundVolume", 100, true);
    for (const LoopCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        Frames(1); // stops whatever the previous case left playing
        for (const LoopRequest& r : c.requests)
            sound->PlayLoop(r.channel, r.soundId, r.volume, r.pitch);
        // A single UpdateLoops applies all the requests made since the previous frame.
        sound->UpdateLoops();
        IAudioVoice& voice = Loop(5);
        if (c.expectedSound == none)
        {
            EXPECT_FALSE(voice.IsPlaying());
            continue;
        }
        ASSERT_TRUE(voice.IsPlaying());
        EXPECT_TRUE(voice.IsLooping());
        EXPECT_EQ(sound->GetSoundResource().GetBuffer(c.expectedSound), voice.GetBuffer());
        EXPECT_FLOAT_EQ(c.expectedVolume, voice.GetVolume());
        EXPECT_FLOAT_EQ(c.expectedPitch, voice.GetPitch());
    }
}

TEST_F(SoundManagerTest, ALoopPlaysOnlyWhileItIsRequestedEveryFrame)
{
    // At 50 the setting halves every loop volume: 80 plays at 40, and 60 later plays at 30.
    settings.SetInt("SoundVolume", 50, true);
    sound->PlayLoop(0, 3, 80, 1);
    sound->UpdateLoops();
    ASSERT_TRUE(Loop(0).IsPlaying());
    EXPECT_FLOAT_EQ(40, Loop(0).GetVolume()) << "scaled by the sound volume setting";

    sound->PlayLoop(0, 3, 60, 1.2f);
    sound->UpdateLoops();
    EXPECT_TRUE(Loop(0).IsPlaying());
    EXPECT_FLOAT_EQ(30, Loop(0).GetVolume());
    EXPECT_FLOAT_EQ(1.2f, Loop(0).GetPitch());

    // No PlayLoop was made before this frame.
    sound->UpdateLoops();
    EXPECT_FALSE(Loop(0).IsPlaying()) << "one frame without a request stops it";
}

TEST_F(SoundManagerTest, OneShotsAlternateBetweenTheChannelsTwoVoices)
{
    // The first one-shot takes bank A; the next valid request takes bank B.
    sound->PlaySound(2, 1, 80, 1);
    EXPECT_FLOAT_EQ(0, OneShot(2, false).GetVolume()) << "the volume factor is 0 until the first UpdateLoops";

    settings.SetInt("SoundVolume", 50, true);
    sound->UpdateLoops();
    // Alternation continues from the call above: this one takes bank B at 80 × 0.5 = 40, and the
    // next takes bank A at 60 × 0.5 = 30.
    sound->PlaySound(2, 1, 80, 1.0f);
    sound->PlaySound(2, 2, 60, 0.5f);
    EXPECT_TRUE(OneShot(2, false).IsPlaying());
    EXPECT_TRUE(OneShot(2, true).IsPlaying());
    EXPECT_FLOAT_EQ(40, OneShot(2, true).GetVolume());
    EXPECT_FLOAT_EQ(30, OneShot(2, false).GetVolume());
    EXPECT_EQ(sound->GetSoundResource().GetBuffer(2), OneShot(2, false).GetBuffer());
    EXPECT_FLOAT_EQ(0.5f, OneShot(2, false).GetPitch());

    // Ignored requests do not flip the bank either.
    sound->PlaySound(2, 1, 0, 1);
    sound->PlaySound(16, 1, 50, 1);
    sound->PlaySound(2, 42, 50, 1);
    // The last valid request used bank A, so this one lands in bank B at 100 × 0.5 = 50, while
    // channel 3 stays untouched.
    sound->PlaySound(2, 3, 100, 1);
    EXPECT_EQ(sound->GetSoundResource().GetBuffer(3), OneShot(2, true).GetBuffer());
    EXPECT_FLOAT_EQ(50, OneShot(2, true).GetVolume());
    EXPECT_FALSE(OneShot(3, false).IsPlaying());
}

TEST_F(SoundManagerTest, VolumeSettingsAreClampedAndFallBackToTheDefaults)
{
    // With nothing stored and no defaults set, the sound volume reads 100.
    EXPECT_FLOAT_EQ(100, sound->GetSoundVolume());
    sound->SetDefaultVolumes(90, 80);
    EXPECT_FLOAT_EQ(90, sound->GetSoundVolume());
    EXPECT_FLOAT_EQ(80, sound->GetMusicVolume());

    const struct
    {
        float set;
        int stored;
    } cases[] = {{-5, 0}, {150, 100}, {55.7f, 55}, {0, 0}, {100, 100}};
    for (const auto& c : cases)
    {
        sound->SetSoundVolume(c.set);
        EXPECT_EQ(c.stored, settings.GetInt("SoundVolume", -1)) << c.set;
        sound->SetMusicVolume(c.set);
        EXPECT_EQ(c.stored, settings.GetInt("MusicVolume", -1)) << c.set;
    }
    settings.SetInt("SoundVolume", 5000, true);
    EXPECT_FLOAT_EQ(100, sound->GetSoundVolume()) << "a hand-edited profile cannot go beyond full volume";
}

TEST_F(SoundManagerTest, CrossFadeMovesBothChannelsByTheFadeStepAndPausesTheSilentOne)
{
    // Arguments are track id, volume, fade seconds and restart; with no music yet the track starts
    // on channel A at full volume.
    sound->PlayMusic(1, 100, 0, false);
    EXPECT_TRUE(sound->IsMusicPlaying(1));
    EXPECT_FLOAT_EQ(100, sound->GetMusicChannelAVolume()) << "the first music plays on channel A";
    EXPECT_TRUE(ChannelA().IsPlaying());

    // A 2 s fade: B starts at 0 and each frame moves both channels by 100 / 2 / 60, so they meet
    // near 50 after 60 frames and finish after 120.
    sound->PlayMusic(2, 100, 2.0f, false);
    EXPECT_TRUE(sound->IsMusicPlaying(2));
    EXPECT_FALSE(sound->IsMusicPlaying(1));
    EXPECT_FLOAT_EQ(0, sound->GetMusicChannelBVolume());
    Frames(1);
    EXPECT_NEAR(100.0f / 2.0f / 60.0f, sound->GetMusicChannelBVolume(), 1e-4);
    EXPECT_NEAR(100.0f - 100.0f / 2.0f / 60.0f, sound->GetMusicChannelAVolume(), 1e-4);
    Frames(59);
    EXPECT_NEAR(50, sound->GetMusicChannelAVolume(), 0.01);
    EXPECT_NEAR(50, sound->GetMusicChannelBVolume(), 0.01);
    Frames(60);
    EXPECT_FLOAT_EQ(0, sound->GetMusicChannelAVolume());
    EXPECT_FALSE(ChannelA().IsPlaying()) << "a channel that reaches 0 is paused";
    EXPECT_FLOAT_EQ(100, sound->GetMusicChannelBVolume());
    EXPECT_TRUE(ChannelB().IsPlaying());

    // Back to track 1: channel A resumes where it was paused instead of reopening.
    const float pausedAt = ChannelA().GetPlayingOffset();
    sound->PlayMusic(1, 100, 1.0f, false);
    EXPECT_TRUE(ChannelA().IsPlaying());
    EXPECT_NEAR(pausedAt, ChannelA().GetPlayingOffset(), 1e-5);
}

TEST_F(SoundManagerTest, TheMusicVolumeSettingScalesTargetsAndSteps)
{
    // At 50 the target 80 becomes 40, reached after the 60 frames of a 1 s fade; raising the
    // setting to 100 then doubles the current volume.
    settings.SetInt("MusicVolume", 50, true);
    sound->PlayMusic(1, 80, 1.0f, false);
    Frames(60);
    EXPECT_NEAR(40, sound->GetMusicChannelAVolume(), 1e-3);
    sound->SetMusicVolume(100);
    EXPECT_NEAR(80, sound->GetMusicChannelAVolume(), 1e-3) << "ratio new / old";
}

TEST_F(SoundManagerTest, RaisingTheMusicVolumeFromZeroRestoresOnlyFadingChannels)
{
    sound->PlayMusic(1, 100, 0, false);    // channel A, no fade
    sound->PlayMusic(2, 100, 1.0f, false); // channel B, fading in
    sound->PlayMusic(1, 100, 0, false);    // A again, no fade; B is cut at once
    EXPECT_FLOAT_EQ(100, sound->GetMusicChannelAVolume());
    EXPECT_FALSE(ChannelB().IsPlaying());
    sound->PlayMusic(2, 100, 1.0f, false); // B fading in again, A fading out
    // After 30 frames of a 1 s fade each channel is near 50.
    Frames(30);

    sound->SetMusicVolume(0);
    EXPECT_FLOAT_EQ(0, sound->GetMusicChannelAVolume());
    EXPECT_FLOAT_EQ(0, sound->GetMusicChannelBVolume());
    // Scaling by new / old would divide by 0, so B stays at 0 until the next frame's step of 100 /
    // 60.
    sound->SetMusicVolume(100);
    EXPECT_FLOAT_EQ(0, sound->GetMusicChannelBVolume()) << "ratio 0 when the old volume was 0";
    Frames(1);
    EXPECT_NEAR(100.0f / 60.0f, sound->GetMusicChannelBVolume(), 1e-4) << "climbs back by its step";

    sound->PlayMusic(1, 100, 0, true); // A restarted without a fade
    // A runs no fade, so raising the setting back from 0 leaves it at 0.
    sound->SetMusicVolume(0);
    sound->SetMusicVolume(100);
    Frames(10);
    EXPECT_FLOAT_EQ(0, sound->GetMusicChannelAVolume()) << "no fade: silent until the next PlayMusic";
}

TEST_F(SoundManagerTest, PlayingTheCurrentTrackAgainChangesNothing)
{
    sound->PlayMusic(1, 100, 0, false);
    // Pausing stops channel A's stream and sets its volume to 0.
    sound->PauseMusic();
    EXPECT_FALSE(ChannelA().IsPlaying());
    EXPECT_FLOAT_EQ(0, sound->GetMusicChannelAVolume());
    sound->PlayMusic(1, 100, 0, false);
    EXPECT_FALSE(ChannelA().IsPlaying()) << "even a paused current track is left alone";
    EXPECT_TRUE(sound->IsMusicPlaying(1)) << "the recorded track, whatever the stream's state";

    // With restart set, the track plays from offset 0 on channel B, the channel not in use.
    sound->PlayMusic(1, 100, 0, true);
    EXPECT_TRUE(ChannelB().IsPlaying()) << "a restart plays it afresh on the other channel";
    EXPECT_FLOAT_EQ(0, ChannelB().GetPlayingOffset());
}

TEST_F(SoundManagerTest, MissingTracksPlayNothing)
{
    // Before any PlayMusic, the duration and the playing offset both read 0.
    EXPECT_FLOAT_EQ(0, sound->GetMusicDuration());
    EXPECT_FLOAT_EQ(0, sound->GetMusicPlayingOffset());
    // Id 0 is allocated but never loaded, 3 holds junk bytes, 4 lies past the four allocated ids,
    // and the last is far out of range.
    for (unsigned int id : {0u, 3u, 4u, 0x7FFFFFFFu})
    {
        sound->PlayMusic(id, 100, 0, false);
        EXPECT_FALSE(sound->IsMusicPlaying(id)) << id;
        Frames(2);
        EXPECT_FLOAT_EQ(0, sound->GetMusicPlayingOffset()) << id;
    }
}

TEST_F(SoundManagerTest, SilentMusicKeepsAFrameClockSoTheLevelScheduleRuns)
{
    // The recording back end derives from the silent one, so the manager reports silence and times
    // the music by frames.
    ASSERT_TRUE(sound->IsSilent());
    sound->PlayMusic(1, 100, 0, false);
    EXPECT_NEAR(2.0f, sound->GetMusicDuration(), 0.05f) << "the track's real duration";
    // 60 frames at pitch 1 advance the clock 1 s; at pitch 0.5 the next 60 frames add 0.5 s,
    // giving 1.5.
    Frames(60);
    EXPECT_NEAR(1.0f, sound->GetMusicPlayingOffset(), 1e-4);
    sound->SetMusicPitch(0.5f);
    Frames(60);
    EXPECT_NEAR(1.5f, sound->GetMusicPlayingOffset(), 1e-4);
    sound->PauseMusic();
    Frames(60);
    EXPECT_NEAR(1.5f, sound->GetMusicPlayingOffset(), 1e-4) << "a paused track's clock stands still";

    sound->PlayMusic(1, 100, 0, true);
    const float duration = sound->GetMusicDuration();
    // 150 frames are 2.5 s, past the roughly 2 s track, so the offset wraps to 2.5 minus the
    // duration.
    Frames(150);
    EXPECT_NEAR(150.0f / 60.0f - duration, sound->GetMusicPlayingOffset(), 1e-3) << "the track loops";
}

TEST_F(SoundManagerTest, ReloadingTheMusicTableLetsGoOfThePlayingStreams)
{
    sound->PlayMusic(1, 100, 0, false);
    Frames(5);
    // Reallocating the music ids while track 1 plays releases both channels' streams.
    sound->GetMusicResource().AllocateIdentifiers(4);
    EXPECT_FALSE(sound->IsMusicPlaying(1));
    EXPECT_FALSE(ChannelA().IsPlaying());
    EXPECT_FLOAT_EQ(0, sound->GetMusicDuration());
}

TEST_F(SoundManagerTest, DisablingIsQuietAndKeepsTheMusicClock)
{
    PlayerProfileConfigSection ownSettings;
    // Own settings and no back end; only the faders are stepped, and 30 steps at 60 per second
    // give the 0.5 s expected.
    SoundManager disabled(ownSettings, nullptr, folder, &log);
    disabled.Disable();
    EXPECT_TRUE(disabled.IsSilent());
    disabled.GetMusicResource().AllocateIdentifiers(1);
    disabled.GetMusicResource().Load(listener, 0, "m0");
    disabled.PlayMusic(0, 100, 0, false);
    for (int i = 0; i < 30; ++i)
        disabled.UpdateMusicFaders();
    EXPECT_NEAR(0.5f, disabled.GetMusicPlayingOffset(), 1e-4);
}
} // namespace
