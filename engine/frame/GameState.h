// A screen of the program: updated, drawn and fed control events while it is current.
#pragma once

#include "engine/frame/IControlEventsFixed.h"

namespace lumora
{
class IView;

class GameState : public IControlEventsFixed
{
public:
    virtual void Activate() = 0;
    virtual void Update() = 0;
    // view is null when there is no display.
    virtual void Draw(IView* view) = 0;
    virtual bool ShowsMouseCursor() = 0;
    virtual bool IsOverlay() = 0;

    // Makes this state current through the host's ChangeState (GUIForm::GetHost), the one route every
    // state change takes: in the game the engine's host, which changes the state manager's state and
    // clears the engine's startupFade; in tests a fake host. Nothing happens while no host is set.
    void SwitchTo(float fadeSeconds, float overlap, bool skipActivate);
};
} // namespace lumora
