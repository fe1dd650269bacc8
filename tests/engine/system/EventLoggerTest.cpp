// The event log's file: an open that fails says where and why; a disk that refuses writes loses whole lines,
// says so on standard error, and the log notes the gap once writing works again.
#include "engine/system/EventLogger.h"

#include "tests/engine/system/ScopedFileSizeLimit.h"
#include "tests/engine/system/ScopedTestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using lumora::EventLogger;
using lumora_test::ScopedEnvironment;
using lumora_test::ScopedFileSizeLimit;
using lumora_test::TemporaryFolder;

// Reads the file in binary mode so the bytes come back exactly as written. A file that cannot be
// opened inserts nothing, so the result is an empty string.
std::string ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The logger is one object shared by the whole process, reached through Get(). Its console mode is
// therefore saved and put back around each test. Standard error is redirected into `errors` so a
// test can check what the logger reports there.
class EventLoggerFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        wasConsole = EventLogger::Get().IsConsoleMode();
        EventLogger::Get().SetConsoleMode(false);
        // The old buffer must go back onto std::cerr in TearDown, before `errors` is destroyed.
        // Otherwise std::cerr would be left writing into a freed buffer.
        previousError = std::cerr.rdbuf(errors.rdbuf());
    }
    void TearDown() override
    {
        std::cerr.rdbuf(previousError);
        EventLogger::Get().SetConsoleMode(wasConsole);
    }

    TemporaryFolder folder;
    std::ostringstream errors;
    std::streambuf* previousError = nullptr;
    bool wasConsole = false;
};

TEST_F(EventLoggerFileTest, AFailedOpenGivesThePathAndTheSystemsReason)
{
    // A plain file is used as the data home, so creating the Logs folders beneath it fails with
    // "Not a directory".
    const std::string notAFolder = folder.Path() + "/file";
    // One byte is written just so the file exists.
    std::ofstream(notAFolder).put('x');
    ScopedEnvironment environment("XDG_DATA_HOME", notAFolder.c_str());
    EventLogger& logger = EventLogger::Get();
    logger.Open("Kelmora", "EventLoggerTest", false);
    EXPECT_FALSE(logger.IsOpen());
    // The intended path is kept even though the open failed. It is the data home, then the two
    // names given to Open, then Logs/GameEventLog.log.
    EXPECT_EQ(notAFolder + "/Kelmora/EventLoggerTest/Logs/GameEventLog.log", logger.GetPath());
    EXPECT_EQ("Not a directory", logger.GetOpenError());
}

// Before, opening a named pipe for writing waited for a reader that never came.
TEST_F(EventLoggerFileTest, ANamedPipeInTheLogsPlaceIsRefusedWithoutWaiting)
{
    ScopedEnvironment environment("XDG_DATA_HOME", folder.Path().c_str());
    const std::string logs = folder.Path() + "/Kelmora/EventLoggerTest/Logs";
    std::filesystem::create_directories(logs);
    // A named pipe now sits where the log should be. Opening a pipe for writing without blocking,
    // while no reader has it open, fails with ENXIO. That is the "No such device or address" the
    // test expects.
    ASSERT_EQ(0, ::mkfifo((logs + "/GameEventLog.log").c_str(), 0644));
    EventLogger& logger = EventLogger::Get();
    logger.Open("Kelmora", "EventLoggerTest", false);
    EXPECT_FALSE(logger.IsOpen());
    EXPECT_EQ("No such device or address", logger.GetOpenError());
}

// Before, a link in the log's place was followed, and starting the game emptied the file it led to.
TEST_F(EventLoggerFileTest, ALinkInTheLogsPlaceIsReplacedNeverWrittenThrough)
{
    ScopedEnvironment environment("XDG_DATA_HOME", folder.Path().c_str());
    const std::string logs = folder.Path() + "/Kelmora/EventLoggerTest/Logs";
    const std::string log = logs + "/GameEventLog.log";
    const std::string precious = folder.Path() + "/precious.txt";
    std::filesystem::create_directories(logs);
    // symlink and link take (target, new name) in the same order and return 0 on success, so one
    // table drives both passes.
    const struct
    {
        const char* what;
        int (*make)(const char* target, const char* link);
    } cases[] = {{"a symbolic link", ::symlink}, {"a hard link", ::link}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The file is rewritten on every pass, so this pass alone decides whether it was emptied.
        std::ofstream(precious) << "keep me";
        // The previous pass's log is removed, because link and symlink fail when the new name
        // already exists.
        std::filesystem::remove(log);
        ASSERT_EQ(0, c.make(precious.c_str(), log.c_str()));
        EventLogger& logger = EventLogger::Get();
        logger.Open("Kelmora", "EventLoggerTest", false);
        ASSERT_TRUE(logger.IsOpen()) << logger.GetOpenError();
        logger.Stream() << "a line\n";
        EXPECT_EQ("keep me", ReadAll(precious));
        // Together with the link count of 1 below, this shows the log name now refers to a fresh
        // file of its own, not to the precious file's inode.
        EXPECT_FALSE(std::filesystem::is_symlink(log));
        EXPECT_EQ(1u, std::filesystem::hard_link_count(log));
        EXPECT_NE(std::string::npos, ReadAll(log).find("a line\n"));
    }
    // An ordinary earlier log is emptied as before.
    EventLogger::Get().Open("Kelmora", "EventLoggerTest", false);
    // Reopening over an ordinary file empties it, so the line written in the last pass is gone.
    EXPECT_EQ(std::string::npos, ReadAll(log).find("a line\n"));
}

TEST_F(EventLoggerFileTest, AHeadingTheDiskRefusesMeansTheLogIsNotOpen)
{
    ScopedEnvironment environment("XDG_DATA_HOME", folder.Path().c_str());
    EventLogger& logger = EventLogger::Get();
    {
        // While this object lives, the file may grow to only 10 bytes, too few for the log's
        // opening text. The cap ends at the closing brace.
        ScopedFileSizeLimit full(10);
        logger.Open("Kelmora", "EventLoggerTest", false);
    }
    EXPECT_FALSE(logger.IsOpen());
    EXPECT_EQ("File too large", logger.GetOpenError());
    // With the cap gone, the same Open succeeds and the stored error goes back to empty.
    logger.Open("Kelmora", "EventLoggerTest", false);
    EXPECT_TRUE(logger.IsOpen());
    EXPECT_EQ("", logger.GetOpenError());
}

// Before, the file stream went bad at the first refused write: every later line vanished without a word.
TEST_F(EventLoggerFileTest, RefusedWritesLoseWholeLinesAndAreReportedThenNoted)
{
    ScopedEnvironment environment("XDG_DATA_HOME", folder.Path().c_str());
    EventLogger& logger = EventLogger::Get();
    logger.Open("Kelmora", "EventLoggerTest", false);
    ASSERT_TRUE(logger.IsOpen());
    const std::string path = logger.GetPath();
    const std::string line = "Loading Sprite Set: a line of about fifty bytes\n";
    {
        struct stat info;
        ASSERT_EQ(0, ::stat(path.c_str(), &info));
        // Room for two more lines and a part of a third.
        ScopedFileSizeLimit nearlyFull(static_cast<rlim_t>(info.st_size) + 2 * line.size() + 10);
        for (int i = 0; i < 6; ++i)
            logger.Stream() << line;
        EXPECT_EQ(4 * line.size(), logger.GetLostBytes());
        // A refused write does not close the log.
        EXPECT_TRUE(logger.IsOpen()) << "later lines may fit again";
    }
    // This is the first write after the cap is lifted. The gap notice must land just before it, as
    // checked below.
    logger.Stream() << "After the disk had room again\n";

    const std::string text = ReadAll(path);
    const std::string gap = "\n*** EventLogger: " + std::to_string(4 * line.size()) +
                            " bytes of this log could not be written (File too large) ***\n";
    const std::string expectedTail = line + line + gap + "After the disk had room again\n";
    ASSERT_GE(text.size(), expectedTail.size());
    // Only the tail is compared, because the file also holds the opening text written by Open.
    EXPECT_EQ(expectedTail, text.substr(text.size() - expectedTail.size())) << text;
    // Four lines were refused, yet standard error holds exactly one message.
    EXPECT_EQ("EventLogger: unable to write to " + path + " - File too large; log lines are being lost\n",
              errors.str())
        << "reported once, not once per line";
}
} // namespace
