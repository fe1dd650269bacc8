// Bounded decoding of effect files: our own RIFF/WAVE reader, and the audio library for compressed files.
#include "engine/audio/SoundFileDecoder.h"

#include "engine/system/RegularFile.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/System/Err.hpp>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace lumora
{
namespace
{
// Picks the decoder for a file's bytes; Unknown is refused without being handed to the library.
enum class SoundFormat
{
    Unknown,
    Wave,
    Compressed
};

// Only the leading tags are compared. A RIFF file must also carry WAVE at offset 8, and Ogg and
// FLAC share the library path. Input shorter than a tag is Unknown.
SoundFormat Recognise(const std::uint8_t* data, std::size_t size)
{
    if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0)
        return SoundFormat::Wave;
    if (size >= 4 && (std::memcmp(data, "OggS", 4) == 0 || std::memcmp(data, "fLaC", 4) == 0))
        return SoundFormat::Compressed;
    return SoundFormat::Unknown;
}

const char* kCannotOpen = "cannot open or recognise the sound file";

// RIFF fields are little-endian; the caller must make sure 2 or 4 bytes are present. Example:
// bytes 0x10 0x27 read as 10000.
std::uint16_t U16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t U32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The audio library reports its refusals on its own error stream; while it works for us, that text is
// kept so it can become the reason in our log.
class LibraryMessages
{
public:
    // Swapping sf::err's buffer captures everything the library writes while this object lives,
    // and the destructor puts the previous buffer back, so the object must not outlive the call
    // that created it.
    LibraryMessages() : previous(sf::err().rdbuf(captured.rdbuf())) {}
    ~LibraryMessages() { sf::err().rdbuf(previous); }

    // Trailing newlines and spaces are dropped and inner newlines become spaces, so a multi-line
    // library report fits on one log line.
    std::string Text() const
    {
        std::string text = captured.str();
        while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
            text.pop_back();
        for (char& c : text)
            if (c == '\n')
                c = ' ';
        return text;
    }

private:
    std::ostringstream captured;
    std::streambuf* previous;
};

// Example: reason "x" with captured text "y" gives "x (y)"; with nothing captured the reason
// stands alone.
std::string WithLibraryText(const std::string& reason, const LibraryMessages& messages)
{
    const std::string text = messages.Text();
    return text.empty() ? reason : reason + " (" + text + ")";
}

// Walks the chunks that follow the 12-byte RIFF/WAVE header. A fmt chunk records the format, and
// the first data chunk after it is converted to interleaved 16-bit samples, which ends the walk.
// Chunks of any other kind are skipped.
bool DecodeWave(const std::uint8_t* data, std::size_t size, DecodedSound& out, std::string& error)
{
    std::size_t at = 12;
    bool haveFormat = false;
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
    // A chunk is read only when its full 8-byte header (tag and length) lies inside the file.
    while (at + 8 <= size)
    {
        const std::uint8_t* chunk = data + at;
        // Held in 64 bits so that the sample count derived from it below cannot wrap.
        const std::uint64_t declared = U32(chunk + 4);
        const std::size_t body = at + 8;
        // A header may promise more than the file holds; only what is really there is used.
        const std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(declared, size - body));
        // A second fmt chunk overwrites the values of the first.
        if (std::memcmp(chunk, "fmt ", 4) == 0)
        {
            if (length < 16)
            {
                error = "the sound file's format chunk is too short";
                return false;
            }
            // Fields of the fmt chunk: format tag at offset 0, channels at 2, sample rate at 4,
            // block align at 12, bits per sample at 14.
            format = U16(data + body);
            channels = U16(data + body + 2);
            rate = U32(data + body + 4);
            blockAlign = U16(data + body + 12);
            bits = U16(data + body + 14);
            // WAVE_FORMAT_EXTENSIBLE names the real format in the first two bytes of its sub-format.
            if (format == 0xFFFE && length >= 26)
                format = U16(data + body + 24);
            haveFormat = true;
        }
        else if (std::memcmp(chunk, "data", 4) == 0)
        {
            if (!haveFormat)
            {
                error = "the sound file's data comes before its format";
                return false;
            }
            // Accepts integer PCM (format 1) at 8, 16, 24 or 32 bits, or 32-bit float (format 3).
            const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool floating = format == 3 && bits == 32;
            if (!pcm && !floating)
            {
                error = "unsupported sample format " + std::to_string(format) + " with " +
                        std::to_string(bits) + " bits";
                return false;
            }
            if (channels == 0 || rate == 0)
            {
                error = "the sound file has no channels or no sample rate";
                return false;
            }
            // blockAlign must be exactly one frame, for example 4 bytes for 2 channels at 16 bits.
            // This also rules out a blockAlign of 0 before the divisions below.
            if (channels > 8 || rate > 384000 || blockAlign != channels * (bits / 8))
            {
                error = "the sound file's format does not add up (" + std::to_string(channels) +
                        " channels, " + std::to_string(rate) + " Hz, " + std::to_string(blockAlign) +
                        "-byte frames)";
                return false;
            }
            // A declared length beyond the budget is refused as such; within it, only what the file
            // really holds is decoded.
            const std::uint64_t declaredCount = declared / blockAlign * channels;
            if (declaredCount > SoundFileDecoder::kMaxSamples)
            {
                error = "the sound file holds " + std::to_string(declaredCount) + " samples; the limit is " +
                        std::to_string(SoundFileDecoder::kMaxSamples);
                return false;
            }
            // Counts whole frames only: 10 bytes with blockAlign 4 and 2 channels give 2 frames,
            // or 4 samples, and the partial frame is dropped.
            const std::uint64_t count = length / blockAlign * channels;
            if (count == 0)
            {
                error = "the sound file holds no samples";
                return false;
            }
            out.samples.resize(static_cast<std::size_t>(count));
            // Because blockAlign equals channels times step, the samples lie back to back and the
            // pointer advances by one sample's width.
            const std::size_t step = bits / 8;
            const std::uint8_t* p = data + body;
            for (std::size_t i = 0; i < out.samples.size(); ++i, p += step)
            {
                // An 8-bit sample is unsigned around 128, so 200 becomes 18432. A wider integer
                // sample keeps its two most significant bytes, which sit last in little-endian
                // order, so a 24-bit sample uses its bytes at offsets 1 and 2.
                std::int32_t value = 0;
                if (floating)
                {
                    float f = 0.0f;
                    std::memcpy(&f, p, 4);
                    // NaN, the only value unequal to itself, becomes 0; other values are clamped
                    // to -1..1 before scaling, so 0.5 becomes 16383.
                    f = f != f ? 0.0f : (f > 1.0f ? 1.0f : (f < -1.0f ? -1.0f : f));
                    value = static_cast<std::int32_t>(f * 32767.0f);
                }
                else if (bits == 8)
                    value = (static_cast<std::int32_t>(p[0]) - 128) * 256;
                else
                    value = static_cast<std::int16_t>(U16(p + step - 2));
                out.samples[i] = static_cast<std::int16_t>(value);
            }
            out.channelCount = channels;
            out.sampleRate = rate;
            return true;
        }
        // Chunks are padded to an even length.
        at = body + length + (length & 1);
        // The chunk ran to the end of the file, so no further chunk can follow.
        if (length < declared)
            break;
    }
    // The message tells which chunk the file lacked.
    error = haveFormat ? "the sound file holds no data chunk" : "the sound file holds no format chunk";
    return false;
}

// Ogg and FLAC go through sf::InputSoundFile, and the library's captured messages become part of
// any error.
bool DecodeCompressed(const void* data, std::size_t size, DecodedSound& out, std::string& error)
{
    LibraryMessages messages;
    sf::InputSoundFile file;
    if (!file.openFromMemory(data, size))
    {
        error = WithLibraryText(kCannotOpen, messages);
        return false;
    }
    // Both the limit and the read calls below count samples across all channels.
    const sf::Uint64 count = file.getSampleCount();
    if (file.getChannelCount() == 0 || file.getSampleRate() == 0)
    {
        error = "the sound file has no channels or no sample rate";
        return false;
    }
    if (count > SoundFileDecoder::kMaxSamples)
    {
        error = "the sound file holds " + std::to_string(count) + " samples; the limit is " +
                std::to_string(SoundFileDecoder::kMaxSamples);
        return false;
    }
    out.samples.resize(static_cast<std::size_t>(count));
    // A header may promise more samples than the data holds; keep what was really there.
    std::size_t total = 0;
    // read may return fewer samples than asked for; the loop stops when the buffer is full or read
    // returns 0.
    while (total < out.samples.size())
    {
        const sf::Uint64 got = file.read(out.samples.data() + total, out.samples.size() - total);
        if (got == 0)
            break;
        total += static_cast<std::size_t>(got);
    }
    // Drops a trailing partial frame: 7 samples read in stereo leave 6.
    total -= total % file.getChannelCount();
    out.samples.resize(total);
    out.channelCount = file.getChannelCount();
    out.sampleRate = file.getSampleRate();
    if (total == 0)
    {
        error = WithLibraryText("the sound file holds no samples", messages);
        return false;
    }
    return true;
}
} // namespace

// samples counts every channel, so dividing by channelCount gives frames. Example: 88200 stereo
// samples at 44100 Hz last 1 second.
float DecodedSound::GetDuration() const
{
    if (channelCount == 0 || sampleRate == 0)
        return 0.0f;
    return static_cast<float>(samples.size() / channelCount) / static_cast<float>(sampleRate);
}

// out is reset first, so a failure never leaves an earlier sound's data behind. The file is read
// whole, with kMaxFileBytes as the limit, and then decoded from memory.
bool SoundFileDecoder::Decode(const std::string& path, DecodedSound& out, std::string& error)
{
    out = DecodedSound();
    RegularFile file;
    std::vector<std::uint8_t> bytes;
    if (!file.Open(path))
    {
        error = std::string(kCannotOpen) + ": " + file.GetError();
        return false;
    }
    if (!file.ReadAll(bytes, kMaxFileBytes))
    {
        error = file.GetError();
        return false;
    }
    file.Close();
    return DecodeMemory(bytes.data(), bytes.size(), out, error);
}

// The size is bounded before the format is recognised, so no decoder sees more than kMaxFileBytes.
bool SoundFileDecoder::DecodeMemory(const void* data, std::size_t size, DecodedSound& out, std::string& error)
{
    out = DecodedSound();
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (bytes == nullptr || size == 0)
    {
        error = "the sound file is empty";
        return false;
    }
    if (size > kMaxFileBytes)
    {
        error = "the file holds " + std::to_string(size) + " bytes; the limit is " +
                std::to_string(kMaxFileBytes);
        return false;
    }
    bool decoded = false;
    switch (Recognise(bytes, size))
    {
    case SoundFormat::Wave:
        decoded = DecodeWave(bytes, size, out, error);
        break;
    case SoundFormat::Compressed:
        decoded = DecodeCompressed(data, size, out, error);
        break;
    case SoundFormat::Unknown:
        // Only the three formats the audio library reads get that far; its probes would scan any
        // other file to the end.
        error = kCannotOpen;
        break;
    }
    // A decoder may have filled part of out before failing; clearing it keeps out empty on any
    // failure.
    if (!decoded)
        out = DecodedSound();
    return decoded;
}

// Nothing is kept. A wave file is first walked and converted by DecodeWave and the result thrown
// away; then the library must open the data, report channels, rate and samples, and decode the
// first block.
bool SoundFileDecoder::CheckMusic(const void* data, std::size_t size, std::string& error)
{
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (bytes == nullptr || size == 0)
    {
        error = "the music file is empty";
        return false;
    }
    const SoundFormat format = Recognise(bytes, size);
    if (format == SoundFormat::Unknown)
    {
        error = "not a music file the game plays (no Ogg, FLAC or RIFF/WAVE header after descrambling)";
        return false;
    }
    // The audio library's own wave reader divides by the header's sample size and channel count
    // unchecked; a wave header must pass our own reader first.
    if (format == SoundFormat::Wave)
    {
        DecodedSound checked;
        if (!DecodeWave(bytes, size, checked, error))
            return false;
    }
    LibraryMessages messages;
    sf::InputSoundFile file;
    if (!file.openFromMemory(data, size))
    {
        error = WithLibraryText("the audio library cannot open the music", messages);
        return false;
    }
    if (file.getChannelCount() == 0 || file.getSampleRate() == 0 || file.getSampleCount() == 0)
    {
        error = "the music has no channels, no sample rate or no samples";
        return false;
    }
    // The first block must decode: a track cut after its headers opens but never plays.
    std::int16_t block[4096];
    // read returns how many samples it decoded, so any nonzero count is enough.
    if (file.read(block, sizeof(block) / sizeof(block[0])) == 0)
    {
        error = WithLibraryText("the music's first samples cannot be decoded", messages);
        return false;
    }
    return true;
}
} // namespace lumora
