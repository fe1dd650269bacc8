// Room reverb and echo applied to the music's send buses.
#include "tools/audio/Effects.h"

namespace audiogen
{
namespace
{
// Builds a reverb from damped feedback combs feeding series all-passes, plus a ping-pong echo.
// Reverb keeps its delay lines as members, so successive Process calls continue one tail.
// PingPongDelay builds fresh lines on each call, so its echoes begin silent and stop at the end of
// the input. Both add into outputLeft and outputRight, which must hold at least in.size() samples.
const std::size_t kCombTunings[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
const std::size_t kAllPassTunings[] = {556, 441, 341, 225};
const std::size_t kStereoSpread = 23;
} // namespace

// A roomSize of 0 gives comb feedback 0.7 and a roomSize of 1 gives 0.98; damping is scaled by
// 0.4, so a damping of 1 gives 0.4.
Reverb::Reverb(double roomSize, double damping)
    : feedback(static_cast<float>(0.7 + 0.28 * roomSize)), damp(static_cast<float>(damping * 0.4))
{
    for (std::size_t tuning : kCombTunings)
    {
        combsLeft.push_back(Comb{std::vector<float>(tuning, 0.0f)});
        combsRight.push_back(Comb{std::vector<float>(tuning + kStereoSpread, 0.0f)});
    }
    for (std::size_t tuning : kAllPassTunings)
    {
        passesLeft.push_back(AllPass{std::vector<float>(tuning, 0.0f)});
        passesRight.push_back(AllPass{std::vector<float>(tuning + kStereoSpread, 0.0f)});
    }
}

float Reverb::Run(float in, std::vector<Comb>& combs, std::vector<AllPass>& passes)
{
    float out = 0.0f;
    for (Comb& comb : combs)
    {
        const float delayed = comb.line[comb.pos];
        // One-pole low-pass inside each comb's loop: a higher damp keeps more of the previous
        // store, so each pass round the loop loses more treble.
        comb.store = delayed * (1.0f - damp) + comb.store * damp;
        comb.line[comb.pos] = in + comb.store * feedback;
        if (++comb.pos == comb.line.size())
            comb.pos = 0;
        out += delayed;
    }
    for (AllPass& pass : passes)
    {
        const float delayed = pass.line[pass.pos];
        pass.line[pass.pos] = out + delayed * 0.5f;
        if (++pass.pos == pass.line.size())
            pass.pos = 0;
        // The output is the delayed value minus the input, while the line stores the input plus
        // half the delayed value.
        out = delayed - out;
    }
    return out;
}

void Reverb::Process(const std::vector<float>& in, std::vector<float>& outLeft, std::vector<float>& outRight,
                     float wet)
{
    // The combs sum eight copies; the fixed gain keeps the tail level with the dry signal.
    const float inputGain = 0.015f;
    for (std::size_t i = 0; i < in.size(); ++i)
    {
        const float x = in[i] * inputGain;
        // Both channels get the same input; only their delay lengths differ, which are 23 samples
        // longer on the right.
        outLeft[i] += wet * Run(x, combsLeft, passesLeft);
        outRight[i] += wet * Run(x, combsRight, passesRight);
    }
}

void PingPongDelay(const std::vector<float>& in, std::vector<float>& outLeft, std::vector<float>& outRight,
                   std::size_t delaySamples, float feedback, float wet)
{
    // delaySamples must be at least 1, because both lines are read at index 0 before any wrap
    // check.
    std::vector<float> lineLeft(delaySamples, 0.0f), lineRight(delaySamples, 0.0f);
    float toneLeft = 0.0f, toneRight = 0.0f;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < in.size(); ++i)
    {
        const float echoLeft = lineLeft[pos];
        const float echoRight = lineRight[pos];
        // A gentle low-pass in the loop darkens each repeat.
        toneLeft += 0.45f * (echoLeft - toneLeft);
        toneRight += 0.45f * (echoRight - toneRight);
        // Input enters only the left line, and each line is fed by the other's filtered echo. With
        // a delay of 100, a sample at 0 echoes on the left at 100 and on the right at 200.
        lineLeft[pos] = in[i] + toneRight * feedback;
        lineRight[pos] = toneLeft * feedback;
        if (++pos == delaySamples)
            pos = 0;
        outLeft[i] += wet * echoLeft;
        outRight[i] += wet * echoRight;
    }
}
} // namespace audiogen
