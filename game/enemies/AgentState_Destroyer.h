// The Destroyer, the first boss: rising, turning over, hovering and firing bursts, charging on command,
// and destructible only in its final dive.
#pragma once

#include "game/enemies/AgentState_Boss.h"

// Energy on arrival and the energy bar's full mark.
constexpr float destroyerHitPoints = 25200.0f;

// Slots shared by the six flying states.
class AgentState_Destroyer_BASE : public AgentState_BossFamily_BASE
{
public:
    // Kind 1 starts the final dive; any other kind a charge. Interrupts whatever the Destroyer is doing.
    void SynchronisedAttack(Agent& agent, std::uint32_t kind) override;

protected:
    const BossDesign& Design() const override;
};

class AgentState_Destroyer_FlyingUp : public AgentState_BossFamily_FlyingUp<AgentState_Destroyer_BASE>
{
public:
    static AgentState_Destroyer_FlyingUp& Instance();
};

class AgentState_Destroyer_Flip : public AgentState_Destroyer_BASE
{
public:
    static AgentState_Destroyer_Flip& Instance();
    void Enter(Agent&) override {}
    void Update(Agent& agent) override;
};

class AgentState_Destroyer_Hovering : public AgentState_BossFamily_Hovering<AgentState_Destroyer_BASE>
{
public:
    static AgentState_Destroyer_Hovering& Instance();
};

class AgentState_Destroyer_ChargeAttack : public AgentState_BossFamily_ChargeAttack<AgentState_Destroyer_BASE>
{
public:
    static AgentState_Destroyer_ChargeAttack& Instance();
};

class AgentState_Destroyer_ChargeAttackFinal
    : public AgentState_BossFamily_ChargeAttackFinal<AgentState_Destroyer_BASE>
{
public:
    static AgentState_Destroyer_ChargeAttackFinal& Instance();
    void Update(Agent& agent) override;
};

class AgentState_Destroyer_GameOverExit : public AgentState_Destroyer_BASE
{
public:
    static AgentState_Destroyer_GameOverExit& Instance();
    void Enter(Agent&) override {}
    void Update(Agent& agent) override;
};

class AgentState_Destroyer_Dying : public AgentState_BossFamily_Dying
{
public:
    static AgentState_Destroyer_Dying& Instance();

protected:
    const BossDesign& Design() const override;
};

class AgentState_Destroyer_Explosion : public AgentState_BossFamily_Explosion
{
public:
    static AgentState_Destroyer_Explosion& Instance();

protected:
    const BossDesign& Design() const override;
};
