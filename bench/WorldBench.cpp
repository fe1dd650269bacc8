// World benchmarks: a full-load world update with collisions, and the clustered collision search against a
// plain all-pairs search over the same rock field. No display is needed: sprites are a table of the game's
// frame sizes.
#include "engine/collision/ClusteredCollisionCheckerBase.h"
#include "engine/collision/SpriteCollisionChecker.h"
#include "engine/system/RandomNumberGenerator.h"
#include "game/enemies/Agent.h"
#include "game/enemies/AgentState.h"
#include "game/world/EntityHelpers.h"
#include "game/world/Missile.h"
#include "game/world/MissileState.h"
#include "game/world/Player.h"
#include "game/world/PlayerState.h"
#include "game/level/World.h"
#include "support/FakeGameServices.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Frame sizes of the generated art, by sprite set.
struct SetSize
{
    int set, frames, width, height;
};
constexpr SetSize setSizes[] = {
    {4, 1, 8, 8},     {5, 256, 128, 128}, {6, 4, 24, 48},  {10, 132, 96, 96}, {15, 23, 20, 20},
    {17, 31, 96, 96}, {19, 48, 24, 24},   {21, 9, 40, 40}, {22, 5, 256, 256}, {23, 240, 64, 64},
};

// Rocks stream in from above, so a full pool spans the playfield and the band above it.
constexpr float rockFieldTop = -2400.0f;

// Keeps an object inside its band by wrapping it around, so the pools stay full for every iteration.
void Wrap(Entity& e, float top)
{
    if (e.x < 0.0f)
        e.x += playfieldWidth;
    else if (e.x > playfieldWidth)
        e.x -= playfieldWidth;
    if (e.y < top)
        e.y += playfieldHeight - top;
    else if (e.y > playfieldHeight)
        e.y -= playfieldHeight - top;
}

// A missile that moves, animates and never expires; collidable ones have mass and deal damage.
template <bool collidable> class BenchMissileState : public MissileState
{
public:
    static BenchMissileState& Instance()
    {
        static BenchMissileState instance;
        return instance;
    }
    void Enter(Missile&) override {}
    void Update(Missile& m) override
    {
        if (AnimateForward(m, 0.25f, 3.0f))
            m.frame = 0.0f;
        m.Move();
        Wrap(m, 0.0f);
    }
    bool IsCollidable() override { return collidable; }
    float GetMass() override { return collidable ? 1.0f : 0.0f; }
    float GetDamage(Missile&) override { return collidable ? 10.0f : 0.0f; }
};

// An agent or rock that drifts, bounces and never dies.
class BenchAgentState : public AgentState
{
public:
    static BenchAgentState& Instance()
    {
        static BenchAgentState instance;
        return instance;
    }
    void Enter(Agent&) override {}
    void Update(Agent& a) override
    {
        a.Move();
        Wrap(a, a.spriteSet == 23 ? rockFieldTop : 0.0f);
    }
    void Draw(Agent&, lumora::IView&, float) override {}
    bool IsCollidable() override { return true; }
    float GetMass(Agent& a) override { return 25.0f * a.scale; }
    float GetDamage(Agent& a) override { return a.hitPoints; }
    void Kill(Agent&) override {}
    bool TakeDamage(Agent&, float) override { return false; }
};

class BenchShipState : public PlayerState
{
public:
    static BenchShipState& Instance()
    {
        static BenchShipState instance;
        return instance;
    }
    bool IsInUse() override { return true; }
    bool CanLeave() override { return true; }
    void Enter(Player&) override {}
    void Update(Player&) override {}
    bool IsCollidable() override { return true; }
    bool IsShipPresent() override { return true; }
};

struct RockBox
{
    float x, y, r;
};

// 250 rocks of the rock fields' common scales (1.5 to 1.9), dropped where they overlap no other rock, as the
// rock spawner drops them, over the playfield and the band above it.
std::vector<RockBox> MakeRockField(int count)
{
    lumora::RandomNumberGenerator random;
    std::vector<RockBox> rocks;
    while (static_cast<int>(rocks.size()) < count)
    {
        const RockBox rock{random.Range(0.0f, playfieldWidth), random.Range(rockFieldTop, playfieldHeight),
                           32.0f * random.Range(1.5f, 1.9f)};
        bool clear = true;
        for (const RockBox& other : rocks)
            clear = clear && std::hypot(other.x - rock.x, other.y - rock.y) > other.r + rock.r;
        if (clear)
            rocks.push_back(rock);
    }
    return rocks;
}

struct FullWorld
{
    FullWorld()
    {
        for (const SetSize& s : setSizes)
            services.sprites.AddSet(s.set, s.frames, s.width, s.height);
        world = std::make_unique<World>(services);
        world->Start(0, false);
        lumora::RandomNumberGenerator random;
        auto fill = [&](MissileManager& pool, int set, MissileState& state, float speed)
        {
            while (Missile* m = pool.FindFree())
            {
                LaunchAt(*m, random.Range(0, playfieldWidth), random.Range(0, playfieldHeight),
                         random.Range(0, 360), speed, state);
                m->spriteSet = set;
            }
        };
        fill(world->GetPlayerMissiles(), 6, BenchMissileState<true>::Instance(), 24.0f);
        fill(world->GetAgentMissiles(), 15, BenchMissileState<true>::Instance(), 8.0f);
        fill(world->GetShrapnel(), 19, BenchMissileState<true>::Instance(), 6.0f);
        fill(world->GetExplosions(), 17, BenchMissileState<false>::Instance(), 1.0f);
        fill(world->GetCollectables(), 21, BenchMissileState<true>::Instance(), 1.0f);
        while (Agent* a = world->GetAgents().GetFreeAgent())
        {
            a->Reset();
            a->SetState(BenchAgentState::Instance());
            a->spriteSet = 10;
            a->x = random.Range(0, playfieldWidth);
            a->y = random.Range(0, playfieldHeight);
            a->vx = random.Range(-3, 3);
            a->vy = random.Range(2, 7);
            a->hitPoints = 100.0f;
        }
        for (const RockBox& box : MakeRockField(static_cast<int>(World::rockCount)))
        {
            Agent* a = world->GetRocks().GetFreeAgent();
            a->Reset();
            a->SetState(BenchAgentState::Instance());
            a->spriteSet = 23;
            a->x = box.x;
            a->y = box.y;
            a->scale = box.r / 32.0f;
            a->vx = random.Range(-1, 1);
            a->vy = random.Range(1.5f, 2.5f);
            a->hitPoints = 25.0f * a->scale;
        }
        Player& ship = world->GetPlayers().GetPlayer(0);
        ship.state = &BenchShipState::Instance();
        ship.spriteSet = 5;
        ship.x = 1040.0f;
        ship.y = 1000.0f;
    }

    lumora_test::FakeGameServices services;
    std::unique_ptr<World> world;
};

void BM_WorldUpdateFullLoad(benchmark::State& state)
{
    FullWorld full;
    full.world->Update(); // creates the starfield and nebulae
    for (auto _ : state)
        full.world->Update();
    state.counters["agents"] = static_cast<double>(full.world->GetAgents().GetCount());
}
BENCHMARK(BM_WorldUpdateFullLoad)->Unit(benchmark::kMicrosecond);

// Both searches below end in the world's own narrow test for each candidate pair: the sprite circle test
// through ICollisionChecker, looking each rock's radius up in the sprite registry. What the broad phase saves
// is that test, so both are measured with it.
struct RockField
{
    explicit RockField(int count) : rocks(MakeRockField(count)), checker(sprites)
    {
        sprites.AddSet(23, 240, 64, 64);
        // The field after some flying: neighbours touch now and then.
        lumora::RandomNumberGenerator random;
        for (RockBox& r : rocks)
        {
            r.x += random.Range(-6, 6);
            r.y += random.Range(-6, 6);
        }
    }
    bool Overlap(std::uint32_t a, std::uint32_t b)
    {
        const RockBox& p = rocks[a];
        const RockBox& q = rocks[b];
        return checker.SpritesOverlap(23, static_cast<int>(a % 240), p.r / 32.0f, 23,
                                      static_cast<int>(b % 240), q.r / 32.0f, q.x - p.x, q.y - p.y);
    }

    std::vector<RockBox> rocks;
    lumora_test::FakeSpriteResource sprites;
    lumora::SpriteCollisionChecker checker;
};

class CountingChecker : public lumora::ClusteredCollisionCheckerBase
{
public:
    explicit CountingChecker(RockField& field) : field(field) {}
    int overlaps = 0;

protected:
    void OnPair(std::uint32_t a, std::uint32_t b) override { overlaps += field.Overlap(a, b); }

private:
    RockField& field;
};

void BM_CollisionsClustered(benchmark::State& state)
{
    RockField field(static_cast<int>(state.range(0)));
    CountingChecker checker(field);
    for (auto _ : state)
    {
        checker.overlaps = 0;
        checker.Clear();
        for (std::uint32_t i = 0; i < field.rocks.size(); ++i)
        {
            const RockBox& r = field.rocks[i];
            checker.AddBox(i, r.x - r.r, r.y - r.r, r.x + r.r, r.y + r.r);
        }
        checker.FindPairs();
        benchmark::DoNotOptimize(checker.overlaps);
    }
    state.counters["overlaps"] = checker.overlaps;
}
BENCHMARK(BM_CollisionsClustered)->Arg(250)->Unit(benchmark::kMicrosecond);

void BM_CollisionsAllPairs(benchmark::State& state)
{
    RockField field(static_cast<int>(state.range(0)));
    const auto count = static_cast<std::uint32_t>(field.rocks.size());
    int overlaps = 0;
    for (auto _ : state)
    {
        overlaps = 0;
        for (std::uint32_t i = 0; i < count; ++i)
            for (std::uint32_t j = i + 1; j < count; ++j)
                overlaps += field.Overlap(i, j);
        benchmark::DoNotOptimize(overlaps);
    }
    state.counters["overlaps"] = overlaps;
}
BENCHMARK(BM_CollisionsAllPairs)->Arg(250)->Unit(benchmark::kMicrosecond);
} // namespace
