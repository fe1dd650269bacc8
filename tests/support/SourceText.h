// Reading the project's own sources in tests that enforce rules over them: comments blanked out, and the
// C++ files of a folder listed.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace lumora_test
{
// Blanks out comments, and string and character literals unless keepLiterals, keeping every line break
// so that line numbers stay right.
std::string StripComments(const std::string& source, bool keepLiterals);

// Every C++ source or header under folder, in a stable order.
std::vector<std::filesystem::path> ListSourceFiles(const std::filesystem::path& folder);

// The whole file; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& path);
struct SourceFile
{
    // Relative to the source tree, for example "game/level/World.cpp".
    std::string name;
    std::string text;
};

// Every .h, .hpp, .inl, .cc and .cpp file under folder (relative to the source tree), in a stable order.
std::vector<SourceFile> ReadSources(const std::string& folder);

// The line of position offset in text, from 1.
int LineOf(const std::string& text, std::size_t offset);
} // namespace lumora_test
