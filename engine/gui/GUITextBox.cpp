// A one-line text entry: typed characters from an allowed set up to a maximum length, edited at the end.
#include "engine/gui/GUITextBox.h"

#include "engine/display/IView.h"
#include "engine/system/FrameRate.h"
#include "engine/gui/GUIForm.h"

namespace lumora
{
namespace
{
// Length of one caret blink cycle in frames; Update counts blinkCounter around it and Draw shows
// the caret during the first half.
constexpr std::uint32_t BlinkFrames = FramesPerSecond;
} // namespace

const char* const GUITextBox::DefaultAllowedCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";

void GUITextBox::Update(GUIForm&, float, float, bool)
{
    // Called once per update; the modulo keeps the counter in 0..BlinkFrames-1, so the comparison
    // in Draw always lands in one of the two halves.
    blinkCounter = (blinkCounter + 1) % BlinkFrames;
}

bool GUITextBox::HoldsInput() const
{
    return form && form->GetTextInput() == this;
}

void GUITextBox::Draw(IView& view, float absX, float absY, float alpha)
{
    const bool holds = HoldsInput();
    const Colour shown = ApplyAlpha(holds ? highlightColour : colour, alpha);
    // The caret appears only while this box holds the form's text input, the form's transition has
    // finished, and the counter is in the first half of its cycle.
    const bool caret = holds && form->IsTransitionComplete() && blinkCounter < BlinkFrames / 2;
    if (caret)
        view.DrawTextWithCaret(static_cast<int>(fontId), fontSize, absX, absY, width, height, text,
                               static_cast<int>(alignment), shown);
    else
        view.DrawText(static_cast<int>(fontId), fontSize, absX, absY, width, height, text,
                      static_cast<int>(alignment), shown);
}

bool GUITextBox::IsFocusable()
{
    return visible && enabled;
}

bool GUITextBox::IsTextInput()
{
    return visible && enabled;
}

bool GUITextBox::HitTest(GUIForm&, float absX, float absY, float mouseX, float mouseY)
{
    return HitTestRectangle(absX, absY, mouseX, mouseY);
}

bool GUITextBox::IsAllowed(char c) const
{
    // An empty custom set falls back to the default letters, digits and space; the const reference
    // keeps that temporary alive for the rest of the function.
    const std::string& allowed =
        allowedCharacters.empty() ? std::string(DefaultAllowedCharacters) : allowedCharacters;
    // A null character is refused even when a custom set contains one.
    return c != '\0' && allowed.find(c) != std::string::npos;
}

void GUITextBox::OnCharacter(char c)
{
    if (text.size() < maxLength && IsAllowed(c))
        text += c;
}

void GUITextBox::OnBackspace()
{
    if (!text.empty())
        text.pop_back();
}
} // namespace lumora
