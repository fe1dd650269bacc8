// Decodes a sound effect file into samples, refusing files whose size would cost too much memory or time.
#pragma once

#include <cstddef>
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
    // kMaxSamples of 16-bit data and room for headers: a larger file is refused unread, before the
    // audio library's format probes could scan it.
    static constexpr std::uint64_t kMaxFileBytes = kMaxSamples * 2 + 1024 * 1024;

    // False with a one-line reason when the file cannot be read, is not a regular file, is not a
    // sound file or is too long.
    static bool Decode(const std::string& path, DecodedSound& out, std::string& error);
    // The same from bytes in memory. RIFF/WAVE files are decoded here; Ogg Vorbis and FLAC, recognised
    // by their first bytes, go to the audio library; anything else is refused.
    static bool DecodeMemory(const void* data, std::size_t size, DecodedSound& out, std::string& error);

    // Whether a music track held in memory can be streamed: a known header, and the audio library opens
    // it and finds channels, a sample rate and samples. False with the reason otherwise.
    static bool CheckMusic(const void* data, std::size_t size, std::string& error);
};
} // namespace lumora
