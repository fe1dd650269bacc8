// Loads the game's generated sprite sets into a real sprite registry, with or without a window.
#pragma once

#include <string>

namespace lumora
{
class SpriteResource;
}

namespace lumora_test
{
// The build's "Sprites" folder beside the game binary's folder, ending in '/'.
std::string GeneratedSpriteFolder();

// Points sprites at the generated sets and loads every set of the game's resource table under its
// identifier. With no OpenGL context current on this thread the sprites get their metrics only (the
// same as with a window), which is all collisions and layout need. False when the folder is missing
// (a build without assets); a set that fails to load shows as zero-sized frames.
bool LoadGeneratedSprites(lumora::SpriteResource& sprites);
} // namespace lumora_test
