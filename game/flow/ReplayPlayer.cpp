// Playing a replay back.
#include "game/flow/ReplayPlayer.h"

#include "game/flow/WorldDigest.h"
#include "game/level/World.h"

#include <utility>

// world is built over the services member, so services must be declared before world for it to be
// initialized first.
ReplayPlayer::ReplayPlayer(lumora::IGameServices& inner, Replay replay_, bool sound)
    : services(inner, sound), world(std::make_unique<World>(services)), replay(std::move(replay_))
{
}

ReplayPlayer::~ReplayPlayer() = default;

// Clears the frame and divergence counters, so a second Start replays from the beginning.
void ReplayPlayer::Start()
{
    frame = 0;
    divergedAt = 0;
    world->Start(replay.difficulty, replay.hardcore);
    // The saved state goes over a world just started with the recorded difficulty and mode,
    // overriding what Start set up.
    replay.start.Apply(*world);
}

bool ReplayPlayer::Step()
{
    // After the last frame this returns false and changes nothing.
    if (IsFinished())
        return false;
    const ReplayFrame& input = replay.frames[frame];
    if (frameHook)
        frameHook(*world);
    world->HoldNewAgents((input.held & ReplayFrame::FastForwardHeld) != 0);
    // Latch before Update and Release after, so the world reads the recorded input only while it
    // updates.
    services.Latch(input);
    world->Update();
    services.Release();
    ++frame;
    // Only the first mismatch is kept; once set, no more digests are computed.
    if (divergedAt == 0)
    {
        // Checkpoint k is compared after frame k * 600, e.g. frame 1200 against checkpoints[1];
        // the bound test stops the index going past the stored list.
        const bool checkpoint = frame % Replay::checkpointInterval == 0 &&
                                frame / Replay::checkpointInterval <= replay.checkpoints.size();
        if (checkpoint && DigestWorld(*world) != replay.checkpoints[frame / Replay::checkpointInterval - 1])
            divergedAt = frame;
        else if (IsFinished() && DigestWorld(*world) != replay.endDigest)
            divergedAt = frame;
    }
    return true;
}

std::string ReplayPlayer::Verdict()
{
    // Frames are counted from 1 here, so 0 is free to mean no mismatch was found.
    if (divergedAt != 0)
        return "Replay diverged at frame " + std::to_string(divergedAt);
    return "Replay finished: score " + std::to_string(FinalScore(*world)) + ", matches";
}
