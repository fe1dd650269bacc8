// The world: difficulty, start and reset, the camera, drawing, the collision passes and a headless run.
#include "game/level/World.h"

#include "game/world/EntityHelpers.h"
#include "support/RecordingView.h"
#include "tests/game/world/WorldTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using world_test::TestRockState;
using world_test::TestShotState;
using world_test::WorldFixture;

// One expected row of the difficulty table. The enemy speed has no column of its own because the
// test expects it to equal gameSpeed.
struct DifficultyRow
{
    int level;
    float gameSpeed, enemyShotSpeed, playerThrust;
    unsigned playerFireDelay;
    float enemyFireDelay, enemyShotDamage, scoreFactor;
    unsigned startingLives;
};

// Level -3 repeats -2's values and level 7 repeats 3's, so levels past either end are expected to
// get the settings at that end.
const DifficultyRow difficultyRows[] = {
    {-3, 0.9f, 0.8f, 0.9f, 5, 2.0f, 0.5f, 0.25f, 5},    {-2, 0.9f, 0.8f, 0.9f, 5, 2.0f, 0.5f, 0.25f, 5},
    {-1, 0.95f, 0.9f, 0.95f, 5, 1.75f, 0.75f, 0.5f, 4}, {0, 1.0f, 1.0f, 1.0f, 5, 1.5f, 1.0f, 1.0f, 3},
    {1, 1.0f, 1.25f, 1.0f, 5, 1.0f, 1.0f, 1.25f, 3},    {2, 1.25f, 1.5f, 1.15f, 4, 0.6f, 1.0f, 1.5f, 2},
    {3, 1.5f, 2.0f, 1.3f, 4, 0.4f, 1.0f, 2.0f, 2},      {7, 1.5f, 2.0f, 1.3f, 4, 0.4f, 1.0f, 2.0f, 2},
};

// One fixture is restarted for every row and both modes, so each Start must fully overwrite the
// settings of the previous one. One-hit mode only doubles scoreFactor; for example, level 2 gives
// 1.5 normally and 3.0 one-hit.
TEST(WorldTest, StartInstallsTheDifficultyOfTheLevel)
{
    WorldFixture f;
    for (const DifficultyRow& row : difficultyRows)
    {
        for (bool oneHit : {false, true})
        {
            // Names the level and mode in any failure message, since the loops share one test.
            SCOPED_TRACE(testing::Message() << "level " << row.level << (oneHit ? " one-hit" : ""));
            f.world->Start(row.level, oneHit);
            const Difficulty& d = f.world->GetDifficulty();
            EXPECT_FLOAT_EQ(row.gameSpeed, d.gameSpeed);
            EXPECT_FLOAT_EQ(row.gameSpeed, d.enemySpeed);
            EXPECT_FLOAT_EQ(row.enemyShotSpeed, d.enemyShotSpeed);
            EXPECT_FLOAT_EQ(row.playerThrust, d.playerThrust);
            EXPECT_EQ(row.playerFireDelay, d.playerFireDelay);
            EXPECT_FLOAT_EQ(row.enemyFireDelay, d.enemyFireDelay);
            EXPECT_FLOAT_EQ(row.enemyShotDamage, d.enemyShotDamage);
            EXPECT_FLOAT_EQ(oneHit ? row.scoreFactor * 2.0f : row.scoreFactor, d.scoreFactor);
            EXPECT_EQ(row.startingLives, d.startingLives);
            EXPECT_EQ(row.level, d.difficulty);
            EXPECT_EQ(oneHit, d.oneHitMode);
        }
    }
}

// The shrapnel, rock and boss state are dirtied before Start, so the checks below show that Start
// clears them rather than merely finding them empty.
TEST(WorldTest, StartResetsThePoolsAndPlaysTheLevelMusic)
{
    WorldFixture f;
    World& world = *f.world;
    EXPECT_FALSE(world.IsActive());
    f.LaunchShot(world.GetShrapnel(), 500, 500);
    f.PlaceRock(world.GetRocks(), 500, 500, 10);
    world.SetBossDestroyed(true);

    world.Start(0, false);
    EXPECT_TRUE(world.IsActive());
    EXPECT_FALSE(world.IsBossDestroyed());
    EXPECT_EQ(0u, world.GetFrameCount());
    // FindFree returning slot 0 again shows that the shot launched before Start was released.
    EXPECT_EQ(&world.GetShrapnel().GetMissile(0), world.GetShrapnel().FindFree());
    EXPECT_EQ(&world.GetRocks().GetAgent(0), world.GetRocks().GetFreeAgent());
    // Start asks for exactly one track: id 1 at volume 100, a 3-second fade, and a restart.
    ASSERT_EQ(1u, f.services.soundPlayer.music.size());
    EXPECT_EQ(1u, f.services.soundPlayer.music[0].musicId);
    EXPECT_FLOAT_EQ(100.0f, f.services.soundPlayer.music[0].volume);
    EXPECT_FLOAT_EQ(3.0f, f.services.soundPlayer.music[0].fadeSeconds);
    EXPECT_TRUE(f.services.soundPlayer.music[0].restart);

    // Each Update counts one frame. Reset then takes the world back to inactive with the count at
    // zero.
    world.Update();
    world.Update();
    EXPECT_EQ(2u, world.GetFrameCount());
    EXPECT_EQ(World::starCount, world.GetStarfield().GetStars().size());
    world.Reset();
    EXPECT_FALSE(world.IsActive());
    EXPECT_EQ(0u, world.GetFrameCount());
}

// The expected first id starts at 0, and each pool's first id must equal the end id of the pool
// before it, in exactly the listed order.
TEST(WorldTest, ThePoolsIdRangesFollowOneAnotherInTheirFixedOrder)
{
    // The collision checker breaks ties between boxes by id, so the order of the ranges is part of play.
    WorldFixture f;
    World& world = *f.world;
    IEntityManager* const pools[] = {&world.GetPlayers(),    &world.GetPlayerMissiles(), &world.GetAgents(),
                                     &world.GetRocks(),      &world.GetAgentMissiles(),  &world.GetShrapnel(),
                                     &world.GetExplosions(), &world.GetCollectables()};
    std::uint32_t next = 0;
    for (IEntityManager* pool : pools)
    {
        EXPECT_EQ(next, pool->GetFirstId());
        // Every slot, used or not, must report this world as its owner.
        for (std::uint32_t i = 0; i < pool->GetCount(); ++i)
            EXPECT_EQ(&world, &pool->GetEntity(i)->GetWorld());
        next = pool->GetEndId();
    }
    // An agent reaches the whole world: the pools and the schedule beyond the context.
    EXPECT_EQ(&world, &world.GetAgents().GetAgent(0).GetWorld());
    // The last rock slot is checked as well, so the far end of the pool is covered, not only slot
    // 0.
    EXPECT_EQ(&world, &world.GetRocks().GetLastAgent().GetWorld());
}

// The first fixture lives on the heap so it can be destroyed partway through while the second goes
// on.
TEST(WorldTest, TwoWorldsEachKeepTheirOwnEntities)
{
    // Each entity acts on the world that holds it, whichever was made last or goes first.
    auto first = std::make_unique<WorldFixture>();
    WorldFixture second;
    first->world->Start(0, false);
    second.world->Start(0, false);
    Agent& rock = first->PlaceRock(first->world->GetRocks(), 500.0f, 500.0f, 10.0f);
    SpawnBurst(rock, 3.0f, world_test::TestShotState::Instance());
    // A burst of 3 from the first world's rock fills shrapnel slots 0 to 2 there, while the second
    // world's shrapnel pool is left untouched.
    EXPECT_EQ(&first->world->GetShrapnel().GetMissile(3), first->world->GetShrapnel().FindFree());
    EXPECT_EQ(&second.world->GetShrapnel().GetMissile(0), second.world->GetShrapnel().FindFree());

    Agent& other = second.PlaceRock(second.world->GetRocks(), 500.0f, 500.0f, 10.0f);
    // After the first world is gone, a burst of 2 lands in the second world's slots 0 and 1, so
    // FindFree gives slot 2.
    first.reset();
    SpawnBurst(other, 2.0f, world_test::TestShotState::Instance());
    EXPECT_EQ(&second.world->GetShrapnel().GetMissile(2), second.world->GetShrapnel().FindFree());
}

// The view is 1600 wide and the playfield 2080, so the scroll runs from 0 to 480. A ship's x from
// 50 to 2030 maps linearly onto that range: 2030 gives 480, 1040 gives 240 and 50 gives 0.
TEST(WorldTest, CameraFollowsTheShipAndEasesAfterAJump)
{
    WorldFixture f;
    World& world = *f.world;
    world.Start(0, false);
    EXPECT_FLOAT_EQ(240.0f, world.GetPlayers().GetCameraTarget()) << "no ship: the middle, (2080 - 1600) / 2";
    Player& ship = f.PlaceShip(2030.0f, 1000.0f);
    EXPECT_FLOAT_EQ(480.0f, world.GetPlayers().GetCameraTarget());
    ship.x = 1040.0f;
    world.Update();
    EXPECT_FLOAT_EQ(240.0f, world.GetScrollX()) << "no easing asked for: the camera cuts";

    ship.x = 50.0f; // target 0
    // Ten ease frames over a distance of 240 give a step of 24, so the camera reads 216 and then
    // 192. It arrives at 0 on the tenth frame, where the counter runs out and the camera stays.
    world.SetScrollEaseFrames(10);
    std::vector<float> seen;
    for (int i = 0; i < 12; ++i)
    {
        world.Update();
        seen.push_back(world.GetScrollX());
    }
    EXPECT_FLOAT_EQ(216.0f, seen[0]) << "a tenth of the way per frame";
    EXPECT_FLOAT_EQ(192.0f, seen[1]);
    EXPECT_NEAR(0.0f, seen[9], 1e-3f);
    EXPECT_EQ(0u, world.GetScrollEaseFrames());
    EXPECT_FLOAT_EQ(0.0f, seen[11]);

    // A short hop still moves at least a quarter unit a frame.
    ship.x = 50.0f + 1980.0f * 0.5f / 480.0f; // target 0.5
    // A hundred frames over 0.5 would be steps of 0.005. The minimum step of 0.25 instead arrives
    // in two frames, and the counter is cleared on arrival.
    world.SetScrollEaseFrames(100);
    world.Update();
    EXPECT_FLOAT_EQ(0.25f, world.GetScrollX());
    world.Update();
    EXPECT_FLOAT_EQ(0.5f, world.GetScrollX());
    EXPECT_EQ(0u, world.GetScrollEaseFrames());
}

// The first Update moves the scroll off zero, so that widening the view is seen to reset it.
TEST(WorldTest, WideViewCentresThePlayfieldBetweenBars)
{
    WorldFixture f;
    World& world = *f.world;
    world.Start(0, false);
    f.PlaceShip(2030.0f, 1000.0f);
    world.Update();
    EXPECT_GT(world.GetScrollX(), 0.0f);

    // At 2400 wide the view exceeds the 2080 playfield by 320. The playfield is centred with a bar
    // of 160 at each side, at x 0 and x 2240. The bars are half-transparent black, and the
    // gradient spans the whole view.
    f.services.viewSettings.width = 2400.0f;
    world.Update();
    lumora_test::RecordingView view;
    world.Draw(view);
    EXPECT_FLOAT_EQ(0.0f, world.GetScrollX());
    const auto fills = view.Only("Fill");
    ASSERT_EQ(2u, fills.size());
    EXPECT_FLOAT_EQ(0.0f, fills[0].x);
    EXPECT_FLOAT_EQ(160.0f, fills[0].w);
    EXPECT_FLOAT_EQ(2240.0f, fills[1].x);
    EXPECT_FLOAT_EQ(160.0f, fills[1].w);
    EXPECT_EQ(lumora::Colour(0, 0, 0, 128), fills[0].colour);
    const auto gradient = view.Only("Gradient");
    ASSERT_FALSE(gradient.empty());
    EXPECT_FLOAT_EQ(2400.0f, gradient[0].w);
    EXPECT_EQ(lumora::Colour(0, 0, 64, 255), gradient[0].colour);
    const auto ships = view.Only("Sprite");
    ASSERT_EQ(1u, ships.size());
    EXPECT_FLOAT_EQ(2030.0f + 160.0f, ships[0].x) << "drawn at x minus the offset -160";
}

// At exactly the playfield's width there is nothing to scroll: the camera is zeroed, not left where a
// narrower view had it.
TEST(WorldTest, AViewAsWideAsThePlayfieldIsNotScrolled)
{
    WorldFixture f;
    World& world = *f.world;
    world.Start(0, false);
    f.PlaceShip(2030.0f, 1000.0f);
    world.Update();
    ASSERT_GT(world.GetScrollX(), 0.0f);

    // At 2080 the scroll range shrinks to zero, so the camera that sat at 480 before must return
    // to 0.
    f.services.viewSettings.width = 2080.0f;
    world.Update();
    EXPECT_FLOAT_EQ(0.0f, world.GetScrollX());
    lumora_test::RecordingView view;
    world.Draw(view);
    EXPECT_TRUE(view.Only("Fill").empty()) << "no bars: the playfield fills the view";
    const auto ships = view.Only("Sprite");
    ASSERT_EQ(1u, ships.size());
    EXPECT_FLOAT_EQ(2030.0f, ships[0].x);
}

// Entities are placed in a scrambled pool order, so the recorded order shows the fixed drawing
// order rather than the order of placement.
TEST(WorldTest, DrawsThePoolsInTheirOrder)
{
    WorldFixture f;
    World& world = *f.world;
    world.Start(0, false);
    f.LaunchShot(world.GetAgentMissiles(), 100, 100).spriteSet = 15;
    f.LaunchShot(world.GetExplosions(), 100, 100).spriteSet = 17;
    f.PlaceRock(world.GetRocks(), 100, 100, 10);
    f.LaunchShot(world.GetCollectables(), 100, 100).spriteSet = 21;
    f.LaunchShot(world.GetPlayerMissiles(), 100, 100);
    f.LaunchShot(world.GetShrapnel(), 100, 100).spriteSet = 19;
    lumora_test::RecordingView view;
    world.Draw(view);
    world.DrawHud(view, 0);
    std::vector<int> order;
    for (const auto& call : view.calls)
        if ((call.op == "Sprite" || call.op == "SpriteRotated") && call.set != 4 && call.set != 22)
            order.push_back(call.set);
    // The spawning ship between the collectables and the agents; the head-up display's three lives last.
    EXPECT_EQ((std::vector<int>{19, world_test::shotSet, 21, world_test::shipSet, world_test::rockSet, 17, 15,
                                world_test::shipSet, world_test::shipSet, world_test::shipSet}),
              order);
}

// One entity in each of two pools, overlapping; what each received after one collision check. The pair's
// order decides the factors, not the pools (a pool-based rule made a big ship take a rock's full damage): p,
// the entity whose box opens first along x, takes q's damage x factor 2, and q takes p's x factor 1.
struct PassCase
{
    const char* name;
    // 0 player missiles, 1 agents, 2 rocks, 3 agent missiles
    int poolA;
    // The scale sets the entity's radius; x is its centre, on the shared line y = 600.
    float scaleA, xA;
    int poolB;
    float scaleB, xB;
    // The damage the entity received from the check, read back by the received helper below.
    float receivedByA;
    float receivedByB;
};

// Shots deal 100 and have a radius of 16 x scale; test rocks and agents deal their hit points (30 for the one
// from pool A, 50 from pool B) and have a radius of 32 x scale.
const PassCase passCases[] = {
    {"Agents vs Player Shots: one for one", 0, 1.0f, 500.0f, 1, 1.0f, 520.0f, 50.0f, 100.0f},
    {"Rocks vs Player Shots: a shot into a bigger rock, which opens first", 0, 1.0f, 500.0f, 2, 2.0f, 500.0f,
     10.0f, 500.0f},
    {"Rocks vs Player Shots: a shot opening before a small rock", 0, 1.0f, 440.0f, 2, 0.5f, 460.0f, 250.0f,
     20.0f},
    {"Rocks vs Agent Missiles: a missile into a bigger rock", 3, 1.0f, 500.0f, 2, 2.0f, 500.0f, 25.0f,
     200.0f},
    {"Rocks vs Agent Missiles: a missile opening before a small rock", 3, 1.0f, 440.0f, 2, 0.5f, 460.0f,
     100.0f, 50.0f},
    {"Rocks vs Rocks: bumps without damage", 2, 2.0f, 500.0f, 2, 0.5f, 520.0f, 0.0f, 0.0f},
    {"Agents vs Rocks: a big ship smashes a smaller rock and takes next to nothing", 1, 3.0f, 500.0f, 2, 1.0f,
     520.0f, 0.0005f, 30.0f},
    {"Agents vs Rocks: a small ship is battered by a bigger rock", 1, 0.5f, 520.0f, 2, 2.0f, 500.0f, 50.0f,
     0.0003f},
};

TEST(WorldTest, ClusteredPassesApplyTheirFactorsByThePairsOrder)
{
    for (const PassCase& c : passCases)
    {
        SCOPED_TRACE(c.name);
        WorldFixture f;
        World& world = *f.world;
        world.Start(0, false);
        auto place = [&](int pool, float x, float scale, float hp) -> Entity*
        {
            Entity* e = nullptr;
            switch (pool)
            {
            case 0:
                e = &f.LaunchShot(world.GetPlayerMissiles(), x, 600);
                break;
            case 1:
                e = &f.PlaceRock(world.GetAgents(), x, 600, hp);
                break;
            case 2:
                e = &f.PlaceRock(world.GetRocks(), x, 600, hp);
                break;
            default:
                e = &f.LaunchShot(world.GetAgentMissiles(), x, 600);
                break;
            }
            e->scale = scale;
            return e;
        };
        // The hit points passed here are also what the test rocks deal: 30 for A and 50 for B.
        Entity* a = place(c.poolA, c.xA, c.scaleA, 30.0f);
        Entity* b = place(c.poolB, c.xB, c.scaleB, 50.0f);
        world.CheckCollisions();
        // The test states store the damage received in a missile's rotation or an agent's
        // attackValue, and count hits in timer or stateTimer; these helpers read those fields
        // back.
        auto received = [](Entity* e)
        {
            if (auto* m = dynamic_cast<Missile*>(e))
                return m->rotation;
            return static_cast<Agent*>(e)->attackValue;
        };
        auto hits = [](Entity* e)
        {
            if (auto* m = dynamic_cast<Missile*>(e))
                return m->timer;
            return static_cast<Agent*>(e)->stateTimer;
        };
        // A count of exactly one shows the pair was not visited from both sides.
        EXPECT_FLOAT_EQ(1.0f, hits(a)) << "each pair is tested once";
        EXPECT_FLOAT_EQ(1.0f, hits(b));
        // A tolerance of 1e-4 still tells the tiny amounts, such as 0.0003 or 0.0005, apart from
        // zero.
        EXPECT_NEAR(c.receivedByA, received(a), 1e-4f);
        EXPECT_NEAR(c.receivedByB, received(b), 1e-4f);
    }
}

// The ship's passes: what a ship with energy 150 loses to each pool, and what the other receives.
struct ShipPassCase
{
    const char* name;
    // 1 agents, 2 rocks, 3 agent missiles
    int pool;
    // The energy the ship loses, checked against its starting 150.
    float shipLoses;
    // The damage the partner receives, read from a shot's rotation or an agent's attackValue.
    float otherReceives;
};

// Test agents and rocks deal their hit points (40 and 20); test shots deal 100; the ship deals its energy.
const ShipPassCase shipPassCases[] = {
    {"Player vs Agents", 1, 40.0f, 150.0f},
    {"Player vs Rocks: the ship takes half as much again", 2, 30.0f, 100.0f},
    {"Player vs Agent Shots", 3, 100.0f, 150.0f},
};

// Each case gets a fresh world with the ship forced alive and placed at the same spot as its
// partner, so exactly one pair overlaps.
TEST(WorldTest, ShipPassesApplyTheirFactors)
{
    for (const ShipPassCase& c : shipPassCases)
    {
        SCOPED_TRACE(c.name);
        WorldFixture f;
        World& world = *f.world;
        world.Start(0, false);
        Player& ship = world.GetPlayers().GetPlayer(0);
        ship.SetState(PlayerState_Alive::Instance());
        ship.spriteSet = world_test::shipSet;
        ship.x = 1000.0f;
        ship.y = 1000.0f;
        ship.energy = 150.0f;
        float received = 0.0f;
        // Case 3 is a shot; otherwise the partner is an agent with 40 hit points or a rock with
        // 20.
        if (c.pool == 3)
        {
            Missile& shot = f.LaunchShot(world.GetAgentMissiles(), 1000.0f, 1000.0f);
            world.CheckCollisions();
            received = shot.rotation;
        }
        else
        {
            Agent& other = f.PlaceRock(c.pool == 1 ? world.GetAgents() : world.GetRocks(), 1000.0f, 1000.0f,
                                       c.pool == 1 ? 40.0f : 20.0f);
            world.CheckCollisions();
            received = other.attackValue;
        }
        // For rocks the ship ends at 150 - 30 = 120, which is the rock's 20 taken half as much
        // again.
        EXPECT_NEAR(150.0f - c.shipLoses, ship.energy, 1e-3f);
        EXPECT_NEAR(c.otherReceives, received, 1e-3f);
    }
}

// Both shots sit on the rock and on each other, so the rock is hit twice while each shot is hit
// once. The launcher and its own shot overlap at x 900, but neither records a hit.
TEST(WorldTest, ClusteredPassesTestOnlyPairsAcrossThePoolsAndNeverAShotWithItsLauncher)
{
    WorldFixture f;
    World& world = *f.world;
    world.Start(0, false);
    Agent& rock = f.PlaceRock(world.GetRocks(), 500, 600, 50);
    Missile& shot1 = f.LaunchShot(world.GetPlayerMissiles(), 500, 600);
    Missile& shot2 = f.LaunchShot(world.GetPlayerMissiles(), 505, 600);
    Agent& launcher = f.PlaceRock(world.GetAgents(), 900, 600, 50);
    Missile& own = f.LaunchShot(world.GetPlayerMissiles(), 900, 600);
    // Setting parent is all that ties this shot to the agent it overlaps.
    own.parent = &launcher;
    world.CheckCollisions();
    EXPECT_FLOAT_EQ(1.0f, shot1.timer);
    EXPECT_FLOAT_EQ(1.0f, shot2.timer) << "two overlapping shots of one pool do not hit each other";
    EXPECT_FLOAT_EQ(2.0f, rock.stateTimer);
    EXPECT_FLOAT_EQ(0.0f, own.timer) << "a shot never hits its own launcher";
    EXPECT_FLOAT_EQ(0.0f, launcher.stateTimer);
}

// The last two PlaceRock arguments are the velocity: the small rock moves right at 2 and the large
// one left at 1. With radii of 48 and 80, their spans of 452–548 and 480–640 overlap, while the
// far rock overlaps neither.
TEST(WorldTest, RocksCollideOncePerPairAndBumpBySize)
{
    WorldFixture f;
    World& world = *f.world;
    world.Start(0, false);
    Agent& small = f.PlaceRock(world.GetRocks(), 500, 600, 50, 2.0f, 0.0f);
    small.scale = 1.5f;
    Agent& large = f.PlaceRock(world.GetRocks(), 560, 600, 50, -1.0f, 0.0f);
    large.scale = 2.5f;
    Agent& far = f.PlaceRock(world.GetRocks(), 1500, 100, 50, 0.0f, 0.0f);
    world.CheckCollisions();
    EXPECT_FLOAT_EQ(1.0f, small.stateTimer);
    EXPECT_FLOAT_EQ(1.0f, large.stateTimer);
    EXPECT_FLOAT_EQ(0.0f, far.stateTimer);
    EXPECT_FLOAT_EQ(0.0f, small.attackValue) << "rocks deal each other no damage";
    EXPECT_LT(small.vx, 0.0f) << "bounced back";
    // The large rock's velocity rising above -1 shows it was pushed back toward the smaller one's
    // side.
    EXPECT_GT(large.vx, -1.0f);

    const auto& sounds = f.services.soundPlayer.sounds;
    ASSERT_EQ(1u, sounds.size());
    // The sound's channel, volume and pitch come from the smaller rock. With scale 1.5 the pitch
    // is ((1/1.5 - 1)/1.5 + 1) × 0.75, about 0.583.
    EXPECT_EQ(9u, sounds[0].channel) << "by the smaller rock, scale 1.5";
    EXPECT_EQ(15u, sounds[0].soundId);
    EXPECT_FLOAT_EQ(30.0f, sounds[0].volume);
    EXPECT_FLOAT_EQ(((1.0f / 1.5f - 1.0f) / 1.5f + 1.0f) * 0.75f, sounds[0].pitch);
}

// Rocks drifting about and a stream of shots flying up through them, for a few hundred frames.
struct RunResult
{
    // Hits summed over every rock slot's stateTimer at the end of the run.
    float hitsOnRocks = 0.0f;
    // Hits summed from shots as each was spent.
    float hitsOnShots = 0.0f;
    // Every rock slot's final x and y, in slot order, so two runs can be compared exactly.
    std::vector<float> positions;
};

// Sixty rocks are placed at random over a 2080 by 1200 field, with speeds from -2 to 2 and scales
// from 0.5 to 1.5. For 300 frames, shots then rise from the bottom edge at 20 a frame. The test
// expects a default-constructed generator to give the same sequence every time.
RunResult RunField()
{
    WorldFixture f;
    World& world = *f.world;
    world.Start(0, false);
    lumora::RandomNumberGenerator random;
    for (int i = 0; i < 60; ++i)
    {
        Agent& rock = f.PlaceRock(world.GetRocks(), random.Range(0, 2080), random.Range(0, 1200), 50,
                                  random.Range(-2, 2), random.Range(-2, 2));
        rock.scale = random.Range(0.5f, 1.5f);
    }
    RunResult result;
    for (int frame = 0; frame < 300; ++frame)
    {
        // A shot is fired every third frame, and only when a slot is free, so at most 100 are
        // fired.
        if (frame % 3 == 0)
            if (world.GetPlayerMissiles().FindFree() != nullptr)
                f.LaunchShot(world.GetPlayerMissiles(), random.Range(0, 2080), 1200, 0, -20);
        world.Update();
        // Shots are spent by their first hit here, to keep the stream moving.
        for (std::uint32_t i = 0; i < world.GetPlayerMissiles().GetCount(); ++i)
        {
            Missile& shot = world.GetPlayerMissiles().GetMissile(i);
            // A timer above zero means the shot recorded a hit during this frame's Update.
            if (shot.IsInUse() && shot.timer > 0.0f)
            {
                result.hitsOnShots += shot.timer;
                shot.Free();
            }
        }
    }
    for (std::uint32_t i = 0; i < world.GetRocks().GetCount(); ++i)
    {
        Agent& rock = world.GetRocks().GetAgent(i);
        result.hitsOnRocks += rock.stateTimer;
        result.positions.push_back(rock.x);
        result.positions.push_back(rock.y);
    }
    return result;
}

// The floats are compared with exact equality, so the two runs must repeat bit for bit. Rock bumps
// count toward the rocks' total but not the shots', which is why that total must be larger.
TEST(WorldTest, HeadlessRunCollidesAndRepeatsExactly)
{
    const RunResult first = RunField();
    const RunResult second = RunField();
    EXPECT_GT(first.hitsOnShots, 10.0f);
    EXPECT_GT(first.hitsOnRocks, first.hitsOnShots) << "rocks also bump each other";
    EXPECT_EQ(first.hitsOnRocks, second.hitsOnRocks);
    EXPECT_EQ(first.hitsOnShots, second.hitsOnShots);
    EXPECT_EQ(first.positions, second.positions);
}
} // namespace
