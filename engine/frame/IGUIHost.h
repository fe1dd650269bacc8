// What the screens need from the engine: the state manager, the screen size, held controls, texts and
// bindings. Each screen is given its host; none reaches for it.
#pragma once

#include <string>

namespace lumora
{
class GameState;
class IControlStatesFixed;
class ICustomControlResource;
class ICustomControls;

class IGUIHost
{
public:
    virtual ~IGUIHost() = default;

    // The state manager's current state and the one it replaced (fading out); either may be null.
    virtual GameState* GetCurrentState() = 0;
    virtual GameState* GetPreviousState() = 0;
    // How visible state is now, 0 to 100.
    virtual float GetStateLevel(GameState* state) = 0;
    // A state change as the state manager makes it (the game's start-up fade ends with the first one):
    // the one route every change of screen the game makes takes.
    virtual void ChangeState(GameState* next, float fadeSeconds, float overlap, bool skipActivate) = 0;

    // Screen size in virtual units.
    virtual float GetViewWidth() = 0;
    virtual float GetViewHeight() = 0;
    // Null when there is no display: nothing is held and the mouse stays at (0, 0).
    virtual IControlStatesFixed* GetControlStates() = 0;

    // The string table's text, empty for an unknown id.
    virtual std::string GetString(int stringId) = 0;
    // Size of text in the registered font at size units; false (and 0 x 0) when the font is unknown.
    virtual bool MeasureText(int fontId, float size, const std::string& text, float& width,
                             float& height) = 0;

    // The current pilot's bindings; null when there are none.
    virtual ICustomControls* GetCustomControls() = 0;
    virtual ICustomControlResource* GetCustomControlResource() = 0;

    // True from start-up until the game's first own state change: the first menu fades in from black.
    virtual bool IsStartupFade() { return false; }
};
} // namespace lumora
