// The controls menu.
#include "game/flow/GameState_MenuControls.h"

#include "engine/frame/IGameServices.h"
#include "engine/input/CustomControlManager.h"
#include "engine/input/ICustomControlResource.h"
#include "engine/input/ICustomControls.h"
#include "engine/profiles/IPlayerProfiles.h"
#include "game/flow/GameStates.h"

#include <cmath>

void GameState_MenuControls::OnFirstEnter()
{
    SetUpLabel(title, 24.0f, 40.0f, StringControlsTitle, titleColour);
    lumora::ICustomControlResource* resource = services.GetCustomControlResource();
    for (int i = 0; i < bindingCount; ++i)
    {
        const int row = i % gameControlCount;
        const float y = 104.0f + 40.0f * static_cast<float>(row);
        if (i < gameControlCount)
        {
            lumora::GUILabel& name = names[i];
            SetUpLabel(name, y, 28.0f,
                       resource != nullptr ? static_cast<StringId>(resource->GetNameId(i)) : StringNone,
                       titleColour, FontDefault, 32.0f);
            name.width = 256.0f;
            name.alignment = 1;
        }
        GUICustomControl_MainMenu& binding = bindings[i];
        binding.x = i < gameControlCount ? 280.0f : 540.0f;
        binding.y = y;
        binding.width = 252.0f;
        binding.height = 32.0f;
        binding.fontId = FontDefault;
        binding.fontSize = 28.0f;
        binding.colour = buttonColour;
        binding.controlId = static_cast<std::uint32_t>(i);
        binding.sound = services.GetSoundPlayer();
        Add(&binding);
    }
    SetUpLabel(deadZoneLabel, 424.0f, 28.0f, StringDeadZone, titleColour, FontMenu, 48.0f);
    deadZoneBar.x = 152.0f;
    deadZoneBar.y = 480.0f;
    deadZoneBar.width = 512.0f;
    deadZoneBar.height = 40.0f;
    Add(&deadZoneBar);
    SetUpButton(resetButton, 560.0f, 32.0f, StringResetToDefaults, buttonColour, FontMenu, 56.0f);
    SetUpButton(okButton, 640.0f, 32.0f, StringOK, buttonColour, FontMenu, 56.0f);
    SetUpButton(cancelButton, 720.0f, 32.0f, StringCancel, buttonColour, FontMenu, 56.0f);
}

void GameState_MenuControls::ShowDeadZone(float percent)
{
    deadZoneBar.SetValue(percent / maximumDeadZone * 100.0f);
}

int GameState_MenuControls::ChosenDeadZone()
{
    // The bar's whole percentages cannot show every dead zone exactly: an untouched bar keeps the stored
    // value, and a moved one rounds to the nearest, so every value of the range survives a visit.
    if (deadZoneBar.GetValue() == openingBarValue)
        return static_cast<int>(openingDeadZone);
    return static_cast<int>(std::lround(deadZoneBar.GetValue() / 100.0f * maximumDeadZone));
}

void GameState_MenuControls::OnEntered()
{
    lumora::ICustomControlResource* resource = services.GetCustomControlResource();
    for (int i = 0; i < bindingCount; ++i)
        openingCodes[i] = resource != nullptr ? resource->GetCode(i) : 0;
    lumora::ICustomControls* controls = services.GetCustomControls();
    openingDeadZone = controls != nullptr ? controls->GetDeadZone() : 0.0f;
    ShowDeadZone(openingDeadZone);
    openingBarValue = deadZoneBar.GetValue();
}

void GameState_MenuControls::OnBack()
{
    // Rebindings and a reset made here are undone unless OK keeps them, so what plays matches what is
    // saved. Restored in order, each code goes back to the one control that held it.
    if (lumora::ICustomControlResource* resource = services.GetCustomControlResource())
        for (int i = 0; i < bindingCount; ++i)
            resource->SetCode(i, openingCodes[i]);
    GoTo(states.MenuMain);
}

void GameState_MenuControls::OnActivated(lumora::GUIControl* control)
{
    if (control == &resetButton)
    {
        // Only in the menu until OK: storing the dead zone would save the whole profile at once.
        if (lumora::ICustomControlResource* resource = services.GetCustomControlResource())
            resource->ResetToDefaults();
        ShowDeadZone(static_cast<float>(lumora::CustomControlManager::DefaultDeadZone));
    }
    else if (control == &okButton)
    {
        lumora::IPlayerProfiles* profiles = services.GetPlayerProfiles();
        if (profiles == nullptr || !profiles->SaveProfile())
        {
            ShowMessage(StringProfileWriteFailed);
            return;
        }
        if (lumora::ICustomControls* controls = services.GetCustomControls())
            controls->SetDeadZone(static_cast<float>(ChosenDeadZone()));
        services.GetEventLog() << "Controls saved\n";
        GoTo(states.MenuMain);
    }
    else if (control == &cancelButton)
        OnBack();
}
