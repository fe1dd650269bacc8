// The screen during play: runs the world each frame, watches for pause and for the end of the game (no ship
// left, or the level's music at its end).
#pragma once

#include "engine/frame/GameState.h"
#include "game/flow/ReplayRecorder.h"

#include <string>

namespace lumora
{
class IGameServices;
class IGUIHost;
} // namespace lumora
class GameStates;
class ReplayServices;
class ReplayStore;
class World;

class GameState_InGame : public lumora::GameState
{
public:
    // states gives the screens this one leaves to; host is the route every change of screen takes.
    GameState_InGame(lumora::IGameServices& services, lumora::IGUIHost& host, World& world,
                     GameStates& states);

    void OnControlPressed(int) override {}
    // Escape pauses; F2 shows the music's playing position.
    void OnSystemKeyPressed(int code) override;
    void OnCharacterEntered(char) override {}
    // The level's music, not restarted when it is already current (a paused game resumes it).
    void Activate() override;
    void Update() override;
    void Draw(lumora::IView* view) override;
    bool ShowsMouseCursor() override { return false; }
    bool IsOverlay() override { return false; }

    // Pauses the music and goes to the main menu; the world keeps its game so it can be continued.
    void Pause();

    const std::string& GetDebugText() const { return debugText; }

    // Records every game played here and keeps it in store when it ends. worldServices must be the
    // services the world was built on: the recording gives the world what it samples, so that the replay
    // holds exactly what the world read. Without this call nothing is recorded.
    void RecordInto(ReplayServices& worldServices, ReplayStore& store);

    // Held, the fixed control F1 plays the music this many times faster.
    static constexpr float fastMusicPitch = 8.0f;
    // True while F1 is held: new enemies are held back while the world runs on behind this screen and the
    // game-over screen.
    static bool IsFastForwardHeld(lumora::IGameServices& services);

private:
    // Ends the recording of the game just over and keeps it.
    void KeepReplay();

    lumora::IGameServices& services;
    lumora::IGUIHost& host;
    World& world;
    GameStates& states;
    std::string debugText;
    ReplayServices* replayServices = nullptr;
    ReplayStore* replayStore = nullptr;
    ReplayRecorder recorder;
    // Set while Draw runs, so a previous screen that draws this one beneath it cannot recurse forever.
    bool drawing = false;
};
