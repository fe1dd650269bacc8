// A stand-in first screen that shows the display works: clears, and draws rectangles, a gradient and discs.
#pragma once

#include "engine/frame/GameState.h"
#include "engine/frame/IGameServices.h"

class GameState_Placeholder : public lumora::GameState
{
public:
    explicit GameState_Placeholder(lumora::IGameServices& services) : services(services) {}

    void OnControlPressed(int) override {}
    // Escape closes the game.
    void OnSystemKeyPressed(int code) override;
    void OnCharacterEntered(char) override {}
    void Activate() override { frame = 0; }
    void Update() override { ++frame; }
    void Draw(lumora::IView* view) override;
    bool ShowsMouseCursor() override { return true; }
    bool IsOverlay() override { return false; }

    unsigned GetFrame() const { return frame; }

private:
    lumora::IGameServices& services;
    unsigned frame = 0;
};
