// A ship flown headless through scripted controls for a few hundred frames: fly in, steer, fire, bomb.
#include "game/world/Player.h"

#include "game/world/PlayerShotState.h"
#include "game/world/ShipTestWorld.h"
#include "game/world/WorldTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct Segment
{
    int frames;
    std::vector<int> held; // game controls held throughout
};

// What a player would do: wait for the fly-in, drift right, fire a burst, fire again while steering left,
// charge and release the bomb, then climb firing.
const std::vector<Segment> script = {
    {30, {}},
    {120, {Player::ControlRight}},
    {60, {Player::ControlFireCannons}},
    {1, {}},
    {60, {Player::ControlFireCannons, Player::ControlLeft}},
    {50, {Player::ControlChargeUpBomb}},
    {1, {}},
    {40, {Player::ControlUp, Player::ControlFireCannons}},
};

struct FrameRecord
{
    float x, y, vx, vy, frame, energy, charge;
    std::uint32_t burstLeft;
    int playerMissiles, shrapnel;
    bool operator==(const FrameRecord& o) const
    {
        return x == o.x && y == o.y && vx == o.vx && vy == o.vy && frame == o.frame && energy == o.energy &&
               charge == o.charge && burstLeft == o.burstLeft && playerMissiles == o.playerMissiles &&
               shrapnel == o.shrapnel;
    }
};

int InUse(MissileManager& pool)
{
    int count = 0;
    for (std::uint32_t i = 0; i < pool.GetCount(); ++i)
        count += pool.GetMissile(i).IsInUse() ? 1 : 0;
    return count;
}

struct Flight
{
    std::vector<FrameRecord> records;
    std::size_t bullets = 0;
    std::size_t bombs = 0;
    float xAfterSteeringRight = 0.0f;
};

Flight Fly()
{
    ShipTestWorld t;
    Flight flight;
    int frame = 0;
    for (const Segment& segment : script)
    {
        t.services.controlStates.ReleaseAll();
        for (int control : segment.held)
            t.Hold(control);
        for (int i = 0; i < segment.frames; ++i, ++frame)
        {
            t.StepShips();
            Player& ship = t.Ship();
            flight.records.push_back({ship.x, ship.y, ship.vx, ship.vy, ship.frame, ship.energy, ship.charge,
                                      ship.burstLeft, InUse(t.world->GetPlayerMissiles()),
                                      InUse(t.world->GetShrapnel())});
        }
        if (frame == 150)
            flight.xAfterSteeringRight = t.Ship().x;
    }
    flight.bullets = t.services.soundPlayer.CountSounds(SoundPlayerShot);
    flight.bombs = t.services.soundPlayer.CountSounds(SoundPlayerBlast);
    return flight;
}

TEST(PlayerFlightTest, ScriptedFlightIsDeterministicAndDoesWhatThePlayerAsked)
{
    const Flight first = Fly();
    const Flight second = Fly();
    ASSERT_EQ(first.records.size(), 362u);
    EXPECT_TRUE(first.records == second.records) << "two runs, same frames";

    // The fly-in held nothing, so the first press counts: three bursts of five; the bomb's release plays the
    // shot sound once as well.
    EXPECT_EQ(first.bombs, 1u);
    EXPECT_EQ(first.bullets, 3u * 5u + 1u);
    EXPECT_FLOAT_EQ(first.xAfterSteeringRight, 2030.0f) << "held right into the edge";
    const FrameRecord& last = first.records.back();
    EXPECT_LT(last.y, 1050.0f - 200.0f);
    EXPECT_GT(last.shrapnel, 0) << "the jets burn";
    EXPECT_GT(last.energy, 50.0f);
    EXPECT_LT(last.energy, 100.0f) << "shots and the bomb cost energy";
    EXPECT_FLOAT_EQ(last.charge, 0.0f);
}
struct WorldRun
{
    float rockHits = 0.0f;
    float rockDamage = 0.0f;
    int burstsSeen = 0;
    float shipX = 0.0f;
    float shipEnergy = 0.0f;
};

// The whole world's update, collisions included: the ship flies in and fires bursts at a rock above it.
WorldRun FireAtARock()
{
    ShipTestWorld t;
    t.services.sprites.AddSet(world_test::rockSet, 240, 64, 64);
    Agent& rock = *t.world->GetAgents().GetFreeAgent();
    rock.Reset();
    rock.x = 1040.0f;
    rock.y = 500.0f;
    rock.hitPoints = 1000.0f;
    rock.SetState(world_test::TestRockState::Instance());
    WorldRun run;
    for (int frame = 0; frame < 260; ++frame)
    {
        // Released every 40 frames, so each press is a new burst; five presses, then time to land.
        if (frame % 40 == 0 || frame > 200)
            t.Release(Player::ControlFireCannons);
        else
            t.Hold(Player::ControlFireCannons);
        t.world->Update();
        run.burstsSeen += t.CountPlayerMissiles(PlayerShotState_TwinBulletExplosion::Instance()) > 0 ? 1 : 0;
    }
    run.rockHits = rock.stateTimer;
    run.rockDamage = rock.attackValue;
    run.shipX = t.Ship().x;
    run.shipEnergy = t.Ship().energy;
    return run;
}

TEST(PlayerFlightTest, BulletsHitWhatIsAheadInTheWholeWorldAndRunsRepeat)
{
    const WorldRun first = FireAtARock();
    const WorldRun second = FireAtARock();
    // Five presses, the first while flying in, five shots each, every one spent on the rock.
    EXPECT_FLOAT_EQ(first.rockHits, 25.0f);
    EXPECT_FLOAT_EQ(first.rockDamage, 25.0f * 100.0f);
    EXPECT_GT(first.burstsSeen, 0);
    EXPECT_FLOAT_EQ(first.shipX, 1040.0f);
    EXPECT_EQ(first.rockHits, second.rockHits);
    EXPECT_EQ(first.burstsSeen, second.burstsSeen);
    EXPECT_EQ(first.shipEnergy, second.shipEnergy);
}
} // namespace
