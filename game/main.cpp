// Entry point of Quorvane.
#include "engine/frame/GameEngine.h"
#include "engine/system/LeakCheck.h"
#include "game/flow/Game.h"

int main(int argc, char** argv)
{
    Game game;
    game.Run(argc, argv);
    lumora::CheckForLeaksNow();
    // The exit status is read from the engine once the game has finished running.
    return lumora::GameEngine::Get().GetExitStatus();
}
