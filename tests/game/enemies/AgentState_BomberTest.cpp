// The bomber: its first swing, its weave, its homing fire, the pod it drops, its hit flash and the heavy
// enemies' scores.
#include "game/enemies/AgentState_Bomber.h"

#include "game/enemies/AgentShotState.h"
#include "game/enemies/AgentState_Destroyer.h"
#include "game/enemies/AgentState_Dreadnought.h"
#include "game/enemies/AgentState_GunTurret.h"
#include "game/world/MissileState.h"
#include "tests/game/enemies/HeavyAgentFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using heavy_agent_test::HeavyAgentTest;

// Each case gives a level, a start x and the horizontal speed expected right after placement. A
// bomber placed left of x 1040 starts moving left, and one at or right of it starts moving right.
// Level 3 swings at 6 rather than 4. The 300 updates that follow must carry vx to both limits and
// never past them.
TEST_F(HeavyAgentTest, BomberSwingsOutwardsFirstThenWeavesBetweenItsLimits)
{
    const struct
    {
        std::int32_t level;
        float x;
        float vx;
    } cases[] = {{0, 1039.0f, -4.0f}, {0, 1040.0f, 4.0f}, {0, 1600.0f, 4.0f}, {3, 300.0f, -6.0f}};
    for (const auto& c : cases)
    {
        StartGame(c.level);
        Agent& bomber =
            Place(world->GetAgents(), AgentState_Bomber_FlyingDown::Instance(), c.x, -80.0f, 0.0f, 2.0f);
        EXPECT_EQ(bomber.vx, c.vx) << "x " << c.x;
        // Both extremes start at zero, so the checks below pass only if vx reaches both the
        // negative and the positive limit exactly.
        float lowest = 0.0f;
        float highest = 0.0f;
        for (int i = 0; i < 300; ++i)
        {
            bomber.Update();
            lowest = std::min(lowest, bomber.vx);
            highest = std::max(highest, bomber.vx);
        }
        EXPECT_FLOAT_EQ(lowest, -std::abs(c.vx));
        EXPECT_FLOAT_EQ(highest, std::abs(c.vx));
    }
}

namespace
{
// Keeps a pool slot busy.
class Occupied : public MissileState
{
public:
    static Occupied& Instance()
    {
        static Occupied instance;
        return instance;
    }
    // Enter and Update do nothing, so a slot marked with this state keeps it for the whole test.
    void Enter(Missile&) override {}
    void Update(Missile&) override {}
};
} // namespace

// The busy counts 0, 9 and 10 cover an empty collectable pool, a pool with one free slot left and
// a full pool. With 10 busy, no pod is added and the in-use count stays at 10.
TEST_F(HeavyAgentTest, BomberDropsAPodOnlyWhenACollectableSlotIsFree)
{
    for (std::uint32_t busy : {0u, 9u, 10u})
    {
        StartGame(0);
        MissileManager& collectables = world->GetCollectables();
        // The low slots are filled first, so the pod is expected in slot busy, the lowest free
        // one.
        for (std::uint32_t i = 0; i < busy; ++i)
            collectables.GetMissile(i).state = &Occupied::Instance();
        Agent& bomber =
            Place(world->GetAgents(), AgentState_Bomber_FlyingDown::Instance(), 700.0f, 400.0f, 3.0f, 2.0f);
        bomber.vx = 3.0f;
        // The 5000 damage is enough to destroy the bomber, which drops its pod on the way to the
        // explosion.
        bomber.OnCollision(Ship(), 5000.0f);
        EXPECT_EQ(bomber.state, &AgentState_Bomber_Explosion::Instance());
        EXPECT_FALSE(bomber.IsCollidable());
        EXPECT_EQ(InUse(collectables), busy < 10u ? busy + 1 : 10u) << busy << " slots busy";
        if (busy < 10u)
        {
            Missile& pod = collectables.GetMissile(busy);
            EXPECT_EQ(pod.parent, &bomber);
            // The pod falls straight at the bomber's vertical speed of 2, with none of the
            // bomber's sideways speed of 3.
            EXPECT_EQ(pod.vx, 0.0f);
            EXPECT_EQ(pod.vy, 2.0f);
        }
        // The explosion drifts at half the bomber's speed and frees the slot at frame 45.
        EXPECT_EQ(bomber.vx, 1.5f);
        EXPECT_EQ(UpdateUntilStateChanges(bomber, 200), 90);
        EXPECT_FALSE(bomber.state->IsInUse());
    }
}

// Level 0 fires at speed 2, with the first shot by frame 180 and gaps of 135 to 180 frames. Level
// 3 fires at speed 3, with the first shot by frame 48 and gaps of 36 to 48.
TEST_F(HeavyAgentTest, BomberFiresHomingShotsAtTheShipAtItsIntervals)
{
    // Speeds in units per frame and intervals in frames for the level's game speed and fire delay.
    const struct
    {
        std::int32_t level;
        float speed;
        int firstBy;
        int shortest;
        int longest;
    } cases[] = {{0, 2.0f, 180, 135, 180}, {3, 3.0f, 48, 36, 48}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        StartGame(c.level);
        PlaceShip(1200.0f, 1000.0f, true);
        Agent& bomber = Place(world->GetAgents(), AgentState_Bomber_FlyingDown::Instance(), 700.0f, 200.0f);
        MissileManager& shots = world->GetAgentMissiles();
        std::vector<int> shotFrames;
        for (int frame = 1; frame <= 1200; ++frame)
        {
            // Held at one height so that it stays in play.
            bomber.y = 200.0f;
            bomber.vy = 0.0f;
            bomber.Update();
            for (std::uint32_t i = 0; i < shots.GetCount(); ++i)
            {
                Missile& shot = shots.GetMissile(i);
                if (!shot.IsInUse())
                    continue;
                shotFrames.push_back(frame);
                EXPECT_EQ(shot.state, &AgentShotState_PlasmaBulletHoming::Instance());
                EXPECT_EQ(shot.parent, &bomber);
                EXPECT_NEAR(std::hypot(shot.vx, shot.vy), c.speed, 1e-3f);
                // Aimed at the ship.
                const float dx = Ship().x - shot.x;
                const float dy = Ship().y - shot.y;
                // The cross product is the shot's speed times its sideways offset from the line to
                // the ship. Scaling the tolerance by the distance keeps the allowed angle small at
                // any range, and the positive dot product rules out a shot fired directly away.
                EXPECT_NEAR(shot.vx * dy - shot.vy * dx, 0.0f, 1e-2f * std::hypot(dx, dy));
                EXPECT_GT(shot.vx * dx + shot.vy * dy, 0.0f);
            }
            // Clearing the pool every frame counts each shot once, on the frame it appears, and
            // keeps slots free for the next one.
            shots.ResetAll();
        }
        ASSERT_GE(shotFrames.size(), 2u);
        // The frames count from 1, so each bound is given one frame of slack.
        EXPECT_LE(shotFrames[0], c.firstBy + 1);
        int shortest = 1000000;
        int longest = 0;
        for (std::size_t i = 1; i < shotFrames.size(); ++i)
        {
            shortest = std::min(shortest, shotFrames[i] - shotFrames[i - 1]);
            longest = std::max(longest, shotFrames[i] - shotFrames[i - 1]);
        }
        EXPECT_GE(shortest, c.shortest - 1);
        EXPECT_LE(longest, c.longest + 1);
        EXPECT_LT(shortest, longest) << "the interval is drawn afresh each time";
    }

    // A ship that cannot be aimed at draws no fire.
    StartGame(3);
    PlaceShip(1200.0f, 1000.0f, false);
    Agent& bomber = Place(world->GetAgents(), AgentState_Bomber_FlyingDown::Instance(), 700.0f, 200.0f);
    for (int frame = 0; frame < 300; ++frame)
    {
        bomber.y = 200.0f;
        bomber.vy = 0.0f;
        bomber.Update();
    }
    EXPECT_EQ(InUse(world->GetAgentMissiles()), 0u);
}

// With the same 10 damage, a bomber at 2000 hit points glows 80 and one at 1000 glows 40, so the
// flash halves as the energy halves. Zero damage gives no flash.
TEST_F(HeavyAgentTest, BomberHitFlashWeakensAsItWearsDown)
{
    StartGame(0);
    Agent& bomber = Place(world->GetAgents(), AgentState_Bomber_FlyingDown::Instance(), 700.0f, 400.0f);
    const struct
    {
        float hitPoints;
        float damage;
        float glow;
    } cases[] = {{2000.0f, 10.0f, 80.0f}, {1000.0f, 10.0f, 40.0f}, {500.0f, 0.0f, 0.0f}};
    for (const auto& c : cases)
    {
        bomber.glow = 0.0f;
        bomber.hitPoints = c.hitPoints;
        bomber.OnCollision(Ship(), c.damage);
        EXPECT_FLOAT_EQ(bomber.glow, c.glow);
        EXPECT_FLOAT_EQ(bomber.hitPoints, c.hitPoints - c.damage);
    }
    // The flash fades by 4 a frame.
    bomber.glow = 6.0f;
    bomber.Update();
    // 6 minus 4 leaves 2. The next fade stops at zero instead of reaching -2.
    EXPECT_FLOAT_EQ(bomber.glow, 2.0f);
    bomber.Update();
    EXPECT_EQ(bomber.glow, 0.0f);
}

// In every row the turret, bomber, Destroyer and Dreadnought scores stand at 1 : 2 : 10 : 20.
// One-hit mode doubles the level-0 values.
TEST_F(HeavyAgentTest, HeavyEnemyScoresFollowTheScoreFactor)
{
    const struct
    {
        std::int32_t level;
        bool oneHitMode;
        std::int32_t turret, bomber, destroyer, dreadnought;
    } cases[] = {
        {-2, false, 125, 250, 1250, 2500},   {0, false, 500, 1000, 5000, 10000},
        {1, false, 625, 1250, 6250, 12500},  {2, false, 750, 1500, 7500, 15000},
        {0, true, 1000, 2000, 10000, 20000}, {3, true, 2000, 4000, 20000, 40000},
    };
    for (const auto& c : cases)
    {
        StartGame(c.level, c.oneHitMode);
        // The same bomber agent is passed to every state's GetScore, so each value comes from the
        // state and the game's level and mode. The explosion state always gives 0.
        Agent& agent = Place(world->GetAgents(), AgentState_Bomber_FlyingDown::Instance(), 700.0f, 400.0f);
        EXPECT_EQ(AgentState_GunTurret::Instance().GetScore(agent), c.turret);
        EXPECT_EQ(AgentState_Bomber_FlyingDown::Instance().GetScore(agent), c.bomber);
        EXPECT_EQ(AgentState_Destroyer_Hovering::Instance().GetScore(agent), c.destroyer);
        EXPECT_EQ(AgentState_Dreadnought_Hovering::Instance().GetScore(agent), c.dreadnought);
        EXPECT_EQ(AgentState_Bomber_Explosion::Instance().GetScore(agent), 0);
    }
}
