// The main menu.
#include "game/flow/GameState_MenuMain.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/frame/IGameServices.h"
#include "engine/profiles/IPlayerProfiles.h"
#include "game/assets/GameResources.h"
#include "game/flow/GameState_MenuProfiles.h"
#include "game/flow/GameStates.h"
#include "game/level/World.h"

void GameState_MenuMain::OnFirstEnter()
{
    SetUpLabel(pilotLabel, 28.0f, 28.0f, StringNone, pilotColour, FontDefault);
    SetUpButton(notYouButton, 84.0f, 24.0f, StringNone, pilotColour);
    SetUpButton(startButton, 269.0f, 32.0f, StringStartNewGame);
    SetUpButton(continueButton, 339.0f, 32.0f, StringContinueGame);
    SetUpButton(controlsButton, 426.5f, 32.0f, StringControls);
    SetUpButton(optionsButton, 496.5f, 32.0f, StringOptions);
    SetUpButton(exitButton, 584.0f, 32.0f, StringExitGame);
    SetUpButton(newsletterLink, 780.0f, 28.0f, StringNewsletter, linkColour, FontDefault);
    SetUpButton(websiteLink, 828.0f, 28.0f, StringWebsite, linkColour, FontDefault);
}

void GameState_MenuMain::OnEntered()
{
    lumora::IPlayerProfiles* profiles = services.GetPlayerProfiles();
    const char* name = profiles != nullptr ? profiles->GetCurrentProfileName() : nullptr;
    const std::string pilot = name != nullptr ? name : "";
    pilotLabel.text = Text(StringPilotPrefix) + pilot;
    notYouButton.text = Text(StringNotYouPrefix) + pilot;
    if (lumora::ISoundPlayer* sound = services.GetSoundPlayer())
        sound->PlayMusic(MusicNeptune, 80.0f, 12.0f, false);
    const bool playing = world.IsActive();
    continueButton.enabled = playing;
    FocusQuietly(playing ? &continueButton : &startButton);
}

void GameState_MenuMain::Resume()
{
    if (world.IsActive())
        GoTo(states.InGame, 0.4f, 55.0f);
}

void GameState_MenuMain::OnBack()
{
    Resume();
}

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
