// The main menu.
#include "game/flow/GameState_MenuMain.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/frame/IGameServices.h"
#include "engine/profiles/IPlayerProfiles.h"
#include "game/assets/GameResources.h"
#include "game/flow/GameState_MenuProfiles.h"
#include "game/flow/GameStates.h"
#include "game/flow/Hiscore.h"
#include "game/flow/Replay.h"
#include "game/flow/ReplayPlayer.h"
#include "engine/display/IView.h"
#include "engine/frame/IGUIHost.h"
#include "engine/graphics/TextAlignment.h"
#include "game/level/World.h"

GameState_MenuMain::GameState_MenuMain(lumora::IGameServices& services_, lumora::IGUIHost& host_,
                                       World& world_, GameStates& states_)
    : GameState_MenuBASE(services_, host_, world_, states_)
{
}

GameState_MenuMain::~GameState_MenuMain() = default;

void GameState_MenuMain::OnFirstEnter()
{
    // The pilot label and the Not You button start without text; OnEntered fills both with the
    // current profile name each time the menu is shown.
    SetUpLabel(pilotLabel, 28.0f, 28.0f, StringNone, pilotColour, FontDefault);
    SetUpButton(notYouButton, 84.0f, 24.0f, StringNone, pilotColour);
    SetUpButton(startButton, 269.0f, 32.0f, StringStartNewGame);
    SetUpButton(continueButton, 339.0f, 32.0f, StringContinueGame);
    SetUpButton(controlsButton, 426.5f, 32.0f, StringControls);
    SetUpButton(optionsButton, 496.5f, 32.0f, StringOptions);
    SetUpButton(exitButton, 584.0f, 32.0f, StringExitGame);
    SetUpButton(newsletterLink, 780.0f, 28.0f, StringNewsletter, linkColour, FontDefault);
    SetUpButton(websiteLink, 828.0f, 28.0f, StringWebsite, linkColour, FontDefault);
    SetUpLabel(highScoresKey, 884.0f, 24.0f, StringHighScoresKey, linkColour, FontDefault);
}

void GameState_MenuMain::OnEntered()
{
    lumora::IPlayerProfiles* profiles = services.GetPlayerProfiles();
    // A missing profile service and a null name both give an empty pilot, so both texts read just
    // their prefixes.
    const char* name = profiles != nullptr ? profiles->GetCurrentProfileName() : nullptr;
    const std::string pilot = name != nullptr ? name : "";
    pilotLabel.text = Text(StringPilotPrefix) + pilot;
    notYouButton.text = Text(StringNotYouPrefix) + pilot;
    if (lumora::ISoundPlayer* sound = services.GetSoundPlayer())
        sound->PlayMusic(MusicNeptune, 80.0f, 12.0f, false);
    // Coming back to this menu ends any demo still running and restarts the idle count.
    StopDemo("the menu was shown again");
    idleFrames = 0;
    // Continue is enabled only while the world holds a game. The focus lands on Continue then, and
    // on Start New Game otherwise.
    const bool playing = world.IsActive();
    continueButton.enabled = playing;
    FocusQuietly(playing ? &continueButton : &startButton);
}

// Without a game in progress, Back and Continue do nothing. With one, the change to the game uses
// a 0.4 s fade instead of the menus' usual 0.8 s.
void GameState_MenuMain::Resume()
{
    if (world.IsActive())
        GoTo(states.InGame, 0.4f, 55.0f);
}

void GameState_MenuMain::OnBack()
{
    Resume();
}

// Choosing another pilot abandons any game in progress: Continue is disabled and the world reset.
// The pilots menu then opens with its bottom button as Cancel and the current pilot selected.
void GameState_MenuMain::GoToPilots()
{
    continueButton.enabled = false;
    world.Reset();
    GameState_MenuProfiles& pilots = states.GetMenuProfiles();
    pilots.SetBottomButtonIsCancel(true);
    GoTo(states.MenuProfiles);
    lumora::IPlayerProfiles* profiles = services.GetPlayerProfiles();
    const char* name = profiles != nullptr ? profiles->GetCurrentProfileName() : nullptr;
    pilots.SelectPilot(name != nullptr ? name : "");
}

void GameState_MenuMain::OnActivated(lumora::GUIControl* control)
{
    // With a game in progress, Not You and the website link both ask first, because both abandon
    // it. A Yes arrives in OnAnswerFirst.
    if (control == &notYouButton)
    {
        if (world.IsActive())
            Ask(StringAskQuitGame, QuitForPilots);
        else
            GoToPilots();
    }
    else if (control == &startButton)
        GoTo(states.MenuStartNewGame);
    else if (control == &continueButton)
        Resume();
    else if (control == &controlsButton)
        GoTo(states.MenuControls);
    else if (control == &optionsButton)
        GoTo(states.MenuOptions);
    else if (control == &newsletterLink)
        GoTo(states.MenuMailingList);
    else if (control == &exitButton)
        Ask(StringAskExitGame, ExitGame);
    else if (control == &websiteLink)
    {
        if (world.IsActive())
            Ask(StringAskQuitGame, QuitForWebsite);
        else
            services.ExitAndOpenUrl(websiteUrl);
    }
}

void GameState_MenuMain::OnAnswerFirst(lumora::GUIMessageBox*)
{
    // The pending question is cleared before acting, so a later answer cannot repeat an old one.
    // Zero or an unknown question does nothing.
    const int question = pendingQuestion;
    pendingQuestion = 0;
    switch (question)
    {
    case QuitForPilots:
        GoToPilots();
        break;
    case QuitForWebsite:
        services.ExitAndOpenUrl(websiteUrl);
        break;
    case ExitGame:
        services.Exit();
        break;
    default:
        break;
    }
}

void GameState_MenuMain::SetDemo(const Replay& replay)
{
    demoReplay = std::make_unique<Replay>(replay);
}

void GameState_MenuMain::StartDemo()
{
    // The idle count restarts even when no replay is set.
    idleFrames = 0;
    if (demoReplay == nullptr)
        return;
    // A world of its own without sound: nothing of the pilot's game, profile or replays is touched, and
    // the menu's music plays on.
    demo = std::make_unique<ReplayPlayer>(services, *demoReplay, false);
    demo->Start();
    services.GetEventLog() << "Demo started\n";
}

// The return value lets the input handlers swallow the press that stopped the demo.
bool GameState_MenuMain::StopDemo(const char* why)
{
    if (demo == nullptr)
        return false;
    services.GetEventLog() << "Demo stopped at frame " << demo->GetFrame() << ": " << why << "\n";
    demo.reset();
    idleFrames = 0;
    return true;
}

void GameState_MenuMain::ShowHighScoresBetweenDemos()
{
    states.GetHighScores().ShowAttract();
}

void GameState_MenuMain::OnUpdateBegin()
{
    // The swallowing lasts only for the events of the frame in which the demo was stopped; each
    // new frame clears it.
    swallowingInput = false;
    GameState_MenuBASE::OnUpdateBegin();
    // While a demo plays it advances one step per frame and idle frames are not counted. When it
    // ends it is stopped, and the high-score table is shown.
    if (demo != nullptr)
    {
        demo->Step();
        if (demo->IsFinished())
        {
            // The verdict tells a demo that drifted from the game on this machine.
            StopDemo(("it ended; " + demo->Verdict()).c_str());
            ShowHighScoresBetweenDemos();
        }
        return;
    }
    // Frames count as idle only when a demo is set, no game is active, this menu is current and
    // its transition is complete. Any other frame resets the count, so the demo starts after 1800
    // idle frames in a row.
    const bool idle = demoReplay != nullptr && !world.IsActive() && IsCurrent() && IsTransitionComplete();
    idleFrames = idle ? idleFrames + 1 : 0;
    if (idleFrames >= idleFramesBeforeDemo)
        StartDemo();
}

void GameState_MenuMain::Draw(lumora::IView* view)
{
    // Without a demo or without a view, the menu draws as usual.
    if (demo == nullptr || view == nullptr)
    {
        GameState_MenuBASE::Draw(view);
        return;
    }
    World& demoWorld = demo->GetWorld();
    // While a demo plays, only the demo's world, its HUD, the logo and a "Demo" caption at 60 % of
    // the view height are drawn; the menu's controls are not.
    view->Clear(lumora::Colour(0, 0, 0, 255));
    demoWorld.Draw(*view);
    // The demo is someone else's game, but the score to beat is still the pilot's.
    demoWorld.DrawHud(*view, ReadHiscore(services.GetGameConfig()));
    DrawForeground(*view);
    view->DrawText(FontMenu, 64.0f, 0.0f, host.GetViewHeight() * 0.6f, host.GetViewWidth(), 96.0f, "Demo",
                   lumora::AlignCentreHorizontally | lumora::AlignCentreVertically,
                   lumora::Colour(192, 232, 255, 192));
}

void GameState_MenuMain::OnControlPressed(int code)
{
    // The press that stops the demo, with its other events of the same frame, does nothing else.
    if (StopDemo("a button was pressed") || swallowingInput)
    {
        swallowingInput = true;
        return;
    }
    idleFrames = 0;
    GameState_MenuBASE::OnControlPressed(code);
}

void GameState_MenuMain::OnSystemKeyPressed(int code)
{
    // The press that stops the demo, with its other events of the same frame, does nothing else.
    if (StopDemo("a key was pressed") || swallowingInput)
    {
        swallowingInput = true;
        return;
    }
    idleFrames = 0;
    GameState_MenuBASE::OnSystemKeyPressed(code);
}

void GameState_MenuMain::OnCharacterEntered(char ch)
{
    // The press that stops the demo, with its other events of the same frame, does nothing else.
    if (StopDemo("a key was pressed") || swallowingInput)
    {
        swallowingInput = true;
        return;
    }
    idleFrames = 0;
    // H or h opens the high scores instead of reaching the form's own handling.
    if (ch == 'h' || ch == 'H')
        states.GetHighScores().Show();
    else
        GameState_MenuBASE::OnCharacterEntered(ch);
}
