// Entry point of Quorvane.
#include "game/flow/Game.h"

int main(int argc, char** argv)
{
    Game game;
    game.Run(argc, argv);
    return 0;
}
