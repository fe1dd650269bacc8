// The game's entry into the engine: starts it and hands the first screen to its frame loop.
#pragma once

#include "engine/resources/IResourceLoadEvent.h"

class Game : public lumora::IResourceLoadEvent
{
public:
    // Returns when the window has closed, or at once when the engine must not start (utility mode, "/help",
    // a start-up error).
    void Run(int argc, char** argv);

    void OnResourceLoading(lumora::IView* view, const char* name) override;
    void OnFontLoaded(const char*) override {}
    void OnSpriteSetLoaded(const char*) override {}
    void OnSoundLoaded(const char*) override {}
    void OnMusicLoaded(const char*) override {}
};
