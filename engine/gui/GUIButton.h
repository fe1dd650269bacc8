// A label that takes the focus and is activated by click, Return, Space or a joystick button.
#pragma once

#include "engine/gui/GUILabel.h"

namespace lumora
{
class GUIButton : public GUILabel
{
public:
    bool IsFocusable() override;
    bool HitTest(GUIForm& form, float absX, float absY, float mouseX, float mouseY) override;

    // Reached as the focus highlight rises to 100.
    Colour highlightColour{255, 255, 255, 255};

protected:
    Colour GetTextColour() const override;
};
} // namespace lumora
