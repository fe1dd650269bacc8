// The one frame rate: a second of frames is the same second for the state fades, the GUI's pulse and a
// per-frame timer, so changing the rate changes all of them together.
#include "engine/system/FrameRate.h"

#include "engine/frame/GameState.h"
#include "engine/frame/GameStateManager.h"
#include "engine/gui/ColourAnimator.h"

#include <gtest/gtest.h>

namespace
{
class IdleState : public lumora::GameState
{
public:
    void OnControlPressed(int) override {}
    void OnSystemKeyPressed(int) override {}
    void OnCharacterEntered(char) override {}
    void Activate() override {}
    void Update() override {}
    void Draw(lumora::IView*) override {}
    bool ShowsMouseCursor() override { return false; }
    bool IsOverlay() override { return false; }
};

TEST(FrameRateTest, OneSecondLastsFramesPerSecondFramesEverywhere)
{
    // A one-second fade moves a second's share of the way each frame, the change itself being the first.
    lumora::GameStateManager manager;
    IdleState first;
    IdleState second;
    manager.ChangeState(&first, 0.0f, 100.0f, false);
    manager.ChangeState(&second, 1.0f, 100.0f, false);
    const float step = 100.0f / lumora::FramesPerSecond;
    EXPECT_FLOAT_EQ(manager.GetProgress(), step);
    for (int frame = 1; frame < lumora::FramesPerSecond / 2; ++frame)
        manager.Update();
    EXPECT_NEAR(manager.GetProgress(), 50.0f, 1e-3f);

    // The GUI's pulse goes there and back once a second.
    lumora::ColourAnimator pulse;
    pulse.SetPhase(0.0f);
    for (int frame = 0; frame < lumora::FramesPerSecond / 2; ++frame)
        pulse.Advance();
    EXPECT_NEAR(pulse.GetPhase(), 1.0f, 1e-4f);
    for (int frame = 0; frame < lumora::FramesPerSecond / 2; ++frame)
        pulse.Advance();
    EXPECT_NEAR(pulse.GetPhase() > 1.0f ? 2.0f - pulse.GetPhase() : pulse.GetPhase(), 0.0f, 1e-4f);

    // A timer in seconds counted down a frame at a time runs out after a second of frames.
    float timer = 1.0f;
    int frames = 0;
    while (timer > 1e-4f && frames < 10 * lumora::FramesPerSecond)
    {
        timer -= lumora::SecondsPerFrame;
        ++frames;
    }
    EXPECT_EQ(frames, lumora::FramesPerSecond);
}
} // namespace
