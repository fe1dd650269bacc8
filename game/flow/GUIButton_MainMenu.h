// The menus' button: text that grows with the focus over a highlight bar, and a sound on gaining focus.
#pragma once

#include "engine/gui/GUIButton.h"
#include "game/flow/GUIMenuControl.h"

class GUIButton_MainMenu : public GUIMenuControl<lumora::GUIButton>
{
public:
    void Draw(lumora::IView& view, float absX, float absY, float alpha) override;
};
