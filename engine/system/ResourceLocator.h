// Where read-only resources live: a folder beside the folder that holds the executable.
#pragma once

#include <string>

namespace lumora
{
class ResourceLocator
{
public:
    explicit ResourceLocator(std::string folderName) : folderName(std::move(folderName)) {}

    // <executable's folder>/../<folder name>/, or ../<folder name>/ when the executable's path is unknown.
    std::string GetPath() const;

private:
    std::string folderName;
};
} // namespace lumora
