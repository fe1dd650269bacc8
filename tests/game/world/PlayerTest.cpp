// The ship: bursts and the release-before-fire rule, the bomb, controls, energy, hits, lives and states.
#include "game/world/Player.h"

#include "game/world/EntityHelpers.h"
#include "game/world/ParticleState.h"
#include "game/world/PlayerShotState.h"
#include "game/world/ShipTestWorld.h"
#include "support/RecordingView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Bullet launches are counted by their sound, which every twin bullet plays once.
std::size_t BulletsFired(ShipTestWorld& t)
{
    // This count grows with every twin bullet, the bomb's release included, so checks compare it
    // before and after a step.
    return t.services.soundPlayer.CountSounds(SoundPlayerShot);
}

struct BurstCase
{
    const char* name;
    // The level, passed to the test world, which sets the fire delay: five frames at level 0 and
    // four at level 2.
    std::int32_t level;
    int framesHeld;
    std::vector<int> fireFrames; // frames (from the press) on which a bullet leaves
};

class PlayerBurstTest : public ::testing::TestWithParam<BurstCase>
{
};

TEST_P(PlayerBurstTest, OnePressFiresAtMostFiveShotsOneEveryFireDelay)
{
    const BurstCase& c = GetParam();
    ShipTestWorld t(c.level);
    Player& ship = t.AliveAt();
    // A full burst is set up by hand. This skips the release-before-fire rule, which another test
    // checks separately.
    ship.burstLeft = 5;
    t.Hold(Player::ControlFireCannons);
    std::vector<int> fired;
    for (int frame = 0; frame < c.framesHeld; ++frame)
    {
        const std::size_t before = BulletsFired(t);
        t.StepShips();
        if (BulletsFired(t) != before)
            fired.push_back(frame);
    }
    EXPECT_EQ(fired, c.fireFrames);
    // Each shot fired uses one of the five. A short press leaves the rest: 5 - 2 = 3.
    EXPECT_EQ(ship.burstLeft, 5u - c.fireFrames.size());
}

INSTANTIATE_TEST_SUITE_P(Bursts, PlayerBurstTest,
                         ::testing::Values(BurstCase{"NormalDelayFive", 0, 60, {0, 5, 10, 15, 20}},
                                           BurstCase{"InsaneDelayFour", 2, 60, {0, 4, 8, 12, 16}},
                                           BurstCase{"ShortPress", 0, 7, {0, 5}}),
                         [](const ::testing::TestParamInfo<BurstCase>& info) { return info.param.name; });

TEST(PlayerTest, FireHeldWhileSpawningFiresNothingUntilReleasedAndPressedAgain)
{
    ShipTestWorld t;
    t.Hold(Player::ControlFireCannons);
    // 60 frames cover the fly-in. A press that is held from before the ship came alive never
    // fires.
    t.StepShips(60);
    ASSERT_EQ(t.Ship().state, &PlayerState_Alive::Instance());
    EXPECT_EQ(BulletsFired(t), 0u);

    t.Release(Player::ControlFireCannons);
    t.StepShips();
    t.Hold(Player::ControlFireCannons);
    t.StepShips();
    // Releasing for one frame and pressing again is enough to fire the first shot.
    EXPECT_EQ(BulletsFired(t), 1u);
}

TEST(PlayerTest, WithoutEnergyTheGunsOnlyFlashEveryFrame)
{
    ShipTestWorld t;
    Player& ship = t.AliveAt();
    ship.burstLeft = 5;
    ship.energy = 0.5f;
    t.Hold(Player::ControlFireCannons);
    // Between each update the flashes are counted before they animate away.
    int flashes = 0;
    for (int i = 0; i < 4; ++i)
    {
        t.world->GetPlayers().Update();
        // Counted after each update. Four updates with four flashes means one flash per frame and
        // not one per fire delay.
        flashes = t.CountPlayerMissiles(PlayerShotState_MuzzleFlash::Instance());
    }
    EXPECT_EQ(BulletsFired(t), 0u);
    EXPECT_EQ(flashes, 4);
    EXPECT_EQ(t.CountPlayerMissiles(PlayerShotState_TwinBullet::Instance()), 0);
    EXPECT_FLOAT_EQ(ship.energy, 0.5f) << "a held burst does not regenerate";
}

TEST(PlayerTest, ReleasedBombLaunchesWithItsChargeAsPowerAndKeepsItWhenThePoolIsFull)
{
    ShipTestWorld t;
    Player& ship = t.AliveAt();
    t.Hold(Player::ControlChargeUpBomb);
    t.StepShips(10);
    // Holding charge adds 2.5 a frame to the charge and costs 0.75 a frame in energy.
    EXPECT_FLOAT_EQ(ship.charge, 25.0f);
    EXPECT_NEAR(ship.energy, 100.0f - 7.5f, 1e-4f);
    EXPECT_EQ(t.services.soundPlayer.CountLoops(SoundShield), 10u) << "the charging hum";

    // Every slot taken: the release waits with its charge.
    MissileManager& pool = t.world->GetPlayerMissiles();
    for (std::uint32_t i = 0; i < pool.GetCount(); ++i)
        pool.GetMissile(i).state = &PlayerShotState_MuzzleFlash::Instance();
    t.Release(Player::ControlChargeUpBomb);
    t.world->GetPlayers().Update();
    // With nowhere to launch the bomb, the charge is kept so the release can be tried again on the
    // next update.
    EXPECT_FLOAT_EQ(ship.charge, 25.0f);

    // Freeing only slot 7 fixes which slot the bomb will take.
    pool.GetMissile(7).Reset();
    t.world->GetPlayers().Update();
    EXPECT_FLOAT_EQ(ship.charge, 0.0f);
    Missile& bomb = pool.GetMissile(7);
    EXPECT_EQ(bomb.state, &PlayerShotState_Blast::Instance());
    // Power is the charge times 21: 25 × 21 = 525.
    EXPECT_FLOAT_EQ(bomb.timer, 25.0f * 21.0f);
    EXPECT_EQ(bomb.parent, &ship);
    EXPECT_EQ(t.services.soundPlayer.CountSounds(SoundPlayerBlast), 1u);
}

TEST(PlayerTest, FullChargeStopsDrainingAndRegeneratesSlowly)
{
    ShipTestWorld t;
    Player& ship = t.AliveAt();
    t.Hold(Player::ControlChargeUpBomb);
    t.StepShips(40);
    EXPECT_FLOAT_EQ(ship.charge, 100.0f);
    // Charge is capped at 100 after 40 frames, by which time energy has dropped by 40 × 0.75 = 30.
    EXPECT_NEAR(ship.energy, 70.0f, 1e-3f);
    t.services.soundPlayer.Clear();
    t.StepShips(10);
    // Once fully charged, energy comes back at 0.15 a frame (1.5 over 10 frames) while the button
    // is still held.
    EXPECT_NEAR(ship.energy, 71.5f, 1e-3f);
    EXPECT_EQ(t.services.soundPlayer.CountLoops(SoundShield), 0u) << "no hum once fully charged";
}

struct AxisCase
{
    const char* name;
    float deadZonePercent; // the pilot's dead zone, applied before the ship's own
    float left;            // controller axis reading, 0..1
    float right;
    // Speed is the ship's dead zone of 0.2 removed and full speed reached at 0.9, times 2. For
    // example, 0.27 gives 2 × 0.07 / 0.7 = 0.2.
    float expectedVx; // after one frame from rest, thrust 1
};

class PlayerControlsTest : public ::testing::TestWithParam<AxisCase>
{
};

TEST_P(PlayerControlsTest, DeadZoneAndScaling)
{
    const AxisCase& c = GetParam();
    ShipTestWorld t;
    t.services.controls.SetDeadZone(c.deadZonePercent);
    Player& ship = t.AliveAt();
    auto& analogue = t.services.controlStates.analogue;
    // Both directions are set through their analogue keys, so the digital controls play no part
    // here.
    analogue[ShipTestWorld::KeyFor(Player::ControlLeft, true)] = c.left;
    analogue[ShipTestWorld::KeyFor(Player::ControlRight, true)] = c.right;
    // Called directly, so one frame of control reading happens with no other update.
    ship.ReadControls(false);
    EXPECT_NEAR(ship.vx, c.expectedVx, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, PlayerControlsTest,
    ::testing::Values(AxisCase{"InsideShipDeadZone", 0, 0.0f, 0.2f, 0.0f},
                      AxisCase{"JustPastDeadZone", 0, 0.0f, 0.27f, 2.0f * 0.07f / 0.7f},
                      AxisCase{"HalfRight", 0, 0.0f, 0.55f, 2.0f * 0.35f / 0.7f},
                      AxisCase{"FullAt90Percent", 0, 0.0f, 0.9f, 2.0f},
                      AxisCase{"BeyondFullIsClamped", 0, 0.0f, 1.0f, 2.0f},
                      AxisCase{"HalfLeft", 0, 0.55f, 0.0f, -2.0f * 0.35f / 0.7f},
                      AxisCase{"LeftWinsOverRight", 0, 0.55f, 1.0f, -2.0f * 0.35f / 0.7f},
                      // The pilot's 10 % first: 0.55 reads (0.55 - 0.1) / 0.9 = 0.5, then (0.5 - 0.2) / 0.7.
                      AxisCase{"PilotDeadZoneFirst", 10, 0.0f, 0.55f, 2.0f * 0.3f / 0.7f}),
    [](const ::testing::TestParamInfo<AxisCase>& info) { return info.param.name; });

TEST(PlayerTest, ThrustBuildsToTheLimitAndDriftsBackToRest)
{
    ShipTestWorld t(3); // thrust 1.3
    Player& ship = t.AliveAt();
    t.Hold(Player::ControlRight);
    t.Hold(Player::ControlUp);
    t.StepShips(10);
    // At 1.3 a frame for 10 frames, the speed reaches 13, and the test expects no more than that.
    EXPECT_FLOAT_EQ(ship.vx, 13.0f);
    EXPECT_FLOAT_EQ(ship.vy, -13.0f);
    t.services.controlStates.ReleaseAll();
    t.StepShips(5);
    // With no control held, speed falls by the thrust each frame: 13 - 6.5.
    EXPECT_NEAR(ship.vx, 13.0f - 5 * 1.3f, 1e-4f);
    t.StepShips(10);
    // Ten more frames would take the speed below zero, but it stops at 0.
    EXPECT_FLOAT_EQ(ship.vx, 0.0f) << "deceleration never overshoots";
    EXPECT_FLOAT_EQ(ship.vy, 0.0f);
}

TEST(PlayerTest, AliveShipIsKeptInsideThePlayfield)
{
    ShipTestWorld t;
    Player& ship = t.AliveAt(2090.0f, 1160.0f);
    ship.vx = 10.0f;
    ship.vy = 10.0f;
    t.world->GetPlayers().Update();
    // The playfield edge for x is 2030, and hitting it zeroes vx. The y edge is 1150.
    EXPECT_FLOAT_EQ(ship.x, 2030.0f);
    EXPECT_FLOAT_EQ(ship.vx, 0.0f);
    EXPECT_FLOAT_EQ(ship.y, 1150.0f);
    EXPECT_GT(ship.vy, 0.0f) << "vertical velocity is left alone";

    // Reusing AliveAt moves the same ship to a new position, and the low edges are at 50.
    t.AliveAt(20.0f, 20.0f);
    ship.vx = -5.0f;
    t.world->GetPlayers().Update();
    EXPECT_FLOAT_EQ(ship.x, 50.0f);
    EXPECT_FLOAT_EQ(ship.y, 50.0f);
    EXPECT_FLOAT_EQ(ship.vx, 0.0f);
}

TEST(PlayerTest, BankingStepsTowardsTheSidewaysSpeedAndWrapsLeft)
{
    ShipTestWorld t;
    Player& ship = t.AliveAt();
    ship.baseFrame = 1.0f;
    ship.frame = 1.0f;
    ship.vx = 10.0f; // full right bank: step 12
    for (int i = 0; i < 20; ++i)
        ship.Bank();
    // The bank step moves toward 12 (vx × 1.2). The frame is base plus twice the step: 2 × 12 + 1.
    EXPECT_FLOAT_EQ(ship.frame, 2.0f * 12 + 1);
    ship.vx = -5.0f; // step -6, stored as 122
    for (int i = 0; i < 30; ++i)
        ship.Bank();
    // A step of -6 is stored modulo 128, giving 122, so the frame is 2 × 122 + 1 = 245.
    EXPECT_FLOAT_EQ(ship.frame, 2.0f * 122 + 1);

    ship.rollFrames = 2;
    ship.frame = 253.0f;
    ship.Bank();
    // While rolling, the frame goes on past 253 and wraps to 1, and each bank uses up one roll
    // frame.
    EXPECT_FLOAT_EQ(ship.frame, 1.0f) << "a roll wraps past the last frame";
    EXPECT_EQ(ship.rollFrames, 1u);
}

struct HitCase
{
    const char* name;
    bool oneHitMode;
    float energy;
    float damage;
    float expectedEnergy;
    float expectedFlash;
    bool explodes;
};

class PlayerHitTest : public ::testing::TestWithParam<HitCase>
{
};

TEST_P(PlayerHitTest, DamageFlashAndExplosion)
{
    const HitCase& c = GetParam();
    ShipTestWorld t(0, c.oneHitMode);
    Player& ship = t.AliveAt();
    ship.energy = c.energy;
    ship.OnCollision(ship, c.damage);
    EXPECT_FLOAT_EQ(ship.energy, c.expectedEnergy);
    EXPECT_FLOAT_EQ(ship.hitFlash, c.expectedFlash);
    EXPECT_EQ(ship.state == &PlayerState_Exploding::Instance(), c.explodes);
}

// The flash is 40 plus 0.6 times the energy before the hit. For example, 40 + 0.6 × 10 = 46 and 40
// + 0.6 × 0.5 = 40.3. It reaches 100 at full energy, and damage of zero or less is ignored.
INSTANTIATE_TEST_SUITE_P(Hits, PlayerHitTest,
                         ::testing::Values(HitCase{"Graze", false, 100, 30, 70, 100, false},
                                           HitCase{"WeakShieldFlashesLess", false, 50, 10, 40, 70, false},
                                           HitCase{"FlashNeverBelow40", false, 0.5f, 0.25f, 0.25f, 40.3f,
                                                   false},
                                           HitCase{"LastHit", false, 10, 20, 0, 46, true},
                                           HitCase{"ExactlyZeroExplodes", false, 20, 20, 0, 52, true},
                                           HitCase{"NoDamageIgnored", false, 100, 0, 100, 0, false},
                                           HitCase{"NegativeDamageIgnored", false, 100, -5, 100, 0, false},
                                           HitCase{"OneHitAnyDamageDestroys", true, 200, 0.01f, 0, 100, true},
                                           HitCase{"OneHitZeroStillIgnored", true, 100, 0, 100, 0, false}),
                         [](const ::testing::TestParamInfo<HitCase>& info) { return info.param.name; });

TEST(PlayerTest, RammingDamageIsEnergyOrFixedInOneHitMode)
{
    ShipTestWorld normal;
    normal.AliveAt().energy = 64.0f;
    EXPECT_FLOAT_EQ(normal.Ship().GetDamage(), 64.0f);
    EXPECT_FLOAT_EQ(normal.Ship().GetMass(), 100.0f);
    ShipTestWorld hardcore(0, true);
    hardcore.AliveAt().energy = 64.0f;
    // In one-hit mode, ramming deals a fixed 37.4999 whatever the energy.
    EXPECT_FLOAT_EQ(hardcore.Ship().GetDamage(), 37.4999f);
}

TEST(PlayerTest, EnergyPodsGoUpTo200AndRegenerationNeverTakesThemAway)
{
    ShipTestWorld t;
    Player& ship = t.AliveAt();
    ship.energy = 150.0f;
    EXPECT_TRUE(ship.CollectEnergy());
    EXPECT_FLOAT_EQ(ship.energy, 200.0f);
    ship.energy = 100.0f;
    ship.CollectEnergy();
    // A pod adds 80, up to a limit of 200.
    EXPECT_FLOAT_EQ(ship.energy, 180.0f);
    t.StepShips(30); // no control held: regeneration
    // Regeneration does not pull energy above 100 back down to 100.
    EXPECT_FLOAT_EQ(ship.energy, 180.0f);

    ship.energy = 99.0f;
    t.StepShips(3);
    // Below 100, energy regenerates at 0.3 a frame, and the fourth frame stops at 100.
    EXPECT_NEAR(ship.energy, 99.9f, 1e-4f);
    t.StepShips(1);
    EXPECT_FLOAT_EQ(ship.energy, 100.0f);
}

TEST(PlayerTest, ShownEnergyEasesTowardsEnergy)
{
    ShipTestWorld t;
    Player& ship = t.AliveAt();
    ship.shownEnergy = 0.0f;
    ship.energy = 100.0f;
    t.world->GetPlayers().Update();
    EXPECT_FLOAT_EQ(ship.shownEnergy, 10.0f);
    t.world->GetPlayers().Update();
    // Shown energy closes a tenth of the gap each update: 0 goes to 10, then 19.
    EXPECT_FLOAT_EQ(ship.shownEnergy, 19.0f);
    ship.shownEnergy = 99.5f;
    t.world->GetPlayers().Update();
    // A gap of 0.5 would drop to 0.45 under the tenth rule, but here it snaps to the energy
    // instead.
    EXPECT_FLOAT_EQ(ship.shownEnergy, 100.0f) << "the last step lands on the energy";
}

struct ExtraLifeCase
{
    const char* name;
    std::int32_t level;
    bool oneHitMode;
    std::uint32_t firstLifeAt;
};

class PlayerExtraLifeTest : public ::testing::TestWithParam<ExtraLifeCase>
{
};

TEST_P(PlayerExtraLifeTest, OneExtraLifePerCallAtEachThreshold)
{
    const ExtraLifeCase& c = GetParam();
    ShipTestWorld t(c.level, c.oneHitMode);
    Player& ship = t.Ship();
    const std::uint32_t startLives = ship.lives;
    EXPECT_EQ(ship.nextLifeScore, c.firstLifeAt);

    // One below the threshold gives no life, and the next single point gives one.
    ship.AddScore(c.firstLifeAt - 1);
    EXPECT_EQ(ship.lives, startLives);
    ship.AddScore(1);
    EXPECT_EQ(ship.lives, startLives + 1);
    EXPECT_EQ(ship.nextLifeScore, 2 * c.firstLifeAt);

    // Two thresholds in one call: one life now, the other on the next call.
    ship.AddScore(2 * c.firstLifeAt);
    EXPECT_EQ(ship.lives, startLives + 2);
    ship.AddScore(0);
    EXPECT_EQ(ship.lives, startLives + 3);
    // With no threshold left, a call with zero adds nothing.
    ship.AddScore(0);
    EXPECT_EQ(ship.lives, startLives + 3);
    EXPECT_EQ(ship.score, 3 * c.firstLifeAt);
}

INSTANTIATE_TEST_SUITE_P(ExtraLives, PlayerExtraLifeTest,
                         ::testing::Values(ExtraLifeCase{"SpaceSlug", -2, false, 6250},
                                           ExtraLifeCase{"Normal", 0, false, 25000},
                                           ExtraLifeCase{"Hard", 1, false, 31250},
                                           ExtraLifeCase{"NormalOneHit", 0, true, 50000},
                                           ExtraLifeCase{"Impossible", 3, false, 50000}),
                         [](const ::testing::TestParamInfo<ExtraLifeCase>& info) { return info.param.name; });

TEST(PlayerTest, ShotsCreditTheirShip)
{
    ShipTestWorld t;
    Player& ship = t.AliveAt();
    Missile& bullet = *t.world->GetPlayerMissiles().FindFree();
    Launch(bullet, ship, PlayerShotState_TwinBullet::Instance());
    // A shot's score goes to the ship it was launched from.
    bullet.AddScore(150);
    EXPECT_EQ(ship.score, 150u);
}

TEST(PlayerTest, ShipFliesInUntouchableThenComesAlive)
{
    ShipTestWorld t;
    Player& ship = t.Ship();
    ASSERT_EQ(ship.state, &PlayerState_Spawning::Instance());
    EXPECT_FLOAT_EQ(ship.x, 1040.0f);
    EXPECT_FLOAT_EQ(ship.y, 1250.0f);
    EXPECT_EQ(ship.lives, 3u);
    EXPECT_FALSE(ship.IsCollidable());
    t.Hold(Player::ControlLeft);
    t.StepShips(19);
    EXPECT_EQ(ship.state, &PlayerState_Spawning::Instance());
    EXPECT_LT(ship.x, 1040.0f) << "steers while flying in";
    t.StepShips(1);
    // It climbs 200 in 20 frames, from 1250 to 1050, and comes alive on the 20th.
    EXPECT_FLOAT_EQ(ship.y, 1050.0f);
    EXPECT_EQ(ship.state, &PlayerState_Alive::Instance());
    EXPECT_TRUE(ship.IsCollidable());
}

struct RespawnCase
{
    const char* name;
    std::uint32_t lives;
    bool levelOver;
    const PlayerState* next;
    std::uint32_t livesAfter;
};

class PlayerRespawnTest : public ::testing::TestWithParam<RespawnCase>
{
};

TEST_P(PlayerRespawnTest, ExplosionEndsInANewShipWhileLivesLast)
{
    const RespawnCase& c = GetParam();
    ShipTestWorld t;
    Player& ship = t.AliveAt();
    ship.lives = c.lives;
    ship.levelOver = c.levelOver;
    ship.score = 1234;
    // 500 damage is more than the 100 energy, so this is a sure kill.
    ship.OnCollision(ship, 500.0f);
    ASSERT_EQ(ship.state, &PlayerState_Exploding::Instance());
    EXPECT_EQ(ship.spriteSet, SpritePlayerExplosion);
    // A ship exploding sets the world's scroll ease to 86 frames.
    EXPECT_EQ(t.world->GetScrollEaseFrames(), 86u);
    EXPECT_EQ(t.services.soundPlayer.CountSounds(SoundExplMedium), 1u);
    EXPECT_FALSE(ship.IsCollidable());

    t.world->GetPlayers().Update();
    // The explosion lasts 90 updates, so after 89 it is still exploding and the 90th ends it.
    for (int i = 1; i < 89; ++i)
        t.world->GetPlayers().Update();
    EXPECT_EQ(ship.state, &PlayerState_Exploding::Instance()) << "90 frames of explosion";
    t.world->GetPlayers().Update();
    EXPECT_EQ(ship.state, c.next);
    // A life is taken even when the level is over. Only the respawn is skipped.
    EXPECT_EQ(ship.lives, c.livesAfter);
    EXPECT_EQ(ship.score, 1234u);
    EXPECT_EQ(ship.spriteSet, SpritePlayerShip);
}

INSTANTIATE_TEST_SUITE_P(
    Respawn, PlayerRespawnTest,
    ::testing::Values(RespawnCase{"LivesLeft", 3, false, &PlayerState_Spawning::Instance(), 2},
                      RespawnCase{"LastLife", 1, false, &PlayerState_NotInUse::Instance(), 0},
                      RespawnCase{"LevelOver", 3, true, &PlayerState_NotInUse::Instance(), 2}),
    [](const ::testing::TestParamInfo<RespawnCase>& info) { return info.param.name; });

TEST(PlayerTest, RespawnedShipHasFullEnergyAndNoBurstArmed)
{
    ShipTestWorld t;
    Player& ship = t.AliveAt();
    ship.burstLeft = 3;
    ship.charge = 40.0f;
    ship.OnCollision(ship, 500.0f);
    t.StepShips(90);
    ASSERT_EQ(ship.state, &PlayerState_Spawning::Instance());
    EXPECT_FLOAT_EQ(ship.energy, 100.0f);
    EXPECT_FLOAT_EQ(ship.charge, 0.0f);
    EXPECT_EQ(ship.burstLeft, 0u);
    // A new ship starts with a full roll of 64 frames.
    EXPECT_EQ(ship.rollFrames, 64u) << "a full roll ahead";
}
TEST(PlayerTest, ChargeGlowAndHitFlashAreDrawnOnlyWhileTheShipCanBeHit)
{
    ShipTestWorld t;
    Player& ship = t.AliveAt(1000.0f, 900.0f);
    ship.charge = 50.0f;
    lumora_test::RecordingView view;
    ship.Draw(view, 100.0f);
    ASSERT_EQ(view.calls.size(), 2u);
    EXPECT_EQ(view.calls[0].set, SpritePlayershotBlast) << "the glow goes under the ship";
    // The glow is drawn 100 to the left, matching the ship's x minus the value passed to Draw, and
    // 48 up at the guns.
    EXPECT_FLOAT_EQ(view.calls[0].x, 900.0f);
    EXPECT_FLOAT_EQ(view.calls[0].y, 852.0f);
    EXPECT_FLOAT_EQ(view.calls[0].scale, 1.0f);
    EXPECT_EQ(view.calls[1].set, SpritePlayerShip);

    view.calls.clear();
    ship.hitFlash = 50.0f;
    ship.DrawLights(view, 100.0f);
    const auto discs = view.Only("DiscAdditive");
    ASSERT_EQ(discs.size(), 3u) << "two hit-flash lights and the charge light";
    // The outer flash light grows with the flash: 50 × 32 / 100 + 88 = 104.
    EXPECT_FLOAT_EQ(discs[0].radius, 50.0f * 32.0f / 100.0f + 88.0f);
    EXPECT_EQ(discs[0].colour, lumora::Colour(0x10, 0x40, 0x50));
    EXPECT_FLOAT_EQ(discs[1].radius, 84.0f - 4.0f);
    // One plain disc is drawn, and the test takes it to be the charge light.
    EXPECT_EQ(view.Count("Disc"), 1u);

    // Flying in: no glow, no flash, just the ship.
    ship.SetState(PlayerState_Spawning::Instance());
    ship.charge = 50.0f;
    ship.hitFlash = 50.0f;
    view.calls.clear();
    ship.Draw(view, 0.0f);
    ship.DrawLights(view, 0.0f);
    // A ship that is flying in draws only its sprite, even with charge and flash set.
    ASSERT_EQ(view.calls.size(), 1u);
    EXPECT_EQ(view.calls[0].set, SpritePlayerShip);
}

TEST(PlayerTest, HitFlashBuzzesAndFadesUnlessTheBombIsCharging)
{
    ShipTestWorld t;
    Player& ship = t.AliveAt();
    ship.OnCollision(ship, 10.0f);
    ASSERT_FLOAT_EQ(ship.hitFlash, 100.0f);
    t.StepShips();
    ASSERT_FALSE(t.services.soundPlayer.loops.empty());
    EXPECT_EQ(t.services.soundPlayer.loops.back().soundId, static_cast<unsigned>(SoundShield));
    // The hit flash plays the shield hum as a loop, at 37 here after its first fade step.
    EXPECT_FLOAT_EQ(t.services.soundPlayer.loops.back().volume, 37.0f);
    // The flash fades by 3 a frame and never goes below 0.
    EXPECT_FLOAT_EQ(ship.hitFlash, 97.0f);
    t.StepShips(40);
    EXPECT_FLOAT_EQ(ship.hitFlash, 0.0f);
}
struct JetCase
{
    const char* name;
    int held;       // game control held, or -1
    // There are 128 bank steps in a full turn: 64 is upside down and 32 is a quarter roll, which
    // sets the cosine.
    float bankStep; // the ship's bank step (frame = 2 x step)
    int jets;       // launched this frame
    float f;        // thrust share: jet speed, animation step and first frame follow it
    float cosBank;  // the nozzles swing in with the bank
};

class PlayerJetTest : public ::testing::TestWithParam<JetCase>
{
};

TEST_P(PlayerJetTest, TwoJetsBurnBelowTheNozzlesUnlessBraking)
{
    const JetCase& c = GetParam();
    ShipTestWorld t;
    Player& ship = t.AliveAt(1000.0f, 900.0f);
    ship.frame = 2.0f * c.bankStep;
    if (c.held >= 0)
        t.Hold(c.held);
    ship.ReadControls(false);
    MissileManager& shrapnel = t.world->GetShrapnel();
    int launched = 0;
    for (std::uint32_t i = 0; i < shrapnel.GetCount(); ++i)
        launched += shrapnel.GetMissile(i).IsInUse() ? 1 : 0;
    ASSERT_EQ(launched, c.jets);
    if (c.jets == 0)
        return;
    // Nozzle offsets for the level ship. The cosine of the bank pulls them in toward the middle.
    const float nozzleX[] = {18.0f, -21.0f};
    for (int i = 0; i < 2; ++i)
    {
        Missile& jet = shrapnel.GetMissile(static_cast<std::uint32_t>(i));
        EXPECT_EQ(jet.state, &ParticleState_PlayerJet::Instance());
        EXPECT_EQ(jet.parent, &ship);
        EXPECT_NEAR(jet.x, 1000.0f + nozzleX[i] * c.cosBank, 1e-3f);
        // 46 below the ship's y of 900.
        EXPECT_FLOAT_EQ(jet.y, 946.0f);
        EXPECT_FLOAT_EQ(jet.vy, ship.vy + 2.0f * c.f + 4.0f);
        EXPECT_FLOAT_EQ(jet.timer, c.f + 2.0f);
        EXPECT_GE(jet.frame, 15.0f - 13.0f * c.f);
        // The first frame starts at 15 - 13f and can run up to 3.5 above that.
        EXPECT_LE(jet.frame, 15.0f - 13.0f * c.f + 3.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Jets, PlayerJetTest,
                         ::testing::Values(JetCase{"Cruising", -1, 0, 2, 0.5f, 1.0f},
                                           JetCase{"FullThrustUp", Player::ControlUp, 0, 2, 1.0f, 1.0f},
                                           JetCase{"BrakingDown", Player::ControlDown, 0, 0, 0.0f, 1.0f},
                                           JetCase{"Inverted", -1, 64, 2, 0.5f, -1.0f},
                                           JetCase{"QuarterRoll", -1, 32, 2, 0.5f, 0.0f}),
                         [](const ::testing::TestParamInfo<JetCase>& info) { return info.param.name; });
TEST(PlayerTest, AShipBlownUpInAPassIgnoresTheRestOfThatPass)
{
    ShipTestWorld t;
    Player& ship = t.AliveAt();
    ship.OnCollision(ship, 500.0f);
    ASSERT_EQ(ship.state, &PlayerState_Exploding::Instance());
    const int debris = [&]
    {
        int n = 0;
        for (std::uint32_t i = 0; i < t.world->GetShrapnel().GetCount(); ++i)
            n += t.world->GetShrapnel().GetMissile(i).IsInUse() ? 1 : 0;
        return n;
    }();
    // More debris than 21 + 31 pieces is taken as proof that the explosion really launched.
    EXPECT_GT(debris, 21 + 31);
    // A marker frame, so the test can see whether a second hit restarts the explosion.
    ship.frame = 10.0f;

    // A second shot and an energy pod reach the wreck later in the same pass.
    ship.OnCollision(ship, 50.0f);
    EXPECT_FALSE(ship.CollectEnergy()) << "the pod stays for the next ship";
    EXPECT_FLOAT_EQ(ship.frame, 10.0f) << "the explosion is not restarted";
    EXPECT_FLOAT_EQ(ship.energy, 0.0f);
    // There is still only one explosion sound, so the second hit did nothing.
    EXPECT_EQ(t.services.soundPlayer.CountSounds(SoundExplMedium), 1u);

    // Nor can a ship flying in be hit or collect (the explosion had 70 updates left from frame 10).
    t.StepShips(70);
    ASSERT_EQ(ship.state, &PlayerState_Spawning::Instance());
    ship.OnCollision(ship, 50.0f);
    // A ship flying in is not hit and collects no pod.
    EXPECT_FLOAT_EQ(ship.energy, 100.0f);
    EXPECT_FALSE(ship.CollectEnergy());
}
} // namespace
