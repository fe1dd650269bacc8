// A world recorded as the in-game screen records it (on replay services over the fake services), flown by
// scripted controls or by the test pilot, with a music clock that runs eight times faster while the
// fast-forward key is held. Shared by the replay tests and the replay benchmark.
#pragma once

#include "game/flow/Replay.h"
#include "game/flow/ReplayRecorder.h"
#include "game/flow/ReplayServices.h"
#include "game/level/World.h"
#include "support/FakeGameServices.h"

#include <cstdint>
#include <functional>
#include <memory>

class ReplayPlayer;

namespace lumora_test
{
class RecordingWorld
{
public:
    // sprites: as HeadlessWorld's.
    explicit RecordingWorld(lumora::ISpriteResource* sprites = nullptr);
    RecordingWorld(const RecordingWorld&) = delete;
    RecordingWorld& operator=(const RecordingWorld&) = delete;

    // A new game in the same world (what earlier games and idle frames left behind carries into it), with
    // ship 0 flown by the test pilot when piloted is set, else by the scripted controls.
    void Start(std::int32_t level, bool hardcore, bool piloted);
    // Frames with the world inactive, as behind the menus: the background drifts on.
    void Idle(int frames);
    // One frame of play as the in-game screen plays it; false once the game is over (no ship left or the
    // level's end), as the in-game screen would leave for the game-over screen.
    bool Step();
    // Steps until the game is over or maxFrames have played.
    void PlayToTheEnd(int maxFrames);
    Replay Finish();

    // The scripted controls for a frame: weaving, firing, charging the bomb, now and then fast-forward.
    static void ApplyScript(FakeGameServices& services, int frame);
    static bool FastForwardInScript(int frame);
    // What a playback must do before each frame to match a piloted recording.
    static std::function<void(World&)> PilotHook();

    FakeGameServices services;
    ReplayServices replayServices{services};
    std::unique_ptr<World> world;
    ReplayRecorder recorder;
    int frame = 0;
    bool piloted = false;
    // The level's own pace: the music a frame's share on every frame, and no fast-forward (the game
    // HeadlessWorld plays).
    bool evenClock = false;
    float musicSeconds = 0.0f;
};
} // namespace lumora_test
