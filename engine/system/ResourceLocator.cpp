// Composes resource folder paths from the executable's location.
#include "engine/system/ResourceLocator.h"

#include "engine/system/Platform.h"

#include <sys/stat.h>

namespace lumora
{
namespace
{
// stat follows symbolic links, so a link to a folder counts as a folder.
bool IsFolder(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}
} // namespace

// Delegates with the running executable's path from the platform layer.
ResourceLocator::ResourceLocator(std::string folderName_)
    : ResourceLocator(std::move(folderName_), platform::GetExecutablePath())
{
}

ResourceLocator::ResourceLocator(std::string folderName_, std::string executablePath_)
    : folderName(std::move(folderName_)), executablePath(std::move(executablePath_))
{
}

std::vector<std::string> ResourceLocator::GetCandidates() const
{
    const std::size_t slash = executablePath.rfind('/');
    // A path without '/' leaves no folder to start from, so only the candidate relative to the
    // working folder is given.
    if (slash == std::string::npos)
        return {"../" + folderName + "/"};
    // Keeps the trailing slash: "/opt/game/bin/lumora" with folder "data" gives
    // "/opt/game/bin/../data/".
    const std::string executableFolder = executablePath.substr(0, slash + 1);
    std::vector<std::string> candidates{executableFolder + "../" + folderName + "/"};
#ifdef LUMORA_INSTALLED_DATA_FOLDER
    // Relative to the executable's folder, e.g. ../share/games/<game> from <prefix>/games.
    candidates.push_back(executableFolder + LUMORA_INSTALLED_DATA_FOLDER + "/" + folderName + "/");
#endif
    return candidates;
}

std::string ResourceLocator::GetPath() const
{
    const std::vector<std::string> candidates = GetCandidates();
    for (const std::string& candidate : candidates)
    {
        if (IsFolder(candidate))
            return candidate;
    }
    // Never empty, since every branch of GetCandidates returns at least one path.
    return candidates.front();
}

bool ResourceLocator::Exists() const
{
    // Same scan as GetPath, without its fallback.
    for (const std::string& candidate : GetCandidates())
    {
        if (IsFolder(candidate))
            return true;
    }
    return false;
}
} // namespace lumora
