// Loads the game's generated sprite sets into a real sprite registry, with or without a window.
#include "support/GeneratedSprites.h"

#include "engine/resources/IResourceLoadEvent.h"
#include "engine/resources/SpriteResource.h"
#include "game/assets/GameResources.h"

#include <filesystem>

namespace lumora_test
{
namespace
{
} // namespace

std::string GeneratedSpriteFolder()
{
    // The first parent_path gives the binary's folder and the second its parent, where "Sprites"
    // is looked for. The '/' is appended after the string conversion.
    return (std::filesystem::path(QUORVANE_BINARY_PATH).parent_path().parent_path() / "Sprites").string() +
           "/";
}

bool LoadGeneratedSprites(lumora::SpriteResource& sprites)
{
    const std::string folder = GeneratedSpriteFolder();
    // The error_code overload reports an unreadable or missing path as false instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return false;
    sprites.SetFolder(folder);
    // Identifiers are allocated before any load. Each id from 0 to SpriteSetCount - 1 is loaded
    // from the table's entry at that index, with a listener that reports nothing.
    sprites.AllocateIdentifiers(SpriteSetCount);
    lumora::SilentResourceLoadEvent listener;
    for (int id = 0; id < SpriteSetCount; ++id)
        sprites.Load(listener, static_cast<unsigned int>(id), GameResources::spriteSets[id].name,
                     GameResources::spriteSets[id].framesPerRotation);
    return true;
}
} // namespace lumora_test
