// User storage paths from XDG_DATA_HOME or HOME, created on the way; resource folders beside the
// executable's.
#include "engine/system/ResourceLocator.h"
#include "engine/system/UserStorageLocator.h"

#include "engine/system/Platform.h"
#include "tests/engine/system/ScopedTestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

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
