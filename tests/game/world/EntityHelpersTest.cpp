// The shared entity helpers: bounce, playfield test, animation, launches, bursts, movement and colour
// scaling.
#include "game/world/EntityHelpers.h"

#include "game/world/MissileManager.h"
#include "tests/game/world/WorldTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using world_test::WorldFixture;

// A plain body with a chosen mass, for the helpers that only need position, velocity and mass.
class Body : public Entity
{
public:
    // The mass given here is what GetMass returns, so a mass of 0 reaches the massless branch of
    // Bounce; every other override is a no-op because the helpers only read position, velocity and
    // mass.
    explicit Body(float mass = 1.0f) : mass(mass) {}
    void Update() override {}
    void Draw(lumora::IView&, float) override {}
    void DrawLights(lumora::IView&, float) override {}
    bool IsCollidable() override { return true; }
    void OnCollision(Entity&, float) override {}
    float GetMass() override { return mass; }
    float GetDamage() override { return 0.0f; }
    float mass;
};

// One collision per row: where each body sits and how it moves, its mass, the restitution passed
// to Bounce, the value Bounce should return and the velocities expected afterwards, which equal
// the starting ones whenever no bounce happens.
struct BounceCase
{
    const char* name;
    float ax, ay, avx, avy, massA;
    float bx, by, bvx, bvy, massB;
    float restitution;
    bool bounced;
    float avxAfter, avyAfter, bvxAfter, bvyAfter;
};

// For example, "light hits heavy at rest" has mass 1 at speed 2 striking mass 3 at rest,
// elastically: afterwards a moves at -1 and b at 1, so momentum stays 1·2 = 1·(-1) + 3·1 and
// energy stays 2. With "half restitution" a closing speed of 4 leaves them parting at 2. Equal
// velocities ("keeping distance") still count as approaching, and a zero mass on either side stops
// both bodies.
const BounceCase bounceCases[] = {
    {"head-on equal masses swap", 0, 0, 1, 0, 1, 10, 0, -1, 0, 1, 1.0f, true, -1, 0, 1, 0},
    {"moving apart is left alone", 0, 0, -1, 0, 1, 10, 0, 1, 0, 1, 1.0f, false, -1, 0, 1, 0},
    {"apart vertically is left alone", 0, 0, 0, -2, 1, 0, 10, 0, 3, 1, 1.0f, false, 0, -2, 0, 3},
    {"light hits heavy at rest", 0, 0, 2, 0, 1, 10, 0, 0, 0, 3, 1.0f, true, -1, 0, 1, 0},
    {"half restitution", 0, 0, 2, 0, 1, 10, 0, -2, 0, 1, 0.5f, true, -1, 0, 1, 0},
    {"both axes exchange", 0, 0, 1, 2, 1, 5, 5, -3, -4, 1, 1.0f, true, -3, -4, 1, 2},
    {"keeping distance counts as approaching", 0, 0, 0, 1, 1, 10, 0, 0, 1, 1, 1.0f, true, 0, 1, 0, 1},
    {"massless a stops both", 0, 0, 1, 0, 0, 10, 0, -1, 0, 1, 1.0f, true, 0, 0, 0, 0},
    {"massless b stops both", 0, 0, 1, 1, 2, 10, 0, -1, 0, -1, 1.0f, true, 0, 0, 0, 0},
};

TEST(EntityHelpersTest, BounceExchangesVelocitiesOnlyWhenApproaching)
{
    for (const BounceCase& c : bounceCases)
    {
        // SCOPED_TRACE adds the row's name to any failure inside this iteration, so a failing row
        // can be found in the table.
        SCOPED_TRACE(c.name);
        Body a(c.massA);
        Body b(c.massB);
        a.x = c.ax, a.y = c.ay, a.vx = c.avx, a.vy = c.avy;
        b.x = c.bx, b.y = c.by, b.vx = c.bvx, b.vy = c.bvy;
        // The return value tells whether the bodies were approaching and so exchanged velocity.
        // The velocity checks below hold in both cases.
        EXPECT_EQ(c.bounced, Bounce(a, b, c.restitution));
        EXPECT_FLOAT_EQ(c.avxAfter, a.vx);
        EXPECT_FLOAT_EQ(c.avyAfter, a.vy);
        EXPECT_FLOAT_EQ(c.bvxAfter, b.vx);
        EXPECT_FLOAT_EQ(c.bvyAfter, b.vy);
        EXPECT_FLOAT_EQ(c.ax, a.x) << "a bounce changes velocities only";
    }
}

// The restitution of 0.8 makes this bounce inelastic, yet momentum on each axis must still be
// conserved to within 1e-5, because the impulses on the two bodies are equal and opposite.
TEST(EntityHelpersTest, ElasticBounceKeepsMomentum)
{
    Body a(2.0f);
    Body b(5.0f);
    a.vx = 3.0f, a.vy = -1.0f;
    b.x = 20.0f, b.vx = -2.0f, b.vy = 0.5f;
    // Here px = 2·3 + 5·(-2) = -4 and py = 2·(-1) + 5·0.5 = 0.5, measured before the bounce.
    const float px = 2.0f * a.vx + 5.0f * b.vx;
    const float py = 2.0f * a.vy + 5.0f * b.vy;
    ASSERT_TRUE(Bounce(a, b, 0.8f));
    EXPECT_NEAR(px, 2.0f * a.vx + 5.0f * b.vx, 1e-5f);
    EXPECT_NEAR(py, 2.0f * a.vy + 5.0f * b.vy, 1e-5f);
}

// One body position and velocity, and whether IsInPlayfield should accept it.
struct PlayfieldCase
{
    float x, y, vx, vy;
    bool inPlay;
};

// A 64 x 64 frame: out means beyond an edge by 64 and not coming back.
const PlayfieldCase playfieldCases[] = {
    {-100, 600, 1, 0, true},        {-100, 600, -1, 0, false},     {-100, 600, 0, 0, false},
    {-64, 600, -1, 0, true},        {2080 + 65, 600, 1, 0, false}, {2080 + 65, 600, 0, 0, true},
    {2080 + 65, 600, -1, 0, true},  {1000, -65, 0, 0, false},      {1000, -65, 0, 1, true},
    {1000, 1200 + 65, 0, 1, false}, {1000, 1200 + 65, 0, 0, true}, {1000, 600, 0, 0, true},
};

// The playfield edges in these rows lie at 0 and 2080 across and at 0 and 1200 down. At x = -100,
// past the 64-unit margin, a body is in play only while moving right, and x = -64 on the margin
// itself is still in play. A still body past the left or top margin counts as out, while one past
// the right or bottom margin counts as in.
TEST(EntityHelpersTest, IsInPlayfieldAllowsObjectsOutsideMovingBackIn)
{
    WorldFixture f;
    // The cases lie just inside or outside a 64-unit rock's margin.
    f.services.sprites.AddSet(world_test::rockSet, 240, 64, 64);
    Body body;
    // IsInPlayfield needs the world and the sprite set, because the margin comes from the rock
    // sprite's size.
    body.SetWorld(*f.world);
    body.spriteSet = world_test::rockSet;
    for (const PlayfieldCase& c : playfieldCases)
    {
        body.x = c.x, body.y = c.y, body.vx = c.vx, body.vy = c.vy;
        EXPECT_EQ(c.inPlay, IsInPlayfield(body)) << c.x << ", " << c.y << " moving " << c.vx << ", " << c.vy;
    }
}

// AnimateForward returns true once the frame reaches the end. Steps of 0 or less return false and
// leave the frame alone. From 28, a step of 1.5 gives 29.5 (false). The next step would give 31,
// which is held at 30 (true).
TEST(EntityHelpersTest, AnimationStopsAtItsEndAndIgnoresNonPositiveSteps)
{
    Body body;
    body.frame = 28.0f;
    EXPECT_FALSE(AnimateForward(body, 0.0f, 30.0f));
    EXPECT_FALSE(AnimateForward(body, -1.0f, 30.0f));
    EXPECT_FLOAT_EQ(28.0f, body.frame);
    EXPECT_FALSE(AnimateForward(body, 1.5f, 30.0f));
    EXPECT_TRUE(AnimateForward(body, 1.5f, 30.0f));
    EXPECT_FLOAT_EQ(30.0f, body.frame);

    body.frame = 1.0f;
    // A negative step is ignored here as well. From 1, a step of 2 would reach -1, which is held
    // at the end 0, and the call returns true.
    EXPECT_FALSE(AnimateBackward(body, -0.5f, 0.0f));
    EXPECT_TRUE(AnimateBackward(body, 2.0f, 0.0f));
    EXPECT_FLOAT_EQ(0.0f, body.frame);
}

TEST(EntityHelpersTest, MovementHelpers)
{
    Body body;
    body.vx = 5.0f, body.vy = -0.5f;
    // Each component moves towards 0 by its own amount and stops there: vx goes 5 - 2 = 3, and vy
    // goes from -0.5 by 1, stopping at 0.
    body.Decelerate(2.0f, 1.0f);
    EXPECT_FLOAT_EQ(3.0f, body.vx);
    EXPECT_FLOAT_EQ(0.0f, body.vy) << "never crosses 0";
    body.vx = -0.2f, body.vy = 4.0f;
    body.Decelerate(1.0f, 0.0f);
    EXPECT_FLOAT_EQ(0.0f, body.vx);
    EXPECT_FLOAT_EQ(4.0f, body.vy) << "a non-positive amount leaves the component alone";

    body.vx = -20.0f, body.vy = 20.0f;
    // Each axis is limited to its own bound with its sign kept, so -20 becomes -10 and 20 becomes
    // 3.
    body.ClampVelocity(10.0f, 3.0f);
    EXPECT_FLOAT_EQ(-10.0f, body.vx);
    EXPECT_FLOAT_EQ(3.0f, body.vy);

    body.vx = body.vy = 0.0f;
    // Accelerate adds the amount along an angle in degrees measured clockwise from up.
    body.Accelerate(90.0f, 2.0f);
    EXPECT_NEAR(2.0f, body.vx, 1e-5f) << "90 degrees points right";
    EXPECT_NEAR(0.0f, body.vy, 1e-5f);

    Body centre;
    centre.x = 100.0f, centre.y = 100.0f;
    // The body goes the given distance from the centre at the given angle, so angle 0 puts it at y
    // = 100 - 50.
    body.PlaceAround(centre, 0.0f, 50.0f);
    EXPECT_NEAR(100.0f, body.x, 1e-4f);
    EXPECT_NEAR(50.0f, body.y, 1e-4f) << "0 degrees is up";
}

TEST(EntityHelpersTest, LaunchesSetParentPositionStateAndAim)
{
    WorldFixture f;
    Body source;
    source.x = 100.0f, source.y = 500.0f;
    Body target;
    // The distance is 500 and the unit aim is (0.6, -0.8), so speed 10 gives a velocity of (6,
    // -8).
    target.x = 400.0f, target.y = 100.0f; // 300 right, 400 up: a 3-4-5 triangle
    Missile& missile = *f.world->GetAgentMissiles().FindFree();

    // The launch records the source as parent, sets the state and runs its Enter, which gives the
    // missile the shot sprite set.
    LaunchAimed(missile, source, target, 10.0f, world_test::TestShotState::Instance());
    EXPECT_EQ(&source, missile.parent);
    EXPECT_EQ(&world_test::TestShotState::Instance(), missile.state);
    EXPECT_EQ(world_test::shotSet, missile.spriteSet) << "Enter ran";
    EXPECT_NEAR(6.0f, missile.vx, 1e-4f);
    EXPECT_NEAR(-8.0f, missile.vy, 1e-4f);

    // This launch starts the missile 50 units along the aim: x = 100 + 0.6·50 = 130, y = 500 -
    // 0.8·50 = 460.
    LaunchAimedFrom(missile, source, target, 10.0f, 50.0f, world_test::TestShotState::Instance());
    EXPECT_NEAR(130.0f, missile.x, 1e-3f);
    EXPECT_NEAR(460.0f, missile.y, 1e-3f);

    // LaunchAt takes an absolute position and leaves the missile without a parent.
    LaunchAt(missile, 7.0f, 8.0f, 180.0f, 4.0f, world_test::TestShotState::Instance());
    EXPECT_EQ(nullptr, missile.parent);
    EXPECT_FLOAT_EQ(7.0f, missile.x);
    EXPECT_NEAR(0.0f, missile.vx, 1e-5f);
    EXPECT_NEAR(4.0f, missile.vy, 1e-5f) << "180 degrees points down";
}

TEST(EntityHelpersTest, BurstsRoundTheCountAndStopWhenThePoolIsFull)
{
    WorldFixture f;
    MissileManager& shrapnel = f.world->GetShrapnel();
    Body source;
    source.SetWorld(*f.world);
    source.x = 300.0f, source.y = 400.0f;

    // The three pieces take the lowest shrapnel slots, 0 to 2, and start at the source's position.
    SpawnBurst(source, 2.6f, world_test::TestShotState::Instance());
    for (std::uint32_t i = 0; i < 3; ++i)
        EXPECT_TRUE(shrapnel.GetMissile(i).IsInUse()) << i;
    EXPECT_FALSE(shrapnel.GetMissile(3).IsInUse()) << "2.6 rounds to three";
    EXPECT_FLOAT_EQ(300.0f, shrapnel.GetMissile(0).x);

    // A count of 1 puts one piece in slot 3, the next free slot, with the scale 0.5. The final
    // argument 3.0 is not checked here.
    SpawnBurstScaled(source, 1.0f, world_test::TestShotState::Instance(), 0.5f, 3.0f);
    EXPECT_FLOAT_EQ(0.5f, shrapnel.GetMissile(3).scale);

    // A count of 1000 uses up every slot in the pool. The burst after it must return without a
    // crash, and the pool stays full.
    SpawnBurst(source, 1000.0f, world_test::TestShotState::Instance());
    EXPECT_EQ(nullptr, shrapnel.FindFree());
    SpawnBurst(source, 5.0f, world_test::TestShotState::Instance()); // a full pool drops it silently
    EXPECT_EQ(nullptr, shrapnel.FindFree());
}

TEST(EntityHelpersTest, PoolsTakeTheLowestFreeSlotAndOwnTheirIdRangeAndWorld)
{
    WorldFixture f;
    // The pool has 5 missiles whose ids start at 40. GetEndId is one past the last id, 40 + 5 =
    // 45, and an argument of 5 to GetEntity yields null.
    MissileManager pool(*f.world, 5, 40);
    EXPECT_EQ(40u, pool.GetFirstId());
    EXPECT_EQ(45u, pool.GetEndId());
    EXPECT_EQ(nullptr, pool.GetEntity(5));
    for (std::uint32_t i = 0; i < pool.GetCount(); ++i)
        EXPECT_EQ(f.world.get(), &pool.GetMissile(i).GetWorld());

    // Giving a missile a state puts it in use, so with slots 0 and 2 taken FindFree returns slot
    // 1. Freeing slot 0 makes it the lowest free slot again.
    pool.GetMissile(0).SetState(world_test::TestShotState::Instance());
    pool.GetMissile(2).SetState(world_test::TestShotState::Instance());
    EXPECT_EQ(&pool.GetMissile(1), pool.FindFree());
    pool.GetMissile(0).Free();
    EXPECT_EQ(&pool.GetMissile(0), pool.FindFree());
}

TEST(EntityHelpersTest, ScoreOfAMissileGoesToItsParent)
{
    struct Scorer : Body
    {
        void AddScore(std::uint32_t points) override { total += points; }
        std::uint32_t total = 0;
    } ship;
    Missile shot;
    // A missile passes score on to its parent.
    shot.AddScore(10); // no parent: nothing happens
    shot.parent = &ship;
    shot.AddScore(25);
    EXPECT_EQ(25u, ship.total);
}

TEST(EntityHelpersTest, ScaleColourRoundsAndCaps)
{
    // The scale is a percentage: 250 multiplies each channel by 2.5, so 40 → 100, 80 → 200, and
    // 160 → 400, which is capped at 255. Alpha is kept as it is. At 2.5 the factor is 0.025,
    // giving 1, 2 and 4, and the default alpha of 255 is kept.
    const lumora::Colour c = ScaleColour(lumora::Colour(0x28, 0x50, 0xA0, 7), 250.0f);
    EXPECT_EQ(lumora::Colour(100, 200, 255, 7), c);
    EXPECT_EQ(lumora::Colour(1, 2, 4, 255), ScaleColour(lumora::Colour(0x28, 0x50, 0xA0), 2.5f));
}
} // namespace
