// The set of the game's screens, one object each for the whole run, identified by their addresses.
#pragma once

#include "game/flow/GameState_GameOver.h"
#include "game/flow/GameState_HighScores.h"
#include "game/flow/GameState_InGame.h"
#include "game/flow/GameState_MenuControls.h"
#include "game/flow/GameState_MenuMailingList.h"
#include "game/flow/GameState_MenuMain.h"
#include "game/flow/GameState_MenuOptions.h"
#include "game/flow/GameState_MenuProfileNew.h"
#include "game/flow/GameState_MenuProfileRename.h"
#include "game/flow/GameState_MenuProfiles.h"
#include "game/flow/GameState_MenuStartNewGame.h"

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
    // Builds every screen over these services; each screen is given this set to change to the others.
    GameStates(lumora::IGameServices& services, lumora::IGUIHost& host, World& world);
    GameStates(const GameStates&) = delete;
    GameStates& operator=(const GameStates&) = delete;

    // The game's process-wide set, created on the first call (destroyed at exit).
    static GameStates& CreateProcessWide(lumora::IGameServices& services, lumora::IGUIHost& host,
                                         World& world);

    // The screens that need more of each other than a change of state.
    GameState_MenuProfiles& GetMenuProfiles() { return menuProfiles; }
    GameState_MenuProfileNew& GetMenuProfileNew() { return menuProfileNew; }
    GameState_MenuProfileRename& GetMenuProfileRename() { return menuProfileRename; }
    // Show() from a menu, ShowAttract() from the main menu's idle cycle.
    GameState_HighScores& GetHighScores() { return highScores; }

private:
    // Declared before the pointers below, so they are built first.
    GameState_InGame inGame;
    GameState_GameOver gameOver;
    GameState_MenuMain menuMain;
    GameState_MenuStartNewGame menuStartNewGame;
    GameState_MenuProfiles menuProfiles;
    GameState_MenuProfileNew menuProfileNew;
    GameState_MenuProfileRename menuProfileRename;
    GameState_MenuControls menuControls;
    GameState_MenuOptions menuOptions;
    GameState_MenuMailingList menuMailingList;
    GameState_HighScores highScores;

public:
    // The screens, in construction order.
    lumora::GameState* const InGame = &inGame;
    lumora::GameState* const GameOver = &gameOver;
    lumora::GameState* const MenuMain = &menuMain;
    lumora::GameState* const MenuStartNewGame = &menuStartNewGame;
    lumora::GameState* const MenuProfiles = &menuProfiles;
    lumora::GameState* const MenuProfileNew = &menuProfileNew;
    lumora::GameState* const MenuProfileRename = &menuProfileRename;
    lumora::GameState* const MenuControls = &menuControls;
    lumora::GameState* const MenuOptions = &menuOptions;
    lumora::GameState* const MenuMailingList = &menuMailingList;
    lumora::GameState* const HighScores = &highScores;
};
