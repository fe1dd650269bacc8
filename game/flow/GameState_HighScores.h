// The current pilot's best games of one difficulty and mode: reached from the main menu (browse with Left
// and Right), and shown for a few seconds between demos in attract mode, where any input ends it.
#pragma once

#include "game/flow/GameState_MenuBASE.h"
#include "game/flow/HighScoreTable.h"

#include <array>
#include <cstdint>

class GameState_HighScores : public GameState_MenuBASE
{
public:
    // How long attract mode shows the table before it returns to the main menu.
    static constexpr std::int32_t attractFrames = 6 * 60;

    using GameState_MenuBASE::GameState_MenuBASE;

    // The screen as a menu: Main Menu and Escape go back.
    void Show();
    // The screen in attract mode: back to the main menu after attractFrames or at once on any key, button
    // or click. For the main menu's idle cycle.
    void ShowAttract();
    bool IsAttract() const { return attract; }
    // The list shown: a difficulty from -2 to 3 and the mode.
    int GetDifficulty() const { return difficulty; }
    bool IsHardcore() const { return hardcore; }

    void OnFirstEnter() override;
    // Reads the pilot's table and shows the list of the stored difficulty and mode (one event-log line).
    void OnEntered() override;
    void OnUpdateBegin() override;
    void OnBack() override;
    void OnActivated(lumora::GUIControl* control) override;
    // Left and Right step through the twelve lists; in attract mode any press returns.
    void OnControlPressed(int code) override;
    void OnCharacterEntered(char ch) override;

    lumora::GUILabel title;
    // The difficulty and mode of the list shown.
    lumora::GUILabel listName;
    // One game a row: place, score, outcome (with the bonus) and date.
    std::array<lumora::GUILabel, HighScoreTable::placesPerList> rows;
    GUIButton_MainMenu mainMenuButton;

private:
    void Refresh();
    void Leave();

    HighScoreTable table;
    bool tableRead = true;
    int difficulty = 0;
    bool hardcore = false;
    bool attract = false;
    std::int32_t attractLeft = 0;
};
