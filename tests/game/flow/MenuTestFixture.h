// A fixture for the menus: the shared fake services and GUI host, a world, the game's screens, the game's
// texts and bindings, and pilots kept in a private folder that is removed afterwards.
#pragma once

#include "engine/gui/GUIMessageBox.h"
#include "engine/input/FixedControlTable.h"
#include "game/assets/GameResources.h"
#include "game/flow/GameSettings.h"
#include "game/flow/GameStates.h"
#include "game/level/World.h"
#include "support/FakeGUIHost.h"
#include "support/FakeGameServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace menu_test
{
class MenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/quorvane-menus-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = std::string(pattern) + "/";
        services.profiles.SetFolder(folder);
        for (std::size_t id = 0; id < GameResources::stringCount; ++id)
            if (GameResources::strings[id] != nullptr)
                host.strings[static_cast<int>(id)] = GameResources::strings[id];
        RegisterControls();
    }
    // The game's bindings on the binding table the services serve now.
    void RegisterControls()
    {
        auto& controls = *services.GetCustomControlResource();
        controls.AllocateIdentifiers(static_cast<int>(GameResources::customControlCount));
        for (unsigned id = 0; id < GameResources::customControlCount; ++id)
            controls.Initialise(static_cast<int>(id), GameResources::customControls[id].defaultCode,
                                GameResources::customControls[id].nameId);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Pilots on disk, each created through the profile manager; the last one is left open.
    void MakePilots(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
        {
            ASSERT_TRUE(services.profiles.CreateProfile(name)) << name;
            ASSERT_TRUE(services.profiles.OpenProfile(name)) << name;
            ASSERT_TRUE(services.profiles.SaveProfile()) << name;
        }
    }
    std::string ReadPilotFile(const std::string& name) { return ReadFile(folder + name + ".cfg"); }
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool PilotFileExists(const std::string& name) { return std::filesystem::exists(folder + name + ".cfg"); }

    // The message box on screen, or null.
    lumora::GUIMessageBox* Box() { return dynamic_cast<lumora::GUIMessageBox*>(host.current); }
    std::string Message()
    {
        lumora::GUIMessageBox* box = Box();
        return box != nullptr ? box->GetMessageLabel().GetText() : std::string("(no message box)");
    }
    // Answers the open box with its first button (Yes or OK) or its second (No).
    void Answer(bool first)
    {
        lumora::GUIMessageBox* box = Box();
        ASSERT_NE(box, nullptr);
        box->OnActivated(first ? static_cast<lumora::GUIControl*>(&box->GetFirstButton())
                               : static_cast<lumora::GUIControl*>(&box->GetSecondButton()));
    }
    // Presses a control as a click does.
    void Click(lumora::GUIForm& form, lumora::GUIControl& control)
    {
        ASSERT_EQ(host.current, &form) << "clicking on a screen that is not shown";
        form.SetFocus(&control);
        form.OnControlPressed(lumora::FixedControlCode::Return);
    }
    void Type(lumora::GUIForm& form, const std::string& text)
    {
        for (char c : text)
            form.OnCharacterEntered(c);
    }

    std::string folder;
    lumora_test::FakeGameServices services;
    lumora_test::FakeGUIHost host;
    World world{services};
    GameStates states{services, host, world};
};
} // namespace menu_test
