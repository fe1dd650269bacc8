// Placeholder until the font module exists.
#include "engine/resources/FontConverter.h"

#include "engine/system/EventLogger.h"

namespace lumora
{
bool FontConverter::Convert(const std::string&, const std::string&, int)
{
    EventLogger::Get().Stream() << "FontConverter::Convert: not available in this build\n";
    return false;
}
} // namespace lumora
