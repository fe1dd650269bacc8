// The new-pilot form: creates a pilot, opens it and offers the newsletter; with no pilot it cannot be left.
#pragma once

#include "game/flow/GameState_MenuProfile_BASE.h"

class GameState_MenuProfileNew : public GameState_MenuProfile_BASE
{
public:
    using GameState_MenuProfile_BASE::GameState_MenuProfile_BASE;

    // Remembers whether any pilot exists.
    void OnEntered() override;
    StringId GetTitleStringId() override { return StringEnterPilotName; }
    void Commit() override;
    // Back to the pilot list, only when there is a pilot to go back to.
    void Cancel() override;
    // Closing the message that the new pilot could not be saved leads on to the newsletter.
    void OnAnswerFirst(lumora::GUIMessageBox* box) override;
    void OnAnswerSecond(lumora::GUIMessageBox* box) override;

private:
    void ContinueAfterMessage();

    bool anyPilot = false;
    bool newsletterAfterMessage = false;
};
