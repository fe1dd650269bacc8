// Writes sound effects as 16-bit PCM WAV files.
#pragma once

#include <cstdint>
#include <vector>

namespace audiogen
{
// A complete mono WAV file: the RIFF header and the samples, clamped to [-1, 1] and rounded.
std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate);
} // namespace audiogen
