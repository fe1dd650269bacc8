// Keeping and reading replay files.
#include "game/flow/ReplayStore.h"

#include "engine/system/AtomicFileWriter.h"
#include "engine/system/RegularFile.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace
{
// Indexed by difficulty + 2 after BestPath clamps it to 0..5.
const char* const difficultyNames[] = {"SpaceSlug", "Easy", "Normal", "Hard", "Insane", "Impossible"};

// A pilot's name as part of a file name: letters and digits as they are, anything else (a '/', a dot, a
// space) as '_' and its hex code, so that no two names share a file and none leaves the folder.
std::string FileNamePart(const std::string& name)
{
    // For "a/b" the '/' (0x2F) becomes "_2F", giving "a_2Fb". code holds '_', two hex digits and
    // the null, which is all "%02X" of an unsigned char needs.
    std::string part;
    for (char c : name)
    {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'))
            part += c;
        else
        {
            char code[4];
            std::snprintf(code, sizeof code, "_%02X", byte);
            part += code;
        }
    }
    return part;
}
} // namespace

std::string ReplayStore::BestPath(const std::string& pilot, std::int32_t difficulty, bool hardcore) const
{
    // Below -2 all share the first name and above 3 the last. For example, 0 gives index 2,
    // "Normal", and -5 gives "SpaceSlug".
    const std::int32_t index = difficulty < -2 ? 0 : (difficulty > 3 ? 5 : difficulty + 2);
    return folder + "Best-" + FileNamePart(pilot) + "-" + difficultyNames[index] +
           (hardcore ? "-Hardcore" : "-Default") + ".qvr";
}

bool ReplayStore::Write(const std::string& path, const Replay& replay, std::ostream& log)
{
    const std::vector<std::uint8_t> bytes = replay.Encode();
    std::string error;
    if (!lumora::AtomicFileWriter::Write(path, bytes.data(), bytes.size(), error))
    {
        log << "ReplayStore::Write: the replay was not saved to " << path << ": " << error << "\n";
        return false;
    }
    log << "Replay saved: " << path << " (" << bytes.size() << " bytes, " << replay.frames.size()
        << " frames)\n";
    return true;
}

void ReplayStore::Keep(const Replay& replay, std::ostream& log) const
{
    // The last game is written whatever its score, and a failure here does not stop the best-game
    // check.
    Write(LastPath(), replay, log);
    const std::string bestPath = BestPath(replay.pilot, replay.difficulty, replay.hardcore);
    std::error_code error;
    // Any status but not_found, an error or a dangling link included, goes on to Load, which
    // accepts only a regular file. Only a plainly absent path skips straight to writing.
    if (std::filesystem::symlink_status(bestPath, error).type() != std::filesystem::file_type::not_found)
    {
        Replay best;
        std::string reason;
        // The stored best is read against the kept replay's game version. One that Load refuses
        // for any reason is overwritten, and the reason is logged.
        if (Load(bestPath, replay.gameVersion, best, reason))
        {
            // An equal score keeps the older game.
            if (best.finalScore >= replay.finalScore)
                return;
        }
        else
        {
            log << "ReplayStore::Keep: the best replay " << bestPath << " is replaced: " << reason << "\n";
        }
    }
    Write(bestPath, replay, log);
}

bool ReplayStore::Load(const std::string& path, const std::string& gameVersion, Replay& replay,
                       std::string& reason)
{
    lumora::RegularFile file;
    if (!file.Open(path))
    {
        reason = file.GetError();
        return false;
    }
    std::vector<std::uint8_t> bytes;
    // The bound keeps an oversized file from being read whole.
    if (!file.ReadAll(bytes, Replay::maximumFileBytes))
    {
        reason = file.GetError();
        return false;
    }
    return Replay::Decode(bytes.data(), bytes.size(), gameVersion, replay, reason);
}
