// A form showing a message with one button (OK) or two (Yes/No) over the form that opened it.
#pragma once

#include "engine/gui/GUIButton.h"
#include "engine/gui/GUIForm.h"
#include "engine/gui/GUILabel.h"

#include <string>

namespace lumora
{
class GUIMessageBox : public GUIForm
{
public:
    // Button texts from the string table.
    static constexpr std::uint32_t OkStringId = 34;
    static constexpr std::uint32_t YesStringId = 36;
    static constexpr std::uint32_t NoStringId = 37;

    GUIMessageBox();

    // Opens the box over owner with a fade of transition seconds. The first button (or OK) returns to
    // the owner and calls its OnAnswerFirst; the second button and Escape call OnAnswerSecond. The focus
    // starts on the first button, or on the second when focusSecond is set (two buttons only).
    void Show(GUIForm* owner, const std::string& text, float transition, bool twoButtons = false,
              bool focusSecond = false);

    GUIForm* GetOwner() const { return owner; }
    GUILabel& GetMessageLabel() { return message; }
    GUIButton& GetFirstButton() { return first; }
    GUIButton& GetSecondButton() { return second; }

    void OnEnter() override;
    void OnEntered() override;
    void DrawBackground(IView& view) override;
    void OnBack() override;
    void OnActivated(GUIControl* control) override;

private:
    void Close();
    void Layout();

    GUIForm* owner = nullptr;
    float transition = 0.0f;
    bool startOnSecond = false;
    GUILabel message;
    GUIButton first;
    GUIButton second;
};
} // namespace lumora
