// The game-over screen.
#include "game/flow/GameState_GameOver.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/display/IView.h"
#include "engine/frame/IGameServices.h"
#include "engine/frame/IGUIHost.h"
#include "engine/system/RandomNumberGenerator.h"
#include "game/assets/GameResources.h"
#include "game/flow/GameSettings.h"
#include "game/flow/GameState_MenuBASE.h"
#include "game/flow/GameStates.h"
#include "game/flow/Hiscore.h"
#include "game/flow/NewGame.h"
#include "game/world/EntityHelpers.h"
#include "game/world/ParticleState.h"
#include "game/world/PlayerState.h"
#include "game/level/World.h"

#include <algorithm>
#include <cmath>
#include <string>

using lumora::Colour;

// The new-high-score label starts at hiscoreFrom, and each frame the animator gives a colour
// between these two.
const Colour GameState_GameOver::hiscoreFrom(192, 232, 240, 112);
const Colour GameState_GameOver::hiscoreTo(255, 255, 0, 255);

namespace
{
const Colour gameOverColour(192, 232, 255, 128);
const Colour victoryColour(255, 255, 160, 192);
const Colour outcomeColour(192, 232, 240, 112);
// An upper bound per burst: sparks the pool cannot supply are skipped.
constexpr int sparksPerBurst = 50;

// Places a label in a fixed column 768 wide at x 24 with the menu font, then adds it to the form.
// The buttons go through here too, as labels.
void SetUp(lumora::GUIForm& form, lumora::GUILabel& label, float y, float size, StringId stringId,
           Colour colour)
{
    label.x = 24.0f;
    label.y = y;
    label.width = 768.0f;
    label.height = 56.0f;
    label.fontId = FontMenu;
    label.fontSize = size;
    label.alignment = 5;
    label.stringId = static_cast<std::uint32_t>(stringId);
    label.colour = colour;
    form.Add(&label);
}

// A ship between lives still has one: blowing up with more lives than the one it is losing, or taken out of
// play by the level's end before its next life came in.
bool HasLifeLeft(const Player& ship)
{
    // A present ship always counts. An exploding ship (in use) is still spending its current life,
    // so it needs a second one: lives 2 gives true, lives 1 false. A ship out of play needs only
    // one: lives 1 gives true.
    if (ship.state->IsShipPresent())
        return true;
    return ship.state->IsInUse() ? ship.lives > 1 : ship.lives > 0;
}
} // namespace

GameState_GameOver::GameState_GameOver(lumora::IGameServices& services_, lumora::IGUIHost& host_,
                                       World& world_, GameStates& states_)
    : lumora::GUIForm(&host_), services(services_), host(host_), world(world_), states(states_)
{
    // The menus' form size and centring, so this screen lines up with them.
    SetSize(GameState_MenuBASE::formWidth, GameState_MenuBASE::formHeight);
    SetAlignment(CentreHorizontally | CentreVertically);
}

void GameState_GameOver::OnFirstEnter()
{
    // The labels are built once; OnEntered then changes their strings, colours and visibility each
    // time the screen is shown.
    SetUp(*this, title, 24.0f, 112.0f, StringGameOver, gameOverColour);
    SetUp(*this, outcome, 150.0f, 32.0f, StringDreadnoughtEscaped, outcomeColour);
    SetUp(*this, bonus, 220.0f, 32.0f, StringLivesLeftBonus, outcomeColour);
    SetUp(*this, hiscore, 360.0f, 40.0f, StringNewHiscore, hiscoreFrom);
    SetUp(*this, tablePlace, 440.0f, 32.0f, StringTablePlaceSuffix, outcomeColour);
    SetUp(*this, playAgainButton, 570.0f, 32.0f, StringPlayAgain, GameState_MenuBASE::buttonColour);
    SetUp(*this, mainMenuButton, 640.0f, 32.0f, StringMainMenu, GameState_MenuBASE::buttonColour);
    // Both buttons share the sound player, which may be null.
    playAgainButton.sound = mainMenuButton.sound = services.GetSoundPlayer();
}

std::uint32_t GameState_GameOver::GetLifeBonus() const
{
    // For example, a score factor of 1.5 gives 1500 a life and 0.25 gives 250; lround takes halves
    // away from zero.
    return static_cast<std::uint32_t>(std::lround(world.GetDifficulty().scoreFactor * 1000.0f));
}

void GameState_GameOver::OnEntered()
{
    // Reset on each showing, so the first burst always comes firstFireworkDelay frames after the
    // screen appears.
    fireworkDelay = firstFireworkDelay;
    PlayerManager& players = world.GetPlayers();
    Player& ship = players.GetPlayer(0);
    lumora::ISoundPlayer* sound = services.GetSoundPlayer();
    std::uint32_t lifeBonus = 0;
    // On a victory the bonus is added to the score before StoreHiscore and EnterTable run, so it
    // counts toward both. For example, 3 lives at 1500 adds 4500. NoString makes the label show
    // its built text.
    if (world.IsBossDestroyed())
    {
        const std::uint32_t perLife = GetLifeBonus();
        lifeBonus = ship.lives * perLife;
        bonus.stringId = lumora::GUILabel::NoString;
        bonus.text = host.GetString(StringLivesLeftBonus) + ": " + std::to_string(ship.lives) + " x " +
                     std::to_string(perLife);
        ship.score += lifeBonus;
        bonus.visible = true;
        title.stringId = StringAwesome;
        title.colour = victoryColour;
        outcome.stringId = StringDreadnoughtEliminated;
        if (sound != nullptr)
            sound->PlayMusic(MusicSaturn, 40.0f, 0.5f, true);
    }
    else
    {
        bonus.visible = false;
        title.stringId = StringGameOver;
        title.colour = gameOverColour;
        // On a defeat the dreadnought escaped if player 0 still has a life left or any ship is
        // present; otherwise no lives were left.
        bool lifeLeft = HasLifeLeft(ship);
        for (std::uint32_t i = 0; i < PlayerManager::shipCount; ++i)
            lifeLeft = lifeLeft || players.GetPlayer(i).state->IsShipPresent();
        outcome.stringId = lifeLeft ? StringDreadnoughtEscaped : StringNoLivesLeft;
        if (sound != nullptr)
            sound->PlayMusic(MusicUranus, 60.0f, 2.0f, true);
    }
    // Three results are handled here: Saved, NotSaved and NotBeaten. The label shows for the first
    // two, with wording that depends on whether the score was saved.
    const HiscoreResult result = StoreHiscore(services.GetGameConfig(), players);
    newHiscore = result == HiscoreResult::Saved;
    // A high score that could not be saved is not claimed: the player is told it was not kept.
    hiscore.stringId = newHiscore ? StringNewHiscore : StringProfileWriteFailed;
    hiscore.visible = result != HiscoreResult::NotBeaten;
    services.GetEventLog() << "Game over: " << host.GetString(static_cast<int>(title.stringId)) << ", "
                           << host.GetString(static_cast<int>(outcome.stringId)) << ", score " << ship.score
                           << (newHiscore ? ", new hiscore" : "")
                           << (result == HiscoreResult::NotSaved ? ", new hiscore not saved" : "") << "\n";
    // The outcome is taken from the string already chosen, so the table entry always matches what
    // the screen says.
    EnterTable(outcome.stringId == StringDreadnoughtEliminated ? GameOutcome::DreadnoughtEliminated
               : outcome.stringId == StringDreadnoughtEscaped  ? GameOutcome::DreadnoughtEscaped
                                                               : GameOutcome::NoLivesLeft,
               lifeBonus);
}

void GameState_GameOver::EnterTable(GameOutcome result, std::uint32_t lifeBonus)
{
    HighScoreEntry game;
    // Player 0's score, which on a victory already includes the lives bonus.
    game.score = world.GetPlayers().GetPlayer(0).score;
    game.outcome = result;
    // The table's reader refuses a bonus above its score: a score that wrapped round as the bonus was added
    // must not make the pilot's whole table unreadable.
    game.bonus = std::min(lifeBonus, game.score);
    game.date = services.GetDate();
    const Difficulty& difficulty = world.GetDifficulty();
    // A level beyond the ends plays as the nearest end, and is listed there.
    const int level = std::clamp(static_cast<int>(difficulty.difficulty), HighScoreTable::lowestDifficulty,
                                 HighScoreTable::highestDifficulty);
    tableEntry = HighScoreStore(services).Enter(level, difficulty.oneHitMode, game);
    // Place 0 means the game did not enter the table, and then the label stays hidden.
    tablePlace.visible = tableEntry.place > 0;
    tablePlace.stringId = lumora::GUILabel::NoString;
    // When saved, the text is the ordinal plus the suffix. When not saved, a not-saved message
    // replaces the place.
    tablePlace.text = tableEntry.saved
                          ? HighScoreTable::Ordinal(tableEntry.place) + host.GetString(StringTablePlaceSuffix)
                          : host.GetString(StringTableNotSaved);
}

void GameState_GameOver::BurstFirework()
{
    // The sparks' random draws come from the shrapnel pool's own generator.
    lumora::RandomNumberGenerator& random = world.GetShrapnel().GetRandom();
    const auto r = [&random] { return random.Range(0.0f, 1.0f); };
    // The next burst waits 5 to 15 frames: r() from 0 to 1, times 10, plus 5, rounded.
    fireworkDelay = static_cast<std::int32_t>(std::lround(r() * 10.0f + 5.0f));
    // Sparks live in world space; the centre is on screen.
    const float x = r() * world.GetViewWidth() + world.GetScrollX();
    const float y = r() * world.GetViewHeight();
    // Decided once per burst, so every spark in it shares the sprite set. About half of all bursts
    // make a sound.
    const bool glitter = r() > 0.5f;
    if (r() > 0.5f)
    {
        const float pitch = random.Range(0.8f, 1.2f);
        if (lumora::ISoundPlayer* sound = services.GetSoundPlayer())
            sound->PlaySound(3, SoundExplSmall, 8.0f, pitch);
    }
    MissileManager& particles = world.GetShrapnel();
    for (int i = 0; i < sparksPerBurst; ++i)
    {
        // A full pool gives a smaller burst.
        Missile* spark = particles.FindFree();
        if (spark == nullptr)
            continue;
        // Each spark gets an angle of 0 to 360, a speed of 1 to 7 and a scale of 0.25 to 0.75.
        const float angle = r() * 360.0f;
        const float speed = r() * 6.0f + 1.0f;
        LaunchAt(*spark, x, y, angle, speed, ParticleState_Firework::Instance());
        spark->scale = r() * 0.5f + 0.25f;
        if (glitter)
            spark->spriteSet = SpritePlasmaShotHoming;
    }
}

void GameState_GameOver::OnUpdateBegin()
{
    // Fireworks only after a victory: the delay counts down to 0, then BurstFirework fires and
    // sets a new delay.
    if (world.IsBossDestroyed())
    {
        if (fireworkDelay == 0)
            BurstFirework();
        else
            --fireworkDelay;
    }
    // The world keeps running behind the screen, and F1 holds back new enemies here as it does in
    // play.
    world.HoldNewAgents(GameState_InGame::IsFastForwardHeld(services));
    world.Update();
    animator.Advance();
    // The colour changes every frame, whether or not the label is visible.
    hiscore.colour = animator.GetColour(hiscoreFrom, hiscoreTo);
}

void GameState_GameOver::DrawClear(lumora::IView& view)
{
    view.Clear(Colour(0, 0, 0, 255));
    world.Draw(view);
    // The high score is read from the configuration again on every frame drawn.
    world.DrawHud(view, ReadHiscore(services.GetGameConfig()));
}

void GameState_GameOver::DrawFade(lumora::IView& view)
{
    // zoom.Begin here and zoom.End in DrawForeground bracket the form's drawing, so each Begin
    // needs its End.
    zoom.Begin(view, GetLevel());
}

void GameState_GameOver::DrawForeground(lumora::IView& view)
{
    zoom.End(view);
    // The player's head-up display is drawn again above the form, so the new score shows over the
    // zoomed labels.
    if (newHiscore)
        world.GetPlayers().DrawHud(view, ReadHiscore(services.GetGameConfig()));
}

void GameState_GameOver::OnBack()
{
    // The world is reset before the main menu, so a finished game cannot be continued from there.
    world.Reset();
    host.ChangeState(states.MenuMain, 0.8f, 55.0f, false);
}

void GameState_GameOver::OnActivated(lumora::GUIControl* control)
{
    if (control == &playAgainButton)
    {
        // Play Again starts from the stored difficulty and hardcore flag, not from the values of
        // the world that just ended.
        const GameSettings settings(services);
        StartNewGame(services, world, settings.GetDifficulty(), settings.IsHardcoreMode());
        host.ChangeState(states.InGame, 0.8f, 55.0f, false);
    }
    else if (control == &mainMenuButton)
        OnBack();
}
