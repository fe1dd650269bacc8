// Missile: every operation is forwarded to its state.
#include "game/world/Missile.h"

#include "game/world/MissileState.h"

// A new missile starts in the not-in-use state, so its pool counts it as free and state is never
// null.
Missile::Missile() : state(&MissileState_NotInUse::Instance())
{
}

void Missile::Reset()
{
    Entity::Reset();
    parent = nullptr;
    // Assigned directly, without calling Enter, unlike Free.
    state = &MissileState_NotInUse::Instance();
    timer = 0.0f;
}

Entity* Missile::GetParent()
{
    return parent;
}

void Missile::AddScore(std::uint32_t points)
{
    // With no parent the points are dropped.
    if (parent != nullptr)
        parent->AddScore(points);
}

void Missile::Update()
{
    state->Update(*this);
}

void Missile::Draw(lumora::IView& view, float scrollX)
{
    state->Draw(*this, view, scrollX);
}

void Missile::DrawLights(lumora::IView& view, float scrollX)
{
    state->DrawLights(*this, view, scrollX);
}

bool Missile::IsCollidable()
{
    return state->IsCollidable();
}

void Missile::OnCollision(Entity& other, float damage)
{
    state->OnCollision(*this, other, damage);
}

float Missile::GetMass()
{
    return state->GetMass();
}

float Missile::GetDamage()
{
    return state->GetDamage(*this);
}

void Missile::SetState(MissileState& newState)
{
    // Set before Enter, so Enter sees the missile already in its new state.
    state = &newState;
    newState.Enter(*this);
}

void Missile::Free()
{
    // Goes through SetState, so the not-in-use state's Enter runs too.
    SetState(MissileState_NotInUse::Instance());
}

bool Missile::IsInUse() const
{
    return state->IsInUse();
}
