// A slider from 0 to 100 in steps, moved by left/right, by holding a joystick direction or by the mouse.
#include "engine/gui/GUIPercentageBar.h"

#include "engine/input/IControlStatesFixed.h"
#include "engine/display/IView.h"
#include "engine/system/FrameRate.h"
#include "engine/gui/ColourAnimator.h"
#include "engine/gui/GUIForm.h"
#include "engine/frame/IGUIHost.h"
#include "engine/input/FixedControlTable.h"

#include <cmath>

namespace lumora
{
// Rounds to the nearest step, then clamps to 0..100. With a step of 5, 12.4 gives floor(14.9 / 5)
// * 5 = 10, and 12.5 gives 15.
void GUIPercentageBar::SetValue(float v)
{
    // NaN is ignored and the old value is kept.
    if (std::isnan(v))
        return;
    // A step of zero or less would divide by zero; the value is then kept unrounded.
    float stepped = step > 0.0f ? std::floor((v + step / 2.0f) / step) * step : v;
    if (stepped < 0.0f)
        stepped = 0.0f;
    if (stepped > 100.0f)
        stepped = 100.0f;
    // When the value does not change, OnValueChanged is not called, so pushing past either end
    // sends no notice.
    if (stepped == value)
        return;
    value = stepped;
    if (form)
        form->OnValueChanged(this);
}

void GUIPercentageBar::Decrease()
{
    SetValue(value - step);
}

void GUIPercentageBar::Increase()
{
    SetValue(value + step);
}

bool GUIPercentageBar::IsFocusable()
{
    return true;
}

bool GUIPercentageBar::HitTest(GUIForm&, float absX, float absY, float mouseX, float mouseY)
{
    return HitTestRectangle(absX, absY, mouseX, mouseY);
}

void GUIPercentageBar::Update(GUIForm& form, float absX, float absY, bool focused)
{
    IGUIHost* host = GetHost();
    IControlStatesFixed* states = host ? host->GetControlStates() : nullptr;
    // Without input states nothing moves, not even by mouse.
    if (!states)
        return;

    // One step's share of a full sweep, in frames: sweepSeconds * frames per second / (100 / step).
    const float framesPerStep = sweepSeconds * FramesPerSecond * step / 100.0f;
    // A held direction moves one step each time the counter passes framesPerStep. With a 2 s sweep
    // at 60 frames per second and a step of 5, framesPerStep is 6, so a step comes every 7 frames.
    // Releasing the input or losing the focus resets the counter.
    auto repeat = [&](int code, int& counter, void (GUIPercentageBar::*move)())
    {
        if (focused && states->IsDown(code))
        {
            if (++counter > framesPerStep)
            {
                counter = 0;
                (this->*move)();
            }
        }
        else
            counter = 0;
    };
    repeat(FixedControlCode::JoyLeft, decreaseRepeat, &GUIPercentageBar::Decrease);
    repeat(FixedControlCode::JoyRight, increaseRepeat, &GUIPercentageBar::Increase);

    const float mouseX = states->GetMouseX();
    // Dragging needs no focus: while Mouse1 is down over the bar, the value follows the cursor.
    // With width 120, border 2 and margin 3 the inner width is 110, and a cursor 60 past absX sets
    // (60 - 5) / 110 * 100 = 50, rounded to the step.
    if (states->IsDown(FixedControlCode::Mouse1) && HitTest(form, absX, absY, mouseX, states->GetMouseY()))
    {
        const float inner = width - 2.0f * border - 2.0f * margin;
        // A bar too narrow for its border and margin ignores the mouse.
        if (inner > 0.0f)
            SetValue((mouseX - absX - border - margin) / inner * 100.0f);
    }
}

void GUIPercentageBar::Draw(IView& view, float absX, float absY, float alpha)
{
    // Mixes colour and highlightColour by highlight / 100, then applies the form's level as alpha.
    const Colour shown =
        ApplyAlpha(ColourAnimator::Blend(colour, highlightColour, highlight / 100.0f), alpha);
    // Four strips, each as thick as border, make the frame.
    view.FillRectangle(absX, absY, width, border, shown);
    view.FillRectangle(absX, absY, border, height, shown);
    view.FillRectangle(absX + width - border, absY, border, height, shown);
    view.FillRectangle(absX, absY + height - border, width, border, shown);

    const float inset = border + margin;
    const float innerWidth = width - 2.0f * inset;
    const float innerHeight = height - 2.0f * inset;
    // The fill grows from the left in proportion to the value, so 50 on an inner width of 110 is
    // 55 wide.
    if (innerWidth > 0.0f && innerHeight > 0.0f)
        view.FillRectangle(absX + inset, absY + inset, innerWidth * value / 100.0f, innerHeight, shown);
}
} // namespace lumora
