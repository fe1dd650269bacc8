// The shared frame of the short-lived missiles: the row picks the frames, the end, the playfield rule and
// whether the missile moves itself; a state's steering acts before the move of the same frame.
#include "game/world/MissileState_AnimateThenFree.h"

#include "tests/game/world/WorldTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using world_test::WorldFixture;

// A state whose row each test sets; its steering adds steer to the missile's vx every frame.
class RowState : public MissileState_AnimateThenFree
{
public:
    explicit RowState(const AnimationDesign& design) : row(design) {}
    float steer = 0.0f;

protected:
    const AnimationDesign& Design() const override { return row; }
    void Steer(Missile& missile) const override { missile.vx += steer; }

private:
    const AnimationDesign& row;
};

Missile& Place(WorldFixture& f, MissileState& state, float x, float vx)
{
    Missile& m = *f.world->GetExplosions().FindFree();
    m.Reset();
    m.spriteSet = world_test::rockSet;
    m.x = x;
    m.y = 600.0f;
    m.SetState(state);
    m.vx = vx;
    return m;
}

TEST(MissileState_AnimateThenFreeTest, PlaysFromTheFirstFrameAndIsFreedOnTheLast)
{
    WorldFixture f;
    const AnimationDesign row = {world_test::shotSet, 2.0f, 0.5f, 5.0f, false, true, nullptr};
    RowState state(row);
    Missile& m = Place(f, state, 1000.0f, 0.0f);
    EXPECT_EQ(world_test::shotSet, m.spriteSet);
    EXPECT_EQ(2.0f, m.frame);
    for (int update = 1; update < 6; ++update)
    {
        m.Update();
        ASSERT_TRUE(m.IsInUse()) << "update " << update;
    }
    EXPECT_EQ(4.5f, m.frame);
    m.Update();
    EXPECT_FALSE(m.IsInUse()) << "freed as the last frame is reached";
}

TEST(MissileState_AnimateThenFreeTest, KeepsTheSpriteSetItWasLaunchedWith)
{
    WorldFixture f;
    const AnimationDesign row = {keepSpriteSet, 9.0f, 0.5f, 22.0f, false, true, nullptr};
    RowState state(row);
    Missile& m = Place(f, state, 1000.0f, 0.0f);
    EXPECT_EQ(world_test::rockSet, m.spriteSet);
    EXPECT_EQ(9.0f, m.frame);
}

struct RuleCase
{
    const char* name;
    bool freeOffPlayfield;
    bool moves;
    float x, vx;
    bool inUseAfter;
    float xAfter;
};

// One update each, well before the animation ends. Rock sprites are 64 wide, so -100 is off the left edge.
const RuleCase ruleCases[] = {
    {"on the playfield it moves", false, true, 1000.0f, 3.0f, true, 1003.0f},
    {"a carried missile never moves itself", false, false, 1000.0f, 3.0f, true, 1000.0f},
    {"off the playfield, freed at once when the row says so", true, true, -100.0f, -3.0f, false, 0.0f},
    {"off the playfield, plays on otherwise", false, true, -100.0f, -3.0f, true, -103.0f},
};

TEST(MissileState_AnimateThenFreeTest, PlayfieldAndMovementFollowTheRow)
{
    for (const RuleCase& c : ruleCases)
    {
        SCOPED_TRACE(c.name);
        WorldFixture f;
        const AnimationDesign row = {keepSpriteSet, 0.0f, 0.5f, 30.0f, c.freeOffPlayfield, c.moves, nullptr};
        RowState state(row);
        Missile& m = Place(f, state, c.x, c.vx);
        m.Update();
        EXPECT_EQ(c.inUseAfter, m.IsInUse());
        if (c.inUseAfter)
        {
            EXPECT_EQ(c.xAfter, m.x);
        }
    }
}

TEST(MissileState_AnimateThenFreeTest, SteeringActsBeforeTheMoveOfTheSameFrame)
{
    WorldFixture f;
    const AnimationDesign row = {keepSpriteSet, 0.0f, 0.5f, 30.0f, false, true, nullptr};
    RowState state(row);
    state.steer = 1.0f;
    Missile& m = Place(f, state, 1000.0f, 2.0f);
    m.Update();
    EXPECT_EQ(3.0f, m.vx);
    EXPECT_EQ(1003.0f, m.x);
}
} // namespace
