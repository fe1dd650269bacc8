// The menus' control-capture button skin.
#include "game/flow/GUICustomControl_MainMenu.h"

#include "engine/display/IView.h"
#include "game/flow/GameState_MenuBASE.h"

#include <cstdint>

void GUICustomControl_MainMenu::Draw(lumora::IView& view, float absX, float absY, float alpha)
{
    // Alpha runs from 0 to 100: at 50 the panel's top alpha is 64 and its bottom 32.
    const auto scaled = [alpha](float full) { return static_cast<std::uint8_t>(full * alpha / 100.0f); };
    const lumora::Colour top(10, 20, 30, scaled(128.0f));
    const lumora::Colour bottom(0, 0, 0, scaled(64.0f));
    view.DrawGradientRectangle(absX, absY, width, height, top, top, bottom, bottom);
    const float size = fontSize;
    // The base draws at fontSize, so the grown size lasts only for that call and the stored size
    // is put back afterwards.
    fontSize = GameState_MenuBASE::GrownSize(size, highlight);
    GUICustomControl::Draw(view, absX, absY, alpha);
    fontSize = size;
}
