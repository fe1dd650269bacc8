/*
 * Writes the difficulty and mode to the event log first, then passes both unchanged to
 * World::Start.
 */
#include "game/flow/NewGame.h"

#include "engine/frame/IGameServices.h"
#include "game/level/World.h"

#include <ostream>

void StartNewGame(lumora::IGameServices& services, World& world, int difficulty, bool hardcore)
{
    services.GetEventLog() << "Starting a new game: difficulty " << difficulty
                           << (hardcore ? ", hardcore mode" : ", default mode") << "\n";
    world.Start(difficulty, hardcore);
}
