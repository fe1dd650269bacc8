// A screen of the program: updated, drawn and fed control events while it is current.
#pragma once

#include "engine/input/IControlEventsFixed.h"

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
};
} // namespace lumora
