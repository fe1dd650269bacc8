// The menus' controls: every kind plays the one focus sound as it gains the focus, and none without a sound
// player.
#include "game/flow/GUIMenuControl.h"

#include "game/assets/GameResources.h"
#include "game/flow/GUIButton_MainMenu.h"
#include "game/flow/GUICustomControl_MainMenu.h"
#include "game/flow/GUIRadioButton_Profile.h"
#include "support/FakeSoundPlayer.h"
#include "support/RecordingForm.h"

#include <gtest/gtest.h>

#include <initializer_list>

// All three kinds share one sound player and one form, so each loop pass checks a different
// control against the same list of recorded plays.
TEST(GUIMenuControlTest, EveryMenuControlPlaysTheFocusSoundOnceWhenItGainsTheFocus)
{
    lumora_test::FakeSoundPlayer sound;
    lumora_test::RecordingForm form;
    GUIButton_MainMenu button;
    GUICustomControl_MainMenu binding;
    GUIRadioButton_Profile radio;
    button.sound = binding.sound = radio.sound = &sound;
    form.Add(&button);
    form.Add(&binding);
    form.Add(&radio);

    for (lumora::GUIControl* control : std::initializer_list<lumora::GUIControl*>{&button, &binding, &radio})
    {
        // Clearing first means only plays caused by this pass are counted, so the single expected
        // entry belongs to the control just focused.
        sound.Clear();
        form.SetFocus(control);
        // Keeping the focus is no new focus.
        form.SetFocus(control);
        ASSERT_EQ(sound.sounds.size(), 1u);
        EXPECT_EQ(sound.sounds[0].channel, 12u);
        EXPECT_EQ(sound.sounds[0].soundId, static_cast<unsigned>(SoundCollectionOrControlFocusChange));
        EXPECT_EQ(sound.sounds[0].volume, 3.0f);
    }
}

// Nothing is assigned to button.sound here, so the focus change must complete with no player at
// all and still leave the button focused on the form.
TEST(GUIMenuControlTest, AControlWithoutASoundPlayerTakesTheFocusSilently)
{
    lumora_test::RecordingForm form;
    GUIButton_MainMenu button;
    form.Add(&button);
    form.SetFocus(&button);
    EXPECT_EQ(form.GetFocused(), &button);
}
