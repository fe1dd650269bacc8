// Light, fire and energy effects drawn per pixel: shots, bombs, explosions, jets, plasma and nebulae.
#pragma once

#include "tools/art/ArtImage.h"
#include "tools/art/Geometry.h"

#include <cstdint>

ArtImage StarFrame();
ArtImage PixelFrame();
// Twin cannon bolts; frames 2 and 3 differ so that alternating them flickers.
ArtImage PlayerShotFrame(int frame);
// Charged bomb (3-8 pulse), muzzle flash and small burst (9-22).
ArtImage PlayerBlastFrame(int frame);
// A billowing fireball that burns out into smoke; t runs from 0 (ignition) to 1 (gone).
ArtImage FireballFrame(int size, float t, std::uint32_t seed, float heat);
ArtImage PlayerJetFrame(int frame);
// Enemy plasma: bolt (3-9) and splash (9-22) in the given colour.
ArtImage PlasmaFrame(int frame, const Vec3& colour);
ArtImage NebulaFrame(int frame);
