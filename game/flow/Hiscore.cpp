// The high score in the pilot's profile.
#include "game/flow/Hiscore.h"

#include "engine/system/IGameConfig.h"
#include "game/world/PlayerManager.h"

#include <algorithm>
#include <climits>

namespace
{
// The one profile key read and written here.
const char* const hiscoreKey = "hiscore";
} // namespace

std::int64_t ReadHiscore(lumora::IGameConfig* config)
{
    if (config == nullptr)
        return 0;
    // Clamping at 0 keeps the result non-negative, so any unsigned ship score compares against it
    // correctly.
    return std::max(config->GetInt(hiscoreKey, 0), 0);
}

HiscoreResult StoreHiscore(lumora::IGameConfig* config, PlayerManager& players)
{
    // Without a profile there is nothing to beat or write, so this reports NotBeaten, not
    // NotSaved.
    if (config == nullptr)
        return HiscoreResult::NotBeaten;
    const std::int64_t hiscore = ReadHiscore(config);
    // Ships are checked in index order and the first score above the stored one returns at once,
    // so a later ship's higher score is not considered.
    for (std::uint32_t i = 0; i < PlayerManager::shipCount; ++i)
    {
        const std::uint32_t score = players.GetPlayer(i).score;
        if (static_cast<std::int64_t>(score) > hiscore)
        {
            // The profile holds an int, so a larger score is capped: 3000000000 is stored as
            // 2147483647.
            const std::uint32_t stored = std::min<std::uint32_t>(score, INT_MAX);
            // SetInt's boolean result alone decides between Saved and NotSaved.
            return config->SetInt(hiscoreKey, static_cast<int>(stored), false) ? HiscoreResult::Saved
                                                                               : HiscoreResult::NotSaved;
        }
    }
    return HiscoreResult::NotBeaten;
}
