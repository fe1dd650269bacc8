// A button showing the input bound to one game control; activating it captures a new binding.
#pragma once

#include "engine/gui/GUICustomControlForm.h"
#include "engine/gui/GUIControl.h"

#include <cstdint>
#include <string>

namespace lumora
{
class GUICustomControl : public GUIControl
{
public:
    // Shown while waiting for the new input.
    static constexpr const char* CaptureText = ">  <";

    GUICustomControl();

    void Update(GUIForm& form, float absX, float absY, bool focused) override;
    void Draw(IView& view, float absX, float absY, float alpha) override;
    bool IsFocusable() override;
    bool HitTest(GUIForm& form, float absX, float absY, float mouseX, float mouseY) override;
    // Makes the capture form current at once.
    void Activate() override;

    GUICustomControlForm& GetCaptureForm() { return captureForm; }
    bool IsCapturing();

    std::uint8_t pulseAlpha = 0;
    bool pulseRising = true;
    std::uint32_t fontId = 0;
    float fontSize = 10.0f;
    std::uint32_t alignment = 5;
    Colour colour{192, 192, 192, 255};
    Colour highlightColour{255, 255, 255, 255};
    // The game control (binding table id) this button shows and rebinds.
    std::uint32_t controlId = 0;

protected:
    // The text and its colour before the form's alpha rules.
    std::string GetDisplayText();
    Colour GetTextColour();

private:
    GUICustomControlForm captureForm;
};
} // namespace lumora
