// The game's screens.
#include "game/flow/GameStates.h"

#include <cassert>

namespace
{
GameStates* current = nullptr;
} // namespace

GameStates::GameStates(lumora::IGameServices& services, lumora::IGUIHost& host, World& world)
    : InGame(&inGame), GameOver(&gameEnded), MenuMain(&title), MenuStartNewGame(&title), MenuProfiles(&title),
      MenuProfileNew(&title), MenuProfileRename(&title), MenuControls(&title), MenuOptions(&title),
      MenuMailingList(&title), inGame(services, host, world, *this),
      title(services, host, world, *this, GameState_TitleScreen::Kind::Title),
      gameEnded(services, host, world, *this, GameState_TitleScreen::Kind::GameEnded), outer(current)
{
    current = this;
}

GameStates::~GameStates()
{
    current = outer;
}

GameStates& GameStates::CreateProcessWide(lumora::IGameServices& services, lumora::IGUIHost& host,
                                          World& world)
{
    static GameStates states(services, host, world);
    return states;
}

bool GameStates::Exists()
{
    return current != nullptr;
}

GameStates& GetGameStates()
{
    assert(current != nullptr && "GetGameStates() before the game's screens exist");
    return *current;
}
