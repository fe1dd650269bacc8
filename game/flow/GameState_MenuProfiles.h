// The pilot list: five slots, and OK, Create New Pilot, Rename, Delete and Exit Game or Cancel.
#pragma once

#include "game/flow/GUIRadioButton_Profile.h"
#include "game/flow/GameState_MenuBASE.h"

#include <string>

class GameState_MenuProfiles : public GameState_MenuBASE
{
public:
    static constexpr int slotCount = 5;

    using GameState_MenuBASE::GameState_MenuBASE;

    void OnFirstEnter() override;
    void OnEntered() override;
    // As the bottom button.
    void OnBack() override;
    void OnActivated(lumora::GUIControl* control) override;
    void OnAnswerFirst(lumora::GUIMessageBox* box) override;

    // Rebuilds the slots from the profile manager, checks the slot showing exactly name (none for "") and
    // focuses it, so Return keeps that pilot.
    void SelectPilot(const std::string& name);
    // "Cancel" back to the main menu, or "Exit Game" when this list is the first screen.
    void SetBottomButtonIsCancel(bool cancel) { bottomIsCancel = cancel; }
    bool IsBottomButtonCancel() const { return bottomIsCancel; }
    // The name in the checked slot; empty when no slot holding a pilot is checked.
    std::string GetCheckedPilot() const;

    lumora::GUILabel title;
    GUIRadioButton_Profile slots[slotCount];
    GUIButton_MainMenu okButton;
    GUIButton_MainMenu createButton;
    GUIButton_MainMenu renameButton;
    GUIButton_MainMenu deleteButton;
    GUIButton_MainMenu bottomButton;

    enum Question
    {
        DeletePilot = 1,
        ExitGame,
    };

private:
    void Rebuild(const std::string& checkedName);
    // The checked slot, else the first; "Create New Pilot" when there is no pilot.
    void FocusPilots();
    void PressBottomButton();
    unsigned GetPilotCount();

    bool bottomIsCancel = false;
    // Which slots hold a pilot; the others read "<< Empty Slot >>".
    bool slotHasPilot[slotCount] = {};
};
