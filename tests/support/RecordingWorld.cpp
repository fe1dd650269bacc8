// The recorded headless world of the replay tests and benchmark.
#include "support/RecordingWorld.h"

#include "engine/input/ICustomControlResource.h"
#include "game/assets/GameResources.h"
#include "game/enemies/AgentSpawnManager.h"
#include "game/world/Player.h"
#include "game/world/PlayerState.h"
#include "support/HeadlessWorld.h"
#include "support/TestPilot.h"

namespace lumora_test
{
// The sprites passed in are used as they are; without them, generated sprite sets are added to the
// fake services.
RecordingWorld::RecordingWorld(lumora::ISpriteResource* sprites)
{
    if (sprites != nullptr)
        services.UseSpriteResource(sprites);
    else
        AddGeneratedSpriteSets(services.sprites);
    lumora::ICustomControlResource* bindings = services.GetCustomControlResource();
    // Identifiers are allocated before any is initialised, and each control gets its default code,
    // so a script that presses a default code reaches that control.
    bindings->AllocateIdentifiers(static_cast<int>(GameResources::customControlCount));
    for (unsigned id = 0; id < GameResources::customControlCount; ++id)
        bindings->Initialise(static_cast<int>(id), GameResources::customControls[id].defaultCode,
                             GameResources::customControls[id].nameId);
    // The world runs on replayServices, which wraps services and is declared after it, so it is
    // built from an already constructed member.
    world = std::make_unique<World>(replayServices);
}

void RecordingWorld::Start(std::int32_t level, bool hardcore, bool piloted_)
{
    piloted = piloted_;
    frame = 0;
    musicSeconds = 0.0f;
    world->Start(level, hardcore);
    // Recording begins only after the world has started the new game, with the frame counter and
    // music clock already reset.
    recorder.Begin(*world, "v1.00", "Tester");
}

// These updates are not passed to the recorder.
void RecordingWorld::Idle(int frames)
{
    for (int i = 0; i < frames; ++i)
        world->Update();
}

void RecordingWorld::ApplyScript(FakeGameServices& services, int frame)
{
    FakeControlStates& keys = services.controlStates;
    // Everything is released first, so only what the script holds on this frame counts.
    keys.ReleaseAll();
    const auto hold = [&keys](int control)
    { keys.Press(GameResources::customControls[control].defaultCode); };
    // The direction flips every 70 frames: frames 0 to 69 go left and 70 to 139 go right.
    hold((frame / 70) % 2 == 0 ? Player::ControlLeft : Player::ControlRight);
    // The three 130-frame phases cycle up, down and neither. For example, frame 300 gives 300 /
    // 130 = 2, so neither is held.
    if ((frame / 130) % 3 == 0)
        hold(Player::ControlUp);
    else if ((frame / 130) % 3 == 1)
        hold(Player::ControlDown);
    // Fires for 200 of every 240 frames.
    if (frame % 240 < 200)
        hold(Player::ControlFireCannons);
    if (frame % 900 > 700)
        hold(Player::ControlChargeUpBomb);
}

bool RecordingWorld::FastForwardInScript(int frame)
{
    // Fast-forward covers the last 120 frames of each 5000, which are frames 4880 to 4999.
    return frame % 5000 >= 4880;
}

std::function<void(World&)> RecordingWorld::PilotHook()
{
    return [](World& world) { enemies_test::KeepShipInPlay(world.GetPlayers().GetPlayer(0)); };
}

bool RecordingWorld::Step()
{
    // An even clock never fast-forwards.
    const bool fastForward = !evenClock && FastForwardInScript(frame);
    ApplyScript(services, frame);
    // The real music stalls and jumps as its stream is fed; the clock here steps unevenly too.
    if (evenClock)
        musicSeconds = static_cast<float>(frame + 1) / 60.0f;
    else
        musicSeconds += (fastForward ? 8.0f : 1.0f) / 60.0f + (frame % 7 == 3 ? 0.004f : 0.0f);
    // The offset is set before PlayFrame so the recorded frame sees this music position. On the
    // even clock, frame 59 gives exactly 1.0 seconds.
    services.soundPlayer.musicOffset = musicSeconds;
    // The pilot is applied before the frame is recorded, matching the order a playback must follow
    // with PilotHook.
    if (piloted)
        PilotHook()(*world);
    recorder.PlayFrame(*world, replayServices, fastForward);
    services.soundPlayer.Clear();
    ++frame;
    PlayerManager& players = world->GetPlayers();
    bool shipLeft = false;
    // The game goes on while any ship is in use.
    for (std::uint32_t i = 0; i < PlayerManager::shipCount; ++i)
        shipLeft = shipLeft || players.GetPlayer(i).state->IsInUse();
    return shipLeft && !world->GetSpawnManager().HasLevelEnded();
}

void RecordingWorld::PlayToTheEnd(int maxFrames)
{
    // The frame count runs from Start, so maxFrames bounds the whole game, not just this call.
    while (frame < maxFrames && Step())
    {
    }
}

Replay RecordingWorld::Finish()
{
    Replay replay;
    recorder.Finish(*world, replay);
    return replay;
}
} // namespace lumora_test
