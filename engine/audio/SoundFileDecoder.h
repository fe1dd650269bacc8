// Decodes a sound effect file into samples, refusing files whose size would cost too much memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumora
{
struct DecodedSound
{
    std::vector<std::int16_t> samples;
    unsigned int channelCount = 0;
    unsigned int sampleRate = 0;

    float GetDuration() const;
};

class SoundFileDecoder
{
public:
    // About six minutes of stereo at 44.1 kHz: far beyond any effect, small enough to allocate.
    static constexpr std::uint64_t kMaxSamples = 32u * 1024u * 1024u;

    // False with a one-line reason when the file cannot be read or is too long.
    static bool Decode(const std::string& path, DecodedSound& out, std::string& error);
};
} // namespace lumora
