// Recording a game.
#include "game/flow/ReplayRecorder.h"

#include "game/flow/WorldDigest.h"
#include "game/flow/ReplayServices.h"
#include "game/level/World.h"

#include <utility>

// Starts from an empty Replay so that frames and checkpoints of an abandoned recording do not
// carry over. The start state is captured here, before the world's first update, so Begin must
// come before the first PlayFrame.
void ReplayRecorder::Begin(World& world, const std::string& gameVersion, const std::string& pilot)
{
    replay = Replay();
    replay.gameVersion = gameVersion;
    replay.pilot = pilot.substr(0, Replay::maximumTextBytes);
    replay.difficulty = world.GetDifficulty().difficulty;
    replay.hardcore = world.GetDifficulty().oneHitMode;
    replay.start = ReplayStartState::Capture(world);
    recording = true;
}

void ReplayRecorder::PlayFrame(World& world, ReplayServices& services, bool fastForwardHeld)
{
    // Fast-forward holding is applied whether or not a game is recorded, so the world plays the
    // same either way.
    world.HoldNewAgents(fastForwardHeld);
    if (!recording)
    {
        world.Update();
        return;
    }
    // Add comes before the update, so frame i of the replay is what the world read in its update
    // i. Release must follow the update, or later reads would still see this frame.
    const ReplayFrame frame = services.Sample(fastForwardHeld);
    services.Latch(frame);
    Add(frame);
    world.Update();
    services.Release();
    AfterFrame(world);
}

void ReplayRecorder::PlayFrame(World& world, ReplayServices& services, const ReplayFrame& frame)
{
    world.HoldNewAgents((frame.held & ReplayFrame::FastForwardHeld) != 0);
    services.Latch(frame);
    Add(frame);
    world.Update();
    services.Release();
    AfterFrame(world);
}

void ReplayRecorder::Add(const ReplayFrame& frame)
{
    if (!recording)
        return;
    // Past the limit the whole recording is discarded rather than cut short, so Finish then
    // returns false instead of keeping a partial game.
    if (replay.frames.size() >= Replay::maximumFrames)
    {
        recording = false;
        replay.frames.clear();
        replay.frames.shrink_to_fit();
        return;
    }
    replay.frames.push_back(frame);
}

void ReplayRecorder::AfterFrame(World& world)
{
    // Counted after Add, so with an interval of N the digests are taken after frames N, 2N and so
    // on.
    if (recording && replay.frames.size() % Replay::checkpointInterval == 0)
        replay.checkpoints.push_back(DigestWorld(world));
}

bool ReplayRecorder::Finish(World& world, Replay& finished)
{
    if (!recording || replay.frames.empty())
    {
        recording = false;
        return false;
    }
    recording = false;
    replay.finalScore = FinalScore(world);
    replay.outcome = OutcomeOf(world);
    replay.endDigest = DigestWorld(world);
    finished = std::move(replay);
    replay = Replay();
    return true;
}
