// The font registry owned by the display manager, and the text drawing it offers the display.
#pragma once

#include "engine/graphics/Colour.h"
#include "engine/resources/BitmapFont.h"
#include "engine/resources/IFontResource.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lumora
{
class IView;

class FontResource : public IFontResource
{
public:
    // The folder is "fonts" beside the executable's folder.
    FontResource();
    ~FontResource() override;

    void AllocateIdentifiers(unsigned int count) override;
    void Load(IResourceLoadEvent& listener, unsigned int id, const char* name) override;
    void MeasureText(int fontId, float characterSize, const char* text, float& width, float& height) override;

    // Set by the display manager: the view handed to the listener, and the step that processes window
    // events and presents the frame before each load.
    void SetLoadingView(IView* view, std::function<void()> presentFrame);
    // Replaces the folder (ending in '/'), for tools and tests.
    void SetFolder(const std::string& path) { folder = path; }
    const std::string& GetFolder() const { return folder; }

    // Text in the font of fontId (the default font when the id is outside the table) at size units per
    // character height, inside the box (x, y, w, h), with the TextAlignment bits.
    void DrawText(int fontId, float size, float x, float y, float w, float h, const std::string& text,
                  int alignment, Colour colour);
    void DrawTextWithCaret(int fontId, float size, float x, float y, float w, float h,
                           const std::string& text, int alignment, Colour colour);

    // The font of fontId, or the default font when the id is outside the table.
    const BitmapFont& GetFont(int fontId) const;
    unsigned int GetSize() const { return static_cast<unsigned int>(table.size()); }

    // The built-in font, decoded from the engine's embedded copy on first use.
    static const BitmapFont& GetDefaultFont();

private:
    std::string folder;
    std::vector<std::unique_ptr<BitmapFont>> table;
    IView* loadingView = nullptr;
    std::function<void()> presentFrame;
};
} // namespace lumora
