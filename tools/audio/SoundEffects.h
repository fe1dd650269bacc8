// Synthesises the game's sound effects, one mono buffer per name in the game's sound table.
#pragma once

#include <string>
#include <vector>

namespace audiogen
{
// The names of the game's sound table, in the order of its identifiers from 1.
const std::vector<std::string>& SoundEffectNames();

// Whether the generator knows how to synthesise the sound of that name.
bool HasSoundEffect(const std::string& name);

// True for the sounds the game plays as loops; their last sample leads smoothly into the first.
bool IsLoopingSound(const std::string& name);

// Mono samples at kSampleRate in [-1, 1]; empty for an unknown name.
std::vector<float> RenderSoundEffect(const std::string& name);
} // namespace audiogen
