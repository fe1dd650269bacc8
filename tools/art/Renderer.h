// A small software renderer: supersampled z-buffered triangles, per-pixel lighting, plating and emissive
// parts.
#pragma once

#include "tools/art/ArtImage.h"
#include "tools/art/Mesh.h"

#include <cstdint>
#include <vector>

struct Material
{
    Vec3 colour{0.7f, 0.7f, 0.7f};
    float specular = 0.4f;
    float shininess = 24.0f;
    Vec3 emissive{0, 0, 0};
    // Size of hull plates in model units; 0 leaves the surface plain.
    float panelSize = 0;
    // How strongly the surrounding space is mirrored (polished metal, glass).
    float reflect = 0;
    // Amplitude and scale of a rough, stony relief.
    float bump = 0;
    float bumpScale = 0.1f;
    std::uint32_t seed = 1;
};

struct RenderView
{
    int width = 64;
    int height = 64;
    int supersample = 3;
    // Pixels per model unit.
    float scale = 1.0f;
    Mat3 rotation;
};

// The light is fixed to the screen (from the upper left, in front), so turning craft catch it as they move.
ArtImage RenderMesh(const Mesh& mesh, const std::vector<Material>& materials, const RenderView& view);
