// The set of the game's screens, one object each for the whole run, identified by their addresses.
#pragma once

#include "game/flow/GameState_InGame.h"
#include "game/flow/GameState_TitleScreen.h"

namespace lumora
{
class GameState;
class IGameServices;
class IGUIHost;
} // namespace lumora
class World;

class GameStates
{
public:
    // Builds every screen over these services; the newest set constructed is what GetGameStates returns
    // until it is destroyed.
    GameStates(lumora::IGameServices& services, lumora::IGUIHost& host, World& world);
    ~GameStates();
    GameStates(const GameStates&) = delete;
    GameStates& operator=(const GameStates&) = delete;

    // The game's process-wide set, created on the first call (destroyed at exit).
    static GameStates& CreateProcessWide(lumora::IGameServices& services, lumora::IGUIHost& host,
                                         World& world);
    static bool Exists();

    // The screens, in construction order. Until the menus and the game-over screen exist, the menus are
    // the title screen and the game-over screen is its end-of-game variant.
    lumora::GameState* InGame;
    lumora::GameState* GameOver;
    lumora::GameState* MenuMain;
    lumora::GameState* MenuStartNewGame;
    lumora::GameState* MenuProfiles;
    lumora::GameState* MenuProfileNew;
    lumora::GameState* MenuProfileRename;
    lumora::GameState* MenuControls;
    lumora::GameState* MenuOptions;
    lumora::GameState* MenuMailingList;

private:
    GameState_InGame inGame;
    GameState_TitleScreen title;
    GameState_TitleScreen gameEnded;
    GameStates* outer;
};

// The current set of screens; there must be one.
GameStates& GetGameStates();
