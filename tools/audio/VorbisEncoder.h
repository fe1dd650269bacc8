// Encodes stereo music as an Ogg Vorbis stream in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace audiogen
{
// Encodes `frames` stereo frames at `quality` (-0.1 to 1.0). The Ogg stream serial number is
// fixed so that the same samples always give the same bytes. Returns false if the encoder
// refuses the settings.
bool EncodeVorbis(const float* left, const float* right, std::size_t frames, int sampleRate, float quality,
                  const std::string& title, std::vector<std::uint8_t>& out);
} // namespace audiogen
