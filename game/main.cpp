// Entry point of Quorvane.
#include "engine/frame/GameEngine.h"
#include "game/flow/Game.h"

int main(int argc, char** argv)
{
    Game game;
    game.Run(argc, argv);
    return lumora::GameEngine::Get().GetExitStatus();
}
