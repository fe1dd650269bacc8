// Feeds arbitrary bytes to the high-score table reader as a pilot's file. What it accepts must write out,
// read back and write again to the same text, and a game entered into it must still leave a readable table.
#include "game/flow/HighScoreTable.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    HighScoreTable table;
    std::string error;
    if (!table.Read(input, error))
    {
        // A refusal always says why, and leaves the table as it was.
        if (error.empty() || !table.IsEmpty())
            __builtin_trap();
        return 0;
    }
    const std::string written = table.Write();
    HighScoreTable again;
    if (!again.Read(written, error) || again.Write() != written)
        __builtin_trap();

    HighScoreEntry game;
    game.score = size > 0 ? data[0] * 1000u : 0u;
    game.outcome = GameOutcome::DreadnoughtEliminated;
    game.bonus = game.score / 2;
    game.date = "2026-03-14";
    const int difficulty = size > 1 ? static_cast<int>(data[1] % 6) - 2 : 0;
    again.Enter(difficulty, size > 2 && (data[2] & 1) != 0, game);
    if (again.GetGames(difficulty, size > 2 && (data[2] & 1) != 0).size() > HighScoreTable::placesPerList)
        __builtin_trap();
    HighScoreTable third;
    if (!third.Read(again.Write(), error))
        __builtin_trap();
    return 0;
}
