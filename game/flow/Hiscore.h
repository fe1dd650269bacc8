// The pilot's high score, kept in the profile: read for the head-up display, stored at the end of a game.
#pragma once

#include <cstdint>

namespace lumora
{
class IGameConfig;
}
class PlayerManager;

enum class HiscoreResult
{
    NotBeaten,
    Saved,
    // Kept for this run, but the pilot's profile could not be written.
    NotSaved,
};

// The profile's "hiscore"; none (0) without a profile, and a damaged profile's negative value counts as none.
std::int64_t ReadHiscore(lumora::IGameConfig* config);
// Stores the first ship score above the profile's "hiscore" and saves the profile.
HiscoreResult StoreHiscore(lumora::IGameConfig* config, PlayerManager& players);
