// The pilot list.
#include "game/flow/GameState_MenuProfiles.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/frame/IGameServices.h"
#include "engine/profiles/IPlayerProfiles.h"
#include "game/assets/GameResources.h"
#include "game/flow/GameState_MenuProfile_BASE.h"
#include "game/flow/GameStates.h"
#include "game/flow/HighScoreStore.h"

namespace
{
} // namespace

void GameState_MenuProfiles::OnFirstEnter()
{
    SetUpLabel(title, 24.0f, 40.0f, StringChoosePilot, titleColour);
    for (int i = 0; i < slotCount; ++i)
    {
        // Slots stack downwards 48 units apart from 104, so slot 4 sits at 296; all share group 0
        // and start with the empty-slot string.
        SetUpLabel(slots[i], 104.0f + 48.0f * static_cast<float>(i), 28.0f, StringEmptySlot, buttonColour,
                   FontDefault, 32.0f);
        slots[i].group = 0;
        slots[i].sound = services.GetSoundPlayer();
    }
    SetUpButton(okButton, 376.0f, 32.0f, StringOK);
    SetUpButton(createButton, 456.0f, 32.0f, StringCreateNewPilot);
    SetUpButton(renameButton, 512.0f, 32.0f, StringRename);
    SetUpButton(deleteButton, 568.0f, 32.0f, StringDelete);
    SetUpButton(bottomButton, 648.0f, 32.0f, StringExitGame);
    // Filling the slots here means the list is ready even when SelectPilot runs this setup before
    // the screen was ever shown.
    Rebuild(std::string());
}

unsigned GameState_MenuProfiles::GetPilotCount()
{
    lumora::IPlayerProfiles* profiles = services.GetPlayerProfiles();
    // Zero without a profile manager, which also keeps Rebuild from reaching the null manager,
    // since no slot then holds a pilot.
    return profiles != nullptr ? profiles->GetProfileCount() : 0;
}

void GameState_MenuProfiles::Rebuild(const std::string& checkedName)
{
    lumora::IPlayerProfiles* profiles = services.GetPlayerProfiles();
    const unsigned count = GetPilotCount();
    for (int i = 0; i < slotCount; ++i)
    {
        GUIRadioButton_Profile& slot = slots[i];
        // Pilots fill slots in the manager's order: with two pilots, slots 0 and 1 hold names and
        // slots 2 to 4 show the empty-slot string.
        slotHasPilot[i] = static_cast<unsigned>(i) < count;
        if (slotHasPilot[i])
        {
            const char* name = profiles->GetProfileName(static_cast<unsigned>(i));
            slot.stringId = lumora::GUILabel::NoString;
            slot.text = name != nullptr ? name : "";
        }
        else
        {
            slot.stringId = StringEmptySlot;
            slot.text.clear();
        }
        // Only a slot holding a pilot whose name matches exactly is checked, so an empty name, or
        // a name no longer on disk, leaves every slot unchecked.
        slot.selected = slotHasPilot[i] && !checkedName.empty() && slot.text == checkedName;
    }
    // Without an open pilot there is no main menu to go back to.
    const char* current = profiles != nullptr ? profiles->GetCurrentProfileName() : nullptr;
    // This only ever clears the flag, so a Cancel set through SetBottomButtonIsCancel lasts only
    // while some pilot is open.
    if (current == nullptr || *current == '\0')
        bottomIsCancel = false;
    bottomButton.stringId = bottomIsCancel ? StringCancel : StringExitGame;
}

void GameState_MenuProfiles::SelectPilot(const std::string& name)
{
    // Another screen may call this before the list was ever shown, so the first-time setup runs
    // here first.
    if (!initialised)
    {
        initialised = true;
        OnFirstEnter();
    }
    Rebuild(name);
    FocusPilots();
}

std::string GameState_MenuProfiles::GetCheckedPilot() const
{
    // Empty slots are skipped even when checked, so only a real pilot name is ever returned.
    for (int i = 0; i < slotCount; ++i)
        if (slotHasPilot[i] && slots[i].selected)
            return slots[i].text;
    return std::string();
}

void GameState_MenuProfiles::OnEntered()
{
    // The list always shows the pilots on disk, keeping the checked one.
    Rebuild(GetCheckedPilot());
    if (lumora::ISoundPlayer* sound = services.GetSoundPlayer())
        sound->PlayMusic(MusicNeptune, 80.0f, 12.0f, false);
    FocusPilots();
}

void GameState_MenuProfiles::FocusPilots()
{
    if (GetPilotCount() == 0)
    {
        FocusQuietly(&createButton);
        return;
    }
    // Slot 0 is the fallback; if several slots were checked, the last one found would win.
    lumora::GUIControl* slot = &slots[0];
    for (int i = 0; i < slotCount; ++i)
        if (slots[i].selected)
            slot = &slots[i];
    FocusQuietly(slot);
}

void GameState_MenuProfiles::PressBottomButton()
{
    if (bottomIsCancel)
        GoTo(states.MenuMain);
    else
        Ask(StringAskExitGame, ExitGame);
}

void GameState_MenuProfiles::OnBack()
{
    PressBottomButton();
}

void GameState_MenuProfiles::OnActivated(lumora::GUIControl* control)
{
    lumora::IPlayerProfiles* profiles = services.GetPlayerProfiles();
    // Read once before the branches, so each button acts on the slot checked at the moment it was
    // pressed.
    const std::string checked = GetCheckedPilot();
    if (control == &okButton)
    {
        if (checked.empty())
            ShowMessage(StringPleaseChoosePilot);
        else if (profiles == nullptr || !profiles->OpenProfile(checked.c_str()))
            ShowMessage(StringProfileReadFailed);
        else
        {
            services.GetEventLog() << "Pilot chosen: " << checked << "\n";
            GoTo(states.MenuMain);
        }
    }
    else if (control == &createButton)
    {
        // With all five slots full, no new pilot can be made.
        if (GetPilotCount() >= static_cast<unsigned>(slotCount))
            ShowMessage(StringNoSpareSlots);
        else
        {
            // Clearing the new-pilot form's box also runs that form's first-time setup if it has
            // not happened yet.
            states.GetMenuProfileNew().SetName(std::string());
            GoTo(states.MenuProfileNew);
        }
    }
    else if (control == &renameButton)
    {
        if (checked.empty())
            ShowMessage(StringPleaseChoosePilot);
        else
        {
            states.GetMenuProfileRename().SetName(checked);
            GoTo(states.MenuProfileRename);
        }
    }
    else if (control == &deleteButton)
    {
        if (checked.empty())
            ShowMessage(StringPleaseChoosePilot);
        else
            Ask(StringAskDeletePilot, DeletePilot, true);
    }
    else if (control == &bottomButton)
        PressBottomButton();
}

void GameState_MenuProfiles::OnAnswerFirst(lumora::GUIMessageBox*)
{
    const int question = pendingQuestion;
    // Cleared before acting, so a later answer to some other message box does not repeat the exit
    // or the deletion.
    pendingQuestion = 0;
    if (question == ExitGame)
        services.Exit();
    else if (question == DeletePilot)
    {
        lumora::IPlayerProfiles* profiles = services.GetPlayerProfiles();
        // The checked pilot is read again at answer time rather than taken from when the question
        // was asked.
        const std::string checked = GetCheckedPilot();
        if (profiles != nullptr && !checked.empty() && profiles->DeleteProfile(checked.c_str()))
        {
            services.GetEventLog() << "Pilot deleted: " << checked << "\n";
            HighScoreStore(services).Forget(checked);
            // Rebuilding with no name leaves every slot unchecked.
            Rebuild(std::string());
        }
        else
            ShowMessage(StringPilotDeletionFailed);
    }
}
