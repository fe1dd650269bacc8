// The game's world without a window, shared by the unit tests, the level tests and the benchmarks: the real
// World on the shared engine doubles, sprite metrics of the generated art, frames stepped on a music clock
// that advances one frame's share per update, and counts read from the pools.
#pragma once

#include "engine/resources/ISpriteResource.h"
#include "game/enemies/AgentManager.h"
#include "game/assets/GameResources.h"
#include "game/world/MissileManager.h"
#include "game/world/Player.h"
#include "game/level/World.h"
#include "support/FakeGameServices.h"

#include <cstdint>
#include <memory>

class AgentState;
class MissileState;

namespace lumora_test
{
// The level's frames: 424.5 seconds at 60 frames per second.
constexpr int levelFrames = 25470;

// The generated art trims each frame to what it shows; a fake set has every frame at the set's largest frame
// size, with the handle in the middle, which is close enough for collisions and layout.
struct GeneratedSpriteSize
{
    std::int32_t width;
    std::int32_t height;
};
// By sprite set identifier; HeadlessWorldTest holds it to the generated files.
extern const GeneratedSpriteSize generatedSpriteSizes[SpriteSetCount];

// Fills a fake registry with every sprite set of the resource table: its frame count and the generated
// art's frame size. A test that needs other metrics changes its own sets afterwards.
void AddGeneratedSpriteSets(FakeSpriteResource& sprites);

// The generated sprite sets loaded once per process without a window (metrics only); null in a build without
// assets.
lumora::ISpriteResource* GeneratedArt();

class HeadlessWorld
{
public:
    // sprites: a registry of the caller's (GeneratedArt(), a window's), or null for the fake registry filled
    // with the generated art's frame sizes, which a test may change before it starts a game.
    explicit HeadlessWorld(lumora::ISpriteResource* sprites = nullptr);
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;

    // The game's default bindings, as the game registers them, so that a ship's controls can be held.
    void BindDefaultControls();

    // A game at the difficulty (-2 to 3), from frame 0.
    void Start(std::int32_t level, bool oneHitMode = false);
    // The same with ship 0 flown by the test pilot on every frame, so that the whole level plays out.
    void StartWithPilot(std::int32_t level, bool oneHitMode = false);

    // Frames of play; the recorded sounds are dropped after each, so that a long run stays small.
    void Step(int frames = 1);
    // Fast-forwards the script: everything due before the given second is left out, and play resumes there.
    void SkipTo(float seconds);
    float Seconds() const { return static_cast<float>(frame) / 60.0f; }

    Player& Ship(std::uint32_t index = 0) { return world->GetPlayers().GetPlayer(index); }

    static std::uint32_t InUse(AgentManager& pool);
    static std::uint32_t InUse(MissileManager& pool);
    // Missiles of the pool now in the state.
    static std::uint32_t InState(MissileManager& pool, const MissileState& state);

    FakeGameServices services;
    std::unique_ptr<World> world;
    int frame = 0;

private:
    bool piloted = false;
};
} // namespace lumora_test
