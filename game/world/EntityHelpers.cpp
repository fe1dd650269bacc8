// Shared entity helpers.
#include "game/world/EntityHelpers.h"

#include "engine/display/Colour.h"
#include "engine/display/IView.h"
#include "game/world/Entity.h"
#include "game/world/Missile.h"
#include "game/world/MissileState.h"

void Launch(Missile&, Entity&, MissileState&)
{
}
void LaunchAimed(Missile&, Entity&, const PhysicsPoint&, float, MissileState&)
{
}
void LaunchAimedFrom(Missile&, Entity&, const PhysicsPoint&, float, float, MissileState&)
{
}
void LaunchAt(Missile&, float, float, float, float, MissileState&, Entity*)
{
}
void SpawnBurst(Entity&, float, MissileState&)
{
}
void SpawnBurstScaled(Entity&, float, MissileState&, float, float)
{
}
bool AnimateForward(Entity&, float, float)
{
    return false;
}
bool AnimateBackward(Entity&, float, float)
{
    return false;
}
void DrawSprite(Entity&, lumora::IView&, float)
{
}
void DrawSpriteStyled(Entity&, lumora::IView&, float, const lumora::IRenderStyle&)
{
}
bool IsInPlayfield(Entity&)
{
    return true;
}
bool Bounce(Entity&, Entity&, float)
{
    return false;
}
LightMetrics GetLightMetrics(Entity&)
{
    return {};
}
lumora::Colour ScaleColour(lumora::Colour colour, float)
{
    return colour;
}
void DrawExplosionLightA(Entity&, lumora::IView&, float, float)
{
}
void DrawExplosionLightB(Entity&, lumora::IView&, float)
{
}
void DrawExplosionLightC(Entity&, lumora::IView&, float)
{
}
void DrawExplosionLightD(Entity&, lumora::IView&, float)
{
}
void DrawFireballLight(Entity&, lumora::IView&, float)
{
}
void DrawBlueShotLight(Entity&, lumora::IView&, float)
{
}
void DrawGreenLight(Entity&, lumora::IView&, float)
{
}
void DrawOrangeLight(Entity&, lumora::IView&, float)
{
}
void DrawSoftLight(Entity&, lumora::IView&, float)
{
}
void DrawJetLight(Entity&, lumora::IView&, float)
{
}
void DrawPodLight(Entity&, lumora::IView&, float, float)
{
}
void DrawChargeLight(Entity&, lumora::IView&, float, int, float)
{
}
