// Keeps one X connection open for the GL tests, so the test X server never resets between clients.
#include "engine/graphics/SpriteTestSupport.h"

#include <X11/Xlib.h>

#include <chrono>
#include <thread>

namespace sprite_test
{
bool HoldDisplayOpen()
{
    // An X server resets when its last client leaves and refuses connections meanwhile; wait for it to
    // answer, then stay connected until the process ends.
    static Display* held = nullptr;
    for (int attempt = 0; held == nullptr && attempt < 100; ++attempt)
    {
        held = XOpenDisplay(nullptr);
        if (held == nullptr)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return held != nullptr;
}
} // namespace sprite_test
