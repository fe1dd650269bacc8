// The game's world without a window, shared by the unit tests, the level tests and the benchmarks.
#include "support/HeadlessWorld.h"

#include "engine/input/ICustomControlResource.h"
#include "engine/resources/SpriteResource.h"
#include "game/enemies/AgentSpawnManager.h"
#include "game/enemies/AgentState.h"
#include "game/world/MissileState.h"
#include "support/GeneratedSprites.h"
#include "support/TestPilot.h"

namespace lumora_test
{
// One entry per sprite set, in identifier order. A set added to the resource table needs its size
// at the same index here.
const GeneratedSpriteSize generatedSpriteSizes[SpriteSetCount] = {
    {324, 173}, // KelmoraLogo
    {497, 78},  // GameLogo
    {20, 29},   // Mouse
    {1, 1},     // Pixel
    {10, 10},   // Star
    {84, 100},  // PlayerShip
    {26, 30},   // PlayerShot
    {44, 43},   // PlayershotBlast
    {182, 182}, // PlayerExplosion
    {15, 31},   // PlayerJet
    {82, 82},   // Interceptor
    {82, 82},   // MiniInterceptor (drawn scaled down)
    {132, 124}, // Bomber
    {252, 253}, // Destroyer
    {310, 312}, // Dreadnought
    {40, 39},   // PlasmaShot
    {40, 39},   // PlasmaShotHoming
    {90, 90},   // ExplSmall
    {122, 122}, // ExplMedium
    {19, 20},   // Shrapnel
    {30, 30},   // FireballTiny
    {30, 18},   // EnergyPod
    {30, 28},   // Nebulae
    {57, 56},   // Rocks
    {87, 87},   // GunTurret
};

void AddGeneratedSpriteSets(FakeSpriteResource& sprites)
{
    // Each frame of a set gets the same size, with the handle at its centre through AddSet.
    for (int set = 0; set < SpriteSetCount; ++set)
        sprites.AddSet(set, GameResources::spriteSets[set].frames, generatedSpriteSizes[set].width,
                       generatedSpriteSizes[set].height, GameResources::spriteSets[set].framesPerRotation);
}

lumora::ISpriteResource* GeneratedArt()
{
    // Both are function statics, so the folder is loaded at most once per process. A missing
    // folder is remembered, and every later call also returns null without retrying.
    static lumora::SpriteResource sprites;
    static const bool loaded = LoadGeneratedSprites(sprites);
    return loaded ? &sprites : nullptr;
}

HeadlessWorld::HeadlessWorld(lumora::ISpriteResource* sprites)
{
    // The registry is chosen before the World is made, so the World is built on it.
    if (sprites != nullptr)
        services.UseSpriteResource(sprites);
    else
        AddGeneratedSpriteSets(services.sprites);
    // services is declared before world, so it is constructed first and destroyed last, outliving
    // the World that was given it.
    world = std::make_unique<World>(services);
}

void HeadlessWorld::BindDefaultControls()
{
    lumora::ICustomControlResource* bindings = services.GetCustomControlResource();
    // The table is sized to the game's control count. Each control is then bound to its default
    // code and name id.
    bindings->AllocateIdentifiers(static_cast<int>(GameResources::customControlCount));
    for (unsigned id = 0; id < GameResources::customControlCount; ++id)
        bindings->Initialise(static_cast<int>(id), GameResources::customControls[id].defaultCode,
                             GameResources::customControls[id].nameId);
}

void HeadlessWorld::Start(std::int32_t level, bool oneHitMode)
{
    // The clock and piloting are reset, so a world started again counts from frame 0.
    frame = 0;
    piloted = false;
    world->Start(level, oneHitMode);
}

void HeadlessWorld::StartWithPilot(std::int32_t level, bool oneHitMode)
{
    Start(level, oneHitMode);
    piloted = true;
    // The pilot runs once right after Start, so the ship is in play before the first Step, which
    // repeats it every frame.
    enemies_test::KeepShipInPlay(Ship());
}

void HeadlessWorld::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
    {
        // The frame counter rises before the music clock is set, so the first update sees 1/60 s
        // and frame 60 sees 1.0. Setting the offset every frame overrides the reset that a
        // PlayMusic call makes.
        ++frame;
        services.soundPlayer.musicOffset = static_cast<float>(frame) / 60.0f;
        if (piloted)
            enemies_test::KeepShipInPlay(Ship());
        world->Update();
        // The records are cleared after each update, so Step returns with no sound calls recorded.
        services.soundPlayer.Clear();
    }
}

void HeadlessWorld::SkipTo(float seconds)
{
    // Only spawners starting strictly before the given second are marked finished, and one due
    // exactly then still runs.
    for (const auto& spawner : world->GetSpawnManager().GetSpawners())
        if (spawner->startTime < seconds)
            spawner->finished = true;
    // Truncated: 10.5 s gives frame 630, so the next Step sets the music clock to 631/60.
    frame = static_cast<int>(seconds * 60.0f);
}

// A linear scan over the whole pool that counts the slots in use, not the pool's size.
std::uint32_t HeadlessWorld::InUse(AgentManager& pool)
{
    std::uint32_t n = 0;
    for (std::uint32_t i = 0; i < pool.GetCount(); ++i)
        if (pool.GetAgent(i).state->IsInUse())
            ++n;
    return n;
}

std::uint32_t HeadlessWorld::InUse(MissileManager& pool)
{
    std::uint32_t n = 0;
    for (std::uint32_t i = 0; i < pool.GetCount(); ++i)
        if (pool.GetMissile(i).IsInUse())
            ++n;
    return n;
}

std::uint32_t HeadlessWorld::InState(MissileManager& pool, const MissileState& state)
{
    std::uint32_t n = 0;
    for (std::uint32_t i = 0; i < pool.GetCount(); ++i)
        if (pool.GetMissile(i).state == &state)
            ++n;
    return n;
}
} // namespace lumora_test
