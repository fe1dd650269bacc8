// Converts a numbered set of TGA or PSP pictures into one sprite set file, one shape per picture in name
// order.
#include "engine/graphics/SpriteSetConverter.h"

#include "engine/graphics/BitmapImage.h"
#include "engine/graphics/BitmapImageLoader_PSP.h"
#include "engine/graphics/BitmapImageLoader_TGA.h"
#include "engine/graphics/OpenGLSpriteSetLoader.h"
#include "engine/graphics/SpriteSetWriter.h"
#include "engine/system/EventLogger.h"
#include "engine/system/PlatformCompatibleDirectoryListing.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <vector>

namespace lumora
{
namespace
{
// The names (last path component only) of the entries the pattern matches: the folder part is taken
// literally, wildcards apply to the last part only, and only "." and ".." are left out.
std::vector<std::string> ListMatchingNames(const std::string& pattern)
{
    std::vector<std::string> names;
    PlatformCompatibleDirectoryListing listing(pattern);
    std::string name;
    while (listing.Next(name))
        names.push_back(name);
    return names;
}

// True when path ends with "." and the extension, compared without regard to case.
bool HasExtension(const std::string& path, const char* extension)
{
    const std::size_t length = std::strlen(extension);
    if (path.size() < length + 1 || path[path.size() - length - 1] != '.')
        return false;
    return strcasecmp(path.c_str() + path.size() - length, extension) == 0;
}
} // namespace

SpriteSetConverter::SpriteSetConverter(std::string sourcePattern_, std::string destinationPath_)
    : sourcePattern(std::move(sourcePattern_)), destinationPath(std::move(destinationPath_))
{
}

bool SpriteSetConverter::Convert()
{
    std::ostream& log = EventLogger::Get().Stream();
    log << "\nConverting sprites:\nFrom: " << sourcePattern << "\nTo: " << destinationPath << "\n";

    std::vector<std::string> names = ListMatchingNames(sourcePattern);
    if (names.empty())
    {
        // An empty set is one the game refuses: it must not replace a good one.
        log << " - FAILED: no file matches " << sourcePattern << "\n";
        return false;
    }
    if (names.size() > static_cast<std::size_t>(OpenGLSpriteSetLoader::kMaximumShapes))
    {
        log << " - FAILED: " << names.size() << " pictures match; a sprite set holds at most "
            << OpenGLSpriteSetLoader::kMaximumShapes << " shapes\n";
        return false;
    }
    // Shape numbers follow the byte order of the names: capitals before lower case, "frame10" before
    // "frame2".
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b)
              { return std::strcmp(a.c_str(), b.c_str()) < 0; });
    const std::size_t slash = sourcePattern.find_last_of('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : sourcePattern.substr(0, slash + 1);

    // The set is built beside the destination and replaces it only once every picture is in, so a failed
    // conversion leaves the previous set as it was.
    std::string temporaryPath = destinationPath + ".tmp-XXXXXX";
    const int descriptor = ::mkostemp(&temporaryPath[0], O_CLOEXEC);
    if (descriptor < 0)
    {
        log << " - FAILED creating destination file: " << destinationPath << " (" << std::strerror(errno)
            << ")\n";
        return false;
    }
    // Readable by everyone, as the game's other resources are: the temporary file starts private.
    ::fchmod(descriptor, 0644);
    ::close(descriptor);
    struct RemoveUnlessKept
    {
        const std::string& path;
        bool keep = false;
        ~RemoveUnlessKept()
        {
            if (!keep)
                ::unlink(path.c_str());
        }
    } temporary{temporaryPath};

    SpriteSetWriter writer;
    if (!writer.Create(temporaryPath))
    {
        log << " - FAILED creating destination file: " << destinationPath << "\n";
        return false;
    }

    for (const std::string& name : names)
    {
        const std::string picturePath = folder + name;
        log << " - Loading: " << picturePath << "\n";
        BitmapImage image;
        if (HasExtension(picturePath, "tga"))
        {
            if (!BitmapImageLoader_TGA().Load(picturePath, image))
            {
                log << " - FAILED reading source file (TGA)!\n";
                return false;
            }
        }
        else if (HasExtension(picturePath, "psp"))
        {
            if (!BitmapImageLoader_PSP().Load(picturePath, image))
            {
                log << " - FAILED reading source file (PSP)!\n";
                return false;
            }
        }
        else
        {
            log << " - Invalid file format - must be TGA or PSP!\n";
            return false;
        }
        if (!image.HasAlpha())
        {
            log << "Image was not 4 bytes per pixel therefore cannot be used as a shape\n";
            return false;
        }
        if (!writer.WriteShape(image))
        {
            log << " - FAILED writing to destination file!\n";
            return false;
        }
        if (writer.GetDecodedPixels() > OpenGLSpriteSetLoader::kMaximumPixels)
        {
            log << " - FAILED: the shapes up to this picture hold " << writer.GetDecodedPixels()
                << " pixels; a sprite set holds at most " << OpenGLSpriteSetLoader::kMaximumPixels << "\n";
            return false;
        }
    }

    if (!writer.Complete())
    {
        log << " - FAILED completing and closing destination file!\n";
        return false;
    }
    if (std::rename(temporaryPath.c_str(), destinationPath.c_str()) != 0)
    {
        log << " - FAILED replacing " << destinationPath << ": " << std::strerror(errno) << "\n";
        return false;
    }
    temporary.keep = true;
    return true;
}
} // namespace lumora
