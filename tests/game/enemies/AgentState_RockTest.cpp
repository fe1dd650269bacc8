// Rocks: splitting scales and hit points, their sounds, mass, damage and collision outline, tumbling, and a
// full rock pool.
#include "game/enemies/AgentState_Rock.h"

#include "game/enemies/AgentState_GunTurret.h"
#include "support/RecordingView.h"
#include "tests/game/enemies/HeavyAgentFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using heavy_agent_test::HeavyAgentTest;

namespace
{
// Collects pointers to every rock slot in use, in slot order; a freed rock does not count.
std::vector<Agent*> RocksInUse(AgentManager& rocks)
{
    std::vector<Agent*> found;
    for (std::uint32_t i = 0; i < rocks.GetCount(); ++i)
        if (rocks.GetAgent(i).state->IsInUse())
            found.push_back(&rocks.GetAgent(i));
    return found;
}
} // namespace

// Each case splits a fresh rock at (1000, 500) with a 1000-point hit, larger than its 25 x scale
// hit points. Rocks up to scale 1 vanish whole; larger ones break into three.
TEST_F(HeavyAgentTest, RockSplitsIntoThreeSmallerRocksOnlyWhenLargerThanScaleOne)
{
    StartGame(0);
    const struct
    {
        float scale;
        std::size_t fragments;
        unsigned int channel;
    } cases[] = {{0.6f, 0, 5}, {1.0f, 0, 6}, {1.5f, 3, 6}, {2.4f, 3, 7}, {3.2f, 3, 7}};
    for (const auto& c : cases)
    {
        // Emptying the pool and the recorded sounds keeps the last case's fragments and sound out
        // of this one.
        world->GetRocks().ResetAll();
        services.soundPlayer.Clear();
        Agent* rock = CreateRock(*world, 1000.0f, 500.0f, 0.5f, 2.0f, c.scale, 85.0f);
        ASSERT_NE(rock, nullptr);
        EXPECT_FLOAT_EQ(rock->hitPoints, 25.0f * c.scale);
        EXPECT_EQ(rock->frame, 85.0f);

        rock->OnCollision(Ship(), 1000.0f);
        EXPECT_FALSE(rock->state->IsInUse()) << "a rock has no explosion state";
        const std::vector<Agent*> fragments = RocksInUse(world->GetRocks());
        ASSERT_EQ(fragments.size(), c.fragments) << "scale " << c.scale;
        for (Agent* f : fragments)
        {
            EXPECT_GE(f->scale, 0.45f * c.scale - 1e-4f);
            EXPECT_LE(f->scale, 0.55f * c.scale + 1e-4f);
            EXPECT_FLOAT_EQ(f->hitPoints, 25.0f * f->scale);
            EXPECT_EQ(f->state, &AgentState_Rock::Instance());
            // Thrown outwards from where the rock was, faster than it went.
            const float dx = f->x - 1000.0f;
            const float dy = f->y - 500.0f;
            EXPECT_GT(std::hypot(dx, dy), 1.0f);
            // The fragment's speed, measured against half of the 0.5 and 2.0 given to CreateRock,
            // must point away from the split point.
            EXPECT_GT((f->vx - 0.25f) * dx + (f->vy - 1.0f) * dy, 0.0f);
        }
        // Larger rocks sound louder and deeper on their own channel.
        ASSERT_GE(services.soundPlayer.sounds.size(), 1u);
        const auto& sound = services.soundPlayer.sounds.front();
        EXPECT_EQ(sound.channel, c.channel);
        EXPECT_EQ(sound.soundId, 8u);
        EXPECT_FLOAT_EQ(sound.volume, 35.0f * c.scale);
        // For scale 2.4 the pitch is (1/2.4 - 1)/1.5 + 1, about 0.61, and the volume 84; a rock of
        // 0.6 gets about 1.44 and 21.
        EXPECT_FLOAT_EQ(sound.pitch, (1.0f / c.scale - 1.0f) / 1.5f + 1.0f);
    }
}

// Damage is 25 x scale, except that a rock under scale 1 deals none in one-hit mode; mass grows
// with the cube, so scale 2 weighs 500.
TEST_F(HeavyAgentTest, RockMassDamageAndOutline)
{
    const struct
    {
        float scale;
        bool oneHitMode;
        float damage;
    } cases[] = {
        {0.9f, false, 22.5f},
        {0.9f, true, 0.0f}, // small fragments are harmless in one-hit mode
        {1.0f, true, 25.0f},
        {2.0f, false, 50.0f},
    };
    for (const auto& c : cases)
    {
        StartGame(0, c.oneHitMode);
        // The starting frame 173.6 lies in the third 80-frame shape, whose first frame is 160.
        Agent* rock = CreateRock(*world, 500.0f, 500.0f, 0.0f, 2.0f, c.scale, 173.6f);
        ASSERT_NE(rock, nullptr);
        EXPECT_FLOAT_EQ(rock->GetDamage(), c.damage) << "scale " << c.scale << " one-hit " << c.oneHitMode;
        EXPECT_FLOAT_EQ(rock->GetMass(), 62.5f * c.scale * c.scale * c.scale);
        // Collisions use the shape's first frame at 90 % size.
        EXPECT_EQ(rock->GetFrame(), 160.0f);
        EXPECT_FLOAT_EQ(rock->GetScale(), 0.9f * c.scale);
        EXPECT_TRUE(rock->IsCollidable());
    }
}

TEST_F(HeavyAgentTest, RockTumblesWithinItsShapeAndAStoppedRockDriftsDown)
{
    StartGame(0);
    // With no speed and frame 159.9, at the end of the second shape, the tumble comes back to 80,
    // the start of the same shape, then moves on by 0.25.
    Agent* rock = CreateRock(*world, 500.0f, 500.0f, 0.0f, 0.0f, 1.2f, 159.9f);
    ASSERT_NE(rock, nullptr);
    rock->Update();
    EXPECT_EQ(rock->frame, 80.0f);
    rock->Update();
    EXPECT_FLOAT_EQ(rock->frame, 80.25f);
    // The stopped rock has picked up a downward speed of 0.02 over the two updates.
    EXPECT_FLOAT_EQ(rock->vy, 0.02f);

    // A rock that leaves the playfield frees its slot.
    rock->y = 1300.0f;
    rock->vy = 3.0f;
    rock->Update();
    EXPECT_FALSE(rock->state->IsInUse());
}

// Small rocks fill every slot, then the last one is made a scale-3 rock with 25 x 3 hit points.
// Its split finds no free slot, so only the rock itself goes.
TEST_F(HeavyAgentTest, RockSplitIntoAFullPoolDropsTheFragmentsSilently)
{
    StartGame(0);
    AgentManager& rocks = world->GetRocks();
    while (CreateRock(*world, 100.0f, 100.0f, 0.0f, 1.0f, 0.5f, 0.0f) != nullptr)
    {
    }
    EXPECT_EQ(InUse(rocks), rocks.GetCount());
    Agent& big = rocks.GetAgent(rocks.GetCount() - 1);
    big.scale = 3.0f;
    big.hitPoints = 75.0f;
    big.OnCollision(Ship(), 100.0f);
    EXPECT_FALSE(big.state->IsInUse());
    EXPECT_EQ(InUse(rocks), rocks.GetCount() - 1);
}

TEST_F(HeavyAgentTest, RandomRockFramesCoverAllThreeShapes)
{
    StartGame(0);
    bool seen[3] = {false, false, false};
    for (int i = 0; i < 300; ++i)
    {
        // All 300 draws must be whole frames from 0 to 239. Divided by 80 after RockShapeFrame,
        // they must land in each of the three shapes.
        const float frame = RandomRockFrame(*world);
        ASSERT_GE(frame, 0.0f);
        ASSERT_LE(frame, 239.0f);
        EXPECT_EQ(frame, std::trunc(frame));
        seen[RockShapeFrame(frame) / 80] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(HeavyAgentTest, RocksAreTintedBySizeAndTheTurretStandsOnItsRockBase)
{
    StartGame(0);
    const struct
    {
        float scale;
        lumora::Colour tint;
    } cases[] = {
        {0.9f, {0xFF, 0xB0, 0x60, 0xFF}},
        {1.0f, {0xFF, 0xC0, 0x80, 0xFF}},
        {1.99f, {0xFF, 0xC0, 0x80, 0xFF}},
        {2.0f, {0xFF, 0xD0, 0xA0, 0xFF}},
    };
    // Scales under 1, from 1 to below 2, and from 2 up each get their own tint; drawing with an
    // offset of 100 moves x from 500 to 400.
    for (const auto& c : cases)
    {
        lumora_test::RecordingView view;
        Agent* rock = CreateRock(*world, 500.0f, 300.0f, 0.0f, 1.0f, c.scale, 12.0f);
        ASSERT_NE(rock, nullptr);
        rock->Draw(view, 100.0f);
        ASSERT_EQ(view.calls.size(), 1u);
        EXPECT_EQ(view.calls[0].colour, c.tint) << "scale " << c.scale;
        EXPECT_EQ(view.calls[0].x, 400.0f);
        EXPECT_EQ(view.calls[0].frame, 12);
        // Frees the rock so that each case draws just one.
        rock->Reset();
    }

    lumora_test::RecordingView view;
    // The turret draws two sprites: first its base, at scale 2.8 in the tint of a medium rock,
    // then a second one turned to the turret's starting 180 degrees.
    Agent& turret = Place(world->GetRocks(), AgentState_GunTurret::Instance(), 700.0f, 300.0f);
    turret.Draw(view, 0.0f);
    ASSERT_EQ(view.calls.size(), 2u);
    EXPECT_EQ(view.calls[0].set, 23);
    EXPECT_EQ(view.calls[0].frame, 40);
    EXPECT_FLOAT_EQ(view.calls[0].scale, 2.8f);
    EXPECT_EQ(view.calls[0].colour, lumora::Colour(0xFF, 0xC0, 0x80, 0xFF));
    EXPECT_EQ(view.calls[1].set, 24);
    EXPECT_EQ(view.calls[1].angle, 180.0f);
}
