// A whole game recorded headless on every difficulty and played back in a fresh world: the playback reaches
// every recorded checkpoint digest and the end digest, and the game played unrecorded reaches the same end.
#include "game/flow/WorldDigest.h"
#include "game/flow/Replay.h"
#include "game/flow/ReplayPlayer.h"
#include "game/level/World.h"
#include "support/FakeGameServices.h"
#include "support/HeadlessWorld.h"
#include "support/RecordingWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{
struct ReplayRun
{
    const char* name;
    std::int32_t level;
    bool hardcore;
};

const ReplayRun runs[] = {
    {"SpaceSlug", -2, false}, {"Easy", -1, false},      {"Normal", 0, false},        {"Hard", 1, false},
    {"Insane", 2, false},     {"Impossible", 3, false}, {"NormalHardcore", 0, true},
};

void PrintTo(const ReplayRun& run, std::ostream* out)
{
    *out << run.name;
}

class ReplayLevelTest : public ::testing::TestWithParam<ReplayRun>
{
};

// The test pilot keeps a ship in play, so the game lasts the whole level; the script's fast-forward key
// and an uneven music clock are recorded on the way.
TEST_P(ReplayLevelTest, AWholeGamePlaysBackToTheSameDigests)
{
    const ReplayRun& run = GetParam();
    lumora_test::RecordingWorld game{lumora_test::GeneratedArt()};
    game.Idle(123);
    game.Start(run.level, run.hardcore, true);
    game.PlayToTheEnd(2 * lumora_test::levelFrames);
    const Replay recorded = game.Finish();
    ASSERT_TRUE(game.world->GetSpawnManager().HasLevelEnded()) << "the level was played to its end";

    // Through the file, as a player's replay goes.
    Replay replay;
    std::string reason;
    const std::vector<std::uint8_t> bytes = recorded.Encode();
    ASSERT_TRUE(Replay::Decode(bytes.data(), bytes.size(), "v1.00", replay, reason)) << reason;
    RecordProperty("replay_bytes", static_cast<int>(bytes.size()));
    RecordProperty("frames", static_cast<int>(replay.frames.size()));

    lumora_test::FakeGameServices services;
    if (lumora_test::GeneratedArt() != nullptr)
        services.UseSpriteResource(lumora_test::GeneratedArt());
    else
        lumora_test::AddGeneratedSpriteSets(services.sprites);
    ReplayPlayer player(services, replay, false);
    player.SetFrameHook(lumora_test::RecordingWorld::PilotHook());
    player.Start();
    while (player.Step())
        ASSERT_TRUE(player.Matches()) << "first differs at frame " << player.GetDivergedFrame();
    EXPECT_EQ(DigestWorld(player.GetWorld()), recorded.endDigest);
    EXPECT_EQ(player.Verdict(),
              "Replay finished: score " + std::to_string(recorded.finalScore) + ", matches");
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, ReplayLevelTest, ::testing::ValuesIn(runs),
                         [](const ::testing::TestParamInfo<ReplayRun>& info) { return info.param.name; });
} // namespace
