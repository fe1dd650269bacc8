// One game per user folder: the lock is exclusive while held, free again once released, and never taken
// through a link.
#include "engine/system/UserFolderLock.h"

#include "tests/engine/system/ScopedTestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace
{
using lumora::UserFolderLock;
using lumora_test::TemporaryFolder;

TEST(UserFolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo)
{
    TemporaryFolder folder;
    const std::string userFolder = folder.Path() + "/Kelmora/Key";
    UserFolderLock first;
    // GetError() explains any failure, which keeps a broken environment from looking like a lock
    // fault.
    ASSERT_EQ(UserFolderLock::Result::Acquired, first.Acquire(userFolder)) << first.GetError();
    EXPECT_EQ(userFolder + "/GameInstance.lock", first.GetPath());
    EXPECT_TRUE(std::filesystem::is_regular_file(first.GetPath())) << "the folder is made on the way";

    UserFolderLock second;
    // A second object in the same process is refused too, so the lock excludes more than other
    // processes.
    EXPECT_EQ(UserFolderLock::Result::HeldElsewhere, second.Acquire(userFolder));
    first.Release();
    // After Release the same path is free at once, and an object that was refused earlier can
    // retry.
    EXPECT_EQ(UserFolderLock::Result::Acquired, second.Acquire(userFolder)) << second.GetError();
    {
        // A trailing slash names the same folder and must still be refused. The inner scope ends
        // third's life while second still holds the lock.
        UserFolderLock third;
        EXPECT_EQ(UserFolderLock::Result::HeldElsewhere, third.Acquire(userFolder + "/"));
    }
}

TEST(UserFolderLockTest, ALinkOrAFolderInTheLockFilesPlaceIsRefusedAndLeftAlone)
{
    TemporaryFolder folder;
    const std::string precious = folder.Path() + "/precious.txt";
    std::ofstream(precious) << "keep me";
    const std::string linked = folder.Path() + "/linked";
    const std::string blocked = folder.Path() + "/blocked";
    std::filesystem::create_directories(linked);
    // A folder sits where the lock file would go, so the lock file cannot be opened as a regular
    // file there.
    std::filesystem::create_directories(blocked + "/GameInstance.lock");
    // The lock path is a symbolic link to a file outside the user folder. Acquire must fail rather
    // than follow it.
    ASSERT_EQ(0, ::symlink(precious.c_str(), (linked + "/GameInstance.lock").c_str()));
    for (const std::string& userFolder : {linked, blocked})
    {
        SCOPED_TRACE(userFolder);
        UserFolderLock lock;
        EXPECT_EQ(UserFolderLock::Result::Failed, lock.Acquire(userFolder));
        EXPECT_FALSE(lock.GetError().empty());
    }
    // Unchanged text shows that neither case wrote through to, or truncated, the link's target.
    std::ifstream in(precious);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ("keep me", text.str());
}
} // namespace
