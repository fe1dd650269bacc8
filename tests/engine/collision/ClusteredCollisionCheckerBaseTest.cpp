// The clustered collision checker against a plain all-pairs search, and its cluster rules.
#include "engine/collision/ClusteredCollisionCheckerBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace
{
struct Box
{
    float minX, minY, maxX, maxY;
};

// Stores each pair with the smaller id first so it compares in sets whatever order the checker
// reports it; pairs is never cleared and collects the output of every FindPairs call.
class RecordingChecker : public lumora::ClusteredCollisionCheckerBase
{
public:
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;

protected:
    void OnPair(std::uint32_t a, std::uint32_t b) override
    {
        pairs.emplace_back(std::min(a, b), std::max(a, b));
    }
};

// Boxes reach one unit past their maximum, as the checker builds them.
bool Overlap(const Box& a, const Box& b)
{
    // Comparisons are strict, so boxes that only touch at the margin do not overlap: a box ending
    // at 10 and one starting at 11 give 11 < 11, which is false.
    return a.minX < b.maxX + 1.0f && b.minX < a.maxX + 1.0f && a.minY < b.maxY + 1.0f &&
           b.minY < a.maxY + 1.0f;
}

struct RandomBoxesCase
{
    const char* name;
    unsigned seed;
    int count;
    // Boxes are placed in a field this size, with sides between the two sizes.
    float fieldWidth, fieldHeight, minSize, maxSize;
};

// Each row is name, seed, box count, field width and height, then the smallest and largest side.
const RandomBoxesCase randomCases[] = {
    {"rock field", 1, 250, 2080, 1200, 40, 200},     {"sparse", 2, 60, 2080, 1200, 10, 40},
    {"one crowded clump", 3, 200, 300, 300, 20, 80}, {"a horizontal band", 4, 150, 2080, 100, 30, 60},
    {"a vertical band", 5, 150, 100, 1200, 30, 60},  {"tiny overlapping crowd", 6, 120, 40, 40, 5, 30},
};

class ClusteredCheckerRandomTest : public ::testing::TestWithParam<RandomBoxesCase>
{
};

TEST_P(ClusteredCheckerRandomTest, FindsEveryOverlappingPairOnce)
{
    const RandomBoxesCase& c = GetParam();
    // A fixed seed gives the same boxes on every run with the same standard library.
    std::mt19937 rng(c.seed);
    std::uniform_real_distribution<float> px(0.0f, c.fieldWidth), py(0.0f, c.fieldHeight),
        size(c.minSize, c.maxSize);
    std::vector<Box> boxes;
    RecordingChecker checker;
    for (int i = 0; i < c.count; ++i)
    {
        const float x = px(rng), y = py(rng), w = size(rng), h = size(rng);
        boxes.push_back({x, y, x + w, y + h});
        checker.AddBox(static_cast<std::uint32_t>(i), x, y, x + w, y + h);
    }
    checker.FindPairs();

    // Reference answer: every pair of boxes tried once, smaller index first.
    std::set<std::pair<std::uint32_t, std::uint32_t>> expected;
    for (std::uint32_t i = 0; i < boxes.size(); ++i)
        for (std::uint32_t j = i + 1; j < boxes.size(); ++j)
            if (Overlap(boxes[i], boxes[j]))
                expected.emplace(i, j);

    std::set<std::pair<std::uint32_t, std::uint32_t>> reported;
    // Each reported pair must join two different boxes, appear once and really overlap; missed
    // pairs are counted below.
    for (const auto& p : checker.pairs)
    {
        EXPECT_NE(p.first, p.second) << "a box is never paired with itself";
        EXPECT_TRUE(reported.insert(p).second) << "pair " << p.first << "-" << p.second << " reported twice";
        EXPECT_TRUE(Overlap(boxes[p.first], boxes[p.second]))
            << p.first << "-" << p.second << " do not overlap";
    }
    std::set<std::pair<std::uint32_t, std::uint32_t>> missed;
    std::set_difference(expected.begin(), expected.end(), reported.begin(), reported.end(),
                        std::inserter(missed, missed.begin()));
    EXPECT_TRUE(missed.empty()) << missed.size() << " overlapping pairs not reported";
    // With no repeats and no false pairs, equal sizes mean the two sets are the same.
    EXPECT_EQ(expected.size(), reported.size());
}

// Test parameter names may hold only letters, digits and underscores, so spaces become
// underscores.
INSTANTIATE_TEST_SUITE_P(Fields, ClusteredCheckerRandomTest, ::testing::ValuesIn(randomCases),
                         [](const auto& info)
                         {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(ClusteredCheckerTest, RowsChainedAlongXAreSeparatedOnY)
{
    // Rows that each chain across the whole width: the first pass must not give up on the whole range just
    // because x alone does not separate them.
    RecordingChecker checker;
    std::uint32_t id = 0;
    // Neighbours in a row start 80 apart and are 100 wide, so they overlap; boxes 160 apart fail
    // 160 < 101, and rows 120 apart fail 120 < 101; that leaves 24 pairs in each of 10 rows.
    for (int column = 0; column < 25; ++column)
        for (int row = 0; row < 10; ++row)
        {
            const float x = column * 80.0f;
            const float y = row * 120.0f;
            checker.AddBox(id++, x, y, x + 100.0f, y + 100.0f);
        }
    checker.FindPairs();
    EXPECT_EQ(24u * 10u, checker.pairs.size()) << "each neighbour in a row, nothing across rows";
}

TEST(ClusteredCheckerTest, LoneAndTouchingBoxesReportNothing)
{
    RecordingChecker checker;
    // FindPairs on an empty checker and on a single box must report nothing.
    checker.FindPairs();
    checker.AddBox(1, 0, 0, 10, 10);
    checker.FindPairs();
    EXPECT_TRUE(checker.pairs.empty()) << "one box";

    // Box 2's left edge at 11 equals box 1's 10 plus the margin, so the strict test fails.
    checker.AddBox(2, 11, 0, 20, 10); // starts where box 1's one-unit margin ends
    checker.AddBox(3, 100, 100, 100, 100);
    checker.FindPairs();
    EXPECT_TRUE(checker.pairs.empty());

    // A box bridging the two joins them into one cluster; the two it bridges still do not touch.
    checker.AddBox(4, 10, 10, 12, 12);
    // Box 4 spans 10-12: against box 1, 10 < 11 and 0 < 13 on both axes; against box 2, 11 < 13
    // and 10 < 21; boxes 1 and 2 still miss, and earlier calls added nothing to pairs.
    checker.FindPairs();
    const std::set<std::pair<std::uint32_t, std::uint32_t>> found(checker.pairs.begin(), checker.pairs.end());
    const std::set<std::pair<std::uint32_t, std::uint32_t>> expected{{1, 4}, {2, 4}};
    EXPECT_EQ(expected, found);
    EXPECT_EQ(2u, checker.pairs.size());
}

TEST(ClusteredCheckerTest, StorageStartsPreallocatedAndGrowsWhenFull)
{
    RecordingChecker checker;
    // Capacity is 2000 before any box is added.
    EXPECT_EQ(2000u, checker.GetCapacity());
    // 750 twin boxes in a row, each pair apart from the next.
    for (std::uint32_t i = 0; i < 1500; ++i)
    {
        // i / 2 gives each twin the same x; twin pairs sit 10 apart, while a width of 5 plus the
        // margin reaches only 6.
        const float x = static_cast<float>(i / 2) * 10.0f;
        checker.AddBox(i, x, 0.0f, x + 5.0f, 5.0f);
    }
    // 1500 boxes count as 3000 elements here, past the starting capacity of 2000.
    EXPECT_EQ(3000u, checker.GetElementCount());
    EXPECT_GE(checker.GetCapacity(), 3000u);
    checker.FindPairs();
    EXPECT_EQ(750u, checker.pairs.size()) << "only the twins";
    checker.Clear();
    EXPECT_EQ(0u, checker.GetElementCount());
}

TEST(ClusteredCheckerTest, InvalidBoxesAreIgnored)
{
    RecordingChecker checker;
    // Box 1 has its minimum x above its maximum and box 2 has a NaN edge; only boxes 3 and 4
    // remain to pair.
    checker.AddBox(1, 10, 10, 0, 20);
    checker.AddBox(2, std::nanf(""), 0, 5, 5);
    checker.AddBox(3, 0, 0, 30, 30);
    checker.AddBox(4, 0, 0, 30, 30);
    checker.FindPairs();
    ASSERT_EQ(1u, checker.pairs.size());
    EXPECT_EQ(std::make_pair(3u, 4u), checker.pairs[0]);
}
} // namespace
