// The menus' button: text that grows with the focus over a highlight bar, and a sound on gaining focus.
#pragma once

#include "engine/gui/GUIButton.h"

namespace lumora
{
class ISoundPlayer;
}

class GUIButton_MainMenu : public lumora::GUIButton
{
public:
    void Draw(lumora::IView& view, float absX, float absY, float alpha) override;
    void OnFocus(lumora::GUIForm& form, lumora::GUIControl* previous) override;

    // Where the focus sound plays; none, no sound.
    lumora::ISoundPlayer* sound = nullptr;

    // The focus sound: channel, sound, volume and pitch.
    static void PlayFocusSound(lumora::ISoundPlayer* sound);
};
