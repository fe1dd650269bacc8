// The level without a window: the real world with test doubles for the engine, the game's own sprite metrics
// when the caller has them (else frames sized like the generated art), a test pilot keeping ship 0 in play,
// and the music clock advancing one frame's share per update. Shared by the level tests and benchmarks.
#pragma once

#include "game/assets/GameResources.h"
#include "game/world/World.h"
#include "support/FakeGameServices.h"
#include "tests/game/enemies/TestPilot.h"

namespace enemies_test
{
// The level's frames: 424.5 seconds at 60 frames per second.
constexpr int levelFrames = 25470;

class HeadlessLevel
{
public:
    // generatedSprites: the game's sprite sets loaded headless, or null to use frames of similar sizes.
    explicit HeadlessLevel(lumora::ISpriteResource* generatedSprites = nullptr)
    {
        if (generatedSprites != nullptr)
        {
            services.UseSpriteResource(generatedSprites);
            return;
        }
        lumora_test::FakeSpriteResource& sprites = services.sprites;
        for (int set = 0; set < SpriteSetCount; ++set)
            sprites.AddSet(set, 256, 32, 32);
        sprites.AddSet(SpritePlayerShip, 256, 96, 96);
        sprites.AddSet(SpriteInterceptor, 132, 96, 96);
        sprites.AddSet(SpriteMiniInterceptor, 132, 72, 72);
        sprites.AddSet(SpriteBomber, 50, 160, 160);
        sprites.AddSet(SpriteDestroyer, 83, 384, 384);
        sprites.AddSet(SpriteDreadnought, 83, 448, 448);
        sprites.AddSet(SpriteExplMedium, 46, 128, 128);
        sprites.AddSet(SpriteRocks, 240, 96, 96);
        sprites.AddSet(SpriteGunTurret, 256, 96, 96);
        sprites.AddSet(SpriteShrapnel, 48, 16, 16);
    }

    void Start(std::int32_t level)
    {
        frame = 0;
        world.Start(level, false);
        KeepShipInPlay(Ship());
    }

    // One frame of play; the recorded sounds are dropped so that a long run stays small.
    void Step()
    {
        ++frame;
        services.soundPlayer.musicOffset = static_cast<float>(frame) / 60.0f;
        KeepShipInPlay(Ship());
        world.Update();
        services.soundPlayer.Clear();
    }

    // Fast-forwards the script: everything due before the given second is left out, and play resumes there.
    void SkipTo(float seconds)
    {
        for (const auto& spawner : world.GetSpawnManager().GetSpawners())
            if (spawner->startTime < seconds)
                spawner->finished = true;
        frame = static_cast<int>(seconds * 60.0f);
    }

    float Seconds() const { return static_cast<float>(frame) / 60.0f; }
    Player& Ship() { return world.GetPlayers().GetPlayer(0); }

    lumora_test::FakeGameServices services;
    World world{services};
    int frame = 0;
};
} // namespace enemies_test
