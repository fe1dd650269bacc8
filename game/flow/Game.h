// The game's entry into the engine: starts it, registers every resource, and hands the first screen to its
// frame loop.
#pragma once

#include "engine/resources/IResourceLoadEvent.h"
#include "game/assets/GameResources.h"

namespace lumora
{
class GameState;
class IGameServices;
class IPlayerProfiles;
} // namespace lumora
class GameState_Replay;

class Game : public lumora::IResourceLoadEvent
{
public:
    // Returns when the window has closed, or at once when the engine must not start (utility mode, "/help",
    // a start-up error).
    void Run(int argc, char** argv);

    // Where the loading screen finds the screen size; RegisterResources sets it too.
    void SetServices(lumora::IGameServices& services_) { services = &services_; }

    // Registers every sprite set, font, track, sound, text and default binding under its identifier, in
    // that order; each file load first draws the loading screen through OnResourceLoading.
    void RegisterResources(lumora::IGameServices& services);

    // The first screen from the pilots on disk: none, the new-pilot screen; exactly one, made current, the
    // main menu (the pilot list when it cannot be read); more, the pilot list.
    static lumora::GameState* ChooseFirstScreen(lumora::IPlayerProfiles& profiles,
                                                lumora::GameState* newPilot, lumora::GameState* mainMenu,
                                                lumora::GameState* pilotList);

    // With "/replay" on the command line (asked), the replay screen playing the file at path, which then
    // goes on to first; first itself when there is no such switch, or when the file is refused (the path
    // and the reason go to the event log).
    static lumora::GameState* ChooseReplay(lumora::IGameServices& services, const char* path, bool asked,
                                           GameState_Replay& replayScreen, lumora::GameState* first);

    // Draws the loading screen: the maker's logo and a bar showing the loads announced so far.
    void OnResourceLoading(lumora::IView* view, const char* name) override;
    void OnFontLoaded(const char*) override {}
    void OnSpriteSetLoaded(const char*) override {}
    void OnSoundLoaded(const char*) override {}
    void OnMusicLoaded(const char*) override {}

    unsigned GetLoadedCount() const { return loadedCount; }

private:
    unsigned loadedCount = 0;
    unsigned totalCount = GameResources::totalLoads;
    lumora::IGameServices* services = nullptr;
};
