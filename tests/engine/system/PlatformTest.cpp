// The platform layer: OS line, browser launch through xdg-open, the error text, and no waiting unattended.
#include "engine/system/Platform.h"

#include "tests/engine/system/ScopedTestEnvironment.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <unistd.h>

namespace platform = lumora::platform;

TEST(PlatformTest, OperatingSystemLineHasItsFourFields)
{
    const std::string info = platform::GetOperatingSystemInfo();
    // There are four fields, type, version, build and servicepack, each followed by ";;" except
    // the last.
    EXPECT_TRUE(std::regex_match(info, std::regex("type=Linux [^;]+;;version=[0-9]+\\.[0-9]+;;build=[^\n]*;;"
                                                  "servicepack=[0-9]+\\.0")))
        << info;
}

TEST(PlatformTest, KeyWaitReturnsAtOnceWithoutATerminal)
{
    // With /dev/null as standard input nobody can press a key, so there must be no wait.
    const int saved = dup(STDIN_FILENO);
    const int devNull = open("/dev/null", O_RDONLY);
    ASSERT_GE(devNull, 0);
    dup2(devNull, STDIN_FILENO);
    close(devNull);
    const bool terminal = platform::IsInputTerminal();
    const bool waited = platform::WaitForKey();
    dup2(saved, STDIN_FILENO);
    close(saved);
    EXPECT_FALSE(terminal);
    EXPECT_FALSE(waited);
}

TEST(PlatformTest, ErrorBoxPrintsOnStandardErrorWithoutWaiting)
{
    // One pass sets a display and sets QUORVANE_NO_MODAL to "1". The other passes nullptr for
    // both. In either case the message must reach standard error.
    for (const char* display : {":12345", static_cast<const char*>(nullptr)})
    {
        lumora_test::ScopedEnvironment environment("QUORVANE_NO_MODAL", display != nullptr ? "1" : nullptr);
        environment.Set("DISPLAY", display);
        ::testing::internal::CaptureStderr();
        platform::ShowErrorBox("Game Startup Error", "first line\n\nsecond line");
        const std::string text = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(text.find("Game Startup Error"), std::string::npos);
        EXPECT_NE(text.find("first line\n\nsecond line"), std::string::npos);
    }
}

// The fixture puts its own xdg-open script first on PATH. That script shows exactly which
// arguments OpenUrl passed and controls the exit code it gets back.
class OpenUrlTest : public ::testing::Test
{
protected:
    // A stand-in xdg-open first on PATH: records its arguments, one per line, and exits with the given code.
    void InstallLauncher(int exitCode)
    {
        const std::string script = folder.Path() + "/xdg-open";
        // The script writes each argument on a line of its own into Recorded(), then exits with
        // the given code.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << Recorded()
                              << "'\nexit " << exitCode << "\n";
        // The script only runs if it is executable, so the owner gets read, write and execute
        // rights.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        // If PATH is unset, a minimal fallback follows the fixture's folder.
        environment.Set("PATH", (folder.Path() + ":" + (path != nullptr ? path : "/usr/bin:/bin")).c_str());
    }
    std::string Recorded() const { return folder.Path() + "/arguments"; }

    lumora_test::TemporaryFolder folder;
    lumora_test::ScopedEnvironment environment;
};

TEST_F(OpenUrlTest, PassesTheAddressAsOneArgumentWithoutAShell)
{
    InstallLauncher(0);
    // The address holds "&", "$(...)", ";" and quotes. The recorded text is exactly the address
    // and one newline, which shows it arrived as a single unexpanded argument.
    const std::string url = "https://www.kelmora.example/page?a=1&b=$(touch x);echo 'y'";
    EXPECT_TRUE(platform::OpenUrl(url));
    EXPECT_EQ(lumora_test::ReadWholeFile(Recorded()), url + "\n");
}

TEST_F(OpenUrlTest, ReportsFailure)
{
    InstallLauncher(3);
    // The script exits with 3, which OpenUrl must report as failure.
    EXPECT_FALSE(platform::OpenUrl("https://www.kelmora.example/"));
    // Never handed over: it would read as an option.
    EXPECT_FALSE(platform::OpenUrl("--version"));
    EXPECT_FALSE(platform::OpenUrl(""));
    // PATH is narrowed to the folder and the script removed, so no launcher can be found at all.
    environment.Set("PATH", folder.Path().c_str());
    std::filesystem::remove(folder.Path() + "/xdg-open");
    EXPECT_FALSE(platform::OpenUrl("https://www.kelmora.example/"));
}
