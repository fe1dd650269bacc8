// The main menu: the pilot line, new game, continue, controls, options, exit and the maker's pages.
#pragma once

#include "game/flow/GameState_MenuBASE.h"

#include <memory>

class Replay;
class ReplayPlayer;

class GameState_MenuMain : public GameState_MenuBASE
{
public:
    // The maker's games page the website link opens.
    static constexpr const char* websiteUrl = "http://www.kelmora.example/games/";

    // Made and destroyed where the demo's player is complete.
    GameState_MenuMain(lumora::IGameServices& services, lumora::IGUIHost& host, World& world,
                       GameStates& states);
    ~GameState_MenuMain() override;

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

    // The demo: after this many frames on this menu with nothing pressed and no game in progress, the
    // replay given to SetDemo plays behind the logo until it ends or anything is pressed.
    static constexpr int idleFramesBeforeDemo = 30 * 60;
    void SetDemo(const Replay& demo);
    bool IsDemoPlaying() const { return demo != nullptr; }
    int GetIdleFrames() const { return idleFrames; }
    void OnUpdateBegin() override;
    void Draw(lumora::IView* view) override;
    // While the demo plays, any key, button or click only stops it.
    void OnControlPressed(int code) override;
    void OnSystemKeyPressed(int code) override;
    // What the attract cycle shows between two demos: the high-score table for a few seconds, which then
    // returns here and the idle count starts again.
    void ShowHighScoresBetweenDemos();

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
    void StartDemo();
    // True when a demo was playing (and is now stopped).
    bool StopDemo(const char* why);

    std::unique_ptr<Replay> demoReplay;
    std::unique_ptr<ReplayPlayer> demo;
    int idleFrames = 0;
    bool swallowingInput = false;
};
