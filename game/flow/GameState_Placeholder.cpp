// The stand-in first screen.
#include "game/flow/GameState_Placeholder.h"

#include "engine/display/IView.h"
#include "engine/display/IViewSettings.h"

#include <cmath>

using lumora::Colour;

void GameState_Placeholder::OnSystemKeyPressed(int code)
{
    const int escape = 4;
    if (code == escape)
        services.Exit();
}

void GameState_Placeholder::Draw(lumora::IView* view)
{
    if (view == nullptr)
        return;
    lumora::IViewSettings* settings = services.GetViewSettings();
    const float width = settings != nullptr ? settings->GetWidth() : 1600.0f;
    const float height = settings != nullptr ? settings->GetHeight() : 1200.0f;

    view->Clear(Colour(8, 12, 48));
    // A sky gradient, a row of solid and translucent blocks, and a disc drifting across.
    view->DrawGradientRectangle(0.0f, 0.0f, width, height * 0.5f, Colour(20, 30, 90), Colour(60, 20, 90),
                                Colour(8, 12, 48), Colour(8, 12, 48));
    const Colour blocks[] = {Colour(220, 60, 60), Colour(60, 200, 90), Colour(70, 120, 230),
                             Colour(240, 200, 60, 160)};
    for (int i = 0; i < 4; ++i)
        view->FillRectangle(width * 0.1f + static_cast<float>(i) * width * 0.2f, height * 0.65f,
                            width * 0.12f, height * 0.12f, blocks[i]);
    const float drift = std::sin(static_cast<float>(frame) / 60.0f) * width * 0.3f;
    view->DrawDisc(width * 0.5f + drift, height * 0.35f, height * 0.12f, Colour(255, 240, 200),
                   Colour(255, 140, 40, 0));
    view->DrawDiscAdditive(width * 0.5f - drift, height * 0.4f, height * 0.08f, Colour(80, 160, 255),
                           Colour(0, 0, 0));
}
