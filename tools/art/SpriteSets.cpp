// The table of the game's sprite sets: for each, its frame count and how each frame is drawn.
#include "tools/art/SpriteSets.h"

#include "game/assets/GameResources.h"

#include "tools/art/Effects.h"
#include "tools/art/Logos.h"
#include "tools/art/Models.h"
#include "tools/art/Renderer.h"

#include <cmath>
#include <memory>
#include <utility>

namespace
{
// Pictures are square, even-sided and large enough for the model in any pose.
int PictureSize(const Model& model)
{
    const int r = static_cast<int>(std::ceil(model.mesh.BoundingRadius()));
    return 2 * r + 4;
}

ArtImage Render(const Model& model, int size, const Mat3& pose)
{
    RenderView view;
    view.width = view.height = size;
    view.rotation = pose;
    return RenderMesh(model.mesh, model.materials, view);
}

float Smoothstep(float t)
{
    return t * t * (3 - 2 * t);
}

// Interceptor sets: four 33-frame sequences, 11.25 degrees per frame.
Mat3 InterceptorPose(int f)
{
    const float step = 360.0f / 32.0f;
    if (f < 33)
    {
        // Loop from the dive: the nose pulls up towards the viewer; half-way it climbs upside down.
        return Mat3::RotZ(180) * Mat3::RotX(f * step);
    }
    if (f < 66)
    {
        // Flat turn from the climb, banking into it; half-way it dives.
        const float a = (f - 33) * step;
        return Mat3::RotZ(-a) * Mat3::RotY(25.0f * std::sin(a * 3.14159265f / 180.0f));
    }
    if (f < 99)
    {
        return Mat3::RotY((f - 66) * step);
    }
    // Roll while diving; the first steps dip the wing on the screen's right.
    return Mat3::RotZ(180) * Mat3::RotY(-(f - 99) * step);
}

// Destroyer and Dreadnought: facing up banked (0-24, 12 level), turning over (25-57), facing down banked
// (58-82, 70 level). Frame 58 is both the turn's last step and the hover's fully left bank; the turn
// hands over to the hover's banking there, so it is drawn as the bank.
Mat3 CapitalShipPose(int f, float maxBank)
{
    if (f <= 24)
    {
        return Mat3::RotY((f - 12) / 12.0f * maxBank);
    }
    if (f < 58)
    {
        const float s = Smoothstep((f - 25) / 33.0f);
        return Mat3::RotZ(-180.0f * s) * Mat3::RotY(35.0f * std::sin(s * 3.14159265f));
    }
    return Mat3::RotZ(180) * Mat3::RotY(-(f - 70) / 12.0f * maxBank);
}

// Set 12: facing up banked (0-24, 12 level) and diving banked (25-49, 37 level).
Mat3 BomberPose(int f)
{
    const float maxBank = 35.0f;
    if (f < 25)
    {
        return Mat3::RotY((f - 12) / 12.0f * maxBank);
    }
    return Mat3::RotZ(180) * Mat3::RotY(-(f - 37) / 12.0f * maxBank);
}

// The name and frame count come from the game's table; only the drawing is the generator's own.
SpriteSetPlan Plan(SpriteSetId id, std::function<ArtImage(int)> draw, int cut)
{
    const SpriteSetEntry& entry = GameResources::spriteSets[id];
    return {id, entry.name, entry.frames, std::move(draw), cut};
}

SpriteSetPlan ModelSet(SpriteSetId id, std::shared_ptr<Model> model, std::function<Mat3(int)> pose)
{
    const int size = PictureSize(*model);
    return Plan(
        id, [model, size, pose](int f) { return Render(*model, size, pose(f)); }, 8);
}

SpriteSetPlan Single(SpriteSetId id, std::function<ArtImage()> draw, int cut = 4)
{
    return Plan(
        id, [draw](int) { return draw(); }, cut);
}
} // namespace

std::vector<SpriteSetPlan> AllSpriteSets()
{
    std::vector<SpriteSetPlan> sets;
    sets.push_back(Single(SpriteKelmoraLogo, MakerLogoFrame));
    sets.push_back(Single(SpriteGameLogo, GameLogoFrame));
    sets.push_back(Single(SpriteMouse, MousePointerFrame));
    sets.push_back(Single(SpritePixel, PixelFrame, 1));
    sets.push_back(Single(SpriteStar, StarFrame, 2));

    auto ships = std::make_shared<std::vector<Model>>();
    ships->push_back(PlayerShipModel(0));
    ships->push_back(PlayerShipModel(1));
    const int shipSize = PictureSize((*ships)[0]);
    sets.push_back(Plan(
        SpritePlayerShip,
        [ships, shipSize](int f)
        {
            // Frame = 2 x roll step + colour variant; positive steps dip the right wing.
            return Render((*ships)[f % 2], shipSize, Mat3::RotY((f / 2) * 360.0f / 128.0f));
        },
        8));
    sets.push_back(Plan(SpritePlayerShot, PlayerShotFrame, 24));
    sets.push_back(Plan(SpritePlayershotBlast, PlayerBlastFrame, 16));
    sets.push_back(Plan(
        SpritePlayerExplosion, [](int f) { return FireballFrame(192, f / 45.0f, 500, 1.3f); }, 4));
    sets.push_back(Plan(SpritePlayerJet, PlayerJetFrame, 4));
    sets.push_back(
        ModelSet(SpriteInterceptor, std::make_shared<Model>(InterceptorModel(false)), InterceptorPose));
    sets.push_back(
        ModelSet(SpriteMiniInterceptor, std::make_shared<Model>(InterceptorModel(true)), InterceptorPose));
    sets.push_back(ModelSet(SpriteBomber, std::make_shared<Model>(BomberModel()), BomberPose));
    sets.push_back(ModelSet(SpriteDestroyer, std::make_shared<Model>(DestroyerModel()),
                            [](int f) { return CapitalShipPose(f, 30.0f); }));
    sets.push_back(ModelSet(SpriteDreadnought, std::make_shared<Model>(DreadnoughtModel()),
                            [](int f) { return CapitalShipPose(f, 24.0f); }));
    sets.push_back(Plan(
        SpritePlasmaShot, [](int f) { return PlasmaFrame(f, Vec3(0.3f, 1.0f, 0.45f)); }, 20));
    sets.push_back(Plan(
        SpritePlasmaShotHoming, [](int f) { return PlasmaFrame(f, Vec3(1.0f, 0.5f, 0.15f)); }, 20));
    sets.push_back(Plan(
        SpriteExplSmall, [](int f) { return FireballFrame(96, f / 30.0f, 510, 1.1f); }, 4));
    sets.push_back(Plan(
        SpriteExplMedium, [](int f) { return FireballFrame(128, f / 45.0f, 520, 1.2f); }, 4));

    auto shrapnel = std::make_shared<std::vector<Model>>();
    for (int k = 0; k < 3; ++k)
    {
        shrapnel->push_back(ShrapnelModel(k));
    }
    sets.push_back(Plan(
        SpriteShrapnel,
        [shrapnel](int f)
        {
            const int kind = f / 16;
            const Vec3 axes[3] = {{0.3f, 1.0f, 0.5f}, {1.0f, 0.2f, 0.6f}, {0.2f, 0.5f, 1.0f}};
            return Render((*shrapnel)[kind], 24,
                          Mat3::Rotation(axes[kind], (f % 16) * 360.0f / 16.0f) * Mat3::RotX(50.0f));
        },
        8));
    sets.push_back(Plan(
        SpriteFireballTiny, [](int f) { return FireballFrame(32, f / 30.0f, 530, 1.0f); }, 4));
    sets.push_back(Plan(
        SpriteEnergyPod,
        [](int f)
        {
            // The ring turns half a turn per cycle (it looks the same after 180 degrees).
            const float phase = f / 9.0f;
            const Model pod = EnergyPodModel(0.5f + 0.5f * std::sin(phase * 2 * 3.14159265f));
            return Render(pod, 40, Mat3::RotX(-62) * Mat3::RotZ(phase * 180.0f));
        },
        8));
    sets.push_back(Plan(SpriteNebulae, NebulaFrame, 2));

    auto rocks = std::make_shared<std::vector<Model>>();
    for (int k = 0; k < 3; ++k)
    {
        rocks->push_back(RockModel(k));
    }
    sets.push_back(Plan(
        SpriteRocks,
        [rocks](int f)
        {
            const int shape = f / 80;
            const Vec3 axes[3] = {{0.4f, 1.0f, 0.3f}, {1.0f, 0.3f, 0.5f}, {0.5f, 0.6f, 1.0f}};
            const Mat3 base = Mat3::RotX(30.0f + shape * 50.0f) * Mat3::RotZ(shape * 70.0f);
            return Render((*rocks)[shape], 64, Mat3::Rotation(axes[shape], (f % 80) * 360.0f / 80.0f) * base);
        },
        8));

    auto turrets = std::make_shared<std::vector<Model>>();
    for (float recoil : {0.0f, 10.0f, 6.0f, 3.0f})
    {
        turrets->push_back(GunTurretModel(recoil));
    }
    sets.push_back(Plan(
        SpriteGunTurret,
        [turrets](int f)
        {
            // Group k turns the barrel clockwise by k steps; within a group: rest, recoil,
            // return.
            return Render((*turrets)[f % 4], 128, Mat3::RotZ(-(f / 4) * 360.0f / 64.0f));
        },
        8));
    return sets;
}
