// The Dreadnought, the final boss: it hovers like the Destroyer and, on the script's commands, launches
// fighters from its flanks, charges, pours gunfire straight down, withdraws to repair and finally dives.
#pragma once

#include "game/enemies/AgentState_Boss.h"

// Energy on arrival and the energy bar's full mark.
constexpr float dreadnoughtHitPoints = 63000.0f;
// Energy gained per frame while withdrawn above the screen.
constexpr float dreadnoughtRepairPerFrame = 63.0f;
// Repair targets of the withdrawal commands 5 (half) and 6 (a quarter).
constexpr float dreadnoughtRepairHalf = 31500.0f;
constexpr float dreadnoughtRepairQuarter = 15750.0f;
// A fireTimer this long silences the homing fire until a state's Enter sets it again.
constexpr float dreadnoughtSilentFireTimer = 1000.0f;

// Slots shared by the eight flying states.
class AgentState_Dreadnought_BASE : public AgentState_BossFamily_BASE
{
public:
    // The script's commands 0 to 8.
    void SynchronisedAttack(Agent& agent, std::uint32_t kind) override;

    // A mini-interceptor from the left (right = false) or right flank; silences the homing fire either way.
    static void LaunchFighter(Agent& agent, bool right);

protected:
    const BossDesign& Design() const override;
};

class AgentState_Dreadnought_FlyingUp : public AgentState_BossFamily_FlyingUp<AgentState_Dreadnought_BASE>
{
public:
    static AgentState_Dreadnought_FlyingUp& Instance();
};

class AgentState_Dreadnought_Flip : public AgentState_Dreadnought_BASE
{
public:
    static AgentState_Dreadnought_Flip& Instance();
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

class AgentState_Dreadnought_Hovering : public AgentState_BossFamily_Hovering<AgentState_Dreadnought_BASE>
{
public:
    static AgentState_Dreadnought_Hovering& Instance();
};

class AgentState_Dreadnought_ChargeAttack
    : public AgentState_BossFamily_ChargeAttack<AgentState_Dreadnought_BASE>
{
public:
    static AgentState_Dreadnought_ChargeAttack& Instance();
};

class AgentState_Dreadnought_ChargeAttackFinal
    : public AgentState_BossFamily_ChargeAttackFinal<AgentState_Dreadnought_BASE>
{
public:
    static AgentState_Dreadnought_ChargeAttackFinal& Instance();
    void Update(Agent& agent) override;
};

class AgentState_Dreadnought_GameOverExit : public AgentState_Dreadnought_BASE
{
public:
    static AgentState_Dreadnought_GameOverExit& Instance();
    void Enter(Agent&) override {}
    void Update(Agent& agent) override;
};

// Climbs above the screen firing, then hangs there repairing up to phaseTimer.
class AgentState_Dreadnought_Retreat : public AgentState_Dreadnought_BASE
{
public:
    static AgentState_Dreadnought_Retreat& Instance();
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

// Descends to mid-screen firing 13 salvos straight down from its two cannons.
class AgentState_Dreadnought_FiringAttack : public AgentState_Dreadnought_BASE
{
public:
    static AgentState_Dreadnought_FiringAttack& Instance();
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

class AgentState_Dreadnought_Dying : public AgentState_BossFamily_Dying
{
public:
    static AgentState_Dreadnought_Dying& Instance();

protected:
    const BossDesign& Design() const override;
};

// The final blast: ends the level as won.
class AgentState_Dreadnought_Explosion : public AgentState_BossFamily_Explosion
{
public:
    static AgentState_Dreadnought_Explosion& Instance();
    void Enter(Agent& agent) override;

protected:
    const BossDesign& Design() const override;
};
