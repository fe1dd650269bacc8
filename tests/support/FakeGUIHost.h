// A GUI host without an engine: a tiny state manager, a fixed screen size, fake held controls and texts.
#pragma once

#include "engine/frame/GameState.h"
#include "engine/gui/GUIForm.h"
#include "engine/frame/IGUIHost.h"
#include "engine/input/CustomControlManager.h"
#include "support/FakeControlStates.h"

#include <map>
#include <string>
#include <vector>

namespace lumora_test
{
// Changes states the way the engine's manager does (Activate unless skipped, current/previous pair)
// and answers levels from a table the test sets; unlisted states are fully shown when current or
// beneath an overlay, else hidden.
class FakeGUIHost : public lumora::IGUIHost
{
public:
    struct Change
    {
        lumora::GameState* next;
        float fadeSeconds;
        float overlap;
        bool skipActivate;
    };
    lumora::GameState* current = nullptr;
    lumora::GameState* previous = nullptr;
    std::map<const lumora::GameState*, float> levels;
    std::vector<Change> changes;
    float viewWidth = 1600.0f;
    float viewHeight = 1200.0f;
    FakeControlStates states;
    lumora::CustomControlManager controls;
    std::map<int, std::string> strings{{34, "OK"}, {36, "Yes"}, {37, "No"}};
    // Every character measures 10 x 20 per unit of size / 10.
    float charWidth = 10.0f;
    // As the engine's: set until the first state change through this host.
    bool startupFade = false;

    // Passed to the forms under test, as the engine passes its own.
    FakeGUIHost() = default;
    FakeGUIHost(const FakeGUIHost&) = delete;
    FakeGUIHost& operator=(const FakeGUIHost&) = delete;

    // Makes state current directly, as a test's starting point.
    void Enter(lumora::GameState* state)
    {
        state->Activate();
        previous = current;
        current = state;
    }

    lumora::GameState* GetCurrentState() override { return current; }
    lumora::GameState* GetPreviousState() override { return previous; }
    float GetStateLevel(lumora::GameState* state) override
    {
        auto it = levels.find(state);
        if (it != levels.end())
            return it->second;
        if (state == current)
            return 100.0f;
        // The screen beneath an overlay stays fully shown.
        return current && current->IsOverlay() ? 100.0f : 0.0f;
    }
    void ChangeState(lumora::GameState* next, float fadeSeconds, float overlap, bool skipActivate) override
    {
        changes.push_back({next, fadeSeconds, overlap, skipActivate});
        startupFade = false;
        if (next == current)
            return;
        if (!skipActivate)
            next->Activate();
        previous = current;
        current = next;
    }
    float GetViewWidth() override { return viewWidth; }
    float GetViewHeight() override { return viewHeight; }
    lumora::IControlStatesFixed* GetControlStates() override { return &states; }
    std::string GetString(int stringId) override
    {
        auto it = strings.find(stringId);
        return it == strings.end() ? std::string() : it->second;
    }
    bool MeasureText(int, float size, const std::string& text, float& width, float& height) override
    {
        width = charWidth * size / 10.0f * static_cast<float>(text.size());
        height = 2.0f * size;
        return true;
    }
    // The bindings a capture dialog changes: the host's own unless the test shares another set (such as the
    // services' pilot profile) with the screens.
    void UseControls(lumora::CustomControlManager* shared) { controlsInUse = shared ? shared : &controls; }
    lumora::ICustomControls* GetCustomControls() override { return controlsInUse; }
    lumora::ICustomControlResource* GetCustomControlResource() override
    {
        return &controlsInUse->GetResource();
    }
    bool IsStartupFade() override { return startupFade; }

private:
    lumora::CustomControlManager* controlsInUse = &controls;
};

} // namespace lumora_test
