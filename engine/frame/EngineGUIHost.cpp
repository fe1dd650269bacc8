// The GUI toolkit's view of the engine.
#include "engine/frame/EngineGUIHost.h"

#include "engine/display/DisplayManager.h"
#include "engine/frame/GameEngine.h"
#include "engine/frame/GameStateManager.h"

namespace lumora
{
GameState* EngineGUIHost::GetCurrentState()
{
    // Each query looks up the state manager again instead of caching it. It falls back to a null
    // state when the engine has none.
    GameStateManager* states = engine.GetStateManager();
    return states != nullptr ? states->GetCurrent() : nullptr;
}

GameState* EngineGUIHost::GetPreviousState()
{
    GameStateManager* states = engine.GetStateManager();
    return states != nullptr ? states->GetPrevious() : nullptr;
}

float EngineGUIHost::GetStateLevel(GameState* state)
{
    GameStateManager* states = engine.GetStateManager();
    // With no state manager, every state reports 100 (fully shown), so screens still draw at full
    // strength.
    return states != nullptr ? states->GetStateLevel(state) : 100.0f;
}

void EngineGUIHost::ChangeState(GameState* next, float fadeSeconds, float overlap, bool skipActivate)
{
    GameStateManager* states = engine.GetStateManager();
    // A null next or a missing manager returns before startupFade is touched, so the start-up fade
    // stays on.
    if (states == nullptr || next == nullptr)
        return;
    states->ChangeState(next, fadeSeconds, overlap, skipActivate);
    // The flag is cleared after the manager has taken the change. This is also true when next was
    // already current and the manager did nothing. From then on IsStartupFade reports false.
    engine.startupFade = false;
}

float EngineGUIHost::GetViewWidth()
{
    DisplayManager* display = engine.GetDisplay();
    // Without a display, the view reports a size of 0 by 0.
    return display != nullptr ? display->GetWidth() : 0.0f;
}

float EngineGUIHost::GetViewHeight()
{
    DisplayManager* display = engine.GetDisplay();
    return display != nullptr ? display->GetHeight() : 0.0f;
}

IControlStatesFixed* EngineGUIHost::GetControlStates()
{
    return engine.GetControlStates();
}

std::string EngineGUIHost::GetString(int stringId)
{
    DisplayManager* display = engine.GetDisplay();
    // The id is checked against the table size before Get. A negative or too-large id yields an
    // empty string rather than an index past the table.
    if (display == nullptr || stringId < 0 ||
        static_cast<unsigned>(stringId) >= display->GetStrings().GetSize())
        return std::string();
    return display->GetStrings().Get(stringId);
}

bool EngineGUIHost::MeasureText(int fontId, float size, const std::string& text, float& width, float& height)
{
    // Both outputs are zeroed first, so the early false return leaves the caller with 0 x 0.
    width = 0.0f;
    height = 0.0f;
    DisplayManager* display = engine.GetDisplay();
    if (display == nullptr)
        return false;
    display->GetFonts().MeasureText(fontId, size, text.c_str(), width, height);
    return true;
}

ICustomControls* EngineGUIHost::GetCustomControls()
{
    return engine.GetCustomControls();
}

ICustomControlResource* EngineGUIHost::GetCustomControlResource()
{
    return engine.GetCustomControlResource();
}

bool EngineGUIHost::IsStartupFade()
{
    return engine.startupFade;
}
} // namespace lumora
