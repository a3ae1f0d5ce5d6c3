#pragma once
// What a kit vehicle hitting a collider sounds and looks like: colliders with this physic
// material are this surface; its hit sounds, scrape sound and hit particles (a template).
#include <memory>
#include <vector>

#include "engine/physics/PhysicMaterial.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/PrefabReference.h"

namespace engine {
class AudioClip;
}

namespace VOXA {

struct CollisionSurface {
    std::shared_ptr<engine::PhysicMaterial> physicMaterial;
    std::vector<std::shared_ptr<engine::AudioClip>> hitSounds;
    std::shared_ptr<engine::AudioClip> scrapeSound;
    PrefabReference hitParticles;
};

}  // namespace VOXA
