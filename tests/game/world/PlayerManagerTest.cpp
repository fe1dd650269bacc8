// The ship slots: reset, the camera target, the level's end and the head-up display.
#include "game/world/PlayerManager.h"

#include "game/world/ShipTestWorld.h"
#include "support/RecordingView.h"

#include <gtest/gtest.h>

namespace
{
TEST(PlayerManagerTest, ResetPutsOnlyShipZeroIntoPlay)
{
    // Two slots are built so the test can check that slot 1 exists but stays idle while slot 0
    // flies in.
    ShipTestWorld t(2);
    PlayerManager& players = t.world->GetPlayers();
    Player& ship1 = players.GetPlayer(1);
    EXPECT_EQ(players.GetCount(), 2u);
    EXPECT_EQ(players.GetEntity(0), &t.Ship());
    // Index 2 is one past the two slots, and the test expects nullptr there rather than an
    // out-of-range access.
    EXPECT_EQ(players.GetEntity(2), nullptr);
    EXPECT_EQ(t.Ship().state, &PlayerState_Spawning::Instance());
    EXPECT_EQ(ship1.state, &PlayerState_NotInUse::Instance());
    // Slot 1's base frame is 1 where slot 0's is 0 in the other tests, so the two ships' sprite
    // frames stay apart.
    EXPECT_FLOAT_EQ(ship1.baseFrame, 1.0f);
    EXPECT_EQ(ship1.index, 1u);
    EXPECT_EQ(t.Ship().lives, 2u) << "Insane starts with two";
    EXPECT_EQ(t.Ship().nextLifeScore, 37500u);
}

// One camera case. The data fit a straight map of the ship's x, which is kept within 50..2030,
// onto 0 to (2080 - view width). For example, NarrowView gives (545 - 50) / 1980 = 0.25 of 880,
// which is 220.
struct CameraCase
{
    const char* name;
    float viewWidth;
    bool present;
    float shipX;
    float expected;
};

class PlayerManagerCameraTest : public ::testing::TestWithParam<CameraCase>
{
};

TEST_P(PlayerManagerCameraTest, CameraFollowsAPresentShipAcrossTheHiddenWidth)
{
    const CameraCase& c = GetParam();
    ShipTestWorld t;
    t.services.viewSettings.width = c.viewWidth;
    // AliveAt places a live ship. The absent case instead takes the ship out of play, so the
    // camera must ignore its x and return the middle of the hidden width.
    Player& ship = c.present ? t.AliveAt(c.shipX) : t.Ship();
    if (!c.present)
    {
        ship.SetState(PlayerState_Exploding::Instance());
        ship.x = c.shipX;
    }
    EXPECT_NEAR(t.world->GetPlayers().GetCameraTarget(), c.expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Camera, PlayerManagerCameraTest,
                         ::testing::Values(CameraCase{"LeftEdge", 1600, true, 50, 0},
                                           CameraCase{"RightEdge", 1600, true, 2030, 480},
                                           CameraCase{"Middle", 1600, true, 1040, 240},
                                           CameraCase{"NarrowView", 1200, true, 545, 220},
                                           CameraCase{"NoShipCentres", 1600, false, 2030, 240},
                                           CameraCase{"WholePlayfieldShown", 2080, true, 2030, 0}),
                         [](const ::testing::TestParamInfo<CameraCase>& info) { return info.param.name; });

// The same slot 0 is also the camera's ship in the cases above, and a view 2080 wide hides
// nothing, so the camera stays at 0.
TEST(PlayerManagerTest, EndLevelSendsFlyingShipsAwayOutOfTheTop)
{
    ShipTestWorld t;
    Player& ship = t.AliveAt(1040.0f, 600.0f);
    PlayerManager& players = t.world->GetPlayers();
    players.EndLevel();
    EXPECT_EQ(ship.state, &PlayerState_SpinOff::Instance());
    EXPECT_TRUE(ship.levelOver);
    // EndLevel marks every slot as level-over, the idle one included, but leaves an idle slot in
    // its state.
    EXPECT_TRUE(players.GetPlayer(1).levelOver);
    EXPECT_EQ(players.GetPlayer(1).state, &PlayerState_NotInUse::Instance());
    EXPECT_TRUE(ship.IsCollidable());

    // Climbing faster and faster, rolling all the way, until it is gone from the top.
    int frames = 0;
    // A scroll ease of 180 frames is taken as the sign that the ship has left. The count of 200
    // only guards against a loop that never ends.
    while (t.world->GetScrollEaseFrames() != 180u && frames < 200)
    {
        players.Update();
        ++frames;
        // A roll count that stays at 64 on every update means the spin-off keeps the ship rolling
        // for the whole climb.
        EXPECT_EQ(ship.rollFrames, 64u);
    }
    EXPECT_LT(frames, 60);
    EXPECT_LT(ship.y, -static_cast<float>(t.services.sprites.GetSpriteHeight(SpritePlayerShip, 0)))
        << "beyond the top by its own height";
    // Out of sight it still counts as present: the level ended with a ship alive.
    players.Update();
    EXPECT_EQ(ship.state, &PlayerState_SpinOff::Instance());
    EXPECT_TRUE(ship.state->IsShipPresent());
    // Three lives are left, so leaving the screen at the level's end costs no life.
    EXPECT_EQ(ship.lives, 3u);
}

TEST(PlayerManagerTest, EndLevelLetsAnExplodingShipFinishWithoutRespawning)
{
    ShipTestWorld t;
    Player& ship = t.AliveAt();
    // The ship rams itself with 1000 damage, which is more than its energy, so it is already
    // exploding when the level ends.
    ship.OnCollision(ship, 1000.0f);
    t.world->GetPlayers().EndLevel();
    EXPECT_EQ(ship.state, &PlayerState_Exploding::Instance());
    t.StepShips(90);
    // After 90 updates the explosion ends in NotInUse instead of a new ship flying in, because the
    // level is over.
    EXPECT_EQ(ship.state, &PlayerState_NotInUse::Instance());
}

class PlayerManagerHudTest : public ::testing::Test
{
protected:
    // Clears the recorded calls first, so that each check sees only the latest HUD draw.
    void DrawHud()
    {
        view.calls.clear();
        t.world->GetPlayers().DrawHud(view, hiscore);
    }
    std::vector<lumora_test::RecordingView::Call> Texts() const { return view.Only("Text"); }

    ShipTestWorld t;
    lumora_test::RecordingView view;
    std::int64_t hiscore = 0;
};

TEST_F(PlayerManagerHudTest, ScoreAndHighScoreArePaddedToSixDigitsWithShadows)
{
    hiscore = 4321;
    t.Ship().score = 1234;
    DrawHud();
    const auto texts = Texts();
    // Four texts: the score's shadow and the score, then the high score's shadow and the high
    // score.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "001234");
    EXPECT_EQ(texts[0].alignment, 0);
    // The shadow is drawn 2 % larger (48 × 1.02), 1 right and 4 down from the text it sits under.
    EXPECT_FLOAT_EQ(texts[0].size, 48.96f);
    EXPECT_EQ(texts[0].colour, lumora::Colour(80, 80, 80, 160));
    EXPECT_FLOAT_EQ(texts[0].x, 12.0f + 1.0f);
    EXPECT_FLOAT_EQ(texts[0].y, 12.0f + 4.0f);
    EXPECT_EQ(texts[1].text, "001234");
    EXPECT_FLOAT_EQ(texts[1].size, 48.0f);
    EXPECT_EQ(texts[1].colour, lumora::Colour(192, 255, 255, 128));
    EXPECT_FLOAT_EQ(texts[1].x, 12.0f);
    // A margin of 12 on each side of the 1600-wide view.
    EXPECT_FLOAT_EQ(texts[1].w, 1600.0f - 24.0f);
    EXPECT_EQ(texts[3].text, "HI 004321");
    EXPECT_EQ(texts[3].alignment, lumora::AlignRight);

    t.Ship().score = 12345678;
    DrawHud();
    // Padding only fills up to six digits and never cuts a longer score.
    EXPECT_EQ(Texts()[1].text, "12345678") << "more digits are shown in full";
}

TEST_F(PlayerManagerHudTest, EnergyGaugeOnlyWhileTheShipIsInUseAndRedWhenLow)
{
    Player& ship = t.AliveAt();
    ship.shownEnergy = 100.0f;
    DrawHud();
    auto gauges = view.Only("Gradient");
    // Three gradients are drawn: the panel, its frame, and the fill on top.
    ASSERT_EQ(gauges.size(), 3u) << "panel, frame and fill";
    const float w = 1600.0f;
    const float h = 1200.0f;
    EXPECT_FLOAT_EQ(gauges[0].x, w / 100);
    EXPECT_FLOAT_EQ(gauges[0].y, h - w / 100 - h / 35);
    EXPECT_FLOAT_EQ(gauges[0].w, w / 4);
    // A shown energy of 100 fills half of the inner width, so the gauge is full at 200, the most
    // an energy pod can give.
    EXPECT_FLOAT_EQ(gauges[2].w, (w / 4 - 2 * w / 200) * 0.5f);
    EXPECT_EQ(gauges[2].colour, lumora::Colour(0, 255, 255, 48));

    ship.shownEnergy = 40.0f;
    DrawHud();
    // Energy of 40 turns the fill red.
    EXPECT_EQ(view.Only("Gradient")[2].colour, lumora::Colour(255, 0, 0, 48));

    ship.shownEnergy = 0.0f;
    DrawHud();
    // With zero energy the panel and frame still draw, but there is no fill.
    EXPECT_EQ(view.Count("Gradient"), 2u) << "no fill when empty";

    ship.SetState(PlayerState_NotInUse::Instance());
    DrawHud();
    EXPECT_EQ(view.Count("Gradient"), 0u);
    EXPECT_EQ(Texts().size(), 4u) << "the scores stay";
}

TEST_F(PlayerManagerHudTest, OneTintedIconPerLifeTheLastShowingTheExplosion)
{
    Player& ship = t.AliveAt();
    ship.lives = 3;
    DrawHud();
    auto icons = view.Only("SpriteRotated");
    ASSERT_EQ(icons.size(), 3u);
    for (const auto& icon : icons)
    {
        EXPECT_EQ(icon.set, SpritePlayerShip);
        EXPECT_EQ(icon.frame, 0);
        EXPECT_FLOAT_EQ(icon.scale, 0.45f);
        EXPECT_TRUE(icon.styled);
        EXPECT_EQ(icon.colour, lumora::Colour(204, 229, 255, 191));
    }
    const float shipWidth = static_cast<float>(t.services.sprites.GetSpriteWidth(SpritePlayerShip, 0));
    // Icons are spaced 1.5 ship widths apart at the icon scale.
    EXPECT_NEAR(std::abs(icons[0].x - icons[1].x), 1.5f * shipWidth * 0.45f, 1e-3f);

    ship.OnCollision(ship, 1000.0f);
    DrawHud();
    icons = view.Only("SpriteRotated");
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0].set, SpritePlayerShip);
    // Once the ship is exploding, only the last icon, which is the life being lost, shows the
    // explosion sprite.
    EXPECT_EQ(icons[2].set, SpritePlayerExplosion);

    ship.lives = 0;
    DrawHud();
    EXPECT_EQ(view.Count("SpriteRotated"), 0u);
}
} // namespace
