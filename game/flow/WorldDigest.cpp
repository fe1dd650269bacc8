// The world's fingerprint.
#include "game/flow/WorldDigest.h"

#include "engine/system/RandomNumberGenerator.h"
#include "game/enemies/AgentState.h"
#include "game/world/MissileState.h"
#include "game/world/PlayerState.h"
#include "game/level/World.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <memory>
#include <sstream>
#include <type_traits>
#include <typeinfo>

namespace
{
// FNV-1a, 64 bits, over a canonical little encoding: integers as 8 bytes low first, floats by their bits,
// text by its length and bytes. The same on every build and machine of one byte order.
class Digest
{
public:
    void Bytes(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
        {
            hash ^= bytes[i];
            hash *= 0x100000001b3ull;
        }
    }
    void Int(std::uint64_t value)
    {
        unsigned char bytes[8];
        for (unsigned char& byte : bytes)
        {
            byte = static_cast<unsigned char>(value & 0xffu);
            value >>= 8;
        }
        Bytes(bytes, sizeof bytes);
    }
    void Float(float value)
    {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Int(bits);
    }
    void Text(const std::string& text)
    {
        Int(text.size());
        Bytes(text.data(), text.size());
    }
    // The generator's whole object, so that a draw too many or too few shows even before it moves anything.
    void Random(const lumora::RandomNumberGenerator& random)
    {
        static_assert(std::is_trivially_copyable_v<lumora::RandomNumberGenerator>);
        unsigned char bytes[sizeof random];
        std::memcpy(bytes, &random, sizeof bytes);
        Bytes(bytes, sizeof bytes);
    }
    std::uint64_t Value() const { return hash; }

private:
    std::uint64_t hash = 0xcbf29ce484222325ull;
};

// A state's class name, readable and the same in every build (its address is not).
template <typename State> std::string StateName(const State& state)
{
    int status = 0;
    const char* mangled = typeid(state).name();
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

void HashPoint(Digest& digest, const PhysicsPoint& point)
{
    digest.Float(point.x);
    digest.Float(point.y);
    digest.Float(point.vx);
    digest.Float(point.vy);
}

void HashSprite(Digest& digest, const Entity& entity)
{
    digest.Int(static_cast<std::uint32_t>(entity.spriteSet));
    digest.Float(entity.frame);
    digest.Float(entity.rotation);
    digest.Float(entity.scale);
}

void HashShips(Digest& digest, PlayerManager& players)
{
    for (std::uint32_t i = 0; i < PlayerManager::shipCount; ++i)
    {
        const Player& ship = players.GetPlayer(i);
        digest.Text(StateName(*ship.state));
        HashPoint(digest, ship);
        HashSprite(digest, ship);
        digest.Float(ship.energy);
        digest.Float(ship.charge);
        digest.Int(ship.rollFrames);
        digest.Int(ship.score);
        digest.Int(ship.lives);
        digest.Int(ship.nextLifeScore);
        digest.Int(ship.levelOver ? 1 : 0);
    }
}

// Every live agent by slot: its state, where it is, how it moves, its energy and its states' scratch values.
void HashAgents(Digest& digest, std::uint32_t pool, AgentManager& agents)
{
    digest.Int(pool);
    digest.Random(agents.GetRandom());
    for (std::uint32_t slot = 0; slot < agents.GetCount(); ++slot)
    {
        Agent& agent = agents.GetAgent(slot);
        if (!agent.state->IsInUse())
            continue;
        digest.Int(slot);
        digest.Text(StateName(*agent.state));
        HashPoint(digest, agent);
        HashSprite(digest, agent);
        digest.Float(agent.hitPoints);
        for (float scratch : {agent.sway, agent.turnY, agent.attackValue, agent.stateTimer, agent.phaseTimer,
                              agent.fireTimer, agent.glow})
            digest.Float(scratch);
    }
}

// Every live missile by slot; its timer is what a missile has for energy (its lifetime).
void HashMissiles(Digest& digest, std::uint32_t pool, MissileManager& missiles)
{
    digest.Int(pool);
    digest.Random(missiles.GetRandom());
    for (std::uint32_t slot = 0; slot < missiles.GetCount(); ++slot)
    {
        Missile& missile = missiles.GetMissile(slot);
        if (!missile.IsInUse())
            continue;
        digest.Int(slot);
        digest.Text(StateName(*missile.state));
        HashPoint(digest, missile);
        HashSprite(digest, missile);
        digest.Float(missile.timer);
    }
}
} // namespace

std::uint64_t DigestWorld(World& world)
{
    Digest digest;
    digest.Int(world.GetFrameCount());
    digest.Int(world.IsActive() ? 1 : 0);
    digest.Int(world.IsBossDestroyed() ? 1 : 0);
    digest.Float(world.GetScrollX());
    digest.Int(world.GetScrollEaseFrames());
    HashShips(digest, world.GetPlayers());
    HashAgents(digest, 0, world.GetAgents());
    HashAgents(digest, 1, world.GetRocks());
    HashMissiles(digest, 2, world.GetPlayerMissiles());
    HashMissiles(digest, 3, world.GetAgentMissiles());
    HashMissiles(digest, 4, world.GetShrapnel());
    HashMissiles(digest, 5, world.GetExplosions());
    HashMissiles(digest, 6, world.GetCollectables());
    // The spawn schedule's progress; its generator is left out (the recorded digests never had it), but
    // every draw from it places an agent.
    AgentSpawnManager& spawnManager = world.GetSpawnManager();
    digest.Int(spawnManager.HasLevelEnded() ? 1 : 0);
    for (const auto& spawner : spawnManager.GetSpawners())
        digest.Int(spawner->finished ? 1 : 0);
    // The background draws from its own generators; its stars and nebulae show every draw.
    for (const Star& star : world.GetStarfield().GetStars())
    {
        HashPoint(digest, star);
        digest.Int(star.brightness);
    }
    for (const Nebula& nebula : world.GetNebulae().GetNebulae())
    {
        HashPoint(digest, nebula);
        digest.Float(nebula.frame);
        digest.Float(nebula.rotation);
        digest.Float(nebula.brightness);
    }
    return digest.Value();
}

std::string DigestToHex(std::uint64_t digest)
{
    std::ostringstream text;
    text << std::hex << std::setw(16) << std::setfill('0') << digest;
    return text.str();
}
