// The menus' slider: the engine's percentage bar in the menu colours over the focus highlight bar.
#pragma once

#include "engine/gui/GUIPercentageBar.h"

class GUIPercentageBar_MainMenu : public lumora::GUIPercentageBar
{
public:
    GUIPercentageBar_MainMenu();
    void Draw(lumora::IView& view, float absX, float absY, float alpha) override;
};
