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

class PlayerState_NotInUse : public PlayerState
{
public:
    static auto& Instance() { return SharedInstance<PlayerState_NotInUse>(); }

    bool IsInUse() override { return false; }
    bool CanLeave() override { return false; }
    void Enter(Player&) override {}
    void Update(Player&) override {}
    void Draw(Player&, lumora::IView&, float) override {}
    bool IsCollidable() override { return false; }
    bool IsShipPresent() override { return false; }
};

// Flies in from below the playfield with a full roll; steers and fires but cannot be hit.
class PlayerState_Spawning : public PlayerState
{
public:
    static auto& Instance() { return SharedInstance<PlayerState_Spawning>(); }

    bool IsInUse() override { return true; }
    bool CanLeave() override { return true; }
    void Enter(Player& player) override;
    void Update(Player& player) override;
    bool IsCollidable() override { return false; }
    bool IsShipPresent() override { return true; }
};

// In play: steered by the controls, kept inside the playfield, flashing after a hit.
class PlayerState_Alive : public PlayerState
{
public:
    static auto& Instance() { return SharedInstance<PlayerState_Alive>(); }

    bool IsInUse() override { return true; }
    bool CanLeave() override { return true; }
    void Enter(Player&) override {}
    void Update(Player& player) override;
    void DrawLights(Player& player, lumora::IView& view, float scrollX) override;
    bool IsCollidable() override { return true; }
    bool IsShipPresent() override { return true; }
};

// Blown up: debris and fire, then a new ship while lives last.
class PlayerState_Exploding : public PlayerState
{
public:
    static auto& Instance() { return SharedInstance<PlayerState_Exploding>(); }

    bool IsInUse() override { return true; }
    bool CanLeave() override { return false; }
    void Enter(Player& player) override;
    void Update(Player& player) override;
    void DrawLights(Player& player, lumora::IView& view, float scrollX) override;
    bool IsCollidable() override { return false; }
    bool IsShipPresent() override { return false; }
};

// The level is over: the ship rolls away out of the top of the playfield.
class PlayerState_SpinOff : public PlayerState
{
public:
    static auto& Instance() { return SharedInstance<PlayerState_SpinOff>(); }

    bool IsInUse() override { return true; }
    bool CanLeave() override { return false; }
    void Enter(Player&) override {}
    void Update(Player& player) override;
    bool IsCollidable() override { return true; }
    bool IsShipPresent() override { return true; }
};
