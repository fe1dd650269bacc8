// What every control of the menus' skin adds to its engine control: the focus sound.
#pragma once

namespace lumora
{
class GUIControl;
class GUIForm;
class ISoundPlayer;
} // namespace lumora

// The focus sound: channel, sound, volume and pitch; nothing without a sound player.
void PlayMenuFocusSound(lumora::ISoundPlayer* sound);

// Control is the engine control the skin draws; the skin itself overrides Draw.
template <class Control> class GUIMenuControl : public Control
{
public:
    void OnFocus(lumora::GUIForm&, lumora::GUIControl*) override { PlayMenuFocusSound(sound); }

    // Where the focus sound plays; none, no sound.
    lumora::ISoundPlayer* sound = nullptr;
};
