// The shared, data-free behaviour of the player's ship, and the state of a ship not in play.
#pragma once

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
    static PlayerState_NotInUse& Instance();

    bool IsInUse() override { return false; }
    bool CanLeave() override { return false; }
    void Enter(Player&) override {}
    void Update(Player&) override {}
    void Draw(Player&, lumora::IView&, float) override {}
    bool IsCollidable() override { return false; }
    bool IsShipPresent() override { return false; }
};
