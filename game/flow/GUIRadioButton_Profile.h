// The menus' radio button: checked or not shown by its colour, text growing with the focus.
#pragma once

#include "engine/gui/GUIRadioButton.h"
#include "game/flow/GUIMenuControl.h"

class GUIRadioButton_Profile : public GUIMenuControl<lumora::GUIRadioButton>
{
public:
    void Draw(lumora::IView& view, float absX, float absY, float alpha) override;

    // The colour of the checked choice.
    lumora::Colour checkedColour{255, 255, 192, 240};

    // The text colour before the form's level: checked or normal, a third of the alpha when disabled.
    lumora::Colour GetShownColour() const;
};
