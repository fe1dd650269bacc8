// A GUI form that records its hooks, for tests of the GUI toolkit and of forms built on it.
#pragma once

#include "engine/gui/GUIForm.h"

#include <string>
#include <utility>
#include <vector>

namespace lumora_test
{
// A form that records its hooks; Escape is counted.
class RecordingForm : public lumora::GUIForm
{
public:
    explicit RecordingForm(lumora::IGUIHost* host = nullptr) : lumora::GUIForm(host) {}

    int backs = 0;
    int firstEnters = 0;
    int enters = 0;
    std::vector<lumora::GUIControl*> activated;
    std::vector<lumora::GUIControl*> valueChanged;
    std::vector<std::pair<lumora::GUIControl*, lumora::GUIControl*>> focusChanges;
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
