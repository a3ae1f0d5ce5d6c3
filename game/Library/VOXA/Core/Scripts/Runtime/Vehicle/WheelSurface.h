#pragma once
// A kind of ground for the kit vehicle's wheels: which colliders (by physic material) or
// terrain layers (by texture) it is, the grip and damping it gives, and the slip effects it
// throws (sound, particles, tyre marks). Templates are named by resource path.
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/PhysicMaterial.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/PrefabReference.h"

namespace engine {
class AudioClip;
class Texture;
}  // namespace engine

namespace VOXA {

// Slip: effects scale with slip; Velocity: with speed (loose ground such as gravel or grass).
enum class SurfaceEmissionType { Slip = 0, Velocity = 1 };

struct WheelSurface {
    std::shared_ptr<engine::PhysicMaterial> physicMaterial;
    // Terrain layers that are this surface, by texture name.
    std::vector<std::string> terrainTextures;
    SurfaceEmissionType emissionType = SurfaceEmissionType::Slip;
    float forwardGrip = 1.0f;
    float sidewaysGrip = 1.0f;
    float dampingRate = 0.25f;
    float minSlip = 0.2f;
    std::shared_ptr<engine::AudioClip> wheelslipSound;
    // A template holding a particle system.
    PrefabReference wheelslipParticles;
    // A template holding a TyremarkGenerator; none draws no marks.
    PrefabReference tyremarksPrefab;
};

}  // namespace VOXA
