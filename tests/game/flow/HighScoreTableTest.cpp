// Checks a pilot's table of best games: the order and the rule for ties, the eleventh game, the lists kept
// apart, and the strict reading of its text (what the game writes reads back; anything else is refused with
// the line and the reason, leaving the table as it was).
#include "game/flow/HighScoreTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Builds one game for the table. Only the score is varied by default, so games given the same
// score and no date tie, and their order comes down to the date they were given.
HighScoreEntry Game(std::uint32_t score, const char* date = "2026-03-14",
                    GameOutcome outcome = GameOutcome::NoLivesLeft, std::uint32_t bonus = 0)
{
    HighScoreEntry game;
    game.score = score;
    game.date = date;
    game.outcome = outcome;
    game.bonus = bonus;
    return game;
}

// Reduces one list to its scores in table order, so that a whole list can be compared with a
// single expected vector.
std::vector<std::uint32_t> Scores(const HighScoreTable& table, int difficulty, bool hardcore)
{
    std::vector<std::uint32_t> scores;
    for (const HighScoreEntry& game : table.GetGames(difficulty, hardcore))
        scores.push_back(game.score);
    return scores;
}

// Enter returns the place the game took. Trace: 500 takes 1st; 900 takes 1st and pushes it to 2nd;
// 100 takes 3rd; the later 500 ties the earlier one and goes below it, at 3rd, leaving 900, 500,
// 500, 100.
TEST(HighScoreTableTest, GamesAreOrderedBestFirstAndATieGoesBelowTheOlderGame)
{
    HighScoreTable table;
    EXPECT_EQ(table.Enter(0, false, Game(500, "2026-01-01")), 1);
    EXPECT_EQ(table.Enter(0, false, Game(900, "2026-01-02")), 1);
    EXPECT_EQ(table.Enter(0, false, Game(100, "2026-01-03")), 3);
    EXPECT_EQ(table.Enter(0, false, Game(500, "2026-01-04")), 3);
    EXPECT_EQ(Scores(table, 0, false), (std::vector<std::uint32_t>{900, 500, 500, 100}));
    // The older of the two 500s keeps the higher place.
    EXPECT_EQ(table.GetGames(0, false)[1].date, "2026-01-01");
    EXPECT_EQ(table.GetGames(0, false)[2].date, "2026-01-04");
}

// Ten games scoring 100 to 1000 fill the list for difficulty 1, hardcore. A nonzero return means
// the game was entered.
TEST(HighScoreTableTest, TheEleventhGameDropsOut)
{
    HighScoreTable table;
    for (std::uint32_t score = 1; score <= 10; ++score)
        ASSERT_GT(table.Enter(1, true, Game(score * 100)), 0);
    // Not better than the tenth, including a tie with it: not entered, nothing changes.
    EXPECT_EQ(table.Enter(1, true, Game(50)), 0);
    EXPECT_EQ(table.Enter(1, true, Game(100)), 0);
    EXPECT_EQ(table.GetGames(1, true).size(), 10u);
    EXPECT_EQ(table.GetGames(1, true).back().score, 100u);
    // Better than the tenth: it enters and the old tenth drops out.
    EXPECT_EQ(table.Enter(1, true, Game(150)), 10);
    // The 150 entered above pushed 100 out. This 5000 takes 1st and pushes 150 out in turn, so 150
    // is absent from the final list.
    EXPECT_EQ(table.Enter(1, true, Game(5000)), 1);
    EXPECT_EQ(Scores(table, 1, true),
              (std::vector<std::uint32_t>{5000, 1000, 900, 800, 700, 600, 500, 400, 300, 200}));
}

// Each of the twelve lists gets one score, 1000 + 10 × difficulty + 1 if hardcore (difficulty -2
// hardcore gives 981). A game filed in the wrong list would show up as a second entry or a wrong
// value.
TEST(HighScoreTableTest, EachDifficultyAndModeKeepsItsOwnList)
{
    HighScoreTable table;
    for (int difficulty = HighScoreTable::lowestDifficulty; difficulty <= HighScoreTable::highestDifficulty;
         ++difficulty)
        for (bool hardcore : {false, true})
            table.Enter(difficulty, hardcore,
                        Game(static_cast<std::uint32_t>(1000 + difficulty * 10 + hardcore)));
    for (int difficulty = -2; difficulty <= 3; ++difficulty)
        for (bool hardcore : {false, true})
            EXPECT_EQ(
                Scores(table, difficulty, hardcore),
                std::vector<std::uint32_t>{static_cast<std::uint32_t>(1000 + difficulty * 10 + hardcore)});
    // Levels the table does not know are neither entered nor listed.
    EXPECT_EQ(table.Enter(4, false, Game(1)), 0);
    EXPECT_EQ(table.Enter(-3, false, Game(1)), 0);
    EXPECT_TRUE(table.GetGames(4, false).empty());
}

TEST(HighScoreTableTest, WhatIsWrittenReadsBackTheSame)
{
    HighScoreTable table;
    // The largest 32-bit score and a bonus with a victory, to check that the full width and the
    // bonus field survive the text.
    table.Enter(-2, false, Game(4294967295u, "2024-02-29", GameOutcome::DreadnoughtEliminated, 6000));
    table.Enter(3, true, Game(0, "2026-12-31", GameOutcome::DreadnoughtEscaped));
    // An invalid date is written as "-" and reads back as an empty date. This game ties the one
    // before it on score and so sits second in its list.
    table.Enter(3, true, Game(0, "not a date"));
    const std::string text = table.Write();
    // One header line, then one line per game: difficulty, mode, score, outcome, bonus and date,
    // each separated by a single space. Lists come out from the lowest difficulty up, with games
    // in table order.
    EXPECT_EQ(text, "Quorvane high scores 1\n"
                    "-2 default 4294967295 eliminated 6000 2024-02-29\n"
                    "3 hardcore 0 escaped 0 2026-12-31\n"
                    "3 hardcore 0 nolives 0 -\n");
    HighScoreTable again;
    std::string error;
    ASSERT_TRUE(again.Read(text, error)) << error;
    EXPECT_EQ(again.Write(), text);
    EXPECT_EQ(again.GetGames(-2, false)[0].outcome, GameOutcome::DreadnoughtEliminated);
    EXPECT_EQ(again.GetGames(-2, false)[0].bonus, 6000u);
    EXPECT_EQ(again.GetGames(3, true)[1].date, "");

    // A header with no games is a valid, empty table.
    HighScoreTable empty;
    ASSERT_TRUE(empty.Read("Quorvane high scores 1\n", error)) << error;
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(HighScoreTableTest, AnythingTheGameDidNotWriteIsRefusedAndTheTableKept)
{
    const std::string head = "Quorvane high scores 1\n";
    const std::string good = "0 default 500 nolives 0 2026-03-14\n";
    // The array holds a NUL inside the score field. Taking sizeof minus one drops only the
    // terminating NUL, so the string built from it keeps the inner one.
    const char withNul[] = "0 default 5\0 nolives 0 2026-03-14\n";
    std::string eleven;
    for (int i = 0; i < 11; ++i)
        eleven += good;
    const struct
    {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty file", "", "empty"},
        {"another format", "hiscore=500\n", "line 1: not a high-score table"},
        {"a later version", "Quorvane high scores 2\n", "line 1: not a high-score table"},
        {"header with a carriage return", "Quorvane high scores 1\r\n", "line 1:"},
        {"cut short", head + "0 default 500 nolives 0 2026-03", "line 2: no line end"},
        {"missing field", head + "0 default 500 nolives 2026-03-14\n", "line 2: expected 6 fields"},
        {"two spaces", head + "0  default 500 nolives 0 2026-03-14\n", "line 2: expected 6 fields"},
        {"blank line", head + "\n", "line 2: expected 6 fields"},
        {"difficulty too high", head + "4 default 500 nolives 0 2026-03-14\n", "line 2: difficulty"},
        {"difficulty minus zero", head + "-0 default 500 nolives 0 2026-03-14\n", "line 2: difficulty"},
        {"unknown mode", head + "0 easy 500 nolives 0 2026-03-14\n", "line 2: mode"},
        {"negative score", head + "0 default -5 nolives 0 2026-03-14\n", "line 2: score"},
        {"score with a sign", head + "0 default +5 nolives 0 2026-03-14\n", "line 2: score"},
        {"score with a leading zero", head + "0 default 0500 nolives 0 2026-03-14\n", "line 2: score"},
        {"score beyond 32 bits", head + "0 default 4294967296 nolives 0 2026-03-14\n", "line 2: score"},
        {"unknown outcome", head + "0 default 500 won 0 2026-03-14\n", "line 2: outcome"},
        {"bonus above the score", head + "0 default 500 eliminated 600 2026-03-14\n",
         "line 2: bonus is larger"},
        {"bonus without a victory", head + "0 default 500 escaped 100 2026-03-14\n",
         "line 2: a bonus without"},
        {"no such day", head + "0 default 500 nolives 0 2026-02-29\n", "line 2: date"},
        {"date in another order", head + "0 default 500 nolives 0 14-03-2026\n", "line 2: date"},
        {"out of order", head + good + "0 default 900 nolives 0 2026-03-14\n", "line 3: a better game below"},
        {"eleven games in one list", head + eleven, "line 12: more than 10 games"},
        {"NUL in a field", head + std::string(withNul, sizeof withNul - 1), "line 2: score"},
        {"too large", head + std::string(HighScoreTable::maximumTextBytes, '#'), "larger than"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        HighScoreTable table;
        // The game at difficulty 2 is the table's prior content. It must still be there after
        // every refused read.
        table.Enter(2, false, Game(77));
        std::string error;
        EXPECT_FALSE(table.Read(c.text, error));
        // An rfind starting at position 0 is a prefix check. The error must begin with the
        // expected text, which leaves room for detail after it.
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
        EXPECT_EQ(Scores(table, 2, false), std::vector<std::uint32_t>{77});
        // Every case's games are at difficulty 0. An empty list there shows that lines read before
        // the failing one were not kept.
        EXPECT_TRUE(table.GetGames(0, false).empty());
    }
}

// 2000 is a leap year because it divides by 400, and 2100 is not. 1970-01-01 is accepted while
// 1969-12-31 is not. Only zero-padded year-month-day with dashes and nothing after it is accepted.
TEST(HighScoreTableTest, DatesAreCheckedAgainstTheCalendar)
{
    for (const char* date : {"2024-02-29", "2000-02-29", "1970-01-01", "9999-12-31", "2026-04-30"})
        EXPECT_TRUE(HighScoreTable::IsValidDate(date)) << date;
    for (const char* date : {"2100-02-29", "2026-02-29", "2026-04-31", "2026-13-01", "2026-00-10",
                             "2026-01-00", "1969-12-31", "2026-1-01", "2026/01/01", "", "2026-01-01 "})
        EXPECT_FALSE(HighScoreTable::IsValidDate(date)) << date;
}
} // namespace

namespace
{
// 11, 12 and 13 take "th" even though they end in 1, 2 and 3. 21 takes "st" again, and 112 takes
// "th" like 12.
TEST(HighScoreTableTest, PlacesAreWrittenAsOrdinals)
{
    const struct
    {
        int place;
        const char* text;
    } cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {10, "10th"},
                 {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"}, {112, "112th"}};
    for (const auto& c : cases)
        EXPECT_EQ(HighScoreTable::Ordinal(c.place), c.text);
}
} // namespace
