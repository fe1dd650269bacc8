// Checks the game files the asset pipeline builds beside the game: every registered resource is
// there, sprite sets hold their frames, music is long enough and loops close without a click.
#include "engine/resources/MusicScrambleKey.h"
#include "game/assets/GameResources.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// <build>/bin/quorvane: the resource folders sit beside bin/.
fs::path BuildDir()
{
    // Taking the parent twice strips the executable's file name and then bin/, so every test below
    // builds its paths from the build root.
    return fs::path(QUORVANE_BINARY_PATH).parent_path().parent_path();
}

// Sounds the game plays as loops.
const SoundId kLoopingSounds[] = {SoundInterceptor, SoundBoss, SoundShield, SoundMissileFlight};

// The level's music heard from part-way through.
struct MarsCut
{
    // The track that holds the cut, and the point in the full level track where that cut must
    // begin; both are checked by length and by correlation in the cut test.
    MusicId id;
    double offsetSeconds;
};
// Each cut must last the full track's length minus its offset, within 0.05 s, and its first five
// seconds must match the full track from that offset.
const MarsCut kMarsCuts[] = {{MusicMars70, 70.0},
                             {MusicMars140, 140.0},
                             {MusicMars210, 210.0},
                             {MusicMars280, 280.0},
                             {MusicMars350, 350.0}};

// The level ends when its music reaches this position.
const double kLevelEndSeconds = 424.5;

// Reads the whole file in binary. A missing or unreadable file yields an empty vector instead of
// an error, so callers catch it through their size, emptiness or open checks.
std::vector<std::uint8_t> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Decoded 16-bit audio; a stereo file of N frames stores 2N values in samples.
struct Pcm
{
    unsigned channels = 0;
    unsigned sampleRate = 0;
    std::vector<std::int16_t> samples; // interleaved

    // Value count divided by channels and then by rate: 88200 stereo values at 44100 Hz give 1.0
    // s. Relies on Decode having set both fields.
    double Seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
    // Left channel (or the only one) as floats in [-1, 1].
    std::vector<double> FirstChannel() const
    {
        std::vector<double> out;
        // Stepping by the channel count picks the first value of each frame; dividing by 32768
        // maps -32768..32767 onto -1 up to just under 1.
        for (std::size_t i = 0; i < samples.size(); i += channels)
            out.push_back(samples[i] / 32768.0);
        return out;
    }
};

// getSampleCount counts values across all channels, so it sizes the interleaved buffer directly.
// The decode succeeds only if read returns exactly that many values, so a truncated file fails the
// caller's assertion.
bool Decode(sf::InputSoundFile& file, Pcm& pcm)
{
    pcm.channels = file.getChannelCount();
    pcm.sampleRate = file.getSampleRate();
    pcm.samples.resize(static_cast<std::size_t>(file.getSampleCount()));
    return file.read(pcm.samples.data(), pcm.samples.size()) == pcm.samples.size();
}

bool LoadWav(const fs::path& path, Pcm& pcm)
{
    sf::InputSoundFile file;
    // Decode runs only after openFromFile succeeds, because && short-circuits.
    return file.openFromFile(path.string()) && Decode(file, pcm);
}

// Music is stored scrambled; the bytes must stay alive while SFML reads from them.
bool LoadMusic(const fs::path& path, std::vector<std::uint8_t>& bytes, Pcm& pcm)
{
    bytes = ReadBytes(path);
    // This is the same call the descrambling test applies to stored music. After it the bytes
    // begin with the Ogg magic, so SFML can open them.
    lumora::ScrambleInPlace(bytes.data(), bytes.size());
    sf::InputSoundFile file;
    return file.openFromMemory(bytes.data(), bytes.size()) && Decode(file, pcm);
}

// Times become sample indices by multiplying by the rate: 4.0 s at 44100 Hz is index 176400. The
// end is clamped to the signal length, and an empty or inverted window returns 0.
double Rms(const std::vector<double>& x, double fromSeconds, double toSeconds, unsigned rate)
{
    const auto from = static_cast<std::size_t>(fromSeconds * rate);
    const auto to = std::min(x.size(), static_cast<std::size_t>(toSeconds * rate));
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i)
        sum += x[i] * x[i];
    return to > from ? std::sqrt(sum / (to - from)) : 0.0;
}

double Db(double rms)
{
    // Level in decibels relative to full scale: an RMS of 0.5 gives about -6 dB. The 1e-12 keeps
    // log10 finite for pure silence, which comes out near -240 dB instead of minus infinity.
    return 20.0 * std::log10(rms + 1e-12);
}

// A loop clicks when the step from its last sample back to its first stands out from the steps
// inside it: the seam may be no bigger than the 99.9th percentile of the inner steps.
void ExpectSeamless(const std::vector<double>& x, const std::string& what)
{
    // More than 1000 samples guarantee at least a thousand steps, so a 99.9th percentile exists
    // among them.
    ASSERT_GT(x.size(), 1000u) << what;
    std::vector<double> steps;
    for (std::size_t i = 1; i < x.size(); ++i)
        steps.push_back(std::fabs(x[i] - x[i - 1]));
    // Integer percentile index: 44100 samples give 44099 steps, and 44099*999/1000 is 44054.
    const std::size_t rank = steps.size() * 999 / 1000;
    // Places at rank the value a full sort would put there, without sorting the rest.
    std::nth_element(steps.begin(), steps.begin() + rank, steps.end());
    // The jump heard when playback wraps from the last sample back to the first.
    const double seam = std::fabs(x.front() - x.back());
    EXPECT_LE(seam, steps[rank]) << what << ": seam step " << seam << " against " << steps[rank] << " inside";
}

class GeneratedSoundsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        soundDir = BuildDir() / "sounds";
        // Without generated sounds, every test in this fixture is skipped rather than failed.
        if (!fs::is_directory(soundDir))
            GTEST_SKIP() << "no generated sounds in " << soundDir << " (built with QUORVANE_ASSETS=OFF?)";
    }
    fs::path soundDir;
};

TEST_F(GeneratedSoundsTest, EveryRegisteredSoundAndTrackIsThere)
{
    // Ids run from one past SoundNone up to SoundCount exclusive, so neither the none value nor
    // the count is looked up.
    for (int id = SoundNone + 1; id < SoundCount; ++id)
    {
        const char* name = GameResources::soundNames[id];
        const fs::path path = soundDir / (std::string(name) + ".wav");
        // A file of 44 bytes or fewer counts as missing, so an empty or header-sized file fails.
        EXPECT_TRUE(fs::exists(path) && fs::file_size(path) > 44) << name;
    }
    // Music is only checked for presence here; its content is checked by the music tests below.
    for (const char* name : GameResources::musicNames)
        EXPECT_TRUE(fs::exists(soundDir / (std::string(name) + ".scr"))) << name;
}

TEST_F(GeneratedSoundsTest, EffectsAreShortAudibleAndOneShotsStartAndEndSilent)
{
    for (int id = SoundNone + 1; id < SoundCount; ++id)
    {
        const char* name = GameResources::soundNames[id];
        SCOPED_TRACE(name);
        Pcm pcm;
        ASSERT_TRUE(LoadWav(soundDir / (std::string(name) + ".wav"), pcm));
        // Effects must be mono, and between 0.05 s and 3 s long.
        EXPECT_EQ(pcm.channels, 1u);
        EXPECT_GT(pcm.Seconds(), 0.05);
        EXPECT_LT(pcm.Seconds(), 3.0);
        const auto x = pcm.FirstChannel();
        double peak = 0.0;
        for (double v : x)
            peak = std::max(peak, std::fabs(v));
        // The peak must lie between 0.3 and 0.99 of full scale.
        EXPECT_GT(peak, 0.3) << "too quiet to hear at the game's volumes";
        EXPECT_LT(peak, 0.99) << "clipped";
        // Looping sounds skip the silent-ends check, because their ends must meet each other
        // instead; the next test checks that.
        const bool loops =
            std::find(std::begin(kLoopingSounds), std::end(kLoopingSounds), id) != std::end(kLoopingSounds);
        if (!loops)
        {
            // Starting or cutting off a one-shot must not click.
            EXPECT_LT(std::fabs(x.front()), 0.01);
            // On the float scale 0.01 is about 328 in 16-bit sample units.
            EXPECT_LT(std::fabs(x.back()), 0.01);
        }
    }
}

TEST_F(GeneratedSoundsTest, LoopingEffectsJoinWithoutAClick)
{
    for (SoundId id : kLoopingSounds)
    {
        const char* name = GameResources::soundNames[id];
        Pcm pcm;
        ASSERT_TRUE(LoadWav(soundDir / (std::string(name) + ".wav"), pcm)) << name;
        ExpectSeamless(pcm.FirstChannel(), name);
    }
}

TEST_F(GeneratedSoundsTest, MusicDescramblesToOggVorbisThatOpens)
{
    for (const char* name : GameResources::musicNames)
    {
        SCOPED_TRACE(name);
        auto bytes = ReadBytes(soundDir / (std::string(name) + ".scr"));
        // More than four bytes are needed so the four-byte magic can be read before and after
        // descrambling.
        ASSERT_GT(bytes.size(), 4u);
        // Stored scrambled: the plain magic must not show, the descrambled one must.
        EXPECT_NE(std::string(bytes.begin(), bytes.begin() + 4), "OggS");
        lumora::ScrambleInPlace(bytes.data(), bytes.size());
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "OggS");
        sf::InputSoundFile file;
        ASSERT_TRUE(file.openFromMemory(bytes.data(), bytes.size()));
        // Every track must be stereo at 44100 Hz. The cut test depends on this when it indexes a
        // cut with Mars's rate.
        EXPECT_EQ(file.getChannelCount(), 2u);
        EXPECT_EQ(file.getSampleRate(), 44100u);
    }
}

TEST_F(GeneratedSoundsTest, LevelMusicOutlastsTheLevelAndCutsAreItsLaterParts)
{
    std::vector<std::uint8_t> marsBytes;
    Pcm mars;
    ASSERT_TRUE(
        LoadMusic(soundDir / (std::string(GameResources::musicNames[MusicMars]) + ".scr"), marsBytes, mars));
    // A shorter track would loop before reaching the level's end and the level would never end.
    EXPECT_GT(mars.Seconds(), kLevelEndSeconds + 1.0);
    const auto marsLeft = mars.FirstChannel();

    for (const MarsCut& cut : kMarsCuts)
    {
        const char* name = GameResources::musicNames[cut.id];
        SCOPED_TRACE(name);
        std::vector<std::uint8_t> bytes;
        Pcm pcm;
        ASSERT_TRUE(LoadMusic(soundDir / (std::string(name) + ".scr"), bytes, pcm));
        // For example, a 430 s Mars track would need MusicMars140 to last about 290 s.
        EXPECT_NEAR(pcm.Seconds(), mars.Seconds() - cut.offsetSeconds, 0.05);
        // The first seconds of the cut are Mars from the cut's offset: the two lossy encodings of
        // the same audio correlate closely, any other offset would not.
        const auto cutLeft = pcm.FirstChannel();
        // Start index in Mars: 70 s at 44100 Hz is 3087000.
        const std::size_t from = static_cast<std::size_t>(cut.offsetSeconds * mars.sampleRate);
        // Five seconds are compared. The cut is indexed with Mars's rate too, which is valid
        // because all tracks share 44100 Hz.
        const std::size_t span = 5 * mars.sampleRate;
        // Both windows must fit inside their signals before the loop indexes them.
        ASSERT_LE(from + span, marsLeft.size());
        ASSERT_LE(span, cutLeft.size());
        double dot = 0.0, a = 0.0, b = 0.0;
        for (std::size_t i = 0; i < span; ++i)
        {
            dot += marsLeft[from + i] * cutLeft[i];
            a += marsLeft[from + i] * marsLeft[from + i];
            b += cutLeft[i] * cutLeft[i];
        }
        // Normalised correlation: 1 for the same waveform at any loudness, near 0 for unrelated
        // audio. The 0.95 threshold leaves room for the two lossy encodings.
        EXPECT_GT(dot / std::sqrt(a * b), 0.95);
    }
}

TEST_F(GeneratedSoundsTest, LevelMusicIntensityFollowsTheLevel)
{
    std::vector<std::uint8_t> bytes;
    Pcm mars;
    ASSERT_TRUE(
        LoadMusic(soundDir / (std::string(GameResources::musicNames[MusicMars]) + ".scr"), bytes, mars));
    const auto x = mars.FirstChannel();
    const unsigned rate = mars.sampleRate;
    // Each section's level is measured over fixed time windows of the full track.
    const double intro = Db(Rms(x, 0.0, 4.0, rate));
    const double waves = Db(Rms(x, 10.0, 65.0, rate));
    const double firstBoss = Db(Rms(x, 75.0, 125.0, rate));
    const double rockFields = Db(Rms(x, 192.0, 252.0, rate));
    const double finalBoss = Db(Rms(x, 275.0, 305.0, rate));
    const double afterTheEnd = Db(Rms(x, mars.Seconds() - 1.0, mars.Seconds(), rate));
    // The intro must be at least 2 dB under the waves, the rock fields at least 1.5 dB under both
    // bosses, and the last second at least 12 dB under the final boss.
    EXPECT_LT(intro, waves - 2.0);
    EXPECT_LT(waves, firstBoss);
    EXPECT_LT(rockFields, firstBoss - 1.5);
    EXPECT_LT(rockFields, finalBoss - 1.5);
    EXPECT_LT(afterTheEnd, finalBoss - 12.0) << "the last chord should have died away";
}

TEST_F(GeneratedSoundsTest, MenuGameOverAndVictoryMusicLoopWithoutAClick)
{
    // These tracks must last more than 20 s and join end to start without a click.
    for (MusicId id : {MusicNeptune, MusicUranus, MusicSaturn})
    {
        const char* name = GameResources::musicNames[id];
        SCOPED_TRACE(name);
        std::vector<std::uint8_t> bytes;
        Pcm pcm;
        ASSERT_TRUE(LoadMusic(soundDir / (std::string(name) + ".scr"), bytes, pcm));
        EXPECT_GT(pcm.Seconds(), 20.0);
        ExpectSeamless(pcm.FirstChannel(), name);
    }
}

TEST(GeneratedSpritesTest, EverySpriteSetHoldsItsFrames)
{
    const fs::path dir = BuildDir() / "Sprites";
    // A missing Sprites folder skips the test.
    if (!fs::is_directory(dir))
        GTEST_SKIP() << "no converted sprite sets in " << dir;
    for (const SpriteSetEntry& set : GameResources::spriteSets)
    {
        SCOPED_TRACE(set.name);
        const auto bytes = ReadBytes(dir / (std::string(set.name) + ".spr"));
        ASSERT_GE(bytes.size(), 66u);
        // The first three bytes must read SH2, byte 3 must be 1 and byte 4 must be 0.
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 3), "SH2");
        EXPECT_EQ(bytes[3], 1);
        EXPECT_EQ(bytes[4], 0);
        // Frame count as a little-endian 32-bit value at offset 9: bytes 05 00 00 00 give 5. The
        // top byte is widened to unsigned before the shift by 24, so 0x80 and above do not shift
        // into an int's sign bit.
        const std::int32_t shapes = static_cast<std::int32_t>(
            bytes[9] | (bytes[10] << 8) | (bytes[11] << 16) | (static_cast<std::uint32_t>(bytes[12]) << 24));
        EXPECT_EQ(shapes, set.frames);
    }
}

TEST(GeneratedFontTest, MenuFontImageAndGlyphsAreThere)
{
    const fs::path dir = BuildDir() / "fonts";
    if (!fs::is_directory(dir))
        GTEST_SKIP() << "no converted font in " << dir;
    const std::string font = GameResources::fontNames[FontMenu];
    // Both the image and the glyph file of the menu font must exist and be non-empty.
    for (const std::string& file : {font + ".png", font + ".gly"})
    {
        ASSERT_TRUE(fs::exists(dir / file)) << file;
        EXPECT_GT(fs::file_size(dir / file), 0u) << file;
    }
}

// Runs the sound generator with the given arguments; returns its exit status.
int RunAudioGenerator(const std::string& arguments)
{
    const fs::path generator = BuildDir() / "tools" / "audio" / "quorvane_audiogen";
    // The path is single-quoted so spaces survive the shell. All output is discarded.
    const int status =
        std::system(("'" + generator.string() + "' " + arguments + " >/dev/null 2>&1").c_str());
    // system returns a wait status. A generator that did not exit normally gives -1, which never
    // equals an expected 0 or 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class AudioGeneratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!fs::exists(BuildDir() / "tools" / "audio" / "quorvane_audiogen"))
            GTEST_SKIP() << "quorvane_audiogen is not built (QUORVANE_ASSETS=OFF?)";
        // The folder name carries the process id, so concurrent test processes never share it. A
        // leftover folder with the same name is cleared first.
        work = fs::temp_directory_path() / ("quorvane_audiogen_test_" + std::to_string(getpid()));
        fs::remove_all(work);
        fs::create_directories(work);
    }
    void TearDown() override
    {
        // work stays empty when SetUp skipped before assigning it, so nothing is removed then.
        if (!work.empty())
            fs::remove_all(work);
    }
    fs::path work;
};

TEST_F(AudioGeneratorTest, TwoRunsWriteTheSameBytesAsTheBuild)
{
    // A loop, a noisy one-shot and a whole music track cover every random and encoding path.
    const std::vector<std::string> files = {"Shield.wav", "ExplLarge.wav", "Uranus.scr"};
    // The generator takes an output folder and then sound names; each name here yields the
    // matching entry of files.
    const std::string names = "Shield ExplLarge Uranus";
    // Two separate runs must produce identical bytes, so generation has to be deterministic.
    ASSERT_EQ(RunAudioGenerator("'" + (work / "a").string() + "' " + names), 0);
    ASSERT_EQ(RunAudioGenerator("'" + (work / "b").string() + "' " + names), 0);
    const fs::path built = BuildDir() / "sounds";
    // The build's copies are compared only if they are no older than this binary.
    const auto generatorTime = fs::last_write_time(BuildDir() / "tools" / "audio" / "quorvane_audiogen");
    for (const std::string& file : files)
    {
        SCOPED_TRACE(file);
        const auto first = ReadBytes(work / "a" / file);
        ASSERT_FALSE(first.empty());
        EXPECT_TRUE(first == ReadBytes(work / "b" / file));
        // The build's copy counts only if it was made by this generator binary.
        if (fs::exists(built / file) && fs::last_write_time(built / file) >= generatorTime)
        {
            EXPECT_TRUE(first == ReadBytes(built / file)) << "differs from the build's copy";
        }
    }
    // Only what was asked for is written, and no temporary file is left behind.
    std::size_t count = 0;
    // The output folder must hold exactly the three requested files.
    for (const auto& entry : fs::directory_iterator(work / "a"))
    {
        (void)entry;
        ++count;
    }
    EXPECT_EQ(count, files.size());
}

TEST_F(AudioGeneratorTest, RejectsUnknownNamesAndMissingArguments)
{
    // Exit code 2 for an unknown name. Even the valid Shield is not written, so names are checked
    // before any output is produced.
    EXPECT_EQ(RunAudioGenerator("'" + (work / "out").string() + "' Shield NoSuchSound"), 2);
    EXPECT_FALSE(fs::exists(work / "out" / "Shield.wav")) << "nothing is written when a name is wrong";
    // No arguments at all also gives 2.
    EXPECT_EQ(RunAudioGenerator(""), 2);
}
} // namespace
