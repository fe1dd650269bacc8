// Plays a Replay back in a world of its own: each frame gives the world what it read when the game was
// played, then compares the world's digests with the recorded ones.
#pragma once

#include "game/flow/Replay.h"
#include "game/flow/ReplayServices.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace lumora
{
class IGameServices;
}
class World;

class ReplayPlayer
{
public:
    // sound: whether the game's effects and music reach the services' sound player.
    ReplayPlayer(lumora::IGameServices& services, Replay replay, bool sound);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // Starts the recorded game from its first frame.
    void Start();
    // Plays one frame; false when every frame has played.
    bool Step();
    // Runs before each frame's update, as the recording's did (a test keeps its pilot in play with it).
    void SetFrameHook(std::function<void(World&)> hook) { frameHook = std::move(hook); }
    bool IsFinished() const { return frame >= replay.frames.size(); }
    std::uint32_t GetFrame() const { return frame; }
    World& GetWorld() { return *world; }
    const Replay& GetReplay() const { return replay; }

    // Whether every checkpoint so far and, at the end, the end digest matched.
    bool Matches() const { return divergedAt == 0; }
    // The first frame whose digest differed from the recorded one; 0 while none has.
    std::uint32_t GetDivergedFrame() const { return divergedAt; }
    // "Replay finished: score N, matches" or "Replay diverged at frame F".
    std::string Verdict();

private:
    ReplayServices services;
    std::unique_ptr<World> world;
    Replay replay;
    std::uint32_t frame = 0;
    std::uint32_t divergedAt = 0;
    std::function<void(World&)> frameHook;
};
