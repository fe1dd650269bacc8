// The in-game screen.
#include "game/flow/GameState_InGame.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/input/IControlStatesFixed.h"
#include "engine/display/IView.h"
#include "engine/frame/IGameServices.h"
#include "engine/frame/IGUIHost.h"
#include "engine/input/FixedControlTable.h"
#include "engine/input/ICustomControls.h"
#include "engine/profiles/IPlayerProfiles.h"
#include "engine/system/PerformanceProfiler.h"
#include "game/assets/GameResources.h"
#include "game/flow/GameStates.h"
#include "game/flow/Hiscore.h"
#include "game/flow/ReplayServices.h"
#include "game/flow/ReplayStore.h"
#include "game/world/PlayerState.h"
#include "game/level/World.h"

#include <sstream>

GameState_InGame::GameState_InGame(lumora::IGameServices& services_, lumora::IGUIHost& host_, World& world_,
                                   GameStates& states_)
    : services(services_), host(host_), world(world_), states(states_)
{
}

void GameState_InGame::OnSystemKeyPressed(int code)
{
    if (code == lumora::FixedControlCode::Escape)
        Pause();
    else if (code == lumora::FixedControlCode::F2)
    {
        lumora::ISoundPlayer* sound = services.GetSoundPlayer();
        std::ostringstream text;
        text << (sound != nullptr ? sound->GetMusicPlayingOffset() : 0.0f);
        debugText = text.str();
    }
}

void GameState_InGame::Activate()
{
    if (lumora::ISoundPlayer* sound = services.GetSoundPlayer())
        sound->PlayMusic(MusicMars, 100.0f, 3.0f, false);
    debugText.clear();
}

bool GameState_InGame::IsFastForwardHeld(lumora::IGameServices& services)
{
    lumora::IControlStatesFixed* held = services.GetControlStates();
    return held != nullptr && held->IsDown(lumora::FixedControlCode::F1);
}

void GameState_InGame::RecordInto(ReplayServices& worldServices, ReplayStore& store)
{
    replayServices = &worldServices;
    replayStore = &store;
}

void GameState_InGame::Update()
{
    lumora::CodeBlockTimer timer("GameState_InGame::Update");
    // Holding F1 keeps new enemies back (to look at a busy scene, or reach the bosses sooner) and plays the
    // music faster.
    const bool fastForward = IsFastForwardHeld(services);
    if (replayServices == nullptr)
    {
        world.HoldNewAgents(fastForward);
        world.Update();
    }
    else
    {
        // A world at frame 0 has just been started: a new game.
        if (world.GetFrameCount() == 0)
        {
            lumora::IPlayerProfiles* profiles = services.GetPlayerProfiles();
            const char* pilot = profiles != nullptr ? profiles->GetCurrentProfileName() : nullptr;
            recorder.Begin(world, services.GetVersion(), pilot != nullptr ? pilot : "");
        }
        recorder.PlayFrame(world, *replayServices, fastForward);
    }

    if (lumora::ISoundPlayer* sound = services.GetSoundPlayer())
        sound->SetMusicPitch(fastForward ? fastMusicPitch : 1.0f);

    lumora::ICustomControls* controls = services.GetCustomControls();
    if (controls != nullptr && (controls->WasPressed(GameResources::pauseKeyboardControl) ||
                                controls->WasPressed(GameResources::pauseControllerControl)))
        Pause();

    // A ship blowing up with lives left is between lives, not gone: its explosion is still in use and
    // ends in a new ship. Only a ship taken out of play ends the game.
    PlayerManager& players = world.GetPlayers();
    bool shipLeft = false;
    for (std::uint32_t i = 0; i < PlayerManager::shipCount; ++i)
        shipLeft = shipLeft || players.GetPlayer(i).state->IsInUse();
    // The level also ends when its music reaches the schedule's end.
    if (!shipLeft || world.GetSpawnManager().HasLevelEnded())
    {
        KeepReplay();
        host.ChangeState(states.GameOver, 0.8f, 55.0f, false);
    }
}

void GameState_InGame::KeepReplay()
{
    Replay replay;
    if (replayStore != nullptr && recorder.Finish(world, replay))
        replayStore->Keep(replay, services.GetEventLog());
}

void GameState_InGame::Pause()
{
    if (lumora::ISoundPlayer* sound = services.GetSoundPlayer())
        sound->PauseMusic();
    host.ChangeState(states.MenuMain, 0.4f, 100.0f, false);
}

void GameState_InGame::Draw(lumora::IView* view)
{
    lumora::CodeBlockTimer timer("GameState_InGame::Draw");
    if (view == nullptr)
        return;
    lumora::GameState* previous = host.GetPreviousState();
    // While the game fades in, the screen it came from stays on show instead of the world.
    if (!drawing && host.GetCurrentState() == this && previous != nullptr && previous != this &&
        host.GetStateLevel(this) < 100.0f)
    {
        drawing = true;
        previous->Draw(view);
        drawing = false;
    }
    else
    {
        world.Draw(*view);
        world.DrawHud(*view, ReadHiscore(services.GetGameConfig()));
    }
    view->DrawText(FontDefault, 24.0f, 0.0f, 100.0f, 1000.0f, 1000.0f, debugText, 0,
                   lumora::Colour(0, 255, 128, 255));
}
