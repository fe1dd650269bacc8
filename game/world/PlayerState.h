// The shared, data-free behaviour of the player's ship: not in play, flying in, alive, exploding and flying
// away at the level's end.
#pragma once

#include "game/world/SharedState.h"

namespace lumora
{
class IView;
}
class Player;

class PlayerState
{
public:
    virtual ~PlayerState() = default;
    virtual bool IsInUse() = 0;
    // May be sent to spin-off when the level ends.
    virtual bool CanLeave() = 0;
    virtual void Enter(Player& player) = 0;
    virtual void Update(Player& player) = 0;
    // Default: the ship's sprite.
    virtual void Draw(Player& player, lumora::IView& view, float scrollX);
    virtual void DrawLights(Player&, lumora::IView&, float) {}
    virtual bool IsCollidable() = 0;
    // The camera follows a present ship.
    virtual bool IsShipPresent() = 0;
};

// What a ship state allows, as flags of its row in the table below.
namespace PlayerStateFlag
{
constexpr unsigned None = 0;
constexpr unsigned InUse = 1u << 0;
constexpr unsigned CanLeave = 1u << 1;
constexpr unsigned Collidable = 1u << 2;
constexpr unsigned ShipPresent = 1u << 3;
} // namespace PlayerStateFlag

// One row of the table of ship states: its name, its single instance and what it allows.
template <class State, unsigned flags> class PlayerStateRow : public SharedState<State, PlayerState>
{
public:
    bool IsInUse() override { return (flags & PlayerStateFlag::InUse) != 0; }
    bool CanLeave() override { return (flags & PlayerStateFlag::CanLeave) != 0; }
    bool IsCollidable() override { return (flags & PlayerStateFlag::Collidable) != 0; }
    bool IsShipPresent() override { return (flags & PlayerStateFlag::ShipPresent) != 0; }
};

class PlayerState_NotInUse : public PlayerStateRow<PlayerState_NotInUse, PlayerStateFlag::None>
{
public:
    void Enter(Player&) override {}
    void Update(Player&) override {}
    void Draw(Player&, lumora::IView&, float) override {}
};

// Flies in from below the playfield with a full roll; steers and fires but cannot be hit.
class PlayerState_Spawning
    : public PlayerStateRow<PlayerState_Spawning,
                            PlayerStateFlag::InUse | PlayerStateFlag::CanLeave | PlayerStateFlag::ShipPresent>
{
public:
    void Enter(Player& player) override;
    void Update(Player& player) override;
};

// In play: steered by the controls, kept inside the playfield, flashing after a hit.
class PlayerState_Alive
    : public PlayerStateRow<PlayerState_Alive, PlayerStateFlag::InUse | PlayerStateFlag::CanLeave |
                                                   PlayerStateFlag::Collidable | PlayerStateFlag::ShipPresent>
{
public:
    void Enter(Player&) override {}
    void Update(Player& player) override;
    void DrawLights(Player& player, lumora::IView& view, float scrollX) override;
};

// Blown up: debris and fire, then a new ship while lives last.
class PlayerState_Exploding : public PlayerStateRow<PlayerState_Exploding, PlayerStateFlag::InUse>
{
public:
    void Enter(Player& player) override;
    void Update(Player& player) override;
    void DrawLights(Player& player, lumora::IView& view, float scrollX) override;
};

// The level is over: the ship rolls away out of the top of the playfield.
class PlayerState_SpinOff
    : public PlayerStateRow<PlayerState_SpinOff, PlayerStateFlag::InUse | PlayerStateFlag::Collidable |
                                                     PlayerStateFlag::ShipPresent>
{
public:
    void Enter(Player&) override {}
    void Update(Player& player) override;
};
