// Where read-only resources live: a folder beside the folder that holds the executable, or the installed
// data folder the build names.
#pragma once

#include <string>
#include <vector>

namespace lumora
{
class ResourceLocator
{
public:
    // Looks beside the running executable.
    explicit ResourceLocator(std::string folderName);
    // Looks beside the given executable path (empty: unknown).
    ResourceLocator(std::string folderName, std::string executablePath);

    // The first of GetCandidates() that is a folder; the first candidate when none is, so that a missing
    // folder still gives the described path and the caller's load reports the missing file.
    std::string GetPath() const;
    // Every folder looked in, in order, each ending in '/': <executable's folder>/../<folder name>/ (a
    // build tree), then <executable's folder>/<installed data folder>/<folder name>/ when the build names
    // one (an installed tree, found relative to the executable so that a relocated tree works). Without an
    // executable path only ../<folder name>/ is left, relative to the working folder.
    std::vector<std::string> GetCandidates() const;
    // True when one of the candidates is a folder.
    bool Exists() const;

private:
    std::string folderName;
    std::string executablePath;
};
} // namespace lumora
