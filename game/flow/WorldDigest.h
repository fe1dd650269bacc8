// A 64-bit fingerprint of everything that decides how play goes on: every ship, agent and missile in use,
// every pool's generator, the spawn schedule's progress, the camera and the background. Two worlds with
// the same digest play on alike; a replay keeps it to tell a faithful playback from a diverged one.
#pragma once

#include <cstdint>
#include <string>

class World;

std::uint64_t DigestWorld(World& world);

// The digest as 16 lower-case hex digits.
std::string DigestToHex(std::uint64_t digest);
