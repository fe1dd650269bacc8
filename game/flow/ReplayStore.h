// The replays kept in the user folder: the last game, and each pilot's best game per difficulty and mode.
#pragma once

#include "game/flow/Replay.h"

#include <cstdint>
#include <ostream>
#include <string>

class ReplayStore
{
public:
    // folder ends in '/'.
    explicit ReplayStore(std::string folder) : folder(std::move(folder)) {}

    // Writes the game as the last one and, when it scores above the pilot's stored best for its difficulty
    // and mode (or there is none that can be read), as the new best. Each file is replaced whole or not at
    // all; every write and failure gets its line in log.
    void Keep(const Replay& replay, std::ostream& log) const;

    std::string LastPath() const { return folder + "Last.qvr"; }
    std::string BestPath(const std::string& pilot, std::int32_t difficulty, bool hardcore) const;

    // Reads a replay file: a regular file only, of a bounded size, of this format and game version. False
    // with the reason ("truncated", "not a regular file (a folder)", ...) when refused.
    static bool Load(const std::string& path, const std::string& gameVersion, Replay& replay,
                     std::string& reason);

private:
    static bool Write(const std::string& path, const Replay& replay, std::ostream& log);
    std::string folder;
};
