// Renders a TrueType font into the engine's font image and glyph file.
#pragma once

#include <string>

namespace lumora
{
class FontConverter
{
public:
    // Writes <fonts folder>/<destinationName>.png and .gly; progress and failures go to the event log.
    static bool Convert(const std::string& sourcePath, const std::string& destinationName,
                        int characterHeight);
    // The same into a given folder (ending in '/').
    static bool ConvertInto(const std::string& folder, const std::string& sourcePath,
                            const std::string& destinationName, int characterHeight);
};
} // namespace lumora
