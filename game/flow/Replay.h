// A recorded game: who played it and how it ended, the state the world carried into it, and per frame what
// the world read from outside (controls, the fast-forward key, the music's position, the view's size).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class World;

// What the world reads from outside during one frame.
struct ReplayFrame
{
    // The held bits below.
    std::uint8_t held = 0;
    // Up, Down, Left, Right on their first bindings, then on their second.
    float analogue[8] = {};
    float viewWidth = 0.0f;
    float viewHeight = 0.0f;
    // The music's playing position in seconds, which the spawn schedule runs on.
    float musicOffset = 0.0f;

    enum : std::uint8_t
    {
        FireHeld = 1,
        FireHeldSecond = 2,
        BombHeld = 4,
        BombHeldSecond = 8,
        FastForwardHeld = 16,
        AllHeldBits = 31,
    };

    // Everything but the music's position, which moves on every frame.
    bool SameControls(const ReplayFrame& other) const;
};

enum class ReplayOutcome : std::uint8_t
{
    NoLivesLeft = 0,
    DreadnoughtEscaped = 1,
    DreadnoughtEliminated = 2,
};

// What a new game inherits from the games before it in the same world: the generators, which are never
// reseeded, the camera, and the background that drifted on behind the menus.
struct ReplayStartState
{
    static constexpr std::size_t generatorCount = 10;
    std::uint32_t generators[generatorCount] = {};
    float scrollX = 0.0f;
    float lastScrollX = 0.0f;
    float lastViewWidth = 0.0f;
    std::uint32_t easeFrames = 0;
    struct StarState
    {
        float x, y, vx, vy;
        std::uint8_t brightness;
    };
    struct NebulaState
    {
        float x, y, vx, vy, frame, rotation, brightness;
    };
    std::vector<StarState> stars;
    std::vector<NebulaState> nebulae;

    // Taken just before a game's first frame.
    static ReplayStartState Capture(World& world);
    // Over a world just started at the same difficulty.
    void Apply(World& world) const;
};

class Replay
{
public:
    // The file format this game writes and reads.
    static constexpr std::uint16_t formatVersion = 1;
    // An hour of play; a longer game is not kept (without music the level never ends).
    static constexpr std::uint32_t maximumFrames = 60u * 60u * 60u;
    // Far more than an hour of play can take; a larger file is refused unread.
    static constexpr std::size_t maximumFileBytes = 16u * 1024u * 1024u;
    static constexpr std::size_t maximumTextBytes = 64;

    std::string gameVersion;
    std::int32_t difficulty = 0;
    bool hardcore = false;
    std::string pilot;
    std::uint32_t finalScore = 0;
    ReplayOutcome outcome = ReplayOutcome::NoLivesLeft;
    // The world's digest after the last frame, and after every checkpointInterval-th frame before it, so
    // that a playback can say where it first went its own way.
    std::uint64_t endDigest = 0;
    std::vector<std::uint64_t> checkpoints;
    static constexpr std::uint32_t checkpointInterval = 600;
    ReplayStartState start;
    std::vector<ReplayFrame> frames;

    // The file's bytes: unchanged controls are stored once per run of frames, the music's position as the
    // change from the frame before.
    std::vector<std::uint8_t> Encode() const;
    // False, with the reason in a few words ("truncated", "not a replay file", ...), when the bytes are not
    // a whole replay of this format and of expectedVersion; replay is then unspecified.
    static bool Decode(const std::uint8_t* data, std::size_t size, const std::string& expectedVersion,
                       Replay& replay, std::string& reason);
};

// The score the game-over screen gives: ship 0's, with the lives bonus once the Dreadnought is destroyed.
std::uint32_t FinalScore(World& world);
// The game-over screen's verdict on the world as it ended.
ReplayOutcome OutcomeOf(World& world);
// "Dreadnought Eliminated" and the like.
const char* OutcomeName(ReplayOutcome outcome);
