// Forms: entry, focus movement, joystick auto-repeat, mouse, activation keys, layout and fading.
#include "engine/gui/GUIForm.h"

#include "engine/gui/GUIButton.h"
#include "engine/gui/GUILabel.h"
#include "engine/gui/GUITextBox.h"
#include "engine/input/FixedControlTable.h"
#include "support/FakeGUIHost.h"
#include "support/RecordingForm.h"
#include "support/RecordingView.h"

#include <gtest/gtest.h>

namespace
{
using namespace lumora;
using lumora_test::FakeGUIHost;
using lumora_test::RecordingForm;
using lumora_test::RecordingView;

// A title label, then five buttons 40 apart; the third starts disabled when asked.
class GUIFormTest : public ::testing::Test
{
protected:
    FakeGUIHost host;
    RecordingForm form{&host};
    GUILabel title;
    GUIButton buttons[5];

    void SetUp() override
    {
        form.SetSize(800.0f, 600.0f);
        form.Add(&title);
        for (int i = 0; i < 5; ++i)
        {
            buttons[i].x = 20.0f;
            buttons[i].y = 100.0f + 40.0f * i;
            buttons[i].width = 300.0f;
            buttons[i].height = 32.0f;
            form.Add(&buttons[i]);
        }
    }

    int FocusIndex() const
    {
        for (int i = 0; i < 5; ++i)
            if (form.GetFocused() == &buttons[i])
                return i;
        return -1;
    }

    void Press(int code) { form.OnControlPressed(code); }
};

TEST_F(GUIFormTest, EnteringFocusesTheFirstFocusableControlAndRunsFirstEnterOnce)
{
    host.Enter(&form);
    EXPECT_EQ(0, FocusIndex());
    EXPECT_EQ(nullptr, form.GetTextInput());
    EXPECT_EQ(&form, title.form);

    Press(FixedControlCode::DownArrow);
    host.Enter(&form);
    EXPECT_EQ(0, FocusIndex());
    EXPECT_EQ(1, form.firstEnters);
    EXPECT_EQ(2, form.enters);
}

TEST_F(GUIFormTest, UpAndDownSkipWhatCannotTakeFocusAndWrap)
{
    buttons[2].enabled = false;
    buttons[3].visible = false;
    host.Enter(&form);

    struct Step
    {
        int code;
        int focus;
    };
    const Step steps[] = {
        {FixedControlCode::DownArrow, 1}, {FixedControlCode::DownArrow, 4}, {FixedControlCode::JoyDown, 0},
        {FixedControlCode::UpArrow, 4},   {FixedControlCode::JoyUp, 1},     {FixedControlCode::UpArrow, 0},
    };
    for (const Step& s : steps)
    {
        Press(s.code);
        EXPECT_EQ(s.focus, FocusIndex()) << s.code;
    }
    // Each move told the form, old then new.
    ASSERT_EQ(6u, form.focusChanges.size());
    EXPECT_EQ(&buttons[0], form.focusChanges[0].first);
    EXPECT_EQ(&buttons[1], form.focusChanges[0].second);
}

TEST_F(GUIFormTest, WithoutFocusUpTakesTheLastAndDownTheFirst)
{
    buttons[0].enabled = false; // entry finds button 1 instead
    host.Enter(&form);
    EXPECT_EQ(1, FocusIndex());

    // A focused control that stops being focusable is forgotten once the form is fully shown.
    buttons[1].enabled = false;
    form.Update();
    EXPECT_EQ(-1, FocusIndex());
    Press(FixedControlCode::UpArrow);
    EXPECT_EQ(4, FocusIndex());

    buttons[4].enabled = false;
    form.Update();
    Press(FixedControlCode::DownArrow);
    EXPECT_EQ(2, FocusIndex());
}

TEST_F(GUIFormTest, AFormWithNothingFocusableIgnoresUpAndDown)
{
    RecordingForm empty{&host};
    GUILabel label;
    empty.Add(&label);
    host.Enter(&empty);
    empty.OnControlPressed(FixedControlCode::DownArrow);
    empty.OnControlPressed(FixedControlCode::UpArrow);
    empty.OnControlPressed(FixedControlCode::Return);
    EXPECT_EQ(nullptr, empty.GetFocused());
    EXPECT_TRUE(empty.activated.empty());
}

TEST_F(GUIFormTest, HoldingJoyDownRepeatsAfter23FramesThenEvery20)
{
    host.Enter(&form);
    // The press event moves once; holding then repeats.
    Press(FixedControlCode::JoyDown);
    host.states.held.insert(FixedControlCode::JoyDown);
    std::vector<int> movesAt;
    int last = FocusIndex();
    for (int frame = 1; frame <= 60; ++frame)
    {
        form.Update();
        if (FocusIndex() != last)
            movesAt.push_back(frame);
        last = FocusIndex();
    }
    EXPECT_EQ((std::vector<int>{23, 43}), movesAt);
    EXPECT_EQ(3, FocusIndex());

    // Releasing restarts the count; holding up walks back, wrapping past the first.
    host.states.held.clear();
    form.Update();
    host.states.held.insert(FixedControlCode::JoyUp);
    for (int frame = 1; frame <= 63; ++frame)
        form.Update();
    EXPECT_EQ(0, FocusIndex()); // frames 23, 43, 63
    for (int frame = 1; frame <= 20; ++frame)
        form.Update();
    EXPECT_EQ(4, FocusIndex());
}

TEST_F(GUIFormTest, ActivationKeysActivateTheFocusedControl)
{
    host.Enter(&form);
    const int codes[] = {FixedControlCode::Return, FixedControlCode::Space, 94, 95, 96, 97};
    for (int code : codes)
        Press(code);
    EXPECT_EQ(6u, form.activated.size());
    // Joy5 and other keys do nothing.
    Press(98);
    Press(35);
    EXPECT_EQ(6u, form.activated.size());

    form.OnSystemKeyPressed(FixedControlCode::F1);
    EXPECT_EQ(0, form.backs);
    form.OnSystemKeyPressed(FixedControlCode::Escape);
    EXPECT_EQ(1, form.backs);
    // Escape comes only as a system key.
    Press(FixedControlCode::Escape);
    EXPECT_EQ(1, form.backs);
}

// A screen that is not a form, as play is.
class PlayScreen : public GameState
{
public:
    void Activate() override {}
    void Update() override {}
    void Draw(IView*) override {}
    bool ShowsMouseCursor() override { return false; }
    bool IsOverlay() override { return false; }
    void OnControlPressed(int) override {}
    void OnSystemKeyPressed(int) override {}
    void OnCharacterEntered(char) override {}
};

// A control is pressed only by a press meant for it: none by an input already held when the form appeared
// (a hammered fire button, a key repeating) until it is let go, and none while the form fades in over play.
TEST_F(GUIFormTest, OnlyAFreshPressAfterTheFadeActivates)
{
    const int codes[] = {
        FixedControlCode::Mouse1, FixedControlCode::Return, FixedControlCode::Space, 94, 95, 96, 97};
    PlayScreen play;
    for (int code : codes)
    {
        SCOPED_TRACE(code);
        form.activated.clear();
        host.states.mouseX = 30.0f;
        host.states.mouseY = 110.0f; // over button 0, which has the focus on entry
        host.Enter(&play);
        host.states.Press(code);
        host.levels[&form] = 30.0f;
        host.ChangeState(&form, 0.8f, 55.0f, false);
        form.Update();
        host.states.Release(code);
        form.Update();
        host.states.Press(code);
        Press(code);
        EXPECT_TRUE(form.activated.empty()) << "a fresh press while fading in over play";

        host.levels[&form] = 100.0f;
        host.states.Press(code);
        host.Enter(&form);
        Press(code);
        form.Update();
        Press(code);
        EXPECT_TRUE(form.activated.empty()) << "still held from before the form appeared";

        host.states.Release(code);
        form.Update();
        host.states.Press(code);
        Press(code);
        ASSERT_EQ(1u, form.activated.size()) << "a fresh press";
        EXPECT_EQ(&buttons[0], form.activated[0]);
        host.states.Release(code);
    }
}

// Between forms the player is already choosing: a fresh press during the cross-fade counts.
TEST_F(GUIFormTest, AFreshPressDuringACrossFadeFromAnotherFormActivates)
{
    RecordingForm other{&host};
    host.Enter(&other);
    host.levels[&form] = 30.0f;
    host.ChangeState(&form, 0.8f, 55.0f, false);
    Press(FixedControlCode::Return);
    ASSERT_EQ(1u, form.activated.size());
    EXPECT_EQ(&buttons[0], form.activated[0]);
}

TEST_F(GUIFormTest, MouseHoverFocusesAndClickActivatesWhatIsUnderThePointer)
{
    form.SetMargins(100.0f, 50.0f, 0.0f, 0.0f);
    // Start with the pointer over button 2: that does not take the focus on entry.
    host.states.mouseX = 100.0f + 20.0f + 5.0f;
    host.states.mouseY = 50.0f + 180.0f + 5.0f;
    host.Enter(&form);
    EXPECT_EQ(&buttons[2], form.GetHovered());
    EXPECT_EQ(0, FocusIndex());

    // Moving onto button 3 focuses it; the keyboard can still move the focus away while the pointer rests.
    host.states.mouseY = 50.0f + 220.0f + 31.0f;
    form.Update();
    EXPECT_EQ(3, FocusIndex());
    Press(FixedControlCode::UpArrow);
    form.Update();
    EXPECT_EQ(2, FocusIndex());

    Press(FixedControlCode::Mouse1);
    EXPECT_EQ(3, FocusIndex());
    ASSERT_EQ(1u, form.activated.size());
    EXPECT_EQ(&buttons[3], form.activated[0]);

    // A click beside the hovered control does nothing.
    host.states.mouseX = 500.0f;
    Press(FixedControlCode::Mouse1);
    EXPECT_EQ(1u, form.activated.size());
}

TEST_F(GUIFormTest, NoMouseTrackingWhileTheFormFadesIn)
{
    host.Enter(&form);
    host.levels[&form] = 50.0f;
    host.states.mouseX = 30.0f;
    host.states.mouseY = 260.0f; // button 4
    form.Update();
    EXPECT_EQ(0, FocusIndex());
    EXPECT_FALSE(form.ShowsMouseCursor());
    host.levels[&form] = 100.0f;
    form.Update();
    EXPECT_EQ(4, FocusIndex());
    EXPECT_TRUE(form.ShowsMouseCursor());
}

TEST_F(GUIFormTest, HighlightRisesOnTheFocusOnlyWhileCurrent)
{
    host.Enter(&form);
    form.Update();
    EXPECT_NEAR(100.0f / 15.0f, buttons[0].highlight, 1e-4);
    for (int i = 0; i < 20; ++i)
        form.Update();
    EXPECT_FLOAT_EQ(100.0f, buttons[0].highlight);
    EXPECT_FLOAT_EQ(0.0f, buttons[1].highlight);

    Press(FixedControlCode::DownArrow);
    form.Update();
    EXPECT_NEAR(100.0f - 100.0f / 15.0f, buttons[0].highlight, 1e-4);

    host.current = nullptr; // another state took over
    const float before = buttons[1].highlight;
    form.Update();
    EXPECT_LT(buttons[1].highlight, before);
}

TEST_F(GUIFormTest, OriginFollowsTheAlignmentFlags)
{
    form.SetSize(800.0f, 600.0f);
    form.SetMargins(10.0f, 20.0f, 30.0f, 40.0f);
    struct Case
    {
        std::uint32_t flags;
        float x, y;
    };
    const Case cases[] = {
        {0, 10.0f, 20.0f},
        {GUIForm::CentreHorizontally | GUIForm::CentreVertically, (1600.0f - 40.0f - 800.0f) / 2.0f + 10.0f,
         (1200.0f - 60.0f - 600.0f) / 2.0f + 20.0f},
        {GUIForm::AlignRight | GUIForm::AlignBottom, 1600.0f - 30.0f - 800.0f, 1200.0f - 40.0f - 600.0f},
    };
    for (const Case& c : cases)
    {
        form.SetAlignment(c.flags);
        EXPECT_FLOAT_EQ(c.x, form.GetOriginX()) << c.flags;
        EXPECT_FLOAT_EQ(c.y, form.GetOriginY()) << c.flags;
    }
}

TEST_F(GUIFormTest, DrawingFadesWithTheLevelAndDimsDisabledControls)
{
    host.Enter(&form);
    buttons[1].enabled = false;
    buttons[2].visible = false;
    host.levels[&form] = 50.0f;
    RecordingView view;
    form.Draw(&view);

    ASSERT_EQ(1u, view.Only("Clear").size());
    EXPECT_EQ(Colour(64, 128, 16, 255), view.Only("Clear")[0].colour);
    const auto fills = view.Only("Fill");
    ASSERT_EQ(1u, fills.size());
    EXPECT_EQ(Colour(255, 255, 255, 8), fills[0].colour);
    EXPECT_FLOAT_EQ(1600.0f, fills[0].w);

    const auto texts = view.Only("Text");
    ASSERT_EQ(5u, texts.size()); // title and four visible buttons
    EXPECT_EQ(127, texts[1].colour.a);
    EXPECT_EQ(42, texts[2].colour.a);
    EXPECT_FLOAT_EQ(140.0f, texts[2].y);
}

TEST_F(GUIFormTest, AFormFadingInDrawsTheScreenItReplacesInsteadOfClearing)
{
    RecordingForm other{&host};
    GUILabel otherLabel;
    otherLabel.text = "behind";
    other.Add(&otherLabel);
    host.Enter(&other);
    host.Enter(&form);
    host.levels[&form] = 40.0f;
    RecordingView view;
    form.Draw(&view);
    // The old screen clears and draws itself; this form draws over it without clearing again.
    EXPECT_EQ(1u, view.Only("Clear").size());
    ASSERT_FALSE(view.Only("Text").empty());
    EXPECT_EQ("behind", view.Only("Text")[0].text);

    // Fully in: the old screen is no longer drawn.
    host.levels[&form] = 100.0f;
    view.calls.clear();
    form.Draw(&view);
    EXPECT_EQ(1u, view.Only("Clear").size());
    for (const auto& call : view.Only("Text"))
        EXPECT_NE("behind", call.text);

    form.Draw(nullptr); // no display: nothing to do
}

TEST_F(GUIFormTest, TextBoxHoldsTheInputAndTakesSpaceAndBackspace)
{
    GUITextBox box;
    box.y = 400.0f;
    box.width = 200.0f;
    box.height = 32.0f;
    form.Add(&box);
    host.Enter(&form);
    EXPECT_EQ(&box, form.GetTextInput());
    EXPECT_EQ(0, FocusIndex());

    for (char c : std::string("ab c\x7f"))
        form.OnCharacterEntered(c);
    Press(FixedControlCode::Space); // given to the box as a character, not an activation
    EXPECT_TRUE(form.activated.empty());
    EXPECT_EQ("ab c", box.text);
    Press(FixedControlCode::BackSpace);
    EXPECT_EQ("ab ", box.text);

    // Return activates whatever has the focus, the box included.
    Press(FixedControlCode::UpArrow);
    EXPECT_EQ(&box, form.GetFocused());
    Press(FixedControlCode::Return);
    ASSERT_EQ(1u, form.activated.size());
    EXPECT_EQ(&box, form.activated[0]);

    // A hidden box gives up the input.
    box.visible = false;
    form.Update();
    EXPECT_EQ(nullptr, form.GetTextInput());
    EXPECT_EQ(nullptr, form.GetFocused());
    Press(FixedControlCode::DownArrow);
    Press(FixedControlCode::Space);
    EXPECT_EQ(2u, form.activated.size());
}

TEST(GUIFormWithoutHostTest, ActsAsTheOnlyFullyShownState)
{
    RecordingForm form;
    GUIButton button;
    button.width = 10.0f;
    button.height = 10.0f;
    form.Add(&button);
    form.Activate();
    form.Update();
    EXPECT_EQ(&button, form.GetFocused());
    EXPECT_TRUE(form.ShowsMouseCursor());
    RecordingView view;
    form.Draw(&view);
    EXPECT_EQ(1u, view.Only("Text").size());
}
} // namespace
