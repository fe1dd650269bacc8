// The new-pilot form.
#include "game/flow/GameState_MenuProfileNew.h"

#include "engine/frame/IGameServices.h"
#include "engine/profiles/IPlayerProfiles.h"
#include "game/flow/GameStates.h"

void GameState_MenuProfileNew::OnEntered()
{
    lumora::IPlayerProfiles* profiles = services.GetPlayerProfiles();
    anyPilot = profiles != nullptr && profiles->GetProfileCount() > 0;
    GameState_MenuProfile_BASE::OnEntered();
}

void GameState_MenuProfileNew::Cancel()
{
    if (anyPilot)
        GoTo(states.MenuProfiles);
}

void GameState_MenuProfileNew::Commit()
{
    lumora::IPlayerProfiles* profiles = services.GetPlayerProfiles();
    const std::string name = GetName();
    if (profiles == nullptr || !profiles->CreateProfile(name.c_str()))
    {
        ShowMessage(StringPilotNameExists);
        return;
    }
    if (!profiles->OpenProfile(name.c_str()))
    {
        ShowMessage(StringProfileReadFailed);
        return;
    }
    services.GetEventLog() << "Pilot created: " << name << "\n";
    anyPilot = true;
    // The new file holds the pilot's starting settings and bindings from the start. The pilot exists
    // either way (an empty file reads as those defaults); the player hears when they could not be written,
    // and goes on once the message is closed.
    if (!profiles->SaveProfile())
    {
        ShowMessage(StringProfileWriteFailed);
        newsletterAfterMessage = true;
        return;
    }
    GoTo(states.MenuMailingList);
}

void GameState_MenuProfileNew::OnAnswerFirst(lumora::GUIMessageBox*)
{
    ContinueAfterMessage();
}

void GameState_MenuProfileNew::OnAnswerSecond(lumora::GUIMessageBox* box)
{
    GameState_MenuProfile_BASE::OnAnswerSecond(box);
    ContinueAfterMessage();
}

void GameState_MenuProfileNew::ContinueAfterMessage()
{
    if (!newsletterAfterMessage)
        return;
    newsletterAfterMessage = false;
    GoTo(states.MenuMailingList);
}
