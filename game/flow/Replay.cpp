// Replays: the start state, the file format and its strict reader.
#include "game/flow/Replay.h"

#include "game/enemies/AgentManager.h"
#include "game/enemies/AgentSpawnManager.h"
#include "game/world/PlayerState.h"
#include "game/level/World.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr char magic[4] = {'Q', 'V', 'R', 'P'};
// Bounds a sane game never reaches; they keep a damaged file's numbers from reaching the world.
constexpr float maximumCoordinate = 1.0e7f;
// Bounds each frame's view width and height, which must also be above zero.
constexpr float maximumViewSize = 1.0e5f;
// Bounds the music position in seconds, which must also be non-negative.
constexpr float maximumMusicOffset = 1.0e5f;

// memcpy keeps the exact bit pattern, so -0.0 and distinct NaNs stay distinct where a numeric
// comparison would merge or reject them.
std::uint32_t FloatBits(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The inverse of FloatBits: the same 32 bits read back as a float.
float BitsFloat(std::uint32_t bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Appends values to bytes in little-endian order, whatever the host's byte order, so Reader
// decodes them the same way on any platform.
class Writer
{
public:
    std::vector<std::uint8_t> bytes;

    void U8(std::uint8_t value) { bytes.push_back(value); }
    void U16(std::uint16_t value) { Little(value, 2); }
    void U32(std::uint32_t value) { Little(value, 4); }
    void U64(std::uint64_t value) { Little(value, 8); }
    void F32(float value) { U32(FloatBits(value)); }
    void Text(const std::string& text)
    {
        // Capping at maximumTextBytes keeps the length within one byte: a 100-byte name is written
        // as its first 64 bytes.
        const std::size_t size = std::min(text.size(), Replay::maximumTextBytes);
        U8(static_cast<std::uint8_t>(size));
        bytes.insert(bytes.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(size));
    }
    // Seven bits per byte, lowest first, with the high bit meaning more follow: 300 becomes 0xAC
    // then 0x02, and any uint32 takes at most five bytes.
    void VarUint(std::uint32_t value)
    {
        while (value >= 0x80u)
        {
            U8(static_cast<std::uint8_t>(value | 0x80u));
            value >>= 7;
        }
        U8(static_cast<std::uint8_t>(value));
    }

private:
    // Least significant byte first, e.g. U16(0x1234) appends 0x34 then 0x12.
    void Little(std::uint64_t value, int count)
    {
        for (int i = 0; i < count; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
};

// Every read checks what is left first; the first failure sticks and names what was being read.
class Reader
{
public:
    // Does not own data, which must outlive the Reader.
    Reader(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    bool Ok() const { return error.empty(); }
    const std::string& Error() const { return error; }
    // Never underflows, because Need refuses any read larger than what is left before offset
    // moves.
    std::size_t Left() const { return size - offset; }
    // Only the first message is kept, so the reason names the earliest problem, not its knock-on
    // effects.
    void Fail(const std::string& why)
    {
        if (error.empty())
            error = why;
    }

    // Once a read has failed, every later read returns 0 without moving, so callers can read on
    // and test Ok once.
    std::uint8_t U8() { return static_cast<std::uint8_t>(Little(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Little(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Little(4)); }
    std::uint64_t U64() { return Little(8); }
    float F32() { return BitsFloat(U32()); }
    // A float that must be finite and within bound (by magnitude).
    float Finite(float bound, const char* what)
    {
        const float value = F32();
        // The value is returned even when refused; the caller's later Ok checks stop it from being
        // used.
        if (!std::isfinite(value) || std::fabs(value) > bound)
            Fail(std::string("damaged (") + what + " out of range)");
        return value;
    }
    std::string Text(const char* what)
    {
        // The length is one byte, so at most 255, and anything above 64 is refused before the
        // bytes are consumed.
        const std::size_t length = U8();
        if (length > Replay::maximumTextBytes)
            Fail(std::string("damaged (") + what + " too long)");
        // A length running past the end of the data fails as "truncated".
        if (!Ok() || !Need(length))
            return {};
        std::string text(reinterpret_cast<const char*>(data + offset), length);
        offset += length;
        // Only bytes below 0x20 are refused, so bytes from 0x80 up, as in UTF-8 text, pass.
        for (char c : text)
            if (static_cast<unsigned char>(c) < 0x20u)
                Fail(std::string("damaged (") + what + " holds control characters)");
        return text;
    }
    // The inverse of Writer::VarUint, refusing an encoding longer than five bytes or wider than 32
    // bits.
    std::uint32_t VarUint()
    {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 35; shift += 7)
        {
            const std::uint8_t byte = U8();
            if (!Ok())
                return 0;
            // At shift 28 only four bits of a uint32 remain: 0xFFFFFFFF ends in 0x0F, while a
            // fifth byte with any higher bit, the continuation bit included, is refused.
            if (shift == 28 && (byte & 0xf0u) != 0)
                break;
            value |= static_cast<std::uint32_t>(byte & 0x7fu) << shift;
            if ((byte & 0x80u) == 0)
                return value;
        }
        // Reached only through the break above, since a fifth byte with its continuation bit set
        // fails the shift-28 test.
        Fail("damaged (a number too long)");
        return 0;
    }

private:
    // Fails as "truncated" without moving offset.
    bool Need(std::size_t count)
    {
        if (Left() < count)
        {
            Fail("truncated");
            return false;
        }
        return true;
    }
    std::uint64_t Little(int count)
    {
        // A failed reader returns 0 and leaves offset where it stopped.
        if (!Ok() || !Need(static_cast<std::size_t>(count)))
            return 0;
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i)
            value |= static_cast<std::uint64_t>(data[offset + static_cast<std::size_t>(i)]) << (8 * i);
        offset += static_cast<std::size_t>(count);
        return value;
    }

    const std::uint8_t* data;
    std::size_t size;
    std::size_t offset = 0;
    std::string error;
};

// The generators in a fixed order; Capture and Apply walk the same list.
template <typename Visit> void ForEachGenerator(World& world, Visit visit)
{
    // Ten visits, one for each slot of ReplayStartState::generatorCount; reordering these lines
    // would hand each stored state to a different generator.
    visit(world.GetPlayerMissiles().GetRandom());
    visit(world.GetAgents().GetRandom());
    visit(world.GetRocks().GetRandom());
    visit(world.GetSpawnManager().GetRandom());
    visit(world.GetAgentMissiles().GetRandom());
    visit(world.GetShrapnel().GetRandom());
    visit(world.GetExplosions().GetRandom());
    visit(world.GetCollectables().GetRandom());
    visit(world.GetStarfield().GetRandom());
    visit(world.GetNebulae().GetRandom());
}

// Even codes give non-negative values and odd codes negative ones: ~(value & 1) + 1 is 0 for even
// and all ones for odd, so 3 gives 1 ^ 0xFFFFFFFF, which is -2.
std::int32_t ZigZagDecode(std::uint32_t value)
{
    return static_cast<std::int32_t>((value >> 1) ^ (~(value & 1u) + 1u));
}

// value >> 31 is all ones for a negative value, flipping the other bits: -2 gives 0xFFFFFFFC ^
// 0xFFFFFFFF, which is 3, and 1 gives 2.
std::uint32_t ZigZagEncode(std::int32_t value)
{
    return (static_cast<std::uint32_t>(value) << 1) ^ static_cast<std::uint32_t>(value >> 31);
}
} // namespace

bool ReplayFrame::SameControls(const ReplayFrame& other) const
{
    // Compared by bits: the replay must give the world exactly what it read.
    for (std::size_t i = 0; i < 8; ++i)
        if (FloatBits(analogue[i]) != FloatBits(other.analogue[i]))
            return false;
    // Bitwise equality means 0.0 and -0.0 count as different controls, and a NaN matches itself.
    return held == other.held && FloatBits(viewWidth) == FloatBits(other.viewWidth) &&
           FloatBits(viewHeight) == FloatBits(other.viewHeight);
}

ReplayStartState ReplayStartState::Capture(World& world)
{
    ReplayStartState start;
    std::size_t i = 0;
    // i follows ForEachGenerator's order, which visits exactly as many generators as the array
    // holds.
    ForEachGenerator(world, [&](lumora::RandomNumberGenerator& random)
                     { start.generators[i++] = random.GetState(); });
    // All four camera fields are kept, so the playback's first frame scrolls as the recorded one
    // did.
    const World::Camera camera = world.GetCamera();
    start.scrollX = camera.scrollX;
    start.lastScrollX = camera.lastScrollX;
    start.lastViewWidth = camera.lastViewWidth;
    start.easeFrames = camera.easeFrames;
    // Only position, velocity and brightness are kept per star; Apply writes back the same five
    // fields.
    for (const Star& star : world.GetStarfield().GetStars())
        start.stars.push_back({star.x, star.y, star.vx, star.vy, star.brightness});
    for (const Nebula& nebula : world.GetNebulae().GetNebulae())
        start.nebulae.push_back(
            {nebula.x, nebula.y, nebula.vx, nebula.vy, nebula.frame, nebula.rotation, nebula.brightness});
    return start;
}

void ReplayStartState::Apply(World& world) const
{
    std::size_t i = 0;
    // The same visit order as Capture, so each generator gets its own saved state back.
    ForEachGenerator(world, [&](lumora::RandomNumberGenerator& random) { random.SetState(generators[i++]); });
    // The camera fields go back in the order Capture read them.
    world.SetCamera({scrollX, lastScrollX, lastViewWidth, easeFrames});
    std::vector<Star>& worldStars = world.GetStarfield().GetStars();
    // The starfield takes the saved count, so an empty saved list empties the world's stars.
    worldStars.resize(stars.size());
    for (std::size_t s = 0; s < stars.size(); ++s)
    {
        // Only the saved fields are overwritten; any other Star member keeps what World::Start
        // left there.
        Star& star = worldStars[s];
        star.x = stars[s].x;
        star.y = stars[s].y;
        star.vx = stars[s].vx;
        star.vy = stars[s].vy;
        star.brightness = stars[s].brightness;
    }
    std::vector<Nebula>& worldNebulae = world.GetNebulae().GetNebulae();
    // As with the stars, the saved count decides the world's nebula count, zero included.
    worldNebulae.resize(nebulae.size());
    for (std::size_t n = 0; n < nebulae.size(); ++n)
    {
        Nebula& nebula = worldNebulae[n];
        const NebulaState& saved = nebulae[n];
        nebula.x = saved.x;
        nebula.y = saved.y;
        nebula.vx = saved.vx;
        nebula.vy = saved.vy;
        nebula.frame = saved.frame;
        nebula.rotation = saved.rotation;
        nebula.brightness = saved.brightness;
    }
}

std::vector<std::uint8_t> Replay::Encode() const
{
    Writer out;
    // The four magic bytes come first, with no length, so Decode can reject other files before
    // reading anything else.
    out.bytes.insert(out.bytes.end(), magic, magic + sizeof magic);
    out.U16(formatVersion);
    out.Text(gameVersion);
    // Written as a signed byte: -2 becomes 0xFE, which Decode turns back into -2 through its
    // int8_t cast.
    out.U8(static_cast<std::uint8_t>(static_cast<std::int8_t>(difficulty)));
    out.U8(hardcore ? 1 : 0);
    out.Text(pilot);
    out.U32(finalScore);
    out.U8(static_cast<std::uint8_t>(outcome));
    out.U64(endDigest);
    // The frame count is stored apart from the runs, so Decode can bound it and reserve before
    // reading any run.
    out.U32(static_cast<std::uint32_t>(frames.size()));
    // Written with no count of their own: Decode expects exactly frames.size() /
    // checkpointInterval, so 1300 frames must carry 2 checkpoints or every later field misaligns.
    for (std::uint64_t checkpoint : checkpoints)
        out.U64(checkpoint);

    for (std::uint32_t generator : start.generators)
        out.U32(generator);
    out.F32(start.scrollX);
    out.F32(start.lastScrollX);
    out.F32(start.lastViewWidth);
    out.U32(start.easeFrames);
    // A 16-bit count; Decode accepts only 0 or World::starCount.
    out.U16(static_cast<std::uint16_t>(start.stars.size()));
    for (const auto& star : start.stars)
    {
        for (float value : {star.x, star.y, star.vx, star.vy})
            out.F32(value);
        out.U8(star.brightness);
    }
    out.U16(static_cast<std::uint16_t>(start.nebulae.size()));
    for (const auto& nebula : start.nebulae)
        for (float value :
             {nebula.x, nebula.y, nebula.vx, nebula.vy, nebula.frame, nebula.rotation, nebula.brightness})
            out.F32(value);

    // Runs of frames with the same controls.
    std::vector<std::pair<std::uint32_t, const ReplayFrame*>> runs;
    // runs points into frames, which this const method never changes, so the pointers stay valid
    // until the runs are written.
    for (const ReplayFrame& frame : frames)
    {
        // Only consecutive frames merge, so a control pattern that returns later starts a new run.
        if (!runs.empty() && runs.back().second->SameControls(frame))
            ++runs.back().first;
        else
            runs.push_back({1, &frame});
    }
    out.U32(static_cast<std::uint32_t>(runs.size()));
    for (const auto& run : runs)
    {
        const ReplayFrame& frame = *run.second;
        // A run of up to 127 frames takes one byte for its length, 200 frames take two.
        out.VarUint(run.first);
        out.U8(frame.held);
        // Bit i is set when analogue[i] has any bit set; only those values follow, so a frame
        // holding only index 2 at 1.0 writes mask 0x04 and one float, while -0.0 counts as set.
        std::uint8_t mask = 0;
        for (std::size_t i = 0; i < 8; ++i)
            if (FloatBits(frame.analogue[i]) != 0)
                mask = static_cast<std::uint8_t>(mask | (1u << i));
        out.U8(mask);
        for (std::size_t i = 0; i < 8; ++i)
            if ((mask & (1u << i)) != 0)
                out.F32(frame.analogue[i]);
        out.F32(frame.viewWidth);
        out.F32(frame.viewHeight);
    }
    // The music's position as the change of its bits from the frame before: a frame's step is a small number.
    std::uint32_t previous = 0;
    // A pass over every frame, not the runs, because the music position changes on each frame.
    for (const ReplayFrame& frame : frames)
    {
        const std::uint32_t bits = FloatBits(frame.musicOffset);
        // The subtraction wraps modulo 2^32 and ZigZag makes small steps either way small codes; a
        // non-negative float's bits grow with its value, so a steadily playing track gives small
        // positive steps, though the first frame's step is its whole bit pattern.
        out.VarUint(ZigZagEncode(static_cast<std::int32_t>(bits - previous)));
        previous = bits;
    }
    return out.bytes;
}

bool Replay::Decode(const std::uint8_t* data, std::size_t size, const std::string& expectedVersion,
                    Replay& replay, std::string& reason)
{
    // Checked before any read, so an oversized input is refused unread.
    if (size > maximumFileBytes)
    {
        reason = "too large";
        return false;
    }
    Reader in(data, size);
    // The magic is compared before the Reader is used, so a short or foreign file gets this reason
    // rather than "truncated".
    if (size < sizeof magic || std::memcmp(data, magic, sizeof magic) != 0)
    {
        reason = "not a replay file";
        return false;
    }
    // Moves the reader's offset past the magic already checked.
    for (std::size_t i = 0; i < sizeof magic; ++i)
        in.U8();
    const std::uint16_t version = in.U16();
    // Checked only when the read worked; a truncated header falls through and ends with
    // "truncated".
    if (in.Ok() && version != formatVersion)
    {
        reason = "replay format " + std::to_string(version) + ", this game reads format " +
                 std::to_string(formatVersion);
        return false;
    }
    replay.gameVersion = in.Text("game version");
    if (in.Ok() && replay.gameVersion != expectedVersion)
    {
        reason = "recorded by game version " + replay.gameVersion + ", this is " + expectedVersion;
        return false;
    }
    // Through int8_t, bytes 0xFE and 0xFF come back as -2 and -1; only -2 to 3 are accepted.
    replay.difficulty = static_cast<std::int8_t>(in.U8());
    if (replay.difficulty < -2 || replay.difficulty > 3)
        in.Fail("damaged (no such difficulty)");
    const std::uint8_t mode = in.U8();
    if (mode > 1)
        in.Fail("damaged (no such mode)");
    replay.hardcore = mode == 1;
    replay.pilot = in.Text("pilot name");
    replay.finalScore = in.U32();
    const std::uint8_t outcome = in.U8();
    // Only 0 to 2, the three outcomes, are accepted.
    if (outcome > static_cast<std::uint8_t>(ReplayOutcome::DreadnoughtEliminated))
        in.Fail("damaged (no such outcome)");
    replay.outcome = static_cast<ReplayOutcome>(outcome);
    replay.endDigest = in.U64();
    const std::uint32_t frameCount = in.U32();
    // A zero count is refused, so a decoded replay always has a frame for ReplayPlayer::Step to
    // read.
    if (in.Ok() && (frameCount == 0 || frameCount > maximumFrames))
        in.Fail("damaged (frame count out of range)");
    // Every frame takes at least one byte of the music stream: a count the file cannot hold is refused
    // before anything is allocated for it.
    if (in.Ok() && frameCount > in.Left())
        in.Fail("truncated");
    // One per whole interval, their number follows from the frames'.
    replay.checkpoints.clear();
    // One checkpoint per whole interval, rounded down: 1300 frames read 2, 599 read none.
    for (std::uint32_t c = 0; in.Ok() && c < frameCount / checkpointInterval; ++c)
        replay.checkpoints.push_back(in.U64());

    ReplayStartState& start = replay.start;
    // Generator states are taken as they are; no value is refused.
    for (std::uint32_t& generator : start.generators)
        generator = in.U32();
    start.scrollX = in.Finite(maximumCoordinate, "camera");
    start.lastScrollX = in.Finite(maximumCoordinate, "camera");
    // The last view width is bounded like a coordinate, not by maximumViewSize, and need not be
    // positive.
    start.lastViewWidth = in.Finite(maximumCoordinate, "camera");
    // Any easeFrames value is accepted.
    start.easeFrames = in.U32();
    const std::uint16_t starCount = in.U16();
    // Either no stars, or exactly as many as the world has; Apply resizes the starfield to this
    // count.
    if (in.Ok() && starCount != 0 && starCount != World::starCount)
        in.Fail("damaged (star count)");
    start.stars.clear();
    for (std::uint16_t s = 0; in.Ok() && s < starCount; ++s)
    {
        ReplayStartState::StarState star{};
        star.x = in.Finite(maximumCoordinate, "star");
        star.y = in.Finite(maximumCoordinate, "star");
        star.vx = in.Finite(maximumCoordinate, "star");
        star.vy = in.Finite(maximumCoordinate, "star");
        star.brightness = in.U8();
        start.stars.push_back(star);
    }
    const std::uint16_t nebulaCount = in.U16();
    if (in.Ok() && nebulaCount != 0 && nebulaCount != Nebulae::nebulaCount)
        in.Fail("damaged (nebula count)");
    start.nebulae.clear();
    for (std::uint16_t n = 0; in.Ok() && n < nebulaCount; ++n)
    {
        ReplayStartState::NebulaState nebula{};
        for (float* value : {&nebula.x, &nebula.y, &nebula.vx, &nebula.vy, &nebula.frame, &nebula.rotation,
                             &nebula.brightness})
            *value = in.Finite(maximumCoordinate, "nebula");
        start.nebulae.push_back(nebula);
    }

    replay.frames.clear();
    const std::uint32_t runCount = in.U32();
    // Each run covers at least one frame, so there can be from 1 to frameCount runs.
    if (in.Ok() && (runCount == 0 || runCount > frameCount))
        in.Fail("damaged (run count out of range)");
    if (in.Ok())
        replay.frames.reserve(frameCount);
    for (std::uint32_t r = 0; in.Ok() && r < runCount; ++r)
    {
        const std::uint32_t length = in.VarUint();
        // A run may cover only the frames not yet filled, so the runs never add up past
        // frameCount.
        if (in.Ok() && (length == 0 || length > frameCount - replay.frames.size()))
            in.Fail("damaged (a run past the last frame)");
        ReplayFrame frame;
        frame.held = in.U8();
        // Bits above AllHeldBits, such as 0x20, are refused.
        if ((frame.held & ~ReplayFrame::AllHeldBits) != 0)
            in.Fail("damaged (unknown control bits)");
        const std::uint8_t mask = in.U8();
        for (std::size_t i = 0; i < 8; ++i)
        {
            if ((mask & (1u << i)) == 0)
                continue;
            frame.analogue[i] = in.F32();
            // Written as a negated test so NaN fails as well; -0.0 passes.
            if (!(frame.analogue[i] >= 0.0f && frame.analogue[i] <= 1.0f))
                in.Fail("damaged (a control out of range)");
        }
        frame.viewWidth = in.F32();
        frame.viewHeight = in.F32();
        // The negated form also refuses NaN; both sizes must be above 0 and at most
        // maximumViewSize.
        if (!(frame.viewWidth > 0.0f && frame.viewWidth <= maximumViewSize && frame.viewHeight > 0.0f &&
              frame.viewHeight <= maximumViewSize))
            in.Fail("damaged (view size out of range)");
        // The frame is appended length times only while the reader is clean, which keeps
        // frames.size() at or below frameCount.
        if (in.Ok())
            replay.frames.insert(replay.frames.end(), length, frame);
    }
    // Runs that fall short of frameCount are refused; going past it is already refused per run.
    if (in.Ok() && replay.frames.size() != frameCount)
        in.Fail("damaged (runs do not cover every frame)");
    // Mirrors Encode: unsigned addition wraps each step back to the recorded bits.
    std::uint32_t previous = 0;
    for (ReplayFrame& frame : replay.frames)
    {
        if (!in.Ok())
            break;
        const std::uint32_t bits = previous + static_cast<std::uint32_t>(ZigZagDecode(in.VarUint()));
        frame.musicOffset = BitsFloat(bits);
        // The music position must lie between 0 and maximumMusicOffset; NaN fails this test too.
        if (!(frame.musicOffset >= 0.0f && frame.musicOffset <= maximumMusicOffset))
            in.Fail("damaged (music position out of range)");
        previous = bits;
    }
    // Bytes after the music stream are refused, so a file holds exactly one replay.
    if (in.Ok() && in.Left() != 0)
        in.Fail("damaged (data after the end)");
    if (!in.Ok())
    {
        // The first failure's message is the only reason given.
        reason = in.Error();
        return false;
    }
    return true;
}

// Only ship 0 counts; when the boss is destroyed it adds lives times round(scoreFactor * 1000), so
// 3 lives at a factor of 1.5 add 4500.
std::uint32_t FinalScore(World& world)
{
    const Player& ship = world.GetPlayers().GetPlayer(0);
    std::uint32_t score = ship.score;
    if (world.IsBossDestroyed())
        score +=
            ship.lives * static_cast<std::uint32_t>(std::lround(world.GetDifficulty().scoreFactor * 1000.0f));
    return score;
}

ReplayOutcome OutcomeOf(World& world)
{
    // A destroyed boss decides the outcome whatever the ships' state.
    if (world.IsBossDestroyed())
        return ReplayOutcome::DreadnoughtEliminated;
    PlayerManager& players = world.GetPlayers();
    // Any ship still present means the game ended with the Dreadnought gone, not the ships.
    for (std::uint32_t i = 0; i < PlayerManager::shipCount; ++i)
        if (players.GetPlayer(i).state->IsShipPresent())
            return ReplayOutcome::DreadnoughtEscaped;
    return ReplayOutcome::NoLivesLeft;
}

const char* OutcomeName(ReplayOutcome outcome)
{
    switch (outcome)
    {
    case ReplayOutcome::DreadnoughtEliminated:
        return "Dreadnought Eliminated";
    case ReplayOutcome::DreadnoughtEscaped:
        return "Dreadnought Escaped";
    // Also covers any value outside the three named outcomes.
    default:
        return "No Lives Left";
    }
}
