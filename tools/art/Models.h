// The 3-D models of the game's craft, turret, rocks and debris, each with its paint.
#pragma once

#include "tools/art/Mesh.h"
#include "tools/art/Renderer.h"

#include <vector>

struct Model
{
    Mesh mesh;
    std::vector<Material> materials;
};

// Models face up the screen (+y), their top towards the viewer (+z), centred on their handle point.
Model PlayerShipModel(int variant);
Model InterceptorModel(bool mini);
Model BomberModel();
Model DestroyerModel();
Model DreadnoughtModel();
// recoil: how far (units) the barrel is pulled back.
Model GunTurretModel(float recoil);
Model RockModel(int shape);
Model ShrapnelModel(int kind);
// pulse: 0 to 1, how brightly the core glows.
Model EnergyPodModel(float pulse);
