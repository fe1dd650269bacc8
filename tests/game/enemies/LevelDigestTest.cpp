// The whole level played headless on every difficulty with the test pilot, the world's state hashed every 600
// frames and at the end, and compared with the digests recorded in tests/data/level/digests.txt.
// The digests change only when play changes on purpose: a refactor that leaves them alone kept every frame.
//
// To record them again after a deliberate change of play (one command line):
//   QUORVANE_PRINT_DIGESTS=1 build-test/tests/quorvane_tests
//   --gtest_filter='EveryDifficulty/LevelDigestTest.*'
//     | grep -E '^[A-Za-z]+ [0-9]+ [0-9a-f]{16}$' > tests/data/level/digests.txt
#include "game/level/World.h"
#include "game/flow/WorldDigest.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <utility>

namespace
{
constexpr int digestInterval = 600;
// Past the level's end, so that the ending (spin-off, the last explosions) is in the last digest too.
constexpr int digestRunFrames = lumora_test::levelFrames + 60;

struct DigestRun
{
    const char* name;
    std::int32_t level;
    bool oneHitMode;
};

// The six difficulties and hardcore (one hit) on Normal: one hit changes what the ship's ramming does.
const DigestRun difficulties[] = {
    {"SpaceSlug", -2, false}, {"Easy", -1, false},      {"Normal", 0, false},        {"Hard", 1, false},
    {"Insane", 2, false},     {"Impossible", 3, false}, {"NormalHardcore", 0, true},
};

// Names the run in test listings instead of dumping its bytes.
void PrintTo(const DigestRun& run, std::ostream* out)
{
    *out << run.name;
}

using DigestTable = std::map<std::pair<std::string, int>, std::string>;

// Rows of "<difficulty> <frame> <digest>"; empty when the file is missing.
DigestTable ReadDigests()
{
    DigestTable table;
    std::ifstream file(QUORVANE_TESTDATA_DIR "/level/digests.txt");
    std::string name;
    int frame = 0;
    std::string digest;
    while (file >> name >> frame >> digest)
        table[{name, frame}] = digest;
    return table;
}

class LevelDigestTest : public ::testing::TestWithParam<DigestRun>
{
};

TEST_P(LevelDigestTest, EveryDigestOfTheWholeLevelMatchesTheRecordedOne)
{
    const DigestRun& run = GetParam();
    const bool printing = std::getenv("QUORVANE_PRINT_DIGESTS") != nullptr;
    const DigestTable expected = ReadDigests();

    // Collisions depend on the sprites' sizes, so the digests hold only with the generated art.
    if (lumora_test::GeneratedArt() == nullptr)
    {
        GTEST_SKIP() << "a build without generated assets: the digests were recorded with them";
    }
    lumora_test::HeadlessWorld game{lumora_test::GeneratedArt()};
    game.StartWithPilot(run.level, run.oneHitMode);

    int compared = 0;
    while (game.frame < digestRunFrames)
    {
        game.Step();
        if (game.frame % digestInterval != 0 && game.frame != digestRunFrames)
            continue;
        const std::string digest = DigestToHex(DigestWorld(*game.world));
        if (printing)
        {
            std::cout << run.name << ' ' << game.frame << ' ' << digest << '\n';
            continue;
        }
        const auto row = expected.find({run.name, game.frame});
        ASSERT_NE(row, expected.end()) << "no digest recorded for " << run.name << " at frame " << game.frame;
        // The first difference is the one to look at: later ones follow from it.
        ASSERT_EQ(digest, row->second) << "the world first differs on " << run.name << " at frame "
                                       << game.frame << " (" << game.Seconds() << " s into the level)";
        ++compared;
    }
    if (!printing)
    {
        EXPECT_EQ(compared, digestRunFrames / digestInterval + 1);
    }
}

std::string DifficultyName(const ::testing::TestParamInfo<DigestRun>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, LevelDigestTest, ::testing::ValuesIn(difficulties), DifficultyName);
} // namespace
