// Enemy shots: aiming, homing turn and acceleration, flight sound, splashes and damage by difficulty.
#include "game/enemies/AgentShotState.h"

#include "game/enemies/Agent.h"
#include "game/enemies/AgentHelpers.h"
#include "game/enemies/AgentState_Interceptor.h"
#include "game/assets/GameResources.h"
#include "game/world/EntityHelpers.h"
#include "game/level/World.h"
#include "support/FakeGameServices.h"
#include "support/TestPilot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Each test gets its own fake services and a World built on them; services is declared before
// world, so it is already constructed when world's initializer takes it.
class AgentShotTest : public ::testing::Test
{
protected:
    // Restarts the world at the given level, which the damage and homing cases use as the
    // difficulty, then keeps ship 0 in play so shots have a ship to aim at and home on.
    void StartGame(std::int32_t level)
    {
        world.Start(level, false);
        enemies_test::KeepShipInPlay(Ship());
    }
    Player& Ship() { return world.GetPlayers().GetPlayer(0); }
    // Reuses agent slot 0 as the firing agent; Reset clears anything an earlier case left on it
    // before the position and a flying state are set.
    Agent& Shooter(float x, float y)
    {
        Agent& agent = world.GetAgents().GetAgent(0);
        agent.Reset();
        agent.x = x;
        agent.y = y;
        agent.SetState(AgentState_Interceptor_FlyingDown::Instance());
        return agent;
    }
    // A shot at (x, y) flying with (vx, vy), fired by agent 0.
    Missile& Shot(MissileState& state, float x, float y, float vx, float vy)
    {
        Missile& missile = *world.GetAgentMissiles().FindFree();
        // The velocity is written after Launch, so the requested (vx, vy) replaces whatever Launch
        // set.
        Launch(missile, Shooter(x, y), state);
        missile.vx = vx;
        missile.vy = vy;
        return missile;
    }
    // Degrees clockwise from straight up, since y grows downwards: (0, -5) gives atan2(0, 5) = 0,
    // and (5, 0) gives 90.
    static float Heading(const Missile& m) { return std::atan2(m.vx, -m.vy) * 180.0f / 3.14159265f; }
    static float Speed(const Missile& m) { return std::sqrt(m.vx * m.vx + m.vy * m.vy); }

    lumora_test::FakeGameServices services;
    World world{services};
};

TEST_F(AgentShotTest, APlainBulletAtAShipDirectlyBelowFliesStraightDown)
{
    StartGame(1);
    Ship().x = 700.0f;
    Ship().y = 1000.0f;
    // The ship shares the shooter's x and lies 800 units lower, so a shot at speed 10 gets
    // velocity (0, 10) and starts from the shooter's position.
    Missile* shot = FireAtFirstShip(Shooter(700.0f, 200.0f), AgentShotState_PlasmaBullet::Instance(), 10.0f);
    ASSERT_NE(shot, nullptr);
    EXPECT_NEAR(shot->vx, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(shot->vy, 10.0f);
    EXPECT_FLOAT_EQ(shot->x, 700.0f);
    EXPECT_FLOAT_EQ(shot->y, 200.0f);
    EXPECT_EQ(shot->spriteSet, SpritePlasmaShot);
    EXPECT_EQ(services.soundPlayer.CountSounds(SoundPlasma), 1u);
}

TEST_F(AgentShotTest, NoShotIsFiredWhenEveryAgentMissileSlotIsBusy)
{
    StartGame(0);
    Agent& shooter = Shooter(700.0f, 200.0f);
    // Fills every agent missile slot, each call returning a shot; the extra call below then finds
    // no free slot and returns nullptr.
    for (std::uint32_t i = 0; i < world.GetAgentMissiles().GetCount(); ++i)
        EXPECT_NE(FireAtFirstShip(shooter, AgentShotState_PlasmaBullet::Instance(), 10.0f), nullptr);
    EXPECT_EQ(FireAtFirstShip(shooter, AgentShotState_PlasmaBullet::Instance(), 10.0f), nullptr);
}

TEST_F(AgentShotTest, AHomingBulletTurnsAtMostItsRateAndGainsSpeedEveryFrame)
{
    struct Case
    {
        std::int32_t level;
        float turn; // degrees per frame
        float gain; // units per frame
    };
    // Level 0 turns 0.7 degrees and gains 0.2 units per update; the other rows scale both by the
    // same factor: 0.9 at level -2, 1.25 at level 2 and 1.5 at level 3.
    const Case cases[] = {{-2, 0.63f, 0.18f}, {0, 0.7f, 0.2f}, {2, 0.875f, 0.25f}, {3, 1.05f, 0.3f}};
    for (const Case& c : cases)
    {
        StartGame(c.level);
        // Frees the previous case's shot so the next Shot call finds a slot.
        world.GetAgentMissiles().ResetAll();
        // Flying straight up with the ship far off to the right: the turn is clockwise at the full rate.
        Ship().x = 1900.0f;
        Ship().y = 400.0f;
        // Starts heading 0 at speed 5; from (400, 500) the ship at (1900, 400) lies near 86
        // degrees, far beyond one update's turn.
        Missile& shot = Shot(AgentShotState_PlasmaBulletHoming::Instance(), 400.0f, 500.0f, 0.0f, -5.0f);
        shot.Update();
        EXPECT_NEAR(Heading(shot), c.turn, 1e-3f) << "level " << c.level;
        // Level 0: speed 5 + 0.2 = 5.2 after the first update.
        EXPECT_NEAR(Speed(shot), 5.0f + c.gain, 1e-4f) << "level " << c.level;
        shot.Update();
        // Still far off target, so the second update turns the full rate again: 1.4 degrees at
        // level 0.
        EXPECT_NEAR(Heading(shot), 2.0f * c.turn, 1e-3f) << "level " << c.level;
        EXPECT_NEAR(Speed(shot), 5.0f + 2.0f * c.gain, 1e-4f) << "level " << c.level;
    }
}

TEST_F(AgentShotTest, AHomingBulletTurnsTheShorterWayAndSnapsOntoItsTarget)
{
    StartGame(0);
    // Heading 10 degrees, target at 355: the shorter way is anticlockwise, through 0.
    Ship().x = 500.0f - 800.0f * std::sin(5.0f * 3.14159265f / 180.0f);
    Ship().y = 500.0f - 800.0f * std::cos(5.0f * 3.14159265f / 180.0f);
    const float h = 10.0f * 3.14159265f / 180.0f;
    Missile& shot = Shot(AgentShotState_PlasmaBulletHoming::Instance(), 500.0f, 500.0f, 5.0f * std::sin(h),
                         -5.0f * std::cos(h));
    shot.Update();
    // Anticlockwise at level 0's rate: 10 - 0.7 = 9.3.
    EXPECT_NEAR(Heading(shot), 9.3f, 1e-3f);

    // Already within the turn of the target: snaps onto it.
    Ship().x = shot.x + 800.0f * std::sin(9.0f * 3.14159265f / 180.0f);
    Ship().y = shot.y - 800.0f * std::cos(9.0f * 3.14159265f / 180.0f);
    shot.Update();
    EXPECT_NEAR(Heading(shot), 9.0f, 1e-2f);
}

TEST_F(AgentShotTest, AHomingBulletWithNoTargetFliesStraightOnSilentlyAndIsFreedOffThePlayfield)
{
    StartGame(0);
    // TestPilot is a shared instance, so making it non-collidable leaves the shot without a target
    // here, and it is made collidable again before the test ends.
    enemies_test::TestPilot::Instance().collidable = false;
    Missile& shot = Shot(AgentShotState_PlasmaBulletHoming::Instance(), 500.0f, 600.0f, 3.0f, 0.0f);
    int updates = 0;
    // The cap of 1000 updates ends the loop even if the shot is never freed.
    while (shot.IsInUse() && updates < 1000)
    {
        shot.Update();
        // Without a target the shot never turns, so vy stays 0 on every update.
        EXPECT_NEAR(shot.vy, 0.0f, 1e-4f);
        ++updates;
    }
    enemies_test::TestPilot::Instance().collidable = true;
    EXPECT_FALSE(shot.IsInUse());
    EXPECT_EQ(services.soundPlayer.CountLoops(SoundMissileFlight), 0u);
}

TEST_F(AgentShotTest, AHomingBulletIsHeardLouderAsItClosesIn)
{
    struct Case
    {
        float distance;
        float volume; // 0: silent
    };
    // View height 1200; the distance is measured after the shot's move of 5.2 units towards the ship.
    const Case cases[] = {{1205.2f, 0.0f}, {1300.0f, 0.0f}, {605.2f, 7.5f}, {305.2f, 11.25f}};
    for (const Case& c : cases)
    {
        StartGame(0);
        world.GetAgentMissiles().ResetAll();
        // Cleared so only this case's flight loop is counted.
        services.soundPlayer.Clear();
        Ship().x = 1000.0f;
        Ship().y = 1100.0f;
        Missile& shot =
            Shot(AgentShotState_PlasmaBulletHoming::Instance(), 1000.0f, 1100.0f - c.distance, 0.0f, 5.0f);
        shot.Update();
        const auto& loops = services.soundPlayer.loops;
        const auto flights = services.soundPlayer.CountLoops(SoundMissileFlight);
        if (c.volume == 0.0f)
        {
            EXPECT_EQ(flights, 0u) << c.distance;
            continue;
        }
        ASSERT_EQ(flights, 1u) << c.distance;
        for (const auto& loop : loops)
            if (loop.soundId == static_cast<unsigned>(SoundMissileFlight))
            {
                EXPECT_EQ(loop.channel, 2u);
                EXPECT_NEAR(loop.volume, c.volume, 1e-3f) << c.distance;
            }
    }
}

TEST_F(AgentShotTest, SplashesBounceBackAndLastTwentySixUpdates)
{
    struct Case
    {
        MissileState* flying;
        MissileState* splash;
        float factor;
        float pitch;
    };
    // Plain and mini bullets turn into the same splash, bouncing back at half speed with pitch 1;
    // the homing bullet uses its own splash at a quarter of the speed and pitch 0.8.
    const Case cases[] = {
        {&AgentShotState_PlasmaBullet::Instance(), &AgentShotState_PlasmaBulletExplosion::Instance(), 0.5f,
         1.0f},
        {&AgentShotState_MiniPlasmaBullet::Instance(), &AgentShotState_PlasmaBulletExplosion::Instance(),
         0.5f, 1.0f},
        {&AgentShotState_PlasmaBulletHoming::Instance(),
         &AgentShotState_PlasmaBulletHomingExplosion::Instance(), 0.25f, 0.8f},
    };
    for (const Case& c : cases)
    {
        StartGame(0);
        world.GetAgentMissiles().ResetAll();
        Missile& shot = Shot(*c.flying, 800.0f, 500.0f, 4.0f, 8.0f);
        // Cleared after the launch so only sounds made by the collision are counted.
        services.soundPlayer.Clear();
        // The hit reverses and scales the velocity: (4, 8) becomes (-2, -4) for a plain bullet.
        shot.OnCollision(Ship(), 0.0f);
        ASSERT_EQ(shot.state, c.splash);
        EXPECT_FALSE(shot.IsCollidable());
        EXPECT_FLOAT_EQ(shot.vx, -4.0f * c.factor);
        EXPECT_FLOAT_EQ(shot.vy, -8.0f * c.factor);
        ASSERT_EQ(services.soundPlayer.CountSounds(SoundPlasmaHit), 1u);
        EXPECT_FLOAT_EQ(services.soundPlayer.sounds.back().pitch, c.pitch);
        int updates = 0;
        while (shot.IsInUse() && updates < 100)
        {
            shot.Update();
            ++updates;
        }
        // The splash is freed on its 26th update, and its velocity stays unchanged throughout, as
        // the next check shows.
        EXPECT_EQ(updates, 26);
        EXPECT_FLOAT_EQ(shot.vx, -4.0f * c.factor);
    }
}

TEST_F(AgentShotTest, AShotThatHitsSomethingIntangibleVanishes)
{
    StartGame(0);
    Missile& shot = Shot(AgentShotState_PlasmaBullet::Instance(), 800.0f, 500.0f, 0.0f, 8.0f);
    // Hitting a non-collidable ship frees the shot instead of starting a splash; collidability is
    // restored at once because TestPilot is shared.
    enemies_test::TestPilot::Instance().collidable = false;
    shot.OnCollision(Ship(), 0.0f);
    enemies_test::TestPilot::Instance().collidable = true;
    EXPECT_FALSE(shot.IsInUse());
}

TEST_F(AgentShotTest, DamageFollowsTheDifficulty)
{
    struct Case
    {
        std::int32_t level;
        float plain, mini, homing;
    };
    // Level -1 deals 0.75 of the level 0 damage and level -2 deals 0.5 (35 becomes 26.25 and
    // 17.5); levels above 0 stay at the level 0 values.
    const Case cases[] = {{-2, 17.5f, 10.0f, 30.0f},
                          {-1, 26.25f, 15.0f, 45.0f},
                          {0, 35.0f, 20.0f, 60.0f},
                          {3, 35.0f, 20.0f, 60.0f}};
    for (const Case& c : cases)
    {
        StartGame(c.level);
        // GetDamage takes a missile, and any slot serves for reading the level's values.
        Missile& m = world.GetAgentMissiles().GetMissile(0);
        EXPECT_FLOAT_EQ(AgentShotState_PlasmaBullet::Instance().GetDamage(m), c.plain);
        EXPECT_FLOAT_EQ(AgentShotState_MiniPlasmaBullet::Instance().GetDamage(m), c.mini);
        EXPECT_FLOAT_EQ(AgentShotState_PlasmaBulletHoming::Instance().GetDamage(m), c.homing);
    }
}

TEST_F(AgentShotTest, TheMuzzleFlashPlaysFourFramesLargeThenFrees)
{
    StartGame(0);
    // Launched still, starting at scale 1.8 on frame 6 and unable to collide.
    Missile& flash = Shot(AgentShotState_PlasmaBulletMuzzleFlash::Instance(), 800.0f, 500.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(flash.scale, 1.8f);
    EXPECT_FLOAT_EQ(flash.frame, 6.0f);
    EXPECT_FALSE(flash.IsCollidable());
    int updates = 0;
    while (flash.IsInUse() && updates < 20)
    {
        flash.Update();
        ++updates;
    }
    // Counts the update on which the flash frees, the third one.
    EXPECT_EQ(updates, 3);
}
} // namespace
