// Utility mode's batch commands.
#include "engine/frame/BatchUtilities.h"

#include "engine/frame/ApplicationParameters.h"
#include "engine/graphics/SpriteSetConverter.h"
#include "engine/resources/FontConverter.h"
#include "engine/system/EventLogger.h"
#include "engine/system/ResourceLocator.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <strings.h>
#include <utility>

namespace lumora
{
namespace
{
// The operand `distance` places after index, or null when it is missing or is another switch. Paths
// start with '/' here, so only the program's own switches count as switches ("/font.ttf" is a path).
const char* Operand(const ApplicationParameters& parameters, int index, int distance)
{
    const char* argument = parameters.GetArgument(index + distance);
    if (argument == nullptr || ApplicationParameters::IsKnownSwitch(argument))
        return nullptr;
    return argument;
}

// Like atoi, but a number outside int's range (undefined for atoi) reads as 0, i.e. not a height.
int ParseHeight(const char* text)
{
    errno = 0;
    const long value = std::strtol(text, nullptr, 10);
    if (errno == ERANGE || value > INT_MAX || value < INT_MIN)
        return 0;
    return static_cast<int>(value);
}

// A destination name is a file name inside the resource folder: "../" would let a conversion replace
// files anywhere the user may write.
bool StaysInsideFolder(const std::string& name)
{
    if (name.empty())
        return false;
    std::size_t start = 0;
    while (start <= name.size())
    {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        if (name.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}
} // namespace

void BatchUtilities::AddCommand(const std::string& name, int operandCount, Command run)
{
    commands.push_back({name, operandCount, std::move(run)});
}

BatchUtilities& BatchUtilities::Get()
{
    static BatchUtilities instance;
    return instance;
}

bool BatchUtilities::Run(const ApplicationParameters& parameters)
{
    std::ostream& log = EventLogger::Get().Stream();
    log << "Processing Batch Utility Command Line Parameters\n";
    for (int i = 1; i < parameters.GetCount(); ++i)
    {
        const char* argument = parameters.GetArgument(i);
        if (argument == nullptr)
            continue;
        if (strcasecmp(argument, "/fontconvert") == 0)
        {
            const char* source = Operand(parameters, i, 1);
            const char* destination = Operand(parameters, i, 2);
            const char* heightText = Operand(parameters, i, 3);
            if (source == nullptr || destination == nullptr || heightText == nullptr)
            {
                log << "** Font Convert failed. Option must be followed by <source path> <destination name> "
                       "<character height>.\n";
                return false;
            }
            const int height = ParseHeight(heightText);
            // A negative height is no more a character height than 0 is.
            if (height <= 0)
            {
                log << "** Font Convert failed. Option must be followed by <source path> <destination name> "
                       "<character height (INTEGER)>.\n";
                return false;
            }
            if (!StaysInsideFolder(destination))
            {
                log << "** Font Convert failed. The destination name must name a file inside the fonts "
                       "folder: "
                    << destination << "\n";
                return false;
            }
            if (!FontConverter::Convert(source, destination, height))
                return false;
        }
        else if (strcasecmp(argument, "/spriteconvert") == 0)
        {
            const char* source = Operand(parameters, i, 1);
            const char* destination = Operand(parameters, i, 2);
            if (source == nullptr || destination == nullptr)
            {
                log << "** Spriteset Convert failed. Option must be followed by <source path> <destination "
                       "name>.\n";
                return false;
            }
            if (!StaysInsideFolder(destination))
            {
                log << "** Spriteset Convert failed. The destination name must name a file inside the "
                       "sprites "
                       "folder: "
                    << destination << "\n";
                return false;
            }
            // "Sprites" is the folder the sprite registry reads from.
            const std::string path = ResourceLocator("Sprites").GetPath() + destination + "." + "spr";
            if (!SpriteSetConverter(source, path).Convert())
                return false;
        }
        for (const GameCommand& command : commands)
        {
            if (strcasecmp(argument, command.name.c_str()) != 0)
                continue;
            std::vector<std::string> operands;
            for (int k = 1; k <= command.operandCount; ++k)
            {
                const char* operand = Operand(parameters, i, k);
                if (operand == nullptr)
                {
                    log << "** " << command.name << " failed. Option must be followed by "
                        << command.operandCount << " operand(s).\n";
                    return false;
                }
                operands.emplace_back(operand);
            }
            if (!command.run(operands))
                return false;
        }
    }
    return true;
}
} // namespace lumora
