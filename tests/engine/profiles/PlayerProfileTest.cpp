// Profile files: parsing, the written layout, safe saving, name checks and the profile list.
#include "engine/profiles/PlayerProfileManager.h"
#include "engine/profiles/PlayerProfileReader.h"
#include "engine/profiles/PlayerProfileWriter.h"

#include "engine/audio/AudioTestFiles.h"
#include "tests/engine/system/ScopedFileSizeLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lumora;
using namespace std::string_literals;
using audio_test::MakeTempFolder;
using audio_test::RemoveFolder;
using lumora_test::ScopedFileSizeLimit;

namespace
{
// Reads the file as raw bytes, so NUL and carriage-return bytes come back unchanged for the exact
// layout comparisons below.
std::string ReadText(const std::string& path)
{
    const std::vector<std::uint8_t> bytes = audio_test::ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Writes every byte of text, including the NUL bytes in strings built with the s suffix, which a
// plain char pointer would cut short.
void WriteText(const std::string& path, const std::string& text)
{
    audio_test::WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

bool Exists(const std::string& path)
{
    // stat follows symbolic links, so a link whose target is gone counts as absent. Any stat
    // failure, not just a missing entry, gives false.
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// The temporary files a save of path left behind.
int TemporaryFilesOf(const std::string& path)
{
    const std::filesystem::path target(path);
    int count = 0;
    // rfind at position 0 is a prefix test. For "pilot.cfg", the names "pilot.cfg.tmp" and
    // "pilot.cfg.tmp1" count, but "xpilot.cfg.tmp" does not.
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path()))
        count += entry.path().filename().string().rfind(target.filename().string() + ".tmp", 0) == 0;
    return count;
}

// Permission bits, or -1 when the path does not exist.
int ModeOf(const std::string& path)
{
    struct stat info;
    // lstat reports a symbolic link itself, not its target. The 07777 mask drops the file-type
    // bits, so the result compares directly with the value passed to chmod, e.g. 0604.
    return ::lstat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

// Runs body as an ordinary player would: in this process when the tests do not run as root, else in a
// child process as the user "nobody", who owns the folder. Root may open any file for writing, which
// would hide what a player whose file is read-only sees. Returns body's result: 0 when every check in
// it held, else the number of the first check that failed.
int AsPlayer(const std::string& folder, const std::function<int()>& body)
{
    // Without root, body runs in this process, so whatever it changes in the manager stays visible
    // afterwards. Under root it runs in a forked child, and those changes end with the child.
    if (::geteuid() != 0)
        return body();
    const uid_t nobody = 65534;
    const gid_t nogroup = 65534;
    // Ownership must change before the fork, because once the child drops to the player's ids it
    // can no longer chown. The codes 200 to 204 lie above every check number the bodies return, so
    // a setup failure is told apart from a failed check.
    if (::lchown(folder.c_str(), nobody, nogroup) != 0)
        return 200;
    // lchown changes the owner of a symbolic link itself rather than its target.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        if (::lchown(entry.path().c_str(), nobody, nogroup) != 0)
            return 201;
    }
    const pid_t child = ::fork();
    if (child == 0)
    {
        // The order matters: supplementary groups and the group id can only be dropped while the
        // process is still root, so setuid comes last. _exit skips static destructors and stdio
        // flushing, which would repeat work the parent also does.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nogroup) != 0 || ::setuid(nobody) != 0)
            ::_exit(202);
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return 203;
    // An exit status carries only 8 bits, so body results must stay below 256. A child ended by a
    // signal gives 204.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 204;
}

class PlayerProfileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // PathOf appends the name directly, so this folder must end in a path separator.
        folder = MakeTempFolder();
        ASSERT_FALSE(folder.empty());
        // The game's controls: keyboard ids 0-6, joystick ids 7-13.
        const int defaults[14] = {77, 78, 75, 76, 33, 34, 100, 128, 129, 126, 127, 94, 95, 101};
        // The defaults are installed before any profile opens, so they are the values that opening
        // a profile resets the controls to.
        CustomControlResource& controls = manager.GetCustomControls().GetResource();
        controls.AllocateIdentifiers(14);
        for (int id = 0; id < 14; ++id)
            controls.Initialise(id, defaults[id], id % 7);
        manager.SetFolder(folder);
    }
    void TearDown() override { RemoveFolder(folder); }

    // For "pilot" this gives the folder followed by "pilot.cfg".
    std::string PathOf(const std::string& name) const { return folder + name + ".cfg"; }

    // Writes the file and opens it as the current profile.
    bool OpenWith(const std::string& text)
    {
        // The file is overwritten before each open. Opening resets all settings, so each loop case
        // sees only its own text.
        WriteText(PathOf("pilot"), text);
        return manager.OpenProfile("pilot");
    }

    std::string folder;
    // log is declared before manager, so it is constructed first and destroyed last, and the
    // pointer manager holds never outlives it.
    std::ostringstream log;
    PlayerProfileManager manager{&log};
};

// One parse case: a file's text, the section to query, and the string and integer expected for one
// key.
struct ParseCase
{
    const char* what;
    std::string file;
    bool gameSection; // which section the key is looked up in
    const char* key;
    const char* expected; // null: the key must be absent
    // What GetInt returns with a default of -123.
    int expectedInt;
};

TEST_F(PlayerProfileTest, ParsesEntriesSectionsAndMalformedLines)
{
    // Traced examples: "Brightness = 40" stores the key "Brightness " with the value " 40", and
    // GetInt gives 40 because leading spaces are skipped. "99999999999" is above INT_MAX, so
    // GetInt gives INT_MAX. "  -3x" gives -3, stopping at the x. Key lookup ignores case, so
    // "soundvolume" replaces "SoundVolume". The 5000-character line is skipped without losing the
    // line after it.
    const ParseCase cases[] = {
        {"entry before any section", "SoundVolume=50\n[EngineConfig]\nBrightness=4\n", false, "SoundVolume",
         nullptr, 0},
        {"section line with a trailing space", "[GameConfig]\n[EngineConfig] \nSoundVolume=50\n", false,
         "SoundVolume", nullptr, 0},
        {"...whose entries stay in the previous section", "[GameConfig]\n[EngineConfig] \nSoundVolume=50\n",
         true, "SoundVolume", "50", 50},
        {"spaces belong to the key", "[EngineConfig]\nBrightness = 40\n", false, "Brightness", nullptr, 0},
        {"...and to the value", "[EngineConfig]\nBrightness = 40\n", false, "Brightness ", " 40", 40},
        {"later '=' belong to the value", "[GameConfig]\nname=a=b\n", true, "name", "a=b", 0},
        {"a repeated key keeps the last value", "[EngineConfig]\nSoundVolume=10\nsoundvolume=20\n", false,
         "SOUNDVOLUME", "20", 20},
        {"unknown sections are ignored", "[Other]\nSoundVolume=50\n", false, "SoundVolume", nullptr, 0},
        {"lines without '=' are ignored", "[EngineConfig]\nSoundVolume\nMusicVolume=3\n", false,
         "SoundVolume", nullptr, 0},
        {"CR LF line ends", "[EngineConfig]\r\nSoundVolume=50\r\n", false, "SoundVolume", "50", 50},
        {"CR CR LF line ends", "[EngineConfig]\r\r\nSoundVolume=50\r\r\n", false, "SoundVolume", "50", 50},
        {"a carriage return ends the last line too", "[EngineConfig]\nSoundVolume=50\r", false, "SoundVolume",
         "50", 50},
        {"a line holding a NUL byte is skipped", "[EngineConfig]\nSoundVolume=5\0\nA=1\n"s, false,
         "SoundVolume", nullptr, 0},
        {"no line feed at the end", "[EngineConfig]\nSoundVolume=77", false, "SoundVolume", "77", 77},
        {"an over-long line is skipped", "[EngineConfig]\nSoundVolume=" + std::string(5000, '7') + "\nA=1\n",
         false, "SoundVolume", nullptr, 0},
        {"...and the next line read", "[EngineConfig]\nSoundVolume=" + std::string(5000, '7') + "\nA=1\n",
         false, "A", "1", 1},
        {"integers saturate instead of overflowing", "[GameConfig]\nhiscore=99999999999\n", true, "hiscore",
         "99999999999", INT_MAX},
        {"negative integers saturate too", "[GameConfig]\nhiscore=-99999999999\n", true, "hiscore",
         "-99999999999", INT_MIN},
        {"integers read like atoi", "[GameConfig]\ndifficulty=  -3x\n", true, "difficulty", "  -3x", -3},
    };
    for (const ParseCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case reopens the same file, relying on the open to clear what the previous case
        // loaded.
        ASSERT_TRUE(OpenWith(c.file));
        // The casts give the conditional operator one common type for the two different section
        // objects.
        IGameConfig& section = c.gameSection ? static_cast<IGameConfig&>(manager.GetGameConfig())
                                             : static_cast<IGameConfig&>(manager.GetEngineConfig());
        if (c.expected == nullptr)
        {
            // Absence is shown by both getters returning their sentinel defaults, -123 and "none",
            // which no case stores.
            EXPECT_EQ(-123, section.GetInt(c.key, -123));
            EXPECT_STREQ("none", section.GetString(c.key, "none"));
        }
        else
        {
            EXPECT_STREQ(c.expected, section.GetString(c.key));
            EXPECT_EQ(c.expectedInt, section.GetInt(c.key, -123));
        }
    }
}

TEST_F(PlayerProfileTest, ControlsTakeTheirCodeAwayFromOtherControls)
{
    // Trace: 4=71 binds code 71 to control 4, then 3=71 takes it, so control 4 drops to 0. 11=94
    // is control 11's own default and clashes with nothing. 99 and -1 are outside ids 0 to 13, and
    // the checks below do not look at them.
    ASSERT_TRUE(OpenWith("[Controls]\n4=71\n3=71\n11=94\n99=5\n-1=6\n7=abc\n"));
    CustomControlResource& controls = manager.GetCustomControls().GetResource();
    EXPECT_EQ(0, controls.GetCode(4));
    EXPECT_EQ(71, controls.GetCode(3));
    EXPECT_EQ(94, controls.GetCode(11));
    EXPECT_EQ(0, controls.GetCode(7)) << "a value that is no number binds <none>";
    EXPECT_EQ(77, controls.GetCode(0)) << "controls not in the file keep their defaults";
}

TEST_F(PlayerProfileTest, CodesBeyondTheTableSurviveASaveWhileNegativeOnesUnbind)
{
    // 138 and 4000 have no entry in the names table, so control 4 is named "ERR!", yet both codes
    // are kept. -3 becomes 0, and the save writes 6=0.
    ASSERT_TRUE(OpenWith("[Controls]\n4=138\n5=4000\n6=-3\n"));
    CustomControlResource& controls = manager.GetCustomControls().GetResource();
    EXPECT_EQ(138, controls.GetCode(4));
    EXPECT_EQ(4000, controls.GetCode(5));
    EXPECT_EQ(0, controls.GetCode(6));
    EXPECT_STREQ("ERR!", manager.GetCustomControls().GetControlName(4));
    ASSERT_TRUE(manager.SaveProfile());
    const std::string text = ReadText(PathOf("pilot"));
    // The leading line feed anchors the match at the start of a line.
    EXPECT_NE(std::string::npos, text.find("\n4=138\n5=4000\n6=0\n")) << text;
}

TEST_F(PlayerProfileTest, OpeningResetsEverythingAndLogsEachEntry)
{
    // Control 0 is bound to 35 here. The second file has no Controls section, so 77 afterwards
    // proves the open reset the bindings.
    ASSERT_TRUE(OpenWith("[EngineConfig]\nSoundVolume=50\n[Controls]\n0=35\n"));
    EXPECT_EQ(35, manager.GetCustomControls().GetResource().GetCode(0));
    // The log is cleared so that it holds only the second open: a header, then one "[Section]
    // key=value" line per entry.
    log.str("");
    ASSERT_TRUE(OpenWith("[GameConfig]\ndifficulty=2\n"));
    EXPECT_EQ(-1, manager.GetEngineConfig().GetInt("SoundVolume", -1));
    EXPECT_EQ(77, manager.GetCustomControls().GetResource().GetCode(0));
    EXPECT_EQ("Opening Player Profile: " + PathOf("pilot") + "\n[GameConfig] difficulty=2\n", log.str());

    // The failed open of a missing name leaves both the current name and the loaded settings as
    // they were.
    EXPECT_FALSE(manager.OpenProfile("missing"));
    EXPECT_EQ(2, manager.GetGameConfig().GetInt("difficulty")) << "the open pilot stays, settings and all";
    EXPECT_STREQ("pilot", manager.GetCurrentProfileName()) << "a missing file never becomes current";
}

TEST_F(PlayerProfileTest, WritesTheExactLayoutAndReadsItBack)
{
    ASSERT_TRUE(manager.CreateProfile("new"));
    ASSERT_TRUE(manager.OpenProfile("new"));
    // A final argument of true defers the save, so these values stay in memory until SaveProfile.
    manager.GetEngineConfig().SetInt("SoundVolume", 50, true);
    manager.GetEngineConfig().SetInt("Brightness", -7, true);
    manager.GetGameConfig().SetString("difficulty", "2", true);
    manager.GetGameConfig().SetString("evil", "1\n[Controls]\n0=5", true);
    manager.GetCustomControls().GetResource().SetCode(4, 71);
    ASSERT_TRUE(manager.SaveProfile());

    // Sections are written as EngineConfig, GameConfig, Controls, with entries in insertion order.
    // All 14 controls are written, unchanged defaults included. Each line feed inside a value
    // becomes a space.
    EXPECT_EQ("[EngineConfig]\nSoundVolume=50\nBrightness=-7\n"
              "[GameConfig]\ndifficulty=2\nevil=1 [Controls] 0=5\n"
              "[Controls]\n0=77\n1=78\n2=75\n3=76\n4=71\n5=34\n6=100\n7=128\n8=129\n9=126\n10=127\n11=94\n"
              "12=95\n13=101\n",
              ReadText(PathOf("new")))
        << "a line break inside a value must not forge entries";

    ASSERT_TRUE(manager.OpenProfile("new"));
    // The lookup ignores case, so "soundvolume" finds "SoundVolume".
    EXPECT_EQ(50, manager.GetEngineConfig().GetInt("soundvolume"));
    EXPECT_EQ(-7, manager.GetEngineConfig().GetInt("Brightness"));
    EXPECT_EQ(2, manager.GetGameConfig().GetInt("difficulty"));
    EXPECT_EQ(71, manager.GetCustomControls().GetResource().GetCode(4));
    EXPECT_EQ(77, manager.GetCustomControls().GetResource().GetCode(0));
}

TEST_F(PlayerProfileTest, SettersSaveUnlessDeferredAndKeepTheFirstSpelling)
{
    ASSERT_TRUE(OpenWith("[EngineConfig]\nSoundVolume=50\n"));
    // The entry already spelled "SoundVolume" is updated in place, so the file keeps that spelling
    // and the count stays 1.
    manager.GetEngineConfig().SetInt("soundvolume", 30, true);
    EXPECT_EQ("[EngineConfig]\nSoundVolume=50\n", ReadText(PathOf("pilot"))) << "deferred: not written";
    manager.GetEngineConfig().SetInt("soundvolume", 40, false);
    const std::string text = ReadText(PathOf("pilot"));
    // find returning 0 is a prefix test, because the control lines follow.
    EXPECT_EQ(0u, text.find("[EngineConfig]\nSoundVolume=40\n[GameConfig]\n[Controls]\n")) << text;
    EXPECT_EQ(1u, manager.GetEngineConfig().GetCount());
}

TEST_F(PlayerProfileTest, FailedSaveLeavesThePreviousFileIntactAndSaysWhy)
{
    const std::string original = "[EngineConfig]\nSoundVolume=50\n";
    ASSERT_TRUE(OpenWith(original));
    log.str("");
    {
        // A full disk: nothing more fits in any file.
        ScopedFileSizeLimit full(0);
        EXPECT_FALSE(manager.GetEngineConfig().SetInt("SoundVolume", 10, false)) << "the setter reports it";
    }
    EXPECT_EQ(10, manager.GetEngineConfig().GetInt("SoundVolume")) << "the setting itself is kept";
    EXPECT_EQ(original, ReadText(PathOf("pilot")));
    EXPECT_EQ(0, TemporaryFilesOf(PathOf("pilot")));
    // The error text "File too large" is the message for EFBIG, which this limit causes.
    EXPECT_EQ("Writing Player Profile: " + PathOf("pilot") + "\nPlayerProfile::Write: unable to save \"" +
                  PathOf("pilot") + "\": writing the temporary file failed: File too large\n",
              log.str());
    // A deferred set writes nothing, so it reports success even though the last save failed.
    EXPECT_TRUE(manager.GetEngineConfig().SetInt("SoundVolume", 20, true)) << "nothing to save yet";
    EXPECT_TRUE(manager.GetEngineConfig().SetInt("SoundVolume", 30, false));
    EXPECT_EQ(0u, ReadText(PathOf("pilot")).find("[EngineConfig]\nSoundVolume=30\n"));
}

TEST_F(PlayerProfileTest, SavingKeepsThePermissionsAndNeverWritesThroughAStaleTemporaryFile)
{
    ASSERT_TRUE(OpenWith("[GameConfig]\nhiscore=5\n"));
    // hiscore takes the mode's decimal value: 0600 is 384, 0640 is 416 and 0604 is 388, which
    // to_string also writes in decimal.
    for (int mode : {0600, 0640, 0604})
    {
        SCOPED_TRACE(mode);
        ASSERT_EQ(0, ::chmod(PathOf("pilot").c_str(), static_cast<mode_t>(mode)));
        EXPECT_TRUE(manager.GetGameConfig().SetInt("hiscore", mode, false));
        EXPECT_EQ(mode, ModeOf(PathOf("pilot")));
        EXPECT_NE(std::string::npos, ReadText(PathOf("pilot")).find("hiscore=" + std::to_string(mode)));
    }

    // A temporary file left behind as a hard link to another file: that file must stay as it is.
    const std::string other = folder + "notes.txt";
    WriteText(other, "precious");
    // The hard link makes notes.txt and the temporary name the same file. A save that wrote into
    // the existing temporary path would change notes.txt.
    ASSERT_EQ(0, ::link(other.c_str(), (PathOf("pilot") + ".tmp").c_str()));
    EXPECT_TRUE(manager.GetGameConfig().SetInt("hiscore", 9, false));
    EXPECT_EQ("precious", ReadText(other));
    EXPECT_NE(std::string::npos, ReadText(PathOf("pilot")).find("hiscore=9"));
}

struct UnreadableCase
{
    const char* what;
    // Returns 0 on success, matching mkdir and symlink.
    std::function<int(const std::string& path)> make; // 0 when the damaged file was made
    const char* logged;
};

// Before, a pilot whose file could not be read became current anyway: every later save was refused and the
// previous pilot's settings of this run were gone.
TEST_F(PlayerProfileTest, APilotThatCannotBeReadNeverBecomesCurrent)
{
    // Each % in the expected log text is replaced with the profile's path before the comparison.
    const UnreadableCase cases[] = {
        {"a folder in place of the file", [](const std::string& path) { return ::mkdir(path.c_str(), 0755); },
         "PlayerProfile::Open: unable to open \"%\": not a regular file (a folder)\n"},
        // Reading this file fails with an I/O error after it opened fine.
        {"a read error", [](const std::string& path) { return ::symlink("/proc/self/mem", path.c_str()); },
         "PlayerProfile::Open: read error in \"%\": Input/output error; the profile is treated as "
         "unreadable.\n"},
        {"a missing file", [](const std::string&) { return 0; },
         "PlayerProfile::Open: unable to open \"%\": No such file or directory\n"},
    };
    // "normal" becomes current first. Each case then adds unsaved settings and tries to switch to
    // the damaged "pilot".
    WriteText(PathOf("normal"), "[EngineConfig]\nSoundVolume=50\n[Controls]\n0=35\n");
    ASSERT_TRUE(manager.OpenProfile("normal"));
    for (const UnreadableCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Settings of this run, not yet saved.
        manager.GetEngineConfig().SetInt("Brightness", 40, true);
        manager.GetCustomControls().GetResource().SetCode(1, 36);
        const std::string path = PathOf("pilot");
        // Clears whatever the previous case left at the path, such as a folder or a link.
        std::filesystem::remove_all(path);
        ASSERT_EQ(0, c.make(path));
        std::string logged = c.logged;
        logged.replace(logged.find('%'), 1, path);
        log.str("");
        EXPECT_FALSE(manager.OpenProfile("pilot"));
        EXPECT_NE(std::string::npos, log.str().find(logged)) << log.str();

        EXPECT_STREQ("normal", manager.GetCurrentProfileName());
        EXPECT_EQ(50, manager.GetEngineConfig().GetInt("SoundVolume"));
        EXPECT_EQ(40, manager.GetEngineConfig().GetInt("Brightness"));
        EXPECT_EQ(35, manager.GetCustomControls().GetResource().GetCode(0));
        EXPECT_EQ(36, manager.GetCustomControls().GetResource().GetCode(1));
        EXPECT_EQ(75, manager.GetCustomControls().GetResource().GetCode(2)) << "the default stays";
        // The immediate save lands in normal.cfg and carries the deferred Brightness=40, showing
        // that "normal" is still current with its in-memory settings.
        EXPECT_TRUE(manager.GetGameConfig().SetInt("difficulty", 2, false));
        EXPECT_NE(std::string::npos, ReadText(PathOf("normal")).find("Brightness=40\n"));
        EXPECT_EQ(0, TemporaryFilesOf(path));
        struct stat info;
        // In the missing-file case lstat fails, so this check applies only to the folder and link
        // cases.
        if (::lstat(path.c_str(), &info) == 0)
        {
            EXPECT_FALSE(S_ISREG(info.st_mode)) << "the damaged file is still what it was";
        }
    }
}

// A file that turns unreadable while its pilot is current is never replaced by what is in memory.
TEST_F(PlayerProfileTest, AProfileThatCannotBeReadAgainIsNeverOverwritten)
{
    ASSERT_TRUE(OpenWith("[GameConfig]\nhiscore=5\n"));
    const std::string path = PathOf("pilot");
    std::filesystem::remove_all(path);
    ASSERT_EQ(0, ::mkdir(path.c_str(), 0755));
    log.str("");
    // The file was replaced by a folder after the open. Once the reread fails, the write is
    // refused with "not saving", and the folder is never replaced.
    EXPECT_FALSE(manager.ReloadControls());
    EXPECT_FALSE(manager.GetGameConfig().SetInt("difficulty", 2, false));
    EXPECT_NE(std::string::npos, log.str().find("PlayerProfile::Write: not saving \"" + path + "\""))
        << log.str();
    EXPECT_EQ(0, TemporaryFilesOf(path));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    // Choosing the same pilot again fails the same way, and still saves nothing.
    EXPECT_FALSE(manager.OpenProfile("pilot"));
    EXPECT_STREQ("pilot", manager.GetCurrentProfileName());
    EXPECT_FALSE(manager.SaveProfile());
    EXPECT_EQ(5, manager.GetGameConfig().GetInt("hiscore"));

    // Once the pilot's file reads, it is saved again.
    std::filesystem::remove_all(path);
    // Once the file reads again, the reopened profile saves normally. The new entry is appended
    // after hiscore.
    ASSERT_TRUE(OpenWith("[GameConfig]\nhiscore=5\n"));
    EXPECT_TRUE(manager.GetGameConfig().SetInt("difficulty", 2, false));
    EXPECT_NE(std::string::npos, ReadText(path).find("hiscore=5\ndifficulty=2\n"));
}

TEST_F(PlayerProfileTest, APlayersLockedProfilesAreNeitherOverwrittenNorReplaced)
{
    // Mode 000: the player cannot read it. Mode 0444: the player can read it but made it read-only.
    WriteText(PathOf("locked"), "[GameConfig]\nhiscore=12345\n");
    WriteText(PathOf("readonly"), "[GameConfig]\nhiscore=777\n");
    ASSERT_EQ(0, ::chmod(PathOf("locked").c_str(), 0));
    ASSERT_EQ(0, ::chmod(PathOf("readonly").c_str(), 0444));
    const int result = AsPlayer(
        folder,
        [&]
        {
            // No profile is open before this, so a failed open of "locked" leaves nothing to save,
            // and the setter must report failure.
            if (manager.OpenProfile("locked"))
                return 1;
            if (manager.GetGameConfig().SetInt("difficulty", 2, false))
                return 2;
            if (!manager.OpenProfile("readonly"))
                return 3;
            if (manager.GetGameConfig().SetInt("difficulty", 2, false))
                return 4;
            // The read-only file opens, but the save is refused with EACCES's message.
            if (log.str().find("PlayerProfile::Write: unable to save \"" + PathOf("readonly") +
                               "\": the file cannot be written: Permission denied") == std::string::npos)
                return 5;
            return 0;
        });
    EXPECT_EQ(0, result);
    EXPECT_EQ(0, ModeOf(PathOf("locked")));
    EXPECT_EQ(0444, ModeOf(PathOf("readonly")));
    // Read permission is restored so the test user can compare the contents.
    ASSERT_EQ(0, ::chmod(PathOf("locked").c_str(), 0600));
    EXPECT_EQ("[GameConfig]\nhiscore=12345\n", ReadText(PathOf("locked")));
    EXPECT_EQ("[GameConfig]\nhiscore=777\n", ReadText(PathOf("readonly")));
}

TEST_F(PlayerProfileTest, RenameNeverReplacesAnotherPilotsProfile)
{
    WriteText(PathOf("a"), "[GameConfig]\nhiscore=5\n");
    WriteText(PathOf("b"), "[GameConfig]\nhiscore=999999\n");
    WriteText(PathOf("c"), "[GameConfig]\nhiscore=7\n");
    ASSERT_EQ(0, ::chmod(PathOf("b").c_str(), 0444));
    // This is called again once the files exist, so the final count covers a, b and c.
    manager.SetFolder(folder);
    const auto attempt = [&]
    {
        // A rename onto an existing profile fails whether or not the player may write to it.
        if (manager.RenameProfile("a", "b"))
            return 1; // read-only for the player
        if (manager.RenameProfile("a", "c"))
            return 2;
        if (ReadText(PathOf("b")) != "[GameConfig]\nhiscore=999999\n")
            return 3;
        if (ReadText(PathOf("c")) != "[GameConfig]\nhiscore=7\n")
            return 4;
        if (ReadText(PathOf("a")) != "[GameConfig]\nhiscore=5\n")
            return 5;
        return manager.GetProfileCount() == 3 ? 0 : 6;
    };
    // The same lambda runs twice. The second run relies on the first having changed no file.
    EXPECT_EQ(0, attempt()) << "as the user running the tests";
    EXPECT_EQ(0, AsPlayer(folder, attempt)) << "as a player who may not write b.cfg";
}

TEST_F(PlayerProfileTest, FailedRenameStepRemovesTheTemporaryFile)
{
    // An empty file still opens as a profile with no settings.
    ASSERT_TRUE(OpenWith(""));
    // The target is a non-empty folder: the rename over it fails after the text was written.
    ASSERT_EQ(0, ::unlink(PathOf("pilot").c_str()));
    // A folder that is not empty cannot be replaced by a file, so the save fails after the
    // temporary file has been written.
    ASSERT_EQ(0, ::mkdir(PathOf("pilot").c_str(), 0755));
    WriteText(PathOf("pilot") + "/keep", "x");
    EXPECT_FALSE(manager.SaveProfile());
    EXPECT_EQ(0, TemporaryFilesOf(PathOf("pilot")));
    EXPECT_EQ("x", ReadText(PathOf("pilot") + "/keep"));
}

TEST_F(PlayerProfileTest, SaveWithoutAnOpenProfileFails)
{
    // On a fresh manager nothing is current: saving and reloading fail, and the name is an empty
    // string, not null.
    EXPECT_FALSE(manager.SaveProfile());
    EXPECT_FALSE(manager.ReloadControls());
    EXPECT_STREQ("", manager.GetCurrentProfileName());
}

TEST_F(PlayerProfileTest, NamesThatAreNotPlainFileNamesAreRefused)
{
    ASSERT_TRUE(manager.CreateProfile("good"));
    // nullptr needs its own trace text, because SCOPED_TRACE cannot print a null pointer.
    const char* badNames[] = {"", ".", "..", "a/b", "../escape", "/tmp/abs", nullptr};
    for (const char* name : badNames)
    {
        SCOPED_TRACE(name != nullptr ? name : "(null)");
        EXPECT_FALSE(manager.CreateProfile(name));
        EXPECT_FALSE(manager.OpenProfile(name));
        EXPECT_FALSE(manager.DeleteProfile(name));
        EXPECT_FALSE(manager.RenameProfile("good", name));
        EXPECT_FALSE(manager.RenameProfile(name, "good"));
    }
    // After all the refusals, no file was created outside the folder or in a subfolder named "a".
    EXPECT_TRUE(Exists(PathOf("good")));
    EXPECT_FALSE(Exists(folder + "../escape.cfg"));
    EXPECT_FALSE(Exists(folder + "a"));
    EXPECT_STREQ("", manager.GetCurrentProfileName()) << "a refused open leaves nothing current";
    EXPECT_TRUE(PlayerProfileManager::IsValidName("Ace Pilot 2"));
}

TEST_F(PlayerProfileTest, ListsOnlyRegularFilesWithANameEndingInDotCfg)
{
    // Of these, only a.cfg and b.cfg qualify. The suffix check is case-sensitive, and ".cfg" alone
    // leaves an empty name.
    for (const char* file : {"b.cfg", "pilot.CFG", "pilot.cfg.bak", "a.cfg", "notes.txt", "cfg", ".cfg"})
        WriteText(folder + file, "");
    // A folder and a pipe named *.cfg are excluded because they are not regular files.
    ASSERT_EQ(0, ::mkdir((folder + "dir.cfg").c_str(), 0755));
    ASSERT_EQ(0, ::mkfifo((folder + "pipe.cfg").c_str(), 0644));
    manager.SetFolder(folder);
    std::vector<std::string> names;
    for (unsigned int i = 0; i < manager.GetProfileCount(); ++i)
        names.push_back(manager.GetProfileName(i));
    // Sorted because the test does not rely on the listing order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), names);
    // An index past the end gives an empty string.
    EXPECT_STREQ("", manager.GetProfileName(manager.GetProfileCount()));
}

TEST_F(PlayerProfileTest, CreateRenameAndDelete)
{
    ASSERT_TRUE(manager.CreateProfile("one"));
    EXPECT_EQ(1u, manager.GetProfileCount());
    WriteText(PathOf("one"), "[GameConfig]\nhiscore=5\n");
    // An existing file is left untouched rather than emptied.
    EXPECT_FALSE(manager.CreateProfile("one")) << "an existing profile is not recreated";
    EXPECT_EQ("[GameConfig]\nhiscore=5\n", ReadText(PathOf("one")));

    ASSERT_TRUE(manager.CreateProfile("two"));
    EXPECT_FALSE(manager.RenameProfile("one", "two")) << "the target exists";
    EXPECT_TRUE(manager.RenameProfile("one", "one")) << "identical names skip the existence check";
    EXPECT_TRUE(manager.RenameProfile("one", "three"));
    EXPECT_FALSE(Exists(PathOf("one")));
    EXPECT_EQ("[GameConfig]\nhiscore=5\n", ReadText(PathOf("three")));
    EXPECT_FALSE(manager.RenameProfile("missing", "four"));

    EXPECT_TRUE(manager.DeleteProfile("two"));
    EXPECT_FALSE(manager.DeleteProfile("two"));
    ASSERT_EQ(1u, manager.GetProfileCount());
    EXPECT_STREQ("three", manager.GetProfileName(0));
}

TEST_F(PlayerProfileTest, RenamingOrDeletingTheOpenPilotNeverBringsBackItsOldFile)
{
    ASSERT_TRUE(OpenWith("[GameConfig]\nhiscore=5\n"));
    // The rename moves the current name too, so later saves go to ace.cfg, and pilot.cfg never
    // comes back.
    ASSERT_TRUE(manager.RenameProfile("pilot", "ace"));
    EXPECT_STREQ("ace", manager.GetCurrentProfileName());
    manager.GetGameConfig().SetInt("hiscore", 9, false);
    EXPECT_FALSE(Exists(PathOf("pilot")));
    EXPECT_EQ(0u, ReadText(PathOf("ace")).find("[EngineConfig]\n[GameConfig]\nhiscore=9\n"));

    // After the open pilot is deleted, saves fail rather than recreate ace.cfg.
    ASSERT_TRUE(manager.DeleteProfile("ace"));
    manager.GetGameConfig().SetInt("hiscore", 10, false);
    EXPECT_FALSE(manager.SaveProfile());
    EXPECT_FALSE(Exists(PathOf("ace")));
    EXPECT_EQ(0u, manager.GetProfileCount());
}

TEST_F(PlayerProfileTest, ReloadControlsRereadsOnlyTheBindings)
{
    ASSERT_TRUE(OpenWith("[EngineConfig]\nSoundVolume=50\n[Controls]\n0=35\n"));
    manager.GetCustomControls().GetResource().SetCode(1, 36);
    // The file now changes both the volume and a binding. Only the binding should be picked up by
    // the reload.
    WriteText(PathOf("pilot"), "[EngineConfig]\nSoundVolume=10\n[Controls]\n0=37\n");
    ASSERT_TRUE(manager.ReloadControls());
    CustomControlResource& controls = manager.GetCustomControls().GetResource();
    EXPECT_EQ(37, controls.GetCode(0));
    EXPECT_EQ(78, controls.GetCode(1)) << "unsaved bindings are reset to the defaults first";
    // The in-memory volume of 50 stays, although the file now says 10.
    EXPECT_EQ(50, manager.GetEngineConfig().GetInt("SoundVolume"));
    EXPECT_NE(std::string::npos,
              log.str().find("Reloading Custom Controls from Player Profile: " + PathOf("pilot") + "\n"));
}

TEST_F(PlayerProfileTest, AHugeFileIsReadOnlyUpToItsBounds)
{
    std::string text = "[EngineConfig]\n";
    // The loop builds more than twice the reader's byte limit. Reading stops at kMaxFileBytes, the
    // 1048576 in the log line below.
    for (int i = 0; text.size() < 2 * PlayerProfileReader::kMaxFileBytes; ++i)
        text += "key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    ASSERT_TRUE(OpenWith(text));
    // The entry count is capped at kMaxElementsPerSection, and the early keys are among those
    // kept.
    EXPECT_EQ(PlayerProfile::kMaxElementsPerSection, manager.GetEngineConfig().GetCount());
    EXPECT_EQ(7, manager.GetEngineConfig().GetInt("key7"));
    EXPECT_NE(std::string::npos, log.str().find("PlayerProfile::Open: file is larger than 1048576 bytes"));
}

// Copies the key/value pairs in order, so two readings compare exactly, order included.
std::vector<std::pair<std::string, std::string>> SettingsOf(const PlayerProfileConfigSection& section)
{
    std::vector<std::pair<std::string, std::string>> settings;
    for (std::size_t i = 0; i < section.GetCount(); ++i)
        settings.emplace_back(section.GetElement(i).key, section.GetElement(i).value);
    return settings;
}

// A file of exactly the reader's limit, all settings: saved whole with the bindings, it would be longer.
std::string AMegabyteOfSettings()
{
    const std::string tail = "[GameConfig]\nhiscore=999\n[EngineConfig]\nSoundVolume=49\n";
    // size leaves room for the tail, so the returned text is exactly kMaxFileBytes long.
    const std::size_t size = PlayerProfileReader::kMaxFileBytes - tail.size();
    std::string text = "[EngineConfig]\n";
    // Each line is "key", up to three digits, "=", 4000 x's and a line feed: at most 4008 bytes.
    // The 4016 margin keeps room for one more line plus the pad line.
    for (int i = 0; text.size() + 4016 < size; ++i)
        text += "key" + std::to_string(i) + "=" + std::string(4000, 'x') + "\n";
    // "pad=" and the line feed make up the 5, so the pad line brings text to exactly size. For
    // example, with 3000 bytes left, it holds 2995 x's.
    text += "pad=" + std::string(size - text.size() - 5, 'x') + "\n";
    return text + tail;
}

struct RoundTripCase
{
    const char* what;
    std::string file;
    int soundVolume; // after saving and reading back
};

// The s suffix keeps the bytes after each NUL in the first case.
TEST_F(PlayerProfileTest, WhatIsSavedReadsBackAsTheSameSettings)
{
    // Each damaged line here once came back from a save as a section line, and the settings below it
    // moved to that section and were lost.
    const RoundTripCase cases[] = {
        {"a NUL byte that cut a key and a value short", "[EngineConfig]\n[x\0z=y]\0\nSoundVolume=49\n"s, 49},
        {"a line ending in two carriage returns",
         "[EngineConfig]\n[x=y]\r\r\n[EngineConfig]\nSoundVolume=49\n", 49},
        {"more settings than a saved file could read back", AMegabyteOfSettings(), 49},
    };
    for (const RoundTripCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(OpenWith(c.file));
        const auto engineSettings = SettingsOf(manager.GetEngineConfig());
        const auto gameSettings = SettingsOf(manager.GetGameConfig());
        ASSERT_TRUE(manager.SaveProfile());
        const std::string saved = ReadText(PathOf("pilot"));
        // A saved file below the reader's limit can be read back whole.
        EXPECT_LT(saved.size(), PlayerProfileReader::kMaxFileBytes);

        ASSERT_TRUE(manager.OpenProfile("pilot"));
        EXPECT_EQ(engineSettings, SettingsOf(manager.GetEngineConfig()));
        EXPECT_EQ(gameSettings, SettingsOf(manager.GetGameConfig()));
        EXPECT_EQ(c.soundVolume, manager.GetEngineConfig().GetInt("SoundVolume", -1));
        ASSERT_TRUE(manager.SaveProfile());
        // Saving what was read back must produce the same bytes, so repeated saves are stable.
        EXPECT_EQ(saved, ReadText(PathOf("pilot"))) << "a second save writes the same file";
    }
    // This message is logged by the megabyte case, whose settings exceed what a profile keeps.
    EXPECT_NE(std::string::npos,
              log.str().find("\" holds more settings than a profile keeps (1024 per section, 262144 bytes in "
                             "all); the rest were ignored.\n"));
}
TEST(PlayerProfileManagerFolderTest, InitialiseUsesTheProfilesFolderUnderTheUserData)
{
    const std::string base = MakeTempFolder();
    const char* saved = std::getenv("XDG_DATA_HOME");
    // The old value is copied into a string because setenv may invalidate the pointer getenv
    // returned.
    const std::string previous = saved != nullptr ? saved : "";
    ::setenv("XDG_DATA_HOME", base.c_str(), 1);
    std::ostringstream log;
    PlayerProfileManager manager(&log);
    manager.Initialise("Kelmora", "Key_1");
    // The environment is restored right after Initialise, before any ASSERT could return early and
    // leave it changed.
    if (saved != nullptr)
        ::setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    // base ends in a separator, so plain concatenation gives the full folder path.
    const std::string expected = base + "Kelmora/Key_1/Profiles/";
    const std::string tail = "Kelmora/Key_1/Profiles/";
    ASSERT_GE(manager.GetFolder().size(), tail.size());
    // The folder must end with this tail.
    EXPECT_EQ(tail, manager.GetFolder().substr(manager.GetFolder().size() - tail.size()));
    EXPECT_TRUE(manager.CreateProfile("pilot"));
    // Shows that profiles are created under the folder derived from XDG_DATA_HOME.
    EXPECT_TRUE(Exists(expected + "pilot.cfg"));
    RemoveFolder(base);
}
} // namespace
