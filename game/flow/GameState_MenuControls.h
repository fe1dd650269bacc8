// The controls menu: a capture button per binding in two columns (keyboard, controller), the controller's
// dead zone, and Reset to Defaults, OK and Cancel.
#pragma once

#include "game/flow/GUICustomControl_MainMenu.h"
#include "game/flow/GUIPercentageBar_MainMenu.h"
#include "game/flow/GameState_MenuBASE.h"

class GameState_MenuControls : public GameState_MenuBASE
{
public:
    static constexpr int gameControlCount = 7;
    static constexpr int bindingCount = 14;
    // The dead zone's range; the bar shows it as 0..100.
    static constexpr float maximumDeadZone = 30.0f;

    using GameState_MenuBASE::GameState_MenuBASE;

    void OnFirstEnter() override;
    // Remembers the bindings and the dead zone as they are, for Cancel.
    void OnEntered() override;
    // Leaves without writing the profile; the bindings go back to what they were when the menu opened.
    void OnBack() override;
    void OnActivated(lumora::GUIControl* control) override;

    lumora::GUILabel title;
    lumora::GUILabel names[gameControlCount];
    GUICustomControl_MainMenu bindings[bindingCount];
    lumora::GUILabel deadZoneLabel;
    GUIPercentageBar_MainMenu deadZoneBar;
    GUIButton_MainMenu resetButton;
    GUIButton_MainMenu okButton;
    GUIButton_MainMenu cancelButton;

private:
    void ShowDeadZone(float percent);
    // The dead zone the bar stands for; the stored one while the bar has not moved.
    int ChosenDeadZone();

    int openingCodes[bindingCount] = {};
    float openingDeadZone = 0.0f;
    float openingBarValue = 0.0f;
};
