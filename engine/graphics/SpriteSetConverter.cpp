// Placeholder until the sprite set writer exists.
#include "engine/graphics/SpriteSetConverter.h"

#include "engine/system/EventLogger.h"

namespace lumora
{
SpriteSetConverter::SpriteSetConverter(std::string sourcePattern_, std::string destinationPath_)
    : sourcePattern(std::move(sourcePattern_)), destinationPath(std::move(destinationPath_))
{
}

bool SpriteSetConverter::Convert()
{
    EventLogger::Get().Stream() << "SpriteSetConverter::Convert: not available in this build\n";
    return false;
}
} // namespace lumora
