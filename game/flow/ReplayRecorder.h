// Records the game a world is playing, frame by frame, into a Replay.
#pragma once

#include "game/flow/Replay.h"

#include <string>

class ReplayServices;
class World;

class ReplayRecorder
{
public:
    // A new recording of the game the world has just started (before its first frame); one in progress is
    // dropped (that game was abandoned).
    void Begin(World& world, const std::string& gameVersion, const std::string& pilot);
    bool IsRecording() const { return recording; }
    // One frame of play: the world reads a frame sampled from services (the services it was built on),
    // and while recording, that frame is kept.
    void PlayFrame(World& world, ReplayServices& services, bool fastForwardHeld);
    // The same with the frame given rather than sampled (a scripted pilot's).
    void PlayFrame(World& world, ReplayServices& services, const ReplayFrame& frame);
    // The frame the world is about to read. A game longer than a replay may hold stops being recorded.
    void Add(const ReplayFrame& frame);
    // After the world's update of the frame just added: keeps a checkpoint digest when one is due.
    void AfterFrame(World& world);
    // Ends the recording with the world as the game ended; false when nothing was being recorded.
    bool Finish(World& world, Replay& finished);
    void Drop() { recording = false; }

private:
    bool recording = false;
    Replay replay;
};
