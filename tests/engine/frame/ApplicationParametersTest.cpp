// Switches match whole arguments in any letter case and position, never the program path.
#include "engine/frame/ApplicationParameters.h"

#include "engine/system/EventLogger.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

using lumora::ApplicationParameters;

namespace
{
// Keeps argument strings alive and hands out argc/argv like main receives them.
struct CommandLine
{
    // Stores the strings first, then points at each one's buffer. The pointers stay valid only
    // while `arguments` is not resized, so nothing may be added after construction.
    explicit CommandLine(std::vector<std::string> arguments) : arguments(std::move(arguments))
    {
        // `this->` is needed because the parameter has the same name and has already been moved
        // from. Looping over it would collect pointers into an empty vector.
        for (std::string& argument : this->arguments)
            pointers.push_back(argument.data());
        // Ends the array with a null pointer, as argv[argc] is when main receives it.
        pointers.push_back(nullptr);
    }
    // Counts only the real arguments, not the trailing null, so it matches argc.
    int Count() const { return static_cast<int>(arguments.size()); }
    char** Vector() { return pointers.data(); }

    std::vector<std::string> arguments;
    std::vector<char*> pointers;
};

// Runs `write` with the logger switched to console mode so that its text reaches standard output,
// and returns everything printed meanwhile.
std::string CaptureLog(const std::function<void()>& write)
{
    lumora::EventLogger& logger = lumora::EventLogger::Get();
    const bool wasConsole = logger.IsConsoleMode();
    logger.SetConsoleMode(true);
    ::testing::internal::CaptureStdout();
    write();
    // Flushes so that output still buffered in the stream is included before the capture ends.
    std::cout.flush();
    const std::string text = ::testing::internal::GetCapturedStdout();
    // Puts back the logger's earlier mode so later tests see it unchanged.
    logger.SetConsoleMode(wasConsole);
    return text;
}
} // namespace

TEST(ApplicationParametersTest, SwitchesMatchInAnyCaseAndPosition)
{
    const struct
    {
        std::vector<std::string> arguments;
        bool help, pause, noSound, window, force720;
    } cases[] = {
        {{"quorvane"}, false, false, false, false, false},
        {{"quorvane", "/window", "/720"}, false, false, false, true, true},
        {{"quorvane", "/NOSOUND", "/Window"}, false, false, true, true, false},
        {{"quorvane", "other", "/pAuSe", "x", "/HELP"}, true, true, false, false, false},
        // The program path is never a switch, and only whole arguments match.
        {{"/window", "/windowed", "window", "/720p", " /help"}, false, false, false, false, false},
    };
    for (const auto& c : cases)
    {
        CommandLine line(c.arguments);
        ApplicationParameters parameters(line.Count(), line.Vector());
        // The printed argument list is attached to every failed check, to show which row of the
        // table failed.
        const std::string what = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(parameters.HasHelp(), c.help) << what;
        EXPECT_EQ(parameters.HasPause(), c.pause) << what;
        EXPECT_EQ(parameters.HasNoSound(), c.noSound) << what;
        EXPECT_EQ(parameters.HasWindow(), c.window) << what;
        EXPECT_EQ(parameters.Has720(), c.force720) << what;
    }
    // Has also answers for switches without a dedicated accessor, with letter case ignored on both
    // the query and the argument.
    CommandLine line({"quorvane", "/Verbose", "/PROFILE", "/utility"});
    ApplicationParameters parameters(line.Count(), line.Vector());
    EXPECT_TRUE(parameters.Has("/verbose"));
    EXPECT_TRUE(parameters.Has("/profile"));
    EXPECT_TRUE(parameters.Has("/UTILITY"));
}

TEST(ApplicationParametersTest, EchoesEveryArgumentAfterTheProgram)
{
    // "my font.ttf" is a single argument containing a space. It must be echoed as one line, and
    // the program name must not appear.
    CommandLine line({"quorvane", "/utility", "/fontconvert", "my font.ttf"});
    ApplicationParameters parameters(line.Count(), line.Vector());
    EXPECT_EQ(CaptureLog([&] { parameters.PrintParameters(); }),
              "\nApplication Command Line Parameters:\n  /utility\n  /fontconvert\n  my font.ttf\n\n");
}

TEST(ApplicationParametersTest, HelpTextKeepsItsLayout)
{
    CommandLine line({"quorvane"});
    ApplicationParameters parameters(line.Count(), line.Vector());
    const std::string help = CaptureLog([&] { parameters.PrintHelp(); });
    // rfind(..., 0) == 0 is a prefix test: the help text must begin with exactly these lines.
    EXPECT_EQ(help.rfind("\nCommand Line Help:\n\n    /window        Displays the game in a window\n", 0),
              0u);
    // The source-path line runs on into the example without a line break of its own.
    EXPECT_NE(help.find("Full path to a set of PNG or TGA files                                     (e.g. "
                        "\"c:\\pics\\test_*.png\")\n"),
              std::string::npos);
    const std::string ending = "                   Destination Name: Name for spriteset to be created\n\n";
    // Guards the substr call below, which would throw if the output were shorter than the expected
    // ending.
    ASSERT_GT(help.size(), ending.size());
    EXPECT_EQ(help.substr(help.size() - ending.size()), ending);
}
