// The Destroyer, the first boss: rising, turning over, hovering and firing bursts, charging on command,
// and destructible only in its final dive.
#pragma once

#include "game/enemies/AgentState_Boss.h"

// Energy on arrival and the energy bar's full mark.
constexpr float destroyerHitPoints = 25200.0f;

// Its numbers in the states it shares with the other boss.
extern const BossDesign destroyerDesign;

// Slots shared by the six flying states.
class AgentState_Destroyer_BASE : public AgentState_BossFamily_BASE
{
public:
    // Kind 1 starts the final dive; any other kind a charge. Interrupts whatever the Destroyer is doing.
    void SynchronisedAttack(Agent& agent, std::uint32_t kind) override;

protected:
    const BossDesign& Design() const override { return destroyerDesign; }
};

class AgentState_Destroyer_FlyingUp
    : public SharedState<AgentState_Destroyer_FlyingUp,
                         AgentState_BossFamily_FlyingUp<AgentState_Destroyer_BASE>>
{
};

class AgentState_Destroyer_Flip : public SharedState<AgentState_Destroyer_Flip, AgentState_Destroyer_BASE>
{
public:
    void Enter(Agent&) override {}
    void Update(Agent& agent) override;
};

class AgentState_Destroyer_Hovering
    : public SharedState<AgentState_Destroyer_Hovering,
                         AgentState_BossFamily_Hovering<AgentState_Destroyer_BASE>>
{
};

class AgentState_Destroyer_ChargeAttack
    : public SharedState<AgentState_Destroyer_ChargeAttack,
                         AgentState_BossFamily_ChargeAttack<AgentState_Destroyer_BASE>>
{
};

class AgentState_Destroyer_ChargeAttackFinal
    : public SharedState<AgentState_Destroyer_ChargeAttackFinal,
                         AgentState_BossFamily_ChargeAttackFinal<AgentState_Destroyer_BASE>>
{
public:
    void Update(Agent& agent) override;
};

class AgentState_Destroyer_GameOverExit
    : public SharedState<AgentState_Destroyer_GameOverExit, AgentState_Destroyer_BASE>
{
public:
    void Enter(Agent&) override {}
    void Update(Agent& agent) override;
};

class AgentState_Destroyer_Dying final
    : public AgentState_BossFamily_Row<AgentState_Destroyer_Dying, AgentState_BossFamily_Dying,
                                       destroyerDesign>
{
};

class AgentState_Destroyer_Explosion final
    : public AgentState_BossFamily_Row<AgentState_Destroyer_Explosion, AgentState_BossFamily_Explosion,
                                       destroyerDesign>
{
};
