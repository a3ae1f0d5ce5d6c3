/*
 * Works out the single friction and bounciness value of a contact from two materials, replacing a
 * null one by a default and letting Combine choose the rule.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace engine {
namespace {

const PhysicMaterial& OrDefault(const PhysicMaterial* material) {
    static const PhysicMaterial fallback;
    return material ? *material : fallback;
}

float Combine(float a, float b, PhysicMaterialCombine modeA, PhysicMaterialCombine modeB) {
    switch (std::max(modeA, modeB)) {
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
        case PhysicMaterialCombine::Average:
            break;
    }
    return 0.5f * (a + b);
}

}  // namespace

float PhysicMaterial::CombinedFriction(const PhysicMaterial* a, const PhysicMaterial* b) {
    const PhysicMaterial& first = OrDefault(a);
    const PhysicMaterial& second = OrDefault(b);
    return std::max(0.0f, Combine(first.dynamicFriction, second.dynamicFriction,
                                  first.frictionCombine, second.frictionCombine));
}

float PhysicMaterial::CombinedBounciness(const PhysicMaterial* a, const PhysicMaterial* b) {
    const PhysicMaterial& first = OrDefault(a);
    const PhysicMaterial& second = OrDefault(b);
    // The fields themselves are not limited, so the result is held within 0..1 here.
    return std::clamp(
        Combine(first.bounciness, second.bounciness, first.bounceCombine, second.bounceCombine),
        0.0f, 1.0f);
}

}  // namespace engine
