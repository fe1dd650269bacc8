// Controls: text box limits and caret, radio groups, percentage bar stepping, sweeping and drawing.
#include "engine/gui/GUIPercentageBar.h"
#include "engine/gui/GUIRadioButton.h"
#include "engine/gui/GUITextBox.h"
#include "engine/input/FixedControlTable.h"
#include "support/FakeGUIHost.h"
#include "support/RecordingForm.h"
#include "support/RecordingView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace lumora;
using lumora_test::FakeGUIHost;
using lumora_test::RecordingForm;
using lumora_test::RecordingView;

// The form is bound to the fake host, so `host.Enter(&form)` makes it the current state and lets
// controls query its fade level and input states.
class GUIControlsTest : public ::testing::Test
{
protected:
    FakeGUIHost host;
    RecordingForm form{&host};
};

TEST_F(GUIControlsTest, TextBoxTakesAllowedCharactersUpToItsLength)
{
    GUITextBox box;
    form.Add(&box);
    host.Enter(&form);
    // Characters entered on the form reach the box because entering the form made the box its text
    // input.
    for (char c : std::string("abc%def!ghi jklm"))
        form.OnCharacterEntered(c);
    EXPECT_EQ("abcdefghi ", box.text); // '%' and '!' refused, stops at 10

    form.OnCharacterEntered('z');
    EXPECT_EQ("abcdefghi ", box.text);
    // Backspace frees one place. The refused '%' does not take that place, so 'Z' becomes the
    // tenth character.
    box.OnBackspace();
    form.OnCharacterEntered('%');
    form.OnCharacterEntered('Z');
    EXPECT_EQ("abcdefghiZ", box.text);

    GUITextBox digits;
    digits.allowedCharacters = "0123456789";
    digits.maxLength = 3;
    // The literal is split so that the '4' is not read as part of the `\x7f` hex escape. 'a', the
    // space and 0x7f are refused, and `maxLength` stops the '4'.
    for (char c : std::string("1a2 3\x7f"
                              "4"))
        digits.OnCharacter(c);
    EXPECT_EQ("123", digits.text);
    digits.text.clear();
    digits.OnBackspace(); // nothing to erase
    // A NUL character is not appended.
    digits.OnCharacter('\0');
    EXPECT_EQ("", digits.text);
}

TEST_F(GUIControlsTest, TextBoxBlinksItsCaretOnlyWhileHoldingTheInput)
{
    GUITextBox box;
    box.text = "pilot";
    box.colour = Colour(10, 20, 30, 200);
    box.highlightColour = Colour(40, 50, 60, 200);
    form.Add(&box);
    host.Enter(&form);

    // Each call draws with a fresh view and returns the first recorded call, either a "Caret" or a
    // "Text" op.
    auto drawn = [&]()
    {
        RecordingView view;
        box.Draw(view, 0, 0, 100.0f);
        return view.calls.at(0);
    };
    int caretFrames = 0;
    // Over 60 frames the caret shows on exactly 30, and the blink counter returns to 0. The box
    // that holds the input draws in its highlight colour on every frame.
    for (int frame = 0; frame < 60; ++frame)
    {
        const auto call = drawn();
        caretFrames += call.op == "Caret";
        EXPECT_EQ(Colour(40, 50, 60, 200), call.colour);
        EXPECT_EQ("pilot", call.text);
        box.Update(form, 0, 0, true);
    }
    EXPECT_EQ(30, caretFrames);
    EXPECT_EQ(0u, box.blinkCounter);

    // No caret during a fade; a box without the input draws in its plain colour.
    host.levels[&form] = 60.0f;
    EXPECT_EQ("Text", drawn().op);
    GUITextBox other;
    form.Add(&other);
    RecordingView view;
    other.Draw(view, 0, 0, 100.0f);
    EXPECT_EQ("Text", view.calls.at(0).op);
    // This box never had its colour set and does not hold the input, so it draws in that default.
    EXPECT_EQ(Colour(192, 192, 192, 255), view.calls.at(0).colour);
}

TEST_F(GUIControlsTest, RadioButtonClearsOnlyItsOwnGroup)
{
    GUIRadioButton difficulty[3], mode[2];
    for (auto& r : difficulty)
    {
        r.group = 1;
        form.Add(&r);
    }
    for (auto& r : mode)
    {
        r.group = 2;
        form.Add(&r);
    }
    difficulty[0].selected = true;
    mode[1].selected = true;

    // Activate selects this button and clears only the other members of group 1. The form is told
    // once, with the newly selected button.
    difficulty[2].Activate();
    EXPECT_FALSE(difficulty[0].selected);
    EXPECT_TRUE(difficulty[2].selected);
    EXPECT_TRUE(mode[1].selected);
    ASSERT_EQ(1u, form.valueChanged.size());
    EXPECT_EQ(&difficulty[2], form.valueChanged[0]);

    // Activating the selected one changes nothing.
    difficulty[2].Activate();
    EXPECT_EQ(1u, form.valueChanged.size());

    difficulty[2].text = "Hard";
    RecordingView view;
    difficulty[2].Draw(view, 0, 0, 100.0f);
    difficulty[1].Draw(view, 0, 0, 100.0f);
    // The drawn text is "(*) " or "( ) " followed by the button's text.
    EXPECT_EQ("(*) Hard", view.calls.at(0).text);
    EXPECT_EQ("( ) ", view.calls.at(1).text);
}

TEST_F(GUIControlsTest, PercentageBarRoundsToItsStepAndClamps)
{
    GUIPercentageBar bar;
    form.Add(&bar);
    bar.step = 5.0f;
    struct Case
    {
        float given;
        float stored;
    };
    // With step 5, 12.4 / 5 = 2.48 rounds to 2, giving 10. 12.5 / 5 = 2.5 rounds up to 3, giving
    // 15. 103 clamps to 100. 97.5 rounds to 20 steps, which is 100 again. -7 clamps to 0.
    const Case cases[] = {{12.4f, 10.0f}, {12.5f, 15.0f}, {103.0f, 100.0f}, {97.5f, 100.0f}, {-7.0f, 0.0f}};
    for (const Case& c : cases)
    {
        bar.SetValue(c.given);
        EXPECT_FLOAT_EQ(c.stored, bar.GetValue()) << c.given;
    }
    EXPECT_EQ(4u, form.valueChanged.size()); // 97.5 after 103 is no change

    // Decreasing at 0 stays at the bound and sends no notification. Each Increase then adds one
    // step.
    bar.Decrease();
    EXPECT_FLOAT_EQ(0.0f, bar.GetValue());
    EXPECT_EQ(4u, form.valueChanged.size());
    bar.Increase();
    bar.Increase();
    EXPECT_FLOAT_EQ(10.0f, bar.GetValue());

    // A step of zero keeps the value as given; NaN is ignored.
    bar.step = 0.0f;
    bar.SetValue(33.3f);
    EXPECT_FLOAT_EQ(33.3f, bar.GetValue());
    bar.SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(33.3f, bar.GetValue());
}

TEST_F(GUIControlsTest, HeldJoystickSweepsTheFocusedBarOneStepAtATime)
{
    GUIPercentageBar bar;
    form.Add(&bar);
    bar.step = 10.0f; // a 2-second sweep: one step every 12 frames, i.e. after 13 held frames
    bar.SetValue(50.0f);
    host.states.held.insert(FixedControlCode::JoyRight);
    // The joystick is held for 26 frames, which gives two steps: 50 to 70.
    for (int frame = 0; frame < 26; ++frame)
        bar.Update(form, 0, 0, true);
    EXPECT_FLOAT_EQ(70.0f, bar.GetValue());

    // Not focused: the joystick belongs to someone else.
    bar.Update(form, 0, 0, false);
    for (int frame = 0; frame < 26; ++frame)
        bar.Update(form, 0, 0, false);
    EXPECT_FLOAT_EQ(70.0f, bar.GetValue());

    host.states.held = {FixedControlCode::JoyLeft};
    // 104 frames give eight steps of 10, which would take 70 to -10, so the value clamps at 0.
    for (int frame = 0; frame < 13 * 8; ++frame)
        bar.Update(form, 0, 0, true);
    EXPECT_FLOAT_EQ(0.0f, bar.GetValue());
}

TEST_F(GUIControlsTest, DraggingWithTheMouseSetsTheValueAcrossTheInnerWidth)
{
    GUIPercentageBar bar;
    form.Add(&bar);
    bar.width = 208.0f;
    bar.height = 40.0f;
    bar.margin = 2.0f; // inner width 208 - 8 - 4 = 196, starting at 6
    host.states.held.insert(FixedControlCode::Mouse1);
    host.states.mouseY = 120.0f;
    struct Case
    {
        float mouseX;
        float value;
    };
    // The bar is drawn at origin 100, so mouseX 106 is the inner left edge (0%). 106 + 98 is half
    // of 196 (50%), and 106 + 196 is the right edge (100%). x = 100 lies left of the inner area
    // and clamps to 0.
    const Case cases[] = {{106.0f, 0.0f}, {106.0f + 98.0f, 50.0f}, {106.0f + 196.0f, 100.0f}, {100.0f, 0.0f}};
    // Starting at 30 makes the first case show a real change to 0.
    bar.SetValue(30.0f);
    for (const Case& c : cases)
    {
        host.states.mouseX = c.mouseX;
        bar.Update(form, 100.0f, 100.0f, false);
        EXPECT_FLOAT_EQ(c.value, bar.GetValue()) << c.mouseX;
    }

    // Outside the bar, or button up: no change.
    host.states.mouseX = 200.0f;
    // y = 150 is below the bar, which spans 100 to 140.
    host.states.mouseY = 150.0f;
    bar.Update(form, 100.0f, 100.0f, false);
    EXPECT_FLOAT_EQ(0.0f, bar.GetValue());

    // A bar whose borders leave no inner width ignores the mouse instead of dividing by zero.
    GUIPercentageBar thin;
    form.Add(&thin);
    thin.width = 8.0f;
    thin.height = 40.0f;
    // This point lies inside the thin bar, so only the zero inner width keeps the value unchanged.
    host.states.mouseX = 104.0f;
    host.states.mouseY = 110.0f;
    thin.Update(form, 100.0f, 100.0f, false);
    EXPECT_FLOAT_EQ(0.0f, thin.GetValue());
}

TEST_F(GUIControlsTest, PercentageBarDrawsFourBordersAndAProportionalFill)
{
    GUIPercentageBar bar;
    form.Add(&bar);
    bar.width = 212.0f;
    bar.height = 40.0f;
    bar.margin = 2.0f;
    bar.colour = Colour(100, 100, 100, 200);
    bar.highlightColour = Colour(200, 200, 200, 200);
    bar.highlight = 50.0f;
    bar.SetValue(25.0f);
    RecordingView view;
    // At highlight 50, the colour is halfway between 100 and 200, which is 150. The level of 50
    // halves alpha 200 to 100.
    bar.Draw(view, 10.0f, 20.0f, 50.0f);

    ASSERT_EQ(5u, view.calls.size());
    const Colour expected(150, 150, 150, 100);
    for (const auto& call : view.calls)
        EXPECT_EQ(expected, call.colour);
    // Borders are 4 thick. The right border sits at 212 - 4 = 208 from x, and the bottom at 40 - 4
    // = 36 from y. The fill starts at 10 + 4 + 2 = 16. Its inner width is 212 - 8 - 4 = 200, so
    // 25% is 50. Its height is 40 - 8 - 4 = 28.
    EXPECT_FLOAT_EQ(4.0f, view.calls[0].h);           // top
    EXPECT_FLOAT_EQ(4.0f, view.calls[1].w);           // left
    EXPECT_FLOAT_EQ(10.0f + 208.0f, view.calls[2].x); // right
    EXPECT_FLOAT_EQ(20.0f + 36.0f, view.calls[3].y);  // bottom
    EXPECT_FLOAT_EQ(16.0f, view.calls[4].x);          // fill inset by border + margin
    EXPECT_FLOAT_EQ(200.0f * 0.25f, view.calls[4].w);
    EXPECT_FLOAT_EQ(28.0f, view.calls[4].h);
    EXPECT_TRUE(bar.IsFocusable());
    bar.enabled = false;
    // Disabling the bar does not make it unfocusable.
    EXPECT_TRUE(bar.IsFocusable());
}
} // namespace
