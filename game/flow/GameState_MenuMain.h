// The main menu: the pilot line, new game, continue, controls, options, exit and the maker's pages.
#pragma once

#include "game/flow/GameState_MenuBASE.h"

class GameState_MenuMain : public GameState_MenuBASE
{
public:
    // The maker's games page the website link opens.
    static constexpr const char* websiteUrl = "http://www.kelmora.example/games/";

    using GameState_MenuBASE::GameState_MenuBASE;

    void OnFirstEnter() override;
    void OnEntered() override;
    // Resumes a paused game; nothing otherwise.
    void OnBack() override;
    void OnActivated(lumora::GUIControl* control) override;
    void OnAnswerFirst(lumora::GUIMessageBox* box) override;
    // H opens the high scores; the buttons stay as they are.
    void OnCharacterEntered(char ch) override;

    lumora::GUILabel pilotLabel;
    GUIButton_MainMenu notYouButton;
    GUIButton_MainMenu startButton;
    GUIButton_MainMenu continueButton;
    GUIButton_MainMenu controlsButton;
    GUIButton_MainMenu optionsButton;
    GUIButton_MainMenu exitButton;
    GUIButton_MainMenu newsletterLink;
    GUIButton_MainMenu websiteLink;
    // "H: High Scores", below the links.
    lumora::GUILabel highScoresKey;

    // The questions this menu asks.
    enum Question
    {
        QuitForPilots = 1,
        QuitForWebsite,
        ExitGame,
    };

private:
    void Resume();
    void GoToPilots();
};
