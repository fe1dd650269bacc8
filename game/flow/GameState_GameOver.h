// The game-over screen over the still-running world: the outcome, the lives bonus after a victory, a new
// high score, fireworks after a victory, and Play Again or Main Menu.
#pragma once

#include "engine/gui/ColourAnimator.h"
#include "engine/gui/GUIForm.h"
#include "engine/gui/GUILabel.h"
#include "game/flow/FadeZoom.h"
#include "game/flow/GUIButton_MainMenu.h"
#include "game/flow/HighScoreStore.h"

#include <cstdint>

namespace lumora
{
class IGameServices;
class IGUIHost;
} // namespace lumora
class GameStates;
class World;

class GameState_GameOver : public lumora::GUIForm
{
public:
    // Frames from showing the screen to the first burst.
    static constexpr std::int32_t firstFireworkDelay = 60;
    static const lumora::Colour hiscoreFrom;
    static const lumora::Colour hiscoreTo;

    GameState_GameOver(lumora::IGameServices& services, lumora::IGUIHost& host, World& world,
                       GameStates& states);

    void OnFirstEnter() override;
    // The outcome, the bonus, the music and the high score, each time the screen is shown.
    void OnEntered() override;
    // Fireworks after a victory, the world, and the high-score colour.
    void OnUpdateBegin() override;
    void DrawClear(lumora::IView& view) override;
    // The zoom while fading in.
    void DrawFade(lumora::IView& view) override;
    // Ends the zoom; the head-up display when a new high score was stored.
    void DrawForeground(lumora::IView& view) override;
    // Main Menu.
    void OnBack() override;
    void OnActivated(lumora::GUIControl* control) override;

    std::int32_t GetFireworkDelay() const { return fireworkDelay; }
    bool IsNewHiscore() const { return newHiscore; }
    // Where this game went in the pilot's high-score table (place 0 when it did not enter it).
    const HighScoreStore::Entry& GetTableEntry() const { return tableEntry; }
    // The bonus per remaining life: the score factor x 1000, rounded.
    std::uint32_t GetLifeBonus() const;

    lumora::GUILabel title;
    lumora::GUILabel outcome;
    lumora::GUILabel bonus;
    lumora::GUILabel hiscore;
    // "3rd place in the High Scores" when the game entered the pilot's table.
    lumora::GUILabel tablePlace;
    GUIButton_MainMenu playAgainButton;
    GUIButton_MainMenu mainMenuButton;

private:
    void BurstFirework();
    void EnterTable(GameOutcome result, std::uint32_t lifeBonus);

    lumora::IGameServices& services;
    lumora::IGUIHost& host;
    World& world;
    GameStates& states;
    std::int32_t fireworkDelay = firstFireworkDelay;
    lumora::ColourAnimator animator;
    bool newHiscore = false;
    HighScoreStore::Entry tableEntry;
    FadeZoom zoom;
};
