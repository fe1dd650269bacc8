// The menus' text box: the engine's text box over the focus highlight bar, its text growing with the focus.
#pragma once

#include "engine/gui/GUITextBox.h"

class GUITextBox_MainMenu : public lumora::GUITextBox
{
public:
    void Draw(lumora::IView& view, float absX, float absY, float alpha) override;
};
