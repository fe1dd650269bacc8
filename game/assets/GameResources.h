// The game's resource vocabulary: every sprite set, font, track, sound, text and default binding by
// identifier. The lists below are the only place a sprite set, sound or track is named: the game, the
// art and audio generators, the asset build and the asset tests all read them.
#pragma once

#include <cstddef>

// One line per entry, in identifier order: X(identifier, file name, frames per rotation, frame count).
// The frame count is what the game's animations index into; the art generator draws exactly that many.
// The asset build reads these lines too, so keep each entry on one line.
#define QUORVANE_SPRITE_SETS(X)                                                                              \
    X(SpriteKelmoraLogo, "KelmoraLogo", 0, 1)                                                                \
    X(SpriteGameLogo, "GameLogo", 0, 1)                                                                      \
    X(SpriteMouse, "Mouse", 0, 1)                                                                            \
    X(SpritePixel, "Pixel", 0, 1)                                                                            \
    X(SpriteStar, "Star", 0, 1)                                                                              \
    X(SpritePlayerShip, "PlayerShip", 0, 256)                                                                \
    X(SpritePlayerShot, "PlayerShot", 0, 4)                                                                  \
    X(SpritePlayershotBlast, "PlayershotBlast", 0, 23)                                                       \
    X(SpritePlayerExplosion, "PlayerExplosion", 0, 46)                                                       \
    X(SpritePlayerJet, "PlayerJet", 0, 24)                                                                   \
    X(SpriteInterceptor, "Interceptor", 0, 132)                                                              \
    X(SpriteMiniInterceptor, "MiniInterceptor", 0, 132)                                                      \
    X(SpriteBomber, "Bomber", 0, 50)                                                                         \
    X(SpriteDestroyer, "Destroyer", 0, 83)                                                                   \
    X(SpriteDreadnought, "Dreadnought", 0, 83)                                                               \
    X(SpritePlasmaShot, "PlasmaShot", 0, 23)                                                                 \
    X(SpritePlasmaShotHoming, "PlasmaShotHoming", 0, 23)                                                     \
    X(SpriteExplSmall, "ExplSmall", 0, 31)                                                                   \
    X(SpriteExplMedium, "ExplMedium", 0, 46)                                                                 \
    X(SpriteShrapnel, "Shrapnel", 0, 48)                                                                     \
    X(SpriteFireballTiny, "FireballTiny", 0, 31)                                                             \
    X(SpriteEnergyPod, "EnergyPod", 0, 9)                                                                    \
    X(SpriteNebulae, "Nebulae", 0, 5)                                                                        \
    X(SpriteRocks, "Rocks", 0, 240)                                                                          \
    X(SpriteGunTurret, "GunTurret", 4, 256)

// Fonts the game registers, from identifier 1: X(identifier, file name). Font 0 is the engine's own.
#define QUORVANE_FONTS(X) X(FontMenu, "menufont")

// X(identifier, file name), identifiers from 0.
#define QUORVANE_MUSIC(X)                                                                                    \
    X(MusicNeptune, "Neptune")                                                                               \
    X(MusicMars, "Mars")                                                                                     \
    X(MusicUranus, "Uranus")                                                                                 \
    X(MusicSaturn, "Saturn")                                                                                 \
    X(MusicMars70, "Mars_70s_DO_NOT_DISTRIBUTE")                                                             \
    X(MusicMars140, "Mars_140s_DO_NOT_DISTRIBUTE")                                                           \
    X(MusicMars210, "Mars_210s_DO_NOT_DISTRIBUTE")                                                           \
    X(MusicMars280, "Mars_280s_DO_NOT_DISTRIBUTE")                                                           \
    X(MusicMars350, "Mars_350s_DO_NOT_DISTRIBUTE")

// X(identifier, file name), identifiers from 1: sound 0 is never registered and means "no sound".
#define QUORVANE_SOUNDS(X)                                                                                   \
    X(SoundCollectionOrControlFocusChange, "CollectionOrControlFocusChange")                                 \
    X(SoundPlayerShot, "PlayerShot")                                                                         \
    X(SoundPlayerBlast, "PlayerBlast")                                                                       \
    X(SoundInterceptor, "Interceptor")                                                                       \
    X(SoundInterceptorFlip, "InterceptorFlip")                                                               \
    X(SoundBoss, "Boss")                                                                                     \
    X(SoundExplSmall, "ExplSmall")                                                                           \
    X(SoundExplMedium, "ExplMedium")                                                                         \
    X(SoundExplLarge, "ExplLarge")                                                                           \
    X(SoundPlasma, "Plasma")                                                                                 \
    X(SoundMissile, "Missile")                                                                               \
    X(SoundMissileFlight, "MissileFlight")                                                                   \
    X(SoundPlasmaHit, "PlasmaHit")                                                                           \
    X(SoundShield, "Shield")                                                                                 \
    X(SoundThump, "Thump")

// X(identifier, text), identifiers from 0: the texts shown to the player, exact to the byte (trailing spaces
// and line breaks included). A null text is left unset and reads as empty.
#define QUORVANE_STRINGS(X)                                                                                  \
    X(StringUp, "Up")                                                                                        \
    X(StringDown, "Down")                                                                                    \
    X(StringLeft, "Left")                                                                                    \
    X(StringRight, "Right")                                                                                  \
    X(StringFireCannons, "Fire Cannons")                                                                     \
    X(StringChargeUpBomb, "Charge Up Bomb")                                                                  \
    X(StringPauseMenu, "Pause / Menu")                                                                       \
    X(StringPilotPrefix, "Pilot: ")                                                                          \
    X(StringNotYouPrefix, "press here if you're not ")                                                       \
    X(StringStartNewGame, "Start New Game")                                                                  \
    X(StringContinueGame, "Continue Game")                                                                   \
    X(StringPlayerProfiles, "Player Profiles")                                                               \
    X(StringControls, "Controls")                                                                            \
    X(StringOptions, "Options")                                                                              \
    X(StringHighScores, "High Scores")                                                                       \
    X(StringExitGame, "Exit Game")                                                                           \
    X(StringNewsletter, "Newsletter")                                                                        \
    X(StringWebsite, "Kelmora Games Website")                                                                \
    X(StringFacebook, "facebook")                                                                            \
    X(StringTwitter, "Twitter @KelmoraGames")                                                                \
    X(StringAskStartNewGame, "Are you sure you want to start a new game?")                                   \
    X(StringAskQuitGame, "Are you sure you want to quit the current game?")                                  \
    X(StringDifficulty, "Difficulty")                                                                        \
    X(StringSpaceSlug, "Space Slug")                                                                         \
    X(StringEasy, "Easy")                                                                                    \
    X(StringNormal, "Normal")                                                                                \
    X(StringHard, "Hard")                                                                                    \
    X(StringInsane, "Insane")                                                                                \
    X(StringImpossible, "Impossible")                                                                        \
    X(StringUnset, nullptr)                                                                                  \
    X(StringMode, "Mode")                                                                                    \
    X(StringModeDefault, "Default")                                                                          \
    X(StringModeHardcore, "Hardcore (one hit kill)")                                                         \
    X(StringStart, "Start")                                                                                  \
    X(StringOK, "OK")                                                                                        \
    X(StringCancel, "Cancel")                                                                                \
    X(StringYes, "Yes")                                                                                      \
    X(StringNo, "No")                                                                                        \
    X(StringAskExitGame, "Are you sure you want\nto exit the game?")                                         \
    X(StringChoosePilot, "Choose Pilot:")                                                                    \
    X(StringEmptySlot, "<< Empty Slot >>")                                                                   \
    X(StringCreateNewPilot, "Create New Pilot")                                                              \
    X(StringRename, "Rename")                                                                                \
    X(StringDelete, "Delete")                                                                                \
    X(StringPleaseChoosePilot, "Please choose a pilot.")                                                     \
    X(StringAskDeletePilot, "Are you sure you want to\ndelete the selected pilot?")                          \
    X(StringPilotNameBlank, "Pilot Name cannot be blank.")                                                   \
    X(StringPilotDeletionFailed, "Pilot deletion failed.")                                                   \
    X(StringPilotNameExists, "Pilot Name already exists.\n\nEnter a different name.")                        \
    X(StringPilotNameExistsOnRename, "Pilot Name already exists.\n\nEnter a different name.")                \
    X(StringNoSpareSlots, "No spare slots.")                                                                 \
    X(StringEnterPilotName, "Enter Pilot Name:")                                                             \
    X(StringPilotName, "Pilot Name:")                                                                        \
    X(StringProfileReadFailed, "Unable to read Pilot Profile")                                               \
    X(StringProfileWriteFailed, "Unable to write to Pilot Profile")                                          \
    X(StringControlsTitle, "Controls")                                                                       \
    X(StringResetToDefaults, "Reset to Defaults")                                                            \
    X(StringDeadZone, "Game Controller Dead Zone")                                                           \
    X(StringSoundVolume, "Sound Volume")                                                                     \
    X(StringMusicVolume, "Music Volume")                                                                     \
    X(StringBrightness, "Video Brightness")                                                                  \
    X(StringNewsletterTitle, "Kelmora Newsletter")                                                           \
    X(StringNewsletterPrompt, "Fill out your email address to receive the newsletter:")                      \
    X(StringNewsletterReleases, "You will be notified of new releases, updates and free bonus content.")     \
    X(StringNewsletterPrivacy, "Your email address will not be shared with third parties.")                  \
    X(StringSend, "Send")                                                                                    \
    X(StringNoThanks, "No Thanks")                                                                           \
    X(StringEmailBlank, "Email address cannot be blank.")                                                    \
    X(StringSubmissionFailed, "Submission failed. Please try again.")                                        \
    X(StringGameOver, "Game Over")                                                                           \
    X(StringAwesome, "Awesome!")                                                                             \
    X(StringNoLivesLeft, "No Lives Left")                                                                    \
    X(StringDreadnoughtEscaped, "Dreadnought Escaped")                                                       \
    X(StringDreadnoughtEliminated, "Dreadnought Eliminated")                                                 \
    X(StringLivesLeftBonus, "Lives Left Bonus")                                                              \
    X(StringNewHiscore, "New Hiscore!")                                                                      \
    X(StringPlayAgain, "Play Again")                                                                         \
    X(StringMainMenu, "Main Menu")                                                                           \
    X(StringHighScoresKey, "H: High Scores")                                                                 \
    X(StringTablePlaceSuffix, " place in the High Scores")                                                   \
    X(StringTableNotSaved, "Unable to save the High Scores")                                                 \
    X(StringTableUnreadable, "The High Scores file could not be read")                                       \
    X(StringNoGamesYet, "No games yet")

// Each list entry expands to just its identifier and a comma, and the variadic parameter drops the
// remaining columns. This lets one macro turn lists of two or four columns into enumerators. A
// Count enumerator placed after the list then equals one past the last entry.
#define QUORVANE_RESOURCE_ID(id, ...) id,

// The sprite set identifiers count up from 0 in list order, so each value is also the entry's row
// in spriteSets.
enum SpriteSetId : int
{
    // With 25 entries, SpriteKelmoraLogo is 0, SpriteGunTurret is 24 and SpriteSetCount is 25. The
    // count sizes spriteSets, so adding a line to the list grows the enum and the table together.
    QUORVANE_SPRITE_SETS(QUORVANE_RESOURCE_ID) SpriteSetCount
};

// Font identifiers are offset by one, because slot 0 belongs to the engine's font rather than to
// the game's list.
enum FontId : int
{
    // This slot is fixed at 0, so the first listed font takes 1; fontNames keeps a null at this
    // index to match.
    FontDefault = 0,
    // FontMenu is 1 and FontCount is 2, so fontNames holds two entries: the null for the engine
    // font and "menufont".
    QUORVANE_FONTS(QUORVANE_RESOURCE_ID) FontCount
};

// Track identifiers start at 0 with no reserved slot, so every index into musicNames names a real
// file.
enum MusicId : int
{
    // The nine tracks run from MusicNeptune at 0 to MusicMars350 at 8, which makes MusicCount 9.
    QUORVANE_MUSIC(QUORVANE_RESOURCE_ID) MusicCount
};

// Sound identifiers are offset by one so that 0 can mean "no sound" and never names a file.
enum SoundId : int
{
    // Pinning 0 here makes SoundCollectionOrControlFocusChange 1 and each later sound one higher.
    // A zero-initialised sound field therefore reads as no sound.
    SoundNone = 0,
    // The fifteen listed sounds take 1 to 15, so SoundCount is 16, one more than the sounds
    // registered. soundNames needs the extra slot for its null at 0.
    QUORVANE_SOUNDS(QUORVANE_RESOURCE_ID) SoundCount
};

// This enum can hold a value that is no index into strings. StringNone must be tested before any
// lookup, since strings[-1] lies outside the array.
enum StringId : int
{
    // A label without a text of the table (its text is set by the menu, or it has none).
    StringNone = -1,
    // The implicit numbering restarts after StringNone = -1, so StringUp is 0 and the identifiers
    // match their rows in strings. StringUnset, the thirtieth entry, is 29 and holds a null text.
    QUORVANE_STRINGS(QUORVANE_RESOURCE_ID) StringCount
};

#undef QUORVANE_RESOURCE_ID

// This struct is one row of spriteSets, filled from the four-column list minus its identifier; the
// row's position is its SpriteSetId.
struct SpriteSetEntry
{
    // This is the file name exactly as the list writes it, such as "PlayerShip" for
    // SpritePlayerShip.
    const char* name;
    // Every entry in the list sets this to 0 except GunTurret, which sets 4.
    int framesPerRotation;
    // Animations index frames from 0 to one less than this count. For SpritePlayerShip, with 256
    // frames, valid indexes run from 0 to 255, and the art generator draws exactly 256.
    int frames;
};

// This struct is one default binding: the code a custom control starts with and the text that
// labels it on screen.
struct CustomControlDefault
{
    // The fourteen codes in GameResources.cpp are all distinct, from 33 and 34 for the keyboard's
    // fire and bomb to 128 for the controller's Up. No two controls therefore start on the same
    // input.
    int defaultCode;
    // This is an index into strings. Both sets repeat the same seven labels in the same order, so
    // entries k and k + 7 share a label; for example, entries 0 and 7 both read StringUp.
    StringId nameId;
};

namespace GameResources
{
// Only the last three columns go into the braces, in the same order as SpriteSetEntry's fields.
// The identifier is left out because the row's position already stands for it.
#define QUORVANE_SPRITE_SET_ENTRY(id, name, framesPerRotation, frames) {name, framesPerRotation, frames},
// This takes exactly two arguments, so it only fits the two-column lists of fonts, tracks and
// sounds, not the four-column sprite list.
#define QUORVANE_RESOURCE_NAME(id, name) name,
// The table and SpriteSetCount expand from the same list, so their lengths always agree.
// spriteSets[SpriteGunTurret] is {"GunTurret", 4, 256}.
inline constexpr SpriteSetEntry spriteSets[SpriteSetCount] = {
    QUORVANE_SPRITE_SETS(QUORVANE_SPRITE_SET_ENTRY)};
// Index 0 is null: the game does not register the engine's own font.
inline constexpr const char* fontNames[FontCount] = {nullptr, QUORVANE_FONTS(QUORVANE_RESOURCE_NAME)};
// There is no null slot here, unlike fonts and sounds: musicNames[MusicMars] is "Mars" because
// MusicMars is 1.
inline constexpr const char* musicNames[MusicCount] = {QUORVANE_MUSIC(QUORVANE_RESOURCE_NAME)};
// Index 0 is null: no sound is registered there.
inline constexpr const char* soundNames[SoundCount] = {nullptr, QUORVANE_SOUNDS(QUORVANE_RESOURCE_NAME)};
#undef QUORVANE_SPRITE_SET_ENTRY
#undef QUORVANE_RESOURCE_NAME

// This is StringCount as an unsigned array bound. Only identifiers from 0 up to one less than it
// index strings, which excludes StringNone.
constexpr std::size_t stringCount = StringCount;
// StringUnset is null: that text is left unset and reads as empty.
extern const char* const strings[stringCount];

// This number is written out rather than derived from a list. The array in GameResources.cpp lists
// fourteen entries; a fifteenth initialiser would not compile, and fewer would leave the last
// entries zero-filled.
constexpr std::size_t customControlCount = 14;
// 0..6 the keyboard set, 7..13 the game-controller set.
extern const CustomControlDefault customControls[customControlCount];

// The custom controls of the game control Pause / Menu, one in each set.
constexpr int pauseKeyboardControl = 6;
// 13 is 6 + 7: Pause / Menu sits at the same position in the controller set as in the keyboard
// set. Its default code is 101, against 100 for the keyboard's entry 6.
constexpr int pauseControllerControl = 13;

// How many resource loads the loading bar is scaled for. It is larger than the loads the tables make
// (one per sprite set, registered font, track and sound), so the bar never reaches its full width.
constexpr unsigned totalLoads = 52;
} // namespace GameResources
