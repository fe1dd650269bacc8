// A fresh world with one ship, stepped frame by frame through fake controls, sound and sprites.
#pragma once

#include "game/assets/GameResources.h"
#include "game/world/MissileState.h"
#include "game/world/Player.h"
#include "game/world/PlayerState.h"
#include "game/world/World.h"
#include "support/FakeGameServices.h"

#include <cstdint>
#include <memory>

class ShipTestWorld
{
public:
    explicit ShipTestWorld(std::int32_t level = 0, bool oneHitMode = false)
    {
        // Frame sizes close to the generated art, so playfield tests and lights see real metrics.
        lumora_test::FakeSpriteResource& sprites = services.sprites;
        sprites.AddSet(SpritePlayerShip, 256, 112, 104);
        sprites.AddSet(SpritePlayerShot, 4, 24, 48);
        sprites.AddSet(SpritePlayershotBlast, 23, 64, 64);
        sprites.AddSet(SpritePlayerExplosion, 46, 192, 192);
        sprites.AddSet(SpritePlayerJet, 24, 24, 48);
        sprites.AddSet(SpriteShrapnel, 48, 16, 16);
        sprites.AddSet(SpriteFireballTiny, 31, 32, 32);
        lumora::ICustomControlResource* bindings = services.GetCustomControlResource();
        bindings->AllocateIdentifiers(static_cast<int>(GameResources::customControlCount));
        for (unsigned id = 0; id < GameResources::customControlCount; ++id)
            bindings->Initialise(static_cast<int>(id), GameResources::customControls[id].defaultCode,
                                 GameResources::customControls[id].nameId);
        world = std::make_unique<World>(services);
        world->Start(level, oneHitMode);
    }

    Player& Ship() { return world->GetPlayers().GetPlayer(0); }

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
        int count = 0;
        MissileManager& pool = world->GetPlayerMissiles();
        for (std::uint32_t i = 0; i < pool.GetCount(); ++i)
            if (pool.GetMissile(i).state == &state)
                ++count;
        return count;
    }

    lumora_test::FakeGameServices services;
    std::unique_ptr<World> world;
};
