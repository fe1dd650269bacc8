// Profiler: nesting errors disable it with their message; the report lists blocks under their parents.
#include "engine/system/PerformanceProfiler.h"

#include "engine/system/EventLogger.h"
#include "tests/engine/system/ScopedTestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <thread>
#include <vector>

using lumora::EventLogger;
using lumora::PerformanceProfiler;

namespace
{
// These two names become two folder levels under the data home, for both the event log and the
// report.
const char* const company = "TestCompany";
const char* const key = "TestKey";

// The fixture points the data home at a temporary folder and opens the event log there, where
// LogText reads the profiler's messages. It then enables the profiler, which is a single shared
// object. TearDown disables it so no state reaches the next test.
class PerformanceProfilerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.Set("XDG_DATA_HOME", folder.Path().c_str());
        EventLogger::Get().SetConsoleMode(false);
        EventLogger::Get().Open(company, key, false);
        ASSERT_TRUE(EventLogger::Get().IsOpen());
        profiler.Enable(company, key);
    }
    void TearDown() override { profiler.Disable(); }

    std::string LogText()
    {
        // Lines may still sit in the stream's buffer, so they are flushed before the file is read.
        EventLogger::Get().Stream().flush();
        return lumora_test::ReadWholeFile(EventLogger::Get().GetPath());
    }
    std::string ReportText()
    {
        return lumora_test::ReadWholeFile(folder.Path() + "/" + company + "/" + key +
                                          "/Logs/PerformanceProfile.log");
    }
    // One frame long enough to give a non-zero frame rate.
    void Frame(const std::vector<std::vector<const char*>>& nestedBlocks)
    {
        // Each chain is begun outer to inner, held for a millisecond, then ended inner to outer,
        // in the order the profiler's nesting checks demand. For example, {"World::Draw",
        // "Agents", "Sprites"} begins Draw, Agents, Sprites, then ends Sprites, Agents, Draw.
        profiler.BeginFrame();
        for (const auto& chain : nestedBlocks)
        {
            for (const char* name : chain)
                profiler.BeginCodeBlock(name);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            for (auto it = chain.rbegin(); it != chain.rend(); ++it)
                profiler.EndCodeBlock(*it);
        }
        profiler.EndFrame();
    }

    lumora_test::TemporaryFolder folder;
    lumora_test::ScopedEnvironment environment;
    PerformanceProfiler& profiler = PerformanceProfiler::Get();
};

// One wrong sequence of calls, with the message the profiler must log for it.
struct Misuse
{
    const char* what;
    // 'B' begins, 'E' ends the named block; 'F' begins a frame, 'f' ends it.
    std::vector<std::pair<char, const char*>> calls;
    // This is the text between "*** PerformanceProfiler: " and " ***" in the logged line.
    const char* message;
};

class PerformanceProfilerMisuseTest : public PerformanceProfilerTest,
                                      public ::testing::WithParamInterface<Misuse>
{
};

TEST_P(PerformanceProfilerMisuseTest, DisablesWithItsMessageOnce)
{
    for (const auto& call : GetParam().calls)
    {
        switch (call.first)
        {
        case 'B':
            profiler.BeginCodeBlock(call.second);
            break;
        case 'E':
            profiler.EndCodeBlock(call.second);
            break;
        case 'F':
            profiler.BeginFrame();
            break;
        // The default case handles 'f'. The name is nullptr for 'F' and 'f' and is never read.
        default:
            profiler.EndFrame();
            break;
        }
    }
    EXPECT_FALSE(profiler.IsEnabled());
    // Once disabled, further misuse is not reported again.
    profiler.EndCodeBlock("Unrelated");
    const std::string log = LogText();
    const std::string line = std::string("*** PerformanceProfiler: ") + GetParam().message +
                             " ***    (Profiler has been disabled)\n";
    EXPECT_NE(log.find(line), std::string::npos) << log;
    // The first and last places of the marker coincide, so exactly one marker line was logged.
    EXPECT_EQ(log.find("*** PerformanceProfiler"), log.rfind("*** PerformanceProfiler"));
}

// The generator turns `what` into each case's test name, so it must stay a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Nesting, PerformanceProfilerMisuseTest,
    ::testing::Values(
        Misuse{"BeginTwice",
               {{'B', "A"}, {'B', "A"}},
               "BeginCodeBlock was called on the same block twice without Ending. NOTE: Recursion is not "
               "handled "
               "by the profiler."},
        Misuse{"EndWithoutBegin", {{'E', "A"}}, "EndCodeBlock was called without any BeginCodeBlock call"},
        Misuse{"EndOfAnotherBlock",
               {{'B', "A"}, {'B', "B"}, {'E', "A"}},
               "EndCodeBlock wasn't called for the last Begun block"},
        Misuse{"FrameEndsWithBlockOpen",
               {{'F', nullptr}, {'B', "A"}, {'f', nullptr}},
               "EndCodeBlock wasn't called for one or more BeginCodeBlocks"}),
    [](const ::testing::TestParamInfo<Misuse>& info) { return std::string(info.param.what); });

// The table holds maximumBlocks records, which the test name puts at 100. There are 99 top-level
// blocks, plus Block1 under Block0 as a record of its own, which makes 100. Block5 is then reused
// without a new record, and OneTooMany would be the 101st.
TEST_F(PerformanceProfilerTest, TheHundredAndFirstBlockExceedsTheTable)
{
    std::vector<std::string> names;
    for (int i = 0; i < PerformanceProfiler::maximumBlocks; ++i)
        names.push_back("Block" + std::to_string(i));
    // 99 top-level names plus one under a parent: the same name under another parent is a record of its own.
    for (int i = 0; i < PerformanceProfiler::maximumBlocks - 1; ++i)
    {
        profiler.BeginCodeBlock(names[i].c_str());
        profiler.EndCodeBlock(names[i].c_str());
    }
    profiler.BeginCodeBlock("Block0");
    profiler.BeginCodeBlock("Block1");
    profiler.EndCodeBlock("Block1");
    profiler.EndCodeBlock("Block0");
    ASSERT_TRUE(profiler.IsEnabled());
    // Known records are reused.
    profiler.BeginCodeBlock("Block5");
    profiler.EndCodeBlock("Block5");
    ASSERT_TRUE(profiler.IsEnabled());

    profiler.BeginCodeBlock("OneTooMany");
    EXPECT_FALSE(profiler.IsEnabled());
    // Going past the table disables the profiler and logs this line.
    EXPECT_NE(LogText().find("*** PerformanceProfiler: Maximum number of codeblocks exceeded ***"),
              std::string::npos);
}

TEST_F(PerformanceProfilerTest, ReportListsEachBlockUnderItsParent)
{
    // Enable writes the report's path into the event log, followed by a blank line.
    EXPECT_NE(LogText().find("\nPerformanceProfiler: opened log file: " + folder.Path() + "/" + company +
                             "/" + key + "/Logs/PerformanceProfile.log\n\n"),
              std::string::npos);
    // "Agents" runs under two parents, so it is counted as two separate records.
    const std::vector<std::vector<const char*>> frame = {{"World::Update", "Agents"},
                                                         {"World::Draw", "Agents", "Sprites"}};
    Frame(frame);
    Frame(frame);
    ASSERT_TRUE(profiler.IsEnabled());
    profiler.Disable();

    const std::string report = ReportText();
    // Only the second frame's section is matched, from its heading to the end of the file.
    const std::size_t second = report.find("\nFrame: 2 (");
    ASSERT_NE(report.find("\nFrame: 1 ("), std::string::npos) << report;
    ASSERT_NE(second, std::string::npos) << report;
    // Each of the four percentage columns is at least five characters of digits, spaces or dots,
    // followed by two spaces.
    const std::string figures = "[ 0-9.]{5,}  [ 0-9.]{5,}  [ 0-9.]{5,}  [ 0-9.]{5,}  ";
    // Depths 1 and 2 get a blank line before them, deeper blocks do not; "- " marks each level below the top.
    const std::regex expected("\nFrame: 2 \\([0-9]+ fps\\)\n"
                              " AVG%   MIN%   MAX% TOTAL%    #\n" +
                              figures + "  1  <OUTSIDE FRAME>\n" + "\n" + figures + "  2  World::Update\n" +
                              "\n" + figures + "  2  - Agents\n" + "\n" + figures + "  2  World::Draw\n" +
                              "\n" + figures + "  2  - Agents\n" + figures + "  2  - - Sprites\n$");
    // regex_match must cover the whole substring. The # column reads 2 for each block, because
    // each block ran once in each of the two frames.
    EXPECT_TRUE(std::regex_match(report.substr(second), expected)) << report.substr(second);
}

TEST_F(PerformanceProfilerTest, UnwritableReportStillTimesBlocks)
{
    // A plain file as the data home means the report file cannot be created.
    const std::string notAFolder = folder.Path() + "/file";
    std::ofstream(notAFolder) << "x";
    lumora_test::ScopedEnvironment badData("XDG_DATA_HOME", notAFolder.c_str());
    // Enable is called again under the bad data home. The event log opened in SetUp stays at the
    // good path, so the failure can still be read there.
    profiler.Enable(company, key);
    EXPECT_NE(LogText().find("\nPerformanceProfiler: Failed to open file: " + notAFolder + "/" + company +
                             "/" + key + "/Logs/PerformanceProfile.log\n\n"),
              std::string::npos);
    Frame({{"A"}});
    // The failed report does not stop the profiler. It keeps timing.
    EXPECT_TRUE(profiler.IsEnabled());
}

TEST_F(PerformanceProfilerTest, DisabledProfilerIgnoresEverything)
{
    profiler.Disable();
    profiler.EndCodeBlock("A");
    profiler.BeginCodeBlock("B");
    profiler.EndFrame();
    // No marker line appears, so none of the three misuses was reported once the profiler was
    // disabled.
    EXPECT_EQ(LogText().find("*** PerformanceProfiler"), std::string::npos);
}
} // namespace
