// Helpers for display tests: event builders, pixel read-back and log capture.
#include "engine/display/DisplayTestSupport.h"

#include "engine/graphics/SpriteBatch.h"
#include "engine/system/EventLogger.h"

#include <SFML/OpenGL.hpp>
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace display_test
{
bool DisplayAnswers()
{
    // The server resets whenever its last client disconnects, and a connection attempted during that reset
    // is refused. One connection held for the rest of the process keeps the server from resetting under
    // the window library, which aborts instead of failing when it cannot connect.
    static Display* keepAlive = nullptr;
    for (int attempt = 0; keepAlive == nullptr && attempt < 50; ++attempt)
    {
        keepAlive = XOpenDisplay(nullptr);
        if (keepAlive == nullptr)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return keepAlive != nullptr;
}

sf::Event KeyPressed(sf::Keyboard::Key key)
{
    sf::Event event{};
    event.type = sf::Event::KeyPressed;
    event.key.code = key;
    return event;
}

sf::Event MouseButtonPressed(sf::Mouse::Button button)
{
    sf::Event event{};
    event.type = sf::Event::MouseButtonPressed;
    event.mouseButton.button = button;
    return event;
}

sf::Event JoystickButtonPressed(unsigned int button, unsigned int joystick)
{
    sf::Event event{};
    event.type = sf::Event::JoystickButtonPressed;
    event.joystickButton.joystickId = joystick;
    event.joystickButton.button = button;
    return event;
}

sf::Event TextEntered(sf::Uint32 character)
{
    sf::Event event{};
    event.type = sf::Event::TextEntered;
    event.text.unicode = character;
    return event;
}

sf::Event Resized(unsigned int width, unsigned int height)
{
    sf::Event event{};
    event.type = sf::Event::Resized;
    event.size.width = width;
    event.size.height = height;
    return event;
}

sf::Event Closed()
{
    sf::Event event{};
    event.type = sf::Event::Closed;
    return event;
}

Pixel ReadWindowPixel(int x, int y)
{
    // Sprites wait in the batch until something else draws; the frame is read as it would be presented.
    lumora::SpriteBatch::Get().Flush();
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    unsigned char rgba[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    // OpenGL counts rows from the bottom.
    glReadPixels(x, viewport[3] - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2]};
}

Pixel ReadVirtualPixel(float x, float y, float virtualWidth, float virtualHeight)
{
    const int px = static_cast<int>(std::floor(x / virtualWidth * ViewportWidth()));
    const int py = static_cast<int>(std::floor(y / virtualHeight * ViewportHeight()));
    return ReadWindowPixel(px, py);
}

int ViewportWidth()
{
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    return viewport[2];
}

int ViewportHeight()
{
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    return viewport[3];
}

LogCapture::LogCapture() : capturing(true)
{
    lumora::EventLogger::Get().SetConsoleMode(true);
    testing::internal::CaptureStdout();
}

LogCapture::~LogCapture()
{
    Finish();
}

std::string LogCapture::Finish()
{
    if (!capturing)
        return std::string();
    capturing = false;
    lumora::EventLogger::Get().Stream().flush();
    std::string text = testing::internal::GetCapturedStdout();
    lumora::EventLogger::Get().SetConsoleMode(false);
    return text;
}
} // namespace display_test
