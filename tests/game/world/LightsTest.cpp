// The light helpers: each light's disc, radius and colours from the sprite's radius and brightness.
#include "game/world/EntityHelpers.h"

#include "support/RecordingView.h"
#include "tests/game/world/WorldTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using lumora::Colour;

// A sprite set id used only by this test and registered in the test itself.
constexpr int litSet = 30;

// One light-drawing helper per row, with the single disc call it should record. The draw function
// receives the entity, the view and the horizontal scroll.
struct LightCase
{
    const char* name;
    int frame;
    std::function<void(Entity&, lumora::IView&, float)> draw;
    // "DiscAdditive" (radial light) or "DiscModulate" (flare).
    const char* op;
    float radius;
    // Radial lights: centre and edge colour. Flares: centre and edge factor.
    Colour centre, edge;
    // These are checked only for DiscModulate rows. Additive rows leave them at 0.
    float centreFactor, edgeFactor;
};

// A 64 x 64 frame (s = 32) of brightness 0.4 (i).
const LightCase lightCases[] = {
    {"blue shot light", 0, DrawBlueShotLight, "DiscAdditive", 64.0f, {16, 32, 64}, {0, 1, 2}, 0, 0},
    {"soft light: a dimmer edge", 0, DrawSoftLight, "DiscAdditive", 64.0f, {26, 64, 51}, {0, 0, 0}, 0, 0},
    {"jet light at 60 percent", 0, DrawJetLight, "DiscAdditive", 96.0f, {10, 29, 38}, {0, 1, 1}, 0, 0},
    {"green light", 0, DrawGreenLight, "DiscAdditive", 80.0f, {19, 77, 38}, {0, 2, 1}, 0, 0},
    {"pod light",
     0,
     [](Entity& e, lumora::IView& v, float s) { DrawPodLight(e, v, s, 1.0f); },
     "DiscAdditive",
     68.0f,
     {61, 82, 82},
     {2, 2, 2},
     0,
     0},
    {"explosion light A, first frame twice as bright",
     0,
     [](Entity& e, lumora::IView& v, float s) { DrawExplosionLightA(e, v, s, 1.0f); },
     "DiscModulate",
     91.2f,
     {255, 255, 255},
     {255, 255, 255},
     1.4f,
     1.04f},
    {"explosion light A from frame 5 on",
     7,
     [](Entity& e, lumora::IView& v, float s) { DrawExplosionLightA(e, v, s, 1.5f); },
     "DiscModulate",
     86.4f,
     {255, 255, 255},
     {255, 255, 255},
     1.3f,
     1.03f},
    {"explosion light B",
     1,
     DrawExplosionLightB,
     "DiscModulate",
     96.0f + 0.72f * 32.0f,
     {255, 255, 255},
     {255, 255, 255},
     0.72f * 1.5f + 1.0f,
     0.72f * 0.05f + 1.0f},
    {"explosion light D, stronger early frames",
     2,
     DrawExplosionLightD,
     "DiscModulate",
     288.0f + 1.28f * 96.0f,
     {255, 255, 255},
     {255, 255, 255},
     2.28f,
     1.064f},
    {"fireball light",
     0,
     DrawFireballLight,
     "DiscModulate",
     60.0f + 0.4f * 20.0f,
     {255, 255, 255},
     {255, 255, 255},
     1.4f,
     1.02f},
};

// Every row is drawn from the same entity at (500, 300) with a scroll of 100. Radii and factors
// therefore depend only on the sprite and the row. The fireball row, for example, expects a radius
// of 60 + 20·0.4 = 68 and a centre factor of 1 + 0.4.
TEST(LightsTest, EachLightIsSizedAndColouredBySpriteAndBrightness)
{
    world_test::WorldFixture f;
    for (int frame = 0; frame < 8; ++frame)
        f.services.sprites.SetFrame(litSet, frame, {64, 64, 32, 32, {102, 102, 102}});
    // A minimal entity that cannot collide and has no mass. Only its position, frame and sprite
    // set matter to the light helpers.
    struct Lit : Entity
    {
        void Update() override {}
        void Draw(lumora::IView&, float) override {}
        void DrawLights(lumora::IView&, float) override {}
        bool IsCollidable() override { return false; }
        void OnCollision(Entity&, float) override {}
        float GetMass() override { return 0.0f; }
        float GetDamage() override { return 0.0f; }
    } lit;
    lit.SetWorld(*f.world);
    lit.spriteSet = litSet;
    lit.x = 500.0f;
    lit.y = 300.0f;

    for (const LightCase& c : lightCases)
    {
        SCOPED_TRACE(c.name);
        // The frame is set because some lights choose their strength by frame number, as in the
        // explosion A rows at frame 0 and frame 7.
        lit.frame = static_cast<float>(c.frame);
        // A new recording view for each row, so that the single expected call comes from this
        // row's draw only.
        lumora_test::RecordingView view;
        c.draw(lit, view, 100.0f);
        // Each helper must issue exactly one draw call. The ASSERT stops the row before
        // view.calls[0] is read when there is none.
        ASSERT_EQ(1u, view.calls.size());
        const auto& call = view.calls[0];
        EXPECT_EQ(c.op, call.op);
        EXPECT_FLOAT_EQ(400.0f, call.x) << "at x - scrollX";
        EXPECT_FLOAT_EQ(300.0f, call.y);
        EXPECT_NEAR(c.radius, call.radius, 1e-3f);
        EXPECT_EQ(c.centre.r, call.colour.r);
        EXPECT_EQ(c.centre.g, call.colour.g);
        EXPECT_EQ(c.centre.b, call.colour.b);
        EXPECT_EQ(c.edge.r, call.colour2.r);
        EXPECT_EQ(c.edge.g, call.colour2.g);
        EXPECT_EQ(c.edge.b, call.colour2.b);
        // The recorded op is compared as a string, because c.op is a plain character pointer.
        if (c.op == std::string("DiscModulate"))
        {
            EXPECT_NEAR(c.centreFactor, call.factor, 1e-4f);
            EXPECT_NEAR(c.edgeFactor, call.edgeFactor, 1e-4f);
        }
    }
}
} // namespace
