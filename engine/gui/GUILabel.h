// A line of text on a form, from the string table or given directly.
#pragma once

#include "engine/gui/GUIControl.h"

#include <cstdint>
#include <string>

namespace lumora
{
class GUILabel : public GUIControl
{
public:
    static constexpr std::uint32_t NoString = 2000000000u;

    void Update(GUIForm& form, float absX, float absY, bool focused) override;
    void Draw(IView& view, float absX, float absY, float alpha) override;
    bool IsFocusable() override;
    bool HitTest(GUIForm& form, float absX, float absY, float mouseX, float mouseY) override;

    // The string table's text for stringId when one is set, otherwise text.
    std::string GetText() const;

    std::uint32_t fontId = 0;
    float fontSize = 10.0f;
    // DrawText alignment bits.
    std::uint32_t alignment = 5;
    std::uint32_t stringId = NoString;
    std::string text;
    Colour colour{192, 192, 192, 255};

protected:
    virtual std::string GetDisplayText() const;
    virtual Colour GetTextColour() const;
};
} // namespace lumora
