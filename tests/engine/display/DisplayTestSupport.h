// Helpers for display tests: a recording game state, event builders, pixel read-back and log capture.
#pragma once

#include "engine/graphics/Colour.h"
#include "engine/frame/GameState.h"
#include "support/TestDisplay.h"

#include <SFML/Window/Event.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace display_test
{
// EnsureDisplay, then a check that the display still answers right before a window is opened: the window
// library aborts the process when it cannot connect, which would hide which test lost its server.
// Skips the test when there is no display at all.
#define DISPLAY_TEST_REQUIRE_DISPLAY()                                                                       \
    do                                                                                                       \
    {                                                                                                        \
        if (!lumora_test::EnsureDisplay())                                                                   \
            GTEST_SKIP() << "no X display available";                                                        \
        ASSERT_TRUE(display_test::DisplayAnswers()) << "the X display stopped answering";                    \
    } while (false)

// True when the display in DISPLAY accepts a connection, waiting up to five seconds for it. The connection
// stays open until the process exits.
bool DisplayAnswers();

// Writes each control event it receives as one line: "control 33", "system 4", "char a".
class RecordingState : public lumora::GameState
{
public:
    void OnControlPressed(int code) override { calls.push_back("control " + std::to_string(code)); }
    void OnSystemKeyPressed(int code) override { calls.push_back("system " + std::to_string(code)); }
    void OnCharacterEntered(char ch) override { calls.push_back(std::string("char ") + ch); }
    void Activate() override {}
    void Update() override {}
    void Draw(lumora::IView*) override {}
    bool ShowsMouseCursor() override { return false; }
    bool IsOverlay() override { return false; }

    std::vector<std::string> calls;
};

sf::Event KeyPressed(sf::Keyboard::Key key);
sf::Event MouseButtonPressed(sf::Mouse::Button button);
sf::Event JoystickButtonPressed(unsigned int button, unsigned int joystick = 0);
sf::Event TextEntered(sf::Uint32 character);
sf::Event Resized(unsigned int width, unsigned int height);
sf::Event Closed();

struct Pixel
{
    int r;
    int g;
    int b;
};

// The back buffer's pixel at window column x, row y counted from the top.
Pixel ReadWindowPixel(int x, int y);
// The pixel under a point in virtual units of a screen virtualWidth x virtualHeight.
Pixel ReadVirtualPixel(float x, float y, float virtualWidth, float virtualHeight);
// Window size in pixels, from the current viewport.
int ViewportWidth();
int ViewportHeight();

// Sends the event log to standard output and captures it until Finish.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    std::string Finish();

private:
    bool capturing;
};
} // namespace display_test
