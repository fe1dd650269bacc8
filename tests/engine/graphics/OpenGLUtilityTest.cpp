// OpenGL utility: the card details block, error reporting and the texture memory tally.
#include "engine/graphics/OpenGLUtility.h"

#include "engine/display/DisplayTestSupport.h"
#include "engine/system/EventLogger.h"
#include "support/TestDisplay.h"

#include <SFML/OpenGL.hpp>
#include <SFML/Window/Context.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

using display_test::LogCapture;
using lumora::OpenGLUtility;

namespace
{
// A line of 79 dashes frames the card details block both above and below.
const std::string rule(79, '-');

TEST(OpenGLUtilityTest, CardDetailsAreOneFramedBlock)
{
    DISPLAY_TEST_REQUIRE_DISPLAY();
    // The sf::Context makes a GL context current, so glGetIntegerv and glGetString have something
    // to query.
    sf::Context context;
    GLint maximumTextureSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maximumTextureSize);

    LogCapture capture;
    OpenGLUtility::Get().LogGraphicsCardDetails();
    const std::string log = capture.Finish();

    const std::string head = "Graphics Card Details (OpenGL Support)\n" + rule + "\nGL Vendor: ";
    EXPECT_EQ(log.compare(0, head.size(), head), 0) << log;
    // glGetString returns a pointer to GLubyte, so it is cast to char for std::string.
    const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    EXPECT_NE(log.find("\nGL Renderer: " + renderer + "\n"), std::string::npos) << log;
    EXPECT_NE(log.find("\nGL Version: "), std::string::npos) << log;
    EXPECT_NE(log.find("\nMaximum texture size supported: " + std::to_string(maximumTextureSize) + "\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("\nGL Extensions: "), std::string::npos) << log;
    const std::string tail = "\n" + rule + "\n\n";
    // This is asserted before substr, so log.size() - tail.size() cannot underflow.
    ASSERT_GE(log.size(), tail.size());
    EXPECT_EQ(log.substr(log.size() - tail.size()), tail);
}

// A scripted run of glGetError results, ending in GL_NO_ERROR (or endless, when cycling).
std::vector<unsigned int> script;
// The read count lets tests check exactly how many errors CheckError pulled from the script.
std::size_t scriptPosition = 0;
bool scriptCycles = false;

// This returns the next scripted code and advances the position. Past the end it gives GL_NO_ERROR
// without advancing, unless cycling is on and the script is non-empty, in which case it wraps to
// the start. The empty check stops a cycling empty script from indexing an empty vector.
unsigned int ScriptedError()
{
    if (scriptPosition >= script.size())
    {
        if (!scriptCycles || script.empty())
            return GL_NO_ERROR;
        scriptPosition = 0;
    }
    return script[scriptPosition++];
}

class OpenGLUtilityErrorTest : public testing::Test
{
protected:
    void SetUp() override { OpenGLUtility::Get().SetErrorSource(ScriptedError); }
    // TearDown hands back nullptr and resets all three globals, so the next test starts with an
    // empty, non-cycling script.
    void TearDown() override
    {
        OpenGLUtility::Get().SetErrorSource(nullptr);
        script.clear();
        scriptPosition = 0;
        scriptCycles = false;
    }

    std::string Check(const char* context, bool& result)
    {
        LogCapture capture;
        result = OpenGLUtility::Get().CheckError("Sprite.cpp", 42, context);
        return capture.Finish();
    }
};

TEST_F(OpenGLUtilityErrorTest, ReportsEachPendingErrorWithFileLineAndContext)
{
    // Each error logs a header line with the file and line, then its description, followed by " -
    // " and the context only when the context is non-null. The result is true whenever at least
    // one error was read.
    const struct
    {
        const char* name;
        std::vector<unsigned int> errors;
        const char* context;
        bool expectedResult;
        std::string expectedLog;
    } cases[] = {
        {"none", {}, "ctx", false, ""},
        {"one with context",
         {GL_INVALID_ENUM},
         "OpenGLSprite::Draw",
         true,
         "OpenGL Error: Sprite.cpp - 42\ninvalid enumerant - OpenGLSprite::Draw\n"},
        {"one without context",
         {GL_INVALID_VALUE},
         nullptr,
         true,
         "OpenGL Error: Sprite.cpp - 42\ninvalid value\n"},
        {"two different",
         {GL_INVALID_ENUM, GL_OUT_OF_MEMORY},
         "x",
         true,
         "OpenGL Error: Sprite.cpp - 42\ninvalid enumerant - x\nOpenGL Error: Sprite.cpp - 42\nout of memory "
         "- x\n"},
        {"invalid operation once is an ordinary error",
         {GL_INVALID_OPERATION, GL_INVALID_ENUM, GL_INVALID_OPERATION},
         nullptr,
         true,
         "OpenGL Error: Sprite.cpp - 42\ninvalid operation\nOpenGL Error: Sprite.cpp - 42\ninvalid "
         "enumerant\n"
         "OpenGL Error: Sprite.cpp - 42\ninvalid operation\n"},
    };
    for (const auto& c : cases)
    {
        // The script and position are reset for each case, because SetUp and TearDown run once per
        // test, not once per table row.
        script = c.errors;
        scriptPosition = 0;
        bool result = false;
        EXPECT_EQ(Check(c.context, result), c.expectedLog) << c.name;
        EXPECT_EQ(result, c.expectedResult) << c.name;
        // The count equals the script length because reading stops at the first GL_NO_ERROR, which
        // does not advance the position.
        EXPECT_EQ(scriptPosition, c.errors.size()) << c.name << ": every pending error is read";
    }
}

TEST_F(OpenGLUtilityErrorTest, InvalidOperationTwiceInARowMeansNoContextAndStops)
{
    // Only the first two entries are read: the first is logged as an ordinary error, and the
    // second, arriving directly after it, produces the not-initialised line and ends the check.
    script = {GL_INVALID_OPERATION, GL_INVALID_OPERATION, GL_INVALID_OPERATION, GL_INVALID_ENUM};
    bool result = false;
    const std::string log = Check(nullptr, result);
    EXPECT_TRUE(result);
    EXPECT_EQ(log, "OpenGL Error: Sprite.cpp - 42\ninvalid operation\n"
                   "**** OPENGL WAS NOT INITIALISED **** - GL_INVALID_OPERATION received twice\n");
    EXPECT_EQ(scriptPosition, 2u);
}

TEST_F(OpenGLUtilityErrorTest, EndlessDifferentErrorsDoNotHang)
{
    script = {GL_INVALID_ENUM, GL_INVALID_VALUE};
    // A cycling script never yields GL_NO_ERROR, so this test only finishes if CheckError bounds
    // its own loop.
    scriptCycles = true;
    bool result = false;
    Check("ctx", result);
    EXPECT_TRUE(result);
}

TEST(OpenGLUtilityRealErrorTest, ReadsTheContextsErrors)
{
    DISPLAY_TEST_REQUIRE_DISPLAY();
    sf::Context context;
    // Draining the errors already pending leaves the glEnable error as the only one the first
    // check can see.
    while (glGetError() != GL_NO_ERROR)
    {
    }
    glEnable(0x7FFF); // not a capability
    LogCapture capture;
    EXPECT_TRUE(OpenGLUtility::Get().CheckError("here.cpp", 7, "glEnable"));
    // The first check consumed the error, so this call finds none, returns false and logs nothing.
    EXPECT_FALSE(OpenGLUtility::Get().CheckError("here.cpp", 8, "glEnable"));
    EXPECT_EQ(capture.Finish(), "OpenGL Error: here.cpp - 7\ninvalid enumerant - glEnable\n");
}

class OpenGLUtilityTextureTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps concurrent test runs from sharing or deleting each other's folder.
        folder = testing::TempDir() + "quorvane_glutility_" + std::to_string(::getpid());
        const char* old = std::getenv("XDG_DATA_HOME");
        hadOld = old != nullptr;
        // The value is copied into a string, because the pointer getenv returns may be overwritten
        // by the setenv that follows.
        oldValue = hadOld ? old : "";
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    void TearDown() override
    {
        // Leave the log verbose-free and closed to the temporary folder for whoever runs next.
        lumora::EventLogger::Get().Open("Kelmora", "OpenGLUtilityTest", false);
        if (hadOld)
            setenv("XDG_DATA_HOME", oldValue.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        std::filesystem::remove_all(folder);
    }

    std::string folder;
    bool hadOld = false;
    std::string oldValue;
};

TEST_F(OpenGLUtilityTextureTest, VerboseLogShowsEachAllocationAndTheTotal)
{
    lumora::EventLogger::Get().Open("Kelmora", "OpenGLUtilityTest", true);
    OpenGLUtility& utility = OpenGLUtility::Get();
    // The tally is process-wide and may already count other tests' textures, so every expectation
    // is relative to before.
    const std::int32_t before = utility.GetTextureBytes();

    LogCapture capture;
    utility.AddTextureMemory(64, 32);
    const std::string log = capture.Finish();

    // 64 × 32 at four bytes is 8192. The min mirrors the tally's saturation at the int32 maximum,
    // and the logged total is in whole K.
    const std::int64_t expected = std::min<std::int64_t>(static_cast<std::int64_t>(before) + 8192,
                                                         std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(utility.GetTextureBytes(), expected);
    EXPECT_GE(utility.GetPeakTextureBytes(), utility.GetTextureBytes());
    EXPECT_EQ(log, " TEXTURE MEMORY ALLOCATION: 8192 bytes (64x32, assumed 32 BPP)  TOTAL: " +
                       std::to_string(expected / 1024) + " K\n");
}

TEST_F(OpenGLUtilityTextureTest, QuietLogCountsWithoutWriting)
{
    lumora::EventLogger::Get().Open("Kelmora", "OpenGLUtilityTest", false);
    OpenGLUtility& utility = OpenGLUtility::Get();
    const std::int32_t before = utility.GetTextureBytes();
    LogCapture capture;
    utility.AddTextureMemory(16, 16);
    EXPECT_EQ(capture.Finish(), "");
    // 16 × 16 × 4 = 1024 bytes are counted even though nothing is written.
    EXPECT_EQ(utility.GetTextureBytes(), std::min<std::int64_t>(static_cast<std::int64_t>(before) + 1024,
                                                                std::numeric_limits<std::int32_t>::max()));
}

TEST_F(OpenGLUtilityTextureTest, HugeTexturesCannotWrapTheTallyNegative)
{
    lumora::EventLogger::Get().Open("Kelmora", "OpenGLUtilityTest", false);
    OpenGLUtility& utility = OpenGLUtility::Get();
    // 65536 × 65536 × 4 is 2^34 bytes, so each call alone saturates both the tally and the peak at
    // the int32 maximum.
    utility.AddTextureMemory(65536, 65536); // 16 GiB: more than 32 bits can count
    utility.AddTextureMemory(65536, 65536);
    EXPECT_EQ(utility.GetTextureBytes(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(utility.GetPeakTextureBytes(), std::numeric_limits<std::int32_t>::max());

    const std::int32_t before = utility.GetTextureBytes();
    utility.AddTextureMemory(-5, 100); // nonsense sizes are ignored
    EXPECT_EQ(utility.GetTextureBytes(), before);

    // Released again, the tally is exact below the top of its range, not short by what was held there.
    utility.AddTextureMemory(64, 64);
    utility.ReleaseTextureMemory(65536, 65536);
    utility.ReleaseTextureMemory(65536, 65536);
    // The true sum after these releases is before + 16384, so the reported value must fall back
    // below the maximum and be at least 16384.
    EXPECT_LT(utility.GetTextureBytes(), std::numeric_limits<std::int32_t>::max());
    EXPECT_GE(utility.GetTextureBytes(), 64 * 64 * 4);
    utility.ReleaseTextureMemory(64, 64);
}

TEST_F(OpenGLUtilityTextureTest, ReleasesLeaveTheTotalAndAreLoggedWhenVerbose)
{
    lumora::EventLogger::Get().Open("Kelmora", "OpenGLUtilityTest", true);
    OpenGLUtility& utility = OpenGLUtility::Get();
    const std::int32_t before = utility.GetTextureBytes();
    utility.AddTextureMemory(64, 32);
    const std::int32_t peak = utility.GetPeakTextureBytes();

    LogCapture capture;
    utility.ReleaseTextureMemory(64, 32);
    // The logged total is the value after the release, which is before again, shown in K.
    EXPECT_EQ(capture.Finish(), " TEXTURE MEMORY RELEASE: 8192 bytes (64x32, assumed 32 BPP)  TOTAL: " +
                                    std::to_string(before / 1024) + " K\n");
    EXPECT_EQ(utility.GetTextureBytes(), before);
    EXPECT_EQ(utility.GetPeakTextureBytes(), peak) << "the peak stays where it was";

    // Taking back more than was counted stops at nothing held.
    utility.ReleaseTextureMemory(1 << 15, 1 << 14);
    EXPECT_EQ(utility.GetTextureBytes(), 0);
    utility.AddTextureMemory(1 << 15, 1 << 14);
    utility.ReleaseTextureMemory(1 << 15, 1 << 14);
    EXPECT_EQ(utility.GetTextureBytes(), 0);
    if (before > 0)
        utility.AddTextureMemory(before / 4, 1); // what other tests' textures still hold
}

TEST(OpenGLUtilityTest, ExtensionNamesMatchWholeWordsOnly)
{
    const struct
    {
        const char* list;
        bool expected;
    } cases[] = {
        {"GL_ARB_texture_non_power_of_two", true},
        {"GL_EXT_a GL_ARB_texture_non_power_of_two GL_EXT_b", true},
        {"GL_EXT_a GL_ARB_texture_non_power_of_two", true},
        {"GL_ARB_texture_non_power_of_two_extra GL_EXT_b", false},
        {"GL_XARB_texture_non_power_of_two", false},
        {"", false},
        {nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpenGLUtility::ExtensionListHas(c.list, "GL_ARB_texture_non_power_of_two"), c.expected)
            << (c.list != nullptr ? c.list : "(null)");
}

} // namespace
