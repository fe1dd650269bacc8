// Agent: forwards to its state; damage, death and score.
#include "game/enemies/Agent.h"

#include "game/enemies/AgentState.h"

Agent::Agent() : state(&AgentState_NotInUse::Instance())
{
}

void Agent::Reset()
{
    Entity::Reset();
    sway = turnY = attackValue = stateTimer = phaseTimer = fireTimer = hitPoints = glow = 0.0f;
    state = &AgentState_NotInUse::Instance();
}

std::int32_t Agent::GetSpriteSet()
{
    return state->GetSpriteSet(*this);
}

float Agent::GetFrame()
{
    return state->GetFrame(*this);
}

float Agent::GetScale()
{
    return state->GetScale(*this);
}

void Agent::Update()
{
    state->Update(*this);
}

void Agent::Draw(lumora::IView& view, float scrollX)
{
    state->Draw(*this, view, scrollX);
}

void Agent::DrawLights(lumora::IView& view, float scrollX)
{
    state->DrawLights(*this, view, scrollX);
}

bool Agent::IsCollidable()
{
    return state->IsCollidable();
}

void Agent::OnCollision(Entity& other, float damage)
{
    if (!state->TakeDamage(*this, damage))
        return;
    const std::int32_t points = state->GetScore(*this);
    if (points != 0)
        other.AddScore(static_cast<std::uint32_t>(points));
    state->Kill(*this);
}

float Agent::GetMass()
{
    return state->GetMass(*this);
}

float Agent::GetDamage()
{
    return state->GetDamage(*this);
}

void Agent::SetState(AgentState& newState)
{
    state = &newState;
    newState.Enter(*this);
}

void Agent::BankFrame(float, float, float, float)
{
}

void Agent::BankFrameSplit(float, float, float, float, float)
{
}

void Agent::PlayEngineSound(unsigned int, unsigned int, float, float, float)
{
}

void Agent::DrawGlow(lumora::IView&, float, float, float, float, float)
{
}

void Agent::DrawBossEnergyBar(lumora::IView&, float, float)
{
}
