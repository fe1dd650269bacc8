// The rename form.
#include "game/flow/GameState_MenuProfileRename.h"

#include "engine/frame/IGameServices.h"
#include "engine/profiles/IPlayerProfiles.h"
#include "game/flow/GameState_MenuProfiles.h"
#include "game/flow/GameStates.h"
#include "game/flow/HighScoreStore.h"

void GameState_MenuProfileRename::SetName(const std::string& name)
{
    // Kept before the base filters the text, so the stored pilot's exact name is what
    // RenameProfile looks up, even if the box shows a cut or filtered version of it.
    oldName = name;
    GameState_MenuProfile_BASE::SetName(name);
}

void GameState_MenuProfileRename::Cancel()
{
    GoTo(states.MenuProfiles);
}

void GameState_MenuProfileRename::Commit()
{
    lumora::IPlayerProfiles* profiles = services.GetPlayerProfiles();
    const std::string newName = GetName();
    // A missing profile manager and a refused rename both end in the same name-taken message.
    if (profiles == nullptr || !profiles->RenameProfile(oldName.c_str(), newName.c_str()))
    {
        ShowMessage(StringPilotNameExistsOnRename);
        return;
    }
    services.GetEventLog() << "Pilot renamed: " << oldName << " to " << newName << "\n";
    HighScoreStore(services).FollowRename(oldName, newName);
    // After this, a second commit without a new SetName renames from the new name.
    oldName = newName;
    GoTo(states.MenuProfiles);
    states.GetMenuProfiles().SelectPilot(newName);
}
