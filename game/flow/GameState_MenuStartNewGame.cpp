// The start-new-game menu.
#include "game/flow/GameState_MenuStartNewGame.h"

#include "engine/frame/IGameServices.h"
#include "game/flow/GameSettings.h"
#include "game/flow/GameStates.h"
#include "game/flow/NewGame.h"
#include "game/level/World.h"

namespace
{
// The six difficulty radios form group 0 and the two mode radios group 1, so the two choices are
// kept apart.
constexpr std::uint32_t difficultyGroup = 0;
constexpr std::uint32_t modeGroup = 1;
// In the order of the radio buttons: difficulty -2 to 3.
constexpr StringId difficultyNames[] = {StringSpaceSlug, StringEasy,   StringNormal,
                                        StringHard,      StringInsane, StringImpossible};
} // namespace

void GameState_MenuStartNewGame::OnFirstEnter()
{
    SetUpLabel(title, 24.0f, 32.0f, StringDifficulty, titleColour);
    for (int i = 0; i < difficultyCount; ++i)
    {
        GUIRadioButton_Profile& radio = difficultyRadios[i];
        // The six difficulty radios stack 40 units apart from 80, ending at 280, above the mode
        // title at 336.
        SetUpLabel(radio, 80.0f + 40.0f * static_cast<float>(i), 28.0f, difficultyNames[i], buttonColour,
                   FontDefault, 32.0f);
        radio.group = difficultyGroup;
        radio.sound = services.GetSoundPlayer();
    }
    SetUpLabel(modeTitle, 336.0f, 32.0f, StringMode, titleColour);
    SetUpLabel(defaultRadio, 392.0f, 28.0f, StringModeDefault, buttonColour, FontDefault, 32.0f);
    SetUpLabel(hardcoreRadio, 432.0f, 28.0f, StringModeHardcore, buttonColour, FontDefault, 32.0f);
    defaultRadio.group = hardcoreRadio.group = modeGroup;
    defaultRadio.sound = hardcoreRadio.sound = services.GetSoundPlayer();
    SetUpButton(startButton, 504.0f, 32.0f, StringStart);
    SetUpButton(cancelButton, 574.0f, 32.0f, StringCancel);
}

void GameState_MenuStartNewGame::OnEntered()
{
    const GameSettings settings(services);
    const int stored = settings.GetDifficulty();
    for (int i = 0; i < difficultyCount; ++i)
        difficultyRadios[i].selected = (i + GameSettings::minimumDifficulty == stored);
    const bool hardcore = settings.IsHardcoreMode();
    hardcoreRadio.selected = hardcore;
    // Exactly one mode radio is checked on entry.
    defaultRadio.selected = !hardcore;
    FocusQuietly(&startButton);
}

int GameState_MenuStartNewGame::GetCheckedDifficulty() const
{
    for (int i = 0; i < difficultyCount; ++i)
        if (difficultyRadios[i].selected)
            return i + GameSettings::minimumDifficulty;
    // When no difficulty radio is checked, difficulty 0 is returned.
    return 0;
}

void GameState_MenuStartNewGame::OnBack()
{
    GoTo(states.MenuMain);
}

void GameState_MenuStartNewGame::OnActivated(lumora::GUIControl* control)
{
    // Cancel takes the same route as backing out, to the main menu.
    if (control == &cancelButton)
        OnBack();
    else if (control == &startButton)
    {
        const int difficulty = GetCheckedDifficulty();
        const bool hardcore = IsHardcoreChecked();
        // The choices are stored before the game starts, so the next visit to this menu checks
        // them again.
        GameSettings settings(services);
        settings.SetDifficulty(difficulty);
        settings.SetHardcoreMode(hardcore);
        StartNewGame(services, world, difficulty, hardcore);
        GoTo(states.InGame, 0.4f, 55.0f);
    }
}
