// Test doubles for the GUI: a recording view, scripted held controls and a host with a tiny state manager.
#pragma once

#include "engine/display/IControlStatesFixed.h"
#include "engine/display/IView.h"
#include "engine/frame/GameState.h"
#include "engine/gui/GUIForm.h"
#include "engine/gui/IGUIHost.h"
#include "engine/input/CustomControlManager.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace lumora_test
{
using lumora::Colour;

// Keeps the calls a GUI makes, in order.
class RecordingView : public lumora::IView
{
public:
    // One recorded draw call; fields that a call does not pass stay 0 or empty, so a test compares
    // only what that op sets.
    struct Call
    {
        std::string op; // "Clear", "Fill", "Text", "Caret"
        float x = 0, y = 0, w = 0, h = 0;
        std::string text;
        Colour colour;
    };
    // Every recorded call in the order the GUI made it; tests inspect it or clear it directly.
    std::vector<Call> calls;

    // Returns copies of the calls whose op matches exactly, in their original order; e.g.
    // Only("Text") after a Clear, a Fill and a Text gives one entry.
    std::vector<Call> Only(const std::string& op) const
    {
        std::vector<Call> found;
        for (const Call& c : calls)
            if (c.op == op)
                found.push_back(c);
        return found;
    }

    // Drawing methods with empty bodies record nothing, so tests see only clears, fills, strings
    // and text.
    void SetMouseCursor(int, int, Colour) override {}
    void Clear(Colour colour) override { calls.push_back({"Clear", 0, 0, 0, 0, "", colour}); }
    void DrawGradientRectangle(float, float, float, float, Colour, Colour, Colour, Colour) override {}
    void FillRectangle(float x, float y, float w, float h, Colour colour) override
    {
        calls.push_back({"Fill", x, y, w, h, "", colour});
    }
    void DrawGradientRectangleAdditive(float, float, float, float, Colour, Colour, Colour, Colour) override {}
    void FillRectangleAdditive(float, float, float, float, Colour) override {}
    void ModulateRectangle(float, float, float, float, Colour, float) override {}
    void DrawDisc(float, float, float, Colour, Colour) override {}
    void DrawDiscAdditive(float, float, float, Colour, Colour) override {}
    void DrawDiscModulate(float, float, float, Colour, float, Colour, float) override {}
    void DrawSprite(int, int, float, float, const lumora::IRenderStyle&) override {}
    void DrawSprite(int, int, float, float) override {}
    void DrawSpriteRotated(int, int, float, float, float, float, const lumora::IRenderStyle&) override {}
    void DrawSpriteRotated(int, int, float, float, float, float) override {}
    // Recorded with op "String", and the string id is turned into decimal text, e.g. id 34 is
    // stored as "34" rather than the word it looks up.
    void DrawString(int, float, float x, float y, float w, float h, int stringId, int, Colour colour) override
    {
        calls.push_back({"String", x, y, w, h, std::to_string(stringId), colour});
    }
    void DrawText(int, float, float x, float y, float w, float h, const std::string& text, int,
                  Colour colour) override
    {
        calls.push_back({"Text", x, y, w, h, text, colour});
    }
    // Kept apart from plain text as op "Caret", so a test can tell which field drew with the
    // editing caret.
    void DrawTextWithCaret(int, float, float x, float y, float w, float h, const std::string& text, int,
                           Colour colour) override
    {
        calls.push_back({"Caret", x, y, w, h, text, colour});
    }
    void BeginTransform(float, float, float) override {}
    void EndTransform() override {}
};

// Held controls scripted by the test; a code is down exactly while it is in held.
class FakeControlStates : public lumora::IControlStatesFixed
{
public:
    std::set<int> held;
    // Starts at -1000, left of and above the view's origin, so the pointer lies outside the 1600 x
    // 1200 view until a test moves it.
    float mouseX = -1000.0f;
    float mouseY = -1000.0f;

    bool IsDown(int code) override { return held.count(code) != 0; }
    // Digital reading: 1 while held, else 0, with nothing in between.
    float GetAnalogue(int code) override { return IsDown(code) ? 1.0f : 0.0f; }
    float GetMouseX() override { return mouseX; }
    float GetMouseY() override { return mouseY; }
    void SetMousePosition(float x, float y) override
    {
        mouseX = x;
        mouseY = y;
    }
};

// Changes states the way the engine's manager does (Activate unless skipped, current/previous pair)
// and answers levels from a table the test sets; unlisted states are fully shown when current or
// beneath an overlay, else hidden.
class FakeGUIHost : public lumora::IGUIHost
{
public:
    // One ChangeState request, recorded even when it changes nothing.
    struct Change
    {
        lumora::GameState* next;
        float fadeSeconds;
        float overlap;
        bool skipActivate;
    };
    lumora::GameState* current = nullptr;
    lumora::GameState* previous = nullptr;
    // Levels a test sets per state; a listed state gets its value before the current and overlay
    // rule applies.
    std::map<const lumora::GameState*, float> levels;
    std::vector<Change> changes;
    float viewWidth = 1600.0f;
    float viewHeight = 1200.0f;
    FakeControlStates states;
    lumora::CustomControlManager controls;
    // Only these three ids resolve; GetString gives an empty string for any other id.
    std::map<int, std::string> strings{{34, "OK"}, {36, "Yes"}, {37, "No"}};
    // Every character measures 10 x 20 per unit of size / 10.
    float charWidth = 10.0f;

    // Registers itself as the host that GUIForm reads through its static SetHost; the destructor
    // sets it back to null.
    FakeGUIHost() { lumora::GUIForm::SetHost(this); }
    ~FakeGUIHost() override { lumora::GUIForm::SetHost(nullptr); }

    // Makes state current directly, as a test's starting point.
    void Enter(lumora::GameState* state)
    {
        // Activate runs before the current/previous pair shifts and, unlike in ChangeState, it
        // cannot be skipped.
        state->Activate();
        previous = current;
        current = state;
    }

    lumora::GameState* GetCurrentState() override { return current; }
    lumora::GameState* GetPreviousState() override { return previous; }
    // Worked: with no table entry, a non-current state answers 100 while an overlay is current and
    // 0 while a non-overlay is current.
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
        // A change to the state that is already current is still logged in changes, but it neither
        // activates the state nor moves previous.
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
    // Worked: size 20 and "OK" give width 10 * 20 / 10 * 2 = 40 and height 40; charWidth scales
    // only the width, and the measure always succeeds.
    bool MeasureText(int, float size, const std::string& text, float& width, float& height) override
    {
        width = charWidth * size / 10.0f * static_cast<float>(text.size());
        height = 2.0f * size;
        return true;
    }
    lumora::ICustomControls* GetCustomControls() override { return &controls; }
    // Hands out the manager's own table, so bindings a test makes through controls also show up
    // through this resource.
    lumora::ICustomControlResource* GetCustomControlResource() override { return &controls.GetResource(); }
};

// A form that records its hooks; Escape is counted.
class RecordingForm : public lumora::GUIForm
{
public:
    // Counters and lists that each hook feeds, in call order, for tests to compare with what the
    // form should have done.
    int backs = 0;
    int firstEnters = 0;
    int enters = 0;
    std::vector<lumora::GUIControl*> activated;
    std::vector<lumora::GUIControl*> valueChanged;
    std::vector<std::pair<lumora::GUIControl*, lumora::GUIControl*>> focusChanges;
    // Holds "first" or "second" per message-box answer; the box pointer is not kept.
    std::vector<std::string> answers;

    void OnFirstEnter() override { ++firstEnters; }
    void OnEnter() override { ++enters; }
    void OnBack() override { ++backs; }
    void OnActivated(lumora::GUIControl* control) override { activated.push_back(control); }
    void OnValueChanged(lumora::GUIControl* control) override { valueChanged.push_back(control); }
    void OnFocusChanged(lumora::GUIControl* oldFocus, lumora::GUIControl* newFocus) override
    {
        focusChanges.emplace_back(oldFocus, newFocus);
    }
    void OnAnswerFirst(lumora::GUIMessageBox*) override { answers.push_back("first"); }
    void OnAnswerSecond(lumora::GUIMessageBox*) override { answers.push_back("second"); }
};
} // namespace lumora_test
