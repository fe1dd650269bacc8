// The font registry: bitmap fonts loaded by identifier; identifier 0 is the built-in default font.
#pragma once

namespace lumora
{
class IResourceLoadEvent;

class IFontResource
{
public:
    virtual ~IFontResource() = default;
    // Empties the table and makes room for identifiers 0 to count - 1; slot 0 gets the default font.
    virtual void AllocateIdentifiers(unsigned int count) = 0;
    // Loads <fonts folder>/<name>.png and .gly into slot id; a failure leaves the default font there.
    virtual void Load(IResourceLoadEvent& listener, unsigned int id, const char* name) = 0;
    // Width and height of text drawn at characterSize units; an id outside the table measures with the
    // default font.
    virtual void MeasureText(int fontId, float characterSize, const char* text, float& width,
                             float& height) = 0;
};
} // namespace lumora
