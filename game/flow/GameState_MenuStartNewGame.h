// The start-new-game menu: the difficulty and the mode, then Start or Cancel.
#pragma once

#include "game/flow/GUIRadioButton_Profile.h"
#include "game/flow/GameState_MenuBASE.h"

class GameState_MenuStartNewGame : public GameState_MenuBASE
{
public:
    static constexpr int difficultyCount = 6;

    using GameState_MenuBASE::GameState_MenuBASE;

    void OnFirstEnter() override;
    // Checks the stored difficulty and mode.
    void OnEntered() override;
    void OnBack() override;
    void OnActivated(lumora::GUIControl* control) override;

    // The checked difficulty (-2..3) and mode.
    int GetCheckedDifficulty() const;
    bool IsHardcoreChecked() const { return hardcoreRadio.selected; }

    lumora::GUILabel title;
    GUIRadioButton_Profile difficultyRadios[difficultyCount];
    lumora::GUILabel modeTitle;
    GUIRadioButton_Profile defaultRadio;
    GUIRadioButton_Profile hardcoreRadio;
    GUIButton_MainMenu startButton;
    GUIButton_MainMenu cancelButton;
};
