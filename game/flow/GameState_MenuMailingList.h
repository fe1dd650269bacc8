// The newsletter form: an e-mail address sent to the maker's server, or No Thanks.
#pragma once

#include "game/flow/GUITextBox_MainMenu.h"
#include "game/flow/GameState_MenuBASE.h"

class GameState_MenuMailingList : public GameState_MenuBASE
{
public:
    using GameState_MenuBASE::GameState_MenuBASE;

    // The address box takes the characters and length the web interface allows.
    void OnFirstEnter() override;
    // Keeps an address typed earlier, cut to the allowed length.
    void OnEntered() override;
    void OnBack() override;
    // Send, or Return in the address box: a blank address is refused, else it is submitted.
    void OnActivated(lumora::GUIControl* control) override;

    lumora::GUILabel title;
    lumora::GUILabel promptLabel;
    GUITextBox_MainMenu emailBox;
    lumora::GUILabel releasesLabel;
    lumora::GUILabel privacyLabel;
    GUIButton_MainMenu sendButton;
    GUIButton_MainMenu noThanksButton;
};
