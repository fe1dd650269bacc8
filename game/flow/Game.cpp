// Start-up of the game: the engine, then (for now) the placeholder first screen.
#include "game/flow/Game.h"

#include "engine/frame/GameEngine.h"
#include "game/flow/GameState_Placeholder.h"

void Game::Run(int argc, char** argv)
{
    lumora::GameEngine& engine = lumora::GameEngine::Get();
    if (!engine.Initialise("Elelsmsu_3993vwod", "v1.00", "Kelmora", "Quorvane", argc, argv, 1200.0f))
        return;
    // Resource registration and the choice of the first screen from the pilot profiles go here.
    static GameState_Placeholder placeholder(engine);
    engine.Start(&placeholder, 0.6f, 100.0f);
}

void Game::OnResourceLoading(lumora::IView*, const char*)
{
}
