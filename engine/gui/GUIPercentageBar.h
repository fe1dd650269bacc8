// A slider from 0 to 100 in steps, moved by left/right, by holding a joystick direction or by the mouse.
#pragma once

#include "engine/gui/GUIControl.h"

namespace lumora
{
class GUIPercentageBar : public GUIControl
{
public:
    void Update(GUIForm& form, float absX, float absY, bool focused) override;
    void Draw(IView& view, float absX, float absY, float alpha) override;
    // Always, even hidden or disabled.
    bool IsFocusable() override;
    bool HitTest(GUIForm& form, float absX, float absY, float mouseX, float mouseY) override;
    void Decrease() override;
    void Increase() override;

    // Rounded to the nearest step and clamped to 0..100; a change tells the form.
    void SetValue(float v);
    float GetValue() const { return value; }

    Colour colour{192, 192, 192, 255};
    Colour highlightColour{255, 255, 255, 255};
    float border = 4.0f;
    float margin = 0.0f;
    float step = 1.0f;
    // A held joystick direction crosses the whole range in this time.
    float sweepSeconds = 2.0f;

private:
    float value = 0.0f;
    int decreaseRepeat = 0;
    int increaseRepeat = 0;
};
} // namespace lumora
