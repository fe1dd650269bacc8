// The high-score screen.
#include "game/flow/GameState_HighScores.h"

#include "engine/frame/IGUIHost.h"
#include "engine/frame/IGameServices.h"
#include "engine/input/FixedControlTable.h"
#include "game/assets/GameResources.h"
#include "game/flow/GameSettings.h"
#include "game/flow/GameStates.h"
#include "game/flow/HighScoreStore.h"

#include <algorithm>
#include <string>

namespace
{
// One list per difficulty and mode: with difficulties -2 to 3 that is 6 × 2 = 12.
constexpr int listCount = (HighScoreTable::highestDifficulty - HighScoreTable::lowestDifficulty + 1) * 2;

// The difficulty must lie within the table's range: lowestDifficulty maps to index 0, and each
// level above it to the next name.
StringId DifficultyName(int difficulty)
{
    static const StringId names[] = {StringSpaceSlug, StringEasy,   StringNormal,
                                     StringHard,      StringInsane, StringImpossible};
    return names[difficulty - HighScoreTable::lowestDifficulty];
}

// Any value outside the three named outcomes falls through to the no-lives-left text.
StringId OutcomeName(GameOutcome outcome)
{
    switch (outcome)
    {
    case GameOutcome::DreadnoughtEliminated:
        return StringDreadnoughtEliminated;
    case GameOutcome::DreadnoughtEscaped:
        return StringDreadnoughtEscaped;
    case GameOutcome::NoLivesLeft:
        break;
    }
    return StringNoLivesLeft;
}
} // namespace

void GameState_HighScores::Show()
{
    // A plain Show clears attract mode, even if an attract showing set it earlier.
    attract = false;
    GoTo(this);
}

void GameState_HighScores::ShowAttract()
{
    attract = true;
    // The countdown restarts on every attract showing.
    attractLeft = attractFrames;
    GoTo(this);
}

void GameState_HighScores::OnFirstEnter()
{
    SetUpLabel(title, 24.0f, 40.0f, StringHighScores, titleColour);
    SetUpLabel(listName, 90.0f, 28.0f, StringNone, pilotColour, FontDefault);
    // Rows sit 38 apart from y 150, each 36 high in the default font.
    for (std::size_t i = 0; i < rows.size(); ++i)
        SetUpLabel(rows[i], 150.0f + 38.0f * static_cast<float>(i), 24.0f, StringNone, buttonColour,
                   FontDefault, 36.0f);
    SetUpButton(mainMenuButton, 560.0f, 32.0f, StringMainMenu);
}

void GameState_HighScores::OnEntered()
{
    const GameSettings settings(services);
    // Clamped again, to the table's range, before it serves as an index in DifficultyName.
    difficulty = std::clamp(settings.GetDifficulty(), HighScoreTable::lowestDifficulty,
                            HighScoreTable::highestDifficulty);
    hardcore = settings.IsHardcoreMode();
    // Load's result is kept so that an empty list can say whether the table was unreadable rather
    // than empty.
    tableRead = HighScoreStore(services).Load(table);
    // Attract mode offers nothing to press: any input leaves it.
    mainMenuButton.visible = !attract;
    // The focus is set directly; in attract mode nothing is focused.
    FocusQuietly(attract ? nullptr : &mainMenuButton);
    Refresh();
    services.GetEventLog() << "High scores" << (attract ? " (attract)" : "") << ": " << listName.text << ", "
                           << table.GetGames(difficulty, hardcore).size() << " of "
                           << HighScoreTable::placesPerList << "\n";
}

void GameState_HighScores::Refresh()
{
    listName.text =
        Text(DifficultyName(difficulty)) + ", " + Text(hardcore ? StringModeHardcore : StringModeDefault);
    const std::vector<HighScoreEntry>& games = table.GetGames(difficulty, hardcore);
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        lumora::GUILabel& row = rows[i];
        // Every row is cleared first, so entries from a longer list shown before do not linger.
        row.text.clear();
        if (i < games.size())
        {
            const HighScoreEntry& game = games[i];
            row.text = HighScoreTable::Ordinal(static_cast<int>(i) + 1) + "   " + std::to_string(game.score) +
                       "   " + Text(OutcomeName(game.outcome));
            // A bonus shows only when above 0, and a date only when one was stored.
            if (game.bonus > 0)
                row.text += " +" + std::to_string(game.bonus);
            if (!game.date.empty())
                row.text += "   " + game.date;
        }
        else if (i == 0)
            row.text = Text(tableRead ? StringNoGamesYet : StringTableUnreadable);
    }
}

void GameState_HighScores::OnUpdateBegin()
{
    GameState_MenuBASE::OnUpdateBegin();
    // The countdown runs only while this screen is current, not during a fade. At 360 frames it
    // leaves after six seconds at 60 frames a second.
    if (attract && host.GetCurrentState() == this && --attractLeft <= 0)
        Leave();
}

void GameState_HighScores::Leave()
{
    // A key gives a press and a character: only the first one leaves.
    if (host.GetCurrentState() != this)
        return;
    // Cleared before leaving, so a later plain showing does not start in attract mode.
    attract = false;
    GoTo(states.MenuMain);
}

void GameState_HighScores::OnBack()
{
    Leave();
}

void GameState_HighScores::OnActivated(lumora::GUIControl* control)
{
    if (control == &mainMenuButton)
        Leave();
}

void GameState_HighScores::OnControlPressed(int code)
{
    if (attract)
    {
        Leave();
        return;
    }
    int step = 0;
    if (code == lumora::FixedControlCode::LeftArrow || code == lumora::FixedControlCode::JoyLeft)
        step = -1;
    else if (code == lumora::FixedControlCode::RightArrow || code == lumora::FixedControlCode::JoyRight)
        step = 1;
    if (step == 0)
    {
        // Every control other than the arrows goes to the base menu handling.
        GameState_MenuBASE::OnControlPressed(code);
        return;
    }
    // Default and hardcore of one difficulty side by side, then the next difficulty, round in a circle.
    int index = (difficulty - HighScoreTable::lowestDifficulty) * 2 + (hardcore ? 1 : 0);
    index = (index + step + listCount) % listCount;
    difficulty = index / 2 + HighScoreTable::lowestDifficulty;
    hardcore = index % 2 == 1;
    Refresh();
}

void GameState_HighScores::OnCharacterEntered(char ch)
{
    // In attract mode a typed character also leaves; otherwise the base menu handles it.
    if (attract)
        Leave();
    else
        GameState_MenuBASE::OnCharacterEntered(ch);
}
