// The pilot-name form shared by the new-pilot and rename screens: a title, the name box, OK and Cancel.
#pragma once

#include "game/flow/GUITextBox_MainMenu.h"
#include "game/flow/GameState_MenuBASE.h"

#include <string>

class GameState_MenuProfile_BASE : public GameState_MenuBASE
{
public:
    // Letters, digits and space, at most this many.
    static constexpr const char* allowedCharacters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
    static constexpr std::uint32_t maximumNameLength = 30;

    using GameState_MenuBASE::GameState_MenuBASE;

    void OnFirstEnter() override;
    void OnEntered() override;
    void OnBack() override;
    // OK, or Return in the name box: a blank name is refused, otherwise Commit.
    void OnActivated(lumora::GUIControl* control) override;

    // Fills the name box.
    virtual void SetName(const std::string& name);
    virtual StringId GetTitleStringId() = 0;
    virtual void Commit() = 0;
    virtual void Cancel() = 0;

    const std::string& GetName() const { return nameBox.text; }

    lumora::GUILabel title;
    GUITextBox_MainMenu nameBox;
    GUIButton_MainMenu okButton;
    GUIButton_MainMenu cancelButton;
};
