// What the enemy states share beyond the agent itself: the game's difficulty, sounds, scores and aimed fire.
#pragma once

#include "game/world/WorldTiming.h"

#include <cstdint>

struct Difficulty;
class Agent;
class Entity;
class Missile;
class MissileState;

// Timers count seconds down by one frame's worth per update.
constexpr float agentSecondsPerFrame = secondsPerFrame;

// The difficulty parameters of the game in progress in the entity's world.
const Difficulty& EnemyDifficulty(const Entity& entity);

// trunc(scoreFactor x base): what an enemy is worth at the difficulty of the entity's world.
std::int32_t ScaledScore(const Entity& entity, float base);

// A one-shot sound on a channel of the entity's world; nothing without a sound player.
void PlayEnemySound(const Entity& entity, unsigned int channel, unsigned int sound, float volume,
                    float pitch);

// Launches shot from the agent at the first ship, at speed: only when an "Agent Missiles" slot is free and
// the ship may be aimed at. Returns the shot, or null when none was fired.
Missile* FireAtFirstShip(Agent& agent, MissileState& shot, float speed);

// The debris of an exploding ship, into the shrapnel pool: plain shrapnel, tiny fireballs, ship-shaped
// shrapnel.
void SpawnExplosionDebris(Agent& agent, float shrapnel, float fireballs, float shipShaped);
