// A ship state for level tests: keeps a ship in play near the bottom, weaving slowly, never hurt and never
// leaving, so that the schedule runs and enemies have something to aim at.
#pragma once

#include "game/assets/GameResources.h"
#include "game/world/Player.h"
#include "game/world/PlayerState.h"

// The pilot keeps the level tests' namespace: its qualified class name is hashed into the level digests.
namespace enemies_test
{
class TestPilot : public PlayerState
{
public:
    static TestPilot& Instance()
    {
        static TestPilot instance;
        return instance;
    }

    bool IsInUse() override { return true; }
    bool CanLeave() override { return false; }
    void Enter(Player& player) override
    {
        player.x = 1040.0f;
        player.y = 1000.0f;
        player.vx = 4.0f;
        player.vy = 0.0f;
        player.spriteSet = SpritePlayerShip;
        player.frame = 0.0f;
    }
    // Weaves across the middle of the playfield.
    void Update(Player& player) override
    {
        if ((player.x > 1600.0f && player.vx > 0.0f) || (player.x < 480.0f && player.vx < 0.0f))
            player.vx = -player.vx;
        player.x += player.vx;
    }
    void Draw(Player&, lumora::IView&, float) override {}
    bool IsCollidable() override { return collidable; }
    bool IsShipPresent() override { return true; }

    // Whether enemies may aim at and hit the ship.
    bool collidable = true;
};

// Puts ship 0 into play with the pilot (again, after anything took it out of play). The ship rams harmlessly
// (a ship deals its energy), so that the script, not the pilot, decides what survives.
inline void KeepShipInPlay(Player& ship)
{
    if (ship.state != &TestPilot::Instance())
        ship.SetState(TestPilot::Instance());
    ship.energy = 0.0f;
}
} // namespace enemies_test
