// A button showing the input bound to one game control; activating it captures a new binding.
#include "engine/gui/GUICustomControl.h"

#include "engine/display/IView.h"
#include "engine/gui/ColourAnimator.h"
#include "engine/frame/IGUIHost.h"
#include "engine/input/ICustomControls.h"

namespace lumora
{
// The capture form is given this control when it is constructed.
GUICustomControl::GUICustomControl() : captureForm(*this)
{
}

void GUICustomControl::Update(GUIForm&, float, float, bool)
{
}

// The control is capturing exactly while its own capture form is the host's current state. Without
// a host it never is.
bool GUICustomControl::IsCapturing()
{
    IGUIHost* host = GetHost();
    return host && host->GetCurrentState() == &captureForm;
}

std::string GUICustomControl::GetDisplayText()
{
    // While capturing, the control shows CaptureText instead of the name of the current binding.
    if (IsCapturing())
        return CaptureText;
    IGUIHost* host = GetHost();
    ICustomControls* controls = host ? host->GetCustomControls() : nullptr;
    // Shows empty text when there is no host or the host has no custom controls.
    return controls ? controls->GetControlName(static_cast<int>(controlId)) : "";
}

Colour GUICustomControl::GetTextColour()
{
    Colour shown = ColourAnimator::Blend(colour, highlightColour, highlight / 100.0f);
    // While capturing, the pulsing alpha replaces the colour's own alpha. Draw's ApplyAlpha then
    // still scales it by the form's level.
    if (IsCapturing())
        shown.a = pulseAlpha;
    return shown;
}

void GUICustomControl::Draw(IView& view, float absX, float absY, float alpha)
{
    view.DrawText(static_cast<int>(fontId), fontSize, absX, absY, width, height, GetDisplayText(),
                  static_cast<int>(alignment), ApplyAlpha(GetTextColour(), alpha));
}

bool GUICustomControl::IsFocusable()
{
    return visible && enabled;
}

bool GUICustomControl::HitTest(GUIForm&, float absX, float absY, float mouseX, float mouseY)
{
    return HitTestRectangle(absX, absY, mouseX, mouseY);
}

void GUICustomControl::Activate()
{
    // Each activation restarts the pulse from transparent, rising.
    pulseAlpha = 0;
    pulseRising = true;
    IGUIHost* host = GetHost();
    // The capture dialog runs over this control's form, through the same host.
    captureForm.SetHost(host);
    // The capture form gets the host before the state change. Without a host it gets null, and no
    // capture starts.
    if (host)
        host->ChangeState(&captureForm, 0.0f, 100.0f, false);
}
} // namespace lumora
