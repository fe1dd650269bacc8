// Message box and control capture: layout, answers, returning to the owner and rebinding.
#include "engine/gui/GUICustomControl.h"
#include "engine/gui/GUIMessageBox.h"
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

// The owner form holds one button and is current before each test. The fixed font sizes make the
// fake's text measurements, and therefore the layout, predictable.
class GUIMessageBoxTest : public ::testing::Test
{
protected:
    FakeGUIHost host;
    RecordingForm owner{&host};
    GUIButton ownerButton;
    GUIMessageBox box;

    void SetUp() override
    {
        ownerButton.width = 100.0f;
        ownerButton.height = 30.0f;
        owner.Add(&ownerButton);
        host.Enter(&owner);
        box.GetMessageLabel().fontSize = 20.0f;
        box.GetFirstButton().fontSize = 30.0f;
        box.GetSecondButton().fontSize = 30.0f;
    }
};

TEST_F(GUIMessageBoxTest, LaysOutAroundTheMeasuredText)
{
    box.Show(&owner, "Pilot deletion failed.", 0.4f, true); // 22 characters: 440 x 40 at size 20
    ASSERT_EQ(1u, host.changes.size());
    EXPECT_EQ(&box, host.changes[0].next);
    EXPECT_FLOAT_EQ(0.4f, host.changes[0].fadeSeconds);
    // Showing the box changes state to the box with overlap 100, and runs its activation.
    EXPECT_FLOAT_EQ(100.0f, host.changes[0].overlap);
    EXPECT_FALSE(host.changes[0].skipActivate);

    const GUILabel& label = box.GetMessageLabel();
    GUIButton& yes = box.GetFirstButton();
    GUIButton& no = box.GetSecondButton();
    // Layout with padding 20: the label is at x 20. The first button sits at y 20 + 40 + 20 = 80,
    // with height 45 at font size 30 and the label's width of 440. The second button is at 80 + 45
    // + 10 = 135. The box is 440 + 40 = 480 wide and 135 + 45 + 20 = 200 tall.
    EXPECT_FLOAT_EQ(20.0f, label.x);
    EXPECT_FLOAT_EQ(440.0f, label.width);
    EXPECT_FLOAT_EQ(40.0f, label.height);
    EXPECT_FLOAT_EQ(80.0f, yes.y);
    EXPECT_FLOAT_EQ(45.0f, yes.height);
    EXPECT_FLOAT_EQ(440.0f, yes.width);
    EXPECT_FLOAT_EQ(135.0f, no.y);
    EXPECT_FLOAT_EQ(480.0f, box.GetWidth());
    EXPECT_FLOAT_EQ(200.0f, box.GetHeight());
    EXPECT_EQ("Yes", yes.GetText());
    EXPECT_EQ("No", no.GetText());
    // Centred on the screen, focus on the first button.
    EXPECT_FLOAT_EQ((1600.0f - 480.0f) / 2.0f, box.GetOriginX());
    EXPECT_EQ(&yes, box.GetFocused());

    // One button: OK, the second hidden and the box shorter.
    host.Enter(&owner);
    box.Show(&owner, "No spare slots.", 0.4f);
    EXPECT_EQ("OK", yes.GetText());
    EXPECT_FALSE(no.visible);
    EXPECT_FLOAT_EQ(80.0f + 45.0f + 20.0f, box.GetHeight());
    // The second button is hidden, so Down has nowhere to move the focus.
    box.OnControlPressed(FixedControlCode::DownArrow);
    EXPECT_EQ(&yes, box.GetFocused());
}

TEST_F(GUIMessageBoxTest, AnswersReturnToTheOwnerWithoutReactivatingIt)
{
    struct Case
    {
        const char* name;
        void (*answer)(GUIMessageBox&);
        const char* expected;
    };
    // Return answers with the first button. Down then Joy1 activates the second. Escape answers as
    // the second.
    const Case cases[] = {
        {"first button", [](GUIMessageBox& b) { b.OnControlPressed(FixedControlCode::Return); }, "first"},
        {"second button",
         [](GUIMessageBox& b)
         {
             b.OnControlPressed(FixedControlCode::DownArrow);
             b.OnControlPressed(FixedControlCode::Joy1);
         },
         "second"},
        {"escape", [](GUIMessageBox& b) { b.OnSystemKeyPressed(FixedControlCode::Escape); }, "second"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        host.changes.clear();
        owner.answers.clear();
        // `enters` must stay unchanged, because the return change sets `skipActivate` and so does
        // not rerun the owner's entry.
        const int entersBefore = owner.enters;
        box.Show(&owner, "Are you sure?", 0.4f, true);
        c.answer(box);
        // There are two changes: the first shows the box, the second returns to the owner.
        ASSERT_EQ(2u, host.changes.size());
        EXPECT_EQ(&owner, host.changes[1].next);
        EXPECT_FLOAT_EQ(0.4f, host.changes[1].fadeSeconds);
        EXPECT_TRUE(host.changes[1].skipActivate);
        EXPECT_EQ(&owner, host.current);
        EXPECT_EQ(std::vector<std::string>{c.expected}, owner.answers);
        EXPECT_EQ(entersBefore, owner.enters);
    }
}

TEST_F(GUIMessageBoxTest, DrawsTheOwnerBeneathADarkPanelWithoutRecursing)
{
    box.Show(&owner, "Hello", 0.4f);
    host.levels[&box] = 50.0f;
    host.levels[&owner] = 50.0f;
    RecordingView view;
    box.Draw(&view);

    // The owner (its clear and veil), then the box's panel at 192 x level.
    ASSERT_GE(view.calls.size(), 3u);
    EXPECT_EQ("Clear", view.calls[0].op);
    const auto fills = view.Only("Fill");
    ASSERT_EQ(3u, fills.size());
    EXPECT_EQ(Colour(0, 0, 0, 96), fills[1].colour);
    EXPECT_FLOAT_EQ(box.GetWidth(), fills[1].w);

    // Fading back, the owner clears the screen, draws the closing box once (which does not draw the
    // owner again), then itself.
    host.ChangeState(&owner, 0.4f, 100.0f, true);
    host.levels[&owner] = 30.0f;
    view.calls.clear();
    owner.Draw(&view);
    ASSERT_EQ(1u, view.Only("Clear").size());
    EXPECT_EQ("Clear", view.calls[0].op);
    EXPECT_EQ(Colour(0, 0, 0, 96), view.calls[1].colour); // the box's panel
    EXPECT_EQ(3u, view.Only("Fill").size());              // box panel, box veil, owner veil
}

// ids 4 and 11 are bound to codes 33 and 94 out of 14 allocated identifiers. The two controls
// display and rebind those ids.
class GUICustomControlTest : public ::testing::Test
{
protected:
    FakeGUIHost host;
    RecordingForm menu{&host};
    GUICustomControl fire;
    GUICustomControl joyFire;
    ICustomControlResource& bindings = *host.GetCustomControlResource();

    void SetUp() override
    {
        bindings.AllocateIdentifiers(14);
        bindings.Initialise(4, 33, 4);
        bindings.Initialise(11, 94, 4);
        fire.controlId = 4;
        joyFire.controlId = 11;
        fire.width = joyFire.width = 252.0f;
        fire.height = joyFire.height = 32.0f;
        menu.Add(&fire);
        menu.Add(&joyFire);
        host.Enter(&menu);
    }

    // This draws a control once and returns the text of its first drawing call.
    std::string Shown(GUICustomControl& control)
    {
        RecordingView view;
        control.Draw(view, 0, 0, 100.0f);
        return view.calls.at(0).text;
    }
};

TEST_F(GUICustomControlTest, CaptureBindsTheNextInputAndTakesItFromItsOwner)
{
    EXPECT_EQ("L Ctrl", Shown(fire));
    EXPECT_EQ("Joy1", Shown(joyFire));

    // Return activates `fire`, which is the menu's first focusable control. That opens its capture
    // form as an overlay with no fade, and while capturing, the control shows ">  <".
    menu.OnControlPressed(FixedControlCode::Return);
    GUICustomControlForm& capture = fire.GetCaptureForm();
    ASSERT_EQ(&capture, host.current);
    EXPECT_FLOAT_EQ(0.0f, host.changes.back().fadeSeconds);
    EXPECT_TRUE(capture.IsOverlay());
    EXPECT_EQ(">  <", Shown(fire));

    capture.OnControlPressed(FixedControlCode::Joy1);
    EXPECT_EQ(FixedControlCode::Joy1, bindings.GetCode(4));
    EXPECT_EQ(0, bindings.GetCode(11));
    EXPECT_EQ(&menu, host.current);
    EXPECT_TRUE(host.changes.back().skipActivate);
    EXPECT_EQ("Joy1", Shown(fire));
    EXPECT_EQ("<none>", Shown(joyFire));
    EXPECT_EQ(1, menu.enters);

    // A second event of the same batch reaches the capture form after it closed: ignored.
    capture.OnControlPressed(FixedControlCode::Space);
    EXPECT_EQ(FixedControlCode::Joy1, bindings.GetCode(4));
}

TEST_F(GUICustomControlTest, EscapeLeavesTheBindingAndOtherSystemKeysBind)
{
    fire.Activate();
    GUICustomControlForm& capture = fire.GetCaptureForm();
    // A typed character neither binds nor closes the capture form.
    capture.OnCharacterEntered('x');
    EXPECT_EQ(&capture, host.current);
    capture.OnSystemKeyPressed(FixedControlCode::Escape);
    EXPECT_EQ(&menu, host.current);
    EXPECT_EQ(33, bindings.GetCode(4));

    fire.Activate();
    // Of the system keys, only Escape cancels. F1 becomes the new binding.
    capture.OnSystemKeyPressed(FixedControlCode::F1);
    EXPECT_EQ(FixedControlCode::F1, bindings.GetCode(4));
}

TEST_F(GUICustomControlTest, CaptureTextPulsesAndTheMenuShowsBeneath)
{
    fire.Activate();
    GUICustomControlForm& capture = fire.GetCaptureForm();
    std::vector<int> alphas;
    // `pulseAlpha` rises by 8 per frame from 8 to 248 at frame 30, falls by 8 to 0 at frame 61,
    // and restarts at 8 on frame 62, a 62-frame cycle.
    for (int frame = 0; frame < 64; ++frame)
    {
        capture.Update();
        alphas.push_back(fire.pulseAlpha);
    }
    EXPECT_EQ(8, alphas[0]);
    EXPECT_EQ(248, alphas[30]);
    EXPECT_EQ(240, alphas[31]);
    EXPECT_EQ(0, alphas[61]);
    EXPECT_EQ(8, alphas[62]);

    RecordingView view;
    capture.Draw(&view);
    const auto texts = view.Only("Text");
    ASSERT_EQ(2u, texts.size());
    EXPECT_EQ(">  <", texts[0].text);
    // After 64 updates the pulse is at 16, frame 63 of the cycle. The second text is `joyFire` on
    // the menu drawn beneath.
    EXPECT_EQ(16, texts[0].colour.a);
    EXPECT_EQ("Joy1", texts[1].text);
}
} // namespace
