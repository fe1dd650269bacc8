// The world's collision check as a whole: the order of its ten passes, and the ship's passes against debris
// and pick-ups run through it with the game's own particle and pod states.
#include "game/level/World.h"

#include "game/world/CollectableState.h"
#include "game/world/EntityHelpers.h"
#include "game/world/ParticleState.h"
#include "tests/game/world/ShipTestWorld.h"
#include "tests/game/world/WorldTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{
using world_test::WorldFixture;

// Which pass each placed entity was put there for, and the passes in the order their hits arrived.
struct PassLog
{
    std::map<const Entity*, int> passOf;
    std::vector<int> hits;

    void Hit(const Entity& entity)
    {
        const auto found = passOf.find(&entity);
        hits.push_back(found != passOf.end() ? found->second : -1);
    }
    // The passes in order, each run of hits from one pass counted once.
    std::vector<int> Passes() const
    {
        std::vector<int> passes;
        for (int pass : hits)
            if (passes.empty() || passes.back() != pass)
                passes.push_back(pass);
        return passes;
    }
};

PassLog* passLog = nullptr;

// A shot that deals nothing and notes every hit it receives.
class LoggingShotState : public MissileState
{
public:
    static LoggingShotState& Instance()
    {
        static LoggingShotState instance;
        return instance;
    }
    void Enter(Missile& missile) override { missile.spriteSet = world_test::shotSet; }
    void Update(Missile&) override {}
    bool IsCollidable() override { return true; }
    void OnCollision(Missile& missile, Entity&, float) override { passLog->Hit(missile); }
    float GetMass() override { return 1.0f; }
};

// An agent or rock that deals nothing, is never destroyed and notes every hit it receives.
class LoggingRockState : public world_test::TestRockState
{
public:
    static LoggingRockState& Instance()
    {
        static LoggingRockState instance;
        return instance;
    }
    float GetDamage(Agent&) override { return 0.0f; }
    bool TakeDamage(Agent& agent, float) override
    {
        passLog->Hit(agent);
        return false;
    }
};

TEST(WorldCollisionPassesTest, TheTenPassesRunInTheirOrder)
{
    WorldFixture f;
    World& world = *f.world;
    world.Start(0, false);
    PassLog log;
    passLog = &log;

    const auto shot = [&](MissileManager& pool, float x, float y, int pass)
    {
        Missile& m = f.LaunchShot(pool, x, y);
        m.SetState(LoggingShotState::Instance());
        log.passOf[&m] = pass;
    };
    const auto rock = [&](AgentManager& pool, float x, float y, int pass)
    {
        Agent& a = f.PlaceRock(pool, x, y, 10.0f);
        a.SetState(LoggingRockState::Instance());
        log.passOf[&a] = pass;
    };
    // Around the ship (radius 48), one partner for each of its passes, none touching another that has a
    // pass with it.
    f.PlaceShip(1000.0f, 1000.0f);
    rock(world.GetAgents(), 940.0f, 1000.0f, 1);
    rock(world.GetRocks(), 1060.0f, 1000.0f, 2);
    shot(world.GetAgentMissiles(), 1000.0f, 940.0f, 3);
    shot(world.GetShrapnel(), 1000.0f, 1060.0f, 4);
    shot(world.GetCollectables(), 1030.0f, 1040.0f, 5);
    // The pool passes, one overlapping pair each, far apart.
    shot(world.GetPlayerMissiles(), 200.0f, 300.0f, 6);
    rock(world.GetAgents(), 210.0f, 300.0f, 6);
    shot(world.GetPlayerMissiles(), 600.0f, 300.0f, 7);
    rock(world.GetRocks(), 610.0f, 300.0f, 7);
    shot(world.GetAgentMissiles(), 1000.0f, 300.0f, 8);
    rock(world.GetRocks(), 1010.0f, 300.0f, 8);
    rock(world.GetRocks(), 1400.0f, 300.0f, 9);
    rock(world.GetRocks(), 1420.0f, 300.0f, 9);
    rock(world.GetAgents(), 1800.0f, 300.0f, 10);
    rock(world.GetRocks(), 1810.0f, 300.0f, 10);

    world.CheckCollisions();
    passLog = nullptr;
    // Ship passes hit only the partner (the ship is the real one); pool passes hit both of the pair.
    EXPECT_EQ(log.hits.size(), 5u + 2u * 5u);
    EXPECT_EQ(log.Passes(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

class ShipPassTest : public ::testing::Test
{
protected:
    ShipPassTest() { t.services.sprites.AddSet(SpriteEnergyPod, 9, 48, 48); }

    Missile& LaunchFrom(MissileManager& pool, Entity& source, MissileState& state, float x, float y)
    {
        Missile& m = *pool.FindFree();
        Launch(m, source, state);
        m.x = x;
        m.y = y;
        m.vx = 0.0f;
        m.vy = 0.0f;
        return m;
    }

    ShipTestWorld t;
};

TEST_F(ShipPassTest, AShipCollectsAPodThroughTheWorld)
{
    Player& ship = t.AliveAt(1040.0f, 900.0f);
    ship.energy = 100.0f;
    Agent& bomber = t.world->GetAgents().GetAgent(0);
    bomber.x = 1040.0f;
    bomber.y = 400.0f;
    Missile& pod = LaunchFrom(t.world->GetCollectables(), bomber, CollectableState_EnergyPod::Instance(),
                              1060.0f, 920.0f);
    t.world->CheckCollisions();
    EXPECT_EQ(pod.state, &CollectableState_Disappearing::Instance());
    EXPECT_FLOAT_EQ(ship.energy, 180.0f);
    EXPECT_EQ(t.services.soundPlayer.CountSounds(SoundCollectionOrControlFocusChange), 1u);

    // Collected once: it fades without being taken again.
    t.world->CheckCollisions();
    EXPECT_FLOAT_EQ(ship.energy, 180.0f);
    EXPECT_EQ(t.services.soundPlayer.CountSounds(SoundCollectionOrControlFocusChange), 1u);
}

TEST_F(ShipPassTest, TheShipsOwnDebrisNeverHitsItButOtherDebrisDoes)
{
    Player& ship = t.AliveAt(1040.0f, 900.0f);
    Agent& enemy = t.world->GetAgents().GetAgent(0);
    enemy.x = 300.0f;
    enemy.y = 300.0f;
    MissileManager& shrapnel = t.world->GetShrapnel();
    Missile& own = LaunchFrom(shrapnel, ship, ParticleState_ShrapnelShipShaped::Instance(), 1040.0f, 900.0f);
    Missile& ownPiece = LaunchFrom(shrapnel, ship, ParticleState_Shrapnel::Instance(), 1050.0f, 910.0f);
    ASSERT_EQ(own.state, &ParticleState_ShrapnelShipShaped::Instance()) << "placed on the ship's outline";
    t.world->CheckCollisions();
    EXPECT_EQ(own.state, &ParticleState_ShrapnelShipShaped::Instance());
    EXPECT_EQ(ownPiece.state, &ParticleState_Shrapnel::Instance());
    EXPECT_FLOAT_EQ(ship.vx, 0.0f) << "nor is the ship bumped";
    EXPECT_FLOAT_EQ(ship.vy, 0.0f);

    // A piece of an enemy's wreck flying into the ship bursts on it and bumps it a little.
    Missile& other = LaunchFrom(shrapnel, enemy, ParticleState_Shrapnel::Instance(), 1030.0f, 890.0f);
    other.vx = 5.0f;
    other.vy = 5.0f;
    t.world->CheckCollisions();
    EXPECT_EQ(other.state, &ParticleState_ShrapnelExplosion::Instance());
    EXPECT_GT(ship.vx, 0.0f);
    EXPECT_EQ(own.state, &ParticleState_ShrapnelShipShaped::Instance());
    EXPECT_EQ(ownPiece.state, &ParticleState_Shrapnel::Instance());
}
} // namespace
