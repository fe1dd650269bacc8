// Particles, explosions and collectables: lifetimes, placement, attraction and collection.
#include "game/world/ParticleState.h"

#include "game/world/CollectableState.h"
#include "game/world/ExplosionState.h"
#include "tests/game/world/WorldTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using world_test::WorldFixture;

// A still source in the middle of the playfield, with a sprite to be shaped after.
class Source : public Entity
{
public:
    // The source stands still in mid-playfield with the ship sprite set, so pieces shaped after it
    // use the 96-unit frame registered by the fixture.
    Source()
    {
        x = 1000.0f;
        y = 600.0f;
        spriteSet = world_test::shipSet;
    }
    void Update() override {}
    void Draw(lumora::IView&, float) override {}
    void DrawLights(lumora::IView&, float) override {}
    bool IsCollidable() override { return true; }
    void OnCollision(Entity&, float) override {}
    float GetMass() override { return 0.0f; }
    float GetDamage() override { return 0.0f; }
    // Whether this body takes energy pods depends on the collects flag, which each test sets.
    bool CollectEnergy() override { return collects; }
    bool collects = false;
};

struct ParticleFixture : WorldFixture
{
    ParticleFixture()
    {
        // The world is started before any missile is launched. The sprite sets registered below
        // include 19 for shrapnel and 20 for its explosion, as the tests check.
        world->Start(0, false);
        services.sprites.AddSet(19, 48, 16, 16);
        services.sprites.AddSet(20, 31, 32, 32);
        services.sprites.AddSet(17, 31, 64, 64);
        services.sprites.AddSet(18, 46, 64, 64);
        services.sprites.AddSet(15, 23, 16, 16);
        services.sprites.AddSet(21, 9, 24, 24);
        // A 96-unit ship, so that the pieces' circle is easy to check.
        services.sprites.AddSet(world_test::shipSet, 256, 96, 96);
    }

    // Launched from the source, then held still so only its lifetime ends it.
    Missile& LaunchStill(MissileManager& pool, MissileState& state)
    {
        // This assumes the pool still has a free slot. Velocity is zeroed after Launch because
        // Launch sets its own velocity.
        Missile& m = *pool.FindFree();
        Launch(m, source, state);
        m.vx = m.vy = 0.0f;
        return m;
    }

    // Updates until the missile leaves the state; the number of updates it took.
    int UpdatesIn(Missile& m, MissileState& state, int limit = 1000)
    {
        int updates = 0;
        // The limit caps the loop for a state that never ends, which then reports the limit
        // instead of hanging.
        while (m.state == &state && updates < limit)
        {
            m.Update();
            ++updates;
        }
        return updates;
    }

    Source source;
};

TEST(ParticleStateTest, ShrapnelBurstsIntoAFireballAfterTwoAndAHalfSeconds)
{
    ParticleFixture f;
    Missile& piece = f.LaunchStill(f.world->GetShrapnel(), ParticleState_Shrapnel::Instance());
    EXPECT_EQ(19, piece.spriteSet);
    EXPECT_LT(piece.frame, 48.0f);
    // At 60 updates per second, 2.5 seconds is 150 updates. After that the piece switches state
    // and sprite set, and the explosion lasts another 60 updates before the piece is freed.
    EXPECT_EQ(150, f.UpdatesIn(piece, ParticleState_Shrapnel::Instance()));
    EXPECT_EQ(&ParticleState_ShrapnelExplosion::Instance(), piece.state);
    EXPECT_EQ(20, piece.spriteSet);
    EXPECT_EQ(60, f.UpdatesIn(piece, ParticleState_ShrapnelExplosion::Instance()));
    EXPECT_FALSE(piece.IsInUse());
}

TEST(ParticleStateTest, ShrapnelSpinsWithinItsKindAndBurstsOnAnyHit)
{
    ParticleFixture f;
    Missile& piece = f.LaunchStill(f.world->GetShrapnel(), ParticleState_Shrapnel::Instance());
    piece.frame = 30.0f; // the second kind: frames 16 to 31
    for (int i = 0; i < 4; ++i)
        piece.Update();
    // The spin stays within frames 16 to 31, so after four updates from frame 30 the piece is back
    // on frame 16.
    EXPECT_FLOAT_EQ(16.0f, piece.frame) << "loops back to the kind's first frame";
    // Any collision bursts the piece, even with a zero argument.
    piece.OnCollision(f.source, 0.0f);
    EXPECT_EQ(&ParticleState_ShrapnelExplosion::Instance(), piece.state);
}

TEST(ParticleStateTest, RockShrapnelShrinksToNothingOverItsLife)
{
    ParticleFixture f;
    Missile& piece = f.LaunchStill(f.world->GetShrapnel(), ParticleState_RockShrapnel::Instance());
    // Each piece's lifetime is random, between 1.5 and 5 seconds.
    EXPECT_GE(piece.timer, 1.5f);
    EXPECT_LE(piece.timer, 5.0f);
    piece.timer = 1.5f; // the shortest life
    piece.Update();
    EXPECT_FLOAT_EQ(0.18f, piece.scale);
    // At 60 updates per second, 1.5 seconds is 90 updates: one is done above and 89 remain, after
    // which the scale is almost 0.
    EXPECT_EQ(89, f.UpdatesIn(piece, ParticleState_RockShrapnel::Instance())) << "90 updates in all";
    EXPECT_LT(piece.scale, 0.01f);
}

TEST(ParticleStateTest, ShipShapedPieceLiesOnTheParentOrIsNotLaunched)
{
    ParticleFixture f;
    MissileManager& shrapnel = f.world->GetShrapnel();
    Missile& piece = *shrapnel.FindFree();
    Launch(piece, f.source, ParticleState_ShrapnelShipShaped::Instance());
    ASSERT_TRUE(piece.IsInUse());
    const float dx = piece.x - f.source.x;
    const float dy = piece.y - f.source.y;
    // The half-width of the 96-unit frame is 48, so the piece lies within that radius of the
    // source.
    EXPECT_LE(std::hypot(dx, dy), 48.0f) << "inside the 96-unit ship's circle";
    EXPECT_NEAR(dx / 96.0f, piece.vx, 1e-4f) << "flies outward in proportion to its offset";
    EXPECT_GE(piece.timer, 1.0f);
    EXPECT_LE(piece.timer, 3.0f);

    // A handle far outside the frame puts every candidate point off the sprite.
    f.services.sprites.SetFrame(world_test::shipSet, 0, {96, 96, -1000, -1000, {}});
    Missile& lost = *shrapnel.FindFree();
    Launch(lost, f.source, ParticleState_ShrapnelShipShaped::Instance());
    // When no point lands on the sprite, the piece is not launched and its slot stays free.
    EXPECT_FALSE(lost.IsInUse());
}

// A state and the number of updates it lasts before its missile is freed.
struct LifetimeCase
{
    const char* name;
    MissileState* state;
    int updates;
};

TEST(ParticleStateTest, AnimationsEndOnTheirLastFrame)
{
    const LifetimeCase cases[] = {
        {"explosion", &ExplosionState_Exploding::Instance(), 60},
        {"smoke", &ExplosionState_Burning::Instance(), 80},
        {"rock explosion", &ExplosionState_ExplosionRock::Instance(), 90},
        {"firework", &ParticleState_Firework::Instance(), 52},
    };
    for (const LifetimeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ParticleFixture f;
        // Every state here is launched from the explosions pool.
        Missile& m = f.LaunchStill(f.world->GetExplosions(), *c.state);
        EXPECT_EQ(c.updates, f.UpdatesIn(m, *c.state));
        EXPECT_FALSE(m.IsInUse());
    }
}

TEST(ParticleStateTest, JetFollowsTheShipSidewaysAndAnimatesAtItsTimer)
{
    ParticleFixture f;
    // The jet's sprite set is registered only in this test.
    f.services.sprites.AddSet(9, 24, 16, 32);
    f.source.vx = 3.0f;
    f.source.vy = -1.0f;
    Missile& jet = *f.world->GetShrapnel().FindFree();
    Launch(jet, f.source, ParticleState_PlayerJet::Instance());
    EXPECT_FLOAT_EQ(646.0f, jet.y) << "46 below the ship";
    // The jet starts with the ship's vertical velocity.
    EXPECT_FLOAT_EQ(-1.0f, jet.vy);
    jet.timer = 2.0f;
    jet.vy = 5.0f;
    f.source.vx = -4.0f;
    jet.Update();
    // Each update copies the ship's current vx into the jet, so the ship's change of vx to -4
    // shows up at once.
    EXPECT_FLOAT_EQ(-4.0f, jet.vx);
    // The frame follows the timer, which was set to 2, and the jet then lasts 11 more updates.
    EXPECT_FLOAT_EQ(2.0f, jet.frame);
    EXPECT_EQ(11, f.UpdatesIn(jet, ParticleState_PlayerJet::Instance()));
}

struct PodCase
{
    const char* name;
    bool shipCollidable;
    // Pod position relative to the ship, and its velocity before the update.
    float dx, dy, vx, vy;
    float vxAfter, vyAfter;
};

// The reach is 300 units. Within it the pod gains 4 units of speed towards the ship, so at 200
// below the ship vy becomes -4. Both velocity axes are then limited to 12: (20, -30) becomes (12,
// -12), and -10 - 4 = -14 becomes -12. With no ship the pod only falls by 0.025 and is not
// clamped.
const PodCase podCases[] = {
    {"within reach: pulled towards the ship", true, 0, 200, 0, 0, 0, -4},
    {"beside the ship: pulled sideways", true, -300, 0, 0, 0, 4, 0},
    {"just out of reach: only clamped", true, 0, 301, 20, -30, 12, -12},
    {"pulled, then clamped", true, 0, 100, 0, -10, 0, -12},
    {"no ship: falls, unclamped", false, 0, 100, 20, 0, 20, 0.025f},
};

TEST(ParticleStateTest, EnergyPodIsDrawnToTheShipWithinReach)
{
    for (const PodCase& c : podCases)
    {
        SCOPED_TRACE(c.name);
        ParticleFixture f;
        Player& ship = f.PlaceShip(1000.0f, 600.0f);
        if (!c.shipCollidable)
            ship.state = &PlayerState_NotInUse::Instance();
        Missile& pod = *f.world->GetCollectables().FindFree();
        LaunchAt(pod, 1000.0f + c.dx, 600.0f + c.dy, 0.0f, 0.0f, CollectableState_EnergyPod::Instance());
        pod.vx = c.vx;
        pod.vy = c.vy;
        pod.Update();
        EXPECT_NEAR(c.vxAfter, pod.vx, 1e-4f);
        EXPECT_NEAR(c.vyAfter, pod.vy, 1e-4f);
        // The pod moves by its updated velocity, after the pull and clamp of the same update.
        EXPECT_FLOAT_EQ(1000.0f + c.dx + pod.vx, pod.x) << "then moves";
    }
}

TEST(ParticleStateTest, EnergyPodIsTakenOnlyByWhatCollectsEnergy)
{
    ParticleFixture f;
    Missile& pod = *f.world->GetCollectables().FindFree();
    LaunchAt(pod, 500.0f, 500.0f, 0.0f, 0.0f, CollectableState_EnergyPod::Instance());
    f.source.collects = false;
    // Something that does not collect energy leaves the pod untouched, with no state change and no
    // sound, whatever the argument.
    pod.OnCollision(f.source, 100.0f);
    EXPECT_EQ(&CollectableState_EnergyPod::Instance(), pod.state);
    EXPECT_TRUE(f.services.soundPlayer.sounds.empty());

    f.source.collects = true;
    pod.OnCollision(f.source, 0.0f);
    // Collection starts the Disappearing state and plays one sound (channel 12, sound 1, volume
    // 25). The pod stops being collidable, so it cannot be taken twice, and it is freed after 6
    // updates.
    EXPECT_EQ(&CollectableState_Disappearing::Instance(), pod.state);
    ASSERT_EQ(1u, f.services.soundPlayer.sounds.size());
    EXPECT_EQ(12u, f.services.soundPlayer.sounds[0].channel);
    EXPECT_EQ(1u, f.services.soundPlayer.sounds[0].soundId);
    EXPECT_FLOAT_EQ(25.0f, f.services.soundPlayer.sounds[0].volume);
    EXPECT_FALSE(pod.IsCollidable());
    EXPECT_EQ(6, f.UpdatesIn(pod, CollectableState_Disappearing::Instance()));
    EXPECT_FALSE(pod.IsInUse());
}
} // namespace
