// The menus' control-capture button: a dark panel behind the bound input's name, which grows with the focus.
#pragma once

#include "engine/gui/GUICustomControl.h"
#include "game/flow/GUIMenuControl.h"

class GUICustomControl_MainMenu : public GUIMenuControl<lumora::GUICustomControl>
{
public:
    void Draw(lumora::IView& view, float absX, float absY, float alpha) override;
};
