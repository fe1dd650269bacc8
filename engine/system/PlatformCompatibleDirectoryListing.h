// Lists the entries of one folder whose names match a wildcard pattern ("pics/test_*.tga").
#pragma once

#include <string>

namespace lumora
{
class PlatformCompatibleDirectoryListing
{
public:
    // The wildcards (* ? [..]) belong in the file part; the folder part is taken literally.
    explicit PlatformCompatibleDirectoryListing(std::string pattern);
    ~PlatformCompatibleDirectoryListing();
    PlatformCompatibleDirectoryListing(const PlatformCompatibleDirectoryListing&) = delete;
    PlatformCompatibleDirectoryListing& operator=(const PlatformCompatibleDirectoryListing&) = delete;

    // The next matching name (file part only, in no particular order); "." and ".." are never returned.
    // False with an empty name when the folder cannot be read or nothing is left.
    bool Next(std::string& name);

private:
    std::string pattern;
    void* handle = nullptr;
    bool started = false;
};
} // namespace lumora
