// The player's ship: an entity driven by a shared state, with its energy, weapons, score and lives.
#pragma once

#include "game/world/Entity.h"

#include <cstdint>

class PlayerState;

class Player : public Entity
{
public:
    // Custom control identifiers: each action has a keyboard binding and a game-controller binding.
    enum Control : int
    {
        ControlUp = 0,
        ControlDown = 1,
        ControlLeft = 2,
        ControlRight = 3,
        ControlFireCannons = 4,
        ControlChargeUpBomb = 5,
        // The second binding of an action is this far after the first.
        SecondBinding = 7,
    };
    // Banking steps in sprite set 5; the two colour variants are interleaved.
    static constexpr int bankSteps = 128;
    // Frames of one full roll at four sprite frames per update.
    static constexpr std::uint32_t fullRollFrames = 2 * bankSteps / 4;

    Player();

    // Zeroes position, motion, sprite and weapon fields; energy 100; not in use; score 0; starting lives.
    void Init(float baseFrame, std::uint32_t index);
    // Points at newState and calls its Enter.
    void SetState(PlayerState& newState);

    // Readies a new ship below the playfield for its fly-in; score and lives are kept.
    void PrepareSpawn();
    // Reads the controls and runs the weapons and jets; flyIn while spawning.
    void ReadControls(bool flyIn);
    // Banks towards the sideways speed, or carries on a roll.
    void Bank();
    // The shield buzz after a hit, fading by 3 a frame.
    void UpdateHitFlash();

    void AddScore(std::uint32_t points) override;
    bool CollectEnergy() override;
    void Update() override;
    void Draw(lumora::IView& view, float scrollX) override;
    void DrawLights(lumora::IView& view, float scrollX) override;
    bool IsCollidable() override;
    void OnCollision(Entity& other, float damage) override;
    float GetMass() override;
    float GetDamage() override;

    // Current state (shared instance); never null.
    PlayerState* state;
    // Frames left of a full roll; 0 = normal banking.
    std::uint32_t rollFrames = 0;
    // Shield energy: 100 at spawn, pods raise it up to 200.
    float energy = 100.0f;
    // Energy as the gauge shows it; eases towards energy.
    float shownEnergy = 0.0f;
    // Strength of the hit flash, 0 to 100.
    float hitFlash = 0.0f;
    std::uint32_t fireCooldown = 0;
    // Shots left in the current press of the fire control.
    std::uint32_t burstLeft = 0;
    // Bomb charge, 0 to 100.
    float charge = 0.0f;
    // Colour variant in sprite set 5: 0 for ship 0, 1 for ship 1.
    float baseFrame = 0.0f;
    // Ship number; also the sound channel of its bomb sounds.
    std::uint32_t index = 0;
    std::uint32_t score = 0;
    std::uint32_t lives = 0;
    std::uint32_t nextLifeScore = 0;
    // The level has ended; an exploding ship will not respawn.
    bool levelOver = false;

private:
    // Zeroes what a new ship starts without: position, motion, sprite and weapons; full energy.
    void ResetShip();
    // Regeneration stops at 100 and never takes away what energy pods gave.
    void Regenerate(float amount);
    void ReadBomb(bool held);
    void ReadCannons(bool held, bool bombHeld);
    void LaunchJets(float ay, bool flyIn);
    // The frame of the charge glow this update.
    int GetChargeFrame() const;
};
