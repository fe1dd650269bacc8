// A pilot's best games: ten per difficulty and mode, best first, and the text file that keeps them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class GameOutcome : std::uint8_t
{
    DreadnoughtEliminated,
    DreadnoughtEscaped,
    NoLivesLeft,
};

struct HighScoreEntry
{
    std::uint32_t score = 0;
    GameOutcome outcome = GameOutcome::NoLivesLeft;
    // The lives-left bonus already counted in score; only a game that eliminated the Dreadnought has one.
    std::uint32_t bonus = 0;
    // "YYYY-MM-DD", the day the game ended; empty when the system could not tell ("-" in the file).
    std::string date;
};

class HighScoreTable
{
public:
    static constexpr std::size_t placesPerList = 10;
    static constexpr int lowestDifficulty = -2;
    static constexpr int highestDifficulty = 3;
    // Ten lines of about fifty bytes for each of the twelve lists, with room to spare; anything larger was
    // not written by the game.
    static constexpr std::size_t maximumTextBytes = 16 * 1024;
    // The first line of every table file; the number is the format's version.
    static constexpr const char* header = "Quorvane high scores 1";

    static bool IsValidDifficulty(int difficulty)
    {
        return difficulty >= lowestDifficulty && difficulty <= highestDifficulty;
    }

    // The games of one difficulty and mode, best first; empty for a difficulty out of range.
    const std::vector<HighScoreEntry>& GetGames(int difficulty, bool hardcore) const;
    // Enters a game and returns its place, 1 to 10, or 0 when ten better or equal games are already kept
    // (or the difficulty is out of range). A game with the same score as one already there goes below it:
    // the older game earned the place first. The eleventh game drops out.
    int Enter(int difficulty, bool hardcore, const HighScoreEntry& game);
    bool IsEmpty() const;
    void Clear();

    // The file's text: the header, then one line per game, list by list, best first.
    std::string Write() const;
    // Reads text written by Write and nothing else: a wrong header, a field out of range or malformed, a list
    // out of order or longer than ten, a missing line end or a text over maximumTextBytes is refused with the
    // line and the reason in error, and the table is left as it was.
    bool Read(const std::string& text, std::string& error);

    // "1st", "2nd", "3rd", "4th" ... "11th", "12th", "13th", "21st" ...
    static std::string Ordinal(int place);
    // A calendar date written as "YYYY-MM-DD" (years 1970 to 9999).
    static bool IsValidDate(const std::string& date);

private:
    static std::size_t ListIndex(int difficulty, bool hardcore);

    std::array<std::vector<HighScoreEntry>, (highestDifficulty - lowestDifficulty + 1) * 2> lists;
};
