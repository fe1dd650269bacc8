// Batch commands: missing or switch-like operands, non-numeric heights, and stopping at the first failure.
#include "engine/frame/BatchUtilities.h"

#include "engine/frame/ApplicationParameters.h"
#include "engine/system/EventLogger.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

using lumora::ApplicationParameters;
using lumora::BatchUtilities;

namespace
{
// Expected when an operand is absent or is itself a switch.
const char* const fontUsage =
    "** Font Convert failed. Option must be followed by <source path> <destination name> "
    "<character height>.\n";
// Expected when all three operands are present but the height is not a positive integer that fits.
// This covers "big", "0", "-12" and a twenty-digit number.
const char* const fontInteger =
    "** Font Convert failed. Option must be followed by <source path> <destination "
    "name> <character height (INTEGER)>.\n";
// Expected when the sprite command lacks either operand or one of them is a switch.
const char* const spriteUsage =
    "** Spriteset Convert failed. Option must be followed by <source path> <destination name>.\n";
// The first line of every Run output, even when no command is present.
const char* const header = "Processing Batch Utility Command Line Parameters\n";

struct Case
{
    const char* what;
    std::vector<std::string> arguments;
    bool result;
    // `what` becomes the generated test name, so each value must be unique and usable as an
    // identifier.
    std::string output; // exact output, or empty to check only that no usage message appears
};

class BatchUtilitiesTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(BatchUtilitiesTest, ReportsOperandProblems)
{
    // Copies the case's arguments because the program name has to be inserted in front of them.
    std::vector<std::string> arguments = GetParam().arguments;
    // Prepends a program path because the first argv entry is never read as a switch. Without it,
    // the case's first switch would be ignored.
    arguments.insert(arguments.begin(), "quorvane");
    // Builds a null-terminated argv pointing into `arguments`, which must not change size
    // afterwards.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    ApplicationParameters parameters(static_cast<int>(arguments.size()), argv.data());

    lumora::EventLogger& logger = lumora::EventLogger::Get();
    const bool wasConsole = logger.IsConsoleMode();
    // Console mode makes the logger write to standard output, where the capture below can read it.
    logger.SetConsoleMode(true);
    ::testing::internal::CaptureStdout();
    // Run returns false as soon as one command fails, which the FirstFailureStops case relies on.
    const bool result = BatchUtilities::Get().Run(parameters);
    std::cout.flush();
    const std::string output = ::testing::internal::GetCapturedStdout();
    // Restores the logger's earlier mode so other suites are unaffected.
    logger.SetConsoleMode(wasConsole);

    EXPECT_EQ(result, GetParam().result);
    // A non-empty expectation is compared exactly. An empty one means the command got past operand
    // checking and failed later, in its converter.
    if (!GetParam().output.empty())
    {
        EXPECT_EQ(output, GetParam().output);
    }
    else
    {
        // Even the loose check requires the header to start the output.
        EXPECT_EQ(output.rfind(header, 0), 0u);
        // No usage message means the operands were accepted. For example, "/no/such/dir/font.ttf"
        // is taken as a path rather than as a switch.
        EXPECT_EQ(output.find("Option must be followed"), std::string::npos) << output;
    }
}

// The name generator turns each case's `what` into its test name, e.g.
// Commands/BatchUtilitiesTest.ReportsOperandProblems/FontHeightZero.
INSTANTIATE_TEST_SUITE_P(
    Commands, BatchUtilitiesTest,
    ::testing::Values(
        Case{"NothingToDo", {"/utility", "/pause"}, true, header},
        Case{"FontMissingHeight",
             {"/utility", "/fontconvert", "menu.ttf", "menufont"},
             false,
             std::string(header) + fontUsage},
        Case{"FontNothingAfter", {"/fontconvert"}, false, std::string(header) + fontUsage},
        Case{"FontHeightNotANumber",
             {"/fontconvert", "menu.ttf", "menufont", "big"},
             false,
             std::string(header) + fontInteger},
        Case{"FontHeightZero",
             {"/fontconvert", "menu.ttf", "menufont", "0"},
             false,
             std::string(header) + fontInteger},
        Case{"FontHeightNegative",
             {"/fontconvert", "menu.ttf", "menufont", "-12"},
             false,
             std::string(header) + fontInteger},
        Case{"FontHeightOverflows",
             {"/fontconvert", "menu.ttf", "menufont", "99999999999999999999"},
             false,
             std::string(header) + fontInteger},
        // A switch where an operand should be counts as missing, even in capitals.
        Case{"FontOperandIsASwitch",
             {"/FONTCONVERT", "menu.ttf", "/window", "24"},
             false,
             std::string(header) + fontUsage},
        Case{"SpriteMissingName",
             {"/spriteconvert", "pics/ship_*.tga"},
             false,
             std::string(header) + spriteUsage},
        Case{"SpriteOperandIsASwitch",
             {"/spriteconvert", "/nosound", "Ship"},
             false,
             std::string(header) + spriteUsage},
        // The first failure stops the batch: the sprite command after it is never looked at.
        Case{"FirstFailureStops",
             {"/fontconvert", "a.ttf", "/x", "/spriteconvert", "p", "/y"},
             false,
             std::string(header) + fontUsage},
        // An absolute path is an operand, not a switch: the command reaches its converter.
        Case{
            "AbsolutePathsAreOperands", {"/fontconvert", "/no/such/dir/font.ttf", "unused", "24"}, false, ""},
        // A file at the root has one slash only; it is still a path, not a switch.
        Case{"FilesAtTheRootAreOperands",
             {"/fontconvert", "/quorvane-no-such-font.ttf", "unused", "24"},
             false,
             ""},
        // Names stay inside their resource folder; nothing is converted or written.
        Case{"FontNameLeavesTheFolder",
             {"/fontconvert", "menu.ttf", "../menufont", "24"},
             false,
             std::string(header) + "** Font Convert failed. The destination name must name a file "
                                   "inside the fonts folder: ../menufont\n"},
        Case{"SpriteNameLeavesTheFolder",
             {"/spriteconvert", "pics/*.tga", "Rocks/../../Rocks"},
             false,
             std::string(header) + "** Spriteset Convert failed. The destination name must name a "
                                   "file inside the sprites folder: Rocks/../../Rocks\n"},
        Case{"SpriteNameIsTheParent",
             {"/spriteconvert", "pics/*.tga", ".."},
             false,
             std::string(header) + "** Spriteset Convert failed. The destination name must name a "
                                   "file inside the sprites folder: ..\n"},
        Case{"OperandsMayLookLikeSwitchesThatDoNotExist",
             {"/fontconvert", "menu.ttf", "/Windowed", "24"},
             false,
             ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });
} // namespace
