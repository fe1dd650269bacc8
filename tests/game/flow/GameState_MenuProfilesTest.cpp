// Checks the pilot list and the name forms against pilots on disk: the slots, the five-pilot limit, the
// refusals that keep both files, the way through a new pilot to the newsletter, and deleting.
#include "game/flow/GameState_MenuProfiles.h"

#include "game/flow/GameState_MenuMain.h"
#include "game/flow/GameState_MenuProfileNew.h"
#include "game/flow/GameState_MenuProfileRename.h"
#include "tests/engine/system/ScopedFileSizeLimit.h"
#include "tests/game/flow/MenuTestFixture.h"

#include <unistd.h>

namespace
{
namespace code = lumora::FixedControlCode;

class GameState_MenuProfilesTest : public menu_test::MenuTest
{
protected:
    GameState_MenuProfiles& List() { return states.GetMenuProfiles(); }
    GameState_MenuProfileNew& New() { return states.GetMenuProfileNew(); }
    GameState_MenuProfileRename& Rename() { return states.GetMenuProfileRename(); }
    std::vector<std::string> SlotTexts()
    {
        std::vector<std::string> texts;
        for (const auto& slot : List().slots)
            texts.push_back(slot.GetText());
        return texts;
    }
};

TEST_F(GameState_MenuProfilesTest, SlotsShowThePilotsThenEmptySlots)
{
    MakePilots({"Ace", "Blue Max"});
    host.Enter(states.MenuProfiles);
    const std::vector<std::string> expected = {"Ace", "Blue Max", "<< Empty Slot >>", "<< Empty Slot >>",
                                               "<< Empty Slot >>"};
    EXPECT_EQ(SlotTexts(), expected);
    EXPECT_EQ(List().bottomButton.GetText(), "Exit Game") << "the list as the first screen";

    List().SelectPilot("Blue Max");
    EXPECT_EQ(List().GetCheckedPilot(), "Blue Max");
    List().SelectPilot("blue max");
    EXPECT_EQ(List().GetCheckedPilot(), "") << "names match exactly";

    // An empty slot can be checked but is not a pilot.
    for (GUIButton_MainMenu* button : {&List().okButton, &List().renameButton, &List().deleteButton})
    {
        host.Enter(states.MenuProfiles);
        Click(List(), List().slots[3]);
        Click(List(), *button);
        EXPECT_EQ(Message(), "Please choose a pilot.");
    }
}

TEST_F(GameState_MenuProfilesTest, FivePilotsLeaveNoSpareSlot)
{
    MakePilots({"One", "Two", "Three", "Four"});
    host.Enter(states.MenuProfiles);
    Click(List(), List().createButton);
    EXPECT_EQ(host.current, states.MenuProfileNew) << "four pilots leave a slot";

    MakePilots({"Five"});
    host.Enter(states.MenuProfiles);
    Click(List(), List().createButton);
    EXPECT_EQ(Message(), "No spare slots.");
    EXPECT_EQ(services.profiles.GetProfileCount(), 5u);
}

TEST_F(GameState_MenuProfilesTest, FirstPilotGoesThroughTheNewsletterToTheMainMenu)
{
    host.Enter(states.MenuProfileNew);
    // With no pilot the form cannot be left.
    New().OnSystemKeyPressed(code::Escape);
    Click(New(), New().cancelButton);
    EXPECT_EQ(host.current, states.MenuProfileNew);

    Click(New(), New().okButton);
    EXPECT_EQ(Message(), "Pilot Name cannot be blank.");
    Answer(true);
    ASSERT_EQ(host.current, states.MenuProfileNew);

    // Only letters, digits and spaces, at most 30 of them.
    Type(New(), "Ace/..%_ Pilot 7");
    EXPECT_EQ(New().GetName(), "Ace Pilot 7");
    Type(New(), std::string(40, 'x'));
    EXPECT_EQ(New().GetName().size(), 30u);
    for (int i = 0; i < 19; ++i)
        New().OnControlPressed(code::BackSpace);
    EXPECT_EQ(New().GetName(), "Ace Pilot 7");

    // Return in the name box commits.
    New().OnControlPressed(code::Return);
    EXPECT_EQ(host.current, states.MenuMailingList);
    EXPECT_TRUE(PilotFileExists("Ace Pilot 7"));
    EXPECT_STREQ(services.profiles.GetCurrentProfileName(), "Ace Pilot 7");

    host.changes.clear();
    static_cast<lumora::GUIForm*>(host.current)->OnSystemKeyPressed(code::Escape);
    EXPECT_EQ(host.current, states.MenuMain) << "No Thanks or Escape";

    // With a pilot, Cancel goes back to the list, and the form is empty again when reached from the list.
    host.Enter(states.MenuProfiles);
    Click(List(), List().createButton);
    EXPECT_EQ(New().GetName(), "");
    New().OnSystemKeyPressed(code::Escape);
    EXPECT_EQ(host.current, states.MenuProfiles);
}

// Before, a new pilot whose settings could not be written went on to the newsletter without a word.
TEST_F(GameState_MenuProfilesTest, ANewPilotThatCannotBeSavedIsToldThenGoesOn)
{
    MakePilots({"Ace"});
    host.Enter(states.MenuProfiles);
    Click(List(), List().createButton);
    Type(New(), "Baron");
    {
        // A full disk: the pilot's file can be made, but nothing can be written into it.
        lumora_test::ScopedFileSizeLimit full(0);
        Click(New(), New().okButton);
    }
    EXPECT_EQ(Message(), "Unable to write to Pilot Profile");
    EXPECT_STREQ(services.profiles.GetCurrentProfileName(), "Baron");
    Answer(true);
    EXPECT_EQ(host.current, states.MenuMailingList);
}

// A pilot whose file cannot be read is never made current: the main menu still names the previous pilot.
TEST_F(GameState_MenuProfilesTest, AnUnreadablePilotLeavesThePreviousOneCurrent)
{
    // Reading this file fails with an I/O error.
    ASSERT_EQ(0, ::symlink("/proc/self/mem", (folder + "broken.cfg").c_str()));
    MakePilots({"Normal"});
    services.GetGameConfig()->SetInt("difficulty", 2, true);
    host.Enter(states.MenuProfiles);
    List().SelectPilot("broken");
    Click(List(), List().okButton);
    EXPECT_EQ(Message(), "Unable to read Pilot Profile");
    Answer(true);
    EXPECT_STREQ(services.profiles.GetCurrentProfileName(), "Normal");
    EXPECT_EQ(services.GetGameConfig()->GetInt("difficulty", 0), 2) << "this run's settings are kept";

    host.Enter(states.MenuMain);
    EXPECT_EQ(static_cast<GameState_MenuMain*>(states.MenuMain)->pilotLabel.GetText(), "Pilot: Normal");
    ASSERT_TRUE(services.profiles.SaveProfile()) << "saves go on working";
    EXPECT_NE(ReadPilotFile("Normal").find("difficulty=2\n"), std::string::npos);
}

TEST_F(GameState_MenuProfilesTest, ATakenNameIsRefusedAndBothFilesStayIntact)
{
    MakePilots({"Ace", "Baron"});
    const std::string ace = ReadPilotFile("Ace");
    const std::string baron = ReadPilotFile("Baron");
    ASSERT_FALSE(ace.empty());

    // Creating a second "Ace".
    host.Enter(states.MenuProfiles);
    Click(List(), List().createButton);
    Type(New(), "Ace");
    Click(New(), New().okButton);
    EXPECT_EQ(Message(), "Pilot Name already exists.\n\nEnter a different name.");
    Answer(true);
    EXPECT_EQ(host.current, states.MenuProfileNew) << "the form stays";
    EXPECT_EQ(New().GetName(), "Ace") << "with its text";

    // Renaming Baron to Ace.
    host.Enter(states.MenuProfiles);
    List().SelectPilot("Baron");
    Click(List(), List().renameButton);
    ASSERT_EQ(host.current, states.MenuProfileRename);
    EXPECT_EQ(Rename().GetName(), "Baron");
    for (int i = 0; i < 5; ++i)
        Rename().OnControlPressed(code::BackSpace);
    Type(Rename(), "Ace");
    Click(Rename(), Rename().okButton);
    EXPECT_EQ(Message(), "Pilot Name already exists.\n\nEnter a different name.");
    Answer(true);
    EXPECT_EQ(host.current, states.MenuProfileRename);
    EXPECT_EQ(ReadPilotFile("Ace"), ace);
    EXPECT_EQ(ReadPilotFile("Baron"), baron);
    EXPECT_EQ(services.profiles.GetProfileCount(), 2u);

    // A free name goes through, and the list checks it.
    for (int i = 0; i < 3; ++i)
        Rename().OnControlPressed(code::BackSpace);
    Type(Rename(), "Red Baron");
    Click(Rename(), Rename().okButton);
    EXPECT_EQ(host.current, states.MenuProfiles);
    EXPECT_FALSE(PilotFileExists("Baron"));
    EXPECT_TRUE(PilotFileExists("Red Baron"));
    EXPECT_EQ(List().GetCheckedPilot(), "Red Baron");
}

TEST_F(GameState_MenuProfilesTest, DeletingAsksAndLeavesNoSlotChecked)
{
    MakePilots({"Ace", "Baron"});
    host.Enter(states.MenuProfiles);
    List().SelectPilot("Ace");
    Click(List(), List().deleteButton);
    EXPECT_EQ(Message(), "Are you sure you want to\ndelete the selected pilot?");
    Answer(false);
    EXPECT_TRUE(PilotFileExists("Ace"));
    Click(List(), List().deleteButton);
    Answer(true);
    EXPECT_FALSE(PilotFileExists("Ace"));
    EXPECT_EQ(List().GetCheckedPilot(), "");
    for (const auto& slot : List().slots)
        EXPECT_FALSE(slot.selected);
    EXPECT_EQ(SlotTexts()[0], "Baron");

    // OK opens the checked pilot.
    List().SelectPilot("Baron");
    Click(List(), List().okButton);
    EXPECT_EQ(host.current, states.MenuMain);
    EXPECT_STREQ(services.profiles.GetCurrentProfileName(), "Baron");
}

TEST_F(GameState_MenuProfilesTest, BottomButtonExitsOnlyAfterAsking)
{
    MakePilots({"Ace"});
    host.Enter(states.MenuProfiles);
    Click(List(), List().bottomButton);
    EXPECT_EQ(Message(), "Are you sure you want\nto exit the game?");
    Answer(true);
    EXPECT_EQ(services.exits, 1);

    List().SetBottomButtonIsCancel(true);
    host.Enter(states.MenuProfiles);
    EXPECT_EQ(List().bottomButton.GetText(), "Cancel");
    host.changes.clear();
    List().OnSystemKeyPressed(code::Escape);
    EXPECT_EQ(host.current, states.MenuMain);
    EXPECT_EQ(services.exits, 1);
}
// Reached from the main menu's "press here if you're not …", the list starts on the current pilot, so
// Return keeps that pilot checked and OK reopens it.
TEST_F(GameState_MenuProfilesTest, TheListOpensOnTheCurrentPilot)
{
    MakePilots({"Ace", "Baron", "Red Baron"});
    // The pilot in the second slot is the current one, so the first slot is not it.
    const std::string current = services.profiles.GetProfileName(1);
    ASSERT_TRUE(services.profiles.OpenProfile(current.c_str()));
    host.Enter(states.MenuMain);
    auto& mainMenu = *static_cast<GameState_MenuMain*>(states.MenuMain);
    Click(mainMenu, mainMenu.notYouButton);
    ASSERT_EQ(host.current, states.MenuProfiles);
    EXPECT_EQ(List().GetFocused(), &List().slots[1]);
    List().OnControlPressed(code::Return);
    EXPECT_EQ(List().GetCheckedPilot(), current);

    // After a rename the focus follows the new name.
    List().SelectPilot(services.profiles.GetProfileName(2));
    EXPECT_EQ(List().GetFocused(), &List().slots[2]);
}

// Yes on the delete question destroys a pilot and its profile, so that question starts on No; the others
// start on Yes.
TEST_F(GameState_MenuProfilesTest, OnlyTheDeleteQuestionStartsOnNo)
{
    MakePilots({"Ace", "Baron"});
    const struct
    {
        const char* what;
        GUIButton_MainMenu GameState_MenuProfiles::*button;
        bool startsOnNo;
    } cases[] = {
        {"delete the pilot", &GameState_MenuProfiles::deleteButton, true},
        {"exit the game", &GameState_MenuProfiles::bottomButton, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        host.Enter(states.MenuProfiles);
        List().SelectPilot("Ace");
        Click(List(), List().*c.button);
        lumora::GUIMessageBox* box = Box();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetFocused(), c.startsOnNo ? static_cast<lumora::GUIControl*>(&box->GetSecondButton())
                                                  : static_cast<lumora::GUIControl*>(&box->GetFirstButton()));
        Answer(false);
    }

    // A second Return on the delete question answers No.
    host.Enter(states.MenuProfiles);
    List().SelectPilot("Ace");
    Click(List(), List().deleteButton);
    ASSERT_NE(Box(), nullptr);
    Box()->OnControlPressed(code::Return);
    EXPECT_EQ(host.current, states.MenuProfiles);
    EXPECT_TRUE(PilotFileExists("Ace"));
    EXPECT_EQ(List().GetCheckedPilot(), "Ace");
}
} // namespace
