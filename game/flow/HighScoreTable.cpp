// A pilot's best games and their file.
#include "game/flow/HighScoreTable.h"

#include <cstdint>
#include <vector>

namespace
{
// Indexed by mode, 0 for default and 1 for hardcore, as both Write's mode loop and Read's mode ==
// 1 assume.
const char* const modeNames[2] = {"default", "hardcore"};
// Indexed by GameOutcome's underlying value, so the order must follow the enum: eliminated,
// escaped, no lives left.
const char* const outcomeNames[3] = {"eliminated", "escaped", "nolives"};
// Written in place of an empty date, and turned back into an empty date by Read.
const char* const unknownDate = "-";

// Decimal digits only, no sign, no leading zero, within maximum: a number written by the game and nothing
// else, so every table has one spelling.
bool ParseNumber(const std::string& text, std::uint64_t maximum, std::uint64_t& value)
{
    // Twenty digits is the length of the largest 64-bit value. "0" alone is accepted; "07" is
    // refused.
    if (text.empty() || text.size() > 20 || (text.size() > 1 && text[0] == '0'))
        return false;
    value = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
            return false;
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        // Overflow is refused before it happens: value * 10 + digit exceeds maximum exactly when
        // value > (maximum - digit) / 10 under integer division. With maximum 10, "10" passes (1 >
        // 1 is false) and "11" fails (1 > 0).
        if (value > (maximum - digit) / 10)
            return false;
        value = value * 10 + digit;
    }
    return true;
}

bool ParseDifficulty(const std::string& text, int& difficulty)
{
    const bool negative = !text.empty() && text[0] == '-';
    std::uint64_t magnitude = 0;
    // The magnitude is capped at 10 and "-0" is refused, so "-", "-0" and "--1" fail here; "-3"
    // parses but then fails the range check below.
    if (!ParseNumber(negative ? text.substr(1) : text, 10, magnitude) || (negative && magnitude == 0))
        return false;
    difficulty = negative ? -static_cast<int>(magnitude) : static_cast<int>(magnitude);
    return HighScoreTable::IsValidDifficulty(difficulty);
}

template <std::size_t N> bool ParseName(const std::string& text, const char* const (&names)[N], int& index)
{
    // Matching is exact and case-sensitive.
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i])
        {
            index = static_cast<int>(i);
            return true;
        }
    return false;
}

std::vector<std::string> SplitFields(const std::string& line)
{
    // Each space starts a new field: "a b" gives two fields, "a  b" gives three with an empty
    // middle one, and an empty line gives one empty field. Stray spaces therefore change the count
    // that Read checks.
    std::vector<std::string> fields(1);
    for (char c : line)
    {
        if (c == ' ')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

bool IsLeapYear(unsigned year)
{
    // The Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}
} // namespace

std::size_t HighScoreTable::ListIndex(int difficulty, bool hardcore)
{
    // Each difficulty takes two lists, default then hardcore: -2 default is 0, -2 hardcore is 1, 3
    // hardcore is 11. The difficulty must already have been checked.
    return static_cast<std::size_t>(difficulty - lowestDifficulty) * 2 + (hardcore ? 1 : 0);
}

const std::vector<HighScoreEntry>& HighScoreTable::GetGames(int difficulty, bool hardcore) const
{
    // A shared empty list lets an out-of-range difficulty still be answered by reference.
    static const std::vector<HighScoreEntry> none;
    return IsValidDifficulty(difficulty) ? lists[ListIndex(difficulty, hardcore)] : none;
}

int HighScoreTable::Enter(int difficulty, bool hardcore, const HighScoreEntry& game)
{
    if (!IsValidDifficulty(difficulty))
        return 0;
    std::vector<HighScoreEntry>& games = lists[ListIndex(difficulty, hardcore)];
    std::size_t place = 0;
    // place counts the games that score at least as much, so ties land below: with 500, 400, 400
    // kept, another 400 goes in at index 3 and takes place 4.
    while (place < games.size() && games[place].score >= game.score)
        ++place;
    // When all ten kept games are at least as good, place reaches 10 and nothing is inserted.
    if (place >= placesPerList)
        return 0;
    auto entered = games.insert(games.begin() + static_cast<std::ptrdiff_t>(place), game);
    // A day the system could not tell is kept as unknown, so the file stays readable.
    if (!IsValidDate(entered->date))
        entered->date.clear();
    // At most one game was added, so trimming to ten drops only the previous tenth.
    if (games.size() > placesPerList)
        games.resize(placesPerList);
    return static_cast<int>(place) + 1;
}

bool HighScoreTable::IsEmpty() const
{
    for (const auto& games : lists)
        if (!games.empty())
            return false;
    return true;
}

void HighScoreTable::Clear()
{
    for (auto& games : lists)
        games.clear();
}

std::string HighScoreTable::Write() const
{
    std::string text = std::string(header) + "\n";
    // Lists go by difficulty ascending, default before hardcore, each best first. Every line, the
    // last included, ends with a newline, which Read requires.
    for (int difficulty = lowestDifficulty; difficulty <= highestDifficulty; ++difficulty)
        for (int mode = 0; mode < 2; ++mode)
            for (const HighScoreEntry& game : lists[ListIndex(difficulty, mode == 1)])
                text += std::to_string(difficulty) + " " + modeNames[mode] + " " +
                        std::to_string(game.score) + " " + outcomeNames[static_cast<int>(game.outcome)] +
                        " " + std::to_string(game.bonus) + " " +
                        (game.date.empty() ? unknownDate : game.date) + "\n";
    return text;
}

std::string HighScoreTable::Ordinal(int place)
{
    const char* suffix = "th";
    // Endings 11, 12 and 13, in any hundred (111, 212), take "th"; otherwise the last digit
    // decides: 21st, 102nd, 33rd, 40th.
    if (place % 100 < 11 || place % 100 > 13)
    {
        if (place % 10 == 1)
            suffix = "st";
        else if (place % 10 == 2)
            suffix = "nd";
        else if (place % 10 == 3)
            suffix = "rd";
    }
    return std::to_string(place) + suffix;
}

bool HighScoreTable::IsValidDate(const std::string& date)
{
    // Length and dash positions are checked first, so the part reads below stay within the string.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-')
        return false;
    std::uint64_t year = 0, month = 0, day = 0;
    // Fixed widths: each part may start with a zero here, unlike the other numbers.
    const auto part = [&date](std::size_t at, std::size_t length, std::uint64_t& value)
    {
        value = 0;
        for (std::size_t i = at; i < at + length; ++i)
        {
            if (date[i] < '0' || date[i] > '9')
                return false;
            value = value * 10 + static_cast<std::uint64_t>(date[i] - '0');
        }
        return true;
    };
    if (!part(0, 4, year) || !part(5, 2, month) || !part(8, 2, day))
        return false;
    // Four digits cap the year at 9999. The month is range-checked before daysIn is indexed, so
    // month - 1 is 0 to 11.
    if (year < 1970 || month < 1 || month > 12 || day < 1)
        return false;
    static const unsigned daysIn[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // February gains a day in leap years: 2024-02-29 passes, 2023-02-29 fails.
    const unsigned last = daysIn[month - 1] + (month == 2 && IsLeapYear(static_cast<unsigned>(year)) ? 1 : 0);
    return day <= last;
}

bool HighScoreTable::Read(const std::string& text, std::string& error)
{
    error.clear();
    if (text.size() > maximumTextBytes)
    {
        error = "larger than " + std::to_string(maximumTextBytes) + " bytes";
        return false;
    }
    // Lines are parsed into a separate table and copied into *this only at the end, so any refusal
    // leaves this table as it was.
    HighScoreTable read;
    std::size_t start = 0;
    for (int number = 1; start < text.size(); ++number)
    {
        const std::size_t end = text.find('\n', start);
        const std::string where = "line " + std::to_string(number) + ": ";
        // A last line without a newline is refused, even when all its fields are complete.
        if (end == std::string::npos)
        {
            error = where + "no line end (the file is cut short)";
            return false;
        }
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (number == 1)
        {
            if (line != header)
            {
                error = where + "not a high-score table of this version";
                return false;
            }
            continue;
        }
        const std::vector<std::string> fields = SplitFields(line);
        if (fields.size() != 6)
        {
            error = where + "expected 6 fields separated by single spaces, found " +
                    std::to_string(fields.size());
            return false;
        }
        int difficulty = 0, mode = 0, outcome = 0;
        std::uint64_t score = 0, bonus = 0;
        // The checks run in field order and stop at the first failure. A bonus must be no larger
        // than the score and needs the Dreadnought eliminated.
        if (!ParseDifficulty(fields[0], difficulty))
            error = "difficulty is not a whole number from -2 to 3";
        else if (!ParseName(fields[1], modeNames, mode))
            error = "mode is neither \"default\" nor \"hardcore\"";
        else if (!ParseNumber(fields[2], UINT32_MAX, score))
            error = "score is not a whole number from 0 to 4294967295";
        else if (!ParseName(fields[3], outcomeNames, outcome))
            error = "outcome is not \"eliminated\", \"escaped\" or \"nolives\"";
        else if (!ParseNumber(fields[4], UINT32_MAX, bonus))
            error = "bonus is not a whole number from 0 to 4294967295";
        else if (bonus > score)
            error = "bonus is larger than the score it is part of";
        else if (bonus != 0 && static_cast<GameOutcome>(outcome) != GameOutcome::DreadnoughtEliminated)
            error = "a bonus without the Dreadnought eliminated";
        else if (fields[5] != unknownDate && !IsValidDate(fields[5]))
            error = "date is neither a calendar date written YYYY-MM-DD nor \"-\"";
        // error was cleared at the start, and any earlier line's error has already returned, so a
        // non-empty error here belongs to this line.
        if (!error.empty())
        {
            error = where + error;
            return false;
        }
        std::vector<HighScoreEntry>& games = read.lists[ListIndex(difficulty, mode == 1)];
        if (games.size() == placesPerList)
        {
            error =
                where + "more than " + std::to_string(placesPerList) + " games of one difficulty and mode";
            return false;
        }
        // Equal scores may follow one another, as Enter keeps ties; only a higher score below a
        // lower one is refused. Lists may appear in any order across the file, since only the
        // order within one list is checked.
        if (!games.empty() && games.back().score < score)
        {
            error = where + "a better game below a worse one";
            return false;
        }
        HighScoreEntry game;
        game.score = static_cast<std::uint32_t>(score);
        game.outcome = static_cast<GameOutcome>(outcome);
        game.bonus = static_cast<std::uint32_t>(bonus);
        game.date = fields[5] == unknownDate ? std::string() : fields[5];
        games.push_back(game);
    }
    // Empty text never enters the loop, so it is refused here; a header line alone, with its
    // newline, reads as an empty table.
    if (text.empty())
    {
        error = "empty";
        return false;
    }
    *this = read;
    return true;
}
