// A fresh world with one ship, stepped frame by frame through fake controls, held the way a player holds
// them.
#pragma once

#include "game/assets/GameResources.h"
#include "game/world/MissileState.h"
#include "game/world/Player.h"
#include "game/world/PlayerState.h"
#include "game/level/World.h"
#include "support/HeadlessWorld.h"

#include <cstdint>

class ShipTestWorld : public lumora_test::HeadlessWorld
{
public:
    explicit ShipTestWorld(std::int32_t level = 0, bool oneHitMode = false)
    {
        BindDefaultControls();
        Start(level, oneHitMode);
    }

    // Puts ship 0 in play at rest at (x, y) with a fresh burst armed.
    Player& AliveAt(float x = 1040.0f, float y = 900.0f)
    {
        Player& ship = Ship();
        ship.SetState(PlayerState_Alive::Instance());
        ship.spriteSet = SpritePlayerShip;
        ship.x = x;
        ship.y = y;
        ship.vx = 0.0f;
        ship.vy = 0.0f;
        ship.rollFrames = 0;
        ship.frame = ship.baseFrame;
        return ship;
    }

    // The fixed code a game control is bound to by default (keyboard set, or the controller set).
    static int KeyFor(int control, bool controller = false)
    {
        return GameResources::customControls[control + (controller ? Player::SecondBinding : 0)].defaultCode;
    }
    void Hold(int control) { services.controlStates.Press(KeyFor(control)); }
    void Release(int control) { services.controlStates.Release(KeyFor(control)); }

    // The ships and their own pools only: no enemies, no collisions.
    void StepShips(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            world->GetPlayers().Update();
            world->GetPlayerMissiles().Update("Player Missiles");
            world->GetShrapnel().Update("Shrapnel Missiles");
        }
    }

    // Missiles of the player missiles pool now in state.
    int CountPlayerMissiles(const MissileState& state)
    {
        return static_cast<int>(InState(world->GetPlayerMissiles(), state));
    }
};
