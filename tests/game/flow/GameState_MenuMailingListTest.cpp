// Checks the newsletter form: a blank address, a refused and an accepted submission, and the address kept.
#include "game/flow/GameState_MenuMailingList.h"

#include "tests/game/flow/MenuTestFixture.h"

namespace
{
class GameState_MenuMailingListTest : public menu_test::MenuTest
{
protected:
    GameState_MenuMailingList& Form()
    {
        return *static_cast<GameState_MenuMailingList*>(states.MenuMailingList);
    }
};

TEST_F(GameState_MenuMailingListTest, SendRefusesBlankAndKeepsTheAddressOnFailure)
{
    host.Enter(states.MenuMailingList);
    Click(Form(), Form().sendButton);
    EXPECT_EQ(Message(), "Email address cannot be blank.");
    EXPECT_TRUE(services.web.submitted.empty());
    Answer(true);

    // Any byte from 32 up is accepted, as the web interface allows.
    const std::string address = "pilot.one+news@kelmora.example \xe9";
    Type(Form(), address);
    EXPECT_EQ(Form().emailBox.text, address);
    services.web.accept = false;
    Click(Form(), Form().sendButton);
    EXPECT_EQ(Message(), "Submission failed. Please try again.");
    Answer(true);
    EXPECT_EQ(host.current, states.MenuMailingList);
    EXPECT_EQ(Form().emailBox.text, address);

    services.web.accept = true;
    Form().OnControlPressed(lumora::FixedControlCode::Return);
    ASSERT_EQ(services.web.submitted.size(), 2u);
    EXPECT_EQ(services.web.submitted[1], address);
    EXPECT_EQ(host.current, states.MenuMain);

    // Shown again, the address typed earlier is still there.
    host.Enter(states.MenuMailingList);
    EXPECT_EQ(Form().emailBox.text, address);
}

TEST_F(GameState_MenuMailingListTest, AddressIsCutToTheAllowedLength)
{
    host.Enter(states.MenuMailingList);
    Type(Form(), std::string(300, 'a'));
    EXPECT_EQ(Form().emailBox.text.size(), 256u);
    Form().emailBox.text = std::string(300, 'b');
    host.Enter(states.MenuMailingList);
    EXPECT_EQ(Form().emailBox.text, std::string(256, 'b'));
}
} // namespace
