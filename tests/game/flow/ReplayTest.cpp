// Replays: the file format and its strict reader, keeping the last and the best game, and recorded games
// played back to the same world, or caught going their own way.
#include "game/flow/Replay.h"

#include "engine/system/ScopedFileSizeLimit.h"
#include "engine/system/ScopedTestEnvironment.h"
#include "engine/input/FixedControlTable.h"
#include "game/flow/WorldDigest.h"
#include "game/flow/Game.h"
#include "game/flow/GameState_Replay.h"
#include "game/flow/ReplayPlayer.h"
#include "game/flow/ReplayStore.h"
#include "game/level/World.h"
#include "support/FakeGUIHost.h"
#include "support/FakeGameServices.h"
#include "support/HeadlessWorld.h"
#include "support/RecordingWorld.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using lumora_test::RecordingWorld;

// A short recorded game with the real ship flown by the script: enough frames for two checkpoints.
Replay RecordShortGame(RecordingWorld& game, int frames = 1500)
{
    game.Start(0, false, false);
    game.PlayToTheEnd(frames);
    return game.Finish();
}

Replay SmallReplay()
{
    Replay replay;
    replay.gameVersion = "v1.00";
    replay.difficulty = 1;
    replay.hardcore = true;
    replay.pilot = "Ada";
    replay.finalScore = 12345;
    replay.outcome = ReplayOutcome::DreadnoughtEscaped;
    replay.endDigest = 0x0123456789abcdefull;
    replay.start.generators[3] = 77;
    replay.start.scrollX = 12.5f;
    for (int i = 0; i < 40; ++i)
    {
        ReplayFrame frame;
        frame.viewWidth = 1600.0f;
        frame.viewHeight = 1200.0f;
        frame.musicOffset = static_cast<float>(i) / 60.0f;
        if (i >= 10 && i < 20)
        {
            frame.analogue[2] = 1.0f;
            frame.held = ReplayFrame::FireHeld | ReplayFrame::FastForwardHeld;
        }
        if (i == 30)
            frame.analogue[7] = 0.37f;
        replay.frames.push_back(frame);
    }
    return replay;
}

bool Decode(const std::vector<std::uint8_t>& bytes, Replay& replay, std::string& reason)
{
    return Replay::Decode(bytes.data(), bytes.size(), "v1.00", replay, reason);
}

TEST(ReplayFileTest, WhatIsWrittenReadsBackTheSame)
{
    const Replay written = SmallReplay();
    Replay read;
    std::string reason;
    ASSERT_TRUE(Decode(written.Encode(), read, reason)) << reason;
    EXPECT_EQ(read.gameVersion, "v1.00");
    EXPECT_EQ(read.difficulty, 1);
    EXPECT_TRUE(read.hardcore);
    EXPECT_EQ(read.pilot, "Ada");
    EXPECT_EQ(read.finalScore, 12345u);
    EXPECT_EQ(read.outcome, ReplayOutcome::DreadnoughtEscaped);
    EXPECT_EQ(read.endDigest, written.endDigest);
    EXPECT_EQ(read.start.generators[3], 77u);
    EXPECT_EQ(read.start.scrollX, 12.5f);
    ASSERT_EQ(read.frames.size(), written.frames.size());
    for (std::size_t i = 0; i < read.frames.size(); ++i)
    {
        EXPECT_TRUE(read.frames[i].SameControls(written.frames[i])) << "frame " << i;
        EXPECT_EQ(read.frames[i].musicOffset, written.frames[i].musicOffset) << "frame " << i;
    }
}

// A real game's file stays small: runs of unchanged controls are stored once, the music's steps in a byte
// or two. A whole level recorded would be a few hundred kB at most.
TEST(ReplayFileTest, ARecordedGameTakesAFewBytesAFrame)
{
    RecordingWorld game;
    const Replay replay = RecordShortGame(game, 3600);
    ASSERT_GT(replay.frames.size(), 1000u);
    // Without the header and the start state, which every file has once.
    Replay oneFrame = replay;
    oneFrame.frames.resize(1);
    oneFrame.checkpoints.clear();
    const std::size_t bytes = replay.Encode().size() - oneFrame.Encode().size();
    EXPECT_LT(bytes, replay.frames.size() * 4u)
        << bytes << " bytes for " << replay.frames.size() << " frames";
}

// Every prefix of a good file is refused with a reason, and none reads past what it holds.
TEST(ReplayFileTest, EveryTruncationIsRefused)
{
    const std::vector<std::uint8_t> bytes = SmallReplay().Encode();
    for (std::size_t size = 0; size < bytes.size(); ++size)
    {
        // A copy of exactly size bytes, so that the address sanitizer sees any read beyond it.
        const std::vector<std::uint8_t> prefix(bytes.begin(),
                                               bytes.begin() + static_cast<std::ptrdiff_t>(size));
        Replay replay;
        std::string reason;
        EXPECT_FALSE(Decode(prefix, replay, reason)) << size << " bytes";
        EXPECT_FALSE(reason.empty()) << size << " bytes";
    }
}

struct DamageCase
{
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    const char* reason;
};

// The header's layout: "QVRP", format (2), version text (1 + 5), difficulty, mode, pilot (1 + 3).
constexpr std::size_t formatAt = 4;
constexpr std::size_t versionTextAt = 7;
constexpr std::size_t difficultyAt = 12;
constexpr std::size_t modeAt = 13;

class ReplayDamageTest : public ::testing::TestWithParam<DamageCase>
{
};

TEST_P(ReplayDamageTest, IsRefusedWithItsReason)
{
    std::vector<std::uint8_t> bytes = SmallReplay().Encode();
    GetParam().damage(bytes);
    Replay replay;
    std::string reason;
    EXPECT_FALSE(Decode(bytes, replay, reason));
    EXPECT_NE(reason.find(GetParam().reason), std::string::npos) << reason;
}

Replay WithFrame(const std::function<void(ReplayFrame&)>& change)
{
    Replay replay = SmallReplay();
    change(replay.frames[15]);
    return replay;
}

void Become(std::vector<std::uint8_t>& bytes, const Replay& replay)
{
    bytes = replay.Encode();
}

const DamageCase damageCases[] = {
    {"NotAReplay", [](auto& b) { b[0] = 'X'; }, "not a replay file"},
    {"Empty", [](auto& b) { b.clear(); }, "not a replay file"},
    {"LaterFormat", [](auto& b) { b[formatAt] = 2; }, "replay format 2, this game reads format 1"},
    {"OtherGameVersion", [](auto& b) { b[versionTextAt + 4] = '1'; },
     "recorded by game version v1.01, this is v1.00"},
    {"NoSuchDifficulty", [](auto& b) { b[difficultyAt] = 9; }, "no such difficulty"},
    {"NoSuchMode", [](auto& b) { b[modeAt] = 2; }, "no such mode"},
    {"DataAfterTheEnd", [](auto& b) { b.push_back(0); }, "data after the end"},
    {"ControlNotANumber",
     [](auto& b) {
         Become(b,
                WithFrame([](ReplayFrame& f) { f.analogue[2] = std::numeric_limits<float>::quiet_NaN(); }));
     },
     "a control out of range"},
    {"ControlAboveFull", [](auto& b) { Become(b, WithFrame([](ReplayFrame& f) { f.analogue[2] = 1.5f; })); },
     "a control out of range"},
    {"UnknownControlBits", [](auto& b) { Become(b, WithFrame([](ReplayFrame& f) { f.held = 0x40; })); },
     "unknown control bits"},
    {"NoView", [](auto& b) { Become(b, WithFrame([](ReplayFrame& f) { f.viewWidth = 0.0f; })); },
     "view size out of range"},
    {"MusicBeforeItsStart",
     [](auto& b) { Become(b, WithFrame([](ReplayFrame& f) { f.musicOffset = -1.0f; })); },
     "music position out of range"},
    {"InfiniteCamera",
     [](auto& b)
     {
         Replay replay = SmallReplay();
         replay.start.scrollX = std::numeric_limits<float>::infinity();
         Become(b, replay);
     },
     "camera out of range"},
    {"WrongStarCount",
     [](auto& b)
     {
         Replay replay = SmallReplay();
         replay.start.stars.resize(3);
         Become(b, replay);
     },
     "star count"},
    {"HugeFrameCount",
     [](auto& b)
     {
         // The frame count follows the digest: 4 + 2 + 6 + 1 + 1 + 4 + 4 + 1 + 8.
         const std::size_t at = 31;
         b[at] = b[at + 1] = b[at + 2] = 0xff;
         b[at + 3] = 0x7f;
     },
     "frame count out of range"},
    {"MoreFramesThanTheFileHolds",
     [](auto& b)
     {
         const std::size_t at = 31;
         b[at] = 0x00;
         b[at + 1] = 0x10;
         b[at + 2] = 0;
         b[at + 3] = 0;
     },
     "truncated"},
};

INSTANTIATE_TEST_SUITE_P(Damaged, ReplayDamageTest, ::testing::ValuesIn(damageCases),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

std::string ReadLog(std::ostringstream& log)
{
    std::string text = log.str();
    log.str("");
    return text;
}

class ReplayStoreTest : public ::testing::Test
{
protected:
    lumora_test::TemporaryFolder folder;
    ReplayStore store{folder.Path() + "/"};
    std::ostringstream log;

    Replay Game(std::uint32_t score, const char* pilot = "Ada")
    {
        Replay replay = SmallReplay();
        replay.finalScore = score;
        replay.pilot = pilot;
        return replay;
    }
    std::uint32_t StoredScore(const std::string& path)
    {
        Replay replay;
        std::string reason;
        EXPECT_TRUE(ReplayStore::Load(path, "v1.00", replay, reason)) << path << ": " << reason;
        return replay.finalScore;
    }
};

TEST_F(ReplayStoreTest, KeepsTheLastGameAndTheBestPerPilotDifficultyAndMode)
{
    store.Keep(Game(500), log);
    store.Keep(Game(300), log);
    const std::string best = store.BestPath("Ada", 1, true);
    EXPECT_EQ(StoredScore(store.LastPath()), 300u);
    EXPECT_EQ(StoredScore(best), 500u);
    store.Keep(Game(900), log);
    EXPECT_EQ(StoredScore(best), 900u);
    // Another pilot, difficulty or mode has a best of its own.
    store.Keep(Game(100, "Bob"), log);
    EXPECT_EQ(StoredScore(best), 900u);
    EXPECT_EQ(StoredScore(store.BestPath("Bob", 1, true)), 100u);
    EXPECT_NE(store.BestPath("Ada", 1, false), best);
    EXPECT_NE(store.BestPath("Ada", 2, true), best);
    EXPECT_NE(ReadLog(log).find("Replay saved: " + store.LastPath()), std::string::npos);
}

// A pilot's name never leaves the folder nor shares a file with another name.
TEST_F(ReplayStoreTest, PilotNamesMakeSafeDistinctFileNames)
{
    const std::string climbing = store.BestPath("../../x", 0, false);
    EXPECT_EQ(climbing.find("/../"), std::string::npos) << climbing;
    EXPECT_NE(store.BestPath("a b", 0, false), store.BestPath("a_20b", 0, false));
}

// A full disk in miniature: no file may grow past a few bytes while the better game is kept.
TEST_F(ReplayStoreTest, AFailedWriteIsLoggedAndKeepsThePreviousBest)
{
    store.Keep(Game(500), log);
    ReadLog(log);
    {
        lumora_test::ScopedFileSizeLimit full(16);
        store.Keep(Game(900), log);
    }
    const std::string text = ReadLog(log);
    EXPECT_NE(text.find("the replay was not saved to " + store.BestPath("Ada", 1, true)), std::string::npos)
        << text;
    EXPECT_EQ(text.find("Replay saved"), std::string::npos) << text;
    EXPECT_EQ(StoredScore(store.BestPath("Ada", 1, true)), 500u);
    EXPECT_EQ(StoredScore(store.LastPath()), 500u);
}

// A damaged best is replaced by the next game, and says so.
TEST_F(ReplayStoreTest, ADamagedBestIsReplaced)
{
    const std::string best = store.BestPath("Ada", 1, true);
    std::ofstream(best) << "rubbish";
    store.Keep(Game(10), log);
    EXPECT_EQ(StoredScore(best), 10u);
    EXPECT_NE(ReadLog(log).find("is replaced: not a replay file"), std::string::npos);
}

TEST_F(ReplayStoreTest, OnlyRegularFilesAreRead)
{
    const std::string pipe = folder.Path() + "/pipe.qvr";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Replay replay;
    std::string reason;
    EXPECT_FALSE(ReplayStore::Load(pipe, "v1.00", replay, reason));
    EXPECT_NE(reason.find("not a regular file"), std::string::npos) << reason;
    EXPECT_FALSE(ReplayStore::Load(folder.Path(), "v1.00", replay, reason));
    EXPECT_NE(reason.find("not a regular file"), std::string::npos) << reason;
    EXPECT_FALSE(ReplayStore::Load(folder.Path() + "/missing.qvr", "v1.00", replay, reason));
    EXPECT_FALSE(reason.empty());
}

std::string PlayBack(const Replay& replay)
{
    // The recording's sprite sizes: collisions depend on them.
    lumora_test::FakeGameServices services;
    lumora_test::AddGeneratedSpriteSets(services.sprites);
    ReplayPlayer player(services, replay, false);
    player.Start();
    while (player.Step())
    {
    }
    return player.Verdict();
}

TEST(ReplayPlaybackTest, ARecordedGamePlaysBackToItsDigestAndScore)
{
    RecordingWorld game;
    const Replay replay = RecordShortGame(game);
    ASSERT_GE(replay.checkpoints.size(), 2u);
    EXPECT_EQ(replay.endDigest, DigestWorld(*game.world));
    // The script fires: something was scored, so the score line says something.
    EXPECT_GT(replay.finalScore, 0u);
    EXPECT_EQ(PlayBack(replay), "Replay finished: score " + std::to_string(replay.finalScore) + ", matches");
}

// What a game inherits from the one before it (the generators, the camera, the background that drifted on
// behind the menus) is part of its replay: the second game plays back in a fresh world too.
TEST(ReplayPlaybackTest, ALaterGameInTheSameWorldPlaysBackInAFreshWorld)
{
    RecordingWorld game;
    game.services.viewSettings.width = 1600.0f;
    game.Idle(300);
    RecordShortGame(game, 900);
    game.Idle(200);
    const Replay second = RecordShortGame(game, 1300);
    EXPECT_EQ(PlayBack(second), "Replay finished: score " + std::to_string(second.finalScore) + ", matches");
}

// Through the file: one byte of the input stream changed makes the playback go its own way, and it says
// where it first noticed.
TEST(ReplayPlaybackTest, OneChangedByteOfInputDiverges)
{
    RecordingWorld game;
    const Replay replay = RecordShortGame(game);
    std::vector<std::uint8_t> bytes = replay.Encode();
    Replay read;
    std::string reason;
    ASSERT_TRUE(Decode(bytes, read, reason)) << reason;
    ASSERT_EQ(PlayBack(read), "Replay finished: score " + std::to_string(replay.finalScore) + ", matches");

    // The fire bit of the run of controls around frame 400 (well after the ship's fly-in), found by
    // encoding the replay with only that bit changed.
    const std::size_t middle = 400;
    std::size_t first = middle;
    while (first > 0 && replay.frames[first - 1].SameControls(replay.frames[middle]))
        --first;
    Replay changed = replay;
    for (std::size_t i = first;
         i < changed.frames.size() && replay.frames[i].SameControls(replay.frames[middle]); ++i)
        changed.frames[i].held ^= ReplayFrame::FireHeld;
    const std::vector<std::uint8_t> other = changed.Encode();
    ASSERT_EQ(other.size(), bytes.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        differing += bytes[i] != other[i] ? 1 : 0;
    ASSERT_EQ(differing, 1u) << "the fire bit of a run is one byte";

    Replay damaged;
    ASSERT_TRUE(Decode(other, damaged, reason)) << reason;
    const std::string verdict = PlayBack(damaged);
    EXPECT_EQ(verdict.rfind("Replay diverged at frame ", 0), 0u) << verdict;
}
} // namespace

namespace
{
// The fuzz target's seeds are whole replays of this format, so that its mutations start from the deep end.
TEST(ReplayFileTest, TheFuzzSeedsAreWholeReplays)
{
    for (const char* name : {"short.qvr", "with-background.qvr"})
    {
        Replay replay;
        std::string reason;
        EXPECT_TRUE(
            ReplayStore::Load(std::string(QUORVANE_SOURCE_DIR) + "/fuzz/corpus/ReplayFileFuzz/" + name,
                              "v1.00", replay, reason))
            << name << ": " << reason;
    }
}
} // namespace

namespace
{
// "/replay FILE": a good file becomes the first screen, plays every frame and says its verdict, then the
// screen the game would have started on; a refused file leaves that screen first and says why.
class ReplayScreenTest : public ::testing::Test
{
protected:
    lumora_test::TemporaryFolder folder;
    lumora_test::FakeGameServices services;
    lumora_test::FakeGUIHost host;
    GameState_Replay menu{services, host, nullptr};
    GameState_Replay screen{services, host, &menu};

    void SetUp() override { lumora_test::AddGeneratedSpriteSets(services.sprites); }
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        const std::string path = folder.Path() + "/" + name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string Log() const { return services.eventLog.str(); }
};

TEST_F(ReplayScreenTest, AGoodFilePlaysToItsVerdictThenTheFirstScreen)
{
    RecordingWorld game;
    const Replay replay = RecordShortGame(game, 700);
    const std::string path = Write("game.qvr", replay.Encode());
    lumora::GameState* first = Game::ChooseReplay(services, path.c_str(), true, screen, &menu);
    ASSERT_EQ(first, &screen);
    host.Enter(first);
    EXPECT_NE(Log().find("Playing replay " + path + ": pilot Tester, difficulty 0, default mode"),
              std::string::npos)
        << Log();
    for (std::size_t i = 0; i < replay.frames.size(); ++i)
    {
        ASSERT_TRUE(host.changes.empty()) << "left before the last frame, at " << i;
        screen.Update();
    }
    EXPECT_NE(Log().find("Replay finished: score " + std::to_string(replay.finalScore) + ", matches"),
              std::string::npos)
        << Log();
    ASSERT_EQ(host.changes.size(), 1u);
    EXPECT_EQ(host.changes[0].next, &menu);
}

TEST_F(ReplayScreenTest, EscapeStopsThePlayback)
{
    RecordingWorld game;
    const std::string path = Write("game.qvr", RecordShortGame(game, 300).Encode());
    host.Enter(Game::ChooseReplay(services, path.c_str(), true, screen, &menu));
    for (int i = 0; i < 10; ++i)
        screen.Update();
    screen.OnSystemKeyPressed(lumora::FixedControlCode::Escape);
    EXPECT_NE(Log().find("Replay stopped at frame 10"), std::string::npos) << Log();
    ASSERT_EQ(host.changes.size(), 1u);
    EXPECT_EQ(host.changes[0].next, &menu);
}

TEST_F(ReplayScreenTest, ARefusedFileSaysItsPathAndReasonAndTheGameStartsAsUsual)
{
    const std::vector<std::uint8_t> good = SmallReplay().Encode();
    const std::string cut = Write("cut.qvr", std::vector<std::uint8_t>(good.begin(), good.begin() + 30));
    Replay other = SmallReplay();
    other.gameVersion = "v0.99";
    const std::string older = Write("older.qvr", other.Encode());
    const struct
    {
        const char* path;
        std::string line;
    } cases[] = {
        {cut.c_str(), "Replay refused: " + cut + ": truncated"},
        {older.c_str(), "Replay refused: " + older + ": recorded by game version v0.99, this is v1.00"},
        {folder.Path().c_str(), "Replay refused: " + folder.Path() + ": not a regular file"},
        {nullptr, "Replay refused: \"/replay\" must be followed by a replay file"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Game::ChooseReplay(services, c.path, true, screen, &menu), &menu) << c.line;
        EXPECT_NE(Log().find(c.line), std::string::npos) << Log();
    }
    EXPECT_EQ(Game::ChooseReplay(services, nullptr, false, screen, &menu), &menu);
}
} // namespace
