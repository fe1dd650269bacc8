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

// Its numbers in the states it shares with the other boss.
extern const BossDesign dreadnoughtDesign;

// Slots shared by the eight flying states.
class AgentState_Dreadnought_BASE : public AgentState_BossFamily_BASE
{
public:
    // The script's commands 0 to 8.
    void SynchronisedAttack(Agent& agent, std::uint32_t kind) override;

    // A mini-interceptor from the left (right = false) or right flank; silences the homing fire either way.
    static void LaunchFighter(Agent& agent, bool right);

protected:
    const BossDesign& Design() const override { return dreadnoughtDesign; }
};

class AgentState_Dreadnought_FlyingUp
    : public SharedState<AgentState_Dreadnought_FlyingUp,
                         AgentState_BossFamily_FlyingUp<AgentState_Dreadnought_BASE>>
{
};

class AgentState_Dreadnought_Flip
    : public SharedState<AgentState_Dreadnought_Flip, AgentState_Dreadnought_BASE>
{
public:
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

class AgentState_Dreadnought_Hovering
    : public SharedState<AgentState_Dreadnought_Hovering,
                         AgentState_BossFamily_Hovering<AgentState_Dreadnought_BASE>>
{
};

class AgentState_Dreadnought_ChargeAttack
    : public SharedState<AgentState_Dreadnought_ChargeAttack,
                         AgentState_BossFamily_ChargeAttack<AgentState_Dreadnought_BASE>>
{
};

class AgentState_Dreadnought_ChargeAttackFinal
    : public SharedState<AgentState_Dreadnought_ChargeAttackFinal,
                         AgentState_BossFamily_ChargeAttackFinal<AgentState_Dreadnought_BASE>>
{
public:
    void Update(Agent& agent) override;
};

class AgentState_Dreadnought_GameOverExit
    : public SharedState<AgentState_Dreadnought_GameOverExit, AgentState_Dreadnought_BASE>
{
public:
    void Enter(Agent&) override {}
    void Update(Agent& agent) override;
};

// Climbs above the screen firing, then hangs there repairing up to phaseTimer.
class AgentState_Dreadnought_Retreat
    : public SharedState<AgentState_Dreadnought_Retreat, AgentState_Dreadnought_BASE>
{
public:
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

// Descends to mid-screen firing 13 salvos straight down from its two cannons.
class AgentState_Dreadnought_FiringAttack
    : public SharedState<AgentState_Dreadnought_FiringAttack, AgentState_Dreadnought_BASE>
{
public:
    void Enter(Agent& agent) override;
    void Update(Agent& agent) override;
};

class AgentState_Dreadnought_Dying final
    : public AgentState_BossFamily_Row<AgentState_Dreadnought_Dying, AgentState_BossFamily_Dying,
                                       dreadnoughtDesign>
{
};

// The final blast: ends the level as won.
class AgentState_Dreadnought_Explosion final
    : public AgentState_BossFamily_Row<AgentState_Dreadnought_Explosion, AgentState_BossFamily_Explosion,
                                       dreadnoughtDesign>
{
public:
    void Enter(Agent& agent) override;
};
