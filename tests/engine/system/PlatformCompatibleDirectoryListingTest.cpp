// Directory listing: wildcard matching in the file part, names only, never "." or "..".
#include "engine/system/PlatformCompatibleDirectoryListing.h"

#include "tests/engine/system/ScopedTestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using lumora::PlatformCompatibleDirectoryListing;

namespace
{
// Drains the listing, checks that the final false leaves `name` empty and that later calls stay
// false, then sorts the names so the comparisons do not depend on the order the folder yields
// them.
std::vector<std::string> ListAll(const std::string& pattern)
{
    PlatformCompatibleDirectoryListing listing(pattern);
    std::vector<std::string> names;
    std::string name;
    while (listing.Next(name))
        names.push_back(name);
    EXPECT_TRUE(name.empty());
    // Finished listings stay finished.
    EXPECT_FALSE(listing.Next(name));
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

TEST(PlatformCompatibleDirectoryListingTest, MatchesThePatternInOneFolder)
{
    lumora_test::TemporaryFolder folder;
    const std::string base = folder.Path();
    for (const char* name :
         {"ship_01.tga", "ship_02.tga", "ship_10.psp", "Ship_03.tga", "other.tga", ".hidden.tga"})
        std::ofstream(base + "/" + name) << "x";
    // In a glob pattern, square brackets would form a character class. This folder name shows that
    // they are kept as ordinary characters here.
    std::filesystem::create_directory(base + "/sub[1]");
    std::ofstream(base + "/sub[1]/ship_99.tga") << "x";

    using Names = std::vector<std::string>;
    // Matching is case-sensitive, so Ship_03.tga is left out. ship_10.psp fails on its ending.
    EXPECT_EQ(ListAll(base + "/ship_*.tga"), (Names{"ship_01.tga", "ship_02.tga"}));
    // "?" stands for exactly one character, so ship_0? takes 01 and 02 but not 10.
    EXPECT_EQ(ListAll(base + "/ship_0?.*"), (Names{"ship_01.tga", "ship_02.tga"}));
    // "*" also matches names starting with a dot, unlike shell globbing, and folders are listed
    // along with files.
    EXPECT_EQ(ListAll(base + "/*"), (Names{".hidden.tga", "Ship_03.tga", "other.tga", "ship_01.tga",
                                           "ship_02.tga", "ship_10.psp", "sub[1]"}));
    // Wildcard characters in the folder part are taken literally.
    EXPECT_EQ(ListAll(base + "/sub[1]/*.tga"), (Names{"ship_99.tga"}));
    EXPECT_EQ(ListAll(base + "/nothing_*.tga"), Names{});
    // A missing folder yields an empty listing rather than an error.
    EXPECT_EQ(ListAll(base + "/missing/*.tga"), Names{});
}

TEST(PlatformCompatibleDirectoryListingTest, DotEntriesAreNeverReturned)
{
    lumora_test::TemporaryFolder folder;
    // Besides the wildcards, "." and ".." are tried as literal patterns.
    for (const std::string pattern : {"/*", "/.*", "/.", "/.."})
    {
        PlatformCompatibleDirectoryListing listing(folder.Path() + pattern);
        // `name` starts non-empty to show that a false Next clears it.
        std::string name = "stale";
        EXPECT_FALSE(listing.Next(name)) << pattern;
        EXPECT_TRUE(name.empty());
    }
}

TEST(PlatformCompatibleDirectoryListingTest, PatternWithoutFolderListsTheWorkingFolder)
{
    lumora_test::TemporaryFolder folder;
    std::ofstream(folder.Path() + "/a.spr") << "x";
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    const std::vector<std::string> names = ListAll("*.spr");
    // The old working folder is restored before `folder` goes out of scope and removes the
    // temporary one, so the process is not left inside a deleted folder.
    std::filesystem::current_path(previous);
    EXPECT_EQ(names, std::vector<std::string>{"a.spr"});
}
