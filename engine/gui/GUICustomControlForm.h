// The capture dialog over a controls menu: the next input of any kind becomes the control's binding.
#pragma once

#include "engine/gui/GUIForm.h"

namespace lumora
{
class GUICustomControl;

class GUICustomControlForm : public GUIForm
{
public:
    explicit GUICustomControlForm(GUICustomControl& owner);

    bool IsOverlay() override;
    void OnUpdateBegin() override;
    // The owning menu, with its pulsing capture text.
    void DrawBackground(IView& view) override;
    void DrawFade(IView& view) override;
    void OnControlPressed(int code) override;
    void OnSystemKeyPressed(int code) override;
    void OnCharacterEntered(char ch) override;
    // Back to the menu without a change.
    void OnBack() override;

private:
    void Bind(int code);
    void ReturnToMenu();

    GUICustomControl& owner;
};
} // namespace lumora
