// The game's entry into the engine: starts it, registers every resource, and hands the first screen to its
// frame loop.
#pragma once

#include "engine/resources/IResourceLoadEvent.h"

namespace lumora
{
class IGameServices;
}

class Game : public lumora::IResourceLoadEvent
{
public:
    // Returns when the window has closed, or at once when the engine must not start (utility mode, "/help",
    // a start-up error).
    void Run(int argc, char** argv);

    // Registers every sprite set, font, track, sound, text and default binding under its identifier.
    void RegisterResources(lumora::IGameServices& services);

    // Draws the loading screen: the maker's logo and a bar showing the loads announced so far.
    void OnResourceLoading(lumora::IView* view, const char* name) override;
    void OnFontLoaded(const char*) override {}
    void OnSpriteSetLoaded(const char*) override {}
    void OnSoundLoaded(const char*) override {}
    void OnMusicLoaded(const char*) override {}

    unsigned GetLoadedCount() const { return loadedCount; }

private:
    unsigned loadedCount = 0;
    unsigned totalCount = 52;
    lumora::IGameServices* services = nullptr;
};
