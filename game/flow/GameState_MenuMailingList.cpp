// The newsletter form.
#include "game/flow/GameState_MenuMailingList.h"

#include "engine/frame/IGameServices.h"
#include "engine/web/IWebInterface.h"
#include "game/flow/GameStates.h"

void GameState_MenuMailingList::OnFirstEnter()
{
    SetUpLabel(title, 24.0f, 32.0f, StringNewsletterTitle, titleColour);
    SetUpLabel(promptLabel, 144.0f, 28.0f, StringNewsletterPrompt, titleColour, FontDefault, 32.0f);
    // The box's allowed characters and maximum length come from the web interface when there is
    // one. Without it the box keeps the values it was built with, since SetUpTextBox leaves both
    // to the caller.
    if (lumora::IWebInterface* web = services.GetWebInterface())
    {
        emailBox.allowedCharacters = web->GetAllowedEmailCharacters();
        emailBox.maxLength = web->GetMaximumEmailLength();
    }
    SetUpTextBox(emailBox, 186.0f);
    SetUpLabel(releasesLabel, 306.0f, 28.0f, StringNewsletterReleases, titleColour, FontDefault, 32.0f);
    SetUpLabel(privacyLabel, 362.0f, 28.0f, StringNewsletterPrivacy, titleColour, FontDefault, 32.0f);
    SetUpButton(sendButton, 482.0f, 32.0f, StringSend);
    SetUpButton(noThanksButton, 562.0f, 32.0f, StringNoThanks);
}

void GameState_MenuMailingList::OnEntered()
{
    // The box is never cleared here, so an address typed on an earlier visit is still there. If it
    // is longer than the limit it is cut to fit: 70 characters with a limit of 64 keep the first
    // 64.
    if (emailBox.text.size() > emailBox.maxLength)
        emailBox.text.resize(emailBox.maxLength);
    FocusQuietly(&emailBox);
}

void GameState_MenuMailingList::OnBack()
{
    GoTo(states.MenuMain);
}

void GameState_MenuMailingList::OnActivated(lumora::GUIControl* control)
{
    if (control == &noThanksButton)
        OnBack();
    else if (control == &sendButton || control == &emailBox)
    {
        // An empty address shows a message and keeps the form open without calling the web
        // interface.
        if (emailBox.text.empty())
        {
            ShowMessage(StringEmailBlank);
            return;
        }
        lumora::IWebInterface* web = services.GetWebInterface();
        // A missing web interface and a refused submission both show the same failure message and
        // keep the address for another try. Only a successful submission is logged and returns to
        // the main menu.
        if (web != nullptr && web->SubmitEmail(emailBox.text))
        {
            services.GetEventLog() << "Newsletter address sent\n";
            GoTo(states.MenuMain);
        }
        else
            ShowMessage(StringSubmissionFailed);
    }
}
