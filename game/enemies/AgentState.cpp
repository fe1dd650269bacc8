// Agent state defaults and the free-slot state.
#include "game/enemies/AgentState.h"

#include "game/enemies/Agent.h"
#include "game/world/EntityHelpers.h"

void AgentState::Draw(Agent& agent, lumora::IView& view, float scrollX)
{
    DrawSprite(agent, view, scrollX);
}

std::int32_t AgentState::GetSpriteSet(Agent& agent)
{
    return agent.spriteSet;
}

float AgentState::GetFrame(Agent& agent)
{
    return agent.frame;
}

float AgentState::GetScale(Agent& agent)
{
    return agent.scale;
}

bool AgentState::TakeDamage(Agent& agent, float damage)
{
    // Negative damage leaves hitPoints untouched, but the result still reports whether the agent
    // is already at 0.
    if (damage >= 0.0f)
    {
        agent.hitPoints -= damage;
        // Overkill is clipped, so hitPoints never goes negative.
        if (agent.hitPoints < 0.0f)
            agent.hitPoints = 0.0f;
    }
    return agent.hitPoints <= 0.0f;
}
