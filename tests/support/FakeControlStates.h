// Held fixed controls and the mouse position, set by the test instead of read from a keyboard.
#pragma once

#include "engine/input/IControlStatesFixed.h"

#include <map>
#include <set>

namespace lumora_test
{
class FakeControlStates : public lumora::IControlStatesFixed
{
public:
    // Codes held down; an analogue value, when set, wins over held for GetAnalogue (and counts as held
    // when above 0).
    std::set<int> held;
    std::map<int, float> analogue;
    float mouseX = -1000.0f;
    float mouseY = -1000.0f;

    void Press(int code) { held.insert(code); }
    void Release(int code)
    {
        held.erase(code);
        analogue.erase(code);
    }
    void ReleaseAll()
    {
        held.clear();
        analogue.clear();
    }

    bool IsDown(int code) override
    {
        auto it = analogue.find(code);
        if (it != analogue.end())
            return it->second > 0.0f;
        return held.count(code) != 0;
    }
    float GetAnalogue(int code) override
    {
        auto it = analogue.find(code);
        if (it != analogue.end())
            return it->second;
        return held.count(code) != 0 ? 1.0f : 0.0f;
    }
    float GetMouseX() override { return mouseX; }
    float GetMouseY() override { return mouseY; }
    void SetMousePosition(float x, float y) override
    {
        mouseX = x;
        mouseY = y;
    }
};
} // namespace lumora_test
