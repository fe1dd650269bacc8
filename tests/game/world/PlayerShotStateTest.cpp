// The ship's shots: the bullet's flight and hit, the muzzle flash, the spent-shot burst and the bomb's split.
#include "game/world/PlayerShotState.h"

#include "game/world/EntityHelpers.h"
#include "game/world/ShipTestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Something a shot can hit: collidable or not, dealing a fixed damage.
class Target : public Entity
{
public:
    // A stub entity. Only its collidability and damage differ between cases, and its collision
    // handler does nothing, so the test sees only the shot's own reaction.
    explicit Target(bool collidable = true, float damage = 100.0f) : collidable(collidable), damage(damage) {}
    void Update() override {}
    void Draw(lumora::IView&, float) override {}
    void DrawLights(lumora::IView&, float) override {}
    bool IsCollidable() override { return collidable; }
    void OnCollision(Entity&, float) override {}
    float GetMass() override { return 10.0f; }
    float GetDamage() override { return damage; }

    bool collidable;
    float damage;
};

class PlayerShotStateTest : public ::testing::Test
{
protected:
    // Takes a free slot from the player shot pool. The tests assume one is there.
    Missile& LaunchFromShip(MissileState& state)
    {
        Missile* missile = t.world->GetPlayerMissiles().FindFree();
        Launch(*missile, ship, state);
        return *missile;
    }
    void StepShots(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            t.world->GetPlayerMissiles().Update("Player Missiles");
    }

    ShipTestWorld t;
    // The ship sits at y = 108, so shots start 48 above it at y = 60.
    Player& ship = t.AliveAt(1000.0f, 108.0f);
};

TEST_F(PlayerShotStateTest, BulletLeavesFromTheGunsAndIsFreedAfterPassingTheTop)
{
    Missile& bullet = LaunchFromShip(PlayerShotState_TwinBullet::Instance());
    EXPECT_FLOAT_EQ(bullet.x, 1000.0f);
    EXPECT_FLOAT_EQ(bullet.y, 60.0f);
    EXPECT_FLOAT_EQ(bullet.vy, -24.0f);
    EXPECT_EQ(bullet.spriteSet, SpritePlayerShot);
    ASSERT_EQ(t.services.soundPlayer.sounds.size(), 1u);
    // The shot sound plays on the ship's own channel, which is picked by its index.
    EXPECT_EQ(t.services.soundPlayer.sounds[0].channel, ship.index);
    EXPECT_TRUE(bullet.IsCollidable());
    EXPECT_FLOAT_EQ(bullet.GetDamage(), 100.0f);
    EXPECT_FLOAT_EQ(bullet.GetMass(), 1.0f);

    StepShots(7);
    EXPECT_TRUE(bullet.IsInUse());
    // 60 - 168 = -108, which is still above the -120 limit.
    EXPECT_FLOAT_EQ(bullet.y, 60.0f - 7 * 24.0f);
    StepShots(1);
    EXPECT_FALSE(bullet.IsInUse()) << "below y = -120 after the 8th update";
}

TEST_F(PlayerShotStateTest, BulletHittingSomethingSolidBurstsAndOtherwiseVanishes)
{
    Missile& bullet = LaunchFromShip(PlayerShotState_TwinBullet::Instance());
    bullet.vx = 4.0f;
    Target solid(true, 1.0f);
    bullet.OnCollision(solid, 0.0f);
    EXPECT_EQ(bullet.state, &PlayerShotState_TwinBulletExplosion::Instance());
    EXPECT_EQ(bullet.spriteSet, SpritePlayershotBlast);
    // The burst starts at frame 9. Its new speed is a quarter of the old, reversed: vx 4 becomes
    // -1, and vy -24 becomes 6.
    EXPECT_FLOAT_EQ(bullet.frame, 9.0f);
    // Knocked back off what it hit at a quarter of its speed.
    EXPECT_FLOAT_EQ(bullet.vx, -1.0f);
    EXPECT_FLOAT_EQ(bullet.vy, 6.0f);
    EXPECT_EQ(t.services.soundPlayer.CountSounds(SoundPlasmaHit), 1u);
    EXPECT_FALSE(bullet.IsCollidable());
    // Going from frame 9 to frame 22 at half a frame per update takes 26 updates, so the shot is
    // still in use after 25 and freed on the 26th.
    StepShots(25);
    EXPECT_TRUE(bullet.IsInUse());
    StepShots(1);
    EXPECT_FALSE(bullet.IsInUse()) << "frames 9 to 22 at half a frame per update";

    Missile& other = LaunchFromShip(PlayerShotState_TwinBullet::Instance());
    Target ghost(false);
    // A shot that hits something non-collidable is freed at once, with no burst.
    other.OnCollision(ghost, 100.0f);
    EXPECT_FALSE(other.IsInUse());
}

TEST_F(PlayerShotStateTest, BurstOfAFallingShotIsClampedNotReversed)
{
    Missile& missile = LaunchFromShip(PlayerShotState_TwinBullet::Instance());
    missile.vx = -20.0f;
    missile.vy = 20.0f;
    missile.SetState(PlayerShotState_TwinBulletExplosion::Instance());
    // A shot that is already falling fast keeps its direction: each component is limited to a size
    // of 6 instead of being reversed and quartered.
    EXPECT_FLOAT_EQ(missile.vx, -6.0f);
    EXPECT_FLOAT_EQ(missile.vy, 6.0f);
}

TEST_F(PlayerShotStateTest, MuzzleFlashSticksToTheGunsForSixFrames)
{
    ship.vx = 3.0f;
    Missile& flash = LaunchFromShip(PlayerShotState_MuzzleFlash::Instance());
    EXPECT_FLOAT_EQ(flash.vx, 3.0f);
    EXPECT_FALSE(flash.IsCollidable());
    ship.x = 1200.0f;
    StepShots(5);
    EXPECT_TRUE(flash.IsInUse());
    // The flash follows the ship's new x but stays at the gun height of 60.
    EXPECT_FLOAT_EQ(flash.x, 1200.0f);
    EXPECT_FLOAT_EQ(flash.y, 60.0f);
    StepShots(1);
    EXPECT_FALSE(flash.IsInUse());
}

// One bomb hit. Power is the bomb's timer. The non-split cases lose exactly the damage: 600 - 100
// = 500, and 766 - 100 = 666.
struct SplitCase
{
    const char* name;
    float power;
    float damage;
    bool spent;
    float powerAfter;
    std::vector<float> subPowers;
};

class BlastSplitTest : public PlayerShotStateTest, public ::testing::WithParamInterface<SplitCase>
{
};

TEST_P(BlastSplitTest, BombLosesPowerAsItHitsAndSplitsWhileStrong)
{
    const SplitCase& c = GetParam();
    Missile& bomb = LaunchFromShip(PlayerShotState_Blast::Instance());
    bomb.timer = c.power;
    bomb.x = 700.0f;
    bomb.y = 400.0f;
    bomb.vx = 3.0f;
    EXPECT_FLOAT_EQ(bomb.GetDamage(), c.power) << "hits with all of its power";
    Target target(true, c.damage);
    bomb.OnCollision(target, c.damage);

    // A hit at least as strong as the bomb's power turns it into a plain burst. The equal case
    // checks this boundary.
    if (c.spent)
    {
        EXPECT_EQ(bomb.state, &PlayerShotState_TwinBulletExplosion::Instance());
        return;
    }
    EXPECT_EQ(bomb.state, &PlayerShotState_Blast::Instance());
    EXPECT_NEAR(bomb.timer, c.powerAfter, 1e-3f);
    std::vector<float> subPowers;
    const float dirs[] = {-0.25f, -0.125f, 0.125f, 0.25f};
    const float climbs[] = {0.6f, 0.85f, 0.85f, 0.6f};
    MissileManager& pool = t.world->GetPlayerMissiles();
    // Slot 0 is taken to be the bomb itself, so the scan for sub-bombs starts at 1.
    for (std::uint32_t i = 1; i < pool.GetCount(); ++i)
    {
        Missile& sub = pool.GetMissile(i);
        if (!sub.IsInUse())
            continue;
        const std::size_t n = subPowers.size();
        subPowers.push_back(sub.timer);
        // Checked after the push, so that a fifth sub-bomb fails before the arrays of four are
        // read past their end.
        ASSERT_LT(n, 4u);
        EXPECT_EQ(sub.state, &PlayerShotState_Blast::Instance());
        EXPECT_EQ(sub.parent, &ship);
        EXPECT_FLOAT_EQ(sub.x, 700.0f);
        EXPECT_FLOAT_EQ(sub.y, 400.0f);
        // The four sub-bombs fan out to the sides, with the middle two climbing faster than the
        // outer two.
        EXPECT_FLOAT_EQ(sub.vx, 20.0f * dirs[n]);
        EXPECT_FLOAT_EQ(sub.vy, -20.0f * climbs[n]);
    }
    ASSERT_EQ(subPowers.size(), c.subPowers.size());
    for (std::size_t i = 0; i < subPowers.size(); ++i)
        EXPECT_NEAR(subPowers[i], c.subPowers[i], 1e-3f) << "sub-bomb " << i;
    if (!c.subPowers.empty())
    {
        // After a split the bomb itself goes straight up at 20.
        EXPECT_FLOAT_EQ(bomb.vx, 0.0f);
        EXPECT_FLOAT_EQ(bomb.vy, -20.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Splits, BlastSplitTest,
    ::testing::Values(SplitCase{"FullBombSplits", 2000, 100, false, 570, {285, 380, 380, 285}},
                      SplitCase{"WeakBombPierces", 600, 100, false, 500, {}},
                      SplitCase{"JustBelowSplitting", 766, 100, false, 666, {}},
                      SplitCase{"SpentByAStrongerHit", 500, 600, true, 0, {}},
                      SplitCase{"SpentByAnEqualHit", 500, 500, true, 0, {}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

TEST_F(PlayerShotStateTest, SplittingWithTheShotPoolFullStillCutsThePower)
{
    MissileManager& pool = t.world->GetPlayerMissiles();
    Missile& bomb = LaunchFromShip(PlayerShotState_Blast::Instance());
    bomb.timer = 2000.0f;
    // Every free slot gets a muzzle flash, so no sub-bomb can be placed.
    for (std::uint32_t i = 0; i < pool.GetCount(); ++i)
        if (!pool.GetMissile(i).IsInUse())
            Launch(pool.GetMissile(i), ship, PlayerShotState_MuzzleFlash::Instance());
    Target target(true, 100.0f);
    bomb.OnCollision(target, 100.0f);
    // The bomb's power is still cut to its 30 % share, even though the sub-bomb shares are lost.
    EXPECT_NEAR(bomb.timer, 570.0f, 1e-3f);
    EXPECT_EQ(t.CountPlayerMissiles(PlayerShotState_Blast::Instance()), 1);
}

TEST_F(PlayerShotStateTest, BombGrowsWithPowerAndIsFreedOnceOutOfPlay)
{
    // Frames 64 high, which the out-of-play frame below is worked out from.
    t.services.sprites.AddSet(SpritePlayershotBlast, 23, 64, 64);
    Missile& bomb = LaunchFromShip(PlayerShotState_Blast::Instance());
    bomb.timer = 2100.0f;
    StepShots();
    // A timer of 2100 gives a scale of 2.
    EXPECT_FLOAT_EQ(bomb.scale, 2.0f);
    bomb.timer = 300.0f;
    StepShots();
    EXPECT_FLOAT_EQ(bomb.scale, 0.75f) << "never smaller than 0.75";
    // From y = 60 at 20 a frame; its frames are 64 high, so it is out of play at y = -80, on the 8th update.
    StepShots(5);
    EXPECT_TRUE(bomb.IsInUse());
    EXPECT_FLOAT_EQ(bomb.y, -80.0f);
    StepShots();
    EXPECT_FALSE(bomb.IsInUse());
}
} // namespace
