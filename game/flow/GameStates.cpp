// The game's screens.
#include "game/flow/GameStates.h"

// Every screen is handed *this while the set is still being built; the public pointers are set
// only after all eleven members, as they are declared later.
GameStates::GameStates(lumora::IGameServices& services, lumora::IGUIHost& host, World& world)
    : inGame(services, host, world, *this), gameOver(services, host, world, *this),
      menuMain(services, host, world, *this), menuStartNewGame(services, host, world, *this),
      menuProfiles(services, host, world, *this), menuProfileNew(services, host, world, *this),
      menuProfileRename(services, host, world, *this), menuControls(services, host, world, *this),
      menuOptions(services, host, world, *this), menuMailingList(services, host, world, *this),
      highScores(services, host, world, *this)
{
}

GameStates& GameStates::CreateProcessWide(lumora::IGameServices& services, lumora::IGUIHost& host,
                                          World& world)
{
    // A function-local static is built once, on the first call; later calls return the same set
    // and their arguments are not used.
    static GameStates states(services, host, world);
    return states;
}
