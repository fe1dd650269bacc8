// Checks the game's start-up: what it registers and in which order, the loading bar, and the first screen.
#include "game/flow/Game.h"

#include "game/flow/FlowTestDoubles.h"
#include "game/flow/GameResources.h"
#include "support/RecordingForm.h"
#include "support/RecordingView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using flow_test::RecordingServices;
using lumora::Colour;
using lumora_test::RecordingView;

namespace
{
Colour Grey(int level)
{
    const auto v = static_cast<std::uint8_t>(level);
    return Colour(v, v, v, 255);
}

struct BarCase
{
    unsigned loaded;
    // Expected bands; a width of 0 means the band is not drawn.
    float upperWidth;
    float lowerWidth;
    int a;
    int b;
};

// A 1600 x 1200 screen: the frame is at (400, 960), 800 x 42; the margin is 3.
const BarCase kBarCases[] = {
    {0, 0.0f, 0.0f, 96, 64},
    {1, 800.0f / 52.0f - 6.0f, 800.0f / 52.0f - 6.0f, 98, 65},
    {26, 394.0f, 394.0f, 144, 96},
    {49, 800.0f * 49.0f / 52.0f - 6.0f, 49.0f * 800.0f / 52.0f - 6.0f, 186, 124},
    // More announcements than expected: the bar stays full.
    {60, 794.0f, 794.0f, 192, 128},
};

TEST(GameTest, LoadingBarGrowsWithTheLoadsAnnouncedBeforeThisOne)
{
    for (const BarCase& c : kBarCases)
    {
        SCOPED_TRACE(c.loaded);
        lumora_test::FakeGameServices services;
        RecordingView view;
        Game game;
        game.SetServices(services);
        // Bring the count to c.loaded without drawing.
        for (unsigned i = 0; i < c.loaded; ++i)
            game.OnResourceLoading(nullptr, "");
        ASSERT_EQ(game.GetLoadedCount(), c.loaded);
        game.OnResourceLoading(&view, "Anything");
        EXPECT_EQ(game.GetLoadedCount(), c.loaded + 1);

        ASSERT_GE(view.calls.size(), 2u);
        EXPECT_EQ(view.calls[0].op, "Clear");
        EXPECT_EQ(view.calls[0].colour, Colour(0, 0, 0, 255));
        // The maker's logo, centred, enlarged.
        const auto logos = view.Only("SpriteRotated");
        ASSERT_EQ(logos.size(), 1u);
        EXPECT_EQ(logos[0].set, SpriteKelmoraLogo);
        EXPECT_EQ(logos[0].frame, 0);
        EXPECT_FLOAT_EQ(logos[0].x, 800.0f);
        EXPECT_FLOAT_EQ(logos[0].y, 600.0f);
        EXPECT_FLOAT_EQ(logos[0].scale, 1.6f);
        const auto gradients = view.Only("Gradient");
        const std::size_t bands = (c.upperWidth > 0.0f ? 1u : 0u) + (c.lowerWidth > 0.0f ? 1u : 0u);
        ASSERT_EQ(gradients.size(), 1u + bands);
        const auto& frame = gradients[0];
        EXPECT_FLOAT_EQ(frame.x, 400.0f);
        EXPECT_FLOAT_EQ(frame.y, 960.0f);
        EXPECT_FLOAT_EQ(frame.w, 800.0f);
        EXPECT_FLOAT_EQ(frame.h, 42.0f);
        EXPECT_EQ(frame.colour, Grey(16));
        EXPECT_EQ(frame.colour2, Grey(12));
        EXPECT_EQ(frame.colour3, Grey(64));
        EXPECT_EQ(frame.colour4, Grey(48));
        if (bands == 0)
            continue;
        const auto& upper = gradients[1];
        EXPECT_FLOAT_EQ(upper.x, 403.0f);
        EXPECT_FLOAT_EQ(upper.y, 963.0f);
        EXPECT_NEAR(upper.w, c.upperWidth, 1e-3);
        EXPECT_FLOAT_EQ(upper.h, 7.5f);
        EXPECT_EQ(upper.colour, Grey(64));
        EXPECT_EQ(upper.colour2, Grey(48));
        EXPECT_EQ(upper.colour3, Grey(c.a));
        EXPECT_EQ(upper.colour4, Grey(c.b));
        const auto& lower = gradients[2];
        EXPECT_FLOAT_EQ(lower.x, 403.0f);
        EXPECT_FLOAT_EQ(lower.y, 970.5f);
        EXPECT_NEAR(lower.w, c.lowerWidth, 1e-3);
        EXPECT_FLOAT_EQ(lower.h, 28.5f);
        EXPECT_EQ(lower.colour, Grey(c.a));
        EXPECT_EQ(lower.colour2, Grey(c.b));
        EXPECT_EQ(lower.colour3, Grey(32));
        EXPECT_EQ(lower.colour4, Grey(24));
    }
}

TEST(GameTest, RegistersEveryResourceInOrderAndDrawsTheBarBeforeEachLoad)
{
    RecordingServices services;
    RecordingView view;
    services.recorder.loadingView = &view;
    Game game;
    game.RegisterResources(services);

    EXPECT_EQ(services.recorder.allocated["sprite"], 25u);
    EXPECT_EQ(services.recorder.allocated["font"], 2u);
    EXPECT_EQ(services.recorder.allocated["music"], 9u);
    EXPECT_EQ(services.recorder.allocated["sound"], 16u);

    // Sprite sets 0..24, the menu font as 1, tracks 0..8, sounds 1..15: one announcement each.
    std::vector<flow_test::Registration> expected;
    for (unsigned id = 0; id < 25; ++id)
        expected.push_back({"sprite", id, GameResources::spriteSets[id].name, id == 24 ? 4 : 0});
    expected.push_back({"font", 1, "menufont", 0});
    for (unsigned id = 0; id < 9; ++id)
        expected.push_back({"music", id, GameResources::musicNames[id], 0});
    for (unsigned id = 1; id < 16; ++id)
        expected.push_back({"sound", id, GameResources::soundNames[id], 0});
    ASSERT_EQ(services.recorder.loads.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(services.recorder.loads[i].registry, expected[i].registry);
        EXPECT_EQ(services.recorder.loads[i].id, expected[i].id);
        EXPECT_EQ(services.recorder.loads[i].name, expected[i].name);
        EXPECT_EQ(services.recorder.loads[i].framesPerRotation, expected[i].framesPerRotation);
    }
    EXPECT_EQ(game.GetLoadedCount(), 50u);
    EXPECT_STREQ(services.recorder.loads[24].name.c_str(), "GunTurret");
    EXPECT_EQ(services.recorder.loads[34].name, "Mars_350s_DO_NOT_DISTRIBUTE");

    // The bar grows at every load and is never full: it shows the count before the current file.
    float previousWidth = -1.0f;
    float lastWidth = 0.0f;
    for (const auto& g : view.Only("Gradient"))
    {
        if (g.y != 970.5f)
            continue;
        EXPECT_GT(g.w, previousWidth);
        previousWidth = lastWidth = g.w;
    }
    EXPECT_NEAR(lastWidth, 49.0f * 800.0f / 52.0f - 6.0f, 1e-3);
    EXPECT_LT(lastWidth, 794.0f);

    // Strings: 78 of them, 29 empty, 48 and 49 the same text.
    EXPECT_EQ(services.strings.GetSize(), 78u);
    EXPECT_EQ(services.strings.Get(29), "");
    EXPECT_EQ(services.strings.Get(0), "Up");
    EXPECT_EQ(services.strings.Get(7), "Pilot: ");
    EXPECT_EQ(services.strings.Get(45), "Are you sure you want to\ndelete the selected pilot?");
    EXPECT_EQ(services.strings.Get(48), services.strings.Get(49));
    EXPECT_EQ(services.strings.Get(77), "Main Menu");

    // Default bindings: the keyboard set, then the controller set, both naming the game controls 0..6.
    const int codes[14] = {77, 78, 75, 76, 33, 34, 100, 128, 129, 126, 127, 94, 95, 101};
    lumora::ICustomControlResource& controls = *services.GetCustomControlResource();
    for (int id = 0; id < 14; ++id)
    {
        SCOPED_TRACE(id);
        EXPECT_EQ(controls.GetCode(id), codes[id]);
        EXPECT_EQ(controls.GetNameId(id), id % 7);
    }
}

struct FirstScreenCase
{
    const char* what;
    std::vector<std::string> pilots;
    std::vector<std::string> unreadable;
    const char* expected;
    std::vector<std::string> opened;
};

TEST(GameTest, FirstScreenFollowsThePilotsOnDisk)
{
    const FirstScreenCase cases[] = {
        {"no pilot", {}, {}, "new pilot", {}},
        {"one readable pilot", {"Ace"}, {}, "main menu", {"Ace"}},
        {"one unreadable pilot", {"Ace"}, {"Ace"}, "pilot list", {"Ace"}},
        {"two pilots", {"Ace", "Bee"}, {}, "pilot list", {}},
    };
    lumora_test::RecordingForm newPilot, mainMenu, pilotList;
    for (const FirstScreenCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        flow_test::FakeProfiles profiles;
        profiles.names = c.pilots;
        profiles.unreadable = c.unreadable;
        lumora::GameState* chosen = Game::ChooseFirstScreen(profiles, &newPilot, &mainMenu, &pilotList);
        const std::string name = chosen == &newPilot    ? "new pilot"
                                 : chosen == &mainMenu  ? "main menu"
                                 : chosen == &pilotList ? "pilot list"
                                                        : "other";
        EXPECT_EQ(name, c.expected);
        EXPECT_EQ(profiles.opened, c.opened);
    }
}
} // namespace
