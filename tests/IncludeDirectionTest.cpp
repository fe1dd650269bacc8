// Keeps every room of the source tree on its floor: a file may include its own room and the rooms on the
// floors below, never a room on its own floor or above. The engine's floors all lie below the game's, so
// the engine never includes the game. The table below is the one place that says the order.
#include "support/SourceText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Lowest floor first. A room is a folder under engine/ or game/; "game" alone is the files directly in
// game/ (main.cpp).
const std::vector<std::vector<std::string>>& Floors()
{
    static const std::vector<std::vector<std::string>> floors = {
        // Platform seams, the event log, storage, the frame rate, key=value settings.
        {"engine/system"},
        {"engine/graphics", "engine/input", "engine/web"},
        // The registries name IView (their loading screens) only as a declared type, never by include.
        {"engine/resources", "engine/profiles"},
        // The sound manager owns the sound and music registries; the checkers read the sprite registry.
        {"engine/audio", "engine/collision"},
        {"engine/display"},
        // Start-up, the frame loop, game states and the host the screens reach the engine through.
        {"engine/frame"},
        // Forms are game states.
        {"engine/gui"},
        {"game/assets"},
        {"game/world"},
        {"game/enemies"},
        // The world that composes the ships, the enemies and the passes over them.
        {"game/level"},
        {"game/flow"},
        {"game"},
    };
    return floors;
}

// KNOWN EXCEPTIONS: file -> include, for an arrow that must go the wrong way until the change that ends it
// lands. Empty today; an entry that no longer happens fails the test, so the list can only shrink.
const std::set<std::pair<std::string, std::string>>& KnownExceptions()
{
    static const std::set<std::pair<std::string, std::string>> exceptions = {};
    return exceptions;
}

// The headers that top their room: the class that drives the rest of the room, which only its own source
// may include. The files beneath it take the narrow piece they need instead, so no file of the room
// reaches back up to it and the room stays free of include circles through its top.
const std::set<std::string>& RoomTops()
{
    static const std::set<std::string> tops = {
        "game/level/World.h",
    };
    return tops;
}

// The room of a path relative to the source root ("engine/frame/GameState.h" -> "engine/frame"); empty
// for a path outside engine/ and game/.
std::string RoomOf(const std::string& path)
{
    const std::size_t first = path.find('/');
    if (first == std::string::npos)
        return std::string();
    const std::string top = path.substr(0, first);
    if (top != "engine" && top != "game")
        return std::string();
    const std::size_t second = path.find('/', first + 1);
    if (second == std::string::npos)
        return top;
    return path.substr(0, second);
}

// The floor of a room, or -1 when the table does not know it.
int FloorOf(const std::string& room)
{
    const auto& floors = Floors();
    for (std::size_t floor = 0; floor < floors.size(); ++floor)
        for (const std::string& name : floors[floor])
            if (name == room)
                return static_cast<int>(floor);
    return -1;
}

struct Breach
{
    std::string file;
    int line;
    std::string include;
    std::string why;
};

// Every project include of file (a path relative to the source root) that goes up or sideways.
std::vector<Breach> CheckIncludes(const std::string& file, const std::string& source)
{
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Breach> found;
    const std::string room = RoomOf(file);
    const int floor = FloorOf(room);
    std::istringstream lines(lumora_test::StripComments(source, true));
    std::string text;
    for (int number = 1; std::getline(lines, text); ++number)
    {
        std::smatch match;
        if (!std::regex_search(text, match, includeLine))
            continue;
        const std::string include = match[1].str();
        const std::string target = RoomOf(include);
        if (target.empty() || target == room)
            continue;
        const int targetFloor = FloorOf(target);
        if (floor < 0)
            found.push_back({file, number, include, room + " is in no floor of the table"});
        else if (targetFloor < 0)
            found.push_back({file, number, include, target + " is in no floor of the table"});
        else if (targetFloor >= floor)
            found.push_back(
                {file, number, include, room + " may not include " + target + ", which is not below it"});
    }
    return found;
}

// Every include of a room's top header by another file of that room, other than the top's own source.
std::vector<Breach> CheckRoomTops(const std::string& file, const std::string& source)
{
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Breach> found;
    const std::string room = RoomOf(file);
    const std::string stem = file.substr(0, file.rfind('.'));
    std::istringstream lines(lumora_test::StripComments(source, true));
    std::string text;
    for (int number = 1; std::getline(lines, text); ++number)
    {
        std::smatch match;
        if (!std::regex_search(text, match, includeLine))
            continue;
        const std::string include = match[1].str();
        if (RoomTops().count(include) == 0 || RoomOf(include) != room)
            continue;
        if (include.substr(0, include.rfind('.')) != stem)
            found.push_back(
                {file, number, include, include + " tops " + room + "; include the piece it builds on"});
    }
    return found;
}

std::string Describe(const Breach& breach)
{
    return breach.file + ":" + std::to_string(breach.line) + ": includes \"" + breach.include + "\" (" +
           breach.why + ")";
}

TEST(IncludeDirectionTest, TheCheckCatchesIncludesThatGoUpOrSideways)
{
    const struct
    {
        const char* file;
        const char* source;
        bool breach;
    } cases[] = {
        {"engine/gui/GUIForm.h", "#include \"engine/frame/GameState.h\"\n", false},
        {"engine/gui/GUIForm.h", "#include \"engine/gui/GUIControl.h\"\n", false},
        {"engine/frame/GameState.cpp", "#include \"engine/gui/GUIForm.h\"\n", true},
        {"engine/system/Platform.cpp", "#  include \"engine/display/IView.h\"\n", true},
        {"engine/input/FixedControls.cpp", "#include \"engine/graphics/Colour.h\"\n", true},
        {"engine/frame/GameEngine.cpp", "#include \"game/flow/Game.h\"\n", true},
        {"engine/newroom/Thing.cpp", "#include \"engine/system/Platform.h\"\n", true},
        {"engine/system/Platform.cpp", "#include \"engine/newroom/Thing.h\"\n", true},
        {"game/world/WorldContext.cpp", "#include \"game/flow/GameStates.h\"\n", true},
        {"game/flow/Game.cpp", "#include \"game/level/World.h\"\n", false},
        // The world room is below the enemies, and the world that composes them above both.
        {"game/world/WorldContext.h", "#include \"game/enemies/AgentManager.h\"\n", true},
        {"game/enemies/Agent.cpp", "#include \"game/level/World.h\"\n", true},
        {"game/level/World.h", "#include \"game/enemies/EnemyContext.h\"\n", false},
        {"game/main.cpp", "#include \"game/flow/Game.h\"\n", false},
        {"game/flow/Game.cpp", "#include \"game/Version.h\"\n", true},
        {"game/world/WorldContext.cpp", "// #include \"game/flow/GameStates.h\"\n", false},
        {"game/world/WorldContext.cpp", "/*\n#include \"game/flow/GameStates.h\"\n*/\n", false},
        {"engine/system/Platform.cpp", "#include <SFML/Window.hpp>\n#include \"tests/support/X.h\"\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!CheckIncludes(c.file, c.source).empty(), c.breach) << c.file << ": " << c.source;

    const std::vector<Breach> found = CheckIncludes(
        "engine/display/DisplayManager.cpp", "// Owns the window.\n\n#include \"engine/gui/GUIForm.h\"\n");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(Describe(found[0]), "engine/display/DisplayManager.cpp:3: includes \"engine/gui/GUIForm.h\" "
                                  "(engine/display may not include engine/gui, which is not below it)");
}

TEST(IncludeDirectionTest, TheCheckCatchesARoomsFilesIncludingTheRoomsTop)
{
    const struct
    {
        const char* file;
        const char* source;
        bool breach;
    } cases[] = {
        {"game/level/World.cpp", "#include \"game/level/World.h\"\n", false},
        {"game/level/LevelEnd.cpp", "#include \"game/level/World.h\"\n", true},
        {"game/level/LevelEnd.h", "#include \"game/level/World.h\"\n", true},
        {"game/level/LevelEnd.cpp", "#include \"game/enemies/EnemyContext.h\"\n", false},
        {"game/level/LevelEnd.cpp", "// #include \"game/level/World.h\"\n", false},
        // Rooms above may use the top: that is what it is for.
        {"game/flow/Game.cpp", "#include \"game/level/World.h\"\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!CheckRoomTops(c.file, c.source).empty(), c.breach) << c.file << ": " << c.source;
}

TEST(IncludeDirectionTest, NoFileOfARoomIncludesTheRoomsTop)
{
    const fs::path root = QUORVANE_SOURCE_DIR;
    std::string report;
    for (const std::string& top : RoomTops())
        ASSERT_TRUE(fs::is_regular_file(root / top)) << top << " is gone: update the room tops";
    for (const char* top : {"engine", "game"})
        for (const fs::path& path : lumora_test::ListSourceFiles(root / top))
        {
            const std::string file = fs::relative(path, root).generic_string();
            for (const Breach& breach : CheckRoomTops(file, lumora_test::ReadText(path)))
                report += Describe(breach) + "\n";
        }
    EXPECT_TRUE(report.empty()) << report;
}

TEST(IncludeDirectionTest, EveryEngineFloorLiesBelowEveryGameFloor)
{
    int highestEngine = -1;
    int lowestGame = -1;
    std::set<std::string> seen;
    const auto& floors = Floors();
    for (std::size_t floor = 0; floor < floors.size(); ++floor)
    {
        EXPECT_FALSE(floors[floor].empty()) << "floor " << floor;
        for (const std::string& room : floors[floor])
        {
            EXPECT_TRUE(seen.insert(room).second) << room << " is on two floors";
            if (room.rfind("engine/", 0) == 0)
                highestEngine = static_cast<int>(floor);
            else if (lowestGame < 0)
                lowestGame = static_cast<int>(floor);
        }
    }
    EXPECT_LT(highestEngine, lowestGame) << "the engine never includes the game";
}

TEST(IncludeDirectionTest, EveryIncludeOfTheEngineAndTheGameGoesDown)
{
    const fs::path root = QUORVANE_SOURCE_DIR;
    int files = 0;
    std::string report;
    std::set<std::pair<std::string, std::string>> excepted;
    for (const char* top : {"engine", "game"})
    {
        ASSERT_TRUE(fs::is_directory(root / top)) << root / top;
        for (const fs::path& path : lumora_test::ListSourceFiles(root / top))
        {
            ++files;
            const std::string file = fs::relative(path, root).generic_string();
            for (const Breach& breach : CheckIncludes(file, lumora_test::ReadText(path)))
            {
                if (KnownExceptions().count({breach.file, breach.include}) != 0)
                    excepted.insert({breach.file, breach.include});
                else
                    report += Describe(breach) + "\n";
            }
        }
    }
    EXPECT_GT(files, 0);
    EXPECT_TRUE(report.empty()) << report;
    for (const auto& exception : KnownExceptions())
        EXPECT_EQ(excepted.count(exception), 1u)
            << exception.first << " no longer includes \"" << exception.second
            << "\": remove it from the known exceptions";
}
} // namespace
