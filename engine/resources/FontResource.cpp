// The font registry: one bitmap font per identifier, falling back to the built-in font.
#include "engine/resources/FontResource.h"

#include "engine/resources/DefaultFontData.h"
#include "engine/resources/FontCacheFile.h"
#include "engine/resources/IResourceLoadEvent.h"
#include "engine/resources/TextRenderer.h"
#include "engine/system/EventLogger.h"
#include "engine/system/ResourceLocator.h"

namespace lumora
{
FontResource::FontResource() : folder(ResourceLocator("fonts").GetPath())
{
}

FontResource::~FontResource() = default;

const BitmapFont& FontResource::GetDefaultFont()
{
    // A function-local static, so it is decoded once, on the first call, and every later call
    // returns the same object. If decoding fails, the error is logged and whatever LoadFromMemory
    // left in decoded is kept for the rest of the run, with no retry.
    static const BitmapFont font = []
    {
        BitmapFont decoded;
        std::string error;
        FontCacheFile file;
        if (!file.LoadFromMemory(decoded, defaultfont::kImage, defaultfont::kImageSize, defaultfont::kGlyphs,
                                 defaultfont::kGlyphsSize, error))
            EventLogger::Get().Stream() << "FontResource::GetDefaultFont: " << error << "\n";
        return decoded;
    }();
    return font;
}

void FontResource::AllocateIdentifiers(unsigned int count)
{
    // Every loaded font is destroyed here, so references taken from GetFont become invalid. Slot 0
    // gets a copy of the default font. The other slots hold an empty BitmapFont, not the default
    // font, until Load fills them.
    table.clear();
    table.reserve(count);
    for (unsigned int i = 0; i < count; ++i)
        table.push_back(i == 0 ? std::make_unique<BitmapFont>(GetDefaultFont())
                               : std::make_unique<BitmapFont>());
}

void FontResource::SetLoadingView(IView* view, std::function<void()> present)
{
    loadingView = view;
    presentFrame = std::move(present);
}

void FontResource::Load(IResourceLoadEvent& listener, unsigned int id, const char* name)
{
    if (name == nullptr)
        name = "";
    // The listener is told and the frame is presented before the id is checked, so a rejected id
    // still shows on the loading screen.
    listener.OnResourceLoading(loadingView, name);
    if (presentFrame)
        presentFrame();
    std::ostream& log = EventLogger::Get().Stream();
    // An id beyond the table is only logged. The slot is untouched and OnFontLoaded is not called.
    if (id >= table.size())
    {
        log << "Unable to load font resource \"" << name << "\" (id " << id
            << "). Fonts array allocation not sufficient (size: " << table.size()
            << "). Ensure AllocateIdentifiers called with maximum font ID.\n";
        return;
    }
    // With a folder of "fonts/" and a name of "title", the two paths are "fonts/title.png" and
    // "fonts/title.gly". The name is appended to the folder as it stands, so the folder must end
    // in a separator.
    const std::string imagePath = folder + name + "." + "png";
    const std::string glyphPath = folder + name + "." + "gly";
    log << "Loading Font Image and Glyphs: \n  " << imagePath << "\n  " << glyphPath << "\n";
    // The load goes into a fresh font, so a load that fails partway never leaves a half-filled
    // font in the slot.
    auto font = std::make_unique<BitmapFont>();
    std::string error;
    FontCacheFile file;
    if (file.Load(*font, imagePath, glyphPath, error))
    {
        log << " - OK\n";
        table[id] = std::move(font);
    }
    else
    {
        log << " - FAILED: " << error << "\n"
            << "   Using default font instead.\n";
        // A failure replaces whatever the slot held before, including a font loaded earlier, with
        // a copy of the default font.
        table[id] = std::make_unique<BitmapFont>(GetDefaultFont());
    }
    // Called after both success and fallback, so the listener sees one call for each font id that
    // is in range.
    listener.OnFontLoaded(name);
}

const BitmapFont& FontResource::GetFont(int fontId) const
{
    // With a table of 3, the ids 0 to 2 index the table, while -1 or 3 get the default font.
    if (fontId < 0 || static_cast<std::size_t>(fontId) >= table.size())
        return GetDefaultFont();
    return *table[static_cast<std::size_t>(fontId)];
}

void FontResource::MeasureText(int fontId, float characterSize, const char* text, float& width, float& height)
{
    // A null text is measured as an empty string.
    TextRenderer::MeasureText(GetFont(fontId), characterSize, text ? std::string(text) : std::string(), width,
                              height);
}

void FontResource::DrawText(int fontId, float size, float x, float y, float w, float h,
                            const std::string& text, int alignment, Colour colour)
{
    TextRenderer::DrawText(GetFont(fontId), size, x, y, w, h, text, alignment, colour);
}

void FontResource::DrawTextWithCaret(int fontId, float size, float x, float y, float w, float h,
                                     const std::string& text, int alignment, Colour colour)
{
    TextRenderer::DrawTextWithCaret(GetFont(fontId), size, x, y, w, h, text, alignment, colour);
}
} // namespace lumora
