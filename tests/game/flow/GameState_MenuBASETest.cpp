// Checks what every menu draws around its controls: the start-up fade from black, the logo that stays put
// between menus and fades over the game, the zoom while fading, and the overlay fading with a starting game.
#include "game/flow/GameState_MenuBASE.h"

#include "support/RecordingView.h"
#include "tests/game/flow/MenuTestFixture.h"

namespace
{
using lumora_test::RecordingView;

class GameState_MenuBASETest : public menu_test::MenuTest
{
protected:
    // Makes next current over previous, with both levels as the state manager would give them mid-fade.
    void Fading(lumora::GameState* previous, lumora::GameState* next, float nextLevel)
    {
        host.Enter(previous);
        host.Enter(next);
        host.levels[next] = nextLevel;
        host.levels[previous] = 100.0f - nextLevel;
    }
    // The logo (not its shadow) as drawn, and the full-screen black fills.
    static std::vector<RecordingView::Call> Logos(const RecordingView& view)
    {
        std::vector<RecordingView::Call> logos;
        for (const auto& call : view.Only("SpriteRotated"))
            if (call.set == SpriteGameLogo && !call.shadow)
                logos.push_back(call);
        return logos;
    }
    // The darkening overlay: full screen, its top-left corner (60, 100, 120).
    std::vector<RecordingView::Call> Overlays(const RecordingView& view)
    {
        std::vector<RecordingView::Call> overlays;
        for (const auto& call : view.Only("Gradient"))
            if (call.w == host.viewWidth && call.colour.r == 60 && call.colour.g == 100 &&
                call.colour.b == 120)
                overlays.push_back(call);
        return overlays;
    }
    std::vector<RecordingView::Call> BlackCovers(const RecordingView& view)
    {
        std::vector<RecordingView::Call> covers;
        for (const auto& call : view.Only("Fill"))
            if (call.w == host.viewWidth && call.h == host.viewHeight && call.colour.r == 0 &&
                call.colour.g == 0 && call.colour.b == 0)
                covers.push_back(call);
        return covers;
    }
};

TEST_F(GameState_MenuBASETest, OnlyTheFirstMenuFadesInFromBlack)
{
    host.startupFade = true;
    host.Enter(states.MenuProfileNew);
    host.levels[states.MenuProfileNew] = 40.0f;
    RecordingView first;
    states.MenuProfileNew->Draw(&first);
    auto covers = BlackCovers(first);
    ASSERT_EQ(covers.size(), 1u);
    EXPECT_EQ(covers[0].colour.a, 153) << "(100 - 40) x 255 / 100";

    // Any change of screen ends the start-up fade.
    host.ChangeState(states.MenuMain, 0.8f, 55.0f, false);
    host.levels[states.MenuMain] = 40.0f;
    RecordingView later;
    states.MenuMain->Draw(&later);
    EXPECT_TRUE(BlackCovers(later).empty());
    EXPECT_FALSE(host.IsStartupFade());
}

TEST_F(GameState_MenuBASETest, LogoStaysBetweenMenusAndFadesOverTheGame)
{
    const struct
    {
        const char* what;
        lumora::GameState* const GameStates::*previous;
        float level;
        int logoAlpha;
    } cases[] = {
        {"menu to menu", &GameStates::MenuMain, 30.0f, 255},
        {"game to menu", &GameStates::InGame, 30.0f, 76},
        {"game over to menu", &GameStates::GameOver, 50.0f, 127},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Fading(states.*c.previous, states.MenuOptions, c.level);
        RecordingView view;
        states.MenuOptions->Draw(&view);
        const auto logos = Logos(view);
        ASSERT_FALSE(logos.empty());
        EXPECT_EQ(logos.back().colour.a, c.logoAlpha);
        EXPECT_FLOAT_EQ(logos.back().scale, 1.8f);
        // The screen beneath zooms out by its own level first; this menu's zoom comes last.
        const auto zooms = view.Only("BeginTransform");
        ASSERT_FALSE(zooms.empty());
        EXPECT_FLOAT_EQ(zooms.back().w, (1.0f - c.level / 100.0f) * 1.5f + 1.0f);
        EXPECT_EQ(view.Count("EndTransform"), zooms.size());
    }

    // Fully shown: no zoom.
    host.Enter(states.MenuOptions);
    host.levels.clear();
    RecordingView shown;
    states.MenuOptions->Draw(&shown);
    EXPECT_EQ(shown.Count("BeginTransform"), 0u);
    ASSERT_FALSE(Logos(shown).empty());
    EXPECT_EQ(Logos(shown).back().colour.a, 255);
}

TEST_F(GameState_MenuBASETest, OverlayFadesWithTheMenuAsAGameStarts)
{
    // The game fading in draws the menu it replaces; the menu's overlay is scaled by the menu's level.
    host.Enter(states.MenuMain);
    host.current = states.InGame;
    host.previous = states.MenuMain;
    host.levels[states.MenuMain] = 50.0f;
    RecordingView view;
    states.MenuMain->Draw(&view);
    // Both the background's overlay and the fading menu's own are scaled.
    const auto overlays = Overlays(view);
    ASSERT_FALSE(overlays.empty());
    for (const auto& overlay : overlays)
        EXPECT_EQ(overlay.colour.a, 112) << "224 at half the menu's level";

    host.Enter(states.MenuMain);
    host.levels.clear();
    RecordingView still;
    states.MenuMain->Draw(&still);
    ASSERT_EQ(Overlays(still).size(), 1u);
    EXPECT_EQ(Overlays(still)[0].colour.a, 224);
}

TEST_F(GameState_MenuBASETest, PausedGameStaysFrozenBehindTheMenu)
{
    world.Start(0, false);
    host.Enter(states.MenuMain);
    const std::uint32_t started = world.GetFrameCount();
    for (int i = 0; i < 10; ++i)
        states.MenuMain->Update();
    EXPECT_EQ(world.GetFrameCount(), started);
}
} // namespace
