// The shared shape of a heavy enemy's dying and exploding states: nothing left to hit, weigh or kill.
#pragma once

#include "game/enemies/AgentState.h"

class AgentState_Wreck_BASE : public AgentState
{
public:
    bool IsCollidable() override { return false; }
    float GetMass(Agent&) override { return 0.0f; }
    float GetDamage(Agent&) override { return 0.0f; }
    void Kill(Agent&) override {}
};
