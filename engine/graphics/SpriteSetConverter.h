// Converts a numbered set of TGA or PSP pictures into one sprite set file.
#pragma once

#include <string>

namespace lumora
{
class SpriteSetConverter
{
public:
    SpriteSetConverter(std::string sourcePattern, std::string destinationPath);
    virtual ~SpriteSetConverter() = default;

    // Loads every picture the pattern's last component matches (shell wildcards; the folder part is
    // taken literally, and names starting with '.' match like any other), in byte order of the names, and
    // writes them as shapes 0, 1, ... to exactly the destination path. TGA and PSP pictures with alpha only.
    // The destination is replaced only when every picture converted into a set the game accepts; a pattern
    // matching nothing, a bad picture or a set over the loader's budget fails and leaves it untouched.
    // Progress and failures go to the event log.
    bool Convert();

private:
    std::string sourcePattern;
    std::string destinationPath;
};
} // namespace lumora
