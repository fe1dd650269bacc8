// The game's resource vocabulary: every sprite set, font, track, sound, text and default binding by
// identifier.
#pragma once

#include <cstddef>

enum SpriteSetId : int
{
    SpriteKelmoraLogo = 0,
    SpriteGameLogo,
    SpriteMouse,
    SpritePixel,
    SpriteStar,
    SpritePlayerShip,
    SpritePlayerShot,
    SpritePlayershotBlast,
    SpritePlayerExplosion,
    SpritePlayerJet,
    SpriteInterceptor,
    SpriteMiniInterceptor,
    SpriteBomber,
    SpriteDestroyer,
    SpriteDreadnought,
    SpritePlasmaShot,
    SpritePlasmaShotHoming,
    SpriteExplSmall,
    SpriteExplMedium,
    SpriteShrapnel,
    SpriteFireballTiny,
    SpriteEnergyPod,
    SpriteNebulae,
    SpriteRocks,
    SpriteGunTurret,
    SpriteSetCount
};

enum FontId : int
{
    FontDefault = 0,
    FontMenu = 1,
    FontCount
};

enum MusicId : int
{
    MusicNeptune = 0,
    MusicMars,
    MusicUranus,
    MusicSaturn,
    MusicMars70,
    MusicMars140,
    MusicMars210,
    MusicMars280,
    MusicMars350,
    MusicCount
};

// Sound 0 is never registered and means "no sound".
enum SoundId : int
{
    SoundNone = 0,
    SoundCollectionOrControlFocusChange,
    SoundPlayerShot,
    SoundPlayerBlast,
    SoundInterceptor,
    SoundInterceptorFlip,
    SoundBoss,
    SoundExplSmall,
    SoundExplMedium,
    SoundExplLarge,
    SoundPlasma,
    SoundMissile,
    SoundMissileFlight,
    SoundPlasmaHit,
    SoundShield,
    SoundThump,
    SoundCount
};

struct SpriteSetEntry
{
    const char* name;
    int framesPerRotation;
};

struct CustomControlDefault
{
    int defaultCode;
    int nameId;
};

namespace GameResources
{
extern const SpriteSetEntry spriteSets[SpriteSetCount];
extern const char* const fontNames[FontCount];
extern const char* const musicNames[MusicCount];
// Index 0 is null: no sound is registered there.
extern const char* const soundNames[SoundCount];

constexpr std::size_t stringCount = 78;
// Entry 29 is null: that text is left unset and reads as empty.
extern const char* const strings[stringCount];

constexpr std::size_t customControlCount = 14;
// 0..6 the keyboard set, 7..13 the game-controller set.
extern const CustomControlDefault customControls[customControlCount];

// How many resource loads the loading bar expects.
constexpr unsigned totalLoads = 52;
} // namespace GameResources
