// Display manager: window sizes, drawing primitives read back from the frame, brightness, transform,
// pointer, event delivery and screenshots.
#include "engine/display/DisplayManager.h"

#include "engine/display/DisplayTestSupport.h"
#include "engine/graphics/BitmapImage.h"
#include "engine/graphics/OpenGLSprite.h"
#include "engine/graphics/OpenGLUtility.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/input/FakeInputDevices.h"
#include "engine/profiles/PlayerProfileConfigSection.h"
#include "support/TestDisplay.h"
#include "tests/engine/system/ScopedFileSizeLimit.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <SFML/OpenGL.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace display_test;
using lumora::Colour;
using lumora::DisplayManager;

namespace
{
// Every test draws in virtual units whose height is fixed at this value; the width follows the
// window's aspect, so the fixture's 640 x 480 window is 1600 units wide.
constexpr float virtualHeight = 1200.0f;
// Blending and rasterisation round each channel, so a probe may miss the exact value by a few
// steps: white at alpha 128 over black lands near 128, not exactly on it.
constexpr int tolerance = 3;

// Checks each channel on its own against the same tolerance; the label goes into every failure
// message, so a probe inside a loop still names the case that failed.
void ExpectPixelNear(const Pixel& actual, int r, int g, int b, const std::string& where)
{
    EXPECT_NEAR(actual.r, r, tolerance) << where;
    EXPECT_NEAR(actual.g, g, tolerance) << where;
    EXPECT_NEAR(actual.b, b, tolerance) << where;
}

// One 640 x 480 window per test (4:3, so 1600 x 1200 units; one unit is 0.4 pixels).
class DisplayWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        DISPLAY_TEST_REQUIRE_DISPLAY();
        // The arguments are windowed and not forced to 720 lines, the same choice as the
        // FourByThree mode case, which yields the 640 x 480 viewport the pixel probes below
        // assume.
        ASSERT_TRUE(display.Create("Display test", virtualHeight, true, false));
        // Every test starts at neutral brightness unless it is about brightness.
        display.SetBrightness(50.0f);
    }

    // Maps virtual units to window pixels by floor over the current viewport: (800, 600) in a 1600
    // x 1200 screen on 640 x 480 pixels reads pixel (320, 240).
    Pixel At(float x, float y) { return ReadVirtualPixel(x, y, display.GetWidth(), display.GetHeight()); }

    // The fixture builds a new DisplayManager for each test, so window size, transform and
    // brightness never carry over from one test to the next.
    DisplayManager display;
};

// One way of opening the window, with the viewport size it must end up with.
struct WindowModeCase
{
    const char* name;
    bool windowed;
    // Per the cases below, this only changes the window size when windowed is true; full screen
    // always takes the desktop's size.
    bool force720;
    int width;  // 0: the desktop's
    int height; // 0: the desktop's
};

class DisplayWindowModeTest : public testing::TestWithParam<WindowModeCase>
{
};

TEST_P(DisplayWindowModeTest, VirtualWidthFollowsTheWindowAspect)
{
    DISPLAY_TEST_REQUIRE_DISPLAY();
    const WindowModeCase& mode = GetParam();
    // The full-screen cases compare against the real monitor, so the expected size is read from
    // the desktop rather than written into the case.
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    const int width = mode.width != 0 ? mode.width : static_cast<int>(desktop.width);
    const int height = mode.height != 0 ? mode.height : static_cast<int>(desktop.height);

    DisplayManager display;
    ASSERT_TRUE(display.Create("Display test", virtualHeight, mode.windowed, mode.force720));
    EXPECT_TRUE(display.IsOpen());
    EXPECT_EQ(ViewportWidth(), width);
    EXPECT_EQ(ViewportHeight(), height);
    EXPECT_FLOAT_EQ(display.GetHeight(), virtualHeight);
    // The virtual height never changes; only the width scales with the pixel aspect, e.g. 1280 x
    // 720 gives 1280 / 720 * 1200 = 2133.33 units.
    EXPECT_NEAR(display.GetWidth(), static_cast<float>(width) / height * virtualHeight, 0.01f);
}

// The lambda turns each case's name into the test name suffix, so a failure names the mode instead
// of an index.
INSTANTIATE_TEST_SUITE_P(Modes, DisplayWindowModeTest,
                         testing::Values(WindowModeCase{"FourByThree", true, false, 640, 480},
                                         WindowModeCase{"SixteenByNine", true, true, 1280, 720},
                                         WindowModeCase{"FullScreen", false, false, 0, 0},
                                         WindowModeCase{"FullScreenIgnores720", false, true, 0, 0}),
                         [](const testing::TestParamInfo<WindowModeCase>& info) { return info.param.name; });

TEST_F(DisplayWindowTest, WindowedScreenIs1600By1200)
{
    // 640 / 480 * 1200 = 1600 units across.
    EXPECT_FLOAT_EQ(display.GetWidth(), 1600.0f);
    EXPECT_FLOAT_EQ(display.GetHeight(), 1200.0f);
}

TEST_F(DisplayWindowTest, ResizeRecomputesWidthViewportAndProjection)
{
    // A 320 x 480 window has aspect 2:3, so the width becomes 320 / 480 * 1200 = 800 units.
    display.ProcessEvent(Resized(320, 480), nullptr);
    EXPECT_FLOAT_EQ(display.GetWidth(), 800.0f);
    EXPECT_EQ(ViewportWidth(), 320);

    // With the new projection the full virtual width spans exactly the new viewport.
    display.Clear(Colour(0, 0, 0));
    display.FillRectangle(0, 0, display.GetWidth(), display.GetHeight(), Colour(255, 255, 255));
    // Pixel 319 is the last column of the new 320-pixel viewport; a fill spanning the full virtual
    // width must reach it, and column 400, past the viewport, must stay at the clear colour.
    ExpectPixelNear(ReadWindowPixel(319, 240), 255, 255, 255, "right edge of the new viewport");
    ExpectPixelNear(ReadWindowPixel(400, 240), 0, 0, 0, "outside the new viewport");

    display.ProcessEvent(Resized(1280, 720), nullptr);
    // Same rule for a wider window: 1280 / 720 * 1200 = 2133.33 units.
    EXPECT_NEAR(display.GetWidth(), 2133.33f, 0.01f);
}

TEST_F(DisplayWindowTest, ZeroSizedResizeKeepsTheLastScreen)
{
    // A resize with either side zero is ignored as a whole: the width stays 1600 and the viewport
    // stays 640 pixels, rather than collapsing to zero width.
    display.ProcessEvent(Resized(0, 480), nullptr);
    display.ProcessEvent(Resized(640, 0), nullptr);
    EXPECT_FLOAT_EQ(display.GetWidth(), 1600.0f);
    EXPECT_EQ(ViewportWidth(), 640);
}

TEST_F(DisplayWindowTest, ClosedEventClosesTheWindowWithOrWithoutAState)
{
    RecordingState state;
    // A close request is handled by the display itself; the state receives no call for it.
    display.ProcessEvent(Closed(), &state);
    EXPECT_FALSE(display.IsOpen());
    EXPECT_TRUE(state.calls.empty());
    // Later frames on the closed window do nothing harmful.
    display.UpdateDisplay();
    display.ProcessEvents(&state);
}

// One brightness level and the grey level a (100, 100, 100) frame must show after the brightness
// pass.
struct BrightnessCase
{
    float brightness;
    int expected; // for a frame of (100, 100, 100)
};

// Takes the window fixture and adds a parameter, so each level runs in a fresh 640 x 480 window.
class DisplayBrightnessTest : public DisplayWindowTest, public testing::WithParamInterface<BrightnessCase>
{
};

// The levels fit a channel factor of 0.5 + brightness / 100: brightness 65 gives 1.15, turning 100
// into 115; 0 halves and 100 multiplies by 1.5.
TEST_P(DisplayBrightnessTest, BrightnessPassScalesTheFinishedFrame)
{
    display.SetBrightness(GetParam().brightness);
    display.Clear(Colour(100, 100, 100));
    display.ApplyBrightness();
    const int e = GetParam().expected;
    // The centre and two opposite corners are probed so a pass that covered only part of the frame
    // would fail.
    ExpectPixelNear(At(800, 600), e, e, e, "centre");
    ExpectPixelNear(ReadWindowPixel(0, 0), e, e, e, "top-left");
    ExpectPixelNear(ReadWindowPixel(639, 479), e, e, e, "bottom-right");
}

INSTANTIATE_TEST_SUITE_P(Levels, DisplayBrightnessTest,
                         testing::Values(BrightnessCase{0, 50}, BrightnessCase{50, 100},
                                         BrightnessCase{65, 115}, BrightnessCase{100, 150}));

TEST_F(DisplayWindowTest, BrightnessPassCoversTheScreenDespiteAnActiveTransform)
{
    display.SetBrightness(100.0f);
    display.Clear(Colour(100, 100, 100));
    // A zoom of 0.25 with a 30 degree turn would shrink any ordinary draw to a small tilted patch
    // around the centre; the corner probe shows the brightness pass ignores it.
    display.BeginTransform(0.25f, 0.25f, 30.0f);
    display.ApplyBrightness();
    ExpectPixelNear(ReadWindowPixel(0, 0), 150, 150, 150, "corner outside the zoomed area");
    ExpectPixelNear(At(800, 600), 150, 150, 150, "centre");
    display.EndTransform();
}

TEST(DisplayBrightnessSettings, StoresClampedTruncatedValuesAndDefaults)
{
    // Brightness is plain stored state, so these checks need no window or GL context.
    DisplayManager display; // no window needed
    EXPECT_FLOAT_EQ(display.GetBrightness(), 50.0f) << "before Create the default is 50";

    const struct
    {
        float set;
        float expected;
    } cases[] = {{42.9f, 42.0f}, {150.0f, 100.0f}, {-5.0f, 0.0f}, {100.0f, 100.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases)
    {
        display.SetBrightness(c.set);
        EXPECT_FLOAT_EQ(display.GetBrightness(), c.expected) << "set " << c.set;
    }

    display.SetBrightness(70.0f);
    // A NaN request is dropped and the previous 70 survives, rather than being clamped to either
    // end.
    display.SetBrightness(std::nanf(""));
    EXPECT_FLOAT_EQ(display.GetBrightness(), 70.0f) << "NaN is ignored";

    // With no window created the reset value is 50; after Create it is 65, as a later test shows.
    display.ResetBrightness();
    EXPECT_FLOAT_EQ(display.GetBrightness(), 50.0f);
}

// The engine hands the display the pilot's engine settings: the brightness is read from and written to
// them, so it follows the pilot; what was set before there were settings does not leak into them.
TEST(DisplayBrightnessSettings, LivesInTheSettingsItIsGiven)
{
    DisplayManager display;
    // Set before any settings exist, so it is the value of this run; the checks below show it is
    // neither written into the settings nor lost.
    display.SetBrightness(30.0f);
    lumora::PlayerProfileConfigSection pilot;
    display.SetBrightnessSettings(&pilot);
    EXPECT_FLOAT_EQ(display.GetBrightness(), 50.0f) << "nothing stored: the default";
    // The -1 fallback only comes back when the key is absent, so this proves that reading the
    // default did not store it.
    EXPECT_EQ(pilot.GetInt("Brightness", -1), -1) << "reading stores nothing";

    display.SetBrightness(42.9f);
    // While settings are attached, a set writes the truncated value into them.
    EXPECT_EQ(pilot.GetInt("Brightness", -1), 42);
    pilot.SetInt("Brightness", 250, true);
    // The stored value is clamped when read, so 250 in the settings reads as 100.
    EXPECT_FLOAT_EQ(display.GetBrightness(), 100.0f) << "a hand-edited value reads within 0..100";
    display.ResetBrightness();
    // Reset writes its default into the attached settings too, here 50 because no window was
    // created.
    EXPECT_EQ(pilot.GetInt("Brightness", -1), 50);

    display.SetBrightnessSettings(nullptr);
    // Detaching returns to the run's own value of 30: the writes made while attached went only to
    // the settings.
    EXPECT_FLOAT_EQ(display.GetBrightness(), 30.0f) << "without settings, the value of this run";
}

TEST_F(DisplayWindowTest, CreateSetsTheDefaultBrightnessTo65)
{
    // SetUp left the brightness at 50; resetting after Create gives 65, not the 50 of a display
    // without a window.
    display.ResetBrightness();
    EXPECT_FLOAT_EQ(display.GetBrightness(), 65.0f);
}

TEST_F(DisplayWindowTest, GradientHasItsFourCornerColours)
{
    const float w = display.GetWidth();
    display.Clear(Colour(0, 0, 0));
    // The corner colours go clockwise from top-left: c1 top-left, c2 top-right, c3 bottom-right,
    // c4 bottom-left, as the four corner probes check.
    display.DrawGradientRectangle(0, 0, w, virtualHeight, Colour(255, 0, 0), Colour(0, 255, 0),
                                  Colour(0, 0, 255), Colour(255, 255, 255));
    ExpectPixelNear(ReadWindowPixel(0, 0), 255, 0, 0, "c1 top-left");
    ExpectPixelNear(ReadWindowPixel(639, 0), 0, 255, 0, "c2 top-right");
    ExpectPixelNear(ReadWindowPixel(639, 479), 0, 0, 255, "c3 bottom-right");
    ExpectPixelNear(ReadWindowPixel(0, 479), 255, 255, 255, "c4 bottom-left");
}

TEST_F(DisplayWindowTest, TranslucentFillBlendsAndOpaqueFillReplaces)
{
    display.Clear(Colour(0, 0, 0));
    // Alpha 128 mixes about half the white into black: 255 * 128 / 255 is about 128.
    display.FillRectangle(0, 0, 800, 1200, Colour(255, 255, 255, 128));
    ExpectPixelNear(At(400, 600), 128, 128, 128, "half-transparent white over black");

    // An additive draw must not leave its blending behind for the next opaque fill.
    display.FillRectangleAdditive(800, 0, 800, 1200, Colour(50, 50, 50));
    // If the additive blending stayed in force, this fill would add to the earlier 50s and give
    // (60, 70, 80) instead of replacing them with (10, 20, 30).
    display.FillRectangle(800, 0, 800, 1200, Colour(10, 20, 30, 255));
    ExpectPixelNear(At(1200, 600), 10, 20, 30, "opaque fill after an additive one");
}

TEST_F(DisplayWindowTest, AdditiveFillAddsColourWhateverItsAlpha)
{
    display.Clear(Colour(100, 50, 0));
    // Alpha 0 would make a normal fill invisible, yet the colour is still added: 100 + 50 = 150,
    // 50 + 100 = 150, and blue 0 + 255 stays at 255.
    display.FillRectangleAdditive(0, 0, 1600, 1200, Colour(50, 100, 255, 0));
    ExpectPixelNear(At(800, 600), 150, 150, 255, "added and clamped");

    display.Clear(Colour(100, 50, 0));
    display.DrawGradientRectangleAdditive(0, 0, 1600, 1200, Colour(20, 0, 0, 0), Colour(20, 0, 0, 0),
                                          Colour(20, 0, 0, 0), Colour(20, 0, 0, 0));
    // Each corner adds 20 red with alpha 0, so the red channel goes from 100 to 120 and the others
    // stay as they were.
    ExpectPixelNear(At(800, 600), 120, 50, 0, "additive gradient");
}

TEST_F(DisplayWindowTest, ModulateRectangleMultipliesWhatLiesBeneath)
{
    display.Clear(Colour(200, 100, 50));
    // The colour acts as a per-channel factor of value / 255: (255, 128, 0) is about (1, 0.5, 0),
    // so (200, 100, 50) becomes (200, 50, 0).
    display.ModulateRectangle(0, 0, 800, 1200, Colour(255, 128, 0), 1.0f);
    ExpectPixelNear(At(400, 600), 200, 50, 0, "multiplied by (1, 0.5, 0)");
    ExpectPixelNear(At(1200, 600), 200, 100, 50, "outside the rectangle");

    display.Clear(Colour(100, 100, 100));
    // The last argument scales the effect: white at factor 0.5 halves 100 to 50.
    display.ModulateRectangle(0, 0, 1600, 1200, Colour(255, 255, 255), 0.5f);
    ExpectPixelNear(At(800, 600), 50, 50, 50, "factor 0.5");
}

TEST_F(DisplayWindowTest, DiscHasCentreColourInsideAndEdgeColourAtTheRim)
{
    const float cx = 800, cy = 600, radius = 400;
    display.Clear(Colour(0, 0, 0));
    display.DrawDisc(cx, cy, radius, Colour(255, 0, 0), Colour(0, 0, 255));
    // The centre takes the centre colour exactly; colours blend toward the edge colour along each
    // radius.
    ExpectPixelNear(At(cx, cy), 255, 0, 0, "centre");
    // The first rim vertex lies straight below the centre; 95 % of the way there is nearly the edge colour.
    ExpectPixelNear(At(cx, cy + radius * 0.95f), 13, 0, 242, "just inside the rim");
    ExpectPixelNear(At(cx, cy + radius * 1.05f), 0, 0, 0, "just outside the rim");
    ExpectPixelNear(At(cx + radius * 0.7f, cy - radius * 0.7f), 0, 0, 0, "outside, on a diagonal");
}

TEST_F(DisplayWindowTest, DiscVariantsBlendLikeTheirRectangles)
{
    display.Clear(Colour(100, 100, 100));
    // The additive disc adds its centre colour whatever its alpha: red 100 + 50 = 150.
    display.DrawDiscAdditive(800, 600, 400, Colour(50, 0, 0, 0), Colour(0, 0, 0, 0));
    ExpectPixelNear(At(800, 600), 150, 100, 100, "additive centre");

    display.Clear(Colour(100, 100, 100));
    // The factor blends from 0.5 at the centre to 1.0 at the rim: 100 halves to 50 in the middle,
    // and at 97 % out the factor is about 0.985, so 100 becomes about 98.
    display.DrawDiscModulate(800, 600, 400, Colour(255, 255, 255), 0.5f, Colour(255, 255, 255), 1.0f);
    ExpectPixelNear(At(800, 600), 50, 50, 50, "modulated centre");
    ExpectPixelNear(At(800, 600 + 400 * 0.97f), 98, 98, 98, "modulated rim keeps its pixels");

    display.Clear(Colour(0, 0, 0));
    // A translucent disc blends like a translucent rectangle: half white over black gives about
    // 128.
    display.DrawDisc(800, 600, 400, Colour(255, 255, 255, 128), Colour(255, 255, 255, 128));
    ExpectPixelNear(At(800, 600), 128, 128, 128, "translucent disc");
}

TEST_F(DisplayWindowTest, ZeroScaleTransformShrinksDrawingToTheCentre)
{
    display.Clear(Colour(0, 0, 0));
    // A zero scale squeezes the whole drawing toward the screen centre, so only a few pixels
    // around (320, 240) may light up.
    display.BeginTransform(0.0f, 0.0f, 0.0f);
    display.FillRectangle(0, 0, display.GetWidth(), virtualHeight, Colour(255, 255, 255));

    // The whole frame is read in one call; its rows run bottom to top, but the check is symmetric
    // about the centre, so the order does not matter here.
    std::vector<unsigned char> frame(640 * 480 * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 640, 480, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    int lit = 0;
    for (int row = 0; row < 480; ++row)
    {
        for (int column = 0; column < 640; ++column)
        {
            // Only the red channel is tested; the fill is white, so any lit pixel has red above
            // zero.
            if (frame[(row * 640 + column) * 4] == 0)
                continue;
            ++lit;
            EXPECT_LE(std::abs(column - 320), 1) << "lit pixel away from the centre";
            EXPECT_LE(std::abs(row - 240), 1) << "lit pixel away from the centre";
        }
    }
    // At most a two by two block around the centre may be lit.
    EXPECT_LE(lit, 4);

    display.EndTransform();
    display.FillRectangle(0, 0, display.GetWidth(), virtualHeight, Colour(255, 0, 0));
    // After EndTransform a full-screen fill must reach both far corners again, so the zero-scale
    // matrix did not stay behind.
    ExpectPixelNear(ReadWindowPixel(0, 0), 255, 0, 0, "normal drawing after EndTransform");
    ExpectPixelNear(ReadWindowPixel(639, 479), 255, 0, 0, "normal drawing after EndTransform");
    // CheckError returns true when GL reports an error, so this asserts that beginning and ending
    // the transform raised none.
    EXPECT_FALSE(lumora::OpenGLUtility::Get().CheckError(__FILE__, __LINE__, "transform"));
}

TEST_F(DisplayWindowTest, TransformZoomsAndRotatesAboutTheScreenCentre)
{
    // The middle quarter of the screen, doubled about the centre, covers all of it.
    display.Clear(Colour(0, 0, 0));
    display.BeginTransform(2.0f, 2.0f, 0.0f);
    // The rectangle spans 400..1200 by 300..900 units; doubled about (800, 600), it spans 0..1600
    // by 0..1200. Pixels one in from the edge avoid rounding at the border.
    display.FillRectangle(400, 300, 800, 600, Colour(255, 255, 255));
    ExpectPixelNear(ReadWindowPixel(1, 1), 255, 255, 255, "top-left");
    ExpectPixelNear(ReadWindowPixel(638, 478), 255, 255, 255, "bottom-right");

    // A second BeginTransform replaces the first instead of compounding with it.
    display.Clear(Colour(0, 0, 0));
    display.BeginTransform(1.0f, 1.0f, 90.0f);
    // A wide, flat bar across the centre turns upright.
    display.FillRectangle(500, 580, 600, 40, Colour(255, 255, 255));
    ExpectPixelNear(At(800, 350), 255, 255, 255, "above the centre after a quarter turn");
    ExpectPixelNear(At(550, 600), 0, 0, 0, "where the unrotated bar would be");
    // Had the zoom of 2 compounded with the turn, the bar would run 1200 units, covering y 150; a
    // black pixel there shows the zoom was replaced.
    ExpectPixelNear(At(800, 150), 0, 0, 0, "beyond the bar's end: the earlier zoom is gone");

    display.EndTransform();
    display.EndTransform(); // a second end has nothing to pop
    EXPECT_FALSE(lumora::OpenGLUtility::Get().CheckError(__FILE__, __LINE__, "transform"));
}

TEST_F(DisplayWindowTest, UpdateDisplayEndsTheFramesTransform)
{
    display.BeginTransform(2.0f, 2.0f, 0.0f);
    // Presenting the frame drops the zoom, so the next frame's fill lands at its plain size and
    // leaves the corner black.
    display.UpdateDisplay();
    display.Clear(Colour(0, 0, 0));
    display.FillRectangle(400, 300, 800, 600, Colour(255, 255, 255));
    ExpectPixelNear(ReadWindowPixel(1, 1), 0, 0, 0, "corner stays clear without the transform");
    ExpectPixelNear(At(800, 600), 255, 255, 255, "centre");
    EXPECT_FALSE(lumora::OpenGLUtility::Get().CheckError(__FILE__, __LINE__, "transform"));
}

// Nothing is loaded in this fixture, so both calls take the missing-sprite path; each must light
// pixel 100 while pixel 102, to the right and below, stays black.
TEST_F(DisplayWindowTest, MissingSpriteDrawsAOneUnitWhiteSquare)
{
    // Window pixel 100 spans units 250..252.5; a unit square at 250.75 covers that pixel's centre.
    const float x = 250.75f, y = 250.75f;
    // Captureless lambdas convert to plain function pointers, so both draw calls share one loop
    // body.
    const struct
    {
        const char* name;
        void (*draw)(DisplayManager&, float, float);
    } draws[] = {
        {"DrawSprite", [](DisplayManager& d, float px, float py) { d.DrawSprite(7, 3, px, py); }},
        {"DrawSpriteRotated",
         [](DisplayManager& d, float px, float py) { d.DrawSpriteRotated(7, 3, px, py, 45, 2); }},
    };
    for (const auto& draw : draws)
    {
        display.Clear(Colour(0, 0, 0));
        draw.draw(display, x, y);
        ExpectPixelNear(ReadWindowPixel(100, 100), 255, 255, 255, draw.name);
        ExpectPixelNear(ReadWindowPixel(102, 100), 0, 0, 0, draw.name);
        ExpectPixelNear(ReadWindowPixel(100, 102), 0, 0, 0, draw.name);
    }
}

// Sprites wait in a batch until something else draws; every other drawing call draws them first, so
// whatever comes after a sprite lies on top of it, and a transform begun after it does not move it.
TEST_F(DisplayWindowTest, OtherDrawingDrawsTheQueuedSpritesFirst)
{
    lumora::BitmapImage image;
    // A 100 x 100 image filled with opaque (200, 100, 0), so any change at the sprite's centre
    // comes from the drawing that follows it.
    ASSERT_TRUE(image.Create(100, 100, true, false));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            image.SetPixel(x, y, 200, 100, 0, 255);
    lumora::OpenGLSprite sprite;
    ASSERT_TRUE(sprite.CreateFromBuffer(image, 50, 50));
    // Each expected colour assumes the sprite was drawn first: additive green on (200, 100, 0)
    // gives (200, 200, 0), modulating by (0, 1, 1) gives (0, 100, 0), and brightness 100 scales by
    // 1.5, clamping 200 to 255 and turning 100 into 150.
    const struct
    {
        const char* name;
        void (*after)(DisplayManager&);
        int r, g, b; // at the sprite's centre
    } cases[] = {
        {"FillRectangle", [](DisplayManager& d) { d.FillRectangle(780, 580, 40, 40, Colour(0, 0, 255)); }, 0,
         0, 255},
        {"DrawGradientRectangleAdditive",
         [](DisplayManager& d)
         {
             const Colour green(0, 100, 0);
             d.DrawGradientRectangleAdditive(780, 580, 40, 40, green, green, green, green);
         },
         200, 200, 0},
        {"ModulateRectangle",
         [](DisplayManager& d) { d.ModulateRectangle(780, 580, 40, 40, Colour(0, 255, 255), 1.0f); }, 0, 100,
         0},
        {"DrawDisc",
         [](DisplayManager& d) { d.DrawDisc(800, 600, 20, Colour(0, 0, 255), Colour(0, 0, 255)); }, 0, 0,
         255},
        {"Clear", [](DisplayManager& d) { d.Clear(Colour(0, 0, 80)); }, 0, 0, 80},
        {"ApplyBrightness",
         [](DisplayManager& d)
         {
             d.SetBrightness(100.0f);
             d.ApplyBrightness();
             // Brightness is restored at once so the neutral 50 the fixture set stays in force for
             // whatever draws after this case.
             d.SetBrightness(50.0f);
         },
         255, 150, 0},
    };
    for (const auto& c : cases)
    {
        // Each case starts from a cleared frame so a sprite left from the previous case cannot
        // show through.
        display.Clear(Colour(0, 0, 0));
        ASSERT_TRUE(sprite.Draw(800.0f, 600.0f, lumora::RenderStyleStandard()));
        c.after(display);
        ExpectPixelNear(At(800, 600), c.r, c.g, c.b, c.name);
    }
    // A transform that begins after a sprite leaves it where it was placed (off the centre, which a
    // transform about the centre would not move).
    display.Clear(Colour(0, 0, 0));
    // The sprite sits off the centre, where a zoom of 3 about (800, 600) would move it if it were
    // drawn under that transform.
    ASSERT_TRUE(sprite.Draw(300.0f, 300.0f, lumora::RenderStyleStandard()));
    display.BeginTransform(3.0f, 3.0f, 0.0f);
    display.EndTransform();
    ExpectPixelNear(At(300, 300), 200, 100, 0, "sprite placed before the transform");
    EXPECT_FALSE(lumora::OpenGLUtility::Get().CheckError(__FILE__, __LINE__, "queued sprites"));
}

TEST_F(DisplayWindowTest, MousePositionIsInVirtualUnits)
{
    display.SetMousePosition(800.0f, 600.0f);
    // One pixel is 2.5 units in a 480-pixel-high window.
    EXPECT_NEAR(display.GetMouseX(), 800.0f, 2.5f);
    EXPECT_NEAR(display.GetMouseY(), 600.0f, 2.5f);
    display.SetMousePosition(250.0f, 1000.0f);
    EXPECT_NEAR(display.GetMouseX(), 250.0f, 2.5f);
    EXPECT_NEAR(display.GetMouseY(), 1000.0f, 2.5f);
    // Non-finite positions are ignored rather than rounded into nonsense.
    display.SetMousePosition(std::nanf(""), INFINITY);
    EXPECT_NEAR(display.GetMouseX(), 250.0f, 2.5f);
}

TEST_F(DisplayWindowTest, BuiltInPointerHasItsTipAtTheMouse)
{
    display.SetMousePosition(400.0f, 400.0f);
    // The position is read back rather than taken as 400, since it was rounded to a whole pixel
    // and the probes are measured from the tip.
    const float x = display.GetMouseX(), y = display.GetMouseY();
    for (bool transformed : {false, true})
    {
        display.Clear(Colour(0, 0, 0));
        if (transformed)
            display.BeginTransform(3.0f, 3.0f, 20.0f); // a state's zoom must not move the pointer
        display.DrawMouseCursor();
        display.EndTransform();
        // The probe offsets are in units of 1200 / 300 = 4 virtual units: the first lies 6 right
        // and 22 down from the tip.
        const float unit = virtualHeight / 300.0f;
        ExpectPixelNear(At(x + 1.5f * unit, y + 5.5f * unit), 224, 224, 224, "inside the arrow");
        ExpectPixelNear(At(x - 2.0f * unit, y + 3.0f * unit), 0, 0, 0, "left of the arrow");
        ExpectPixelNear(At(x + 4.0f * unit, y - 2.0f * unit), 0, 0, 0, "above the tip");
    }
}

// One input event and the single call the recording state must receive for it.
struct EventCase
{
    const char* name;
    sf::Event event;
    const char* expected; // empty: no call
};

class DisplayEventTest : public testing::TestWithParam<EventCase>
{
};

// No window is needed: events are handed to the handler directly. One controller is plugged in.
TEST_P(DisplayEventTest, WindowEventReachesTheStateAsTheRightCall)
{
    // Slot 0 is marked connected, which makes it the first controller, so joystick events from it
    // reach the state.
    lumora_test::FakeInputDevices devices;
    devices.connected[0] = true;
    DisplayManager display(devices);
    RecordingState state;
    display.ProcessEvent(GetParam().event, &state);
    // An empty expected text means the event must produce no call at all.
    if (*GetParam().expected == '\0')
    {
        EXPECT_TRUE(state.calls.empty());
    }
    else
    {
        ASSERT_EQ(state.calls.size(), 1u);
        EXPECT_EQ(state.calls[0], GetParam().expected);
    }

    // Without a current state input is discarded.
    DisplayManager quiet;
    // Without a state the event has to be swallowed; the check is only that this returns.
    quiet.ProcessEvent(GetParam().event, nullptr);
}

// The cases show the layout: F1 to F12 give system 5 to 16, A to Z give control 35 to 60 in order,
// joystick button n gives control 94 + n up to button 31, and typed characters from 32 to 127
// become char calls while lower or higher ones are dropped.
INSTANTIATE_TEST_SUITE_P(
    Events, DisplayEventTest,
    testing::Values(EventCase{"Escape", KeyPressed(sf::Keyboard::Escape), "system 4"},
                    EventCase{"F1", KeyPressed(sf::Keyboard::F1), "system 5"},
                    EventCase{"F12", KeyPressed(sf::Keyboard::F12), "system 16"},
                    EventCase{"LCtrl", KeyPressed(sf::Keyboard::LControl), "control 33"},
                    EventCase{"A", KeyPressed(sf::Keyboard::A), "control 35"},
                    EventCase{"Z", KeyPressed(sf::Keyboard::Z), "control 60"},
                    EventCase{"Digit1", KeyPressed(sf::Keyboard::Num1), "control 17"},
                    EventCase{"Return", KeyPressed(sf::Keyboard::Enter), "control 64"},
                    EventCase{"PeriodTakesTheLowerCode", KeyPressed(sf::Keyboard::Period), "control 66"},
                    EventCase{"Space", KeyPressed(sf::Keyboard::Space), "control 71"},
                    EventCase{"LeftArrow", KeyPressed(sf::Keyboard::Left), "control 75"},
                    EventCase{"DownArrow", KeyPressed(sf::Keyboard::Down), "control 78"},
                    EventCase{"Keypad9", KeyPressed(sf::Keyboard::Numpad9), "control 93"},
                    EventCase{"KeyWithoutCode", KeyPressed(sf::Keyboard::Pause), ""},
                    EventCase{"UnknownKey", KeyPressed(sf::Keyboard::Unknown), ""},
                    EventCase{"MouseLeft", MouseButtonPressed(sf::Mouse::Left), "control 1"},
                    EventCase{"MouseRight", MouseButtonPressed(sf::Mouse::Right), "control 2"},
                    EventCase{"MouseMiddle", MouseButtonPressed(sf::Mouse::Middle), "control 3"},
                    EventCase{"MouseExtraButton", MouseButtonPressed(sf::Mouse::XButton1), ""},
                    EventCase{"JoystickButton0", JoystickButtonPressed(0), "control 94"},
                    EventCase{"JoystickButton6", JoystickButtonPressed(6), "control 100"},
                    EventCase{"JoystickButton31", JoystickButtonPressed(31), "control 125"},
                    EventCase{"JoystickButton32", JoystickButtonPressed(32), ""},
                    EventCase{"LetterTyped", TextEntered('a'), "char a"},
                    EventCase{"SpaceTyped", TextEntered(32), "char  "},
                    EventCase{"DeleteTyped", TextEntered(127), "char \x7f"},
                    EventCase{"ControlCharacter", TextEntered(13), ""},
                    EventCase{"BeyondAscii", TextEntered(0xE9), ""},
                    EventCase{"WideCharacter", TextEntered(0x20AC), ""}),
    [](const testing::TestParamInfo<EventCase>& info) { return info.param.name; });

TEST(DisplayJoystickTest, OnlyTheFirstControllerPressesButtons)
{
    // Slots 1 and 2 are plugged in: slot 1 is the first controller, the one the game reads.
    lumora_test::FakeInputDevices devices;
    // Slot 0 is left unplugged, so slot 1 is the first connected controller and the only one whose
    // presses count.
    devices.connected[1] = true;
    devices.connected[2] = true;
    DisplayManager display(devices);
    RecordingState state;
    const struct
    {
        unsigned int joystick;
        const char* expected; // empty: no call
    } presses[] = {{1, "control 94"}, {2, ""}, {0, ""}, {7, ""}};
    for (const auto& press : presses)
    {
        SCOPED_TRACE(press.joystick);
        state.calls.clear();
        // Presses from slot 2 (second connected), slot 0 (unplugged) and slot 7 (unplugged) must
        // all produce nothing.
        display.ProcessEvent(JoystickButtonPressed(0, press.joystick), &state);
        EXPECT_EQ(state.calls, *press.expected == '\0' ? std::vector<std::string>{}
                                                       : std::vector<std::string>{press.expected});
    }
    // The first controller is unplugged: the other one takes over, for events as for held buttons.
    devices.connected[1] = false;
    // Slot 2 holds button 0 down, so once it becomes the first controller both its event and its
    // held state map to control 94.
    devices.joystickButtons[2].insert(0);
    state.calls.clear();
    // Slot 1 is now unplugged, so its press is dropped and only the one from slot 2 arrives.
    display.ProcessEvent(JoystickButtonPressed(0, 1), &state);
    display.ProcessEvent(JoystickButtonPressed(0, 2), &state);
    EXPECT_EQ(state.calls, std::vector<std::string>{"control 94"});
    EXPECT_TRUE(display.IsDown(94));
}

// Real X input, typed with xdotool into the window under the pointer, drained by ProcessEvents.
TEST_F(DisplayWindowTest, TypedKeysArriveThroughTheWindowsEventQueue)
{
    // The pointer is moved into the window because the typed keys go to the window under the
    // pointer.
    display.SetMousePosition(800.0f, 600.0f);
    RecordingState state;
    for (int frame = 0; frame < 10; ++frame)
        display.ProcessEvents(&state); // settle focus and map events
    state.calls.clear();

    // The command must exist and succeed; it types three keys, which should give four calls, since
    // the letter also arrives as text.
    ASSERT_EQ(std::system("xdotool key --delay 20 Escape Control_L a > /dev/null 2>&1"), 0);
    // Polls for up to 200 frames of 10 ms, about two seconds, and stops as soon as the four calls
    // have arrived.
    for (int frame = 0; frame < 200 && state.calls.size() < 4; ++frame)
    {
        display.ProcessEvents(&state);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::vector<std::string> expected = {"system 4", "control 33", "control 35", "char a"};
    EXPECT_EQ(state.calls, expected);
}

TEST(DisplayControlStates, CodesOutsideTheTableAreNeverDown)
{
    DisplayManager display;
    // Codes outside the control table report not down and an analogue value of 0 rather than
    // reading out of range.
    for (int code : {-1, 0, 138, 1000})
    {
        EXPECT_FALSE(display.IsDown(code)) << code;
        EXPECT_EQ(display.GetAnalogue(code), 0.0f) << code;
    }
}

class DisplayScreenshotTest : public DisplayWindowTest
{
protected:
    void SetUp() override
    {
        DisplayWindowTest::SetUp();
        // When the base SetUp skips or fails, the folder stays empty and nothing else is prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The folder name carries the process id so parallel runs never share it; it is removed
        // first so the file counts start at zero.
        folder = testing::TempDir() + "quorvane_screenshots_" + std::to_string(::getpid()) + "/Screenshots";
        std::filesystem::remove_all(folder);
    }
    // Removes the per-process parent folder, taking the screenshots folder and anything in it
    // along.
    void TearDown() override { std::filesystem::remove_all(std::filesystem::path(folder).parent_path()); }

    // Top half red, bottom half blue, at (100, 100, 100)-based brightness-sensitive grey in the middle.
    void DrawFrame()
    {
        display.Clear(Colour(100, 100, 100));
        // 300 units is 120 pixels, so window rows 0..119 are red and rows 360..479 blue, leaving
        // grey rows in between.
        display.FillRectangle(0, 0, 1600, 300, Colour(255, 0, 0));
        display.FillRectangle(0, 900, 1600, 300, Colour(0, 0, 255));
    }

    int FileCount()
    {
        // A run that never saves need not create the folder, so a missing folder counts as no
        // files.
        if (!std::filesystem::exists(folder))
            return 0;
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            count += entry.is_regular_file() ? 1 : 0;
        return count;
    }

    std::string folder;
};

TEST_F(DisplayScreenshotTest, F12SavesTheFinishedFrameTheRightWayUp)
{
    display.SetScreenshotFolder(folder);
    RecordingState state;
    // F12 both asks for a screenshot and still goes on to the state as its usual system call.
    display.ProcessEvent(KeyPressed(sf::Keyboard::F12), &state);
    ASSERT_EQ(state.calls.size(), 1u);
    EXPECT_EQ(state.calls[0], "system 16") << "F12 still reaches the state";

    display.SetBrightness(0.0f);
    DrawFrame();
    // The capture starts before UpdateDisplay so the save message is in the text; Finish ends it
    // and returns what was logged.
    LogCapture log;
    display.UpdateDisplay();
    const std::string text = log.Finish();

    const std::string path = display.GetLastScreenshotPath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(folder));
    EXPECT_EQ(std::filesystem::path(path).extension(), ".png");
    EXPECT_NE(text.find("Screenshot saved: " + path), std::string::npos) << text;

    sf::Image image;
    ASSERT_TRUE(image.loadFromFile(path));
    // The picture keeps the window's pixel size, 640 x 480.
    ASSERT_EQ(image.getSize(), sf::Vector2u(640, 480));
    // Brightness 0 halves every channel; the capture comes after that pass.
    const sf::Color top = image.getPixel(10, 10), middle = image.getPixel(320, 240),
                    bottom = image.getPixel(10, 470);
    // Red at the top and blue at the bottom show the rows are saved top first; halved values show
    // the capture comes after the brightness pass (255 to 128, 100 to 50).
    EXPECT_NEAR(top.r, 128, tolerance);
    EXPECT_NEAR(top.b, 0, tolerance);
    EXPECT_NEAR(middle.g, 50, tolerance);
    EXPECT_NEAR(bottom.b, 128, tolerance);
    EXPECT_NEAR(bottom.r, 0, tolerance);
    EXPECT_EQ(middle.a, 255);
}

TEST_F(DisplayScreenshotTest, EachRequestSavesOneNewFile)
{
    display.SetScreenshotFolder(folder);
    // Three requests each followed by a presented frame; each request yields one file, so three
    // distinct files must exist.
    for (int i = 0; i < 3; ++i)
    {
        display.ProcessEvent(KeyPressed(sf::Keyboard::F12), nullptr);
        DrawFrame();
        display.UpdateDisplay();
    }
    EXPECT_EQ(FileCount(), 3) << "captures in the same second must not overwrite each other";

    DrawFrame();
    // A frame presented with no pending request writes nothing, so the count stays at three.
    display.UpdateDisplay(); // no request, no file
    EXPECT_EQ(FileCount(), 3);
}

// Before, a full disk left a cut-off picture and the log said "Screenshot saved:".
TEST_F(DisplayScreenshotTest, AFullDiskIsReportedAndLeavesNoPicture)
{
    display.SetScreenshotFolder(folder);
    display.ProcessEvent(KeyPressed(sf::Keyboard::F12), nullptr);
    DrawFrame();
    LogCapture log;
    {
        // The limit holds only while UpdateDisplay runs, so the write of the picture fails inside
        // it and the cleanup afterwards is unaffected.
        lumora_test::ScopedFileSizeLimit nearlyFull(512);
        display.UpdateDisplay();
    }
    const std::string text = log.Finish();
    // A failed write must not log the success message, and the error must name the target path
    // under the folder and the system's reason.
    EXPECT_EQ(text.find("Screenshot saved:"), std::string::npos) << text;
    EXPECT_NE(text.find("DisplayManager::SaveScreenshot: unable to write " + folder + "/"), std::string::npos)
        << text;
    EXPECT_NE(text.find(".png - write failed: File too large\n"), std::string::npos) << text;
    // No path is recorded for a failed save, and no file, final or temporary, remains in the
    // folder.
    EXPECT_TRUE(display.GetLastScreenshotPath().empty());
    EXPECT_EQ(FileCount(), 0) << "neither the picture nor its temporary file may stay";
}

TEST_F(DisplayScreenshotTest, NoFolderNoScreenshot)
{
    // With no screenshot folder set, the F12 request produces neither a path nor a file.
    display.ProcessEvent(KeyPressed(sf::Keyboard::F12), nullptr);
    DrawFrame();
    display.UpdateDisplay();
    EXPECT_TRUE(display.GetLastScreenshotPath().empty());
    EXPECT_EQ(FileCount(), 0);
}
} // namespace
