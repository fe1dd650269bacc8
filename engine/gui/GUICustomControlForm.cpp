// The capture dialog over a controls menu: the next input of any kind becomes the control's binding.
#include "engine/gui/GUICustomControlForm.h"

#include "engine/gui/GUICustomControl.h"
#include "engine/frame/IGUIHost.h"
#include "engine/input/FixedControlTable.h"
#include "engine/input/ICustomControlResource.h"

namespace lumora
{
namespace
{
// Each frame moves the owner's pulse alpha by this step. 248 is 31 steps of 8 from 0, so the top
// is reached exactly and the value always fits in a byte.
constexpr int PulseStep = 8;
constexpr int PulseTop = 248;
} // namespace

GUICustomControlForm::GUICustomControlForm(GUICustomControl& owner) : owner(owner)
{
}

bool GUICustomControlForm::IsOverlay()
{
    return true;
}

// Runs at the start of every update. The alpha bounces between 0 and PulseTop and turns at each
// end, so starting from 0 a full cycle takes 31 frames up and 31 down.
void GUICustomControlForm::OnUpdateBegin()
{
    int alpha = owner.pulseAlpha;
    if (owner.pulseRising)
    {
        alpha += PulseStep;
        if (alpha >= PulseTop)
        {
            alpha = PulseTop;
            owner.pulseRising = false;
        }
    }
    else
    {
        alpha -= PulseStep;
        if (alpha <= 0)
        {
            alpha = 0;
            owner.pulseRising = true;
        }
    }
    owner.pulseAlpha = static_cast<std::uint8_t>(alpha);
}

// The menu the owning control was added to draws itself here, its controls included. The guard
// stops this form from drawing itself recursively.
void GUICustomControlForm::DrawBackground(IView& view)
{
    if (owner.form && owner.form != this)
        owner.form->Draw(&view);
}

// Left empty so that no veil covers the menu shown behind the capture.
void GUICustomControlForm::DrawFade(IView&)
{
}

void GUICustomControlForm::OnControlPressed(int code)
{
    Bind(code);
}

void GUICustomControlForm::OnSystemKeyPressed(int code)
{
    // Escape always cancels, so it can never be bound. Every other system key becomes the binding.
    if (code == FixedControlCode::Escape)
        OnBack();
    else
        Bind(code);
}

void GUICustomControlForm::OnCharacterEntered(char)
{
}

void GUICustomControlForm::OnBack()
{
    ReturnToMenu();
}

void GUICustomControlForm::Bind(int code)
{
    // The menu takes back control first, so a second event in the same batch cannot rebind again.
    if (!IsCurrent())
        return;
    IGUIHost* host = GetHost();
    ICustomControlResource* bindings = host ? host->GetCustomControlResource() : nullptr;
    if (bindings)
        bindings->SetCode(static_cast<int>(owner.controlId), code);
    // Returns to the menu even when no binding table was found, so the capture never stays open.
    ReturnToMenu();
}

void GUICustomControlForm::ReturnToMenu()
{
    IGUIHost* host = GetHost();
    // Switches back with a zero fade time. Without a host or a menu, this form stays current.
    if (host && owner.form && owner.form != this)
        host->ChangeState(owner.form, 0.0f, 100.0f, true);
}
} // namespace lumora
