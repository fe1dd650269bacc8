// Base of every control on a form: position, visibility, focus highlight and the control operations.
#include "engine/gui/GUIControl.h"

#include "engine/gui/GUIForm.h"

#include <cmath>

namespace lumora
{
IGUIHost* GUIControl::GetHost() const
{
    // A control not yet added to a form has no form, and so no host.
    return form != nullptr ? form->GetHost() : nullptr;
}

void GUIControl::OnFocus(GUIForm&, GUIControl*)
{
}
bool GUIControl::IsTextInput()
{
    return false;
}
void GUIControl::Activate()
{
}
void GUIControl::Decrease()
{
}
void GUIControl::Increase()
{
}
void GUIControl::OnCharacter(char)
{
}
void GUIControl::OnBackspace()
{
}

bool GUIControl::HitTestRectangle(float absX, float absY, float mouseX, float mouseY) const
{
    // The edges count as inside: a control at absX 10 with width 20 is hit for mouseX from 10
    // through 30.
    return visible && enabled && absX <= mouseX && mouseX <= absX + width && absY <= mouseY &&
           mouseY <= absY + height;
}

Colour GUIControl::ApplyAlpha(Colour colour, float alpha) const
{
    // The negated test also turns a NaN alpha into 0.
    if (!(alpha > 0.0f))
        alpha = 0.0f;
    if (alpha > 100.0f)
        alpha = 100.0f;
    // With colour alpha 200 and form level 50, a becomes 100. For a hidden or disabled control it
    // becomes 33.3, which the cast truncates to 33.
    float a = colour.a * alpha / 100.0f;
    if (!visible || !enabled)
        a /= 3.0f;
    colour.a = static_cast<std::uint8_t>(a);
    return colour;
}
} // namespace lumora
