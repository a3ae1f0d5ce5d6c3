#pragma once
// Surface properties of a collider: friction, bounciness and how two touching surfaces combine
// them. Colliders share a material through std::shared_ptr and compare it by identity; a change to
// a shared material applies to every collider using it, for contacts that begin afterwards.
#include <string>

namespace engine {

// How the values of two surfaces combine. When the two modes differ, the later one in this list
// wins (Maximum over Multiply over Minimum over Average).
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

struct PhysicMaterial {
    std::string name = "PhysicMaterial";
    // The solver has one Coulomb coefficient per contact: dynamicFriction. staticFriction is kept
    // for the game's own use.
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;  // 0..1
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    // The values a contact between two materials uses; null stands for the default material.
    static float CombinedFriction(const PhysicMaterial* a, const PhysicMaterial* b);
    static float CombinedBounciness(const PhysicMaterial* a, const PhysicMaterial* b);
};

}  // namespace engine
