// Playing a replay on screen.
#include "game/flow/GameState_Replay.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/display/IView.h"
#include "engine/frame/IGUIHost.h"
#include "engine/frame/IGameServices.h"
#include "engine/graphics/TextAlignment.h"
#include "engine/input/FixedControlTable.h"
#include "engine/system/PerformanceProfiler.h"
#include "game/assets/GameResources.h"
#include "game/flow/GameState_InGame.h"
#include "game/level/World.h"

#include <utility>
#include <vector>

GameState_Replay::GameState_Replay(lumora::IGameServices& services_, lumora::IGUIHost& host_,
                                   lumora::GameState* next_)
    : services(services_), host(host_), next(next_)
{
}

GameState_Replay::~GameState_Replay() = default;

void GameState_Replay::Load(Replay replay, const std::string& path_)
{
    path = path_;
    // A new player replaces any previous one, and clearing ended lets the loaded replay run and be
    // stopped again.
    player = std::make_unique<ReplayPlayer>(services, std::move(replay), true);
    ended = false;
}

void GameState_Replay::OnSystemKeyPressed(int code)
{
    // Once the replay has ended, Escape does nothing, so the stop is logged and the screen changed
    // only once.
    if (code == lumora::FixedControlCode::Escape && player != nullptr && !ended)
        End("Replay stopped at frame " + std::to_string(player->GetFrame()));
}

void GameState_Replay::Activate()
{
    // With nothing loaded the screen stays empty, since Update and Draw also return at once.
    if (player == nullptr)
        return;
    const Replay& replay = player->GetReplay();
    services.GetEventLog() << "Playing replay " << path << ": pilot " << replay.pilot << ", difficulty "
                           << replay.difficulty << (replay.hardcore ? ", hardcore mode" : ", default mode")
                           << ", " << replay.frames.size() << " frames\n";
    player->Start();
}

void GameState_Replay::Update()
{
    lumora::CodeBlockTimer timer("GameState_Replay::Update");
    if (player == nullptr || ended)
        return;
    // The music runs fast where the player held F1, as it did in the game.
    const std::uint32_t frame = player->GetFrame();
    const std::vector<ReplayFrame>& frames = player->GetReplay().frames;
    // The pitch follows the frame about to be stepped; the size check keeps a player past its last
    // recorded frame from reading out of range.
    if (lumora::ISoundPlayer* sound = services.GetSoundPlayer(); sound != nullptr && frame < frames.size())
        sound->SetMusicPitch((frames[frame].held & ReplayFrame::FastForwardHeld) != 0
                                 ? GameState_InGame::fastMusicPitch
                                 : 1.0f);
    player->Step();
    // After the verdict, ended stops further steps, although Draw keeps showing the last state of
    // the world.
    if (player->IsFinished())
        End(player->Verdict());
}

void GameState_Replay::End(const std::string& line)
{
    ended = true;
    if (lumora::ISoundPlayer* sound = services.GetSoundPlayer())
        sound->SetMusicPitch(1.0f);
    services.GetEventLog() << line << "\n";
    // With no next screen, the playback stays frozen on its last frame.
    if (next != nullptr)
        host.ChangeState(next, 0.8f, 55.0f, false);
}

void GameState_Replay::Draw(lumora::IView* view)
{
    lumora::CodeBlockTimer timer("GameState_Replay::Draw");
    if (view == nullptr || player == nullptr)
        return;
    World& world = player->GetWorld();
    world.Draw(*view);
    // The HUD is given the replay's recorded final score.
    world.DrawHud(*view, player->GetReplay().finalScore);
    // Below the boss's energy bar.
    view->DrawText(FontMenu, 40.0f, 0.0f, 80.0f, host.GetViewWidth(), 60.0f, "Replay",
                   lumora::AlignCentreHorizontally, lumora::Colour(192, 232, 255, 160));
}
