// The current pilot's high-score table on disk: a small file of its own beside the pilot's profile, read
// strictly and replaced whole, so a damaged table never touches the profile or its single high score.
#pragma once

#include "game/flow/HighScoreTable.h"

#include <string>

namespace lumora
{
class IGameServices;
}

class HighScoreStore
{
public:
    // "<profile folder><pilot>.scores": not a profile file, so the pilot list never shows it.
    static constexpr const char* extension = ".scores";
    // A damaged table is moved here when a game must be entered, so nothing the pilot had is lost.
    static constexpr const char* damagedSuffix = ".damaged";

    // What happened to a finished game.
    struct Entry
    {
        // 1 to 10 when the game entered the table, else 0.
        int place = 0;
        // False when it entered the table but the table could not be written (the previous one is kept).
        bool saved = false;
    };

    explicit HighScoreStore(lumora::IGameServices& services);

    // The current pilot's table file; empty without a pilot or a profile folder.
    std::string GetPath() const;
    // The current pilot's table. No file yet is an empty table. A file that cannot be read or is refused
    // leaves the table empty, writes the path and the reason to the event log and returns false.
    bool Load(HighScoreTable& table);
    // Enters a finished game into the current pilot's table and writes the table through a temporary file
    // and a rename. A damaged table is first kept aside under the damaged suffix; a table that cannot be
    // read (or set aside) is left alone and the game is not entered. Each outcome is one event-log line.
    Entry Enter(int difficulty, bool hardcore, const HighScoreEntry& game);

    // A pilot's table follows its profile: after a rename it takes the new name, after a deletion it goes
    // too, so a new pilot of the old name starts with an empty table. Failures are logged only.
    void FollowRename(const std::string& oldName, const std::string& newName);
    void Forget(const std::string& name);

private:
    enum class ReadStatus
    {
        Loaded,
        Missing,
        // Read, but not a table the game wrote: damaged, cut short or too large.
        Damaged,
        // Not a regular file, or the system would not open or read it.
        Unreadable,
    };
    ReadStatus ReadFile(const std::string& path, HighScoreTable& table, std::string& reason);
    std::string PathFor(const std::string& pilot) const;

    lumora::IGameServices& services;
};
