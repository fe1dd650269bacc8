// Difficulty, sounds, scores and aimed fire for the enemy states, each through the world of its agent.
#include "game/enemies/AgentHelpers.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/frame/IGameServices.h"
#include "game/enemies/Agent.h"
#include "game/enemies/EnemyContext.h"
#include "game/world/EntityHelpers.h"
#include "game/world/ParticleState.h"
#include "game/world/PlayerManager.h"

const Difficulty& EnemyDifficulty(const Entity& entity)
{
    return entity.GetWorld().GetDifficulty();
}

std::int32_t ScaledScore(const Entity& entity, float base)
{
    // The cast truncates toward zero. For example, scoreFactor 1.5 and base 125 give 187.
    return static_cast<std::int32_t>(EnemyDifficulty(entity).scoreFactor * base);
}

void PlayEnemySound(const Entity& entity, unsigned int channel, SoundId sound, float volume, float pitch)
{
    lumora::ISoundPlayer* player = entity.GetWorld().GetServices().GetSoundPlayer();
    if (player != nullptr)
        player->PlaySound(channel, sound, volume, pitch);
}

Missile* FireAtFirstShip(Agent& agent, MissileState& shot, float speed)
{
    EnemyContext& world = agent.GetWorld();
    // The free slot is only looked up here. If no shot is fired, the missile is returned to no one
    // and left as it was.
    Missile* missile = world.GetAgentMissiles().FindFree();
    if (missile == nullptr)
        return nullptr;
    Player& ship = world.GetPlayers().GetPlayer(0);
    // A ship that cannot collide, for example while not in play, is never aimed at.
    if (!ship.IsCollidable())
        return nullptr;
    LaunchAimed(*missile, agent, ship, speed, shot);
    return missile;
}

void SpawnExplosionDebris(Agent& agent, float shrapnel, float fireballs, float shipShaped)
{
    // Three bursts, each taking its own count from the caller.
    SpawnBurst(agent, shrapnel, ParticleState_Shrapnel::Instance());
    SpawnBurst(agent, fireballs, ParticleState_FireballTiny::Instance());
    SpawnBurst(agent, shipShaped, ParticleState_ShrapnelShipShaped::Instance());
}
