// Command-line switches, help text and the parameter echo.
#include "engine/frame/ApplicationParameters.h"

#include "engine/system/EventLogger.h"

#include <strings.h>

namespace lumora
{
// A null argv forces argc to 0, so Has, GetOperand and GetArgument then see an empty command line
// and never index argv.
ApplicationParameters::ApplicationParameters(int argc_, char** argv_)
    : argc(argv_ != nullptr ? argc_ : 0), argv(argv_)
{
}

// Starts at 1 to skip the program name; strcasecmp makes "/WINDOW" match "/window", and null
// entries are skipped.
bool ApplicationParameters::Has(const char* name) const
{
    for (int i = 1; i < argc; ++i)
    {
        if (argv[i] != nullptr && strcasecmp(argv[i], name) == 0)
            return true;
    }
    return false;
}

bool ApplicationParameters::IsKnownSwitch(const char* argument)
{
    // The fixed list used to tell a switch from an operand; any other text, including a path
    // starting with '/', is not a switch.
    static const char* const switches[] = {"/help",        "/utility",       "/pause",  "/verbose",
                                           "/profile",     "/nosound",       "/window", "/720",
                                           "/fontconvert", "/spriteconvert", "/replay", "/recorddemo"};
    if (argument == nullptr)
        return false;
    for (const char* name : switches)
    {
        if (strcasecmp(argument, name) == 0)
            return true;
    }
    return false;
}

const char* ApplicationParameters::GetOperand(const char* name) const
{
    // The bound i + 1 < argc leaves out the last argument, which has nothing after it. With "game
    // /replay /window" the operand of "/replay" is null, since "/window" is a switch; with "game
    // /replay /demo.rec" it is "/demo.rec". Only the first match is looked at, because it returns
    // either way.
    for (int i = 1; i + 1 < argc; ++i)
    {
        if (strcasecmp(argv[i], name) == 0)
            return IsKnownSwitch(argv[i + 1]) ? nullptr : argv[i + 1];
    }
    return nullptr;
}

// Index 0 is the program name itself, which Has and GetOperand skip.
const char* ApplicationParameters::GetArgument(int index) const
{
    if (index < 0 || index >= argc)
        return nullptr;
    return argv[index];
}

void ApplicationParameters::PrintHelp() const
{
    std::ostream& out = EventLogger::Get().Stream();
    out << "\nCommand Line Help:\n"
        << "\n"
        << "    /window        Displays the game in a window\n"
        << "    /720           Forces 720p resolution for video recording (1280x720)\n"
        << "    /nosound       Disables sound and music\n"
        << "\n"
        << "    /help          Displays this help in the console (blocks starting of game)\n"
        << "\n"
        << "    /utility       Starts in utility mode. Displays a console and blocks\n"
        << "                   starting of the game\n"
        << "    /pause         Console pauses requiring a keypress, even if no error\n"
        << "\n"
        << "The following are only available when in Utility Mode (/utility parameter)\n"
        << "\n"
        << "    /fontconvert   <source path> <destination name> <character height>\n"
        << "                   Creates a font image (png) and glyph data file (gly) in the\n"
        << "                   fonts resource folder\n"
        << "                   Source Path:      Full path to a TTF (TrueType Font) File\n"
        << "                   Destination Name: Name for font to be created\n"
        << "                   Character Height: Height of characters in pixels\n"
        << "    /spriteconvert <source path> <destination name>\n"
        << "                   Converts a set of bitmap images into a spriteset (spr) file\n"
        << "                   in the sprites resource folder\n"
        << "                   Source Path:      Full path to a set of PNG or TGA files"
        << "                                     (e.g. \"c:\\pics\\test_*.png\")\n"
        << "                                     MUST NOT CONTAIN A WILDCARD OR FILENAME\n"
        << "                   Destination Name: Name for spriteset to be created\n"
        << "\n";
}

void ApplicationParameters::PrintParameters() const
{
    std::ostream& out = EventLogger::Get().Stream();
    out << "\nApplication Command Line Parameters:\n";
    // Echoes every argument after the program name on its own indented line; a null entry prints
    // as an empty one.
    for (int i = 1; i < argc; ++i)
        out << "  " << (argv[i] != nullptr ? argv[i] : "") << "\n";
    out << "\n";
}
} // namespace lumora
