// Checks the pilot's table on disk: kept across restarts beside the profile without touching it, a damaged,
// cut-short, oversized or non-regular file refused and never lost, a failed write logged with the previous
// table kept, and the table following its pilot through a rename and a deletion.
#include "game/flow/HighScoreStore.h"

#include "support/FakeGameServices.h"
#include "tests/engine/system/ScopedFileSizeLimit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace
{
namespace fs = std::filesystem;

// Each test gets its own folder from mkdtemp and a pilot "Ace", created and opened, with a hiscore
// of 1234 saved in the profile. Later checks compare against that profile to show the table never
// alters it.
class HighScoreStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the trailing XXXXXX in place, so pattern holds the created folder's
        // path afterwards.
        char pattern[] = "/tmp/quorvane-scores-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // The trailing slash lets every path below be built by plain concatenation.
        folder = std::string(pattern) + "/";
        Restart();
        ASSERT_TRUE(services->profiles.CreateProfile("Ace"));
        ASSERT_TRUE(services->profiles.OpenProfile("Ace"));
        services->GetGameConfig()->SetInt("hiscore", 1234, true);
        ASSERT_TRUE(services->profiles.SaveProfile());
    }
    void TearDown() override { fs::remove_all(folder); }

    // A new run of the game on the same user folder.
    void Restart()
    {
        // A fresh services object starts with an empty event log and no in-memory table, so
        // anything read afterwards must come from the files on disk.
        services = std::make_unique<lumora_test::FakeGameServices>();
        services->profiles.SetFolder(folder);
        services->profiles.OpenProfile("Ace");
    }
    // Every entry has the same outcome and date, so only the score differs between games.
    static HighScoreEntry Game(std::uint32_t score)
    {
        HighScoreEntry game;
        game.score = score;
        game.outcome = GameOutcome::DreadnoughtEscaped;
        game.date = "2026-03-14";
        return game;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteFile(const std::string& path, const std::string& text)
    {
        // trunc drops any earlier content. The temporary stream is flushed and closed at the end
        // of the statement, before the next read.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    std::string TablePath() const { return folder + "Ace.scores"; }
    std::string Log() const { return services->eventLog.str(); }
    bool Logged(const std::string& text) const { return Log().find(text) != std::string::npos; }
    // Nothing but the expected files: no temporary file left behind.
    std::size_t FilesInFolder() const
    {
        // After SetUp the folder holds Ace.cfg, so 1 means the profile alone and 2 means the
        // profile and its table.
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(folder))
            count += entry.exists() ? 1 : 0;
        return count;
    }

    std::string folder;
    std::unique_ptr<lumora_test::FakeGameServices> services;
};

TEST_F(HighScoreStoreTest, TheTableIsKeptAcrossRestartsBesideAnUntouchedProfile)
{
    const std::string profile = Read(folder + "Ace.cfg");
    HighScoreStore store(*services);
    EXPECT_EQ(store.GetPath(), TablePath());
    HighScoreTable table;
    EXPECT_TRUE(store.Load(table)) << Log();
    EXPECT_TRUE(table.IsEmpty());

    // 300 enters an empty table at place 1, then 700 goes above it at place 1. After the restart,
    // 500 lands at place 2, between 700 and 300.
    EXPECT_EQ(store.Enter(0, false, Game(300)).place, 1);
    const HighScoreStore::Entry second = store.Enter(0, false, Game(700));
    EXPECT_EQ(second.place, 1);
    EXPECT_TRUE(second.saved);
    EXPECT_TRUE(Logged(TablePath() + ": score 700 entered 1st (difficulty 0, default)\n")) << Log();

    Restart();
    HighScoreStore again(*services);
    ASSERT_TRUE(again.Load(table)) << Log();
    ASSERT_EQ(table.GetGames(0, false).size(), 2u);
    EXPECT_EQ(table.GetGames(0, false)[0].score, 700u);
    EXPECT_EQ(table.GetGames(0, false)[1].score, 300u);
    EXPECT_EQ(again.Enter(0, false, Game(500)).place, 2);

    // The profile, with its single high score, is never rewritten for the table; the pilot list ignores it.
    EXPECT_EQ(Read(folder + "Ace.cfg"), profile);
    EXPECT_EQ(services->GetGameConfig()->GetInt("hiscore"), 1234);
    EXPECT_EQ(services->profiles.GetProfileCount(), 1u);
    // The profile and Ace.scores alone: no temporary file is left from the writes.
    EXPECT_EQ(FilesInFolder(), 2u);
}

TEST_F(HighScoreStoreTest, ADamagedTableIsRefusedThenSetAsideNotLost)
{
    const struct
    {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"damaged", "Quorvane high scores 1\n0 default lots nolives 0 2026-03-14\n", "line 2: score"},
        {"cut short", "Quorvane high scores 1\n0 default 500 nolives 0 2026-", "line 2: no line end"},
        {"oversized", std::string(HighScoreTable::maximumTextBytes + 1, '\n'), "the file holds 16385 bytes"},
    };
    const std::string profile = Read(folder + "Ace.cfg");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Removes the previous case's aside copy. An existing .damaged file blocks the set-aside,
        // as the last part of this test shows.
        fs::remove(TablePath() + ".damaged");
        WriteFile(TablePath(), c.text);
        HighScoreStore store(*services);
        HighScoreTable table;
        // Entering a game before Load shows that a refused load empties the table rather than
        // leaving its old contents.
        table.Enter(0, false, Game(1));
        EXPECT_FALSE(store.Load(table));
        EXPECT_TRUE(table.IsEmpty());
        EXPECT_TRUE(Logged("HighScoreStore::Load: " + TablePath() + ": table refused: " + c.reason)) << Log();
        // Reading alone changes nothing on disk.
        EXPECT_EQ(Read(TablePath()), c.text);

        // A game to enter: the damaged file is kept aside whole and a new table starts.
        const HighScoreStore::Entry entry = store.Enter(1, false, Game(900));
        EXPECT_EQ(entry.place, 1);
        EXPECT_TRUE(entry.saved);
        EXPECT_EQ(Read(TablePath() + ".damaged"), c.text);
        EXPECT_TRUE(Logged("kept as " + TablePath() + ".damaged, a new table starts\n")) << Log();
        ASSERT_TRUE(store.Load(table)) << Log();
        EXPECT_EQ(table.GetGames(1, false).size(), 1u);
        EXPECT_EQ(Read(folder + "Ace.cfg"), profile);
        EXPECT_EQ(services->GetGameConfig()->GetInt("hiscore"), 1234);
    }

    // With an older damaged copy already aside, neither file is replaced and the game is not entered.
    const std::string damaged = "not a table\n";
    WriteFile(TablePath(), damaged);
    const std::string olderAside = Read(TablePath() + ".damaged");
    HighScoreStore store(*services);
    // Place 0 means the game was not entered.
    EXPECT_EQ(store.Enter(1, false, Game(950)).place, 0);
    EXPECT_EQ(Read(TablePath()), damaged);
    EXPECT_EQ(Read(TablePath() + ".damaged"), olderAside);
    EXPECT_TRUE(Logged("so it is left as it is and the game is not entered\n")) << Log();
}

TEST_F(HighScoreStoreTest, SomethingOtherThanAFileInItsPlaceIsNeitherReadNorReplaced)
{
    const struct
    {
        const char* what;
        bool folderInPlace;
        const char* reason;
    } cases[] = {
        {"a folder", true, "not a regular file"},
        // Opening a named pipe for reading would wait for a writer forever.
        {"a named pipe", false, "not a regular file"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        fs::remove_all(TablePath());
        if (c.folderInPlace)
            ASSERT_TRUE(fs::create_directory(TablePath()));
        else
            ASSERT_EQ(mkfifo(TablePath().c_str(), 0600), 0);
        HighScoreStore store(*services);
        HighScoreTable table;
        EXPECT_FALSE(store.Load(table));
        EXPECT_TRUE(Logged(std::string("table refused: ") + c.reason)) << Log();
        // Enter refuses as well, with place 0, logging the same reason. The checks below show the
        // folder or pipe is still there and nothing was set aside.
        EXPECT_EQ(store.Enter(0, false, Game(10)).place, 0);
        EXPECT_TRUE(Logged("cannot read the table: " + std::string(c.reason))) << Log();
        EXPECT_EQ(fs::is_directory(TablePath()), c.folderInPlace);
        EXPECT_EQ(fs::is_fifo(TablePath()), !c.folderInPlace);
        EXPECT_FALSE(fs::exists(TablePath() + ".damaged"));
    }
}

TEST_F(HighScoreStoreTest, AFailedWriteIsLoggedAndThePreviousTableKept)
{
    HighScoreStore store(*services);
    ASSERT_TRUE(store.Enter(2, true, Game(400)).saved);
    const std::string before = Read(TablePath());
    {
        // A full disk.
        lumora_test::ScopedFileSizeLimit full(0);
        const HighScoreStore::Entry entry = store.Enter(2, true, Game(800));
        // The game still ranks first, but saved is false and no "entered" line is logged.
        EXPECT_EQ(entry.place, 1);
        EXPECT_FALSE(entry.saved);
    }
    EXPECT_EQ(Read(TablePath()), before);
    EXPECT_TRUE(Logged(TablePath() + ": cannot write the table: write failed: ")) << Log();
    EXPECT_TRUE(Logged("; the previous table is kept\n")) << Log();
    EXPECT_FALSE(Logged("score 800 entered")) << Log();
    // A failed write leaves no temporary file beside the kept table.
    EXPECT_EQ(FilesInFolder(), 2u);

    // The next game after the disk has room again enters the table that was kept.
    EXPECT_EQ(store.Enter(2, true, Game(600)).place, 1);
    HighScoreTable table;
    ASSERT_TRUE(store.Load(table));
    EXPECT_EQ(table.GetGames(2, true).size(), 2u);
}

TEST_F(HighScoreStoreTest, WithoutAPilotNothingIsWritten)
{
    // These services never open a profile, so the store has no pilot and its path is empty.
    services = std::make_unique<lumora_test::FakeGameServices>();
    services->profiles.SetFolder(folder);
    HighScoreStore store(*services);
    EXPECT_EQ(store.GetPath(), "");
    EXPECT_EQ(store.Enter(0, false, Game(10)).place, 0);
    EXPECT_TRUE(Logged("no pilot profile")) << Log();
    // Only the Ace.cfg written by SetUp remains.
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(HighScoreStoreTest, TheTableFollowsItsPilotThroughARenameAndADeletion)
{
    HighScoreStore store(*services);
    ASSERT_TRUE(store.Enter(0, false, Game(300)).saved);
    const std::string table = Read(TablePath());

    ASSERT_TRUE(services->profiles.RenameProfile("Ace", "Bee"));
    // Called after the profile is renamed. Afterwards the table exists only under the new name,
    // with the same bytes.
    store.FollowRename("Ace", "Bee");
    EXPECT_FALSE(fs::exists(TablePath()));
    EXPECT_EQ(Read(folder + "Bee.scores"), table);

    ASSERT_TRUE(services->profiles.DeleteProfile("Bee"));
    store.Forget("Bee");
    EXPECT_FALSE(fs::exists(folder + "Bee.scores"));
    // A pilot without a table: nothing to move or remove, nothing logged.
    store.FollowRename("Nobody", "Somebody");
    store.Forget("Nobody");
    EXPECT_FALSE(Logged("HighScoreStore::Follow")) << Log();
    EXPECT_FALSE(Logged("HighScoreStore::Forget")) << Log();
}
} // namespace
