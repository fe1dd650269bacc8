// The pilot-name form.
#include "game/flow/GameState_MenuProfile_BASE.h"

void GameState_MenuProfile_BASE::OnFirstEnter()
{
    SetUpLabel(title, 24.0f, 32.0f, GetTitleStringId(), titleColour);
    nameBox.allowedCharacters = allowedCharacters;
    nameBox.maxLength = maximumNameLength;
    SetUpTextBox(nameBox, 104.0f);
    SetUpButton(okButton, 224.0f, 32.0f, StringOK);
    SetUpButton(cancelButton, 304.0f, 32.0f, StringCancel);
}

void GameState_MenuProfile_BASE::OnEntered()
{
    FocusQuietly(&nameBox);
}

void GameState_MenuProfile_BASE::SetName(const std::string& name)
{
    // The box gets its limits when the form is first made; a caller may come here before that.
    if (!initialised)
    {
        initialised = true;
        OnFirstEnter();
    }
    // A name longer than the box allows, or with characters it refuses, is cut and filtered as if typed.
    nameBox.text.clear();
    for (char c : name)
        nameBox.OnCharacter(c);
}

void GameState_MenuProfile_BASE::OnBack()
{
    Cancel();
}

void GameState_MenuProfile_BASE::OnActivated(lumora::GUIControl* control)
{
    if (control == &okButton || control == &nameBox)
    {
        if (nameBox.text.empty())
            ShowMessage(StringPilotNameBlank);
        else
            Commit();
    }
    else if (control == &cancelButton)
        Cancel();
}
