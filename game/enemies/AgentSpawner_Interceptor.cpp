// Where and how fast each interceptor of a wave enters, and the height at which it turns.
#include "game/enemies/AgentSpawner_Interceptor.h"

#include "engine/system/RandomNumberGenerator.h"
#include "game/enemies/AgentHelpers.h"
#include "game/enemies/AgentState_Interceptor.h"
#include "game/enemies/EnemyContext.h"
#include "game/world/Difficulty.h"

namespace
{
// Every interceptor enters just above the top edge.
constexpr float entryY = -64.0f;

// Speeds are multiplied by gameSpeed; each range is drawn uniformly.
struct InterceptorWaveDesign
{
    // A diagonal wave draws a sideways speed first; the others dive straight down.
    bool diagonal;
    float sideMin;
    float sideMax;
    float vyMin;
    float vyMax;
    float turnYMin;
    float turnYMax;
    AgentState& (*firstState)();
};

// In the order of InterceptorWave.
const InterceptorWaveDesign waves[] = {
    {true, 1.0f, 2.0f, 6.5f, 7.5f, 600.0f, 840.0f, &StateOf<AgentState_Interceptor_FlyingDown>},
    {true, 1.25f, 2.5f, 7.5f, 8.5f, 600.0f, 840.0f, &StateOf<AgentState_MiniInterceptor_FlyingDown>},
    {false, 0.0f, 0.0f, 5.0f, 6.0f, 480.0f, 600.0f, &StateOf<AgentState_Interceptor_SpinOffSideways>},
    {false, 0.0f, 0.0f, 6.0f, 7.0f, 360.0f, 480.0f, &StateOf<AgentState_MiniInterceptor_SpinOffSideways>},
};
} // namespace

// Draws, in order: the sideways speed (diagonal waves only), vy, x, turnY.
void SpawnInterceptor(EnemyContext& world, const AgentSpawner_Wave& wave, lumora::RandomNumberGenerator& rng,
                      InterceptorWave kind)
{
    const InterceptorWaveDesign& design = waves[static_cast<int>(kind)];
    Agent* agent = world.GetAgents().GetFreeAgent();
    if (agent == nullptr)
        return;
    const float a = world.GetDifficulty().gameSpeed;
    float vx = 0.0f;
    if (design.diagonal)
    {
        vx = rng.Range(design.sideMin * a, design.sideMax * a);
        if ((wave.xMinPercent + wave.xMaxPercent) / 2.0f > 50.0f)
            vx = -vx;
    }
    const float vy = rng.Range(design.vyMin * a, design.vyMax * a);
    const float x = wave.RandomX(rng);
    const float turnY = rng.Range(design.turnYMin, design.turnYMax);

    agent->Reset();
    agent->x = x;
    agent->y = entryY;
    agent->vx = vx;
    agent->vy = vy;
    agent->SetState(design.firstState());
    agent->turnY = turnY;
}
