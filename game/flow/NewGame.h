// Starting a game, shared by the start-new-game menu and the game-over screen's "Play Again".
#pragma once

namespace lumora
{
class IGameServices;
}
class World;

// Starts a game at the difficulty and mode given and says so in the event log, so that every game played,
// the first or a replay, has its start line before its "Game over" line.
void StartNewGame(lumora::IGameServices& services, World& world, int difficulty, bool hardcore);
