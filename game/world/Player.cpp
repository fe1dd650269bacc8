// The player's ship.
#include "game/world/Player.h"

#include "game/world/PlayerState.h"

Player::Player() : state(&PlayerState_NotInUse::Instance())
{
}

void Player::Init(float baseFrame_, std::uint32_t index_)
{
    Entity::Reset();
    baseFrame = baseFrame_;
    index = index_;
    state = &PlayerState_NotInUse::Instance();
}

void Player::SetState(PlayerState& newState)
{
    state = &newState;
    newState.Enter(*this);
}

void Player::ReadControls(bool)
{
}

void Player::Bank()
{
}

void Player::AddScore(std::uint32_t points)
{
    score += points;
}

bool Player::CollectEnergy()
{
    return false;
}

void Player::Update()
{
    state->Update(*this);
}

void Player::Draw(lumora::IView& view, float scrollX)
{
    state->Draw(*this, view, scrollX);
}

void Player::DrawLights(lumora::IView& view, float scrollX)
{
    state->DrawLights(*this, view, scrollX);
}

bool Player::IsCollidable()
{
    return state->IsCollidable();
}

void Player::OnCollision(Entity&, float)
{
}

float Player::GetMass()
{
    return 100.0f;
}

float Player::GetDamage()
{
    return energy;
}
