// A stand-in first screen until the menus exist: the title over the scrolling sky; fire or Enter starts a
// game at the stored difficulty (or continues a paused one), Escape leaves.
#pragma once

#include "engine/frame/GameState.h"

namespace lumora
{
class IGameServices;
class IGUIHost;
} // namespace lumora
class GameStates;
class World;

class GameState_TitleScreen : public lumora::GameState
{
public:
    enum class Kind
    {
        // The first screen and the pause screen: a paused game is continued, else a new one starts.
        Title,
        // Where a finished game ends up: the game is over and a new one can be started.
        GameEnded,
    };

    GameState_TitleScreen(lumora::IGameServices& services, lumora::IGUIHost& host, World& world,
                          GameStates& states, Kind kind);

    // Enter starts or continues.
    void OnControlPressed(int code) override;
    // Escape ends a paused game, or closes the program when none is in progress.
    void OnSystemKeyPressed(int code) override;
    void OnCharacterEntered(char) override {}
    void Activate() override;
    void Update() override;
    void Draw(lumora::IView* view) override;
    bool ShowsMouseCursor() override { return false; }
    bool IsOverlay() override { return false; }

    // Continues the paused game, or starts a new one with the stored difficulty and mode.
    void StartOrContinue();

    // After a game ends, start requests are ignored this long, so a player still firing at the moment the
    // last ship is lost does not start the next game unawares.
    static constexpr unsigned endedInputDelayFrames = 60;

private:
    lumora::IGameServices& services;
    lumora::IGUIHost& host;
    World& world;
    GameStates& states;
    Kind kind;
    unsigned frame = 0;
};
