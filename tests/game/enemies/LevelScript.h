// The level's script read from tests/data/level/script.txt, a copy kept apart from the game's own table so
// that a slip in either shows up as a difference.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace enemies_test
{
struct ScriptRow
{
    int line = 0;
    float second = 0.0f;
    // "I", "M", "IS", "MS", "B", "T", "D", "N" (waves), "R" (rock fields) or "S" (boss commands).
    std::string kind;
    // Waves.
    unsigned count = 0;
    float duration = 0.0f;
    float xMin = 0.0f;
    float xMax = 0.0f;
    // Rock fields; duration above is the field's.
    float interval = 0.0f;
    float scaleMin = 0.0f;
    float scaleMax = 0.0f;
    // Boss commands.
    unsigned attackKind = 0;

    bool IsWave() const { return kind != "R" && kind != "S"; }
};

// Every row of the script, in order; a line that does not parse fails the calling test.
inline std::vector<ScriptRow> ReadLevelScript()
{
    std::vector<ScriptRow> rows;
    const std::string path = std::string(QUORVANE_TESTDATA_DIR) + "/level/script.txt";
    std::ifstream file(path);
    if (!file)
    {
        ADD_FAILURE() << "cannot read " << path;
        return rows;
    }
    std::string text;
    int line = 0;
    while (std::getline(file, text))
    {
        ++line;
        if (text.empty() || text[0] == '#')
            continue;
        ScriptRow row;
        row.line = line;
        std::istringstream words(text);
        const bool head = static_cast<bool>(words >> row.second >> row.kind);
        std::string rest;
        std::getline(words, rest);
        char tail = 0;
        bool parsed = false;
        if (row.kind.size() > 1 && row.kind[0] == 'S' && row.kind != "S")
        {
            parsed = std::sscanf(row.kind.c_str() + 1, "%u%c", &row.attackKind, &tail) == 1 && rest.empty();
            row.kind = "S";
        }
        else if (row.kind == "R")
            parsed = std::sscanf(rest.c_str(), " %fs every %fs scale %f-%f %c", &row.duration, &row.interval,
                                 &row.scaleMin, &row.scaleMax, &tail) == 4;
        else
            parsed = std::sscanf(rest.c_str(), " %u/%fs %f-%f %c", &row.count, &row.duration, &row.xMin,
                                 &row.xMax, &tail) == 4;
        if (!head || !parsed)
        {
            ADD_FAILURE() << path << ":" << line << ": cannot read \"" << text << "\"";
            continue;
        }
        rows.push_back(row);
    }
    return rows;
}
} // namespace enemies_test
