// The player's ship: controls, thrust, banking, weapons, jets, energy, hits, score and lives.
#include "game/world/Player.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/display/IView.h"
#include "engine/frame/IGameServices.h"
#include "engine/input/ICustomControls.h"
#include "game/assets/GameResources.h"
#include "game/world/EntityHelpers.h"
#include "game/world/Missile.h"
#include "game/world/ParticleState.h"
#include "game/world/PlayerShotState.h"
#include "game/world/PlayerState.h"
#include "game/world/WorldContext.h"

#include <algorithm>
#include <cmath>

namespace
{
// Analogue input below this is ignored; the rest is scaled so that 0.9 already gives full thrust.
constexpr float deadZone = 0.2f;
constexpr float axisScale = 0.7f;
constexpr float regeneratedEnergy = 100.0f;
constexpr float maxEnergy = 200.0f;
constexpr float podEnergy = 80.0f;
constexpr float maxCharge = 100.0f;
constexpr std::uint32_t shotsPerBurst = 5;
// Energy a ship deals when ramming in one-hit mode, and what any hit becomes there.
constexpr float oneHitRamDamage = 37.4999f;
constexpr float oneHitDamage = 1000000.0f;
constexpr float extraLifeScore = 25000.0f;
constexpr float pi = 3.14159265358979f;

lumora::ISoundPlayer* SoundPlayer(const Player& ship)
{
    return ship.GetWorld().GetServices().GetSoundPlayer();
}

// The larger of a control's two bindings, 0 to 1.
float ReadAnalogue(lumora::ICustomControls& controls, int id)
{
    return std::max(controls.GetAnalogue(id), controls.GetAnalogue(id + Player::SecondBinding));
}

bool ReadHeld(lumora::ICustomControls& controls, int id)
{
    return controls.IsDown(id) || controls.IsDown(id + Player::SecondBinding);
}

// -1 to 1 from a pair of opposite controls, after the dead zone.
float ReadAxis(lumora::ICustomControls& controls, int negative, int positive)
{
    const float a = std::max(ReadAnalogue(controls, negative) - deadZone, 0.0f);
    const float b = std::max(ReadAnalogue(controls, positive) - deadZone, 0.0f);
    // When both directions are pushed, the negative one wins. Example: 0.55 on the positive
    // control gives (0.55 - 0.2) / 0.7 = 0.5.
    const float axis = (a > 0.0f ? -a : b) / axisScale;
    return std::min(std::max(axis, -1.0f), 1.0f);
}
} // namespace

Player::Player() : state(&PlayerState_NotInUse::Instance())
{
}

void Player::Init(float baseFrame_, std::uint32_t index_)
{
    const Difficulty& difficulty = GetWorld().GetDifficulty();
    ResetShip();
    shownEnergy = 0.0f;
    baseFrame = baseFrame_;
    index = index_;
    state = &PlayerState_NotInUse::Instance();
    score = 0;
    lives = difficulty.startingLives;
    // With scoreFactor 1 the first extra life comes at 25000, and AddScore puts each later one
    // 25000 further on.
    nextLifeScore = static_cast<std::uint32_t>(std::lround(difficulty.scoreFactor * extraLifeScore));
    levelOver = false;
}

void Player::ResetShip()
{
    Entity::Reset();
    rollFrames = 0;
    fireCooldown = 0;
    burstLeft = 0;
    shownEnergy = 0.0f;
    hitFlash = 0.0f;
    charge = 0.0f;
    energy = regeneratedEnergy;
}

void Player::PrepareSpawn()
{
    const float thrust = GetWorld().GetDifficulty().playerThrust;
    ResetShip();
    x = playfieldWidth / 2.0f;
    // The ship starts 50 * thrust below the playfield's bottom edge and rises at 10 * thrust, with
    // a full roll to spin through on the way in.
    y = playfieldHeight + 50.0f * thrust;
    vy = -10.0f * thrust;
    frame = baseFrame;
    spriteSet = SpritePlayerShip;
    rollFrames = fullRollFrames;
}

void Player::SetState(PlayerState& newState)
{
    // The state is switched before Enter runs, so a SetState called from inside Enter ends up as
    // the current one.
    state = &newState;
    newState.Enter(*this);
}

void Player::Regenerate(float amount)
{
    if (energy < regeneratedEnergy)
        energy = std::min(energy + amount, regeneratedEnergy);
}

void Player::ReadControls(bool flyIn)
{
    lumora::ICustomControls* controls = GetWorld().GetServices().GetCustomControls();
    const float thrust = GetWorld().GetDifficulty().playerThrust;

    float ax = 0.0f;
    float ay = 0.0f;
    bool fireHeld = false;
    bool bombHeld = false;
    if (controls != nullptr)
    {
        ax = ReadAxis(*controls, ControlLeft, ControlRight);
        ay = ReadAxis(*controls, ControlUp, ControlDown);
        fireHeld = ReadHeld(*controls, ControlFireCannons);
        bombHeld = ReadHeld(*controls, ControlChargeUpBomb);
    }

    // Thrust, and drift to a stop on an axis left alone.
    Decelerate(ax == 0.0f ? thrust : 0.0f, ay == 0.0f ? thrust : 0.0f);
    // Full stick adds 2 * thrust a frame against a cap of 10 * thrust, so at thrust 1 top speed
    // comes five frames from rest.
    vx += 2.0f * thrust * ax;
    vy += 2.0f * thrust * ay;
    ClampVelocity(10.0f * thrust, 10.0f * thrust);

    // The bomb comes first, so a released bomb takes a free player missile before this frame's
    // bullet and muzzle flash.
    ReadBomb(bombHeld);
    ReadCannons(fireHeld, bombHeld);
    LaunchJets(ay, flyIn);
}

void Player::ReadBomb(bool held)
{
    if (held)
    {
        // Each held frame moves 0.75 energy into 2.5 charge, so 0 to 100 takes 40 frames and 30
        // energy. With too little energy, or once the charge is full, the ship regenerates slowly
        // instead.
        if (energy > 0.75f && charge < maxCharge)
        {
            energy -= 0.75f;
            charge = std::min(charge + 2.5f, maxCharge);
        }
        else
        {
            Regenerate(0.15f);
        }
        // The charging hum plays only while the charge still rises. It uses loop channel 3, which
        // UpdateHitFlash also uses when there is no charge.
        if (charge < maxCharge)
        {
            if (lumora::ISoundPlayer* player = SoundPlayer(*this))
                player->PlayLoop(3, SoundShield, charge * 10.0f / 100.0f + 5.0f,
                                 charge * 0.2f / 100.0f + 0.6f);
        }
        return;
    }
    if (charge <= 0.0f)
        return;

    // Released: the bomb goes when there is room for it; otherwise the charge waits for the next frame.
    Missile* bomb = GetWorld().GetPlayerMissiles().FindFree();
    if (bomb == nullptr)
        return;
    Launch(*bomb, *this, PlayerShotState_Blast::Instance());
    // The bomb's power is carried in its timer: full charge gives maxPower and half charge gives
    // half of it.
    bomb->timer = charge * PlayerShotState_Blast::maxPower / 100.0f;
    if (lumora::ISoundPlayer* player = SoundPlayer(*this))
    {
        // More charge makes the sound louder and lower: volume 20 at no charge, up to 50 at full.
        const float volume = charge * 30.0f / 100.0f + 20.0f;
        player->PlaySound(index, SoundPlayerShot, volume, 1.0f - charge * 0.2f / 100.0f);
        player->PlaySound(index, SoundPlayerBlast, volume, 1.4f - charge * 0.5f / 100.0f);
    }
    charge = 0.0f;
}

void Player::ReadCannons(bool held, bool bombHeld)
{
    // Holding the bomb control blocks the cannons; ReadBomb then handles energy, so only a plain
    // release regenerates here.
    if (!held || bombHeld)
    {
        // Releasing the control arms the next burst.
        fireCooldown = 0;
        burstLeft = shotsPerBurst;
        if (!bombHeld)
            Regenerate(0.3f);
        return;
    }

    if (burstLeft == 0)
        Regenerate(0.3f);
    // Worked case with playerFireDelay 4: shots go at frames 0, 4, 8, 12 and 16 of a hold, because
    // the cooldown is set to 4 and then counts down every frame, including the one that fired. The
    // burst then stops until the control is released.
    if (fireCooldown == 0 && burstLeft != 0)
    {
        MissileManager& pool = GetWorld().GetPlayerMissiles();
        if (energy >= 1.0f)
        {
            if (Missile* bullet = pool.FindFree())
            {
                Launch(*bullet, *this, PlayerShotState_TwinBullet::Instance());
                fireCooldown = GetWorld().GetDifficulty().playerFireDelay;
                --burstLeft;
                // Each bullet costs 1 energy; below 1 energy no bullet is fired and the burst
                // count stays.
                energy = std::max(energy - 1.0f, 0.0f);
            }
        }
        // The guns flash even when there is no energy left to fire.
        if (Missile* flash = pool.FindFree())
            Launch(*flash, *this, PlayerShotState_MuzzleFlash::Instance());
    }
    if (fireCooldown != 0)
        --fireCooldown;
}

void Player::LaunchJets(float ay, bool flyIn)
{
    // With the stick fully back there is no exhaust at all.
    if (ay >= 1.0f)
        return;
    // f is the jet strength: stick forward (ay -1) gives 1, centred gives 0.5, and fly-in always
    // gives 1.
    const float f = flyIn ? 1.0f : std::min(std::max((1.0f - ay) * 0.5f, 0.0f), 1.0f);
    // Bank frames advance two at a time because the colour variants are interleaved, so (frame -
    // baseFrame) / 2 is the bank step, and 128 steps make a full turn. Step 32 is 90 degrees,
    // where c is 0 and both nozzles sit on the centre line.
    const float bankAngle = ((frame - baseFrame) / 2.0f) * 360.0f / bankSteps;
    const float c = std::cos(bankAngle * pi / 180.0f);
    // Stronger jets start at earlier frames: f 1 gives frame 2 and f 0.5 gives 8.5, plus up to 3.5
    // at random.
    const float firstFrame = 15.0f - 13.0f * f;
    // The two nozzles sit at different distances from the centre line.
    const float nozzleX[] = {18.0f * c, -21.0f * c};

    MissileManager& shrapnel = GetWorld().GetShrapnel();
    for (float offsetX : nozzleX)
    {
        Missile* jet = shrapnel.FindFree();
        // If the shrapnel pool runs out, any remaining nozzle gets no jet this frame.
        if (jet == nullptr)
            return;
        Launch(*jet, *this, ParticleState_PlayerJet::Instance());
        // Added on top of the ship's vy copied in Enter: 4 to 6 further downwards.
        jet->vy += 2.0f * f + 4.0f;
        jet->frame = firstFrame + 3.5f * shrapnel.GetRandom().Range(0.0f, 1.0f);
        jet->timer = f + 2.0f;
        jet->y = y + 46.0f;
        jet->x = x + offsetX;
    }
}

void Player::Bank()
{
    if (rollFrames != 0)
    {
        // A roll steps four frames an update and wraps at 256. Both numbers are even, so the
        // colour variant given by baseFrame is kept, and fullRollFrames (64) updates make one full
        // turn.
        frame += 4.0f;
        if (frame >= 2.0f * bankSteps)
            frame -= 2.0f * bankSteps;
        --rollFrames;
        return;
    }

    const float thrust = GetWorld().GetDifficulty().playerThrust;
    // Target bank step from sideways speed: top speed (10 * thrust) gives 12 steps and half of it
    // gives 6. The cast drops the fraction towards zero.
    const int target = static_cast<int>(std::min(std::max(vx / (thrust * 10.0f) * 12.0f, -12.0f), 12.0f));
    int current = static_cast<int>(frame) / 2;
    // Steps past half a turn count as negative, so the ship banks back the short way.
    if (current > bankSteps / 2)
        current -= bankSteps;
    if (current == target)
        return;
    // The bank moves one step per update towards the target; a negative result wraps into the
    // upper half of the frame range.
    current += target > current ? 1 : -1;
    if (current < 0)
        current += bankSteps;
    frame = 2.0f * static_cast<float>(current) + baseFrame;
}

void Player::UpdateHitFlash()
{
    if (charge == 0.0f)
    {
        // The shield loop's volume follows the flash; while a bomb charges, ReadBomb drives that
        // loop instead.
        if (lumora::ISoundPlayer* player = SoundPlayer(*this))
            player->PlayLoop(3, SoundShield, hitFlash * 37.0f / 100.0f, 1.0f);
    }
    hitFlash = std::max(hitFlash - 3.0f, 0.0f);
}

void Player::AddScore(std::uint32_t points)
{
    score += points;
    // At most one extra life per call, however many thresholds were crossed.
    if (score >= nextLifeScore)
    {
        ++lives;
        nextLifeScore +=
            static_cast<std::uint32_t>(std::lround(GetWorld().GetDifficulty().scoreFactor * extraLifeScore));
    }
}

bool Player::CollectEnergy()
{
    // A ship blown up earlier in the same collision pass leaves the pod where it is.
    if (!state->IsCollidable())
        return false;
    energy = std::min(energy + podEnergy, maxEnergy);
    return true;
}

void Player::Update()
{
    const float difference = std::fabs(energy - shownEnergy);
    // The gauge closes a tenth of the gap each update, at least 1. With energy 100 and shown 0 it
    // shows 10, then 19, and it snaps to energy once the gap is no larger than the step.
    const float step = std::max(difference / 10.0f, 1.0f);
    if (step >= difference)
        shownEnergy = energy;
    else
        shownEnergy += energy > shownEnergy ? step : -step;
    state->Update(*this);
}

int Player::GetChargeFrame() const
{
    // Cycles through frames 3 to 8 with the world's frame count.
    return 3 + static_cast<int>(GetWorld().GetFrameCount() % 6);
}

void Player::Draw(lumora::IView& view, float scrollX)
{
    // The glow is drawn before the ship's state draws, 48 above the ship's centre, and grows to
    // scale 2 at full charge.
    if (charge > 0.0f && IsCollidable())
        view.DrawSpriteRotated(SpritePlayershotBlast, GetChargeFrame(), x - scrollX, y - 48.0f, 0.0f,
                               2.0f * charge / 100.0f);
    state->Draw(*this, view, scrollX);
}

void Player::DrawLights(lumora::IView& view, float scrollX)
{
    state->DrawLights(*this, view, scrollX);
    if (charge > 0.0f && IsCollidable())
        DrawChargeLight(*this, view, scrollX, GetChargeFrame(), 2.0f * charge / 100.0f);
}

bool Player::IsCollidable()
{
    return state->IsCollidable();
}

void Player::OnCollision(Entity&, float damage)
{
    // Only a ship that can be hit takes damage: a second hit in the pass that blew it up must not blow it up
    // again.
    if (!(damage > 0.0f) || !state->IsCollidable())
        return;
    if (GetWorld().GetDifficulty().oneHitMode)
        damage = oneHitDamage;
    // Worked out before the damage is taken: energy of 100 or more gives 100, 50 gives 70 and 0
    // gives 40.
    hitFlash = std::min(std::max(40.0f + energy / 100.0f * 60.0f, 40.0f), 100.0f);
    energy -= damage;
    if (energy <= 0.0f)
    {
        energy = 0.0f;
        SetState(PlayerState_Exploding::Instance());
    }
}

float Player::GetMass()
{
    return 100.0f;
}

float Player::GetDamage()
{
    // Ramming deals the ship's current energy, or a fixed amount in one-hit mode.
    return GetWorld().GetDifficulty().oneHitMode ? oneHitRamDamage : energy;
}
