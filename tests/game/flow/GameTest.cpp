// Checks the game's start-up: what it registers and in which order, the loading bar, and the first screen.
#include "game/flow/Game.h"

#include "game/flow/FlowTestDoubles.h"
#include "game/assets/GameResources.h"
#include "support/RecordingForm.h"
#include "support/RecordingView.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

using flow_test::RecordingServices;
using lumora::Colour;
using lumora_test::RecordingView;

namespace
{
// Builds an opaque grey with equal channels. The cast keeps only the low 8 bits of level.
Colour Grey(int level)
{
    const auto v = static_cast<std::uint8_t>(level);
    return Colour(v, v, v, 255);
}

// One loading-bar expectation. loaded is how many announcements precede the drawn one. a and b are
// the greys where the upper band ends and the lower band begins.
struct BarCase
{
    unsigned loaded;
    // Expected bands; a width of 0 means the band is not drawn.
    float upperWidth;
    // The widths follow 800 * loaded / 52 minus twice the margin: 26 loads give 400 - 6 = 394, and
    // 0 loads give -6, so no band is drawn.
    float lowerWidth;
    // a runs from 96 at 0 loads to 192 at 52 loads, rounded. 26 loads give 96 + 48 = 144; 1 load
    // gives about 97.8, rounded to 98.
    int a;
    // b runs the same way from 64 to 128: 26 loads give 96, 49 loads give about 124.3, rounded to
    // 124.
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
        // The drawn announcement shows the count before itself: the bar reflects c.loaded, while
        // GetLoadedCount becomes c.loaded + 1.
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
        // A band is expected only where its width is positive, so the 0-load case expects the
        // frame gradient alone.
        const std::size_t bands = (c.upperWidth > 0.0f ? 1u : 0u) + (c.lowerWidth > 0.0f ? 1u : 0u);
        ASSERT_EQ(gradients.size(), 1u + bands);
        // The frame is drawn first, so it is always gradients[0], and any bands follow it.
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
        // Bands are inset by the margin of 3 from the frame's corner (400, 960). The upper band is
        // 7.5 high and the lower band starts at 963 + 7.5 = 970.5, which together fill the 42 - 6
        // = 36 inner height.
        EXPECT_FLOAT_EQ(upper.x, 403.0f);
        EXPECT_FLOAT_EQ(upper.y, 963.0f);
        EXPECT_NEAR(upper.w, c.upperWidth, 1e-3);
        EXPECT_FLOAT_EQ(upper.h, 7.5f);
        EXPECT_EQ(upper.colour, Grey(64));
        EXPECT_EQ(upper.colour2, Grey(48));
        // The upper band's bottom greys are the lower band's top greys, so the two bands meet at
        // the same a/b shade.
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

// The game's vocabulary, written out as the resource files and the texts shown to the player are named,
// independently of the game's own tables.
const char* const kSpriteSetNames[] = {
    "KelmoraLogo",  "GameLogo",         "Mouse",           "Pixel",           "Star",
    "PlayerShip",   "PlayerShot",       "PlayershotBlast", "PlayerExplosion", "PlayerJet",
    "Interceptor",  "MiniInterceptor",  "Bomber",          "Destroyer",       "Dreadnought",
    "PlasmaShot",   "PlasmaShotHoming", "ExplSmall",       "ExplMedium",      "Shrapnel",
    "FireballTiny", "EnergyPod",        "Nebulae",         "Rocks",           "GunTurret",
};
// Nine tracks, registered as music ids 0..8 in this order.
const char* const kMusicNames[] = {
    "Neptune",
    "Mars",
    "Uranus",
    "Saturn",
    "Mars_70s_DO_NOT_DISTRIBUTE",
    "Mars_140s_DO_NOT_DISTRIBUTE",
    "Mars_210s_DO_NOT_DISTRIBUTE",
    "Mars_280s_DO_NOT_DISTRIBUTE",
    "Mars_350s_DO_NOT_DISTRIBUTE",
};
// From sound 1: sound 0 means no sound.
const char* const kSoundNames[] = {
    "CollectionOrControlFocusChange",
    "PlayerShot",
    "PlayerBlast",
    "Interceptor",
    "InterceptorFlip",
    "Boss",
    "ExplSmall",
    "ExplMedium",
    "ExplLarge",
    "Plasma",
    "Missile",
    "MissileFlight",
    "PlasmaHit",
    "Shield",
    "Thump",
};
// One entry per string id, in id order. A nullptr skips the exact comparison, and the empty entry
// expects that id to read as an empty string.
const char* const kStrings[] = {
    "Up",
    "Down",
    "Left",
    "Right",
    "Fire Cannons",
    "Charge Up Bomb",
    "Pause / Menu",
    "Pilot: ",
    "press here if you're not ",
    "Start New Game",
    "Continue Game",
    "Player Profiles",
    "Controls",
    "Options",
    "High Scores",
    "Exit Game",
    "Newsletter",
    "Kelmora Games Website",
    "facebook",
    nullptr, // the maker's handle on the social network, checked on its own below
    "Are you sure you want to start a new game?",
    "Are you sure you want to quit the current game?",
    "Difficulty",
    "Space Slug",
    "Easy",
    "Normal",
    "Hard",
    "Insane",
    "Impossible",
    "", // left unset: reads as empty
    "Mode",
    "Default",
    "Hardcore (one hit kill)",
    "Start",
    "OK",
    "Cancel",
    "Yes",
    "No",
    "Are you sure you want\nto exit the game?",
    "Choose Pilot:",
    "<< Empty Slot >>",
    "Create New Pilot",
    "Rename",
    "Delete",
    "Please choose a pilot.",
    "Are you sure you want to\ndelete the selected pilot?",
    "Pilot Name cannot be blank.",
    "Pilot deletion failed.",
    "Pilot Name already exists.\n\nEnter a different name.",
    "Pilot Name already exists.\n\nEnter a different name.",
    "No spare slots.",
    "Enter Pilot Name:",
    "Pilot Name:",
    "Unable to read Pilot Profile",
    "Unable to write to Pilot Profile",
    "Controls",
    "Reset to Defaults",
    "Game Controller Dead Zone",
    "Sound Volume",
    "Music Volume",
    "Video Brightness",
    "Kelmora Newsletter",
    "Fill out your email address to receive the newsletter:",
    "You will be notified of new releases, updates and free bonus content.",
    "Your email address will not be shared with third parties.",
    "Send",
    "No Thanks",
    "Email address cannot be blank.",
    "Submission failed. Please try again.",
    "Game Over",
    "Awesome!",
    "No Lives Left",
    "Dreadnought Escaped",
    "Dreadnought Eliminated",
    "Lives Left Bonus",
    "New Hiscore!",
    "Play Again",
    "Main Menu",
    // The high-score table's texts follow the original ones.
    "H: High Scores",
    " place in the High Scores",
    "Unable to save the High Scores",
    "The High Scores file could not be read",
    "No games yet",
};

TEST(GameTest, RegistersEveryResourceInOrderAndDrawsTheBarBeforeEachLoad)
{
    RecordingServices services;
    RecordingView view;
    // With loadingView set, the recorder draws the loading bar into view at each announced load,
    // so the bar's growth can be checked afterwards.
    services.recorder.loadingView = &view;
    Game game;
    game.RegisterResources(services);

    EXPECT_EQ(services.recorder.allocated["sprite"], 25u);
    EXPECT_EQ(services.recorder.allocated["font"], 2u);
    EXPECT_EQ(services.recorder.allocated["music"], 9u);
    // Sixteen sound ids are allocated for fifteen names, because id 0 is kept for no sound.
    EXPECT_EQ(services.recorder.allocated["sound"], 16u);

    // Sprite sets 0..24, the menu font as 1, tracks 0..8, sounds 1..15: one announcement each, named as
    // the resource files are.
    std::vector<flow_test::Registration> expected;
    for (unsigned id = 0; id < std::size(kSpriteSetNames); ++id)
        expected.push_back({"sprite", id, kSpriteSetNames[id], id == 24 ? 4 : 0});
    // Two font ids are allocated, but only font 1 is announced as a load.
    expected.push_back({"font", 1, "menufont", 0});
    for (unsigned id = 0; id < std::size(kMusicNames); ++id)
        expected.push_back({"music", id, kMusicNames[id], 0});
    for (unsigned id = 0; id < std::size(kSoundNames); ++id)
        expected.push_back({"sound", id + 1, kSoundNames[id], 0});
    ASSERT_EQ(services.recorder.loads.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(services.recorder.loads[i].registry, expected[i].registry);
        EXPECT_EQ(services.recorder.loads[i].id, expected[i].id);
        EXPECT_EQ(services.recorder.loads[i].name, expected[i].name);
        EXPECT_EQ(services.recorder.loads[i].framesPerRotation, expected[i].framesPerRotation);
    }
    // 25 sprite sets + 1 font + 9 tracks + 15 sounds = 50 announcements.
    EXPECT_EQ(game.GetLoadedCount(), 50u);

    // The bar grows at every load and is never full: it shows the count before the current file.
    float previousWidth = -1.0f;
    float lastWidth = 0.0f;
    for (const auto& g : view.Only("Gradient"))
    {
        // Only lower bands sit at y 970.5, so this picks one width per drawn bar. The first load,
        // with 0 before it, draws no band.
        if (g.y != 970.5f)
            continue;
        // previousWidth starts at -1, so the first band always passes, and every later one must be
        // strictly wider.
        EXPECT_GT(g.w, previousWidth);
        previousWidth = lastWidth = g.w;
    }
    // The last load has 49 before it: 800 * 49 / 52 - 6 is about 747.8, short of the full inner
    // width of 794.
    EXPECT_NEAR(lastWidth, 49.0f * 800.0f / 52.0f - 6.0f, 1e-3);
    EXPECT_LT(lastWidth, 794.0f);

    // Every text, exactly; 19 names the maker's account after a fixed opening.
    ASSERT_EQ(services.strings.GetSize(), std::size(kStrings));
    for (unsigned id = 0; id < std::size(kStrings); ++id)
    {
        if (kStrings[id] == nullptr)
            continue;
        EXPECT_EQ(services.strings.Get(static_cast<int>(id)), kStrings[id]) << "string " << id;
    }
    const std::string social = services.strings.Get(19);
    // rfind from position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(social.rfind("Twitter @", 0), 0u) << social;
    EXPECT_GT(social.size(), std::string("Twitter @").size()) << "a handle follows the at sign";
    // Position 8 is the at sign in "Twitter @", so the handle after it must contain no space.
    EXPECT_EQ(social.find(' ', 8), std::string::npos) << social;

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

// One first-screen case: the pilots listed on disk, which of them fail to open, the screen
// expected, and the pilots the chooser tried to open, in order.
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
    // A pilot is opened only when it is the only one. Two pilots lead to the list without opening
    // either, and a single unreadable pilot leads to the list after one attempt.
    const FirstScreenCase cases[] = {
        {"no pilot", {}, {}, "new pilot", {}},
        {"one readable pilot", {"Ace"}, {}, "main menu", {"Ace"}},
        {"one unreadable pilot", {"Ace"}, {"Ace"}, "pilot list", {"Ace"}},
        {"two pilots", {"Ace", "Bee"}, {}, "pilot list", {}},
    };
    // The forms live outside the loop and the chosen screen is matched by address, so each must
    // keep one fixed identity across the cases.
    lumora_test::RecordingForm newPilot, mainMenu, pilotList;
    for (const FirstScreenCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        flow_test::FakeProfiles profiles;
        profiles.names = c.pilots;
        profiles.unreadable = c.unreadable;
        lumora::GameState* chosen = Game::ChooseFirstScreen(profiles, &newPilot, &mainMenu, &pilotList);
        // "other" catches a result that is none of the three forms offered.
        const std::string name = chosen == &newPilot    ? "new pilot"
                                 : chosen == &mainMenu  ? "main menu"
                                 : chosen == &pilotList ? "pilot list"
                                                        : "other";
        EXPECT_EQ(name, c.expected);
        EXPECT_EQ(profiles.opened, c.opened);
    }
}
} // namespace
