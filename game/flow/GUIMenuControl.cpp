// The menus' focus sound.
#include "game/flow/GUIMenuControl.h"

#include "engine/audio/ISoundPlayer.h"
#include "game/assets/GameResources.h"

void PlayMenuFocusSound(lumora::ISoundPlayer* sound)
{
    // A null player is skipped, so a control whose sound was never set stays silent.
    if (sound != nullptr)
        sound->PlaySound(12, SoundCollectionOrControlFocusChange, 3.0f, 1.0f);
}
