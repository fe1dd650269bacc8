// The game's screens.
#include "game/flow/GameStates.h"

#include <cassert>

namespace
{
GameStates* current = nullptr;
} // namespace

GameStates::GameStates(lumora::IGameServices& services, lumora::IGUIHost& host, World& world)
    : inGame(services, host, world, *this), gameOver(services, host, world, *this),
      menuMain(services, host, world, *this), menuStartNewGame(services, host, world, *this),
      menuProfiles(services, host, world, *this), menuProfileNew(services, host, world, *this),
      menuProfileRename(services, host, world, *this), menuControls(services, host, world, *this),
      menuOptions(services, host, world, *this), menuMailingList(services, host, world, *this), outer(current)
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
