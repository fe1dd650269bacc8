// The options menu.
#include "game/flow/GameState_MenuOptions.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/display/IViewSettings.h"
#include "engine/frame/IGameServices.h"
#include "engine/profiles/IPlayerProfiles.h"
#include "game/flow/GameSettings.h"
#include "game/flow/GameStates.h"

namespace
{
// Every bar on this menu has the same position and size and moves in steps of 1.
void SetUpBar(GUIPercentageBar_MainMenu& bar, float y)
{
    bar.x = 152.0f;
    bar.y = y;
    bar.width = 512.0f;
    bar.height = 40.0f;
    bar.step = 1.0f;
}
} // namespace

void GameState_MenuOptions::OnFirstEnter()
{
    SetUpLabel(title, 24.0f, 40.0f, StringOptions, titleColour);
    SetUpLabel(soundLabel, 104.0f, 28.0f, StringSoundVolume, titleColour, FontDefault, 48.0f);
    SetUpBar(soundBar, 160.0f);
    Add(&soundBar);
    SetUpLabel(musicLabel, 200.0f, 28.0f, StringMusicVolume, titleColour, FontDefault, 48.0f);
    SetUpBar(musicBar, 256.0f);
    Add(&musicBar);
    SetUpLabel(brightnessLabel, 336.0f, 28.0f, StringBrightness, titleColour, FontDefault, 48.0f);
    SetUpBar(brightnessBar, 392.0f);
    Add(&brightnessBar);
    SetUpButton(okButton, 472.0f, 32.0f, StringOK);
    SetUpButton(cancelButton, 552.0f, 32.0f, StringCancel);
}

void GameState_MenuOptions::OnEntered()
{
    // The values at entry are kept for Cancel; a missing sound player or view settings service
    // counts as 0.
    lumora::ISoundPlayer* sound = services.GetSoundPlayer();
    lumora::IViewSettings* view = services.GetViewSettings();
    savedSound = sound != nullptr ? sound->GetSoundVolume() : 0.0f;
    savedMusic = sound != nullptr ? sound->GetMusicVolume() : 0.0f;
    savedBrightness = view != nullptr ? view->GetBrightness() : 0.0f;
    // While filling is set, OnValueChanged ignores the bars, so putting the stored values on them
    // writes nothing back.
    filling = true;
    soundBar.SetValue(savedSound);
    musicBar.SetValue(savedMusic);
    brightnessBar.SetValue(savedBrightness);
    filling = false;
}

void GameState_MenuOptions::OnValueChanged(lumora::GUIControl* control)
{
    if (filling)
        return;
    // Each change is applied at once through GameSettings, so the new volume or brightness can be
    // heard or seen while the bar moves.
    GameSettings settings(services);
    if (control == &soundBar)
        settings.SetSoundVolume(soundBar.GetValue());
    else if (control == &musicBar)
        settings.SetMusicVolume(musicBar.GetValue());
    else if (control == &brightnessBar)
        settings.SetBrightness(brightnessBar.GetValue());
}

void GameState_MenuOptions::OnBack()
{
    // Back and Cancel write the values from entry back through the same GameSettings path, undoing
    // every move made on this visit.
    GameSettings settings(services);
    settings.SetSoundVolume(savedSound);
    settings.SetMusicVolume(savedMusic);
    settings.SetBrightness(savedBrightness);
    GoTo(states.MenuMain);
}

void GameState_MenuOptions::OnActivated(lumora::GUIControl* control)
{
    if (control == &okButton)
    {
        // The bars save as they move; saving once more here tells the player when that never reached the
        // pilot's file, instead of losing the settings at exit without a word.
        lumora::IPlayerProfiles* profiles = services.GetPlayerProfiles();
        // A missing profile service or a failed save shows a message and keeps this menu open. The
        // new values still stay applied, so OK or Cancel can follow.
        if (profiles == nullptr || !profiles->SaveProfile())
        {
            ShowMessage(StringProfileWriteFailed);
            return;
        }
        // Only a successful save logs the kept values and returns to the main menu.
        services.GetEventLog() << "Options kept: sound " << soundBar.GetValue() << ", music "
                               << musicBar.GetValue() << ", brightness " << brightnessBar.GetValue() << "\n";
        GoTo(states.MenuMain);
    }
    else if (control == &cancelButton)
        OnBack();
}
