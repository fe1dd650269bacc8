// The menus' radio button skin.
#include "game/flow/GUIRadioButton_Profile.h"

#include "engine/display/IView.h"
#include "engine/gui/GUIForm.h"
#include "game/flow/GameState_MenuBASE.h"

#include <cmath>

lumora::Colour GUIRadioButton_Profile::GetShownColour() const
{
    // The checked colour is used while selected; when disabled or hidden the alpha drops to a
    // third, so 240 becomes 80.
    lumora::Colour shown = selected ? checkedColour : colour;
    if (!enabled || !visible)
        shown.a = static_cast<std::uint8_t>(shown.a / 3);
    return shown;
}

void GUIRadioButton_Profile::Draw(lumora::IView& view, float absX, float absY, float alpha)
{
    lumora::Colour shown = GetShownColour();
    // Alpha is clamped to 0..100 before scaling so the result stays in the byte's range: 80 at
    // level 50 rounds to 40.
    const float level = alpha < 0.0f ? 0.0f : (alpha > 100.0f ? 100.0f : alpha);
    shown.a = static_cast<std::uint8_t>(std::lround(shown.a * level / 100.0f));
    view.DrawText(static_cast<int>(fontId), GameState_MenuBASE::GrownSize(fontSize, highlight), absX, absY,
                  width, height, GetText(), 5, shown);
    // Unlike the other skins, the highlight is drawn after the text, so it lies over it.
    GameState_MenuBASE::DrawFocusHighlight(view, absX, absY, width, height, highlight, alpha);
}
