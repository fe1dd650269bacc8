// The stand-in first screen.
#include "game/flow/GameState_TitleScreen.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/display/IView.h"
#include "engine/display/IViewSettings.h"
#include "engine/frame/IGameServices.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/gui/IGUIHost.h"
#include "engine/input/FixedControlTable.h"
#include "engine/input/ICustomControls.h"
#include "engine/resources/IStringResource.h"
#include "game/flow/GameResources.h"
#include "game/flow/GameSettings.h"
#include "game/flow/GameStates.h"
#include "game/world/World.h"

#include <algorithm>
#include <cmath>
#include <string>

using lumora::Colour;

namespace
{
// Custom controls of the game control Fire Cannons, keyboard and controller.
constexpr int fireKeyboardControl = 4;
constexpr int fireControllerControl = 11;
// String identifiers this screen shows.
constexpr int difficultyStringId = 22;
// The difficulty names take consecutive ids from here: Draw looks up firstDifficultyNameId +
// difficulty - GameSettings::minimumDifficulty, so the lowest difficulty uses this id and each
// step up uses the next.
constexpr int firstDifficultyNameId = 23;
constexpr int hardcoreStringId = 32;
constexpr int gameOverStringId = 69;
} // namespace

GameState_TitleScreen::GameState_TitleScreen(lumora::IGameServices& services_, lumora::IGUIHost& host_,
                                             World& world_, GameStates& states_, Kind kind_)
    : services(services_), host(host_), world(world_), states(states_), kind(kind_)
{
}

// Only Return is handled here; fire comes from the custom controls polled in Update, and both
// paths go through StartOrContinue and its delay for an ended game.
void GameState_TitleScreen::OnControlPressed(int code)
{
    if (code == lumora::FixedControlCode::Return)
        StartOrContinue();
}

void GameState_TitleScreen::OnSystemKeyPressed(int code)
{
    if (code != lumora::FixedControlCode::Escape)
        return;
    // With a game in progress, Escape resets the world and requests no change of state; the
    // program closes only when the world is not active.
    if (world.IsActive())
        world.Reset();
    else
        services.Exit();
}

void GameState_TitleScreen::Activate()
{
    // Restarting the count on each activation restarts both the start delay of an ended game and
    // the phase of the logo pulse and prompt blink.
    frame = 0;
    // A finished game is over: the world stops play and only the sky carries on behind this screen.
    if (kind == Kind::GameEnded)
        world.Reset();
    if (lumora::ISoundPlayer* sound = services.GetSoundPlayer())
        sound->PlayMusic(MusicNeptune, 80.0f, 12.0f, false);
}

void GameState_TitleScreen::Update()
{
    ++frame;
    // A paused game stays frozen beneath this screen; otherwise the sky scrolls.
    if (!world.IsActive())
        world.Update();
    // Without a custom-control service, fire is ignored and only Return can start or continue.
    lumora::ICustomControls* controls = services.GetCustomControls();
    if (controls != nullptr &&
        (controls->WasPressed(fireKeyboardControl) || controls->WasPressed(fireControllerControl)))
        StartOrContinue();
}

void GameState_TitleScreen::StartOrContinue()
{
    // On the ended kind, fire and Return do nothing until Update has counted 60 frames since
    // Activate; the title kind has no delay.
    if (kind == Kind::GameEnded && frame < endedInputDelayFrames)
        return;
    if (world.IsActive())
        services.GetEventLog() << "Continuing the paused game\n";
    else
    {
        const int difficulty = GameSettings::GetDifficulty();
        const bool hardcore = GameSettings::IsHardcoreMode();
        services.GetEventLog() << "Starting a new game: difficulty " << difficulty
                               << (hardcore ? ", hardcore mode" : ", default mode") << "\n";
        world.Start(difficulty, hardcore);
    }
    // Both branches request the same change to states.InGame; only world.Start tells a new game
    // from a continued one.
    host.ChangeState(states.InGame, 0.4f, 55.0f, false);
}

void GameState_TitleScreen::Draw(lumora::IView* view)
{
    if (view == nullptr)
        return;
    lumora::IViewSettings* settings = services.GetViewSettings();
    // Without view settings, the layout assumes a 1600 by 1200 view.
    const float width = settings != nullptr ? settings->GetWidth() : 1600.0f;
    const float height = settings != nullptr ? settings->GetHeight() : 1200.0f;
    const bool paused = world.IsActive();
    // The host's level for this state is read as a percentage and clamped to 0 to 1; fade scales
    // alpha by it, so at level 50 an alpha of 150 becomes lround(75.0) = 75.
    const float level = std::clamp(host.GetStateLevel(this) / 100.0f, 0.0f, 1.0f);
    const auto fade = [level](Colour colour)
    {
        colour.a = static_cast<std::uint8_t>(std::lround(colour.a * level));
        return colour;
    };

    // The world is drawn right after the clear, so the sky, or a frozen game, lies beneath
    // everything else; only a paused game is dimmed.
    view->Clear(Colour(0, 0, 0, 255));
    world.Draw(*view);
    if (paused)
        view->FillRectangle(0.0f, 0.0f, width, height, fade(Colour(0, 0, 0, 150)));

    // pulse swings between 0.8 and 1.0, with a period of about 188 frames (2π × 30), and is
    // multiplied by the fade level.
    const float pulse = 0.9f + 0.1f * std::sin(static_cast<float>(frame) / 30.0f);
    view->DrawSpriteRotated(SpriteGameLogo, 0, width * 0.5f, height * 0.17f, 0.0f, 1.5f,
                            lumora::RenderStyleTransparent(pulse * level));

    lumora::IStringResource* strings = services.GetStringResource();
    // Without a string resource, every looked-up text is empty.
    const auto text = [strings](int id) { return strings != nullptr ? strings->Get(id) : std::string(); };
    const int centre = lumora::AlignCentreHorizontally;
    const Colour headline = fade(Colour(255, 220, 120, 255));
    // The alpha runs from 170 to 255 as |sin(frame / 40)| goes from 0 to 1, so it stays within a
    // byte before fade scales it.
    const Colour prompt =
        fade(Colour(200, 220, 255, static_cast<std::uint8_t>(170 + 85 * std::fabs(std::sin(frame / 40.0f)))));
    const Colour detail = fade(Colour(150, 170, 210, 230));

    // Lines stack down from mid-height. With a 1200-pixel view, a headline sits at 600, the prompt
    // at 700, the Escape hint at 770 and the difficulty at 860. Without a headline, each line
    // moves up by 100.
    float y = height * 0.5f;
    // The ended kind shows its game-over text even when a world is active; "Paused" appears only
    // on the title kind.
    if (kind == Kind::GameEnded)
    {
        view->DrawText(FontMenu, 64.0f, 0.0f, y, width, 80.0f, text(gameOverStringId), centre, headline);
        y += 100.0f;
    }
    else if (paused)
    {
        view->DrawText(FontMenu, 64.0f, 0.0f, y, width, 80.0f, "Paused", centre, headline);
        y += 100.0f;
    }
    view->DrawText(FontMenu, 44.0f, 0.0f, y, width, 60.0f,
                   paused ? "press fire/Enter to continue" : "press fire/Enter to start", centre, prompt);
    y += 70.0f;
    view->DrawText(FontMenu, 32.0f, 0.0f, y, width, 50.0f,
                   paused ? "Escape to end the game" : "Escape to quit", centre, detail);

    const int difficulty = GameSettings::GetDifficulty();
    std::string mode = text(difficultyStringId) + ": " +
                       text(firstDifficultyNameId + difficulty - GameSettings::minimumDifficulty);
    if (GameSettings::IsHardcoreMode())
        mode += "  -  " + text(hardcoreStringId);
    y += 90.0f;
    view->DrawText(FontMenu, 32.0f, 0.0f, y, width, 50.0f, mode, centre, detail);
    // The box ends 20 pixels short of the right edge, so the right-aligned version text keeps that
    // margin, 40 pixels above the bottom.
    view->DrawText(FontDefault, 24.0f, 0.0f, height - 40.0f, width - 20.0f, 30.0f,
                   std::string(services.GetProductName()) + " " + services.GetVersion(), lumora::AlignRight,
                   fade(Colour(120, 140, 180, 255)));
}
