// Directory listing over opendir/readdir with fnmatch for the name pattern.
#include "engine/system/PlatformCompatibleDirectoryListing.h"

#include <dirent.h>
#include <fnmatch.h>

namespace lumora
{
PlatformCompatibleDirectoryListing::PlatformCompatibleDirectoryListing(std::string pattern_)
    : pattern(std::move(pattern_))
{
}

PlatformCompatibleDirectoryListing::~PlatformCompatibleDirectoryListing()
{
    if (handle != nullptr)
        closedir(static_cast<DIR*>(handle));
}

// Each call gives the next matching entry in readdir's order; false ends the listing.
bool PlatformCompatibleDirectoryListing::Next(std::string& name)
{
    name.clear();
    const std::size_t slash = pattern.rfind('/');
    const std::string namePattern = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
    // The folder is opened on the first call only. A failed open leaves handle null with started
    // set, so every later call returns false.
    if (!started)
    {
        started = true;
        std::string folder = slash == std::string::npos ? std::string(".") : pattern.substr(0, slash + 1);
        handle = opendir(folder.c_str());
    }
    if (handle == nullptr)
        return false;
    while (const dirent* entry = readdir(static_cast<DIR*>(handle)))
    {
        const std::string entryName = entry->d_name;
        if (entryName == "." || entryName == "..")
            continue;
        // With flags 0 a wildcard also matches a leading dot, so hidden entries are listed; "."
        // and ".." were skipped above.
        if (fnmatch(namePattern.c_str(), entryName.c_str(), 0) == 0)
        {
            name = entryName;
            return true;
        }
    }
    return false;
}
} // namespace lumora
