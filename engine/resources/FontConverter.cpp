// The "/fontconvert" utility: TrueType font in, font image and glyph file out.
#include "engine/resources/FontConverter.h"

#include "engine/resources/BitmapFont.h"
#include "engine/resources/FontCacheFile.h"
#include "engine/resources/FontRasteriser.h"
#include "engine/system/EventLogger.h"
#include "engine/system/ResourceLocator.h"

namespace lumora
{
bool FontConverter::Convert(const std::string& sourcePath, const std::string& destinationName,
                            int characterHeight)
{
    // The fonts folder comes from ResourceLocator; all logging, rendering and writing happen in
    // ConvertInto.
    return ConvertInto(ResourceLocator("fonts").GetPath(), sourcePath, destinationName, characterHeight);
}

bool FontConverter::ConvertInto(const std::string& folder, const std::string& sourcePath,
                                const std::string& destinationName, int characterHeight)
{
    std::ostream& log = EventLogger::Get().Stream();
    log << "\nConverting font:\nFrom: " << sourcePath << "\nTo: " << destinationName
        << "\nCharacter Height: " << characterHeight << "\n";
    BitmapFont font;
    std::string error;
    // On failure Render leaves its reason in error, which is logged under the fixed failure line,
    // and no file is written.
    if (!FontRasteriser::Render(sourcePath, characterHeight, font, error))
    {
        log << " - FAILED loading TTF file!\n";
        log << "FontConverter::Convert: " << error << "\n";
        return false;
    }
    // The folder is joined without a separator, so it must end in '/': folder "fonts/" and name
    // "Small" give "fonts/Small.png" and "fonts/Small.gly".
    const std::string imagePath = folder + destinationName + "." + "png";
    const std::string glyphPath = folder + destinationName + "." + "gly";
    FontCacheFile file;
    // Write replaces both files or neither, so a failure here keeps any earlier pair intact.
    if (!file.Write(font, imagePath, glyphPath, error))
    {
        log << " - FAILED: " << error;
        return false;
    }
    log << " - OK";
    return true;
}
} // namespace lumora
