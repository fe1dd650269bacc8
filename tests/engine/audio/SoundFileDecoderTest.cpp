// The sound effect decoder: our RIFF/WAVE reader, the formats handed to the audio library, and the limits
// checked before either reads much.
#include "engine/audio/SoundFileDecoder.h"

#include "engine/audio/AudioTestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <unistd.h>

namespace
{
using lumora::DecodedSound;
using lumora::SoundFileDecoder;
using Bytes = std::vector<std::uint8_t>;

// Writes the low 16 bits of value with the low byte first, as RIFF's little-endian fields need;
// any higher bits are dropped, which lets Put32 pass each half through here.
void Put16(Bytes& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Little-endian 32-bit field, low half first: 22050 (0x5622) becomes the bytes 22 56 00 00.
void Put32(Bytes& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Copies exactly four characters and no terminator, so tag must point to at least four.
void PutTag(Bytes& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

// A RIFF/WAVE file: an optional chunk before the format, the format chunk, then the data.
Bytes Wave(std::uint16_t format, std::uint16_t channels, std::uint16_t bits, const Bytes& data,
           bool extensible = false, bool oddChunkFirst = false)
{
    Bytes out;
    PutTag(out, "RIFF");
    // The RIFF length is written as 0 in every file built here, and the accepted cases still
    // decode with it.
    Put32(out, 0);
    PutTag(out, "WAVE");
    // The LIST chunk declares 3 bytes, so a reader has to skip the pad byte to the even boundary
    // before it reaches "fmt ".
    if (oddChunkFirst)
    {
        PutTag(out, "LIST");
        Put32(out, 3);
        out.insert(out.end(), {'a', 'b', 'c', 0});
    }
    PutTag(out, "fmt ");
    // 16 bytes for the plain format chunk; 40 for the extensible one, which appends a 2-byte
    // extension size and the 22 bytes it announces.
    Put32(out, extensible ? 40 : 16);
    // An extensible file carries the tag 0xFFFE here and moves the real format code into its
    // sub-format field.
    Put16(out, extensible ? 0xFFFE : format);
    Put16(out, channels);
    Put32(out, 22050);
    // Byte rate and block align both use bits / 8: 16-bit stereo gives 88200 and 4, but under 8
    // bits both become 0, which the music header cases depend on.
    Put32(out, 22050u * channels * (bits / 8));
    Put16(out, static_cast<std::uint16_t>(channels * (bits / 8)));
    Put16(out, bits);
    if (extensible)
    {
        // Extension size 22, valid bits, a channel mask of 0, then a sub-format whose first two
        // bytes hold the format code and whose other 14 are zero.
        Put16(out, 22);
        Put16(out, bits);
        Put32(out, 0);
        Put16(out, format);
        out.insert(out.end(), 14, 0);
    }
    PutTag(out, "data");
    // The data length matches the bytes given; a case that needs a different length patches it
    // afterwards.
    Put32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Stores each float's raw bit pattern, little-endian, as format 3 samples expect.
Bytes Floats(std::initializer_list<float> values)
{
    Bytes out;
    for (float value : values)
    {
        std::uint32_t raw = 0;
        std::memcpy(&raw, &value, 4);
        Put32(out, raw);
    }
    return out;
}

TEST(SoundFileDecoderTest, WaveSampleFormatsBecomeSixteenBitSamples)
{
    const float nan = std::nanf("");
    // Worked values: 8-bit (v - 128) * 256 turns 255 into 32512; 24-bit 0x123477 keeps 0x1234;
    // float -2 clamps to -32767 rather than -32768 and 0.5 gives 16383; 5 bytes of 4-byte stereo
    // frames keep one frame.
    const struct
    {
        const char* name;
        Bytes file;
        unsigned int channels;
        std::vector<std::int16_t> samples;
    } cases[] = {
        {"8-bit unsigned", Wave(1, 1, 8, {0, 128, 255}), 1, {-32768, 0, 32512}},
        {"16-bit", Wave(1, 1, 16, {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80}), 1, {1, -1, -32768}},
        {"24-bit keeps the top two bytes",
         Wave(1, 1, 24, {0x77, 0x34, 0x12, 0x00, 0x00, 0x80}),
         1,
         {0x1234, -32768}},
        {"32-bit float, clamped, NaN silent",
         Wave(3, 1, 32, Floats({1.0f, -2.0f, 0.5f, nan})),
         1,
         {32767, -32767, 16383, 0}},
        {"extensible PCM, stereo", Wave(1, 2, 16, {1, 0, 2, 0, 3, 0, 4, 0}, true), 2, {1, 2, 3, 4}},
        {"an odd-length chunk before the format is padded", Wave(1, 1, 16, {5, 0}, false, true), 1, {5}},
        {"a cut-off last frame is dropped", Wave(1, 2, 16, {1, 0, 2, 0, 3}), 2, {1, 2}},
    };
    // Each case decodes into a fresh sound and error; ASSERT ends the whole test at the first case
    // that fails to decode.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        DecodedSound sound;
        std::string error;
        ASSERT_TRUE(SoundFileDecoder::DecodeMemory(c.file.data(), c.file.size(), sound, error)) << error;
        EXPECT_EQ(c.channels, sound.channelCount);
        EXPECT_EQ(22050u, sound.sampleRate);
        EXPECT_EQ(c.samples, sound.samples);
    }
}

TEST(SoundFileDecoderTest, DamagedOrForeignFilesAreRefusedWithTheReason)
{
    Bytes noFormat;
    PutTag(noFormat, "RIFF");
    Put32(noFormat, 4);
    PutTag(noFormat, "WAVE");
    // Copies the bare header and adds a 2-byte data chunk with no format chunk ahead of it.
    Bytes dataFirst = noFormat;
    PutTag(dataFirst, "data");
    Put32(dataFirst, 2);
    Put16(dataFirst, 7);
    Bytes promisesTooMuch = Wave(1, 1, 16, {1, 0});
    // The data chunk's length field, 4 bytes before its two bytes of samples.
    const std::size_t lengthAt = promisesTooMuch.size() - 6;
    // Byte 3 is the most significant, so the declared length 2 becomes 0x7F000002 while only two
    // bytes follow; the expected message shows the declared length meets the limit before any
    // read.
    promisesTooMuch[lengthAt + 3] = 0x7F;
    const struct
    {
        const char* name;
        Bytes file;
        const char* error;
    } cases[] = {
        {"not a sound file",
         {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v'},
         "cannot open or recognise the sound file"},
        {"empty", {}, "the sound file is empty"},
        {"no format chunk", noFormat, "the sound file holds no format chunk"},
        {"data before format", dataFirst, "the sound file's data comes before its format"},
        {"compressed wave data", Wave(2, 1, 4, {1, 2}), "unsupported sample format 2 with 4 bits"},
        {"no samples", Wave(1, 1, 16, {}), "the sound file holds no samples"},
        {"more samples declared than allowed", promisesTooMuch, "the limit is 33554432"},
        {"a compressed file too short to open",
         {'O', 'g', 'g', 'S', 0, 2, 0, 0},
         "cannot open or recognise the sound file"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        DecodedSound sound;
        std::string error;
        // Errors are matched by substring, so only the quoted part of each message is fixed.
        EXPECT_FALSE(SoundFileDecoder::DecodeMemory(c.file.data(), c.file.size(), sound, error));
        EXPECT_NE(std::string::npos, error.find(c.error)) << error;
        // A refused file leaves no partial samples behind.
        EXPECT_TRUE(sound.samples.empty());
    }
}

TEST(SoundFileDecoderTest, OggAndWaveFilesDecodeFromDisk)
{
    // Paths are built by plain concatenation, so the folder string has to end in a separator.
    const std::string folder = audio_test::MakeTempFolder();
    ASSERT_FALSE(folder.empty());
    for (const char* name : {"tone.wav", "tone.ogg"})
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(audio_test::WriteTone(folder + name, 0.25f));
        DecodedSound sound;
        std::string error;
        ASSERT_TRUE(SoundFileDecoder::Decode(folder + name, sound, error)) << error;
        EXPECT_EQ(1u, sound.channelCount);
        // The tone is written 0.25 s long, and the decoded duration must land within 0.01 s of
        // that.
        EXPECT_NEAR(0.25f, sound.GetDuration(), 0.01f);
    }
    audio_test::RemoveFolder(folder);
}

// Before the size check, the audio library's format probe read all 2 GB (20 s) before any limit applied.
TEST(SoundFileDecoderTest, AHugeSparseFileIsRefusedByItsSizeBeforeAnyProbe)
{
    const std::string folder = audio_test::MakeTempFolder();
    ASSERT_FALSE(folder.empty());
    const std::string path = folder + "huge.wav";
    audio_test::WriteBytes(path, Wave(1, 1, 16, {1, 0}));
    // truncate grows the two-sample file to 2,000,000,000 bytes without writing them; it returns 0
    // on success.
    ASSERT_EQ(0, ::truncate(path.c_str(), 2000000000LL));
    DecodedSound sound;
    std::string error;
    EXPECT_FALSE(SoundFileDecoder::Decode(path, sound, error));
    // The whole message is compared, so the size and the limit have to be printed exactly as here.
    EXPECT_EQ("the file holds 2000000000 bytes; the limit is " +
                  std::to_string(SoundFileDecoder::kMaxFileBytes),
              error);
    audio_test::RemoveFolder(folder);
}
} // namespace

// Found by fuzzing: wave headers the audio library would divide by (no channels, samples of under a
// byte) must be refused before the library reads them, and a sound wave still passes.
TEST(SoundFileDecoderTest, MusicWaveHeadersAreCheckedBeforeTheAudioLibrary)
{
    const struct
    {
        const char* name;
        Bytes file;
        bool accepted;
    } cases[] = {
        {"4-bit samples", Wave(1, 1, 4, {1, 2, 3, 4}), false},
        {"no channels", Wave(1, 0, 16, {1, 0, 2, 0}), false},
        {"16-bit mono", Wave(1, 1, 16, {1, 0, 2, 0, 3, 0, 4, 0}), true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(SoundFileDecoder::CheckMusic(c.file.data(), c.file.size(), error), c.accepted) << error;
        // CheckMusic leaves error empty exactly when it accepts, so a refusal must always come
        // with a reason.
        EXPECT_EQ(error.empty(), c.accepted) << error;
    }
}
