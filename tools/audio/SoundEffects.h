// Synthesises the game's sound effects, one mono buffer per name in the game's sound table.
#pragma once

#include <string>
#include <vector>

namespace audiogen
{
// The 15 names in the order of the game's sound identifiers 1 to 15.
const std::vector<std::string>& SoundEffectNames();

// True for the sounds the game plays as loops; their last sample leads smoothly into the first.
bool IsLoopingSound(const std::string& name);

// Mono samples at kSampleRate in [-1, 1]; empty for an unknown name.
std::vector<float> RenderSoundEffect(const std::string& name);
} // namespace audiogen
