// The game's texts and default control bindings.
#include "game/assets/GameResources.h"

namespace GameResources
{
#define QUORVANE_STRING_TEXT(id, text) text,
const char* const strings[stringCount] = {QUORVANE_STRINGS(QUORVANE_STRING_TEXT)};
#undef QUORVANE_STRING_TEXT

const CustomControlDefault customControls[customControlCount] = {
    // The keyboard set.
    {77, StringUp},
    {78, StringDown},
    {75, StringLeft},
    {76, StringRight},
    {33, StringFireCannons},
    {34, StringChargeUpBomb},
    {100, StringPauseMenu},
    // The game-controller set.
    {128, StringUp},
    {129, StringDown},
    {126, StringLeft},
    {127, StringRight},
    {94, StringFireCannons},
    {95, StringChargeUpBomb},
    {101, StringPauseMenu},
};
} // namespace GameResources
