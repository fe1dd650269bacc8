// The current pilot's high-score table file.
#include "game/flow/HighScoreStore.h"

#include "engine/frame/IGameServices.h"
#include "engine/profiles/IPlayerProfiles.h"
#include "engine/system/AtomicFileWriter.h"
#include "engine/system/ExclusiveRename.h"
#include "engine/system/RegularFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

HighScoreStore::HighScoreStore(lumora::IGameServices& services_) : services(services_)
{
}

std::string HighScoreStore::PathFor(const std::string& pilot) const
{
    // Folder and pilot are joined as they stand: folder "F/" and pilot "Red" give "F/Red.scores".
    // Any missing piece gives an empty path, which each caller in this file treats as having no
    // table.
    lumora::IPlayerProfiles* profiles = services.GetPlayerProfiles();
    if (profiles == nullptr || pilot.empty() || profiles->GetFolder().empty())
        return "";
    return profiles->GetFolder() + pilot + extension;
}

std::string HighScoreStore::GetPath() const
{
    lumora::IPlayerProfiles* profiles = services.GetPlayerProfiles();
    // A missing profile service and a null current name both become the empty pilot, and so an
    // empty path.
    const char* pilot = profiles != nullptr ? profiles->GetCurrentProfileName() : nullptr;
    return PathFor(pilot != nullptr ? pilot : "");
}

HighScoreStore::ReadStatus HighScoreStore::ReadFile(const std::string& path, HighScoreTable& table,
                                                    std::string& reason)
{
    // Clearing first means that every status except Loaded hands back an empty table.
    table.Clear();
    std::error_code code;
    // symlink_status does not follow links, so only a name that is entirely absent counts as
    // Missing; a dangling link goes on to Open. The error code keeps the call from throwing.
    if (std::filesystem::symlink_status(path, code).type() == std::filesystem::file_type::not_found)
        return ReadStatus::Missing;
    lumora::RegularFile file;
    if (!file.Open(path))
    {
        reason = file.GetError();
        return ReadStatus::Unreadable;
    }
    // The size is checked before reading, so an oversized file is refused as Damaged without being
    // loaded; ReadAll is capped at the same limit as well.
    if (file.GetSize() > HighScoreTable::maximumTextBytes)
    {
        reason = "the file holds " + std::to_string(file.GetSize()) + " bytes; a table holds at most " +
                 std::to_string(HighScoreTable::maximumTextBytes);
        return ReadStatus::Damaged;
    }
    std::vector<std::uint8_t> bytes;
    if (!file.ReadAll(bytes, HighScoreTable::maximumTextBytes))
    {
        reason = file.GetError();
        return ReadStatus::Unreadable;
    }
    const std::string text(bytes.begin(), bytes.end());
    // On refusal, table.Read leaves the table as it was, which here is the cleared table.
    if (!table.Read(text, reason))
        return ReadStatus::Damaged;
    return ReadStatus::Loaded;
}

bool HighScoreStore::Load(HighScoreTable& table)
{
    const std::string path = GetPath();
    table.Clear();
    // Having no pilot is not an error: the caller gets an empty table and true.
    if (path.empty())
        return true;
    std::string reason;
    const ReadStatus status = ReadFile(path, table, reason);
    // Only Damaged and Unreadable return false, each with one log line.
    if (status == ReadStatus::Loaded || status == ReadStatus::Missing)
        return true;
    services.GetEventLog() << "HighScoreStore::Load: " << path << ": table refused: " << reason << "\n";
    return false;
}

HighScoreStore::Entry HighScoreStore::Enter(int difficulty, bool hardcore, const HighScoreEntry& game)
{
    std::ostream& log = services.GetEventLog();
    const std::string path = GetPath();
    if (path.empty())
    {
        log << "HighScoreStore::Enter: no pilot profile; the game is not kept in a high-score table\n";
        return {};
    }
    HighScoreTable table;
    std::string reason;
    switch (ReadFile(path, table, reason))
    {
    case ReadStatus::Loaded:
    case ReadStatus::Missing:
        break;
    case ReadStatus::Damaged:
    {
        // Set aside rather than overwritten: the pilot may still want what it held.
        const std::string aside = path + damagedSuffix;
        // If the aside name cannot be taken, the damaged file stays where it is and nothing is
        // written over it.
        if (!lumora::ExclusiveRename::Rename(path, aside))
        {
            // errno is copied at once, before the stream output that follows can change it.
            const int code = errno;
            log << "HighScoreStore::Enter: " << path << ": table refused: " << reason
                << "; it cannot be kept as " << aside << " (" << std::strerror(code)
                << "), so it is left as it is and the game is not entered\n";
            return {};
        }
        log << "HighScoreStore::Enter: " << path << ": table refused: " << reason << "; kept as " << aside
            << ", a new table starts\n";
        table.Clear();
        break;
    }
    // An unreadable file is neither renamed nor replaced.
    case ReadStatus::Unreadable:
        log << "HighScoreStore::Enter: " << path << ": cannot read the table: " << reason
            << "; it is left as it is and the game is not entered\n";
        return {};
    }

    Entry entry;
    entry.place = table.Enter(difficulty, hardcore, game);
    // With place 0 the file is untouched and saved stays false; callers tell this case from a
    // write failure by place.
    if (entry.place == 0)
    {
        log << "HighScoreStore::Enter: score " << game.score << " is not among the "
            << HighScoreTable::placesPerList << " best of its difficulty and mode\n";
        return entry;
    }
    // The whole table is written from memory, including every list read from the file, not only
    // the one just changed.
    const std::string text = table.Write();
    std::string error;
    if (!lumora::AtomicFileWriter::Write(path, text.data(), text.size(), error))
    {
        log << "HighScoreStore::Enter: " << path << ": cannot write the table: " << error
            << "; the previous table is kept\n";
        return entry;
    }
    // saved is set only once the write has succeeded.
    entry.saved = true;
    log << "HighScoreStore::Enter: " << path << ": score " << game.score << " entered "
        << HighScoreTable::Ordinal(entry.place) << " (difficulty " << difficulty
        << (hardcore ? ", hardcore" : ", default") << ")\n";
    return entry;
}

void HighScoreStore::FollowRename(const std::string& oldName, const std::string& newName)
{
    const std::string from = PathFor(oldName);
    const std::string to = PathFor(newName);
    // Identical paths, or a missing old or new path, mean there is nothing to move.
    if (from.empty() || to.empty() || from == to)
        return;
    std::error_code code;
    // A pilot with no table file has nothing to follow the rename, and this is not logged.
    if (std::filesystem::symlink_status(from, code).type() == std::filesystem::file_type::not_found)
        return;
    // A failed rename leaves the table under the old name and is only logged.
    if (std::rename(from.c_str(), to.c_str()) != 0)
    {
        const int error = errno;
        services.GetEventLog() << "HighScoreStore::FollowRename: cannot rename " << from << " to " << to
                               << ": " << std::strerror(error) << "\n";
    }
}

void HighScoreStore::Forget(const std::string& name)
{
    const std::string path = PathFor(name);
    if (path.empty())
        return;
    // ENOENT is already the wanted outcome, with no table under that name, so only other failures
    // are logged.
    if (std::remove(path.c_str()) != 0 && errno != ENOENT)
    {
        const int error = errno;
        services.GetEventLog() << "HighScoreStore::Forget: cannot remove " << path << ": "
                               << std::strerror(error) << "\n";
    }
}
