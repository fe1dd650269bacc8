// Agent: forwards to its state; damage, death and score; the helpers every enemy state shares.
#include "game/enemies/Agent.h"

#include "engine/audio/ISoundPlayer.h"
#include "engine/display/IView.h"
#include "engine/frame/IGameServices.h"
#include "engine/graphics/Colour.h"
#include "game/enemies/AgentState.h"
#include "game/enemies/EnemyContext.h"
#include "game/world/EntityHelpers.h"

#include <algorithm>

// Starts in the not-in-use state so that every forwarding call has a valid state to reach. The
// world stays null until the pool calls SetWorld.
Agent::Agent() : state(&AgentState_NotInUse::Instance())
{
}

void Agent::SetWorld(EnemyContext& owner)
{
    // Keeps the world as an EnemyContext as well as passing it to the base class, so GetWorld can
    // return the enemy-specific interface without a cast.
    world = &owner;
    Entity::SetWorld(owner);
}

void Agent::Reset()
{
    Entity::Reset();
    // Entity::Reset does not know about these scratch floats, so they are cleared here for each
    // reuse of the pooled slot.
    sway = turnY = attackValue = stateTimer = phaseTimer = fireTimer = hitPoints = glow = 0.0f;
    // Assigned directly rather than through SetState, so the not-in-use state's Enter does not run
    // on reset.
    state = &AgentState_NotInUse::Instance();
}

std::int32_t Agent::GetSpriteSet()
{
    return state->GetSpriteSet(*this);
}

float Agent::GetFrame()
{
    return state->GetFrame(*this);
}

float Agent::GetScale()
{
    return state->GetScale(*this);
}

// Each per-frame call goes to the current state. Because the state may call SetState during
// Update, the next call can reach a different state.
void Agent::Update()
{
    state->Update(*this);
}

void Agent::Draw(lumora::IView& view, float scrollX)
{
    state->Draw(*this, view, scrollX);
}

void Agent::DrawLights(lumora::IView& view, float scrollX)
{
    state->DrawLights(*this, view, scrollX);
}

bool Agent::IsCollidable()
{
    return state->IsCollidable();
}

void Agent::OnCollision(Entity& other, float damage)
{
    // TakeDamage returns true only when the hit kills the agent. Otherwise the collision ends
    // here.
    if (!state->TakeDamage(*this, damage))
        return;
    // The score is read from the dying state before Kill, because Kill may switch to another
    // state. A score of zero skips AddScore.
    const std::int32_t points = state->GetScore(*this);
    if (points != 0)
        other.AddScore(static_cast<std::uint32_t>(points));
    state->Kill(*this);
}

float Agent::GetMass()
{
    return state->GetMass(*this);
}

float Agent::GetDamage()
{
    return state->GetDamage(*this);
}

void Agent::SetState(AgentState& newState)
{
    // The pointer is set before Enter runs. If Enter itself calls SetState, the state it sets is
    // the one that stays.
    state = &newState;
    newState.Enter(*this);
}

void Agent::BankFrame(float min, float centre, float max, float maxSpeed)
{
    // Maps vx linearly: 0 gives centre, +maxSpeed gives max and -maxSpeed gives min. For example,
    // with min 0, centre 5, max 10 and maxSpeed 4, vx -2 gives 5 + (-0.5 × 5) = 2.5. maxSpeed must
    // not be 0.
    float f =
        vx >= 0.0f ? centre + (vx / maxSpeed) * (max - centre) : centre + (vx / maxSpeed) * (centre - min);
    // Clamps speeds beyond maxSpeed: in the example above, vx 8 would give 15, which is held at
    // 10.
    f = std::max(f, min);
    f = std::min(f, max);
    frame = f;
}

void Agent::BankFrameSplit(float leftFar, float leftNear, float rightNear, float rightFar, float maxSpeed)
{
    float f;
    // The two sides do not meet at the centre: vx 0 gives rightNear, and any negative vx starts
    // from leftNear. For example, with leftFar 0, leftNear 3 and maxSpeed 4, vx -2 gives 3 + 3 ×
    // (-0.5) = 1.5.
    if (vx >= 0.0f)
    {
        f = rightNear + (vx / maxSpeed) * (rightFar - rightNear);
        if (f < rightNear)
            f = rightNear;
        if (f > rightFar)
            f = rightFar;
    }
    else
    {
        f = leftNear + (leftNear - leftFar) * (vx / maxSpeed);
        if (f < leftFar)
            f = leftFar;
        if (f > leftNear)
            f = leftNear;
    }
    frame = f;
}

void Agent::PlayEngineSound(unsigned int channel, SoundId sound, float volume, float edgePercent, float pitch)
{
    EnemyContext& world = GetWorld();
    lumora::ISoundPlayer* player = world.GetServices().GetSoundPlayer();
    if (player == nullptr)
        return;
    // Volume depends on the distance to the nearer of the top and bottom edges. It reaches full
    // volume at fullVolumeDistance from that edge.
    const float height = world.GetViewHeight();
    const float fromEdge = y <= height / 2.0f ? y : height - y;
    const float fullVolumeDistance = height * 0.5f * (100.0f - edgePercent) / 100.0f;
    // For example, with height 600 and edgePercent 20, fullVolumeDistance is 300 × 0.8 = 240. At y
    // 60, k is 0.25, so the factor is 0.325. With edgePercent 100 the distance is 0 and k is
    // always 1.
    float k = fullVolumeDistance > 0.0f ? fromEdge / fullVolumeDistance : 1.0f;
    // An agent above or below the view gives a negative fromEdge, which clamps to 0, so it plays
    // at a tenth of volume.
    k = std::clamp(k, 0.0f, 1.0f);
    player->PlayLoop(channel, sound, (k * 0.9f + 0.1f) * volume, pitch);
}

void Agent::DrawGlow(lumora::IView& view, float scrollX, float innerSize, float outerSize, float innerGrow,
                     float outerGrow)
{
    // Nothing is drawn while the lights are off.
    if (glow <= 0.0f)
        return;
    const lumora::Colour bright = ScaleColour(lumora::Colour(0x40, 0xFF, 0x80), glow);
    const lumora::Colour faint = ScaleColour(bright, 10.0f);
    // Each radius grows linearly with glow and then scales with the entity. For example, outerSize
    // 10, outerGrow 20, glow 50 and scale 2 give (10 + 10) × 2 = 40.
    view.DrawDiscAdditive(x - scrollX, y, (outerGrow * glow / 100.0f + outerSize) * scale, bright, faint);
    // Alpha rises by 1.44 per unit of glow, so glow 100 gives 144. The cap of 255 is reached only
    // above about 177.
    const float haloAlpha = std::min(255.0f, 1.44f * glow);
    view.DrawDisc(x - scrollX, y, (innerGrow * glow / 100.0f + innerSize) * scale,
                  lumora::Colour(0x20, 0x60, 0x30, 0),
                  lumora::Colour(0, 0, 0, static_cast<std::uint8_t>(haloAlpha)));
}

void Agent::DrawBossEnergyBar(lumora::IView& view, float maxHitPoints, float lowHitPoints)
{
    EnemyContext& world = GetWorld();
    const float w = world.GetViewWidth();
    const float h = world.GetViewHeight();
    // The frame is a fifth of the view wide and a thirtieth of the view high, centred
    // horizontally. For example, in a 1000-wide view it is 200 wide.
    const float barWidth = w / 5.0f;
    const float barHeight = h / 30.0f;
    const float x0 = (w - barWidth) * 0.5f;
    const float y0 = w / 100.0f;
    view.DrawGradientRectangle(x0, y0, barWidth, barHeight, lumora::Colour(255, 255, 255, 0x30),
                               lumora::Colour(0xA0, 0xA0, 0xA0, 0x28), lumora::Colour(0x80, 0x40, 0x40, 0x08),
                               lumora::Colour(0x40, 0x40, 0x40, 0x00));
    // Comes after the frame so the empty frame still shows at 0 hit points. It also keeps
    // maxHitPoints out of the division below.
    if (hitPoints <= 0.0f || maxHitPoints <= 0.0f)
        return;
    const float margin = w / 300.0f;
    const float fillX = x0 + margin;
    const float fillY = y0 + margin;
    // The fill is proportional to the remaining hit points. For example, with w 1000 the margin is
    // about 3.33, the inner width is about 193.3, and half hit points gives about 96.7.
    const float fillWidth = (hitPoints / maxHitPoints) * (barWidth - 2.0f * margin);
    const float half = (barHeight - 2.0f * margin) * 0.5f;
    // Brightest along the middle line: the upper half brightens downwards, the lower half fades.
    if (hitPoints <= lowHitPoints)
    {
        view.DrawGradientRectangle(fillX, fillY, fillWidth, half, lumora::Colour(255, 0, 0, 0x20),
                                   lumora::Colour(255, 0, 0, 0x15), lumora::Colour(255, 0, 0, 0x80),
                                   lumora::Colour(255, 0, 0, 0x6A));
        view.DrawGradientRectangle(fillX, fillY + half, fillWidth, half, lumora::Colour(255, 0, 0, 0x80),
                                   lumora::Colour(255, 0, 0, 0x6A), lumora::Colour(255, 0, 0, 0x15),
                                   lumora::Colour(255, 0, 0, 0x0A));
    }
    else
    {
        view.DrawGradientRectangle(fillX, fillY, fillWidth, half, lumora::Colour(0x00, 0xFF, 0x80, 0x20),
                                   lumora::Colour(0x20, 0xFF, 0x80, 0x15),
                                   lumora::Colour(0x40, 0xFF, 0x80, 0x80),
                                   lumora::Colour(0x40, 0xFF, 0x80, 0x6A));
        view.DrawGradientRectangle(
            fillX, fillY + half, fillWidth, half, lumora::Colour(0x40, 0xFF, 0x80, 0x80),
            lumora::Colour(0x40, 0xFF, 0x80, 0x6A), lumora::Colour(0x20, 0xFF, 0x80, 0x15),
            lumora::Colour(0x00, 0xFF, 0x80, 0x0A));
    }
}
