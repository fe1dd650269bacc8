// A label that takes the focus and is activated by click, Return, Space or a joystick button.
#include "engine/gui/GUIButton.h"

#include "engine/gui/ColourAnimator.h"

namespace lumora
{
bool GUIButton::IsFocusable()
{
    return visible && enabled;
}

bool GUIButton::HitTest(GUIForm&, float absX, float absY, float mouseX, float mouseY)
{
    return HitTestRectangle(absX, absY, mouseX, mouseY);
}

Colour GUIButton::GetTextColour() const
{
    return ColourAnimator::Blend(colour, highlightColour, highlight / 100.0f);
}
} // namespace lumora
