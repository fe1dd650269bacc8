// State changes and cross-fade levels: fade steps, the overlap rule, overlays and skipped activation.
#include "engine/frame/GameStateManager.h"

#include "engine/frame/GameState.h"

#include <gtest/gtest.h>

#include <vector>

using lumora::GameState;
using lumora::GameStateManager;

namespace
{
class RecordingState : public GameState
{
public:
    explicit RecordingState(GameStateManager& manager, bool overlay = false)
        : manager(manager), overlay(overlay)
    {
    }

    void OnControlPressed(int) override {}
    void OnSystemKeyPressed(int) override {}
    void OnCharacterEntered(char) override {}
    void Activate() override
    {
        ++activations;
        currentWhenActivated = manager.GetCurrent();
    }
    void Update() override { levelsSeenInUpdate.push_back(manager.GetStateLevel(this)); }
    void Draw(lumora::IView*) override { ++draws; }
    bool ShowsMouseCursor() override { return false; }
    bool IsOverlay() override { return overlay; }

    GameStateManager& manager;
    bool overlay;
    int activations = 0;
    int draws = 0;
    GameState* currentWhenActivated = nullptr;
    std::vector<float> levelsSeenInUpdate;
};

class GameStateManagerTest : public ::testing::Test
{
protected:
    GameStateManager manager;
    RecordingState menu{manager};
    RecordingState game{manager};
    RecordingState dialog{manager, true};
};

TEST_F(GameStateManagerTest, NothingHappensBeforeTheFirstState)
{
    manager.Update();
    manager.Draw(nullptr);
    EXPECT_EQ(manager.GetCurrent(), nullptr);
    EXPECT_EQ(menu.draws, 0);
}

TEST_F(GameStateManagerTest, OverlapFiftyFiveOverEightTenthsOfASecond)
{
    manager.ChangeState(&menu, 0.0f, 100.0f, false);
    manager.ChangeState(&game, 0.8f, 55.0f, false);
    const float step = 100.0f / 48.0f;
    ASSERT_NEAR(manager.GetProgress(), step, 1e-5f);

    int frames = 1;
    while (manager.GetProgress() < 100.0f)
    {
        const float progress = manager.GetProgress();
        const float incoming = manager.GetStateLevel(&game);
        const float outgoing = manager.GetStateLevel(&menu);
        // Invisible until the base level passes 45, then linear to 100 over the remaining 55.
        if (progress <= 45.0f)
            EXPECT_EQ(incoming, 0.0f) << "progress " << progress;
        else
            EXPECT_NEAR(incoming, (progress - 45.0f) / 0.55f, 1e-3f) << "progress " << progress;
        // The outgoing screen is gone once progress reaches 55.
        if (progress >= 55.0f)
            EXPECT_EQ(outgoing, 0.0f) << "progress " << progress;
        else
            EXPECT_NEAR(outgoing, (100.0f - progress - 45.0f) / 0.55f, 1e-3f) << "progress " << progress;
        manager.Update();
        ++frames;
        ASSERT_LT(frames, 100);
    }
    EXPECT_EQ(frames, 48);
    EXPECT_EQ(manager.GetStateLevel(&game), 100.0f);
    EXPECT_EQ(manager.GetStateLevel(&menu), 0.0f);
    // The frame that reaches 100 already updates with the fade complete; the old state is never updated.
    EXPECT_EQ(game.levelsSeenInUpdate.back(), 100.0f);
    EXPECT_TRUE(menu.levelsSeenInUpdate.empty());
    // About the first 22 frames keep the incoming screen invisible.
    int invisible = 0;
    for (float level : game.levelsSeenInUpdate)
        invisible += level == 0.0f ? 1 : 0;
    EXPECT_EQ(invisible, 20); // updates of frames 2..21; frame 1 is the change itself
}

TEST_F(GameStateManagerTest, FadeLengthsAndInstantChanges)
{
    const struct
    {
        float seconds;
        int frames; // frames until progress is 100, counting the change's own frame
    } cases[] = {{0.6f, 36}, {0.4f, 24}, {0.0f, 1}, {-1.0f, 1}, {0.001f, 1}};
    RecordingState* states[] = {&menu, &game};
    int which = 0;
    for (const auto& c : cases)
    {
        which = 1 - which;
        manager.ChangeState(states[which], c.seconds, 100.0f, false);
        int frames = 1;
        while (manager.GetProgress() < 100.0f && frames < 1000)
        {
            manager.Update();
            ++frames;
        }
        // Single-precision steps may leave the sum a hair under 100 for one more frame.
        EXPECT_NEAR(frames, c.frames, c.frames > 1 ? 1 : 0) << c.seconds;
        EXPECT_EQ(manager.GetStateLevel(states[which]), 100.0f) << c.seconds;
        EXPECT_EQ(manager.GetStateLevel(states[1 - which]), 0.0f) << c.seconds;
    }
}

TEST_F(GameStateManagerTest, ChangingToTheCurrentStateDoesNothing)
{
    manager.ChangeState(&menu, 0.8f, 55.0f, false);
    manager.Update();
    const float progress = manager.GetProgress();
    manager.ChangeState(&menu, 0.4f, 100.0f, false);
    EXPECT_EQ(menu.activations, 1);
    EXPECT_EQ(manager.GetProgress(), progress);
    EXPECT_EQ(manager.GetPrevious(), nullptr);
}

TEST_F(GameStateManagerTest, ActivateSeesTheOutgoingStateAndCanBeSkipped)
{
    manager.ChangeState(&menu, 0.0f, 100.0f, false);
    manager.ChangeState(&game, 0.0f, 100.0f, false);
    EXPECT_EQ(game.currentWhenActivated, &menu);
    manager.ChangeState(&menu, 0.0f, 100.0f, true);
    EXPECT_EQ(menu.activations, 1);
    EXPECT_EQ(manager.GetCurrent(), &menu);
}

TEST_F(GameStateManagerTest, AnOverlayKeepsTheStateBeneathFullyShown)
{
    manager.ChangeState(&menu, 0.0f, 100.0f, false);
    manager.ChangeState(&dialog, 0.4f, 100.0f, false);
    EXPECT_EQ(manager.GetStateLevel(&menu), 100.0f);
    EXPECT_LT(manager.GetStateLevel(&dialog), 100.0f);
    // Closing back to the form (activation skipped): the form is at once fully shown, the box fades out.
    manager.Update();
    manager.ChangeState(&menu, 0.4f, 100.0f, true);
    EXPECT_EQ(menu.activations, 1);
    EXPECT_EQ(manager.GetStateLevel(&menu), 100.0f);
    EXPECT_NEAR(manager.GetStateLevel(&dialog), 100.0f - manager.GetProgress(), 1e-4f);
}

TEST_F(GameStateManagerTest, OnlyTheCurrentStateIsDrawn)
{
    manager.ChangeState(&menu, 0.0f, 100.0f, false);
    manager.ChangeState(&game, 0.8f, 55.0f, false);
    manager.Draw(nullptr);
    EXPECT_EQ(game.draws, 1);
    EXPECT_EQ(menu.draws, 0);
}
} // namespace
