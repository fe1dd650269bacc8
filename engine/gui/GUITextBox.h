// A one-line text entry: typed characters from an allowed set up to a maximum length, edited at the end.
#pragma once

#include "engine/gui/GUIControl.h"

#include <cstdint>
#include <string>

namespace lumora
{
class GUITextBox : public GUIControl
{
public:
    // Letters, digits and space.
    static const char* const DefaultAllowedCharacters;

    void Update(GUIForm& form, float absX, float absY, bool focused) override;
    void Draw(IView& view, float absX, float absY, float alpha) override;
    bool IsFocusable() override;
    bool IsTextInput() override;
    bool HitTest(GUIForm& form, float absX, float absY, float mouseX, float mouseY) override;
    // Appended when the text is shorter than maxLength and c is allowed; otherwise ignored.
    void OnCharacter(char c) override;
    void OnBackspace() override;

    bool IsAllowed(char c) const;

    std::uint32_t fontId = 0;
    float fontSize = 10.0f;
    std::uint32_t alignment = 5;
    std::string text;
    std::uint32_t maxLength = 10;
    // Empty means DefaultAllowedCharacters.
    std::string allowedCharacters;
    Colour colour{192, 192, 192, 255};
    // Used while the box holds the form's text input.
    Colour highlightColour{255, 255, 255, 255};
    // 0..59; the caret shows for the first half.
    std::uint32_t blinkCounter = 0;

private:
    bool HoldsInput() const;
};
} // namespace lumora
