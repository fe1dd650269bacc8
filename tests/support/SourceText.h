// Reads the game's sources as the source-rule tests see them: every C++ file under a folder, and its text
// with comments (and, if asked, literals) blanked out so that a rule matches code only.
#pragma once

#include <string>
#include <vector>

namespace lumora_test
{
struct SourceFile
{
    // Relative to the source tree, for example "game/world/World.cpp".
    std::string name;
    std::string text;
};

// Every .h, .hpp, .inl, .cc and .cpp file under folder (relative to the source tree), in a stable order.
std::vector<SourceFile> ReadSources(const std::string& folder);

// Blanks out comments, and string and character literals unless keepLiterals, keeping every line break
// so that line numbers stay right.
std::string StripComments(const std::string& source, bool keepLiterals);

// The line of position offset in text, from 1.
int LineOf(const std::string& text, std::size_t offset);
} // namespace lumora_test
