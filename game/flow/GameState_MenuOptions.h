// The options menu: sound volume, music volume and brightness, applied while dragged and undone by Cancel.
#pragma once

#include "game/flow/GUIPercentageBar_MainMenu.h"
#include "game/flow/GameState_MenuBASE.h"

class GameState_MenuOptions : public GameState_MenuBASE
{
public:
    using GameState_MenuBASE::GameState_MenuBASE;

    void OnFirstEnter() override;
    // Sets the bars to the current values and remembers them.
    void OnEntered() override;
    // Restores the remembered values.
    void OnBack() override;
    void OnActivated(lumora::GUIControl* control) override;
    // Applies the bar at once.
    void OnValueChanged(lumora::GUIControl* control) override;

    lumora::GUILabel title;
    lumora::GUILabel soundLabel;
    lumora::GUILabel musicLabel;
    lumora::GUILabel brightnessLabel;
    GUIPercentageBar_MainMenu soundBar;
    GUIPercentageBar_MainMenu musicBar;
    GUIPercentageBar_MainMenu brightnessBar;
    GUIButton_MainMenu okButton;
    GUIButton_MainMenu cancelButton;

private:
    float savedSound = 0.0f;
    float savedMusic = 0.0f;
    float savedBrightness = 0.0f;
    // Set while the bars are filled on show, so filling them applies nothing.
    bool filling = false;
};
