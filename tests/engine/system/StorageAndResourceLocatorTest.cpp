// User storage paths from XDG_DATA_HOME or HOME, created on the way; resource folders beside the
// executable's folder (a build tree) or in the installed data folder relative to it.
#include "engine/system/ResourceLocator.h"
#include "engine/system/UserStorageLocator.h"

#include "engine/system/Platform.h"
#include "tests/engine/system/ScopedTestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

using lumora::ResourceLocator;
using lumora::UserStorageLocator;

TEST(UserStorageLocatorTest, ComposesAndCreatesTheFoldersUnderTheDataBase)
{
    lumora_test::TemporaryFolder folder;
    const std::string xdg = folder.Path() + "/xdg";
    const std::string home = folder.Path() + "/home";
    const struct
    {
        const char* xdgValue;
        const char* homeValue;
        std::string base;
    } cases[] = {
        {xdg.c_str(), home.c_str(), xdg},                // XDG_DATA_HOME wins, and is created if missing
        {nullptr, home.c_str(), home + "/.local/share"}, // unset: HOME's data folder
        {"", home.c_str(), home + "/.local/share"},      // empty counts as unset
        // A relative path is ignored: it would put the files under the folder the game started in.
        {"relative/xdg", home.c_str(), home + "/.local/share"},
        {".", home.c_str(), home + "/.local/share"},
    };
    for (const auto& c : cases)
    {
        lumora_test::ScopedEnvironment environment;
        environment.Set("XDG_DATA_HOME", c.xdgValue);
        environment.Set("HOME", c.homeValue);
        const std::string path = UserStorageLocator("Logs").GetPath("Kelmora", "Elelsmsu_3993vwod");
        EXPECT_EQ(path, c.base + "/Kelmora/Elelsmsu_3993vwod/Logs/");
        EXPECT_TRUE(std::filesystem::is_directory(path)) << path;
    }
}

TEST(UserStorageLocatorTest, UncreatableFoldersStillGiveThePath)
{
    lumora_test::TemporaryFolder folder;
    const std::string notAFolder = folder.Path() + "/file";
    std::ofstream(notAFolder) << "x";
    lumora_test::ScopedEnvironment environment("XDG_DATA_HOME", notAFolder.c_str());
    // The caller finds out when it opens its file.
    EXPECT_EQ(UserStorageLocator("Profiles").GetPath("Co", "Key"), notAFolder + "/Co/Key/Profiles/");
}

TEST(ResourceLocatorTest, FolderIsASiblingOfTheExecutablesFolder)
{
    const std::string executable = lumora::platform::GetExecutablePath();
    ASSERT_FALSE(executable.empty());
    const std::string folder = executable.substr(0, executable.rfind('/') + 1);
    EXPECT_EQ(ResourceLocator("Sprites").GetPath(), folder + "../Sprites/");
    EXPECT_EQ(ResourceLocator("sounds").GetPath(), folder + "../sounds/");
}

TEST(ResourceLocatorTest, FindsTheBuildTreesOrTheInstalledTreesFolder)
{
    lumora_test::TemporaryFolder folder;
    const std::string root = folder.Path();
    const std::string buildExe = root + "/build/bin/quorvane";
    const std::string buildSprites = root + "/build/bin/../Sprites/";
    const std::string installedExe = root + "/usr/games/quorvane";
    const std::string installedSprites = root + "/usr/games/" LUMORA_INSTALLED_DATA_FOLDER "/Sprites/";
    const std::string strayBeside = root + "/usr/games/../Sprites/";
    const struct
    {
        const char* what;
        std::string executable;
        std::vector<std::string> folders;
        std::vector<std::string> files;
        std::string expected;
        bool exists;
    } cases[] = {
        {"build tree", buildExe, {buildSprites}, {}, buildSprites, true},
        {"installed tree", installedExe, {installedSprites}, {}, installedSprites, true},
        // A build tree's folder keeps the described rule first.
        {"both", installedExe, {installedSprites, strayBeside}, {}, strayBeside, true},
        // Nothing found: the described path, so the load names the file it missed.
        {"neither", buildExe, {}, {}, buildSprites, false},
        // A file in a folder's place is not a folder.
        {"file in the way",
         installedExe,
         {},
         {installedSprites.substr(0, installedSprites.size() - 1)},
         strayBeside,
         false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(root + "/build");
        std::filesystem::remove_all(root + "/usr");
        for (const std::string& f : c.folders)
            std::filesystem::create_directories(f);
        for (const std::string& f : c.files)
        {
            std::filesystem::create_directories(std::filesystem::path(f).parent_path());
            std::ofstream(f) << "x";
        }
        const ResourceLocator locator("Sprites", c.executable);
        EXPECT_EQ(locator.GetPath(), c.expected);
        EXPECT_EQ(locator.Exists(), c.exists);
    }
}

TEST(ResourceLocatorTest, NamesEveryFolderItLooksIn)
{
    EXPECT_EQ(ResourceLocator("fonts", "/opt/x/games/quorvane").GetCandidates(),
              (std::vector<std::string>{"/opt/x/games/../fonts/",
                                        "/opt/x/games/" LUMORA_INSTALLED_DATA_FOLDER "/fonts/"}));
    // Without the executable's path only the working folder's sibling is left.
    EXPECT_EQ(ResourceLocator("fonts", "").GetCandidates(), std::vector<std::string>{"../fonts/"});
}
