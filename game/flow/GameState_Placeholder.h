// A stand-in title screen until the menus exist: the game's artwork in motion over a starfield, with music.
#pragma once

#include "engine/frame/GameState.h"
#include "engine/frame/IGameServices.h"

#include <array>

class GameState_Placeholder : public lumora::GameState
{
public:
    explicit GameState_Placeholder(lumora::IGameServices& services);

    void OnControlPressed(int) override {}
    // Escape closes the game.
    void OnSystemKeyPressed(int code) override;
    void OnCharacterEntered(char) override {}
    void Activate() override;
    void Update() override;
    void Draw(lumora::IView* view) override;
    bool ShowsMouseCursor() override { return true; }
    bool IsOverlay() override { return false; }

    unsigned GetFrame() const { return frame; }

private:
    struct Star
    {
        float x, y, speed, size;
    };

    void DrawBackground(lumora::IView& view, float width, float height);
    void DrawShips(lumora::IView& view, float width, float height);

    lumora::IGameServices& services;
    unsigned frame = 0;
    std::array<Star, 160> stars{};
};
