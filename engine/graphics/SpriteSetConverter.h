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

    // Progress and failures go to the event log.
    bool Convert();

private:
    std::string sourcePattern;
    std::string destinationPath;
};
} // namespace lumora
