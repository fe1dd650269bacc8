// Owns the window and OpenGL context, the virtual screen, brightness, and window events.
#pragma once

#include "engine/display/ICollisionChecker.h"
#include "engine/display/IControlStatesFixed.h"
#include "engine/display/IView.h"
#include "engine/display/IViewSettings.h"

#include <string>

namespace lumora
{
class GameState;

// Only the operations the engine frame calls are fixed here; the display module completes the class.
class DisplayManager : public IViewSettings, public IView, public IControlStatesFixed, public ICollisionChecker
{
public:
    DisplayManager();
    ~DisplayManager() override;

    // Opens the window: full screen at the desktop resolution, or 640 x 480 / 1280 x 720 when windowed.
    bool Create(const std::string& title, float virtualHeight, bool windowed, bool force720);
    bool IsOpen() const;
    void Close();
    // Brightness pass, present, end any transform.
    void UpdateDisplay();
    // Drains window events into control events for current (may be null).
    void ProcessEvents(GameState* current);
    void DrawMouseCursor();
};
} // namespace lumora
