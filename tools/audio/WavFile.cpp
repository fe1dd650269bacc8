// Writes sound effects as 16-bit PCM WAV files.
#include "tools/audio/WavFile.h"

#include <cmath>

namespace audiogen
{
namespace
{
// Serialises mono float samples as a 44-byte RIFF/WAVE header followed by little-endian 16-bit
// PCM, all in one byte vector. The helpers append little-endian integers and four-character tags,
// and EncodeWav writes the RIFF, fmt and data chunks in order with sizes computed up front from
// the sample count.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}
} // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate)
{
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size counts everything after this field: 4 bytes of WAVE, 24 of the fmt chunk and 8
    // of the data header, plus the samples. For example, 1000 samples give 36 + 2000 = 2036.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, 1); // mono
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    // The byte rate is the sample rate × 2 bytes per mono 16-bit frame. The two fields after it
    // are the block align of 2 and 16 bits per sample.
    PutU32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float sample : samples)
    {
        const float clamped = sample > 1.0f ? 1.0f : (sample < -1.0f ? -1.0f : sample);
        // Samples are scaled by 32767, so +1 and -1 map to ±32767 and -32768 is never produced.
        const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        PutU16(out, static_cast<std::uint16_t>(value));
    }
    return out;
}
} // namespace audiogen
