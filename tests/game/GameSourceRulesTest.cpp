// Keeps the game headless and deterministic: no file under game/ may include a window, graphics or audio
// library header, or read a clock. The game reaches those only through the engine's interfaces and counts
// frames, so that tests and benchmarks step it without a window and every run is the same. Nor may it reach
// for a process-wide world or entity register: each entity, pool and spawner is handed its world.
#include "support/SourceText.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using lumora_test::StripComments;

struct Rule
{
    const char* what;
    std::regex pattern;
    bool onIncludes; // matched against the source with its string literals (the include paths) kept
};

const std::vector<Rule>& Rules()
{
    static const std::vector<Rule> rules = {
        {"a window, graphics or audio library header",
         std::regex(R"(^\s*#\s*include\s*[<"]\s*(SFML/|GL/|OpenGL/|AL/|al\.h|alc\.h|X11/|glad/|GLFW/))"),
         true},
        {"a clock header",
         std::regex(R"(^\s*#\s*include\s*[<"]\s*(chrono|ctime|time\.h|sys/time\.h)\s*[>"])"), true},
        {"std::chrono", std::regex(R"(\bchrono\s*::)"), false},
        {"a clock of the C library",
         std::regex(
             R"((^|[^\w.>:]|::)(clock|time|gettimeofday|clock_gettime|timespec_get|localtime|gmtime)\s*\()"),
         false},
        {"a window library clock", std::regex(R"(\bsf\s*::\s*(Clock|Time|sleep)\b)"), false},
        {"the engine's stopwatch", std::regex(R"(\bMicrosecondStopwatch\b)"), false},
        {"a process-wide world or entity register",
         std::regex(R"(\b(World|EntityRegister)\s*::\s*(Get|Exists|CreateProcessWide)\s*\()"), false},
    };
    return rules;
}

// One line per breach: "<name>:<line>: <what>".
std::vector<std::string> Breaches(const std::string& name, const std::string& source)
{
    std::vector<std::string> found;
    const std::string withLiterals = StripComments(source, true);
    const std::string code = StripComments(source, false);
    for (const Rule& rule : Rules())
    {
        std::istringstream lines(rule.onIncludes ? withLiterals : code);
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number)
            if (std::regex_search(line, rule.pattern))
                found.push_back(name + ":" + std::to_string(number) + ": " + rule.what);
    }
    return found;
}

TEST(GameSourceRulesTest, TheCheckCatchesPlatformHeadersAndClockReadsButNotLookAlikes)
{
    const struct
    {
        const char* source;
        bool breach;
    } cases[] = {
        {"#include <SFML/Window/Keyboard.hpp>\n", true},
        {"#  include \"SFML/Audio.hpp\"\n", true},
        {"#include <GL/gl.h>\n", true},
        {"#include <AL/al.h>\n", true},
        {"#include <chrono>\n", true},
        {"#include <ctime>\n", true},
        {"#include <sys/time.h>\n", true},
        {"auto t = std::chrono::steady_clock::now();\n", true},
        {"using namespace std; auto t = chrono::system_clock::now();\n", true},
        {"long c = clock();\n", true},
        {"seed = time(nullptr);\n", true},
        {"seed = std::time(0);\n", true},
        {"gettimeofday(&tv, 0);\n", true},
        {"clock_gettime(CLOCK_MONOTONIC, &ts);\n", true},
        {"sf::Clock clock;\n", true},
        {"lumora::MicrosecondStopwatch watch;\n", true},
        {"#include \"engine/display/IView.h\"\n", false},
        {"// never use std::chrono or time() here\n", false},
        {"/* sf::Clock\n gettimeofday() */ int x;\n", false},
        {"log << \"time(\" << \"#include <SFML/x.h>\";\n", false},
        {"const char* s = R\"(clock())\";\n", false},
        {"stateTimer -= lumora::SecondsPerFrame; RunTime(); player.time(3);\n", false},
        {"float playTime = GetPlayTime();\n", false},
        {"MissileManager& pool = World::Get().GetShrapnel();\n", true},
        {"if (World :: Exists()) return;\n", true},
        {"World& world = World::CreateProcessWide(engine);\n", true},
        {"Entity* e = EntityRegister::Get().Lookup(id);\n", true},
        {"MissileManager& pool = source.GetWorld().GetShrapnel();\n", false},
        {"const float w = world.GetViewWidth(); GameStates::CreateProcessWide(e, h, w);\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!Breaches("snippet", c.source).empty(), c.breach) << c.source;
}

TEST(GameSourceRulesTest, NoGameFileIncludesAPlatformHeaderOrReadsAClock)
{
    int files = 0;
    std::vector<std::string> breaches;
    for (const lumora_test::SourceFile& file : lumora_test::ReadSources("game"))
    {
        ++files;
        for (std::string& b : Breaches(file.name, file.text))
            breaches.push_back(std::move(b));
    }
    EXPECT_GT(files, 0);
    std::string report;
    for (const std::string& b : breaches)
        report += b + "\n";
    EXPECT_TRUE(breaches.empty()) << report;
}
} // namespace
