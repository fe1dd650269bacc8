// The rename form: gives the pilot chosen in the list a new name, refused when another pilot has it.
#pragma once

#include "game/flow/GameState_MenuProfile_BASE.h"

#include <string>

class GameState_MenuProfileRename : public GameState_MenuProfile_BASE
{
public:
    using GameState_MenuProfile_BASE::GameState_MenuProfile_BASE;

    // Fills the box and remembers the name as the pilot's old one.
    void SetName(const std::string& name) override;
    StringId GetTitleStringId() override { return StringPilotName; }
    void Commit() override;
    void Cancel() override;

    const std::string& GetOldName() const { return oldName; }

private:
    std::string oldName;
};
