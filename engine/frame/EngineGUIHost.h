// Connects the GUI toolkit's forms to the engine's state manager, display and current pilot's controls.
#pragma once

#include "engine/frame/IGUIHost.h"

namespace lumora
{
class GameEngine;

class EngineGUIHost : public IGUIHost
{
public:
    explicit EngineGUIHost(GameEngine& engine) : engine(engine) {}

    GameState* GetCurrentState() override;
    GameState* GetPreviousState() override;
    float GetStateLevel(GameState* state) override;
    // Every state change the game makes ends the start-up fade.
    void ChangeState(GameState* next, float fadeSeconds, float overlap, bool skipActivate) override;
    float GetViewWidth() override;
    float GetViewHeight() override;
    IControlStatesFixed* GetControlStates() override;
    std::string GetString(int stringId) override;
    bool MeasureText(int fontId, float size, const std::string& text, float& width, float& height) override;
    ICustomControls* GetCustomControls() override;
    ICustomControlResource* GetCustomControlResource() override;
    bool IsStartupFade() override;

private:
    GameEngine& engine;
};
} // namespace lumora
