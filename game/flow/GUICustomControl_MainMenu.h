// The menus' control-capture button: a dark panel behind the bound input's name, which grows with the focus.
#pragma once

#include "engine/gui/GUICustomControl.h"

namespace lumora
{
class ISoundPlayer;
}

class GUICustomControl_MainMenu : public lumora::GUICustomControl
{
public:
    void Draw(lumora::IView& view, float absX, float absY, float alpha) override;
    void OnFocus(lumora::GUIForm& form, lumora::GUIControl* previous) override;

    lumora::ISoundPlayer* sound = nullptr;
};
